// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_ladder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/random.h"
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

// The heuristic player's order of priority: support campaigns and fund-raisers first, because
// support brings the daily dollars; then fishing and pollution measures; then the climate
// chain, which slows the warming; then the rest. Once the water has warmed by 1 °C it buys the
// climate chain first, and when its influence falls below 30 the cheapest influence action.
constexpr std::array<int, 38> kPriorité = {8,  18, 19, 34, 35, 1,  5,  2,  11, 6,  12, 13, 15,
                                           14, 20, 21, 22, 23, 24, 25, 26, 0,  7,  9,  10, 3,
                                           4,  16, 17, 32, 33, 30, 31, 28, 29, 36, 37, 27};
constexpr std::array<int, 7> kInfluence = {27, 28, 29, 30, 31, 36, 37};
// The planner's climate chain, the most CO2 per dollar first once the report unlocks it.
constexpr std::array<int, 7> kChaîneClimat = {20, 24, 22, 23, 26, 21, 25};

const std::vector<std::string> kNames = {"idle",   "pollution-only", "fishing-only", "climate-only", "support-only",
                                         "cheapest", "random",       "list-order",   "heuristic",    "planner"};

class Player {
 public:
  Player(Harness& h, OceanPlayer p, const OceanLimits& limits, std::uint64_t seed)
      : h_(h), p_(p), limits_(limits), random_(seed) {
    order_ = ReadCatalogueOrder(ocean().catalogue.BoutonsActions, {"SimpleContent", "RisquéContent", "InfluContent"});
    shopper_ = {[this](int n) { return Open(n); }, [this](int n) { return Price(n); }};
  }

  Ocean& ocean() { return *h_.FindBehaviour<Ocean>(); }
  int Price(int n) { return ocean().Coût[static_cast<std::size_t>(n)]; }
  bool Risky(int n) { return order_.tab.at(n) == 1; }
  std::vector<int> All() {
    std::vector<int> v;
    for (int n = 0; n < static_cast<int>(order_.shown.size()); ++n) v.push_back(n);
    return v;
  }
  int Cheapest(const std::vector<int>& among) { return shopper_.Cheapest(among); }
  bool Bought(int n) { return h_.prefs().GetString("Action_" + std::to_string(n)) == "Ok"; }

  // Open to this player: unlocked, not bought, not taken away by the limits.
  bool Open(int n) {
    if (limits_.without.count(n) || (limits_.noRiskyTab && Risky(n))) return false;
    Button* b = ocean().catalogue.BoutonsActions[static_cast<std::size_t>(n)]->Get<Button>();
    return b->interactable && !Bought(n) && ocean().catalogue.Verrou(h_.prefs(), n) < 0;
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
    if (o.state.température - 17.5f > 1.0f)
      for (int n : kChaîneClimat)
        if (Open(n)) return n;
    for (int n : kPriorité)
      if (Open(n)) return n;
    return -1;
  }

  // The mean ocean state `days` days after `s`, over a few draws, on the day model.
  float Outlook(const OceanState& s, int days) {
    const OceanContext context = ocean().Contexte();
    float sum = 0;
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run) {
      Random random(static_cast<std::uint64_t>(1000 + run));
      OceanState t = s;
      OceanRecords records;
      OceanEvents day = OceanSettle(t, records, context);
      for (int d = 0; d < days && day.loss == OceanLoss::None && !day.won; ++d) day = OceanDay(t, records, random, context);
      sum += day.loss == OceanLoss::None ? t.Océan : 0;
    }
    return sum / kRuns;
  }

  // The planner's rule. Fund-raisers first, as they pay back more than they cost. Then, when the
  // warming would end the game within 150 days, the climate chain; when the influence is low,
  // the support measure that raises it most per dollar. Otherwise the measure whose purchase
  // gives the best ocean state in 60 days per dollar on the day model, saving up for it unless
  // one it can pay now is nearly as good.
  int PlannerChoice() {
    Ocean& o = ocean();
    const OceanState& s = o.state;
    for (int n : {34, 35})
      if (Open(n)) return n;
    const float rate = s.EmissionDeCo2 / 7000.0f * s.FacteurDifficulté;
    const float daysLeft = rate > 0 ? (20.5f - s.température) / rate : 1e9f;
    if (daysLeft < 150)
      for (int n : kChaîneClimat)
        if (Open(n)) return n;
    if (s.Influence < 35) {
      for (int n : {18, 19, 8})
        if (Open(n) && Price(n) <= s.Dollar) return n;
      int best = -1;
      float bestGain = 0;
      for (int n : All()) {
        if (!Open(n) || Risky(n)) continue;
        OceanState t = s;
        o.EffetsAction(t, n, 0);
        OceanRecompute(t);
        OceanState u = s;
        OceanRecompute(u);
        const float gain = (t.Influence - u.Influence) / static_cast<float>(std::max(1, Price(n)));
        if (gain > bestGain) {
          bestGain = gain;
          best = n;
        }
      }
      if (best >= 0) return best;
    }
    constexpr int kHorizon = 60;
    const float without = Outlook(s, kHorizon);
    std::vector<int> simple;
    for (int n : All())
      if (!Risky(n)) simple.push_back(n);
    const int best = shopper_.BestValue(simple, [&](int n) {
      OceanState t = s;
      o.EffetsAction(t, n, 0);
      return Outlook(t, kHorizon) - without;
    }, s.Dollar);
    if (best >= 0) return best;
    for (int n : kChaîneClimat)
      if (Open(n)) return n;
    return HeuristicChoice();
  }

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
