// SPDX-License-Identifier: GPL-3.0-or-later
// The new game, the save record and the resume of a saved forest game, bad records included.

#include <functional>

#include "forest_fixture.h"
#include "support/game_tables.h"

namespace bv::test {
namespace {

// Checks what a forest game leaves in the preferences and what comes back from it. The first tests
// take the record alone: its key order and a round trip through memory. The others use the real
// scene: a new game resets its per-game keys, while a resume loads the record and runs one week at
// once, so its counts stand one further than the save. Records with values the game cannot hold,
// counters at the int limit, and games stopped after a purchase or during a fire follow the same
// path.
TEST(ForestRecord, HoldsTheKeysInTheOrderTheyAreWritten) {
  const auto& entries = ForestRecord().entries();
  // 13 general keys, then 12 sectors of 40 keys (four values and 36 ages), then 5 fire keys: 13 +
  // 480 + 5 = 498.
  ASSERT_EQ(entries.size(), 498u);
  EXPECT_EQ(entries[0].key, "EntrepriseOk");
  EXPECT_EQ(entries[12].key, "facteurReproduction");
  EXPECT_EQ(entries[13].key, "nombreArbreAdult_0");
  EXPECT_EQ(entries[14].key, "nombreArbreSecteur_0");
  EXPECT_EQ(entries[15].key, "FauneParSecteur_0");
  EXPECT_EQ(entries[16].key, "Entamé_0");
  EXPECT_EQ(entries[17].key, "ArbresPlanté_0_0");
  EXPECT_EQ(entries[52].key, "ArbresPlanté_0_35");
  EXPECT_EQ(entries[53].key, "nombreArbreAdult_1");
  // The last key of the last sector: 13 + 11 * 40 + 39 = 492. The fire keys come after all the
  // sectors.
  EXPECT_EQ(entries[492].key, "ArbresPlanté_11_35");
  EXPECT_EQ(entries[493].key, "RisqueIncendi");
  EXPECT_EQ(entries[494].key, "DernierIncendi");
  EXPECT_EQ(entries[495].key, "IncendiEnCours");
  EXPECT_EQ(entries[496].key, "TailleIncendi");
  EXPECT_EQ(entries[497].key, "SecteurIncendi");
  EXPECT_EQ(entries[4].type, PrefType::Float);
  // The open flag of a sector is a bool in the state but is stored as an int.
  EXPECT_EQ(entries[16].type, PrefType::Int);
}

TEST(ForestRecord, ASavedStateReadsBackWhole) {
  ForestState s;
  SetUpNewGame(test::SourceForestTables(), s, 2, 3);
  s.Semaine = 77;
  s.PrixArbre = 4.12f;
  s.Entamé[9] = true;
  s.ArbresPlanté[11][0] = 1234;
  s.FauneParSecteur[6] = 33.3f;
  auto prefs = Preferences::InMemory();
  ForestRecord().Save(s, *prefs);
  ForestState lu;
  ForestRecord().Load(lu, *prefs);
  EXPECT_EQ(lu.Semaine, 77);
  EXPECT_FLOAT_EQ(lu.PrixArbre, 4.12f);
  EXPECT_TRUE(lu.Entamé[9]);
  EXPECT_FALSE(lu.Entamé[8]);
  EXPECT_EQ(lu.ArbresPlanté[11][0], 1234);
  EXPECT_FLOAT_EQ(lu.FauneParSecteur[6], 33.3f);
  EXPECT_EQ(lu.demandeNormalHebdo, 24000);
  EXPECT_EQ(lu.nombreArbreAdult, s.nombreArbreAdult);
  EXPECT_EQ(lu.RisqueIncendi, 7);
}

TEST_F(ForestTest, ANewGameResetsThePerGameKeysAndCountsTheGame) {
  // Leftovers of an earlier game, with action keys from both ends of the list, to show that the
  // reset reaches them all the same.
  h.prefs().SetString("Action_38", "Ok");
  h.prefs().SetString("Action_0", "Ok");
  h.prefs().SetInt("DollarDépensés", 55);
  h.prefs().SetInt("NombrePartieJoué_Forêt", 4);
  Load();
  EXPECT_EQ(Str("Action_0"), "false");
  EXPECT_EQ(Str("Action_38"), "false");
  EXPECT_EQ(Int("DollarDépensés"), 0);
  // From 100, the first week has lowered the wildlife record to its average.
  EXPECT_EQ(Int("PireEtatFaune"), FauneMoyenne(forêt().forêt));
  EXPECT_EQ(Int("Gagné_Incendi"), 0);
  EXPECT_EQ(Int("NombrePartieJoué_Forêt"), 5);
  // Five games started are not enough for this bonus; the next load makes it the sixth and unlocks
  // it.
  EXPECT_NE(Str("Bonus_Forêt_2"), "true");
  Load();
  EXPECT_EQ(Str("Bonus_Forêt_2"), "true");
}

TEST_F(ForestTest, AResumedHardGameRestoresItsRecordAndMovesOnOneWeek) {
  ForetMainScript& f = Play(2);
  f.forêt.RisqueIncendi = 33;
  f.forêt.EmissionDeCo2 = 71;
  f.forêt.PourcentageArbreCoupé = 62.5f;
  // Writes the three values set above to the save. Without it the resume would read the record as
  // the week before had left it.
  f.Calcul();
  const int semaine = f.forêt.Semaine;
  h.prefs().SetInt("Dificulté", 2);
  ForetMainScript& g = Resume();
  EXPECT_FALSE(g.TutoEnCours);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_FLOAT_EQ(g.forêt.facteurDifficulté, 1.5f);
  EXPECT_EQ(g.forêt.RisqueIncendi, 33);
  EXPECT_FLOAT_EQ(g.forêt.EmissionDeCo2, 71);
  // The slider runs from 0 to 1 and the share from 0 to 100, so 62.5 must put it at 0.625.
  EXPECT_FLOAT_EQ(h.Object("SlidePourcentage").Get<Slider>()->value, 0.625f);
  EXPECT_FLOAT_EQ(g.forêt.PourcentageArbreCoupé, 62.5f);
  // Loading a saved game runs a week straight away.
  EXPECT_EQ(g.forêt.Semaine, semaine + 1);
  EXPECT_EQ(h.TextOf("txt_Date"), Txt("Semaine") + std::to_string(semaine + 1));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ForestTest, AnyOtherSavedModeStartsANewForestGame) {
  for (const char* charger : {"Océan", "false", ""}) {
    // A week of 40 in the save tells the two outcomes apart: a resumed game would go on from
    // there, a new one shows week 1.
    h.prefs().SetInt("Semaine", 40);
    h.prefs().SetString("Charger", charger);
    h.LoadScene("Forêt 4");
    h.Frames(1);
    EXPECT_EQ(forêt().forêt.Semaine, 1) << charger;
    // Once started, the new game marks itself as the one to resume.
    EXPECT_EQ(Str("Charger"), "Forêt");
  }
}

TEST_F(ForestTest, ASavedGameWithoutADemandStartsANewGameWithOneWarning) {
  // Zero is tested beside a negative demand because it is also what an absent key reads as.
  for (int demande : {0, -5}) {
    h.prefs().SetString("Charger", "Forêt");
    h.prefs().SetInt("Semaine", 40);
    h.prefs().SetInt("demandeNormalHebdo", demande);
    // Emptied so that only the warnings of this load are counted.
    h.log().Clear();
    ForetMainScript& f = Resume();
    EXPECT_EQ(f.forêt.Semaine, 1) << demande;
    EXPECT_GT(f.forêt.demandeNormalHebdo, 0);
    // The tutorial is there only for a new game; a resumed one has none.
    EXPECT_NE(tutorial(), nullptr);
    int warnings = 0;
    for (const auto& line : h.log().Lines())
      if (line.level == LogLevel::Warning) {
        ++warnings;
        EXPECT_NE(line.text.find("demandeNormalHebdo"), std::string::npos) << line.text;
      }
    EXPECT_EQ(warnings, 1) << demande;
  }
}


// One stored number to try: the key it goes under, how to read it back from the state, and what
// the state should then hold.
struct StoredCase {
  const char* name;
  const char* key;
  // A double holds the int limits exactly as well as the large float values, so one field serves
  // both kinds of key.
  double stored;
  bool isFloat;
  std::function<double(const ForestState&)> read;
  double expected;  // a new normal game's value when the stored one cannot be held
};

// Runs one stored value per case, each in a game of its own.
class ForestStoredValues : public ForestTest, public ::testing::WithParamInterface<StoredCase> {};

// A save edited by hand may hold any number. One the game cannot hold reads as a new game holds
// it, with a warning naming the key; one it can hold (dollars below zero, a full sector) stays.
// The weeks then run on without any sum overflowing.
TEST_P(ForestStoredValues, AValueTheGameCannotHoldReadsAsANewGameWithAWarning) {
  const StoredCase& c = GetParam();
  // Playing first leaves a complete and valid record, so the key changed next is the only odd one
  // in it.
  Play();
  h.prefs().SetString("Charger", "Forêt");
  if (c.isFloat)
    h.prefs().SetFloat(c.key, static_cast<float>(c.stored));
  else
    h.prefs().SetInt(c.key, static_cast<int>(c.stored));
  h.log().Clear();
  h.LoadScene("Forêt 4");
  // Read before the first frame, while the loaded values are still untouched by a week. A fire
  // sector of 12 reads as 0, since sectors run from 0 to 11, but -5 dollars stay -5.
  EXPECT_DOUBLE_EQ(c.read(forêt().forêt), c.expected);
  // The value was kept when the expected one equals the stored one. A float is narrowed first, as
  // the store does, or its rounding would count as a difference. The warning must appear exactly
  // when the value was not kept.
  const bool tenu = c.expected == (c.isFloat ? static_cast<double>(static_cast<float>(c.stored)) : c.stored);
  EXPECT_EQ(h.log().Contains(LogLevel::Warning, c.key), !tenu);
  h.Frames(1);
  ASSERT_TRUE(h.Press("ForetMainScript.Vitesse2"));
  const int semaine = forêt().forêt.Semaine;
  // Three more weeks must pass at the faster speed. A lost game also counts, because some kept
  // values may lead to one.
  EXPECT_TRUE(h.Until([&] { return forêt().forêt.Semaine >= semaine + 3 || h.Shown("go_Perdu"); }, 200));
}

// The int limits, written as doubles to fit the stored field.
constexpr double kMax = 2147483647;
constexpr double kMin = -2147483648.0;

INSTANTIATE_TEST_SUITE_P(
    Forest, ForestStoredValues,
    ::testing::Values(
        StoredCase{"WeekAtTheLimit", "Semaine", kMax, false, [](const ForestState& s) { return s.Semaine; }, 0},
        StoredCase{"WeekFarOn", "Semaine", 10'000'000, false, [](const ForestState& s) { return s.Semaine; }, 10'000'000},
        StoredCase{"DollarsAtTheLowLimit", "Dollar", kMin, false, [](const ForestState& s) { return s.Dollar; }, 11},
        StoredCase{"DollarsBelowZero", "Dollar", -5, false, [](const ForestState& s) { return s.Dollar; }, -5},
        StoredCase{"CompaniesForAtTheLimit", "EntrepriseOk", kMax, false, [](const ForestState& s) { return s.EntrepriseOk; }, 20},
        StoredCase{"CompaniesAgainstBelowZero", "EntrepriseMauvais", -1, false,
                   [](const ForestState& s) { return s.EntrepriseMauvais; }, 80},
        StoredCase{"CutFarAboveTheDemand", "PourcentageArbreCoupé", 1e30, true,
                   [](const ForestState& s) { return s.PourcentageArbreCoupé; }, 100},
        StoredCase{"PriceFarBelowZero", "PrixArbre", -1e38, true, [](const ForestState& s) { return s.PrixArbre; },
                   static_cast<double>(3.49f)},
        StoredCase{"TemperatureFarUp", "température", 3e38, true, [](const ForestState& s) { return s.température; }, 15},
        StoredCase{"SectorBelowZero", "nombreArbreSecteur_0", kMin, false,
                   [](const ForestState& s) { return s.nombreArbreSecteur[0]; }, 500000},
        StoredCase{"SectorFull", "nombreArbreSecteur_0", 500000, false,
                   [](const ForestState& s) { return s.nombreArbreSecteur[0]; }, 500000},
        StoredCase{"YoungTreesAtTheLimit", "ArbresPlanté_0_5", kMax, false,
                   [](const ForestState& s) { return s.ArbresPlanté[0][5]; }, 500},
        StoredCase{"WildlifeFarUp", "FauneParSecteur_3", 1e38, true, [](const ForestState& s) { return s.FauneParSecteur[3]; },
                   50},
        StoredCase{"ShortfallAtTheLowLimit", "ArbreManque", kMin, false, [](const ForestState& s) { return s.ArbreManque; }, 0},
        StoredCase{"ShortfallAtItsFloor", "ArbreManque", -100000, false, [](const ForestState& s) { return s.ArbreManque; },
                   -100000},
        StoredCase{"PlantingAtTheLimit", "arbresPlantésHebdo", kMax, false,
                   [](const ForestState& s) { return s.arbresPlantésHebdo; }, 9000},
        StoredCase{"FireRiskAtTheLowLimit", "RisqueIncendi", kMin, false, [](const ForestState& s) { return s.RisqueIncendi; },
                   10},
        StoredCase{"WeeksSinceTheLastFireBelowZero", "DernierIncendi", -3, false,
                   [](const ForestState& s) { return s.DernierIncendi; }, 0},
        StoredCase{"FireTooBig", "TailleIncendi", 50, false, [](const ForestState& s) { return s.TailleIncendi; }, 0},
        StoredCase{"FireInNoSector", "SecteurIncendi", 12, false, [](const ForestState& s) { return s.SecteurIncendi; }, 0},
        StoredCase{"EmissionsFarUp", "EmissionDeCo2", 3e38, true, [](const ForestState& s) { return s.EmissionDeCo2; }, 80},
        StoredCase{"DemandAtTheLimit", "demandeNormalHebdo", kMax, false,
                   [](const ForestState& s) { return s.demandeNormalHebdo; }, 20000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestTest, CountersEditedToTheLimitStayThereInsteadOfWrapping) {
  ForetMainScript& f = Play();
  // Both counters stand at the largest int, so adding the price of the purchase or one more fire
  // would overflow.
  h.prefs().SetInt("DollarDépensés", 2147483647);
  h.prefs().SetInt("Gagné_Incendi", 2147483647);
  f.forêt.Dollar = 50;
  f.Action();
  f.SimplePushed();
  f.Click(0);
  f.Acheter();
  f.forêt.TailleIncendi = 4;
  f.DébutIncendi();
  f.EteindreIncendi();
  EXPECT_EQ(Int("DollarDépensés"), 2147483647);
  EXPECT_EQ(Int("Gagné_Incendi"), 2147483647);
  h.prefs().SetInt("PartiesGagnés_Forêt", 2147483647);
  // Counts one more win. The bonus for many wins must still unlock from a counter that no longer
  // moves.
  f.Récompense(0, 0);
  EXPECT_EQ(Int("PartiesGagnés_Forêt"), 2147483647);
  EXPECT_EQ(Str("Bonus_Forêt_5"), "true");
  h.prefs().SetInt("NombrePartieJoué_Forêt", 2147483647);
  Load();
  EXPECT_EQ(Int("NombrePartieJoué_Forêt"), 2147483647);
  EXPECT_EQ(Str("Bonus_Forêt_2"), "true");
}

// A game that stops with the action panel still open, or right after a fire, resumes with what
// the player paid for: the price, the purchase and its effects, or the fire's cost and losses.
TEST_F(ForestTest, AGameStoppedRightAfterAPurchaseOrAFireResumesWithItsEffects) {
  ForetMainScript& f = Play();
  f.forêt.Dollar = 30;
  const int plantés = f.forêt.arbresPlantésHebdo;
  const int pour = f.forêt.EntrepriseOk;
  f.Action();
  f.SimplePushed();
  f.Click(0);
  f.Acheter();
  // Read before the fire saves again: the purchase itself must have saved its effects, not only
  // the price paid.
  EXPECT_EQ(Int("arbresPlantésHebdo"), plantés + 1000) << "saved by the purchase";
  EXPECT_GE(Int("EntrepriseOk"), pour + 1) << "saved by the purchase";
  f.forêt.TailleIncendi = 4;
  f.forêt.SecteurIncendi = 2;
  const int adultes = f.forêt.nombreArbreAdult[2];
  f.DébutIncendi();
  f.EteindreIncendi();
  EXPECT_EQ(Int("arbresPlantésHebdo"), plantés + 1000);
  EXPECT_GE(Int("EntrepriseOk"), pour + 1);
  EXPECT_EQ(Int("Dollar"), 30 - 3 - 4);
  EXPECT_EQ(Int("nombreArbreAdult_2"), static_cast<int>((1 - 4.0f / 400) * static_cast<float>(adultes)));
  EXPECT_EQ(Str("Action_0"), "Ok");
}

// A game that stops while the fire panel waits comes back with the same fire waiting: quitting
// is no way to dodge its loss, and the fire is not counted twice.
TEST_F(ForestTest, AGameStoppedDuringAFireResumesWithTheSameFireWaiting) {
  ForetMainScript& f = Play();
  f.forêt.TailleIncendi = 6;
  f.forêt.SecteurIncendi = 4;
  f.DébutIncendi();
  f.Calcul();
  const std::string message = h.TextOf("txt_Incendi");
  const int semaine = f.forêt.Semaine;
  const int pour = f.forêt.EntrepriseOk;
  ForetMainScript& g = Resume();
  EXPECT_TRUE(h.Shown("go_Incendi"));
  EXPECT_EQ(h.TextOf("txt_Incendi"), message);
  // No week passes while the fire waits for its answer, and the top bar shows the week it waits in.
  h.Frames(40);
  EXPECT_EQ(g.forêt.Semaine, semaine);
  EXPECT_EQ(g.forêt.EntrepriseOk, pour);
  EXPECT_EQ(h.TextOf("txt_Date"), g.str_Semaine + std::to_string(semaine));
  EXPECT_EQ(h.TextOf("txt_CoûtIncendie"), "6\u00a0$");
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Int("Gagné_Incendi"), 1);
  const int adultes = g.forêt.nombreArbreAdult[4];
  ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
  EXPECT_LT(g.forêt.nombreArbreAdult[4], adultes);
  EXPECT_EQ(TimeScale(), 1);
  Resume();
  EXPECT_FALSE(h.Shown("go_Incendi"));
  EXPECT_EQ(TimeScale(), 1);
}

// The weeks since the last fire go on counting across a resume, so the wait between two fires
// cannot be restarted by quitting. A save from before this count was kept starts it from 0.
TEST_F(ForestTest, TheWaitBetweenFiresGoesOnAcrossAResume) {
  ForetMainScript& f = Play();
  f.forêt.DernierIncendi = 20;
  f.Calcul();
  // The saved 20 and the week that the resume runs give 21.
  EXPECT_EQ(Resume().forêt.DernierIncendi, 21);
  // An absent key reads as 0, as these do in an older save.
  for (const char* key : {"DernierIncendi", "IncendiEnCours", "TailleIncendi", "SecteurIncendi"}) h.prefs().SetInt(key, 0);
  ForetMainScript& g = Resume();
  // From 0, the week of the resume brings the count to 1, and no fire is waiting.
  EXPECT_EQ(g.forêt.DernierIncendi, 1);
  EXPECT_FALSE(h.Shown("go_Incendi"));
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace bv::test
