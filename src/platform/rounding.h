// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double value);
float RoundHalfEvenF(float value);

// The value to one decimal (Round(v * 10) / 10, in single precision), in its shortest form:
// "43.1", "45", "-0.5". Independent of the machine's locale.
std::string OneDecimal(float value);
// The value to two decimals, the same way.
std::string TwoDecimals(float value);
// The shortest decimal text that reads back as the same float ("0.1", "38.2", "100").
std::string ShortestFloat(float value);

}  // namespace bv
