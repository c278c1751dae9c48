// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

// A number written as the game's text writes it in a language: French (0) takes a decimal
// comma ("43,1"), English a point ("43.1"); a leading minus is the minus sign ("−0,5"), never
// the hyphen. The text is otherwise left as it is.
std::string WrittenNumber(std::string number, int language);

// A number written as above, its whole part grouped by thousands from four digits on, as a
// figure in a table reads best: French with a narrow space that does not break ("5\u202f395\u202f000,5"),
// English with a comma ("5,395,000.5"). A text that is not a plain decimal is left as it is.
std::string GroupedNumber(std::string number, int language);
// A value to one decimal, grouped so, and always written out in full: six million trees are
// "6\u202f000\u202f000", never "6e+06".
std::string GroupedOneDecimal(float value, int language);

// A price as each language writes it: "4 $" in French (a space that does not break), "$4" in
// English; a negative one "−4 $", "−$4".
std::string Dollars(int amount, int language);
// The same from a plain decimal amount, with its sign when it has one: "+0.03" gives "+0,03 $"
// and "+$0.03", "-0.03" gives "−0,03 $" and "−$0.03".
std::string Dollars(const std::string& amount, int language);
// A percentage from a plain decimal number: "24 %" in French (a space that does not break),
// "24%" in English.
std::string Pourcent(const std::string& number, int language);
// A temperature from a plain decimal number: "15,3 °C", "15.3 °C".
std::string Degrees(const std::string& number, int language);

// A count and its word: the singular word for one (and for zero in French, which counts zero
// as one), the plural word otherwise: "1 jour", "41 days".
std::string Counted(int count, const std::string& one, const std::string& many, int language);

// Every signed number of a text ("+12", "−8", the minus sign or a hyphen) multiplied by a
// factor and written to one decimal in the language: ScaledSignedNumbers("Faune +8", 1.2f, 0)
// is "Faune +9,6". Unsigned numbers and everything else stay as they are.
std::string ScaledSignedNumbers(const std::string& text, float factor, int language);

}  // namespace bv
