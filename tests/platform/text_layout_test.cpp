// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/text_layout.h"
#include "platform/text_markup.h"

namespace bv {

// Checks the two steps that turn marked-up text into lines: ParseColorMarkup splits it into runs
// of one colour, and LayOutText breaks those runs into lines of pieces within a width. The layout
// tests feed the result of the first into the second, with a measure of 10 pixels a character, so
// expected widths can be worked out by hand and no font is needed. GoogleTest calls PrintTo to
// show a run when a comparison fails; it stands outside the unnamed namespace so that lookup
// through TextRun finds it.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << "{\"" << run.text << "\" " << run.color.r << "," << run.color.g << "," << run.color.b << "," << run.color.a << "}";
}

namespace {

const Color kBase{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(ColorMarkup, SplitsTheTextIntoRunsOfOneColour) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  // A closing tag returns to the colour around it, so "z" is red again after the green "y". Eight
  // digits carry an alpha: 80 in hexadecimal is 128, hence 128 / 255; six digits leave it at 1.
  // Five digits are no colour, and an empty text gives no runs at all.
  const std::vector<Case> cases = {
      {"Jour 3", {{"Jour 3", kBase}}},
      {"a <color=#ff0000>rouge</color> b", {{"a ", kBase}, {"rouge", kRed}, {" b", kBase}}},
      {"<color=#FF0000>x<color=#00ff00>y</color>z</color>", {{"x", kRed}, {"y", kGreen}, {"z", kRed}}},
      {"<color=\"#ff0000\">q</color>", {{"q", kRed}}},
      {"<color=#ff000080>h</color>", {{"h", Color{1, 0, 0, 128 / 255.0f}}}},
      {"unclosed <color=#ff0000>to the end", {{"unclosed ", kBase}, {"to the end", kRed}}},
      {"Déjà vu, été", {{"Déjà vu, été", kBase}}},
      // Not ours, or not readable: shown as written.
      {"<b>gras</b>", {{"<b>gras</b>", kBase}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
      {"<color=#12345>x", {{"<color=#12345>x", kBase}}},
      {"<color=#gg0000>x", {{"<color=#gg0000>x", kBase}}},
      {"stray </color> closing", {{"stray </color> closing", kBase}}},
      {"a < b > c <", {{"a < b > c <", kBase}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColorMarkup(c.text, kBase), c.runs) << c.text;
}

// Every character is 10 pixels wide, accented ones too.
int TenPerCharacter(std::string_view s) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "é" is C3 A9, where
  // only C3 counts, so it measures 10.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return 10 * n;
}

// Joins the pieces of a line into plain text, leaving colours and positions aside. A max_width of
// 0 means no wrapping.
std::vector<std::string> Lines(const std::string& text, int max_width) {
  TextLayout layout = LayOutText(ParseColorMarkup(text, kBase), max_width, TenPerCharacter);
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    std::string s;
    for (const LinePiece& p : line.pieces) s += p.text;
    lines.push_back(s);
  }
  return lines;
}

TEST(TextLayout, WrapsBetweenWordsWithinTheWidth) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Lines("le grand bleu", 0), L{"le grand bleu"}) << "no wrapping";
  EXPECT_EQ(Lines("le grand bleu", 130), L{"le grand bleu"}) << "exactly fits";
  // The whole text is 13 characters, 130 pixels. The limit itself still fits; ten pixels less
  // pushes out the last word.
  EXPECT_EQ(Lines("le grand bleu", 120), (L{"le grand", "bleu"}));
  EXPECT_EQ(Lines("le grand bleu", 50), (L{"le", "grand", "bleu"}));
  EXPECT_EQ(Lines("un   deux", 40), (L{"un", "deux"})) << "spaces at the break are dropped";
  EXPECT_EQ(Lines("  Confirmer  ", 0), L{"  Confirmer  "}) << "spaces around a paragraph stay";
  // Line breaks in the text count even without wrapping, and an empty line between two of them is
  // kept.
  EXPECT_EQ(Lines("a\nb\n\nc", 0), (L{"a", "b", "", "c"}));
  // Four characters fit in 40 pixels, so 13 are cut as 4 + 4 + 4 + 1, between characters and not
  // between the two bytes of "é".
  EXPECT_EQ(Lines("océanographie", 40), (L{"océa", "nogr", "aphi", "e"})) << "a word too long is cut";
  EXPECT_EQ(Lines("été à la mer", 50), (L{"été à", "la", "mer"}));
}

TEST(TextLayout, ColouredStretchesKeepTheirColourAndPlace) {
  TextLayout layout =
      LayOutText(ParseColorMarkup("Ton <color=#ff0000>score</color> monte", kBase), 100, TenPerCharacter);
  ASSERT_EQ(layout.lines.size(), 2u);
  const TextLine& first = layout.lines[0];
  ASSERT_EQ(first.pieces.size(), 2u);
  EXPECT_EQ(first.pieces[0].text, "Ton ");
  EXPECT_EQ(first.pieces[1].text, "score");
  EXPECT_EQ(first.pieces[1].color, kRed);
  // "Ton " is four characters with its space, so "score" starts at 40 and the line is 40 + 50 = 90
  // wide. Adding " monte" would make 150, over the limit of 100.
  EXPECT_EQ(first.pieces[1].x, 40);
  EXPECT_EQ(first.width, 90);
  EXPECT_EQ(layout.lines[1].pieces[0].text, "monte");
  EXPECT_EQ(layout.width, 90);
}

TEST(TextLayout, AWordThatChangesColourInsideStaysWhole) {
  TextLayout layout = LayOutText(ParseColorMarkup("aa b<color=#ff0000>cd</color>e", kBase), 40, TenPerCharacter);
  ASSERT_EQ(layout.lines.size(), 2u);
  // A change of colour is no place to break: "bcde" moves down as one word of 40 pixels, in the
  // pieces "b", "cd" and "e".
  ASSERT_EQ(layout.lines[1].pieces.size(), 3u);
  EXPECT_EQ(layout.lines[1].pieces[1].text, "cd");
  EXPECT_EQ(layout.lines[1].width, 40);
}

}  // namespace
}  // namespace bv
