/*
 * Runs the ocean game day by day as a coroutine that starts its own successor. The first half of a
 * day moves the raw gauges, then Calcul clamps them, derives Influence and Océan from them,
 * refreshes the screen, saves, and declares the win at 100. After a wait, the second half looks
 * for a loss, shows at most one warning, and may offer an initiative. Any change to the raw gauges
 * has to be followed by Calcul, because the checks and the next day's income read the derived
 * values.
 */
#include <algorithm>

#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"

namespace bv {

Routine Ocean::Date() {
  Preferences& p = engine().prefs();
  Random& random = engine().random();
  bool SaySomething = false;

  // Part A: the day's evolution.
  state.Jour += 1;
  if (Day) Day->text = str_jour + std::to_string(state.Jour);
  if (state.Faune < 8) state.Faune = 8;
  if (state.Polution < 10 && state.Faune < 40) state.Faune += 3;

  // These copies are taken after the floor and the boost above, so the loss is computed from the
  // adjusted fauna.
  const float F = state.Faune;
  const float P = state.Polution;
  const float FD = state.FacteurDifficulté;
  float L;
  // L is a loss, so a negative result means growth. With F = 28, P = 40 and no fishing, L = 1 -
  // 2.8 = -1.8 and the fauna gains 1.8.
  if (F < 30) {
    L = (F / 28.0f) * (P / 40.0f) + (F * -10.0f) / 100.0f + FD * ((F / 30.0f) * (state.Pêche / 28.0f));
  } else {
    float k = p.GetInt(keys::kBonusOcéanActuel) == 0 ? 0.8f : 1.0f;
    L = (F / 28.0f) * (P / 45.0f) + (F * -10.0f) / 100.0f + (state.Pêche / 28.0f) * FD * k;
  }
  state.Faune -= L;

  float W = state.Faune * (state.température - 17.7f) * 0.0625f - 0.3f;
  if (W > 0) state.Faune -= W < 0.7f ? FD * W : FD * 0.3f;

  // FacteurHumain breaks even at 50 when PlastiqueEnMoins is 0: 50 / 100 - 0.5 = 0. Above that the
  // pollution rises each day, below it the pollution falls.
  state.Polution += (state.FacteurHumain / 100.0f + state.PlastiqueEnMoins / -180.0f) - 0.5f;

  int bonus = p.GetInt(keys::kBonusOcéanActuel);
  float warming = (state.EmissionDeCo2 / 7000.0f) * FD;
  if (bonus == 4 || bonus == 7) warming *= 0.8f;
  state.température += warming;

  if (state.DernièreAction <= 7) state.DernièreAction += 1;
  if (state.Jour > 5) {
    // DernièreAction stops at 8, and the integer division truncates toward zero: 1 gives q = 2, 7
    // gives 0 and 8 gives -1. Half of q goes into ONG, so long inactivity turns a daily gain into
    // a loss.
    int q = (6 - state.DernièreAction) / 2;
    state.ONG += (state.Océan - 60.0f) / 110.0f + (state.OpinionPublic / 200.0f + static_cast<float>(q)) * 0.5f;
  }

  // The richer the player, or the more they have spent, the rarer the income.
  int spent = p.GetInt(keys::kDollarDépensés);
  // e widens the range in which a single number pays. With 11 dollars and 200 spent it is 1 + 1 +
  // 2 = 4.
  int e = (state.Dollar >= 11 ? 1 : 0) + (spent > 100 ? 1 : 0) + (spent > 180 ? 2 : 0);
  if (state.Influence < 25) {
    if (random.Range(0, e + 3) == 2) state.Dollar += 1;
  } else if (state.Influence < 50 || state.Influence > 85) {
    if (random.Range(0, e + 2) == 1) state.Dollar += 1;
  } else if (state.Influence < 75) {
    if (random.Range(0, e + 2) == 0) state.Dollar += 1;
  } else {
    // Reached only for an Influence from 75 to 85, the one band where income stops once the player
    // holds more than 20 dollars.
    if (random.Range(2, e + 3) == 2 && state.Dollar <= 20) state.Dollar += 1;
  }
  if (p.GetInt(keys::kBonusOcéanActuel) == 2 && random.Range(0, 2) == 1) state.Dollar += 1;

  Calcul();
  DernièreInitiative += 1;
  SaySomething = false;

  co_await WaitGame(timeCoroutineDate);

  // Part B: the day's checks.
  if (!TutoEnCours) {
    const char* loss = nullptr;
    if (state.Océan <= 10)
      loss = "1";
    else if (state.Influence <= 10)
      loss = "2";
    // A separate test rather than another else, so warming replaces a loss already found: Océan at
    // 9 with 3.2 degrees of warming gives "3".
    if (state.température - 17.5f > 3) loss = "3";
    if (loss) {
      Perdu(std::string("Perdu_Titre_") + loss, std::string("Perdu_Text_") + loss);
      StopAllRoutines();
      SaySomething = true;
      // Leaving here skips the StartRoutine at the end, so no further day begins after a loss.
      co_return;
    }
    if (state.Océan > 10 && state.Océan <= 22 && !MSgOcéan && !SaySomething) {
      Informations("Info_Titre_1", "Info_Text_1");
      MSgOcéan = true;
      Pause();
      SaySomething = true;
    }
    if (state.Influence > 10 && state.Influence <= 27 && !MsgInfluence && !SaySomething) {
      Informations("Info_Titre_2", "Info_Text_2");
      MsgInfluence = true;
      Pause();
      SaySomething = true;
    }
    if (state.Jour >= 21 && !SaySomething && DernièreInitiative >= 16) {
      int draw = state.Dollar > 4 ? random.Range(0, 60) : random.Range(0, 20);
      if (draw == 2) {
        Initiative();
        DernièreInitiative = 0;
      }
    }
  }
  StartRoutine(Date());
}

std::string Ocean::Nombre(const std::string& number) const { return WrittenNumber(number, langue.currentLanguage); }
std::string Ocean::Pourcent(float value) const { return Nombre(OneDecimal(value)) + "\u00a0%"; }
std::string Ocean::EnDollars(int amount) const { return Dollars(amount, langue.currentLanguage); }

void Ocean::Calcul() {
  Preferences& p = engine().prefs();
  // The tutorial keeps the player able to buy. Every change of the dollars comes through here,
  // so applying it first means the screen and the save show what the game holds.
  if (TutoEnCours && state.Dollar <= 6) state.Dollar = 7;
  state.FacteurHumain = std::max(state.FacteurHumain, 0.0f);
  state.Pêche = std::max(state.Pêche, 0.0f);
  state.ONG = std::clamp(state.ONG, 0.0f, 100.0f);
  state.Entreprise = std::max(state.Entreprise, 0.0f);
  state.OpinionPublic = std::clamp(state.OpinionPublic, 0.0f, 100.0f);
  state.Faune = std::clamp(state.Faune, 0.0f, 105.0f);
  state.Polution = std::max(state.Polution, -5.0f);

  // Opinion and ONG at their maximum of 100 give (300 + 600) / 10 = 90; the last ten points have
  // to come from Entreprise.
  state.Influence = std::min(100.0f, (state.Entreprise + (state.OpinionPublic * 3.0f + state.ONG * 6.0f)) / 10.0f);
  if (Slide_Influence) Slide_Influence->value = state.Influence / 100.0f;
  if (txt_Influence) txt_Influence->text = Pourcent(state.Influence);

  state.Océan = (state.Faune * 4.9f + (100.0f - state.Polution) * 5.0f + (100.0f - state.FacteurHumain) * 0.2f + (100.0f - state.Pêche) * 0.2f +
           state.PlastiqueEnMoins * 0.2f) /
          10.0f;
  if (state.Océan > 100) state.Océan = 100;
  if (Slide_Océan) Slide_Océan->value = state.Océan / 100.0f;
  float R = RoundHalfEvenF(state.Océan * 10.0f) / 10.0f;
  if (txt_Océan) txt_Océan->text = Pourcent(state.Océan);

  if (p.GetFloat(keys::kPireEtatOcéan) > R) p.SetFloat(keys::kPireEtatOcéan, R);
  if (p.GetFloat(keys::kPireEtatFaune) > state.Faune) p.SetFloat(keys::kPireEtatFaune, state.Faune);
  for (Text* coin : {Coin, Coin2})
    if (coin) coin->text = std::to_string(state.Dollar);
  if (txt_Température) txt_Température->text = T("Text_Température") + Nombre(OneDecimal(state.température)) + "\u00a0°C";
  langue.ChangerText("Text_Température", txt_AcheterSimple);
  Save();
  // Last on purpose: the labels, the worst-state records and the save are already up to date when
  // the win starts.
  if (state.Océan >= 100) Gagner();
}

}  // namespace bv
