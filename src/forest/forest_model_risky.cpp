// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "forest/forest_model.h"
#include "platform/random.h"

namespace bv {
namespace {

// The price steps depend on their order: the cut with its floor of 2, then the addition, then the
// cap.
void Appliquer(ForestState& s, const ForestOutcome& issue) {
  s.Dollar += issue.Dollar;
  // Skipped for a cut of 0, since the floor would otherwise lift a price already below 2.
  if (issue.baissePrix != 0) s.PrixArbre = std::max(2.0f, s.PrixArbre - issue.baissePrix);
  s.PrixArbre += issue.PrixArbre;
  if (issue.prixAuPlus && s.PrixArbre > *issue.prixAuPlus) s.PrixArbre = *issue.prixAuPlus;
  if (issue.influence != 0) EvolutionInfluence(s, issue.influence);
  s.EmissionDeCo2 += issue.EmissionDeCo2;
  s.facteurReproduction += issue.facteurReproduction;
  // Planting 0 trees is not harmless: Répartir would set the newest slot of the open sectors to 0.
  if (issue.plante > 0) PlantArbre(s, issue.plante);
  s.demandeNormalHebdo += issue.demandeNormalHebdo;
}

// Null for an unknown number and for a plain action, so callers need a single test.
const ForestAction* Risquée(const ForestTables& tables, int référence) {
  const ForestAction* a = tables.Action(référence);
  return a && a->entrée.risquée ? a : nullptr;
}

}  // namespace

RiskyOdds ForestRiskyOdds(const ForestTables& tables, int référence) {
  const ForestAction* a = Risquée(tables, référence);
  return a ? a->tirage.Chances() : RiskyOdds{};
}

// The draws in their order: the failure, at once the third where the action has one, then the
// best outcome after a success.
std::string CalculRisqué(const ForestTables& tables, ForestState& s, Random& random, int référence, int coeff) {
  const ForestAction* a = Risquée(tables, référence);
  if (!a) return {};
  // An action that cannot fail keeps this success without using any draw.
  const ForestOutcome* issue = &a->succès;
  if (a->tirage.Tire()) {
    const int r = random.Range(0, 10 * coeff);
    // Drawn before the failure is known, so the sequence advances equally either way.
    const int t = a->tiers.empty() ? 0 : random.Range(0, 3 * coeff);
    if (a->tirage.Échoue(r))
      issue = &a->échec;
    else if (!a->tiers.empty())
      issue = std::find(a->tiers.begin(), a->tiers.end(), t) != a->tiers.end() ? &a->succès : &*a->meilleur;
    else if (a->meilleur && random.Range(0, 10 / coeff) == 1)
      issue = &*a->meilleur;
  }
  Appliquer(s, *issue);
  return issue->texte;
}

}  // namespace bv
