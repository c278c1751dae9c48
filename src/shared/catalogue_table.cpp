// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/catalogue_table.h"

#include <algorithm>
#include <cmath>

#include "platform/data_file.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace bv {

// Reads an action catalogue from a data file, checks it, and lays the scene's buttons out to
// match. LireCatalogue gives each action its tab and row and returns the entries sorted by number,
// so entry i is action i; RangerCatalogue and PrérequisDe work from that table. Wrong data is
// reported through Fail on the element concerned, and the code after a check counts on Fail not
// returning.
bool TirageRisqué::Échoue(int r) const { return std::find(échecs.begin(), échecs.end(), r) != échecs.end(); }

RiskyOdds TirageRisqué::Chances() const {
  // Each failing value is one chance in ten, or one in twenty after a video: three of them give 70
  // and 85. LireTirage keeps this true by refusing duplicates and values outside 0 to 9.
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
    // A second tab of the same name would start its rows at 0 again and put two actions on one
    // row.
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
      // The callback runs in file order, before the numbers are checked, so it may be given one
      // that is out of range or repeated.
      e.risquée = action(*a, e.n);
      entrées.push_back(e);
      lues.push_back(a);
    }
  }
  for (std::size_t i = 0; i < onglets.size(); ++i)
    if (!vus[i]) catalogue.Fail("the tab \"" + onglets[i] + "\" is missing");
  // As many numbers as actions, all different and all below the count, leave no gap: with three
  // actions numbered 0, 1 and 3, the 3 is refused.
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
  // Sorting comes last because it breaks the match between `entrées` and `lues`, which the checks
  // above use to name the faulty element.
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
    // The number has passed both checks, so `lire` can index with it. A missing number is reported
    // only after every element has been read.
    lire(*e, n);
  }
  if (!tous) return;
  for (int n = 0; n < count; ++n)
    if (!vus[static_cast<std::size_t>(n)]) parent.Fail(std::string("<") + name + "> " + std::to_string(n) + " is missing");
}

namespace {

// The distance from the top of a list to the top of one of its rows.
float Haut(const SceneObject& rangée, const SceneObject& liste) {
  // Positions run downwards from the centre of the list to the centre of the row: in a list 400
  // high, a row 40 high at y -170 has its top at 10.
  return rangée.position.y + liste.size.y / 2 - rangée.size.y / 2;
}

}  // namespace

void RangerCatalogue(CatalogueView& vue, Engine& engine, const std::vector<EntréeCatalogue>& entrées) {
  std::vector<SceneObject*> boutons;
  for (const EntréeCatalogue& e : entrées) {
    SceneObject* b = e.n < static_cast<int>(vue.BoutonsActions.size()) ? vue.BoutonsActions[static_cast<std::size_t>(e.n)] : nullptr;
    const SceneObject* liste = vue.onglets[static_cast<std::size_t>(e.onglet)].contenu;
    // Nothing has moved yet, so a scene that lacks a button or a list keeps its layout whole.
    if (!b || !liste || !b->parent()) return;
    boutons.push_back(b);
  }
  if (boutons.empty()) return;
  // The scene's rows: the first one's place from the top, and the step between two.
  float marge = Haut(*boutons.front(), *boutons.front()->parent());
  for (const SceneObject* b : boutons) marge = std::min(marge, Haut(*b, *b->parent()));
  // The step starts as a row's height plus the margin and shrinks to the smallest gap between two
  // rows of one list. Rows 40 high with tops at 10, 55 and 100 start at 50 and end at 45.
  float pas = boutons.front()->size.y + marge;
  for (const SceneObject* a : boutons)
    for (const SceneObject* b : boutons)
      if (a->parent() == b->parent()) {
        const float écart = Haut(*b, *b->parent()) - Haut(*a, *a->parent());
        if (écart > 0.5f && écart < pas) pas = écart;
      }
  for (std::size_t onglet = 0; onglet < vue.onglets.size(); ++onglet) {
    SceneObject* liste = vue.onglets[onglet].contenu;
    if (!liste) continue;
    int rangées = 0;
    bool enPlace = true;
    for (std::size_t i = 0; i < entrées.size(); ++i) {
      if (entrées[i].onglet != static_cast<int>(onglet)) continue;
      ++rangées;
      enPlace = enPlace && boutons[i]->parent() == liste &&
                std::abs(Haut(*boutons[i], *liste) - (marge + static_cast<float>(entrées[i].rang) * pas)) < 0.5f;
    }
    const float hauteur = 2 * marge + static_cast<float>(rangées) * pas;
    if (enPlace && std::abs(liste->size.y - hauteur) < 0.5f) continue;
    // What else the list holds (the selection frame) keeps its place from the top.
    std::vector<std::pair<SceneObject*, float>> autres;
    // These distances must be taken before the height changes, since Haut depends on it.
    for (const auto& child : liste->children())
      if (std::find(boutons.begin(), boutons.end(), child.get()) == boutons.end()) autres.emplace_back(child.get(), Haut(*child, *liste));
    liste->size.y = hauteur;
    for (auto& [o, haut] : autres) o->position.y = haut + o->size.y / 2 - hauteur / 2;
    for (std::size_t i = 0; i < entrées.size(); ++i) {
      if (entrées[i].onglet != static_cast<int>(onglet)) continue;
      SceneObject& b = *boutons[i];
      if (b.parent() != liste) engine.SetParent(b, liste);
      // This is Haut solved for the position, in the new list at its new height: margin 10, step
      // 45, row 1 of three, 40 high, gives a list of 155 and a y of -2.5.
      b.position.y = marge + static_cast<float>(entrées[i].rang) * pas + b.size.y / 2 - hauteur / 2;
    }
  }
}

std::vector<Prérequis> PrérequisDe(const std::vector<EntréeCatalogue>& entrées) {
  std::vector<Prérequis> prérequis;
  for (const EntréeCatalogue& e : entrées)
    if (e.besoin >= 0) prérequis.push_back({e.n, e.besoin});
  return prérequis;
}

}  // namespace bv
