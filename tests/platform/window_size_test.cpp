// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/window_presenter.h"
#include "support/run_binary.h"

namespace bv::test {
namespace {

// Checks the size of the game's first window, first as plain arithmetic over a table of screens
// and then by running the real program and reading the size it logs. The runs use SDL's dummy
// drivers, so they need no display or sound device. They write into scratch folders, and one run
// checks that its HOME stays empty.
struct ScreenCase {
  const char* name;
  int usable_width;
  int usable_height;
  int width;
  int height;
};

class FirstWindow : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FirstWindow, TakesAboutTwoThirdsOfTheUsableAreaAtTheGamesAspect) {
  auto [w, h] = FirstWindowSize(GetParam().usable_width, GetParam().usable_height);
  EXPECT_EQ(w, GetParam().width);
  EXPECT_EQ(h, GetParam().height);
}

// Two thirds of the tighter side decides, and the other follows at 16:9. For 3440x1440 the height
// gives 960 and the width 960 * 16 / 9 = 1706.67, cut to 1706. For 300x200 two thirds would be 200
// wide, so the 320x180 minimum wins even though it is wider than the screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindow,
    ::testing::Values(ScreenCase{"FullHd", 1920, 1080, 1280, 720},
                      ScreenCase{"FullHdWithAPanel", 1920, 1053, 1248, 702},
                      ScreenCase{"UltraHd", 3840, 2160, 2560, 1440},
                      ScreenCase{"UltraWideIsBoundByItsHeight", 3440, 1440, 1706, 960},
                      ScreenCase{"PortraitIsBoundByItsWidth", 1080, 1920, 720, 405},
                      ScreenCase{"OldSquareScreen", 1024, 768, 682, 384},
                      ScreenCase{"TinyScreenKeepsTheMinimum", 300, 200, 320, 180}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The dummy video driver reports a 1024x768 screen.
TEST(FirstWindowOnAScreen, OpensAtTheScreensSizeUnlessTheCommandLineGivesOne) {
  const std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  // The process id keeps suites running at the same time out of each other's folder.
  std::string store = (std::filesystem::temp_directory_path() / ("bv-window-" + std::to_string(getpid()))).string();
  RunResult fitted = RunGame({"--frames", "1", "--data-dir", store}, env);
  EXPECT_EQ(fitted.status, 0) << fitted.err;
  // The line break is part of the search, so a longer number that merely begins with 384 does not
  // match.
  EXPECT_NE(fitted.err.find("[debug] Window size: 682x384\n"), std::string::npos) << fitted.err;
  RunResult asked = RunGame({"--frames", "1", "--data-dir", store, "--window=800x450"}, env);
  EXPECT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(asked.err.find("[debug] Window size: 800x450\n"), std::string::npos) << asked.err;
  std::filesystem::remove_all(store);
}

// A test's run of the windowed game keeps its rasterised pictures in the run's own folder,
// never in the home of whoever runs the suite.
TEST(FirstWindowOnAScreen, ATestsWindowedRunLeavesNothingInTheHome) {
  ScratchFolder home("bv-home");
  ScratchFolder store("bv-store");
  RunResult r = RunGame({"--frames", "2", "--data-dir", store.path().string()},
                        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + home.path().string()});
  // Needed beside the check below: a run that failed at the start would leave the folder empty
  // too.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the run wrote into its HOME";
}

}  // namespace
}  // namespace bv::test
