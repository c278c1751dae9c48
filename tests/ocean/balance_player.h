// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace bv::test {

// How a simulated ocean game ended.
struct GameResult {
  bool won = false;
  bool lost = false;
  int day = 0;
  int score = 0;
};

enum class Strategy {
  // Buys nothing, turns every initiative down, closes every message.
  Nothing,
  // The sensible player (its rule is in balance_player.cpp).
  Heuristic,
};

// Plays one ocean game through the real scene, declining the tutorial and running at fast
// speed, until it is won, lost or `max_days` have passed.
GameResult PlayOceanGame(Strategy strategy, int difficulty, std::uint64_t seed, int max_days = 1500);

struct BalanceRow {
  int difficulty = 0;
  int games = 0;
  int wins = 0;
  double medianDay = 0;    // of the won games
  double medianScore = 0;  // of the won games
};

BalanceRow RunBalance(Strategy strategy, int difficulty, int games, std::uint64_t first_seed);

// The ocean left alone, on the day model without a scene (no purchase, no initiative): how
// soon it is lost. Thousands of games take a moment.
struct DriftRow {
  int difficulty = 0;
  int games = 0;
  int lost = 0;
  double medianLossDay = 0;  // of the lost games
};
DriftRow RunUntouched(int difficulty, int games, std::uint64_t first_seed, int max_days = 1500);

}  // namespace bv::test
