// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/random.h"

namespace bv {

// Reduces repeated seeded runs of a model to one median, and keeps the sums and percentages of a
// forecast within their limits.
float MedianOfRuns(const std::function<float(Random&)>& run, int runs, std::uint64_t seed) {
  if (runs <= 0) return 0;
  std::vector<float> values;
  values.reserve(static_cast<std::size_t>(runs));
  for (int n = 0; n < runs; ++n) {
    Random random(seed + static_cast<std::uint64_t>(n));
    values.push_back(run(random));
  }
  const std::size_t middle = values.size() / 2;
  // Only a partial sort: the value at `middle` lands in its sorted place with nothing larger
  // before it. With 20 runs the upper middle is index 10, and the lower one is the largest of
  // indices 0 to 9.
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  if (values.size() % 2 == 1) return values[middle];
  const float upper = values[middle];
  const float lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2;
}

int SpentWith(int spent, int price) {
  // Added in the wider type, 2147483647 + 5 stays exact until the clamp brings it back to
  // 2147483647.
  const long long sum = static_cast<long long>(spent) + price;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int WholePercent(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 100.0f))); }

}  // namespace bv
