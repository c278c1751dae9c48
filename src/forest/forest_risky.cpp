// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <initializer_list>

#include "forest/forest_model.h"
#include "platform/random.h"

namespace bv {
namespace {

// One outcome of a risky action; each change applies only when it is set.
struct Issue {
  // CalculRisqué builds its std::string result from this, so an outcome that can be picked must
  // have a text; null is only for an unused jackpot.
  const char* texte = nullptr;
  int dollar = 0;
  bool prixMoinsUn = false;  // the tree price falls by 1, never below 2
  float prixPlus = 0;
  int influence = 0;
  // Subtracted from the emissions: a positive value lowers them.
  float co2 = 0;
  int reproduction = 0;
  bool prixAuPlus5 = false;  // then a tree price above 5 falls back to 5
  int plantés = 0;
  int demande = 0;
};

// The set of draws of r that give a setback, one bit per value.
constexpr unsigned Revers(std::initializer_list<int> tirages) {
  // Revers({1, 2, 3}) gives 2 + 4 + 8 = 14. Draws must stay from 0 to 31 to fit the bits of an
  // unsigned.
  unsigned bits = 0;
  for (int t : tirages) bits |= 1u << t;
  return bits;
}

struct Ligne {
  int référence;
  unsigned revers;
  Issue recul;
  Issue normal;
  Issue jackpot;  // without a text: no jackpot
  bool tirageTiers = false;  // the normal outcome is decided by a third draw
};

// Rows are found by `référence`, so their order is free, but the named fields inside an Issue must
// follow its declaration order.
const Ligne kLignes[] = {
    {9, Revers({1, 2}), {.texte = "Résultat_9_1", .dollar = 1}, {.texte = "Résultat_9_2", .dollar = 6}, {}},
    {10, Revers({1, 2}), {.texte = "Résultat_10_1", .dollar = 1}, {.texte = "Résultat_10_2", .dollar = 6},
     {.texte = "Résultat_10_3", .dollar = 10}},
    {17, Revers({1, 2, 3}), {.texte = "Résultat_17_1", .dollar = -3, .prixMoinsUn = true}, {.texte = "Résultat_17_2", .prixMoinsUn = true},
     {.texte = "Résultat_17_3", .prixMoinsUn = true, .influence = 50}},
    {18, Revers({1, 2, 3}), {.texte = "Résultat_17_1", .dollar = -3, .prixMoinsUn = true}, {.texte = "Résultat_17_2", .prixMoinsUn = true},
     {.texte = "Résultat_17_3", .prixMoinsUn = true, .influence = 50}},
    {24, Revers({1, 2, 3}), {.texte = "Résultat_24_1", .influence = -30, .co2 = 7}, {.texte = "Résultat_24_2", .influence = 60, .co2 = 10}, {}},
    {25, Revers({1}), {.texte = "Résultat_25_1", .influence = -45, .co2 = 20}, {.texte = "Résultat_25_2", .influence = 40, .co2 = 24}, {}},
    {26, Revers({1, 2, 3}), {.texte = "Résultat_26_1", .co2 = 5}, {.texte = "Résultat_26_2", .influence = 75, .co2 = 10}, {}},
    {27, Revers({1, 2}), {.texte = "Résultat_27_1", .influence = -40, .co2 = 7}, {.texte = "Résultat_27_2", .influence = 80, .co2 = 15}, {}},
    {28, Revers({1, 2}), {.texte = "Résultat_28_1", .influence = -15, .reproduction = 15, .prixAuPlus5 = true},
     {.texte = "Résultat_28_2", .reproduction = 15}, {}},
    {29, Revers({1, 2, 3}), {.texte = "Résultat_29_1", .prixPlus = 0.8f, .influence = -5, .reproduction = 15, .prixAuPlus5 = true},
     {.texte = "Résultat_29_2", .reproduction = 15}, {}},
    {30, Revers({1, 2}), {.texte = "Résultat_30_1", .influence = 5, .plantés = 10000}, {.texte = "Résultat_30_2", .influence = 30, .plantés = 80000}, {}},
    {31, Revers({1, 2}), {.texte = "Résultat_31_1", .influence = 5, .plantés = 10000}, {.texte = "Résultat_31_2", .influence = 20, .plantés = 90000},
     {.texte = "Résultat_31_3", .influence = 40, .plantés = 150000}, true},
    {32, Revers({1, 2}), {.texte = "Résultat_32_1", .dollar = -3, .demande = -600}, {.texte = "Résultat_32_2", .demande = -700}, {}},
    {33, Revers({1, 2}), {.texte = "Résultat_33_1", .influence = -50, .demande = -2000}, {.texte = "Résultat_33_2", .demande = -2100}, {}},
};

// The price steps run in this order so that the cap of 5 sees the rise: in row 29's setback, a
// price of 4.5 becomes 5.3, then 5.
void Appliquer(ForestState& s, const Issue& issue) {
  s.Dollar += issue.dollar;
  if (issue.prixMoinsUn) s.PrixArbre = std::max(2.0f, s.PrixArbre - 1);
  s.PrixArbre += issue.prixPlus;
  if (issue.prixAuPlus5 && s.PrixArbre > 5) s.PrixArbre = 5;
  if (issue.influence != 0) EvolutionInfluence(s, issue.influence);
  s.EmissionDeCo2 -= issue.co2;
  s.facteurReproduction += issue.reproduction;
  if (issue.plantés > 0) PlantArbre(s, issue.plantés);
  s.demandeNormalHebdo += issue.demande;
}

}  // namespace

// The draw takes a number below 10 (below 20 after a video); the setbacks are all below 10.
RiskyOdds ForestRiskyOdds(int référence) {
  const auto ligne = std::find_if(std::begin(kLignes), std::end(kLignes), [référence](const Ligne& l) { return l.référence == référence; });
  if (ligne == std::end(kLignes)) return {};
  // Each setback value weighs 10 points in the plain draw and 5 after a video: three of them, as
  // in row 24, give odds of 70 and 85.
  const int revers = std::popcount(ligne->revers);
  return {100 - 10 * revers, 100 - 5 * revers};
}

std::string CalculRisqué(ForestState& s, Random& random, int référence, int coeff) {
  // Action 23 has one fixed outcome: no draw is made and the state stays as it was.
  if (référence == 23) return "Résultat_23_2";
  const auto ligne = std::find_if(std::begin(kLignes), std::end(kLignes), [référence](const Ligne& l) { return l.référence == référence; });
  if (ligne == std::end(kLignes)) return {};
  // `coeff` widens the draw while the setback values stay the same, which halves the risk: row 9
  // fails on 2 values of 10, or on 2 of 20 when `coeff` is 2.
  const int r = random.Range(0, 10 * coeff);
  // Drawn before r is looked at, so a row with `tirageTiers` uses up two random numbers even on a
  // setback. Values 1 and 2 give the normal outcome and the rest the jackpot: 1 value of 3 when
  // `coeff` is 1, 4 of 6 when it is 2.
  const int t = ligne->tirageTiers ? random.Range(0, 3 * coeff) : 0;
  // Stands unless a branch below replaces it. The last branch draws again only for a row with a
  // jackpot text, and wins on 1 value of 10, or 1 of 5 when `coeff` is 2.
  const Issue* issue = &ligne->normal;
  // A setback goes before any jackpot. The test on 32 keeps the shift within the width of an
  // unsigned.
  if (r < 32 && (ligne->revers >> r & 1u))
    issue = &ligne->recul;
  else if (ligne->tirageTiers)
    issue = t == 1 || t == 2 ? &ligne->normal : &ligne->jackpot;
  else if (ligne->jackpot.texte && random.Range(0, 10 / coeff) == 1)
    issue = &ligne->jackpot;
  Appliquer(s, *issue);
  return issue->texte;
}

}  // namespace bv
