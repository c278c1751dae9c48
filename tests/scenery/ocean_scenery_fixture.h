#pragma once

// The ocean scenery's scene, loaded through the harness with a chosen saved game, and a census
// of the objects it makes.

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

// Notes every object that appears, frame by frame, with the game time it appeared at.
class Census {
 public:
  struct Birth {
    std::string name;
    double at;
    SceneObject* object;
  };

  // What is already there when the census starts is not counted.
  explicit Census(Engine& engine) : engine_(engine) {
    Look();
    births_.clear();
  }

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
  // Objects that appeared during the last Look (valid until the next frame).
  std::vector<SceneObject*> Newest(const std::string& name) const {
    std::vector<SceneObject*> found;
    for (const Birth& b : births_)
      if (b.name == name && b.at == last_) found.push_back(b.object);
    return found;
  }
  const std::vector<Birth>& births() const { return births_; }

 private:
  void Look() {
    std::set<SceneObject*> now;
    last_ = engine_.clock().gameTime();
    engine_.ForEachObject([&](SceneObject& o) {
      if (o.parent() || o.removalPending()) return;
      now.insert(&o);
      if (!seen_.count(&o)) births_.push_back({o.name, last_, &o});
    });
    seen_ = std::move(now);
  }

  Engine& engine_;
  std::set<SceneObject*> seen_;
  std::vector<Birth> births_;
  double last_ = 0;
};

}  // namespace bv::test
