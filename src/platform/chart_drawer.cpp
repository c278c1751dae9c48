// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/chart_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/chart.h"
#include "platform/painter.h"
#include "platform/png_file.h"
#include "platform/text_renderer.h"

namespace bv {

namespace {

// Paints a chart, to a window or into a picture, from a layout computed elsewhere: the code here
// turns rectangles, points and labels into strips, markers and texts. DrawChart asks the chart for
// its layout and paints from back to front: plate, grid, marks, lines with their markers, texts,
// and the shown mark's label over the rest. Lines and legend entries are matched to the chart's
// series by index, so the layout must belong to the series as they stand. DrawChartPicture runs
// the same drawing on a surface in memory, which SaveChartPicture writes to a file.
constexpr float kLineWidth = 5;
constexpr float kMarkerRadius = 11;
constexpr int kMarkersPerLine = 6;
const Color kShownMark{0.93f, 0.45f, 0.1f, 1};
const Color kLimit{0.78f, 0.1f, 0.1f, 1};

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// A unit vector at right angles to the segment. Points that coincide have no direction, so they
// get a fixed one rather than a division by zero.
Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float len = Length(d);
  return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, -1};
}

// A polyline as a strip of triangles of that width: at each point the band turns by the mean
// of the two segments' normals, widened so the band keeps its width through the bend (up to
// twice, so a sharp spike does not shoot out).
std::vector<Vec2> Band(const std::vector<Vec2>& points, float width) {
  std::vector<Vec2> strip;
  // A single point has no segment to take a normal from, and the loop would read past the end
  // looking for one.
  if (points.size() < 2) return strip;
  strip.reserve(points.size() * 2);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The first point has no segment before it and borrows the one after; the last point does the
    // reverse, so both ends are cut square.
    Vec2 before = Normal(points[i > 0 ? i - 1 : i], points[i > 0 ? i : i + 1]);
    Vec2 after = i + 1 < points.size() ? Normal(points[i], points[i + 1]) : before;
    Vec2 mean = (before + after) * 0.5f;
    float len = Length(mean);
    // Where the line doubles back on itself the two normals cancel out and their mean can't be
    // scaled to length 1, so the incoming segment's normal stands in.
    Vec2 n = len > 0.01f ? mean * (1 / len) : before;
    // The dot product is the cosine of half the turn. At a right angle it is 0.707, so a band 5
    // wide reaches 2.5 * 1.41 = 3.5 to each side of the point; the floor of 0.5 sets the limit of
    // twice.
    float stretch = std::min(2.0f, 1 / std::max(0.5f, n.x * before.x + n.y * before.y));
    Vec2 side = n * (width / 2 * stretch);
    strip.push_back(points[i] + side);
    strip.push_back(points[i] - side);
  }
  return strip;
}

// The pieces of a line over time that a dash pattern draws: on for `on` pixels of the time
// axis, off for `off`. Measured along the time axis rather than along the line, so that a
// line that rises and falls within a few pixels (a long game, thinned) costs no more pieces
// than a flat one.
std::vector<std::vector<Vec2>> Dashes(const std::vector<Vec2>& points, float on, float off) {
  std::vector<std::vector<Vec2>> pieces;
  std::vector<Vec2> piece;
  bool drawing = true;
  float left = on;  // of the current stretch
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = points[i];
    Vec2 b = points[i + 1];
    float segment = std::abs(b.x - a.x);
    float done = 0;
    // Needed only at the line's start: a later piece already holds the point where its gap ended.
    if (drawing && piece.empty()) piece.push_back(a);
    // A vertical segment has length 0 here and never enters the loop, so the division by `segment`
    // is never by zero; it joins the piece whole and uses up none of the pattern.
    while (segment - done > left) {
      done += left;
      Vec2 at = a + (b - a) * (done / segment);
      if (drawing) {
        piece.push_back(at);
        pieces.push_back(std::move(piece));
        // A moved-from vector has no promised content, so it is emptied before it is filled again.
        piece.clear();
      } else {
        piece.push_back(at);
      }
      drawing = !drawing;
      left = drawing ? on : off;
    }
    // What remains of the dash or gap carries over into the next segment; otherwise the pattern
    // would restart at each point and closely spaced points would never show a gap.
    left -= segment - done;
    if (drawing) piece.push_back(b);
  }
  if (piece.size() >= 2) pieces.push_back(std::move(piece));
  return pieces;
}

void DrawLine(Painter& painter, const std::vector<Vec2>& points, ChartDash dash, Color color) {
  if (dash == ChartDash::Solid) return painter.FillStrip(Band(points, kLineWidth), color);
  float on = dash == ChartDash::Dashed ? 22.0f : 6.0f;
  float off = dash == ChartDash::Dashed ? 12.0f : 9.0f;
  for (const std::vector<Vec2>& piece : Dashes(points, on, off)) painter.FillStrip(Band(piece, kLineWidth), color);
}

// There is no default case: a marker added to the enum draws nothing until it has a case here. The
// sizes are fractions of one radius, so changing that radius scales all the shapes together.
void DrawMarker(Painter& painter, ChartMarker marker, Vec2 c, Color color) {
  const float r = kMarkerRadius;
  switch (marker) {
    case ChartMarker::Circle:
      return painter.FillDisk(c, r, color);
    case ChartMarker::Square:
      return painter.FillRect({c.x - r * 0.85f, c.y - r * 0.85f, r * 1.7f, r * 1.7f}, color);
    case ChartMarker::Triangle:
      return painter.FillTriangle({c.x, c.y - r * 1.1f}, {c.x + r, c.y + r * 0.8f}, {c.x - r, c.y + r * 0.8f}, color);
    case ChartMarker::TriangleDown:
      return painter.FillTriangle({c.x, c.y + r * 1.1f}, {c.x - r, c.y - r * 0.8f}, {c.x + r, c.y - r * 0.8f}, color);
    case ChartMarker::Diamond:
      return painter.FillRect({c.x - r * 0.8f, c.y - r * 0.8f, r * 1.6f, r * 1.6f}, color, 45);
    case ChartMarker::Cross:
      painter.FillRect({c.x - r, c.y - r * 0.3f, 2 * r, r * 0.6f}, color, 45);
      return painter.FillRect({c.x - r, c.y - r * 0.3f, 2 * r, r * 0.6f}, color, -45);
    case ChartMarker::Bar:
      return painter.FillRect({c.x - r * 0.35f, c.y - r * 1.1f, r * 0.7f, r * 2.2f}, color);
  }
}

// A few markers on each line, placed a little apart from one line to the next so that lines
// lying together still show all of theirs.
void DrawMarkers(Painter& painter, const std::vector<Vec2>& line, const ChartSeries& series, std::size_t index,
                 std::size_t count) {
  if (line.size() < 2) return;
  // Lies strictly between 0 and 1, so no index below runs past the line's last point. With two
  // lines of 101 points, the first line's shift is 1/3 and its first marker falls on point 6; the
  // second's is 2/3 and falls on point 11.
  float shift = static_cast<float>(index + 1) / static_cast<float>(count + 1);
  for (int m = 0; m < kMarkersPerLine; ++m) {
    float share = (static_cast<float>(m) + shift) / kMarkersPerLine;
    auto at = static_cast<std::size_t>(std::lround(share * static_cast<float>(line.size() - 1)));
    DrawMarker(painter, series.marker, line[at], series.color);
  }
}

// Each panel's tick lines, faint, its own axis lines, and the limits as red dashes.
void DrawGrid(Painter& painter, const Chart& chart, const ChartLayout& layout) {
  for (const ChartLayout::Rule& rule : layout.grid)
    painter.FillRect({rule.from.x, rule.from.y - 1, rule.length, 2}, Faded(chart.ink, 0.14f));
  for (const Rect& panel : layout.panels) {
    painter.FillRect({panel.x, panel.y + panel.h - 1.5f, panel.w, 3}, Faded(chart.ink, 0.7f));
    painter.FillRect({panel.x - 1.5f, panel.y, 3, panel.h}, Faded(chart.ink, 0.7f));
  }
  for (const ChartLayout::Rule& tick : layout.timeTicks)
    painter.FillRect({tick.from.x - 1, tick.from.y, 2, tick.length}, Faded(chart.ink, 0.7f));
  for (const ChartLayout::Limit& limit : layout.limits) {
    const Vec2 a = limit.rule.from;
    DrawLine(painter, {a, {a.x + limit.rule.length, a.y}}, ChartDash::Dashed, kLimit);
  }
}

void DrawNotch(Painter& painter, const Chart& chart, const Rect& plot, float x, bool shown) {
  const float notch = 0.6f * chart.fontSize;
  painter.FillRect({x - 1, plot.y, 2, plot.h}, shown ? kShownMark : Faded(chart.ink, 0.22f));
  // The axis line reaches 1.5 below the plot's edge; starting 2 below keeps the notch clear of it.
  const float base = plot.y + plot.h + 2;
  painter.FillTriangle({x, base}, {x + notch * 0.6f, base + notch}, {x - notch * 0.6f, base + notch},
                       shown ? kShownMark : Faded(chart.ink, 0.8f));
}

// One notch for marks that lie together, however many a long game holds; the shown mark's over
// them in its own colour.
void DrawMarks(Painter& painter, const Chart& chart, const ChartLayout& layout) {
  for (float x : layout.notches) DrawNotch(painter, chart, layout.plot, x, false);
  // The index can be -1 or left over from a longer list of marks, so both ends are checked. The
  // position comes from `marks`, which has one entry per mark; `notches` is merged and can't be
  // indexed by mark.
  if (chart.shownMark >= 0 && chart.shownMark < static_cast<int>(layout.marks.size()))
    DrawNotch(painter, chart, layout.plot, layout.marks[static_cast<std::size_t>(chart.shownMark)].Centre().x, true);
}

// `slot` numbers a text within its chart. Callers count on even when the text is empty and nothing
// is drawn, so an empty label does not shift the numbers of those after it.
void DrawLabel(Painter& painter, const Chart& chart, int slot, const ChartLabel& label, Color color) {
  if (!label.text.empty()) painter.DrawText(&chart, slot, label.text, label.box, ChartTextLook(label, color));
}

// Takes `slot` by reference so that the label of the shown mark, drawn afterwards, gets the next
// free number.
void DrawLegend(Painter& painter, const Chart& chart, const ChartLayout& layout, int& slot) {
  for (std::size_t i = 0; i < layout.legend.size(); ++i) {
    const ChartSeries& series = chart.series[i];
    const Rect& s = layout.legend[i].swatch;
    float y = s.y + s.h / 2;
    DrawLine(painter, {{s.x, y}, {s.x + s.w, y}}, series.dash, series.color);
    DrawMarker(painter, series.marker, {s.x + s.w / 2, y}, series.color);
    DrawLabel(painter, chart, slot++, layout.legend[i].label, chart.ink);
  }
}

}  // namespace

TextLook ChartTextLook(const ChartLabel& label, Color color) {
  TextLook look;
  look.size = label.size;
  look.color = color;
  look.bold = label.bold;
  look.align = label.align;
  look.valign = TextVAlign::Middle;
  look.wrap = true;
  look.bestFit = true;
  // Text that does not fit may shrink to three quarters of its size, such as 19.5 for 26.
  look.minSize = label.size * 0.75f;
  return look;
}

void DrawChart(Painter& painter, const Chart& chart, const Rect& box) {
  const ChartLayout& layout = chart.LayoutIn(box, ChartTextScale(chart, painter.texts().textScale(), painter.scale()));
  painter.FillRoundedRect(box, 0.4f * chart.fontSize, chart.background);
  DrawGrid(painter, chart, layout);
  DrawMarks(painter, chart, layout);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    DrawLine(painter, layout.lines[i], chart.series[i].dash, chart.series[i].color);
    DrawMarkers(painter, layout.lines[i], chart.series[i], i, layout.lines.size());
  }
  // Runs on through axis texts, limits, legend and tooltip without repeating: with 8 labels, 1
  // limit and 2 legend entries, the tooltip gets 11.
  int slot = 0;
  for (const ChartLabel& label : layout.labels) DrawLabel(painter, chart, slot++, label, chart.ink);
  for (const ChartLayout::Limit& limit : layout.limits) {
    const Rect& r = limit.label.box;
    const float margin = 0.2f * chart.fontSize;
    // A nearly opaque plate in the background's colour, drawn after the lines, keeps the limit's
    // name readable where they cross it.
    painter.FillRoundedRect({r.x - margin, r.y, r.w + 2 * margin, r.h}, margin, Faded(chart.background, 0.9f));
    DrawLabel(painter, chart, slot++, limit.label, kLimit);
  }
  DrawLegend(painter, chart, layout, slot);
  if (layout.tooltip.text.empty()) return;
  painter.FillRoundedRect(layout.tooltipPlate, 0.3f * chart.fontSize, Faded(chart.ink, 0.92f));
  DrawLabel(painter, chart, slot, layout.tooltip, chart.background);
}

SdlPtr<SDL_Surface> DrawChartPicture(const Chart& chart, int width, int height, const std::filesystem::path& art_dir,
                                     std::string& error) {
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // Without a surface the renderer stays null too, so the one check below covers both failures.
  // Declared after the surface it draws into, the renderer is also destroyed first.
  SdlPtr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  {
    Painter painter(renderer.get(), art_dir);
    painter.BeginFrame(width, height);
    // DrawChart's plate has rounded corners, so the whole output is filled first and the picture's
    // corners get the background colour too.
    painter.CoverOutput(chart.background);
    // The box is in canvas units whatever the picture's size in pixels, which BeginFrame was
    // given.
    DrawChart(painter, chart, {0, 0, kCanvasWidth, kCanvasHeight});
    painter.EndFrame();
    // SDL may hold drawing commands back in a batch; flushing carries them out on the surface
    // before it is handed to the caller.
    SDL_RenderFlush(renderer.get());
  }
  return surface;
}

// False when either drawing or writing fails, with `error` passed to both steps for the reason.
bool SaveChartPicture(const Chart& chart, int width, int height, const std::filesystem::path& art_dir,
                      const std::filesystem::path& file, std::string& error) {
  SdlPtr<SDL_Surface> picture = DrawChartPicture(chart, width, height, art_dir, error);
  if (!picture) return false;
  return SavePng(picture.get(), file, error);
}

}  // namespace bv
