// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_fixture.h"

namespace bv::test {
namespace {

// Reads the child's own flag, because the tests also ask before the catalogue has been opened.
bool Locked(Harness& h, int n) { return h.Object("Action_" + std::to_string(n)).Child("Cadenas")->shownSelf(); }

// Bought (not pressable) or locked (pressable, to be read, with its lock): dim either way.
bool Dimmed(Harness& h, int n) {
  SceneObject& b = h.Object("Action_" + std::to_string(n));
  // State and colour must agree: a button in the locked colour that can be pressed and has no lock
  // does not count as dimmed.
  return (!b.Get<Button>()->interactable || Locked(h, n)) && b.Get<Image>()->color == CatalogueView::kVerrouillé;
}

// Runs a simple purchase at its boundary, 3 dollars for a price of 3, then checks that the bought
// button can be refreshed and clicked without further effect.
TEST_F(OceanTest, BuyingWithExactlyThePriceLeavesNoDollarAndMarksTheAction) {
  Ocean& o = Quiet();
  o.Action();
  o.state.Dollar = 3;
  // Any value but 0 will do, so that the 0 expected after the purchase proves it was written.
  o.state.DernièreAction = 5;
  o.Click(0);
  EXPECT_EQ(o.Prix, 3);
  EXPECT_TRUE(h.Shown("Acheters"));
  // The price is joined to its sign by a no-break space; an ordinary space would fail the
  // comparison.
  EXPECT_EQ(h.TextOf("GPrix"), "Acheter 3\u00a0$");
  EXPECT_EQ(h.TextOf("GTitre"), Txt("Act_Titre_0"));
  EXPECT_EQ(h.TextOf("GDescription"), Txt("Act_Description_0") + "\n<color=#EEEEB9>" + Txt("Act_Effet_0") + "\n" +
                                          o.LignePrévision(0, 3) + "</color>");
  o.Acheter();
  EXPECT_EQ(o.state.Dollar, 0);
  EXPECT_EQ(o.state.DernièreAction, 0);
  EXPECT_EQ(Str("Action_0"), "Ok");
  EXPECT_EQ(Int("DollarDépensés"), 3);
  EXPECT_FALSE(h.Shown("Acheters"));
  EXPECT_TRUE(Dimmed(h, 0));
  EXPECT_NE(h.Object("Action_0").Child("DéjaAcheté"), nullptr);
  // Refreshing the bought buttons again must not add a second marker, hence the count over the
  // children below.
  o.CacherBoutonActionOk();
  int markers = 0;
  for (const auto& c : h.Object("Action_0").children()) markers += c->name == "DéjaAcheté";
  EXPECT_EQ(markers, 1);
  // Clicking a bought action leaves the detail area as it was.
  o.Click(1);
  std::string shown = h.TextOf("GTitre");
  // Action 0 is bought, so this click must leave both the text and Ref on action 1.
  o.Click(0);
  EXPECT_EQ(h.TextOf("GTitre"), shown);
  EXPECT_EQ(o.Ref, 1);
}

TEST_F(OceanTest, NotEnoughDollarsShowsTheNoticeForTwoRealSecondsWhilePaused) {
  Ocean& o = Quiet();
  o.Action();
  // One dollar short of the price of 3.
  o.state.Dollar = 2;
  o.Click(0);
  o.Acheter();
  EXPECT_TRUE(h.Shown("PasAssez"));
  EXPECT_EQ(Str("Action_0"), "No");
  // Game time stands still while the catalogue is open, so the notice has to be timed by the real
  // clock: still there at 1.9 seconds, gone by 2.1.
  EXPECT_EQ(h.engine().clock().timeScale(), 0);
  h.RealSeconds(1.9);
  EXPECT_TRUE(h.Shown("PasAssez"));
  h.RealSeconds(0.2);
  EXPECT_FALSE(h.Shown("PasAssez"));
}

TEST_F(OceanTest, EffectsAreScaledByTheDifficulty) {
  struct Case {
    int difficulty;
    float faune;
  };
  for (Case c : {Case{2, 7}, Case{1, 10}, Case{0, 12}}) {
    // A new game for each case; with action 12 already bought, a later click on it would do
    // nothing.
    Ocean& o = Quiet(c.difficulty);
    o.state.Dollar = 50;
    float before = o.state.Faune;
    o.Click(12);  // seagrass meadows: fauna +10
    o.Acheter();
    // The base effect of 10 becomes 7 on difficulty 2, stays 10 on 1 and becomes 12 on 0. The
    // tolerance absorbs float rounding.
    EXPECT_NEAR(o.state.Faune - before, c.faune, 1e-4) << "difficulty " << c.difficulty;
  }
}

TEST_F(OceanTest, PrerequisitesLockAndUnlockButtons) {
  Ocean& o = Quiet();
  for (int n : {21, 22, 23, 24, 25, 26, 7, 37}) EXPECT_TRUE(Dimmed(h, n)) << n;
  // Locked buttons can be pressed as well, so this alone does not show that an action is open; the
  // Locked checks below do.
  for (int n : {0, 20, 36}) EXPECT_TRUE(h.Interactable("Action_" + std::to_string(n))) << n;
  // The lock tells a locked action apart; colour alone does not.
  for (int n : {21, 22, 37}) EXPECT_TRUE(Locked(h, n)) << n;
  for (int n : {0, 20, 36}) EXPECT_FALSE(Locked(h, n)) << n;
  o.state.Dollar = 50;
  o.Action();
  o.RiquéPushed();
  // The three calls follow the player's path: show the action, ask to buy it, confirm.
  o.AfficherRisqué(20);
  o.VeuxAcheterRisqué();
  o.AcheterRisqué();
  EXPECT_EQ(h.TextOf("InfosText").rfind(Txt("Résultat_20_2"), 0), 0u) << "the outcome's text, then what it changed";
  for (int n : {21, 23, 25}) EXPECT_TRUE(h.Interactable("Action_" + std::to_string(n))) << n;
  // Buying 20 opens 21, 23 and 25 but not 22, 24 and 26, which keep their locks.
  for (int n : {22, 24, 26}) EXPECT_TRUE(Dimmed(h, n)) << n;
  // Action 20 is now dim because it is bought, not because it is locked, as the next check shows.
  EXPECT_TRUE(Dimmed(h, 20));
  for (int n : {21, 23, 25, 20}) EXPECT_FALSE(Locked(h, n)) << n;
  for (int n : {22, 24, 26}) EXPECT_TRUE(Locked(h, n)) << n;
}

TEST_F(OceanTest, APurchaseThatBringsTheOceanToAHundredWinsAtOnce) {
  Ocean& o = Quiet();
  o.state.Faune = 105;
  o.state.Polution = 14;
  o.state.FacteurHumain = 10;
  o.state.Pêche = 10;
  // Writing the gauges directly does not update Océan, so it is recomputed before the check.
  o.Calcul();
  // Stops the test if the ocean has already reached 100, since the win must come from the
  // purchase. No frame is run between Acheter and the check, so Acheter itself has to notice it.
  ASSERT_LT(o.state.Océan, 100);
  o.state.Dollar = 10;
  o.Click(2);  // wastewater treatment: pollution -4, human pressure -16
  o.Acheter();
  EXPECT_TRUE(h.Shown("Go_Gagner"));
  EXPECT_EQ(Str("Charger"), "false");
}

TEST_F(OceanTest, TabsColourTheChosenOneAndShowItsContent) {
  Ocean& o = Quiet();
  o.InfluPushed();
  // The catalogue was not opened here, so the contents' own flags are compared rather than what is
  // visible on screen.
  EXPECT_TRUE(h.Object("InfluContent").shownSelf());
  EXPECT_FALSE(h.Object("SimpleContent").shownSelf());
  EXPECT_FALSE(h.Object("RisquéContent").shownSelf());
  // The chosen tab green, the others yellow, in the soft shades of the panels: every channel
  // within the colour scale, so neither shows as pure lime or saturated yellow.
  const Color chosen = h.Object("Influ").Get<Image>()->color;
  const Color other = h.Object("Simple").Get<Image>()->color;
  EXPECT_TRUE(chosen.g > chosen.r && chosen.g > chosen.b) << "green";
  // Red and green must both stand 0.3 above blue, so a white or grey tab does not pass as yellow.
  EXPECT_TRUE(other.r > other.b + 0.3f && other.g > other.b + 0.3f) << "yellow";
  EXPECT_NE(chosen, (Color{0, 1, 0, 1})) << "not pure lime";
  for (float channel : {other.r, other.g, other.b}) EXPECT_LE(channel, 1) << "within the scale, not saturated";
  EXPECT_EQ(h.Object("Risqué").Get<Image>()->color, other);
  EXPECT_FLOAT_EQ(h.Object("ScrBarre").Get<Scrollbar>()->value, 1);
}

TEST_F(OceanTest, OpeningTheCatalogueLogsTheGauges) {
  Ocean& o = Quiet();
  // Drops what loading the game logged, so the lines found below come from opening the catalogue.
  h.log().Clear();
  o.Action();
  for (const char* line : {"Peche : 75", "Plastique : 65", "Facteur Humain : 75", "Plastique en moins : 5", "Faune : 50"})
    EXPECT_TRUE(h.log().Contains(LogLevel::Debug, line)) << line;
}

// One row of the outcome table. The draws are handed to the random source in order. The six floats
// are changes to the starting gauges, while dollar is also the final balance because the test
// starts from 0.
struct RiskyCase {
  int action, coeff;
  std::vector<int> draws;
  int outcome;  // 1 failure, 2 success, 3 best
  float opinion, ong, entreprise, polution, humain, co2;
  int dollar;
};

TEST_F(OceanTest, RiskyOutcomesFollowTheirTableWithFixedDraws) {
  // In the first row, action 21 draws 3 and fails: opinion goes from 40 to 34, Entreprise from 40
  // to 25 and CO₂ from 75 to 70. A draw of 4 in the next row succeeds. Rows with two draws can
  // reach outcome 3: action 35 gives 10 dollars on 5 then 1, but 6 on 5 then 0 with the lower
  // coefficient.
  const RiskyCase cases[] = {
      {21, 1, {3}, 1, -6, 0, -15, 0, 0, -5, 0},
      {21, 1, {4}, 2, 10, 10, 0, 0, 0, -8, 0},
      {18, 1, {3}, 2, 20, 10, 0, 0, -10, 0, 0},
      {18, 1, {1}, 1, 0, -10, -10, 4, -6, 0, 0},
      {8, 1, {1}, 1, 30, -10, 0, 4, -5, 0, 0},
      {8, 1, {0}, 2, 30, 1, 0, 0, -10, 0, 0},
      {22, 2, {2}, 2, 10, 10, 0, 0, 0, -20, 0},
      {22, 2, {1}, 1, -6, 0, -15, 0, 0, -18, 0},
      {35, 2, {5, 1}, 3, 0, 0, 0, 0, 0, 0, 10},
      {35, 1, {5, 0}, 2, 0, 0, 0, 0, 0, 0, 6},
      {34, 1, {2}, 1, 0, 0, 0, 0, 0, 0, 1},
      {32, 1, {0, 1}, 3, 0, 0, 0, 0, -6, 0, 5},
      {32, 1, {2}, 1, 0, 0, 0, 0, 0, 0, 0},
      {33, 1, {9, 1}, 3, 15, 0, 0, 0, -10, 0, 0},
      // Shore power runs on the wind farm's current: it cannot cut more CO₂ than the farm (23).
      {24, 1, {}, 2, 15, 6, 0, 0, 0, -5, 0},
      {26, 1, {2}, 1, 0, 0, -6, 0, 0, -5, 0},
  };
  for (const RiskyCase& c : cases) {
    Ocean& o = Quiet();
    // Starting at 40 leaves room both ways: the rows move these gauges between 25 and 70, well
    // away from 0 and 100.
    o.state.OpinionPublic = o.state.ONG = o.state.Entreprise = 40;
    o.state.Polution = 40;
    o.state.FacteurHumain = 40;
    o.state.Dollar = 0;
    // CalculRisqué takes its action from Ref, so setting it skips the panels and the payment, and
    // the dollars show the outcome's gain alone.
    o.Ref = c.action;
    // Draws left over from a failed case would otherwise shift those of the next one.
    h.random().ClearScript();
    for (int d : c.draws) h.random().ScriptInt(d);
    o.CalculRisqué(c.coeff);
    std::string label = "action " + std::to_string(c.action) + " with " + std::to_string(c.coeff);
    // Nothing may be left over: an outcome that took fewer draws than its row lists could still
    // match the numbers by chance.
    EXPECT_EQ(h.random().ScriptedLeft(), 0u) << label;
    // The outcome's text first, then the list of what it changed.
    EXPECT_EQ(h.TextOf("InfosText").rfind(Txt("Résultat_" + std::to_string(c.action) + "_" + std::to_string(c.outcome)), 0), 0u)
        << label;
    EXPECT_FLOAT_EQ(o.state.OpinionPublic, 40 + c.opinion) << label;
    EXPECT_FLOAT_EQ(o.state.ONG, 40 + c.ong) << label;
    EXPECT_FLOAT_EQ(o.state.Entreprise, 40 + c.entreprise) << label;
    EXPECT_FLOAT_EQ(o.state.Polution, 40 + c.polution) << label;
    EXPECT_FLOAT_EQ(o.state.FacteurHumain, 40 + c.humain) << label;
    // CO₂ is not set above; 75 is the value the game starts with.
    EXPECT_FLOAT_EQ(o.state.EmissionDeCo2, 75 + c.co2) << label;
    EXPECT_EQ(o.state.Dollar, c.dollar) << label;
    EXPECT_EQ(Str("Action_" + std::to_string(c.action)), "Ok") << label;
    EXPECT_EQ(h.engine().clock().timeScale(), 0) << label;
  }
}

TEST_F(OceanTest, ARiskyPurchaseWithoutARowChangesNothing) {
  Ocean& o = Quiet();
  // Action 5 is a simple action with no risky outcome, so the call must return before marking it
  // bought or opening the message.
  o.Ref = 5;
  o.CalculRisqué(1);
  EXPECT_EQ(Str("Action_5"), "No");
  EXPECT_FALSE(h.Shown("Infos"));
}

TEST_F(OceanTest, TheRiskyRoadFromChoiceToOutcome) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  // Set to something other than 18, so the later check can tell that the risky purchase left it
  // alone.
  o.state.DernièreAction = 4;
  o.Action();
  o.RiquéPushed();
  o.AfficherRisqué(19);  // still locked behind 18, but the handler itself does not check
  // The second choice replaces the first; the price shown and paid from here on is that of 18.
  o.AfficherRisqué(18);
  EXPECT_TRUE(h.Shown("Go_AcheterRisqué"));
  EXPECT_EQ(h.Object("Go_AcheterRisqué").Child("Text")->Get<Text>()->text, "Acheter " + std::to_string(o.Coût[18]) + "\u00a0$");
  o.VeuxAcheterRisqué();
  EXPECT_TRUE(h.Shown("Go_VeuxAcheterRisqué"));
  h.random().ScriptInts({5});
  o.AcheterRisqué();
  // The outcomes of 18 bring no dollars, so the balance falls by exactly its price.
  EXPECT_EQ(o.state.Dollar, 20 - o.Coût[18]);
  EXPECT_EQ(Int("DollarDépensés"), o.Coût[18]);
  EXPECT_EQ(o.state.DernièreAction, 4);  // a risky purchase is not a simple action
  EXPECT_FALSE(h.Shown("Go_VeuxAcheterRisqué"));
  EXPECT_FALSE(h.Shown("Go_AcheterRisqué"));
  // Closing the outcome also closes the catalogue and sets the clock running again.
  o.CacherInformation();
  EXPECT_FALSE(h.Shown("Panel"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
}

TEST_F(OceanTest, ConfirmingARiskyActionWithoutEnoughDollarsShowsTheNotice) {
  Ocean& o = Quiet();
  o.state.Dollar = 1;
  o.Action();
  o.AfficherRisqué(18);
  // The dollars are checked at this step, before the confirmation panel opens, so the notice
  // appears in its place.
  o.VeuxAcheterRisqué();
  EXPECT_FALSE(h.Shown("Go_VeuxAcheterRisqué"));
  EXPECT_TRUE(h.Shown("PasAssez"));
}

TEST_F(OceanTest, ALateRiskRewardNeitherBuysTwiceNorCosts) {
  Ocean& o = Quiet();
  o.state.Dollar = 20;
  o.Action();
  o.AfficherRisqué(34);
  // One draw for one outcome: 5 makes action 34 bring 6 dollars, on top of which its price is
  // still charged.
  h.random().ScriptInts({5});
  o.PubRisqué();
  EXPECT_EQ(o.state.Dollar, 20 - o.Coût[34] + 6);
  EXPECT_EQ(Int("DollarDépensés"), o.Coût[34]);
  // A second reward for the same action finds it already bought, so it neither charges the price
  // nor pays the 6 dollars again.
  o.PubRisqué();
  EXPECT_EQ(o.state.Dollar, 20 - o.Coût[34] + 6);
}

TEST_F(OceanTest, DuringTheTutorialOnlyRiskyActionEighteenShowsAndDollarsRiseToTen) {
  // Load is used instead of Quiet because these rules hold while the tutorial is running.
  Ocean& o = Load();
  o.Action();
  o.state.Dollar = 6;
  o.AfficherRisqué(19);
  EXPECT_FALSE(h.Shown("Go_AcheterRisqué"));
  // The dollars are raised even though 19 itself is refused.
  EXPECT_EQ(o.state.Dollar, 10);
  // Back to 6, so the rise to 10 is seen again for the action that is accepted.
  o.state.Dollar = 6;
  o.AfficherRisqué(18);
  EXPECT_TRUE(h.Shown("Go_AcheterRisqué"));
  EXPECT_EQ(o.Ref, 18);
  EXPECT_EQ(o.state.Dollar, 10);
}

}  // namespace
}  // namespace bv::test
