// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/drawing_test_support.h"
#include "platform/local_ads.h"
#include "platform/window_presenter.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// A real window on the dummy video driver, fed with the events a desktop would send.
struct WindowInputTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  WindowPresenter* window = nullptr;

  void SetUp() override {
    window = AttachDummyWindow(h, 1000, 1000);  // square: bars above and below the canvas
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // pointer without checking it.
    ASSERT_NE(window, nullptr);
    h.LoadFixture("tree.xml");
    // One frame runs before the test begins, so the scene has been drawn when a test takes a
    // screenshot without running another.
    h.Frames(1);
  }

  std::vector<std::string>& calls() { return h.Behaviour<Probe>("Main Script").calls; }

  // The window point over a canvas point.
  static SDL_Point WindowPoint(Vec2 canvas) {
    // The canvas is 1920 by 1080 and fills the width: 1000 / 1920 = 0.5208, which makes it 562.5
    // high with bars of 218.75 above and below. The canvas centre (960, 540) lands on (500, 500).
    // The casts drop the fraction of a pixel.
    float scale = 1000.0f / 1920;
    float top = (1000 - 1080 * scale) / 2;
    return {static_cast<int>(canvas.x * scale), static_cast<int>(top + canvas.y * scale)};
  }
  // Only puts the event in SDL's queue. Nothing reaches the game until the next h.Frames, so a
  // test can line up several events for one frame.
  static void Mouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
  }
  static void ClickWindow(SDL_Point at) {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  Vec2 CentreOf(const std::string& path) { return h.Object(path).WorldRect().Centre(); }
};

TEST_F(WindowInputTest, WindowPointsMapOntoTheCanvasThroughTheBars) {
  EXPECT_EQ(window->rendererName(), "software") << "no accelerated drawing on this driver: the fallback";
  struct Case {
    Vec2 window;
    Vec2 canvas;
  };
  float top = (1000 - 1080 * (1000.0f / 1920)) / 2;
  // The last point is on the upper bar, 218.75 above the canvas; a window pixel is 1.92 canvas
  // units, so it maps to y = -420. Points on the bars are not pulled to the edge, which is how a
  // click there misses everything.
  for (const Case& c : {Case{{0, top}, {0, 0}}, Case{{500, 500}, {960, 540}}, Case{{1000, 1000 - top}, {1920, 1080}},
                        Case{{500, 0}, {960, -top * 1.92f}}}) {
    Vec2 got = window->WindowToCanvas(c.window);
    EXPECT_NEAR(got.x, c.canvas.x, 0.5) << c.window.x << "," << c.window.y;
    EXPECT_NEAR(got.y, c.canvas.y, 0.5) << c.window.x << "," << c.window.y;
  }
}

TEST_F(WindowInputTest, AMouseClickReachesTheButtonUnderItOnce) {
  ClickWindow(WindowPoint(CentreOf("Canvas/Panel/Go")));
  h.Frames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"Hit", "HitInt(12)", "HitText(Océan 4)"}));
  ClickWindow({500, 20});  // on the bar above the canvas
  ClickWindow(WindowPoint({5, 5}));
  // The pair is split between the button and empty canvas, so it must not count as a click.
  Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(CentreOf("Canvas/Panel/Go")));
  Mouse(SDL_MOUSEBUTTONUP, WindowPoint({5, 5}));
  h.Frames(1);
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(WindowInputTest, AFingerTapIsAClickAndASecondFingerIsIgnored) {
  SDL_Point p = WindowPoint(CentreOf("Canvas/Panel/Go"));
  float x = static_cast<float>(p.x) / 1000;
  float y = static_cast<float>(p.y) / 1000;
  Finger(SDL_FINGERDOWN, 7, x, y);
  // This lands at (10, 300) in the window, on the canvas and not on a bar, so it is the finger's
  // number that rules it out. It comes and goes while finger 7 is down and must not end that
  // press.
  Finger(SDL_FINGERDOWN, 8, 0.01f, 0.3f);
  Finger(SDL_FINGERUP, 8, 0.01f, 0.3f);
  Finger(SDL_FINGERUP, 7, x, y);
  h.Frames(1);
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(WindowInputTest, ABoundKeyPressesItsButtonAndOtherKeysNothing) {
  KeyDown(SDLK_F12);
  h.Frames(1);
  EXPECT_TRUE(calls().empty());
  KeyDown(SDLK_RETURN);
  h.Frames(1);
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(WindowInputTest, TheWheelScrollsTheViewUnderThePointer) {
  ScrollView& view = *h.Object("Canvas/List").Get<ScrollView>();
  SDL_Point over = WindowPoint(CentreOf("Canvas/List"));
  // The wheel acts where the pointer was last seen, so the motion has to be queued before it.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = over.x;
  move.motion.y = over.y;
  SDL_PushEvent(&move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // In SDL a negative y turns the wheel towards the user. Both the whole and the precise amount
  // are filled in, as in a real event.
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&wheel);
  h.Frames(1);
  EXPECT_LT(view.value, 1) << "scrolled down";
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheGameToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  h.Frames(1);
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(WindowInputTest, WhileAClipPlaysItTakesTheInput) {
  LocalAdService::Settings settings;
  settings.placements = {"Win5Dollar"};
  auto owned = std::make_unique<LocalAdService>(settings);
  // The reference stays good after the move: only ownership goes to the engine, the object stays
  // where it is.
  LocalAdService& ads = *owned;
  h.engine().SetAdService(std::move(owned));
  ads.Initialize("1", false);
  // The service needs some time after Initialize before it has a clip to show.
  h.RealSeconds(1.5);
  ads.Show("Win5Dollar");
  // Long enough for skipping to be offered, which the key and the button below depend on.
  h.RealSeconds(2.1);
  ClickWindow(WindowPoint(CentreOf("Canvas/Panel/Go")));
  KeyDown(SDLK_RETURN);  // while skipping is offered, a leaving key skips
  h.Frames(1);
  EXPECT_TRUE(calls().empty()) << "the game behind gets nothing";
  EXPECT_FALSE(ads.Showing());

  h.RealSeconds(1.5);
  ads.Show("Win5Dollar");
  h.RealSeconds(2.1);
  // The rectangle is in canvas units, so it goes through WindowPoint as a scene object does.
  ClickWindow(WindowPoint(LocalAdService::SkipButtonRect().Centre()));
  h.Frames(1);
  EXPECT_FALSE(ads.Showing()) << "the skip button";
}

TEST_F(WindowInputTest, AScreenshotIsTheWholeWindow) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "bv-window-shot.png";
  std::string error;
  ASSERT_TRUE(window->SaveScreenshot(file.string(), error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // Converted to a known layout of 32 bits a pixel, because the loaded file may have another and
  // the pixels are read as Uint32 below.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // Removed before the next assertion, so a failure there leaves no file behind.
  std::filesystem::remove(file);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1000);
  EXPECT_EQ(shot->h, 1000);
  auto pixel = [&](SDL_Point p) {
    // The pitch is the length of a row in bytes, so dividing by 4 gives pixels. The mask drops the
    // alpha and leaves red, green and blue.
    return static_cast<const Uint32*>(shot->pixels)[p.y * shot->pitch / 4 + p.x] & 0xFFFFFFu;
  };
  EXPECT_EQ(pixel({500, 10}), 0x000000u) << "the bar above the canvas is in the picture";
  // Canvas (150, 150) is window (78, 296).
  EXPECT_EQ(pixel(WindowPoint({150, 150})), 0x336699u) << "the panel";
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace bv::test
