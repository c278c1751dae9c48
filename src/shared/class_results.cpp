// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/class_results.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

#include "platform/chart.h"
#include "platform/history_csv.h"

namespace bv {
namespace {

// Turns the lines a teacher has gathered into checked results, then into a CSV table or a bar
// chart. ReadClassResults cuts the code out of a line with FindCode, takes what is left as the
// name, and lets DecodeResult judge the code. The two outputs rely on the problem field: a flagged
// line becomes a row with its reason in the table and is left out of the chart. Nothing is kept
// between calls.
bool CodeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The result code on a line: five groups of four letters or digits joined by dashes (as the
// game shows it), or twenty letters and digits in a row. Any letter or digit counts here, so that
// a mistyped O or 1 is found and flagged rather than taken for a part of the name.
bool FindCode(const std::string& line, std::size_t& start, std::size_t& length) {
  // A code can start only where a run of letters or digits starts. In "Zoe K7QM-..." the try at Z
  // stops at the space with three symbols, "oe" is skipped as the inside of a word, and the next
  // try starts at K.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!CodeChar(line[i]) || (i > 0 && CodeChar(line[i - 1]))) continue;
    std::size_t j = i;
    int symbols = 0;
    int groupLength = 0;
    bool dashed = false;
    while (j < line.size() && symbols < 20) {
      if (CodeChar(line[j])) {
        ++symbols;
        ++groupLength;
        ++j;
      } else if (line[j] == '-' && groupLength == 4 && j + 1 < line.size() && CodeChar(line[j + 1])) {
        dashed = true;
        groupLength = 0;
        ++j;
      } else {
        break;
      }
    }
    // A run that goes on past twenty symbols is no code: with 21 letters in a row the count stops
    // at 20 and the next character refuses it.
    const bool endsHere = j >= line.size() || !CodeChar(line[j]);
    if (symbols == 20 && endsHere && (dashed || j - i == 20)) {
      start = i;
      length = j - i;
      return true;
    }
  }
  return false;
}

// Strips separators as well as spaces from both ends, so "Zoe: " gives "Zoe"; those inside the
// text stay. Text made of nothing else comes back empty.
std::string Trimmed(std::string text) {
  const auto junk = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == ':' || c == ',' || c == ';' || c == '-'; };
  while (!text.empty() && junk(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && junk(text[first])) ++first;
  return text.substr(first);
}

}  // namespace

std::vector<ClassResult> ReadClassResults(std::istream& in) {
  std::vector<ClassResult> results;
  std::string line;
  // The count includes the skipped lines, so the number matches the one a text editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the carriage return of a Windows line ending on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    ClassResult result;
    result.line = number;
    std::size_t start = 0;
    std::size_t length = 0;
    if (!FindCode(line, start, length)) {
      result.name = trimmed;
      // A line without a code is kept, with its whole text as the name. The empty typed field is
      // what later sets it apart from a code of the wrong length.
      result.problem = CodeProblem::kLength;
      results.push_back(std::move(result));
      continue;
    }
    result.typed = line.substr(start, length);
    // The name may stand before or after the code; the space keeps two halves from running
    // together.
    result.name = Trimmed(line.substr(0, start) + " " + line.substr(start + length));
    const auto decoded = DecodeResult(result.typed, result.problem);
    if (decoded) result.decoded = *decoded;
    results.push_back(std::move(result));
  }
  return results;
}

void WriteClassResultsCsv(const std::vector<ClassResult>& results, std::ostream& out) {
  out << "name,challenge,mode,difficulty,outcome,day or week,score,problem\n";
  for (const ClassResult& r : results) {
    out << CsvField(r.name) << ',';
    if (r.problem != CodeProblem::kNone) {
      // The empty fields keep the reason in the eighth column, under "problem".
      out << CsvField(r.typed) << ",,,,,," << CsvField(std::string("line ") + std::to_string(r.line) + ": " +
                                                 (r.typed.empty() ? "no result code found" : CodeProblemText(r.problem)))
          << '\n';
      continue;
    }
    const Challenge& c = r.decoded.challenge;
    const ChallengeResult& res = r.decoded.result;
    out << r.decoded.challengeCode << ',' << (c.mode == Challenge::Mode::kForest ? "forest" : "ocean") << ','
        << DifficultyWord(c.difficulty) << ',' << (res.won ? "won" : "lost") << ',' << res.turns << ',' << res.score
        << ",\n";
  }
}

Chart ClassScoresChart(const std::vector<ClassResult>& results) {
  // Pointers into the caller's vector, so sorting copies no results; they are used only within
  // this call.
  std::vector<const ClassResult*> good;
  for (const ClassResult& r : results)
    if (r.problem == CodeProblem::kNone) good.push_back(&r);
  // Equal scores keep the order of the file.
  std::stable_sort(good.begin(), good.end(),
                   [](const ClassResult* a, const ClassResult* b) { return a->decoded.result.score > b->decoded.result.score; });
  Chart chart;
  ChartSeries scores;
  scores.legend = "Score";
  scores.color = Color{0.16f, 0.45f, 0.70f, 1};
  scores.marker = ChartMarker::Bar;
  ChartAxis axis;
  axis.low = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    const ClassResult& r = *good[i];
    // Bars stand at 1, 2, 3 and so on, the place in the sorted order, and each mark uses the same
    // position as its bar.
    chart.times.push_back(static_cast<float>(i + 1));
    scores.values.push_back(static_cast<float>(r.decoded.result.score));
    const std::string name = r.name.empty() ? "line " + std::to_string(r.line) : r.name;
    chart.marks.push_back({static_cast<float>(i + 1), name + " (" + std::to_string(r.decoded.result.score) + ", " +
                                                          (r.decoded.result.won ? "won" : "lost") + ")"});
  }
  chart.series.push_back(std::move(scores));
  chart.axes.push_back(std::move(axis));
  chart.timeLabel = "Pupils, best score first";
  chart.title = good.empty() ? "Class challenge" : "Class challenge " + good.front()->decoded.challengeCode;
  chart.emptyText = "Fewer than two results to draw";
  chart.listsMarks = true;
  return chart;
}

}  // namespace bv
