// SPDX-License-Identifier: GPL-3.0-or-later
// The painter keeps what stays still in textures and leaves an unchanged frame alone; the
// picture must be the one that drawing every call every frame gives.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/painter.h"
#include "platform/sdl_handles.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// A painter drawing in software into a picture in memory.
struct Canvas {
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), FixtureDataDir() / "art"};

  int width = 480;
  int height = 270;
  bool Frame(const std::function<void(Painter&)>& draw) {
    painter.BeginFrame(width, height);
    draw(painter);
    bool drawn = painter.EndFrame();
    SDL_RenderFlush(renderer.get());
    return drawn;
  }
  Uint32 At(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// Where two pictures differ by more than `tolerance` in a channel: the first such pixel, or "".
std::string FirstDifference(const Canvas& a, const Canvas& b, int tolerance) {
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x) {
      Uint32 p = a.At(x, y);
      Uint32 q = b.At(x, y);
      for (int shift : {16, 8, 0}) {
        int d = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        if (d > tolerance) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  return "";
}

TextLook Label() {
  TextLook look;
  look.size = 40;
  look.color = {1, 1, 1, 1};
  look.align = TextAlign::Centre;
  return look;
}

// A busy scene in small: a still sea and decor, a fish swimming under a half-clear panel with
// a text on it, a turning star, a day counter that changes now and then, a glow that pulses.
void BusyFrame(Painter& p, int frame) {
  p.FillRect({0, 0, 1920, 1080}, {0.1f, 0.4f, 0.7f, 1});
  p.DrawPicture("test/star.svg", {100, 700, 300, 300}, {});
  p.DrawPicture("test/fish.svg", {200.0f + 12.0f * static_cast<float>(frame), 420, 300, 150}, {{1, 0.8f, 0.6f, 1}});
  p.FillRoundedRect({150, 300, 1500, 300}, 40, {0, 0, 0, 0.55f});
  p.DrawText(&p, 0, "Océan calme", {150, 300, 1500, 120}, Label());
  PictureLook turned;
  turned.rotation = 30;
  p.DrawPicture("test/star.svg", {1500, 700, 250, 250}, turned);
  p.DrawText(&p, 1, "Jour " + std::to_string(frame / 25), {1300, 40, 500, 100}, Label());
  p.Glow({960, 900}, {400, 200}, {1, 0.9f, 0.4f, 0.3f + 0.01f * static_cast<float>(frame % 20)});
  p.FillRect({60, 60, 200, 80}, {0.9f, 0.3f, 0.2f, 0.8f}, 10);
}

TEST(PainterLayers, KeptLayersGiveThePictureOfDrawingEverythingAndAreMadeRarely) {
  Log::Capture log;
  Canvas layered;
  Canvas direct;
  layered.painter.KeepLayers(true);
  for (int frame = 0; frame < 120; ++frame) {
    layered.Frame([&](Painter& p) { BusyFrame(p, frame); });
    direct.Frame([&](Painter& p) { BusyFrame(p, frame); });
    if (frame % 10 != 9) continue;
    std::string at = FirstDifference(layered, direct, 3);
    EXPECT_EQ(at, "") << "frame " << frame;
  }
  EXPECT_GT(layered.painter.backdropSize(), 2u) << "the still parts are kept";
  EXPECT_LE(layered.painter.layerBuilds(), 6u) << "and not drawn again and again";
  EXPECT_EQ(direct.painter.layerBuilds(), 0u);
}

TEST(PainterLayers, ASettledCallBelowAMovingOneStaysBelowIt) {
  // The panel settles while the fish over it moves: the fish must stay on top.
  Canvas layered;
  Canvas direct;
  layered.painter.KeepLayers(true);
  auto draw = [](Painter& p, int frame) {
    p.FillRect({0, 0, 1920, 1080}, {0, 0, 0, 1});
    p.FillRect({400, 300, 1000, 400}, {0.2f, 0.8f, 0.2f, 1});
    p.FillRect({300.0f + 5.0f * static_cast<float>(frame), 400, 200, 200}, {1, 0, 0, 1});
    p.FillRect({1600, 800, 100, 100}, {1, 1, 0, 1});
  };
  for (int frame = 0; frame < 80; ++frame) {
    layered.Frame([&](Painter& p) { draw(p, frame); });
    direct.Frame([&](Painter& p) { draw(p, frame); });
  }
  EXPECT_EQ(FirstDifference(layered, direct, 0), "");
  EXPECT_GT(layered.painter.backdropSize(), 0u);
}

TEST(PainterLayers, AResizedOutputDrawsItsLayersAgainAtTheNewSize) {
  Canvas layered;
  Canvas direct;
  layered.painter.KeepLayers(true);
  int frame = 0;
  auto both = [&] {
    layered.Frame([&](Painter& p) { BusyFrame(p, frame); });
    direct.Frame([&](Painter& p) { BusyFrame(p, frame); });
    ++frame;
  };
  while (frame < 60) both();
  layered.width = direct.width = 320;
  layered.height = direct.height = 240;  // bars above and below
  both();
  EXPECT_EQ(FirstDifference(layered, direct, 3), "");
}

TEST(PainterLayers, AFrameAskingForTheSamePictureIsNotDrawnAgain) {
  Canvas canvas;
  canvas.painter.KeepLayers(true);
  auto still = [](Painter& p) {
    p.FillRect({0, 0, 1920, 1080}, {0.1f, 0.4f, 0.7f, 1});
    p.DrawPicture("test/fish.svg", {200, 400, 300, 150}, {});
  };
  EXPECT_TRUE(canvas.Frame(still));
  EXPECT_FALSE(canvas.Frame(still));
  EXPECT_FALSE(canvas.Frame(still));
  canvas.painter.Invalidate();
  EXPECT_TRUE(canvas.Frame(still)) << "the output was lost";
  EXPECT_TRUE(canvas.Frame([&](Painter& p) {
    still(p);
    p.FillRect({0, 0, 40, 40}, {1, 0, 0, 1});
  })) << "one more call";
  Uint32 before = canvas.At(5, 5);
  EXPECT_TRUE(canvas.Frame(still));
  EXPECT_NE(canvas.At(5, 5), before) << "and gone again";
  EXPECT_TRUE(canvas.Frame([&](Painter& p) {
    p.FillRect({0, 0, 1920, 1080}, {0.1f, 0.4f, 0.7f, 1});
    p.DrawPicture("test/fish.svg", {200, 400, 300, 150}, {{1, 1, 1, 0.5f}});
  })) << "a tint";
}

TEST(PainterLayers, StillFramesKeepTheirPicturesAndTexts) {
  // Frames left alone must not let the caches forget what the picture is made of.
  Canvas canvas;
  auto frame = [](Painter& p) {
    p.DrawPicture("test/fish.svg", {200, 400, 300, 150}, {});
    p.DrawText(&p, 0, "Jour 1", {0, 0, 600, 100}, Label());
  };
  canvas.Frame(frame);
  std::size_t rasterised = canvas.painter.pictures().rasterisations();
  std::size_t set = canvas.painter.texts().builds();
  for (int i = 0; i < 400; ++i) canvas.Frame(frame);
  canvas.painter.Invalidate();
  canvas.Frame(frame);
  EXPECT_EQ(canvas.painter.pictures().rasterisations(), rasterised);
  EXPECT_EQ(canvas.painter.texts().builds(), set);
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

// Two half-clear boxes that meet on one canvas line, drawn in a window whose scale puts that line
// on a half pixel (a tutorial's shade at 800x600): the row between them is shaded once, as the
// rows inside each box are, with no lighter seam and no darker one.
TEST(PainterRects, BoxesThatMeetOnAHalfPixelLeaveNoSeam) {
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{renderer.get(), FixtureDataDir() / "art"};
  painter.BeginFrame(800, 600);
  painter.FillRect({0, 0, 1920, 1080}, {1, 1, 1, 1});
  painter.FillRect({1180, 755, 180, 115}, {0, 0, 0, 0.44f});
  painter.FillRect({1180, 870, 285, 70}, {0, 0, 0, 0.44f});
  painter.EndFrame();
  SDL_RenderFlush(renderer.get());
  auto at = [&](int x, int y) { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; };
  const int x = 500;  // canvas 1200, inside both boxes
  const Uint32 shade = at(x, 410);
  EXPECT_NE(shade, at(x, 300)) << "the box is drawn";
  for (int y = 400; y < 465; ++y) EXPECT_EQ(at(x, y), shade) << "row " << y;
}

}  // namespace
}  // namespace bv::test
