// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ocean/ocean_state.h"
#include "shared/catalogue_table.h"

namespace bv {

class DataElement;

// Amounts added to the gauges of the ocean, each named in the data file by its stored name.
struct OceanChanges {
  std::vector<std::pair<float OceanState::*, float>> jauges;
  int Dollar = 0;
  // Adds every amount, multiplied by `échelle` (the difficulty's scale of an action's effects).
  void Appliquer(OceanState& s, float échelle = 1) const;
};

// The stored name of a gauge ("Polution", "OpinionPublic"), or "" for a field that is none.
const char* NomDeJauge(float OceanState::*champ);

struct OceanAction {
  EntréeCatalogue entrée;
  OceanChanges effets;  // a simple or influence action: added scaled by the difficulty
  // A risky action: its draw and outcomes, added unscaled; the best one, where there is one,
  // replaces the success on a second draw.
  TirageRisqué tirage;
  OceanChanges échec, succès;
  std::optional<OceanChanges> meilleur;
};

struct OceanInitiative {
  int prix = 0;
  OceanChanges financée, refusée;
};

// What a bonus does while the days pass; the values of no bonus change nothing.
struct OceanBonusDays {
  float pêche = 1;        // the weight of the fishing's toll on a fauna of 30 or more
  float réchauffement = 1;  // the weight of the day's warming
  int dollarUnSur = 0;    // one more dollar a day on 1 draw in that many; 0: never
};

struct OceanBonus {
  OceanChanges ajout;
  std::vector<std::pair<float OceanState::*, float>> facteurs;
  OceanBonusDays jours;
};

// The numbers of the ocean game a designer tunes, read from data/games/ocean.xml.
struct OceanTables : TableDActions<OceanAction> {
  static constexpr const char* kFichier = "games/ocean.xml";
  // The tabs of the action panel, in their order on the panel.
  static const std::vector<std::string>& Onglets();

  std::array<OceanInitiative, 5> initiatives;
  std::array<OceanState, 3> départs;  // by difficulty: 0 easy, 1 normal, 2 hard
  std::array<OceanBonus, 8> bonus;

  // The start of a game on a stored difficulty (any other than 0 and 2 plays normal).
  const OceanState& Départ(int difficulté) const;
  // The effects of a stored bonus during the days; no bonus (-1, or a number out of range)
  // changes nothing.
  OceanBonusDays BonusJours(int bonus) const;
};

// Throws a ContentError "SOURCE:LINE: what" on anything missing, malformed or unknown.
OceanTables ParseOceanTables(const std::string& text, const std::string& source);

}  // namespace bv
