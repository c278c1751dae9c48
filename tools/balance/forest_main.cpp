// SPDX-License-Identifier: GPL-3.0-or-later
// The forest balance run: many seeded games of the heuristic player (and of a player who
// changes nothing) through the real scene, printed as a table per difficulty.
//   forest_balance [GAMES_PER_DIFFICULTY] [FIRST_SEED]

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "forest/forest_balance_player.h"

int main(int argc, char** argv) {
  int games = argc > 1 ? std::atoi(argv[1]) : 200;
  std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const char* names[] = {"easy", "normal", "hard"};
  std::printf("%-8s %-10s %6s %9s %9s %12s %13s %17s\n", "player", "difficulty", "games", "win rate", "lost", "median week",
              "median score", "median loss week");
  for (auto strategy : {bv::test::ForestStrategy::Heuristic, bv::test::ForestStrategy::Nothing}) {
    for (int d = 0; d <= 2; ++d) {
      bv::test::ForestBalanceRow row = bv::test::RunForestBalance(strategy, d, games, seed);
      std::printf("%-8s %-10s %6d %8.1f%% %8.1f%% %12.1f %13.1f %17.1f\n",
                  strategy == bv::test::ForestStrategy::Heuristic ? "sensible" : "nothing", names[d], row.games,
                  100.0 * row.wins / row.games, 100.0 * row.losses / row.games, row.medianWeek, row.medianScore,
                  row.medianLossWeek);
    }
  }
  return 0;
}
