// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ocean scenery's scene, loaded through the harness with a chosen saved game, and a census
// of the objects it makes.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenery/animation_ocean.h"
#include "support/harness.h"

namespace bv::test {

struct SavedOcean {
  float faune = 0;
  float polution = 0;
  float facteurHumain = 0;
  float plastiqueEnMoins = 0;
};

class OceanSceneryTest : public ::testing::Test {
 protected:
  void Load(SavedOcean saved) {
    Save(saved);
    h.LoadFixture((DataDir() / "scenes" / "ocean-scenery.xml").string(), "Océan 4");
  }
  void Save(SavedOcean saved) {
    h.prefs().SetFloat("Faune", saved.faune);
    h.prefs().SetFloat("Polution", saved.polution);
    h.prefs().SetFloat("FacteurHumain", saved.facteurHumain);
    h.prefs().SetFloat("PlastiqueEnMoins", saved.plastiqueEnMoins);
  }
  AnimationOcean& Scenery() { return h.Behaviour<AnimationOcean>("AnimationOcean"); }
  // Runs frames until the game clock reads `seconds` (the first frame ends at 0.05).
  void RunTo(double seconds) { h.GameSeconds(seconds - h.engine().clock().gameTime()); }
  Vec2 At(const std::string& path) { return h.Object(path).WorldPosition(); }

  // The live objects of the scene with that name (copies of a template keep its name).
  std::vector<SceneObject*> Named(const std::string& name) {
    std::vector<SceneObject*> found;
    h.engine().ForEachObject([&](SceneObject& o) {
      if (o.name == name && !o.removalPending()) found.push_back(&o);
    });
    return found;
  }
  const SceneObject& Template(const std::string& name) {
    for (const auto& t : h.engine().templates())
      if (t->name == name) return *t;
    ADD_FAILURE() << "no template \"" << name << "\"";
    return *h.engine().templates().front();
  }

  Harness h;
};

// Notes every root object that appears or goes, frame by frame, with the game time of each.
// Objects already there when the census starts are not counted.
class Census {
 public:
  struct Birth {
    std::string name;
    double at;
    double gone = -1;  // still there while negative
  };

  explicit Census(Engine& engine) : engine_(engine) {
    engine_.ForEachObject([&](SceneObject& o) {
      if (!o.parent()) initial_.insert(&o);
    });
  }

  // Called with each new object in the frame it appears, while it can still be looked at.
  std::function<void(SceneObject&)> onBirth;

  // Runs frames for `seconds` of game time, looking after each one.
  void Run(Harness& h, double seconds) {
    double end = engine_.clock().gameTime() + seconds - 1e-9;
    while (engine_.clock().gameTime() < end) {
      h.Frames(1);
      Look();
    }
  }
  std::vector<double> TimesOf(const std::string& name) const {
    std::vector<double> times;
    for (const Birth& b : births_)
      if (b.name == name) times.push_back(b.at);
    return times;
  }
  const std::vector<Birth>& births() const { return births_; }

 private:
  void Look() {
    double now = engine_.clock().gameTime();
    std::set<SceneObject*> present;
    engine_.ForEachObject([&](SceneObject& o) {
      if (!o.parent() && !o.removalPending()) present.insert(&o);
    });
    for (auto it = live_.begin(); it != live_.end();) {
      if (present.count(it->first)) {
        ++it;
        continue;
      }
      births_[it->second].gone = now;
      it = live_.erase(it);
    }
    for (auto it = initial_.begin(); it != initial_.end();) it = present.count(*it) ? std::next(it) : initial_.erase(it);
    for (SceneObject* o : present) {
      if (live_.count(o) || initial_.count(o)) continue;
      live_[o] = births_.size();
      births_.push_back({o->name, now});
      if (onBirth) onBirth(*o);
    }
  }

  Engine& engine_;
  std::set<SceneObject*> initial_;
  std::map<SceneObject*, std::size_t> live_;
  std::vector<Birth> births_;
};

}  // namespace bv::test
