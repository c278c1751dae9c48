// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bv {

// One line of a game's history: a tick with the figures of that moment, or a purchase made on
// that tick. The figures are named so that each game chooses its own.
struct HistoryRow {
  int game = 0;
  int tick = 0;
  std::string kind;   // "tick" for the figures of a tick, or the kind of purchase
  std::string label;  // what was bought and, for a gamble, how it went
  std::vector<std::pair<std::string, float>> figures;

  float Figure(const std::string& name) const;
};

struct HistoryGame {
  int id = 0;
  std::string mode;
  bool finished = false;
};

// The history of the games played, kept beside the preferences and committed in the same
// transaction, so that a kill never leaves a history that disagrees with the save. Rows are
// only ever appended; whole games are dropped once more than kKeptFinished finished games of a
// mode are held.
class History {
 public:
  static constexpr int kKeptFinished = 10;

  struct Changes {
    std::vector<HistoryGame> games;  // new, or newly finished
    std::vector<HistoryRow> rows;
    std::set<int> dropped;
  };

  History() = default;
  History(std::vector<HistoryGame> games, std::vector<HistoryRow> rows);

  // A game of `mode` with an id never given before. A game of the same mode still running is
  // left unfinished for good, so it counts as finished from now on.
  int NewGame(const std::string& mode);
  // Appends a row to a game that is held; a row for an unknown game is ignored, since the id
  // comes from a save the player may have edited.
  void Append(HistoryRow row);
  void Finish(int game);

  bool Holds(int game) const;
  const HistoryGame* Game(int game) const;
  // The games held, oldest first, and the rows of one game in the order they were appended.
  const std::vector<HistoryGame>& Games() const { return games_; }
  std::vector<HistoryRow> RowsOf(int game) const;

  bool Pending() const { return !changes_.games.empty() || !changes_.rows.empty() || !changes_.dropped.empty(); }
  const Changes& PendingChanges() const { return changes_; }
  void Committed() { changes_ = {}; }

 private:
  void MarkFinished(HistoryGame& game);
  void DropOldFinished(const std::string& mode);

  std::vector<HistoryGame> games_;
  std::vector<HistoryRow> rows_;
  Changes changes_;
};

}  // namespace bv
