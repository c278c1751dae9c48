// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace bv {

class Body;

// Boxes that fall and drift, and walls that stop them. Every object with a Body takes part:
// moving bodies get gravity (scaled by the body's own factor) and drag, walls never move.
// Collisions are reported once, when two boxes begin to touch, to every behaviour of both
// objects. A moving box is swept against the walls, so no speed carries it through one.
class BoxPhysics : public PhysicsWorld {
 public:
  struct Settings {
    float gravity = 981;  // canvas pixels per second squared, downwards
  };
  BoxPhysics() = default;
  explicit BoxPhysics(Settings settings) : settings_(settings) {}

  void Step(Engine& engine, double seconds) override;

 private:
  struct Box {
    SceneObject* object;
    Body* body;
    Rect rect;
  };
  using Pair = std::pair<const SceneObject*, const SceneObject*>;

  void CollectBoxes(Engine& engine);
  void Move(Box& box, const std::vector<Box>& walls, float seconds) const;
  void Separate(Box& a, Box& b) const;
  void Report(std::vector<Box>& boxes);

  Settings settings_;
  std::vector<Pair> touching_;  // pairs that touched at the last step, sorted
  // The shown bodies in tree order, gathered again only after the trees changed; their boxes
  // are measured at every step.
  std::vector<std::pair<SceneObject*, Body*>> bodies_;
  std::uint64_t bodies_seen_ = ~std::uint64_t{0};
  std::vector<Box> boxes_;
  std::vector<Box> walls_;
  std::vector<Pair> now_;
};

}  // namespace bv
