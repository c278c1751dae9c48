// SPDX-License-Identifier: GPL-3.0-or-later
// The balance ladder: every player of both games on the three difficulties, many seeded games
// each through the real scenes, printed as one table and written as CSV.
//   balance [--game ocean|forest|both] [--games N] [--seed S] [--threads T] [--csv FILE]
//           [--players NAME,NAME...] [--data DIR] [--without N,N...] [--no-risky yes]
//           [--let-fires-burn yes] [--decline-initiatives yes] [--difficulties 0,1,2]
//           [--dead-check yes] [--check N,N...]
// --without, --no-risky, --let-fires-burn and --decline-initiatives take options away from every
// player, to measure what an action, the risky tab, putting fires out or funding the ocean's
// initiatives is worth to them.
// --dead-check plays one player (the first of --players, the planner by default) on the same
// seeds with everything and then without each action in turn (those of --check, or all), without
// the risky tab, and without putting fires out (forest) or funding initiatives (ocean): one row
// per option and difficulty, with a sign test over the paired games.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "forest_ladder.h"
#include "ladder.h"
#include "ocean_ladder.h"
#include "support/game_tables.h"

namespace {

using namespace bv::balance;

struct Options {
  std::string game = "both";
  int games = 300;
  std::uint64_t seed = 1;
  int threads = 8;
  std::string csv = "balance.csv";
  std::vector<std::string> players;  // all when empty
  std::string data;                  // the data folder to play, the source tree's by default
  std::set<int> without;             // actions no player buys, to see what one is worth
  bool noRisky = false;              // no player buys from the risky tab
  bool letBurn = false;              // forest players let every fire burn
  bool decline = false;              // ocean players turn every initiative down
  std::vector<int> difficulties = {0, 1, 2};
  bool deadCheck = false;            // the paired check of every option instead of the ladder
  std::vector<int> check;            // the actions it checks, all when empty
};

int Usage() {
  std::fprintf(stderr,
               "usage: balance [--game ocean|forest|both] [--games N] [--seed S] [--threads T] [--csv FILE] "
               "[--players NAME,...] [--data DIR] [--without N,...] [--no-risky yes] [--let-fires-burn yes] "
               "[--decline-initiatives yes] [--difficulties N,...] [--dead-check yes] [--check N,...]\n");
  return 2;
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// The ladder of one game for the chosen players; `play` takes the index of a chosen name.
std::vector<LadderRow> Run(const std::string& game, const std::vector<std::string>& names, const PlayFn& play,
                           const Options& o) {
  LadderRequest request;
  request.game = game;
  request.games = o.games;
  request.firstSeed = o.seed;
  request.threads = o.threads;
  request.players = names;
  request.difficulties = o.difficulties;
  return RunLadder(request, play);
}

// One option taken away from the checked player: its name in the table and its limits.
template <typename Limits>
struct Variant {
  std::string name;
  Limits limits;
};

// The actions the dead check takes away one at a time: those asked for, or every one.
std::vector<int> Checked(const Options& o, int last) {
  if (!o.check.empty()) return o.check;
  std::vector<int> all;
  for (int n = 0; n <= last; ++n) all.push_back(n);
  return all;
}

// The reference with everything, then the same player without each checked action.
template <typename Limits>
std::vector<Variant<Limits>> ActionVariants(const Limits& base, int last, const Options& o) {
  std::vector<Variant<Limits>> variants{{"all", base}};
  for (int n : Checked(o, last)) {
    Limits l = base;
    l.without = {n};
    variants.push_back({"without " + std::to_string(n), l});
  }
  return variants;
}

template <typename Limits>
std::vector<PairedRow> Paired(const std::string& game, const std::string& player, int playerIndex,
                              const std::vector<Variant<Limits>>& variants,
                              const std::function<PlayFn(const Limits&)>& playOf, const Options& o) {
  std::vector<PlayFn> plays;
  std::vector<std::string> names;
  for (const auto& v : variants) {
    plays.push_back(playOf(v.limits));
    names.push_back(v.name);
  }
  LadderRequest request;
  request.game = game;
  request.players = names;
  request.difficulties = o.difficulties;
  request.games = o.games;
  request.firstSeed = o.seed;
  request.threads = o.threads;
  return RunPaired(request, player, [&](int v, int d, std::uint64_t s) {
    return plays[static_cast<std::size_t>(v)](playerIndex, d, s);
  });
}

int DeadCheck(const Options& o) {
  const std::filesystem::path data = o.data.empty() ? bv::test::SourceData() : std::filesystem::path(o.data);
  std::vector<PairedRow> rows;
  auto playerOf = [&](const std::vector<std::string>& all) -> std::pair<std::string, int> {
    const std::string name = o.players.empty() ? "planner" : o.players.front();
    const auto at = std::find(all.begin(), all.end(), name);
    if (at == all.end()) throw std::invalid_argument("no player named " + name);
    return {name, static_cast<int>(at - all.begin())};
  };
  if (o.game != "forest") {
    OceanLimits base;
    base.data = o.data;
    auto variants = ActionVariants(base, bv::test::OceanTablesIn(data).NbrDAction(), o);
    OceanLimits l = base;
    l.noRiskyTab = true;
    variants.push_back({"no risky tab", l});
    l = base;
    l.declineInitiatives = true;
    variants.push_back({"no initiatives", l});
    const auto [name, index] = playerOf(OceanPlayerNames());
    auto part = Paired<OceanLimits>("ocean", name, index, variants, [](const OceanLimits& x) { return OceanPlay(x); }, o);
    rows.insert(rows.end(), part.begin(), part.end());
  }
  if (o.game != "ocean") {
    ForestLimits base;
    base.data = o.data;
    auto variants = ActionVariants(base, bv::test::ForestTablesIn(data).NbrDAction(), o);
    ForestLimits l = base;
    l.noRiskyTab = true;
    variants.push_back({"no risky tab", l});
    l = base;
    l.letFiresBurn = true;
    variants.push_back({"fires burn", l});
    const auto [name, index] = playerOf(ForestPlayerNames());
    auto part = Paired<ForestLimits>("forest", name, index, variants, [](const ForestLimits& x) { return ForestPlay(x); }, o);
    rows.insert(rows.end(), part.begin(), part.end());
  }
  PrintPaired(std::cout, rows);
  std::ofstream csv(o.csv);
  WritePairedCsv(csv, rows);
  if (!csv) {
    std::fprintf(stderr, "could not write %s\n", o.csv.c_str());
    return 1;
  }
  std::printf("written to %s\n", o.csv.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--game") o.game = v;
    else if (a == "--games") o.games = std::atoi(v.c_str());
    else if (a == "--seed") o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (a == "--threads") o.threads = std::atoi(v.c_str());
    else if (a == "--csv") o.csv = v;
    else if (a == "--players") o.players = Split(v);
    else if (a == "--data") o.data = v;
    else if (a == "--without")
      for (const std::string& n : Split(v)) o.without.insert(std::atoi(n.c_str()));
    else if (a == "--no-risky") o.noRisky = v == "yes";
    else if (a == "--let-fires-burn") o.letBurn = v == "yes";
    else if (a == "--decline-initiatives") o.decline = v == "yes";
    else if (a == "--dead-check") o.deadCheck = v == "yes";
    else if (a == "--check")
      for (const std::string& n : Split(v)) o.check.push_back(std::atoi(n.c_str()));
    else if (a == "--difficulties") {
      o.difficulties.clear();
      for (const std::string& n : Split(v)) o.difficulties.push_back(std::atoi(n.c_str()));
    }
    else return Usage();
  }
  if (o.games <= 0 || (o.game != "ocean" && o.game != "forest" && o.game != "both")) return Usage();
  if (o.deadCheck) return DeadCheck(o);

  std::vector<LadderRow> rows;
  // A chosen player keeps its number in the whole ladder, which is what the play function takes.
  auto chosen = [&](const std::vector<std::string>& all) {
    std::vector<std::string> names;
    for (const std::string& n : all)
      if (o.players.empty() || std::find(o.players.begin(), o.players.end(), n) != o.players.end()) names.push_back(n);
    return names;
  };
  auto indexOf = [](const std::vector<std::string>& all, const std::string& name) {
    return static_cast<int>(std::find(all.begin(), all.end(), name) - all.begin());
  };
  auto ladder = [&](const std::string& game, const std::vector<std::string>& all, const PlayFn& play) {
    const auto names = chosen(all);
    auto part = Run(game, names, [&](int p, int d, std::uint64_t s) {
      return play(indexOf(all, names[static_cast<std::size_t>(p)]), d, s);
    }, o);
    rows.insert(rows.end(), part.begin(), part.end());
  };
  OceanLimits ocean;
  ocean.data = o.data;
  ocean.without = o.without;
  ocean.noRiskyTab = o.noRisky;
  ocean.declineInitiatives = o.decline;
  ForestLimits forest;
  forest.data = o.data;
  forest.without = o.without;
  forest.noRiskyTab = o.noRisky;
  forest.letFiresBurn = o.letBurn;
  if (o.game != "forest") ladder("ocean", OceanPlayerNames(), OceanPlay(ocean));
  if (o.game != "ocean") ladder("forest", ForestPlayerNames(), ForestPlay(forest));
  PrintTable(std::cout, rows);
  std::ofstream csv(o.csv);
  WriteCsv(csv, rows);
  if (!csv) {
    std::fprintf(stderr, "could not write %s\n", o.csv.c_str());
    return 1;
  }
  std::printf("written to %s\n", o.csv.c_str());
  return 0;
}
