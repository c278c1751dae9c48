// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <algorithm>

namespace bv {

int Random::Range(int a, int b) {
  if (b <= a) return a;
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return std::clamp(v, a, b - 1);
  }
  return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, a, b);
  }
  // Inclusive of b: draw on a fine integer grid so both ends can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
  return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

}  // namespace bv
