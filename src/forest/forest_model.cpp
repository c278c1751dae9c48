// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "forest/forest_model.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "shared/win_panel.h"

namespace bv {
namespace {

// A whole number from a to b, both ends included.
int Tirage(Random& random, int a, int b) { return random.Range(a, b + 1); }

// Cuts toward zero, so 3.7 gives 3 and -3.7 gives -3.
int Tronqué(float v) { return static_cast<int>(std::trunc(v)); }

// The indices come out in ascending order; Couper carries a shortfall along that order, and
// Répartir hands out its remainder in it.
std::vector<int> SecteursOuverts(const ForestState& s) {
  std::vector<int> ouverts;
  for (int i = 0; i < kSecteurs; ++i)
    if (s.Entamé[static_cast<std::size_t>(i)]) ouverts.push_back(i);
  return ouverts;
}

// Plants `nombre` trees over `secteurs` as the week and the risky actions do: an even share
// each, a sector that would pass 499999 filled to the brim, then what is left put into the
// young slots of the sectors that still have room. The first run sets the newest slot: the
// week has just emptied it, and a risky planting replaces what it held. The trees of the
// second run count in their sector's total too: left out, they would mature into more adults
// than the sector holds, past 500000, and the cuts would take the total below zero.
void Répartir(ForestState& s, const std::vector<int>& secteurs, int nombre) {
  // With no sector to plant in, the even share below would divide by zero.
  if (secteurs.empty()) return;
  long long place = 0;
  for (int i : secteurs) place += kArbresMax - s.nombreArbreSecteur[static_cast<std::size_t>(i)];
  // Trees beyond the free room are dropped here, so neither run can fill a sector past kArbresMax.
  const int p = static_cast<int>(std::min<long long>(place, nombre));
  int reste = p;
  // Example: sectors holding 499000 and 100000 get 5000 trees, a share of 2500 each. The first
  // takes only 1000, the second 2500, and the remaining 1500 go to the second in the next run,
  // which ends at 104000.
  const int part = p / static_cast<int>(secteurs.size());
  for (int i : secteurs) {
    const auto u = static_cast<std::size_t>(i);
    int& total = s.nombreArbreSecteur[u];
    int& nouveaux = s.ArbresPlanté[u][kÂgesJeunes - 1];
    if (total + part <= kArbresMax - 1) {
      nouveaux = part;
      total += part;
      reste -= part;
    } else {
      nouveaux = kArbresMax - total;
      reste -= nouveaux;
      total = kArbresMax;
    }
  }
  if (reste < 1) return;
  for (int i : secteurs) {
    const auto u = static_cast<std::size_t>(i);
    // A full sector is skipped; the trees it could not take are still in `reste` for the sectors
    // after it.
    if (s.nombreArbreSecteur[u] > kArbresMax - 1) continue;
    const int espace = kArbresMax - s.nombreArbreSecteur[u];
    const int ajout = reste > espace ? espace : reste;
    s.ArbresPlanté[u][kÂgesJeunes - 1] += ajout;
    s.nombreArbreSecteur[u] += ajout;
    reste -= ajout;
  }
}

}  // namespace

// Pays at most one dollar from the market and one from the bonus. `f` runs from 0 to 4 and widens
// the draw, so a player who holds or has spent much earns less often.
void Revenu(ForestState& s, Random& random, const ForestContext& context) {
  const int f = (s.Dollar >= 11 ? 1 : 0) + (context.dollarsSpent >= 101 ? 1 : 0) + (context.dollarsSpent >= 181 ? 2 : 0);
  // A low price and a high influence raise `a`. At price 3.49 and influence 24 it is 10 + 19 = 29,
  // so with 11 dollars held and few spent (f = 1) the draw is 0 to 2 and wins one time in three.
  const int a = Tronqué((5 - s.PrixArbre) * 6.66f) + Tronqué(s.Influence / 100 * 80);
  bool gagne = false;
  if (a <= 24)
    gagne = Tirage(random, 0, f + 2) == 2;
  else if (a <= 49 || a >= 86)
    gagne = Tirage(random, 0, f + 1) == 1;
  else if (a <= 74)
    gagne = Tirage(random, 0, f + 1) == 0;
  else
    gagne = Tirage(random, 2, f + 2) == 2 && s.Dollar <= 20;
  // In the last case above, for `a` from 75 to 85, the draw is made before the dollars are tested,
  // so the random sequence advances by one number whatever the player holds.
  if (gagne) s.Dollar += 1;
  const int unSur = context.bonus.dollarUnSur;
  // A bonus value of 0 skips the draw entirely, so it takes no number from the random sequence.
  if (unSur > 0 && Tirage(random, 0, unSur - 1) == 1) s.Dollar += 1;
}

// Only adult trees of open sectors count as supply. One call opens at most one sector, and it
// returns true even if the demand is still not covered afterwards.
bool OuvrirSecteur(ForestState& s, Random& random) {
  long long adultes = 0;
  for (int i : SecteursOuverts(s)) adultes += s.nombreArbreAdult[static_cast<std::size_t>(i)];
  if (adultes >= s.demandeNormalHebdo) return true;
  // This test must come before the draw below: with every sector open, the loop would never find a
  // closed one and would not end.
  if (std::all_of(s.Entamé.begin(), s.Entamé.end(), [](bool open) { return open; })) return false;
  // Sector 0 is tried first without a draw; if it is already open, sectors are drawn until a
  // closed one turns up, so the count of numbers used varies.
  int secteur = 0;
  while (s.Entamé[static_cast<std::size_t>(secteur)]) secteur = Tirage(random, 0, kSecteurs - 1);
  s.Entamé[static_cast<std::size_t>(secteur)] = true;
  return true;
}

// Cuts the chosen share of the demand in equal parts over the open sectors, passing what one
// sector lacks on to the next. What is still missing after the last sector is not cut.
void Couper(ForestState& s) {
  const std::vector<int> ouverts = SecteursOuverts(s);
  const int coupe = Tronqué(s.PourcentageArbreCoupé * static_cast<float>(s.demandeNormalHebdo) / 100);
  // Needs at least one open sector, as StartSectors provides, or this divides by zero. A cut of
  // 20000 over 3 sectors gives 6666 each, and the remainder of 2 is left standing.
  const int c = coupe / static_cast<int>(ouverts.size());
  int report = 0;
  for (int i : ouverts) {
    const auto u = static_cast<std::size_t>(i);
    const int besoin = c + report;
    if (s.nombreArbreAdult[u] >= besoin) {
      s.nombreArbreAdult[u] -= besoin;
      s.nombreArbreSecteur[u] = std::max(0, s.nombreArbreSecteur[u] - besoin);
      report = 0;
    } else {
      // The sector's total must lose the adults before their count is cleared two lines below.
      // With 5000 adults for a need of 6666, the next sector is asked for 1666 more.
      s.nombreArbreSecteur[u] = std::max(0, s.nombreArbreSecteur[u] - s.nombreArbreAdult[u]);
      report = besoin - s.nombreArbreAdult[u];
      s.nombreArbreAdult[u] = 0;
    }
  }
}

// Ages the young trees by one week in closed sectors too. Slot 0 becomes adult and the others move
// down one, so trees put in the newest slot mature at the 36th call. Sector totals stay as they
// are, since they counted these trees at planting.
void Pousser(ForestState& s) {
  for (std::size_t i = 0; i < kSecteurs; ++i) {
    auto& âges = s.ArbresPlanté[i];
    s.nombreArbreAdult[i] += âges[0];
    std::move(âges.begin() + 1, âges.end(), âges.begin());
    // The newest slot must be empty before PlanterHebdo, because Répartir overwrites it instead of
    // adding to it.
    âges[kÂgesJeunes - 1] = 0;
  }
}

// Unlike PlantArbre, the weekly planting reaches closed sectors as well; full ones are left out so
// that they don't thin the even share.
void PlanterHebdo(ForestState& s) {
  std::vector<int> avecPlace;
  for (int i = 0; i < kSecteurs; ++i)
    if (s.nombreArbreSecteur[static_cast<std::size_t>(i)] <= kArbresMax - 1) avecPlace.push_back(i);
  Répartir(s, avecPlace, s.arbresPlantésHebdo);
}

void PlantArbre(ForestState& s, int nbrArbresPlantés) { Répartir(s, SecteursOuverts(s), nbrArbresPlantés); }

// A price of 3.49 adds 20 points to the share cut, and each unit of price above that takes 20
// away. With a share of 100, 3.49 gives 120, capped at 100, while 6.49 gives 60. There is no lower
// limit.
float ScoreOffre(const ForestState& s) {
  return std::min(100.0f, s.PourcentageArbreCoupé - (((s.PrixArbre - 3.49f) * 100 / 3) * 0.6f - 20));
}

void InfluenceDuMarché(ForestState& s) {
  struct Bande {
    float dessus;  // the band holds d above this value (or at it, see `inclus`)
    bool inclus;
    int gain;
    int perte;
  };
  // From the best band down; the first that holds d decides.
  static constexpr Bande kBandes[] = {
      {100, true, 27, 0}, {90, false, 22, -3},  {80, false, 20, -5}, {70, false, 17, -10}, {60, false, 14, -11},
      {50, false, 12, -14}, {40, true, 0, 0},   {30, true, 6, -20},  {20, true, 2, -30},    {-1e30f, true, 0, -34},
  };
  const float d = ScoreOffre(s);
  // Only the gains are scaled by `k`, not the losses. The comparison is exact, so the factor must
  // be 0.9 itself: the best band then wins 40 companies (40.5 cut) instead of 27.
  const float k = s.facteurDifficulté == 0.9f ? 1.5f : 1.0f;
  for (const Bande& b : kBandes) {
    // Skips the bands that lie above d. A score of exactly 90 fails the 90 band, which excludes
    // its edge, and lands in the 80 band: 20 won, 5 lost. From 40 to 50 nothing moves.
    if (b.inclus ? d < b.dessus : d <= b.dessus) continue;
    // Gains go first; the losses then work on the counts the gains have left, so swapping the two
    // can change the result.
    if (b.gain > 0) EvolutionInfluence(s, Tronqué(k * static_cast<float>(b.gain)));
    if (b.perte < 0) EvolutionInfluence(s, b.perte);
    return;
  }
}

// Adds the part of the demand left uncut to the running shortage, then eases it. From 5000, with
// 95 % of 20000 cut: 6000, less 1000 is 5000, times 0.9 is 4500, less 1000 is 3500.
void ManqueDuMarché(ForestState& s) {
  const float demande = static_cast<float>(s.demandeNormalHebdo);
  s.ArbreManque += Tronqué(demande - s.PourcentageArbreCoupé * demande / 100);
  if (s.ArbreManque < 0) {
    // Once below zero, the value sinks by only 100 a week instead of 1000 or 2000.
    s.ArbreManque -= 100;
  } else {
    s.ArbreManque -= 1000;
    if (s.PourcentageArbreCoupé > 90 && s.ArbreManque >= 1)
      s.ArbreManque = Tronqué(static_cast<float>(s.ArbreManque) * 0.9f);
    if (s.PourcentageArbreCoupé > 70) s.ArbreManque -= 1000;
  }
  // These limits match the saved range of ArbreManque and the divisors in NouveauPrix, which keeps
  // the target price between 2.00 and 6.00.
  if (s.ArbreManque <= -100001) s.ArbreManque = -100000;
  if (s.ArbreManque >= 800001) s.ArbreManque = 800000;
}

// Moves the price 5 % of the way to a target set by the shortage. At 3.49 with a shortage of
// 400000 the target is 4.745, and the new price is 3.55.
void NouveauPrix(ForestState& s) {
  const float manque = static_cast<float>(s.ArbreManque);
  const float cible = s.ArbreManque > 0 ? 3.49f + 2.51f * manque / 800000 : 3.49f + 1.49f * manque / 100000;
  s.PrixArbre = RoundHalfEvenF((s.PrixArbre * 0.95f + cible * 0.05f) * 100) / 100;
}

// Warmth shortens the draw and so makes fire likelier; a larger RisqueIncendi lengthens it. At 15
// degrees a value of 10 gives 5 numbers. The floor of 5, halved to 2, keeps the number 1 within
// the draw.
int TiragesIncendie(const ForestState& s) {
  const int e = Tronqué((s.température - 15) * 12);
  return std::max(s.RisqueIncendi - e, 5) / 2;
}

bool VérifierIncendie(ForestState& s, Random& random, bool tutoEnCours) {
  // Leaves before the counter below, so tutorial weeks don't shorten the wait for a first fire.
  if (tutoEnCours) return false;
  bool feu = false;
  if (s.DernierIncendi >= 31) {
    if (Tirage(random, 0, TiragesIncendie(s) - 1) == 1) {
      s.DernierIncendi = 0;
      s.TailleIncendi = Tirage(random, 3, 9);
      // Any of the twelve sectors can burn, open or closed; the draw from 1 to 12 becomes an index
      // from 0 to 11.
      s.SecteurIncendi = Tirage(random, 1, 12) - 1;
      feu = true;
    }
  }
  // Runs in the week of a fire too, leaving the counter at 1, so the next draw comes 31 weeks
  // after that fire.
  s.DernierIncendi += 1;
  return feu;
}

// Wildlife grows 4 % a week in a full sector and shrinks as trees go missing. From 50 with
// facteurReproduction 20, a full sector gives 52 and an empty one 40; a higher factor speeds the
// decline.
void Faune(ForestState& s) {
  const float reproduction = static_cast<float>(s.facteurReproduction);
  for (std::size_t i = 0; i < kSecteurs; ++i) {
    float& f = s.FauneParSecteur[i];
    // The division is between integers, so this steps from 0 to 84, one step per 5900 missing
    // trees.
    const float q = static_cast<float>((kArbresMax - s.nombreArbreSecteur[i]) / 5900);
    f = f + ((f * reproduction / 100 / 28) * q + (f * -10) / 100) * -0.4f;
    // The change is proportional to the value, so a sector at 0 could never recover; the floor of
    // 1 prevents that.
    f = std::clamp(f, 1.0f, 100.0f);
  }
}

void Température(ForestState& s, const ForestBonusWeeks& bonus) {
  // Emissions of 80 with a divisor of 10000 warm by 0.008 a week. Negative emissions cool, but not
  // below 15.
  s.température = std::max(15.0f, s.température + s.EmissionDeCo2 / bonus.diviseurRéchauffement);
}

// Couper runs before Pousser, so trees maturing this week can't be cut until the next, and Pousser
// must empty the newest slot before PlanterHebdo fills it. InfluenceDuMarché still sees last
// week's price, while NouveauPrix needs the shortage just updated. A lack of trees is reported,
// but the week runs to its end.
WeekEvents AvancerSemaine(ForestState& s, Random& random, const ForestContext& context) {
  WeekEvents events;
  Revenu(s, random, context);
  events.manqueArbres = !OuvrirSecteur(s, random);
  Couper(s);
  Pousser(s);
  PlanterHebdo(s);
  InfluenceDuMarché(s);
  ManqueDuMarché(s);
  NouveauPrix(s);
  events.incendie = VérifierIncendie(s, random, context.tutorial);
  Faune(s);
  Température(s, context.bonus);
  return events;
}

// Companies move one step at a time between bad, neutral and good, and the sum of the three counts
// never changes. Cycles are not cut short: a gain of 27 runs 7 cycles of 4, so 21 neutral become
// good and 7 bad become neutral.
void EvolutionInfluence(ForestState& s, int évolution) {
  // The limit ensures there is always a company left to move; without it the loop could spin
  // forever with both counts at zero.
  int n = std::min(std::max(évolution, 0), s.EntrepriseNeutre + s.EntrepriseMauvais);
  while (n > 0) {
    for (int k = 0; k < 3; ++k)
      if (s.EntrepriseNeutre > 0) {
        --s.EntrepriseNeutre;
        ++s.EntrepriseOk;
        --n;
      }
    if (s.EntrepriseMauvais > 0) {
      --s.EntrepriseMauvais;
      ++s.EntrepriseNeutre;
      --n;
    }
  }
  // Each loss cycle turns up to 4 neutral companies bad and 1 good one neutral: a loss of 14 takes
  // 3 cycles, 15 moves.
  int m = std::min(std::max(-évolution, 0), s.EntrepriseNeutre + s.EntrepriseOk);
  while (m > 0) {
    for (int k = 0; k < 4; ++k)
      if (s.EntrepriseNeutre > 0) {
        --s.EntrepriseNeutre;
        ++s.EntrepriseMauvais;
        --m;
      }
    if (s.EntrepriseOk > 0) {
      --s.EntrepriseOk;
      ++s.EntrepriseNeutre;
      --m;
    }
  }
}

float InfluenceDesEntreprises(const ForestState& s) {
  // A neutral company weighs a quarter of a good one. The starting 20, 9900 and 80 give 20 + 2475
  // - 80 = 2415, an influence of 24.
  const int net = s.EntrepriseOk + s.EntrepriseNeutre / 4 - s.EntrepriseMauvais;
  return std::max(0.0f, RoundHalfEvenF(static_cast<float>(net) / 100));
}

// Needs a demand of at least 1. At the largest saved planting, 10 million, the product is a
// billion and still fits an int.
int Durabilité(const ForestState& s) { return std::min(100, 100 * s.arbresPlantésHebdo / s.demandeNormalHebdo); }

int FauneMoyenne(const ForestState& s) {
  int somme = 0;
  // Each sector is cut to a whole number before averaging, so twelve sectors at 50.9 average 50.
  for (float f : s.FauneParSecteur) somme += Tronqué(f);
  return somme / kSecteurs;
}

namespace {

long long ArbresDebout(const ForestState& s) {
  long long arbres = 0;
  for (int n : s.nombreArbreSecteur) arbres += n;
  return arbres;
}

}  // namespace

// Trees give at most 95 points, reached at 5.7 million of the 6 million possible, and wildlife at
// most 8, reached at an average of 53. Neither reaches 100 alone.
float EtatForêt(const ForestState& s, int fauneMoyenne) {
  const long long arbres = ArbresDebout(s);
  const float faune = std::min(static_cast<float>(fauneMoyenne) / 6.6f, 8.0f);
  return std::min(100.0f, faune + std::min(static_cast<float>(arbres) / 60000, 95.0f));
}

void AllumerIncendie(ForestState& s, ForestRecords& records) {
  s.IncendiEnCours = true;
  // A count edited up to the largest stored number stays there.
  if (records.incendies < std::numeric_limits<int>::max()) records.incendies += 1;
}

void RecomputeInfluence(ForestState& s) { s.Influence = InfluenceDesEntreprises(s); }

// The income inside AvancerSemaine uses the influence of the week before; it is derived again only
// after the market and must be fresh for the test against 10.
WeekEvents ForestWeek(ForestState& s, ForestRecords& records, Random& random, const ForestContext& context) {
  s.Semaine += 1;
  WeekEvents events = AvancerSemaine(s, random, context);
  if (events.incendie) AllumerIncendie(s, records);
  RecomputeInfluence(s);
  events.perduInfluence = s.Influence < 10;
  const int faune = FauneMoyenne(s);
  records.pireFaune = std::min(records.pireFaune, faune);
  s.EtatDeLaForêt = EtatForêt(s, faune);
  // The record keeps the state as the top bar shows it, to one decimal.
  records.pireEtat = std::min(records.pireEtat, RoundHalfEvenF(s.EtatDeLaForêt * 10) / 10);
  return events;
}

// The state is a copy and the records are discarded, so the running game is untouched, but
// `random` is the caller's and advances.
ForestState ForestAfter(ForestState s, Random& random, const ForestContext& context, int weeks) {
  ForestRecords records;
  for (int week = 0; week < weeks; ++week)
    if (ForestWeek(s, records, random, context).incendie) PerteIncendie(s, -40);
  return s;
}

// The forest state and influence are read as last stored; sustainability, trees and wildlife are
// computed at the call.
std::vector<std::pair<std::string, float>> ForestFigures(const ForestState& s) {
  return {{"EtatDeLaForêt", s.EtatDeLaForêt},
          {"Influence", s.Influence},
          {"Durabilité", static_cast<float>(Durabilité(s))},
          {"PrixArbre", s.PrixArbre},
          {"Arbres", static_cast<float>(ArbresDebout(s))},
          {"Faune", static_cast<float>(FauneMoyenne(s))},
          {"Température", s.température}};
}

bool ForêtGagnée(const ForestState& s) {
  // The division cuts: planting 19999 for a demand of 20000 gives 99 and does not win.
  return s.EtatDeLaForêt > 99.5f && 100 * s.arbresPlantésHebdo / s.demandeNormalHebdo >= 100;
}

void AppliquerAction(ForestState& s, const ActionChanges& changes) {
  // The week divides by the demand (the share cut, the sustainability): it stays at 1 or more,
  // as a resumed game's does.
  s.demandeNormalHebdo = std::max(1, s.demandeNormalHebdo + Tronqué(s.facteurDifficulté * static_cast<float>(changes.demande)));
  s.arbresPlantésHebdo += Tronqué(s.facteurDifficulté * static_cast<float>(changes.plantés));
  s.RisqueIncendi += changes.risque;
  EvolutionInfluence(s, changes.entreprises);
}

// Burns adult trees only and takes the same number off the sector's total. `diviseur` must be
// negative: with 400000 adults and size 8, -40 leaves 320000 and -400 leaves 392000.
void PerteIncendie(ForestState& s, int diviseur) {
  const auto u = static_cast<std::size_t>(s.SecteurIncendi);
  const int avant = s.nombreArbreAdult[u];
  const int après = Tronqué((1 + static_cast<float>(s.TailleIncendi) / static_cast<float>(diviseur)) * static_cast<float>(avant));
  s.nombreArbreSecteur[u] += après - avant;
  s.nombreArbreAdult[u] = après;
}

int EspècesDisparues(int pireFaune, float température) {
  // A worst wildlife of 40 at 17 degrees gives 60 * 1 = 60; at 15 degrees the result is 0 whatever
  // the wildlife.
  return RoundHalfEven(static_cast<float>(100 - pireFaune) * ((température - 15) * 0.5f));
}

int ScoreForêt(const ScoreInputs& in) {
  // Each week played costs a point until this part reaches its floor of 10.
  const float a = std::max(10.0f, in.influence / 2.1f + static_cast<float>(650 - in.semaine));
  const float b = std::max(-60.0f, static_cast<float>(200 - in.espèces) + a);
  const int c = (100 - Tronqué(in.pireEtat)) / 2;
  // The temperature part is worth 100 at 17.5 degrees and loses 50 per degree, and each fire costs
  // one point.
  float brut = ((in.température - 17.5f) * -50 + 100) + (b + static_cast<float>(c)) + static_cast<float>(55 - in.incendies);
  return RoundHalfEven(std::max(10.0f, WinPanel::ScaleByDifficulty(brut, in.difficulté)));
}

}  // namespace bv
