// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A behaviour for the engine's own tests: it records its lifecycle calls and offers a few
// fields and operations to bind.

#include <string>
#include <vector>

#include "platform/registry.h"

namespace bv::test {

class Probe : public Behaviour {
  BV_BEHAVIOUR(Probe)
 public:
  void OnLoad() override;
  void OnFirstFrame() override { events.push_back(name + ":first"); }
  void OnFrame(float) override { ++frames; }
  void OnFixedStep() override { ++fixedSteps; }
  void OnCollision(SceneObject& other) override { collisions.push_back(other.name); }
  void OnRemove() override;
  // Uses the keys listed in `keys`, noting each in `calls`.
  bool OnKey(const std::string& key) override;

  void Hit() { calls.push_back("Hit"); }
  void HitInt(int v) { calls.push_back("HitInt(" + std::to_string(v) + ")"); }
  void HitText(std::string v) { calls.push_back("HitText(" + v + ")"); }
  void HitFloat(float v) { calls.push_back("HitFloat(" + std::to_string(v) + ")"); }

  std::string name;
  int number = 0;
  float ratio = 0;
  bool flag = false;
  Color colour;
  std::vector<int> prices;
  std::vector<std::string> words;
  SceneObject* target = nullptr;
  std::vector<SceneObject*> targets;
  Text* label = nullptr;
  Probe* other = nullptr;
  SceneObject* removeOnLoad = nullptr;  // removed by this probe's own scene-load step
  Picture picture;
  TextAsset dictionary;
  std::vector<std::string> keys;

  std::vector<std::string> events;
  std::vector<std::string> calls;
  std::vector<std::string> collisions;
  int frames = 0;
  int fixedSteps = 0;

  // Every lifecycle call of every probe, in order.
  static std::vector<std::string>& Journal();

  template <class T>
  static void DescribeProbe(ClassBuilder<T>& c);
};

// A probe under another class name: its fields and operations are all declared on its base.
class OtherProbe : public Probe {
  BV_BEHAVIOUR(OtherProbe)
};

}  // namespace bv::test
