// SPDX-License-Identifier: GPL-3.0-or-later
// How the difficulty choice looks, read from a picture the real binary took: the cards stand
// out from the pale background along their whole outline, the top edge included.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/picture.h"
#include "support/run_binary.h"

namespace bv::test {
namespace {

TEST(DifficultyCards, TheirTopEdgeStandsOutFromTheBackground) {
  ScratchFolder scratch{"bv-cards-e2e"};
  const RunResult r = RunGame({"--headless", "--quiet", "--data-dir", (scratch.path() / "store").string(), "--scene",
                               "Choix Difficulté", "--frames", "10", "--screenshot", (scratch.path() / "cards.png").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture shot(scratch.path() / "cards.png");
  ASSERT_TRUE(shot.valid());
  // The cards start at y = 250 on the canvas; the background shows just above them.
  for (float centre : {390.0f, 960.0f, 1530.0f}) {
    const Rgb background = shot.At(centre, 225);
    int strongest = 0;
    for (float y = 244; y <= 262; y += 1) strongest = std::max(strongest, Difference(shot.At(centre, y), background));
    EXPECT_GE(strongest, 40) << "the card at x = " << centre << " has no visible top edge over "
                             << Describe(background);
  }
}

}  // namespace
}  // namespace bv::test
