// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "platform/random.h"

namespace bv::test {

// One income case: the dollars spent and held, the influence, and the draw the turn must make
// (a number from `from` to `to`, paying one dollar on `pays`).
struct IncomeCase {
  int spent, dollar;
  float influence;
  int from, to, pays;
};

// Plays 200 turns of income, each on a fresh state, and checks each against a twin of the
// game's random source, seeded alike, that makes the case's draw. A draw from any other range
// parts from the twin within a few turns. `turn(random)` runs one turn's income for the case
// and returns the dollars after it.
template <class Turn>
void ExpectIncomeDraws(const IncomeCase& c, Turn turn) {
  Random game(7), twin(7);
  bool paid = false, unpaid = false;
  for (int n = 1; n <= 200; ++n) {
    const bool pays = twin.Range(c.from, c.to + 1) == c.pays;
    (pays ? paid : unpaid) = true;
    ASSERT_EQ(turn(game), c.dollar + (pays ? 1 : 0))
        << "spent " << c.spent << ", dollars " << c.dollar << ", influence " << c.influence << ", turn " << n;
  }
  EXPECT_TRUE(paid && unpaid) << "the case must meet both outcomes, spent " << c.spent;
}

}  // namespace bv::test
