// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry.h"

namespace bv {

// A piece of debris. It floats where it was put until the scenery releases it; a released piece
// sinks, and any piece that touches a wall of the sea (tagged "Mur") is removed.
class Destroy : public Behaviour {
  BV_BEHAVIOUR(Destroy)

 public:
  void OnCollision(SceneObject& other) override;

  // Releases the piece: its body gets its mass and starts to sink.
  void Suppr();

  bool touché = false;
  // The body's mass once released; 0 means 1.
  float mass = 0;
};

}  // namespace bv
