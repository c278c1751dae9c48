// SPDX-License-Identifier: GPL-3.0-or-later
// The sector view as it is rebuilt for a sector: grass tufts and flowers from the adult trees,
// the front and back rows of trees from the sector's trees, with the draws in their order.

#include <algorithm>

#include "scenery/forest_view_fixture.h"

namespace bv::test {
namespace {

// In scene units, where y grows upward. The back row stands at this height, and front-row trees
// that would step past it are held here.
constexpr float kBackRow = 64.9f;

// One saved sector and what its view must show. The name becomes the suffix of the generated
// test's name, so it has to be unique in the suite and a plain identifier.
struct GrassCase {
  const char* name;
  int sector;
  int adultTrees;
  std::size_t tufts;
  std::size_t flowers;
};

class GrassAndFlowersTest : public ForestViewTest, public ::testing::WithParamInterface<GrassCase> {};

TEST_P(GrassAndFlowersTest, OneTuftPerFortyThousandAdultTreesAndFlowersOnlyInSectorEight) {
  const GrassCase& c = GetParam();
  Load({{.sector = c.sector, .adultTrees = c.adultTrees}});
  // The first frame builds sector 0's view, so the click below is a rebuild. In the sector 0 cases
  // it repeats the sector already shown, and the counts must not double.
  h.Frames(1);
  View().NewSecteurClique(c.sector);
  EXPECT_EQ(Named("Herbe Forêt").size(), c.tufts);
  // The kind of each flower is drawn and not scripted here, so only the sum of both kinds can be
  // predicted.
  EXPECT_EQ(CountNamed({"Fleur Rouge", "Fleur Violette"}), c.flowers);
  EXPECT_EQ(View().Inventaire.size(), c.tufts + c.flowers);
  EXPECT_EQ(View().nbrArbre, c.adultTrees);
  EXPECT_EQ(View().SecteurActuel, c.sector);
}

// The tuft count is a whole division by 40000: 39999 gives 0, 80000 gives 2 and 480000 gives 12. A
// negative save would divide to -2 and must show nothing.
INSTANTIATE_TEST_SUITE_P(
    AdultTrees, GrassAndFlowersTest,
    ::testing::Values(GrassCase{"Sector8Below", 8, 39999, 0, 0}, GrassCase{"Sector8One", 8, 40000, 1, 1},
                      GrassCase{"Sector8Two", 8, 80000, 2, 2}, GrassCase{"Sector0One", 0, 40000, 1, 0},
                      GrassCase{"Sector0Two", 0, 80000, 2, 0}, GrassCase{"Sector7Two", 7, 80000, 2, 0},
                      GrassCase{"Sector9Twelve", 9, 480000, 12, 0}, GrassCase{"Sector3Negative", 3, -80000, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestViewTest, TheFirstFrameShowsSectorZeroWithItsOwnDecor) {
  Load({{.sector = 0, .adultTrees = 40000, .trees = 16666}});
  EXPECT_FALSE(h.Object("Sector View/Décor 0").shownSelf()) << "the scene leaves every decor hidden";
  h.Frames(1);
  EXPECT_EQ(Named("Herbe Forêt").size(), 1u);
  EXPECT_EQ(Trees(), 1u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(h.Object("Sector View/Décor " + std::to_string(i)).shownSelf(), i == 0) << "decor " << i;
  EXPECT_FALSE(h.Object("Sector View/Chargement").shownSelf()) << "the loading indicator is hidden once the view is built";
}

TEST_F(ForestViewTest, ASectorChangeSwapsTheDecorAndReplacesGrassTreesAndAnimals) {
  Load({{.sector = 0, .adultTrees = 80000, .trees = 50000, .fauna = 100},
        {.sector = 5, .adultTrees = 40000, .trees = 16666}});
  // With fauna at 100 the rabbits' wait is (100 - 100) / 20 + 2 = 2 s, so 2.1 s is just late
  // enough for an animal to be there.
  RunTo(2.1);
  ASSERT_GT(Animals(), 0u);
  std::vector<SceneObject*> old_grass = Named("Herbe Forêt");
  View().NewSecteurClique(5);
  EXPECT_FALSE(h.Object("Sector View/Décor 0").shownSelf());
  EXPECT_TRUE(h.Object("Sector View/Décor 5").shownSelf());
  // The old pointers are read before another frame runs, while the removed tufts are only marked
  // as pending.
  for (SceneObject* tuft : old_grass) EXPECT_TRUE(tuft->removalPending());
  EXPECT_EQ(Animals(), 0u) << "the animals of the old view go with it";
  EXPECT_EQ(Named("Herbe Forêt").size(), 1u);
  EXPECT_EQ(Trees(), 1u);
  EXPECT_EQ(View().ArbresPlantés.size(), 1u);
}

TEST_F(ForestViewTest, GrassDrawsPlaceTurnScaleAndGreyATuftInThatOrder) {
  Load({{.sector = 0, .adultTrees = 40000}});
  // The draws are scripted after the load and before the first frame, because that frame builds
  // the view and uses them. No trees are saved, so the tuft alone takes from the queues: the
  // integer is its turn, the floats its sideways offset, scale and grey level.
  h.random().ScriptInts({-40});
  h.random().ScriptFloats({1.0f, 0.2f, 0.15f});
  h.Frames(1);
  std::vector<SceneObject*> tufts = Named("Herbe Forêt");
  ASSERT_EQ(tufts.size(), 1u);
  Vec2 spawn = Units("Sector View/Spawn Herbe");
  EXPECT_NEAR(Units(*tufts[0]).x, spawn.x + 1.0f, 1e-3);
  EXPECT_NEAR(Units(*tufts[0]).y, spawn.y, 1e-3);
  EXPECT_FLOAT_EQ(tufts[0]->rotation, -40);
  EXPECT_EQ(tufts[0]->scale, (Vec2{0.2f, 0.2f}));
  EXPECT_EQ(tufts[0]->Get<Sprite>()->color, (Color{0.15f, 0.15f, 0.15f, 1}));
}

TEST_F(ForestViewTest, FlowerDrawsPickTheKindThenPlaceTurnAndScaleIt) {
  Load({{.sector = 8, .adultTrees = 80000}});
  // Each tuft takes one integer, its turn (10, then 12). Each flower takes two, its kind and then
  // its turn: 1 and -20, then 0 and 19.
  h.Frames(1);
  // Two tufts, then two flowers: a red one (1) and a violet one (0).
  h.random().ScriptInts({10, 12, 1, -20, 0, 19});
  // Three floats per object. Tufts take offset, scale and grey; flowers take x offset, height and
  // scale. The red flower gets -1.0, 0.7 and 0.1, so it stands at spawn.y - 2 + 0.7, which is 1.3
  // below the spawn point.
  h.random().ScriptFloats({0.5f, 0.12f, 0.5f, 0.4f, 0.13f, 0.3f, -1.0f, 0.7f, 0.1f, 3.0f, 0.2f, 0.15f});
  View().NewSecteurClique(8);
  std::vector<SceneObject*> red = Named("Fleur Rouge");
  std::vector<SceneObject*> violet = Named("Fleur Violette");
  ASSERT_EQ(red.size(), 1u);
  ASSERT_EQ(violet.size(), 1u);
  Vec2 spawn = Units("Sector View/Spawn Herbe");
  EXPECT_NEAR(Units(*red[0]).x, spawn.x - 1.0f, 1e-3);
  EXPECT_NEAR(Units(*red[0]).y, spawn.y - 2 + 0.7f, 1e-3);
  EXPECT_FLOAT_EQ(red[0]->rotation, -20);
  EXPECT_EQ(red[0]->scale, (Vec2{0.1f, 0.1f}));
  EXPECT_EQ(red[0]->Get<Sprite>()->color, Color{}) << "flowers keep their own colours";
  EXPECT_NEAR(Units(*violet[0]).x, spawn.x + 3.0f, 1e-3);
  EXPECT_NEAR(Units(*violet[0]).y, spawn.y - 2 + 0.2f, 1e-3);
  EXPECT_FLOAT_EQ(violet[0]->rotation, 19);
  EXPECT_EQ(violet[0]->scale, (Vec2{0.15f, 0.15f}));
  std::vector<SceneObject*> tufts = Named("Herbe Forêt");
  ASSERT_EQ(tufts.size(), 2u);
  // The second tuft holding the second integer and the fifth float shows that both tufts are drawn
  // before any flower.
  EXPECT_FLOAT_EQ(tufts[1]->rotation, 12);
  EXPECT_EQ(tufts[1]->scale, (Vec2{0.13f, 0.13f}));
}

struct TreeCountCase {
  const char* name;
  int trees;
  std::size_t shown;
};

class TreeCountTest : public ForestViewTest, public ::testing::WithParamInterface<TreeCountCase> {};

TEST_P(TreeCountTest, OneTreeShownPer16666TreesOfTheSector) {
  Load({{.sector = 0, .trees = GetParam().trees}});
  h.Frames(1);
  EXPECT_EQ(Trees(), GetParam().shown);
  EXPECT_EQ(View().ArbresPlantés.size(), GetParam().shown);
}

// Whole division by 16666 again: 16665 gives 0, 116662 is exactly 7 times 16666, and 500000 leaves
// a remainder of 20 after 30. The negative save must plant nothing.
INSTANTIATE_TEST_SUITE_P(Trees, TreeCountTest,
                         ::testing::Values(TreeCountCase{"Below", 16665, 0}, TreeCountCase{"One", 16666, 1},
                                           TreeCountCase{"Seven", 116662, 7}, TreeCountCase{"Full", 500000, 30},
                                           TreeCountCase{"Negative", -50000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestViewTest, SixBrightTreesStepUpAndBackAndTheRestStandDarkInTheBackRow) {
  Load({{.sector = 0, .trees = 116662}});
  // One integer per tree picks its kind (0 Feuillu, 1 Pin, 2 Bouleau) and one float its sideways
  // offset. No adult trees are saved, so no grass draw shifts these queues.
  h.random().ScriptInts({0, 1, 2, 0, 1, 2, 1});
  h.random().ScriptFloats({-5.0f, 5.1f, 0, 1, 2, 3, -4});
  h.Frames(1);
  const std::vector<ObjectRef>& trees = View().ArbresPlantés;
  ASSERT_EQ(trees.size(), 7u);
  Vec2 spawn = Units("Sector View/Spawn Arbre");
  // The sixth tree stands 5 * 0.25 = 1.25 above the spawn point. If that reached the back row, its
  // height would be capped and the stepped heights expected below would not hold.
  ASSERT_LT(spawn.y + 1.25f, kBackRow) << "the fixture's front row lies below the back row";
  const char* kinds[] = {"Arbre Feuillu", "Arbre Pin", "Arbre Bouleau", "Arbre Feuillu", "Arbre Pin", "Arbre Bouleau",
                         "Arbre Pin"};
  const float xs[] = {-5.0f, 5.1f, 0, 1, 2, 3, -4};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("tree " + std::to_string(k));
    SceneObject& tree = *trees[k].Get();
    EXPECT_EQ(tree.name, kinds[k]);
    EXPECT_NEAR(Units(tree).x, spawn.x + xs[k], 1e-3);
    // Front trees go from draw order 20 for the first down to 10 for the sixth, so each is drawn
    // behind the one before it. The seventh drops to -5, behind them all.
    if (k < 6) {
      EXPECT_NEAR(Units(tree).y, spawn.y + 0.25f * static_cast<float>(k), 1e-3);
      EXPECT_EQ(tree.drawOrder, 20 - 2 * k);
      EXPECT_EQ(tree.Get<Sprite>()->color, (Color{1, 1, 1, 1}));
    } else {
      EXPECT_NEAR(Units(tree).y, kBackRow, 1e-3);
      EXPECT_EQ(tree.drawOrder, -5);
      EXPECT_EQ(tree.Get<Sprite>()->color, (Color{0.1f, 0.1f, 0.1f, 1}));
    }
  }
}

// A height for the tree spawn point and the resulting height of each tree, in planting order.
struct ReferenceCase {
  const char* name;
  float spawnHeight;
  std::vector<float> heights;  // of the seven trees of 116662
};

class TreeReferencePointTest : public ForestViewTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(TreeReferencePointTest, NoTreeStandsAboveTheBackRow) {
  const ReferenceCase& c = GetParam();
  Load({{.sector = 0, .trees = 116662}});
  SceneObject& spawn = h.Object("Sector View/Spawn Arbre");
  // Only the height changes; x is kept. The move has to come before the first frame, since the
  // trees are placed from this point when the view is built.
  spawn.SetWorldPosition(CanvasFrom(View().object().WorldPosition(), {Units(spawn).x, c.spawnHeight}));
  h.Frames(1);
  ASSERT_EQ(View().ArbresPlantés.size(), c.heights.size());
  for (std::size_t k = 0; k < c.heights.size(); ++k)
    EXPECT_NEAR(Units(*View().ArbresPlantés[k].Get()).y, c.heights[k], 1e-3) << "tree " << k;
}

// From 64.0 the fourth tree reaches 64.75, and the fifth would reach 65.0, so it and the sixth are
// held at 64.9; the seventh belongs to the back row anyway. From 65.3 even the first tree starts
// too high, so all seven end at 64.9.
INSTANTIATE_TEST_SUITE_P(
    Spawn, TreeReferencePointTest,
    ::testing::Values(ReferenceCase{"JustBelow", 64.0f, {64.0f, 64.25f, 64.5f, 64.75f, kBackRow, kBackRow, kBackRow}},
                      ReferenceCase{"Above", 65.3f, std::vector<float>(7, kBackRow)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
