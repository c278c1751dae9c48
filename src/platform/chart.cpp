// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/text_renderer.h"

namespace bv {

namespace {

// Sizes in units of the chart's font size; the rows of texts also grow with the text size.
constexpr float kPad = 0.5f;
constexpr float kRow = 1.4f;
constexpr float kLegendRow = 1.35f;
constexpr float kSwatch = 2.6f;
constexpr float kSwatchGap = 0.4f;
constexpr float kNotch = 0.6f;
// Bold letters are about this much wider than the average ones.
constexpr float kBoldWidth = 1.15f;
// A legend's text is about this many font sizes wide a letter, on average over words and
// figures: enough to choose how many columns it takes. It may shrink to this share of its
// size to stand beside another, rather than leave the lines no room.
constexpr float kLetterWidth = 0.55f;
constexpr float kLegendShrink = 0.85f;
// The texts are a little smaller than the chart's font size.
constexpr float kTextSize = 0.9f;
constexpr float kTextLine = 1.35f * kTextSize;
constexpr int kValueLines = 2;
constexpr int kMostValueLines = 3;
// Words do not fill their lines to the end.
constexpr float kWrapLoss = 1.1f;
constexpr float kTitleSize = 1.3f;
constexpr float kTitleRow = 1.5f * kTitleSize;
// The list of marks of a picture: its entries' width, their size and their row.
constexpr float kMarkListEntryWidth = 28;
constexpr float kMarkListSize = 0.8f;
constexpr float kMarkListRow = 1.25f;
// Panels stand this far apart, in font sizes; a tick's value needs about this many rows of
// height to itself, and a time under the axis this many font sizes of width.
constexpr float kPanelGap = 0.5f;
constexpr float kTickRows = 1.7f;
constexpr float kTimeWidth = 7;
constexpr int kMostTicks = 5;
constexpr int kMostTimeTicks = 10;
// A line keeps at most its lowest and highest point in each stretch this wide, in canvas
// pixels: a long game draws no more points than a short one, and its spikes stay.
constexpr float kColumn = 6;
// A notch catches a finger this far to each side, in canvas pixels.
constexpr float kMarkReach = 18;
constexpr float kTooltipWidth = 18;

float Bottom(const Rect& r) { return r.y + r.h; }
float Right(const Rect& r) { return r.x + r.w; }

struct Range {
  float low = 0;
  float high = 0;
};

float ScaledIn(Range range, float value) {
  if (!(range.high > range.low)) return 0.5f;
  return std::clamp((value - range.low) / (range.high - range.low), 0.0f, 1.0f);
}

// A round step that cuts a span into about `wanted` parts: 1, 2, 2.5 or 5 times a power of ten.
float NiceStep(float span, int wanted) {
  if (!(span > 0)) return 1;
  const float raw = span / static_cast<float>(std::max(wanted, 1));
  const float power = std::pow(10.0f, std::floor(std::log10(raw)));
  for (float m : {1.0f, 2.0f, 2.5f, 5.0f})
    if (m * power >= raw * 0.999f) return m * power;
  return 10 * power;
}

// An axis's ends and the step of its ticks, from its settings and the values read against it.
struct Scale {
  float low = 0;
  float high = 1;
  float step = 1;
};

Scale ScaleOf(const ChartAxis& axis, std::optional<Range> values, int wanted) {
  float low = axis.low.value_or(values ? values->low : 0);
  float high = axis.high.value_or(values ? values->high : 1);
  if (axis.reach && !axis.low) low = std::min(low, *axis.reach);
  if (axis.reach && !axis.high) high = std::max(high, *axis.reach);
  const float missing = axis.leastSpan - (high - low);
  if (missing > 0 && !axis.low && !axis.high) {
    low -= missing / 2;
    high += missing / 2;
  } else if (missing > 0 && !axis.high) {
    high += missing;
  } else if (missing > 0 && !axis.low) {
    low -= missing;
  }
  if (!(high > low)) {
    // A flat line with nothing else to go by: a span of one around it.
    if (!axis.low) low -= 0.5f;
    high = low + 1;
  }
  Scale scale{low, high, NiceStep(high - low, wanted)};
  if (!axis.low) scale.low = std::floor(low / scale.step + 1e-4f) * scale.step;
  if (!axis.high) scale.high = std::ceil(high / scale.step - 1e-4f) * scale.step;
  return scale;
}

std::size_t Letters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The sizes of a chart's parts in canvas pixels: `font` for the drawing, `text` for a row of
// text at the player's text size.
struct Sizes {
  float font;
  float text;
  Sizes(const Chart& chart, float text_scale) : font(chart.fontSize), text(chart.fontSize * text_scale) {}
};

// How wide a text is set at the text size, about.
float TextWidth(const std::string& text, const Sizes& s) {
  return static_cast<float>(Letters(text)) * kLetterWidth * kTextSize * s.text;
}

// The value row: two lines, or three for a long text in a narrow chart (at a large text size).
float ValueRowHeight(const Chart& chart, const Sizes& s, float width) {
  const auto needed = static_cast<int>(std::ceil(TextWidth(chart.valueLabel, s) * kWrapLoss / std::max(width, 1.0f)));
  return static_cast<float>(std::clamp(needed, kValueLines, kMostValueLines)) * kTextLine * s.text;
}

float LegendTextWidth(const Sizes& s, float column_w) { return column_w - (kSwatch + kSwatchGap + kPad) * s.font; }

// As many columns, at most three, as hold the longest legend at its size or a little smaller.
int LegendColumns(const Chart& chart, const Sizes& s, float width) {
  float needed = 0;
  for (const ChartSeries& series : chart.series) needed = std::max(needed, kLegendShrink * TextWidth(series.legend, s));
  int columns = std::clamp(static_cast<int>(chart.series.size()), 1, 3);
  while (columns > 1 && LegendTextWidth(s, width / static_cast<float>(columns)) < needed) --columns;
  return columns;
}

int LegendRows(const Chart& chart, int columns) {
  return static_cast<int>((chart.series.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
}

float TimeToX(const Chart& chart, const Rect& plot, float time) {
  float first = chart.times.front();
  float span = chart.times.back() - first;
  if (span <= 0) return plot.x + plot.w / 2;
  return plot.x + std::clamp((time - first) / span, 0.0f, 1.0f) * plot.w;
}

// The axes the lines are read against: the chart's own, or one for every line.
std::vector<ChartAxis> AxesOf(const Chart& chart) {
  if (!chart.axes.empty()) return chart.axes;
  return {ChartAxis{}};
}

std::size_t AxisOf(const ChartSeries& series, std::size_t axes) { return std::min(series.axis, axes - 1); }

std::optional<Range> ValuesOn(const Chart& chart, std::size_t axis, std::size_t axes) {
  std::optional<Range> range;
  for (const ChartSeries& s : chart.series) {
    if (AxisOf(s, axes) != axis || s.values.empty()) continue;
    auto [low, high] = std::minmax_element(s.values.begin(), s.values.end());
    if (!range) range = Range{*low, *high};
    range->low = std::min(range->low, *low);
    range->high = std::max(range->high, *high);
  }
  return range;
}

// The points of a line, at most two to each stretch of kColumn pixels: the lowest and the
// highest of the stretch, in their order, and the line's very first and last points.
class ThinLine {
 public:
  explicit ThinLine(std::vector<Vec2>& line) : line_(line) {}
  ~ThinLine() {
    Flush();
    if (count_total_ > 1 && (line_.empty() || line_.back().x != last_.x || line_.back().y != last_.y))
      line_.push_back(last_);
  }
  ThinLine(const ThinLine&) = delete;
  ThinLine& operator=(const ThinLine&) = delete;

  void Add(Vec2 p) {
    if (count_total_++ == 0) {
      line_.push_back(p);
      last_ = p;
      return;
    }
    const float column = std::floor(p.x / kColumn);
    if (count_ > 0 && column != column_) Flush();
    if (count_ == 0) {
      column_ = column;
      low_ = high_ = p;
      lowAt_ = highAt_ = 0;
    }
    // Screen y grows downwards: the lowest value has the largest y.
    if (p.y > low_.y) {
      low_ = p;
      lowAt_ = count_;
    }
    if (p.y < high_.y) {
      high_ = p;
      highAt_ = count_;
    }
    last_ = p;
    ++count_;
  }

 private:
  void Flush() {
    if (count_ == 0) return;
    const bool low_first = lowAt_ <= highAt_;
    line_.push_back(low_first ? low_ : high_);
    if (lowAt_ != highAt_) line_.push_back(low_first ? high_ : low_);
    count_ = 0;
  }

  std::vector<Vec2>& line_;
  float column_ = 0;
  Vec2 low_, high_, last_;
  std::size_t lowAt_ = 0, highAt_ = 0, count_ = 0, count_total_ = 0;
};

void LayOutLines(const Chart& chart, const std::vector<Scale>& scales, ChartLayout& layout) {
  for (const ChartSeries& s : chart.series) {
    std::vector<Vec2>& line = layout.lines.emplace_back();
    if (chart.times.size() < 2) continue;
    const std::size_t axis = AxisOf(s, scales.size());
    const Rect& panel = layout.panels[axis];
    const Range range{scales[axis].low, scales[axis].high};
    const std::size_t n = std::min(s.values.size(), chart.times.size());
    ThinLine thin(line);
    for (std::size_t i = 0; i < n; ++i)
      thin.Add({TimeToX(chart, layout.plot, chart.times[i]), Bottom(panel) - ScaledIn(range, s.values[i]) * panel.h});
  }
}

void LayOutLegend(const Chart& chart, const Sizes& s, int columns, const Rect& area, ChartLayout& layout) {
  const float f = s.font;
  const float row = kLegendRow * s.text;
  const float column_w = area.w / static_cast<float>(columns);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    float x = area.x + column_w * static_cast<float>(i % static_cast<std::size_t>(columns));
    float y = area.y + row * static_cast<float>(i / static_cast<std::size_t>(columns));
    ChartLayout::LegendEntry entry;
    entry.swatch = {x, y + (row - (kLegendRow - 0.4f) * f) / 2, kSwatch * f, (kLegendRow - 0.4f) * f};
    float text_x = x + (kSwatch + kSwatchGap) * f;
    entry.label = {chart.series[i].legend, {text_x, y, LegendTextWidth(s, column_w), row}, f * kTextSize};
    layout.legend.push_back(std::move(entry));
  }
}

void LayOutMarks(const Chart& chart, ChartLayout& layout) {
  if (chart.times.empty()) return;
  const Rect& p = layout.plot;
  for (const ChartMark& mark : chart.marks) {
    float x = TimeToX(chart, p, mark.time);
    layout.marks.push_back({x - kMarkReach, p.y, 2 * kMarkReach, p.h + kNotch * chart.fontSize + 4});
    // Marks closer than a stretch of the line share one notch.
    if (layout.notches.empty() || std::floor(x / kColumn) != std::floor(layout.notches.back() / kColumn))
      layout.notches.push_back(x);
  }
}

// How the list of marks is laid out in a chart's box: it takes at most a third of the chart,
// and the marks beyond what it holds are left out, its last place saying so.
struct MarkList {
  int columns = 1;
  int rows = 0;

  MarkList(const Chart& chart, const Sizes& s, const Rect& box) {
    if (!chart.listsMarks || chart.marks.empty()) return;
    columns = std::clamp(static_cast<int>(box.w / (kMarkListEntryWidth * s.text)), 1, 3);
    auto per_column = static_cast<std::size_t>(columns);
    auto wanted = static_cast<int>((chart.marks.size() + per_column - 1) / per_column);
    auto room = static_cast<int>(box.h / 3 / (kMarkListRow * s.text));
    rows = std::clamp(wanted, 1, std::max(1, room));
  }
  float Height(const Sizes& s) const { return rows == 0 ? 0 : 0.4f * s.font + static_cast<float>(rows) * kMarkListRow * s.text; }
};

// A picture cannot be pointed at: its marks are numbered, and the list under the legend names
// each one.
void LayOutMarkList(const Chart& chart, const Sizes& s, const MarkList& shape, const Rect& area, ChartLayout& layout) {
  const float f = s.font;
  const auto places = static_cast<std::size_t>(shape.columns * shape.rows);
  const float column_w = area.w / static_cast<float>(shape.columns);
  for (std::size_t i = 0; i < chart.marks.size() && i < places; ++i) {
    const bool last = i + 1 == places && chart.marks.size() > places;
    std::string number = std::to_string(i + 1);
    const float number_w = 2 * s.text;
    const float x = std::clamp(layout.marks[i].Centre().x - number_w / 2, layout.plot.x,
                               layout.plot.x + layout.plot.w - number_w);
    layout.labels.push_back(
        {number, {x, layout.plot.y + 0.1f * f, number_w, kRow * s.text}, f * kTextSize, TextAlign::Centre, true});
    const auto column = static_cast<float>(static_cast<int>(i) / shape.rows);
    const auto row = static_cast<float>(static_cast<int>(i) % shape.rows);
    Rect place{area.x + column * column_w, area.y + 0.4f * f + row * kMarkListRow * s.text, column_w - kPad * f,
               kMarkListRow * s.text};
    layout.labels.push_back({last ? "…" : number + ". " + chart.marks[i].label, place, f * kMarkListSize});
  }
}

// The label of the shown mark, on a plate two lines high at the top of the plot, over its notch
// as far as the chart's edges allow.
void LayOutTooltip(const Chart& chart, const Sizes& s, const Rect& box, ChartLayout& layout) {
  if (chart.shownMark < 0 || chart.shownMark >= static_cast<int>(layout.marks.size())) return;
  const float f = s.font;
  const Rect& notch = layout.marks[static_cast<std::size_t>(chart.shownMark)];
  float w = std::min(kTooltipWidth * s.text, box.w - 2 * kPad * f);
  float h = 2 * kRow * s.text;
  float x = std::clamp(notch.Centre().x - w / 2, box.x + kPad * f, box.x + box.w - kPad * f - w);
  Rect plate{x, layout.plot.y + 0.3f * f, w, h};
  layout.tooltipPlate = plate;
  layout.tooltip = {chart.marks[static_cast<std::size_t>(chart.shownMark)].label,
                    {plate.x + 0.4f * f, plate.y, plate.w - 0.8f * f, plate.h}, f * kTextSize, TextAlign::Centre, true};
}

std::string WrittenTime(const Chart& chart, float time) {
  if (chart.writeTime) return chart.writeTime(time);
  return std::to_string(std::lround(time));
}

std::string WrittenValue(const ChartAxis& axis, float value) {
  if (axis.writeValue) return axis.writeValue(value);
  return std::to_string(std::lround(value));
}

// The panels of the axes, top to bottom in the plot's height, each its share.
std::vector<Rect> Panels(const std::vector<ChartAxis>& axes, const Rect& plot, float gap) {
  float shares = 0;
  for (const ChartAxis& a : axes) shares += std::max(a.share, 0.01f);
  const float room = std::max(0.0f, plot.h - gap * static_cast<float>(axes.size() - 1));
  std::vector<Rect> panels;
  float y = plot.y;
  for (const ChartAxis& a : axes) {
    const float h = room * std::max(a.share, 0.01f) / shares;
    panels.push_back({plot.x, y, plot.w, h});
    y += h + gap;
  }
  return panels;
}

// The values of an axis's ticks, from its low end to its high end.
std::vector<float> Ticks(const Scale& scale) {
  std::vector<float> ticks;
  const float first = std::ceil(scale.low / scale.step - 1e-4f) * scale.step;
  for (float v = first; v <= scale.high + scale.step * 1e-3f && ticks.size() < 50; v += scale.step) ticks.push_back(v);
  return ticks;
}

// The ticks' values in the gutter left of the panels, each at its height but kept inside its
// panel, a line across the panel at each; the limits' lines with their names over them.
void LayOutAxes(const std::vector<ChartAxis>& axes, const std::vector<Scale>& scales,
                const Sizes& s, float gutter_x, ChartLayout& layout) {
  const float f = s.font;
  const float row = kTextLine * s.text;
  // A panel lower than a row of text would write its values over those of the panel above: the
  // legend still gives each line's range.
  float written_above = -std::numeric_limits<float>::infinity();  // the bottom of the values above
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const Rect& panel = layout.panels[a];
    float lowest = written_above;
    const Range range{scales[a].low, scales[a].high};
    auto height_of = [&](float v) { return Bottom(panel) - ScaledIn(range, v) * panel.h; };
    // Every tick has its line; a value is written at both ends and at the ticks between
    // that leave it room.
    const std::vector<float> ticks = Ticks(scales[a]);
    auto box_at = [&](float y) {
      const float top = std::clamp(y - row / 2, panel.y - 0.2f * f, Bottom(panel) + 0.2f * f - row);
      return Rect{gutter_x, top, panel.x - gutter_x - kPad * f, row};
    };
    const Rect highest = box_at(height_of(ticks.empty() ? range.high : ticks.back()));
    float free_above = Bottom(panel) + row;  // the top of the last value written, going up
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const float y = height_of(ticks[i]);
      layout.grid.push_back({{panel.x, y}, panel.w});
      const Rect box = box_at(y);
      const bool last = i + 1 == ticks.size();
      if (!last && (Bottom(box) > free_above || box.y < Bottom(highest))) continue;
      if (box.y < written_above) continue;
      free_above = box.y;
      lowest = std::max(lowest, Bottom(box));
      layout.labels.push_back({WrittenValue(axes[a], std::abs(ticks[i]) < scales[a].step * 1e-3f ? 0 : ticks[i]), box,
                               f * kTextSize, TextAlign::Right});
    }
    written_above = lowest;
    for (const ChartLimit& limit : axes[a].limits) {
      if (limit.value < range.low || limit.value > range.high) continue;
      const float y = height_of(limit.value);
      // Named over its line, or under it when the panel has no room above, at its right end, on
      // a plate of the chart's colour: a line passing under the name would make it unreadable.
      const float top = y - row >= panel.y ? y - row : std::min(y, Bottom(panel) - row);
      const float room = panel.w - 2 * kPad * f;
      const float wide = std::min(room, TextWidth(limit.label, s) * kBoldWidth + kPad * f);
      const Rect box{Right(panel) - kPad * f - wide, top, wide, row};
      layout.limits.push_back({{{panel.x, y}, panel.w}, {limit.label, box, f * kTextSize, TextAlign::Right, true}});
    }
  }
}

// The times under the axis: the first at the left end, the last at the right, and round times
// between them where they leave room.
void LayOutTimes(const Chart& chart, const Sizes& s, const Rect& row, ChartLayout& layout) {
  const float f = s.font;
  const float first = chart.times.front();
  const float last = chart.times.back();
  const float width = kTimeWidth * s.text;
  auto at = [&](float t) { return TimeToX(chart, layout.plot, t); };
  auto add = [&](float t, TextAlign align) {
    const float x = at(t);
    layout.timeTicks.push_back({{x, Bottom(layout.plot)}, kNotch * f * 0.6f});
    float left = align == TextAlign::Left ? x : align == TextAlign::Right ? x - width : x - width / 2;
    left = std::clamp(left, row.x, row.x + row.w - width);
    layout.labels.push_back({WrittenTime(chart, t), {left, row.y, width, row.h}, f * kTextSize, align});
  };
  add(first, TextAlign::Left);
  const int wanted = std::clamp(static_cast<int>(layout.plot.w / (1.6f * width)), 1, kMostTimeTicks);
  const float step = std::max(1.0f, NiceStep(last - first, wanted));
  for (float t = std::ceil(first / step) * step; t < last; t += step) {
    if (at(t) - at(first) < 1.5f * width || at(last) - at(t) < 1.5f * width) continue;
    add(t, TextAlign::Centre);
  }
  add(last, TextAlign::Right);
}

}  // namespace

ChartLayout LayOutChart(const Chart& chart, const Rect& box, float textScale) {
  ChartLayout layout;
  const Sizes s(chart, textScale);
  const float f = s.font;
  const float pad = kPad * f;
  const float inner_x = box.x + pad;
  const float inner_w = std::max(0.0f, box.w - 2 * pad);
  const int columns = LegendColumns(chart, s, inner_w);
  const float legend_h = static_cast<float>(LegendRows(chart, columns)) * kLegendRow * s.text;
  const float title_h = chart.title.empty() ? 0 : kTitleRow * s.text;
  const MarkList mark_list(chart, s, box);
  const float list_h = mark_list.Height(s);
  Rect value_row{inner_x, box.y + pad + title_h, inner_w, ValueRowHeight(chart, s, inner_w)};
  Rect list{inner_x, Bottom(box) - pad - list_h, inner_w, list_h};
  Rect legend{inner_x, list.y - legend_h, inner_w, legend_h};
  Rect name_row{inner_x, legend.y - 0.2f * f - kRow * s.text, inner_w, kRow * s.text};
  Rect time_row{inner_x, name_row.y - kRow * s.text, inner_w, kRow * s.text};
  const float plot_top = Bottom(value_row) + 0.4f * f;
  const float plot_bottom = time_row.y - kNotch * f - 0.1f * f;
  const float plot_h = std::max(0.0f, plot_bottom - plot_top);

  // The axes' ticks, as many as their panels' heights leave room for; the gutter is as wide as
  // the widest of their values.
  const std::vector<ChartAxis> axes = AxesOf(chart);
  // Each panel needs about a row of text's height for its values to be read.
  const float least_h = static_cast<float>(axes.size()) * kTextLine * s.text;
  if (chart.times.size() >= 2 && !chart.crampedText.empty() && plot_h < least_h) {
    layout.plot = {inner_x, box.y + pad, inner_w, std::max(0.0f, box.h - 2 * pad)};
    layout.labels.push_back({chart.crampedText, layout.plot, f * kTextSize, TextAlign::Centre});
    return layout;
  }
  std::vector<Rect> panels = Panels(axes, {inner_x, plot_top, inner_w, plot_h}, kPanelGap * f);
  std::vector<Scale> scales;
  float gutter = 0;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    // At least three steps, even where not every tick has room for its value: fewer would round
    // a range out to twice what it holds.
    const int wanted =
        std::clamp(static_cast<int>(panels[a].h / (kTickRows * kTextLine * s.text)), 3, kMostTicks - 1);
    scales.push_back(ScaleOf(axes[a], ValuesOn(chart, a, axes.size()), wanted));
    for (float v : Ticks(scales.back())) gutter = std::max(gutter, TextWidth(WrittenValue(axes[a], v), s));
  }
  gutter = std::min(gutter + 2 * pad, inner_w / 3);
  layout.plot = {inner_x + gutter, plot_top, std::max(0.0f, inner_w - gutter), plot_h};
  layout.panels = Panels(axes, layout.plot, kPanelGap * f);

  const float text = f * kTextSize;
  if (!chart.title.empty())
    layout.labels.push_back({chart.title, {inner_x, box.y + pad, inner_w, title_h}, f * kTitleSize, TextAlign::Centre, true});
  layout.labels.push_back({chart.valueLabel, value_row, text});
  layout.labels.push_back({chart.timeLabel, name_row, text, TextAlign::Centre});
  if (chart.times.size() >= 2) {
    LayOutAxes(axes, scales, s, inner_x, layout);
    LayOutTimes(chart, s, {layout.plot.x - gutter, time_row.y, layout.plot.w + gutter, time_row.h}, layout);
  } else {
    layout.labels.push_back({chart.emptyText, layout.plot, f, TextAlign::Centre});
  }
  LayOutLines(chart, scales, layout);
  LayOutLegend(chart, s, columns, legend, layout);
  LayOutMarks(chart, layout);
  LayOutMarkList(chart, s, mark_list, list, layout);
  LayOutTooltip(chart, s, box, layout);
  return layout;
}

struct Chart::Cache {
  Rect box;
  float textScale = 0;
  int shownMark = -1;
  std::uint64_t revision = 0;
  // What a change that forgot Changed() would still alter.
  std::size_t times = 0, series = 0, values = 0, marks = 0, axes = 0;
  bool listsMarks = false;
  float fontSize = 0;
  std::string title, valueLabel, timeLabel, emptyText, crampedText;
  ChartLayout layout;

  bool Holds(const Chart& c, const Rect& b, float scale, std::uint64_t rev) const {
    return box.x == b.x && box.y == b.y && box.w == b.w && box.h == b.h && textScale == scale &&
           shownMark == c.shownMark && revision == rev && times == c.times.size() && series == c.series.size() &&
           values == ValueCount(c) && marks == c.marks.size() && axes == c.axes.size() && listsMarks == c.listsMarks &&
           fontSize == c.fontSize && title == c.title && valueLabel == c.valueLabel && timeLabel == c.timeLabel &&
           emptyText == c.emptyText && crampedText == c.crampedText;
  }
  static std::size_t ValueCount(const Chart& c) {
    std::size_t n = 0;
    for (const ChartSeries& s : c.series) n += s.values.size();
    return n;
  }
};

// A new cache rather than the old one rewritten: a copy of the chart may still read the old.
const ChartLayout& Chart::LayoutIn(const Rect& box, float textScale) const {
  if (cache_ && cache_->Holds(*this, box, textScale, revision_)) return cache_->layout;
  cache_ = std::make_shared<Cache>(Cache{box, textScale, shownMark, revision_, times.size(), series.size(),
                                         Cache::ValueCount(*this), marks.size(), axes.size(), listsMarks, fontSize,
                                         title, valueLabel, timeLabel, emptyText, crampedText,
                                         LayOutChart(*this, box, textScale)});
  return cache_->layout;
}

float ChartTextScale(const Chart& chart, float textScale, float outputScale) {
  const float smallest = chart.fontSize * std::min(kTextSize, kMarkListSize) * outputScale;
  if (smallest <= 0) return textScale;
  return textScale * std::max(1.0f, static_cast<float>(kSmallestTextPixels) / smallest);
}

ChartLayout LayOutInScene(const Chart& chart) {
  const Engine* engine = chart.attached() ? chart.object().engine() : nullptr;
  if (!engine) return {};
  return LayOutChart(chart, chart.object().WorldRect(), ChartTextScale(chart, engine->textScale(), engine->outputScale()));
}

int ChartLayout::MarkAt(Vec2 at) const {
  int found = -1;
  float nearest = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (!marks[i].Contains(at)) continue;
    float d = std::abs(marks[i].Centre().x - at.x);
    if (found >= 0 && d >= nearest) continue;
    found = static_cast<int>(i);
    nearest = d;
  }
  return found;
}

std::vector<ChartLabel> ChartLayout::Texts() const {
  std::vector<ChartLabel> texts = labels;
  for (const Limit& limit : limits) texts.push_back(limit.label);
  for (const LegendEntry& entry : legend) texts.push_back(entry.label);
  if (!tooltip.text.empty()) texts.push_back(tooltip);
  return texts;
}

bool PointChartAt(Chart& chart, Vec2 at, bool pressed) {
  const Engine* engine = chart.attached() ? chart.object().engine() : nullptr;
  if (!engine) return false;
  int mark = chart.LayoutIn(chart.object().WorldRect(), ChartTextScale(chart, engine->textScale(), engine->outputScale()))
                 .MarkAt(at);
  if (mark < 0 && pressed) chart.shownMark = -1;
  if (mark < 0) return false;
  chart.shownMark = mark;
  return true;
}

void PointerAwayFromCharts(const Engine& engine, const Chart* under) {
  engine.ForEachObject([under](SceneObject& o) {
    Chart* chart = o.Get<Chart>();
    if (chart && chart != under) chart->shownMark = -1;
  });
}

}  // namespace bv
