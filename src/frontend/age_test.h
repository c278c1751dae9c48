// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"

class ClickGuard;

namespace bv {
class Button;
class Text;
}  // namespace bv

// The consent gate: keeps the player out until they tick that they are 16 or older and that
// they accept the privacy policy, then confirm. Confirmed once, it never shows again.
class AgeTest : public bv::Behaviour {
  BV_BEHAVIOUR(AgeTest)

 public:
  bv::Text* Title = nullptr;
  bv::Text* Boutton = nullptr;
  bv::Text* txt_Accepte1 = nullptr;
  bv::Text* txt_Accpte2 = nullptr;
  bv::Text* txt_Read = nullptr;
  bv::Button* Test1 = nullptr;
  bv::Button* Test2 = nullptr;
  bv::Button* ToutAccpter = nullptr;
  // The menu's own guard: confirming uncovers buttons that the rest of a double click must miss.
  ClickGuard* Garde = nullptr;
  bv::Picture spr_Checked;
  bv::Picture spr_Unchecked;
  bool Accepte1 = false;
  bool Accepte2 = false;

  void OnLoad() override;

  void PushAge();
  void PushConfidentialité();
  void Jai16Ans();

 private:
  void Tick(bool& accepted, bv::Button* box);
  void TestLesConditions();
};
