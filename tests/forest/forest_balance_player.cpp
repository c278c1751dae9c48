// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest_balance_player.h"

#include <algorithm>
#include <array>
#include <vector>

#include "forest/foret_main_script.h"
#include "support/harness.h"
#include "support/median.h"
#include "tutorial/foret_tuto.h"

namespace bv::test {
namespace {

// The heuristic player's rule. It never moves the cut slider. Once a week it opens the
// catalogue and buys, in this order of priority, each action it can reach, saving up for the
// first one it cannot yet pay:
//   1. the grant and the carbon credits (9, 10), which pay back more than they cost;
//   2. the planting and demand measures, the most trees a week per dollar first;
//   3. the one-off plantings and the demand laws among the risky actions (30 to 33);
//   4. the fire protection, then the rest.
// Once the planting matches the demand while the forest is still short of trees, it cuts 80 %
// of the demand so the forest grows back, and goes back to 100 % once it is whole again.
// It puts a fire out when it can pay for it and lets it burn otherwise, pays risky actions
// plainly (no video) and closes every message at once.
constexpr std::array<int, 39> kPriorité = {9,  10, 0,  1,  5,  4,  38, 34, 15, 11, 19, 12, 36,
                                           37, 21, 22, 30, 31, 16, 35, 32, 33, 14, 13, 20, 2,
                                           6,  3,  7,  8,  17, 18, 23, 24, 26, 25, 27, 28, 29};
constexpr std::array<int, 15> kRisquées = {9, 10, 17, 18, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

class Player {
 public:
  Player(Harness& h, ForestStrategy s) : h_(h), s_(s) {}

  ForetMainScript& forêt() { return *h_.FindBehaviour<ForetMainScript>(); }

  bool Bought(int n) { return h_.prefs().GetString("Action_" + std::to_string(n)) == "Ok"; }

  bool Unlocked(int n) {
    Button* b = forêt().catalogue.BoutonsActions[static_cast<std::size_t>(n)]->Get<Button>();
    return b->interactable && !Bought(n);
  }

  // Buys one action with the catalogue open; false when it could not be paid.
  bool Buy(int n) {
    ForetMainScript& f = forêt();
    if (f.forêt.Dollar < f.Coût[static_cast<std::size_t>(n)]) return false;
    if (std::find(kRisquées.begin(), kRisquées.end(), n) != kRisquées.end()) {
      f.AfficherRisqué(n);
      f.VeuxAcheterRisqué();
      f.AcheterRisqué();
      if (h_.Shown("Infos")) f.CacherInformation();  // the outcome; this also closes the catalogue
      if (!Over()) f.Action();
    } else {
      f.Click(n);
      f.Acheter();
    }
    return true;
  }

  void SetCut() {
    ForetMainScript& f = forêt();
    const bool regrow = Durabilité(f.forêt) >= 100 && f.forêt.EtatDeLaForêt < 99.5f;
    h_.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(regrow ? 0.8f : 1.0f);
  }

  void Shop() {
    ForetMainScript& f = forêt();
    SetCut();
    f.Action();
    while (!Over()) {
      int next = -1;
      for (int n : kPriorité)
        if (Unlocked(n)) {
          next = n;
          break;
        }
      if (next < 0 || !Buy(next)) break;
    }
    if (Over()) return;
    f.Back();
    f.Vitesse2();
  }

  bool Over() { return h_.Shown("Go_Gagner") || h_.Shown("go_Perdu"); }

  // Answers whatever panel stands open; true when it did something.
  bool Answer() {
    ForetMainScript& f = forêt();
    if (h_.Shown("go_Incendi")) {
      if (s_ == ForestStrategy::Heuristic && f.forêt.Dollar >= f.forêt.TailleIncendi)
        f.EteindreIncendi();
      else
        f.NePasEteindreIncendi();
      f.Vitesse2();
      return true;
    }
    if (h_.Shown("Infos")) {
      f.CacherInformation();
      f.Vitesse2();
      return true;
    }
    if (h_.Shown("go_Warning")) {
      f.CloseWarning();
      f.Vitesse2();
      return true;
    }
    return false;
  }

  ForestGameResult Play(int max_weeks) {
    ForetMainScript& f = forêt();
    f.Vitesse2();
    int shopped = -1;
    for (long frames = 0; frames < static_cast<long>(max_weeks) * 12 && !Over() && f.forêt.Semaine <= max_weeks; ++frames) {
      if (Answer()) continue;
      if (s_ == ForestStrategy::Heuristic && f.forêt.Semaine != shopped) {
        shopped = f.forêt.Semaine;
        Shop();
        continue;
      }
      h_.Frames(1);
    }
    return {h_.Shown("Go_Gagner"), h_.Shown("go_Perdu"), f.forêt.Semaine, f.Score};
  }

 private:
  Harness& h_;
  ForestStrategy s_;
};

}  // namespace

ForestGameResult PlayForestGame(ForestStrategy strategy, int difficulty, std::uint64_t seed, int max_weeks) {
  Harness h(seed);
  h.prefs().SetInt("Dificulté", difficulty);
  h.prefs().SetInt("Bonus_Forêt_Actuel", -1);
  h.LoadScene("Forêt 4");
  h.Frames(1);
  h.FindBehaviour<ForêtTuto>()->PasTuto();
  h.Frames(1);
  Player player(h, strategy);
  return player.Play(max_weeks);
}

ForestBalanceRow RunForestBalance(ForestStrategy strategy, int difficulty, int games, std::uint64_t first_seed, int max_weeks) {
  ForestBalanceRow row;
  row.games = games;
  std::vector<int> weeks, scores, lossWeeks;
  for (int g = 0; g < games; ++g) {
    ForestGameResult r = PlayForestGame(strategy, difficulty, first_seed + static_cast<std::uint64_t>(g), max_weeks);
    if (r.lost) {
      ++row.losses;
      lossWeeks.push_back(r.week);
    }
    if (!r.won) continue;
    ++row.wins;
    weeks.push_back(r.week);
    scores.push_back(r.score);
  }
  row.medianWeek = Median(weeks);
  row.medianScore = Median(scores);
  row.medianLossWeek = Median(lossWeeks);
  return row;
}

}  // namespace bv::test
