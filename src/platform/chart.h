// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/components.h"
#include "platform/geometry.h"

namespace bv {

class Engine;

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
};

// Something that happened at a time (a purchase): a notch on the time axis, and what it was.
struct ChartMark {
  float time = 0;
  std::string label;
};

// A chart of figures over time, in its object's box. The figures have scales of their own (a
// percentage, degrees, dollars), so each line is drawn from its own lowest value at the bottom
// to its highest at the top: the shapes can be compared, and the legend gives the ranges.
// Every text is given by the game, in the player's language.
class Chart : public Cloneable<Chart> {
 public:
  std::vector<float> times;  // the shared time axis, rising
  std::vector<ChartSeries> series;
  std::vector<ChartMark> marks;
  std::string timeLabel;   // under the time axis
  std::string title;       // above everything, when not empty (a picture of the chart alone)
  std::string valueLabel;  // above the lines: how the values are scaled
  std::string emptyText;   // in place of the lines while there are fewer than two times
  // How the first and last times are written under the axis (the player's language groups
  // thousands its own way); whole numbers as they are when none is given.
  std::function<std::string(float)> writeTime;
  // Numbers the marks and lists what each one was under the legend (a picture of the chart,
  // which nobody can point at).
  bool listsMarks = false;
  float fontSize = 26;
  Color background{1, 1, 1, 1};
  Color ink{0.106f, 0.165f, 0.2f, 1};
  // The mark whose label shows (the one under the pointer, or touched last), or -1.
  int shownMark = -1;

  // Where a value lies between a line's lowest (0) and highest (1); a flat line lies at 0.5.
  static float Scaled(const ChartSeries& series, float value);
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
  Rect plot;
  std::vector<std::vector<Vec2>> lines;  // each series' points, on the plot
  struct LegendEntry {
    Rect swatch;  // a piece of the line with its marker
    ChartLabel label;
  };
  std::vector<LegendEntry> legend;
  std::vector<ChartLabel> labels;  // the axis texts and the times written under the axis
  std::vector<Rect> marks;         // the notch of each mark, with room around it for a finger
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
// A chart of the scene laid out in its object's box at its engine's text size.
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
