// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "balance_player.h"

namespace bv::test {
namespace {

// Plays seeded ocean games, through the real scene or on the day model alone, and requires that
// passivity loses, harder settings lose sooner and sensible play wins often enough.
TEST(OceanBalance, APlayerWhoBuysNothingLosesEveryGame) {
  for (int difficulty : {0, 1, 2})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      GameResult r = PlayOceanGame(Strategy::Nothing, difficulty, seed);
      EXPECT_TRUE(r.lost) << "difficulty " << difficulty << ", seed " << seed << ", day " << r.day;
    }
}

TEST(OceanBalance, TheUntouchedOceanIsLostInEveryGameAndSoonerTheHarderTheGame) {
  // Above any possible median, so the first difficulty always passes; each later one must be
  // strictly below the one before.
  double previous = 1e9;
  for (int difficulty : {0, 1, 2}) {
    DriftRow row = RunUntouched(difficulty, 200, 1);
    EXPECT_EQ(row.lost, row.games) << "difficulty " << difficulty;
    EXPECT_LT(row.medianLossDay, previous) << "difficulty " << difficulty;
    previous = row.medianLossDay;
  }
}

// A quick run of the balance tool (tools/balance runs many more games).
TEST(OceanBalance, TheHeuristicPlayerWinsEnoughOnEveryDifficultyWithinSensibleDays) {
  struct Case {
    int difficulty;
    double minRate;
  };
  // Over 30 games these rates ask for at least 24, 15 and 6 wins, with the same seeds, 1000 to
  // 1029, on each difficulty.
  for (Case c : {Case{0, 0.8}, Case{1, 0.5}, Case{2, 0.2}}) {
    BalanceRow row = RunBalance(Strategy::Heuristic, c.difficulty, 30, 1000);
    double rate = static_cast<double>(row.wins) / row.games;
    EXPECT_GE(rate, c.minRate) << "difficulty " << c.difficulty;
    EXPECT_GE(row.medianDay, 80) << "difficulty " << c.difficulty;
    EXPECT_LE(row.medianDay, 300) << "difficulty " << c.difficulty;
  }
}

}  // namespace
}  // namespace bv::test
