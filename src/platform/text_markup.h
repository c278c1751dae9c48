// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace bv {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text with inline colour markup, <color=#RRGGBB>...</color> (also #RRGGBBAA, and the
// value in quotes), into runs of one colour; stretches may nest. Any other tag, a colour that
// does not read, and a closing tag with nothing open stay in the text as written.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

}  // namespace bv
