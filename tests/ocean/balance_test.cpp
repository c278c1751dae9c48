// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ocean/ocean_model.h"
#include "ocean_ladder.h"
#include "platform/random.h"
#include "support/game_tables.h"
#include "support/median.h"

namespace bv::balance {
namespace {

// The twelve games check the lost flag itself, so a game that stops with neither a win nor a loss
// fails here too.
TEST(OceanBalance, APlayerWhoBuysNothingLosesEveryGame) {
  for (int difficulty : {0, 1, 2})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      GameOutcome r = PlayOcean(OceanPlayer::Idle, difficulty, seed);
      EXPECT_TRUE(r.lost) << "difficulty " << difficulty << ", seed " << seed << ", day " << r.length;
    }
}

// The ocean left alone on the day model, without a scene: the day it is lost, or 0.
int UntouchedLossDay(int difficulty, std::uint64_t seed) {
  Random random(seed);
  OceanState s = OceanStart(test::SourceOceanTables(), difficulty);
  OceanRecords records;
  // The opening state is settled before any day is played, so an ocean that is already lost skips
  // the loop and returns its starting day.
  OceanEvents day = OceanSettle(s, records, {});
  while (s.Jour < 1500 && day.loss == OceanLoss::None) day = OceanDay(s, records, random, {});
  // The loss decides the result, not the day count: an ocean lost on day 1500 returns 1500, while
  // one that survives it returns 0.
  return day.loss == OceanLoss::None ? 0 : s.Jour;
}

TEST(OceanBalance, TheUntouchedOceanIsLostInEveryGameAndSoonerTheHarderTheGame) {
  // Starts above any day the model can reach, so the first difficulty passes and the later ones
  // must each have a strictly lower median than the one before.
  double previous = 1e9;
  for (int difficulty : {0, 1, 2}) {
    std::vector<int> days;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) days.push_back(UntouchedLossDay(difficulty, seed));
    // A surviving game is stored as 0, which would pull the median down and make the next
    // comparison pass too easily, so survivors are ruled out first.
    EXPECT_EQ(std::count(days.begin(), days.end(), 0), 0) << "difficulty " << difficulty;
    EXPECT_LT(test::Median(days), previous) << "difficulty " << difficulty;
    previous = test::Median(days);
  }
}

// A quick run of the ladder's heuristic player (tools/balance runs many more games).
TEST(OceanBalance, TheHeuristicPlayerWinsEnoughOnEveryDifficultyWithinSensibleDaysAndHardIsApart) {
  LadderRequest request;
  request.game = "ocean";
  request.players = {OceanPlayerNames()[static_cast<std::size_t>(OceanPlayer::Heuristic)]};
  request.games = 30;
  request.firstSeed = 1000;
  request.threads = 2;
  const PlayFn play = OceanPlay();
  // The ladder's player index is ignored: it counts within request.players, which holds one name,
  // and need not equal the OceanPlayer value that play expects.
  const auto rows = RunLadder(request, [&](int, int d, std::uint64_t s) {
    return play(static_cast<int>(OceanPlayer::Heuristic), d, s);
  });
  struct Case {
    int difficulty;
    double minRate;
  };
  for (Case c : {Case{0, 80}, Case{1, 50}, Case{2, 20}})
    EXPECT_GE(RowOf(rows, request.players[0], c.difficulty).WinRate(), c.minRate) << "difficulty " << c.difficulty;
  // Hard has no window of its own; it is judged against normal below.
  for (int difficulty : {0, 1}) {
    const LadderRow& row = RowOf(rows, request.players[0], difficulty);
    EXPECT_GE(row.medianWinLength, 80) << "difficulty " << difficulty;
    EXPECT_LE(row.medianWinLength, 300) << "difficulty " << difficulty;
  }
  // Hard plays visibly harder than normal: its wins come a fifth later, or far fewer win.
  const LadderRow& normal = RowOf(rows, request.players[0], 1);
  const LadderRow& hard = RowOf(rows, request.players[0], 2);
  // Either sign is enough. With normal at day 150 and 70 %, hard passes from day 180 on, or at 40
  // % and below.
  EXPECT_TRUE(hard.medianWinLength >= 1.2 * normal.medianWinLength || hard.WinRate() <= normal.WinRate() - 30)
      << "hard: " << hard.WinRate() << " % by day " << hard.medianWinLength << ", normal: " << normal.WinRate()
      << " % by day " << normal.medianWinLength;
}

}  // namespace
}  // namespace bv::balance
