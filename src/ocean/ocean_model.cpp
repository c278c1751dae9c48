// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_model.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/rounding.h"

namespace bv {
namespace {

void Fauna(OceanState& s, const OceanBonusDays& bonus) {
  if (s.Faune < 8) s.Faune = 8;
  if (s.Polution < 10 && s.Faune < 40) s.Faune += 3;
  const float F = s.Faune;
  const float P = s.Polution;
  const float FD = s.FacteurDifficulté;
  // The term (F x -10) / 100 lets the fauna regrow by a tenth of itself, against the pollution
  // and the fishing.
  float L;
  if (F < 30) {
    L = (F / 28.0f) * (P / 40.0f) + (F * -10.0f) / 100.0f + FD * ((F / 30.0f) * (s.Pêche / 28.0f));
  } else {
    // From 30 up, fishing no longer scales with the fauna, and the bonus factor applies in this
    // branch alone. With F = 56, P = 90, Pêche 28 and both factors at 1, L = 4 - 5.6 + 1 = -0.6, a
    // small gain.
    L = (F / 28.0f) * (P / 45.0f) + (F * -10.0f) / 100.0f + (s.Pêche / 28.0f) * FD * bonus.pêche;
  }
  s.Faune -= L;
  // Uses the fauna already changed by L. At 80 and 17.8 degrees, W = 0.5 - 0.3 = 0.2, so the fauna
  // loses FD * 0.2.
  const float W = s.Faune * (s.température - 17.7f) * 0.0625f - 0.3f;
  if (W > 0) s.Faune -= W < 0.7f ? FD * W : FD * 0.3f;
}

// The richer the player, or the more they have spent, the rarer the income.
void Income(OceanState& s, Random& random, const OceanContext& context) {
  const int spent = context.dollarsSpent;
  const int e = (s.Dollar >= 11 ? 1 : 0) + (spent > 100 ? 1 : 0) + (spent > 180 ? 2 : 0);
  if (s.Influence < 25) {
    if (random.Range(0, e + 3) == 2) s.Dollar += 1;
  } else if (s.Influence < 50 || s.Influence > 85) {
    if (random.Range(0, e + 2) == 1) s.Dollar += 1;
  } else if (s.Influence < 75) {
    if (random.Range(0, e + 2) == 0) s.Dollar += 1;
  } else {
    if (random.Range(2, e + 3) == 2 && s.Dollar <= 20) s.Dollar += 1;
  }
  const int unSur = context.bonus.dollarUnSur;
  // A zero means the bonus pays nothing, and testing it first also avoids using up a draw.
  if (unSur > 0 && random.Range(0, unSur) == 1) s.Dollar += 1;
}

}  // namespace

// The table row depends on the difficulty, but the temperature and DernièreAction are overwritten
// so that each game starts them alike.
OceanState OceanStart(const OceanTables& tables, int difficulty) {
  OceanState s = tables.Départ(difficulty);
  s.DernièreAction = 0;
  s.température = kTempératureDépart;
  return s;
}

void ApplyStartBonus(const OceanTables& tables, OceanState& s, int bonus) {
  // A number outside the table, such as -1, leaves the state untouched.
  if (bonus < 0 || bonus >= static_cast<int>(tables.bonus.size())) return;
  const OceanBonus& b = tables.bonus[static_cast<std::size_t>(bonus)];
  b.ajout.Appliquer(s);
  // The factors come after the additions and so multiply them too: a gauge at 10 with +5 and a
  // factor of 2 ends at 30, not 25.
  for (const auto& [jauge, facteur] : b.facteurs) s.*jauge *= facteur;
}

// An unknown action or one that isn't risky gets default odds.
RiskyOdds OceanRiskyOdds(const OceanTables& tables, int action) {
  const OceanAction* a = tables.Action(action);
  return a && a->entrée.risquée ? a->tirage.Chances() : RiskyOdds{};
}

// The first draw decides failure or success; after a success a second one may bring the best.
int OceanRiskyOutcome(const OceanAction& action, OceanState& s, Random& random, int coeff) {
  // Returns 1 for a failure, 2 for a success and 3 for the best outcome, having applied the
  // matching changes. An action whose Tire() is false skips this draw and can't fail.
  if (action.tirage.Tire() && action.tirage.Échoue(random.Range(0, 10 * coeff))) {
    action.échec.Appliquer(s);
    return 1;
  }
  // A larger coeff widens the first range and narrows this one: with 2 they end at 20 and 5. It
  // must not be 0, since this is an integer division.
  if (action.meilleur && random.Range(0, 10 / coeff) == 1) {
    action.meilleur->Appliquer(s);
    return 3;
  }
  action.succès.Appliquer(s);
  return 2;
}

bool InitiativeComes(const OceanState& s, int daysSinceLast, Random& random) {
  // Returns before any draw, so days too early or too close to the last initiative don't advance
  // the random source.
  if (s.Jour < 21 || daysSinceLast < 16) return false;
  return (s.Dollar > 4 ? random.Range(0, 60) : random.Range(0, 20)) == 2;
}

bool FundInitiative(const OceanInitiative& initiative, OceanState& s) {
  // A price equal to the dollars held is accepted and leaves 0. On refusal the state is unchanged;
  // on success the caller still has to settle it.
  if (s.Dollar < initiative.prix) return false;
  initiative.financée.Appliquer(s);
  s.Dollar -= initiative.prix;
  return true;
}

void RefuseInitiative(const OceanInitiative& initiative, OceanState& s) { initiative.refusée.Appliquer(s); }

// Moves only the raw gauges. The Océan and Influence read on the way date from the last
// settlement, so OceanSettle has to run before the next evolution.
void OceanEvolution(OceanState& s, Random& random, const OceanContext& context) {
  s.Jour += 1;
  Fauna(s, context.bonus);
  s.Polution += (s.FacteurHumain / 100.0f + s.PlastiqueEnMoins / -180.0f) - 0.5f;
  float warming = (s.EmissionDeCo2 / 7000.0f) * s.FacteurDifficulté;
  warming *= context.bonus.réchauffement;
  s.température += warming;
  if (s.DernièreAction <= 7) s.DernièreAction += 1;
  if (s.Jour > 5) {
    const int q = (6 - s.DernièreAction) / 2;
    s.ONG += (s.Océan - 60.0f) / 110.0f + (s.OpinionPublic / 200.0f + static_cast<float>(q)) * 0.5f;
  }
  Income(s, random, context);
}

void OceanRecompute(OceanState& s) {
  s.FacteurHumain = std::max(s.FacteurHumain, 0.0f);
  s.Pêche = std::max(s.Pêche, 0.0f);
  s.ONG = std::clamp(s.ONG, 0.0f, 100.0f);
  s.Entreprise = std::max(s.Entreprise, 0.0f);
  s.OpinionPublic = std::clamp(s.OpinionPublic, 0.0f, 100.0f);
  s.Faune = std::clamp(s.Faune, 0.0f, 105.0f);
  s.Polution = std::max(s.Polution, -5.0f);
  // Only an upper limit is needed, because the clamps above already keep the three parts at 0 or
  // more.
  s.Influence = std::min(100.0f, (s.Entreprise + (s.OpinionPublic * 3.0f + s.ONG * 6.0f)) / 10.0f);
  // With Faune at 100 and the other gauges at 0 the sum is (490 + 500 + 20 + 20) / 10 = 103, hence
  // the cap.
  s.Océan = (s.Faune * 4.9f + (100.0f - s.Polution) * 5.0f + (100.0f - s.FacteurHumain) * 0.2f +
             (100.0f - s.Pêche) * 0.2f + s.PlastiqueEnMoins * 0.2f) /
            10.0f;
  if (s.Océan > 100) s.Océan = 100;
}

OceanLoss Loss(const OceanState& s) {
  OceanLoss loss = OceanLoss::None;
  if (s.Océan <= 10)
    loss = OceanLoss::OceanState;
  else if (s.Influence <= 10)
    loss = OceanLoss::Influence;
  // Tested last and on its own, so warming takes precedence over the other two losses.
  if (s.température - kTempératureDépart > kRéchauffementMax) loss = OceanLoss::Warming;
  return loss;
}

// The order matters: the dollar floor, then the derived gauges, then the records and the verdict
// that read them. Running it twice on the same state gives the same result.
OceanEvents OceanSettle(OceanState& s, OceanRecords& records, const OceanContext& context) {
  // Every change of the dollars comes through here, so the floor applies before the screen and
  // the save show them.
  if (context.tutorial && s.Dollar <= 6) s.Dollar = 7;
  OceanRecompute(s);
  // The record keeps the state as the top bar shows it, to one decimal.
  records.pireOcéan = std::min(records.pireOcéan, RoundHalfEvenF(s.Océan * 10.0f) / 10.0f);
  records.pireFaune = std::min(records.pireFaune, s.Faune);
  return {s.Océan >= 100, Loss(s)};
}

OceanEvents OceanDay(OceanState& s, OceanRecords& records, Random& random, const OceanContext& context) {
  OceanEvolution(s, random, context);
  return OceanSettle(s, records, context);
}

// Plays the days on a copy, so the caller's state doesn't move, but the random source is shared
// and does advance. The first settlement refreshes the derived gauges that the first day reads;
// with 0 days its result is returned as is.
float OceanAfter(OceanState s, Random& random, const OceanContext& context, int days) {
  OceanRecords records;
  OceanSettle(s, records, context);
  for (int day = 0; day < days; ++day) OceanDay(s, records, random, context);
  return s.Océan;
}

std::vector<std::pair<std::string, float>> OceanFigures(const OceanState& s) {
  return {{"Océan", s.Océan},       {"Influence", s.Influence},     {"Faune", s.Faune},
          {"Polution", s.Polution}, {"Température", s.température}, {"Dollar", static_cast<float>(s.Dollar)}};
}

}  // namespace bv
