// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest_ladder.h"
#include "forest_rollout.h"

#include <algorithm>
#include <array>

#include "forest/forest_model.h"
#include "forest/foret_main_script.h"
#include "platform/random.h"
#include "support/harness.h"
#include "tutorial/foret_tuto.h"

namespace bv::balance {
namespace {

using test::Harness;

// The kinds of measure a single-family player keeps to, by what the actions are about.
const std::vector<int> kPlanting = {0, 1, 4, 5, 11, 12, 19, 30, 31, 37, 38};
const std::vector<int> kDemand = {13, 14, 15, 16, 20, 21, 22, 32, 33, 34, 35};
const std::vector<int> kFire = {2, 3, 6, 7, 8};
const std::vector<int> kClimate = {23, 24, 25, 26, 27, 28, 29};
const std::vector<int> kMarket = {9, 10, 17, 18, 36};

// The heuristic player's order of priority: the grants, then the planting and demand
// measures, the most trees a week per dollar first, then the one-off plantings and demand laws
// of the risky tab, then fire protection, the climate and the rest.
constexpr std::array<int, 39> kPriorité = {9,  10, 0,  19, 15, 11, 4,  5,  1,  38, 34, 12, 16,
                                           35, 36, 37, 14, 13, 20, 21, 22, 30, 31, 32, 33, 2,
                                           6,  3,  7,  8,  17, 18, 23, 24, 26, 25, 27, 28, 29};
const std::vector<std::string> kNames = {"idle",     "planting-only", "demand-only", "fire-only",
                                         "climate-only", "market-only", "cheapest",  "random",
                                         "list-order",   "heuristic",   "planner"};

class Player {
 public:
  Player(Harness& h, ForestPlayer p, const ForestLimits& limits, std::uint64_t seed)
      : h_(h), p_(p), limits_(limits), random_(seed), seed_(seed) {
    order_ = ReadCatalogueOrder(forêt().catalogue.BoutonsActions, {"GénéralContent", "SimpleContent", "RisquéContent"});
    shopper_ = {[this](int n) { return Open(n); }, [this](int n) { return Price(n); }};
  }

  ForetMainScript& forêt() { return *h_.FindBehaviour<ForetMainScript>(); }
  ForestState& s() { return forêt().forêt; }
  int Price(int n) { return forêt().Coût[static_cast<std::size_t>(n)]; }
  bool Risky(int n) { return order_.tab.at(n) == 2; }
  std::vector<int> All() const { return order_.All(); }
  int Cheapest(const std::vector<int>& among) { return shopper_.Cheapest(among); }
  bool Bought(int n) { return CatalogueView::Acheté(h_.prefs(), n); }

  bool Open(int n) {
    if (limits_.without.count(n) || (limits_.noRiskyTab && Risky(n))) return false;
    return Buyable(forêt().catalogue, h_.prefs(), n);
  }

  GameOutcome Play(int maxWeeks) {
    ForetMainScript& f = forêt();
    f.Vitesse2();
    int shopped = -1;
    for (long frames = 0; frames < static_cast<long>(maxWeeks) * 12 && !Over() && s().Semaine <= maxWeeks; ++frames) {
      if (Answer()) continue;
      if (p_ != ForestPlayer::Idle && s().Semaine != shopped) {
        shopped = s().Semaine;
        Shop();
        continue;
      }
      h_.Frames(1);
    }
    return {h_.Shown("Go_Gagner"), h_.Shown("go_Perdu"), s().Semaine, f.Score};
  }

 private:
  bool Over() { return h_.Shown("Go_Gagner") || h_.Shown("go_Perdu"); }

  void SetCut(float share) { h_.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(share); }

  // The planner's cut, chosen again every few weeks: the share of the demand after which whole
  // games played ahead on the week model end best.
  void PlanCut() {
    if (s().Semaine < nextCutPlan_) return;
    nextCutPlan_ = s().Semaine + 8;
    const RolloutGame now = Now();
    ++lookSeed_;
    float bestShare = 1.0f;
    double bestValue = 0;
    for (float share : {1.0f, 0.9f, 0.8f, 0.7f, 0.6f}) {
      const double value = LookAhead(now, share * 100);
      if (share == 1.0f || value < bestValue - 1) {
        bestValue = value;
        bestShare = share;
      }
    }
    SetCut(bestShare);
  }

  // The heuristic goes down its list, saving up for the first it has not bought; once the
  // planting matches the demand, the big one-off plantings first, to grow the forest back.
  int HeuristicChoice() {
    if (Durabilité(s()) >= 100)
      for (int n : {30, 31})
        if (Open(n)) return n;
    for (int n : kPriorité)
      if (Open(n)) return n;
    return -1;
  }

  // The game as the look ahead carries it from now on.
  RolloutGame Now() {
    RolloutGame g{s(), {}, forêt().Contexte()};
    g.s.IncendiEnCours = false;
    g.context.tutorial = false;
    for (int n = 0; n <= forêt().tables.NbrDAction(); ++n) g.bought.push_back(Bought(n));
    return g;
  }
  RolloutRules Rules() {
    return {&forêt().tables, limits_.without, limits_.noRiskyTab, limits_.letFiresBurn};
  }
  // The mean of a few looks ahead from `g` with the cut at `cut` percent, each with its own
  // draws (the same for every choice compared at one time).
  double LookAhead(const RolloutGame& g, float cut, std::uint64_t looks = kLooks) {
    double sum = 0;
    for (std::uint64_t k = 0; k < looks; ++k) sum += Rollout(Rules(), g, seed_ * 7919 + lookSeed_ * 13 + k, kHorizon, cut);
    return sum / static_cast<double>(looks);
  }

  // The planner buys what brings the planting closest to the demand per dollar, with the
  // actions' real numbers, saving up for the best unless one it can pay now is nearly as good;
  // once they match, the one-off plantings, then the rest, cheapest first.
  int PlannerChoice() { return ChoixGlouton(Rules(), Now()); }

  // The planner puts a fire out when the games played ahead end better for it.
  bool PlannerPutsOut() {
    RolloutGame out = Now(), burn = Now();
    RépondreIncendie(out, true);
    RépondreIncendie(burn, false);
    ++lookSeed_;
    return LookAhead(out, s().PourcentageArbreCoupé, kFireLooks) <= LookAhead(burn, s().PourcentageArbreCoupé, kFireLooks);
  }

  int Choice() {
    switch (p_) {
      case ForestPlayer::Idle: return -1;
      case ForestPlayer::PlantingOnly: return Cheapest(kPlanting);
      case ForestPlayer::DemandOnly: return Cheapest(kDemand);
      case ForestPlayer::FireOnly: return Cheapest(kFire);
      case ForestPlayer::ClimateOnly: return Cheapest(kClimate);
      case ForestPlayer::MarketOnly: return Cheapest(kMarket);
      case ForestPlayer::Cheapest: return Cheapest(All());
      case ForestPlayer::Random: return random_.Next(shopper_, All());
      case ForestPlayer::ListOrder: return shopper_.First(order_.shown);
      case ForestPlayer::Heuristic: return HeuristicChoice();
      case ForestPlayer::Planner: return PlannerChoice();
    }
    return -1;
  }

  bool Buy(int n) {
    ForetMainScript& f = forêt();
    if (s().Dollar < Price(n)) return false;
    if (Risky(n)) {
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

  void Shop() {
    ForetMainScript& f = forêt();
    // The heuristic cuts less once the planting matches the demand, to let the forest grow back.
    if (p_ == ForestPlayer::Heuristic) SetCut(Durabilité(s()) >= 100 && s().EtatDeLaForêt < 99.5f ? 0.8f : 1.0f);
    if (p_ == ForestPlayer::Planner) PlanCut();
    f.Action();
    while (!Over()) {
      const int next = Choice();
      if (next < 0 || !Buy(next)) break;
    }
    if (Over()) return;
    f.Back();
    f.Vitesse2();
  }

  // Every player but the idle one puts a fire out when it can pay for it.
  bool Answer() {
    ForetMainScript& f = forêt();
    if (h_.Shown("go_Incendi")) {
      bool putOut = p_ != ForestPlayer::Idle && !limits_.letFiresBurn && s().Dollar >= s().TailleIncendi;
      if (putOut && p_ == ForestPlayer::Planner) putOut = PlannerPutsOut();
      if (putOut)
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

  Harness& h_;
  ForestPlayer p_;
  ForestLimits limits_;
  CatalogueOrder order_;
  Shopper shopper_;
  RandomTarget random_;
  std::uint64_t seed_;
  std::uint64_t lookSeed_ = 0;  // each look ahead draws anew
  int nextCutPlan_ = 0;
  static constexpr std::uint64_t kLooks = 3;
  static constexpr std::uint64_t kFireLooks = 8;  // a fire is rare, and worth a closer look
  static constexpr int kHorizon = 600;
};

}  // namespace

const std::vector<std::string>& ForestPlayerNames() { return kNames; }

GameOutcome PlayForest(ForestPlayer player, int difficulty, std::uint64_t seed, const ForestLimits& limits, int maxWeeks) {
  Harness h(seed, std::nullopt, limits.data.empty() ? test::DataDir() : limits.data);
  h.prefs().SetInt("Dificulté", difficulty);
  h.prefs().SetInt("Bonus_Forêt_Actuel", -1);
  h.LoadScene("Forêt 4");
  h.Frames(1);
  h.FindBehaviour<ForêtTuto>()->PasTuto();
  h.Frames(1);
  Player p(h, player, limits, seed);
  return p.Play(maxWeeks);
}

PlayFn ForestPlay(ForestLimits limits) {
  return [limits](int player, int difficulty, std::uint64_t seed) {
    return PlayForest(static_cast<ForestPlayer>(player), difficulty, seed, limits);
  };
}

}  // namespace bv::balance
