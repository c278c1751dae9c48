// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/components.h"
#include "platform/geometry.h"

namespace bv {

class Engine;
struct ChartLayout;

// How a line is told apart besides its colour, so that a reader who does not see colours
// still knows which is which.
enum class ChartMarker { Circle, Square, Triangle, Diamond, TriangleDown, Cross, Bar };
enum class ChartDash { Solid, Dashed, Dotted };

struct ChartSeries {
  std::string legend;  // the name, and the range it spans, as the reader should read them
  Color color;
  ChartMarker marker = ChartMarker::Circle;
  ChartDash dash = ChartDash::Solid;
  std::vector<float> values;  // one for each of the chart's times
  std::size_t axis = 0;       // the chart's axis the line is read against
};

// Something that happened at a time (a purchase): a notch on the time axis, and what it was.
struct ChartMark {
  float time = 0;
  std::string label;
};

// A value that matters on an axis (where a game is lost): a line across its panel, named.
struct ChartLimit {
  float value = 0;
  std::string label;
};

// A scale that some of the lines share, with its own panel of the plot and labelled ticks.
// An end left unset follows the lines' values, rounded out to a tick.
struct ChartAxis {
  std::optional<float> low;
  std::optional<float> high;
  // A range that follows the values still reaches this value (so that a limit stays in sight)
  // and spans at least `leastSpan` (so that a small wobble is not drawn as a crash).
  std::optional<float> reach;
  float leastSpan = 0;
  // The panel's height against the other axes'.
  float share = 1;
  // How a tick's value is written, unit included; whole numbers as they are when none is given.
  std::function<std::string(float)> writeValue;
  std::vector<ChartLimit> limits;
};

// A chart of figures over time, in its object's box. Figures of different kinds (percentages,
// degrees, dollars) are read against axes of their own: the plot is cut into one panel per axis,
// stacked over the shared time axis, each with its labelled ticks. A chart given no axis reads
// every line against one axis that follows all the values. Every text is given by the game, in
// the player's language.
//
// Drawing lays the chart out again only when what it shows changed: code that changes values
// in place, keeping their count, calls Changed().
class Chart : public Cloneable<Chart> {
 public:
  std::vector<float> times;  // the shared time axis, rising
  std::vector<ChartSeries> series;
  std::vector<ChartAxis> axes;
  std::vector<ChartMark> marks;
  std::string timeLabel;   // under the time axis
  std::string title;       // above everything, when not empty (a picture of the chart alone)
  std::string valueLabel;  // above the lines: how to read them
  std::string emptyText;   // in place of the lines while there are fewer than two times
  // In place of the lines when the box, at the player's text size, leaves them too little height
  // to be read: better a word than a flat band under overlapping texts.
  std::string crampedText;
  // How times are written under the axis (the player's language groups thousands its own
  // way); whole numbers as they are when none is given.
  std::function<std::string(float)> writeTime;
  // Numbers the marks and lists what each one was under the legend (a picture of the chart,
  // which nobody can point at).
  bool listsMarks = false;
  float fontSize = 26;
  Color background{1, 1, 1, 1};
  Color ink{0.106f, 0.165f, 0.2f, 1};
  // The mark whose label shows (the one under the pointer, or touched last), or -1.
  int shownMark = -1;

  void Changed() { ++revision_; }
  // The chart laid out in a box: the same layout as long as neither the chart nor the box nor
  // the text size changed.
  const ChartLayout& LayoutIn(const Rect& box, float textScale) const;

 private:
  struct Cache;
  std::uint64_t revision_ = 0;
  mutable std::shared_ptr<Cache> cache_;
};

// A text of the chart in its box, at a size of the 1920x1080 canvas (it shrinks to fit).
struct ChartLabel {
  std::string text;
  Rect box;
  float size = 26;
  TextAlign align = TextAlign::Left;
  bool bold = false;
};

// Where everything of a chart goes in a box of the canvas: one computation for drawing it,
// for finding the mark under the pointer and for checking that its texts fit.
struct ChartLayout {
  Rect plot;                             // every panel, from the top of the first to the time axis
  std::vector<Rect> panels;              // one for each axis, top to bottom
  std::vector<std::vector<Vec2>> lines;  // each series' points, at most a few to a pixel column
  struct Rule {
    Vec2 from;
    float length = 0;
  };
  std::vector<Rule> grid;  // a line across its panel at each tick
  struct Limit {
    Rule rule;
    ChartLabel label;
  };
  std::vector<Limit> limits;
  std::vector<Rule> timeTicks;  // short strokes under the time axis
  struct LegendEntry {
    Rect swatch;  // a piece of the line with its marker
    ChartLabel label;
  };
  std::vector<LegendEntry> legend;
  std::vector<ChartLabel> labels;  // the axis texts, the ticks' values and the times under the axis
  std::vector<Rect> marks;         // the notch of each mark, with room around it for a finger
  std::vector<float> notches;      // where notches are drawn: one for marks that lie together
  ChartLabel tooltip;              // the shown mark's label (empty text: none)
  Rect tooltipPlate;

  // The mark whose notch holds the point (the nearest when several do), or -1.
  int MarkAt(Vec2 at) const;
  // Every text the chart draws.
  std::vector<ChartLabel> Texts() const;
};

// `textScale` is the player's text size (1 to 2): the texts are set that much larger, so their
// rows, the legend's columns and the label of a mark make room for them, and the lines take
// what is left.
ChartLayout LayOutChart(const Chart& chart, const Rect& box, float textScale);
// The text size a chart is laid out at: the player's, raised where the window is so small that
// its smallest texts would be set below the readable size, so that their rows make room for
// them at that size.
float ChartTextScale(const Chart& chart, float textScale, float outputScale);
// A chart of the scene laid out in its object's box at its engine's text size and last output.
ChartLayout LayOutInScene(const Chart& chart);

// The pointer over a mark of a chart shows the mark's label, and a finger's press on it too,
// since a finger does not hover; the label stays until another mark is pointed at, the chart
// is pressed away from every mark or the pointer leaves the chart. False when the point holds
// no mark.
bool PointChartAt(Chart& chart, Vec2 at, bool pressed);
// The pointer moved or pressed over `under` (null: over no chart): every other chart of the
// scene stops naming its mark, as the mouse has left it or a finger touched elsewhere.
void PointerAwayFromCharts(const Engine& engine, const Chart* under);

}  // namespace bv
