// SPDX-License-Identifier: GPL-3.0-or-later
// The text report of a drawn frame: every text shown, named by its object, with the size it was
// set at and how it had to be set, so that sizes are read rather than guessed from pixels.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/components.h"
#include "platform/text_report.h"
#include "platform/text_renderer.h"
#include "platform/drawing_test_support.h"

namespace bv::test {
namespace {

// Draws a fixture scene offscreen, saves the text report to a scratch file and checks the lines
// parsed back from it. Open comes first: it sets presenter, which is null until then and which
// Report dereferences, and it runs a frame so that there is something to report. A test that
// changes a text or the text scale runs another frame before it calls Report again. The format
// test needs no scene: it writes texts made by hand and parses the result.
struct TextReportTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  ScratchDir dir;
  WindowPresenter* presenter = nullptr;

  void Open(int w, int hgt) {
    presenter = &AttachOffscreenPresenter(h, w, hgt);
    h.LoadFixture("drawing.xml");
    h.Frames(1);
  }
  // The report's lines by object path.
  std::map<std::string, ReportLine> Report() {
    std::string why;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so only compiles in a void
    // function.
    EXPECT_TRUE(presenter->SaveTextReport((dir.path() / "texts.txt").string(), why)) << why;
    std::ifstream in(dir.path() / "texts.txt");
    std::stringstream all;
    all << in.rdbuf();
    std::map<std::string, ReportLine> by_object;
    // Two lines with the same object path would leave just the later one in the map.
    for (const ReportLine& line : ParseTextReport(all.str())) by_object[line.object] = line;
    return by_object;
  }
};

TEST_F(TextReportTest, EachShownTextIsNamedWithItsSizeAndHowItWasSet) {
  Open(960, 540);  // half the canvas: a text of size 36 asks for 18 pixels
  struct Expected {
    const char* object;
    int asked;
    const char* how;
  };
  const Expected expected[] = {
      {"Canvas/Panel/Title", 32, "-"},
      {"Canvas/Panel/Body", 18, "wrapped"},
      {"Canvas/Fit", 30, "shrunk,wrapped"},
      {"Canvas/List/Content/Top/Label", 24, "-"},
      {"Canvas/Tilted", 24, "-"},
  };
  std::map<std::string, ReportLine> report = Report();
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.object);
    // Asked before the lookup below: operator[] on a missing path would insert a blank line, and
    // the failures would then be about its sizes.
    ASSERT_TRUE(report.count(e.object));
    const ReportLine& line = report[e.object];
    EXPECT_EQ(line.scene, "Fixture");
    EXPECT_EQ(line.asked, e.asked);
    EXPECT_EQ(line.how, e.how);
    if (line.how == "-") {
      EXPECT_EQ(line.pixels, e.asked);
    } else if (line.how.starts_with("shrunk")) {
      EXPECT_LT(line.pixels, e.asked);
    }
  }
  EXPECT_EQ(report["Canvas/Panel/Title"].text, "Jour <color=#ffc93c>12</color> — été") << "the words as given";
  EXPECT_TRUE(report.count("Canvas/Langues")) << "the list's chosen option is a text too";
}

TEST_F(TextReportTest, ATextAskedTooSmallGrowsToTheReadableSizeWhereItHasRoomAndSaysWhenItCannotFit) {
  Open(960, 540);
  h.Object("Canvas/List/Content/Top/Label").Get<Text>()->fontSize = 16;  // 8 pixels asked
  Text& body = *h.Object("Canvas/Panel/Body").Get<Text>();
  body.fontSize = 16;
  body.text = std::string(400, 'W');  // one word wider than its box: it is cut, and said to be
  h.Frames(1);
  std::map<std::string, ReportLine> report = Report();
  EXPECT_EQ(report["Canvas/List/Content/Top/Label"].pixels, kSmallestTextPixels);
  // At half the canvas size 16 asks for 16 / 2 = 8 pixels; asked keeps that figure while pixels
  // holds the raised one.
  EXPECT_EQ(report["Canvas/List/Content/Top/Label"].asked, 8);
  EXPECT_EQ(report["Canvas/Panel/Body"].how, "clipped,wrapped");
}

TEST_F(TextReportTest, ALargerTextSizeNeverSetsATextSmallerThanAt100) {
  Open(960, 540);
  std::map<std::string, ReportLine> at_100 = Report();
  h.engine().SetTextScale(1.5f);
  h.Frames(1);
  std::map<std::string, ReportLine> at_150 = Report();
  for (const auto& [object, line] : at_100) {
    SCOPED_TRACE(object);
    ASSERT_TRUE(at_150.count(object));
    EXPECT_GE(at_150[object].pixels, line.pixels);
    if (line.how == "-") {
      // Half as large again in whole numbers, with one pixel allowed for rounding: 24 pixels at
      // 100 need 2p >= 70, so at least 35 where the exact size is 36.
      EXPECT_GE(at_150[object].pixels * 2, line.pixels * 3 - 2) << "room to grow: it grows";
    }
  }
  EXPECT_LT(at_150["Canvas/Fit"].pixels, at_150["Canvas/Fit"].asked) << "no room: as large as its box lets it";
}

TEST(TextReportFormat, OneLineATextReadBackAsWritten) {
  // The second text's 12 pixels and 10 asked differ, so that swapped size columns would show.
  std::vector<ReportedText> texts = {{"Haut/Day", "Jour 3", 14, 14, false, false, false},
                                     {"", "Deux\nlignes\tet un tab", 12, 10, true, true, true}};
  std::vector<ReportLine> lines = ParseTextReport(FormatTextReport("Océan 4", 800, 600, 1.5f, texts));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].object, "Haut/Day");
  EXPECT_EQ(lines[0].how, "-");
  EXPECT_EQ(lines[0].pixels, 14);
  EXPECT_EQ(lines[1].scene, "Océan 4");
  EXPECT_EQ(lines[1].object, "-") << "an owner outside the scene";
  EXPECT_EQ(lines[1].how, "shrunk,clipped,wrapped");
  // The line break is written as a backslash and an n, which keeps the text on one line of the
  // report; the tab comes back as a space.
  EXPECT_EQ(lines[1].text, "Deux\\nlignes et un tab");
  EXPECT_EQ(lines[1].asked, 10);
}

}  // namespace
}  // namespace bv::test
