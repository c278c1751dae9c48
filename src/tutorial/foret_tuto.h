// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/components.h"
#include "platform/registry.h"
#include "shared/language_reader.h"
#include "shared/tutorial_runner.h"

namespace bv {

// The guided first forest game: a question, then twenty-three steps in five chapters, each
// showing one text and leaving free only the control it waits for. The forest script reports
// the player's game operations here through Signaler while its flag TutoEnCours is set,
// and the tutorial ends itself (PasTuto) when it is declined, when a saved game is continued,
// or after its last step. It reaches the game only through its host interface.
class ForêtTuto : public Behaviour {
  BV_BEHAVIOUR(ForêtTuto)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;

  void VeuxTuto();
  void PasTuto();
  // What the player did: the step it waits for moves on, nothing else does.
  void Signaler(const TutorialEvent& e);
  // What the current step waits for.
  TutorialEvent Attendu() const;
  // The next buttons' event.
  void EtapeSuivante();
  // The next buttons: EtapeSuivante, but for the rest of a double click.
  void NextPressed();

  // The question panel, the five tutorial panels with their texts and the two next-button
  // labels, the last panel's next button, the masks and the hints.
  TutorialRunner runner{5, 7, 1};
  Text* txt_Title = nullptr;
  Text* txt_Main = nullptr;
  Text* txt_Oui = nullptr;
  Text* txt_Non = nullptr;
  // The step on show, from 0.
  int OuSuisJe = 0;

  TextAsset dictionary;
  std::string LanguageName;
  LanguageReader texts;

  // The last step: its next button ends the tutorial.
  static constexpr int kDernièreEtape = 22;

 private:
  void Run(int step);
  bool fini_ = false;
};

}  // namespace bv
