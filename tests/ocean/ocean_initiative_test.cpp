// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_fixture.h"

namespace bv::test {
namespace {

// Covers initiatives from the draw that offers one to the effects of each answer, then the panel
// that reports a risky action's outcome. Scripted random values decide which initiative or outcome
// comes up, so they must be queued before the call that consumes them. An offer pauses the game;
// either answer replaces it with the consequences panel, and closing that one lets time run again.
// Offered initiatives are flagged in the store, which keeps them from returning until a new game.
TEST_F(OceanTest, AnInitiativeComesFromDayTwentyOneSixteenDaysAfterTheLastOnADayWithoutMessage) {
  struct Case {
    int jourBefore, sinceBefore;
    float ocean;
    bool offered;
  };
  // The first case meets every condition and each other case breaks one: day 20 instead of 21, 15
  // days since the last instead of 16, or an ocean at 20 instead of 50.
  for (Case c : {Case{20, 15, 50, true}, Case{19, 15, 50, false}, Case{20, 14, 50, false}, Case{20, 15, 20, false}}) {
    Ocean& o = Quiet();
    o.state.Jour = c.jourBefore;
    o.DernièreInitiative = c.sinceBefore;
    o.state.Dollar = 10;
    // The cases share one harness, so draws left unused by a case without an offer would otherwise
    // be taken by the next.
    h.random().ClearScript();
    h.random().ScriptInt(9);
    o.LancerCoroutineDate();
    // Set after the first part of the day has run, because that part recomputes the ocean and
    // would overwrite the value.
    o.state.Océan = c.ocean;
    // The second value, 3, is the number of the initiative offered.
    h.random().ScriptInts({2, 3});
    h.Frames(21);
    // The counters are set one below the values tested, since the day that starts here adds one to
    // each.
    std::string label = "day " + std::to_string(c.jourBefore + 1) + ", " + std::to_string(c.sinceBefore + 1) + " days";
    EXPECT_EQ(h.Shown("Go_Initiative"), c.offered) << label;
    if (!c.offered) continue;
    EXPECT_EQ(o.NuméroInitiative, 3) << label;
    EXPECT_EQ(o.DernièreInitiative, 1) << label;  // reset, then the next day started at once
    EXPECT_EQ(Str("Initiative_3"), "Ok") << label;
    EXPECT_EQ(h.TextOf("Go_TitreInitiative"), Txt("Ini_3_Titre")) << label;
    EXPECT_EQ(h.TextOf("Go_PrixInitiative"), "5\u00a0$") << label;
    EXPECT_EQ(h.engine().clock().timeScale(), 0) << label;
  }
}

// The fund button writes its price as the player's language does, as every other price.
TEST_F(OceanTest, TheInitiativePriceIsWrittenTheEnglishWayInEnglish) {
  // Stored before Quiet loads the scene, so the game starts in English.
  h.prefs().SetInt("Langue", 1);
  Ocean& o = Quiet();
  o.state.Jour = 20;
  o.DernièreInitiative = 15;
  o.state.Dollar = 10;
  h.random().ClearScript();
  h.random().ScriptInt(9);
  o.LancerCoroutineDate();
  o.state.Océan = 50;
  h.random().ScriptInts({2, 3});
  h.Frames(21);
  ASSERT_TRUE(h.Shown("Go_Initiative"));
  EXPECT_EQ(h.TextOf("Go_PrixInitiative"), "$5");
}

TEST_F(OceanTest, APoorPlayerDrawsInitiativesFromTwentyValues) {
  Ocean& o = Quiet();
  o.state.Jour = 30;
  o.DernièreInitiative = 20;
  // One dollar short of the usual price of 5, and the income draw below adds none.
  o.state.Dollar = 4;
  h.random().ScriptInt(9);  // the income draw, no dollar
  o.LancerCoroutineDate();
  h.random().ScriptInts({2, 0});
  h.Frames(21);
  EXPECT_TRUE(h.Shown("Go_Initiative"));
}

TEST_F(OceanTest, AnInitiativeIsNeverOfferedTwice) {
  Ocean& o = Quiet();
  for (int n = 0; n < 4; ++n) h.prefs().SetString("Initiative_" + std::to_string(n), "Ok");
  // Numbers 0 to 3 are already taken, so those draws are rejected one after the other until 4 is
  // accepted.
  h.random().ScriptInts({0, 1, 2, 3, 4});
  o.Initiative();
  EXPECT_EQ(o.NuméroInitiative, 4);
  h.prefs().SetString("Initiative_4", "Ok");
  // Both panels are closed first, so that a panel still open cannot be mistaken for a new offer.
  o.CacherInitiative();
  o.CacherInformation();
  // All five are now taken: the call must return without an offer rather than go on looking for a
  // free number.
  o.Initiative();
  EXPECT_FALSE(h.Shown("Go_Initiative"));
}

// The gauge columns are signed changes from the starting value, while dollarAfter is the final
// amount.
struct AnswerCase {
  int n, dollar;
  bool fund;
  float polution, opinion, ong, faune, humain;
  int dollarAfter;
};

TEST_F(OceanTest, FundingOrTurningDownAnInitiativeAppliesItsEffects) {
  // Prices show in the last column: initiative 0 takes 10 dollars to 5, and initiative 2 takes 4
  // to 0, so having exactly the price is enough. Turning one down costs no dollars.
  const AnswerCase cases[] = {
      {0, 10, true, -12, 20, 12, 0, 0, 5},  {0, 10, false, 0, -2, -10, 0, 0, 10},
      {1, 10, false, 10, -13, -16, -10, 0, 10}, {2, 4, true, 0, 13, 12, 0, -8, 0},
      {2, 4, false, 0, 0, 0, 0, 0, 4},     {3, 10, true, 0, 13, 12, 5, 0, 5},
      {4, 10, false, 15, -5, -16, -3, 0, 10},
  };
  for (const AnswerCase& c : cases) {
    Ocean& o = Quiet();
    // The middle of the scale leaves room for the largest change, 20, in either direction.
    o.state.Polution = o.state.OpinionPublic = o.state.ONG = o.state.Faune = o.state.FacteurHumain = 50;
    o.state.Dollar = c.dollar;
    h.random().ScriptInt(c.n);
    o.Initiative();
    if (c.fund)
      o.AcheterIntiative();
    else
      o.CacherInitiative();
    std::string label = "initiative " + std::to_string(c.n) + (c.fund ? " funded" : " turned down");
    EXPECT_FALSE(h.Shown("Go_Initiative")) << label;
    EXPECT_TRUE(h.Shown("Infos")) << label;
    // The text key ends in _1 for a funded initiative and _2 for one turned down.
    EXPECT_EQ(h.TextOf("InfosText"), Txt("IniConséquences_" + std::to_string(c.n) + (c.fund ? "_1" : "_2"))) << label;
    EXPECT_EQ(h.TextOf("InfosTitre"), "") << label;
    EXPECT_FLOAT_EQ(o.state.Polution, 50 + c.polution) << label;
    EXPECT_FLOAT_EQ(o.state.OpinionPublic, 50 + c.opinion) << label;
    EXPECT_FLOAT_EQ(o.state.ONG, 50 + c.ong) << label;
    EXPECT_FLOAT_EQ(o.state.Faune, 50 + c.faune) << label;
    EXPECT_FLOAT_EQ(o.state.FacteurHumain, 50 + c.humain) << label;
    EXPECT_EQ(o.state.Dollar, c.dollarAfter) << label;
    // The game stays paused while the consequences are read and restarts only when they are
    // closed.
    EXPECT_EQ(h.engine().clock().timeScale(), 0) << label;
    o.CacherInformation();
    EXPECT_EQ(h.engine().clock().timeScale(), 1) << label;
  }
}

TEST_F(OceanTest, AnUnaffordableInitiativeShowsANoticeThatWaitsForGameTime) {
  Ocean& o = Quiet();
  o.state.Dollar = 4;
  h.random().ScriptInt(0);
  o.Initiative();
  o.AcheterIntiative();
  EXPECT_TRUE(h.Shown("Go_Initiative"));
  EXPECT_TRUE(h.Shown("PasAssezIni"));
  EXPECT_EQ(o.state.Dollar, 4);
  // Real time passes but game time stands still, and the notice counts its two seconds in game
  // time.
  h.RealSeconds(5);  // paused: the notice stays
  EXPECT_TRUE(h.Shown("PasAssezIni"));
  o.CacherInitiative();
  o.CacherInformation();
  h.GameSeconds(2.1);
  EXPECT_FALSE(h.Shown("PasAssezIni"));
}

TEST_F(OceanTest, ANewGameOffersAllInitiativesAgainButAResumedOneKeepsTheirFlags) {
  Ocean& o = Play();
  h.random().ScriptInt(1);
  o.Initiative();
  EXPECT_EQ(Str("Initiative_1"), "Ok");
  Resume();
  EXPECT_EQ(Str("Initiative_1"), "Ok");
  // Load writes "false" to Charger and so starts a new game, which clears the flag that the resume
  // kept.
  Load();
  EXPECT_EQ(Str("Initiative_1"), "false");
}

// The panel says what each answer does before the player chooses, gauge by gauge, in the
// player's language; an answer that changes nothing says so.
TEST_F(OceanTest, AnInitiativeSaysWhatFundingItAndTurningItDownDo) {
  struct Case {
    int language, n;
    const char* funded;
    const char* refused;
  } cases[] = {
      {0, 2, "Si vous financez\u00a0: Pression humaine \u22128 · ONG +12 · Opinion publique +13",
       "Si vous refusez\u00a0: rien ne change"},
      {1, 1, "If you fund it: Pollution \u22122 · NGOs +6 · Public opinion +6",
       "If you turn it down: Wildlife \u221210 · Pollution +10 · NGOs \u221216 · Public opinion \u221213"},
  };
  for (const Case& c : cases) {
    h.prefs().SetInt("Langue", c.language);
    Ocean& o = Quiet();
    h.random().ClearScript();
    h.random().ScriptInt(c.n);
    o.Initiative();
    ASSERT_EQ(o.NuméroInitiative, c.n);
    const std::string text = h.TextOf("Go_TextInitiative");
    // Searching backwards from position 0 can match only there, so this tests for a prefix.
    EXPECT_EQ(text.rfind(o.texts.Lookup("Ini_" + std::to_string(c.n) + "_Text"), 0), 0u) << "the proposal first";
    EXPECT_NE(text.find(c.funded), std::string::npos) << text;
    EXPECT_NE(text.find(c.refused), std::string::npos) << text;
  }
}

// A risky outcome's panel is headed by what happened, with its sign, and lists what changed.
TEST_F(OceanTest, ARiskyOutcomeIsHeadedByWhatHappenedAndListsWhatItChanged) {
  // The draws choose the outcome: for action 21, 1 is a setback and 5 a success. Action 35 takes a
  // second draw for its great success, and action 20 takes none because it cannot fail.
  struct Case {
    int action;
    std::vector<int> draws;
    const char* heading;
    const char* changes;
  } cases[] = {
      {21, {1}, "✖ Revers", "Entreprises \u221215 · Opinion publique \u22126 · Émissions de CO₂ \u22125"},
      {21, {5}, "✔ Réussite", "ONG +10 · Opinion publique +10 · Émissions de CO₂ \u22128"},
      {35, {5, 1}, "★ Grand succès\u00a0!", "Dollars +10"},
      {20, {}, "✔ Réussite", "rien ne change"},
  };
  for (const Case& c : cases) {
    Ocean& o = Quiet();
    o.state.Dollar = 50;
    o.Action();
    o.RiquéPushed();
    o.AfficherRisqué(c.action);
    h.random().ClearScript();
    for (int d : c.draws) h.random().ScriptInt(d);
    // Buys directly, without passing through the confirmation.
    o.AcheterRisqué();
    EXPECT_EQ(h.TextOf("InfosTitre"), c.heading) << c.action;
    EXPECT_NE(h.TextOf("InfosText").find(c.changes), std::string::npos) << h.TextOf("InfosText");
  }
}

}  // namespace
}  // namespace bv::test
