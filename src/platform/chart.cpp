// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"

namespace bv {

namespace {

// Sizes in units of the chart's font size.
constexpr float kPad = 0.5f;
constexpr float kRow = 1.4f;
constexpr float kLegendRow = 1.35f;
constexpr float kSwatch = 2.6f;
constexpr float kNotch = 0.6f;
constexpr float kLegendEntryWidth = 19.5f;
// The texts are a little smaller than the chart's font size; the value row holds two lines.
constexpr float kTextSize = 0.9f;
constexpr float kValueRow = 2.7f * kTextSize;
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

// As many columns as entries of about twenty letters fit side by side, at most three.
int LegendColumns(const Chart& chart, const Rect& box) {
  auto fit = static_cast<int>(box.w / (kLegendEntryWidth * chart.fontSize));
  return std::clamp(std::min(fit, 3), 1, std::max(1, static_cast<int>(chart.series.size())));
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

void LayOutLegend(const Chart& chart, const Rect& area, ChartLayout& layout) {
  int columns = LegendColumns(chart, area);
  float f = chart.fontSize;
  float column_w = area.w / static_cast<float>(columns);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    float x = area.x + column_w * static_cast<float>(i % static_cast<std::size_t>(columns));
    float y = area.y + kLegendRow * f * static_cast<float>(i / static_cast<std::size_t>(columns));
    ChartLayout::LegendEntry entry;
    entry.swatch = {x, y + 0.2f * f, kSwatch * f, (kLegendRow - 0.4f) * f};
    float text_x = x + (kSwatch + 0.4f) * f;
    entry.label = {chart.series[i].legend, {text_x, y, x + column_w - text_x - kPad * f, kLegendRow * f}, f * kTextSize};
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

  MarkList(const Chart& chart, const Rect& box) {
    if (!chart.listsMarks || chart.marks.empty()) return;
    columns = std::clamp(static_cast<int>(box.w / (kMarkListEntryWidth * chart.fontSize)), 1, 3);
    auto per_column = static_cast<std::size_t>(columns);
    auto wanted = static_cast<int>((chart.marks.size() + per_column - 1) / per_column);
    auto room = static_cast<int>(box.h / 3 / (kMarkListRow * chart.fontSize));
    rows = std::clamp(wanted, 1, std::max(1, room));
  }
  float Height(const Chart& chart) const {
    return rows == 0 ? 0 : (0.4f + static_cast<float>(rows) * kMarkListRow) * chart.fontSize;
  }
};

// A picture cannot be pointed at: its marks are numbered, and the list under the legend names
// each one.
void LayOutMarkList(const Chart& chart, const MarkList& shape, const Rect& area, ChartLayout& layout) {
  const float f = chart.fontSize;
  const auto places = static_cast<std::size_t>(shape.columns * shape.rows);
  const float column_w = area.w / static_cast<float>(shape.columns);
  for (std::size_t i = 0; i < chart.marks.size() && i < places; ++i) {
    const bool last = i + 1 == places && chart.marks.size() > places;
    std::string number = std::to_string(i + 1);
    const float x = std::clamp(layout.marks[i].Centre().x - f, layout.plot.x, layout.plot.x + layout.plot.w - 2 * f);
    layout.labels.push_back({number, {x, layout.plot.y + 0.1f * f, 2 * f, kRow * f}, f * kTextSize, TextAlign::Centre, true});
    const auto column = static_cast<float>(static_cast<int>(i) / shape.rows);
    const auto row = static_cast<float>(static_cast<int>(i) % shape.rows);
    Rect place{area.x + column * column_w, area.y + 0.4f * f + row * kMarkListRow * f, column_w - kPad * f,
               kMarkListRow * f};
    layout.labels.push_back({last ? "…" : number + ". " + chart.marks[i].label, place, f * kMarkListSize});
  }
}

void LayOutTooltip(const Chart& chart, const Rect& box, ChartLayout& layout) {
  if (chart.shownMark < 0 || chart.shownMark >= static_cast<int>(layout.marks.size())) return;
  float f = chart.fontSize;
  const Rect& notch = layout.marks[static_cast<std::size_t>(chart.shownMark)];
  float w = std::min(kTooltipWidth * f, box.w - 2 * kPad * f);
  float h = 2 * kRow * f;
  float x = std::clamp(notch.Centre().x - w / 2, box.x + kPad * f, box.x + box.w - kPad * f - w);
  Rect plate{x, layout.plot.y + 0.3f * f, w, h};
  layout.tooltipPlate = plate;
  layout.tooltip = {chart.marks[static_cast<std::size_t>(chart.shownMark)].label,
                    {plate.x + 0.4f * f, plate.y, plate.w - 0.8f * f, plate.h}, f * kTextSize, TextAlign::Centre, true};
}

}  // namespace

float Chart::Scaled(const ChartSeries& series, float value) { return ScaledIn(RangeOf(series), value); }

ChartLayout LayOutChart(const Chart& chart, const Rect& box) {
  ChartLayout layout;
  float f = chart.fontSize;
  float pad = kPad * f;
  float inner_x = box.x + pad;
  float inner_w = std::max(0.0f, box.w - 2 * pad);
  int columns = LegendColumns(chart, box);
  auto rows = static_cast<float>((chart.series.size() + static_cast<std::size_t>(columns) - 1) /
                                 static_cast<std::size_t>(columns));
  float legend_h = rows * kLegendRow * f;
  const float title_h = chart.title.empty() ? 0 : kTitleRow * f;
  const MarkList mark_list(chart, box);
  const float list_h = mark_list.Height(chart);
  Rect value_row{inner_x, box.y + pad + title_h, inner_w, kValueRow * f};
  Rect list{inner_x, Bottom(box) - pad - list_h, inner_w, list_h};
  Rect legend{inner_x, list.y - legend_h, inner_w, legend_h};
  Rect time_row{inner_x, legend.y - 0.3f * f - kRow * f, inner_w, kRow * f};
  float plot_top = Bottom(value_row) + 0.2f * f;
  float plot_bottom = time_row.y - kNotch * f - 0.2f * f;
  layout.plot = {inner_x, plot_top, inner_w, std::max(0.0f, plot_bottom - plot_top)};

  const float text = f * kTextSize;
  if (!chart.title.empty())
    layout.labels.push_back({chart.title, {inner_x, box.y + pad, inner_w, title_h}, f * kTitleSize, TextAlign::Centre, true});
  layout.labels.push_back({chart.valueLabel, value_row, text});
  float ends_w = 5 * f;
  layout.labels.push_back({chart.timeLabel, {inner_x + ends_w, time_row.y, inner_w - 2 * ends_w, time_row.h}, text,
                           TextAlign::Centre});
  if (chart.times.size() >= 2) {
    auto written = [](float t) { return std::to_string(static_cast<long>(std::lround(t))); };
    layout.labels.push_back({written(chart.times.front()), {inner_x, time_row.y, ends_w, time_row.h}, text});
    layout.labels.push_back({written(chart.times.back()), {inner_x + inner_w - ends_w, time_row.y, ends_w, time_row.h},
                             text, TextAlign::Right});
  } else {
    layout.labels.push_back({chart.emptyText, layout.plot, f, TextAlign::Centre});
  }
  LayOutLines(chart, layout);
  LayOutLegend(chart, legend, layout);
  LayOutMarks(chart, layout);
  LayOutMarkList(chart, mark_list, list, layout);
  LayOutTooltip(chart, box, layout);
  return layout;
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
  if (!chart.attached()) return false;
  int mark = LayOutChart(chart, chart.object().WorldRect()).MarkAt(at);
  if (mark < 0 && pressed) chart.shownMark = -1;
  if (mark < 0) return false;
  chart.shownMark = mark;
  return true;
}

}  // namespace bv
