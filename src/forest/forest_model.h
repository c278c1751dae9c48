// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "forest/forest_state.h"
#include "forest/forest_tables.h"
#include "shared/forecast.h"
#include "shared/turn_context.h"

namespace bv {

class Random;

// What the week needs from outside the forest; no fire breaks out during the tutorial.
using ForestContext = TurnContext<ForestBonusWeeks>;

// The worst the game has been and the fires it had, kept for the win's statistics and score
// ("PireEtatFaune", "GagnéPireEtat", "Gagné_Incendi").
struct ForestRecords {
  int pireFaune = 100;
  float pireEtat = 100;
  int incendies = 0;
};

// What happened during a week that the scene must show.
struct WeekEvents {
  bool manqueArbres = false;    // every sector open and the adult trees below the demand: lost
  bool incendie = false;        // a fire broke out (its size and sector are in the state)
  bool perduInfluence = false;  // the influence fell below 10: lost
};

// One whole week of the forest: the week number, the week's evolution (AvancerSemaine), the
// influence, the forest state and the records. The scene, the forecast and the balance tool
// all run their weeks through it.
WeekEvents ForestWeek(ForestState& s, ForestRecords& records, Random& random, const ForestContext& context);

// The week's evolution, from the income to the temperature, with the draws in the order the
// week makes them: income, sector to open, fire.
WeekEvents AvancerSemaine(ForestState& s, Random& random, const ForestContext& context);
// A fire breaks out: it waits for the player's answer and counts among the game's fires.
void AllumerIncendie(ForestState& s, ForestRecords& records);
// The influence the companies give, derived again after anything that moved them.
void RecomputeInfluence(ForestState& s);

// The steps of the week, in the order AvancerSemaine runs them.
void Revenu(ForestState& s, Random& random, const ForestContext& context);
// Opens a closed sector when the open ones cannot meet the demand; false when every sector is
// already open and the adult trees fall short.
bool OuvrirSecteur(ForestState& s, Random& random);
void Couper(ForestState& s);
void Pousser(ForestState& s);
void PlanterHebdo(ForestState& s);
// The supply score of the market this week (at most 100).
float ScoreOffre(const ForestState& s);
void InfluenceDuMarché(ForestState& s);
void ManqueDuMarché(ForestState& s);
void NouveauPrix(ForestState& s);
// How many numbers the fire draw picks from once a fire may come: one of them lights it.
int TiragesIncendie(const ForestState& s);
// True when a fire breaks out; it then draws its size and sector into the state.
bool VérifierIncendie(ForestState& s, Random& random, bool tutoEnCours);
void Faune(ForestState& s);
void Température(ForestState& s, const ForestBonusWeeks& bonus);

// Moves companies towards the player (positive) or away (negative), in whole cycles.
void EvolutionInfluence(ForestState& s, int évolution);
// The influence the company counts give, a whole number from 0 to 100.
float InfluenceDesEntreprises(const ForestState& s);
// The share of the demand that the weekly planting covers, at most 100.
int Durabilité(const ForestState& s);
// The average wildlife, as the worst-wildlife record keeps it.
int FauneMoyenne(const ForestState& s);
// The forest state in percent from the average wildlife and the trees standing.
float EtatForêt(const ForestState& s, int fauneMoyenne);
// The forest `weeks` weeks after `s`, with nothing bought, fires left to burn and the weeks'
// draws taken from `random`, each week run as the game runs it: the forecast of the action
// panel.
ForestState ForestAfter(ForestState s, Random& random, const ForestContext& context, int weeks);
// The odds that risky action `référence` succeeds.
RiskyOdds ForestRiskyOdds(const ForestTables& tables, int référence);

// The figures the logbook keeps of a week, by name.
std::vector<std::pair<std::string, float>> ForestFigures(const ForestState& s);
// The week's win: the forest above 99.5 % while planting matches the demand.
bool ForêtGagnée(const ForestState& s);

// Plants trees at once into the open sectors.
void PlantArbre(ForestState& s, int nbrArbresPlantés);

void AppliquerAction(ForestState& s, const ActionChanges& changes);

// Draws and applies the outcome of risky action `référence` (`coeff` 1 plain, 2 after a
// video); returns the key of the text that tells the outcome, empty when none is shown.
std::string CalculRisqué(const ForestTables& tables, ForestState& s, Random& random, int référence, int coeff);

// The trees a fire leaves in its sector: `diviseur` -400 when put out, -40 when left to burn.
void PerteIncendie(ForestState& s, int diviseur);

// The end of a won game.
int EspècesDisparues(int pireFaune, float température);
struct ScoreInputs {
  float température = 15;
  float influence = 0;
  int semaine = 0;
  int espèces = 0;
  float pireEtat = 100;
  int incendies = 0;
  int difficulté = 1;
};
int ScoreForêt(const ScoreInputs& in);

}  // namespace bv
