// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input_script.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// Sends pointer, wheel and key events to the engine's input on a small loaded scene and checks
// what the scene did with them. Handlers leave their trace as strings in the calls list of the
// Probe on Main Script, and the tests compare that list after an event. GoogleTest builds the
// fixture anew for each test, so no press carries over from one to the next. SecondClick stands
// apart: it loads its own scene and moves real time by hand, so that the gap between its two
// clicks is known.
struct UiInputTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override { h.LoadFixture("tree.xml"); }
  std::vector<std::string>& calls() { return h.Behaviour<Probe>("Main Script").calls; }
  // Read from the object's rectangle at the moment of the call, so a test that scrolls must ask
  // again afterwards.
  Vec2 CentreOf(const std::string& path) { return h.Object(path).WorldRect().Centre(); }
};

TEST_F(UiInputTest, AClickAtAPositionReachesTheButtonThereOnce) {
  h.ClickAt(CentreOf("Canvas/Panel/Go"));
  // One press of Go leaves three entries, so 3 stands for a single click; a click delivered twice
  // would leave 6.
  EXPECT_EQ(calls().size(), 3u);
  h.ClickAt({5, 5});  // empty canvas
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(UiInputTest, PressAndReleaseOnDifferentControlsIsNoClick) {
  h.engine().ui().PointerDown(CentreOf("Canvas/Panel/Go"));
  h.engine().ui().PointerUp({5, 5});
  EXPECT_TRUE(calls().empty());
}

TEST_F(UiInputTest, AMaskBlocksWhatLiesBeneathIt) {
  SceneObject& mask = h.Object("Canvas/Panel/Mask");
  mask.SetShown(true);
  h.ClickAt(CentreOf("Canvas/Panel/Go"));
  EXPECT_TRUE(calls().empty());
  std::string why;
  // The same mask is tried by three routes: the pointer, a press by binding name, and the key. The
  // name route also has to say why it refused.
  EXPECT_FALSE(h.Press("Probe.Hit", &why));
  EXPECT_NE(why.find("covered"), std::string::npos) << why;
  EXPECT_FALSE(h.engine().ui().Key("Return")) << "a key is a click: the mask applies";
  mask.SetShown(false);
  EXPECT_TRUE(h.engine().ui().Key("Return"));
  // Exactly one press's worth of entries, which also shows that the three masked attempts above
  // added nothing.
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(UiInputTest, ANonInteractableButtonDoesNotRespond) {
  h.Object("Canvas/Panel/Go").Get<Button>()->interactable = false;
  h.ClickAt(CentreOf("Canvas/Panel/Go"));
  // Return is the key that presses Go in this scene; with the button disabled nothing else takes
  // it, so the key is reported as unused.
  EXPECT_FALSE(h.engine().ui().Key("Return"));
  EXPECT_TRUE(calls().empty());
}

TEST_F(UiInputTest, SliderDragSetsTheValueAndCallsTheHandlersCodeDoesNot) {
  Slider& slider = *h.Object("Canvas/Volume").Get<Slider>();
  Rect r = h.Object("Canvas/Volume").WorldRect();
  h.engine().ui().PointerDown({r.x + r.w * 0.5f, r.y + 10});
  h.engine().ui().PointerMove({r.x + r.w * 0.75f, r.y + 10});
  // Twice the width lies past the right end: the slider keeps following the pointer outside its
  // box, and its value stops at 1.
  h.engine().ui().PointerMove({r.x + r.w * 2, r.y + 10});
  h.engine().ui().PointerUp({r.x + r.w * 2, r.y + 10});
  EXPECT_FLOAT_EQ(slider.value, 1.0f);
  EXPECT_EQ(calls().size(), 3u);
  // Assigning the value from code is silent: the count stays at the 3 entries the drag left.
  slider.value = 0.3f;
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(UiInputTest, DropdownChoiceCallsItsHandlerWithTheIndex) {
  std::string why;
  ASSERT_TRUE(ChooseBinding(h.engine(), "Probe.HitInt", 2, why)) << why;
  EXPECT_EQ(h.Object("Canvas/Langues").Get<Dropdown>()->value, 2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"HitInt(2)"}));
  // Choosing the option already shown changes nothing.
  ASSERT_TRUE(ChooseBinding(h.engine(), "Probe.HitInt", 2, why));
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(UiInputTest, ScrollValueOneShowsTheTopAndTheWheelScrolls) {
  ScrollView& view = *h.Object("Canvas/List").Get<ScrollView>();
  EXPECT_FLOAT_EQ(view.value, 1);
  Rect list = h.Object("Canvas/List").WorldRect();
  EXPECT_FLOAT_EQ(h.Object("Canvas/List/Content/Top").WorldRect().y, list.y);
  // Bottom exists but is scrolled out of the list's box, so the hit test has to respect the box
  // and not just the button's own rectangle.
  EXPECT_EQ(h.engine().ui().ButtonAt(CentreOf("Canvas/List/Content/Bottom")), nullptr)
      << "content outside the view cannot be pressed";
  // Far more than the content can scroll, so the value must stop at 0, the lower end, and not run
  // below it.
  h.engine().ui().Wheel(list.Centre(), -100);
  EXPECT_FLOAT_EQ(view.value, 0);
  // World y grows downwards: the point 100 below the top of Bottom now meets the lower edge of the
  // list, so no gap opens under the last item.
  EXPECT_FLOAT_EQ(h.Object("Canvas/List/Content/Bottom").WorldRect().y + 100, list.y + list.h);
  h.ClickAt(CentreOf("Canvas/List/Content/Bottom"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"HitText(bottom)"}));
}

TEST_F(UiInputTest, DraggingTheContentScrollsWithoutPressingAButton) {
  ScrollView& view = *h.Object("Canvas/List").Get<ScrollView>();
  Vec2 at = CentreOf("Canvas/List/Content/Top");
  h.engine().ui().PointerDown(at);
  // Pulling the content up by 300 moves the view towards its end, so the value falls from 1. The
  // press began on the content, yet the release must count as the end of a drag and not as a
  // click.
  h.engine().ui().PointerMove({at.x, at.y - 300});
  h.engine().ui().PointerUp({at.x, at.y - 300});
  EXPECT_LT(view.value, 1);
  EXPECT_TRUE(calls().empty());
}

TEST_F(UiInputTest, NoInputReachesTheGameWhileAVideoCovers) {
  h.ads().MakeReady("Win5Dollar");
  h.ads().Show("Win5Dollar");
  h.ClickAt(CentreOf("Canvas/Panel/Go"));
  EXPECT_TRUE(calls().empty());
}

// What the scenes that hold the rest of a double click read: when the last press came, on
// anything or on nothing, and not while a video covers the game.
TEST_F(UiInputTest, ThePressTimeIsTheRealTimeOfTheLastPressOutsideVideos) {
  // Before any press the time is hugely negative, so a gap measured from it can never look like a
  // double click.
  EXPECT_LT(h.engine().ui().lastPressTime(), -1e300);
  h.RealSeconds(1);
  h.ClickAt({5, 5});
  const double first = h.engine().clock().realTime();
  EXPECT_DOUBLE_EQ(h.engine().ui().lastPressTime(), first);
  h.RealSeconds(1);
  h.ads().MakeReady("Win5Dollar");
  h.ads().Show("Win5Dollar");
  h.ClickAt(CentreOf("Canvas/Panel/Go"));
  // Real time has moved on by a second since the first click, so a press counted under the video
  // would give a later time here.
  EXPECT_DOUBLE_EQ(h.engine().ui().lastPressTime(), first);
}

// The first click of a hasty double click closes a panel; the second, a moment later at the same
// spot, must not press what the panel uncovered. Two clicks on one button stay two clicks, and a
// quick click somewhere else is no double click.
struct DoubleClickCase {
  const char* name;
  const char* cover;  // what the first click's handler does to its button: "stays", "hidden" or "removed"
  const char* second;  // where the second click goes: "same", "near" (a few pixels off) or "elsewhere"
  double gap;  // real seconds between the clicks
  std::vector<std::string> calls;
  // GoogleTest finds this by the argument's type and prints the case's name in a failure message.
  friend void PrintTo(const DoubleClickCase& c, std::ostream* os) { *os << c.name; }
};

class SecondClick : public ::testing::TestWithParam<DoubleClickCase> {};

TEST_P(SecondClick, ReachesOnlyWhatTheFirstClickReached) {
  const DoubleClickCase& c = GetParam();
  Harness h{1, std::nullopt, FixtureDataDir()};
  h.LoadFixture("double-click.xml");
  h.RealSeconds(1);
  // Taken while Cover still exists, because the first click may be followed by its removal.
  const Vec2 at = h.Object("Cover").WorldRect().Centre();
  h.ClickAt(at);
  const std::string cover = c.cover;
  // The test does here what a handler would do to its own button, after the first click has been
  // fully delivered and before the gap begins.
  if (cover == "hidden") h.Object("Cover").SetShown(false);
  if (cover == "removed") h.engine().Remove(h.Object("Cover"));
  h.RealSeconds(c.gap);
  const std::string second = c.second;
  // "near" is 6 across and 4 up, about 7.2 units away, which must still count as the same spot.
  h.ClickAt(second == "elsewhere" ? h.Object("Elsewhere").WorldRect().Centre()
                                  : second == "near" ? at + Vec2{6, -4} : at);
  EXPECT_EQ(h.Behaviour<Probe>("Main Script").calls, c.calls);
}

// The rows bracket the rule in time and place. On an uncovered button a second click is held back
// at 0.05 and 0.25 seconds and let through at 0.5; at 0.05 it still goes through on the button
// first clicked, or somewhere else.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondClick,
    ::testing::Values(
        DoubleClickCase{"OnWhatTheClosedPanelUncovered", "hidden", "same", 0.05, {"HitText(cover)"}},
        DoubleClickCase{"OnWhatTheRemovedPanelUncovered", "removed", "same", 0.05, {"HitText(cover)"}},
        DoubleClickCase{"AFewPixelsOffOnWhatItUncovered", "hidden", "near", 0.25, {"HitText(cover)"}},
        DoubleClickCase{"LaterOnWhatItUncovered", "hidden", "same", 0.5, {"HitText(cover)", "HitText(beneath)"}},
        DoubleClickCase{"OnTheSameButton", "stays", "same", 0.05, {"HitText(cover)", "HitText(cover)"}},
        DoubleClickCase{"QuicklyOnAnotherButton", "hidden", "elsewhere", 0.05,
                        {"HitText(cover)", "HitText(elsewhere)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiInputTest, KeyWithNoBindingDoesNothing) { EXPECT_FALSE(h.engine().ui().Key("F12")); }

// Second hears Space first and uses it up, so Main Script gets only "1", which Second does not
// use. Once Second is hidden, Space falls through to Main Script.
TEST_F(UiInputTest, AKeyNoButtonTakesGoesToTheTopmostShownBehaviourThatUsesIt) {
  Probe& main = h.Behaviour<Probe>("Main Script");
  Probe& second = h.Behaviour<Probe>("Second");
  main.keys = {"Space", "1"};
  second.keys = {"Space"};
  EXPECT_TRUE(h.engine().ui().Key("Space"));
  EXPECT_TRUE(h.engine().ui().Key("1"));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"second key Space"}));
  EXPECT_EQ(main.calls, (std::vector<std::string>{"main key 1"}));
  h.Object("Second").SetShown(false);
  EXPECT_TRUE(h.engine().ui().Key("Space"));
  EXPECT_EQ(main.calls.back(), "main key Space");
  EXPECT_FALSE(h.engine().ui().Key("2"));
}

TEST_F(UiInputTest, AButtonBoundToTheKeyIsPressedBeforeAnyBehaviourHearsIt) {
  Probe& main = h.Behaviour<Probe>("Main Script");
  main.keys = {"Return"};
  EXPECT_TRUE(h.engine().ui().Key("Return"));
  EXPECT_EQ(main.calls.front(), "Hit");
  // Counted instead of comparing the whole list, because the press of Go leaves several entries of
  // its own.
  EXPECT_EQ(std::count(main.calls.begin(), main.calls.end(), "main key Return"), 0);
}

TEST_F(UiInputTest, F11FillsTheScreenAndGivesItBackAndTheListenerHearsEachChange) {
  std::vector<bool> heard;
  h.engine().OnFullscreenChange([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(h.engine().ui().Key("F11"));
  EXPECT_TRUE(h.engine().fullscreen());
  EXPECT_TRUE(h.engine().ui().Key("F11"));
  EXPECT_FALSE(h.engine().fullscreen());
  // The window is already out of fullscreen here, so heard must stay at two entries.
  h.engine().SetFullscreen(false);  // no change, nothing heard
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace bv::test
