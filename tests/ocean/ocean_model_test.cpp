// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_model.h"
#include "support/game_tables.h"

#include "ocean/ocean_fixture.h"

namespace bv::test {
namespace {

void ExpectSameState(const OceanState& a, const OceanState& b) {
  EXPECT_EQ(a.Jour, b.Jour);
  EXPECT_EQ(a.Dollar, b.Dollar);
  EXPECT_EQ(a.DernièreAction, b.DernièreAction);
  EXPECT_FLOAT_EQ(a.Faune, b.Faune);
  EXPECT_FLOAT_EQ(a.Polution, b.Polution);
  EXPECT_FLOAT_EQ(a.ONG, b.ONG);
  EXPECT_FLOAT_EQ(a.température, b.température);
  EXPECT_FLOAT_EQ(a.Influence, b.Influence);
  EXPECT_FLOAT_EQ(a.Océan, b.Océan);
}

// The scene's days are the model's: the same state and the same draws give the same days, so
// the balance tool's games on the model alone are the scene's games.
TEST_F(OceanTest, TheSceneRunsTheModelsDays) {
  for (int difficulty : {0, 2}) {
    Ocean& o = Quiet(difficulty);
    h.prefs().SetInt("Bonus_Océan_Actuel", 2);  // the bonus that draws a second time
    OceanState model = o.state;
    Random draws = h.random();
    StartDay();
    // A warning pauses the days: it is closed at once, which draws nothing.
    ASSERT_TRUE(h.Until([&] {
      if (h.Shown("Infos")) o.CacherInformation();
      return o.state.Jour == 20;
    }, 2000)) << "day " << o.state.Jour;
    for (int day = 0; day < 20; ++day) {
      OceanDay(model, draws, {test::SourceOceanTables().BonusJours(2), 0});
      OceanRecompute(model);
    }
    ExpectSameState(o.state, model);
  }
}

TEST(OceanModel, ANewGameStartsFromItsDifficultysTableWithTheBonusOnTop) {
  const OceanState normal = OceanStart(test::SourceOceanTables(), 7);
  EXPECT_FLOAT_EQ(normal.FacteurDifficulté, 1);
  EXPECT_FLOAT_EQ(normal.Faune, 50);
  EXPECT_EQ(normal.Dollar, 12);
  OceanState hard = OceanStart(test::SourceOceanTables(), 2);
  EXPECT_FLOAT_EQ(hard.EmissionDeCo2, 85);
  ApplyStartBonus(test::SourceOceanTables(), hard, 7);
  EXPECT_FLOAT_EQ(hard.FacteurHumain, 78 * 0.8f);
}

struct LossCase {
  const char* name;
  float océan, influence, température;
  OceanLoss loss;
};

class OceanLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(OceanLossTest, TheOceanBeforeTheInfluenceAndTheWarmingOverAll) {
  OceanState s;
  s.Océan = GetParam().océan;
  s.Influence = GetParam().influence;
  s.température = GetParam().température;
  EXPECT_EQ(Loss(s), GetParam().loss);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, OceanLossTest,
    ::testing::Values(LossCase{"Healthy", 50, 50, 20.5f, OceanLoss::None},
                      LossCase{"OceanAtTen", 10, 5, 17.5f, OceanLoss::OceanState},
                      LossCase{"InfluenceAtTen", 10.05f, 10, 17.5f, OceanLoss::Influence},
                      LossCase{"WarmingAboveThree", 5, 5, 20.51f, OceanLoss::Warming}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
