// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's layout and the pointer over its marks, on a scene holding one chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/chart.h"
#include "support/harness.h"

namespace bv::test {
namespace {

ChartSeries Series(std::vector<float> values, std::size_t axis = 0) {
  return {"", {}, ChartMarker::Circle, ChartDash::Solid, std::move(values), axis};
}

// Where a value lies in its panel: 0 at the bottom, 1 at the top.
float HeightIn(const Rect& panel, Vec2 point) { return (panel.y + panel.h - point.y) / panel.h; }

std::vector<std::string> TextsOf(const ChartLayout& l) {
  std::vector<std::string> texts;
  for (const ChartLabel& t : l.Texts()) texts.push_back(t.text);
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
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
      EXPECT_TRUE(p.x >= l.plot.x && p.x <= l.plot.x + l.plot.w && p.y >= l.plot.y && p.y <= l.plot.y + l.plot.h)
          << p.x << "," << p.y;
  }
  EXPECT_FLOAT_EQ(l.lines[0][0].x, l.plot.x);
  EXPECT_FLOAT_EQ(l.lines[1][4].x, l.plot.x + l.plot.w);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(l.lines[0][i].x, l.lines[1][i].x);
  // With no axis of their own, both lines are read against one that follows all the values:
  // 80 at the top, 1 near the bottom.
  EXPECT_LT(l.lines[0][4].y, l.lines[1][4].y);
  EXPECT_LT(l.lines[0][4].y, l.lines[0][0].y) << "higher values are drawn higher";
  // The notches sit at their times.
  ASSERT_EQ(l.marks.size(), 2u);
  EXPECT_FLOAT_EQ(l.marks[0].Centre().x, l.lines[0][1].x);
  EXPECT_FLOAT_EQ(l.marks[1].Centre().x, l.lines[0][3].x);
}

TEST_F(ChartTest, EveryTextLiesInTheChartAndTheEmptyTextShowsUntilThereAreTwoTimes) {
  chart->series[0].legend = "État de l'océan (%) 50 – 80";
  chart->series[1].legend = "Dollars ($) 1 – 5";
  chart->timeLabel = "Jours";
  chart->valueLabel = "Chaque courbe va de son minimum à son maximum";
  chart->emptyText = "Rien encore";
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
  // The values of the axis's ticks (one axis for both lines, 0 to 80), then the times.
  EXPECT_EQ(texts, (std::vector<std::string>{"Chaque courbe va de son minimum à son maximum", "Jours", "0", "20", "40",
                                             "60", "80", "1", "5",
                                             "État de l'océan (%) 50 – 80", "Dollars ($) 1 – 5", "Jour 4 : Marée noire"}));
  chart->times = {3};
  for (ChartSeries& s : chart->series) s.values = {1};
  l = Layout();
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

// Figures of different kinds are read against axes of their own: each its panel, stacked top to
// bottom in the order of the axes, each as high as its share, with labelled ticks at round
// values and a line across at each.
ChartAxis Axis(std::optional<float> low, std::optional<float> high, std::optional<float> reach = std::nullopt,
               float least_span = 0) {
  ChartAxis axis;
  axis.low = low;
  axis.high = high;
  axis.reach = reach;
  axis.leastSpan = least_span;
  return axis;
}

ChartAxis Written(ChartAxis axis, std::function<std::string(float)> write) {
  axis.writeValue = std::move(write);
  return axis;
}

struct AxisCase {
  const char* what;
  ChartAxis axis;
  std::vector<float> values;
  float low, high;                  // the ends the axis takes
  std::vector<std::string> ticks;   // the values written at its ticks, bottom to top
};

TEST_F(ChartTest, EachAxisHasItsPanelItsEndsAndItsLabelledTicks) {
  auto percent = [](float v) { return std::to_string(std::lround(v)) + " %"; };
  auto tenths = [](float v) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f", static_cast<double>(v));
    return std::string(t);
  };
  const AxisCase cases[] = {
      // A small change on a fixed scale stays small: 42.9 to 42.1 is no crash.
      {"percent", Written(Axis(0, 100), percent), {42.9f, 42.5f, 42.1f}, 0, 100,
       {"0 %", "25 %", "50 %", "75 %", "100 %"}},
      // A range that follows the values reaches its limit, rounded out to a tick.
      {"warming", Written(Axis(0, std::nullopt, 3.45f), tenths), {0.1f, 0.2f, 0.3f}, 0, 4, {}},
      // A price that barely moves is drawn over at least a dollar.
      {"price", Written(Axis(std::nullopt, std::nullopt, std::nullopt, 1), tenths), {3.46f, 3.47f, 3.49f}, 2.75f, 4, {}},
      // Without settings the axis follows the values, rounded out to its ticks.
      {"fitted", {}, {12, 31, 47}, 10, 50, {}},
  };
  for (const AxisCase& c : cases) {
    chart->axes = {c.axis};
    chart->series = {Series({c.values[0], c.values[1], c.values[2], c.values[2], c.values[2]})};
    ChartLayout l = LayOutChart(*chart, h.Object("Courbes").WorldRect(), 1);
    ASSERT_EQ(l.panels.size(), 1u) << c.what;
    const Rect& panel = l.panels[0];
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(HeightIn(panel, l.lines[0][i]), (c.values[i] - c.low) / (c.high - c.low), 1e-3) << c.what << " " << i;
    ASSERT_FALSE(l.grid.empty()) << c.what;
    EXPECT_NEAR(l.grid.front().from.y, panel.y + panel.h, 0.01) << c.what << ": a tick at the low end";
    EXPECT_NEAR(l.grid.back().from.y, panel.y, 0.01) << c.what << ": a tick at the high end";
    const std::vector<std::string> texts = TextsOf(l);
    for (const std::string& tick : c.ticks) EXPECT_TRUE(Has(texts, tick)) << c.what << ": " << tick;
    EXPECT_TRUE(Has(texts, c.axis.writeValue ? c.axis.writeValue(c.high) : std::to_string(std::lround(c.high))))
        << c.what << ": the high end is written";
  }
}

TEST_F(ChartTest, PanelsStackByTheirSharesAndALimitIsALineWithItsName) {
  chart->axes = {Axis(0, 100), Axis(0, 4), Axis(0, std::nullopt, 10)};
  chart->axes[0].share = 3;
  chart->axes[1].limits = {{3, "perdu au-delà de +3 °C"}};
  chart->series = {Series({50, 60, 55, 70, 80}, 0), Series({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 1),
                   Series({3, 8, 12, 5, 1}, 2)};
  ChartLayout l = LayOutChart(*chart, h.Object("Courbes").WorldRect(), 1);
  ASSERT_EQ(l.panels.size(), 3u);
  EXPECT_NEAR(l.panels[0].h, 3 * l.panels[1].h, 0.01);
  EXPECT_NEAR(l.panels[1].h, l.panels[2].h, 0.01);
  for (std::size_t i = 0; i + 1 < 3; ++i) EXPECT_LT(l.panels[i].y + l.panels[i].h, l.panels[i + 1].y) << "apart";
  EXPECT_NEAR(l.panels[2].y + l.panels[2].h, l.plot.y + l.plot.h, 0.01) << "the last panel sits on the time axis";
  for (std::size_t s = 0; s < 3; ++s)
    for (Vec2 p : l.lines[s])
      EXPECT_TRUE(p.y >= l.panels[s].y - 0.01f && p.y <= l.panels[s].y + l.panels[s].h + 0.01f) << "line " << s;
  ASSERT_EQ(l.limits.size(), 1u);
  EXPECT_NEAR(HeightIn(l.panels[1], l.limits[0].rule.from), 0.75f, 1e-3);
  EXPECT_EQ(l.limits[0].label.text, "perdu au-delà de +3 °C");
  const Rect& named = l.limits[0].label.box;
  const float y = l.limits[0].rule.from.y;
  EXPECT_TRUE(named.y + named.h <= y + 0.01f || named.y >= y - 0.01f) << "named beside the line, not across it";
  EXPECT_TRUE(named.y >= l.panels[1].y - 0.01f && named.y + named.h <= l.panels[1].y + l.panels[1].h + 0.01f)
      << "in its panel";
  EXPECT_NEAR(named.x + named.w, l.panels[1].x + l.panels[1].w, chart->fontSize) << "at the right end";
  EXPECT_LT(named.w, l.panels[1].w / 2) << "no wider than its name: the plate under it hides little of the lines";
  const float dollars = HeightIn(l.panels[2], l.lines[2][2]);
  EXPECT_TRUE(dollars > 0.5f && dollars < 1) << dollars << ": the most dollars, below a round top";
  const Rect box = h.Object("Courbes").WorldRect();
  for (const ChartLabel& t : l.Texts())
    EXPECT_TRUE(t.box.x >= box.x && t.box.y >= box.y && t.box.x + t.box.w <= box.x + box.w &&
                t.box.y + t.box.h <= box.y + box.h)
        << t.text;
}

// In a chart too low for its panels (four axes at a small window), a panel lower than a row of
// text leaves out the values that would sit over those of the panel above: none overlap.
TEST_F(ChartTest, TheValuesOfLowPanelsNeverOverlap) {
  chart->axes = {Axis(0, 100), Axis(0, std::nullopt, 4), Axis(0, std::nullopt, 6e6f), Axis(0, std::nullopt, 6)};
  chart->axes[0].share = 3;
  chart->series = {Series({50, 60, 55, 70, 80}, 0), Series({3.4f, 3.5f, 3.2f, 3, 2.6f}, 1),
                   Series({5e6f, 4e6f, 3e6f, 2e6f, 1e6f}, 2), Series({0, 1, 2, 4, 5.4f}, 3)};
  Rect box = h.Object("Courbes").WorldRect();
  for (float low : {box.h, box.h * 0.6f, box.h * 0.45f}) {
    const ChartLayout l = LayOutChart(*chart, {box.x, box.y, box.w, low}, 1.6f);
    std::vector<Rect> values;
    for (const ChartLabel& t : l.labels)
      if (t.box.x + t.box.w <= l.plot.x + 0.01f && t.box.y < l.plot.y + l.plot.h) values.push_back(t.box);
    for (std::size_t i = 0; i < values.size(); ++i)
      for (std::size_t j = i + 1; j < values.size(); ++j) {
        const Rect& a = values[i];
        const Rect& b = values[j];
        EXPECT_FALSE(a.y < b.y + b.h - 0.01f && b.y < a.y + a.h - 0.01f)
            << "values " << i << " and " << j << " overlap in a box " << low << " high";
      }
    EXPECT_FALSE(values.empty()) << low;
  }
}

// A box that leaves the lines less height than their panels' values need says so in words
// rather than drawing a flat band under overlapping texts; a box with room draws the lines. A
// chart given no such words draws what it can.
TEST_F(ChartTest, ABoxTooLowForTheLinesSaysSoInWords) {
  chart->axes = {Axis(0, 100), Axis(0, std::nullopt, 4), Axis(0, std::nullopt, 6)};
  chart->series = {Series({50, 60, 55, 70, 80}, 0), Series({3.4f, 3.5f, 3.2f, 3, 2.6f}, 1),
                   Series({0, 1, 2, 4, 5.4f}, 2)};
  chart->crampedText = "Pas assez de place";
  const Rect box = h.Object("Courbes").WorldRect();
  struct Case {
    float height;
    float textScale;
    bool said;
  };
  for (const Case& c : {Case{box.h, 1, false}, Case{box.h * 0.3f, 1.5f, true}}) {
    const ChartLayout l = LayOutChart(*chart, {box.x, box.y, box.w, c.height}, c.textScale);
    EXPECT_EQ(Has(TextsOf(l), "Pas assez de place"), c.said) << c.height;
    EXPECT_EQ(l.lines.empty(), c.said) << c.height;
    EXPECT_EQ(l.legend.empty(), c.said) << c.height;
  }
  chart->crampedText.clear();
  EXPECT_FALSE(LayOutChart(*chart, {box.x, box.y, box.w, box.h * 0.3f}, 1.5f).lines.empty());
}

// The times under the axis run from the first to the last, with round times between that do
// not crowd each other or the ends.
TEST_F(ChartTest, TheTimeAxisRunsToTheLastTimeWithRoundTimesBetween) {
  for (float last : {5.0f, 40.0f, 401.0f, 60000.0f}) {
    chart->times.clear();
    for (int i = 0; i < 40; ++i) chart->times.push_back(1 + (last - 1) * static_cast<float>(i) / 39);
    for (ChartSeries& s : chart->series) s.values.assign(40, 1);
    ChartLayout l = LayOutChart(*chart, h.Object("Courbes").WorldRect(), 1);
    std::vector<ChartLabel> times;
    for (const ChartLabel& t : l.labels)
      if (t.box.y > l.plot.y + l.plot.h && !t.text.empty() && t.text != chart->timeLabel) times.push_back(t);
    ASSERT_GE(times.size(), 2u) << last;
    std::sort(times.begin(), times.end(), [](const ChartLabel& a, const ChartLabel& b) { return a.box.x < b.box.x; });
    EXPECT_EQ(times.front().text, "1") << last;
    EXPECT_EQ(times.back().text, std::to_string(std::lround(last))) << last;
    EXPECT_NEAR(times.back().box.x + times.back().box.w, l.plot.x + l.plot.w, 0.5f) << last << ": ends at the plot's end";
    for (std::size_t i = 0; i + 1 < times.size(); ++i)
      EXPECT_LE(times[i].box.x + times[i].box.w, times[i + 1].box.x + 0.01f) << last << ": " << times[i].text;
    if (last >= 40) {
      EXPECT_GE(times.size(), 3u) << last << ": round times between the ends";
    }
    EXPECT_EQ(l.timeTicks.size(), times.size()) << last;
  }
}

// A long game draws no more points than the plot has room for, and keeps its spikes.
TEST_F(ChartTest, ALongLineIsThinnedToThePlotsWidthAndKeepsItsHighsAndLows) {
  const int n = 60000;
  chart->times.resize(n);
  chart->series = {Series(std::vector<float>(n, 50))};
  for (int i = 0; i < n; ++i) chart->times[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
  chart->series[0].values[31234] = 99;
  chart->series[0].values[45000] = 2;
  chart->axes = {Axis(0, 100)};
  ChartLayout l = LayOutChart(*chart, h.Object("Courbes").WorldRect(), 1);
  const std::vector<Vec2>& line = l.lines[0];
  EXPECT_LE(line.size(), static_cast<std::size_t>(2 * l.plot.w + 8)) << "a few points to each two pixels";
  auto height = [&](Vec2 p) { return HeightIn(l.panels[0], p); };
  EXPECT_NEAR(height(*std::max_element(line.begin(), line.end(), [&](Vec2 a, Vec2 b) { return height(a) < height(b); })),
              0.99f, 1e-3);
  EXPECT_NEAR(height(*std::min_element(line.begin(), line.end(), [&](Vec2 a, Vec2 b) { return height(a) < height(b); })),
              0.02f, 1e-3);
  EXPECT_FLOAT_EQ(line.front().x, l.plot.x);
  EXPECT_FLOAT_EQ(line.back().x, l.plot.x + l.plot.w);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) ASSERT_LE(line[i].x, line[i + 1].x) << "in time order";
}

// Drawing lays the chart out again only when it changed: its data (told by Changed() or by a
// new count), its shown mark, its box or the text size.
TEST_F(ChartTest, TheLayoutIsKeptUntilTheChartTheBoxOrTheTextSizeChanges) {
  const Rect box = h.Object("Courbes").WorldRect();
  const ChartLayout* first = &chart->LayoutIn(box, 1);
  EXPECT_EQ(&chart->LayoutIn(box, 1), first) << "nothing changed";
  const std::vector<Vec2> before = first->lines[0];
  chart->series[0].values[2] = 90;
  chart->Changed();
  const ChartLayout& changed = chart->LayoutIn(box, 1);
  EXPECT_NE(changed.lines[0][2].y, before[2].y) << "a value changed in place and told";
  struct Change {
    const char* what;
    std::function<void()> make;
    Rect box;
    float scale;
  } changes[] = {
      {"a time more", [&] { chart->times.push_back(6); for (ChartSeries& s : chart->series) s.values.push_back(1); }, box, 1},
      {"a mark shown", [&] { chart->shownMark = 1; }, box, 1},
      {"a mark more", [&] { chart->marks.push_back({3, "Jour 3"}); }, box, 1},
      {"another title", [&] { chart->title = "Journal"; }, box, 1},
      {"another box", [] {}, {box.x, box.y, box.w - 100, box.h}, 1},
      {"a larger text", [] {}, box, 1.5f},
  };
  for (const Change& c : changes) {
    const ChartLayout laid_before = chart->LayoutIn(box, 1);
    c.make();
    const ChartLayout& after = chart->LayoutIn(c.box, c.scale);
    const ChartLayout fresh = LayOutChart(*chart, c.box, c.scale);
    EXPECT_EQ(TextsOf(after), TextsOf(fresh)) << c.what;
    EXPECT_EQ(after.plot.w, fresh.plot.w) << c.what;
    EXPECT_EQ(after.lines[0].size(), fresh.lines[0].size()) << c.what;
    EXPECT_EQ(after.marks.size(), fresh.marks.size()) << c.what;
    EXPECT_EQ(after.tooltip.text, fresh.tooltip.text) << c.what;
  }
  // A copy keeps reading its own layout when the original lays itself out again.
  Chart copy = *chart;
  const ChartLayout& of_copy = copy.LayoutIn(box, 1);
  chart->title = "Autre";
  (void)chart->LayoutIn(box, 1);
  EXPECT_EQ(of_copy.labels[0].text, "Journal");
}

}  // namespace
}  // namespace bv::test
