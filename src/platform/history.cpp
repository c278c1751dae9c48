// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/history.h"

#include <algorithm>

namespace bv {

// Holds games and their rows in memory and records what changed since the last commit. Starting,
// appending and finishing each update the held lists and queue a copy in changes_ for the caller
// to store. Starting or finishing a game then trims old finished games of its mode, from both the
// lists and the queue.
float HistoryRow::Figure(const std::string& name) const {
  for (const auto& [key, value] : figures)
    if (key == name) return value;
  // A missing figure reads as 0, just like a stored 0.
  return 0;
}

History::History(std::vector<HistoryGame> games, std::vector<HistoryRow> rows)
    : games_(std::move(games)), rows_(std::move(rows)) {}

int History::NewGame(const std::string& mode) {
  int id = 1;
  for (const HistoryGame& game : games_) id = std::max(id, game.id + 1);
  // Ids dropped from the file are not known any more; the newest game always stays, so the
  // largest id held is the largest ever given.
  for (HistoryGame& game : games_)
    if (game.mode == mode && !game.finished) MarkFinished(game);
  games_.push_back({id, mode, false});
  // This is a copy of the unfinished state; finishing the game before a commit queues a second
  // entry with the same id.
  changes_.games.push_back(games_.back());
  DropOldFinished(mode);
  return id;
}

void History::Append(HistoryRow row) {
  if (!Holds(row.game)) return;
  changes_.rows.push_back(row);
  rows_.push_back(std::move(row));
}

void History::Finish(int id) {
  const auto found = std::find_if(games_.begin(), games_.end(), [id](const HistoryGame& g) { return g.id == id; });
  if (found == games_.end() || found->finished) return;
  MarkFinished(*found);
  DropOldFinished(found->mode);
}

bool History::Holds(int game) const { return Game(game) != nullptr; }

const HistoryGame* History::Game(int id) const {
  const auto found = std::find_if(games_.begin(), games_.end(), [id](const HistoryGame& g) { return g.id == id; });
  return found == games_.end() ? nullptr : &*found;
}

std::vector<HistoryRow> History::RowsOf(int game) const {
  std::vector<HistoryRow> rows;
  std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(rows), [game](const HistoryRow& r) { return r.game == game; });
  return rows;
}

void History::MarkFinished(HistoryGame& game) {
  game.finished = true;
  changes_.games.push_back(game);
}

// The mode may be a string inside games_, as when Finish passes it, so it must not be read after
// the erase.
void History::DropOldFinished(const std::string& mode) {
  std::vector<int> finished;
  for (const HistoryGame& game : games_)
    if (game.mode == mode && game.finished) finished.push_back(game.id);
  if (finished.size() <= static_cast<std::size_t>(kKeptFinished)) return;
  // The ids follow the order of games_, oldest first: with 12 finished games, the first 2 are
  // dropped and the last 10 stay.
  const std::set<int> dropped(finished.begin(), finished.end() - kKeptFinished);
  std::erase_if(games_, [&](const HistoryGame& g) { return dropped.contains(g.id); });
  std::erase_if(rows_, [&](const HistoryRow& r) { return dropped.contains(r.game); });
  // Queued entries of a dropped game go too, so a commit does not store what it is about to drop.
  std::erase_if(changes_.games, [&](const HistoryGame& g) { return dropped.contains(g.id); });
  std::erase_if(changes_.rows, [&](const HistoryRow& r) { return dropped.contains(r.game); });
  changes_.dropped.insert(dropped.begin(), dropped.end());
}

}  // namespace bv
