// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "platform/geometry.h"
#include "platform/sdl_handles.h"

namespace bv {

class Chart;
class Painter;
struct ChartLabel;
struct TextLook;

// Draws a chart in a box of the canvas: its plate, the grid, each line as a band of triangles
// (solid, dashed or dotted) with its markers, the notches of its marks, the legend, the axis
// texts and the label of the shown mark.
void DrawChart(Painter& painter, const Chart& chart, const Rect& box);
// How a text of a chart is set: at its size, shrinking a little when it would not fit.
TextLook ChartTextLook(const ChartLabel& label, Color color);

// The chart alone as a picture of that many pixels, the whole canvas its box, drawn in
// software; null, with the reason, when it cannot be drawn.
SdlPtr<SDL_Surface> DrawChartPicture(const Chart& chart, int width, int height, const std::filesystem::path& art_dir,
                                     std::string& error);
// The same picture written to a PNG file.
bool SaveChartPicture(const Chart& chart, int width, int height, const std::filesystem::path& art_dir,
                      const std::filesystem::path& file, std::string& error);

}  // namespace bv
