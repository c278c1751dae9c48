#include <algorithm>
#include <cmath>

#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/stored_keys.h"

namespace bv {

void Ocean::Gagner() {
  // A reward or an exchange that lands after the win recomputes again: the game is won once.
  if (gagné_) return;
  gagné_ = true;
  Preferences& p = engine().prefs();
  Show(Go_Gagner, true);
  StopAllRoutines();
  Vitesse1();

  const std::string I1 = OneDecimal(Influence);
  if (txt_Influence) txt_Influence->text = I1 + " %";

  const float warming = température - 17.5f;
  const float pireFaune = p.GetFloat(keys::kPireEtatFaune);
  const float pireOcéan = p.GetFloat(keys::kPireEtatOcéan);
  const int espèces = RoundHalfEven(warming * (80.0f - pireFaune) / 3.0f);
  const int difficulty = p.GetInt(keys::kDificulté);

  std::string stats = T("Gagné_Temp") + std::to_string(Jour) + " " + str_jour;
  auto line = [&stats](std::initializer_list<std::string> pieces) {
    stats += '\n';
    for (const std::string& piece : pieces) stats += piece;
  };
  line({T("Influ"), ": ", I1, "% ;"});
  line({T("Gagné_DollarDépensé"), std::to_string(p.GetInt(keys::kDollarDépensés)), ";"});
  line({T("Gagné_PireEtat"), ShortestFloat(pireOcéan), "%;"});
  line({T("Gagné_Réchauffement"), TwoDecimals(warming), "°C;"});
  line({T("Gagné_PireFaune"), std::to_string(espèces), ";"});
  const char* level = difficulty == 0 ? "Gagné_Simple" : difficulty == 1 ? "Gagné_Normal" : difficulty == 2 ? "Gagné_Dur" : nullptr;
  if (level) line({T("Gagné_Difficulté"), T(level), ";"});
  if (txt_Gagné_Stats) txt_Gagné_Stats->text = stats;

  const float W = std::trunc(pireOcéan);
  float raw = static_cast<float>(200 - espèces) + std::max(Influence / 2.1f + static_cast<float>(350 - Jour), 10.0f) + W +
              (warming * -50.0f + 180.0f);
  float s = std::max(raw, 10.0f);
  if (difficulty == 0) s *= 0.75f;
  if (difficulty == 2) s *= 1.25f;
  Score = RoundHalfEven(s);

  StartRoutine(Étoile(Score));
  if (p.GetInt(keys::kBestOceanScore) < Score) {
    Show(Go_BestScore, true);
    langue.ChangerText("BestScore", TextOn(Go_BestScore));
    p.SetInt(keys::kBestOceanScore, Score);
  } else {
    Show(Go_BestScore, false);
  }
  p.SetString(keys::kCharger, keys::kFalse);
  if (txt_Gagné_Score) txt_Gagné_Score->text = T("Score") + std::to_string(Score);
  Show(Go_Initiative, false);
  panneaux.information.Close();
  p.SetInt(keys::kPartieOcéanGagnée, p.GetInt(keys::kPartieOcéanGagnée) + 1);
  Récompense(static_cast<int>(std::trunc(s)), espèces);
}

Routine Ocean::Étoile(int Score) {
  auto light = [](Animator* star) {
    if (star) star->SetBool("Activer", true);
  };
  light(Etoile1);
  co_await WaitGame(0.7);
  if (Score > 70) light(Etoile2);
  co_await WaitGame(0.7);
  if (Score > 140) light(Etoile3);
  co_await WaitGame(0.7);
  if (Score > 230) light(Etoile4);
  co_await WaitGame(0.7);
  if (Score > 300) light(Etoile5);
}

void Ocean::Récompense(int score, int espèces) {
  Preferences& p = engine().prefs();
  auto unlock = [&p](int n) { p.SetString(Numbered("Bonus_Océan_", n), keys::kTrue); };
  const int won = p.GetInt(keys::kPartieOcéanGagnée);
  if (espèces <= 30) unlock(0);
  if (won >= 25) unlock(1);
  if (won >= 100) unlock(2);
  if (espèces >= 100) unlock(3);
  if (température - 17.5f <= 1.5f) unlock(4);
  if (score >= 400 && p.GetInt(keys::kDificulté) == 2) unlock(6);
  if (Jour <= 125) unlock(7);
}

void Ocean::AdWinDollars() {
  argent.Reward(*this, Dollar, [this] { Calcul(); });
  Click(Ref);
}

Routine Ocean::Rewarding() { return argent.Rewarding(); }

void Ocean::AfficherPlusArgent() {
  argent.Open(engine().prefs());
  Pause();
}

void Ocean::CacherPlusArgent() {
  argent.Close();
  Vitesse1();
}

void Ocean::EchangeOrContreDollar() { argent.Exchange(*this, Dollar, TutoEnCours, [this] { Calcul(); }); }

Routine Ocean::PasAssezOr() { return argent.PasAssezOr(); }

}  // namespace bv
