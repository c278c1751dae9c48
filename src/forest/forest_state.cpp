// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/forest_state.h"

#include "shared/stored_keys.h"

namespace bv {

// Sets the starting values of a forest and defines how it is saved. SetUpNewGame writes the
// figures of the difficulty, resets the sectors through StartSectors, and lets the bonus adjust
// the result last. ForestRecord ties saved keys to ForestState fields, with the range allowed for
// each number. StartSectors leaves the rest of the state alone, so SetUpNewGame expects a state
// that already holds sensible defaults.
void StartSectors(ForestState& s, int adultes, int arbres) {
  for (int i = 0; i < kSecteurs; ++i) {
    s.Entamé[i] = i == 0;
    s.nombreArbreAdult[i] = adultes;
    s.nombreArbreSecteur[i] = arbres;
    s.ArbresPlanté[i].fill(500);
    s.FauneParSecteur[i] = 50;
  }
}

// InfluenceDuMarché recognises the easy game by comparing the stored factor with exactly 0.9f, so
// a new easy value here must be changed there as well.
float FacteurDifficulté(int difficulty) { return difficulty == 2 ? 1.5f : difficulty == 0 ? 0.9f : 1.0f; }

namespace {

// adultes plus the 36 age slots of 500 that StartSectors fills must equal arbres: 482000 + 18000 =
// 500000, and 432000 + 18000 = 450000 for the hard game.
struct Départ {
  int demande;
  int risque;
  int reproduction;
  float co2;
  int adultes;
  int arbres;
};

// Any difficulty other than 0 or 2 gets the normal figures. The three sets are static, so the
// returned reference stays valid.
const Départ& DépartDe(int difficulty) {
  static const Départ kFacile{13000, 20, 30, 70, 482000, 500000};
  static const Départ kNormal{20000, 10, 20, 80, 482000, 500000};
  static const Départ kDifficile{30000, 7, 15, 90, 432000, 450000};
  return difficulty == 0 ? kFacile : difficulty == 2 ? kDifficile : kNormal;
}

void AppliquerBonus(ForestState& s, int bonus) {
  switch (bonus) {
    case 0: s.arbresPlantésHebdo += 1000; break;
    // The 200 companies come out of the neutral ones, which keeps the three counts at their shared
    // sum.
    case 1: s.EntrepriseOk += 200; s.EntrepriseNeutre -= 200; break;
    case 2: s.Dollar += 3; break;
    // Works on the demand the difficulty has just set: 20000 becomes 16000.
    case 3: s.demandeNormalHebdo = static_cast<int>(static_cast<float>(s.demandeNormalHebdo) * 0.8f); break;
    case 4: s.facteurReproduction += 30; break;
    case 6: s.RisqueIncendi += 40; break;
    default: break;  // 5 and 7 act during the weeks
  }
}

}  // namespace

void SetUpNewGame(ForestState& s, int difficulty, int bonus) {
  const Départ& d = DépartDe(difficulty);
  s.demandeNormalHebdo = d.demande;
  s.facteurDifficulté = FacteurDifficulté(difficulty);
  s.RisqueIncendi = d.risque;
  s.facteurReproduction = d.reproduction;
  s.EmissionDeCo2 = d.co2;
  StartSectors(s, d.adultes, d.arbres);
  // Must come last: the bonus adds to or scales values assigned above, which would otherwise
  // overwrite it.
  AppliquerBonus(s, bonus);
}

namespace {

// The values a saved forest may hold: wider than any game reaches, narrow enough that no sum of
// the weeks overflows on a save edited by hand.
constexpr StoredRange kCompte{0, 10'000};  // companies: the three counts share 10000
// Serves the adult count, the total and each age slot alike, since none of them should pass what a
// sector can hold.
constexpr StoredRange kSecteur{0, kArbresMax};
constexpr StoredRange kPourcentage{0, 100};
constexpr StoredRange kGrand{-1'000'000'000, 1'000'000'000};

// The order of the calls is the order of the keys: 13 game values, 12 sectors of 40 keys, then 5
// fire values, 498 in all. Influence, EtatDeLaForêt and facteurDifficulté have no key here.
SaveRecord<ForestState> MakeRecord() {
  SaveRecord<ForestState> r;
  r.Int("EntrepriseOk", &ForestState::EntrepriseOk, kCompte)
      .Int("EntrepriseNeutre", &ForestState::EntrepriseNeutre, kCompte)
      .Int("EntrepriseMauvais", &ForestState::EntrepriseMauvais, kCompte)
      .Int("demandeNormalHebdo", &ForestState::demandeNormalHebdo, {1, 10'000'000})
      .Float("PrixArbre", &ForestState::PrixArbre, {0, 100})
      .Int("ArbreManque", &ForestState::ArbreManque, {-100'000, 800'000})
      .Int("arbresPlantésHebdo", &ForestState::arbresPlantésHebdo, {0, 10'000'000})
      .Float("PourcentageArbreCoupé", &ForestState::PourcentageArbreCoupé, kPourcentage)
      .Int("Semaine", &ForestState::Semaine, {0, 10'000'000})
      .Int("Dollar", &ForestState::Dollar, kGrand)
      .Float("température", &ForestState::température, {-1000, 1000})
      .Float("EmissionDeCo2", &ForestState::EmissionDeCo2, {-10'000, 10'000})
      .Int("facteurReproduction", &ForestState::facteurReproduction, {-1'000'000, 1'000'000});
  for (int i = 0; i < kSecteurs; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The lambdas outlive this turn of the loop, so they capture the index by value. Their auto&
    // parameter accepts a const state as well as a mutable one.
    r.Int(Numbered("nombreArbreAdult_", i), [u](auto& s) -> auto& { return s.nombreArbreAdult[u]; }, kSecteur)
        .Int(Numbered("nombreArbreSecteur_", i), [u](auto& s) -> auto& { return s.nombreArbreSecteur[u]; }, kSecteur)
        .Float(Numbered("FauneParSecteur_", i), [u](auto& s) -> auto& { return s.FauneParSecteur[u]; }, kPourcentage)
        .Flag(Numbered("Entamé_", i), [u](auto& s) -> auto& { return s.Entamé[u]; });
    for (std::size_t j = 0; j < kÂgesJeunes; ++j)
      r.Int(Numbered("ArbresPlanté_", i, "_" + std::to_string(j)), [u, j](auto& s) -> auto& { return s.ArbresPlanté[u][j]; },
            kSecteur);
  }
  // SecteurIncendi is bounded to 0..11 because PerteIncendie uses it as an array index without a
  // check.
  r.Int("RisqueIncendi", &ForestState::RisqueIncendi, {-1'000'000, 1'000'000})
      .Int("DernierIncendi", &ForestState::DernierIncendi, {0, 10'000'000})
      .Flag("IncendiEnCours", &ForestState::IncendiEnCours)
      .Int("TailleIncendi", &ForestState::TailleIncendi, {0, 9})
      .Int("SecteurIncendi", &ForestState::SecteurIncendi, {0, kSecteurs - 1});
  return r;
}

}  // namespace

// The record is built on the first call and shared by reference afterwards.
const SaveRecord<ForestState>& ForestRecord() {
  static const SaveRecord<ForestState> record = MakeRecord();
  return record;
}

}  // namespace bv
