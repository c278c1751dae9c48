// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/registry.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {

// Sinking debris: gone as soon as it touches a wall.
class RemoveOnWall : public Behaviour {
  BV_BEHAVIOUR(RemoveOnWall)
 public:
  void OnCollision(SceneObject& other) override {
    // Removes the object this behaviour sits on, not the wall it touched.
    if (other.tag == "Mur") engine().Remove(object());
  }
};
BV_REGISTER_BEHAVIOUR(RemoveOnWall, "RemoveOnWall")
void RemoveOnWall::Describe(ClassBuilder<RemoveOnWall>&) {}

namespace {

struct PhysicsTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override {
    h.engine().SetPhysics(std::make_unique<BoxPhysics>());
    h.LoadFixture("physics.xml");
  }
  // A reference to the probe's own list: names of the objects touched, in the order they were
  // told.
  std::vector<std::string>& collisions(const std::string& path) { return h.Behaviour<Probe>(path).collisions; }
  // The y axis points down, so the bottom edge is the top plus the height. It is what comes to
  // rest on a wall's top.
  float Bottom(const std::string& path) {
    Rect r = h.Object(path).WorldRect();
    return r.y + r.h;
  }
};

TEST_F(PhysicsTest, ABodyFallsWithGravityInGameTime) {
  h.GameSeconds(0.5);
  SceneObject& debris = h.Object("Debris");
  // Half a second of 981 px/s²: about 123 px down, at about 490 px/s.
  EXPECT_NEAR(debris.position.y, 100 + 0.5 * 981 * 0.25, 6);
  // Velocity is a plain sum of gravity over time, so it is held to 1 px/s; the position, added up
  // from it step by step, gets 6 px of room.
  EXPECT_NEAR(debris.Get<Body>()->velocity.y, 981 * 0.5, 1);
  EXPECT_FLOAT_EQ(debris.position.x, 300);

  // Frames still run at scale 0 but no game time passes, so the position must stay exactly equal.
  h.engine().clock().SetTimeScale(0);
  float y = debris.position.y;
  h.Frames(20);
  EXPECT_EQ(debris.position.y, y) << "paused game time freezes the bodies";
}

TEST_F(PhysicsTest, ALandingBodyStopsOnTheWallAndBothAreToldOnce) {
  // A fall of 900 px at 981 px/s² takes about 1.35 s, which leaves time to land and rest.
  h.GameSeconds(3);
  EXPECT_NEAR(Bottom("Debris"), 1000, 0.1);
  EXPECT_EQ(h.Object("Debris").Get<Body>()->velocity.y, 0);
  EXPECT_EQ(collisions("Debris"), std::vector<std::string>{"Floor"});
  EXPECT_EQ(collisions("Floor"), std::vector<std::string>{"Debris"});
  h.GameSeconds(1);
  EXPECT_EQ(collisions("Debris").size(), 1u) << "resting on the wall is not a new collision";
  EXPECT_EQ(h.Object("Floor").position.y, 1020) << "walls never move";
}

TEST_F(PhysicsTest, NoSpeedCarriesABodyThroughAThinWall) {
  SceneObject& bullet = h.Object("Bullet");
  // The fixture keeps the bullet hidden, and a hidden body does not move.
  bullet.SetShown(true);
  // At 500000 px/s a hundredth of a second covers 5000 px, so comparing only the positions before
  // and after a step would miss a 2 px shelf.
  for (float speed : {3000.0f, 20000.0f, 500000.0f}) {
    SCOPED_TRACE(speed);
    bullet.position = {1400, 100};
    Body& body = *bullet.Get<Body>();
    body.velocity = {0, speed};
    h.GameSeconds(0.2);
    EXPECT_NEAR(Bottom("Bullet"), 600, 0.1) << "stopped on the 2 px shelf";
    // Flies back up so that the contact ends and the next round's landing counts as a new
    // collision: three rounds, three entries.
    body.velocity = {0, -speed};
    h.GameSeconds(0.2);
  }
  EXPECT_EQ(collisions("Bullet"), (std::vector<std::string>{"Shelf", "Shelf", "Shelf"}));
}

TEST_F(PhysicsTest, ABodyDriftsAndSlidesAlongAWall) {
  h.GameSeconds(1);
  EXPECT_NEAR(h.Object("Drifter").position.x, 200, 1);
  EXPECT_FLOAT_EQ(h.Object("Drifter").position.y, 500);

  h.GameSeconds(2);  // the debris has landed
  SceneObject& debris = h.Object("Debris");
  debris.Get<Body>()->velocity.x = 200;
  h.GameSeconds(0.5);
  // From x = 300, half a second at 200 px/s gives 400: the floor does not slow the slide.
  EXPECT_NEAR(debris.position.x, 400, 2);
  EXPECT_NEAR(Bottom("Debris"), 1000, 0.1);
}

TEST_F(PhysicsTest, OverlappingBodiesArePushedApartTheLighterFurther) {
  h.Object("Heavy").SetShown(true);
  h.Object("Light").SetShown(true);
  h.Frames(1);
  float heavy_moved = 800 - h.Object("Heavy").position.x;
  float light_moved = h.Object("Light").position.x - 890;
  EXPECT_NEAR(heavy_moved + light_moved, 10, 0.01) << "they overlapped by 10 px and no longer do";
  // The 10 px are shared out as 1 px for the heavy body and 9 px for the light one.
  EXPECT_NEAR(light_moved, 9 * heavy_moved, 0.01);
}

TEST_F(PhysicsTest, HiddenObjectsTakeNoPart) {
  h.GameSeconds(1);
  EXPECT_EQ(h.Object("Bullet").position.y, 100);
}

// Each change of the tree counts from the next step on: a body hidden, shown again, put under
// a hidden object and taken out again.
TEST_F(PhysicsTest, ABodyStopsAndGoesOnWithEachChangeOfTheTree) {
  SceneObject& drifter = h.Object("Drifter");
  // The bullet serves as the hidden parent because the fixture loads it hidden.
  SceneObject& hidden = h.Object("Bullet");
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool drifts;
  };
  const Step steps[] = {
      {"as loaded", [] {}, true},
      {"hidden", [&] { drifter.SetShown(false); }, false},
      {"shown again", [&] { drifter.SetShown(true); }, true},
      {"under a hidden object", [&] { h.engine().SetParent(drifter, &hidden); }, false},
      {"taken out again", [&] { h.engine().SetParent(drifter, nullptr); }, true},
  };
  // The steps share one drifter, and each starts from the state the one before it left, so their
  // order matters.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    // World position, because a change of parent can change the local one without any movement.
    const float before = drifter.WorldPosition().x;
    h.GameSeconds(0.5);
    const float moved = drifter.WorldPosition().x - before;
    if (step.drifts) EXPECT_NEAR(moved, 50, 1);
    else EXPECT_EQ(moved, 0);
  }
}

TEST_F(PhysicsTest, DebrisRemovedOnTouchingAWallIsGoneAtTheEndOfThatFrame) {
  const SceneObject* templ = nullptr;
  for (const auto& t : h.engine().templates())
    if (t->name == "Sinker") templ = t.get();
  ASSERT_NE(templ, nullptr);
  h.engine().Instantiate(*templ, Vec2{600, 900});
  ASSERT_TRUE(h.Exists("Sinker"));
  EXPECT_TRUE(h.Until([&] { return !h.Exists("Sinker"); }, 40));
  // The probe holds names, not objects, so the entry outlives the removed debris.
  EXPECT_EQ(collisions("Floor"), std::vector<std::string>{"Sinker"});
}

}  // namespace
}  // namespace bv::test
