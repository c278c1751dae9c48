// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forest planner's look ahead: whole games played on the week model itself, with the
// purchases of a simple greedy rule, to compare what a choice made now leads to.

#include <cstdint>
#include <set>
#include <vector>

#include "forest/forest_model.h"

namespace bv::balance {

// What the planner may buy, and how it plays the weeks it looks ahead.
struct RolloutRules {
  const ForestTables* tables = nullptr;
  std::set<int> closed;       // actions it never buys
  bool noRiskyTab = false;
  bool letFiresBurn = false;  // every fire left to burn
};

// A game in progress as the look ahead carries it: the forest, what was bought and spent.
struct RolloutGame {
  ForestState s;
  std::vector<bool> bought;  // by action number
  ForestContext context;     // its dollarsSpent follows the purchases
};

// How much closer to the demand the weekly planting comes with action `n`: the planting and
// demand changes as the difficulty makes them, and for a risky action what its outcomes take
// off the demand on average.
float Rapprochement(const ForestTables& tables, const ForestState& s, int n);
// The young trees risky action `n` plants at once on average, as far as the open sectors have
// room for them.
float ArbresPlantés(const ForestTables& tables, const ForestState& s, int n);

// The dollars risky action `n` gives on average.
float DollarsRendus(const ForestTables& tables, int n);

// True when `n` may be bought now: not bought, its prerequisite bought, not closed.
bool Ouverte(const RolloutRules& rules, const RolloutGame& g, int n);

// Buys `n` on the plain model (the price paid and spent; a risky draw from `random`).
void Acheter(const RolloutRules& rules, RolloutGame& g, int n, Random& random);

// The greedy rule's next purchase, or -1 to buy nothing this week: a draw that gives back more
// dollars than it costs on average; while the planting falls short of the demand, the measure
// that brings them closest per dollar (saving up for it unless one it can pay now is nearly as
// good); then the one-off plantings, the most trees per dollar first, and the rest, cheapest
// first.
int ChoixGlouton(const RolloutRules& rules, const RolloutGame& g);

// A fire answered: put out (its price paid, if the caller found the dollars) or left to burn.
void RépondreIncendie(RolloutGame& g, bool éteindre);

// Plays `g` on for at most `weeks` weeks with the greedy rule, fires put out when the dollars
// allow it (unless the rules let them burn), the cut at `cut` percent. The lower the better:
// the week of the win, or past the horizon by how far the forest still is from it; a loss
// counts far worse than either.
double Rollout(const RolloutRules& rules, RolloutGame g, std::uint64_t seed, int weeks, float cut);

}  // namespace bv::balance
