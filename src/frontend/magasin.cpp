// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/magasin.h"

#include <string>

#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

// Shows the player's gold and adds one for each reward accepted. WinDollars pays only while
// Récompense is true, closes it, and leaves Wait to open it again.
BV_REGISTER_BEHAVIOUR(Magasin, "Magasin")

void Magasin::Describe(bv::ClassBuilder<Magasin>& c) {
  c.Field("Title", &Magasin::Title)
      .Field("txt_Des1", &Magasin::txt_Des1)
      .Field("txt_Cond1", &Magasin::txt_Cond1)
      .Field("txt_Or", &Magasin::txt_Or)
      .Field("dictionary", &Magasin::dictionary)
      .Op("WinDollars", &Magasin::WinDollars)
      .Op("GoMenu", &Magasin::GoMenu);
}

void Magasin::OnLoad() {
  texts.Références = {"Title", "Cond_1", "Des_1"};
  texts.Reader(engine().prefs(), dictionary);
  texts.ChangerText("Title", Title);
  texts.ChangerText("Cond_1", txt_Cond1);
  texts.ChangerText("Des_1", txt_Des1);
  ShowGold();
}

void Magasin::ShowGold() { Put(txt_Or, std::to_string(bv::StoredCount(engine().prefs(), bv::keys::kOr))); }

void Magasin::WinDollars() {
  if (!Récompense) return;
  bv::Preferences& prefs = engine().prefs();
  // Writing back the count as StoredCount reads it makes AddInt start from the number ShowGold
  // displays: 5 shown becomes 6.
  prefs.SetInt(bv::keys::kOr, bv::StoredCount(prefs, bv::keys::kOr));
  prefs.AddInt(bv::keys::kOr, 1);
  // Closed before the routine starts, so a second call straight after this one finds the gate shut
  // and pays nothing.
  Récompense = false;
  StartRoutine(Wait());
  ShowGold();
}

bv::Routine Magasin::Wait() {
  // Real time keeps the gate's delay independent of the game's time scale.
  co_await bv::WaitReal(0.5);
  Récompense = true;
}

void Magasin::GoMenu() { engine().LoadScene("Menu"); }
