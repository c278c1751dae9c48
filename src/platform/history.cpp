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

namespace {

// Thinning goes over a game's rows: it is done once this many ticks have come since the last
// time, so a game holds at most that many rows more than its bounds.
constexpr int kTicksBetweenThinnings = 64;

}  // namespace

bool History::Thinning::Drops(const HistoryRow& row) const {
  return row.kind == "tick" && row.tick < below && row.tick % stride != 0;
}

// A history written before it was thinned (or by a longer game than the bounds allow) is thinned
// as it is read, and the store drops the same rows at its next commit.
History::History(std::vector<HistoryGame> games, std::vector<HistoryRow> rows)
    : games_(std::move(games)), rows_(std::move(rows)) {
  std::map<int, int> latest;
  for (const HistoryRow& row : rows_)
    if (row.kind == "tick") latest[row.game] = std::max(latest[row.game], row.tick);
  for (const auto& [game, tick] : latest) Thin(game, tick);
}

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
  const int game = row.game;
  const int tick = row.tick;
  const bool is_tick = row.kind == "tick";
  changes_.rows.push_back(row);
  rows_.push_back(std::move(row));
  if (!is_tick || ++ticks_since_thinned_[game] < kTicksBetweenThinnings) return;
  Thin(game, tick);
}

void History::Thin(int game, int latest) {
  ticks_since_thinned_[game] = 0;
  Thinning thinning{latest - kFullTicks + 1, 1};
  while (thinning.below / thinning.stride > kOlderTicks) thinning.stride *= 2;
  if (thinning.stride == 1) return;
  auto drops = [&](const HistoryRow& r) { return r.game == game && thinning.Drops(r); };
  // The store holds what the history held: when nothing goes here, nothing goes there.
  if (std::erase_if(rows_, drops) == 0) return;
  std::erase_if(changes_.rows, drops);
  changes_.thinned[game] = thinning;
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

void History::DropOldFinished(const std::string& mode) {
  std::vector<int> finished;
  for (const HistoryGame& game : games_)
    if (game.mode == mode && game.finished) finished.push_back(game.id);
  if (finished.size() <= static_cast<std::size_t>(kKeptFinished)) return;
  const std::set<int> dropped(finished.begin(), finished.end() - kKeptFinished);
  std::erase_if(games_, [&](const HistoryGame& g) { return dropped.contains(g.id); });
  std::erase_if(rows_, [&](const HistoryRow& r) { return dropped.contains(r.game); });
  std::erase_if(changes_.games, [&](const HistoryGame& g) { return dropped.contains(g.id); });
  std::erase_if(changes_.rows, [&](const HistoryRow& r) { return dropped.contains(r.game); });
  for (int game : dropped) changes_.thinned.erase(game);
  changes_.dropped.insert(dropped.begin(), dropped.end());
}

}  // namespace bv
