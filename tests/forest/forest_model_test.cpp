// SPDX-License-Identifier: GPL-3.0-or-later
// The forest's week model on plain values: the worked examples of the week, the planting runs,
// the influence cycles, the market, fires, risky outcomes and the score.

#include <gtest/gtest.h>

#include "forest/forest_model.h"
#include "platform/random.h"
#include "support/game_tables.h"
#include "support/income_draws.h"
#include "platform/rounding.h"

namespace bv {
namespace {

ForestState NouvellePartie(int difficulté = 1, int bonus = -1) {
  ForestState s;
  SetUpNewGame(test::SourceForestTables(), s, difficulté, bonus);
  return s;
}

TEST(ForestNewGame, DifficultyAndBonusSetTheStart) {
  ForestState hard = NouvellePartie(2, 3);
  EXPECT_EQ(hard.demandeNormalHebdo, 24000);
  EXPECT_EQ(hard.nombreArbreSecteur[5], 450000);
  // The 18000 trees missing from the sector's 450000 are the young ones: 36 ages of 500 each.
  EXPECT_EQ(hard.nombreArbreAdult[11], 432000);
  EXPECT_FLOAT_EQ(hard.facteurDifficulté, 1.5f);
  EXPECT_EQ(hard.RisqueIncendi, 7);

  ForestState bonus1 = NouvellePartie(1, 1);
  // Bonus 1 moves 200 companies from neutral to favourable: 20 and 9900 become 220 and 9700, and
  // the total stays 10000.
  EXPECT_EQ(bonus1.EntrepriseOk, 220);
  EXPECT_EQ(bonus1.EntrepriseNeutre, 9700);
  EXPECT_EQ(bonus1.EntrepriseMauvais, 80);

  ForestState easy = NouvellePartie(0, 6);
  EXPECT_EQ(easy.demandeNormalHebdo, 13000);
  EXPECT_EQ(easy.RisqueIncendi, 60);
  EXPECT_EQ(easy.facteurReproduction, 30);
  EXPECT_FLOAT_EQ(easy.EmissionDeCo2, 70);
  EXPECT_TRUE(easy.Entamé[0]);
  EXPECT_FALSE(easy.Entamé[1]);
  EXPECT_EQ(easy.ArbresPlanté[3][35], 500);
}

// The first week of a normal game, step by step as the week runs it.
TEST(ForestWeek, TheFirstWeekOfANormalGame) {
  ForestState s = NouvellePartie();
  Random random(1);
  Revenu(s, random, {});
  // The one open sector has 482000 adults for a demand of 20000, so the call succeeds without
  // opening another.
  ASSERT_TRUE(OuvrirSecteur(s, random));
  EXPECT_FALSE(s.Entamé[1]);
  Couper(s);
  // The cut takes the whole demand from sector 0: 482000 - 20000 adults, and 500000 - 20000 trees
  // in all.
  EXPECT_EQ(s.nombreArbreAdult[0], 462000);
  EXPECT_EQ(s.nombreArbreSecteur[0], 480000);
  Pousser(s);
  // Growing turns the 500 oldest young trees into adults and leaves age 35, where planted trees
  // enter, empty for the next planting.
  EXPECT_EQ(s.nombreArbreAdult[0], 462500);
  EXPECT_EQ(s.ArbresPlanté[0][35], 0);
  EXPECT_FLOAT_EQ(ScoreOffre(s), 100);
  InfluenceDuMarché(s);
  // A full cut asks for a gain of 27, which runs seven cycles of +3 favourable, -2 neutral and -1
  // unfavourable: 20 + 21, 9900 - 14 and 80 - 7.
  EXPECT_EQ(s.EntrepriseOk, 41);
  EXPECT_EQ(s.EntrepriseNeutre, 9886);
  EXPECT_EQ(s.EntrepriseMauvais, 73);
  EXPECT_FLOAT_EQ(InfluenceDesEntreprises(s), 24);
  ManqueDuMarché(s);
  // Nothing of the demand is missing, so only the two weekly reductions of 1000 apply.
  EXPECT_EQ(s.ArbreManque, -2000);
  NouveauPrix(s);
  EXPECT_FLOAT_EQ(s.PrixArbre, 3.49f);
}

// One supply band of the market: the cut share and difficulty factor that lead to it, and the
// sizes of the two influence calls it should make.
struct BandeCase {
  const char* name;
  float coupe;
  // The easy factor of 0.9 raises the gain of a full cut from 27 to 40.
  float facteur;
  int gain;   // companies that become favourable
  int perte;  // neutral companies that turn unfavourable
};

// Each band gives one gain call then one loss call; counted in the companies they move.
class MarketBand : public ::testing::TestWithParam<BandeCase> {};

TEST_P(MarketBand, GivesItsGainThenItsLoss) {
  const BandeCase& c = GetParam();
  ForestState s;
  s.PourcentageArbreCoupé = c.coupe;
  s.facteurDifficulté = c.facteur;
  // Large counts in all three groups, so that no move is cut short by a group running out.
  s.EntrepriseOk = 1000;
  s.EntrepriseNeutre = 8000;
  s.EntrepriseMauvais = 1000;
  // The expected state is a copy taken before the market runs, then moved by the same influence
  // function. The gain goes first, as in the market, because each call works on the counts the one
  // before has left.
  ForestState attendu = s;
  if (c.gain > 0) EvolutionInfluence(attendu, c.gain);
  if (c.perte > 0) EvolutionInfluence(attendu, -c.perte);
  InfluenceDuMarché(s);
  EXPECT_EQ(s.EntrepriseOk, attendu.EntrepriseOk);
  EXPECT_EQ(s.EntrepriseMauvais, attendu.EntrepriseMauvais);
}

// At the base price the supply score is the cut share plus 20, at most 100.
INSTANTIATE_TEST_SUITE_P(Forest, MarketBand,
                         ::testing::Values(BandeCase{"Full", 100, 1, 27, 0}, BandeCase{"Easy", 100, 0.9f, 40, 0},
                                           BandeCase{"Ninety", 75, 1, 22, 3}, BandeCase{"Seventy", 50, 1, 14, 11},
                                           BandeCase{"SeventyEasy", 50, 0.9f, 21, 11}, BandeCase{"Sixty", 40, 1, 12, 14},
                                           BandeCase{"Fifty", 30, 1, 0, 0}, BandeCase{"Forty", 20, 1, 0, 0},
                                           BandeCase{"ThirtyFive", 15, 1, 6, 20}, BandeCase{"TwentyFive", 5, 1, 2, 30},
                                           BandeCase{"Ten", -10, 1, 0, 34}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForestInfluence, MovesCompaniesInWholeCycles) {
  // A default state holds 20 favourable, 9900 neutral and 80 unfavourable companies. Even a gain
  // of 1 runs a whole cycle: +3, -2, -1. A loss of 1 gives -1, -3, +4. Both keep the total at
  // 10000.
  ForestState s;
  EvolutionInfluence(s, 1);
  EXPECT_EQ(s.EntrepriseOk, 23);
  EXPECT_EQ(s.EntrepriseNeutre, 9898);
  EXPECT_EQ(s.EntrepriseMauvais, 79);
  ForestState t;
  EvolutionInfluence(t, -1);
  EXPECT_EQ(t.EntrepriseOk, 19);
  EXPECT_EQ(t.EntrepriseNeutre, 9897);
  EXPECT_EQ(t.EntrepriseMauvais, 84);
  ForestState vide;
  vide.EntrepriseOk = 0;
  vide.EntrepriseNeutre = 0;
  vide.EntrepriseMauvais = 10000;
  // With no company left to turn, a loss changes nothing: the unfavourable count does not pass
  // 10000 and the influence stops at 0.
  EvolutionInfluence(vide, -50);
  EXPECT_EQ(vide.EntrepriseMauvais, 10000);
  EXPECT_FLOAT_EQ(InfluenceDesEntreprises(vide), 0);
}

TEST(ForestPlanting, AFullSectorTakesWhatItHasRoomForAndTheRestGoesToTheSecondRun) {
  ForestState s = NouvellePartie();
  s.nombreArbreSecteur.fill(kArbresMax);
  s.nombreArbreSecteur[2] = 499000;
  s.nombreArbreSecteur[7] = 400000;
  for (auto& âges : s.ArbresPlanté) âges[35] = 0;
  s.arbresPlantésHebdo = 4000;
  PlanterHebdo(s);
  // Share 2000 each: sector 2 fills with 1000, sector 7 takes 2000; the 1000 left go to the
  // first sector with room in the second run, and count in its total.
  EXPECT_EQ(s.nombreArbreSecteur[2], kArbresMax);
  EXPECT_EQ(s.ArbresPlanté[2][35], 1000);
  EXPECT_EQ(s.nombreArbreSecteur[7], 403000);
  EXPECT_EQ(s.ArbresPlanté[7][35], 3000);
  EXPECT_EQ(s.ArbresPlanté[0][35], 0);
}

TEST(ForestPlanting, PlantArbreFillsTheOpenSectorsOnly) {
  ForestState s = NouvellePartie();
  // Sector 0, the only open one in a new game, has room for 500 of the 1000. Sector 1 has far more
  // room but is closed, so its total must not move.
  s.nombreArbreSecteur[0] = 499500;
  s.nombreArbreSecteur[1] = 300000;
  PlantArbre(s, 1000);
  EXPECT_EQ(s.nombreArbreSecteur[0], kArbresMax);
  EXPECT_EQ(s.ArbresPlanté[0][35], 500);
  EXPECT_EQ(s.nombreArbreSecteur[1], 300000);
  EXPECT_EQ(s.ArbresPlanté[1][35], 500);
}

TEST(ForestCut, AShortSectorPassesTheRestToTheNextOpenOneAndTheLastRestIsDropped) {
  ForestState s = NouvellePartie();
  s.Entamé[3] = true;
  s.nombreArbreAdult[0] = 4000;
  s.nombreArbreAdult[3] = 9000;
  Couper(s);  // 10000 a sector: sector 0 gives 4000, sector 3 is asked 16000 and gives 9000
  EXPECT_EQ(s.nombreArbreAdult[0], 0);
  // Each total falls by what was really cut, 4000 and 9000; the 7000 that sector 3 cannot give are
  // asked of no one else.
  EXPECT_EQ(s.nombreArbreSecteur[0], 496000);
  EXPECT_EQ(s.nombreArbreAdult[3], 0);
  EXPECT_EQ(s.nombreArbreSecteur[3], 491000);
}

TEST(ForestSectors, AShortForestOpensAClosedSectorAndAFullyOpenOneIsLost) {
  ForestState s = NouvellePartie();
  // 100 adults cannot meet the demand of 20000, which forces a new sector open.
  s.nombreArbreAdult[0] = 100;
  Random random(3);
  random.ScriptInts({0, 7});  // sector 0 drawn again is open: the next draw decides
  ASSERT_TRUE(OuvrirSecteur(s, random));
  EXPECT_TRUE(s.Entamé[7]);
  // With every sector open there is none left to add, and 12 times 1000 adults still miss the
  // demand: the result is false, the loss.
  s.Entamé.fill(true);
  s.nombreArbreAdult.fill(1000);
  EXPECT_FALSE(OuvrirSecteur(s, random));
}

TEST(ForestIncome, TheBrakeLowersTheOddsAndTheBandNeedsFewDollars) {
  ForestState s;
  s.Dollar = 11;
  s.PrixArbre = 3.49f;
  s.Influence = 88;  // a = 10 + 70 = 80: a draw from 2 to 6 must give 2
  ForestContext spent200;
  spent200.dollarsSpent = 200;
  Random random(1);
  random.ScriptInts({2});
  Revenu(s, random, spent200);
  EXPECT_EQ(s.Dollar, 12);
  random.ScriptInts({3});
  Revenu(s, random, spent200);
  EXPECT_EQ(s.Dollar, 12);
  s.Dollar = 21;
  random.ScriptInts({2});
  Revenu(s, random, spent200);
  EXPECT_EQ(s.Dollar, 21);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// The week's draw widens with the dollars held and spent, by two more numbers from 181 dollars
// spent. A brake that starts at 180, or that adds one instead of two, draws from another range
// than the case names. At a tree price of 5 the income score is the influence x 0.8.
TEST(ForestIncome, TheDrawWidensByTwoFromOneHundredAndEightyOneDollarsSpent) {
  const test::IncomeCase cases[] = {
      {180, 5, 20, 0, 3, 2},  {181, 5, 20, 0, 5, 2},   {181, 11, 20, 0, 6, 2},  {180, 5, 40, 0, 2, 1},
      {181, 5, 40, 0, 4, 1},  {180, 5, 75, 0, 2, 0},   {181, 5, 75, 0, 4, 0},   {180, 5, 100, 2, 3, 2},
      {181, 5, 100, 2, 5, 2}, {181, 11, 100, 2, 6, 2},
  };
  for (const test::IncomeCase& c : cases) {
    ForestContext context;
    context.dollarsSpent = c.spent;
    test::ExpectIncomeDraws(c, [&](Random& random) {
      ForestState s;
      s.PrixArbre = 5;
      s.Influence = c.influence;
      s.Dollar = c.dollar;
      Revenu(s, random, context);
      return s.Dollar;
    });
  }
}

TEST(ForestMarket, ShortfallAndPriceFollowTheCut) {
  ForestState s;
  s.PourcentageArbreCoupé = 50;
  ManqueDuMarché(s);  // +10000, -1000, then -1000 again only above 70 %
  EXPECT_EQ(s.ArbreManque, 9000);
  // 799500 + 20000 - 1000 would be 818500; the shortfall stops at 800000. At the other end it
  // stays at -100000 although a full cut would take off 2000.
  s.ArbreManque = 799500;
  s.PourcentageArbreCoupé = 0;
  ManqueDuMarché(s);
  EXPECT_EQ(s.ArbreManque, 800000);
  s.ArbreManque = -100000;
  s.PourcentageArbreCoupé = 100;
  ManqueDuMarché(s);
  EXPECT_EQ(s.ArbreManque, -100000);
}

TEST(ForestWildlife, AFullSectorGainsFourPercentAndAnEmptyOneFallsToOne) {
  ForestState s = NouvellePartie();
  s.nombreArbreSecteur[4] = 0;
  s.FauneParSecteur[4] = 1.2f;
  Faune(s);
  // A new game starts each sector at 50, and 4 % more is 52. The empty sector loses wildlife but
  // stops at 1.
  EXPECT_FLOAT_EQ(s.FauneParSecteur[0], 52);
  EXPECT_FLOAT_EQ(s.FauneParSecteur[4], 1);
}

TEST(ForestTemperature, NeverFallsBelowFifteenAndRisesSlowerUnderBonusSeven) {
  ForestState s;
  s.EmissionDeCo2 = -500;
  Température(s, test::SourceForestTables().BonusSemaines(-1));
  EXPECT_FLOAT_EQ(s.température, 15);
  s.EmissionDeCo2 = 100;
  Température(s, test::SourceForestTables().BonusSemaines(7));
  EXPECT_FLOAT_EQ(s.température, 15.004f);
}

TEST(ForestState, TheWinNeedsTheForestAboveNinetyNineAndAHalfAndPlantingAtTheDemand) {
  ForestState s = NouvellePartie();
  s.FauneParSecteur.fill(60);
  s.EtatDeLaForêt = EtatForêt(s, FauneMoyenne(s));
  EXPECT_FLOAT_EQ(s.EtatDeLaForêt, 100);
  // One tree short of the demand of 20000 refuses the win; equality is enough for planting, but a
  // forest state of exactly 99.5 is not.
  s.arbresPlantésHebdo = 19999;
  EXPECT_FALSE(ForêtGagnée(s));
  s.arbresPlantésHebdo = 20000;
  EXPECT_TRUE(ForêtGagnée(s));
  s.EtatDeLaForêt = 99.5f;
  EXPECT_FALSE(ForêtGagnée(s));
}

TEST(ForestFire, TimingFollowsTheWeeksSinceTheLastFire) {
  ForestState s;
  Random random(1);
  EXPECT_FALSE(VérifierIncendie(s, random, true));
  EXPECT_EQ(s.DernierIncendi, 0);  // the tutorial holds the count
  s.DernierIncendi = 30;
  random.ScriptInts({1});
  EXPECT_FALSE(VérifierIncendie(s, random, false));
  EXPECT_EQ(random.ScriptedLeft(), 1u);  // not yet eligible: no draw
  random.ClearScript();
  // The call before has moved the count from 30 to 31, so this one draws: 1 starts the fire, 7 is
  // its size, and 12 is the sector counted from 1, hence index 11. The count restarts at 1.
  random.ScriptInts({1, 7, 12});
  EXPECT_TRUE(VérifierIncendie(s, random, false));
  EXPECT_EQ(s.TailleIncendi, 7);
  EXPECT_EQ(s.SecteurIncendi, 11);
  EXPECT_EQ(s.DernierIncendi, 1);
}

TEST(ForestFire, HotterAndLessResistantForestsDrawFromFewerNumbers) {
  struct Case {
    float température;
    int risque;
    int tirages;
  };
  // At 15 degrees the count of numbers is half the resistance: 10 gives 5 and 50 gives 25. A tenth
  // of a degree more already takes one away, while a tenth less adds none.
  for (Case c : {Case{15, 10, 5}, Case{15, 50, 25}, Case{17, 10, 2}, Case{14.9f, 10, 5}, Case{14.9f, 11, 6}, Case{15.1f, 10, 4}}) {
    ForestState s;
    s.température = c.température;
    s.RisqueIncendi = c.risque;
    EXPECT_EQ(TiragesIncendie(s), c.tirages) << c.température << " degrees, resistance " << c.risque;
  }
  ForestState chaud;
  chaud.température = 17;
  chaud.DernierIncendi = 31;
  Random random(1);
  random.ScriptInts({1000, 3, 1});  // clamped to the highest number, 1: a fire at one chance in two
  EXPECT_TRUE(VérifierIncendie(chaud, random, false));
}

TEST(ForestFire, PuttingOutLosesAQuarterOfTheSizeInPercentAndBurningTenTimesMore) {
  ForestState s = NouvellePartie();
  s.TailleIncendi = 4;
  s.SecteurIncendi = 0;
  // Copied before any loss, so that both outcomes start from the same 482000 adults.
  ForestState brûlé = s;
  // Size 4 over 400 is 1 %: 4820 adults go, from the total as well. Over 40 it is 10 %, which
  // leaves 433800.
  PerteIncendie(s, -400);
  EXPECT_EQ(s.nombreArbreAdult[0], 477180);
  EXPECT_EQ(s.nombreArbreSecteur[0], 495180);
  PerteIncendie(brûlé, -40);
  EXPECT_EQ(brûlé.nombreArbreAdult[0], 433800);
}

TEST(ForestPurchase, TheDifficultyScalesDemandAndPlantingAndTruncates) {
  ForestState s = NouvellePartie(0);
  AppliquerAction(s, {-5000, 1000, 0, 4});
  EXPECT_EQ(s.demandeNormalHebdo, 8500);
  EXPECT_EQ(s.arbresPlantésHebdo, 50000 + 900);
  EXPECT_EQ(s.RisqueIncendi, 24);
  // -5555 times 0.9 is -4999.5, cut towards zero to -4999.
  AppliquerAction(s, {-5555, 0, 0, 0});
  EXPECT_EQ(s.demandeNormalHebdo, 8500 - 4999);
}

// Purchases that lower the demand past zero leave it at 1: the week divides by it.
TEST(ForestPurchase, TheDemandNeverFallsToZero) {
  ForestState s = NouvellePartie(0, 3);
  for (int demande : {-3000, -9000, -9000}) AppliquerAction(s, {demande, 0, 0, 0});
  EXPECT_EQ(s.demandeNormalHebdo, 1);
  EXPECT_EQ(Durabilité(s), 100);
  Random random(5);
  ForestRecords records;
  ForestWeek(s, records, random, {});
  EXPECT_EQ(s.Semaine, 1);
}

TEST(ForestEnd, TheScoreOfWeekOneHundredAndFiftyAtEachDifficulty) {
  const int espèces = EspècesDisparues(40, 16);
  EXPECT_EQ(espèces, 30);
  ScoreInputs in{16, 70, 150, espèces, 62.5f, 3, 1};
  // Easy brings about three quarters of the normal score and hard about five quarters: 712 and
  // 1187 against 949.
  EXPECT_EQ(ScoreForêt(in), 949);
  in.difficulté = 0;
  EXPECT_EQ(ScoreForêt(in), 712);
  in.difficulté = 2;
  EXPECT_EQ(ScoreForêt(in), 1187);
  in.difficulté = 1;
  in.semaine = 2000;  // past 650 weeks the week-and-influence term stays at 10
  EXPECT_EQ(ScoreForêt(in), 426);
}

}  // namespace
}  // namespace bv

namespace bv {
namespace {

// One call runs the whole week: the week number, the derived gauges, the records that only go
// down (or up, for the fires, never past the largest stored number) and the loss events.
struct WholeWeekCase {
  const char* name;
  ForestRecords before;
  int entreprisesMauvaises;  // of the 10000 companies, the rest neutral
  bool feu;                  // the fire draw hits
  bool perduInfluence;
  bool recordsBaissent;  // the state and the wildlife records take this week's values
  int incendiesAprès;
};

TEST(ForestWholeWeek, MovesTheCounterTheGaugesTheRecordsAndTellsTheLosses) {
  const WholeWeekCase cases[] = {
      {"quiet week, fresh records", {100, 100, 0}, 80, false, false, true, 0},
      {"records already lower", {0, 0, 3}, 80, false, false, false, 3},
      {"companies against: influence lost", {100, 100, 0}, 9990, false, true, true, 0},
      {"a fire is counted", {100, 100, 3}, 80, true, false, true, 4},
      {"a count at the top stays there", {100, 100, 2147483647}, 80, true, false, true, 2147483647},
  };
  for (const WholeWeekCase& c : cases) {
    ForestState s = NouvellePartie();
    s.EntrepriseOk = 0;
    s.EntrepriseMauvais = c.entreprisesMauvaises;
    s.EntrepriseNeutre = 10000 - c.entreprisesMauvaises;
    s.DernierIncendi = c.feu ? 31 : 0;
    Random random(7);
    // income, then the fire: a hit, its size, its sector
    random.ScriptInts({0, 1, 5, 3});
    ForestRecords records = c.before;
    const WeekEvents events = ForestWeek(s, records, random, {});
    EXPECT_EQ(s.Semaine, 1) << c.name;
    EXPECT_EQ(events.incendie, c.feu) << c.name;
    EXPECT_EQ(s.IncendiEnCours, c.feu) << c.name;
    EXPECT_EQ(records.incendies, c.incendiesAprès) << c.name;
    EXPECT_EQ(events.perduInfluence, c.perduInfluence) << c.name;
    EXPECT_FLOAT_EQ(s.Influence, InfluenceDesEntreprises(s)) << c.name;
    EXPECT_FLOAT_EQ(s.EtatDeLaForêt, EtatForêt(s, FauneMoyenne(s))) << c.name;
    if (c.recordsBaissent) {
      EXPECT_EQ(records.pireFaune, FauneMoyenne(s)) << c.name;
      EXPECT_FLOAT_EQ(records.pireEtat, RoundHalfEvenF(s.EtatDeLaForêt * 10) / 10) << c.name;
    } else {
      EXPECT_EQ(records.pireFaune, c.before.pireFaune) << c.name;
      EXPECT_FLOAT_EQ(records.pireEtat, c.before.pireEtat) << c.name;
    }
  }
}

// Over a long game with heavy planting and every tree cut that the demand asks, each sector
// keeps its adults within its total and its total within 0 and 500000: the values a resume
// accepts. Planting the trees of the second run without counting them let sectors mature past
// 500000 adults and the cuts take totals below zero.
TEST(ForestPlanting, ALongGameKeepsEverySectorWithinWhatItCanHold) {
  ForestState s = NouvellePartie();
  s.arbresPlantésHebdo = 90'000;
  s.demandeNormalHebdo = 60'000;
  s.PourcentageArbreCoupé = 100;
  Random random(3);
  ForestRecords records;
  for (int week = 1; week <= 600; ++week) {
    ForestWeek(s, records, random, {});
    s.IncendiEnCours = false;
    for (std::size_t i = 0; i < kSecteurs; ++i) {
      long long young = 0;
      for (int n : s.ArbresPlanté[i]) young += n;
      ASSERT_GE(s.nombreArbreAdult[i], 0) << "week " << week << " sector " << i;
      ASSERT_LE(s.nombreArbreAdult[i] + young, s.nombreArbreSecteur[i]) << "week " << week << " sector " << i;
      ASSERT_LE(s.nombreArbreSecteur[i], kArbresMax) << "week " << week << " sector " << i;
    }
  }
}

// A save edited so that a sector holds more adults than its total: the cut never takes the
// total below zero.
TEST(ForestCut, ATotalNeverGoesBelowZero) {
  ForestState s = NouvellePartie();
  s.nombreArbreAdult[0] = 30'000;
  s.nombreArbreSecteur[0] = 5'000;
  Couper(s);  // 20000 asked of the one open sector
  EXPECT_EQ(s.nombreArbreAdult[0], 10'000);
  EXPECT_EQ(s.nombreArbreSecteur[0], 0);
}

// The shortfall a short sector passes on is taken by the next sector that can, and only once:
// the sector after it is asked its own share alone.
TEST(ForestCut, AShortfallCoveredByTheNextSectorIsNotAskedAgainOfTheOneAfter) {
  ForestState s = NouvellePartie();
  s.Entamé[3] = true;
  s.Entamé[5] = true;
  s.nombreArbreAdult[0] = 4000;
  Couper(s);  // 6666 a sector: sector 0 gives 4000, sector 3 its 6666 and the 2666 left, sector 5 its 6666
  EXPECT_EQ(s.nombreArbreAdult[0], 0);
  EXPECT_EQ(s.nombreArbreAdult[3], 482000 - 6666 - 2666);
  EXPECT_EQ(s.nombreArbreAdult[5], 482000 - 6666);
}

}  // namespace
}  // namespace bv
