// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/components.h"
#include "platform/registry.h"
#include "shared/language_reader.h"
#include "shared/tutorial_runner.h"

namespace bv {

// The guided first ocean game: a question, then sixteen steps in four chapters, each showing
// one text and leaving free only the control it waits for. The ocean script reports the
// player's game operations here through Signaler while its flag TutoEnCours is set; the
// tutorial reaches the game only through its host interface.
class Tutoriel : public Behaviour {
  BV_BEHAVIOUR(Tutoriel)

 public:
  void OnLoad() override;

  void VeuxTutoriel();
  void PasDeTutoriel();
  // What the player did: the step it waits for moves on, nothing else does.
  void Signaler(const TutorialEvent& e);
  // What the current step waits for.
  TutorialEvent Attendu() const;
  // The next buttons' event.
  void CliqueSuivant();
  // The next buttons: CliqueSuivant, but for the rest of a double click.
  void NextPressed();

  // The question panel, the seven tutorial panels and their texts, the masks and hints.
  TutorialRunner runner{7, 7, 3};
  int OuJenSuis = 0;
  Text* txt_Tuto_Title = nullptr;
  Text* txt_Tuto_AskTuto = nullptr;
  Text* Tuto_Oui = nullptr;
  Text* Tuto_Non = nullptr;
  Text* txt_Next_0 = nullptr;
  Text* txt_Next_3 = nullptr;

  TextAsset dictionary;
  std::string LanguageName;
  LanguageReader texts;

 private:
  void Run(int step);
  bool fini_ = false;
};

}  // namespace bv
