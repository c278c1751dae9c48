// SPDX-License-Identifier: GPL-3.0-or-later
// A small ladder of the balance tool's players (tools/balance plays hundreds of games a row):
// it fails when a change of numbers clearly breaks what the game's balance stands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "forest_ladder.h"
#include "ocean_ladder.h"

namespace bv::balance {
namespace {

// A win rate, in percent, that a player must keep within on a difficulty.
struct Bound {
  const char* player;
  int difficulty;
  double atLeast;
  double atMost;
};

std::vector<LadderRow> Ladder(const std::string& game, const std::vector<std::string>& names, const PlayFn& play,
                              int games, std::vector<int> difficulties = {0, 1, 2}) {
  LadderRequest request;
  request.game = game;
  request.players = names;
  request.difficulties = std::move(difficulties);
  request.games = games;
  request.firstSeed = 5000;
  request.threads = 2;
  return RunLadder(request, play);
}

void ExpectWithin(const std::vector<LadderRow>& rows, const std::vector<Bound>& bounds) {
  for (const Bound& b : bounds) {
    const LadderRow& row = RowOf(rows, b.player, b.difficulty);
    EXPECT_GE(row.WinRate(), b.atLeast) << b.player << " on " << DifficultyName(b.difficulty);
    EXPECT_LE(row.WinRate(), b.atMost) << b.player << " on " << DifficultyName(b.difficulty);
  }
}

// Hard plays visibly harder than normal: its wins come at least a fifth later, or a good deal
// fewer games are won.
void ExpectHardApart(const std::vector<LadderRow>& rows, const std::string& player) {
  const LadderRow& normal = RowOf(rows, player, 1);
  const LadderRow& hard = RowOf(rows, player, 2);
  EXPECT_TRUE(hard.medianWinLength >= 1.2 * normal.medianWinLength || hard.WinRate() <= normal.WinRate() - 30)
      << player << " on hard: " << hard.WinRate() << " % won, median " << hard.medianWinLength << "; on normal "
      << normal.WinRate() << " %, median " << normal.medianWinLength;
}

// Twenty games a row leave about ten points of chance either way, so each bound sits where a
// miss means the numbers moved, not the luck: careless buying wins on easy and fails on hard,
// one kind of measure never wins on hard, the heuristic wins easy and normal within days a pupil
// sits through, and the planner, which looks ahead on the day model, wins hard often.
TEST(BalanceGuard, OceanPlayersStayWhereTheBalanceWantsThem) {
  // The planner, by far the slowest player, plays only the difficulty it is there for.
  const auto& all = OceanPlayerNames();
  const std::vector<std::string> names(all.begin(), all.end() - 1);
  auto rows = Ladder("ocean", names, OceanPlay(), 20);
  const PlayFn play = OceanPlay();
  const auto planner = Ladder("ocean", {all.back()}, [&](int, int d, std::uint64_t s) {
    return play(static_cast<int>(OceanPlayer::Planner), d, s);
  }, 20, {2});
  rows.insert(rows.end(), planner.begin(), planner.end());
  ExpectWithin(rows, {
                         {"idle", 0, 0, 0},           {"idle", 1, 0, 0},            {"idle", 2, 0, 0},
                         {"pollution-only", 1, 0, 30}, {"pollution-only", 2, 0, 0}, {"fishing-only", 1, 0, 0},
                         {"fishing-only", 2, 0, 0},   {"climate-only", 1, 0, 0},    {"climate-only", 2, 0, 0},
                         {"support-only", 1, 0, 30},  {"support-only", 2, 0, 0},    {"cheapest", 0, 60, 100},
                         {"cheapest", 1, 0, 55},      {"cheapest", 2, 0, 5},        {"random", 0, 60, 100},
                         {"random", 1, 0, 60},        {"random", 2, 0, 5},          {"list-order", 0, 60, 100},
                         {"list-order", 1, 0, 35},    {"list-order", 2, 0, 5},      {"heuristic", 0, 90, 100},
                         {"heuristic", 1, 60, 100},   {"heuristic", 2, 5, 60},      {"planner", 2, 50, 100},
                     });
  const LadderRow& normal = RowOf(rows, "heuristic", 1);
  EXPECT_GE(normal.medianWinLength, 140);
  EXPECT_LE(normal.medianWinLength, 320);
  ExpectHardApart(rows, "heuristic");
}

// The forest's ladder on a handful of seeds: bounds wide enough for so few games, narrow
// enough that a change of numbers that breaks the balance shows.
std::vector<LadderRow> ForestLadder(const std::vector<std::string>& names, const ForestLimits& limits, int games,
                                    std::vector<int> difficulties = {0, 1, 2}) {
  const auto& all = ForestPlayerNames();
  const PlayFn play = ForestPlay(limits);
  LadderRequest request;
  request.game = "forest";
  request.players = names;
  request.difficulties = std::move(difficulties);
  request.games = games;
  request.firstSeed = 5000;
  request.threads = 2;
  return RunLadder(request, [&](int p, int d, std::uint64_t s) {
    const auto at = std::find(all.begin(), all.end(), names[static_cast<std::size_t>(p)]) - all.begin();
    return play(static_cast<int>(at), d, s);
  });
}

TEST(BalanceGuard, ForestPlayersStayWhereTheBalanceWantsThem) {
  const auto rows = ForestLadder({"idle", "planting-only", "cheapest", "list-order", "heuristic", "planner"}, {}, 8);
  ExpectWithin(rows, {
                         {"idle", 0, 0, 0},          {"idle", 1, 0, 0},           {"idle", 2, 0, 0},
                         {"planting-only", 1, 0, 30}, {"planting-only", 2, 0, 0},  {"cheapest", 0, 60, 100},
                         {"cheapest", 1, 0, 35},     {"cheapest", 2, 0, 5},       {"list-order", 0, 60, 100},
                         {"list-order", 1, 0, 35},   {"list-order", 2, 0, 5},     {"heuristic", 0, 85, 100},
                         {"heuristic", 1, 60, 100},  {"heuristic", 2, 0, 75},     {"planner", 2, 60, 100},
                     });
  // The heuristic's normal wins come later than the 400 weeks we aim at (about 530 weeks on
  // 200 games); this bound only stops them drifting further.
  const LadderRow& normal = RowOf(rows, "heuristic", 1);
  EXPECT_GE(normal.medianWinLength, 150);
  EXPECT_LE(normal.medianWinLength, 650);
  ExpectHardApart(rows, "heuristic");
  // The planner reads the numbers and looks ahead: it wins sooner than the fixed list.
  EXPECT_LT(RowOf(rows, "planner", 1).medianWinLength, normal.medianWinLength);
}

// The risky tab is worth something to the planner: without it its wins come later. Putting
// fires out only when the games it plays ahead say so leaves it no slower than letting every
// fire burn.
TEST(BalanceGuard, ForestRiskyTabAndFiresAnsweredWithCareHelpThePlanner) {
  ForestLimits noRisky;
  noRisky.noRiskyTab = true;
  const auto rows = ForestLadder({"planner"}, {}, 8);
  const auto riskless = ForestLadder({"planner"}, noRisky, 8, {0, 1});
  for (int d : {0, 1})
    EXPECT_LT(RowOf(rows, "planner", d).medianWinLength, RowOf(riskless, "planner", d).medianWinLength)
        << "no risky action on " << DifficultyName(d);
  ForestLimits burn;
  burn.letFiresBurn = true;
  const auto burning = ForestLadder({"planner"}, burn, 8, {2});
  EXPECT_LE(RowOf(rows, "planner", 2).medianWinLength, 1.05 * RowOf(burning, "planner", 2).medianWinLength)
      << "every fire left to burn";
}

}  // namespace
}  // namespace bv::balance
