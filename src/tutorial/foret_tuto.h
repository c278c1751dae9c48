#pragma once

#include <string>

#include "platform/components.h"
#include "platform/registry.h"
#include "shared/language_reader.h"
#include "shared/tutorial_runner.h"

namespace bv {

// The guided first forest game. A new game opens on its question; the forest script reports
// the player's game operations here through EtapeSuivante while its flag TutoEnCours is set,
// and the tutorial ends itself (PasTuto) when it is declined, when a saved game is continued,
// or after its last step. It reaches the game only through its host interface.
class ForêtTuto : public Behaviour {
  BV_BEHAVIOUR(ForêtTuto)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;

  void VeuxTuto();
  void PasTuto();
  void EtapeSuivante();

  // The question panel, the five tutorial panels and their texts, the masks and hints.
  TutorialRunner runner{5, 7, 0};
  Text* txt_Title = nullptr;
  Text* txt_Main = nullptr;
  Text* txt_Oui = nullptr;
  Text* txt_Non = nullptr;
  int OuSuisJe = 0;

  TextAsset dictionary;
  std::string LanguageName;
  LanguageReader texts;

  // The number of EtapeSuivante calls after which the tutorial ends.
  static constexpr int kDernièreEtape = 22;
};

}  // namespace bv
