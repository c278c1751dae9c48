// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/fish.h"

#include <algorithm>

#include "platform/engine.h"
#include "scenery/scene_units.h"

namespace bv {

// OnFirstFrame schedules the removal once; OnFrame then only moves the object.
BV_REGISTER_BEHAVIOUR(Fish, "Fish")

void Fish::Describe(ClassBuilder<Fish>& c) { c.Field("vitesse", &Fish::vitesse); }

namespace {
constexpr double kLifeSeconds = 10;
}

// âge counts only if set before this runs: 4 leaves 6 seconds, 10 or more leaves 0.
void Fish::OnFirstFrame() { engine().Remove(object(), std::max(0.0, kLifeSeconds - âge)); }

void Fish::OnFrame(float dt) { object().position.x -= static_cast<float>(vitesse) * kPixelsPerUnit * dt; }

}  // namespace bv
