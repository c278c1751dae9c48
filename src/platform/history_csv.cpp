// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/history_csv.h"

#include <algorithm>
#include <ostream>

#include "platform/preferences_text.h"

namespace bv {
namespace {

// Turns a History into CSV text and splits a line of it back into fields. The header comes before
// the rows, so the writer goes over the history twice: once to collect the distinct figure names,
// then to write each row against that list, which keeps the columns aligned. CsvField and
// SplitCsvLine are two sides of one quoting rule and must change together.
std::vector<std::string> FigureNames(const History& history) {
  std::vector<std::string> names;
  for (const HistoryGame& game : history.Games())
    for (const HistoryRow& row : history.RowsOf(game.id))
      for (const auto& [name, value] : row.figures)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void WriteHistoryCsv(const History& history, std::ostream& out) {
  const std::vector<std::string> names = FigureNames(history);
  out << "game,mode,tick,kind,label";
  for (const std::string& name : names) out << ',' << CsvField(name);
  out << '\n';
  for (const HistoryGame& game : history.Games()) {
    for (const HistoryRow& row : history.RowsOf(game.id)) {
      out << game.id << ',' << CsvField(game.mode) << ',' << row.tick << ',' << CsvField(row.kind) << ',' << CsvField(row.label);
      for (const std::string& name : names) {
        // The comma goes out before the lookup, so a figure the row lacks still takes up its
        // column.
        out << ',';
        const auto found = std::find_if(row.figures.begin(), row.figures.end(), [&](const auto& f) { return f.first == name; });
        if (found != row.figures.end()) out << preferences_text::FormatFloat(found->second);
      }
      out << '\n';
    }
  }
}

std::vector<std::string> SplitCsvLine(const std::string& line) {
  // Starting with one field makes an empty line read as one empty field, and n unquoted commas
  // give n + 1 fields.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace bv
