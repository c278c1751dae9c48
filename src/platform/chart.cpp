// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace bv {

namespace {

// Sizes in units of the chart's font size; the rows of texts also grow with the text size.
constexpr float kPad = 0.5f;
constexpr float kRow = 1.4f;
constexpr float kLegendRow = 1.35f;
constexpr float kSwatch = 2.6f;
constexpr float kSwatchGap = 0.4f;
constexpr float kNotch = 0.6f;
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
// Lines stop short of the plot's edges, so a line at its lowest or highest stays in sight.
constexpr float kInset = 0.05f;
// A notch catches a finger this far to each side, in canvas pixels.
constexpr float kMarkReach = 18;
constexpr float kTooltipWidth = 18;

float Bottom(const Rect& r) { return r.y + r.h; }

struct Range {
  float low = 0;
  float high = 0;
};

Range RangeOf(const ChartSeries& series) {
  if (series.values.empty()) return {};
  auto [low, high] = std::minmax_element(series.values.begin(), series.values.end());
  return {*low, *high};
}

float ScaledIn(Range range, float value) {
  if (!(range.high > range.low)) return 0.5f;
  return std::clamp((value - range.low) / (range.high - range.low), 0.0f, 1.0f);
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

void LayOutLines(const Chart& chart, ChartLayout& layout) {
  const Rect& p = layout.plot;
  for (const ChartSeries& s : chart.series) {
    std::vector<Vec2>& line = layout.lines.emplace_back();
    if (chart.times.size() < 2) continue;
    std::size_t n = std::min(s.values.size(), chart.times.size());
    line.reserve(n);
    const Range range = RangeOf(s);
    for (std::size_t i = 0; i < n; ++i) {
      float up = kInset + (1 - 2 * kInset) * ScaledIn(range, s.values[i]);
      line.push_back({TimeToX(chart, p, chart.times[i]), Bottom(p) - up * p.h});
    }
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

}  // namespace

float Chart::Scaled(const ChartSeries& series, float value) { return ScaledIn(RangeOf(series), value); }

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
  Rect time_row{inner_x, legend.y - 0.3f * f - kRow * s.text, inner_w, kRow * s.text};
  float plot_top = Bottom(value_row) + 0.2f * f;
  float plot_bottom = time_row.y - kNotch * f - 0.2f * f;
  layout.plot = {inner_x, plot_top, inner_w, std::max(0.0f, plot_bottom - plot_top)};

  const float text = f * kTextSize;
  if (!chart.title.empty())
    layout.labels.push_back({chart.title, {inner_x, box.y + pad, inner_w, title_h}, f * kTitleSize, TextAlign::Centre, true});
  layout.labels.push_back({chart.valueLabel, value_row, text});
  const float ends_w = 5 * s.text;
  layout.labels.push_back({chart.timeLabel, {inner_x + ends_w, time_row.y, inner_w - 2 * ends_w, time_row.h}, text,
                           TextAlign::Centre});
  if (chart.times.size() >= 2) {
    layout.labels.push_back({WrittenTime(chart, chart.times.front()), {inner_x, time_row.y, ends_w, time_row.h}, text});
    layout.labels.push_back({WrittenTime(chart, chart.times.back()),
                             {inner_x + inner_w - ends_w, time_row.y, ends_w, time_row.h}, text, TextAlign::Right});
  } else {
    layout.labels.push_back({chart.emptyText, layout.plot, f, TextAlign::Centre});
  }
  LayOutLines(chart, layout);
  LayOutLegend(chart, s, columns, legend, layout);
  LayOutMarks(chart, layout);
  LayOutMarkList(chart, s, mark_list, list, layout);
  LayOutTooltip(chart, s, box, layout);
  return layout;
}

ChartLayout LayOutInScene(const Chart& chart) {
  const Engine* engine = chart.attached() ? chart.object().engine() : nullptr;
  if (!engine) return {};
  return LayOutChart(chart, chart.object().WorldRect(), engine->textScale());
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
  for (const LegendEntry& entry : legend) texts.push_back(entry.label);
  if (!tooltip.text.empty()) texts.push_back(tooltip);
  return texts;
}

bool PointChartAt(Chart& chart, Vec2 at, bool pressed) {
  int mark = LayOutInScene(chart).MarkAt(at);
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
