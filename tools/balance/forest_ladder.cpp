// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest_ladder.h"

#include <algorithm>
#include <array>
#include <map>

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

// The heuristic player's order of priority: the grant and the carbon credits, then the
// planting and demand measures, the most trees a week per dollar first, then the one-off
// plantings and demand laws of the risky tab, then fire protection and the rest.
constexpr std::array<int, 39> kPriorité = {9,  10, 0,  1,  5,  4,  38, 34, 15, 11, 19, 12, 36,
                                           37, 21, 22, 30, 31, 16, 35, 32, 33, 14, 13, 20, 2,
                                           6,  3,  7,  8,  17, 18, 23, 24, 26, 25, 27, 28, 29};
// What the planner reckons a risky demand law takes off the demand, and a one-off planting
// adds to a week's planting spread over the weeks the trees take to grow.
const std::map<int, int> kGainRisqué = {{32, 650}, {33, 2000}, {30, 65000 / 36}, {31, 90000 / 36}};
// The planner's climate chain and the rest it buys once the planting matches the demand.
constexpr std::array<int, 14> kAprès = {23, 25, 27, 24, 26, 3, 2, 7, 6, 8, 28, 29, 17, 18};

const std::vector<std::string> kNames = {"idle",     "planting-only", "demand-only", "fire-only",
                                         "climate-only", "market-only", "cheapest",  "random",
                                         "list-order",   "heuristic",   "planner"};

class Player {
 public:
  Player(Harness& h, ForestPlayer p, const ForestLimits& limits, std::uint64_t seed)
      : h_(h), p_(p), limits_(limits), random_(seed) {
    order_ = ReadCatalogueOrder(forêt().catalogue.BoutonsActions, {"GénéralContent", "SimpleContent", "RisquéContent"});
    shopper_ = {[this](int n) { return Open(n); }, [this](int n) { return Price(n); }};
  }

  ForetMainScript& forêt() { return *h_.FindBehaviour<ForetMainScript>(); }
  ForestState& s() { return forêt().forêt; }
  int Price(int n) { return forêt().Coût[static_cast<std::size_t>(n)]; }
  bool Risky(int n) { return order_.tab.at(n) == 2; }
  std::vector<int> All() {
    std::vector<int> v;
    for (int n = 0; n < static_cast<int>(order_.shown.size()); ++n) v.push_back(n);
    return v;
  }
  int Cheapest(const std::vector<int>& among) { return shopper_.Cheapest(among); }
  bool Bought(int n) { return h_.prefs().GetString("Action_" + std::to_string(n)) == "Ok"; }

  bool Open(int n) {
    if (limits_.without.count(n) || (limits_.noRiskyTab && Risky(n))) return false;
    Button* b = forêt().catalogue.BoutonsActions[static_cast<std::size_t>(n)]->Get<Button>();
    return b->interactable && !Bought(n) && forêt().catalogue.Verrou(h_.prefs(), n) < 0;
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




  // How much closer to the demand the weekly planting comes.
  float Closer(int n) {
    float gain;
    if (Risky(n)) {
      auto it = kGainRisqué.find(n);
      gain = it == kGainRisqué.end() ? 0 : static_cast<float>(it->second);
    } else {
      const ActionChanges c = forêt().ChangementsDe(n);
      gain = s().facteurDifficulté * static_cast<float>(c.plantés - c.demande);
    }
    return gain;
  }

  void SetCut(float share) { h_.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(share); }

  // The planner's cut: while the planting matches the demand but the forest is not whole, the
  // share of the demand that gives the best forest state in 40 weeks on the week model while
  // the influence stays at 20 or more; the full demand otherwise.
  void PlanCut() {
    const ForestState& now = s();
    if (Durabilité(now) < 100 || now.EtatDeLaForêt >= 99.5f) {
      SetCut(1.0f);
      return;
    }
    float bestShare = 1.0f, bestState = -1;
    for (float share : {0.6f, 0.7f, 0.8f, 0.9f, 1.0f}) {
      ForestState t = now;
      t.PourcentageArbreCoupé = share * 100;
      Random random(7);
      const ForestState after = ForestAfter(t, random, forêt().Contexte(), 40);
      if (after.Influence < 20 && share < 1.0f) continue;
      if (after.EtatDeLaForêt > bestState) {
        bestState = after.EtatDeLaForêt;
        bestShare = share;
      }
    }
    SetCut(bestShare);
  }

  int HeuristicChoice() {
    for (int n : kPriorité)
      if (Open(n)) return n;
    return -1;
  }

  // The planner's rule: the grant and the carbon credits first; companies when the influence
  // runs low; then, until the planting matches the demand, the measure that brings them closest
  // per dollar, saving up for it unless one it can pay now is nearly as good; then the climate
  // chain, the fire protection and the rest. It keeps the price of a fire in hand once one may
  // come.
  int PlannerChoice() {
    const ForestState& now = s();
    for (int n : {9, 10})
      if (Open(n)) return n;
    if (now.Influence < 25)
      for (int n : {36, 13, 21, 20, 16})
        if (Open(n) && Price(n) <= now.Dollar) return n;
    if (Durabilité(now) < 100) {
      const int best = shopper_.BestValue(All(), [&](int n) { return Closer(n); }, now.Dollar);
      if (best >= 0) return best;
    }
    for (int n : kAprès)
      if (Open(n)) return n;
    return HeuristicChoice();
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
    int reserve = 0;
    // The planner keeps the price of the largest fire once a fire may come.
    if (p_ == ForestPlayer::Planner && !limits_.letFiresBurn && s().DernierIncendi >= 28) reserve = 9;
    if (s().Dollar < Price(n) + reserve) return false;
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
    if (p_ == ForestPlayer::Heuristic) {
      const bool regrow = Durabilité(s()) >= 100 && s().EtatDeLaForêt < 99.5f;
      SetCut(regrow ? 0.8f : 1.0f);
    }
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
      const bool putOut = p_ != ForestPlayer::Idle && !limits_.letFiresBurn && s().Dollar >= s().TailleIncendi;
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
