// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry.h"

namespace bv {

// A creature of the scenery: it swims to the left and vanishes ten seconds of game time after
// it appeared, so the sea never fills up.
class Fish : public Behaviour {
  BV_BEHAVIOUR(Fish)

 public:
  void OnFirstFrame() override;
  void OnFrame(float dt) override;

  // Swimming speed in scene units per second.
  int vitesse = 3;
  // Seconds it has already swum when it appears (a fish the sea starts with): it leaves that
  // much sooner.
  double âge = 0;
};

}  // namespace bv
