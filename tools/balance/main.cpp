// SPDX-License-Identifier: GPL-3.0-or-later
// The ocean balance run: many seeded games of the heuristic player (and of a player who buys
// nothing) through the real scene, printed as a table per difficulty, then the ocean left alone
// on the day model without a scene, ten times as many games.
//   ocean_balance [GAMES_PER_DIFFICULTY] [FIRST_SEED]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ocean/balance_player.h"

int main(int argc, char** argv) {
  int games = argc > 1 ? std::atoi(argv[1]) : 500;
  std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const char* names[] = {"easy", "normal", "hard"};
  std::printf("%-8s %-10s %6s %9s %11s %13s\n", "player", "difficulty", "games", "win rate", "median day", "median score");
  for (auto strategy : {bv::test::Strategy::Heuristic, bv::test::Strategy::Nothing}) {
    for (int d = 0; d <= 2; ++d) {
      bv::test::BalanceRow row = bv::test::RunBalance(strategy, d, games, seed);
      std::printf("%-8s %-10s %6d %8.1f%% %11.1f %13.1f\n", strategy == bv::test::Strategy::Heuristic ? "sensible" : "nothing",
                  names[d], row.games, 100.0 * row.wins / row.games, row.medianDay, row.medianScore);
    }
  }
  std::printf("\n%-10s %6s %6s %16s   (the ocean left alone, on the day model)\n", "difficulty", "games", "lost",
              "median loss day");
  for (int d = 0; d <= 2; ++d) {
    bv::test::DriftRow row = bv::test::RunUntouched(d, games * 10, seed);
    std::printf("%-10s %6d %6d %16.1f\n", names[d], row.games, row.lost, row.medianLossDay);
  }
  return 0;
}
