// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus ring on a small scene: the order Tab reads the controls in, the ones it
// skips (disabled, hidden, masked, under a panel), what Enter, Space and the arrows do there,
// and how the ring follows panels that open and close.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/drawing_test_support.h"
#include "platform/ui_input_focus.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

struct UiFocusTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override { h.LoadFixture("focus.xml"); }
  UiInput& ui() { return h.engine().ui(); }
  std::vector<std::string>& calls() { return h.Behaviour<Probe>("Main Script").calls; }
  std::string Focused() { return ui().focused() ? ui().focused()->name : "(none)"; }
  // The names Tab visits from no focus until it comes round to the first again.
  std::vector<std::string> TabRound(const std::string& key = "Tab") {
    std::vector<std::string> seen;
    for (int i = 0; i < 40 && ui().Key(key); ++i) {
      if (!seen.empty() && Focused() == seen.front()) break;
      seen.push_back(Focused());
    }
    return seen;
  }
  void FocusOn(const std::string& path) { ASSERT_TRUE(ui().Focus(h.Object(path))) << path; }

  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const SceneObject* o : FocusOrder(h.engine(), ui())) names.push_back(o->name);
    return names;
  }
};

const std::vector<std::string> kReadingOrder = {"A1",   "A2",   "B1", "B2", "Row0",   "Row1",    "Row2",
                                                "Row3", "R1",   "R2", "R3", "Volume", "Langues", "Field"};

TEST_F(UiFocusTest, TabReadsColumnsWholeAndRowsLeftToRightWithAListAsOneStop) {
  EXPECT_EQ(Order(), kReadingOrder);
  EXPECT_EQ(Focused(), "(none)") << "no ring before a key asks for it";
  const std::vector<std::string> stops = {"A1", "A2", "B1", "B2", "Row0", "R1", "R2", "R3", "Volume", "Langues", "Field"};
  EXPECT_EQ(TabRound(), stops);
  h.ClickAt({5, 1070});  // a pointer press puts the ring away
  EXPECT_EQ(Focused(), "(none)");
  EXPECT_EQ(TabRound("Shift+Tab"), std::vector<std::string>(stops.rbegin(), stops.rend()));
  // Tab leaves a list from any row and comes back to the row it left.
  FocusOn("Row2");
  ui().Key("Tab");
  EXPECT_EQ(Focused(), "R1");
  ui().Key("Shift+Tab");
  EXPECT_EQ(Focused(), "Row2");
}

// Each way a control can be out of reach, and that the same control is read once it is back.
TEST_F(UiFocusTest, TabSkipsWhatAClickCouldNotReach) {
  struct Case {
    const char* what;
    const char* control;
    std::function<void(Harness&)> hide;
  };
  const std::vector<Case> cases = {
      {"disabled", "B2", [](Harness& h) { h.Object("B2").Get<Button>()->interactable = false; }},
      {"a hidden parent", "A2", [](Harness& h) { h.Object("Left").SetShown(false); }},
      {"a tutorial mask", "R1", [](Harness& h) { h.Object("Row/Masked").SetShown(true); }},
      {"a mask over the list", "Row3", [](Harness& h) { h.Object("ListMask").SetShown(true); }},
      {"a disabled slider", "Volume", [](Harness& h) { h.Object("Volume").Get<Slider>()->interactable = false; }},
      {"a panel over it", "Field", [](Harness& h) { h.Object("Panel").SetShown(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.LoadFixture("focus.xml");
    EXPECT_EQ(std::count(kReadingOrder.begin(), kReadingOrder.end(), c.control), 1);
    c.hide(h);
    std::vector<std::string> order = Order();
    EXPECT_EQ(std::count(order.begin(), order.end(), c.control), 0);
    EXPECT_FALSE(order.empty());
  }
  // Never reached: disabled from the start, inside a hidden branch, under a mask.
  h.LoadFixture("focus.xml");
  for (const char* never : {"Off", "Inside", "UnderMask"})
    EXPECT_FALSE(Reachable(ui(), h.Object(never))) << never;
  h.Object("Right/Folded").SetShown(true);
  h.Object("Mask").SetShown(false);
  EXPECT_TRUE(Reachable(ui(), h.Object("Inside")));
  EXPECT_TRUE(Reachable(ui(), h.Object("UnderMask")));
}

TEST_F(UiFocusTest, EnterPressesTheFocusedButtonTheWayAClickDoes) {
  FocusOn("B1");
  EXPECT_TRUE(ui().Key("Return"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"HitText(B1)"}));
  EXPECT_DOUBLE_EQ(ui().lastPressTime(), h.engine().clock().realTime()) << "the double-click guard sees it";
  EXPECT_EQ(Focused(), "B1") << "a key's press keeps the ring";
  // A mask that comes over the focused button holds the key: the ring moves off it.
  FocusOn("R1");
  h.Object("Row/Masked").SetShown(true);
  h.Frames(1);
  EXPECT_EQ(Focused(), "A1");
  calls().clear();
  ui().Key("Return");
  EXPECT_EQ(calls(), (std::vector<std::string>{"HitText(A1)"}));
}

TEST_F(UiFocusTest, SpaceIsTheGamesKeyFirstAndOtherwisePressesTheFocusedControl) {
  h.Behaviour<Probe>("Main Script").keys = {"Space"};
  FocusOn("A1");
  EXPECT_TRUE(ui().Key("Space"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"main key Space"}));
  h.Behaviour<Probe>("Main Script").keys.clear();
  EXPECT_TRUE(ui().Key("Space"));
  EXPECT_EQ(calls().back(), "HitText(A1)");
  // With no ring, a Space nobody uses is not used.
  h.ClickAt({5, 1070});
  EXPECT_EQ(Focused(), "(none)") << "a pointer press puts the ring away";
  EXPECT_FALSE(ui().Key("Space"));
}

TEST_F(UiFocusTest, TypingTakesTheRingToTheTextFieldWhereEnterGoesToTheBehaviours) {
  h.Behaviour<Probe>("Main Script").keys = {"Return", "A"};
  FocusOn("A2");
  EXPECT_TRUE(ui().Key("A"));
  EXPECT_EQ(Focused(), "Field");
  EXPECT_TRUE(ui().Key("Return"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"main key A", "main key Return"})) << "nothing was pressed";
  EXPECT_FALSE(ui().Key("Z")) << "a character nobody uses";
}

TEST_F(UiFocusTest, UpAndDownStayInTheListScrollingItAndStopAtItsEnds) {
  ScrollView& view = *h.Object("List").Get<ScrollView>();
  FocusOn("Row0");
  for (const char* next : {"Row1", "Row2", "Row3", "Row3"}) {
    ui().Key("Down");
    EXPECT_EQ(Focused(), next);
  }
  EXPECT_FLOAT_EQ(view.value, 0) << "the last row is scrolled into view";
  EXPECT_EQ(ui().ButtonAt(h.Object("Row3").WorldRect().Centre()), h.Object("Row3").Get<Button>());
  ui().Key("Return");
  EXPECT_EQ(calls(), (std::vector<std::string>{"HitText(Row3)"}));
  ui().Key("Up");
  ui().Key("Up");
  ui().Key("Up");
  EXPECT_EQ(Focused(), "Row0");
  EXPECT_FLOAT_EQ(view.value, 1);
  ui().Key("Left");
  EXPECT_EQ(Focused(), "B2") << "sideways the ring leaves the list for the nearest control that way";
}

TEST_F(UiFocusTest, LeftAndRightMoveASliderAndUpAndDownChooseAnOption) {
  Slider& volume = *h.Object("Volume").Get<Slider>();
  FocusOn("Volume");
  ui().Key("Right");
  ui().Key("Right");
  EXPECT_NEAR(volume.value, 0.6f, 1e-5);
  ui().Key("Left");
  EXPECT_NEAR(volume.value, 0.55f, 1e-5);
  ASSERT_EQ(calls().size(), 3u) << "each step calls the handlers, as a drag does";
  EXPECT_EQ(Focused(), "Volume");
  Dropdown& languages = *h.Object("Langues").Get<Dropdown>();
  FocusOn("Langues");
  ui().Key("Down");
  ui().Key("Down");
  ui().Key("Down");
  EXPECT_EQ(languages.value, 2);
  ui().Key("Up");
  EXPECT_EQ(languages.value, 1);
  EXPECT_EQ(calls().back(), "HitInt(1)");
  ui().Key("Return");
  EXPECT_EQ(ui().openDropdown(), &languages);
  EXPECT_TRUE(ui().Key("Escape"));
  EXPECT_EQ(ui().openDropdown(), nullptr);
  EXPECT_FALSE(languages.open);
}

TEST_F(UiFocusTest, APanelTakesTheRingAndGivesItBackWhenItCloses) {
  FocusOn("B2");
  h.Object("Panel").SetShown(true);
  h.Frames(1);
  EXPECT_EQ(Focused(), "Yes");
  EXPECT_EQ(Order(), (std::vector<std::string>{"Yes", "No"})) << "only the panel is read";
  h.Object("Panel").SetShown(false);
  h.Frames(1);
  EXPECT_EQ(Focused(), "B2");
  // Without the keyboard in use, a panel takes no ring.
  h.ClickAt({5, 1070});
  h.Object("Panel").SetShown(true);
  h.Frames(1);
  EXPECT_EQ(Focused(), "(none)");
}

TEST_F(UiFocusTest, AnArrowWithNoRingStartsAtTheFirstControl) {
  EXPECT_TRUE(ui().Key("Down"));
  EXPECT_EQ(Focused(), "A1");
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

// Each band of the ring, read from the pixels left of a focused control: it stands out on a
// light ground (the dark outer band) and on a dark control (the bright band), at least a few
// pixels wide at every window size.
TEST(FocusRingDrawing, ItsBandsHoldTheirWidthAndContrastAtEverySize) {
  enum Band { kWhite, kDark, kBright, kOther };
  auto band = [](Rgba c) {
    if (c.r > 200 && c.g > 200 && c.b > 200) return kWhite;
    if (c.r < 60 && c.g < 60 && c.b < 60) return kDark;
    if (c.r > 200 && c.g > 150 && c.b < 80) return kBright;
    return kOther;
  };
  struct Size {
    int w, h;
  };
  for (Size size : {Size{800, 600}, Size{1280, 720}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    Harness h{1, std::nullopt, FixtureDataDir()};
    ScratchDir dir;
    WindowPresenter& presenter = AttachOffscreenPresenter(h, size.w, size.h);
    h.LoadFixture("focus.xml");
    ASSERT_TRUE(h.engine().ui().Focus(h.Object("B1")));
    h.Frames(1);
    Shot shot = Shot::Take(presenter, dir.path() / "ring.png");
    ASSERT_TRUE(shot.valid());
    const float scale = static_cast<float>(size.w) / kCanvasWidth;
    const int y = static_cast<int>((static_cast<float>(size.h) - kCanvasHeight * scale) / 2 + 180 * scale);
    // From inside the control's box (white: it has no picture), leftwards across the ring.
    std::vector<std::pair<Band, int>> runs;
    for (int x = static_cast<int>(800 * scale) + 3; x > static_cast<int>(760 * scale); --x) {
      Band b = band(shot.At(x, y));
      if (runs.empty() || runs.back().first != b) runs.push_back({b, 0});
      ++runs.back().second;
    }
    std::vector<Band> order;
    for (const auto& r : runs) order.push_back(r.first);
    ASSERT_EQ(order, (std::vector<Band>{kWhite, kDark, kBright, kDark, kWhite}));
    EXPECT_GE(runs[2].second, 3) << "the bright band";
    EXPECT_GE(runs[3].second, 2) << "the dark band outside";
  }
}

}  // namespace
}  // namespace bv::test
