// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/geometry.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Slider;
class Text;
}  // namespace bv

// The main menu: continues the one saved game, starts the new-game path (asking first when a
// saved game would be dropped), and opens the settings and the shop.
class Menu : public bv::Behaviour {
  BV_BEHAVIOUR(Menu)

 public:
  bv::Text* Textprogress = nullptr;
  bv::Slider* slide = nullptr;
  bv::SceneObject* Chargement = nullptr;
  bv::SceneObject* PartieTrouvé = nullptr;
  bv::Text* InfoPartieTrouvée = nullptr;
  bv::Text* PartieTrouvéeTitle = nullptr;
  bv::SceneObject* ChargerPartie = nullptr;
  bv::Text* ChargerDernièrePartie = nullptr;
  bv::Text* Nouveau = nullptr;
  bv::Text* txt_Quitter = nullptr;
  bv::Text* txt_Défi = nullptr;
  bv::Text* txt_Garder = nullptr;
  bv::Text* txt_Abandonner = nullptr;
  // Says why the continue button is dimmed, so that the dimming is not the only sign.
  bv::SceneObject* go_AucunePartie = nullptr;
  bv::Color Transparence{1, 1, 1, 0.35f};
  bv::SceneObject* loading = nullptr;
  std::string PageACharger = "null";
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;
  void OnFirstFrame() override;

  void ChangeScene();
  void Charger();
  void ChargerPartieExistante();
  void NePasCharger();
  // Puts the saved-game prompt away: the saved game stays, nothing else changes.
  void FermerPartieTrouvée();
  void Quitter();
  void GoDéfi();
  void GoSetting();
  void GoShop();

 private:
  bool GameCanBeResumed() const;
  void GoChoixMode();
  bv::Routine ChargeMode();
  bv::Routine LoadScene();
};
