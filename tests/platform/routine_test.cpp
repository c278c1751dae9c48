// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/registry.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// A behaviour whose routines write what they do into a trace.
class Runner : public Behaviour {
  BV_BEHAVIOUR(Runner)
 public:
  std::vector<std::string> trace;
  // When set, Child stops the owner's routines in the middle of its own first stretch.
  bool stop_in_child = false;

  // The name is taken by value because a coroutine keeps its own copy of such a parameter; a
  // reference to a caller's temporary would dangle after the first wait. With times at 2 the trace
  // gets "g0", "g1" and "g-end".
  Routine GameWaits(std::string name, double seconds, int times) {
    for (int i = 0; i < times; ++i) {
      trace.push_back(name + std::to_string(i));
      co_await WaitGame(seconds);
    }
    trace.push_back(name + "-end");
  }
  Routine RealWait(double seconds) {
    trace.push_back("real-start");
    co_await WaitReal(seconds);
    trace.push_back("real-end");
  }
  // Writes before each wait, so the entry for frame 0 appears at the start and the last wait
  // leaves no entry.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      trace.push_back("frame" + std::to_string(i));
      co_await NextFrame();
    }
  }
  // Starts a child whose first stretch runs before the parent goes on.
  Routine Parent() {
    trace.push_back("parent-a");
    StartRoutine(Child());
    trace.push_back("parent-b");
    co_await WaitGame(1);
    trace.push_back("parent-resumed");
  }
  Routine Child() {
    trace.push_back("child-a");
    // The call returns and the code goes on to the next co_await; it is that wait which is not
    // resumed.
    if (stop_in_child) StopAllRoutines();
    trace.push_back("child-b");
    co_await WaitGame(0.5);
    trace.push_back("child-resumed");
  }
  // The day chain: each day starts the next one itself.
  Routine Day(int n) {
    trace.push_back("day" + std::to_string(n));
    co_await WaitGame(1);
    // The next day is a new routine and this one then ends, so days do not pile up. Day 3 starts
    // nothing, which ends the chain.
    if (n < 3) StartRoutine(Day(n + 1));
  }
};

BV_REGISTER_BEHAVIOUR(Runner, "Runner")
void Runner::Describe(ClassBuilder<Runner>&) {}

struct RoutineTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  // Borrowed from the object "Second"; the removal test does not touch it once that object is
  // gone.
  Runner* runner = nullptr;
  void SetUp() override {
    h.LoadFixture("tree.xml");
    runner = &h.Object("Second").Add<Runner>();
  }
  std::vector<std::string>& trace() { return runner->trace; }
};

TEST_F(RoutineTest, StartedRoutineRunsAtOnceUpToItsFirstWait) {
  runner->StartRoutine(runner->GameWaits("g", 1, 2));
  EXPECT_EQ(trace(), (std::vector<std::string>{"g0"}));
}

TEST_F(RoutineTest, GameWaitsFollowGameTimeAndFreezeAtScaleZero) {
  runner->StartRoutine(runner->GameWaits("g", 1, 2));
  // One frame short of the first wait: 0.95 s plus the next frame's 0.05 s makes the full second.
  h.GameSeconds(0.95);
  EXPECT_EQ(trace().size(), 1u);
  h.Frames(1);  // 1.0 s of game time
  EXPECT_EQ(trace().back(), "g1");
  h.engine().clock().SetTimeScale(0);
  h.RealSeconds(5);
  EXPECT_EQ(trace().back(), "g1") << "a paused game must not advance game waits";
  h.engine().clock().SetTimeScale(1);
  // The second wait began at 1.0 s of game time and the pause added nothing to it, so it still
  // needs the whole second.
  h.GameSeconds(1);
  EXPECT_EQ(trace().back(), "g-end");
}

TEST_F(RoutineTest, RealWaitsRunWhilePaused) {
  // Time is stopped before the routine starts, so a wait that counted game time would not end at
  // all.
  h.engine().clock().SetTimeScale(0);
  runner->StartRoutine(runner->RealWait(2));
  // Again one frame short: 1.95 s plus 0.05 s reaches the 2 s wait.
  h.RealSeconds(1.95);
  EXPECT_EQ(trace().back(), "real-start");
  h.Frames(1);
  EXPECT_EQ(trace().back(), "real-end");
}

TEST_F(RoutineTest, NextFrameWaitsExactlyOneFrame) {
  runner->StartRoutine(runner->Frames(3));
  // The first entry comes from the start itself; each frame after it adds exactly one.
  EXPECT_EQ(trace().size(), 1u);
  h.Frames(1);
  EXPECT_EQ(trace().size(), 2u);
  h.Frames(1);
  EXPECT_EQ(trace().size(), 3u);
}

TEST_F(RoutineTest, ChildRunsItsFirstStretchBeforeTheParentGoesOn) {
  runner->StartRoutine(runner->Parent());
  EXPECT_EQ(trace(), (std::vector<std::string>{"parent-a", "child-a", "child-b", "parent-b"}));
  h.GameSeconds(1);
  // The child waits 0.5 s and the parent 1 s, so the child comes back first although the parent
  // started it.
  EXPECT_EQ(trace(), (std::vector<std::string>{"parent-a", "child-a", "child-b", "parent-b", "child-resumed",
                                               "parent-resumed"}));
}

TEST_F(RoutineTest, StopFromInsideFinishesTheStretchAndNeverResumes) {
  runner->stop_in_child = true;
  // Left alone, this routine would add more entries within the 3 s below. It shows that a stop
  // reaches the owner's other routines, not just the child that called it.
  runner->StartRoutine(runner->GameWaits("other", 0.1, 5));
  runner->StartRoutine(runner->Parent());
  // The child and the parent both finish their stretches; nothing of this owner comes back.
  EXPECT_EQ(trace(), (std::vector<std::string>{"other0", "parent-a", "child-a", "child-b", "parent-b"}));
  h.GameSeconds(3);
  EXPECT_EQ(trace().size(), 5u);
  EXPECT_EQ(h.engine().routines().CountOf(*runner), 0u);
}

TEST_F(RoutineTest, SelfRestartingChainAdvancesOneStepPerWait) {
  runner->StartRoutine(runner->Day(1));
  // Day 2 starts when day 1's wait ends and its own second counts from there, so a single second
  // cannot reach day 3.
  h.GameSeconds(1);
  EXPECT_EQ(trace(), (std::vector<std::string>{"day1", "day2"}));
  // More than the 2 s that days 2 and 3 still need, so a fourth day would show in the trace.
  h.GameSeconds(5);
  EXPECT_EQ(trace(), (std::vector<std::string>{"day1", "day2", "day3"}));
  EXPECT_EQ(h.engine().routines().CountOf(*runner), 0u);
}

TEST_F(RoutineTest, RemovingTheObjectEndsItsRoutines) {
  // A hundred waits of 0.1 s take about 10 s, so the routine is far from its own end when the
  // object goes.
  runner->StartRoutine(runner->GameWaits("g", 0.1, 100));
  h.engine().Remove(h.Object("Second"));
  // The count is read after a frame, so the test does not demand that the routine vanish within
  // Remove itself.
  h.Frames(1);
  EXPECT_EQ(h.engine().routines().Count(), 0u);
}

}  // namespace
}  // namespace bv::test
