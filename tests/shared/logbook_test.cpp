// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's chart of a game's history: its lines, its marks and what they say, its legend
// in each language, and the picture it draws.

#include "shared/logbook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/chart_drawer.h"
#include "platform/drawing_test_support.h"
#include "platform/field_types.h"
#include "shared/language_reader.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Builds histories row by row, has FillLogbookChart turn one game's rows into lines, marks and
// legends, and compares the texts and values with what each language should show. Tick rows supply
// the figures and purchase rows the marks, while the words come from a LanguageReader filled from
// this dictionary. PurchaseLabels instead loads the real scenes and uses their own texts. The last
// test draws a chart to a file and compares it with a stored picture. The English part here is
// deliberately shorter, so that missing words can be tested.
const char* kDictionary = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <language name="Français">
    <Jour>Jour </Jour>
    <Journal_Temps>Jours</Journal_Temps>
    <Journal_Échelle>Chaque courbe va de son minimum à son maximum</Journal_Échelle>
    <Journal_Vide>Rien encore</Journal_Vide>
    <Journal_Océan>Océan</Journal_Océan>
    <Journal_Dollar>Dollars</Journal_Dollar>
    <Journal_Influence>Influence</Journal_Influence>
    <Journal_Faune>Faune</Journal_Faune>
    <Journal_Polution>Pollution</Journal_Polution>
    <Journal_Température>Température (°C)</Journal_Température>
    <Journal_Lecture>Les pourcentages se lisent de 0 à 100</Journal_Lecture>
    <Journal_Réchauffement>Réchauffement (°C)</Journal_Réchauffement>
    <Journal_LimiteRéchauffement>perdu au-delà de +3 °C</Journal_LimiteRéchauffement>
    <Journal_Échec>échec</Journal_Échec>
    <Act_Titre_0>Plages</Act_Titre_0>
    <Act_Titre_32>Plastique</Act_Titre_32>
  </language>
  <language name="English">
    <Jour>Day </Jour>
    <Journal_Océan>Ocean</Journal_Océan>
    <Journal_Dollar>Dollars</Journal_Dollar>
    <Act_Titre_0>Beaches</Act_Titre_0>
    <Act_Titre_32>Plastic</Act_Titre_32>
  </language>
</dictionary>)";

// The names serve twice: they match the figure names in the history rows, and with Journal_ in
// front they give the legend's dictionary key, so Dollar is shown as Dollars.
constexpr LogbookFigure kTwoFigures[] = {{"Océan", {0, 0, 1, 1}, ChartMarker::Circle, ChartDash::Solid},
                                         {"Dollar", {1, 0, 0, 1}, ChartMarker::Square, ChartDash::Dashed}};

// The keys must be listed before Read, which keeps only wanted ones. Read takes no preferences, so
// the language is set by hand afterwards.
LanguageReader Texts(int language) {
  LanguageReader r;
  r.Références = {"Jour",          "Journal_Temps",     "Journal_Échelle", "Journal_Vide",        "Journal_Océan",
                  "Journal_Dollar", "Journal_Influence", "Journal_Faune",   "Journal_Polution",    "Journal_Température", "Journal_Lecture", "Journal_Réchauffement", "Journal_LimiteRéchauffement",
                  "Journal_Échec",  "Act_Titre_0",       "Act_Titre_32"};
  r.Read({"lang/test.xml", kDictionary});
  r.currentLanguage = language;
  return r;
}

// A tick row carries figures and an empty label; purchase rows do the reverse, with a label and no
// figures.
HistoryRow Tick(int game, int tick, float ocean, float dollars) {
  return {game, tick, "tick", "", {{"Océan", ocean}, {"Dollar", dollars}}};
}

TEST(LogbookChart, OneLinePerFigureOnTheTicksAndOneMarkPerTickWithPurchases) {
  History history;
  const int other = history.NewGame("Forêt");
  const int game = history.NewGame("Océan");
  history.Append(Tick(game, 1, 40.26f, 12));
  // Same tick, different game: if rows weren't filtered by game, 99 would become the maximum of
  // both lines.
  history.Append(Tick(other, 1, 99, 99));
  history.Append(Tick(game, 2, 43, 8));
  history.Append({game, 2, "simple", "0", {}});
  // The part before the colon picks the title Act_Titre_32, the part after it the outcome. Sharing
  // tick 2 with the purchase above, it must join that mark and not add a second one.
  history.Append({game, 2, "risky", "32:failure", {}});
  // A resumed game runs the day it stopped on again: the later figures stand.
  history.Append(Tick(game, 3, 41, 9));
  // Replaces the row before it, so tick 3 appears once in times, with 45.5 and 10 in place of 41
  // and 9.
  history.Append(Tick(game, 3, 45.5f, 10));
  // A label that gives no index names nothing, so tick 3 gets no mark at all.
  history.Append({game, 3, "simple", "not a number", {}});
  Chart chart;
  FillLogbookChart(chart, history, game, kTwoFigures, Texts(0), {"Jour"});
  EXPECT_EQ(chart.times, (std::vector<float>{1, 2, 3}));
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].values, (std::vector<float>{40.26f, 43, 45.5f}));
  EXPECT_EQ(chart.series[1].values, (std::vector<float>{12, 8, 10}));
  // The legend gives the lowest and highest value, not the first and last, rounded to one decimal:
  // 40.26 reads 40,3. Whole values drop the decimal, as in 8 – 12 below.
  EXPECT_EQ(chart.series[0].legend, "Océan 40,3 – 45,5");
  EXPECT_EQ(chart.series[1].legend, "Dollars 8 – 12");
  EXPECT_EQ(chart.series[1].dash, ChartDash::Dashed);
  ASSERT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks[0].time, 2);
  EXPECT_EQ(chart.marks[0].label, "Jour 2\u00a0: Plages · Plastique (échec)");
  EXPECT_EQ(chart.timeLabel, "Jours");

  // Filling the same chart again must replace its content: the counts checked above would double
  // if lines or marks were appended.
  FillLogbookChart(chart, history, game, kTwoFigures, Texts(1), {"Jour"});
  EXPECT_EQ(chart.series[0].legend, "Ocean 40.3 – 45.5");
  EXPECT_EQ(chart.marks[0].label, "Day 2: Beaches · Plastic") << "no note where the dictionary has none";
}

// Figures counted and priced (trees, a price): each read against an axis of its own.
constexpr LogbookFigure kCountAndPrice[] = {
    {"Océan", {0, 0, 1, 1}, ChartMarker::Circle, ChartDash::Solid, LogbookScale::Count},
    {"Dollar", {1, 0, 0, 1}, ChartMarker::Square, ChartDash::Dashed, LogbookScale::Price}};

// Six million trees and a thousand days read as the player's language writes them, in the
// legend, in the label of a mark and under the time axis alike; a price keeps its cents.
TEST(LogbookChart, LargeFiguresAndTimesAreGroupedByThousandsInEachLanguage) {
  History history;
  const int game = history.NewGame("Forêt");
  // A float still holds 5395000.5 exactly, as halves are representable below 8388608, so the
  // expected 50 cents don't depend on rounding.
  history.Append(Tick(game, 1234, 6000000, 5395000.5f));
  history.Append({game, 1234, "simple", "0", {}});
  history.Append(Tick(game, 1300, 5807000, 12));
  Chart chart;
  struct Case {
    int language;
    const char* ocean;
    const char* dollars;
    const char* mark;
    const char* last;
  } cases[] = {{0, "Océan 5\u202f807\u202f000 – 6\u202f000\u202f000", "Dollars 12,00 – 5\u202f395\u202f000,50",
                "Jour 1\u202f234\u00a0: Plages", "1\u202f300"},
               {1, "Ocean 5,807,000 – 6,000,000", "Dollars 12.00 – 5,395,000.50", "Day 1,234: Beaches", "1,300"}};
  for (const Case& c : cases) {
    FillLogbookChart(chart, history, game, kCountAndPrice, Texts(c.language), {"Jour"});
    EXPECT_EQ(chart.series[0].legend, c.ocean);
    EXPECT_EQ(chart.series[1].legend, c.dollars);
    ASSERT_EQ(chart.marks.size(), 1u);
    EXPECT_EQ(chart.marks[0].label, c.mark);
    std::vector<std::string> texts;
    // The time axis gets its texts only when the chart is laid out, so the grouped day has to be
    // looked for there. Tick 1300 has no purchase, so its number can't come from a mark's label.
    for (const ChartLabel& t : LayOutChart(chart, {0, 0, 1920, 1080}, 1).Texts()) texts.push_back(t.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.last), 1) << "the last day under the axis";
  }
}

TEST(LogbookChart, AGameTheHistoryDoesNotHoldGivesAnEmptyChartThatSaysSo) {
  History history;
  const int game = history.NewGame("Océan");
  history.Append(Tick(game, 1, 50, 10));
  Chart chart;
  // A leftover selection from an earlier fill: kept, it would point past the end of the now empty
  // marks.
  chart.shownMark = 3;
  FillLogbookChart(chart, history, game + 7, kTwoFigures, Texts(0), {"Jour"});
  EXPECT_TRUE(chart.times.empty());
  EXPECT_TRUE(chart.marks.empty());
  EXPECT_EQ(chart.shownMark, -1);
  // The lines are still created without data, each with its name and the separating space but no
  // range.
  EXPECT_EQ(chart.series[0].legend, "Océan ");
  EXPECT_EQ(chart.emptyText, "Rien encore");
}

// What each kind of purchase reads as, with the game's own dictionaries.
struct LabelCase {
  // Also decides which main script the texts are taken from.
  const char* scene;
  int language;
  const char* kind;
  // An index, with an outcome after a colon for some kinds. The ocean writes a word such as
  // failure, the forest a result key such as Résultat_24_1.
  const char* label;
  // Empty when the row can't be named.
  const char* says;
};

// GoogleTest needs a distinct name for each case of a suite, so all four inputs go in. Without the
// language, for example, the two beach clean-up cases would share one.
std::string NameOf(const LabelCase& c) {
  return CaseName(std::string(c.scene) + " " + (c.language ? "en " : "fr ") + c.kind + " " + c.label);
}

class PurchaseLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PurchaseLabels, NameWhatWasBoughtAndHowItWent) {
  const LabelCase& c = GetParam();
  Harness h;
  // Stored before the scene loads, because the reader picks its language from this preference when
  // it reads the dictionary.
  h.prefs().SetInt("Langue", c.language);
  h.prefs().SetString("Charger", "false");
  h.LoadScene(c.scene);
  const bool ocean = std::string(c.scene) == "Océan 4";
  const LanguageReader& texts = ocean ? h.FindBehaviour<Ocean>()->texts : h.FindBehaviour<ForetMainScript>()->texts;
  // The row's game 1 and tick 4 don't show in the result: PurchaseLabel gives the purchase alone,
  // and the time in front belongs to the chart's mark.
  EXPECT_EQ(PurchaseLabel({1, 4, c.kind, c.label, {}}, texts, {ocean ? "Jour" : "Semaine"}), c.says);
}

// Forest results ending in _1 read as a failure and those in _2 as a success, while an empty
// outcome leaves the note off. Sectors are stored from 0 and shown from 1, so 2 reads as Secteur
// 3. The last cases cover a negative index, no index, one too large for a 32-bit int and an
// unknown kind: each must give an empty text.
INSTANTIATE_TEST_SUITE_P(
    BothGames, PurchaseLabels,
    ::testing::Values(LabelCase{"Océan 4", 0, "simple", "0", "Nettoyage de plages"},
                      LabelCase{"Océan 4", 1, "simple", "0", "Beach clean-ups"},
                      LabelCase{"Océan 4", 0, "risky", "32:failure", "Interdire le plastique jetable (échec)"},
                      LabelCase{"Océan 4", 1, "risky", "32:success", "Ban single-use plastics (succeeded)"},
                      LabelCase{"Océan 4", 0, "risky", "32:best", "Interdire le plastique jetable (grande réussite)"},
                      LabelCase{"Océan 4", 0, "initiative", "2", "Semaine zéro déchet"},
                      LabelCase{"Océan 4", 1, "initiative-refused", "1", "Oil spill (turned down)"},
                      LabelCase{"Forêt 4", 0, "general", "0", "Reboisement mélangé"},
                      LabelCase{"Forêt 4", 1, "risky", "24:Résultat_24_2", "Regional climate plan (succeeded)"},
                      LabelCase{"Forêt 4", 0, "risky", "24:Résultat_24_1", "Plan climat régional (échec)"},
                      LabelCase{"Forêt 4", 0, "risky", "24:", "Plan climat régional"},
                      LabelCase{"Forêt 4", 0, "fire-out", "2", "Incendie éteint (Secteur 3)"},
                      LabelCase{"Forêt 4", 1, "fire-left", "11", "Fire left to burn (Sector 12)"},
                      // Written by hand into the store: nothing to name.
                      LabelCase{"Forêt 4", 0, "simple", "-1", ""}, LabelCase{"Forêt 4", 0, "simple", "", ""},
                      LabelCase{"Forêt 4", 0, "simple", "99999999999", ""},
                      LabelCase{"Océan 4", 0, "bribe", "3", ""}),
    [](const auto& info) { return NameOf(info.param); });

// A fixed history, drawn at a fixed size with a mark's label shown, gives the stored picture
// (with the texts of this file, so that a change of the game's wording leaves it as it is).
TEST(LogbookChart, AFixedHistoryDrawsTheStoredPicture) {
  History history;
  const int game = history.NewGame("Océan");
  for (int day = 1; day <= 40; ++day) {
    const auto t = static_cast<float>(day);
    // Plain formulas of the day, with nothing random, so that each run draws the same curves. The
    // dollars jump about between 10 and 22: day 1 gives 17, day 2 gives 11.
    history.Append({game, day, "tick", "",
                    {{"Océan", 40 + t + 5 * std::sin(t / 4)},
                     {"Influence", 50 - t / 2},
                     {"Faune", 60 + 10 * std::cos(t / 6)},
                     {"Polution", 70 - t},
                     {"Température", 17.5f + t / 50},
                     {"Dollar", static_cast<float>(10 + (day * 7) % 13)}}});
    if (day == 9) history.Append({game, day, "simple", "0", {}});
    if (day == 22) history.Append({game, day, "risky", "32:failure", {}});
  }
  Chart chart;
  FillLogbookChart(chart, history, game, Ocean::kFiguresJournal, Texts(0), {"Jour"});
  // Marks count from 0 in time order: 0 is the purchase of day 9, 1 the failed one of day 22. It
  // is set after the fill, which can put shownMark back to -1.
  chart.shownMark = 1;
  ScratchDir dir;
  std::string error;
  // The picture must exist before it can be compared, so a failed save ends the test here with its
  // reason.
  ASSERT_TRUE(SaveChartPicture(chart, 960, 540, DataDir() / "art", dir.path() / "logbook.png", error)) << error;
  EXPECT_EQ(DifferenceFromGolden(dir.path() / "logbook.png", "logbook.png"), "");
}

}  // namespace
}  // namespace bv::test
