// SPDX-License-Identifier: GPL-3.0-or-later
// The paired comparison behind the balance tool's dead-measure check: the same seeds played with
// and without an option, judged seed by seed.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "ladder.h"

namespace bv::balance {
namespace {

GameOutcome Won(int length) { return {true, false, length, 0}; }
GameOutcome Lost(int length) { return {false, true, length, 0}; }

TEST(PairedCheck, SignTestIsTheTwoSidedBinomialTail) {
  struct Case {
    int a, b;
    double p;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 1.0},                 // nothing to judge
           {3, 3, 1.0},                 // an even split
           {10, 0, 2.0 / 1024},         // all one way: twice 1/2^10
           {0, 10, 2.0 / 1024},         // the same the other way
           {8, 2, 2 * 56.0 / 1024},     // P(X <= 2) = (1 + 10 + 45) / 1024
           {1, 0, 1.0},                 // one game tells nothing
       }) {
    EXPECT_NEAR(SignTest(c.a, c.b), c.p, 1e-9) << c.a << " against " << c.b;
  }
  // Hundreds of games neither overflow nor lose the tail.
  EXPECT_LT(SignTest(300, 200), 1e-5);
  EXPECT_GT(SignTest(300, 200), 0);
  EXPECT_GT(SignTest(260, 240), 0.3);
}

TEST(PairedCheck, EachSeedIsJudgedAgainstItsOwnPair) {
  // Seed by seed: won only with the option, won sooner with it, won only without it, a tie,
  // lost both ways, won later with it.
  const std::vector<GameOutcome> with = {Won(100), Won(150), Lost(300), Won(200), Lost(90), Won(260)};
  const std::vector<GameOutcome> without = {Lost(400), Won(170), Won(220), Won(200), Lost(80), Won(250)};
  const PairedRow row = ComparePaired(with, without);
  EXPECT_EQ(row.games, 6);
  EXPECT_EQ(row.winsWith, 4);
  EXPECT_EQ(row.winsWithout, 4);
  EXPECT_EQ(row.changed, 2);
  EXPECT_EQ(row.better, 2);
  EXPECT_EQ(row.worse, 2);
  EXPECT_DOUBLE_EQ(row.medianWith, 175);
  EXPECT_DOUBLE_EQ(row.medianWithout, 210);
  EXPECT_DOUBLE_EQ(row.WinRateChange(), 0);
  EXPECT_FALSE(row.Live());
}

TEST(PairedCheck, AnOptionThatWinsSoonerOnEverySeedIsLiveThoughTheWinRateStays) {
  std::vector<GameOutcome> with, without;
  for (int g = 0; g < 12; ++g) {
    with.push_back(Won(200 + g));
    without.push_back(Won(230 + g));
  }
  const PairedRow row = ComparePaired(with, without);
  EXPECT_EQ(row.changed, 0);
  EXPECT_EQ(row.better, 12);
  EXPECT_TRUE(row.Live());
  EXPECT_THROW(ComparePaired(with, {Won(1)}), std::invalid_argument);
}

// An option that saves games also lets the player it saves play on: on the seeds won both ways
// it wins later. Counted together, the saved games and the later wins cancel out; the win rate
// and the length of the won games are judged apart.
TEST(PairedCheck, AnOptionThatSavesGamesIsLiveThoughItsWinsComeLater) {
  std::vector<GameOutcome> with, without;
  for (int g = 0; g < 14; ++g) {  // saved by the option
    with.push_back(Won(300));
    without.push_back(Lost(200));
  }
  for (int g = 0; g < 3; ++g) {  // saved by its absence
    with.push_back(Lost(200));
    without.push_back(Won(250));
  }
  for (int g = 0; g < 10; ++g) {  // won both ways, later with it
    with.push_back(Won(280));
    without.push_back(Won(220));
  }
  const PairedRow row = ComparePaired(with, without);
  EXPECT_EQ(row.onlyWith, 14);
  EXPECT_EQ(row.onlyWithout, 3);
  EXPECT_EQ(row.sooner, 0);
  EXPECT_EQ(row.later, 10);
  EXPECT_GT(row.p, 0.05) << "14 + 0 better against 3 + 10 worse looks like chance";
  EXPECT_LT(row.pWins, 0.025);
  EXPECT_LT(row.pLength, 0.025);
  EXPECT_TRUE(row.Live());
  // Neither test alone near its level: the option is not called live on a mere lean.
  const PairedRow lean = ComparePaired({Won(100), Won(100), Won(100), Lost(1)}, {Lost(1), Lost(1), Won(120), Won(90)});
  EXPECT_FALSE(lean.Live());
}

}  // namespace
}  // namespace bv::balance
