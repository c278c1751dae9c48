// SPDX-License-Identifier: GPL-3.0-or-later
#include "ladder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "platform/random.h"
#include "platform/scene_object.h"
#include "support/median.h"

namespace bv::balance {
namespace {

struct Job {
  int player;
  int difficulty;
  std::uint64_t seed;
};

LadderRow Summarise(const LadderRequest& request, int player, int difficulty, const std::vector<GameOutcome>& games) {
  LadderRow row;
  row.game = request.game;
  row.player = request.players[static_cast<std::size_t>(player)];
  row.difficulty = difficulty;
  row.games = static_cast<int>(games.size());
  std::vector<int> wins, scores, all;
  for (const GameOutcome& g : games) {
    all.push_back(g.length);
    if (g.lost) ++row.losses;
    if (!g.won) continue;
    ++row.wins;
    wins.push_back(g.length);
    scores.push_back(g.score);
  }
  row.medianWinLength = test::Median(wins);
  row.medianScore = test::Median(scores);
  row.medianMinutes = test::Median(all) / 60.0;
  return row;
}

}  // namespace

std::vector<LadderRow> RunLadder(const LadderRequest& request, const PlayFn& play) {
  std::vector<Job> jobs;
  for (int p = 0; p < static_cast<int>(request.players.size()); ++p)
    for (int d : request.difficulties)
      for (int g = 0; g < request.games; ++g) jobs.push_back({p, d, request.firstSeed + static_cast<std::uint64_t>(g)});
  std::vector<GameOutcome> outcomes(jobs.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) outcomes[i] = play(jobs[i].player, jobs[i].difficulty, jobs[i].seed);
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < std::max(1, request.threads); ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  std::vector<LadderRow> rows;
  const auto games = static_cast<std::size_t>(request.games);
  for (std::size_t first = 0; first < jobs.size(); first += games) {
    std::vector<GameOutcome> part(outcomes.begin() + static_cast<long>(first), outcomes.begin() + static_cast<long>(first + games));
    rows.push_back(Summarise(request, jobs[first].player, jobs[first].difficulty, part));
  }
  return rows;
}

const char* DifficultyName(int difficulty) {
  static const char* kNames[] = {"easy", "normal", "hard"};
  return difficulty >= 0 && difficulty <= 2 ? kNames[difficulty] : "?";
}

void PrintTable(std::ostream& out, const std::vector<LadderRow>& rows) {
  char line[200];
  std::snprintf(line, sizeof line, "%-7s %-14s %-7s %6s %9s %7s %12s %13s %12s\n", "game", "player", "level", "games",
                "win rate", "lost", "median win", "median score", "median min");
  out << line;
  for (const LadderRow& r : rows) {
    std::snprintf(line, sizeof line, "%-7s %-14s %-7s %6d %8.1f%% %6.1f%% %12.1f %13.1f %12.1f\n", r.game.c_str(),
                  r.player.c_str(), DifficultyName(r.difficulty), r.games, r.WinRate(),
                  r.games ? 100.0 * r.losses / r.games : 0.0, r.medianWinLength, r.medianScore, r.medianMinutes);
    out << line;
  }
}

void WriteCsv(std::ostream& out, const std::vector<LadderRow>& rows) {
  out << "game,player,difficulty,games,wins,losses,win_rate,median_win_length,median_score,median_minutes\n";
  for (const LadderRow& r : rows)
    out << r.game << ',' << r.player << ',' << DifficultyName(r.difficulty) << ',' << r.games << ',' << r.wins << ','
        << r.losses << ',' << r.WinRate() << ',' << r.medianWinLength << ',' << r.medianScore << ',' << r.medianMinutes
        << '\n';
}

CatalogueOrder ReadCatalogueOrder(const std::vector<SceneObject*>& buttons, const std::vector<std::string>& tabContents) {
  CatalogueOrder order;
  auto tabOf = [&](const SceneObject* o) {
    return static_cast<int>(std::find(tabContents.begin(), tabContents.end(), o->name) - tabContents.begin());
  };
  std::vector<std::pair<std::pair<int, int>, int>> placed;
  for (std::size_t n = 0; n < buttons.size(); ++n) {
    const SceneObject* at = buttons[n];
    while (at->parent() && tabOf(at->parent()) == static_cast<int>(tabContents.size())) at = at->parent();
    const int tab = at->parent() ? tabOf(at->parent()) : static_cast<int>(tabContents.size());
    order.tab[static_cast<int>(n)] = tab;
    placed.push_back({{tab, at->IndexInParent()}, static_cast<int>(n)});
  }
  std::sort(placed.begin(), placed.end());
  for (const auto& p : placed) order.shown.push_back(p.second);
  return order;
}

int Shopper::Cheapest(const std::vector<int>& among) const {
  int best = -1;
  for (int n : among)
    if (open(n) && (best < 0 || price(n) < price(best))) best = n;
  return best;
}

int Shopper::First(const std::vector<int>& order) const {
  for (int n : order)
    if (open(n)) return n;
  return -1;
}

int Shopper::BestValue(const std::vector<int>& among, const std::function<float(int)>& value, int dollars) const {
  int best = -1, bestAffordable = -1;
  float bestRatio = 0, bestAffordableRatio = 0;
  for (int n : among) {
    if (!open(n)) continue;
    const float ratio = value(n) / static_cast<float>(std::max(1, price(n)));
    if (ratio > bestRatio) {
      bestRatio = ratio;
      best = n;
    }
    if (price(n) <= dollars && ratio > bestAffordableRatio) {
      bestAffordableRatio = ratio;
      bestAffordable = n;
    }
  }
  return bestAffordable >= 0 && bestAffordableRatio >= 0.7f * bestRatio ? bestAffordable : best;
}

RandomTarget::RandomTarget(std::uint64_t seed) : draws_(std::make_unique<Random>(seed * 2654435761u + 97)) {}

int RandomTarget::Next(const Shopper& shopper, const std::vector<int>& all) {
  if (target_ >= 0 && shopper.open(target_)) return target_;
  std::vector<int> open;
  for (int n : all)
    if (shopper.open(n)) open.push_back(n);
  target_ = open.empty() ? -1 : open[static_cast<std::size_t>(draws_->Range(0, static_cast<int>(open.size())))];
  return target_;
}

const LadderRow& RowOf(const std::vector<LadderRow>& rows, const std::string& player, int difficulty) {
  for (const LadderRow& r : rows)
    if (r.player == player && r.difficulty == difficulty) return r;
  throw std::out_of_range("the ladder has no row for " + player + " on " + DifficultyName(difficulty));
}

}  // namespace bv::balance
