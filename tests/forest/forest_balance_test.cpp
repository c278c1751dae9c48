// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "forest_ladder.h"

namespace bv::balance {
namespace {

// Nobody wins without buying; on normal and hard the cuts outrun the planting a game starts
// with until the trees run out. The easy forest, planted from the start at most of its small
// demand, shrinks too slowly for that within a thousand weeks.
TEST(ForestBalance, APlayerWhoChangesNothingNeverWinsAndLosesUnlessEasy) {
  for (int difficulty : {0, 1, 2})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      GameOutcome r = PlayForest(ForestPlayer::Idle, difficulty, seed);
      EXPECT_FALSE(r.won) << "difficulty " << difficulty << ", seed " << seed;
      if (difficulty > 0) {
        EXPECT_TRUE(r.lost) << "difficulty " << difficulty << ", seed " << seed << ", week " << r.length;
      }
    }
}

// A quick run of the ladder's heuristic player (tools/balance runs many more games).
TEST(ForestBalance, TheHeuristicPlayerWinsEnoughOnEveryDifficultyWithinSensibleWeeks) {
  LadderRequest request;
  request.game = "forest";
  request.players = {ForestPlayerNames()[static_cast<std::size_t>(ForestPlayer::Heuristic)]};
  request.games = 30;
  request.firstSeed = 1000;
  request.threads = 2;
  const PlayFn play = ForestPlay();
  const auto rows = RunLadder(request, [&](int, int d, std::uint64_t s) {
    return play(static_cast<int>(ForestPlayer::Heuristic), d, s);
  });
  struct Case {
    int difficulty;
    double minRate, maxRate;
    double minWeeks, maxWeeks;  // of the median win
  };
  // Easy is a short game that a sensible player always wins; on normal it loses a game now and
  // then, on hard most of them, and hard takes much longer than normal. The normal game's wins
  // come later than the 400 weeks we would like (about 530 on 200 games): the bound only stops
  // them drifting further.
  for (Case c : {Case{0, 90, 100, 20, 400}, Case{1, 60, 92, 150, 650}, Case{2, 15, 60, 300, 1000}}) {
    const LadderRow& row = RowOf(rows, request.players[0], c.difficulty);
    EXPECT_GE(row.WinRate(), c.minRate) << "difficulty " << c.difficulty;
    EXPECT_LE(row.WinRate(), c.maxRate) << "difficulty " << c.difficulty;
    EXPECT_GE(row.medianWinLength, c.minWeeks) << "difficulty " << c.difficulty;
    EXPECT_LE(row.medianWinLength, c.maxWeeks) << "difficulty " << c.difficulty;
  }
}

}  // namespace
}  // namespace bv::balance
