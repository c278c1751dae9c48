// SPDX-License-Identifier: GPL-3.0-or-later
// The seagrass that follows the fauna one tuft per fixed step, and the corals tinted once by it.

#include <cmath>

#include "scenery/ocean_scenery_fixture.h"
#include "scenery/scene_units.h"

namespace bv::test {
namespace {

using SeagrassTest = OceanSceneryTest;

// Steps are driven by hand, so each loop pass is exactly one step. A fauna of 3.9 counts as 3: the
// sizes go 1, 2, 3 and then hold at 3.
TEST_F(SeagrassTest, OneTuftMoreOrLessPerFixedStepUntilTheIntegerPartOfTheFauna) {
  Load({.faune = 3.9f});
  AnimationOcean& a = Scenery();
  for (std::size_t expected : {1u, 2u, 3u, 3u, 3u}) {
    a.OnFixedStep();
    EXPECT_EQ(a.Herbe.size(), expected);
  }
  // Both pointers are taken before the shrink, because removal takes tufts from the front of
  // Herbe. The oldest can still be read after it leaves the list, as its object is only pending
  // removal at that point.
  SceneObject* oldest = a.Herbe.front();
  SceneObject* second = a.Herbe[1];
  // The changed preference takes effect on the next step without a reload. 1.99 counts as 1, so
  // the sizes go 3, 2, 1 and the third step has nothing left to remove.
  h.prefs().SetFloat("Faune", 1.99f);
  a.OnFixedStep();
  EXPECT_EQ(a.Herbe.size(), 2u);
  EXPECT_TRUE(oldest->removalPending()) << "the oldest tuft goes first";
  EXPECT_EQ(a.Herbe.front(), second);
  a.OnFixedStep();
  a.OnFixedStep();
  EXPECT_EQ(a.Herbe.size(), 1u);
}

TEST_F(SeagrassTest, FillsAtFiftyTuftsASecondOfGameTime) {
  Load({.faune = 80.5f});
  AnimationOcean& a = Scenery();
  h.Frames(1);  // fixed steps start after the first frame
  // Half a second at 50 steps a second is 25 steps, hence 25 tufts.
  h.GameSeconds(0.5);
  EXPECT_EQ(a.Herbe.size(), 25u);
  // Two more seconds give 100 steps for the 55 tufts still to come, so growth has to stop at 80 by
  // itself.
  h.GameSeconds(2);
  EXPECT_EQ(a.Herbe.size(), 80u);
  // Removal runs at the same pace as growth: 0.6 seconds is 30 steps, and 80 - 30 = 50, still well
  // above the new target of 20.
  h.prefs().SetFloat("Faune", 20);
  h.GameSeconds(0.6);
  EXPECT_EQ(a.Herbe.size(), 50u);
  // Counting by name in the scene shows that the removed tufts have left it too, not just the
  // list.
  EXPECT_EQ(Named("Touffe Herbe").size(), 50u);
}

// point counts from 0 while the scene's spawn objects count from 1. d is a whole number of
// fiftieths of a unit, so 19 gives an offset of 0.38, and logged is the text expected for it.
struct TuftCase {
  int point;
  int d;
  const char* logged;
};

class TuftPlacementTest : public OceanSceneryTest, public ::testing::WithParamInterface<TuftCase> {};

TEST_P(TuftPlacementTest, AtTheDrawnPointWithTheDrawnOffsetLoggedAndAGreenTint) {
  Load({.faune = 1});
  const TuftCase& c = GetParam();
  // The scripted values are handed out in order, so this fixes the order of the draws: point,
  // offset, then red, green and blue. Swapping two draws in the scenery would fail here.
  h.random().ScriptInts({c.point, c.d});
  h.random().ScriptFloats({0.1f, 0.9f, 0.25f});
  Scenery().OnFixedStep();
  ASSERT_EQ(Scenery().Herbe.size(), 1u);
  EXPECT_TRUE(h.log().Contains(LogLevel::Debug, c.logged));
  SceneObject& tuft = *Scenery().Herbe.front();
  Vec2 point = At("AnimationOcean/Spawn Herbe " + std::to_string(c.point + 1));
  EXPECT_NEAR(tuft.WorldPosition().x, point.x + c.d / 50.0f * kPixelsPerUnit, 1e-3);
  // World y grows downwards, which is why a tuft above its point has the smaller y.
  EXPECT_NEAR(tuft.WorldPosition().y, point.y - 0.4f * kPixelsPerUnit, 1e-3) << "0.4 units above the point";
  EXPECT_EQ(tuft.Get<Sprite>()->color, (Color{0.1f, 0.9f, 0.25f, 1}));
}

INSTANTIATE_TEST_SUITE_P(Draws, TuftPlacementTest,
                         ::testing::Values(TuftCase{0, -20, "x == -0.4"}, TuftCase{1, 0, "x == 0"},
                                           TuftCase{2, 19, "x == 0.38"}, TuftCase{2, 10, "x == 0.2"}),
                         [](const auto& info) { return "Point_" + CaseName(info.param.point) + "_Offset_" + CaseName(info.param.d); });

TEST_F(SeagrassTest, TuftTintsStayInTheirGreenRanges) {
  Load({.faune = 100});
  h.Frames(1);
  // 100 tufts need 100 steps, or 2 seconds; the extra half second is margin.
  h.GameSeconds(2.5);
  ASSERT_EQ(Scenery().Herbe.size(), 100u);
  for (SceneObject* tuft : Scenery().Herbe) {
    Color c = tuft->Get<Sprite>()->color;
    EXPECT_TRUE(c.r >= 0 && c.r <= 0.3f && c.g >= 0.4f && c.g <= 1 && c.b >= 0 && c.b <= 0.3f && c.a == 1)
        << c.r << " " << c.g << " " << c.b;
  }
}

// One row for each coral, 1 to 4, holding red, green and blue on the 0 to 255 scale.
struct CoralCase {
  float faune;
  int rgb[4][3];
};

class CoralTest : public OceanSceneryTest, public ::testing::WithParamInterface<CoralCase> {};

TEST_P(CoralTest, TintedOnTheFirstFrameFromTheIntegerPartOfTheFauna) {
  Load({.faune = GetParam().faune});
  h.Frames(1);
  for (int i = 0; i < 4; ++i) {
    Color c = h.Object("AnimationOcean/Corail " + std::to_string(i + 1)).Get<Sprite>()->color;
    const int* want = GetParam().rgb[i];
    EXPECT_EQ(std::lround(c.r * 255), want[0]) << "coral " << i + 1;
    EXPECT_EQ(std::lround(c.g * 255), want[1]) << "coral " << i + 1;
    EXPECT_EQ(std::lround(c.b * 255), want[2]) << "coral " << i + 1;
    EXPECT_EQ(c.a, 1);
  }
}

// Between the rows for 0 and 100 the channels move in a straight line and lose their fraction. For
// coral 1 at 37.8, red is 150 + 95 * 37 / 100 = 185.15, so 185, and blue is 150 * 63 / 100 = 94.5,
// so 94.
INSTANTIATE_TEST_SUITE_P(
    Fauna, CoralTest,
    ::testing::Values(CoralCase{0, {{150, 150, 150}, {150, 150, 150}, {150, 150, 150}, {150, 150, 150}}},
                      CoralCase{100, {{245, 245, 0}, {0, 236, 118}, {0, 163, 150}, {241, 114, 0}}},
                      CoralCase{100.9f, {{245, 245, 0}, {0, 236, 118}, {0, 163, 150}, {241, 114, 0}}},
                      // a = 37, b = 63: whole-number steps before the division by 255.
                      CoralCase{37.8f, {{185, 185, 94}, {94, 181, 138}, {94, 154, 150}, {183, 136, 94}}}),
                         [](const auto& info) { return "Fauna_" + CaseName(info.param.faune); });

// Blue of coral 1 tells the two states apart: 0 at a fauna of 100, 150 at a fauna of 0.
TEST_F(SeagrassTest, CoralsKeepTheirColoursUntilTheSceneIsLoadedAgain) {
  Load({.faune = 100});
  h.Frames(1);
  h.prefs().SetFloat("Faune", 0);
  h.GameSeconds(30);
  EXPECT_EQ(std::lround(h.Object("AnimationOcean/Corail 1").Get<Sprite>()->color.b * 255), 0);
}

}  // namespace
}  // namespace bv::test
