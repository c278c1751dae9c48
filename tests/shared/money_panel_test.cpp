// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/money_panel.h"

#include <gtest/gtest.h>

#include "shared/stored_keys.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// The exchange of each game, during its tutorial and after, with and without gold.
struct ExchangeCase {
  // Becomes the suffix of the test's name through the generator at the end of the suite, so it
  // holds letters and digits and differs from case to case.
  const char* name;
  MoneyPanel::TutorialRule rule;
  bool tutoEnCours;
  int gold;
  // Each case starts with 10 dollars, so 15 means that one exchange went through and 10 that it
  // was refused.
  int dollarsAfter;
  int goldAfter;
  bool recomputed;
};

class ExchangeTest : public ::testing::TestWithParam<ExchangeCase> {
 protected:
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override { h.LoadFixture("tree.xml"); }
  Probe& host() { return h.Behaviour<Probe>("Main Script"); }
};

TEST_P(ExchangeTest, PaysFiveDollarsForOneGoldUnlessTheTutorialOrTheStoreSaysNo) {
  const ExchangeCase& c = GetParam();
  // The gold comes from the store, not from an argument, so it has to be stored before Exchange
  // runs.
  h.prefs().SetInt(keys::kOr, c.gold);
  MoneyPanel panel{c.rule};
  int dollars = 10;
  bool recomputed = false;
  panel.Exchange(host(), dollars, c.tutoEnCours, [&] { recomputed = true; });
  EXPECT_EQ(dollars, c.dollarsAfter);
  EXPECT_EQ(h.prefs().GetInt(keys::kOr), c.goldAfter);
  EXPECT_EQ(recomputed, c.recomputed);
}

// The first and third cases differ in the rule alone: with 3 gold during the tutorial, one stays
// at 10 dollars and the other reaches 15 with 2 gold left. A negative stock of -2 must come out as
// -2, neither spent nor reset to 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExchangeTest,
    ::testing::Values(ExchangeCase{"OceanDuringTutorial", MoneyPanel::kClosedDuringTutorial, true, 3, 10, 3, false},
                      ExchangeCase{"OceanAfterTutorial", MoneyPanel::kClosedDuringTutorial, false, 3, 15, 2, true},
                      ExchangeCase{"ForestDuringTutorial", MoneyPanel::kOpenDuringTutorial, true, 3, 15, 2, true},
                      ExchangeCase{"NoGold", MoneyPanel::kOpenDuringTutorial, false, 0, 10, 0, false},
                      ExchangeCase{"NegativeGold", MoneyPanel::kOpenDuringTutorial, false, -2, 10, -2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyPanelReward, PaysOnceWithinHalfASecondOfRealTimeEvenWhilePaused) {
  Harness h{1, std::nullopt, FixtureDataDir()};
  h.LoadFixture("tree.xml");
  Probe& host = h.Behaviour<Probe>("Main Script");
  MoneyPanel panel{MoneyPanel::kOpenDuringTutorial};
  int dollars = 0;
  int recomputes = 0;
  auto recompute = [&] { ++recomputes; };
  // Game time stands still from here on, so a guard that counted it would never open again.
  h.engine().clock().SetTimeScale(0);
  panel.Reward(host, dollars, recompute);
  panel.Reward(host, dollars, recompute);
  EXPECT_EQ(dollars, 5);
  h.RealSeconds(0.45);
  // This refused call must not restart the wait: 0.45 s and 0.1 s together pass the half second
  // counted from the first payment.
  panel.Reward(host, dollars, recompute);
  EXPECT_EQ(dollars, 5) << "the guard is still shut";
  h.RealSeconds(0.1);
  panel.Reward(host, dollars, recompute);
  EXPECT_EQ(dollars, 10) << "the guard counts real time, so it opens while the game is paused";
  // Four calls, two payments: a refused reward must not recompute either.
  EXPECT_EQ(recomputes, 2);
}

}  // namespace
}  // namespace bv::test
