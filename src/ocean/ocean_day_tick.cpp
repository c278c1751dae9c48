// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "platform/sound_effects.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"

namespace bv {

// Built afresh on each call, so a bonus or a spending total stored just before is taken into
// account by the next settlement.
OceanContext Ocean::Contexte() const {
  const Preferences& p = engine().prefs();
  return {tables.BonusJours(p.GetInt(keys::kBonusOcéanActuel)), p.GetInt(keys::kDollarDépensés), TutoEnCours};
}

OceanRecords Ocean::Records() const {
  const Preferences& p = engine().prefs();
  return {p.GetFloat(keys::kPireEtatOcéan), p.GetFloat(keys::kPireEtatFaune)};
}

// Writes back only what changed. The records start as a copy of the stored values and the model
// can only lower them, so an exact float comparison is enough to detect a new worst state.
void Ocean::Keep(const OceanRecords& records) {
  Preferences& p = engine().prefs();
  const OceanRecords stored = Records();
  if (records.pireOcéan != stored.pireOcéan) p.SetFloat(keys::kPireEtatOcéan, records.pireOcéan);
  if (records.pireFaune != stored.pireFaune) p.SetFloat(keys::kPireEtatFaune, records.pireFaune);
}

// Reads only the win from the events. A loss is left to Date, which looks for it after its wait,
// so a settlement never ends the game as lost by itself.
void Ocean::ShowEvents(const OceanEvents& events) {
  Refresh();
  Save();
  if (events.won) Gagner();
}

Routine Ocean::Date() {
  Preferences& p = engine().prefs();
  Random& random = Tirages(DrawFor::kTurn);
  bool SaySomething = false;

  // Part A: the day, run by the model.
  OceanRecords records = Records();
  // OceanDay lowers the records in place, so Keep has to follow it, and both come before
  // ShowEvents because Gagner reads the stored worst states.
  const OceanEvents jour = OceanDay(state, records, random, Contexte());
  Keep(records);
  if (Day) Day->text = str_jour + std::to_string(state.Jour);
  // Written before the win is shown: the win panel's chart and the finished game keep the day.
  historique.Tick(p, state.Jour, OceanFigures(state));
  ShowEvents(jour);
  DernièreInitiative += 1;
  SaySomething = false;

  co_await WaitGame(timeCoroutineDate);

  // Part B: the day's checks.
  if (!TutoEnCours) {
    // The texts of each loss are numbered in the order of OceanLoss.
    static const char* const kLossTexts[] = {nullptr, "1", "2", "3"};
    // Loss is asked again on the state as it stands after the wait, instead of using the verdict
    // in jour, so whatever changed during the wait counts.
    const char* loss = kLossTexts[static_cast<int>(Loss(state))];
    if (loss) {
      Perdu(std::string("Perdu_Titre_") + loss, std::string("Perdu_Text_") + loss);
      StopAllRoutines();
      SaySomething = true;
      co_return;
    }
    if (state.Océan > 10 && state.Océan <= 22 && !MSgOcéan && !SaySomething) {
      SoundEffects::Play("warning");
      Informations("Info_Titre_1", "Info_Text_1");
      MSgOcéan = true;
      Pause();
      SaySomething = true;
    }
    if (state.Influence > 10 && state.Influence <= 27 && !MsgInfluence && !SaySomething) {
      SoundEffects::Play("warning");
      Informations("Info_Titre_2", "Info_Text_2");
      MsgInfluence = true;
      Pause();
      SaySomething = true;
    }
    // SaySomething is tested first, so a day that already showed a warning takes no draw from the
    // turn's random source.
    if (!SaySomething && InitiativeComes(state, DernièreInitiative, random)) {
      Initiative();
      DernièreInitiative = 0;
    }
  }
  StartRoutine(Date());
}

std::string Ocean::Pourcent(float value) const { return bv::Pourcent(OneDecimal(value), texts.currentLanguage); }
std::string Ocean::EnDollars(int amount) const { return bv::Dollars(amount, texts.currentLanguage); }

// Settles the state without letting a day pass, for changes made between two days such as a funded
// initiative. It shares OceanSettle with the daily run, so both apply the same limits and records.
void Ocean::Calcul() {
  OceanRecords records = Records();
  const OceanEvents events = OceanSettle(state, records, Contexte());
  Keep(records);
  ShowEvents(events);
}

// Only displays: the state is read and never changed here, so it must already be settled. The
// labels and coins tested below may be null and are then skipped.
void Ocean::Refresh() {
  jaugeInfluence.Show(Slide_Influence, state.Influence);
  if (txt_Influence) txt_Influence->text = Pourcent(state.Influence);

  jaugeOcéan.Show(Slide_Océan, state.Océan);
  if (txt_Océan) txt_Océan->text = Pourcent(state.Océan);
  for (Text* coin : {Coin, Coin2})
    if (coin) coin->text = bv::WrittenNumber(std::to_string(state.Dollar), texts.currentLanguage);
  // The water as warming against the limit that loses the game, orange past two thirds of it.
  const float réchauffement = state.température - kTempératureDépart;
  if (txt_Température) {
    // The sign is chosen apart from the number, which is written from its absolute value, so a
    // negative warming doesn't get two minus signs. Exactly zero takes the plus.
    txt_Température->text = (réchauffement < 0 ? "\u2212" : "+") + bv::Degrees(OneDecimal(std::abs(réchauffement)), texts.currentLanguage) +
                            "\n" + T("Réchauffement_Sur") + bv::Degrees(OneDecimal(kRéchauffementMax), texts.currentLanguage);
    txt_Température->color = réchauffement > kRéchauffementMax * 2 / 3 ? SpeakingGauge::kAlerte : Color{1, 1, 1, 1};
  }
  texts.ChangerText("Text_Température", txt_AcheterSimple);
}

}  // namespace bv
