// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_fixture.h"

namespace bv::test {
namespace {

// Checks how one simulated day moves the ocean's gauges, money and clock, and when a day ends in a
// loss or a warning. Most tests take a quiet game, set the state by hand, run the first part of a
// day with StartDay() and compare the result with worked numbers. Losses and warnings come only
// after the day's wait, so those tests also advance frames. State must be set after the game is
// loaded, and gauges meant for the end-of-day check after StartDay().
struct DayState {
  float faune, polution, peche, facteur, temperature;
  int bonus;
  float expectedFaune;
};

TEST_F(OceanTest, TheFaunaFormulaFollowsItsBranches) {
  // The sums in the notes are losses, taken off the fauna: 2.579 - 5 + 2.679 = 0.258, and 50 -
  // 0.258 = 49.742. In the fifth row 8 + 3 = 11 regrows by a tenth to 12.1. In the last three, 40
  // grows to 44 before warming is charged: 44 - 0.3 = 43.7, and 44 - 0.3 * 1.3 = 43.61.
  const DayState cases[] = {
      {50, 65, 75, 1, 17.5f, -1, 49.742063f},  // the normal start: (50/28)(65/45) - 5 + 75/28
      {20, 40, 28, 1, 17.5f, -1, 20.619048f},  // below 30: (20/28)(40/40) - 2 + (20/30)(28/28)
      {50, 45, 28, 1, 17.5f, 0, 52.414286f},   // bonus 0 lightens the fishing term by a fifth
      {50, 45, 28, 1, 17.5f, 1, 52.214286f},
      {3, 0, 0, 1, 17.5f, -1, 12.1f},         // raised to 8, then +3 in clean water, then regrows
      {40, 0, 0, 1, 19.7f, -1, 43.7f},        // warming of 0.7 or more costs 0.3
      {40, 0, 0, 1.3f, 19.7f, -1, 43.61f},    // ... times the difficulty
      {40, 0, 0, 1, 17.9f, -1, 43.75f},       // below 0.7 it costs the warming itself
  };
  for (const DayState& c : cases) {
    Ocean& o = Quiet();
    // Has to follow Quiet(), whose load writes -1 into this key.
    h.prefs().SetInt("Bonus_Océan_Actuel", c.bonus);
    o.state.Faune = c.faune;
    o.state.Polution = c.polution;
    o.state.Pêche = c.peche;
    o.state.FacteurDifficulté = c.facteur;
    o.state.température = c.temperature;
    StartDay();
    EXPECT_NEAR(o.state.Faune, c.expectedFaune, 2e-4) << "fauna " << c.faune << ", pollution " << c.polution << ", bonus " << c.bonus;
  }
}

TEST_F(OceanTest, PollutionTemperatureAndDayCountMoveEachDay) {
  Ocean& o = Quiet();
  StartDay();
  EXPECT_EQ(o.state.Jour, 1);
  EXPECT_EQ(h.TextOf("Day"), "Jour 1");
  // A new game starts at pollution 65, so one day brings it to about 65.222.
  EXPECT_NEAR(o.state.Polution, 65 + 0.75f - 5.0f / 180 - 0.5f, 1e-4);
  EXPECT_NEAR(o.state.température, 17.5f + 75.0f / 7000, 1e-6);
  EXPECT_EQ(o.state.DernièreAction, 1);
  for (int bonus : {4, 7}) {
    Ocean& b = Quiet();
    h.prefs().SetInt("Bonus_Océan_Actuel", bonus);
    StartDay();
    // Bonuses 4 and 7 each cut the day's warming by a fifth, from about 0.0107 to 0.0086 degrees.
    EXPECT_NEAR(b.state.température, 17.5f + 0.8f * 75.0f / 7000, 1e-6) << bonus;
  }
}

TEST_F(OceanTest, NgoSupportFollowsTheDaysSinceTheLastSimpleActionFromDaySix) {
  struct Case {
    int jourBefore, actionBefore;
    float change;
  };
  // StartDay() advances the day first, so 5 tests day six and 4 tests day five, where even a long
  // idle spell costs nothing.
  const Case cases[] = {{5, 0, 1.0f}, {5, 2, 0.5f}, {5, 4, 0}, {5, 6, 0}, {5, 7, -0.5f}, {5, 8, -0.5f}, {4, 7, 0}};
  for (const Case& c : cases) {
    Ocean& o = Quiet();
    o.state.Jour = c.jourBefore;
    o.state.DernièreAction = c.actionBefore;
    // These gauges are the same in each case, leaving the day and the idle count as the only
    // differences.
    o.state.Océan = 60;
    o.state.OpinionPublic = 0;
    o.state.ONG = 50;
    StartDay();
    EXPECT_FLOAT_EQ(o.state.ONG, 50 + c.change) << "day " << c.jourBefore + 1 << ", " << c.actionBefore << " days without action";
    // The idle count stops at 8: a start of 7 or 8 gives 8 either way.
    EXPECT_EQ(o.state.DernièreAction, std::min(c.actionBefore + 1, 8));
  }
}

TEST_F(OceanTest, DailyIncomeDependsOnInfluenceWealthAndSpending) {
  struct Case {
    float influence;
    int dollar, spent, draw, bonus;
    int gained;
  };
  // Rows mostly come in pairs around a limit. At influence 60 a draw of 0 pays and 1 does not; at
  // 80 a draw of 2 pays with 10 dollars but not with 21. In the last two rows bonus 2 adds its own
  // dollar, so a failed income draw still gives 1 and a lucky one gives 2.
  const Case cases[] = {
      {20, 5, 0, 2, -1, 1},  {20, 5, 0, 1, -1, 0},  {30, 5, 0, 1, -1, 1},   {30, 5, 0, 0, -1, 0},
      {90, 5, 0, 1, -1, 1},  {60, 5, 0, 0, -1, 1},  {60, 5, 0, 1, -1, 0},   {80, 10, 0, 2, -1, 1},
      {80, 21, 0, 2, -1, 0}, {80, 10, 101, 3, -1, 0}, {80, 10, 181, 2, -1, 1}, {60, 11, 0, 2, -1, 0},
      {75, 10, 0, 2, -1, 1}, {85, 10, 0, 2, -1, 1},  {60, 5, 0, 1, 2, 1},    {60, 5, 0, 0, 2, 2},
  };
  for (const Case& c : cases) {
    Ocean& o = Quiet();
    h.prefs().SetInt("Bonus_Océan_Actuel", c.bonus);
    h.prefs().SetInt("DollarDépensés", c.spent);
    o.state.Influence = c.influence;
    o.state.Dollar = c.dollar;
    // Without bonus 2 the second scripted number may stay unused, and it must not leak into the
    // next case.
    h.random().ClearScript();
    h.random().ScriptInts({c.draw, 1});  // the income draw, then bonus 2's own draw
    StartDay();
    EXPECT_EQ(o.state.Dollar, c.dollar + c.gained) << "influence " << c.influence << ", dollars " << c.dollar << ", spent " << c.spent
                                             << ", draw " << c.draw << ", bonus " << c.bonus;
  }
}

TEST_F(OceanTest, CalculClampsTheGaugesDerivesInfluenceAndOceanAndRoundsToOneDecimal) {
  Ocean& o = Quiet();
  o.state.FacteurHumain = -5;
  o.state.Pêche = -1;
  o.state.ONG = 120;
  o.state.Entreprise = -2;
  o.state.OpinionPublic = 101;
  o.state.Faune = 110;
  o.state.Polution = -9;
  o.state.PlastiqueEnMoins = 500;
  o.Calcul();
  EXPECT_FLOAT_EQ(o.state.FacteurHumain, 0);
  EXPECT_FLOAT_EQ(o.state.Pêche, 0);
  EXPECT_FLOAT_EQ(o.state.ONG, 100);
  EXPECT_FLOAT_EQ(o.state.Entreprise, 0);
  EXPECT_FLOAT_EQ(o.state.OpinionPublic, 100);
  EXPECT_FLOAT_EQ(o.state.Faune, 105);
  EXPECT_FLOAT_EQ(o.state.Polution, -5);
  EXPECT_FLOAT_EQ(o.state.PlastiqueEnMoins, 500);  // not clamped
  // Companies weigh a tenth and stand at 0 here; the other two gauges, both at 100, supply the 90.
  EXPECT_FLOAT_EQ(o.state.Influence, 90);
  EXPECT_FLOAT_EQ(o.state.Océan, 100);  // capped
  EXPECT_FLOAT_EQ(h.Object("Slide_Influence").Get<Slider>()->value, 0.9f);

  struct Round {
    float entreprise;
    const char* shown;
  };
  // A tenth of each value, with ties going to the even digit: 0.25 shows as 0,2 and 0.75 as 0,8. A
  // zero drops its decimal.
  for (Round r : {Round{2.5f, "0,2\u00a0%"}, Round{7.5f, "0,8\u00a0%"}, Round{15, "1,5\u00a0%"}, Round{0, "0\u00a0%"}}) {
    o.state.ONG = 0;
    o.state.OpinionPublic = 0;
    o.state.Entreprise = r.entreprise;
    o.Calcul();
    EXPECT_EQ(h.TextOf("txt_Influence"), r.shown) << r.entreprise;
  }
  o.state.Faune = 0;
  o.state.Polution = 120;
  o.state.PlastiqueEnMoins = 0;
  o.Calcul();
  EXPECT_LT(o.state.Océan, 0);  // no lower bound
}

TEST_F(OceanTest, TheLowestOceanRecordKeepsTheShownValue) {
  Ocean& o = Quiet();
  o.state.Faune = 30;  // 147 + 175 + 5 + 5 + 1 = 333 -> 33.3
  o.Calcul();
  EXPECT_FLOAT_EQ(Flt("PireEtatOcéan"), 33.3f);
  EXPECT_EQ(h.TextOf("txt_Océan"), "33,3\u00a0%");
  EXPECT_FLOAT_EQ(Flt("PireEtatFaune"), 30);
  o.state.Faune = 60;
  o.Calcul();
  EXPECT_FLOAT_EQ(Flt("PireEtatOcéan"), 33.3f);  // only lowered
}

struct Boundary {
  float ocean, influence, temperature;
  const char* lossTitle;  // null: no loss
  const char* infoTitle;  // null: no information
};

TEST_F(OceanTest, LossesAndWarningsHoldOnTheirBoundaries) {
  // Ocean or influence at 10 or less loses, and up to 22 or 27 warns; heat loses only above 20.5.
  // When several apply, heat comes before the others, and the ocean warning before the influence
  // one.
  const Boundary cases[] = {
      {10, 50, 17.5f, "Perdu_Titre_1", nullptr},   {10.01f, 50, 17.5f, nullptr, "Info_Titre_1"},
      {22, 50, 17.5f, nullptr, "Info_Titre_1"},    {22.01f, 50, 17.5f, nullptr, nullptr},
      {50, 10, 17.5f, "Perdu_Titre_2", nullptr},   {50, 27, 17.5f, nullptr, "Info_Titre_2"},
      {50, 27.01f, 17.5f, nullptr, nullptr},       {50, 50, 20.5f, nullptr, nullptr},
      {50, 50, 20.51f, "Perdu_Titre_3", nullptr},  {5, 5, 21, "Perdu_Titre_3", nullptr},
      {20, 20, 17.5f, nullptr, "Info_Titre_1"},
  };
  for (const Boundary& c : cases) {
    Ocean& o = Quiet();
    // Run before the values are set, because this part of the day moves the gauges itself and
    // would shift them off their boundaries.
    StartDay();
    o.state.Océan = c.ocean;
    o.state.Influence = c.influence;
    o.state.température = c.temperature;
    h.Frames(21);  // past the end of the day's wait
    std::string label = "ocean " + std::to_string(c.ocean) + ", influence " + std::to_string(c.influence) + ", " +
                        std::to_string(c.temperature) + " °C";
    EXPECT_EQ(h.Shown("GO"), c.lossTitle != nullptr) << label;
    EXPECT_EQ(h.Shown("Infos"), c.infoTitle != nullptr) << label;
    if (c.lossTitle) {
      EXPECT_EQ(h.TextOf("PerduTitre"), Txt(c.lossTitle)) << label;
      EXPECT_EQ(Str("Charger"), "false") << label;
      int day = o.state.Jour;
      // Sets the game running again, so that an unchanged day shows the days have ended and are
      // not merely paused.
      o.Vitesse1();
      h.GameSeconds(5);
      EXPECT_EQ(o.state.Jour, day) << "no day after a loss; " << label;
    }
    if (c.infoTitle) {
      EXPECT_EQ(h.TextOf("InfosTitre"), Txt(c.infoTitle)) << label;
      EXPECT_EQ(h.engine().clock().timeScale(), 0) << label;
    }
  }
}

TEST_F(OceanTest, AWarningIsGivenOncePerScene) {
  Ocean& o = Quiet();
  StartDay();
  o.state.Océan = 20;
  h.Frames(21);  // past the end of the day's wait
  ASSERT_TRUE(h.Shown("Infos"));
  o.CacherInformation();
  // Later days recompute the ocean from the gauges, so the fauna has to be low as well or the
  // value set above would recover.
  o.state.Faune = 12;  // the ocean stays low
  h.GameSeconds(3);
  EXPECT_FALSE(h.Shown("Infos"));
  EXPECT_TRUE(o.MSgOcéan);
}

TEST_F(OceanTest, DuringTheTutorialNothingIsLostOrWarnedAndDollarsStayAtSeven) {
  Ocean& o = Load();
  ASSERT_TRUE(o.TutoEnCours);
  StartDay();
  o.Vitesse1();  // the days run, as from the tutorial's second chapter
  // Ocean 5 and 25 degrees would each lose a normal game.
  o.state.Océan = 5;
  o.state.température = 25;
  o.state.Dollar = 3;
  h.Frames(21);  // past the end of the day's wait
  EXPECT_FALSE(h.Shown("GO"));
  EXPECT_FALSE(h.Shown("Infos"));
  EXPECT_GE(o.state.Dollar, 7);
}

TEST_F(OceanTest, ASpeedChangeTakesEffectFromTheNextDay) {
  Ocean& o = Play();
  int start = o.state.Jour;
  o.Vitesse2();                // the day under way still lasts a second
  h.GameSeconds(0.85);
  EXPECT_EQ(o.state.Jour, start);
  h.GameSeconds(0.15);
  EXPECT_EQ(o.state.Jour, start + 1);
  h.GameSeconds(2.0);  // then five days a second, give or take a frame each
  // Two seconds at five days each would give start + 11; the frame lost per day explains the lower
  // bound.
  EXPECT_GE(o.state.Jour, start + 8);
  EXPECT_LE(o.state.Jour, start + 11);
  int paused = o.state.Jour;
  o.Pause();
  // Real time, since game time stands still during a pause.
  h.RealSeconds(3);
  EXPECT_EQ(o.state.Jour, paused);
}

}  // namespace
}  // namespace bv::test
