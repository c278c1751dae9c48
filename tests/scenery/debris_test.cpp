// SPDX-License-Identifier: GPL-3.0-or-later
// The debris of the ocean scenery: the pieces laid at scene load, the creation and removal
// accumulators, the regulation to the pollution, action 32, and removals with nothing to remove.

#include <algorithm>
#include <cmath>
#include <set>

#include "scenery/destroy.h"
#include "scenery/ocean_scenery_fixture.h"

namespace bv::test {
namespace {

using DebrisTest = OceanSceneryTest;

// The pieces of debris in the scene, released or not.
int PiecesInScene(Engine& engine) {
  // Removal is carried out by a later frame, so an object marked in between is still visited here
  // and has to be filtered out. A released piece is not marked until it meets a wall, so release
  // alone leaves this count unchanged.
  int n = 0;
  engine.ForEachObject([&](SceneObject& o) {
    if (o.Get<Destroy>() && !o.removalPending()) ++n;
  });
  return n;
}

bool IsPlastic(const std::string& name) {
  return name == "Détritus 0" || name == "Détritus 1" || name == "Détritus 2";
}

struct StartCase {
  float polution;
  int pieces;
};

class StartingDebrisTest : public OceanSceneryTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingDebrisTest, OnePieceForEveryFourPointsOfPollutionRoundedUpAtSpawnDébut) {
  Load({.faune = 0, .polution = GetParam().polution});
  AnimationOcean& a = Scenery();
  ASSERT_EQ(static_cast<int>(a.Historique.size()), GetParam().pieces);
  EXPECT_EQ(PiecesInScene(h.engine()), GetParam().pieces);
  // The test runs no frame between the load and these checks. The pieces already have a velocity,
  // so a frame would move them and break the exact comparison of positions.
  for (const ObjectRef& p : a.Historique) {
    EXPECT_TRUE(p.Exists());
    EXPECT_EQ(p.Get()->WorldPosition(), At("AnimationOcean/SpawnDébut"));
    EXPECT_FALSE(p.Get()->Get<Destroy>()->touché);
  }
}

INSTANTIATE_TEST_SUITE_P(Pollution, StartingDebrisTest,
                         ::testing::Values(StartCase{65, 17}, StartCase{64, 16}, StartCase{64.1f, 17},
                                           StartCase{4, 1}, StartCase{0.5f, 1}, StartCase{0, 0},
                                           StartCase{-5, 0}),
                         [](const auto& info) { return "Pollution_" + CaseName(info.param.polution); });

TEST_F(DebrisTest, PiecesLaidAtOnePointSetOffInDifferentDirectionsAlongTheWater) {
  Load({.faune = 0, .polution = 65});
  const std::vector<ObjectRef>& pieces = Scenery().Historique;
  float across = 0;
  float down = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Vec2 v = pieces[i].Get()->Get<Body>()->velocity;
    across = std::max(across, std::abs(v.x));
    down = std::max(down, std::abs(v.y));
    // Each velocity is compared with those before it, so every pair is checked once; 17 pieces
    // make 136 pairs.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(v, pieces[j].Get()->Get<Body>()->velocity) << i << " and " << j;
  }
  // This must hold for the next bound to mean anything: if all the pieces stood still, 0 <= 0 +
  // 1e-3 would pass.
  EXPECT_GT(across, 0);
  EXPECT_LE(down, across * 0.5f + 1e-3) << "more along the water than down it";
}

// Loading rounds 65 / 4 up to 17, while the regulation drops the fraction and aims at 16, so
// exactly one piece is surplus. The routines start at 0.05 seconds, which puts the regulation at
// 10.05, between the checks at 9.85 and 10.25.
TEST_F(DebrisTest, FirstRegulationAboutTenSecondsInReleasesTheOldestPieceDownToSixteen) {
  Load({.faune = 0, .polution = 65});
  AnimationOcean& a = Scenery();
  // The pointers are taken now because a release drops the piece from Historique, and it could not
  // be reached from there afterwards.
  SceneObject* oldest = a.Historique.front().Get();
  SceneObject* second = a.Historique[1].Get();
  h.Frames(1);  // the first frame starts the routines
  h.GameSeconds(9.8);
  EXPECT_EQ(a.Historique.size(), 17u) << "no human pressure: nothing made or taken before the regulation";
  h.GameSeconds(0.4);
  ASSERT_EQ(a.Historique.size(), 16u);
  EXPECT_EQ(a.Historique.front().Get(), second);
  EXPECT_TRUE(oldest->Get<Destroy>()->touché) << "the released piece stays in the sea until it reaches a wall";
  EXPECT_EQ(PiecesInScene(h.engine()), 17);
  EXPECT_EQ(a.WhenRégul, 0);
}

TEST_F(DebrisTest, HumanPressureAddsAPieceWheneverItsAccumulatorReachesOneAtTheSpawnPointsHeight) {
  // FacteurHumain 75 adds 0.65 a cycle: pieces at cycles 2, 4 and 5, then the regulation to
  // pollution 0 releases them all.
  Load({.faune = 0, .polution = 0, .facteurHumain = 75});
  AnimationOcean& a = Scenery();
  h.Frames(1);
  EXPECT_TRUE(a.Historique.empty());
  EXPECT_NEAR(a.WhenCreatDétritu, 0.65f, 1e-5);
  h.GameSeconds(2.1);
  ASSERT_EQ(a.Historique.size(), 1u);
  // Two cycles add 1.3 and the piece costs 1, leaving 0.3. The sums then run 0.95, 1.6 (a piece,
  // 0.6 left) and 1.25 (a piece, 0.25 left), which makes three pieces by 8.15 seconds.
  EXPECT_NEAR(a.WhenCreatDétritu, 0.3f, 1e-5);
  Vec2 at = a.Historique.front().Get()->WorldPosition();
  EXPECT_TRUE(at.x == At("AnimationOcean/Spawn").x || at.x == At("AnimationOcean/Spawn2").x) << at.x;
  EXPECT_EQ(at.y, At("AnimationOcean/Spawn2").y);
  h.GameSeconds(6);
  ASSERT_EQ(a.Historique.size(), 3u);
  std::vector<SceneObject*> made;
  for (const ObjectRef& p : a.Historique) made.push_back(p.Get());
  // The clock reaches 10.15, just past the regulation. The sixth cycle follows at once but only
  // brings the accumulator from 0.25 to 0.9, so no new piece hides the emptied list.
  h.GameSeconds(2);
  EXPECT_TRUE(a.Historique.empty());
  for (SceneObject* piece : made) EXPECT_TRUE(piece->Get<Destroy>()->touché);
}

TEST_F(DebrisTest, PlasticRemovalReleasesTheOldestPieceWheneverItsAccumulatorReachesOne) {
  // PlastiqueEnMoins 270 adds 1.1 a cycle (270 / 180 - 0.4): one release a cycle.
  Load({.faune = 0, .polution = 40, .plastiqueEnMoins = 270});
  AnimationOcean& a = Scenery();
  ASSERT_EQ(a.Historique.size(), 10u);
  SceneObject* oldest = a.Historique.front().Get();
  h.Frames(1);
  EXPECT_EQ(a.Historique.size(), 9u);
  EXPECT_TRUE(oldest->Get<Destroy>()->touché);
  // This stops at 8.15 seconds, before the regulation at 10.05 would set the count by the
  // pollution again. The 0.1 left over from each cycle adds up to just 0.5 by then, too little for
  // an extra release.
  h.GameSeconds(8.1);
  EXPECT_EQ(a.Historique.size(), 5u) << "one a cycle, at 0, 2, 4, 6 and 8 seconds";
}

TEST_F(DebrisTest, RegulationMakesMissingPiecesAtTheSpawnPointsBumpingBothAccumulatorsForEach) {
  Load({.faune = 0, .polution = 40});
  AnimationOcean& a = Scenery();
  h.Frames(1);
  // The pollution is changed after the load, so the ten pieces laid for 40 stay until the
  // regulation reads 80 and finds ten missing.
  h.prefs().SetFloat("Polution", 80);
  h.GameSeconds(10.1);
  ASSERT_EQ(a.Historique.size(), 20u);
  // Ten pieces made by the regulation and the six cycles around it (the sixth starts at once),
  // each bump -0.1 and -0.4.
  EXPECT_NEAR(a.WhenCreatDétritu, -1.6f, 1e-4);
  EXPECT_NEAR(a.WhenDestroyDétritu, -6.4f, 1e-4);
  // New pieces are appended at the back, so indices 0 to 9 are still those laid at load and 10 to
  // 19 are the ones made by the regulation.
  for (std::size_t i = 10; i < 20; ++i) {
    Vec2 at = a.Historique[i].Get()->WorldPosition();
    EXPECT_TRUE(at == At("AnimationOcean/Spawn") || at == At("AnimationOcean/Spawn2")) << at.x << "," << at.y;
  }
}

TEST_F(DebrisTest, EveryFifthCycleSetsTheCountExactlyToAQuarterOfThePollution) {
  Load({.faune = 0, .polution = 30});
  AnimationOcean& a = Scenery();
  ASSERT_EQ(a.Historique.size(), 8u);
  h.Frames(1);
  struct Step {
    float polution;
    std::size_t pieces;
  };
  // The regulations fall at 10.05, 20.05, 30.05 and 40.05 seconds.
  double regulation = 10;
  // Regulation drops the fraction: 30 gives 7, 50 gives 12 and 10.9 gives 2. The first step keeps
  // the pollution at 30, yet the count falls from 8 to 7, because loading had rounded 7.5 up.
  for (Step step : {Step{30, 7}, Step{50, 12}, Step{10.9f, 2}, Step{0, 0}}) {
    h.prefs().SetFloat("Polution", step.polution);
    std::size_t before = a.Historique.size();
    // RunTo takes an absolute time, so the samples fall at 9.8 and 10.2 around the regulation at
    // 10.05, and so on every ten seconds. With no pressure the accumulators only go down, so
    // neither reaches one in between.
    RunTo(regulation - 0.2);
    EXPECT_EQ(a.Historique.size(), before) << "no pressure: nothing changes between regulations";
    RunTo(regulation + 0.2);
    EXPECT_EQ(a.Historique.size(), step.pieces) << "pollution " << step.polution;
    regulation += 10;
  }
}

// The saved text must match "Ok" exactly; the row with "ok" expects plastic to be made, just as
// "No" does.
struct ActionCase {
  const char* action32;
  bool plasticMade;
};

class Action32Test : public OceanSceneryTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Action32Test, OnceBoughtNoNewPieceOfTheFirstThreeKindsWhileOldOnesStay) {
  // The action must read as not bought during the load, so that plastic can be among the opening
  // pieces. It is set to the tested value afterwards, which shows that it is read when a piece is
  // made.
  h.prefs().SetString("Action_32", "No");
  Load({.faune = 0, .polution = 65, .facteurHumain = 150});
  std::set<SceneObject*> opening;
  bool plastic_at_opening = false;
  for (const ObjectRef& p : Scenery().Historique) {
    opening.insert(p.Get());
    plastic_at_opening |= IsPlastic(p.Get()->name);
  }
  ASSERT_TRUE(plastic_at_opening);
  h.prefs().SetString("Action_32", GetParam().action32);
  Census census(h.engine());
  census.Run(h, 25);
  int made = 0;
  bool plastic_made = false;
  for (const Census::Birth& b : census.births()) {
    // Searching backwards from position 0 can match only at the start, so this skips every birth
    // whose name does not begin with "Détritus".
    if (b.name.rfind("Détritus", 0) != 0) continue;
    ++made;
    plastic_made |= IsPlastic(b.name);
  }
  // A two-second cycle gives about thirteen pieces in 25 seconds. Without a fair number of them,
  // finding no plastic would prove nothing.
  EXPECT_GT(made, 8);
  EXPECT_EQ(plastic_made, GetParam().plasticMade);
  std::size_t opening_left = 0;
  // A set counts each pointer as 0 or 1, so the sum is the number of opening pieces left. The
  // first regulation cuts 17 + 5 pieces to 16 and the second 16 + 5 to 16, oldest first, so about
  // six of the 17 remain.
  for (const ObjectRef& p : Scenery().Historique) opening_left += opening.count(p.Get());
  EXPECT_GT(opening_left, 0u) << "pieces already in the sea stay until released";
}

INSTANTIATE_TEST_SUITE_P(Bought, Action32Test,
                         ::testing::Values(ActionCase{"Ok", false}, ActionCase{"No", true}, ActionCase{"ok", true}),
                         [](const auto& info) { return "Action32_" + CaseName(info.param.action32); });

TEST_F(DebrisTest, ARemovalDueWithNoDebrisReleasesNothingAndTheCyclesGoOn) {
  // Plastic removal 500 makes a removal due every cycle, with the sea empty.
  Load({.faune = 0, .polution = 0, .plastiqueEnMoins = 500});
  AnimationOcean& a = Scenery();
  h.GameSeconds(20.1);
  EXPECT_TRUE(a.Historique.empty());
  EXPECT_EQ(PiecesInScene(h.engine()), 0);
  // Eleven cycles each added 500 / 180 - 0.4 and took one away.
  EXPECT_NEAR(a.WhenDestroyDétritu, 11 * (500.0f / 180 - 0.4f - 1), 1e-3);
  // The accumulator stands near 15 here, since a cycle takes off no more than 1 however much is
  // due. It is still far above one after the regulation at 30.05, so the cycle that follows
  // releases one of the three new pieces.
  h.prefs().SetFloat("Polution", 12);
  h.GameSeconds(10);
  EXPECT_EQ(a.Historique.size(), 2u) << "the next regulation makes three, and the cycle after it at once releases one";
}

TEST_F(DebrisTest, ARegulationToMinusOneEmptiesTheSeaAndStops) {
  // Pollution -5 gives a target of -1: every piece is released, then there is nothing left.
  Load({.faune = 0, .polution = -5, .facteurHumain = 150});
  AnimationOcean& a = Scenery();
  h.Frames(1);
  // The first round has cycles at 0.05, 2.05, 4.05, 6.05 and 8.05 seconds, which make five pieces.
  // Later rounds start with the one left by the previous round and add four, so five is expected
  // each time.
  for (int regulation = 1; regulation <= 3; ++regulation) {
    h.GameSeconds(9.9);
    ASSERT_EQ(a.Historique.size(), 5u) << "pressure 150 makes a piece every cycle";
    std::vector<SceneObject*> made;
    for (const ObjectRef& p : a.Historique) made.push_back(p.Get());
    h.GameSeconds(0.1);
    for (SceneObject* piece : made) EXPECT_TRUE(piece->Get<Destroy>()->touché);
    ASSERT_EQ(a.Historique.size(), 1u) << "the cycle after the regulation makes its piece";
    // The remaining piece must be a new one. If the regulation had merely stopped one short, the
    // size would also be 1, but the piece would be among those collected in made.
    EXPECT_EQ(std::count(made.begin(), made.end(), a.Historique.front().Get()), 0);
  }
}

TEST_F(DebrisTest, PiecesGoneFromTheSceneAreDroppedFromTheFrontBeforeAReleaseIsMade) {
  Load({.faune = 0, .polution = 20});
  AnimationOcean& a = Scenery();
  ASSERT_EQ(a.Historique.size(), 5u);
  SceneObject* third = a.Historique[2].Get();
  // Removing the objects directly leaves their references in Historique, so the list still has
  // five entries with two dead ones at the front. With a target of 2, the regulation drops those
  // two and then releases the third piece.
  h.engine().Remove(*a.Historique[0].Get());
  h.engine().Remove(*a.Historique[1].Get());
  h.Frames(1);
  EXPECT_FALSE(a.Historique[0].Exists());
  h.prefs().SetFloat("Polution", 8);
  h.GameSeconds(10.1);
  ASSERT_EQ(a.Historique.size(), 2u);
  EXPECT_TRUE(third->Get<Destroy>()->touché) << "the first piece that still exists is the one released";
}

}  // namespace
}  // namespace bv::test
