// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's layout and the pointer over its marks, on a scene holding one chart.

#include <gtest/gtest.h>

#include "platform/chart.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Checks how a chart turns its times, series and marks into a layout, and how the pointer chooses
// which mark is named. The fixture loads a scene with one chart and fills it with two series and
// two marks; each test changes the chart's fields and lays it out again, since a layout is a
// snapshot that does not follow later changes. Pointer events go through the engine's interface
// input and come back as shownMark, where -1 means none. Scaling is tested apart, on bare series
// that need no scene.
ChartSeries Series(std::vector<float> values) { return {"", {}, ChartMarker::Circle, ChartDash::Solid, std::move(values)}; }

// A value is scaled as its distance from the series' lowest, divided by the range: -2 in -4 to 4
// gives 2 / 8 = 0.25. A flat or empty series has no range to divide by and gives 0.5, and a value
// outside the range is held at 0 or 1.
TEST(ChartScale, EachLineRunsFromItsLowestToItsHighestAndAFlatOneLiesInTheMiddle) {
  struct Case {
    std::vector<float> values;
    float value;
    float scaled;
  } cases[] = {
      {{10, 30, 20}, 10, 0},   {{10, 30, 20}, 30, 1},   {{10, 30, 20}, 20, 0.5f},
      {{-4, 0, 4}, -2, 0.25f}, {{7, 7, 7}, 7, 0.5f},    {{}, 3, 0.5f},
      {{0, 100}, 150, 1},      {{0, 100}, -1, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Chart::Scaled(Series(c.values), c.value), c.scaled) << c.value;
}

struct ChartTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  // Belongs to the scene object; it is null until SetUp has loaded the fixture.
  Chart* chart = nullptr;

  void SetUp() override {
    h.LoadFixture("chart.xml");
    chart = h.Object("Courbes").Get<Chart>();
    // A fatal failure here leaves SetUp before the pointer is used, and the test body is then not
    // run.
    ASSERT_NE(chart, nullptr);
    // Each series needs one value for each of these times, matched by position.
    chart->times = {1, 2, 3, 4, 5};
    chart->series = {Series({50, 60, 55, 70, 80}), Series({1, 1, 2, 3, 5})};
    chart->marks = {{2, "Jour 2 : Nettoyage de plages"}, {4, "Jour 4 : Marée noire"}};
  }
  // Computes a fresh layout on each call, so call it again after changing the chart.
  ChartLayout Layout() { return LayOutInScene(*chart); }
};

TEST_F(ChartTest, LinesShareTheTimeAxisAndStayInsideThePlot) {
  ChartLayout l = Layout();
  ASSERT_EQ(l.lines.size(), 2u);
  for (const auto& line : l.lines) {
    ASSERT_EQ(line.size(), 5u);
    for (Vec2 p : line)
      EXPECT_TRUE(p.x >= l.plot.x && p.x <= l.plot.x + l.plot.w && p.y > l.plot.y && p.y < l.plot.y + l.plot.h)
          << p.x << "," << p.y;
  }
  // Time 1 lies on the plot's left edge and time 5 on its right edge, which is why the check above
  // lets x touch the edges but not y.
  EXPECT_FLOAT_EQ(l.lines[0][0].x, l.plot.x);
  EXPECT_FLOAT_EQ(l.lines[1][4].x, l.plot.x + l.plot.w);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(l.lines[0][i].x, l.lines[1][i].x);
  // Each line's highest value is at the same height, whatever its scale.
  EXPECT_FLOAT_EQ(l.lines[0][4].y, l.lines[1][4].y);
  // y grows downwards, so the highest value has the smaller y.
  EXPECT_LT(l.lines[0][4].y, l.lines[0][0].y) << "higher values are drawn higher";
  // The notches sit at their times.
  ASSERT_EQ(l.marks.size(), 2u);
  // The marks are at times 2 and 4, the second and fourth of the times, hence points 1 and 3 of a
  // line.
  EXPECT_FLOAT_EQ(l.marks[0].Centre().x, l.lines[0][1].x);
  EXPECT_FLOAT_EQ(l.marks[1].Centre().x, l.lines[0][3].x);
}

TEST_F(ChartTest, EveryTextLiesInTheChartAndTheEmptyTextShowsUntilThereAreTwoTimes) {
  chart->series[0].legend = "État de l'océan (%) 50 – 80";
  chart->series[1].legend = "Dollars ($) 1 – 5";
  chart->timeLabel = "Jours";
  chart->valueLabel = "Chaque courbe va de son minimum à son maximum";
  chart->emptyText = "Rien encore";
  // Naming a mark adds its tooltip to the texts, so its box is checked against the chart's as
  // well.
  chart->shownMark = 1;
  Rect box = h.Object("Courbes").WorldRect();
  auto inside = [&](const Rect& r) {
    return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h;
  };
  ChartLayout l = Layout();
  std::vector<std::string> texts;
  for (const ChartLabel& t : l.Texts()) {
    EXPECT_TRUE(inside(t.box)) << t.text;
    texts.push_back(t.text);
  }
  // The order matters here: the two axis labels, the first and last times, the legends, then the
  // tooltip.
  EXPECT_EQ(texts, (std::vector<std::string>{"Chaque courbe va de son minimum à son maximum", "Jours", "1", "5",
                                             "État de l'océan (%) 50 – 80", "Dollars ($) 1 – 5", "Jour 4 : Marée noire"}));
  // One time cannot make a line. The series are cut to one value as well, to stay matched with the
  // times.
  chart->times = {3};
  for (ChartSeries& s : chart->series) s.values = {1};
  l = Layout();
  // The series keeps its entry in lines, with no points in it.
  EXPECT_TRUE(l.lines[0].empty());
  EXPECT_TRUE(std::any_of(l.labels.begin(), l.labels.end(), [](const ChartLabel& t) { return t.text == "Rien encore"; }));
}

TEST_F(ChartTest, APictureNumbersItsMarksAndListsThemAsLongAsThereIsRoom) {
  chart->listsMarks = true;
  Rect box = h.Object("Courbes").WorldRect();
  auto texts = [&] {
    std::vector<std::string> all;
    // Lays the chart out anew, so the same lambda serves before and after the marks are replaced.
    for (const ChartLabel& t : Layout().Texts()) {
      EXPECT_TRUE(t.box.x >= box.x && t.box.y >= box.y && t.box.x + t.box.w <= box.x + box.w &&
                  t.box.y + t.box.h <= box.y + box.h)
          << t.text;
      all.push_back(t.text);
    }
    return all;
  };
  std::vector<std::string> two = texts();
  // "1" is also the first time under the axis.
  EXPECT_EQ(std::count(two.begin(), two.end(), "1"), 2);
  // A plain "2" can come only from the mark's number, as the axis names just the first and last
  // times, 1 and 5.
  for (const char* wanted : {"2", "1. Jour 2 : Nettoyage de plages", "2. Jour 4 : Marée noire"})
    EXPECT_EQ(std::count(two.begin(), two.end(), wanted), 1) << wanted;
  // Measured with two marks listed, to compare with the plot left over when there are 200.
  const float plot_h = Layout().plot.h;
  chart->marks.assign(200, {3, "Jour 3 : Nettoyage de plages"});
  std::vector<std::string> many = texts();
  EXPECT_EQ(std::count(many.begin(), many.end(), "…"), 1) << "the list says it goes on";
  // The list is cut at its end, so the last mark is among those left out.
  EXPECT_EQ(std::count(many.begin(), many.end(), "200. Jour 3 : Nettoyage de plages"), 0);
  EXPECT_GT(Layout().plot.h, plot_h / 2) << "the list never crowds the lines out";
}

TEST_F(ChartTest, PointingAtAMarkNamesItUntilAnotherIsPointedAtThePlotIsPressedElsewhereOrThePointerLeaves) {
  ChartLayout l = Layout();
  UiInput& ui = h.engine().ui();
  const Vec2 first = l.marks[0].Centre();
  const Vec2 second = l.marks[1].Centre();
  // Halfway between the two notches and at half the plot's height, out of reach of both.
  const Vec2 empty{(first.x + second.x) / 2, l.plot.y + l.plot.h / 2};
  EXPECT_EQ(chart->shownMark, -1);
  ui.PointerMove(first);
  EXPECT_EQ(chart->shownMark, 0);
  EXPECT_EQ(Layout().tooltip.text, "Jour 2 : Nettoyage de plages");
  ui.PointerMove(empty);
  EXPECT_EQ(chart->shownMark, 0) << "a finger lifted off a mark leaves it named";
  ui.Click(second);
  EXPECT_EQ(chart->shownMark, 1) << "a touch names it too";
  // Moving over an empty place keeps the label, but pressing there clears it.
  ui.Click(empty);
  EXPECT_EQ(chart->shownMark, -1);
  EXPECT_EQ(Layout().tooltip.text, "");
  // Beside a notch, within a finger's reach, still finds it; the nearest wins where two reach.
  ui.PointerMove({first.x + 10, l.plot.y + l.plot.h + 4});
  EXPECT_EQ(chart->shownMark, 0);
  // Time 2.02 is 0.02 / 4 = 0.5 % of the plot's width right of the first mark, so the pointer is
  // within reach of both and the distance decides.
  chart->marks.push_back({2.02f, "Jour 2 : Marée noire"});
  // The layout taken at the start has no third mark, so a new one is needed to find it.
  ui.PointerMove({Layout().marks[2].Centre().x + 1, l.plot.y + 10});
  EXPECT_EQ(chart->shownMark, 2);
  ui.PointerMove({first.x - 1, l.plot.y + 10});
  EXPECT_EQ(chart->shownMark, 0);
  // A mouse that leaves the chart, for the button beside it or out of the window, takes the
  // label away; a finger's tap leaves it until the next tap, wherever that is.
  ui.PointerMove(h.Object("Bouton").WorldRect().Centre());
  EXPECT_EQ(chart->shownMark, -1);
  ui.PointerMove(first);
  // A position outside the window, standing for a mouse that has left it.
  ui.PointerMove({-1, -1});
  EXPECT_EQ(chart->shownMark, -1);
  ui.Click(second);
  // Frames that pass without pointer events must not clear the label of a tapped mark.
  h.Frames(3);
  EXPECT_EQ(chart->shownMark, 1);
  ui.Click(h.Object("Bouton").WorldRect().Centre());
  EXPECT_EQ(chart->shownMark, -1);
}

// The player's larger text sizes: each text's row grows with it, a long value text takes a third
// line, a legend too long for three columns side by side takes fewer and more rows, the label
// of a mark gets a larger plate, and the lines take what is left, every text still inside.
TEST_F(ChartTest, ALargerTextSizeGivesTheTextsRoomAndTheLinesWhatIsLeft) {
  chart->series.assign(6, Series({1, 2, 3, 4, 5}));
  for (ChartSeries& s : chart->series) s.legend = "Faune (%) 50 – 60";
  chart->timeLabel = "Jours";
  chart->valueLabel = "Chaque courbe va de sa valeur la plus basse (en bas) à la plus haute (en haut). ▲ : un achat, "
                      "pointez-le ou touchez-le pour le lire.";
  chart->shownMark = 0;
  const Rect box = h.Object("Courbes").WorldRect();
  auto inside = [&](const Rect& r) {
    return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h;
  };
  auto columns = [](const ChartLayout& l) {
    // Entries in the first row share the first entry's y, so counting them gives the number of
    // columns.
    return std::count_if(l.legend.begin(), l.legend.end(), [&](const auto& e) { return e.label.box.y == l.legend[0].label.box.y; });
  };
  // The text scale is passed directly, so both sizes are laid out in the same box from the same
  // chart.
  const ChartLayout normal = LayOutChart(*chart, box, 1);
  const ChartLayout large = LayOutChart(*chart, box, 1.5f);
  for (const ChartLayout* l : {&normal, &large})
    for (const ChartLabel& t : l->Texts()) EXPECT_TRUE(inside(t.box)) << t.text;
  EXPECT_FLOAT_EQ(large.legend[0].label.box.h, 1.5f * normal.legend[0].label.box.h);
  EXPECT_FLOAT_EQ(large.labels[1].box.h, 1.5f * normal.labels[1].box.h) << "the time axis's row";
  EXPECT_EQ(large.labels[1].text, "Jours");
  // Two lines become three, a factor of 1.5, and each line is 1.5 times as high: 2.25 in all.
  EXPECT_FLOAT_EQ(large.labels[0].box.h, 1.5f * 1.5f * normal.labels[0].box.h) << "a third line for the long value text";
  EXPECT_GT(large.tooltipPlate.h, normal.tooltipPlate.h);
  EXPECT_GT(large.tooltipPlate.w, normal.tooltipPlate.w);
  EXPECT_EQ(columns(normal), 3);
  EXPECT_EQ(columns(large), 2) << "three larger legends do not fit side by side";
  EXPECT_LT(large.plot.h, normal.plot.h);
  EXPECT_GT(large.plot.h, 0);
  EXPECT_EQ(large.lines[0].size(), 5u);
  // Only one of the six legends is long, yet it sets the column count for all of them.
  chart->series[4].legend = "Arbres debout 5\u202f807\u202f000 – 5\u202f980\u202f000";
  const ChartLayout longer = LayOutChart(*chart, box, 1.5f);
  EXPECT_EQ(columns(longer), 1) << "one long legend takes the whole width";
  for (const ChartLabel& t : longer.Texts()) EXPECT_TRUE(inside(t.box)) << t.text;
}

TEST_F(ChartTest, ACoveredOrHiddenChartNamesNothing) {
  // The position is taken while the chart is still shown; the same point must find nothing once
  // the chart is hidden.
  Vec2 mark = Layout().marks[0].Centre();
  h.Object("Courbes").SetShown(false);
  h.engine().ui().PointerMove(mark);
  EXPECT_EQ(chart->shownMark, -1);
}

}  // namespace
}  // namespace bv::test
