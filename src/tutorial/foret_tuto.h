#pragma once

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {

class ForetMainScript;

// The guided first forest game. A new game opens on its question; the forest script reports
// the player's game operations here through EtapeSuivante while its flag TutoEnCours is set,
// and the tutorial ends itself (PasTuto) when it is declined, when a saved game is continued,
// or after its last step.
class ForêtTuto : public Behaviour {
  BV_BEHAVIOUR(ForêtTuto)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;

  void VeuxTuto();
  void PasTuto();
  void EtapeSuivante();

  SceneObject* Go_VeuxTuDidactitiel = nullptr;
  SceneObject* Go_MainScript = nullptr;
  std::vector<SceneObject*> Masks;
  Text* txt_Title = nullptr;
  Text* txt_Main = nullptr;
  Text* txt_Oui = nullptr;
  Text* txt_Non = nullptr;
  int OuSuisJe = 0;
  SceneObject* go_0_0 = nullptr;
  SceneObject* go_1_0 = nullptr;
  SceneObject* go_2_4 = nullptr;
  SceneObject* go_3_6 = nullptr;
  SceneObject* go_4_0 = nullptr;
  Text* txt_0_0 = nullptr;
  Text* txt_1_0 = nullptr;
  Text* txt_2_4 = nullptr;
  Text* txt_3_6 = nullptr;
  Text* txt_4_0 = nullptr;
  Text* txt_next_0_0 = nullptr;
  Text* txt_next_4_0 = nullptr;
  std::vector<SceneObject*> Indice;

  TextAsset dictionary;
  std::string LanguageName;
  LanguageReader langue;

  // The number of EtapeSuivante calls after which the tutorial ends.
  static constexpr int kDernièreEtape = 22;

 private:
  ForetMainScript* forêt() const;
  void Retirer(SceneObject*& o);
};

}  // namespace bv
