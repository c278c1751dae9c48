// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_fixture.h"

#include <functional>

namespace bv::test {
namespace {

// Plays won and nearly won ocean games through the real scene and checks what the ending leaves
// behind: score, stars, bonuses, statistics text, best score and stored flags. Most cases set the
// final state by hand and call Gagner directly; others let Calcul, or the day run during a scene
// load, reach the win alone. The lowest fauna and ocean figures go into the store while day,
// temperature and influence go into the state, and both must be in place before Gagner runs. Stars
// light over game time, so they are counted only after the clock has advanced.
struct WinCase {
  int difficulty, jour;
  float temperature, influence, pireFaune, pireOcean;
  int score, stars;
  std::vector<int> unlocked, locked;
};

// The first worked example: day 260 at 20.0 °C, influence 60, lowest fauna 20, lowest ocean 38.2.
struct WonGame : OceanTest {
  // `before` runs once the new game is set up, just before the win.
  Ocean& WinFirstExample(int difficulty, const std::function<void()>& before = {}) {
    Ocean& o = Quiet(difficulty);
    // An empty std::function tests false, so the default argument skips the call instead of
    // throwing.
    if (before) before();
    h.prefs().SetFloat("PireEtatFaune", 20);
    h.prefs().SetFloat("PireEtatOcéan", 38.2f);
    o.state.Jour = 260;
    o.state.température = 20;
    o.state.Influence = 60;
    o.Gagner();
    return o;
  }
};

int LitStars(Harness& h) {
  int lit = 0;
  // GetBool adds 0 or 1 for each of Etoile1 to Etoile5, so the total is the number of lit stars.
  for (int i = 1; i <= 5; ++i) lit += h.Object("Etoile" + std::to_string(i)).Get<Animator>()->GetBool("Activer");
  return lit;
}

TEST_F(OceanTest, TheWinScoresLightsStarsAndUnlocksBonuses) {
  // The first three rows are the same game at different difficulties, so 362, 271 and 452 isolate
  // its effect: roughly three quarters of the normal score on easy and one and a quarter on hard.
  // Bonuses listed in neither column are not checked.
  const WinCase cases[] = {
      {1, 260, 20.0f, 60, 20, 38.2f, 362, 5, {}, {0, 4, 6, 7}},
      {0, 260, 20.0f, 60, 20, 38.2f, 271, 4, {}, {6}},
      {2, 260, 20.0f, 60, 20, 38.2f, 452, 5, {6}, {0}},
      {1, 100, 18.5f, 80, 40, 42.5f, 647, 5, {0, 4, 7}, {3, 6}},
  };
  for (const WinCase& c : cases) {
    Ocean& o = Quiet(c.difficulty);
    // The store outlives each reload of the scene. Without this reset the second row's 271 would
    // not beat the first row's 362, and the best score panel would stay hidden.
    h.prefs().SetInt("Best_Ocean_Score", 0);
    // Reset for the same reason: the third row unlocks bonus 6, which the fourth expects to be
    // locked.
    for (int n = 0; n < 8; ++n) h.prefs().SetString("Bonus_Océan_" + std::to_string(n), "false");
    h.prefs().SetFloat("PireEtatFaune", c.pireFaune);
    h.prefs().SetFloat("PireEtatOcéan", c.pireOcean);
    o.state.Jour = c.jour;
    o.state.température = c.temperature;
    o.state.Influence = c.influence;
    o.Gagner();
    std::string label = "difficulty " + std::to_string(c.difficulty) + ", day " + std::to_string(c.jour);
    EXPECT_EQ(o.Score, c.score) << label;
    EXPECT_EQ(h.TextOf("txt_Gagné_Score"), "Score\u00a0: " + std::to_string(c.score)) << label;
    EXPECT_EQ(Int("Best_Ocean_Score"), c.score) << label;
    EXPECT_TRUE(h.Shown("Go_BestScore")) << label;
    EXPECT_EQ(Str("Charger"), "false") << label;
    // Game time has to run after the win, otherwise the three game seconds below could not light
    // the stars.
    EXPECT_EQ(h.engine().clock().timeScale(), 1) << label;
    h.GameSeconds(3);
    EXPECT_EQ(LitStars(h), c.stars) << label;
    for (int n : c.unlocked) EXPECT_EQ(Str("Bonus_Océan_" + std::to_string(n)), "true") << label << ", bonus " << n;
    for (int n : c.locked) EXPECT_NE(Str("Bonus_Océan_" + std::to_string(n)), "true") << label << ", bonus " << n;
  }
}

TEST_F(WonGame, TheWinStatisticsReadLineByLine) {
  WinFirstExample(1, [&] { h.prefs().SetInt("DollarDépensés", 143); });
  EXPECT_EQ(h.TextOf("txt_Gagné_Stats"),
            "Durée\u00a0: 260 jours\nInfluence\u00a0: 60\u00a0%\nDollars dépensés\u00a0: 143\nPire état de l’océan\u00a0: "
            "38,2\u00a0%\nRéchauffement\u00a0: 2,5\u00a0°C\nIndice de menace sur les espèces\u00a0: 50\nDifficulté\u00a0: normale"
            "\n<color=#1E6FA8>Conseil\u00a0: gagnez en moins de jours.</color>")
      << "the 160 days beyond a quick win cost more than the 2.5 °C or the 50 species";
  EXPECT_EQ(h.TextOf("txt_Influence"), "60\u00a0%");
  EXPECT_EQ(Int("Partie_Océan_Gagnée"), 1);
}

TEST_F(WonGame, AnOddDifficultyHasNoDifficultyLineAndNoFactor) {
  Ocean& o = WinFirstExample(5);
  // The same figures give 362 at normal difficulty, so an unknown difficulty leaves the score
  // unscaled.
  EXPECT_EQ(o.Score, 362);
  EXPECT_EQ(h.TextOf("txt_Gagné_Stats").find("Difficulté"), std::string::npos);
}

TEST_F(WonGame, AScoreEqualToTheBestDoesNotReplaceIt) {
  // The best score is seeded with exactly what this win earns, so only a strictly higher score may
  // replace it.
  WinFirstExample(1, [&] { h.prefs().SetInt("Best_Ocean_Score", 362); });
  EXPECT_FALSE(h.Shown("Go_BestScore"));
  EXPECT_EQ(Int("Best_Ocean_Score"), 362);
}

TEST_F(OceanTest, ALongGameStillScoresAtLeastTen) {
  Ocean& o = Quiet(1);
  h.prefs().SetFloat("PireEtatFaune", 0);
  h.prefs().SetFloat("PireEtatOcéan", 0);
  o.state.Jour = 2000;
  o.state.température = 20.5f;
  o.state.Influence = 0;
  o.Gagner();
  // (200 - 80) + 10 + 0 + 30
  EXPECT_EQ(o.Score, 160);
}

TEST_F(OceanTest, StarsLightByThresholds) {
  // Pairs such as 70 and 71, or 140 and 141, sit on both sides of a threshold: the next star needs
  // more than 70, then more than 140. Only the first pair names its type; the others convert to
  // it.
  for (auto [score, stars] : {std::pair{70, 1}, {71, 2}, {140, 2}, {141, 3}, {231, 4}, {301, 5}}) {
    Ocean& o = Quiet();
    o.StartRoutine(o.Étoile(score));
    h.GameSeconds(3);
    EXPECT_EQ(LitStars(h), stars) << score;
  }
}

TEST_F(OceanTest, TheRewardGetsTheTruncatedScore) {
  Ocean& o = Quiet(2);
  o.state.Jour = 200;
  o.state.température = 20;
  o.Récompense(399, 50);
  // On hard, 399 is one short and 400 is enough, so a score must already be truncated when it gets
  // here: 399.9 must not earn the bonus.
  EXPECT_NE(Str("Bonus_Océan_6"), "true");
  o.Récompense(400, 50);
  EXPECT_EQ(Str("Bonus_Océan_6"), "true");
  o.Récompense(0, 100);
  EXPECT_EQ(Str("Bonus_Océan_3"), "true");
  h.prefs().SetInt("Partie_Océan_Gagnée", 25);
  o.Récompense(0, 50);
  EXPECT_EQ(Str("Bonus_Océan_1"), "true");
  // Twenty-five counted wins give bonus 1 but not yet bonus 2.
  EXPECT_NE(Str("Bonus_Océan_2"), "true");
}

TEST_F(OceanTest, ALateRewardAfterTheWinDoesNotCountItTwice) {
  Ocean& o = Quiet();
  o.state.Faune = 105;
  o.state.Polution = -5;
  o.state.FacteurHumain = 0;
  o.state.Pêche = 0;
  // Nobody calls Gagner here: the extreme gauges make Calcul find the win itself, which counts it
  // once before the reward arrives.
  o.Calcul();
  ASSERT_TRUE(h.Shown("Go_Gagner"));
  o.AdWinDollars();
  EXPECT_EQ(Int("Partie_Océan_Gagnée"), 1);
}

TEST_F(OceanTest, AWinStopsTheDaysAndHidesTheOtherPanels) {
  Ocean& o = Play();
  h.GameSeconds(2);
  o.Initiative();
  ASSERT_TRUE(h.Shown("Go_Initiative"));
  o.Gagner();
  EXPECT_FALSE(h.Shown("Go_Initiative"));
  EXPECT_FALSE(h.Shown("Infos"));
  // Read after the win, with game time still running, so a day routine left alive would move it
  // during the next five seconds.
  int day = o.state.Jour;
  h.GameSeconds(5);
  EXPECT_EQ(o.state.Jour, day);
}

}  // namespace
}  // namespace bv::test

namespace bv::test {

// A resumed game whose first day (run during the scene load) reaches 100 must show its win
// panel after the first frame, not hide it.
TEST_F(OceanTest, AWinDuringTheSceneLoadKeepsItsPanel) {
  // Resume() requires this value. The gauges are written to the store by hand, and the ocean
  // figure is not among them because it is worked out from the others.
  h.prefs().SetString("Charger", "Océan");
  for (const char* key : {"Polution", "FacteurHumain", "Pêche"}) h.prefs().SetFloat(key, 0);
  h.prefs().SetFloat("Faune", 100);
  h.prefs().SetFloat("PlastiqueEnMoins", 100);
  h.prefs().SetFloat("OpinionPublique", 60);
  h.prefs().SetFloat("ONG", 60);
  h.prefs().SetFloat("Température", 18);
  h.prefs().SetFloat("FacteurDifficulté", 1);
  h.prefs().SetInt("Jour", 140);
  Ocean& o = Resume();
  EXPECT_FLOAT_EQ(o.state.Océan, 100);
  EXPECT_TRUE(h.Shown("Go_Gagner"));
  EXPECT_EQ(Str("Charger"), "false");
  EXPECT_EQ(Int("Partie_Océan_Gagnée"), 1);
}

}  // namespace bv::test
