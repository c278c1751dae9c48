// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace bv::test {

// How a simulated forest game ended.
struct ForestGameResult {
  bool won = false;
  bool lost = false;
  int week = 0;
  int score = 0;
};

enum class ForestStrategy {
  // Changes nothing: buys nothing, lets every fire burn, closes every message.
  Nothing,
  // The sensible player (its rule is in forest_balance_player.cpp).
  Heuristic,
};

// Plays one forest game through the real scene, declining the tutorial and running at fast
// speed, until it is won, lost or `max_weeks` have passed.
ForestGameResult PlayForestGame(ForestStrategy strategy, int difficulty, std::uint64_t seed, int max_weeks = 1500);

struct ForestBalanceRow {
  int games = 0;
  int wins = 0;
  int losses = 0;
  double medianWeek = 0;   // of the won games
  double medianScore = 0;  // of the won games
  double medianLossWeek = 0;  // of the lost games
};

ForestBalanceRow RunForestBalance(ForestStrategy strategy, int difficulty, int games, std::uint64_t first_seed,
                                  int max_weeks = 1500);

}  // namespace bv::test
