// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/age_test.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/click_guard.h"
#include "shared/stored_keys.h"

// Holds a consent panel in front of the menu until both boxes are ticked and the player confirms,
// then stores the answer and removes the panel. OnLoad removes it at once when that answer is
// already stored. Each press on a box flips its flag in Tick, and TestLesConditions then enables
// or disables the confirm button from the two flags.
BV_REGISTER_BEHAVIOUR(AgeTest, "AgeTest")

void AgeTest::Describe(bv::ClassBuilder<AgeTest>& c) {
  c.Field("Title", &AgeTest::Title)
      .Field("Boutton", &AgeTest::Boutton)
      .Field("txt_Accepte1", &AgeTest::txt_Accepte1)
      .Field("txt_Accpte2", &AgeTest::txt_Accpte2)
      .Field("txt_Read", &AgeTest::txt_Read)
      .Field("Test1", &AgeTest::Test1)
      .Field("Test2", &AgeTest::Test2)
      .Field("ToutAccpter", &AgeTest::ToutAccpter)
      .Field("Garde", &AgeTest::Garde)
      .Field("spr_Checked", &AgeTest::spr_Checked)
      .Field("spr_Unchecked", &AgeTest::spr_Unchecked)
      .Op("PushAge", &AgeTest::PushAge)
      .Op("PushConfidentialité", &AgeTest::PushConfidentialité)
      .Op("Jai16Ans", &AgeTest::Jai16Ans);
}

namespace {
// An unset control is skipped, so a missing label does not stop the loading.
void SetText(bv::Text* control, const char* text) {
  if (control) control->text = text;
}
}  // namespace

void AgeTest::OnLoad() {
  bv::Preferences& prefs = engine().prefs();
  if (prefs.GetString(bv::keys::kAge) == bv::keys::kTrue) {
    engine().Remove(object());
    return;
  }
  // The scene's own texts are the French ones; English players get these instead.
  if (prefs.GetInt(bv::keys::kLangue) == 1) {
    SetText(Title,
            "This app uses targeted advertising. To use the app, you must be 16 years of age or older. "
            "By continuing to use the app, you agree to our Privacy Policy.");
    SetText(Boutton, "Confirm");
    SetText(txt_Read, "Read");
    SetText(txt_Accepte1, "I am 16 or older.");
    SetText(txt_Accpte2, "  I accept the Privacy Policy  ");
  }
  // Both flags start false, so the button starts disabled to match them.
  if (ToutAccpter) ToutAccpter->interactable = false;
}

void AgeTest::PushAge() { Tick(Accepte1, Test1); }

void AgeTest::PushConfidentialité() { Tick(Accepte2, Test2); }

// The reference makes the flip change Accepte1 or Accepte2 itself, and a second press unticks it.
// The flag changes even when box is null; only the picture is skipped.
void AgeTest::Tick(bool& accepted, bv::Button* box) {
  accepted = !accepted;
  if (box)
    if (auto* image = box->object().Get<bv::Image>()) image->picture = accepted ? spr_Checked : spr_Unchecked;
  TestLesConditions();
}

void AgeTest::TestLesConditions() {
  if (ToutAccpter) ToutAccpter->interactable = Accepte1 && Accepte2;
}

void AgeTest::Jai16Ans() {
  // Checked again here, so storing the consent does not depend on the button's state.
  if (!Accepte1 || !Accepte2) return;
  engine().prefs().SetString(bv::keys::kAge, bv::keys::kTrue);
  if (Garde) Garde->Hold();
  engine().Remove(object());
}
