// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_model.h"
#include "support/game_tables.h"
#include "support/income_draws.h"

#include "ocean/ocean_fixture.h"
#include "platform/rounding.h"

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
      OceanEvolution(model, draws, {test::SourceOceanTables().BonusJours(2), 0});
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


// What follows every change of the gauges: the tutorial's dollar floor, the records that only
// go down, the win at a full ocean and the loss the state stands at.
struct SettleCase {
  const char* name;
  bool tutorial;
  int dollar;
  float faune;  // 105 fills the ocean state to 100 with no pollution left
  float polution;
  OceanRecords before;
  int dollarAfter;
  bool won;
  OceanLoss loss;
};

TEST(OceanModel, SettlingAppliesTheFloorTheRecordsTheWinAndTheLoss) {
  const SettleCase cases[] = {
      {"tutorial lifts six dollars to seven", true, 6, 50, 65, {100, 100}, 7, false, OceanLoss::None},
      {"tutorial leaves seven dollars", true, 7, 50, 65, {100, 100}, 7, false, OceanLoss::None},
      {"no floor after the tutorial", false, 6, 50, 65, {100, 100}, 6, false, OceanLoss::None},
      {"records already lower stay", false, 12, 50, 65, {1, 2}, 12, false, OceanLoss::None},
      {"a full ocean wins", false, 12, 105, -5, {100, 100}, 12, true, OceanLoss::None},
      {"an empty ocean stands lost", false, 12, 0, 200, {100, 100}, 12, false, OceanLoss::OceanState},
  };
  for (const SettleCase& c : cases) {
    OceanState s = OceanStart(SourceOceanTables(), 1);
    s.Dollar = c.dollar;
    s.Faune = c.faune;
    s.Polution = c.polution;
    s.FacteurHumain = 0;
    s.Pêche = 0;
    s.PlastiqueEnMoins = 100;
    OceanRecords records = c.before;
    const OceanEvents events = OceanSettle(s, records, {.bonus = {}, .tutorial = c.tutorial});
    EXPECT_EQ(s.Dollar, c.dollarAfter) << c.name;
    EXPECT_EQ(events.won, c.won) << c.name;
    EXPECT_EQ(events.loss, c.loss) << c.name;
    EXPECT_EQ(events.loss, Loss(s)) << c.name;
    EXPECT_FLOAT_EQ(records.pireOcéan, std::min(c.before.pireOcéan, RoundHalfEvenF(s.Océan * 10) / 10)) << c.name;
    EXPECT_FLOAT_EQ(records.pireFaune, std::min(c.before.pireFaune, s.Faune)) << c.name;
  }
}


// An initiative may come from day 21, 16 days after the last; before that no draw is taken, so
// the days' other draws stay where they were.
TEST(OceanModel, AnInitiativeComesOnlyWhenItsDayHasComeAndItsDrawHits) {
  struct Case {
    int jour, sinceLast, draw;
    bool comes;
    std::size_t drawsTaken;
  };
  const Case cases[] = {
      {20, 40, 2, false, 0}, {21, 15, 2, false, 0}, {21, 16, 2, true, 1}, {21, 16, 3, false, 1}, {90, 100, 2, true, 1},
  };
  for (const Case& c : cases) {
    OceanState s = OceanStart(SourceOceanTables(), 1);
    s.Jour = c.jour;
    Random random(1);
    random.ScriptInt(c.draw);
    EXPECT_EQ(InitiativeComes(s, c.sinceLast, random), c.comes) << "day " << c.jour << ", " << c.sinceLast << " since the last";
    EXPECT_EQ(1 - random.ScriptedLeft(), c.drawsTaken) << "day " << c.jour << ", " << c.sinceLast << " since the last";
  }
}

// The income's draw widens with the dollars held and spent, by two more numbers above 180
// dollars spent, so the same luck pays less often. A brake that starts at 180, or that adds one
// instead of two, draws from another range than the case names.
TEST(OceanIncome, TheDrawWidensByTwoAboveOneHundredAndEightyDollarsSpent) {
  const IncomeCase cases[] = {
      {180, 5, 20, 0, 3, 2},  {181, 5, 20, 0, 5, 2}, {181, 11, 20, 0, 6, 2}, {180, 5, 30, 0, 2, 1},
      {181, 5, 30, 0, 4, 1},  {181, 5, 90, 0, 4, 1}, {180, 5, 60, 0, 2, 0},  {181, 5, 60, 0, 4, 0},
      {180, 5, 80, 2, 3, 2},  {181, 5, 80, 2, 5, 2}, {181, 11, 80, 2, 6, 2},
  };
  for (const IncomeCase& c : cases) {
    OceanContext context;
    context.dollarsSpent = c.spent;
    ExpectIncomeDraws(c, [&](Random& random) {
      OceanState s;
      s.Influence = c.influence;
      s.Dollar = c.dollar;
      OceanEvolution(s, random, context);
      return s.Dollar;
    });
  }
}

}  // namespace
}  // namespace bv::test
