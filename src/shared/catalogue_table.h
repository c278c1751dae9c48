// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/catalogue_view.h"
#include "shared/forecast.h"

namespace bv {

class DataElement;
class Engine;

// The draw of a risky action: a whole number below 10 (below 20 after a rewarded video) that
// fails on the values of `échecs`; with none, nothing is drawn and the action always succeeds.
struct TirageRisqué {
  std::vector<int> échecs;
  bool Tire() const { return !échecs.empty(); }
  bool Échoue(int r) const;
  // The odds of success in percent, plainly and after a video (which halves the failures).
  RiskyOdds Chances() const;
};

// One action of a game's catalogue, as its data file lists it.
struct EntréeCatalogue {
  int n = 0;
  int prix = 0;
  int onglet = 0;     // the tab, in the order the game names its tabs
  int rang = 0;       // its row in that tab's list, from 0
  int besoin = -1;    // the action it needs bought first, or -1
  bool risquée = false;
};

// Reads the <catalogue> of a game's data file: its <tab> elements, named in `onglets` (a tab of
// another name is an error), each listing <action n price [needs]> in the order of its list.
// `action` reads what the game adds to an action and says whether it is risky. The numbers
// must run from 0 without a gap, each once, and every action needed must exist.
std::vector<EntréeCatalogue> LireCatalogue(const DataElement& catalogue, const std::vector<std::string>& onglets,
                                           const std::function<bool(const DataElement& action, int n)>& action);
// The draw of a risky action from its "fails" attribute: values from 0 to 9.
TirageRisqué LireTirage(const DataElement& action);
// The one <name> child of `parent`: its absence is an error.
const DataElement& Section(const DataElement& parent, const char* name);
// The <name> children of `parent`, each numbered by its attribute `key` from 0 to count - 1 and
// listed once; when `tous`, every number must be there.
void Numérotés(const DataElement& parent, const char* name, const char* key, int count, bool tous,
               const std::function<void(const DataElement&, int)>& lire);
// The actions of a game's tables, indexed by number; an action `A` holds its `entrée`.
template <class A>
struct TableDActions {
  std::vector<A> actions;

  int NbrDAction() const { return static_cast<int>(actions.size()) - 1; }
  const A* Action(int n) const {
    return n >= 0 && n < static_cast<int>(actions.size()) ? &actions[static_cast<std::size_t>(n)] : nullptr;
  }
  bool EstRisquée(int n) const {
    const A* a = Action(n);
    return a && a->entrée.risquée;
  }
  std::vector<EntréeCatalogue> Entrées() const {
    std::vector<EntréeCatalogue> entrées;
    for (const A& a : actions) entrées.push_back(a.entrée);
    return entrées;
  }
  // Reads the catalogue: `lire` reads one action of number n and says in its entry whether
  // it is risky.
  void Lire(const DataElement& catalogue, const std::vector<std::string>& onglets, A (*lire)(const DataElement&, int)) {
    std::vector<A> lues;
    const std::vector<EntréeCatalogue> entrées = LireCatalogue(catalogue, onglets, [&](const DataElement& a, int n) {
      lues.push_back(lire(a, n));
      return lues.back().entrée.risquée;
    });
    actions.resize(entrées.size());
    for (A& a : lues) {
      const EntréeCatalogue& e = entrées[static_cast<std::size_t>(a.entrée.n)];
      a.entrée = e;
      actions[static_cast<std::size_t>(e.n)] = std::move(a);
    }
  }
};

// The index of a stored difficulty in a table of three: 0 easy, 2 hard, any other normal.
inline std::size_t IndexDifficulté(int difficulté) { return difficulté == 0 ? 0 : difficulté == 2 ? 2 : 1; }

// Puts each action's button in the list of its tab, at its row, as the data file orders them:
// the rows keep the scene's first row's place and the step from one row to the next, and each
// list takes the height its rows need. A catalogue already laid out so is left as it is.
void RangerCatalogue(CatalogueView& vue, Engine& engine, const std::vector<EntréeCatalogue>& entrées);
// The prerequisites of the catalogue, for its view.
std::vector<Prérequis> PrérequisDe(const std::vector<EntréeCatalogue>& entrées);

}  // namespace bv
