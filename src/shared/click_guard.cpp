// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/click_guard.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_input.h"

BV_REGISTER_BEHAVIOUR(ClickGuard, "ClickGuard")

void ClickGuard::Describe(bv::ClassBuilder<ClickGuard>& c) { c.Field("Seconds", &ClickGuard::Seconds); }

// Only a press just before the scene opened can have its second half still to come; with none,
// the guard is gone before anything could be clicked.
void ClickGuard::OnLoad() {
  if (Remaining() <= 0) object().SetShown(false);
}

void ClickGuard::OnFirstFrame() { StartRoutine(Lift(Remaining())); }

void ClickGuard::Hold() {
  object().SetShown(true);
  StartRoutine(Lift(Remaining()));
}

double ClickGuard::Remaining() const { return Seconds - (engine().clock().realTime() - engine().ui().lastPressTime()); }

bv::Routine ClickGuard::Lift(double seconds) {
  co_await bv::WaitReal(seconds);
  object().SetShown(false);
}
