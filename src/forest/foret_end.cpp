#include "forest/foret_main_script.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

// Fires.

void ForetMainScript::DébutIncendi() {
  Pause();
  langue.ChangerText("TitreIncendi", txt_TitreIncendi);
  Show(go_Incendi, true);
  Put(txt_Incendi, T("Incendi_1") + std::to_string(forêt.SecteurIncendi + 1) + T("Incendi_2") +
                       std::to_string(forêt.TailleIncendi) + T("Incendi_3"));
  Show(go_PasAssezArgentIncendi, false);
  Preferences& p = engine().prefs();
  p.SetInt(keys::kGagnéIncendi, p.GetInt(keys::kGagnéIncendi) + 1);
  Put(txt_CoûtIncendie, std::to_string(forêt.TailleIncendi) + "$");
}

void ForetMainScript::EteindreIncendi() {
  if (forêt.Dollar < forêt.TailleIncendi) {
    StartRoutine(SpawnAndDestroy(go_PasAssezArgentIncendi));
    return;
  }
  PerteIncendie(forêt, -400);
  forêt.Dollar -= forêt.TailleIncendi;
  Preferences& p = engine().prefs();
  p.SetInt(keys::kDollarDépensés, p.GetInt(keys::kDollarDépensés) + forêt.TailleIncendi);
  FinIncendie();
}

void ForetMainScript::NePasEteindreIncendi() {
  PerteIncendie(forêt, -40);
  FinIncendie();
}

void ForetMainScript::FinIncendie() {
  Show(go_Incendi, false);
  Vitesse1();
}

Routine ForetMainScript::SpawnAndDestroy(SceneObject* go) {
  Show(go, true);
  co_await WaitReal(2);
  Show(go, false);
}

// End of game.

std::string ForetMainScript::Statistiques(int espèces) const {
  const Preferences& p = engine().prefs();
  std::string stats = T("Gagné_Temp") + std::to_string(forêt.Semaine) + " " + str_Semaine + ";";
  auto line = [&stats](std::initializer_list<std::string> pieces) {
    stats += '\n';
    for (const std::string& piece : pieces) stats += piece;
  };
  line({T("Influence"), ": ", OneDecimal(forêt.Influence), ";"});
  line({T("Gagné_DollarDépensé"), std::to_string(p.GetInt(keys::kDollarDépensés)), ";"});
  line({T("Gagné_PireEtat"), ShortestFloat(p.GetFloat(keys::kGagnéPireEtat)), ";"});
  line({T("Gagné_Réchauffement"), TwoDecimals(forêt.température - 15), "°C;"});
  line({T("Gagné_PireFaune"), std::to_string(espèces), ";"});
  line({T("Gagné_Incendi"), std::to_string(p.GetInt(keys::kGagnéIncendi)), ";"});
  const int difficulté = p.GetInt(keys::kDificulté);
  const char* niveau = difficulté == 0 ? "Gagné_Simple" : difficulté == 1 ? "Gagné_Normal" : difficulté == 2 ? "Gagné_Dur" : nullptr;
  if (niveau) line({T("Gagné_Difficulté"), T(niveau), ";"});
  return stats;
}

void ForetMainScript::Gagné() {
  // A reward or an exchange after the win recomputes again: the game is won once.
  if (gagné_) return;
  gagné_ = true;
  langue.ChangerText("Gagné_Titre", txt_Gagné_Titre);
  Show(Go_Gagner, true);
  StopAllRoutines();
  Vitesse1();

  Preferences& p = engine().prefs();
  const int espèces = EspècesDisparues(p.GetInt(keys::kPireEtatFaune), forêt.température);
  Put(txt_Gagné_Stats, Statistiques(espèces));
  Score = ScoreForêt({forêt.température, forêt.Influence, forêt.Semaine, espèces, p.GetFloat(keys::kGagnéPireEtat),
                      p.GetInt(keys::kGagnéIncendi), p.GetInt(keys::kDificulté)});
  StartRoutine(Étoile(Score));
  const bool meilleur = p.GetInt(keys::kBestForêtScore) < Score;
  Show(Go_BestScore, meilleur);
  if (meilleur) {
    langue.ChangerText("BestScore", TextOn(Go_BestScore, "Text"));
    p.SetInt(keys::kBestForêtScore, Score);
  }
  p.SetString(keys::kCharger, keys::kFalse);
  Put(txt_Gagné_Score, T("Score") + std::to_string(Score));
  Show(go_Incendi, false);
  Show(Infos, false);
  Récompense(Score, espèces);
}

Routine ForetMainScript::Étoile(int Score) {
  static constexpr int kSeuils[] = {70, 140, 230, 300};
  auto allumer = [this](std::size_t i) {
    if (i < Etoiles.size() && Etoiles[i]) Etoiles[i]->SetBool("Activer", true);
  };
  allumer(0);
  for (std::size_t i = 0; i < 4; ++i) {
    co_await WaitGame(0.7);
    if (Score > kSeuils[i]) allumer(i + 1);
  }
}

void ForetMainScript::Récompense([[maybe_unused]] int score, int espèceDisparus) {
  Preferences& p = engine().prefs();
  auto débloquer = [&p](int n) { p.SetString(Numbered("Bonus_Forêt_", n), keys::kTrue); };
  if (p.GetInt(keys::kDificulté) == 2) débloquer(0);
  if (forêt.Influence > 80) débloquer(1);
  const int gagnées = p.GetInt(keys::kPartiesGagnésForêt) + 1;
  p.SetInt(keys::kPartiesGagnésForêt, gagnées);
  if (gagnées >= 26) débloquer(3);
  if (gagnées >= 101) débloquer(5);
  if (espèceDisparus <= 25) débloquer(4);
  if (p.GetInt(keys::kGagnéIncendi) <= 35) débloquer(6);
  if (forêt.température - 15 <= 1.5f) débloquer(7);
}

// Dollars, gold and videos.

void ForetMainScript::AdWinDollars() {
  if (CanRewardPlayer) {
    forêt.Dollar += 5;
    Calcul();
    CanRewardPlayer = false;
    StartRoutine(Rewarding());
  }
  Click(RefAction);
}

Routine ForetMainScript::Rewarding() {
  co_await WaitReal(0.5);
  CanRewardPlayer = true;
}

void ForetMainScript::AfficherPlusArgent() {
  Show(Go_PlusArgent, true);
  Show(Go_PlusArgent_PasAssez, false);
  Put(txt_NbrOr, std::to_string(engine().prefs().GetInt(keys::kOr)));
  Pause();
}

void ForetMainScript::CacherPlusArgent() {
  Show(Go_PlusArgent, false);
  Vitesse1();
}

void ForetMainScript::EchangeOrContreDollar() {
  Preferences& p = engine().prefs();
  if (p.GetInt(keys::kOr) <= 0) {
    StartRoutine(PasAssezOr());
    return;
  }
  p.SetInt(keys::kOr, p.GetInt(keys::kOr) - 1);
  forêt.Dollar += 5;
  Put(txt_NbrOr, std::to_string(p.GetInt(keys::kOr)));
  Calcul();
}

Routine ForetMainScript::PasAssezOr() {
  Show(Go_PlusArgent_PasAssez, true);
  co_await WaitReal(1);
  Show(Go_PlusArgent_PasAssez, false);
}

}  // namespace bv
