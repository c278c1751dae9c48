// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/forest_state.h"

#include "forest/forest_tables.h"
#include "shared/stored_keys.h"

namespace bv {

// The defaults add up: 36 slots of 500 are 18000 young trees, and with 482000 adults that makes
// 500000. Other arguments should keep the same gap of 18000, or the total won't match its parts.
void StartSectors(ForestState& s, int adultes, int arbres) {
  for (int i = 0; i < kSecteurs; ++i) {
    s.Entamé[i] = i == 0;
    s.nombreArbreAdult[i] = adultes;
    s.nombreArbreSecteur[i] = arbres;
    s.ArbresPlanté[i].fill(500);
    s.FauneParSecteur[i] = 50;
  }
}

void SetUpNewGame(const ForestTables& tables, ForestState& s, int difficulty, int bonus) {
  const ForestStart& d = tables.Départ(difficulty);
  s.demandeNormalHebdo = d.demandeNormalHebdo;
  s.facteurDifficulté = d.facteurDifficulté;
  s.RisqueIncendi = d.RisqueIncendi;
  s.facteurReproduction = d.facteurReproduction;
  s.EmissionDeCo2 = d.EmissionDeCo2;
  StartSectors(s, d.adultes, d.arbres);
  // Any other bonus number ends here, with the difficulty's start already in place.
  if (bonus < 0 || bonus >= static_cast<int>(tables.bonus.size())) return;
  const ForestBonus& b = tables.bonus[static_cast<std::size_t>(bonus)];
  // Additions come before factors, so a factor also scales what was added: 20 with +5 and times 2
  // gives 50, not 45. The scaled value is cut to a whole number.
  for (const auto& [champ, ajout] : b.ajouts) s.*champ += ajout;
  for (const auto& [champ, facteur] : b.facteurs) s.*champ = static_cast<int>(static_cast<float>(s.*champ) * facteur);
}

namespace {

// The values a saved forest may hold: wider than any game reaches, narrow enough that no sum of
// the weeks overflows on a save edited by hand.
constexpr StoredRange kCompte{0, 10'000};  // companies: the three counts share 10000
// Applies to the adults, the total and each young slot separately; it doesn't check that they add
// up.
constexpr StoredRange kSecteur{0, kArbresMax};
constexpr StoredRange kPourcentage{0, 100};
// A billion either way leaves an int more than another billion of headroom.
constexpr StoredRange kGrand{-1'000'000'000, 1'000'000'000};

// The order of the calls is the order of the keys: 13 here, 40 for each of the twelve sectors,
// then 5, which makes 498. Influence and EtatDeLaForêt are left out because ForestWeek derives
// them; facteurDifficulté is not saved either, so a resumed state must get it elsewhere.
SaveRecord<ForestState> MakeRecord() {
  SaveRecord<ForestState> r;
  // The demand's lower limit of 1 matters, because Durabilité and ForêtGagnée divide by it.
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
    // The index is captured by value because the accessors are used after this loop has ended.
    // Their `auto&` parameter lets the same accessor take a constant or a modifiable state.
    r.Int(Numbered("nombreArbreAdult_", i), [u](auto& s) -> auto& { return s.nombreArbreAdult[u]; }, kSecteur)
        .Int(Numbered("nombreArbreSecteur_", i), [u](auto& s) -> auto& { return s.nombreArbreSecteur[u]; }, kSecteur)
        .Float(Numbered("FauneParSecteur_", i), [u](auto& s) -> auto& { return s.FauneParSecteur[u]; }, kPourcentage)
        .Flag(Numbered("Entamé_", i), [u](auto& s) -> auto& { return s.Entamé[u]; });
    for (std::size_t j = 0; j < kÂgesJeunes; ++j)
      r.Int(Numbered("ArbresPlanté_", i, "_" + std::to_string(j)), [u, j](auto& s) -> auto& { return s.ArbresPlanté[u][j]; },
            kSecteur);
  }
  // SecteurIncendi must stay within 0 to 11, since PerteIncendie uses it as an index without
  // checking.
  r.Int("RisqueIncendi", &ForestState::RisqueIncendi, {-1'000'000, 1'000'000})
      .Int("DernierIncendi", &ForestState::DernierIncendi, {0, 10'000'000})
      .Flag("IncendiEnCours", &ForestState::IncendiEnCours)
      .Int("TailleIncendi", &ForestState::TailleIncendi, {0, 9})
      .Int("SecteurIncendi", &ForestState::SecteurIncendi, {0, kSecteurs - 1});
  return r;
}

}  // namespace

// Built at the first call and kept for the rest of the run, so the reference stays valid.
const SaveRecord<ForestState>& ForestRecord() {
  static const SaveRecord<ForestState> record = MakeRecord();
  return record;
}

}  // namespace bv
