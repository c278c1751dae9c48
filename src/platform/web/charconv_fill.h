// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating-point conversions of <charconv> that the browser toolchain's C++ library lacks
// (cmake/web-std/charconv puts them into std there). They give what the desktop's library
// gives: the shortest text that reads back as the same value, in fixed or scientific form,
// and reading a number strictly (no spaces, no plus sign, no hexadecimal).
#include <charconv>

namespace bv::charconv_fill {

enum class Format { scientific = 1, fixed = 2, hex = 4, general = fixed | scientific };

std::to_chars_result ToChars(char* first, char* last, double value, Format format, bool is_float);
std::from_chars_result FromChars(const char* first, const char* last, double& value, Format format);
std::from_chars_result FromChars(const char* first, const char* last, float& value, Format format);

}  // namespace bv::charconv_fill
