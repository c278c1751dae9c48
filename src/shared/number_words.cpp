// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/number_words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/rounding.h"

namespace bv {

namespace {
// Turns plain decimal numbers into the text a player reads. Callers pass digits with a decimal
// point, and WrittenNumber does the language step that the grouped, price, percentage and
// temperature forms build on. Language 0 gets the French form, and any other value the English
// one. Nothing is kept between calls.
constexpr int kFrench = 0;
constexpr std::string_view kMinus = "\u2212";

// The cast matters because std::isdigit is undefined for negative values, which the bytes of UTF-8
// characters can be where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the number (digits, one decimal point or comma) starting at `at`, 0 when none.
std::size_t NumberLength(const std::string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == at) return 0;
  // A separator counts only with a digit behind it: "12.5" gives 4, but "12." gives 2, leaving a
  // sentence's full stop outside the number.
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && IsDigit(text[end + 1])) {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  return end - at;
}
}  // namespace

std::string WrittenNumber(std::string number, int language) {
  if (language == kFrench) std::replace(number.begin(), number.end(), '.', ',');
  if (number.size() > 1 && number[0] == '-' && IsDigit(number[1])) number.replace(0, 1, kMinus);
  return number;
}

std::string GroupedNumber(std::string number, int language) {
  const std::size_t start = number.starts_with('-') ? 1 : 0;
  const std::size_t point = number.find('.', start);
  const std::size_t whole_end = point == std::string::npos ? number.size() : point;
  const std::size_t digits = whole_end - start;
  // Text such as "1e+06" has a non-digit in its whole part, so it skips the grouping.
  if (digits == 0 || !std::all_of(number.begin() + static_cast<std::ptrdiff_t>(start),
                                  number.begin() + static_cast<std::ptrdiff_t>(whole_end), IsDigit))
    return WrittenNumber(number, language);
  const std::string separator = language == kFrench ? "\u202f" : ",";
  std::string grouped = start > 0 ? std::string(kMinus) : "";
  for (std::size_t i = 0; i < digits; ++i) {
    // A separator goes in wherever the digits left are a multiple of three: "5395000" has seven,
    // so before indexes 1 and 4.
    if (i > 0 && digits >= 4 && (digits - i) % 3 == 0) grouped += separator;
    grouped += number[start + i];
  }
  return grouped + WrittenNumber(number.substr(whole_end), language);
}

std::string GroupedOneDecimal(float value, int language) {
  float rounded = RoundHalfEvenF(value * 10.0f) / 10.0f;
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  // Without a precision, the fixed form writes the fewest digits that read back as the same float,
  // so 6 stays "6". The largest float takes 39 digits, which fits the buffer.
  auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  return GroupedNumber(std::string(buffer, written.ptr), language);
}

std::string ScaledSignedNumbers(const std::string& text, float factor, int language) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::string_view sign;
    if (text[i] == '+' || text[i] == '-') sign = std::string_view(text).substr(i, 1);
    else if (text.compare(i, kMinus.size(), kMinus) == 0) sign = kMinus;
    // An unsigned digit gets length 0 here and is copied byte by byte, as is a sign with no digit
    // after it.
    std::size_t digits = sign.empty() ? 0 : NumberLength(text, i + sign.size());
    if (digits == 0) {
      out += text[i++];
      continue;
    }
    std::string number = text.substr(i + sign.size(), digits);
    // NumberLength accepts a decimal comma, but std::stof in the default C locale would stop at it
    // and read "1,5" as 1.
    std::replace(number.begin(), number.end(), ',', '.');
    float scaled = std::stof(number) * factor;
    out += std::string(sign) + WrittenNumber(OneDecimal(scaled), language);
    i += sign.size() + digits;
  }
  return out;
}

std::string Dollars(int amount, int language) { return Dollars(std::to_string(amount), language); }

std::string Dollars(const std::string& amount, int language) {
  std::string sign;
  std::string number = amount;
  if (number.starts_with('+') || number.starts_with('-')) {
    // The sign is split off so that the English dollar sign can stand between it and the number:
    // "-4" becomes "−$4".
    sign = number[0] == '-' ? std::string(kMinus) : "+";
    number.erase(0, 1);
  }
  number = WrittenNumber(number, language);
  return language == kFrench ? sign + number + "\u00a0$" : sign + "$" + number;
}

std::string Pourcent(const std::string& number, int language) {
  return WrittenNumber(number, language) + (language == kFrench ? "\u00a0%" : "%");
}

std::string Degrees(const std::string& number, int language) { return WrittenNumber(number, language) + "\u00a0°C"; }

std::string Counted(int count, const std::string& one, const std::string& many, int language) {
  // The absolute value makes -1 singular too.
  bool singular = language == kFrench ? std::abs(count) <= 1 : std::abs(count) == 1;
  return std::to_string(count) + " " + (singular ? one : many);
}

}  // namespace bv
