// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/random.h"
#include "shared/forecast.h"

namespace bv {
namespace {

// Checks the forecast helpers: the median over several runs, the seed given to each run and the
// capped sum of dollars. With four runs the sorted values are 10, 40, 50, 90, so the median is (40
// + 50) / 2 = 45; no runs give 0.
TEST(Forecast, TheMedianTakesTheMiddleRunOrTheMeanOfTheTwoMiddleOnes) {
  const std::vector<float> values = {50, 10, 90, 40};
  const auto run = [&values] { return [&values, n = std::size_t{0}](Random&) mutable { return values[n++]; }; };
  EXPECT_EQ(MedianOfRuns(run(), 3), 50);  // 50, 10, 90
  EXPECT_EQ(MedianOfRuns(run(), 4), 45);  // 50, 10, 90, 40
  EXPECT_EQ(MedianOfRuns(run(), 0), 0);
}

TEST(Forecast, EachRunDrawsFromItsOwnSeed) {
  std::vector<int> draws;
  // With a first seed of 40 the three runs use 40, 41 and 42.
  MedianOfRuns([&](Random& random) { draws.push_back(random.Range(0, 1 << 30)); return 0.0f; }, 3, 40);
  for (std::uint64_t n = 0; n < 3; ++n) EXPECT_EQ(draws[n], Random(40 + n).Range(0, 1 << 30)) << n;
}

TEST(Forecast, TheDollarsSpentStopAtTheLimitsInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(SpentWith(10, 5), 15);
  EXPECT_EQ(SpentWith(kMost - 2, 5), kMost);
  EXPECT_EQ(SpentWith(kMost, 0), kMost);
}

}  // namespace
}  // namespace bv
