// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_layout.h"

namespace bv {

namespace {

// Turns coloured runs into lines in two stages. Tokenize cuts the text into words, spaces and
// newlines without regard to run borders, so a word that changes colour midway stays one token
// with several segments. LineBuilder takes the tokens in order and holds spaces back until it
// knows whether the line goes on. Done must come last: it closes the final line and moves the
// layout out.
struct Segment {
  std::string text;
  Color color;
};

enum class TokenKind { Word, Space, Newline };

struct Token {
  TokenKind kind;
  std::vector<Segment> segments;
};

// The top bits of a UTF-8 lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes.
std::size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte: take it alone
}

TokenKind KindOf(char c) {
  if (c == '\n') return TokenKind::Newline;
  if (c == ' ' || c == '\t') return TokenKind::Space;
  return TokenKind::Word;
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  for (const TextRun& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      std::size_t n = CodePointLength(static_cast<unsigned char>(run.text[i]));
      std::string ch = run.text.substr(i, n);
      i += n;
      if (ch == "\r") continue;
      TokenKind kind = KindOf(ch[0]);
      // Newlines never merge, so two in a row leave an empty line between them.
      bool extend = !tokens.empty() && tokens.back().kind == kind && kind != TokenKind::Newline;
      if (!extend) tokens.push_back({kind, {}});
      std::vector<Segment>& segs = tokens.back().segments;
      if (segs.empty() || !(segs.back().color == run.color)) segs.push_back({{}, run.color});
      segs.back().text += kind == TokenKind::Space ? std::string(" ") : ch;
    }
  }
  return tokens;
}

class LineBuilder {
 public:
  LineBuilder(int max_width, const MeasureText& measure) : max_width_(max_width), measure_(measure) {}

  void Word(const std::vector<Segment>& segments) {
    int w = Width(segments);
    bool wraps = max_width_ > 0;
    // Held spaces count towards the fit: at width 100, a line of 60, a space of 5 and a word of 40
    // make 105, so the line breaks and the space is dropped.
    if (wraps && !line_.empty() && width_ + Width(pending_spaces_) + w > max_width_) Break();
    if (wraps && line_.empty() && w > max_width_) return CutWord(segments);
    AppendPendingSpaces();
    Append(segments, w);
  }

  void Spaces(const std::vector<Segment>& segments) {
    // Spaces at the start of a paragraph stay; others wait to see whether the line goes on.
    if (paragraph_start_) {
      Append(segments, Width(segments));
      return;
    }
    pending_spaces_.insert(pending_spaces_.end(), segments.begin(), segments.end());
  }

  void Newline() {
    AppendPendingSpaces();
    Finish();
    paragraph_start_ = true;
  }

  // Finish runs even on an empty line, so empty text gives one empty line, as does the end of text
  // after a final newline.
  TextLayout Done() {
    AppendPendingSpaces();
    Finish();
    return std::move(layout_);
  }

 private:
  int Width(const std::vector<Segment>& segments) const {
    int w = 0;
    for (const Segment& s : segments) w += measure_(s.text);
    return w;
  }

  void Append(const std::vector<Segment>& segments, int width) {
    for (const Segment& s : segments) {
      if (!line_.empty() && line_.back().color == s.color) line_.back().text += s.text;
      else line_.push_back(s);
    }
    width_ += width;
    paragraph_start_ = false;
  }

  void AppendPendingSpaces() {
    if (pending_spaces_.empty()) return;
    Append(pending_spaces_, Width(pending_spaces_));
    pending_spaces_.clear();
  }

  // A word wider than a line: as many characters as fit on each line, at least one.
  void CutWord(const std::vector<Segment>& segments) {
    for (const Segment& s : segments) {
      for (std::size_t i = 0; i < s.text.size();) {
        std::size_t n = CodePointLength(static_cast<unsigned char>(s.text[i]));
        std::vector<Segment> one{{s.text.substr(i, n), s.color}};
        i += n;
        int w = Width(one);
        // The check for an empty line guarantees progress: a character wider than the limit still
        // gets a line of its own.
        if (!line_.empty() && width_ + w > max_width_) Break();
        Append(one, w);
      }
    }
  }

  // Unlike Newline, this leaves paragraph_start_ alone, so spaces after a wrap are not treated as
  // an indent.
  void Break() {
    pending_spaces_.clear();
    Finish();
  }

  void Finish() {
    TextLine line;
    int x = 0;
    for (Segment& s : line_) {
      // Each merged piece is measured again as a whole, since its width can differ from the sum of
      // its parts, for example through kerning. The text must be measured before it is moved away.
      int w = measure_(s.text);
      line.pieces.push_back({std::move(s.text), s.color, x, w});
      x += w;
    }
    line.width = x;
    if (x > layout_.width) layout_.width = x;
    layout_.lines.push_back(std::move(line));
    line_.clear();
    width_ = 0;
  }

  int max_width_;
  // Held by reference, so the function must outlive the builder.
  const MeasureText& measure_;
  TextLayout layout_;
  std::vector<Segment> line_;
  std::vector<Segment> pending_spaces_;
  int width_ = 0;
  bool paragraph_start_ = true;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, int max_width, const MeasureText& measure) {
  LineBuilder builder(max_width, measure);
  for (const Token& t : Tokenize(runs)) {
    switch (t.kind) {
      case TokenKind::Word: builder.Word(t.segments); break;
      case TokenKind::Space: builder.Spaces(t.segments); break;
      case TokenKind::Newline: builder.Newline(); break;
    }
  }
  return builder.Done();
}

}  // namespace bv
