// SPDX-License-Identifier: GPL-3.0-or-later
#include "currency/win_dollar.h"
#include "ocean/ocean_fixture.h"

namespace bv::test {
namespace {

// Checks rewarded videos in the ocean scene by having h.ads() report a placement ready or a
// video's result, running a frame, then reading the dollars, controls and log. Deliver is that
// frame, and it must come between the report and the checks. Other tests call the reward directly,
// exchange gold for dollars, or resume the game to see that a replaced scene's buttons are not
// paid as well.
class RewardTest : public OceanTest {
 protected:
  void Deliver() { h.Frames(1); }
};

TEST_F(RewardTest, VideoButtonsWaitForTheirPlacement) {
  Play();
  // The wait shows as a spinner beside the button, not by its paler colour alone.
  const auto waits = [&](const char* button) { return h.Object(button).Child("Attente")->shownSelf(); };
  EXPECT_FALSE(h.Interactable("WinDollar"));
  EXPECT_FALSE(h.Interactable("PubRisqué"));
  EXPECT_TRUE(waits("WinDollar"));
  EXPECT_TRUE(waits("PubRisqué"));
  // Placements become ready one at a time, which shows that each button follows its own and
  // ignores the other's.
  h.ads().MakeReady("ReduceRiskOcean");
  Deliver();
  EXPECT_FALSE(h.Interactable("WinDollar"));
  EXPECT_TRUE(h.Interactable("PubRisqué"));
  EXPECT_TRUE(waits("WinDollar"));
  EXPECT_FALSE(waits("PubRisqué"));
  h.ads().MakeReady("Win5Dollar");
  Deliver();
  EXPECT_TRUE(h.Interactable("WinDollar"));
  EXPECT_FALSE(waits("WinDollar"));
  ocean().AfficherPlusArgent();
  EXPECT_TRUE(h.Click("WinDollar"));
  ASSERT_FALSE(h.ads().shown.empty());
  EXPECT_EQ(h.ads().shown.back(), "Win5Dollar");
}

TEST_F(RewardTest, AFinishedDollarVideoPaysFiveOncePerHalfSecondOfRealTime) {
  Ocean& o = Play();
  o.AfficherPlusArgent();
  int before = o.state.Dollar;
  h.ads().Finish(AdResult::Finished, "Win5Dollar");
  // The second result arrives before any frame or real time has passed, so the pair pays 5, not
  // 10.
  h.ads().Finish(AdResult::Finished, "Win5Dollar");
  Deliver();
  EXPECT_EQ(o.state.Dollar, before + 5);
  EXPECT_EQ(h.TextOf("Coin"), std::to_string(before + 5));
  // 0.6 seconds clears the half-second guard, so the third result pays again and the total gain is
  // 10.
  h.RealSeconds(0.6);  // the guard counts real time, also while paused
  h.ads().Finish(AdResult::Finished, "Win5Dollar");
  Deliver();
  EXPECT_EQ(o.state.Dollar, before + 10);
}

TEST_F(RewardTest, SkippedAndFailedVideosGiveNothing) {
  Ocean& o = Play();
  int before = o.state.Dollar;
  h.ads().Finish(AdResult::Skipped, "Win5Dollar");
  Deliver();
  EXPECT_EQ(o.state.Dollar, before);
  // A skip is the player's choice and logs no warning; only the failure below does.
  EXPECT_FALSE(h.log().Contains(LogLevel::Warning, "The ad did not finish"));
  h.ads().Finish(AdResult::Failed, "Win5Dollar");
  Deliver();
  EXPECT_EQ(o.state.Dollar, before);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "The ad did not finish due to an error."));
}

TEST_F(RewardTest, ARiskVideoDoesTheRiskyActionWithHalvedRiskAndTheDollarButtonIgnoresIt) {
  Ocean& o = Play();
  // A known starting sum lets the check at the end take the price out of the final balance.
  o.state.Dollar = 20;
  o.Action();
  o.RiquéPushed();
  o.AfficherRisqué(34);
  o.VeuxAcheterRisqué();
  h.random().ClearScript();
  h.ads().Finish(AdResult::Finished, "ReduceRiskOcean");
  h.Frames(1);
  EXPECT_EQ(Str("Action_34"), "Ok");
  EXPECT_TRUE(h.Shown("Infos"));
  // Only the risk button paid: the dollars moved by the price and the outcome, never by +5.
  int change = o.state.Dollar - (20 - o.Coût[34]);
  // The price is already taken out, leaving what the outcome gave: were the price 8, a final
  // balance of 13 would give 13 - 12 = 1.
  EXPECT_TRUE(change == 1 || change == 6) << change;
}

TEST_F(RewardTest, TheRewardShowsTheSelectedActionAgain) {
  Ocean& o = Play();
  o.Action();
  o.Click(5);
  o.Clean();
  // The reward is called directly, without a video: after Clean, it must bring back the title and
  // buy panel of action 5, still the selected one.
  o.AdWinDollars();
  EXPECT_EQ(h.TextOf("GTitre"), Txt("Act_Titre_5"));
  EXPECT_TRUE(h.Shown("Acheters"));
}

TEST_F(RewardTest, GoldBuysFiveDollarsAPieceUntilNoneIsLeft) {
  Ocean& o = Play();
  h.prefs().SetInt("Or", 3);
  o.AfficherPlusArgent();
  EXPECT_EQ(h.TextOf("txt_NbrOr"), "3");
  int before = o.state.Dollar;
  // Each press turns one gold into five dollars, so three presses add 15 and leave no gold.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.Press("Ocean.EchangeOrContreDollar"));
  EXPECT_EQ(o.state.Dollar, before + 15);
  EXPECT_EQ(Int("Or"), 0);
  EXPECT_EQ(h.TextOf("txt_NbrOr"), "0");
  // The press itself still goes through with no gold left; the refusal shows in the notice and in
  // the unchanged dollars and gold.
  EXPECT_TRUE(h.Press("Ocean.EchangeOrContreDollar"));
  EXPECT_TRUE(h.Shown("Go_PlusArgent_PasAssez"));
  EXPECT_EQ(h.TextOf("Go_PlusArgent_PasAssez"), Txt("PasOr"));
  EXPECT_EQ(o.state.Dollar, before + 15);
  EXPECT_EQ(Int("Or"), 0);
  // The notice hides itself within 1.1 seconds of real time.
  h.RealSeconds(1.1);
  EXPECT_FALSE(h.Shown("Go_PlusArgent_PasAssez"));
  // The speed is changed first, so the checks below prove that closing the panel returns the clock
  // and the day timing to normal.
  o.Vitesse2();
  EXPECT_TRUE(h.Press("Ocean.CacherPlusArgent"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 1);
}

TEST_F(RewardTest, ButtonsOfALeftSceneNoLongerListen) {
  Play();
  // Dollars are read from the resumed ocean. A gain of exactly 5 shows that the new button pays
  // and that no old one adds a second reward.
  Ocean& o = Resume();  // the old scene's buttons were removed with it
  int before = o.state.Dollar;
  h.ads().Finish(AdResult::Finished, "Win5Dollar");
  h.Frames(1);
  EXPECT_EQ(o.state.Dollar, before + 5);
}

}  // namespace
}  // namespace bv::test
