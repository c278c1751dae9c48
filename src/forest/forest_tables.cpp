// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/forest_tables.h"

#include "platform/data_file.h"

namespace bv {
namespace {

// Ties a name in the data to a field of the state. The pointer type admits int fields only, so a
// float such as PrixArbre can't be listed.
struct Compte {
  const char* nom;
  int ForestState::*champ;
};
// The counts a bonus may change at the start of a game.
constexpr Compte kComptes[] = {
    {"arbresPlantésHebdo", &ForestState::arbresPlantésHebdo},
    {"demandeNormalHebdo", &ForestState::demandeNormalHebdo},
    {"EntrepriseOk", &ForestState::EntrepriseOk},
    {"EntrepriseNeutre", &ForestState::EntrepriseNeutre},
    {"EntrepriseMauvais", &ForestState::EntrepriseMauvais},
    {"Dollar", &ForestState::Dollar},
    {"facteurReproduction", &ForestState::facteurReproduction},
    {"RisqueIncendi", &ForestState::RisqueIncendi},
};

// An attribute left out reads as 0, which Appliquer treats as no change. `texte` is the key used
// when the element names none.
ForestOutcome Issue(const DataElement& e, const std::string& texte) {
  ForestOutcome o;
  o.texte = e.Text("text", texte);
  o.Dollar = e.Int("Dollar", 0);
  o.baissePrix = e.Float("baissePrix", 0);
  o.PrixArbre = e.Float("PrixArbre", 0);
  // Set only when present, so that having no cap stays distinct from a cap of 0.
  if (e.Has("prixAuPlus")) o.prixAuPlus = e.Float("prixAuPlus");
  o.influence = e.Int("influence", 0);
  o.EmissionDeCo2 = e.Float("EmissionDeCo2", 0);
  o.facteurReproduction = e.Int("facteurReproduction", 0);
  o.plante = e.Int("plante", 0);
  if (o.plante < 0) e.Fail("\"plante\" plants trees: not negative");
  o.demandeNormalHebdo = e.Int("demandeNormalHebdo", 0);
  return o;
}

// A <success> child is what makes an action risky. Without one, only the four fixed changes are
// read and the function returns early.
ForestAction LireAction(const DataElement& a, int n) {
  ForestAction action;
  action.entrée.n = n;
  const DataElement* succès = a.Child("success");
  action.entrée.risquée = succès != nullptr;
  if (!succès) {
    // Filled by position: demand, planting, companies, fire risk. A changed order here would put
    // values into the wrong fields.
    action.changements = {a.Int("demandeNormalHebdo", 0), a.Int("arbresPlantésHebdo", 0), a.Int("influence", 0),
                          a.Int("RisqueIncendi", 0)};
    return action;
  }
  // The ending tells the outcome: 1 failure, 2 success, 3 best. Action 12 thus gets
  // "Résultat_12_2" for a success unless the element gives its own text.
  const std::string stem = "Résultat_" + std::to_string(n) + "_";
  action.tirage = LireTirage(a);
  action.succès = Issue(*succès, stem + "2");
  // The draw must have been read before this point, as it decides whether a missing <failure> is
  // an error.
  if (const DataElement* échec = a.Child("failure")) action.échec = Issue(*échec, stem + "1");
  else if (action.tirage.Tire()) a.Fail("an action that can fail needs a <failure>");
  if (const DataElement* meilleur = a.Child("best")) action.meilleur = Issue(*meilleur, stem + "3");
  action.tiers = a.Ints("third");
  // CalculRisqué relies on this check: it looks at `tiers` only inside a draw that can fail, and
  // then dereferences the best outcome untested.
  if (!action.tiers.empty() && (!action.meilleur || !action.tirage.Tire()))
    a.Fail("\"third\" chooses between the success and a <best> after a draw that can fail");
  return action;
}

// Only the counts present in the data are recorded, in the order of kComptes; SetUpNewGame later
// applies them through the field pointers.
ForestBonus LireBonus(const DataElement& b) {
  ForestBonus bonus;
  if (const DataElement* ajout = b.Child("add"))
    for (const Compte& c : kComptes)
      if (ajout->Has(c.nom)) bonus.ajouts.emplace_back(c.champ, ajout->Int(c.nom));
  if (const DataElement* facteurs = b.Child("multiply"))
    for (const Compte& c : kComptes)
      if (facteurs->Has(c.nom)) bonus.facteurs.emplace_back(c.champ, facteurs->Float(c.nom));
  // The default of 0 means no extra dollar, and Revenu then makes no draw for it.
  bonus.semaines.dollarUnSur = b.Int("extraDollar", 0);
  if (bonus.semaines.dollarUnSur < 0) b.Fail("\"extraDollar\" is 1 draw in that many: not negative");
  bonus.semaines.diviseurRéchauffement = b.Float("warming", 10000);
  // Written as a negation so that a value that is not a number is refused too. Température divides
  // by it every week.
  if (!(bonus.semaines.diviseurRéchauffement > 0)) b.Fail("\"warming\" divides the emissions: above 0");
  return bonus;
}

// No defaults are given here, unlike in Issue: a difficulty is expected to state all its values.
ForestStart LireDépart(const DataElement& d) {
  ForestStart s;
  s.facteurDifficulté = d.Float("factor");
  s.demandeNormalHebdo = d.Int("demandeNormalHebdo");
  s.RisqueIncendi = d.Int("RisqueIncendi");
  s.facteurReproduction = d.Int("facteurReproduction");
  s.EmissionDeCo2 = d.Float("EmissionDeCo2");
  s.adultes = d.Int("adultes");
  s.arbres = d.Int("arbres");
  // Répartir computes the free room as the maximum minus the total, so a start above the maximum
  // would give negative room.
  if (s.arbres < 0 || s.arbres > kArbresMax || s.adultes < 0 || s.adultes > s.arbres)
    d.Fail("a sector holds at most " + std::to_string(kArbresMax) + " trees, the adults among them");
  return s;
}

}  // namespace

// One shared list, built at the first call; ParseForestTables hands it to the catalogue reader as
// the set of tabs.
const std::vector<std::string>& ForestTables::Onglets() {
  static const std::vector<std::string> kOnglets{"general", "simple", "risky"};
  return kOnglets;
}

const ForestStart& ForestTables::Départ(int difficulté) const {
  return départs[IndexDifficulté(difficulté)];
}

ForestBonusWeeks ForestTables::BonusSemaines(int b) const {
  // A number outside the table gives the default weekly effects, matching SetUpNewGame, which
  // ignores such a bonus.
  return b >= 0 && b < static_cast<int>(bonus.size()) ? bonus[static_cast<std::size_t>(b)].semaines : ForestBonusWeeks{};
}

// Reads the catalogue, then 3 difficulties and 8 bonuses, each stored in the slot given by its
// number. The callbacks write into `t` by reference, so it has to outlive these calls.
ForestTables ParseForestTables(const std::string& text, const std::string& source) {
  const DataFile file = DataFile::Parse(text, source, "forest");
  const DataElement& root = file.root();
  ForestTables t;
  t.Lire(Section(root, "catalogue"), ForestTables::Onglets(), LireAction);
  Numérotés(Section(root, "difficulties"), "difficulty", "level", 3, true,
            [&t](const DataElement& e, int n) { t.départs[static_cast<std::size_t>(n)] = LireDépart(e); });
  Numérotés(Section(root, "bonuses"), "bonus", "n", 8, false,
            [&t](const DataElement& e, int n) { t.bonus[static_cast<std::size_t>(n)] = LireBonus(e); });
  // Comes last, after every section has been read.
  file.Finish();
  return t;
}

}  // namespace bv
