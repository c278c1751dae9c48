// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/registry.h"

namespace bv {

// Moves its object steadily across the view for a number of seconds of game time, then calls
// one operation of a behaviour on the same object, written "Class.Operation" in the scene
// (an animal's "DestructionInstantané.Delet", a car's "DestroyCar.DestroyObject"), so whatever
// crosses the view also leaves it.
class Crossing : public Behaviour {
  BV_BEHAVIOUR(Crossing)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;
  void OnFrame(float dt) override;

  // Canvas pixels per second of game time.
  Vec2 velocity;
  float seconds = 10;
  // When set, the object first takes this position in its parent (a car placed under the field).
  bool fromStart = false;
  Vec2 start;
  std::string atEnd;

 private:
  const OperationInfo* end_ = nullptr;
  Behaviour* endTarget_ = nullptr;
  float elapsed_ = 0;
  bool arrived_ = false;
};

}  // namespace bv
