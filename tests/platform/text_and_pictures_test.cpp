// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/picture_cache.h"
#include "platform/sdl_handles.h"
#include "platform/text_renderer.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// A software renderer drawing into a picture in memory.
struct SoftwareTarget {
  // The surface comes first because members are built in order and destroyed in reverse: the
  // renderer needs it to start and must be gone before its pixels are.
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

struct TextRendererTest : ::testing::Test {
  SoftwareTarget target;
  Log::Capture log;
  // Declared after the target, so it is destroyed while the renderer it was given still exists.
  TextRenderer texts{target.renderer.get()};
  const Rect box{0, 0, 300, 100};
  // Plays one whole frame holding a single text. The fixture's address and the slot name the text,
  // so calls with the same slot speak of the same one from frame to frame.
  void Frame(const std::string& text, const TextLook& look, const Rect& where, int slot = 0) {
    texts.Draw(this, slot, text, look, where, 1, 0);
    texts.EndFrame();
  }
};

TEST_F(TextRendererTest, ALargerTextSizeGrowsWhatHasRoomAndShrinksWhatWouldOverflowButNeverBelowItsOwnSize) {
  ASSERT_TRUE(texts.hasFont());
  TextLook look;
  look.size = 20;
  look.wrap = false;
  const std::string wide = "Sauvegarder la partie";
  // The width at scale 1 is the yardstick for the boxes below, which keeps the test independent of
  // the font's exact metrics.
  int at_one = texts.Measure(wide, look, 1000, 100, 1).width;
  texts.SetTextScale(1.5f);
  // 20 * 1.5 = 30, and this short text has space for all of it.
  EXPECT_EQ(texts.Measure("Jour 1", look, 300, 100, 1).pixelSize, 30) << "room to grow";
  // At 30 pixels the text would be about half as wide again, far more than the 20 spare pixels, so
  // the size must settle between 20 and 30.
  TextFit snug = texts.Measure(wide, look, at_one + 20, 100, 1);
  EXPECT_GT(snug.pixelSize, 20);
  EXPECT_LT(snug.pixelSize, 30) << "shrinks to its box";
  EXPECT_LE(snug.width, at_one + 20);
  EXPECT_EQ(texts.Measure(wide, look, at_one / 2, 100, 1).pixelSize, 20) << "overflowing already: its own size";
  TextLook fitted = look;
  // At 12 pixels the text is still about 0.6 of its first width, too wide for a third of it, so
  // the search ends at minSize. The scale of 1.5 does not raise that to 18.
  fitted.bestFit = true;
  fitted.minSize = 12;
  EXPECT_EQ(texts.Measure(wide, fitted, at_one / 3, 100, 1).pixelSize, 12) << "its own smallest size still holds";
}

TEST_F(TextRendererTest, ATextIsSetAgainOnlyWhenItsWordsLookOrBoxChange) {
  ASSERT_TRUE(texts.hasFont()) << "DejaVu Sans through fontconfig";
  TextLook look;
  Frame("Jour 1", look, box);
  Frame("Jour 1", look, box);
  EXPECT_EQ(texts.builds(), 1u) << "unchanged";
  TextLook faded = look;
  // Only the alpha differs from the frame before, and the texture already built serves for it.
  faded.color.a = 0.3f;
  Frame("Jour 1", faded, box);
  EXPECT_EQ(texts.builds(), 1u) << "fading is applied when drawing";

  struct Change {
    const char* what;
    std::string text;
    TextLook look;
    Rect box;
  };
  TextLook red = look;
  red.color = {1, 0, 0, 1};
  // The looks build on one another, so that a row of the table differs from the row before it in
  // just one thing.
  TextLook larger = red;
  larger.size = 40;
  std::vector<Change> changes = {{"words", "Jour 2", look, box},
                                 {"colour", "Jour 2", red, box},
                                 {"size", "Jour 2", larger, box},
                                 {"box", "Jour 2", larger, {0, 0, 200, 100}}};
  // One build was made above for "Jour 1"; the four changes bring the count to 5.
  std::size_t expected = 1;
  for (const Change& c : changes) {
    Frame(c.text, c.look, c.box);
    EXPECT_EQ(texts.builds(), ++expected) << c.what;
    Frame(c.text, c.look, c.box);
    EXPECT_EQ(texts.builds(), expected) << c.what << ", then unchanged";
  }
  texts.EndFrame();  // a frame where it was not drawn: its texture goes
  Frame("Jour 2", larger, {0, 0, 200, 100});
  // Words, look and box are those of the last change, yet the skipped frame costs a new build: the
  // sixth.
  EXPECT_EQ(texts.builds(), expected + 1);
}

TEST_F(TextRendererTest, BestFitShrinksALongTextUntilItFits) {
  TextLook look;
  look.size = 60;
  look.bestFit = true;
  look.minSize = 12;
  const std::string long_text = "Un très long texte qui ne tient pas dans sa petite boîte";
  int fitted = texts.FittedPixelSize(long_text, look, 300, 80, 1);
  EXPECT_LT(fitted, 60);
  EXPECT_GE(fitted, 12);
  EXPECT_EQ(texts.FittedPixelSize("Oui", look, 300, 80, 1), 60) << "a text that fits keeps its size";
  // Three copies cannot fit in 60 by 20 pixels even at 12, so the result is the least size
  // although the text overflows.
  EXPECT_EQ(texts.FittedPixelSize(long_text + long_text + long_text, look, 60, 20, 1), 12) << "never below the least";
  // Two short lines fit a tall box by height, but the long word must not be cut: it shrinks.
  int whole = texts.FittedPixelSize("Reproduction factor", look, 200, 400, 1);
  EXPECT_LT(whole, 60);
  // The longer first word needs more width at the same size, so it has to shrink further in the
  // same box.
  EXPECT_GT(whole, texts.FittedPixelSize("Reproductionreproduction factor", look, 200, 400, 1));
  // Without bestFit the box no longer matters: the size comes back as asked, times the last
  // argument, so 60 * 0.5 = 30.
  look.bestFit = false;
  EXPECT_EQ(texts.FittedPixelSize(long_text, look, 300, 80, 1), 60);
  EXPECT_EQ(texts.FittedPixelSize(long_text, look, 300, 80, 0.5f), 30) << "in pixels of the output";
}

TEST_F(TextRendererTest, OddTextsDrawWithoutHarm) {
  TextLook look;
  // In turn: an unreadable colour with unbalanced tags, bytes that are not valid UTF-8 ending in a
  // cut-off character, line breaks alone, spaces alone, and one very long word with nowhere to
  // break.
  const std::vector<std::string> odd = {"<color=#zzz>é</color></color><b>", "\xff\xfe broken UTF-8 \xc3", "\n\n",
                                        "   ", std::string(2000, 'W')};
  for (const std::string& text : odd) {
    Frame(text, look, box);
    // The empty box leaves no room to lay anything out in. Getting through both frames without a
    // crash is most of what is tested.
    Frame(text, look, {0, 0, 0, 0});
  }
  EXPECT_FALSE(log.Contains(LogLevel::Error, "font"));
}

struct PictureCacheTest : ::testing::Test {
  SoftwareTarget target;
  // Declared before the cache, so that lines logged while the cache is being built are captured
  // too.
  Log::Capture log;
  PictureCache pictures{target.renderer.get(), FixtureDataDir() / "art"};
  SDL_Texture* Get(const std::string& path, int w, int h) { return pictures.Get(path, w, h).texture; }
  // Width and height start at 0, and SDL leaves them alone when the query fails, so a null texture
  // gives {0, 0}.
  static std::pair<int, int> SizeOf(SDL_Texture* t) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {w, h};
  }
};

TEST_F(PictureCacheTest, AnSvgIsRasterisedAtTheSizeItIsDrawnAndAgainWhenThatChanges) {
  SDL_Texture* t = Get("test/fish.svg", 300, 150);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(SizeOf(t), std::make_pair(300, 150));
  EXPECT_EQ(Get("test/fish.svg", 300, 150), t);
  // 306 by 153 is 2 percent larger than the texture made for 300 by 150.
  EXPECT_EQ(Get("test/fish.svg", 306, 153), t) << "a size this close reuses it";
  EXPECT_EQ(pictures.rasterisations(), 1u);
  SDL_Texture* larger = Get("test/fish.svg", 600, 300);
  EXPECT_EQ(SizeOf(larger), std::make_pair(600, 300)) << "the window grew";
  // The picture is twice as wide as high, so in a square of 100 the width decides and the height
  // becomes 50.
  EXPECT_EQ(SizeOf(Get("test/fish.svg", 100, 100)), std::make_pair(100, 50)) << "proportions kept";
  // One for 300x150, one for 600x300 and one for 100x50; the two reuses add none.
  EXPECT_EQ(pictures.rasterisations(), 3u);
  EXPECT_EQ(pictures.NaturalSize("test/fish.svg"), std::make_pair(200, 100));
}

TEST_F(PictureCacheTest, APngIsLoadedOnceAtItsOwnSize) {
  SDL_Texture* t = Get("test/halves.png", 300, 150);
  ASSERT_NE(t, nullptr);
  // The size asked for does not matter to a PNG: it stays at 16 by 8, and scaling is left to the
  // drawing.
  EXPECT_EQ(SizeOf(t), std::make_pair(16, 8));
  EXPECT_EQ(Get("test/halves.png", 40, 20), t);
  EXPECT_EQ(pictures.rasterisations(), 1u);
  EXPECT_EQ(pictures.NaturalSize("test/halves.png"), std::make_pair(16, 8));
}

TEST_F(PictureCacheTest, TexturesNotDrawnForAWhileAreLetGo) {
  // Asked for once, before the first EndFrame, and then left unused while the fish is asked for in
  // all the frames that follow.
  Get("test/star.svg", 50, 50);
  for (int i = 0; i < 60; ++i) {
    Get("test/fish.svg", 200, 100);
    pictures.EndFrame();
  }
  EXPECT_EQ(pictures.textureCount(), 2u);
  // The star outlives 60 idle frames but not 260, so the limit lies somewhere between; the exact
  // number is left open.
  for (int i = 0; i < 200; ++i) {
    Get("test/fish.svg", 200, 100);
    pictures.EndFrame();
  }
  EXPECT_EQ(pictures.textureCount(), 1u);
}

TEST(PictureCacheTints, InSoftwareTintedCopiesAreKeptAFewNewOnesAFrame) {
  SoftwareTarget target;
  // The last argument turns on tinted copies.
  PictureCache pictures(target.renderer.get(), FixtureDataDir() / "art", true);
  PictureCache::Drawable plain = pictures.Get("test/star.svg", 50, 50);
  EXPECT_FALSE(plain.tinted) << "white needs no copy";
  PictureCache::Drawable red = pictures.Get("test/star.svg", 50, 50, {1, 0, 0, 1});
  EXPECT_TRUE(red.tinted);
  EXPECT_NE(red.texture, plain.texture);
  EXPECT_EQ(pictures.Get("test/star.svg", 50, 50, {1, 0, 0, 1}).texture, red.texture) << "kept";
  // 2 is cut to 1 and -1 to 0, which gives the same red and so finds the same copy.
  EXPECT_EQ(pictures.Get("test/star.svg", 50, 50, {2, -1, 0, 1}).texture, red.texture) << "clamped first";
  int tinted = 0;
  // Asks for 100 different tints within one frame. No EndFrame has run since the red copy was
  // made, so red counts in this frame too: 1 + 31 = 32.
  for (int i = 0; i < 100; ++i) tinted += pictures.Get("test/star.svg", 50, 50, {1, 1, i / 100.0f, 1}).tinted;
  EXPECT_EQ(tinted, 31) << "a fade does not make a copy every frame";
  pictures.EndFrame();
  // This is the colour of the loop's last step, asked for again after EndFrame.
  EXPECT_TRUE(pictures.Get("test/star.svg", 50, 50, {1, 1, 0.99f, 1}).tinted) << "the next frame makes more";
  // The tinted copies come from the star already rasterised, so its SVG is drawn only once.
  EXPECT_EQ(pictures.rasterisations(), 1u);
}

TEST_F(PictureCacheTest, MissingAndBrokenPicturesGiveNothingAndOneLogLineEach) {
  // Three rounds over two bad pictures must still leave two log lines, so a failure has to be
  // remembered.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Get("test/broken.svg", 50, 50), nullptr);
    EXPECT_EQ(Get("test/none.svg", 50, 50), nullptr);
  }
  EXPECT_EQ(pictures.NaturalSize("test/none.svg"), std::make_pair(0, 0));
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot draw the picture \"test/broken.svg\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot draw the picture \"test/none.svg\": no such file"));
}

}  // namespace
}  // namespace bv::test
