// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rounding.h"

#include <charconv>
#include <cmath>

namespace bv {

// Rounds numbers with ties going to the even neighbour, as nearbyint does in the default rounding
// mode, and turns floats into short decimal text.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

float RoundHalfEvenF(float value) { return std::nearbyint(value); }

std::string ShortestFloat(float value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// For 43.26 the scaled 432.6 rounds to 433, giving "43.3".
std::string OneDecimal(float value) { return ShortestFloat(RoundHalfEvenF(value * 10.0f) / 10.0f); }

std::string TwoDecimals(float value) { return ShortestFloat(RoundHalfEvenF(value * 100.0f) / 100.0f); }

}  // namespace bv
