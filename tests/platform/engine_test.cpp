// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "platform/components.h"
#include "platform/content_error.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// Checks how the engine runs scenes and objects frame by frame: load and first-frame calls,
// hiding, the clocks, removal, scene switches and components added late. The fixture registers two
// scene names and loads tree.xml, so a test begins with that scene loaded and no frame run. Probe
// behaviours record the calls they get, both in their own events and in a journal they share. The
// journal outlives a test, so it is cleared before the load. Tests then step frames or game
// seconds and compare the records.
struct EngineTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override {
    Probe::Journal().clear();
    h.engine().RegisterScene("Arbre", "tree.xml");
    h.engine().RegisterScene("Océan 4", "two.xml");
    h.LoadFixture("tree.xml");
  }
};

TEST_F(EngineTest, SceneLoadRunsOnLoadInTreeOrderThenFirstFrameBeforeFrames) {
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"main:load", "second:load"}));
  Probe& p = h.Behaviour<Probe>("Main Script");
  EXPECT_EQ(p.frames, 0);
  h.Frames(1);
  EXPECT_EQ(p.events, (std::vector<std::string>{"main:load", "main:first"}));
  EXPECT_EQ(p.frames, 1);
}

TEST_F(EngineTest, HiddenObjectsGetNoFrameCallsUntilShown) {
  h.Object("Main Script").SetShown(false);
  h.Frames(3);
  Probe& p = h.Behaviour<Probe>("Main Script");
  EXPECT_EQ(p.frames, 0);
  // The one event is the load call, which came before the object was hidden.
  EXPECT_EQ(p.events.size(), 1u) << "no first frame while hidden";
  h.Object("Main Script").SetShown(true);
  h.Frames(1);
  // Frames missed while hidden are not made up: the count is 1, not 4.
  EXPECT_EQ(p.frames, 1);
}

TEST_F(EngineTest, FixedStepsFollowGameTimeAtFiftyPerSecond) {
  Probe& p = h.Behaviour<Probe>("Main Script");
  h.Frames(1);
  int before = p.fixedSteps;
  h.GameSeconds(1);
  // A headless frame is 0.05 s, which is 2.5 fixed steps. The half step left over must carry into
  // the next frame, or a second would give 40 steps instead of 50.
  EXPECT_EQ(p.fixedSteps - before, 50);
  h.engine().clock().SetTimeScale(0);
  h.Frames(20);
  EXPECT_EQ(p.fixedSteps - before, 50) << "no fixed steps while paused";
}

TEST_F(EngineTest, HeadlessFramesAdvanceBothClocksByOneTwentieth) {
  h.engine().clock().SetTimeScale(0.5f);
  double game = h.engine().clock().gameTime();
  double real = h.engine().clock().realTime();
  h.engine().Frame(3.0);  // ignored in headless runs
  EXPECT_DOUBLE_EQ(h.engine().clock().realTime() - real, 0.05);
  // Only game time is scaled: 0.05 * 0.5 = 0.025.
  EXPECT_DOUBLE_EQ(h.engine().clock().gameTime() - game, 0.025);
}

TEST_F(EngineTest, AFrameNeverCountsMoreThanTheCap) {
  // A separate clock is needed, because headless frames ignore the elapsed time passed to them and
  // the cap would not show.
  Clock clock;
  clock.SetMaxFrameSeconds(0.25);
  EXPECT_DOUBLE_EQ(clock.Advance(3.0), 0.25);
}

TEST_F(EngineTest, RemovalHappensAtTheEndOfTheFrameWithOnRemoveOnceAndTwiceIsHarmless) {
  SceneObject& second = h.Object("Second");
  h.engine().Remove(second);
  h.engine().Remove(second);
  // Removal has two stages: the request marks the object and hides it from Find at once, while the
  // removal call waits for the end of the frame.
  EXPECT_TRUE(second.removalPending());
  EXPECT_EQ(h.engine().Find("Second"), nullptr) << "an object waiting for removal is no longer found";
  h.Frames(1);
  EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "second:remove"), 1);
}

TEST_F(EngineTest, DelayedRemovalWaitsGameTime) {
  h.engine().Remove(h.Object("Second"), 1.0);
  h.GameSeconds(0.9);
  EXPECT_TRUE(h.Exists("Second"));
  h.engine().clock().SetTimeScale(0);
  // A hundred headless frames are 5 real seconds but no game time at scale 0.
  h.Frames(100);
  EXPECT_TRUE(h.Exists("Second")) << "the delay is game time";
  h.engine().clock().SetTimeScale(1);
  // 0.9 + 0.2 takes game time past the 1.0 asked for.
  h.GameSeconds(0.2);
  EXPECT_FALSE(h.Exists("Second"));
}

TEST_F(EngineTest, RemovedBeforeItsSceneLoadStepNeverGetsIt) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "bv-remove-early.xml";
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the engine reads it. A comes before B in the tree, so its load step removes B while B
  // still waits for its own.
  std::ofstream(file) << R"(<scene><object name="A"><behaviour class="Probe" name="a" removeOnLoad="B"/></object>
      <object name="B"><behaviour class="Probe" name="b"/></object></scene>)";
  Probe::Journal().clear();
  h.engine().LoadSceneFileNow(file, "Early");
  std::filesystem::remove(file);
  // The old scene's removal calls come first, and there is no "b:load".
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"main:remove", "second:remove", "a:load"}));
  h.Frames(2);
  EXPECT_FALSE(h.Exists("B"));
  EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "b:remove"), 0)
      << "an object that never loaded gets no removal call";
}

TEST_F(EngineTest, SceneSwitchKeepsTheOldSceneRunningAFrameAndRemovesAllButKeptObjects) {
  h.engine().KeepAcrossScenes(h.Object("Second"));
  // This probe belongs to the old scene, so it must not be read once the switch is done.
  Probe& main = h.Behaviour<Probe>("Main Script");
  h.Frames(1);
  auto load = h.engine().LoadSceneAsync("Arbre");
  ASSERT_TRUE(load);
  h.Frames(1);
  // The first frame after the request stops at 0.9 and still runs the old scene; the switch comes
  // in the next one.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(main.frames, 2) << "the old scene ran this frame";
  Probe::Journal().clear();
  h.Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(h.engine().sceneName(), "Arbre");
  // There is no "second:remove", since that object was kept. The "second:load" comes from the new
  // scene's own object.
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"main:remove", "main:load", "second:load"}));
  // The kept object is still there, next to the new scene's own "Second".
  ASSERT_EQ(h.engine().keptRoots().size(), 1u);
  EXPECT_EQ(h.engine().keptRoots()[0]->name, "Second");
}

TEST_F(EngineTest, UnknownSceneNameIsLoggedAndTheSceneGoesOn) {
  EXPECT_EQ(h.engine().LoadSceneAsync("Forêt 4"), nullptr);
  h.engine().LoadScene("Forêt 4");
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Fixture");
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"Forêt 4\""));
}

TEST_F(EngineTest, ABehaviourAddedToALiveObjectIsLoadedAndRunsFrames) {
  Probe& added = h.Object("Second").Add<Probe>();
  // The load call runs inside Add, before any frame. The probe has no name here, so nothing stands
  // before the colon.
  EXPECT_EQ(added.events, (std::vector<std::string>{":load"}));
  h.Frames(2);
  EXPECT_EQ(added.frames, 2);
}

TEST_F(EngineTest, AComponentAddedAfterFramesLookedForItIsFoundAndRuns) {
  SceneObject& o = h.Object("Second");
  h.Frames(2);  // every frame looks for an animator on each object, and this one has none
  ASSERT_EQ(o.Get<Animator>(), nullptr);
  Animator& added = o.Add<Animator>();
  // The earlier failed lookups must not hide a component added since.
  EXPECT_EQ(o.Get<Animator>(), &added);
  added.SetBool("on", true);
  h.Frames(3);
  // Three frames make 0.15 s; two would only reach 0.1.
  EXPECT_GT(added.TimeSinceOn("on"), 0.1f);
}

TEST_F(EngineTest, SceneNamesAreExact) {
  EXPECT_TRUE(h.engine().HasScene("Océan 4"));
  EXPECT_FALSE(h.engine().HasScene("Ocean 4"));
  EXPECT_FALSE(h.engine().HasScene("océan 4"));
}

// A double click on a button that changes scenes asks for a second load while the first is
// still waiting to switch: in the same frame, or in the frame after the first was read.
struct DoubleLoad {
  const char* name;
  int framesBetween;
};

struct EngineDoubleLoadTest : EngineTest, ::testing::WithParamInterface<DoubleLoad> {};

TEST_P(EngineDoubleLoadTest, SecondRequestWhileOneIsPendingSwitchesOnceToTheLastScene) {
  // Both names use the same file, so only the scene name tells which request won.
  h.engine().RegisterScene("Forêt", "tree.xml");
  h.engine().LoadScene("Arbre");
  h.Frames(GetParam().framesBetween);
  auto second = h.engine().LoadSceneAsync("Forêt");
  ASSERT_TRUE(second);
  ASSERT_TRUE(h.Until([&] { return second->isDone; }, 5));
  EXPECT_EQ(h.engine().sceneName(), "Forêt");
  EXPECT_TRUE(h.Exists("Main Script"));
  // A switch takes two frames after its request, so three are enough for a leftover "Arbre"
  // request to show itself.
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Forêt") << "no stale request switches again later";
}

INSTANTIATE_TEST_SUITE_P(Presses, EngineDoubleLoadTest,
                         ::testing::Values(DoubleLoad{"SameFrame", 0}, DoubleLoad{"NextFrame", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
