// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
// Declares the widgets the scene binds, plus two ways out: LoadScene goes on with a mode through a
// private routine, and GoMenu goes back.
class Text;
}

// The mode choice: ocean or forest, with the best score of each.
class ChoixMode : public bv::Behaviour {
  BV_BEHAVIOUR(ChoixMode)

 public:
  bv::Text* Titre = nullptr;
  bv::Text* txt_Océan = nullptr;
  bv::Text* txt_Description_Océan = nullptr;
  bv::Text* txt_Forêt = nullptr;
  bv::Text* txt_Description_Forêt = nullptr;
  bv::Text* BestScore_Ocean = nullptr;
  bv::Text* BestScore_Forêt = nullptr;
  // Shown by LoadScene once a mode is picked.
  bv::SceneObject* loading = nullptr;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;

  // `mode` is stored unchanged, so it has to match a stored mode name such as bv::keys::kOcéan.
  void LoadScene(const std::string& mode);
  void GoMenu();

 private:
  bv::Routine ChargeDifficulté();
};
