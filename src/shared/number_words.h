#pragma once

#include <string>

namespace bv {

// A number written as the game's text writes it in a language: French (0) takes a decimal
// comma ("43,1"), English a point ("43.1"). The text is otherwise left as it is.
std::string WrittenNumber(std::string number, int language);

// A count and its word: the singular word for one (and for zero in French, which counts zero
// as one), the plural word otherwise: "1 jour", "41 days".
std::string Counted(int count, const std::string& one, const std::string& many, int language);

}  // namespace bv
