// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "shared/save_record.h"

namespace bv {

class Random;

inline constexpr int kSecteurs = 12;
inline constexpr int kÂgesJeunes = 36;  // weeks a planted tree takes to become adult
inline constexpr int kArbresMax = 500000;  // trees a sector can hold

// The running forest game as a plain value: the twelve sectors and the game values the scene
// script owns. The week model and the purchases below work on it and on a random source only,
// so the scene, the tests and the balance tool all move the same forest.
struct ForestState {
  std::array<int, kSecteurs> nombreArbreAdult{};
  std::array<int, kSecteurs> nombreArbreSecteur{};
  std::array<std::array<int, kÂgesJeunes>, kSecteurs> ArbresPlanté{};
  std::array<bool, kSecteurs> Entamé{};
  std::array<float, kSecteurs> FauneParSecteur{};

  int Semaine = 0;
  int Dollar = 11;
  int demandeNormalHebdo = 20000;
  float PourcentageArbreCoupé = 100;
  int arbresPlantésHebdo = 50000;
  int ArbreManque = 0;
  float PrixArbre = 3.49f;
  int EntrepriseOk = 20;
  int EntrepriseNeutre = 9900;
  int EntrepriseMauvais = 80;
  float Influence = 0;
  float EtatDeLaForêt = 0;
  float température = 15;
  float EmissionDeCo2 = 80;
  int facteurReproduction = 20;
  int RisqueIncendi = 10;
  int DernierIncendi = 0;
  int TailleIncendi = 0;
  int SecteurIncendi = 0;
  // A fire is waiting for the player's answer: the panel shows until it is put out or left.
  bool IncendiEnCours = false;
  float facteurDifficulté = 1;
};

// Every sector as a game starts: sector 0 open, the others closed, `adultes` adult trees among
// `arbres`, 500 young trees in each age slot, wildlife 50.
void StartSectors(ForestState& s, int adultes = 482000, int arbres = kArbresMax);
struct ForestTables;
// Sets up a new game for a stored difficulty and a chosen bonus (0 to 7; another value has no
// effect): the difficulty's start, then the bonus's additions and factors. Values the tables do
// not name keep what the state held.
void SetUpNewGame(const ForestTables& tables, ForestState& s, int difficulty, int bonus);

// The saved game: 498 keys in the order they are written. The last four (the weeks since the
// last fire and the fire waiting for an answer) came later: a save without them resumes as
// before, with no fire and the wait between fires starting again.
const SaveRecord<ForestState>& ForestRecord();

}  // namespace bv
