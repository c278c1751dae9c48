// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace bv {

class Engine;
class LanguageReader;
class SceneObject;
class Text;

// What a guided first game needs from its game script, found on the main script object.
class TutorialHost {
 public:
  virtual ~TutorialHost() = default;
  virtual void Pause() = 0;
  virtual void Vitesse1() = 0;
  // The tutorial is over (finished, declined or skipped): the game runs without its limits.
  virtual void EndTutorial() = 0;
  // The step where the guided game lets time run on its own (the ocean's days start there).
  virtual void StartPlay() {}
};

// One step of a tutorial. Panels, texts and other objects are named by their place in the
// runner's lists; masks and hints by their place in `Masks` and `Indice`. Whatever a step does
// not list keeps its state.
struct TutorialStep {
  // The text of `clé` goes into the text control `texte`.
  const char* clé = nullptr;
  int texte = -1;
  std::vector<int> retirer{};  // panels removed for good
  std::vector<int> cacher{};
  std::vector<int> montrer{};
  std::vector<int> masquesOn{};
  std::vector<int> masquesOff{};
  std::vector<int> indicesOn{};
  std::vector<int> indicesOff{};
  bool retirerIndices = false;  // every hint removed for good
  // The counter text put on panel `compteurPanneau`'s counter label.
  const char* compteur = nullptr;
  int compteurPanneau = -1;
  std::vector<int> autresOn{};  // other objects of the tutorial shown or hidden
  std::vector<int> autresOff{};
  // Further texts: each key into the text control at that place.
  std::vector<std::pair<const char*, int>> libellés{};
  // What the step asks of the game, after all the above.
  void (*jeu)(TutorialHost&) = nullptr;
};

// Runs a tutorial's steps on its scene objects: the question panel, the tutorial panels with
// their counter labels, the text controls, the masks and hints, and a few other objects. The
// tutorial script owns one, names its scene fields, keeps its own step counter and runs a step
// of its table when the game reports the operation that step waits for:
//
//   TutorialRunner runner{5, 7, 0};                        // panels, texts, other objects
//   TutorialRunner::Describe(c.Part(&ForêtTuto::runner),
//       {.panneaux = {"go_0_0", "go_1_0", "go_2_4", "go_3_6", "go_4_0"},
//        .textes = {"txt_0_0", "txt_1_0", "txt_2_4", "txt_3_6", "txt_4_0", "txt_next_0_0", "txt_next_4_0"}});
//   runner.compteurs = {"Image (1)/Image (1)/Text", ...};   // counter label path, per panel
//   void ForêtTuto::EtapeSuivante() {
//     int k = OuSuisJe++;
//     if (k + 1 < kSteps.size()) runner.Run(kSteps[k + 1], texts); else if (k + 1 == kSteps.size()) PasTuto();
//   }
//   void ForêtTuto::PasTuto() { runner.End(*this); }
//
// A removed panel takes the text controls inside it along: later steps skip them.
class TutorialRunner {
 public:
  TutorialRunner(std::size_t panneaux, std::size_t textes, std::size_t autres)
      : panneaux(panneaux, nullptr), textes(textes, nullptr), autres(autres, nullptr), compteurs(panneaux) {}

  SceneObject* Go_VeuxTuDidactitiel = nullptr;
  SceneObject* Go_MainScript = nullptr;
  std::vector<SceneObject*> Masks;
  std::vector<SceneObject*> Indice;
  std::vector<SceneObject*> panneaux;
  std::vector<Text*> textes;
  std::vector<SceneObject*> autres;
  // Where each panel's counter label sits below the panel.
  std::vector<std::string> compteurs;

  // The game script on the main script object, when there is one.
  TutorialHost* Host() const;
  void Run(const TutorialStep& step, const LanguageReader& texts);
  // Removes the question panel for good (the tutorial was accepted or ended).
  void DropQuestion(Engine& engine);
  // Hides every panel (the set-up) or every mask (the start of the guided game).
  void HidePanels() const;
  void HideMasks() const;
  // The end: normal speed, the game told, then the question, the masks, the hints, the panels
  // and the tutorial's own object removed.
  void End(Behaviour& tutorial);
  // True for a press of a next button that is the rest of a double click: it comes within
  // `kNextHold` real seconds of the last press that counted, and skips no message.
  bool NextHeld(Engine& engine);
  static constexpr double kNextHold = 0.3;

  struct Names {
    std::vector<const char*> panneaux;
    std::vector<const char*> textes;
    std::vector<const char*> autres;
  };
  template <class Builder>
  static void Describe(Builder&& b, const Names& n) {
    b.Field("Go_VeuxTuDidactitiel", &TutorialRunner::Go_VeuxTuDidactitiel)
        .Field("Go_MainScript", &TutorialRunner::Go_MainScript)
        .Field("Masks", &TutorialRunner::Masks)
        .Field("Indice", &TutorialRunner::Indice);
    for (std::size_t i = 0; i < n.panneaux.size(); ++i)
      b.FieldAt(n.panneaux[i], [i](TutorialRunner& r) -> SceneObject*& { return r.panneaux[i]; });
    for (std::size_t i = 0; i < n.textes.size(); ++i)
      b.FieldAt(n.textes[i], [i](TutorialRunner& r) -> Text*& { return r.textes[i]; });
    for (std::size_t i = 0; i < n.autres.size(); ++i)
      b.FieldAt(n.autres[i], [i](TutorialRunner& r) -> SceneObject*& { return r.autres[i]; });
  }

 private:
  double lastNext_ = -std::numeric_limits<double>::infinity();

  void RemovePanel(Engine& engine, std::size_t panel);
  static void Remove(Engine& engine, SceneObject*& object);
  SceneObject* Panel(int index) const;
};

}  // namespace bv
