// SPDX-License-Identifier: GPL-3.0-or-later
// The inline colour markup of texts: any text splits into runs without a fault, and a text
// without a tag is one run of itself.

#include <cstdint>
#include <string_view>

#include "platform/text_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bv::Color base{0.1f, 0.2f, 0.3f, 1};
  const auto runs = bv::ParseColorMarkup(text, base);
  std::size_t letters = 0;
  for (const bv::TextRun& run : runs) letters += run.text.size();
  if (letters > text.size()) __builtin_trap();
  if (text.find('<') == std::string_view::npos && !text.empty() &&
      (runs.size() != 1 || runs[0].text != text || !(runs[0].color == base)))
    __builtin_trap();
  return 0;
}
