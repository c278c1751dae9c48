// SPDX-License-Identifier: GPL-3.0-or-later
// The week tick through the real scene: the first week, the displays, losses, the warning, the
// win and the speed of the game around the panels.

#include <array>

#include "forest_fixture.h"

namespace bv::test {
namespace {

// Load leaves the tutorial's question unanswered, so what is checked here is the week the opening
// scene calculates by itself, before the player can act.
TEST_F(ForestTest, TheFirstWeekOfANormalGameIsShownAndSaved) {
  ForetMainScript& f = Load();
  EXPECT_EQ(f.forêt.Semaine, 1);
  EXPECT_EQ(h.TextOf("txt_Date"), Txt("Semaine") + "1");
  EXPECT_EQ(f.forêt.nombreArbreAdult[0], 462500);
  // The three company counts share a fixed total: 41 for, 9886 neutral and 73 against make 10000.
  EXPECT_EQ(h.TextOf("txt_InfluPositive"), "41");
  EXPECT_EQ(h.TextOf("txt_InfluNeutre"), "9\u202f886");  // grouped as French writes it
  EXPECT_EQ(h.TextOf("txt_InfluNégative"), "73");
  EXPECT_EQ(h.TextOf("txt_PourcentageInfluence"), "24\u00a0%");
  EXPECT_EQ(h.TextOf("txt_PrixArbre"), "3,49\u00a0$");
  // The change is measured from the starting price of 3.49, which the first week leaves as it is,
  // hence a zero in neutral grey.
  EXPECT_EQ(h.TextOf("txt_EvolutionPrixArbre"), "0\u00a0$");
  EXPECT_EQ(h.Object("txt_EvolutionPrixArbre").Get<Text>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(h.TextOf("txt_Pourcentage_EtatForêt"), "100\u00a0%");
  EXPECT_EQ(h.TextOf("txt_Température"), Txt("Text_Température") + "15\u00a0°C");
  EXPECT_EQ(h.TextOf("txt_TitreArbreCoupé"), Txt("RépondreA") + "100" + Txt("DeLaDemande"));
  EXPECT_EQ(h.TextOf("txt_Title_Secteur"), Txt("Secteur") + "1");
  EXPECT_EQ(Int("nombreArbreAdult_0"), 462500);
  EXPECT_EQ(Int("Semaine"), 1);
  // This value in the store is what makes the next opening of the scene resume the saved game
  // instead of starting a new one.
  EXPECT_EQ(Str("Charger"), "Forêt");
  // The tutorial's question holds the game.
  EXPECT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(ForestTest, CountsAreGroupedByThousandsAsEnglishWritesThem) {
  // The language is set before Play so that the texts written while the scene opens already follow
  // it.
  h.prefs().SetInt("Langue", 1);
  ForetMainScript& f = Play();
  EXPECT_EQ(h.TextOf("txt_InfluNeutre"), "9,886");
  f.Action();
  f.GénéralPushed();
  EXPECT_EQ(h.TextOf("txt_DemandeHebdo"), Txt("DemandeHebdo") + "20,000");
}

TEST_F(ForestTest, TheSustainabilityAndThePriceChangeFollowTheState) {
  ForetMainScript& f = Play();
  // 30000 trees a week is more than the normal demand of 20000, yet the text must stop at 100 %
  // and the slider at 1, the top of its range.
  f.forêt.arbresPlantésHebdo = 30000;
  f.forêt.PrixArbre = 3.2f;
  f.Calcul();
  EXPECT_EQ(h.TextOf("txt_Pourcentage_Durabilité"), "100\u00a0%");
  EXPECT_FLOAT_EQ(h.Object("slide_Durabilité").Get<Slider>()->value, 1);
  // The shortfall falls to 718100 at a full cut: the target is 5.743 $, the new price 5.04 $.
  f.forêt.ArbreManque = 800000;
  // The price moves only part of the way to its target in one week: from 5 towards 5.743 it
  // reaches 5.04.
  f.forêt.PrixArbre = 5;
  NextWeek();
  EXPECT_EQ(h.TextOf("txt_PrixArbre"), "5,04\u00a0$");
  // The change counts from the starting price and not from last week's: 5.04 - 3.49 = 1.55, where
  // a comparison with last week's 5 would give 0.04.
  EXPECT_EQ(h.TextOf("txt_EvolutionPrixArbre"), "+1,55\u00a0$");
  EXPECT_EQ(h.Object("txt_EvolutionPrixArbre").Get<Text>()->color, (Color{1, 0, 0, 1}));
}

// A week that loses the game must still finish its work: the loss panel opens, and the store
// receives the week number and the emptied sectors as well as the mark that the game is over.
TEST_F(ForestTest, ALackOfTreesLosesTheGameAndTheWeekStillSaves) {
  ForetMainScript& f = Play();
  // With every sector started, 100 adults in each of the 12 and no young trees to grow up, the
  // forest holds 1200 trees against a weekly demand of 20000, so the cut cannot be met.
  f.forêt.Entamé.fill(true);
  f.forêt.nombreArbreAdult.fill(100);
  for (auto& âges : f.forêt.ArbresPlanté) âges.fill(0);
  NextWeek();
  EXPECT_TRUE(h.Shown("go_Perdu"));
  // The panel joins the cause of the loss and a hint on one text, with the hint on its own line
  // inside a colour tag. The test builds it from the same text keys, so a reworded translation
  // does not break it.
  EXPECT_EQ(h.TextOf("txt_Perdu_Main"),
            Txt("Perdu_Title_ManqueArbre") + "\n<color=#1E6FA8>" + Txt("Conseil") + Txt("Conseil_Perdu_ManqueArbre") + "</color>");
  EXPECT_EQ(h.TextOf("txt_Perdu_Title"), Txt("Perdu_Title"));
  EXPECT_EQ(h.TextOf("txt_Perdu_Menu"), Txt("GoMenu"));
  // A lost game must not be resumable: with "false" here the next opening starts a new game,
  // although the week's values are still in the store.
  EXPECT_EQ(Str("Charger"), "false");
  EXPECT_EQ(Int("Semaine"), f.forêt.Semaine);
  // The 100 adults given to this sector are all cut, and the store already shows it, so the save
  // comes after the cut.
  EXPECT_EQ(Int("nombreArbreAdult_3"), 0);
  EXPECT_EQ(TimeScale(), 0);
}

// manque and prix are the shortfall and the price put in place before the week runs; the other
// fields are what the screen must show after it. One colour serves both the amount and the arrow.
struct PriceCase {
  const char* name;
  int manque;
  float prix;
  const char* écart;
  const char* sens;
  Color couleur;
};

class ForestPriceChange : public ForestTest, public ::testing::WithParamInterface<PriceCase> {};

// The way the price went is told by an arrow as well as by the colour, for a player who cannot
// tell the red from the green.
TEST_P(ForestPriceChange, ShowsTheWayTheTreePriceWentByAnArrowAndAColour) {
  ForetMainScript& f = Play();
  // Both values are written after Play, so the opening week cannot alter them and NextWeek is the
  // first to use them.
  f.forêt.ArbreManque = GetParam().manque;
  f.forêt.PrixArbre = GetParam().prix;
  NextWeek();
  EXPECT_EQ(h.TextOf("txt_EvolutionPrixArbre"), GetParam().écart);
  EXPECT_EQ(h.TextOf("txt_SensPrixArbre"), GetParam().sens);
  EXPECT_EQ(h.Object("txt_EvolutionPrixArbre").Get<Text>()->color, GetParam().couleur);
  EXPECT_EQ(h.Object("txt_SensPrixArbre").Get<Text>()->color, GetParam().couleur);
}

// At a full cut a shortfall of 800000 falls to 718100 (target 5.743 $), and one of -100000 stays
// there (target 2 $).
INSTANTIATE_TEST_SUITE_P(
    Forest, ForestPriceChange,
    ::testing::Values(PriceCase{"Up", 800000, 5, "+1,55\u00a0$", "▲", Color{1, 0, 0, 1}},
                      PriceCase{"Down", -100000, 2, "\u22121,49\u00a0$", "▼", Color{54 / 255.0f, 219 / 255.0f, 98 / 255.0f, 1}},
                      PriceCase{"Level", 0, 3.49f, "0\u00a0$", "=", Color{0.5f, 0.5f, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ok is the number of companies in favour, and perdu tells whether that count must end the game.
struct InfluenceCase {
  const char* name;
  int ok;
  bool perdu;
};

class ForestInfluenceLoss : public ForestTest, public ::testing::WithParamInterface<InfluenceCase> {};

// At a quarter of the demand cut and the base price the market moves no company, so the week's
// influence is the one the counts give.
TEST_P(ForestInfluenceLoss, EndsTheGameBelowTen) {
  ForetMainScript& f = Play();
  // The state holds the cut as a percentage and the slider as a fraction from 0 to 1, so 25 and
  // 0.25 are the same share. Both are set to keep them in agreement.
  f.forêt.PourcentageArbreCoupé = 25;
  h.Object("SlidePourcentage").Get<Slider>()->value = 0.25f;
  f.forêt.EntrepriseOk = GetParam().ok;
  f.forêt.EntrepriseNeutre = 4000;
  // The companies against take what is left, which keeps the total at 10000: 2950 + 4000 + 3050
  // for the losing case, 3000 + 4000 + 3000 for the other.
  f.forêt.EntrepriseMauvais = 6000 - GetParam().ok;
  NextWeek();
  EXPECT_EQ(h.Shown("go_Perdu"), GetParam().perdu);
  if (GetParam().perdu) {
    EXPECT_EQ(h.TextOf("txt_Perdu_Main"),
              Txt("Perdu_Title_Influence") + "\n<color=#1E6FA8>" + Txt("Conseil") + Txt("Conseil_Perdu_Influence") + "</color>");
  }
  h.Frames(25);
  // Ten is no loss, but low enough for the warning once the week has waited.
  if (!GetParam().perdu) {
    EXPECT_TRUE(h.Shown("go_Warning"));
  }
}

// The two cases sit on either side of the limit: an influence of nine loses, while exactly ten
// plays on.
INSTANTIATE_TEST_SUITE_P(Forest, ForestInfluenceLoss,
                         ::testing::Values(InfluenceCase{"Nine", 2950, true}, InfluenceCase{"Ten", 3000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestTest, TheLowInfluenceWarningComesOnceAndLeavesTheGamePaused) {
  ForetMainScript& f = Play();
  f.forêt.PourcentageArbreCoupé = 25;
  h.Object("SlidePourcentage").Get<Slider>()->value = 0.25f;
  // These counts also add up to 10000 and lie just above the losing limit, so the game goes on but
  // the influence is low enough for the warning.
  f.forêt.EntrepriseOk = 3100;
  f.forêt.EntrepriseNeutre = 4000;
  f.forêt.EntrepriseMauvais = 2900;
  ASSERT_TRUE(h.Until([&] { return h.Shown("go_Warning"); }, 100));
  EXPECT_EQ(h.TextOf("txt_Warning_Titre"), Txt("InfluFaible_Titre"));
  EXPECT_EQ(h.TextOf("txt_Warning_Close"), Txt("Fermer"));
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(h.Press("ForetMainScript.CloseWarning"));
  // Closing the warning does not restart time. The frames that follow would reveal a delayed
  // restart; the player has to choose a speed to go on.
  h.Frames(40);
  EXPECT_EQ(TimeScale(), 0);
  const int semaine = f.forêt.Semaine;
  ASSERT_TRUE(h.Press("ForetMainScript.Vitesse2"));
  h.Frames(40);
  EXPECT_GE(f.forêt.Semaine, semaine + 3);  // the first wait was a normal one
  // The influence has not been raised by the test, so weeks that pass without the panel show that
  // the warning is given once and not at each low week.
  EXPECT_FALSE(h.Shown("go_Warning"));
}

TEST_F(ForestTest, TheWinStopsTheWeeksAndScoresTheGame) {
  ForetMainScript& f = Play();
  // A low best score is stored first, so that this win beats it and the notice of a new record has
  // to appear.
  h.prefs().SetInt("Best_Forêt_Score", 5);
  // Planting 20000 a week matches the normal demand, and wildlife at 80 in every sector supplies
  // the rest of what the win needs.
  f.forêt.arbresPlantésHebdo = 20000;
  f.forêt.FauneParSecteur.fill(80);
  ASSERT_TRUE(h.Until([&] { return h.Shown("Go_Gagner"); }, 100));
  const int semaine = f.forêt.Semaine;
  // As after a loss, a finished game is marked so that it cannot be resumed.
  EXPECT_EQ(Str("Charger"), "false");
  EXPECT_EQ(h.TextOf("txt_Pourcentage_EtatForêt"), "100\u00a0%");
  EXPECT_EQ(h.TextOf("txt_Gagné_Titre"), Txt("Gagné_Titre"));
  EXPECT_EQ(h.TextOf("txt_Gagné_Score"), Txt("Score") + std::to_string(f.Score));
  EXPECT_EQ(Int("Best_Forêt_Score"), f.Score);
  EXPECT_TRUE(h.Shown("Go_BestScore"));
  EXPECT_EQ(Int("PartiesGagnés_Forêt"), 1);
  const std::string stats = h.TextOf("txt_Gagné_Stats");
  // Written as the ocean writes its own: the weeks counted with their word, units, no " ;".
  EXPECT_EQ(stats.substr(0, stats.find('\n')), "Durée\u00a0: " + std::to_string(semaine) + " semaines");
  EXPECT_NE(stats.find("\n" + Txt("Gagné_Difficulté") + Txt("Gagné_Normal")), std::string::npos);
  EXPECT_EQ(stats.find(';'), std::string::npos) << stats;
  EXPECT_NE(stats.find("Influence\u00a0: "), std::string::npos) << stats;
  EXPECT_NE(stats.find("\u00a0°C"), std::string::npos) << stats;
  // Time keeps running after the win, unlike after a loss, so the weeks must be stopped by the
  // game itself and not by a frozen clock. The 200 frames below test that.
  EXPECT_EQ(TimeScale(), 1);
  h.Frames(200);
  EXPECT_EQ(f.forêt.Semaine, semaine);  // no week after the win
  for (const char* star : {"Etoile1", "Etoile2", "Etoile3", "Etoile4", "Etoile5"})
    EXPECT_TRUE(h.Object(star).Get<Animator>()->GetBool("Activer")) << star;
}

// The score of a first win is stored as the best, then a second game is brought to the same score.
// Only a strictly higher score may show the notice.
TEST_F(ForestTest, AScoreEqualToTheBestHidesTheNoticeAndKeepsTheBest) {
  ForetMainScript& f = Play();
  f.forêt.arbresPlantésHebdo = 20000;
  f.Gagné();
  const int score = f.Score;
  // The score and the week are copied out before the second Play, because f belongs to the first
  // game.
  const int semaine = f.forêt.Semaine;
  h.prefs().SetInt("Best_Forêt_Score", score);
  ForetMainScript& g = Play();
  g.forêt.arbresPlantésHebdo = 20000;
  // The week is matched to the first game's so that both wins are scored from the same values; the
  // assertion below stops the test if they still differ.
  g.forêt.Semaine = semaine;
  g.Gagné();
  ASSERT_EQ(g.Score, score);
  EXPECT_FALSE(h.Shown("Go_BestScore"));
  EXPECT_EQ(Int("Best_Forêt_Score"), score);
}

// gagnées counts the wins with this one included, and débloqués lists the bonuses that must be
// unlocked. Every other bonus checked must stay locked.
struct RewardCase {
  const char* name;
  int difficulté;
  float température;
  int pireFaune;
  int incendies;
  int gagnées;
  std::vector<int> débloqués;
};

class ForestRewards : public ForestTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ForestRewards, UnlockTheBonusesTheGameEarned) {
  const RewardCase& c = GetParam();
  ForetMainScript& f = Load(c.difficulté);
  // The store is filled after Load, since a new game resets the count of fires to 0. One win fewer
  // is stored because Récompense adds the current one.
  h.prefs().SetInt("PartiesGagnés_Forêt", c.gagnées - 1);
  h.prefs().SetInt("Gagné_Incendi", c.incendies);
  f.forêt.température = c.température;
  f.forêt.Influence = 50;
  f.Récompense(0, EspècesDisparues(c.pireFaune, c.température));
  // Bonus 2 is left out because it depends on the number of games started and is granted when a
  // game loads, not by Récompense.
  for (int n : {0, 1, 3, 4, 5, 6, 7}) {
    const bool attendu = std::find(c.débloqués.begin(), c.débloqués.end(), n) != c.débloqués.end();
    EXPECT_EQ(Str("Bonus_Forêt_" + std::to_string(n)) == "true", attendu) << "bonus " << n;
  }
}

// The first two cases lie close together on temperature and fires: 16.5 with 35 fires earns its
// bonuses, 16.6 with 36 earns none. The last two have poor results throughout, so only the number
// of wins can unlock anything, and the higher count keeps bonus 3 while adding 5.
INSTANTIATE_TEST_SUITE_P(
    Forest, ForestRewards,
    ::testing::Values(RewardCase{"HardCoolFewFires", 2, 16.5f, 100, 35, 1, {0, 4, 6, 7}},
                      RewardCase{"WarmManyFiresManyLosses", 1, 16.6f, 40, 36, 1, {}},
                      RewardCase{"TwentySixthWin", 1, 20, 0, 50, 26, {3}},
                      RewardCase{"HundredAndFirstWin", 1, 20, 0, 50, 101, {3, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestTest, ClosingPanelsResumesAtNormalSpeedWhateverTheSpeedBefore) {
  ForetMainScript& f = Play();
  struct Step {
    const char* open;
    const char* close;
  };
  for (Step s : {Step{"ForetMainScript.Action", "ForetMainScript.Back"},
                 Step{"ForetMainScript.AfficherPlusArgent", "ForetMainScript.CacherPlusArgent"}}) {
    // The fast speed is chosen before each panel opens, so a close that merely restored the
    // earlier speed would fail the check on timeCoroutineDate, which is 1 at normal speed and 0.3
    // at this one.
    ASSERT_TRUE(h.Press("ForetMainScript.Vitesse2"));
    ASSERT_TRUE(h.Press(s.open)) << s.open;
    EXPECT_EQ(TimeScale(), 0) << s.open;
    ASSERT_TRUE(h.Press(s.close)) << s.close;
    EXPECT_EQ(TimeScale(), 1) << s.close;
    EXPECT_FLOAT_EQ(f.timeCoroutineDate, 1) << s.close;
  }
  f.DemandeSauvegarde();
  EXPECT_EQ(h.TextOf("InfosTitre"), Txt("AskSave_Title"));
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(h.Press("ForetMainScript.CacherInformation"));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ForestTest, TheCutSliderSetsTheShareToOneDecimal) {
  ForetMainScript& f = Play();
  // 0.4567 is 45.67 %, rounded to 45.7. No week runs in between, so the slider's own change has to
  // update both the state and the title.
  h.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(0.4567f);
  EXPECT_FLOAT_EQ(f.forêt.PourcentageArbreCoupé, 45.7f);
  EXPECT_EQ(h.TextOf("txt_TitreArbreCoupé"), Txt("RépondreA") + "45,7" + Txt("DeLaDemande"));
}

TEST_F(ForestTest, EnglishWritesItsNumbersWithADecimalPoint) {
  h.prefs().SetInt("Langue", 1);
  ForetMainScript& f = Play();
  h.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(0.4567f);
  EXPECT_FLOAT_EQ(f.forêt.PourcentageArbreCoupé, 45.7f);
  EXPECT_EQ(h.TextOf("txt_TitreArbreCoupé"), Txt("RépondreA") + "45.7" + Txt("DeLaDemande"));
  // English also moves the currency sign in front of the amount, with no space, where French puts
  // it after a no-break space.
  EXPECT_EQ(h.TextOf("txt_PrixArbre"), "$3.49");
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

// Unlike the other panels, this menu gives back the speed that was running: after the fast speed,
// timeCoroutineDate is still 0.3 once the game resumes.
TEST_F(ForestTest, TheInGameMenuPausesAndResumesTheSpeedThatRan) {
  ForetMainScript& f = Play();
  ASSERT_TRUE(h.Press("ForetMainScript.Vitesse2"));
  ASSERT_TRUE(h.Press("ForetMainScript.AfficherMenu"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(h.TextOf("txt_Pause_Titre"), Txt("Pause_Titre"));
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(h.Click("Reprendre"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FLOAT_EQ(f.timeCoroutineDate, 0.3f);
  // The save button closes the menu and opens the notice that the game is saved, which pauses.
  ASSERT_TRUE(h.Press("ForetMainScript.AfficherMenu"));
  ASSERT_TRUE(h.Click("Sauvegarder"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_TRUE(h.Shown("Infos"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(ForestTest, TheHelpGoesBackToTheGameAndTheMenuButtonLeavesIt) {
  ForetMainScript& f = Play();
  const int semaine = f.forêt.Semaine;
  const std::array<const char*, 5> kBarre = {"txt_Date", "txt_PourcentageInfluence", "txt_Pourcentage_EtatForêt",
                                             "txt_InfluNeutre", "txt_PrixArbre"};
  std::array<std::string, kBarre.size()> barre;
  // The top bar is copied as text before leaving, to be compared with what the reopened scene
  // displays.
  for (std::size_t i = 0; i < kBarre.size(); ++i) barre[i] = h.TextOf(kBarre[i]);
  ASSERT_TRUE(h.Press("ForetMainScript.AfficherMenu"));
  ASSERT_TRUE(h.Press("ForetMainScript.GoHelp"));
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Forêt Aide"; }, 200));
  EXPECT_EQ(Str("Charger"), "Forêt");  // the game waits in the store
  ASSERT_TRUE(h.Press("ScriptAide.GoMenu"));
  // The scene name alone is not enough: the wait also needs the game's script to exist, because
  // forêt() is used right after it. The old reference f belongs to the scene that was left.
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Forêt 4" && h.FindBehaviour<ForetMainScript>(); }, 200));
  h.Frames(1);
  EXPECT_EQ(forêt().forêt.Semaine, semaine);  // resumed as it left, no week passed by the visit
  // Though no week runs yet, the screen shows the game as it was left, not the scene's
  // placeholders.
  h.Frames(2);
  for (std::size_t i = 0; i < kBarre.size(); ++i) EXPECT_EQ(h.TextOf(kBarre[i]), barre[i]) << kBarre[i];
  h.RealSeconds(0.3);  // the game holds the clicks of its first moments after the help's "back"
  ASSERT_TRUE(h.Press("ForetMainScript.AfficherMenu"));
  ASSERT_TRUE(h.Press("ForetMainScript.GoMenu"));
  EXPECT_TRUE(h.Until([&] { return h.engine().sceneName() == "Menu"; }, 200));
}

}  // namespace
}  // namespace bv::test
