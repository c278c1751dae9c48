// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The forest's sector view, loaded through the harness from its fixture scene with the saved
// sectors a test writes to the store, and ways to look at what it made.

#include <string>
#include <vector>

#include "scenery/foret_animation.h"
#include "scenery/scene_units.h"
#include "support/harness.h"

namespace bv::test {

struct SavedSector {
  int sector = 0;
  int adultTrees = 0;
  int trees = 0;
  float fauna = 0;
};

class ForestViewTest : public ::testing::Test {
 protected:
  static std::string FixtureFile() { return (SourceDir() / "tests" / "scenery" / "fixtures" / "forest-view.xml").string(); }

  // Loads the view without running a frame, so a test can script draws for the first one.
  void Load(std::initializer_list<SavedSector> sectors = {}) {
    for (const SavedSector& s : sectors) Save(s);
    h.LoadFixture(FixtureFile(), "Forêt 4");
  }
  void Save(const SavedSector& s) {
    std::string i = std::to_string(s.sector);
    h.prefs().SetInt("nombreArbreAdult_" + i, s.adultTrees);
    h.prefs().SetInt("nombreArbreSecteur_" + i, s.trees);
    h.prefs().SetFloat("FauneParSecteur_" + i, s.fauna);
  }
  void SaveTrees(int sector, int trees) { h.prefs().SetInt("nombreArbreSecteur_" + std::to_string(sector), trees); }

  ForetAnimation& View() { return h.Behaviour<ForetAnimation>("Sector View/ForetAnimation"); }
  // Runs frames until the game clock reads `seconds` (the first frame ends at 0.05).
  void RunTo(double seconds) { h.GameSeconds(seconds - h.engine().clock().gameTime()); }

  // An object's place in the view's scene units (x to the right, y upward).
  Vec2 Units(const SceneObject& o) { return UnitsFrom(View().object().WorldPosition(), o.WorldPosition()); }
  Vec2 Units(const std::string& path) { return Units(h.Object(path)); }

  // The live objects with that name (copies of a template keep its name), in tree order.
  std::vector<SceneObject*> Named(const std::string& name) {
    std::vector<SceneObject*> found;
    h.engine().ForEachObject([&](SceneObject& o) {
      if (o.name == name && !o.removalPending()) found.push_back(&o);
    });
    return found;
  }
  std::size_t CountNamed(std::initializer_list<const char*> names) {
    std::size_t n = 0;
    for (const char* name : names) n += Named(name).size();
    return n;
  }
  std::size_t Trees() { return CountNamed({"Arbre Feuillu", "Arbre Pin", "Arbre Bouleau"}); }
  std::size_t Animals() { return CountNamed({"Lapin Brun", "Lapin Gris", "Sanglier"}); }

  Harness h;
};

}  // namespace bv::test
