// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <span>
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
  // Shows a tab of the action panel, as its button does, without reporting it.
  virtual void MontrerOnglet(int /*onglet*/) {}
  // Scrolls the action list until the button of action n is in view.
  virtual void MontrerAction(int /*n*/) {}
};

// What a player does that a tutorial step may wait for.
enum class TutorialEventKind {
  Suivant,            // a next button of the tutorial's panels
  OuvrirPanneau,      // the action panel opened
  FermerPanneau,      // the action panel closed (also by closing a message, which closes it)
  Onglet,             // a tab of the action panel: `valeur` is its place
  Choisir,            // an action shown in the detail area: `valeur` is its number
  Acheter,            // a simple action bought: `valeur` is its number
  VeuxAcheterRisqué,  // the buy button of a risky action, whether or not it can be paid
  AchatRisqué,        // a risky action paid and drawn
  Curseur,            // the player moved the share-to-cut slider
};

struct TutorialEvent {
  TutorialEventKind kind = TutorialEventKind::Suivant;
  int valeur = -1;  // in what a step waits for, -1 accepts any
  // Whether `e` is what this awaited event asks for.
  bool Accepte(const TutorialEvent& e) const { return kind == e.kind && (valeur < 0 || valeur == e.valeur); }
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
  // What the player does to move on; nothing else does.
  TutorialEvent attend{};
  // A step played in the action panel: the tab it needs on show (another tab pressed comes
  // back to it), and the step to take up again once the player, having closed the panel, has
  // opened it anew.
  int onglet = -1;
  int reprise = -1;
  // An action whose button the list scrolls into view.
  int montrerAction = -1;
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
//   void ForêtTuto::Signaler(const TutorialEvent& e) {
//     const int suivante = runner.Report(kEtapes, OuSuisJe, e, kDétour, texts);
//     if (suivante < 0) PasTuto(); else OuSuisJe = suivante;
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
  // Runs step `index` of a table, first noting how the masks, hints, panels and other objects
  // stood, so that the step can be taken up again from there.
  void RunStep(std::span<const TutorialStep> étapes, int index, const LanguageReader& texts);
  // What an event does at step `courante` of the table: the step it awaits moves on to the next
  // one (the index returned; -1 after the last step, when the tutorial ends); anything else
  // keeps the step. Closing the action panel during a step played in it shows `détour` (its text
  // in the step's text control: open the panel again) until the panel opens, then takes the
  // step's `reprise` up again as it stood; pressing another tab shows the step's tab again.
  int Report(std::span<const TutorialStep> étapes, int courante, const TutorialEvent& e, const TutorialStep& détour,
             const LanguageReader& texts);
  bool EnDétour() const { return détour_; }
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
  // How the objects stood before each step ran, by the step's index.
  struct Etat {
    std::vector<bool> masques, indices, panneaux, autres;
  };
  Etat Noter() const;
  void Rétablir(const Etat& état) const;
  std::vector<Etat> avant_;
  bool détour_ = false;
  void MettreEnVue(const TutorialStep& step) const;

  void RemovePanel(Engine& engine, std::size_t panel);
  static void Remove(Engine& engine, SceneObject*& object);
  SceneObject* Panel(int index) const;
};

}  // namespace bv
