// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

// What a day of the ocean or a week of the forest needs besides the game's state: the effects
// of the bonus chosen for the game, the dollars spent so far ("DollarDépensés") and whether the
// tutorial runs. The game script reads them from the store; the forecast and the balance tool
// give their own.
template <class BonusEffects>
struct TurnContext {
  BonusEffects bonus;
  int dollarsSpent = 0;
  bool tutorial = false;
};

}  // namespace bv
