// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"
#include "platform/routine.h"

// Holds the clicks of a scene's first moments. The scene before switches a few frames after its
// button is clicked, so the second click of a double click there would land on whatever the
// new scene shows at that spot (a difficulty chosen unseen). The object carries a blocker over
// the scene and hides itself after `Seconds` of real time.
class ClickGuard : public bv::Behaviour {
  BV_BEHAVIOUR(ClickGuard)

 public:
  float Seconds = 0.4f;

  void OnFirstFrame() override;

 private:
  bv::Routine Lift();
};
