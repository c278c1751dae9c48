// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_ladder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/random.h"
#include "shared/forecast.h"
#include "shared/stored_keys.h"
#include "support/harness.h"
#include "tutorial/tutoriel.h"

namespace bv::balance {
namespace {

using test::Harness;

// The kinds of measure a single-family player keeps to, by what the actions are about.
const std::vector<int> kPollution = {0, 2, 3, 4, 7, 9, 10, 13, 14, 15, 32, 33};
const std::vector<int> kFishing = {1, 5, 6, 11, 12, 16, 17};
const std::vector<int> kClimate = {20, 21, 22, 23, 24, 25, 26};
const std::vector<int> kSupport = {8, 18, 19, 27, 28, 29, 30, 31, 34, 35, 36, 37};

// The heuristic player's order of priority: the fund-raisers first, as they pay back more than
// they cost; then the cuts of human pressure at its source and the support campaigns that pay
// for them; then the fishing bans, the climate chain and the rest. Once the water has warmed by
// half a degree it buys the climate chain first, and when its influence falls below 30 the
// cheapest influence action.
constexpr std::array<int, 38> kPriorité = {34, 35, 13, 2,  8,  18, 1,  11, 14, 15, 19, 5,  6,
                                           12, 20, 21, 22, 23, 24, 25, 26, 0,  7,  9,  10, 3,
                                           4,  16, 17, 32, 33, 30, 31, 28, 29, 36, 37, 27};
constexpr std::array<int, 7> kInfluence = {27, 28, 29, 30, 31, 36, 37};
// The climate chain, the most CO2 per dollar first once the report unlocks it.
constexpr std::array<int, 7> kChaîneClimat = {20, 24, 22, 23, 26, 21, 25};

const std::vector<std::string> kNames = {"idle",   "pollution-only", "fishing-only", "climate-only", "support-only",
                                         "cheapest", "random",       "list-order",   "heuristic",    "planner"};

class Player {
 public:
  Player(Harness& h, OceanPlayer p, const OceanLimits& limits, std::uint64_t seed)
      : h_(h), p_(p), limits_(limits), random_(seed) {
    // The order the panel shows: tab after tab, each list from the top, as the data file ranks
    // the rows (the scene's buttons are placed by it, whatever their order in the scene file).
    std::vector<std::pair<std::pair<int, int>, int>> rows;
    for (const auto& a : ocean().tables.actions) {
      order_.tab[a.entrée.n] = a.entrée.onglet;
      rows.push_back({{a.entrée.onglet, a.entrée.rang}, a.entrée.n});
    }
    std::sort(rows.begin(), rows.end());
    for (const auto& row : rows) order_.shown.push_back(row.second);
    shopper_ = {[this](int n) { return Open(n); }, [this](int n) { return Price(n); }};
  }

  Ocean& ocean() { return *h_.FindBehaviour<Ocean>(); }
  int Price(int n) { return ocean().Coût[static_cast<std::size_t>(n)]; }
  bool Risky(int n) { return order_.tab.at(n) == 1; }
  std::vector<int> All() const { return order_.All(); }
  int Cheapest(const std::vector<int>& among) { return shopper_.Cheapest(among); }
  bool Bought(int n) { return CatalogueView::Acheté(h_.prefs(), n); }

  // Open to this player: unlocked, not bought, not taken away by the limits.
  bool Open(int n) {
    if (limits_.without.count(n) || (limits_.noRiskyTab && Risky(n))) return false;
    return Buyable(ocean().catalogue, h_.prefs(), n);
  }

  GameOutcome Play(int maxDays) {
    Ocean& o = ocean();
    o.Vitesse2();
    int shopped = -1;
    for (long frames = 0; frames < static_cast<long>(maxDays) * 40 && !Over() && o.state.Jour <= maxDays; ++frames) {
      if (Answer()) continue;
      if (p_ != OceanPlayer::Idle && o.state.Jour != shopped) {
        shopped = o.state.Jour;
        Shop();
        continue;
      }
      h_.Frames(1);
    }
    return {h_.Shown("Go_Gagner"), h_.Shown("GO"), o.state.Jour, o.Score};
  }

 private:
  bool Over() { return h_.Shown("Go_Gagner") || h_.Shown("GO"); }




  int HeuristicChoice() {
    Ocean& o = ocean();
    if (o.state.Influence < 30) {
      int n = Cheapest({kInfluence.begin(), kInfluence.end()});
      if (n >= 0 && Price(n) <= o.state.Dollar) return n;
    }
    if (o.state.température - 17.5f > 0.5f)
      for (int n : kChaîneClimat)
        if (Open(n)) return n;
    for (int n : kPriorité)
      if (Open(n)) return n;
    return -1;
  }

  // The planner looks ahead on the day model: a plan is an order of purchase, played by buying
  // its first open action as soon as the dollars allow, and it is worth what its games on the
  // model are worth. Every plan is played on the same few draws, so two plans differ by what
  // they buy, not by their luck.
  bool OpenIn(int n, std::uint64_t bought) const {
    const Known& k = known_[static_cast<std::size_t>(n)];
    return !k.barred && !(bought >> n & 1) && (k.need < 0 || (bought >> k.need & 1));
  }
  // What the lookahead asks of an action many times, read once.
  struct Known {
    int price = 0;
    int need = -1;
    bool risky = false;
    bool barred = false;  // taken away by the limits
  };
  void KnowActions() {
    for (int n : All()) {
      const OceanAction* a = ocean().tables.Action(n);
      known_.push_back({Price(n), a->entrée.besoin, Risky(n), limits_.without.count(n) > 0 || (limits_.noRiskyTab && Risky(n))});
    }
  }
  std::vector<Known> known_;

  // A game won early is worth the most, then one still going at the horizon, then one lost late.
  // The model's days come with the initiatives, answered as the player answers them.
  float PlayPlan(const std::vector<int>& plan, int reserve) {
    Ocean& o = ocean();
    const OceanContext start = o.Contexte();
    std::uint64_t boughtNow = 0;
    for (int n : All())
      if (Bought(n)) boughtNow |= std::uint64_t{1} << n;
    unsigned offeredNow = 0;
    for (int n = 0; n < 5; ++n)
      if (h_.prefs().GetString("Initiative_" + std::to_string(n)) == "Ok") offeredNow |= 1u << n;
    float sum = 0;
    for (int run = 0; run < kPlanRuns; ++run) {
      Random random(static_cast<std::uint64_t>(7919 * (run + 1)));
      OceanState t = o.state;
      OceanContext context = start;
      OceanRecords records;
      std::uint64_t bought = boughtNow;
      unsigned offered = offeredNow;
      int sinceInitiative = o.DernièreInitiative;
      OceanEvents ev = OceanSettle(t, records, context);
      for (int day = 0; day < kPlanHorizon && !ev.won && ev.loss == OceanLoss::None; ++day) {
        const int keep = t.Jour >= 15 ? reserve : 0;
        for (int n : plan) {
          if (!OpenIn(n, bought)) continue;
          const int price = known_[static_cast<std::size_t>(n)].price;
          if (t.Dollar - price < keep) break;
          if (known_[static_cast<std::size_t>(n)].risky) {
            t.Dollar -= price;
            OceanRiskyOutcome(*o.tables.Action(n), t, random, 1);
          } else {
            o.EffetsAction(t, n, price);
          }
          context.dollarsSpent = SpentWith(context.dollarsSpent, price);
          bought |= std::uint64_t{1} << n;
          ev = OceanSettle(t, records, context);
          if (ev.won) break;
        }
        if (ev.won) break;
        ev = OceanDay(t, records, random, context);
        ++sinceInitiative;
        if (ev.won || ev.loss != OceanLoss::None || offered == 31u || !InitiativeComes(t, sinceInitiative, random)) continue;
        sinceInitiative = 0;
        int n = random.Range(0, 5);
        while (offered >> n & 1) n = random.Range(0, 5);
        offered |= 1u << n;
        const OceanInitiative& initiative = o.tables.initiatives[static_cast<std::size_t>(n)];
        if (FundInitiative(initiative, t))
          context.dollarsSpent = SpentWith(context.dollarsSpent, initiative.prix);
        else
          RefuseInitiative(initiative, t);
        ev = OceanSettle(t, records, context);
      }
      if (ev.won)
        sum += 3000.0f - static_cast<float>(t.Jour);
      else if (ev.loss == OceanLoss::None)
        sum += 1000.0f + t.Océan;
      else
        sum += static_cast<float>(std::min(t.Jour, 999));
    }
    return sum / kPlanRuns;
  }

  // `plan` with `n` moved to place `at`, the actions it needs moved along just before it when
  // they came later: an action is worth nothing to a plan before what unlocks it.
  std::vector<int> MovedTo(std::vector<int> plan, int n, std::size_t at) const {
    std::vector<int> chain = {n};
    for (int need = known_[static_cast<std::size_t>(n)].need; need >= 0; need = known_[static_cast<std::size_t>(need)].need) {
      const auto where = std::find(plan.begin(), plan.end(), need);
      if (where == plan.end() || static_cast<std::size_t>(where - plan.begin()) < at) break;
      chain.insert(chain.begin(), need);
    }
    for (int c : chain) plan.erase(std::find(plan.begin(), plan.end(), c));
    plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(std::min(at, plan.size())), chain.begin(), chain.end());
    return plan;
  }

  // Puts at `at` the action that makes the best plan there, keeping the plan's own choice unless
  // another is better.
  void ImprovePlace(std::size_t at) {
    float best = PlayPlan(plan_, reserve_);
    std::vector<int> bestPlan = plan_;
    for (std::size_t i = at + 1; i < plan_.size(); ++i) {
      std::vector<int> tried = MovedTo(plan_, plan_[i], at);
      const float value = PlayPlan(tried, reserve_);
      if (value > best) {
        best = value;
        bestPlan = std::move(tried);
      }
    }
    plan_ = std::move(bestPlan);
  }

  // Moves each action of the plan to the place where the plan plays best.
  void ImproveWhole() {
    float best = PlayPlan(plan_, reserve_);
    for (std::size_t i = 0; i < plan_.size(); ++i) {
      const int n = plan_[i];
      std::vector<int> bestPlan = plan_;
      for (std::size_t at = 0; at < plan_.size(); ++at) {
        if (plan_[at] == n) continue;
        std::vector<int> tried = MovedTo(plan_, n, at);
        const float value = PlayPlan(tried, reserve_);
        if (value > best) {
          best = value;
          bestPlan = std::move(tried);
        }
      }
      plan_ = std::move(bestPlan);
    }
  }

  // The planner's rule: a first plan searched over the whole order at the start, with the
  // dollars it keeps back for an initiative once they may come; then, after every purchase and
  // every few days, the best next purchases for what is left of the plan. It buys the plan's
  // first open action, saving up for it when it is out of reach.
  int PlannerChoice() {
    Ocean& o = ocean();
    std::vector<int> left;
    for (int n : plan_)
      if (!Bought(n)) left.push_back(n);
    if (plan_.empty()) {
      KnowActions();
      for (int n : kPriorité)
        if (!known_[static_cast<std::size_t>(n)].barred) left.push_back(n);
      plan_ = left;
      reserve_ = PlayPlan(plan_, kReserve) > PlayPlan(plan_, 0) ? kReserve : 0;
      for (int pass = 0; pass < 2; ++pass) ImproveWhole();
      reserve_ = PlayPlan(plan_, kReserve) > PlayPlan(plan_, 0) ? kReserve : 0;
      plannedOn_ = o.state.Jour;
      plannedWith_ = plan_.size();
    } else if (left.size() != plannedWith_ || o.state.Jour - plannedOn_ >= kReplanDays) {
      plan_ = left;
      for (std::size_t at = 0; at < std::min<std::size_t>(3, plan_.size()); ++at) ImprovePlace(at);
      plannedOn_ = o.state.Jour;
      plannedWith_ = plan_.size();
    }
    const int keep = o.state.Jour >= 15 ? reserve_ : 0;
    for (int n : plan_)
      if (Open(n)) return o.state.Dollar - Price(n) >= keep ? n : -1;
    return -1;
  }

  static constexpr int kPlanRuns = 8;
  static constexpr int kPlanHorizon = 500;
  static constexpr int kReplanDays = 5;
  static constexpr int kReserve = 6;  // the dearest initiative
  std::vector<int> plan_;
  int reserve_ = 0;
  int plannedOn_ = 0;
  std::size_t plannedWith_ = 0;

  // The action this player buys next, or saves up for; -1 when it wants nothing more.
  int Choice() {
    switch (p_) {
      case OceanPlayer::Idle: return -1;
      case OceanPlayer::PollutionOnly: return Cheapest(kPollution);
      case OceanPlayer::FishingOnly: return Cheapest(kFishing);
      case OceanPlayer::ClimateOnly: return Cheapest(kClimate);
      case OceanPlayer::SupportOnly: return Cheapest(kSupport);
      case OceanPlayer::Cheapest: return Cheapest(All());
      case OceanPlayer::Random: return random_.Next(shopper_, All());
      case OceanPlayer::ListOrder: return shopper_.First(order_.shown);
      case OceanPlayer::Heuristic: return HeuristicChoice();
      case OceanPlayer::Planner: return PlannerChoice();
    }
    return -1;
  }

  // Buys one action with the catalogue open; false when it could not be paid.
  bool Buy(int n) {
    Ocean& o = ocean();
    if (o.state.Dollar < Price(n)) return false;
    if (Risky(n)) {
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
      const int next = Choice();
      if (next < 0 || !Buy(next)) break;
    }
    if (Over()) return;
    o.Back();
    o.Vitesse2();
  }

  // Answers whatever panel stands open; true when it did something. Every player but the idle
  // one funds an initiative it can pay for.
  bool Answer() {
    Ocean& o = ocean();
    if (h_.Shown("Go_Initiative")) {
      static constexpr std::array<int, 5> kPrix = {5, 6, 4, 5, 6};
      const bool fund = p_ != OceanPlayer::Idle && !limits_.declineInitiatives &&
                        o.state.Dollar >= kPrix[static_cast<std::size_t>(o.NuméroInitiative)];
      if (fund)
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

  Harness& h_;
  OceanPlayer p_;
  OceanLimits limits_;
  CatalogueOrder order_;
  Shopper shopper_;
  RandomTarget random_;
};

}  // namespace

const std::vector<std::string>& OceanPlayerNames() { return kNames; }

GameOutcome PlayOcean(OceanPlayer player, int difficulty, std::uint64_t seed, const OceanLimits& limits, int maxDays) {
  Harness h(seed, std::nullopt, limits.data.empty() ? test::DataDir() : limits.data);
  h.prefs().SetInt("Dificulté", difficulty);
  h.prefs().SetInt("Bonus_Océan_Actuel", -1);
  h.LoadScene("Océan 4");
  h.Frames(1);
  h.FindBehaviour<Tutoriel>()->PasDeTutoriel();
  h.Frames(1);
  Player p(h, player, limits, seed);
  return p.Play(maxDays);
}

PlayFn OceanPlay(OceanLimits limits) {
  return [limits](int player, int difficulty, std::uint64_t seed) {
    return PlayOcean(static_cast<OceanPlayer>(player), difficulty, seed, limits);
  };
}

}  // namespace bv::balance
