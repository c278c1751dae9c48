// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Text;
}

// The shop, where the player earns gold by watching rewarded videos: one gold per video
// watched to the end.
class Magasin : public bv::Behaviour {
  BV_BEHAVIOUR(Magasin)

 public:
  bv::Text* Title = nullptr;
  bv::Text* txt_Des1 = nullptr;
  bv::Text* txt_Cond1 = nullptr;
  bv::Text* txt_Or = nullptr;
  // Closed for half a second of real time after a reward: one finished video reaches every
  // listener of the service, and only the first may pay.
  bool Récompense = true;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;

  void WinDollars();
  void GoMenu();

 private:
  bv::Routine Wait();
  void ShowGold();
};
