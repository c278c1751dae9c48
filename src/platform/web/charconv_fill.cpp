// SPDX-License-Identifier: GPL-3.0-or-later
// <charconv> first: in the browser build it is the header that brings this one in.
#include <charconv>

#include "platform/web/charconv_fill.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <system_error>

namespace bv::charconv_fill {

namespace {

// The shortest decimal digits (no dot) and exponent of the first digit that read back as
// `value` at its own precision.
struct Digits {
  // For a nonzero value the first digit is never 0, and trailing zeros are dropped.
  std::string digits;
  // 1234.5 is held as digits "12345" with exponent 3.
  int exponent;
};

// Prints with one more digit each round and stops at the first text that reads back equal.
Digits Shortest(double value, bool is_float) {
  char buffer[64];
  // Significant digits that always suffice to tell two floats (9) or two doubles (17) apart, so
  // the loop is bounded.
  int most = is_float ? 9 : 17;
  for (int precision = 0;; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    // A float has to be compared as a float: 0.1f reads back from "1e-01" at once, but its widened
    // value differs from the double 0.1.
    bool same = is_float ? std::strtof(buffer, nullptr) == static_cast<float>(value) : std::strtod(buffer, nullptr) == value;
    if (same || precision + 1 >= most) break;
  }
  std::string text = buffer;
  std::size_t e = text.find('e');
  // "1.25e+02" gives "1" + "25" and 2. At precision 0 there is no dot ("1e+02", e at 1), hence the
  // test before taking a fraction.
  Digits d{text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : ""), std::atoi(text.c_str() + e + 1)};
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Places the dot by the exponent: "125" becomes 0.00125 at -3, 12.5 at 1 and 12500 at 4.
std::string Fixed(const Digits& d) {
  int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
  if (d.exponent + 1 >= n) return d.digits + std::string(d.exponent + 1 - n, '0');
  return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

std::string Scientific(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// All or nothing: when the text does not fit, the buffer stays untouched. No terminating null is
// written.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// How many characters from `first` make a decimal number as the format allows.
std::size_t NumberLength(const char* first, const char* last, Format format) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const char* word : {"infinity", "inf", "nan"}) {
    std::size_t n = std::strlen(word);
    // The length is checked first, so nothing at or past `last` is read. "infinity" is tried
    // before "inf" so that the longer word is taken whole.
    if (static_cast<std::size_t>(last - p) >= n && strncasecmp(p, word, n) == 0) return p + n - first;
  }
  const char* digits = p;
  while (p < last && is_digit(*p)) ++p;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && is_digit(*p)) ++p;
  }
  // "5." and ".5" pass; an empty run, a lone "-" or a lone dot is no number.
  if (p == digits || (p == digits + 1 && *digits == '.')) return 0;
  if (format != Format::fixed && p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // The exponent counts only with a digit in it: "1e+" is read as 1, leaving "e+" unread.
    if (q < last && is_digit(*q)) {
      while (q < last && is_digit(*q)) ++q;
      p = q;
    }
  }
  return p - first;
}

template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value, Format format) {
  std::size_t n = NumberLength(first, last, format);
  if (n == 0) return {first, std::errc::invalid_argument};
  // The copy ends the text where NumberLength did, so strtod cannot read on: "0x1" yields 0 and
  // stops at the x.
  std::string text(first, n);
  // The C functions set errno on failure but do not clear it, so an old ERANGE would look like a
  // new one.
  errno = 0;
  T read = sizeof(T) == sizeof(float) ? std::strtof(text.c_str(), nullptr) : std::strtod(text.c_str(), nullptr);
  // `value` keeps what it held, while the pointer still moves past the number.
  if (errno == ERANGE) return {first + n, std::errc::result_out_of_range};
  value = read;
  return {first + n, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value, Format format, bool is_float) {
  if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return Put(first, last, value < 0 ? "-inf" : "inf");
  // signbit also catches negative zero, which is written "-0".
  std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return Put(first, last, sign + (format == Format::scientific ? "0e+00" : "0"));
  Digits d = Shortest(std::fabs(value), is_float);
  std::string fixed = Fixed(d);
  if (d.exponent + 1 >= static_cast<int>(d.digits.size())) {
    // A whole number: its exact digits are as short as the zeros and closer to the value.
    char exact[400];
    // The largest double has 309 digits, so the buffer holds them all.
    std::snprintf(exact, sizeof exact, "%.0f", std::fabs(value));
    fixed = exact;
  }
  // In the general form 10000 ties with 1e+04 and stays fixed, while 100000 becomes 1e+05.
  std::string scientific = Scientific(d);
  if (format == Format::fixed) return Put(first, last, sign + fixed);
  if (format == Format::scientific) return Put(first, last, sign + scientific);
  // The shorter of the two, the fixed one when they are as long.
  return Put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

std::from_chars_result FromChars(const char* first, const char* last, double& value, Format format) {
  return Read(first, last, value, format);
}

// The type of `value` picks strtof and the float's range: "1e39" is out of range here but not for
// a double.
std::from_chars_result FromChars(const char* first, const char* last, float& value, Format format) {
  return Read(first, last, value, format);
}

}  // namespace bv::charconv_fill
