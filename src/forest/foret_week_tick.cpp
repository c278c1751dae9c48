// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/foret_main_script.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "platform/sound_effects.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// Advances the forest one week at a time and writes the result in the top bar. Date runs the first
// half of a week, waits, starts the next week and then makes the checks of the second half, so
// each week launches its successor. The model changes `forêt` and returns the events; the methods
// here turn these into panels, labels and sliders. Calcul is also the common refresh after dollars
// are gained, and it ends by saving. Sliders not set in the scene are skipped.
void SetSlider(Slider* slider, float value) {
  if (slider) slider->value = value;
}

}  // namespace

ForestContext ForetMainScript::Contexte() const {
  const Preferences& p = engine().prefs();
  return {tables.BonusSemaines(BonusInEffect(p.GetInt(keys::kBonusForêtActuel))), p.GetInt(keys::kDollarDépensés), TutoEnCours};
}

// Back from the help or the settings: the week that ran before the player left is not run
// again at once, so the visits pass no time.
Routine ForetMainScript::DateAprèsUneSemaine() {
  // Its length is the one the first frame gives back, the speed the game left at.
  co_await NextFrame();
  co_await WaitGame(timeCoroutineDate);
  StartRoutine(Date());
}

Routine ForetMainScript::Date() {
  const bool DisQuelqueChose = PremièreMoitié();
  co_await WaitGame(timeCoroutineDate);
  // The next week runs its first half now, so the checks below see the week just computed.
  StartRoutine(Date());
  // The flag comes from the week before the wait, while `forêt` already holds the following one.
  SecondeMoitié(DisQuelqueChose);
}

ForestRecords ForetMainScript::Records() const {
  const Preferences& p = engine().prefs();
  return {p.GetInt(keys::kPireEtatFaune), p.GetFloat(keys::kGagnéPireEtat), p.GetInt(keys::kGagnéIncendi)};
}

void ForetMainScript::Keep(const ForestRecords& records) {
  Preferences& p = engine().prefs();
  const ForestRecords stored = Records();
  if (records.pireFaune != stored.pireFaune) p.SetInt(keys::kPireEtatFaune, records.pireFaune);
  if (records.pireEtat != stored.pireEtat) p.SetFloat(keys::kGagnéPireEtat, records.pireEtat);
  if (records.incendies != stored.incendies) p.SetInt(keys::kGagnéIncendi, records.incendies);
}

// The model runs the week; the scene says what happened, in the order the player should learn
// it: a loss for want of trees, the new price, a fire, the top bar, a loss of influence.
bool ForetMainScript::PremièreMoitié() {
  ForestRecords records = Records();
  const WeekEvents semaine = ForestWeek(forêt, records, Tirages(DrawFor::kTurn), Contexte());
  Keep(records);
  // Written before a loss is shown: the loss panel's chart and the finished game keep the week.
  historique.Tick(engine().prefs(), forêt.Semaine, ForestFigures(forêt));
  Put(txt_Date, str_Semaine + std::to_string(forêt.Semaine));
  bool DisQuelqueChose = false;
  if (semaine.manqueArbres) {
    Perdu(false);
    DisQuelqueChose = true;
  }
  AfficherPrix();
  if (semaine.incendie) {
    SoundEffects::Play("fire");
    MontrerIncendi();
    DisQuelqueChose = true;
  }
  Refresh();
  Save();
  if (semaine.perduInfluence) Perdu(true);
  AfficherEtatForêt(RoundHalfEvenF(forêt.EtatDeLaForêt * 10) / 10);
  return DisQuelqueChose;
}

void ForetMainScript::SecondeMoitié(bool DisQuelqueChose) {
  if (ForêtGagnée(forêt)) {
    DisQuelqueChose = true;
    forêt.EtatDeLaForêt = 100;
    Gagné();
    AfficherEtatForêt(100);
  }
  if (const char* corps = DisQuelqueChose ? nullptr : AvertissementEtat(forêt.EtatDeLaForêt)) {
    Warning("EtatBas_Titre", corps);
    DisQuelqueChose = true;
  }
  if (!DisQuelqueChose && forêt.Influence < 15 && !AvertiInflu) {
    Warning("InfluFaible_Titre", "InfluFaible_Corps");
    AvertiInflu = true;
  }
}

// Back from the help or the settings, no week runs at once: the screen shows the week the
// player left, not the scene's placeholders.
void ForetMainScript::MontrerSemaineEnCours() {
  Put(txt_Date, str_Semaine + std::to_string(forêt.Semaine));
  AfficherPrix();
  RecomputeInfluence(forêt);
  Refresh();
  AfficherEtatForêt(RoundHalfEvenF(EtatForêt(forêt, FauneMoyenne(forêt)) * 10) / 10);
}

// Once below 50 %, and once more below 25 % (a fall past both at once says the lower).
const char* ForetMainScript::AvertissementEtat(float état) {
  for (const auto& [seuil, corps] : {std::pair{25.0f, "EtatBas_Corps_25"}, std::pair{50.0f, "EtatBas_Corps_50"}}) {
    if (état >= seuil || AvertiEtat <= seuil) continue;
    AvertiEtat = seuil;
    return corps;
  }
  return nullptr;
}

void ForetMainScript::AfficherEtatForêt(float R) {
  Put(txt_Pourcentage_EtatForêt, bv::Pourcent(ShortestFloat(R), texts.currentLanguage));
  jaugeEtat.Show(slide_EtatForêt, R);
}

void ForetMainScript::AfficherPrix() {
  Put(txt_PrixArbre, bv::Dollars(ShortestFloat(forêt.PrixArbre), texts.currentLanguage));
  const float e = RoundHalfEvenF((forêt.PrixArbre - 3.49f) * 100) / 100;
  // The arrow tells the way the price went to a player who cannot tell the red from the green.
  const char* sens = e < 0 ? "▼" : e > 0 ? "▲" : "=";
  const Color couleur = e < 0 ? Color{54 / 255.0f, 219 / 255.0f, 98 / 255.0f, 1}
                        : e > 0 ? Color{1, 0, 0, 1}
                                : Color{0.5f, 0.5f, 0.5f, 1};
  Put(txt_EvolutionPrixArbre, bv::Dollars((e < 0 ? "-" : e > 0 ? "+" : "") + ShortestFloat(e < 0 ? -e : e), texts.currentLanguage));
  Put(txt_SensPrixArbre, sens);
  for (Text* t : {txt_EvolutionPrixArbre, txt_SensPrixArbre})
    if (t) t->color = couleur;
}

void ForetMainScript::Calcul() {
  RecomputeInfluence(forêt);
  Refresh();
  Save();
}

void ForetMainScript::Refresh() {
  const std::string dollars = bv::WrittenNumber(std::to_string(forêt.Dollar), texts.currentLanguage);
  Put(txt_Dollar, dollars);
  Put(txt_Dollar_Panel, dollars);
  Put(txt_InfluPositive, Compte(forêt.EntrepriseOk));
  Put(txt_InfluNeutre, Compte(forêt.EntrepriseNeutre));
  Put(txt_InfluNégative, Compte(forêt.EntrepriseMauvais));
  Put(txt_Température, str_Température + bv::Degrees(OneDecimal(forêt.température), texts.currentLanguage));
  const int S = Durabilité(forêt);
  SetSlider(slide_Durabilité, static_cast<float>(S) / 100);
  Put(txt_Pourcentage_Durabilité, bv::Pourcent(std::to_string(S), texts.currentLanguage));
  Put(txt_PourcentageInfluence, bv::Pourcent(ShortestFloat(forêt.Influence), texts.currentLanguage));
  jaugeInfluence.Show(Slide_Influence, forêt.Influence);
}

// The bv:: prefix is needed: inside the class, the member hides the model's function of the same
// name.
void ForetMainScript::EvolutionInfluence(int évolution) { bv::EvolutionInfluence(forêt, évolution); }

std::string ForetMainScript::Compte(int n) const { return GroupedNumber(std::to_string(n), texts.currentLanguage); }

}  // namespace bv
