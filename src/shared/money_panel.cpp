// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/money_panel.h"

#include <string>

#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/panels.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

// Tops up the player's dollars from a panel. The gold lives in the preferences and is read again
// on each opening or exchange, while the dollars belong to the caller, whose recompute runs after
// they change.
void MoneyPanel::Open(const Preferences& prefs) const {
  Show(Go_PlusArgent, true);
  Show(Go_PlusArgent_PasAssez, false);
  Put(txt_NbrOr, std::to_string(StoredCount(prefs, keys::kOr)));
}

void MoneyPanel::Close() const { Show(Go_PlusArgent, false); }

void MoneyPanel::Exchange(Behaviour& host, int& Dollar, bool tutoEnCours, const std::function<void()>& recompute) const {
  if (tutoEnCours && rule_ == kClosedDuringTutorial) return;
  Preferences& prefs = host.engine().prefs();
  const int gold = StoredCount(prefs, keys::kOr);
  if (gold <= 0) {
    host.StartRoutine(PasAssezOr());
    return;
  }
  // With 3 gold and 10 dollars, this leaves 2 gold and 15 dollars.
  prefs.SetInt(keys::kOr, gold - 1);
  Dollar += kDollarsPerGold;
  Put(txt_NbrOr, std::to_string(gold - 1));
  recompute();
}

void MoneyPanel::Reward(Behaviour& host, int& Dollar, const std::function<void()>& recompute) {
  if (!CanRewardPlayer) return;
  Dollar += kDollarsPerVideo;
  recompute();
  // Lowered before the routine starts, so another call returns at the guard until Rewarding raises
  // the flag again.
  CanRewardPlayer = false;
  host.StartRoutine(Rewarding());
}

Routine MoneyPanel::PasAssezOr() const { return Notice(Go_PlusArgent_PasAssez, WaitReal(1)); }

Routine MoneyPanel::Rewarding() {
  co_await WaitReal(0.5);
  CanRewardPlayer = true;
}

}  // namespace bv
