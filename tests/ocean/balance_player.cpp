// SPDX-License-Identifier: GPL-3.0-or-later
#include "balance_player.h"

#include <algorithm>
#include <array>

#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/random.h"
#include "support/harness.h"
#include "support/median.h"
#include "tutorial/tutoriel.h"
#include "support/game_tables.h"

namespace bv::test {
namespace {

// The heuristic player's rule. Once a day it opens the catalogue and buys, in this order of
// priority, each action it can reach, saving up for the first one it cannot yet pay:
//   1. the support campaigns (risky 8, 18, 19) and the fund-raisers (34, 35), because support
//      brings the daily dollars;
//   2. fishing and pollution measures (1, 5, 2, 11, 6, 12, 13, 15, 14);
//   3. the climate chain (20 to 26), which slows the warming;
//   4. the rest of the simple actions, the plastic laws (32, 33), then the influence tab.
// When its influence falls below 30 it first buys the cheapest influence action it can pay.
// It pays risky actions plainly (no video), funds every initiative it can pay for, turns the
// others down and closes every message at once.
constexpr std::array<int, 38> kPriorité = {8,  18, 19, 34, 35, 1,  5,  2,  11, 6,  12, 13, 15,
                                           14, 20, 21, 22, 23, 24, 25, 26, 0,  7,  9,  10, 3,
                                           4,  16, 17, 32, 33, 30, 31, 28, 29, 36, 37, 27};
constexpr std::array<int, 7> kInfluence = {27, 28, 29, 30, 31, 36, 37};
constexpr std::array<int, 14> kRisquées = {8, 18, 19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35};

class Player {
 public:
  Player(Harness& h, Strategy s) : h_(h), s_(s) {}

  Ocean& ocean() { return *h_.FindBehaviour<Ocean>(); }

  bool Bought(int n) { return h_.prefs().GetString("Action_" + std::to_string(n)) == "Ok"; }

  bool Unlocked(int n) {
    Button* b = ocean().catalogue.BoutonsActions[static_cast<std::size_t>(n)]->Get<Button>();
    return b->interactable && !Bought(n);
  }

  // Buys one action with the catalogue open; false when it could not be paid.
  bool Buy(int n) {
    Ocean& o = ocean();
    int price = o.Coût[static_cast<std::size_t>(n)];
    if (o.state.Dollar < price) return false;
    if (std::find(kRisquées.begin(), kRisquées.end(), n) != kRisquées.end()) {
      o.AfficherRisqué(n);
      o.VeuxAcheterRisqué();
      o.AcheterRisqué();
      o.CacherInformation();  // the outcome; this also closes the catalogue
      if (!Over()) o.Action();
    } else {
      o.Click(n);
      o.Acheter();
    }
    return true;
  }

  void Shop() {
    Ocean& o = ocean();
    o.Action();
    while (!Over()) {
      if (o.state.Influence < 30) {
        int cheapest = -1;
        for (int n : kInfluence)
          if (Unlocked(n) && (cheapest < 0 || o.Coût[static_cast<std::size_t>(n)] < o.Coût[static_cast<std::size_t>(cheapest)]))
            cheapest = n;
        if (cheapest >= 0 && Buy(cheapest)) continue;
      }
      int next = -1;
      for (int n : kPriorité)
        if (Unlocked(n)) {
          next = n;
          break;
        }
      if (next < 0 || !Buy(next)) break;
    }
    if (!Over()) {
      o.Back();
      o.Vitesse2();
    }
  }

  bool Over() { return h_.Shown("Go_Gagner") || h_.Shown("GO"); }

  // Answers whatever panel stands open; true when it did something.
  bool Answer() {
    Ocean& o = ocean();
    if (h_.Shown("Go_Initiative")) {
      static constexpr std::array<int, 5> kPrix = {5, 6, 4, 5, 6};
      if (s_ == Strategy::Heuristic && o.state.Dollar >= kPrix[static_cast<std::size_t>(o.NuméroInitiative)])
        o.AcheterIntiative();
      else
        o.CacherInitiative();
      return true;
    }
    if (h_.Shown("Infos")) {
      o.CacherInformation();
      o.Vitesse2();
      return true;
    }
    return false;
  }

  GameResult Play(int max_days) {
    Ocean& o = ocean();
    o.Vitesse2();
    int shopped = -1;
    for (long frames = 0; frames < static_cast<long>(max_days) * 40 && !Over() && o.state.Jour <= max_days; ++frames) {
      if (Answer()) continue;
      if (s_ == Strategy::Heuristic && o.state.Jour != shopped) {
        shopped = o.state.Jour;
        Shop();
        continue;
      }
      h_.Frames(1);
    }
    GameResult r;
    r.won = h_.Shown("Go_Gagner");
    r.lost = h_.Shown("GO");
    r.day = o.state.Jour;
    r.score = o.Score;
    return r;
  }

 private:
  Harness& h_;
  Strategy s_;
};

}  // namespace

GameResult PlayOceanGame(Strategy strategy, int difficulty, std::uint64_t seed, int max_days) {
  Harness h(seed);
  h.prefs().SetInt("Dificulté", difficulty);
  h.prefs().SetInt("Bonus_Océan_Actuel", -1);
  h.LoadScene("Océan 4");
  h.Frames(1);
  h.FindBehaviour<Tutoriel>()->PasDeTutoriel();
  h.Frames(1);
  Player player(h, strategy);
  return player.Play(max_days);
}

BalanceRow RunBalance(Strategy strategy, int difficulty, int games, std::uint64_t first_seed) {
  BalanceRow row;
  row.difficulty = difficulty;
  row.games = games;
  std::vector<int> days, scores;
  for (int g = 0; g < games; ++g) {
    GameResult r = PlayOceanGame(strategy, difficulty, first_seed + static_cast<std::uint64_t>(g));
    if (!r.won) continue;
    ++row.wins;
    days.push_back(r.day);
    scores.push_back(r.score);
  }
  row.medianDay = Median(days);
  row.medianScore = Median(scores);
  return row;
}

DriftRow RunUntouched(int difficulty, int games, std::uint64_t first_seed, int max_days) {
  DriftRow row;
  row.difficulty = difficulty;
  row.games = games;
  std::vector<int> days;
  for (int g = 0; g < games; ++g) {
    Random random(first_seed + static_cast<std::uint64_t>(g));
    OceanState s = OceanStart(SourceOceanTables(), difficulty);
    OceanRecords records;
    OceanEvents day = OceanSettle(s, records, {});
    while (s.Jour < max_days && day.loss == OceanLoss::None) day = OceanDay(s, records, random, {});
    if (day.loss == OceanLoss::None) continue;
    ++row.lost;
    days.push_back(s.Jour);
  }
  row.medianLossDay = Median(days);
  return row;
}

}  // namespace bv::test
