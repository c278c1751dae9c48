// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/history_csv.h"
#include "platform/preferences_text.h"

namespace bv {
namespace {

// Writes a history as CSV and reads it back, to show that each field and figure survives. Lines
// cuts the text at newlines before SplitCsvLine handles the quotes, so it suits only fields
// without line breaks, like those used here. The main test then walks the games and their rows in
// step with the lines.
std::vector<std::vector<std::string>> Lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(SplitCsvLine(line));
  return lines;
}

TEST(HistoryCsv, EveryRowOfEveryGameReadsBackWithItsGameModeAndExactFigures) {
  History history;
  const int ocean = history.NewGame("Océan");
  const int forest = history.NewGame("Forêt");
  history.Append({ocean, 1, "tick", "", {{"Océan", 41.123456f}, {"Dollar", 12}}});
  // The comma and the quotes in this label force the writer to quote the field.
  history.Append({ocean, 1, "risky", "8:failure, then \"luck\"", {}});
  history.Append({forest, 1, "tick", "", {{"EtatDeLaForêt", 99.5f}, {"Influence", 0.1f}}});
  history.Append({ocean, 2, "tick", "", {{"Océan", -0.0001f}, {"Dollar", 11}}});
  std::ostringstream out;
  WriteHistoryCsv(history, out);

  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 5u);
  // Five fixed columns, then one for each figure name used in any game, in order of first
  // appearance.
  const std::vector<std::string> header = {"game", "mode", "tick", "kind", "label", "Océan", "Dollar", "EtatDeLaForêt", "Influence"};
  EXPECT_EQ(lines[0], header);
  std::size_t line = 1;
  // Lines are grouped by game, so ocean's tick 2 stands with ocean's other rows although it was
  // appended after forest's.
  for (const HistoryGame& game : history.Games()) {
    for (const HistoryRow& row : history.RowsOf(game.id)) {
      SCOPED_TRACE(line);
      const auto& fields = lines[line++];
      ASSERT_EQ(fields.size(), header.size());
      EXPECT_EQ(fields[0], std::to_string(game.id));
      EXPECT_EQ(fields[1], game.mode);
      EXPECT_EQ(fields[2], std::to_string(row.tick));
      EXPECT_EQ(fields[3], row.kind);
      EXPECT_EQ(fields[4], row.label);
      for (std::size_t column = 5; column < header.size(); ++column) {
        const auto found = std::find_if(row.figures.begin(), row.figures.end(), [&](const auto& f) { return f.first == header[column]; });
        if (found == row.figures.end()) {
          // A figure the row lacks is an empty field, which keeps it apart from a real 0.
          EXPECT_EQ(fields[column], "") << header[column];
          continue;
        }
        const auto value = preferences_text::ParseFloat(fields[column]);
        ASSERT_TRUE(value) << fields[column];
        // Compared exactly, so the text must carry enough digits to give back the same float.
        EXPECT_EQ(*value, found->second) << header[column];
      }
    }
  }
}

TEST(HistoryCsv, AnEmptyHistoryIsTheHeaderAlone) {
  std::ostringstream out;
  WriteHistoryCsv(History{}, out);
  EXPECT_EQ(out.str(), "game,mode,tick,kind,label\n");
}

}  // namespace
}  // namespace bv
