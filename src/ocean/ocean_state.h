// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/save_record.h"

namespace bv {

// The water's temperature at the start, and the warming beyond it that loses the game.
inline constexpr float kTempératureDépart = 17.5f;
inline constexpr float kRéchauffementMax = 3;

// The state of a running ocean game as a plain value: the gauges, the day and the dollars.
// The values are the ones the scene starts with, before a new or resumed game overwrites them.
struct OceanState {
  // Derived by the recomputation from the support gauges and the ocean's gauges; at most 100.
  float Influence = 0;
  float Océan = 0;
  float OpinionPublic = 30;
  float ONG = 60;
  float Entreprise = 1;
  // Days since the player last bought a simple action, 0 to 8.
  int DernièreAction = 0;
  float Faune = 48;
  float Polution = 65;
  float FacteurHumain = 70;
  float Pêche = 70;
  float PlastiqueEnMoins = 5;
  float température = kTempératureDépart;
  float EmissionDeCo2 = 80;
  float FacteurDifficulté = 0;
  int Jour = 0;
  int Dollar = 12;
};

// The saved ocean game: the stored keys in the order they are written. The derived gauges are
// not kept (they are derived again after a resume), and the difficulty factor is written once
// by the new game, as it never changes during a game.
const SaveRecord<OceanState>& OceanRecord();
inline constexpr const char* kFacteurDifficultéKey = "FacteurDifficulté";

}  // namespace bv
