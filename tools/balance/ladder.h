// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ladder of seeded players: each player is a rule written in code, played through the real
// game for many seeds on each difficulty, and summed up as one row of a table.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bv {
class CatalogueView;
class Preferences;
class Random;
class SceneObject;
}  // namespace bv

namespace bv::balance {

// How one game ended. `length` is in days (ocean) or weeks (forest).
struct GameOutcome {
  bool won = false;
  bool lost = false;
  int length = 0;
  int score = 0;
};

struct LadderRow {
  std::string game;
  std::string player;
  int difficulty = 0;
  int games = 0;
  int wins = 0;
  int losses = 0;
  double medianWinLength = 0;  // days or weeks of the won games
  double medianScore = 0;      // of the won games
  double medianMinutes = 0;    // of all games, at normal speed (one day or week a second)
  double WinRate() const { return games ? 100.0 * wins / games : 0; }
};

// Plays one game of `player` on `difficulty` with `seed`.
using PlayFn = std::function<GameOutcome(int player, int difficulty, std::uint64_t seed)>;

struct LadderRequest {
  std::string game;                  // "ocean" or "forest", written in each row
  std::vector<std::string> players;  // their names; a player's number is its index here
  std::vector<int> difficulties = {0, 1, 2};
  int games = 300;                   // per player and difficulty
  std::uint64_t firstSeed = 1;
  int threads = 8;
};

// Runs every game of the request on `threads` workers side by side; the rows come in the order
// of the players, then of the difficulties, and do not depend on the number of workers.
std::vector<LadderRow> RunLadder(const LadderRequest& request, const PlayFn& play);
// The same games, each outcome kept: one list per row of RunLadder, in the order of the seeds.
std::vector<std::vector<GameOutcome>> PlayLadder(const LadderRequest& request, const PlayFn& play);

// What taking one option away from a player does, measured on the same seeds with and without
// it, so that the luck of the draws is the same on both sides and only the choice differs.
struct PairedRow {
  std::string game;
  std::string player;
  std::string variant;  // what was taken away, e.g. "without 12"
  int difficulty = 0;
  int games = 0;
  int winsWith = 0, winsWithout = 0;
  int changed = 0;  // seeds won on one side only
  double medianWith = 0, medianWithout = 0;  // median length of the won games
  // Seeds where the game went better with the option (won only with it, or won sooner with
  // it) and worse with it; ties are left out of the sign test.
  int better = 0, worse = 0;
  double p = 1;  // two-sided sign test of better against worse
  // The same seeds split by what changed: won on one side only, and among the seeds won on
  // both sides, won sooner or later with the option. An option that saves games often lets
  // the saved player play on longer, so the two would cancel out in one count.
  int onlyWith = 0, onlyWithout = 0;
  int sooner = 0, later = 0;
  double pWins = 1;    // sign test of onlyWith against onlyWithout
  double pLength = 1;  // sign test of sooner against later
  double WinRateChange() const { return games ? 100.0 * (winsWith - winsWithout) / games : 0; }
  // The option changes the win rate or the length of the won games beyond what chance
  // explains: each of the two tests at 2.5 %, so that both together stay at 5 %.
  bool Live() const { return pWins < 0.025 || pLength < 0.025; }
};

// Two-sided sign test: the chance of a split at least as uneven as `a` against `b` when each
// side is a coin toss.
double SignTest(int a, int b);

// Compares the outcomes of the same seeds with the option (`with`) and without it.
PairedRow ComparePaired(const std::vector<GameOutcome>& with, const std::vector<GameOutcome>& without);

// Plays request.players[0] as the reference and every later "player" as one variant of it (the
// same player with an option taken away), all on the same seeds, and compares each variant with
// the reference on each difficulty. `player` names the player in the rows.
std::vector<PairedRow> RunPaired(const LadderRequest& request, const std::string& player, const PlayFn& play);

void PrintPaired(std::ostream& out, const std::vector<PairedRow>& rows);
void WritePairedCsv(std::ostream& out, const std::vector<PairedRow>& rows);

const char* DifficultyName(int difficulty);
void PrintTable(std::ostream& out, const std::vector<LadderRow>& rows);
void WriteCsv(std::ostream& out, const std::vector<LadderRow>& rows);

// The catalogue as the player sees it: the tab of each action (by the order of `tabContents`)
// and every action in the order shown, tab after tab, each tab from the top.
struct CatalogueOrder {
  std::map<int, int> tab;
  std::vector<int> shown;
  // Every action's number, from 0 up.
  std::vector<int> All() const;
};
CatalogueOrder ReadCatalogueOrder(const std::vector<SceneObject*>& buttons, const std::vector<std::string>& tabContents);

// Whether a player may buy action `n` now, as the panel shows it: its row pressable, the action
// not bought yet and not locked behind another.
bool Buyable(const CatalogueView& catalogue, const Preferences& prefs, int n);

// The choices that players of both games make alike over a catalogue, with `open` telling
// which actions they may buy and `price` their prices.
struct Shopper {
  std::function<bool(int)> open;
  std::function<int(int)> price;
  // The cheapest open action among `among`, -1 for none.
  int Cheapest(const std::vector<int>& among) const;
  // The first open action in `order`, -1 for none.
  int First(const std::vector<int>& order) const;
};

// The random player's choice: it keeps its target while it stays open and then draws a new one
// among the open actions with its own draws, apart from the game's.
class RandomTarget {
 public:
  explicit RandomTarget(std::uint64_t seed);
  int Next(const Shopper& shopper, const std::vector<int>& all);

 private:
  std::unique_ptr<Random> draws_;
  int target_ = -1;
};

// The row of `player` on `difficulty`; fails loudly when the ladder did not play it.
const LadderRow& RowOf(const std::vector<LadderRow>& rows, const std::string& player, int difficulty);

}  // namespace bv::balance
