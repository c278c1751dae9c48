// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "forest_balance_player.h"

namespace bv::test {
namespace {

// An idle game that is still running when the default limit of 1500 weeks is reached counts as
// neither won nor lost, so asking for r.lost as well as a false r.won also rules out an endless
// stalemate.
TEST(ForestBalance, APlayerWhoChangesNothingNeverWinsAndLoses) {
  for (int difficulty : {0, 1, 2})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      ForestGameResult r = PlayForestGame(ForestStrategy::Nothing, difficulty, seed);
      EXPECT_FALSE(r.won) << "difficulty " << difficulty << ", seed " << seed;
      EXPECT_TRUE(r.lost) << "difficulty " << difficulty << ", seed " << seed << ", week " << r.week;
    }
}

// A quick run of the balance tool (tools/balance runs many more games).
TEST(ForestBalance, TheHeuristicPlayerWinsEnoughOnEveryDifficultyWithinSensibleWeeks) {
  struct Case {
    int difficulty;
    double minRate;
  };
  for (Case c : {Case{0, 0.8}, Case{1, 0.5}, Case{2, 0.2}}) {
    // Thirty games per difficulty, so the rates ask for at least 24, 15 and 6 wins. The median
    // weeks below cover just the won games.
    ForestBalanceRow row = RunForestBalance(ForestStrategy::Heuristic, c.difficulty, 30, 1000);
    EXPECT_GE(static_cast<double>(row.wins) / row.games, c.minRate) << "difficulty " << c.difficulty;
    EXPECT_GE(row.medianWeek, 80) << "difficulty " << c.difficulty;
    EXPECT_LE(row.medianWeek, 400) << "difficulty " << c.difficulty;
  }
}

}  // namespace
}  // namespace bv::test
