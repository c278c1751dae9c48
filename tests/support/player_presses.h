// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Presses as a player would in a guided game: the press must reach its control, or must not
// (masks and panels in the way), and a frame runs after it. `step` names the tutorial's step
// in the failure message.

#include <string>

#include "shared/tutorial_runner.h"
#include "support/harness.h"

namespace bv::test {

// A player reads a message before pressing its next button: a second press sooner is the rest
// of a double click, which the tutorial holds.
inline void ReadBeforeNext(Harness& h, const std::string& binding) {
  if (binding.ends_with(".NextPressed")) h.RealSeconds(TutorialRunner::kNextHold);
}

inline void PressReached(Harness& h, const std::string& binding, int step) {
  ReadBeforeNext(h, binding);
  std::string why;
  EXPECT_TRUE(h.Press(binding, &why)) << binding << ": " << why << " (step " << step << ")";
  h.Frames(1);
}

inline void PressBlocked(Harness& h, const std::string& binding, int step) {
  EXPECT_FALSE(h.Press(binding)) << binding << " should be out of reach at step " << step;
  h.Frames(1);
}

}  // namespace bv::test
