// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_tables.h"

#include "platform/data_file.h"

namespace bv {
namespace {

// Turns the ocean game's data text into OceanTables and adds the changes those tables hold to a
// state. ParseOceanTables goes through the sections and hands their elements to the small readers
// below. These readers find gauges through kJauges, which pairs a stored name with a member
// pointer, so one list serves reading and naming, and applying a change needs no names. A float
// added to OceanState stays out of the data file until it has a row there.
struct Jauge {
  const char* nom;
  float OceanState::*champ;
};
constexpr Jauge kJauges[] = {
    {"Faune", &OceanState::Faune},
    {"FacteurHumain", &OceanState::FacteurHumain},
    {"Pêche", &OceanState::Pêche},
    {"PlastiqueEnMoins", &OceanState::PlastiqueEnMoins},
    {"Polution", &OceanState::Polution},
    {"ONG", &OceanState::ONG},
    {"Entreprise", &OceanState::Entreprise},
    {"OpinionPublic", &OceanState::OpinionPublic},
    {"EmissionDeCo2", &OceanState::EmissionDeCo2},
};

}  // namespace

// Compares member pointers, not values; température and the derived Océan and Influence have no
// row and give "".
const char* NomDeJauge(float OceanState::*champ) {
  for (const Jauge& j : kJauges)
    if (j.champ == champ) return j.nom;
  return "";
}

namespace {

// Only the gauges an element names get a pair, in kJauges order, so an absent one is neither added
// to nor multiplied.
std::vector<std::pair<float OceanState::*, float>> Facteurs(const DataElement& e) {
  std::vector<std::pair<float OceanState::*, float>> facteurs;
  for (const Jauge& j : kJauges)
    if (e.Has(j.nom)) facteurs.emplace_back(j.champ, e.Float(j.nom));
  return facteurs;
}

OceanChanges Changes(const DataElement& e) { return {Facteurs(e), e.Int("Dollar", 0)}; }

OceanChanges ChangesOf(const DataElement& parent, const char* name) {
  const DataElement* e = parent.Child(name);
  if (!e) parent.Fail(std::string("<") + name + "> is missing");
  return Changes(*e);
}

// The presence of a success child alone makes an action risky; without one, the gauges are read
// from the action element itself.
OceanAction LireAction(const DataElement& a, int n) {
  OceanAction action;
  action.entrée.n = n;
  const DataElement* succès = a.Child("success");
  action.entrée.risquée = succès != nullptr;
  if (!succès) {
    action.effets = Changes(a);
    // Dollar is read here only to be refused, since a simple action's cost belongs in its price.
    if (action.effets.Dollar != 0) a.Fail("an action's effects move gauges; its price is \"price\"");
    return action;
  }
  action.tirage = LireTirage(a);
  action.succès = Changes(*succès);
  if (const DataElement* échec = a.Child("failure")) action.échec = Changes(*échec);
  else if (action.tirage.Tire()) a.Fail("an action that can fail needs a <failure>");
  if (const DataElement* meilleur = a.Child("best")) action.meilleur = Changes(*meilleur);
  return action;
}

// Jour, Dollar and température are not read, so a start keeps OceanState's own values for them,
// such as 12 dollars.
void LireDépart(const DataElement& d, OceanState& s) {
  s.FacteurDifficulté = d.Float("factor");
  for (const Jauge& j : kJauges) s.*j.champ = d.Float(j.nom);
}

OceanBonus LireBonus(const DataElement& b) {
  OceanBonus bonus;
  if (const DataElement* ajout = b.Child("add")) bonus.ajout = Changes(*ajout);
  if (const DataElement* facteurs = b.Child("multiply")) bonus.facteurs = Facteurs(*facteurs);
  // A weight left out is 1 and extraDollar is 0, the neutral values of OceanBonusDays.
  bonus.jours.pêche = b.Float("fishing", 1);
  bonus.jours.réchauffement = b.Float("warming", 1);
  bonus.jours.dollarUnSur = b.Int("extraDollar", 0);
  if (bonus.jours.dollarUnSur < 0) b.Fail("\"extraDollar\" is 1 draw in that many: not negative");
  return bonus;
}

}  // namespace

// The scale reaches the gauges but not the dollars: at 0.5, a gauge amount of 10 adds 5 while 4
// dollars still add 4. Nothing is clamped here; OceanSettle holds the ranges afterwards.
void OceanChanges::Appliquer(OceanState& s, float échelle) const {
  for (const auto& [champ, valeur] : jauges) s.*champ += échelle * valeur;
  s.Dollar += Dollar;
}

const std::vector<std::string>& OceanTables::Onglets() {
  static const std::vector<std::string> kOnglets{"simple", "risky", "influence"};
  return kOnglets;
}

const OceanState& OceanTables::Départ(int difficulté) const {
  return départs[IndexDifficulté(difficulté)];
}

OceanBonusDays OceanTables::BonusJours(int b) const {
  return b >= 0 && b < static_cast<int>(bonus.size()) ? bonus[static_cast<std::size_t>(b)].jours : OceanBonusDays{};
}

OceanTables ParseOceanTables(const std::string& text, const std::string& source) {
  const DataFile file = DataFile::Parse(text, source, "ocean");
  const DataElement& root = file.root();
  // Filled in place by the calls below, and returned only when none of them throws, so a caller
  // gets no half-read tables.
  OceanTables t;
  t.Lire(Section(root, "catalogue"), OceanTables::Onglets(), LireAction);
  Numérotés(Section(root, "initiatives"), "initiative", "n", 5, true, [&t](const DataElement& e, int n) {
    OceanInitiative& i = t.initiatives[static_cast<std::size_t>(n)];
    i.prix = e.Int("price");
    i.financée = ChangesOf(e, "funded");
    i.refusée = ChangesOf(e, "refused");
  });
  Numérotés(Section(root, "difficulties"), "difficulty", "level", 3, true,
            [&t](const DataElement& e, int n) { LireDépart(e, t.départs[static_cast<std::size_t>(n)]); });
  Numérotés(Section(root, "bonuses"), "bonus", "n", 8, false,
            [&t](const DataElement& e, int n) { t.bonus[static_cast<std::size_t>(n)] = LireBonus(e); });
  file.Finish();
  return t;
}

}  // namespace bv
