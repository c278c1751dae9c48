// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/registry.h"
#include "platform/routine.h"

namespace bv {

class LanguageReader;
class Preferences;
class SceneObject;
class Text;

// A message panel of a game scene: an object with a title, a body and, for some, a button
// label, each filled from a dictionary key when the panel opens.
struct MessagePanel {
  SceneObject* panel = nullptr;
  Text* titre = nullptr;
  Text* texte = nullptr;
  Text* bouton = nullptr;

  // Fills the texts of the keys (the button label only when a key is given) and shows the panel.
  void Open(const LanguageReader& texts, const std::string& refTitre, const std::string& refText,
            const std::string& refBouton = {}) const;
  void Close() const;

  // The panel's fields under the names the scene file gives them; `bouton` may be left out.
  template <class Builder>
  static void Describe(Builder&& b, const char* panel, const char* titre, const char* texte, const char* bouton = nullptr) {
    b.Field(panel, &MessagePanel::panel).Field(titre, &MessagePanel::titre).Field(texte, &MessagePanel::texte);
    if (bouton) b.Field(bouton, &MessagePanel::bouton);
  }
};

// The panels that interrupt a game: information (play resumes when it closes), warning (the
// forest's, which leaves the game paused) and loss (the game is over). Opening one does not
// touch the clock: the game script pauses through its own `Pause`, so the speed buttons show it.
//
//   PanelSet panneaux;
//   MessagePanel::Describe(c.Part(&ForetMainScript::panneaux).Part(&PanelSet::information), "Infos", "InfosTitre", "InfosText");
//   MessagePanel::Describe(c.Part(&ForetMainScript::panneaux).Part(&PanelSet::loss), "go_Perdu",
//                          "txt_Perdu_Title", "txt_Perdu_Main", "txt_Perdu_Menu");
//   void GameScript::ShowLoss(const std::string& refTitre, const std::string& refText, const std::string& refBouton) {
//     Pause();
//     panneaux.Lose(texts, engine().prefs(), refTitre, refText, refBouton);
//     ...
//   }
struct PanelSet {
  MessagePanel information;
  MessagePanel warning;
  MessagePanel loss;

  // Shows the loss panel and closes the saved game, so the menu no longer offers to resume it.
  void Lose(const LanguageReader& texts, Preferences& prefs, const std::string& refTitre, const std::string& refText,
            const std::string& refBouton = {}) const;
};

// The notices that show for a while and hide themselves (not enough dollars, not enough gold):
// shows the notice, waits on the given clock, hides it. Start it on the game script:
//   StartRoutine(Notice(PasAssez, WaitReal(2)));
// A notice waiting in game time stays on screen while the game is paused.
Routine Notice(SceneObject* notice, RoutineWait wait);

}  // namespace bv
