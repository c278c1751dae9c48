// SPDX-License-Identifier: GPL-3.0-or-later
#include "ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/components.h"
#include "shared/catalogue_view.h"
#include "support/median.h"

namespace bv::balance {
namespace {

// One game to play. `player` is an index into the request's players, not a name, and the seed
// alone tells apart the games of one player and difficulty.
struct Job {
  int player;
  int difficulty;
  std::uint64_t seed;
};

// Boils one player's games at one difficulty down to a row. A game neither won nor lost, stopped
// by its limit, counts in `games` but in neither tally, so wins and losses need not add up to it.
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
    // Past this point come won games alone, so the median win length and score leave out losses,
    // while the median over 60 below takes in the length of every game.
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

// Plays every job on `workers` worker processes, each taking every workers-th job and sending
// back what happened. Processes rather than threads keep each game's engine wholly apart from
// the others: engines side by side on threads corrupted the heap now and then (a few games in
// ten thousand), a sharing we did not find.
std::vector<GameOutcome> PlayAll(const std::vector<Job>& jobs, const PlayFn& play, int workers) {
  // Results are stored by job number, so their order does not depend on which worker finishes
  // first. PlayLadder relies on this to cut them into rows.
  std::vector<GameOutcome> outcomes(jobs.size());
  // Keeps a worker from having no job at all. With no jobs the count becomes 1, and the branch
  // below returns an empty result.
  workers = std::clamp(workers, 1, std::max(1, static_cast<int>(jobs.size())));
  // A single worker plays in this process, without fork or pipes, so an exception from `play`
  // reaches the caller directly.
  if (workers == 1) {
    for (std::size_t i = 0; i < jobs.size(); ++i) outcomes[i] = play(jobs[i].player, jobs[i].difficulty, jobs[i].seed);
    return outcomes;
  }
  // Crosses the pipe as raw bytes, so GameOutcome has to stay trivially copyable: a string or
  // pointer in it would mean nothing in the parent. It must also stay small enough for a pipe to
  // write it in one piece.
  struct Sent {
    std::size_t job;
    GameOutcome outcome;
  };
  std::fflush(nullptr);  // nothing buffered is written twice by a worker
  std::vector<pid_t> pids;
  std::vector<pollfd> pipes;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("the ladder could not open a pipe to a worker");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("the ladder could not start a worker");
    if (pid == 0) {
      close(fds[0]);
      // With 3 workers and 8 jobs, worker 1 plays jobs 1, 4 and 7. The parent counts on this
      // stride to know which job a worker was on.
      for (std::size_t i = static_cast<std::size_t>(w); i < jobs.size(); i += static_cast<std::size_t>(workers)) {
        const Sent sent{i, play(jobs[i].player, jobs[i].difficulty, jobs[i].seed)};
        if (write(fds[1], &sent, sizeof sent) != static_cast<ssize_t>(sizeof sent)) _exit(1);
      }
      // _exit, not exit or return: the child must not run the parent's exit handlers or carry on
      // into the parent's code below.
      _exit(0);
    }
    // The parent has to drop its writing end. While it held one, the pipe would never report its
    // end and the loop below would wait for ever; later workers would inherit it as well.
    close(fds[1]);
    pids.push_back(pid);
    pipes.push_back({fds[0], POLLIN, 0});
  }
  std::size_t received = 0;
  // Kept for the error message: if a worker dies, this names the game it was playing.
  std::vector<std::size_t> next(pipes.size());  // the job each worker plays now
  for (std::size_t w = 0; w < next.size(); ++w) next[w] = w;
  for (std::size_t open = pipes.size(); open > 0;) {
    // Waits without a time limit, since a game may take any time. Results are drained while the
    // workers run, so a full pipe does not hold them up for good.
    if (poll(pipes.data(), pipes.size(), -1) < 0) throw std::runtime_error("the ladder lost its workers");
    for (std::size_t w = 0; w < pipes.size(); ++w) {
      pollfd& p = pipes[w];
      // POLLHUP matters as much as POLLIN: a worker that has ended with nothing left to read may
      // raise it alone, and its pipe would otherwise never be closed.
      if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP))) continue;
      Sent sent;
      // One result is taken per turn. Those still queued make poll return again at once, and a
      // read of 0 bytes, the end of the pipe, falls through to the closing below.
      if (read(p.fd, &sent, sizeof sent) == static_cast<ssize_t>(sizeof sent) && sent.job < outcomes.size()) {
        outcomes[sent.job] = sent.outcome;
        next[w] = sent.job + pipes.size();
        ++received;
        continue;
      }
      close(p.fd);
      // poll skips entries with a negative descriptor, so the slot can stay and `w` keeps matching
      // `pids` and `next`.
      p.fd = -1;
      --open;
    }
  }
  std::string failed;
  for (std::size_t w = 0; w < pids.size(); ++w) {
    int status = 0;
    // Done after all pipes are closed, so no worker is still blocked on writing. It also clears
    // away the ended processes.
    waitpid(pids[w], &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
    // After its last job a worker's `next` points past the end: job 7 of 8 with 3 workers leaves
    // 10, brought back here to 7.
    const Job& j = jobs[std::min(next[w], jobs.size() - 1)];
    failed += " player " + std::to_string(j.player) + " difficulty " + std::to_string(j.difficulty) + " seed " +
              std::to_string(j.seed) + ";";
  }
  // The count catches results that went missing although every worker reported success.
  if (!failed.empty() || received != jobs.size())
    throw std::runtime_error("a worker of the ladder stopped in the middle of a game:" + failed);
  return outcomes;
}

}  // namespace

// Plays each player at each difficulty on the same run of seeds, which is what lets ComparePaired
// match games by position. The rows come back player by player, and within a player in the order
// of `difficulties`.
std::vector<std::vector<GameOutcome>> PlayLadder(const LadderRequest& request, const PlayFn& play) {
  std::vector<Job> jobs;
  for (int p = 0; p < static_cast<int>(request.players.size()); ++p)
    for (int d : request.difficulties)
      for (int g = 0; g < request.games; ++g) jobs.push_back({p, d, request.firstSeed + static_cast<std::uint64_t>(g)});
  const std::vector<GameOutcome> outcomes = PlayAll(jobs, play, request.threads);
  std::vector<std::vector<GameOutcome>> rows;
  const auto games = static_cast<std::size_t>(request.games);
  // Relies on the nesting above, with the games innermost: 2 players, 3 difficulties and 100 games
  // make 600 jobs and 6 rows. With 0 games there are no jobs and no rows.
  for (std::size_t first = 0; first < jobs.size(); first += games)
    rows.emplace_back(outcomes.begin() + static_cast<long>(first), outcomes.begin() + static_cast<long>(first + games));
  return rows;
}

std::vector<LadderRow> RunLadder(const LadderRequest& request, const PlayFn& play) {
  const auto played = PlayLadder(request, play);
  std::vector<LadderRow> rows;
  const std::size_t levels = request.difficulties.size();
  // Undoes PlayLadder's order: with 3 difficulties, row 4 is player 4 / 3 = 1 at difficulty index
  // 4 % 3 = 1.
  for (std::size_t r = 0; r < played.size(); ++r)
    rows.push_back(Summarise(request, static_cast<int>(r / levels), request.difficulties[r % levels], played[r]));
  return rows;
}

// Two-sided sign test: how likely a split at least as uneven as `a` against `b` is if both sides
// were equally likely. For 8 against 2 the tail is (1 + 10 + 45) / 1024 = 0.055, doubled to 0.109.
// Ties are left out by the caller, and with no decided game the answer is 1, no evidence.
double SignTest(int a, int b) {
  const int n = a + b;
  if (n == 0) return 1;
  const int k = std::min(a, b);
  // The binomial tail P(X <= k) for n fair tosses, summed in logarithms so that a few hundred
  // games do not overflow.
  double tail = 0;
  for (int i = 0; i <= k; ++i)
    tail += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) - n * std::log(2.0));
  // The two tails overlap in an even split: 5 against 5 would give about 1.25, hence the cap.
  return std::min(1.0, 2 * tail);
}

// Game `g` of both lists must come from the same seed. The sizes are checked here, but the seeds
// are not visible, so the order is the caller's to keep.
PairedRow ComparePaired(const std::vector<GameOutcome>& with, const std::vector<GameOutcome>& without) {
  if (with.size() != without.size()) throw std::invalid_argument("paired games must be played on the same seeds");
  PairedRow row;
  row.games = static_cast<int>(with.size());
  std::vector<int> lengthsWith, lengthsWithout;
  for (std::size_t g = 0; g < with.size(); ++g) {
    const GameOutcome& a = with[g];
    const GameOutcome& b = without[g];
    if (a.won) {
      ++row.winsWith;
      // Each median covers that side's own wins, so the two may rest on different sets of games;
      // `sooner` and `later` compare lengths game by game.
      lengthsWith.push_back(a.length);
    }
    if (b.won) {
      ++row.winsWithout;
      lengthsWithout.push_back(b.length);
    }
    if (a.won != b.won) ++row.changed;
    if (a.won && !b.won) ++row.onlyWith;
    if (b.won && !a.won) ++row.onlyWithout;
    if (a.won && b.won && a.length < b.length) ++row.sooner;
    if (a.won && b.won && b.length < a.length) ++row.later;
  }
  // The two parts cannot overlap, as one needs a single winner and the other two, so a game counts
  // once at most. Games lost by both or won in the same time count for neither side.
  row.better = row.onlyWith + row.sooner;
  row.worse = row.onlyWithout + row.later;
  row.medianWith = test::Median(lengthsWith);
  row.medianWithout = test::Median(lengthsWithout);
  // The first test weighs wins and speed together; the next two split them, so that a change in
  // speed alone can be told from a change in who wins.
  row.p = SignTest(row.better, row.worse);
  row.pWins = SignTest(row.onlyWith, row.onlyWithout);
  row.pLength = SignTest(row.sooner, row.later);
  return row;
}

// The request's first player is the baseline, the "with" side, and the later ones are variants set
// against it. `player` is merely the name printed for the baseline, while the variant's name comes
// from the request.
std::vector<PairedRow> RunPaired(const LadderRequest& request, const std::string& player, const PlayFn& play) {
  const auto played = PlayLadder(request, play);
  const std::size_t levels = request.difficulties.size();
  std::vector<PairedRow> rows;
  for (std::size_t v = 1; v < request.players.size(); ++v)
    for (std::size_t d = 0; d < levels; ++d) {
      // `played[d]` is the baseline at difficulty `d`; with 3 difficulties, variant 2 at index 1
      // is row 7.
      PairedRow row = ComparePaired(played[d], played[v * levels + d]);
      row.game = request.game;
      row.player = player;
      row.variant = request.players[v];
      row.difficulty = request.difficulties[d];
      rows.push_back(row);
    }
  return rows;
}

void PrintPaired(std::ostream& out, const std::vector<PairedRow>& rows) {
  char line[260];
  // The column widths here and in the row format below have to be changed together, or the
  // headings no longer stand over their figures.
  std::snprintf(line, sizeof line, "%-7s %-10s %-18s %-7s %6s %9s %8s %8s %11s %14s %7s %6s %8s %5s %7s %8s %s\n", "game",
                "player", "variant", "level", "games", "win with", "without", "change", "changed", "median with",
                "without", "better", "worse", "p", "p wins", "p length", "live");
  out << line;
  for (const PairedRow& r : rows) {
    std::snprintf(line, sizeof line,
                  "%-7s %-10s %-18s %-7s %6d %8.1f%% %7.1f%% %+7.1f %11d %14.1f %7.1f %6d %8d %5.3f %7.3f %8.3f %s\n",
                  r.game.c_str(), r.player.c_str(), r.variant.c_str(), DifficultyName(r.difficulty), r.games,
                  r.games ? 100.0 * r.winsWith / r.games : 0.0, r.games ? 100.0 * r.winsWithout / r.games : 0.0,
                  r.WinRateChange(), r.changed, r.medianWith, r.medianWithout, r.better, r.worse, r.p, r.pWins,
                  r.pLength, r.Live() ? "yes" : "no");
    out << line;
  }
}

void WritePairedCsv(std::ostream& out, const std::vector<PairedRow>& rows) {
  // The names follow the order of the fields written below; a new column has to go into both at
  // the same place.
  out << "game,player,variant,difficulty,games,wins_with,wins_without,changed,median_with,median_without,better,worse,"
         "p,only_with,only_without,sooner,later,p_wins,p_length,live\n";
  for (const PairedRow& r : rows)
    out << r.game << ',' << r.player << ',' << r.variant << ',' << DifficultyName(r.difficulty) << ',' << r.games << ','
        << r.winsWith << ',' << r.winsWithout << ',' << r.changed << ',' << r.medianWith << ',' << r.medianWithout << ','
        << r.better << ',' << r.worse << ',' << r.p << ',' << r.onlyWith << ',' << r.onlyWithout << ',' << r.sooner
        << ',' << r.later << ',' << r.pWins << ',' << r.pLength << ',' << (r.Live() ? "yes" : "no") << '\n';
}

const char* DifficultyName(int difficulty) {
  static const char* kNames[] = {"easy", "normal", "hard"};
  // An unknown level gives "?" instead of reading outside the array, so tables and error messages
  // can still be written.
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

// The action numbers in rising order, unlike `shown`, which follows the screen. It needs just the
// size, since ReadCatalogueOrder puts each number in `shown` once.
std::vector<int> CatalogueOrder::All() const {
  std::vector<int> v;
  for (int n = 0; n < static_cast<int>(shown.size()); ++n) v.push_back(n);
  return v;
}


// A negative Verrou means nothing locks the action. The price is not compared here, so a player
// can pick a target it cannot pay yet.
bool Buyable(const CatalogueView& catalogue, const Preferences& prefs, int n) {
  const Button* b = catalogue.BoutonsActions[static_cast<std::size_t>(n)]->Get<Button>();
  return b->interactable && !CatalogueView::Acheté(prefs, n) && catalogue.Verrou(prefs, n) < 0;
}

CatalogueOrder ReadCatalogueOrder(const std::vector<SceneObject*>& buttons, const std::vector<std::string>& tabContents) {
  CatalogueOrder order;
  // Answers the number of tabs when the object is none of them, which serves below as "no tab".
  auto tabOf = [&](const SceneObject* o) {
    return static_cast<int>(std::find(tabContents.begin(), tabContents.end(), o->name) - tabContents.begin());
  };
  std::vector<std::pair<std::pair<int, int>, int>> placed;
  for (std::size_t n = 0; n < buttons.size(); ++n) {
    // Climbs until the parent is a tab's content, so `at` ends as that content's direct child and
    // its index there gives the place on screen, however deeply the button is nested.
    const SceneObject* at = buttons[n];
    while (at->parent() && tabOf(at->parent()) == static_cast<int>(tabContents.size())) at = at->parent();
    // A button under none of the tabs climbs to the root and gets the number after the last tab, 3
    // for three tabs, so it sorts behind the rest.
    const int tab = at->parent() ? tabOf(at->parent()) : static_cast<int>(tabContents.size());
    order.tab[static_cast<int>(n)] = tab;
    placed.push_back({{tab, at->IndexInParent()}, static_cast<int>(n)});
  }
  // Sorts by tab, then by place in the tab; the action number settles a tie between buttons under
  // the same child.
  std::sort(placed.begin(), placed.end());
  for (const auto& p : placed) order.shown.push_back(p.second);
  return order;
}

// Looks at what is open, not at what can be paid, and answers -1 when nothing is. In a tie the one
// listed first in `among` stays.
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

// The picks come from a generator of their own, so they use up none of the game's draws. The
// unsigned product wraps round on overflow, which is well defined.
RandomTarget::RandomTarget(std::uint64_t seed) : draws_(std::make_unique<Random>(seed * 2654435761u + 97)) {}

int RandomTarget::Next(const Shopper& shopper, const std::vector<int>& all) {
  // The target is kept until it is bought or otherwise closes, so a player saves up for a dear one
  // instead of drawing again at every visit.
  if (target_ >= 0 && shopper.open(target_)) return target_;
  std::vector<int> open;
  for (int n : all)
    if (shopper.open(n)) open.push_back(n);
  // Range has to leave out its upper bound, as the result indexes `open` directly. With nothing
  // open the target falls back to -1 and the next call draws afresh.
  target_ = open.empty() ? -1 : open[static_cast<std::size_t>(draws_->Range(0, static_cast<int>(open.size())))];
  return target_;
}

// The reference points into `rows`, so it lasts no longer than that vector does. A missing row
// throws, since there is no empty row to return.
const LadderRow& RowOf(const std::vector<LadderRow>& rows, const std::string& player, int difficulty) {
  for (const LadderRow& r : rows)
    if (r.player == player && r.difficulty == difficulty) return r;
  throw std::out_of_range("the ladder has no row for " + player + " on " + DifficultyName(difficulty));
}

}  // namespace bv::balance
