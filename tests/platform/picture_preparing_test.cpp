// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are made ahead, away from the drawing thread, while a scene loads, and kept on disk
// between runs: a scene's first frame finds them ready, a second run reads them back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/drawing_test_support.h"
#include "platform/picture_cache.h"
#include "platform/scene_loader.h"
#include "platform/sdl_handles.h"
#include "platform/window_presenter.h"

namespace bv::test {
namespace {

// Checks that pictures are rasterised as seldom as possible: kept on disk between runs, prepared
// before they are drawn, and ready at a scene's first frame. Most tests build several PictureCache
// objects in turn on one scratch folder, each standing for a run of the game, and tell from the
// counts of rasterisations and disk reads where a picture came from. Writing and preparing go on
// in the background, so a test calls FinishWriting or FinishPreparing before it looks at files or
// counts. The last tests use a whole engine with a window on the dummy driver.
struct SoftwareTarget {
  SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// A query that fails leaves both numbers at 0, which matches no expected size.
std::pair<int, int> SizeOf(SDL_Texture* t) {
  int w = 0;
  int h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return {w, h};
}

TEST(PicturesOnDisk, ARasterisedPictureIsReadBackByTheNextRunAndRemadeWhenItsFileIsSpoilt) {
  Log::Capture log;
  SoftwareTarget target;
  ScratchDir dir;
  {
    // Goes out of scope before the second cache is made, as a run of the game ends before the
    // next; its file has to be on disk by then.
    PictureCache first(target.renderer.get(), FixtureDataDir() / "art");
    first.KeepOnDisk(dir.path());
    ASSERT_NE(first.Get("test/fish.svg", 300, 150).texture, nullptr);
    EXPECT_EQ(first.rasterisations(), 1u);
    EXPECT_EQ(first.readFromDisk(), 0u);
  }
  PictureCache second(target.renderer.get(), FixtureDataDir() / "art");
  second.KeepOnDisk(dir.path());
  SDL_Texture* again = second.Get("test/fish.svg", 300, 150).texture;
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(SizeOf(again), std::make_pair(300, 150));
  EXPECT_EQ(second.rasterisations(), 0u);
  EXPECT_EQ(second.readFromDisk(), 1u);
  second.Get("test/fish.svg", 100, 100);
  EXPECT_EQ(second.rasterisations(), 1u) << "another size is another picture";

  // Twenty bytes keep the 12-byte header and just two pixels, so the size still reads correctly
  // and only the length gives the damage away.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    std::filesystem::resize_file(entry.path(), 20);
  PictureCache third(target.renderer.get(), FixtureDataDir() / "art");
  third.KeepOnDisk(dir.path());
  EXPECT_EQ(SizeOf(third.Get("test/fish.svg", 300, 150).texture), std::make_pair(300, 150));
  EXPECT_EQ(third.rasterisations(), 1u) << "a file cut short is not read";
  EXPECT_FALSE(log.Contains(LogLevel::Error, "fish"));
}

// The pixels of a texture, copied one for one onto a target of its size.
std::vector<Uint32> PixelsOf(SDL_Texture* texture) {
  auto [w, h] = SizeOf(texture);
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer.get(), texture, nullptr, nullptr);
  SDL_RenderFlush(renderer.get());
  const auto* p = static_cast<const Uint32*>(surface->pixels);
  return {p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h)};
}

// The order of a directory listing is not fixed, so callers use the count, or the first entry when
// there is just one.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
  return files;
}

TEST(PicturesOnDisk, AFileWrittenAfterThePictureIsInUseIsCompleteAndReadsBackTheSamePixels) {
  Log::Capture log;
  ScratchDir dir;
  // Each texture belongs to the renderer that made it: one for each cache, both in software.
  SoftwareTarget first_target;
  SoftwareTarget second_target;
  PictureCache first(first_target.renderer.get(), FixtureDataDir() / "art");
  first.KeepOnDisk(dir.path());
  std::vector<Uint32> made = PixelsOf(first.Get("test/fish.svg", 300, 150).texture);
  // The cache is still alive here, so nothing else guarantees that the background write is over
  // before the folder is listed.
  first.FinishWriting();
  std::vector<std::filesystem::path> files = FilesIn(dir.path());
  ASSERT_EQ(files.size(), 1u) << "one picture, no file left half written beside it";
  // A 12-byte header and four bytes a pixel: 12 + 300 × 150 × 4 = 180012 bytes.
  EXPECT_EQ(std::filesystem::file_size(files.front()), 12u + 300u * 150u * 4u);

  PictureCache second(second_target.renderer.get(), FixtureDataDir() / "art");
  second.KeepOnDisk(dir.path());
  std::vector<Uint32> read = PixelsOf(second.Get("test/fish.svg", 300, 150).texture);
  EXPECT_EQ(second.readFromDisk(), 1u);
  EXPECT_EQ(second.rasterisations(), 0u);
  EXPECT_TRUE(read == made) << "the pixels read back are those rasterised";
  EXPECT_FALSE(log.Contains(LogLevel::Error, "fish"));
}

// A kept file spoilt in some way: it is never used, and the picture is rasterised again.
struct Spoilt {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must differ from the others.
  const char* name;
  // A plain function pointer, so the lambdas in the table may not capture anything.
  void (*spoil)(const std::filesystem::path& file);
};

// Overwrites bytes 4 to 11, the width and then the height, and leaves the first four bytes, the
// pixels and the length alone. Opening for both reading and writing keeps the file from being
// emptied.
void Rewrite(const std::filesystem::path& file, std::int32_t w, std::int32_t h) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(4);
  f.write(reinterpret_cast<const char*>(&w), 4);
  f.write(reinterpret_cast<const char*>(&h), 4);
}

// Each entry breaks one property of a sound 180012-byte file. Seven bytes end inside the width; 12
// + 300 × 4 × 70 keeps 70 of the 150 rows. A width of 1 << 30 makes a row of 2^32 bytes, too much
// for 32-bit arithmetic. A size of 150 by 150 would need 90012 bytes, half the pixels that are
// there, so the header looks plausible and only the comparison with the length fails.
const Spoilt kSpoilt[] = {
    {"Empty", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    {"CutInItsHeader", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 7); }},
    {"CutInItsPixels", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 12 + 300 * 4 * 70); }},
    {"LongerThanItsPixels", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app) << "more"; }},
    {"AnotherFormat",
     [](const std::filesystem::path& f) {
       // Changes only the first four bytes; the size and the length still fit each other.
       std::fstream(f, std::ios::binary | std::ios::in | std::ios::out).write("\x89PNG", 4);
     }},
    {"ASizeTooLarge", [](const std::filesystem::path& f) { Rewrite(f, 1 << 30, 150); }},
    {"ANegativeSize", [](const std::filesystem::path& f) { Rewrite(f, 300, -150); }},
    {"ASizeThatDoesNotMatchItsLength", [](const std::filesystem::path& f) { Rewrite(f, 150, 150); }},
};

// Adds nothing to the base class; it gives the parameterised test a suite name to be instantiated
// under.
class SpoiltPictureFile : public ::testing::TestWithParam<Spoilt> {};

// Three caches take turns: the first writes the file, the second meets it spoilt and has to make
// the picture again, the third shows that a good file was put in its place.
TEST_P(SpoiltPictureFile, IsIgnoredAndThePictureRasterisedAgain) {
  Log::Capture log;
  ScratchDir dir;
  SoftwareTarget first_target;
  std::vector<Uint32> made;
  {
    PictureCache first(first_target.renderer.get(), FixtureDataDir() / "art");
    first.KeepOnDisk(dir.path());
    made = PixelsOf(first.Get("test/fish.svg", 300, 150).texture);
  }
  std::vector<std::filesystem::path> files = FilesIn(dir.path());
  ASSERT_EQ(files.size(), 1u);
  // Only one file exists, as checked just above, so this is the one the second cache will look
  // for.
  GetParam().spoil(files.front());

  SoftwareTarget second_target;
  PictureCache second(second_target.renderer.get(), FixtureDataDir() / "art");
  second.KeepOnDisk(dir.path());
  SDL_Texture* again = second.Get("test/fish.svg", 300, 150).texture;
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(second.readFromDisk(), 0u);
  EXPECT_EQ(second.rasterisations(), 1u);
  EXPECT_TRUE(PixelsOf(again) == made);
  // The replacement is written in the background; without this wait the third cache could look
  // before it is there.
  second.FinishWriting();
  PictureCache third(second_target.renderer.get(), FixtureDataDir() / "art");
  third.KeepOnDisk(dir.path());
  third.Get("test/fish.svg", 300, 150);
  EXPECT_EQ(third.readFromDisk(), 1u) << "the spoilt file was replaced by a sound one";
  EXPECT_FALSE(log.Contains(LogLevel::Error, "fish"));
}

// The last argument names each case after its entry, for example
// Files/SpoiltPictureFile.IsIgnoredAndThePictureRasterisedAgain/Empty, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Files, SpoiltPictureFile, ::testing::ValuesIn(kSpoilt),
                         [](const ::testing::TestParamInfo<Spoilt>& info) { return std::string(info.param.name); });

TEST(PicturesOnDisk, PastItsBudgetTheFolderLetsTheOldestGo) {
  ScratchDir dir;
  // Makes a file of 1000 bytes and sets its modification time back by that many days, since the
  // age is what decides which goes first.
  auto write = [&](const std::string& name, int days_old) {
    std::filesystem::path file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << std::string(1000, 'x');
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * days_old));
  };
  // Written out of order of age, so that neither the order of creation nor the names can stand in
  // for the dates.
  write("old.px", 30);
  write("older.px", 40);
  write("new.px", 1);
  write("newer.px", 0);
  SoftwareTarget target;
  PictureCache pictures(target.renderer.get(), FixtureDataDir() / "art");
  // The four files add up to exactly 4000 bytes: a folder that just fills its budget is left
  // alone.
  pictures.KeepOnDisk(dir.path(), 4000);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "older.px")) << "within the budget, nothing goes";
  // Without older.px the folder would hold 3000 bytes, already under 3500, yet old.px is expected
  // to go as well: once over the budget, the folder is cleared to some way below it.
  pictures.KeepOnDisk(dir.path(), 3500);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "older.px"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "old.px"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new.px"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "newer.px"));
}

TEST(PicturesMadeAhead, PreparedPicturesAreThereWhenDrawnAndAFaultyOneIsLoggedOnce) {
  Log::Capture log;
  SoftwareTarget target;
  PictureCache pictures(target.renderer.get(), FixtureDataDir() / "art");
  // Five requests make three pictures: the star at 51 is taken as the one at 50, and the broken
  // file yields none.
  pictures.Prepare({{"test/fish.svg", 300, 150},
                    {"test/star.svg", 50, 50},
                    {"test/star.svg", 51, 50},
                    {"test/halves.png", 99, 99},
                    {"test/broken.svg", 40, 40}},
                   "the test");
  // Waits for the work that Prepare started; the counts mean nothing before that.
  pictures.FinishPreparing();
  EXPECT_EQ(pictures.rasterisations(), 3u) << "a size this close is the same picture";
  EXPECT_EQ(SizeOf(pictures.Get("test/fish.svg", 300, 150).texture), std::make_pair(300, 150));
  // A bitmap keeps its own 16 by 8 pixels whatever size is asked for, so the 99 by 99 prepared
  // above serves this request too.
  EXPECT_EQ(SizeOf(pictures.Get("test/halves.png", 10, 10).texture), std::make_pair(16, 8));
  // The failure is remembered: asking again neither tries the file again nor logs a second error,
  // as the count below shows.
  EXPECT_EQ(pictures.Get("test/broken.svg", 40, 40).texture, nullptr);
  EXPECT_EQ(pictures.rasterisations(), 3u);
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "Pictures for the test ready"));
}

TEST(PicturesMadeAhead, TheMissingPicturesOfAFrameAreMadeOnceEachAndThoseThereAreLeft) {
  Log::Capture log;
  SoftwareTarget target;
  PictureCache pictures(target.renderer.get(), FixtureDataDir() / "art");
  // The first of the four rasterisations counted below.
  pictures.Get("test/star.svg", 50, 50);
  EXPECT_FALSE(pictures.Has("test/fish.svg", 300, 150));
  EXPECT_TRUE(pictures.Has("test/star.svg", 51, 50)) << "a size this close is the same picture";
  // The only mention of this file in the test, so one of the two errors counted at the end comes
  // from here.
  EXPECT_TRUE(pictures.Has("test/none.svg", 10, 10)) << "a picture that cannot be drawn is not waited for";
  // Adds three pictures to the one already made: the fish, the star at 20 and the bitmap. The
  // second fish is a duplicate, the star at 50 is there, and the broken file gives nothing.
  pictures.MakeMissing({{"test/fish.svg", 300, 150},
                        {"test/fish.svg", 300, 150},
                        {"test/star.svg", 50, 50},
                        {"test/star.svg", 20, 20},
                        {"test/halves.png", 5, 5},
                        {"test/broken.svg", 40, 40}});
  EXPECT_EQ(pictures.rasterisations(), 4u) << "the star at 50 was there; the fish is made once";
  EXPECT_TRUE(pictures.Has("test/fish.svg", 300, 150));
  EXPECT_TRUE(pictures.Has("test/star.svg", 20, 20));
  pictures.Get("test/fish.svg", 300, 150);
  pictures.Get("test/halves.png", 16, 8);
  EXPECT_EQ(pictures.rasterisations(), 4u) << "drawing them finds them made";
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 2) << "the missing file and the broken one, once each";
}

TEST(PicturesMadeAhead, AHeadstartMadeBeforeTheCacheIsTakenInAndWrittenToDisk) {
  Log::Capture log;
  ScratchDir dir;
  // Needs only folders and a list of pictures, no renderer, so it can begin before there is
  // anything to draw on.
  PictureCache::Headstart early(FixtureDataDir() / "art", dir.path(),
                                {{"test/fish.svg", 300, 150},
                                 {"test/star.svg", 50, 50},
                                 {"test/star.svg", 51, 50},
                                 {"test/none.svg", 10, 10}});
  SoftwareTarget target;
  PictureCache pictures(target.renderer.get(), FixtureDataDir() / "art");
  pictures.KeepOnDisk(dir.path());
  // Hands the early work over to the cache; FinishPreparing then waits for what is still under
  // way.
  pictures.TakeHeadstart(std::move(early));
  pictures.FinishPreparing();
  // The fish and one star: the star at 51 is the same picture, and the missing file is not
  // counted.
  EXPECT_EQ(pictures.rasterisations(), 2u);
  EXPECT_TRUE(pictures.Has("test/fish.svg", 300, 150));
  EXPECT_TRUE(pictures.Has("test/star.svg", 50, 50));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "none.svg")) << "told when something asks for it";
  EXPECT_EQ(pictures.Get("test/none.svg", 10, 10).texture, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "none.svg"));
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "Pictures for the first frame ready"));
  pictures.FinishWriting();
  // One file for each picture made, though the work began before this cache existed.
  EXPECT_EQ(FilesIn(dir.path()).size(), 2u);
  EXPECT_EQ(pictures.rasterisations(), 2u);
}

// A window on the dummy video driver (drawing in software).
struct WindowedScene : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  WindowPresenter* window = nullptr;
  void SetUp() override {
    window = AttachDummyWindow(h, 960, 540);
    // A fatal failure here makes the test framework skip the test body, so the tests can use the
    // window without checking it again.
    ASSERT_NE(window, nullptr);
  }
  // Counts 0 while the window has no picture cache yet.
  std::size_t Made() const { return window->pictures() ? window->pictures()->rasterisations() : 0; }
};

TEST(WindowedFirstScene, ItsPicturesAreMadeAsTheWindowOpensAndItsFirstFrameFindsThem) {
  Harness h{1, std::nullopt, FixtureDataDir()};
  Log::Capture& log = h.log();
  std::filesystem::path file = FixtureDataDir() / "scenes" / "drawing.xml";
  // Read ahead of the engine, so that the window can be told which pictures the first scene needs.
  LoadedScene first = LoadSceneFile(file, "Drawing", FixtureDataDir());
  // Opening the window with the scene starts its pictures; the engine loads the same file only
  // afterwards and should find them done.
  WindowPresenter* window = AttachDummyWindow(h, 960, 540, &first);
  ASSERT_NE(window, nullptr);
  h.engine().LoadSceneFileNow(file, "Drawing");
  ASSERT_NE(window->pictures(), nullptr);
  std::size_t made = window->pictures()->rasterisations();
  // Without this the equality at the end would also hold if no picture had been made at all.
  EXPECT_GT(made, 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Debug, "Pictures for the first frame ready"));
  EXPECT_FALSE(log.Contains(LogLevel::Debug, "Pictures for \"Drawing\" ready")) << "nothing was left to make";
  h.Frames(1);
  EXPECT_EQ(window->pictures()->rasterisations(), made) << "the first frame finds them all";
}

TEST_F(WindowedScene, ASceneSwitchMakesTheNewScenesPicturesBeforeItsFirstFrame) {
  h.LoadFixture("tree.xml");
  h.Frames(2);
  h.engine().RegisterScene("Drawing", "drawing.xml");
  h.engine().LoadScene("Drawing");
  // Taken after the switch is asked for but before a frame runs, so the pictures of the old scene
  // are left out of the comparison.
  std::size_t before = Made();
  // The old scene runs frames (here without waiting between them) until the pictures are in.
  for (int frame = 0; h.engine().sceneName() != "Drawing" && frame < 10000; ++frame) {
    // The limit of 10000 rounds, each at least a millisecond long, turns a switch that never comes
    // into a failed check after ten seconds or more instead of an endless loop.
    h.Frames(1);
    // Gives the threads that make the pictures time to work between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(h.engine().sceneName(), "Drawing");
  // Read as soon as the new scene is in and before it has had a frame of its own, so that anything
  // made late shows up as a difference.
  std::size_t ready = Made();
  EXPECT_GT(ready, before) << "made while the old scene ran";
  h.Frames(1);
  EXPECT_EQ(Made(), ready) << "the first frame finds them all";
}

}  // namespace
}  // namespace bv::test
