// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forest/forest_state.h"
#include "shared/catalogue_table.h"

namespace bv {

// One outcome of a risky action, told by the text `texte`.
struct ForestOutcome {
  std::string texte;
  int Dollar = 0;
  float baissePrix = 0;  // the tree price falls by that much, never below 2
  float PrixArbre = 0;   // added to the tree price
  std::optional<float> prixAuPlus;  // then a tree price above it falls back to it
  int influence = 0;     // companies won over (negative: lost)
  float EmissionDeCo2 = 0;
  int facteurReproduction = 0;
  int plante = 0;        // young trees planted at once in the open sectors
  int demandeNormalHebdo = 0;
};

// The four changes an action of the catalogue makes when bought.
struct ActionChanges {
  int demande = 0;
  int plantés = 0;
  int entreprises = 0;
  int risque = 0;
};

struct ForestAction {
  EntréeCatalogue entrée;
  ActionChanges changements;  // a general or simple action
  // A risky action: its draw and outcomes. With `tiers`, a third draw below 3 (below 6 after a
  // video) keeps the success on these values and gives the best outcome on the others; without,
  // the best outcome, where there is one, replaces the success on 1 draw in 10 (1 in 5).
  TirageRisqué tirage;
  std::vector<int> tiers;
  ForestOutcome échec, succès;
  std::optional<ForestOutcome> meilleur;
};

// The start of a new game on one difficulty.
struct ForestStart {
  float facteurDifficulté = 1;
  int demandeNormalHebdo = 20000;
  int RisqueIncendi = 10;
  int facteurReproduction = 20;
  float EmissionDeCo2 = 80;
  int adultes = 482000;
  int arbres = kArbresMax;
};

// What a bonus does while the weeks pass; the values of no bonus change nothing.
struct ForestBonusWeeks {
  int dollarUnSur = 0;              // one more dollar a week on 1 draw in that many; 0: never
  float diviseurRéchauffement = 10000;  // the emissions are divided by it into the week's warming
};

struct ForestBonus {
  std::vector<std::pair<int ForestState::*, int>> ajouts;
  std::vector<std::pair<int ForestState::*, float>> facteurs;  // a count keeps its whole part
  ForestBonusWeeks semaines;
};

// The numbers of the forest game a designer tunes, read from data/games/forest.xml.
struct ForestTables : TableDActions<ForestAction> {
  static constexpr const char* kFichier = "games/forest.xml";
  // The tabs of the action panel, in their order on the panel.
  static const std::vector<std::string>& Onglets();

  std::array<ForestStart, 3> départs;  // by difficulty: 0 easy, 1 normal, 2 hard
  std::array<ForestBonus, 8> bonus;

  // The start of a game on a stored difficulty (any other than 0 and 2 plays normal).
  const ForestStart& Départ(int difficulté) const;
  // The effects of a bonus during the weeks; no bonus (a number out of range) changes nothing.
  ForestBonusWeeks BonusSemaines(int bonus) const;
};

// Throws a ContentError "SOURCE:LINE: what" on anything missing, malformed or unknown.
ForestTables ParseForestTables(const std::string& text, const std::string& source);

}  // namespace bv
