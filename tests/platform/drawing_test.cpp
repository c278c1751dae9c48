// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "platform/components.h"
#include "platform/drawing_test_support.h"
#include "platform/local_ads.h"

namespace bv::test {
namespace {

// Renders the fixture scene without a visible window and compares chosen pixels of saved
// screenshots with expected colours. SetUp attaches a presenter to the harness's engine, loads the
// scene and runs one frame. The tests then change objects, pointer state or time, run frames where
// the change needs them, and call Take, which writes a PNG and reads it back. Points are mostly in
// units of the 1920x1080 canvas, so they hold for any window size.
const Rgba kBlack{0, 0, 0, 255};
const Rgba kFishYellow{255, 201, 60, 255};
const Rgba kBackGreen{67, 160, 71, 255};

struct DrawingTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  ScratchDir dir;
  // Not owned here: Open overwrites it without deleting, so a pointer copied before a second Open
  // no longer names the presenter in use.
  WindowPresenter* presenter = nullptr;

  void SetUp() override { Open(960, 540); }
  // A test may call this again for another window size. The fixture is loaded anew, and the one
  // frame matters because a presenter that has had none refuses to save a screenshot.
  void Open(int w, int hgt) {
    presenter = &AttachOffscreenPresenter(h, w, hgt);
    h.LoadFixture("drawing.xml");
    h.Frames(1);
  }
  // Each shot overwrites the same shot.png, so code that reads the file itself, as the golden
  // comparison does, sees the latest one.
  Shot Take() { return Shot::Take(*presenter, dir.path() / "shot.png"); }
  Vec2 CentreOf(const std::string& path) { return h.Object(path).WorldRect().Centre(); }
};

// A macro, so that a failure is reported at the test's own line and more text can be streamed
// after it. An Rgba written with braces needs parentheses around it, or its commas would split the
// macro's arguments. On failure the actual expression is evaluated again for the message, so one
// that calls Take() draws a new shot.
#define EXPECT_COLOUR(actual, expected, tolerance) \
  EXPECT_TRUE(Near(actual, expected, tolerance)) << Describe(actual) << " is not " << Describe(expected)

TEST_F(DrawingTest, TheSceneLooksAsItsStoredPicture) {
  // Stops the test here on failure, since the comparison below reads the file this shot wrote.
  ASSERT_TRUE(Take().valid());
  EXPECT_EQ(DifferenceFromGolden(dir.path() / "shot.png", "drawing.png"), "");
}

TEST_F(DrawingTest, WorldSpritesGoByOrderThenTheInterfaceAboveThem) {
  Shot shot = Take();
  // Both fish cover this point: the one of higher order is on top though it comes first.
  EXPECT_COLOUR(shot.AtCanvas(330, 230), kFishYellow, 3);
  // The backdrop comes last in the file but has the lowest order.
  EXPECT_COLOUR(shot.AtCanvas(60, 400), kBackGreen, 3);

  // Moves a world sprite under an interface image. Were the fish on top, the point would read near
  // (255, 201, 60) instead of pure yellow.
  h.Object("FishTop").position = CentreOf("Canvas/Yellow");
  h.Frames(1);
  EXPECT_COLOUR(Take().AtCanvas(1060, 430), (Rgba{255, 255, 0, 255}), 0) << "the interface covers the world";
}

TEST_F(DrawingTest, ASpriteWithoutASizeTakesItsPicturesOwn) {
  EXPECT_COLOUR(Take().AtCanvas(170, 200), kFishYellow, 3) << "300 px wide, from x = 150";
  // A zero size means the picture's own. The fish is centred on x = 300: 300 px wide it starts at
  // 300 - 150 = 150, and 200 px wide at 300 - 100 = 200. So 170 leaves the fish while 230 stays
  // inside.
  h.Object("FishTop").size = {0, 0};
  h.Frames(1);
  Shot shot = Take();
  EXPECT_COLOUR(shot.AtCanvas(170, 200), kBackGreen, 3) << "the picture's own 200 px, from x = 200";
  EXPECT_COLOUR(shot.AtCanvas(230, 200), kFishYellow, 3);
}

TEST_F(DrawingTest, TintsMultiplyAndColoursAboveOneShowSaturated) {
  Shot shot = Take();
  EXPECT_COLOUR(shot.AtCanvas(1060, 430), (Rgba{255, 255, 0, 255}), 0) << "(215, 254, 0, 1) clamped";
  EXPECT_COLOUR(shot.AtCanvas(200, 840), (Rgba{255, 0, 0, 255}), 2) << "white star tinted red";
  // Yellow fish times (128, 128, 255).
  EXPECT_COLOUR(shot.AtCanvas(400, 280), (Rgba{128, 101, 60, 255}), 3);
}

TEST_F(DrawingTest, AButtonsLookMultipliesItsImageColour) {
  SceneObject& button = h.Object("Canvas/Disabled");
  Vec2 centre = CentreOf("Canvas/Disabled");
  struct Case {
    const char* state;
    int level;  // white times the look, over black
  };
  // The frame comes before the shot so that the button's new state has reached its colour. The
  // states below build on each other, so their order matters.
  auto level_now = [&] {
    h.Frames(1);
    return Take().AtCanvas(centre.x, centre.y);
  };
  // White times 0.6 is 153, and at alpha 0.55 over black that leaves 153 * 0.55 = 84.
  EXPECT_COLOUR(level_now(), (Rgba{84, 84, 84, 255}), 2) << "disabled: 0.6 at alpha 0.55";
  button.Get<Button>()->interactable = true;
  EXPECT_COLOUR(level_now(), (Rgba{255, 255, 255, 255}), 1) << "normal";
  h.engine().ui().PointerMove(centre);
  EXPECT_COLOUR(level_now(), (Rgba{235, 235, 235, 255}), 1) << "hovered";
  h.engine().ui().PointerDown(centre);
  EXPECT_COLOUR(level_now(), (Rgba{199, 199, 199, 255}), 1) << "pressed";
  // The pointer has not left the centre, so the release goes back to the hovered level and not to
  // the normal 255.
  h.engine().ui().PointerUp(centre);
  EXPECT_COLOUR(level_now(), (Rgba{235, 235, 235, 255}), 1) << "released, still hovered";
}

TEST_F(DrawingTest, AFilledImageShowsItsShareFromTheLeft) {
  Shot shot = Take();
  // The image is 460 wide from x = 1420, so the samples are at 1535 and 1765. The pair holds only
  // if the fill ends between them.
  EXPECT_COLOUR(shot.AtCanvas(1420 + 460 * 0.25f, 430), (Rgba{229, 57, 53, 255}), 2);
  EXPECT_COLOUR(shot.AtCanvas(1420 + 460 * 0.75f, 430), (Rgba{68, 68, 68, 255}), 2);
}

TEST_F(DrawingTest, AScrollViewShowsOnlyWhatLiesInItsBox) {
  const Rgba green{67, 160, 71, 255};
  const Rgba red{229, 57, 53, 255};
  Shot top = Take();
  EXPECT_COLOUR(top.AtCanvas(1600, 700), green, 2) << "value 1 shows the top";
  // The value runs from 1 at the top to 0 at the bottom, and the fixture starts at the top. Going
  // to 0 moves the contents up and brings the red block into view.
  h.Object("List").Get<ScrollView>()->SetValue(0);
  h.Frames(1);
  Shot bottom = Take();
  EXPECT_COLOUR(bottom.AtCanvas(1600, 950), red, 2) << "value 0 shows the bottom";
  // The top block now lies above the view, over the panel: it must not show there.
  EXPECT_COLOUR(bottom.AtCanvas(1600, 315), (Rgba{46, 139, 87, 255}), 3);
}

TEST_F(DrawingTest, TheCanvasKeepsItsProportionsInAnyWindow) {
  // The canvas is scaled by 1000 / 1920, which makes it 562.5 px high and leaves bars of 218.75 px
  // above and below. Rows 100 and 900 fall in those bars, while AtCanvas still finds the scene's
  // points.
  Open(1000, 1000);
  Shot shot = Take();
  ASSERT_EQ(shot.width(), 1000);
  ASSERT_EQ(shot.height(), 1000);
  EXPECT_COLOUR(shot.At(500, 100), kBlack, 0) << "a bar above the canvas";
  EXPECT_COLOUR(shot.At(500, 900), kBlack, 0) << "a bar below";
  EXPECT_COLOUR(shot.AtCanvas(1060, 430), (Rgba{255, 255, 0, 255}), 0);
  EXPECT_COLOUR(shot.AtCanvas(60, 400), kBackGreen, 3);
}

TEST_F(DrawingTest, APictureThatCannotBeDrawnIsLoggedOnceAndDrawsNothing) {
  h.Frames(3);
  // Reads the log afresh at each call and counts error lines only, so it can be used again after
  // the second picture fails.
  auto count = [&](const std::string& fragment) {
    int n = 0;
    for (const LogLine& line : h.log().Lines())
      if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
    return n;
  };
  EXPECT_COLOUR(Take().AtCanvas(600, 830), (Rgba{30, 136, 229, 255}), 3) << "the backdrop shows through";
  // A second drawing of the same broken picture, which must not add a second line.
  Take();
  EXPECT_EQ(count("Cannot draw the picture \"test/broken.svg\""), 1);

  // Another path is another picture, so it gets a log line of its own, again just one over two
  // shots.
  h.Object("RedStar").Get<Sprite>()->picture.path = "test/gone.svg";
  h.Frames(3);
  Take();
  Take();
  EXPECT_EQ(count("Cannot draw the picture \"test/gone.svg\": no such file"), 1);
}

// A damaged picture is told on screen, not only in the log, so a player who sees a black scene
// knows why; one band for the pictures, however many of them are damaged.
TEST_F(DrawingTest, APictureThatCannotBeDrawnIsToldOnScreenOnceARun) {
  Take();  // the pictures are made when drawn
  // The notice appears in the frame after the drawing that found the damage.
  h.Frames(1);
  ASSERT_TRUE(h.Exists("Notice"));
  const std::string told = h.TextOf("Notice/Text");
  EXPECT_NE(told.find("Some of the game's pictures are damaged"), std::string::npos) << told;
  EXPECT_NE(told.find("Des images du jeu sont abîmées"), std::string::npos) << told;
  EXPECT_NE(told.find("test/broken.svg"), std::string::npos) << told;
  h.RealSeconds(10);
  EXPECT_FALSE(h.Exists("Notice"));
  // A new damaged picture once the notice has gone. The log takes one line per picture, but the
  // screen is told once for the whole run.
  h.Object("RedStar").Get<Sprite>()->picture.path = "test/gone.svg";
  Take();
  h.Frames(1);
  EXPECT_FALSE(h.Exists("Notice")) << "told once";
}

TEST_F(DrawingTest, ALitAnimatorPopsAndGlowsForItsTransition) {
  // The star's top, found down its middle; and a point between its lower arms, dark unless lit.
  auto star_top = [](const Shot& shot) {
    // Falls through to 990 when no yellow is found, which fails both the check near 940 and the
    // one for a larger star. At 960x540 a pixel spans two canvas units, so the result is no finer
    // than that.
    for (float y = 880; y < 990; y += 1)
      if (Near(shot.AtCanvas(1160, y), kFishYellow, 25)) return y;
    return 990.0f;
  };
  Vec2 between{1160, 1035};
  Animator& animator = *h.Object("Canvas/Star").Get<Animator>();
  Shot before = Take();
  float top = star_top(before);
  EXPECT_NEAR(top, 940, 8);
  EXPECT_COLOUR(before.AtCanvas(between.x, between.y), kBlack, 0);

  animator.SetBool("Activer", true);
  h.Frames(4);  // 0.2 s of the 0.4 s transition: at its peak
  Shot peak = Take();
  EXPECT_LT(star_top(peak), top - 12) << "the star is larger";
  Rgba glow = peak.AtCanvas(between.x, between.y);
  EXPECT_GT(glow.r, 40) << "a glow around it " << Describe(glow);

  // Ten frames of 0.05 s make 0.5 s, past the end of the 0.4 s transition.
  h.Frames(6);
  Shot after = Take();
  EXPECT_EQ(star_top(after), top) << "back to its size";
  EXPECT_COLOUR(after.AtCanvas(between.x, between.y), kBlack, 0);

  h.engine().clock().SetTimeScale(0);
  // The flag is already true, so it must go down and up again to start another transition. With
  // the time scale at 0, frames run but the star must not grow.
  animator.SetBool("Activer", false);
  animator.SetBool("Activer", true);
  h.Frames(4);
  EXPECT_EQ(star_top(Take()), top) << "the transition runs in game time";
}

TEST_F(DrawingTest, AnOpenListIsDrawnAboveEverything) {
  h.ClickAt(CentreOf("Canvas/Langues"));
  ASSERT_NE(h.engine().ui().openDropdown(), nullptr);
  h.Frames(1);
  Shot shot = Take();
  // The second option lies over the tilted gold text.
  Rect item = h.engine().ui().DropdownItemRect(*h.Object("Canvas/Langues").Get<Dropdown>(), 1);
  int gold = 0;
  // Samples every second unit, kept 2 units inside the option's edges. The wide tolerance also
  // catches gold that is blended with something else.
  for (float y = item.y + 2; y < item.y + item.h - 2; y += 2)
    for (float x = item.x + 2; x < item.x + item.w - 2; x += 2)
      if (Near(shot.AtCanvas(x, y), Rgba{255, 201, 60, 255}, 40)) ++gold;
  EXPECT_EQ(gold, 0);
  // Finding no gold could also mean that nothing was drawn here; exact white shows that the option
  // itself is.
  EXPECT_COLOUR(shot.AtCanvas(item.x + item.w - 10, item.Centre().y), (Rgba{255, 255, 255, 255}), 0);
}

TEST_F(DrawingTest, TheVideoClipCoversTheScreenWithItsButtonsInTime) {
  LocalAdService::Settings settings;
  settings.placements = {"Win5Dollar"};
  settings.defaultPlacement = "Win5Dollar";
  auto owned = std::make_unique<LocalAdService>(settings);
  // Taken before the move below, which hands ownership to the engine and empties the pointer.
  LocalAdService& ads = *owned;
  h.engine().SetAdService(std::move(owned));
  ads.Initialize("1", false);
  h.RealSeconds(1.5);
  ads.Show("Win5Dollar");
  h.Frames(1);
  Vec2 skip = LocalAdService::SkipButtonRect().Centre();
  Shot start = Take();
  Rgba yellow_spot = start.AtCanvas(1060, 430);
  EXPECT_FALSE(Near(yellow_spot, Rgba{255, 255, 0, 255}, 40)) << "the scene is covered " << Describe(yellow_spot);
  Rgba no_skip = start.AtCanvas(skip.x + 150, skip.y);
  EXPECT_LT(no_skip.r, 60) << "no skip button yet " << Describe(no_skip);
  // The same point is dark one frame after Show and bright two seconds later, so the button must
  // come in between.
  h.RealSeconds(2);
  Rgba with_skip = Take().AtCanvas(skip.x + 150, skip.y);
  EXPECT_GT(with_skip.r, 200) << "the skip button " << Describe(with_skip);
}

TEST_F(DrawingTest, HeadlessFramesAreDrawnOnlyForAScreenshotOfTheLatestOne) {
  h.Frames(50);
  // Neither the frame from Open nor these 50 were drawn; the screenshot below causes the single
  // drawing and shows the newest state.
  EXPECT_EQ(presenter->framesDrawn(), 0);
  h.Object("FishTop").size = {0, 0};
  h.Frames(1);
  EXPECT_COLOUR(Take().AtCanvas(170, 200), kBackGreen, 3) << "the fish as it is now, narrower";
  EXPECT_EQ(presenter->framesDrawn(), 1);
}

TEST_F(DrawingTest, AScreenshotNeedsAFrameAndAWritablePlace) {
  WindowSettings settings;
  settings.width = 64;
  settings.height = 36;
  settings.headless = true;
  std::string error;
  std::unique_ptr<WindowPresenter> fresh = WindowPresenter::Open(settings, FixtureDataDir(), error);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->SaveScreenshot((dir.path() / "a.png").string(), error));
  EXPECT_EQ(error, "nothing has been drawn yet");
  // This presenter has had its frame, so the refusal comes from the path. The missing folders must
  // not be created on the way.
  EXPECT_FALSE(presenter->SaveScreenshot((dir.path() / "no" / "such" / "dir.png").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}

}  // namespace
}  // namespace bv::test
