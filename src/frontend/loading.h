// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"

// The spinning indicator the front-end scenes show while they wait before a switch. It turns
// in game time.
class Loading : public bv::Behaviour {
  BV_BEHAVIOUR(Loading)

 public:
  int Speed = 600;  // degrees per second

  void OnFrame(float dt) override;
};
