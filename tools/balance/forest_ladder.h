// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ladder.h"

namespace bv::balance {

// The forest's players, weakest first; their rules are in forest_ladder.cpp.
enum class ForestPlayer {
  Idle,
  PlantingOnly,
  DemandOnly,
  FireOnly,
  ClimateOnly,
  MarketOnly,
  Cheapest,
  Random,
  ListOrder,
  Heuristic,
  Planner,
};
const std::vector<std::string>& ForestPlayerNames();

// What may be taken from a player to see what it was worth to them.
struct ForestLimits {
  std::set<int> without;     // actions the player never buys
  bool noRiskyTab = false;   // nor any action of the risky tab
  bool letFiresBurn = false;
  // The game's data folder (the source tree's when empty), to try numbers in a copy.
  std::filesystem::path data;
};

// One forest game through the real scene, the tutorial declined, at fast speed, until it is
// won, lost or `maxWeeks` have passed.
GameOutcome PlayForest(ForestPlayer player, int difficulty, std::uint64_t seed, const ForestLimits& limits = {},
                       int maxWeeks = 1000);

PlayFn ForestPlay(ForestLimits limits = {});

}  // namespace bv::balance
