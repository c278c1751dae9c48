// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {

// Plays the risky action numbered Ref: the model draws the outcome and changes the state, then the
// result is shown with its gauge changes, the purchase is noted under that outcome, and the action
// is stored as "Ok". A Ref without a risky action changes nothing.
void Ocean::CalculRisqué(int Coeff) {
  const OceanAction* action = tables.EstRisquée(Ref) ? tables.Action(Ref) : nullptr;
  if (!action) return;
  const int issue = OceanRiskyOutcome(*action, state, Tirages(DrawFor::kGamble), Coeff);
  const std::string clé = Numbered("Résultat_", Ref, "_") + std::to_string(issue);
  Informations(TitreIssue(clé), clé);
  // Under the outcome's story, what it changed, gauge by gauge.
  const OceanChanges& changements = issue == 1 ? action->échec : issue == 3 && action->meilleur ? *action->meilleur : action->succès;
  if (Text* texte = panneaux.information.texte)
    Put(texte, texte->text + "\n<color=#1E6FA8>" + EffetsÉcrits(changements) + "</color>");
  // Indexed by the outcome, 1 to 3; the empty first entry only fills index 0.
  static const char* const kIssues[] = {"", ":failure", ":success", ":best"};
  NoterAchat("risky", std::to_string(Ref) + kIssues[issue]);
  engine().prefs().SetString(Numbered("Action_", Ref), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
}

}  // namespace bv
