// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "currency/ad_rewards.h"
#include "platform/registry.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// A game script as the video buttons see it: it answers one mode of the dollar button and
// counts what it is paid.
class ModeReceiver : public Behaviour, public AdDollarReceiver, public AdRiskReceiver {
  BV_BEHAVIOUR(ModeReceiver)
 public:
  // Described as a field, so a scene file can give each receiver its own value.
  int answers = 0;
  int dollarRewards = 0;
  int riskRewards = 0;
  void AdWinDollars() override { ++dollarRewards; }
  // Both sides compare with zero: answers 0 accepts mode 0 alone, while answers 1 refuses mode 0
  // and accepts mode 1, as false == false.
  bool AnswersMode(int Mode) const override { return (Mode == 0) == (answers == 0); }
  void PubRisqué() override { ++riskRewards; }
};

BV_REGISTER_BEHAVIOUR(ModeReceiver, "ModeReceiver")
void ModeReceiver::Describe(ClassBuilder<ModeReceiver>& c) { c.Field("answers", &ModeReceiver::answers); }

TEST(RewardReceivers, TheForestButtonsPayTheGameThatAnswersTheirModeWithoutKnowingIt) {
  Harness h{1, std::nullopt, FixtureDataDir()};
  h.LoadFixture("rewards.xml");
  // Two receivers sit on one object; their order matters, as the checks below expect the second to
  // answer mode 1.
  std::vector<ModeReceiver*> games = h.Object("Main Script").GetAll<ModeReceiver>();
  ASSERT_EQ(games.size(), 2u);
  h.ads().Finish(AdResult::Finished, "Win5Dollar");
  // The result is checked only after a frame has run.
  h.Frames(1);
  EXPECT_EQ(games[0]->dollarRewards, 0) << "the ocean's receiver does not answer mode 1";
  EXPECT_EQ(games[1]->dollarRewards, 1);
  h.ads().Finish(AdResult::Finished, "ReduceRiskOcean");
  h.Frames(1);
  // The sum is compared because either receiver may be the one paid; 2 would mean that both were.
  EXPECT_EQ(games[0]->riskRewards + games[1]->riskRewards, 1) << "one risky action per video";
  EXPECT_EQ(games[0]->dollarRewards + games[1]->dollarRewards, 1) << "the dollar button ignores the risk placement";
}

}  // namespace
}  // namespace bv::test
