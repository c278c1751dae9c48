// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Presses as a player would in a guided game: the press must reach its control, or must not
// (masks and panels in the way), and a frame runs after it. `step` names the tutorial's step
// in the failure message.

#include <string>

#include "support/harness.h"

namespace bv::test {

inline void PressReached(Harness& h, const std::string& binding, int step) {
  std::string why;
  EXPECT_TRUE(h.Press(binding, &why)) << binding << ": " << why << " (step " << step << ")";
  h.Frames(1);
}

inline void PressBlocked(Harness& h, const std::string& binding, int step) {
  EXPECT_FALSE(h.Press(binding)) << binding << " should be out of reach at step " << step;
  h.Frames(1);
}

}  // namespace bv::test
