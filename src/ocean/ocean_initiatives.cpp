// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {
namespace {

// Offers the player a random initiative and applies the effects of accepting or refusing it.
// Initiative draws one not yet offered, stores its number in NuméroInitiative and opens the panel
// with the game paused. AcheterIntiative and CacherInitiative then use that number to pick the
// table row, add its changes to the state and finish through Calcul, which brings the gauges back
// into range.
struct Answer {
  float polution = 0, opinion = 0, ong = 0, faune = 0, humain = 0;
};

// The price is held twice, as the text shown and as the amount charged; change both together.
struct InitiativeRow {
  const char* priceText;
  int price;
  Answer funded;
  Answer refused;
};

//                 polution opinion ong faune humain
const InitiativeRow kInitiatives[] = {
    {"5 $", 5, {-12, 20, 12, 0, 0}, {0, -2, -10, 0, 0}},
    {"6 $", 6, {-2, 6, 6, 0, 0}, {10, -13, -16, -10, 0}},
    {"4 $", 4, {0, 13, 12, 0, -8}, {}},
    {"5 $", 5, {0, 13, 12, 5, 0}, {5, -5, -10, -10, 0}},
    {"6 $", 6, {0, 11, 15, 3, 0}, {15, -5, -16, -3, 0}},
};

}  // namespace

void Ocean::Initiative() {
  Preferences& p = engine().prefs();
  auto offered = [&p](int n) { return p.GetString(Numbered("Initiative_", n)) == "Ok"; };
  bool all = true;
  for (int n = 0; n <= 4; ++n) all = all && offered(n);
  // Without this exit the redraw below would never end once all five have been offered.
  if (all) {
    Show(PasAssezIni, false);
    return;
  }
  Pause();
  RetenirJauges();
  int n = engine().random().Range(0, 5);
  while (offered(n)) n = engine().random().Range(0, 5);
  NuméroInitiative = n;
  texts.ChangerText(Numbered("Ini_", n, "_Titre"), Go_TitreInitiative);
  texts.ChangerText(Numbered("Ini_", n, "_Text"), Go_TextInitiative);
  Show(Go_Initiative, true);
  if (Go_PrixInitiative) Go_PrixInitiative->text = kInitiatives[n].priceText;
  // Marked when shown, not when bought, so a refused initiative does not come back either.
  p.SetString(Numbered("Initiative_", n), "Ok");
  Show(PasAssezIni, false);
}

void Ocean::AcheterIntiative() {
  const InitiativeRow& row = kInitiatives[NuméroInitiative];
  // Too few dollars leaves the panel open, so the player can still refuse.
  if (state.Dollar < row.price) {
    StartRoutine(CachezPasAssezIni());
    return;
  }
  state.Polution += row.funded.polution;
  state.OpinionPublic += row.funded.opinion;
  state.ONG += row.funded.ong;
  state.Faune += row.funded.faune;
  state.FacteurHumain += row.funded.humain;
  state.Dollar -= row.price;
  Preferences& p = engine().prefs();
  // This total also makes the daily income rarer once it passes 100, and again past 180.
  p.AddInt(keys::kDollarDépensés, row.price);
  NoterAchat("initiative", std::to_string(NuméroInitiative));
  // Saved at once with its price, not when the consequences panel closes.
  Calcul();
  Show(Go_Initiative, false);
  Vitesse1();
  Informations("", Numbered("IniConséquences_", NuméroInitiative, "_1"));
}

void Ocean::CacherInitiative() {
  const InitiativeRow& row = kInitiatives[NuméroInitiative];
  Show(Go_Initiative, false);
  Vitesse1();
  Informations("", Numbered("IniConséquences_", NuméroInitiative, "_2"));
  // A refusal costs no dollars. Initiative 2 has an empty row here, so refusing it moves no gauge.
  state.Polution += row.refused.polution;
  state.OpinionPublic += row.refused.opinion;
  state.ONG += row.refused.ong;
  state.Faune += row.refused.faune;
  state.FacteurHumain += row.refused.humain;
  NoterAchat("initiative-refused", std::to_string(NuméroInitiative));
  Calcul();
}

Routine Ocean::CachezPasAssezIni() { return Notice(PasAssezIni, WaitGame(2)); }

}  // namespace bv
