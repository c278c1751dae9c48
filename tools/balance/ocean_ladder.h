// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ladder.h"

namespace bv::balance {

// The ocean's players, weakest first; their rules are in ocean_ladder.cpp.
enum class OceanPlayer {
  Idle,
  PollutionOnly,
  FishingOnly,
  ClimateOnly,
  SupportOnly,
  Cheapest,
  Random,
  ListOrder,
  Heuristic,
  Planner,
};
const std::vector<std::string>& OceanPlayerNames();

// What may be taken from a player to see what it was worth to them.
struct OceanLimits {
  std::set<int> without;         // actions the player never buys
  bool noRiskyTab = false;       // nor any action of the risky tab
  bool declineInitiatives = false;
  // The game's data folder (the source tree's when empty), to try numbers in a copy.
  std::filesystem::path data;
};

// One ocean game through the real scene, the tutorial declined, at fast speed, until it is won,
// lost or `maxDays` have passed.
GameOutcome PlayOcean(OceanPlayer player, int difficulty, std::uint64_t seed, const OceanLimits& limits = {},
                      int maxDays = 1200);

// The ladder's play function for the ocean, each player with the same limits.
PlayFn OceanPlay(OceanLimits limits = {});

}  // namespace bv::balance
