// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/catalogue_table.h"

#include <algorithm>

#include "platform/data_file.h"

namespace bv {

bool TirageRisqué::Échoue(int r) const { return std::find(échecs.begin(), échecs.end(), r) != échecs.end(); }

RiskyOdds TirageRisqué::Chances() const {
  const int k = static_cast<int>(échecs.size());
  return {100 - 10 * k, 100 - 5 * k};
}

TirageRisqué LireTirage(const DataElement& action) {
  TirageRisqué tirage{action.Ints("fails")};
  for (int r : tirage.échecs)
    if (r < 0 || r > 9) action.Fail("a failing draw is a number from 0 to 9, not " + std::to_string(r));
  std::vector<int> triés = tirage.échecs;
  std::sort(triés.begin(), triés.end());
  if (std::adjacent_find(triés.begin(), triés.end()) != triés.end()) action.Fail("a failing draw is listed twice");
  return tirage;
}

std::vector<EntréeCatalogue> LireCatalogue(const DataElement& catalogue, const std::vector<std::string>& onglets,
                                           const std::function<bool(const DataElement& action, int n)>& action) {
  std::vector<EntréeCatalogue> entrées;
  std::vector<const DataElement*> lues;
  std::vector<bool> vus(onglets.size(), false);
  for (const DataElement* tab : catalogue.Children("tab")) {
    const std::string nom = tab->Text("name");
    const auto it = std::find(onglets.begin(), onglets.end(), nom);
    if (it == onglets.end()) tab->Fail("no tab is named \"" + nom + "\"");
    const int onglet = static_cast<int>(it - onglets.begin());
    if (vus[static_cast<std::size_t>(onglet)]) tab->Fail("the tab \"" + nom + "\" is listed twice");
    vus[static_cast<std::size_t>(onglet)] = true;
    int rang = 0;
    for (const DataElement* a : tab->Children("action")) {
      EntréeCatalogue e;
      e.n = a->Int("n");
      e.prix = a->Int("price");
      if (e.prix < 0) a->Fail("a price is not negative");
      e.besoin = a->Int("needs", -1);
      e.onglet = onglet;
      e.rang = rang++;
      e.risquée = action(*a, e.n);
      entrées.push_back(e);
      lues.push_back(a);
    }
  }
  for (std::size_t i = 0; i < onglets.size(); ++i)
    if (!vus[i]) catalogue.Fail("the tab \"" + onglets[i] + "\" is missing");
  std::vector<int> place(entrées.size(), -1);
  for (std::size_t i = 0; i < entrées.size(); ++i) {
    const int n = entrées[i].n;
    if (n < 0 || n >= static_cast<int>(entrées.size()))
      lues[i]->Fail("the actions are numbered from 0 to " + std::to_string(entrées.size() - 1) + ", one each");
    if (place[static_cast<std::size_t>(n)] >= 0) lues[i]->Fail("action " + std::to_string(n) + " is listed twice");
    place[static_cast<std::size_t>(n)] = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < entrées.size(); ++i) {
    const int besoin = entrées[i].besoin;
    if (besoin == -1) continue;
    if (besoin < 0 || besoin >= static_cast<int>(entrées.size()) || besoin == entrées[i].n)
      lues[i]->Fail("needs an action that does not exist: " + std::to_string(besoin));
  }
  std::sort(entrées.begin(), entrées.end(), [](const EntréeCatalogue& a, const EntréeCatalogue& b) { return a.n < b.n; });
  return entrées;
}

const DataElement& Section(const DataElement& parent, const char* name) {
  const DataElement* e = parent.Child(name);
  if (!e) parent.Fail(std::string("<") + name + "> is missing");
  return *e;
}

void Numérotés(const DataElement& parent, const char* name, const char* key, int count, bool tous,
               const std::function<void(const DataElement&, int)>& lire) {
  std::vector<bool> vus(static_cast<std::size_t>(count), false);
  for (const DataElement* e : parent.Children(name)) {
    const int n = e->Int(key);
    if (n < 0 || n >= count) e->Fail(std::string("\"") + key + "\" runs from 0 to " + std::to_string(count - 1));
    if (vus[static_cast<std::size_t>(n)]) e->Fail(std::string("<") + name + "> " + std::to_string(n) + " is listed twice");
    vus[static_cast<std::size_t>(n)] = true;
    lire(*e, n);
  }
  if (!tous) return;
  for (int n = 0; n < count; ++n)
    if (!vus[static_cast<std::size_t>(n)]) parent.Fail(std::string("<") + name + "> " + std::to_string(n) + " is missing");
}

std::vector<Prérequis> PrérequisDe(const std::vector<EntréeCatalogue>& entrées) {
  std::vector<Prérequis> prérequis;
  for (const EntréeCatalogue& e : entrées)
    if (e.besoin >= 0) prérequis.push_back({e.n, e.besoin});
  return prérequis;
}

}  // namespace bv
