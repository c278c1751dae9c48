// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/click_guard.h"

#include "platform/scene_object.h"

// Waits out Seconds in real time from the first frame, whatever the game's time scale, then hides
// its own object.
BV_REGISTER_BEHAVIOUR(ClickGuard, "ClickGuard")

void ClickGuard::Describe(bv::ClassBuilder<ClickGuard>& c) { c.Field("Seconds", &ClickGuard::Seconds); }

void ClickGuard::OnFirstFrame() { StartRoutine(Lift()); }

bv::Routine ClickGuard::Lift() {
  co_await bv::WaitReal(Seconds);
  object().SetShown(false);
}
