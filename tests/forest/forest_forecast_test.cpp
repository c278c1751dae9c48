// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <vector>

#include "forest/forest_model.h"
#include "forest_fixture.h"
#include "platform/random.h"

namespace bv::test {
namespace {

// The median of a gauge after 8 weeks over the forecast's seeded runs, sorted here in full.
float MedianByHand(const ForestState& start, const ForestContext& context, float ForestState::*gauge) {
  std::vector<float> values;
  for (int n = 0; n < kForecastRuns; ++n) {
    // Run n is seeded with kForecastSeed + n, so each call replays the same set of seeds; that is
    // what lets the results be compared with the scene's forecast by exact equality.
    Random random(kForecastSeed + static_cast<std::uint64_t>(n));
    values.push_back(ForestAfter(start, random, context, 8).*gauge);
  }
  std::sort(values.begin(), values.end());
  // Averages the two middle values, which is the median of an even number of runs: with 100 runs,
  // sorted values 49 and 50 counting from 0.
  return (values[kForecastRuns / 2 - 1] + values[kForecastRuns / 2]) / 2;
}

TEST_F(ForestTest, TheForecastIsTheMedianOfTheRealWeeksWithAndWithoutTheAction) {
  ForetMainScript& f = Play();
  // A thinned forest, so that its state can move within eight weeks.
  for (int& arbres : f.forêt.nombreArbreSecteur) arbres = 250000;
  const ForestContext context = f.Contexte();
  ForestState bought = f.forêt;
  // Rebuilds the purchase on a copy. The price has to move in two places, out of Dollar here and
  // into dollarsSpent below, because the weekly income draw depends on both the dollars held and
  // those spent.
  bought.Dollar -= 5;
  AppliquerAction(bought, f.ChangementsDe(36));
  ForestContext paid = context;
  paid.dollarsSpent += 5;

  const auto p = f.Prévision(36, 5);
  // The "without" side starts from the live state, read after Prévision has returned, so it also
  // fails if the forecast altered the gauges it began from.
  EXPECT_EQ(p.forêt.without, MedianByHand(f.forêt, context, &ForestState::EtatDeLaForêt));
  EXPECT_EQ(p.forêt.with, MedianByHand(bought, paid, &ForestState::EtatDeLaForêt));
  EXPECT_EQ(p.influence.without, MedianByHand(f.forêt, context, &ForestState::Influence));
  EXPECT_EQ(p.influence.with, MedianByHand(bought, paid, &ForestState::Influence));
  // Action 36 wins two hundred companies over.
  EXPECT_GT(p.influence.with, p.influence.without);
}

TEST_F(ForestTest, TheForecastWeeksAreTheScenesWeeks) {
  ForetMainScript& f = Play();
  const ForestState start = f.forêt;
  // The generator is copied before the week runs, so the forecast and the scene meet the same
  // draws and their results can be compared exactly.
  Random copy = h.engine().random();
  const ForestState forecast = ForestAfter(start, copy, f.Contexte(), 1);
  NextWeek();
  EXPECT_EQ(f.forêt.Semaine, forecast.Semaine);
  EXPECT_EQ(f.forêt.Influence, forecast.Influence);
  EXPECT_EQ(f.forêt.EtatDeLaForêt, forecast.EtatDeLaForêt);
  EXPECT_EQ(f.forêt.nombreArbreSecteur, forecast.nombreArbreSecteur);
  EXPECT_EQ(f.forêt.PrixArbre, forecast.PrixArbre);
}

TEST_F(ForestTest, ShowingTheForecastLeavesTheGameAndItsDrawsAsTheyWere) {
  ForetMainScript& f = Play();
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.SimplePushed"));
  const ForestState before = f.forêt;
  const auto stored = h.prefs().All().size();
  // A copy taken before the click marks where the engine's sequence stands. If showing the
  // forecast used up even one engine draw, the two draws compared below would come from different
  // positions; the range of 2^30 numbers makes a chance match very unlikely.
  Random next = h.engine().random();
  ASSERT_TRUE(h.Press("ForetMainScript.Click(0)"));
  EXPECT_EQ(h.engine().random().Range(0, 1 << 30), next.Range(0, 1 << 30));
  EXPECT_EQ(h.prefs().All().size(), stored);
  EXPECT_EQ(f.forêt.Dollar, before.Dollar);
  EXPECT_EQ(f.forêt.arbresPlantésHebdo, before.arbresPlantésHebdo);
  EXPECT_EQ(f.forêt.nombreArbreSecteur, before.nombreArbreSecteur);
}

struct OddsCase {
  int action;
  // Text expected somewhere in the action's description. A video halves the chance of a setback:
  // 30% becomes 15% for action 17, so 70% success rises to 85%. The non-breaking spaces must match
  // too.
  const char* french;
  bool drawn;  // the confirmation says the outcome is drawn
};

class ForestOddsTest : public ForestTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(ForestOddsTest, ARiskyActionShowsItsOddsPlainAndAfterAVideo) {
  ForetMainScript& f = Play();
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.RiquéPushed"));
  f.AfficherRisqué(GetParam().action);
  EXPECT_NE(h.TextOf("ActionDescription").find(GetParam().french), std::string::npos) << h.TextOf("ActionDescription");
  f.forêt.Dollar = 50;
  f.VeuxAcheterRisqué();
  // Both checks compare with the flag, so an action without a draw must show neither the draw
  // sentence nor the video offer.
  EXPECT_EQ(h.TextOf("txt_RisquéCorps").starts_with("Le résultat de cette action est tiré au sort"), GetParam().drawn)
      << h.TextOf("txt_RisquéCorps");
  EXPECT_EQ(h.Shown("PubRisqué"), GetParam().drawn) << "a video only where there is a draw to make safer";
}

// Action 17 has three setbacks in ten draws, 25 one, and 23 always succeeds, so it is not presented as a draw.
INSTANTIATE_TEST_SUITE_P(Actions, ForestOddsTest,
                         ::testing::Values(OddsCase{17, "70\u00a0% de réussite, 85\u00a0% après une vidéo", true},
                                           OddsCase{25, "90\u00a0% de réussite, 95\u00a0% après une vidéo", true},
                                           OddsCase{23, "Sans tirage au sort\u00a0: cette action réussit toujours.", false}),
                         [](const auto& info) { return "Action" + std::to_string(info.param.action); });

}  // namespace
}  // namespace bv::test
