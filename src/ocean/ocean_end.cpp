// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"

namespace bv {

// Pairs each loss of points with the key of its advice. For 20 species, 130 days, a worst state of
// 60.7 and 0.5 degrees the losses are 20, 30, 40 and 25. Days up to the hundredth cost nothing.
const char* Ocean::ConseilVictoire(int espèces, int jours, float pireOcéan, float réchauffement) {
  // Points each figure took off the score, against a quick win of a hundred days.
  const std::pair<float, const char*> pertes[] = {
      {static_cast<float>(espèces), "Conseil_Espèces"},
      {static_cast<float>(std::max(0, jours - 100)), "Conseil_Vitesse"},
      {100 - std::trunc(pireOcéan), "Conseil_PireEtat"},
      {50 * réchauffement, "Conseil_Climat"},
  };
  return PlusGrossePerte(pertes);
}

void Ocean::Gagner() {
  // Everything that counts a win, from the score to the number of games won, sits behind this test
  // and is skipped when it answers false.
  if (!BeginWin()) return;
  Preferences& p = engine().prefs();

  if (txt_Influence) txt_Influence->text = Pourcent(state.Influence);

  const float warming = state.température - kTempératureDépart;
  const float pireFaune = p.GetFloat(keys::kPireEtatFaune);
  const float pireOcéan = p.GetFloat(keys::kPireEtatOcéan);
  // With 1.5 degrees of warming and a worst fauna of 20, this gives 1.5 * 60 / 3 = 30 species.
  const int espèces = RoundHalfEven(warming * (80.0f - pireFaune) / 3.0f);
  const int difficulty = p.GetInt(keys::kDificulté);

  // One figure a line, written as the player's language writes numbers, days and units.
  std::vector<std::string> stats = {
      T("Gagné_Temp") + Counted(state.Jour, T("Gagné_Jour"), T("Gagné_Jours"), texts.currentLanguage),
      T("Gagné_Influence") + Pourcent(state.Influence),
      T("Gagné_DollarDépensé") + std::to_string(p.GetInt(keys::kDollarDépensés)),
      T("Gagné_PireEtat") + bv::Pourcent(ShortestFloat(pireOcéan), texts.currentLanguage),
      T("Gagné_Réchauffement") + bv::Degrees(TwoDecimals(warming), texts.currentLanguage),
      T("Gagné_PireFaune") + std::to_string(espèces),
  };
  if (auto level = WinPanel::DifficultyLine(texts, difficulty, "")) stats.push_back(*level);
  victoire.SetStats(stats);

  const float W = std::trunc(pireOcéan);
  // The inner floor of 10 keeps a very long game from taking ever more points. With 30 species,
  // Influence 84, day 150, a worst state of 50 and 1.5 degrees: 170 + 240 + 50 + 105 = 565.
  float raw = static_cast<float>(200 - espèces) + std::max(state.Influence / 2.1f + static_cast<float>(350 - state.Jour), 10.0f) + W +
              (warming * -50.0f + 180.0f);
  const float s = WinPanel::ScaleByDifficulty(std::max(raw, 10.0f), difficulty);
  Score = RoundHalfEven(s);

  AnnounceScore(keys::kBestOceanScore, ConseilVictoire(espèces, state.Jour, pireOcéan, warming));
  Show(Go_Initiative, false);
  // Added before Récompense, which reads this count, so the twenty-fifth win opens its bonus at
  // once.
  p.AddInt(keys::kPartieOcéanGagnée, 1);
  Récompense(static_cast<int>(std::trunc(s)), espèces);
}

// The tests are independent, so one win can open several bonuses. Some look at this game alone and
// others at the total of games won.
void Ocean::Récompense(int score, int espèces) {
  Preferences& p = engine().prefs();
  auto unlock = [&p](int n) { p.SetString(Numbered("Bonus_Océan_", n), keys::kTrue); };
  const int won = p.GetInt(keys::kPartieOcéanGagnée);
  if (espèces <= 30) unlock(0);
  if (won >= 25) unlock(1);
  if (won >= 100) unlock(2);
  if (espèces >= 100) unlock(3);
  if (state.température - kTempératureDépart <= 1.5f) unlock(4);
  if (score >= 400 && p.GetInt(keys::kDificulté) == 2) unlock(6);
  if (state.Jour <= 125) unlock(7);
}

void Ocean::AdWinDollars() {
  // Calcul is passed along so that the new amount of dollars can be settled, shown and saved.
  argent.Reward(*this, state.Dollar, [this] { Calcul(); });
  // The action on display is shown again as it was, a risky one with its own buy button.
  MontrerDeNouveau();
}

}  // namespace bv
