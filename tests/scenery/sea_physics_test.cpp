// SPDX-License-Identifier: GPL-3.0-or-later
// The scenery under the scene's physics: released debris sinks behind the sand into the wall
// below and leaves, floating debris stays up, and an hour of play keeps the scene bounded.

#include <algorithm>
#include <limits>
#include <map>

#include "platform/physics.h"
#include "scenery/destroy.h"
#include "scenery/ocean_scenery_fixture.h"

namespace bv::test {
namespace {

class SeaPhysicsTest : public OceanSceneryTest {
 protected:
  void SetUp() override { h.engine().SetPhysics(std::make_unique<BoxPhysics>()); }
};

TEST_F(SeaPhysicsTest, AReleasedPieceSinksIntoTheLowerWallAndLeavesWhileTheOthersFloat) {
  Load({.faune = 0, .polution = 12});
  h.Frames(1);
  h.GameSeconds(3);  // the opening pieces drift apart and come to rest
  AnimationOcean& a = Scenery();
  ASSERT_EQ(a.Historique.size(), 3u);
  ObjectRef released = a.Historique.front();
  std::vector<float> floating_y;
  for (std::size_t i = 1; i < a.Historique.size(); ++i) floating_y.push_back(a.Historique[i].Get()->WorldPosition().y);
  released.Get()->Get<Destroy>()->Suppr();
  float start = released.Get()->WorldPosition().y;
  h.Frames(10);
  ASSERT_TRUE(released.Exists());
  EXPECT_GT(released.Get()->WorldPosition().y, start + 50) << "it sinks";
  float last_y = start;
  EXPECT_TRUE(h.Until(
      [&] {
        if (!released.Exists()) return true;
        last_y = released.Get()->WorldPosition().y;
        return false;
      },
      20 * 4))
      << "gone within a few seconds";
  EXPECT_GT(last_y, kCanvasHeight - 100) << "at the wall below the view, not on the way";
  for (std::size_t i = 1; i < a.Historique.size(); ++i) {
    EXPECT_TRUE(a.Historique[i].Exists());
    EXPECT_NEAR(a.Historique[i].Get()->WorldPosition().y, floating_y[i - 1], 1) << "the others stay up";
  }
}

TEST_F(SeaPhysicsTest, TheOpeningPiecesSpreadOverTheUpperWaterWithoutLeavingIt) {
  Load({.faune = 0, .polution = 65});
  h.Frames(1);
  h.GameSeconds(5);
  AnimationOcean& a = Scenery();
  ASSERT_EQ(a.Historique.size(), 17u);
  float left = kCanvasWidth, right = 0, top = kCanvasHeight, bottom = 0;
  for (const ObjectRef& p : a.Historique) {
    ASSERT_TRUE(p.Exists());
    Vec2 at = p.Get()->WorldPosition();
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  EXPECT_GT(right - left, 400) << "spread out, not piled on one spot";
  EXPECT_GT(top, 0) << "below the surface";
  EXPECT_LT(bottom, At("AnimationOcean/Sol").y) << "above the sand";
}

// An hour of game time at the highest fauna and a high pollution and human pressure. The
// ceiling adds up what can be there at once: 23 fixed objects, 105 tufts, three shoals of 13
// fish of two objects each (78), 12 other creatures, the 25 pieces the pollution asks for with
// the 6 that five cycles can add before a regulation, and the few released ones still sinking.
TEST_F(SeaPhysicsTest, AnHourAtHighFaunaAndPollutionStaysUnderTheCeiling) {
  constexpr std::size_t kCeiling = 260;
  Load({.faune = 105, .polution = 100, .facteurHumain = 100, .plastiqueEnMoins = 0});
  std::size_t most = 0;
  std::size_t most_debris = 0;
  for (int frame = 0; frame < 20 * 3600; ++frame) {
    h.Frames(1);
    std::size_t count = h.engine().ObjectCount();
    std::size_t debris = 0;
    h.engine().ForEachObject([&](SceneObject& o) { debris += o.Get<Destroy>() != nullptr; });
    most = std::max(most, count);
    most_debris = std::max(most_debris, debris);
  }
  EXPECT_LE(most, kCeiling);
  EXPECT_LE(most_debris, 40u);
  EXPECT_GT(most, 200u) << "the sea was busy";
}

// A saved game edited by hand holds values the game never reaches; the scenery's counts stay
// bounded all the same.
struct ExtremeSave {
  const char* name;
  SavedOcean saved;
};

class ExtremeSaveTest : public SeaPhysicsTest, public ::testing::WithParamInterface<ExtremeSave> {};

TEST_P(ExtremeSaveTest, AMinuteOfSceneryStaysUnderTheCeiling) {
  Load(GetParam().saved);
  std::size_t most = h.engine().ObjectCount();
  for (int frame = 0; frame < 20 * 60; ++frame) {
    h.Frames(1);
    most = std::max(most, h.engine().ObjectCount());
  }
  EXPECT_LE(most, 300u);
}

constexpr float kHuge = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    HandEdited, ExtremeSaveTest,
    ::testing::Values(ExtremeSave{"HugePollution", {.faune = 50, .polution = kHuge}},
                      ExtremeSave{"HugeFauna", {.faune = kHuge, .polution = 10}},
                      ExtremeSave{"LowestEverything", {-kHuge, -kHuge, -kHuge, -kHuge}},
                      ExtremeSave{"HugeEverything", {kHuge, kHuge, kHuge, kHuge}},
                      ExtremeSave{"BillionPollution", {.faune = 0, .polution = 1e9f, .facteurHumain = 1e9f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
