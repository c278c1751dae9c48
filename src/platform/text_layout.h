// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_markup.h"

namespace bv {

// A stretch of one colour on a laid-out line, `x` pixels from the line's start.
struct LinePiece {
  std::string text;
  Color color;
  int x = 0;
  int width = 0;
};

struct TextLine {
  std::vector<LinePiece> pieces;
  int width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;  // the widest line
};

// The width in pixels of a piece of UTF-8 text in the font being laid out.
using MeasureText = std::function<int(std::string_view)>;

// Breaks coloured runs into lines: at each newline, and, when `max_width` is above 0, between
// words so that no line is wider than that (a word wider than the whole line is cut between
// characters). Spaces where a line is broken are dropped; spaces that begin or end a paragraph
// are kept.
TextLayout LayOutText(const std::vector<TextRun>& runs, int max_width, const MeasureText& measure);

}  // namespace bv
