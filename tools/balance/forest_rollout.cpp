// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest_rollout.h"

#include <algorithm>
#include <functional>

#include "platform/random.h"

namespace bv::balance {
namespace {

// The room the open sectors have for a one-off planting.
float Place(const ForestState& s) {
  long long place = 0;
  // Sectors not yet begun add nothing, even though they stand empty: the room counts the missing
  // trees of begun sectors alone.
  for (std::size_t i = 0; i < kSecteurs; ++i)
    if (s.Entamé[i]) place += kArbresMax - s.nombreArbreSecteur[i];
  return static_cast<float>(place);
}

// The mean of what the outcomes of risky action `a` give by `gain`.
float Moyenne(const ForestAction& a, const std::function<float(const ForestOutcome&)>& gain) {
  // The chance is a percentage, so 60 becomes 0.6. When a better outcome exists, it is blended
  // into the success side first: with two entries in `tiers`, a plain gain of 30 and a better one
  // of 60 make (30 * 2 + 60 * 1) / 3 = 40; with `tiers` empty the blend is nine tenths to one
  // tenth. The failure then takes the remaining 0.4.
  const float réussite = static_cast<float>(a.tirage.Chances().plain) / 100;
  float succès = gain(a.succès);
  if (a.meilleur) {
    const float meilleur = gain(*a.meilleur);
    const auto gardés = static_cast<float>(a.tiers.size());
    succès = a.tiers.empty() ? 0.9f * succès + 0.1f * meilleur : (succès * gardés + meilleur * (3 - gardés)) / 3;
  }
  return réussite * succès + (1 - réussite) * gain(a.échec);
}

// Dereferences the action without a null test, so callers ask Ouverte first, which refuses a
// number that has no action.
int Prix(const RolloutRules& rules, int n) { return rules.tables->Action(n)->entrée.prix; }

}  // namespace

float Rapprochement(const ForestTables& tables, const ForestState& s, int n) {
  const ForestAction* a = tables.Action(n);
  if (!a) return 0;
  // A cut in demand is a negative change, so subtracting it adds to the gain: 30 more planted and
  // 20 less demanded give 50, times the difficulty factor.
  if (!a->entrée.risquée) return s.facteurDifficulté * static_cast<float>(a->changements.plantés - a->changements.demande);
  return Moyenne(*a, [](const ForestOutcome& o) { return static_cast<float>(-o.demandeNormalHebdo); });
}

float ArbresPlantés(const ForestTables& tables, const ForestState& s, int n) {
  const ForestAction* a = tables.Action(n);
  if (!a || !a->entrée.risquée) return 0;
  const float place = Place(s);
  // The room caps each outcome before the averaging, not the average itself. With an even chance
  // of 1000 trees or none and room for 400, this gives 200, where capping the mean of 500 would
  // give 400.
  return Moyenne(*a, [place](const ForestOutcome& o) { return std::min(static_cast<float>(o.plante), place); });
}

float DollarsRendus(const ForestTables& tables, int n) {
  const ForestAction* a = tables.Action(n);
  if (!a || !a->entrée.risquée) return 0;
  return Moyenne(*a, [](const ForestOutcome& o) { return static_cast<float>(o.Dollar); });
}

bool Ouverte(const RolloutRules& rules, const RolloutGame& g, int n) {
  const ForestAction* a = rules.tables->Action(n);
  if (!a || g.bought[static_cast<std::size_t>(n)] || rules.closed.count(n)) return false;
  if (rules.noRiskyTab && a->entrée.risquée) return false;
  // A negative `besoin` means no prerequisite. The price plays no part here, which lets
  // ChoixGlouton see a measure it cannot pay yet and save up for it.
  return a->entrée.besoin < 0 || g.bought[static_cast<std::size_t>(a->entrée.besoin)];
}

// Takes the price without checking the dollars or whether `n` is open; ChoixGlouton has settled
// both before Rollout calls this.
void Acheter(const RolloutRules& rules, RolloutGame& g, int n, Random& random) {
  const ForestAction* a = rules.tables->Action(n);
  g.s.Dollar -= a->entrée.prix;
  g.context.dollarsSpent += a->entrée.prix;
  g.bought[static_cast<std::size_t>(n)] = true;
  if (a->entrée.risquée)
    CalculRisqué(*rules.tables, g.s, random, n, 1);
  else
    AppliquerAction(g.s, a->changements);
  // Runs after either branch, so the influence is worked out from the state the purchase has left.
  RecomputeInfluence(g.s);
}

int ChoixGlouton(const RolloutRules& rules, const RolloutGame& g) {
  const int n = rules.tables->NbrDAction();
  const int dollars = g.s.Dollar;
  // A draw that gives back more dollars than it costs, on average, first.
  for (int k = 0; k <= n; ++k)
    if (Ouverte(rules, g, k) && Prix(rules, k) <= dollars && DollarsRendus(*rules.tables, k) > static_cast<float>(Prix(rules, k)))
      return k;
  if (Durabilité(g.s) < 100) {
    int best = -1, bestAffordable = -1;
    float bestRatio = 0, bestAffordableRatio = 0;
    for (int k = 0; k <= n; ++k) {
      if (!Ouverte(rules, g, k)) continue;
      // The divisor is at least 1, so a free action does not divide by zero.
      const float ratio = Rapprochement(*rules.tables, g.s, k) / static_cast<float>(std::max(1, Prix(rules, k)));
      // The ratios start at 0 and must be beaten strictly, so a measure that does not help is
      // never picked, and the lowest number wins a tie.
      if (ratio > bestRatio) {
        bestRatio = ratio;
        best = k;
      }
      if (Prix(rules, k) <= dollars && ratio > bestAffordableRatio) {
        bestAffordableRatio = ratio;
        bestAffordable = k;
      }
    }
    // If the best ratio is 10 and out of reach, a payable measure at 7 or more is bought now; at 6
    // the best one is kept and the next line answers -1, which saves the dollars. With no helpful
    // measure open, the choice stays -1 and the search goes on below, even though the planting is
    // still short.
    const int choice = bestAffordable >= 0 && bestAffordableRatio >= 0.7f * bestRatio ? bestAffordable : best;
    if (choice >= 0) return Prix(rules, choice) <= dollars ? choice : -1;
  }
  // Once they match: the one-off plantings that grow the forest back, the most trees per
  // dollar first, then the rest, cheapest first.
  int choice = -1;
  float bestTrees = 0;
  for (int k = 0; k <= n; ++k) {
    if (!Ouverte(rules, g, k)) continue;
    const float trees = ArbresPlantés(*rules.tables, g.s, k) / static_cast<float>(std::max(1, Prix(rules, k)));
    if (trees > bestTrees) {
      bestTrees = trees;
      choice = k;
    }
  }
  // Reached when no open action would plant trees at once. Actions that would move the planting
  // away from the demand are left out.
  if (choice < 0)
    for (int k = 0; k <= n; ++k)
      if (Ouverte(rules, g, k) && Rapprochement(*rules.tables, g.s, k) >= 0 &&
          (choice < 0 || Prix(rules, k) < Prix(rules, choice)))
        choice = k;
  // The choice is made before the dollars are looked at, so a pick that is too dear means waiting,
  // not taking the next one.
  return choice >= 0 && Prix(rules, choice) <= dollars ? choice : -1;
}

void RépondreIncendie(RolloutGame& g, bool éteindre) {
  if (éteindre) {
    // The price is booked in both places, as in Acheter, so that the context's spending stays in
    // step with the dollars.
    g.s.Dollar -= g.s.TailleIncendi;
    g.context.dollarsSpent += g.s.TailleIncendi;
  }
  PerteIncendie(g.s, éteindre ? -400 : -40);
}

// `g` is a copy, so the caller can start several looks from one game. The weeks and the risky
// purchases draw from the same generator, so an equal seed and an equal start replay the same
// game.
double Rollout(const RolloutRules& rules, RolloutGame g, std::uint64_t seed, int weeks, float cut) {
  Random random(seed);
  ForestRecords records;
  g.s.PourcentageArbreCoupé = cut;
  for (int week = 1; week <= weeks; ++week) {
    const WeekEvents events = ForestWeek(g.s, records, random, g.context);
    if (events.incendie) {
      g.s.IncendiEnCours = false;
      RépondreIncendie(g, !rules.letFiresBurn && g.s.Dollar >= g.s.TailleIncendi);
    }
    // A loss in week 50 scores 9950 and one in week 200 scores 9800, so holding out longer ranks
    // better. It is tested before the win, so a week that brings both counts as lost.
    if (events.manqueArbres || events.perduInfluence) return 10000.0 - week;
    if (ForêtGagnée(g.s)) return week;
    // Buys until the rule answers -1. This ends because Acheter marks the action as bought and
    // Ouverte then refuses it.
    for (int n; (n = ChoixGlouton(rules, g)) >= 0;) Acheter(rules, g, n, random);
  }
  // A surplus of planting earns nothing. After 600 weeks, a forest at 90 that is 500 trees a week
  // short scores 600 + 100 + 5 = 705.
  const double manque = std::max(0, g.s.demandeNormalHebdo - g.s.arbresPlantésHebdo);
  return weeks + 10.0 * (100 - g.s.EtatDeLaForêt) + manque / 100;
}

}  // namespace bv::balance
