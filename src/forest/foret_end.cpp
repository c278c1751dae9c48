// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/foret_main_script.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

// Fires.

void ForetMainScript::DébutIncendi() {
  ForestRecords records = Records();
  AllumerIncendie(forêt, records);
  Keep(records);
  MontrerIncendi();
}

// Also shows again, on a resume, a fire the player had not answered when the game stopped.
void ForetMainScript::MontrerIncendi() {
  Pause();
  texts.ChangerText("TitreIncendi", txt_TitreIncendi);
  Show(go_Incendi, true);
  Put(txt_Incendi, T("Incendi_1") + std::to_string(forêt.SecteurIncendi + 1) + T("Incendi_2") +
                       std::to_string(forêt.TailleIncendi) + T("Incendi_3"));
  Show(go_PasAssezArgentIncendi, false);
  Put(txt_CoûtIncendie, bv::Dollars(forêt.TailleIncendi, texts.currentLanguage));
  // Short of dollars, the panel says by how much and opens the way to more, since the top bar's
  // own button lies under it.
  SceneObject* plus = go_Incendi ? go_Incendi->FindInSubtree("PlusDollarsIncendie") : nullptr;
  const int manque = forêt.TailleIncendi - forêt.Dollar;
  Show(plus, manque > 0);
  if (manque > 0)
    Put(TextOn(plus, "Text"), T("Manque_Avant") + bv::Dollars(manque, texts.currentLanguage) + T("Manque_Après") + T("PlusDollarsIncendie"));
}

void ForetMainScript::PlusArgentIncendie() { AfficherPlusArgent(); }

// The money panel opens over a fire that waits for its answer: closed, it gives the fire back,
// the game still paused.
void ForetMainScript::CacherPlusArgent() {
  GameScript::CacherPlusArgent();
  if (forêt.IncendiEnCours) MontrerIncendi();
}

void ForetMainScript::EteindreIncendi() {
  if (forêt.Dollar < forêt.TailleIncendi) {
    StartRoutine(SpawnAndDestroy(go_PasAssezArgentIncendi));
    return;
  }
  NoterAchat("fire-out", std::to_string(forêt.SecteurIncendi));
  BilanIncendie(true);
  PerteIncendie(forêt, -400);
  forêt.Dollar -= forêt.TailleIncendi;
  Preferences& p = engine().prefs();
  p.AddInt(keys::kDollarDépensés, forêt.TailleIncendi);
  FinIncendie();
}

void ForetMainScript::NePasEteindreIncendi() {
  NoterAchat("fire-left", std::to_string(forêt.SecteurIncendi));
  BilanIncendie(false);
  PerteIncendie(forêt, -40);
  FinIncendie();
}

// The fire's cost and losses are saved at once, with the dollars spent on it.
void ForetMainScript::FinIncendie() {
  // Cleared before Save, otherwise a resumed game would open a fire already answered.
  forêt.IncendiEnCours = false;
  Show(go_Incendi, false);
  Save();
  Vitesse1();
}

// The wait runs in real time because the fire panel has paused the game clock.
Routine ForetMainScript::SpawnAndDestroy(SceneObject* go) { return Notice(go, WaitReal(2)); }

// Says, before the losses are taken, what the answer costs the sector in trees and what putting
// the fire out saves (or would have saved) against letting it burn.
void ForetMainScript::BilanIncendie(bool éteint) {
  auto perte = [this](int diviseur) {
    ForestState après = forêt;
    PerteIncendie(après, diviseur);
    const auto s = static_cast<std::size_t>(forêt.SecteurIncendi);
    return forêt.nombreArbreSecteur[s] - après.nombreArbreSecteur[s];
  };
  const int éteinte = perte(-400);
  const int laissée = perte(-40);
  const int langue = texts.currentLanguage;
  auto nombre = [langue](int n) { return GroupedNumber(std::to_string(n), langue); };
  const std::string tête = T("Secteur") + std::to_string(forêt.SecteurIncendi + 1) + (langue == 0 ? "\u00a0: " : ": ");
  const std::string bilan = éteint ? tête + nombre(éteinte) + T("Bilan_Éteint_1") + nombre(laissée - éteinte) + T("Bilan_Éteint_2")
                                   : tête + nombre(laissée) + T("Bilan_Laissé_1") + nombre(laissée - éteinte) + T("Bilan_Laissé_2");
  Put(TextOn(go_BilanIncendi, "Text"), bilan);
  StartRoutine(Notice(go_BilanIncendi, WaitReal(6)));
}

// End of game.

std::vector<std::string> ForetMainScript::Statistiques(int espèces) const {
  const Preferences& p = engine().prefs();
  // One figure a line, as the ocean writes its own: the language's numbers, units and plurals.
  std::vector<std::string> lignes = {
      T("Gagné_Temp") + Counted(forêt.Semaine, T("Gagné_Semaine"), T("Gagné_Semaines"), texts.currentLanguage),
      T("Gagné_Influence") + bv::Pourcent(OneDecimal(forêt.Influence), texts.currentLanguage),
      T("Gagné_DollarDépensé") + std::to_string(p.GetInt(keys::kDollarDépensés)),
      T("Gagné_PireEtat") + bv::Pourcent(ShortestFloat(p.GetFloat(keys::kGagnéPireEtat)), texts.currentLanguage),
      T("Gagné_Réchauffement") + bv::Degrees(TwoDecimals(forêt.température - 15), texts.currentLanguage),
      T("Gagné_PireFaune") + std::to_string(espèces),
      T("Gagné_Incendi") + std::to_string(p.GetInt(keys::kGagnéIncendi)),
  };
  if (auto niveau = WinPanel::DifficultyLine(texts, p.GetInt(keys::kDificulté), "")) lignes.push_back(*niveau);
  return lignes;
}

const char* ForetMainScript::ConseilVictoire(int espèces, int semaines, float pireEtat, float réchauffement, int incendies) {
  // Points each figure took off the score, against a quick win of two hundred weeks.
  const std::pair<float, const char*> pertes[] = {
      {static_cast<float>(espèces), "Conseil_Espèces"},
      {static_cast<float>(std::max(0, semaines - 200)), "Conseil_Vitesse"},
      {(100 - std::trunc(pireEtat)) / 2, "Conseil_PireEtat"},
      {50 * réchauffement, "Conseil_Climat"},
      {static_cast<float>(incendies), "Conseil_Feux"},
  };
  return PlusGrossePerte(pertes);
}

void ForetMainScript::Gagné() {
  if (!BeginWin()) return;
  texts.ChangerText("Gagné_Titre", victoire.txt_Gagné_Titre);

  Preferences& p = engine().prefs();
  const int espèces = EspècesDisparues(p.GetInt(keys::kPireEtatFaune), forêt.température);
  victoire.SetStats(Statistiques(espèces));
  Score = ScoreForêt({forêt.température, forêt.Influence, forêt.Semaine, espèces, p.GetFloat(keys::kGagnéPireEtat),
                      p.GetInt(keys::kGagnéIncendi), p.GetInt(keys::kDificulté)});
  AnnounceScore(keys::kBestForêtScore, ConseilVictoire(espèces, forêt.Semaine, p.GetFloat(keys::kGagnéPireEtat),
                                                     forêt.température - 15, p.GetInt(keys::kGagnéIncendi)));
  Show(go_Incendi, false);
  Récompense(Score, espèces);
}

void ForetMainScript::Récompense([[maybe_unused]] int score, int espèceDisparus) {
  Preferences& p = engine().prefs();
  auto débloquer = [&p](int n) { p.SetString(Numbered("Bonus_Forêt_", n), keys::kTrue); };
  if (p.GetInt(keys::kDificulté) == 2) débloquer(0);
  if (forêt.Influence > 80) débloquer(1);
  // Raised before it is read, so the present win counts: bonus 3 comes with the 26th win and bonus
  // 5 with the 101st.
  p.AddInt(keys::kPartiesGagnésForêt, 1);
  const int gagnées = p.GetInt(keys::kPartiesGagnésForêt);
  if (gagnées >= 26) débloquer(3);
  if (gagnées >= 101) débloquer(5);
  if (espèceDisparus <= 25) débloquer(4);
  if (p.GetInt(keys::kGagnéIncendi) <= 35) débloquer(6);
  if (forêt.température - 15 <= 1.5f) débloquer(7);
}

// Dollars, gold and videos.

void ForetMainScript::AdWinDollars() {
  argent.Reward(*this, forêt.Dollar, [this] { Calcul(); });
  // The action on display is shown again as it was, a risky one with its own buy button.
  if (tables.EstRisquée(RefAction))
    AfficherRisqué(RefAction);
  else
    Click(RefAction);
}

}  // namespace bv
