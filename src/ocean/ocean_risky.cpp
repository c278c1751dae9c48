// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {

void Ocean::CalculRisqué(int Coeff) {
  const OceanAction* action = tables.EstRisquée(Ref) ? tables.Action(Ref) : nullptr;
  if (!action) return;
  const int issue = OceanRiskyOutcome(*action, state, Tirages(DrawFor::kGamble), Coeff);
  Informations("", Numbered("Résultat_", Ref, "_") + std::to_string(issue));
  static const char* const kIssues[] = {"", ":failure", ":success", ":best"};
  NoterAchat("risky", std::to_string(Ref) + kIssues[issue]);
  engine().prefs().SetString(Numbered("Action_", Ref), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
}

}  // namespace bv
