// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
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
// appended; whole games are dropped once more than kKeptFinished finished games of a mode are
// held. However long a game lasts, its history stays within bounds: it keeps the figures of
// every tick of its last kFullTicks ticks, and of the ticks before those only one in a stride,
// the stride doubling as the game goes on so that at most about kOlderTicks of them are left.
// Purchases are always kept.
class History {
 public:
  static constexpr int kKeptFinished = 10;
  static constexpr int kFullTicks = 1000;
  static constexpr int kOlderTicks = 1000;

  // The figures of the ticks of a game below `below` are kept only on the ticks that are a
  // multiple of `stride`.
  struct Thinning {
    int below = 0;
    int stride = 1;
    bool Drops(const HistoryRow& row) const;
    friend bool operator==(const Thinning&, const Thinning&) = default;
  };

  struct Changes {
    std::vector<HistoryGame> games;  // new, or newly finished
    std::vector<HistoryRow> rows;
    std::set<int> dropped;
    std::map<int, Thinning> thinned;  // by game: the rows the store must drop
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

  bool Pending() const {
    return !changes_.games.empty() || !changes_.rows.empty() || !changes_.dropped.empty() || !changes_.thinned.empty();
  }
  const Changes& PendingChanges() const { return changes_; }
  void Committed() { changes_ = {}; }

 private:
  void MarkFinished(HistoryGame& game);
  void DropOldFinished(const std::string& mode);
  // Thins the older ticks of a game whose latest tick is `latest`.
  void Thin(int game, int latest);

  std::vector<HistoryGame> games_;
  std::vector<HistoryRow> rows_;
  Changes changes_;
  std::map<int, int> ticks_since_thinned_;  // by game
};

}  // namespace bv
