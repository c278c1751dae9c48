// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {

void Ocean::Initiative() {
  Preferences& p = engine().prefs();
  auto offered = [&p](int n) { return p.GetString(Numbered("Initiative_", n)) == "Ok"; };
  bool all = true;
  for (int n = 0; n <= 4; ++n) all = all && offered(n);
  if (all) {
    Show(PasAssezIni, false);
    return;
  }
  Pause();
  RetenirJauges();
  Random& random = Tirages(DrawFor::kOffer);
  int n = random.Range(0, 5);
  while (offered(n)) n = random.Range(0, 5);
  NuméroInitiative = n;
  texts.ChangerText(Numbered("Ini_", n, "_Titre"), Go_TitreInitiative);
  texts.ChangerText(Numbered("Ini_", n, "_Text"), Go_TextInitiative);
  Show(Go_Initiative, true);
  if (Go_PrixInitiative) Go_PrixInitiative->text = tables.initiatives[static_cast<std::size_t>(n)].libellé;
  p.SetString(Numbered("Initiative_", n), "Ok");
  Show(PasAssezIni, false);
}

void Ocean::AcheterIntiative() {
  const OceanInitiative& row = tables.initiatives[static_cast<std::size_t>(NuméroInitiative)];
  if (!FundInitiative(row, state)) {
    StartRoutine(CachezPasAssezIni());
    return;
  }
  Preferences& p = engine().prefs();
  p.AddInt(keys::kDollarDépensés, row.prix);
  NoterAchat("initiative", std::to_string(NuméroInitiative));
  // Saved at once with its price, not when the consequences panel closes.
  Calcul();
  Show(Go_Initiative, false);
  Vitesse1();
  Informations("", Numbered("IniConséquences_", NuméroInitiative, "_1"));
}

void Ocean::CacherInitiative() {
  const OceanInitiative& row = tables.initiatives[static_cast<std::size_t>(NuméroInitiative)];
  Show(Go_Initiative, false);
  Vitesse1();
  Informations("", Numbered("IniConséquences_", NuméroInitiative, "_2"));
  RefuseInitiative(row, state);
  NoterAchat("initiative-refused", std::to_string(NuméroInitiative));
  Calcul();
}

Routine Ocean::CachezPasAssezIni() { return Notice(PasAssezIni, WaitGame(2)); }

}  // namespace bv
