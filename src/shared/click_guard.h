// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"
#include "platform/routine.h"

// Holds the clicks of a scene's first moments. The scene before switches a few frames after its
// button is clicked, so the second click of a double click there would land on whatever the
// new scene shows at that spot (a difficulty chosen unseen, the game quit from the menu). The
// object carries a blocker over the scene and hides itself once `Seconds` of real time have
// passed since the last press. A panel of the scene that closes over other buttons holds it again
// (`Hold`), for the same reason.
class ClickGuard : public bv::Behaviour {
  BV_BEHAVIOUR(ClickGuard)

 public:
  float Seconds = 0.3f;

  void OnLoad() override;
  void OnFirstFrame() override;

  // Blocks the scene again until the last press is `Seconds` old.
  void Hold();

 private:
  // Real seconds left until the last press is `Seconds` old.
  double Remaining() const;
  bv::Routine Lift(double seconds);
};
