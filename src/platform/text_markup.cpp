// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_markup.h"

#include <optional>

namespace bv {

namespace {

// Splits text with nested colour tags into runs of one colour. MarkupReader walks the text once
// with a stack of colours whose bottom is the base colour: an opening tag pushes, a closing tag
// pops, and plain characters take the colour on top. A tag it cannot read stays in the output as
// text.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA", possibly in quotes.
std::optional<Color> ReadHexColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // For "#FF8000" i takes 0, 2 and 4; the pair "80" is 128, giving about 0.502 for green. Alpha
  // stays 1 without a fourth pair.
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    auto hi = HexDigit(value[i + 1]);
    auto lo = HexDigit(value[i + 2]);
    if (!hi || !lo) return std::nullopt;
    channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

class MarkupReader {
 public:
  MarkupReader(std::string_view text, Color base) : text_(text), colors_{base} {}

  std::vector<TextRun> Read() {
    std::size_t i = 0;
    while (i < text_.size()) {
      std::size_t used = text_[i] == '<' ? TryTag(i) : 0;
      if (used > 0) {
        i += used;
        continue;
      }
      // Going byte by byte cannot split a UTF-8 character between runs, because '<' never occurs
      // inside one.
      Append(text_.substr(i, 1));
      ++i;
    }
    return std::move(runs_);
  }

 private:
  // Reads a colour tag at `at`; the number of characters it took, or 0 when it is no tag of ours.
  std::size_t TryTag(std::size_t at) {
    std::size_t close = text_.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text_.substr(at + 1, close - at - 1);
    if (tag == "/color") {
      // The base colour is never popped; a closing tag without an opening one is kept as text.
      if (colors_.size() == 1) return 0;
      colors_.pop_back();
      return close - at + 1;
    }
    constexpr std::string_view kOpen = "color=";
    if (tag.substr(0, kOpen.size()) != kOpen) return 0;
    std::optional<Color> c = ReadHexColor(tag.substr(kOpen.size()));
    if (!c) return 0;
    colors_.push_back(*c);
    return close - at + 1;
  }

  void Append(std::string_view s) {
    const Color& c = colors_.back();
    // Neighbouring text of equal colour shares a run even across tags, and a tag pair with nothing
    // inside adds no run.
    if (runs_.empty() || !(runs_.back().color == c)) runs_.push_back({{}, c});
    runs_.back().text += s;
  }

  std::string_view text_;
  std::vector<Color> colors_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) { return MarkupReader(text, base).Read(); }

}  // namespace bv
