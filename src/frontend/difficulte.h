// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Text;
}

// The difficulty choice, worded for the mode chosen before; it then opens that mode's bonus
// scene.
class Difficulté : public bv::Behaviour {
  BV_BEHAVIOUR(Difficulté)

 public:
  bv::Text* txt_Choose_Dificulty = nullptr;
  bv::Text* txt_Simple = nullptr;
  bv::Text* txt_Normal = nullptr;
  bv::Text* txt_Dur = nullptr;
  bv::Text* txt_Description_Simple = nullptr;
  bv::Text* txt_Description_Normal = nullptr;
  bv::Text* txt_Description_Dur = nullptr;
  bv::SceneObject* loading = nullptr;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;

  void Simple();
  void Normal();
  void Dur();
  void GoMenu();

 private:
  void Choisir(int difficulty);
  bv::Routine ChargeBonus();
};
