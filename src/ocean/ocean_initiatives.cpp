// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"

namespace bv {

// What an answer does, gauge by gauge, as the catalogue's effect lines write it:
// "Pollution −12 · Opinion publique +20".
std::string Ocean::EffetsÉcrits(const OceanChanges& changes) const {
  std::string line;
  auto add = [&](const std::string& name, float amount) {
    if (amount == 0) return;
    const std::string number = Nombre(ShortestFloat(std::abs(amount)));
    line += (line.empty() ? "" : " · ") + name + (amount > 0 ? " +" : " \u2212") + number;
  };
  for (const auto& [champ, amount] : changes.jauges) add(T(std::string("Jauge_") + NomDeJauge(champ)), amount);
  add(T("Jauge_Dollar"), static_cast<float>(changes.Dollar));
  return line.empty() ? T("Ini_RienNeChange") : line;
}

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
  // The proposal, then what each answer does, so that neither comes as a surprise.
  const OceanInitiative& row = tables.initiatives[static_cast<std::size_t>(n)];
  Put(Go_TextInitiative, T(Numbered("Ini_", n, "_Text")) + "\n<color=#2E7D32>" + T("Ini_SiFinancée") + EffetsÉcrits(row.financée) +
                             "</color>\n<color=#C62828>" + T("Ini_SiRefusée") + EffetsÉcrits(row.refusée) + "</color>");
  Show(Go_Initiative, true);
  // The price written as the player's language writes it ("5 $", "$5").
  if (Go_PrixInitiative) Go_PrixInitiative->text = EnDollars(row.prix);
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
