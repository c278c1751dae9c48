// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <vector>

#include "ocean/ocean_model.h"
#include "ocean_fixture.h"
#include "platform/preferences_text.h"
#include "platform/random.h"
#include "shared/forecast.h"

namespace bv::test {
namespace {

// The median of the ocean state after 30 days over the forecast's seeded runs, worked out
// here step by step rather than through the forecast's own helpers.
float MedianByHand(const OceanState& start, const OceanContext& context) {
  std::vector<float> values;
  for (int n = 0; n < kForecastRuns; ++n) {
    // Each run has its own fixed seed, so the same start gives the same values every time. The
    // cast makes the addition 64 bits wide.
    Random random(kForecastSeed + static_cast<std::uint64_t>(n));
    OceanState s = start;
    // The start may have just been changed by an action, so the derived figures are brought up to
    // date before the first day draws on them.
    OceanRecompute(s);
    for (int day = 0; day < 30; ++day) {
      OceanEvolution(s, random, context);
      OceanRecompute(s);
    }
    values.push_back(s.Océan);
  }
  std::sort(values.begin(), values.end());
  // The mean of the two middle values, which is the median only for an even number of runs: with 4
  // runs it would average indexes 1 and 2.
  return (values[kForecastRuns / 2 - 1] + values[kForecastRuns / 2]) / 2;
}

TEST_F(OceanTest, TheForecastIsTheMedianOfTheRealDaysWithAndWithoutTheAction) {
  Ocean& o = Quiet();
  o.state.Jour = 12;
  o.state.Dollar = 9;
  h.prefs().SetInt("DollarDépensés", 120);
  const OceanContext context = o.Contexte();
  ASSERT_EQ(context.dollarsSpent, 120);
  OceanState bought = o.state;
  // The effects go to a copy, so o.state remains the start of the forecast without the action.
  o.EffetsAction(bought, 0, 3);

  const Forecast f = o.Prévision(0, 3);
  EXPECT_EQ(f.without, MedianByHand(o.state, context));
  // Exact equality holds because both sides use the same seeds and steps. The action costs 3, so
  // the dollars spent rise from 120 to 123 in this context.
  EXPECT_EQ(f.with, MedianByHand(bought, {context.bonus, 123}));
  // Action 0 takes plastic out of the sea: the ocean is better off with it.
  EXPECT_GT(f.with, f.without + 1);
}

TEST_F(OceanTest, ShowingTheForecastLeavesTheGameItsDrawsAndItsStoreAsTheyWere) {
  Ocean& o = Quiet();
  o.Action();
  const OceanState before = o.state;
  const auto stored = h.prefs().All();
  // A copy of the generator, not a reference: if Click took a draw from the game's own, the two
  // would no longer give the same next number.
  Random next = h.engine().random();
  o.Click(0);
  EXPECT_EQ(h.engine().random().Range(0, 1 << 30), next.Range(0, 1 << 30));
  // The loop below only visits keys that existed before, so the size is what catches a key added
  // by the forecast.
  EXPECT_EQ(h.prefs().All().size(), stored.size());
  for (const auto& [key, value] : stored) EXPECT_TRUE(preferences_text::IdenticalValues(h.prefs().All().at(key), value)) << key;
  EXPECT_EQ(o.state.Dollar, before.Dollar);
  EXPECT_EQ(o.state.Polution, before.Polution);
  EXPECT_EQ(o.state.Jour, before.Jour);
}

TEST_F(OceanTest, TheForecastLineSaysBothFiguresInThePlayersLanguage) {
  Ocean& o = Quiet();
  o.Action();
  o.state.Dollar = 3;
  o.Click(0);
  const Forecast f = o.Prévision(0, 3);
  const std::string line = "État de l’océan dans 30\u00a0jours\u00a0: " + std::to_string(WholePercent(f.with)) + "\u00a0% (sans\u00a0: " +
                           std::to_string(WholePercent(f.without)) + "\u00a0%)";
  EXPECT_NE(h.TextOf("GDescription").find(line), std::string::npos) << h.TextOf("GDescription");
}

// In both drawn cases the video halves the risk of failure: 30 % becomes 15 %, hence 85 % success,
// and 10 % becomes 5 %, hence 95 %.
struct OddsCase {
  int action;
  const char* french;
  bool drawn;  // the confirmation says the outcome is drawn
};

class OceanOddsTest : public OceanTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(OceanOddsTest, ARiskyActionShowsItsOddsPlainAndAfterAVideo) {
  Ocean& o = Quiet();
  o.Action();
  o.RiquéPushed();
  o.AfficherRisqué(GetParam().action);
  EXPECT_NE(h.TextOf("GDescription").find(GetParam().french), std::string::npos) << h.TextOf("GDescription");
  // Enough dollars for the purchase to reach its confirmation text.
  o.state.Dollar = 50;
  o.VeuxAcheterRisqué();
  // Compared with the flag rather than merely expected true, so an action without a draw must also
  // not claim to have one.
  EXPECT_EQ(h.TextOf("txt_RisquéCorps").starts_with("Le résultat de cette action est tiré au sort"), GetParam().drawn)
      << h.TextOf("txt_RisquéCorps");
  EXPECT_EQ(h.Shown("PubRisqué"), GetParam().drawn) << "a video only where there is a draw to make safer";
}

// Action 8 fails on 3 draws in 10, 22 on 1, and 20 never fails, so it is not presented as a draw.
INSTANTIATE_TEST_SUITE_P(Actions, OceanOddsTest,
                         ::testing::Values(OddsCase{8, "70\u00a0% de réussite, 85\u00a0% après une vidéo", true},
                                           OddsCase{22, "90\u00a0% de réussite, 95\u00a0% après une vidéo", true},
                                           OddsCase{20, "Sans tirage au sort\u00a0: cette action réussit toujours.", false}),
                         [](const auto& info) { return "Action" + std::to_string(info.param.action); });

}  // namespace
}  // namespace bv::test
