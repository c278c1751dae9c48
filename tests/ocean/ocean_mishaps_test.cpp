// SPDX-License-Identifier: GPL-3.0-or-later
// Places where a player could trip: a reward that re-shows a risky action, a resume or a
// tutorial that shows dollars the game does not hold, an initiative paid but not saved, a
// detail area that outlives the panel, an effect line that hides the difficulty.

#include <cmath>

#include "ocean_fixture.h"
#include "platform/rounding.h"
#include "shared/gauge_change.h"
#include "shared/number_words.h"

namespace bv::test {
namespace {

// Replays awkward sequences of panels, rewards, resumes and purchases, and checks that the screen,
// the live state and the save stay in agreement. The action panel is driven as a player would:
// open it, show an action, then buy, close or receive a dollar reward. Later tests compare the
// effects shown for an action with those applied, and the gauge changes announced when the panel
// closes. Those announcements compare the gauges with values remembered earlier, so the order of
// opening, buying and closing matters.
TEST_F(OceanTest, ADollarRewardShowsARiskyActionAgainWithItsOwnBuyButtonAndNeverBuysItPlainly) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  o.Action();
  o.RiquéPushed();
  o.AfficherRisqué(19);
  o.AdWinDollars();
  EXPECT_TRUE(h.Shown("Go_AcheterRisqué"));
  EXPECT_FALSE(h.Shown(o.catalogue.acheter->name)) << "no plain buy button for a risky action";
  int dollars = o.state.Dollar;
  // The plain purchase must refuse a risky action by itself and not rely on its button being
  // hidden.
  o.Acheter();  // even called directly
  EXPECT_EQ(o.state.Dollar, dollars);
  EXPECT_EQ(Str("Action_19"), "No");
}

TEST_F(OceanTest, ADollarRewardAfterTheDetailWasClearedShowsTheRiskyActionThroughItsOwnButton) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  o.Action();
  o.AfficherRisqué(19);
  // The detail area is emptied first, so the reward has to bring back the risky action with the
  // right button rather than keep what was on screen.
  o.Clean();
  o.AdWinDollars();
  EXPECT_TRUE(h.Shown("Go_AcheterRisqué"));
  EXPECT_FALSE(h.Shown(o.catalogue.acheter->name));
}

TEST_F(OceanTest, AResumedGameGetsNoTutorialDollars) {
  Ocean& o = Load();  // the tutorial question waits
  ASSERT_TRUE(o.TutoEnCours);
  o.state.Dollar = 2;
  o.TutoEnCours = false;  // as if the tutorial had been declined earlier
  o.Save();
  // Each resume plays one day, which earns at most a dollar, so the limit is 3 after the first and
  // 5 after the third.
  for (int resume = 0; resume < 3; ++resume) {
    Ocean& again = Resume();
    EXPECT_FALSE(again.TutoEnCours);
    EXPECT_LE(again.state.Dollar, 2 + resume + 1) << "at most the day's income, resume " << resume;
    // Seven is the amount the tutorial raises a poorer player to, so reaching it would mean the
    // tutorial top-up had been applied.
    EXPECT_LT(again.state.Dollar, 7) << "resume " << resume;
    EXPECT_EQ(Int("Dollar"), again.state.Dollar);
  }
}

TEST_F(OceanTest, DuringTheTutorialTheScreenAndTheSaveShowTheDollarsTheGameHolds) {
  Ocean& o = Load();
  ASSERT_TRUE(o.TutoEnCours);
  o.state.Dollar = 3;
  // During the tutorial this lifts 3 dollars to 7. The state, the coin label and the save must all
  // receive the raised amount.
  o.Calcul();
  EXPECT_EQ(o.state.Dollar, 7);
  EXPECT_EQ(h.TextOf("Coin"), "7");
  EXPECT_EQ(Int("Dollar"), 7);
}

TEST_F(OceanTest, AFundedInitiativeIsSavedWithItsPriceBeforeItsConsequencesClose) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  h.random().ScriptInt(0);
  o.Initiative();
  ASSERT_EQ(o.NuméroInitiative, 0);
  float pollution = o.state.Polution;
  o.AcheterIntiative();
  ASSERT_TRUE(h.Shown("Infos"));
  // Read while the consequences are still open: 20 less the price of 5, together with the 12
  // points of pollution removed.
  EXPECT_EQ(Int("Dollar"), 15);
  EXPECT_FLOAT_EQ(Flt("Polution"), pollution - 12);
  // The game stops here: what a resume reads is the whole change.
  Ocean& again = Resume();
  EXPECT_EQ(again.state.Dollar, Int("Dollar"));
}

TEST_F(OceanTest, OpeningOrClosingTheActionPanelClearsTheWholeDetailArea) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  o.Action();
  o.RiquéPushed();
  o.AfficherRisqué(19);
  ASSERT_TRUE(h.Shown("Go_AcheterRisqué"));
  o.Back();
  // With the panel closed its contents are out of sight anyway, so the objects' own flags are
  // checked; a flag left on would show again at the next opening.
  EXPECT_FALSE(o.acheterRisqué->shownSelf()) << "no working risky buy button under \"Choose an action\"";
  EXPECT_FALSE(o.catalogue.Selected->shownSelf()) << "no old highlight";
  EXPECT_EQ(o.catalogue.titre->text, o.str_ChooseAction);
  o.RiquéPushed();
  o.AfficherRisqué(19);
  // Goes from a risky action to a plain one before closing, so traces of either kind could be left
  // behind.
  o.Click(3);
  o.Back();
  o.Action();
  EXPECT_FALSE(o.acheterRisqué->shownSelf());
  EXPECT_FALSE(o.catalogue.acheter->shownSelf());
  EXPECT_FALSE(o.catalogue.Selected->shownSelf());
  EXPECT_EQ(o.catalogue.titre->text, o.str_ChooseAction);
}

// `shows` is the text expected in the description, and `applied` the change the purchase must
// really make.
struct EffectCase {
  const char* name;
  int difficulty;
  int language;
  const char* shows;
  float applied;
};

class EffectLine : public OceanTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectLine, ShowsTheValuesThePurchaseWillApply) {
  h.prefs().SetInt("Langue", GetParam().language);
  Ocean& o = Quiet(GetParam().difficulty);
  o.Action();
  // The table's +10 becomes +12 on easy, stays +10 on normal and becomes +7 on hard.
  o.Click(12);  // wildlife +10 in the table
  EXPECT_NE(o.catalogue.description->text.find(GetParam().shows), std::string::npos) << o.catalogue.description->text;
  float before = o.state.Faune;
  o.state.Dollar = 20;
  o.Acheter();
  // A tolerance, because scaling and adding floats may leave a tiny rounding error.
  EXPECT_NEAR(o.state.Faune - before, GetParam().applied, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, EffectLine,
                         ::testing::Values(EffectCase{"EasyFrench", 0, 0, "Faune\u00a0+12", 12},
                                           EffectCase{"NormalFrench", 1, 0, "Faune\u00a0+10", 10},
                                           EffectCase{"HardEnglish", 2, 1, "Wildlife\u00a0+7", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OceanTest, ARiskyActionsOutcomesAreShownAsWritten) {
  // Easy difficulty would turn 6 into 7.2 if it scaled like the plain actions, so finding "+6"
  // shows that risky outcomes are not scaled.
  Ocean& o = Quiet(0);
  o.Action();
  o.AfficherRisqué(34);
  EXPECT_NE(o.catalogue.description->text.find("+6"), std::string::npos) << o.catalogue.description->text;
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

TEST_F(OceanTest, ClosingThePanelAfterAPurchaseSaysWhatTheGaugesDidForAMoment) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  o.Action();
  EXPECT_FALSE(h.Shown("Variation_Océan"));
  o.Click(3);
  // Taken just before the purchase, so the difference below is the purchase alone.
  float before = o.state.Océan;
  o.Acheter();
  EXPECT_FALSE(h.Shown("Variation_Océan")) << "said when the gauges are in sight again";
  o.Back();
  h.Frames(1);  // said from the frame after the panel closes
  ASSERT_TRUE(h.Shown("Variation_Océan"));
  std::string said = h.TextOf("Variation_Océan");
  EXPECT_EQ(said.rfind("▲ +", 0), 0u) << said;
  // The expected figure is rounded to a tenth, halves to even, and written the French way, as the
  // label does.
  EXPECT_NE(said.find(WrittenNumber(OneDecimal(RoundHalfEvenF((o.state.Océan - before) * 10) / 10), 0)), std::string::npos)
      << said;
  EXPECT_FALSE(h.Shown("Variation_Influence")) << "action 3 leaves the influence as it was";
  // Counted in real time, unlike the initiative notice, which waits for game time.
  h.RealSeconds(2.6);
  EXPECT_FALSE(h.Shown("Variation_Océan"));
  // Opening and closing again with nothing bought says nothing.
  o.Action();
  o.Back();
  h.Frames(1);
  EXPECT_FALSE(h.Shown("Variation_Océan"));
  // Nor does a message closed days later, though closing it closes the action panel too: the
  // days' drift is no purchase.
  const float closed = o.state.Océan;
  StartDay();
  h.GameSeconds(6);
  // Guards the checks below: a drift too small to be announced would let them pass without proving
  // anything.
  ASSERT_GT(std::abs(o.state.Océan - closed), 0.1f) << "the days moved the gauge";
  // Opens a message whose closing also closes the action panel, the path on which the days' drift
  // could be taken for a purchase.
  o.DemandeSauvegarde();
  h.Frames(1);
  o.CacherInformation();
  h.Frames(1);
  EXPECT_FALSE(h.Shown("Variation_Océan")) << h.TextOf("Variation_Océan");
  EXPECT_FALSE(h.Shown("Variation_Influence")) << h.TextOf("Variation_Influence");
}

TEST(GaugeChange, TellsTheWayByArrowAndSignAndSaysNothingForAChangeThatRoundsAway) {
  Text label;
  GaugeChange change{&label};
  struct Case {
    float before, after;
    int language;
    bool told;
    const char* text;
  };
  // 41.24 − 40 is 1.24, told as 1,2 in French; 40.04 − 40 rounds to 0.0, so Tell returns false.
  for (const Case& c : {Case{40, 41.24f, 0, true, "▲ +1,2"}, Case{40, 39.5f, 1, true, "▼ \u22120.5"},
                        Case{40, 40.04f, 0, false, ""}, Case{40, 40, 1, false, ""}}) {
    // Emptied each time, so an untold change is seen to write nothing rather than to keep the
    // previous text.
    label.text.clear();
    change.Remember(c.before);
    EXPECT_EQ(change.Tell(c.after, c.language), c.told) << c.after;
    EXPECT_EQ(label.text, c.text) << c.after;
  }
}

}  // namespace
}  // namespace bv::test
