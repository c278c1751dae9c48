#include <algorithm>

#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/stored_keys.h"

namespace bv {

Routine Ocean::Date() {
  Preferences& p = engine().prefs();
  Random& random = engine().random();
  bool SaySomething = false;

  // Part A: the day's evolution.
  Jour += 1;
  if (Day) Day->text = str_jour + std::to_string(Jour);
  if (Faune < 8) Faune = 8;
  if (Polution < 10 && Faune < 40) Faune += 3;

  const float F = Faune;
  const float P = Polution;
  const float FD = FacteurDifficulté;
  float L;
  if (F < 30) {
    L = (F / 28.0f) * (P / 40.0f) + (F * -10.0f) / 100.0f + FD * ((F / 30.0f) * (Pêche / 28.0f));
  } else {
    float k = p.GetInt(keys::kBonusOcéanActuel) == 0 ? 0.8f : 1.0f;
    L = (F / 28.0f) * (P / 45.0f) + (F * -10.0f) / 100.0f + (Pêche / 28.0f) * FD * k;
  }
  Faune -= L;

  float W = Faune * (température - 17.7f) * 0.0625f - 0.3f;
  if (W > 0) Faune -= W < 0.7f ? FD * W : FD * 0.3f;

  Polution += (FacteurHumain / 100.0f + PlastiqueEnMoins / -180.0f) - 0.5f;

  int bonus = p.GetInt(keys::kBonusOcéanActuel);
  float warming = (EmissionDeCo2 / 7000.0f) * FD;
  if (bonus == 4 || bonus == 7) warming *= 0.8f;
  température += warming;

  if (DernièreAction <= 7) DernièreAction += 1;
  if (Jour > 5) {
    int q = (6 - DernièreAction) / 2;
    ONG += (Océan - 60.0f) / 110.0f + (OpinionPublic / 200.0f + static_cast<float>(q)) * 0.5f;
  }

  // The richer the player, or the more they have spent, the rarer the income.
  int spent = p.GetInt(keys::kDollarDépensés);
  int e = (Dollar >= 11 ? 1 : 0) + (spent > 100 ? 1 : 0) + (spent > 180 ? 2 : 0);
  if (Influence < 25) {
    if (random.Range(0, e + 3) == 2) Dollar += 1;
  } else if (Influence < 50 || Influence > 85) {
    if (random.Range(0, e + 2) == 1) Dollar += 1;
  } else if (Influence < 75) {
    if (random.Range(0, e + 2) == 0) Dollar += 1;
  } else {
    if (random.Range(2, e + 3) == 2 && Dollar <= 20) Dollar += 1;
  }
  if (p.GetInt(keys::kBonusOcéanActuel) == 2 && random.Range(0, 2) == 1) Dollar += 1;

  Calcul();
  DernièreInitiative += 1;
  SaySomething = false;

  co_await WaitGame(timeCoroutineDate);

  // Part B: the day's checks.
  if (!TutoEnCours) {
    const char* loss = nullptr;
    if (Océan <= 10)
      loss = "1";
    else if (Influence <= 10)
      loss = "2";
    if (température - 17.5f > 3) loss = "3";
    if (loss) {
      Perdu(std::string("Perdu_Titre_") + loss, std::string("Perdu_Text_") + loss);
      StopAllRoutines();
      SaySomething = true;
      co_return;
    }
    if (Océan > 10 && Océan <= 22 && !MSgOcéan && !SaySomething) {
      Informations("Info_Titre_1", "Info_Text_1");
      MSgOcéan = true;
      Pause();
      SaySomething = true;
    }
    if (Influence > 10 && Influence <= 27 && !MsgInfluence && !SaySomething) {
      Informations("Info_Titre_2", "Info_Text_2");
      MsgInfluence = true;
      Pause();
      SaySomething = true;
    }
    if (Jour >= 21 && !SaySomething && DernièreInitiative >= 16) {
      int draw = Dollar > 4 ? random.Range(0, 60) : random.Range(0, 20);
      if (draw == 2) {
        Initiative();
        DernièreInitiative = 0;
      }
    }
  }
  if (TutoEnCours && Dollar <= 6) Dollar = 7;
  StartRoutine(Date());
}

void Ocean::Calcul() {
  Preferences& p = engine().prefs();
  FacteurHumain = std::max(FacteurHumain, 0.0f);
  Pêche = std::max(Pêche, 0.0f);
  ONG = std::clamp(ONG, 0.0f, 100.0f);
  Entreprise = std::max(Entreprise, 0.0f);
  OpinionPublic = std::clamp(OpinionPublic, 0.0f, 100.0f);
  Faune = std::clamp(Faune, 0.0f, 105.0f);
  Polution = std::max(Polution, -5.0f);

  Influence = std::min(100.0f, (Entreprise + (OpinionPublic * 3.0f + ONG * 6.0f)) / 10.0f);
  if (Slide_Influence) Slide_Influence->value = Influence / 100.0f;
  if (txt_Influence) txt_Influence->text = OneDecimal(Influence) + " %";

  Océan = (Faune * 4.9f + (100.0f - Polution) * 5.0f + (100.0f - FacteurHumain) * 0.2f + (100.0f - Pêche) * 0.2f +
           PlastiqueEnMoins * 0.2f) /
          10.0f;
  if (Océan > 100) Océan = 100;
  if (Slide_Océan) Slide_Océan->value = Océan / 100.0f;
  float R = RoundHalfEvenF(Océan * 10.0f) / 10.0f;
  if (txt_Océan) txt_Océan->text = OneDecimal(Océan) + " %";

  if (p.GetFloat(keys::kPireEtatOcéan) > R) p.SetFloat(keys::kPireEtatOcéan, R);
  if (p.GetFloat(keys::kPireEtatFaune) > Faune) p.SetFloat(keys::kPireEtatFaune, Faune);
  for (Text* coin : {Coin, Coin2})
    if (coin) coin->text = std::to_string(Dollar);
  if (txt_Température) txt_Température->text = T("Text_Température") + OneDecimal(température) + " °C";
  langue.ChangerText("Text_Température", txt_AcheterSimple);
  Save();
  if (Océan >= 100) Gagner();
  if (TutoEnCours && Dollar <= 6) Dollar = 7;
}

}  // namespace bv
