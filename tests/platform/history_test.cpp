// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/history.h"
#include "platform/preferences.h"
#include "platform/preferences_test_support.h"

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

// A game of `ticks` ticks with a purchase every 50, appended as the game does, committed to the
// store every `commit_every` ticks when there is one.
void PlayLongGame(History& history, int game, int ticks, Preferences* store = nullptr, int commit_every = 0) {
  for (int tick = 1; tick <= ticks; ++tick) {
    history.Append({game, tick, "tick", "", {{"Océan", static_cast<float>(tick % 100)}}});
    if (tick % 50 == 0) history.Append({game, tick, "simple", std::to_string(tick / 50), {}});
    if (store && tick % commit_every == 0) store->Commit();
  }
}

std::vector<int> TicksOf(const std::vector<HistoryRow>& rows, const std::string& kind) {
  std::vector<int> ticks;
  for (const HistoryRow& row : rows)
    if (row.kind == kind) ticks.push_back(row.tick);
  return ticks;
}

// However long a game, its history stays within bounds: every tick of its recent past, older
// ticks evenly spaced and fewer than the bound, and every purchase; a short game loses nothing.
TEST(History, ALongGameKeepsItsRecentTicksASpacedShareOfOlderOnesAndEveryPurchase) {
  for (int ticks : {History::kFullTicks + History::kOlderTicks, 5'000, 60'000}) {
    SCOPED_TRACE(ticks);
    History history;
    const int game = history.NewGame("ocean");
    PlayLongGame(history, game, ticks);
    const auto rows = history.RowsOf(game);
    const std::vector<int> kept = TicksOf(rows, "tick");
    EXPECT_EQ(TicksOf(rows, "simple").size(), static_cast<std::size_t>(ticks / 50));
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_LE(kept.size(), static_cast<std::size_t>(History::kFullTicks + History::kOlderTicks + 64 + 1));
    if (ticks <= History::kFullTicks + History::kOlderTicks) {
      EXPECT_EQ(kept.size(), static_cast<std::size_t>(ticks)) << "a short game keeps every tick";
      continue;
    }
    const std::set<int> held(kept.begin(), kept.end());
    for (int tick = ticks - History::kFullTicks + 1; tick <= ticks; ++tick) ASSERT_TRUE(held.contains(tick)) << tick;
    // The older ticks are spaced evenly, from the start of the game on.
    const std::vector<int> older(kept.begin(), std::find(kept.begin(), kept.end(), ticks - History::kFullTicks + 1));
    ASSERT_GE(older.size(), static_cast<std::size_t>(History::kOlderTicks / 4));
    const int stride = older[1] - older[0];
    for (std::size_t i = 1; i < older.size(); ++i) EXPECT_LE(older[i] - older[i - 1], stride) << older[i];
    EXPECT_LE(older.front(), stride);
  }
}

// The store drops the very rows the history drops, whether they were thinned while the game
// ran or when a store is read back (a store from before the bounds, or the last ticks since the
// last thinning).
TEST(History, TheStoreHoldsTheThinnedHistoryAcrossReopening) {
  const testing_support::TempDir dir;
  std::vector<HistoryRow> held;
  int game = 0;
  {
    auto store = Preferences::Open(dir.path(), nullptr);
    game = store->history().NewGame("ocean");
    PlayLongGame(store->history(), game, 6'000, store.get(), 37);
    store->Commit();
    held = store->history().RowsOf(game);
  }
  const auto expected = History({{game, "ocean", false}}, held).RowsOf(game);
  {
    auto reopened = Preferences::Open(dir.path(), nullptr);
    const auto read = reopened->history().RowsOf(game);
    EXPECT_EQ(TicksOf(read, "tick"), TicksOf(expected, "tick"));
    EXPECT_EQ(TicksOf(read, "simple"), TicksOf(held, "simple"));
    reopened->Commit();
  }
  auto again = Preferences::Open(dir.path(), nullptr);
  EXPECT_FALSE(again->history().Pending()) << "the store dropped what the history dropped";
  EXPECT_EQ(TicksOf(again->history().RowsOf(game), "tick"), TicksOf(expected, "tick"));

  // Read back as a whole, an unthinned history is thinned as it is read.
  std::vector<HistoryRow> unthinned;
  for (int tick = 1; tick <= 6'000; ++tick) unthinned.push_back({game, tick, "tick", "", {}});
  History loaded({{game, "ocean", false}}, unthinned);
  EXPECT_LE(TicksOf(loaded.RowsOf(game), "tick").size(),
            static_cast<std::size_t>(History::kFullTicks + History::kOlderTicks + 1));
  EXPECT_FALSE(loaded.PendingChanges().thinned.empty());
}

}  // namespace
}  // namespace bv
