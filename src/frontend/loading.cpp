// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/loading.h"

#include <cmath>

#include "platform/scene_object.h"

BV_REGISTER_BEHAVIOUR(Loading, "Loading")

void Loading::Describe(bv::ClassBuilder<Loading>& c) { c.Field("Speed", &Loading::Speed); }

// Kept within one turn so the angle never loses precision however long the spinner runs.
void Loading::OnFrame(float dt) {
  object().rotation = std::fmod(object().rotation + static_cast<float>(Speed) * dt, 360.0f);
}
