// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/history.h"
#include "platform/preferences.h"

namespace bv {
namespace {

// Checks the record of played games: their ids, which game a new one ends, where rows go, how many
// finished games stay, and what waits to be saved. Changes gather in PendingChanges as games and
// rows are added or dropped, until the store commits them. IdsOf lists one mode's games in the
// history's order, so the tests can compare both which games are left and their sequence.
std::vector<int> IdsOf(const History& history, const std::string& mode) {
  std::vector<int> ids;
  for (const HistoryGame& game : history.Games())
    if (game.mode == mode) ids.push_back(game.id);
  return ids;
}

TEST(History, NewGamesTakeFreshIdsAndEndTheGameOfTheirModeOnly) {
  History history;
  const int ocean = history.NewGame("ocean");
  const int forest = history.NewGame("forest");
  const int second = history.NewGame("ocean");
  EXPECT_NE(ocean, forest);
  // Ids grow across all modes, not within each one.
  EXPECT_GT(second, forest);
  EXPECT_TRUE(history.Game(ocean)->finished);
  EXPECT_FALSE(history.Game(forest)->finished);
  EXPECT_FALSE(history.Game(second)->finished);
}

TEST(History, RowsGoToTheirGameInOrderAndUnknownGamesAreIgnored) {
  History history;
  const int a = history.NewGame("ocean");
  const int b = history.NewGame("forest");
  history.Append({a, 1, "tick", "", {{"Océan", 40}}});
  history.Append({b, 1, "tick", "", {{"Influence", 20}}});
  history.Append({a, 2, "simple", "3", {}});
  history.Append({99, 1, "tick", "", {}});
  const auto rows = history.RowsOf(a);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Figure("Océan"), 40);
  // A figure the row does not have reads as 0.
  EXPECT_EQ(rows[0].Figure("Faune"), 0);
  EXPECT_EQ(rows[1].kind, "simple");
  EXPECT_TRUE(history.RowsOf(99).empty());
  // Four rows were appended, but the one for the unknown game 99 must not wait to be saved either.
  EXPECT_EQ(history.PendingChanges().rows.size(), 3u);
}

TEST(History, FinishedGamesPastTheLimitAreDroppedOldestFirstPerMode) {
  History history;
  const int forest = history.NewGame("forest");
  history.Append({forest, 1, "tick", "", {}});
  std::vector<int> ocean;
  // Three games over the limit, so exactly the first three are dropped.
  for (int n = 0; n < History::kKeptFinished + 3; ++n) {
    ocean.push_back(history.NewGame("ocean"));
    history.Append({ocean.back(), 1, "tick", "", {}});
    history.Finish(ocean.back());
  }
  const std::vector<int> kept(ocean.end() - History::kKeptFinished, ocean.end());
  EXPECT_EQ(IdsOf(history, "ocean"), kept);
  EXPECT_EQ(IdsOf(history, "forest"), std::vector<int>{forest});
  EXPECT_TRUE(history.RowsOf(ocean.front()).empty());
  EXPECT_EQ(history.RowsOf(kept.front()).size(), 1u);
  const auto& changes = history.PendingChanges();
  EXPECT_EQ(changes.dropped, (std::set<int>{ocean[0], ocean[1], ocean[2]}));
  // Rows of a dropped game leave the pending list too, or a commit would save rows whose game is
  // gone.
  EXPECT_TRUE(std::none_of(changes.rows.begin(), changes.rows.end(), [&](const HistoryRow& r) { return r.game == ocean[0]; }));
  // The running game is never dropped, however many finished ones come after it.
  EXPECT_TRUE(history.Holds(forest));
}

TEST(History, InMemoryStoreCommitsTheHistoryAndClearsWhatWasPending) {
  const auto store = Preferences::InMemory();
  const int game = store->history().NewGame("ocean");
  store->history().Append({game, 1, "tick", "", {}});
  EXPECT_TRUE(store->history().Pending());
  store->Commit();
  EXPECT_FALSE(store->history().Pending());
  // The commit clears only the list of changes; the rows can still be read.
  EXPECT_EQ(store->history().RowsOf(game).size(), 1u);
}

}  // namespace
}  // namespace bv
