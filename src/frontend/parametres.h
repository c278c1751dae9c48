// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Dropdown;
class Slider;
class Text;
}  // namespace bv

// The settings: music and effects volumes, language, the privacy panel and the donation panel. Every
// setting takes effect at once.
class Paramètres : public bv::Behaviour {
  BV_BEHAVIOUR(Paramètres)

 public:
  bv::Slider* SlideVolume = nullptr;
  bv::Slider* SlideEffets = nullptr;  // the sound effects' volume
  bv::Dropdown* Drp = nullptr;  // option index = language index
  bv::SceneObject* Go_Langue = nullptr;
  bv::Text* txt_Titre_Langue = nullptr;
  bv::Text* Titre = nullptr;
  bv::Text* Langue = nullptr;
  bv::Text* Confidentialité = nullptr;
  bv::Text* ConfidentialitéTitle = nullptr;
  bv::Text* ConfidentialitéCorps = nullptr;
  bv::SceneObject* go_dons = nullptr;
  bv::Text* txt_Dons_Titre = nullptr;
  bv::Text* txt_Dons_Corps = nullptr;
  bv::Text* txt_Dons_Fermer = nullptr;
  bv::Text* txt_PleinÉcran = nullptr;
  bv::Text* txt_TailleTexte = nullptr;
  // One button per offered text size, smallest first.
  std::vector<bv::SceneObject*> BoutonsTaille;
  bv::Text* txt_FaireDon = nullptr;
  bv::SceneObject* BoutonDons = nullptr;  // the card of the button that opens the donation panel; shown only with a donation page
  std::vector<std::string> Références;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;
  // F11 here also refreshes the full-screen line.
  bool OnKey(const std::string& key) override;

  void ChangeLanguage();
  void DrpChangeCheck();
  void CacherLangue();
  void ChangeVolume();
  void ChangeVolumeEffets();
  void OpenURL(const std::string& Url);
  void openDons();
  void CloseDons();
  void GoMenu();
  void ChangerPleinÉcran();
  void ChangerTailleTexte(int pourcentage);

 private:
  void SetUp();
  void ShowDisplaySettings();
};
