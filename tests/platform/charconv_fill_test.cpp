// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's number conversions give, character for character, what the desktop's
// C++ library gives: a stored float, a shown value or a scene's number must read and write the
// same in both builds.
#include "platform/web/charconv_fill.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace bv {
namespace {

using charconv_fill::Format;

// The reference text. The cast to float picks the float overload, which writes the fewest digits
// that identify a float, so 0.1f gives 0.1 and not the longer digits of its double. The buffer has
// room for the longest fixed forms, over 300 characters for the largest and smallest doubles.
std::string Desktop(double value, bool is_float, std::chars_format format, bool plain) {
  char buffer[512];
  std::to_chars_result r = is_float ? (plain ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                                             : std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), format))
                                    : (plain ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                             : std::to_chars(buffer, buffer + sizeof buffer, value, format));
  return std::string(buffer, r.ptr);
}

// The value is passed as a double in both cases; is_float alone tells the conversion which
// precision its digits must identify.
std::string Filled(double value, bool is_float, Format format) {
  char buffer[512];
  std::to_chars_result r = charconv_fill::ToChars(buffer, buffer + sizeof buffer, value, format, is_float);
  return std::string(buffer, r.ptr);
}

// Mixes chosen edges, such as negative zero, subnormals and infinities, with random numbers over
// 25 powers of ten. The fixed seed repeats the same values on each run, so a failure can be found
// again.
std::vector<double> Values() {
  std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 0.5, 2.5, 12.5, 100, 1234.5, 0.001, 1e-5, 123456789, 1e7,
                                1e20, 3.4e38, 1e-40, 5e-324, 1.7976931348623157e308, 0.3, 2.0 / 3, 19.95, -7.25,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (int i = 0; i < 3000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  // The values the game shows most: one or two decimals of moderate numbers.
  for (int i = -2000; i <= 2000; i += 7) values.push_back(i / 10.0);
  return values;
}

TEST(CharconvFill, WritesWhatTheDesktopLibraryWrites) {
  struct Case {
    Format fill;
    std::chars_format desktop;
    // True compares with the overload that takes no format, which picks the shorter of the fixed
    // and scientific forms; that is what general must match when writing.
    bool plain;
  } cases[] = {{Format::general, std::chars_format::general, true},
               {Format::fixed, std::chars_format::fixed, false},
               {Format::scientific, std::chars_format::scientific, false}};
  for (double value : Values()) {
    for (bool is_float : {true, false}) {
      // A finite double beyond the float range has no float to convert to, so it is tested as a
      // double only; infinities do convert and stay in.
      if (is_float && std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) continue;
      // Rounded to float first, so both sides get the same number: 5e-324 becomes 0 as a float.
      double v = is_float ? static_cast<float>(value) : value;
      for (const Case& c : cases)
        ASSERT_EQ(Filled(v, is_float, c.fill), Desktop(v, is_float, c.desktop, c.plain))
            << "value " << v << (is_float ? " as a float" : " as a double") << ", format " << static_cast<int>(c.fill);
    }
  }
}

TEST(CharconvFill, ReportsTooSmallABuffer) {
  // 1234.5 needs six characters and only three fit.
  char buffer[3];
  EXPECT_EQ(charconv_fill::ToChars(buffer, buffer + 3, 1234.5, Format::general, false).ec, std::errc::value_too_large);
}

template <typename T>
void ExpectTheSameReading(const std::string& s, Format fill) {
  const char* end = s.data() + s.size();
  // Both start from the same value, which a failed reading leaves untouched.
  T desktop = -99;
  T filled = -99;
  // The cast relies on Format having the same numeric values as std::chars_format.
  auto want = std::from_chars(s.data(), end, desktop, static_cast<std::chars_format>(fill));
  auto got = charconv_fill::FromChars(s.data(), end, filled, fill);
  const char* kind = sizeof(T) == sizeof(float) ? "\" as a float" : "\" as a double";
  EXPECT_EQ(got.ec, want.ec) << '"' << s << kind;
  // Where reading stops counts too: 12abc is read as 12 and stops after two characters.
  EXPECT_EQ(got.ptr - s.data(), want.ptr - s.data()) << '"' << s << kind;
  // NaN never equals itself, so for it the error code and the stopping place are enough.
  if (want.ec == std::errc() && !std::isnan(desktop)) {
    EXPECT_EQ(filled, desktop) << '"' << s << kind;
  }
}

TEST(CharconvFill, ReadsWhatTheDesktopLibraryReads) {
  // The forms that readers tend to treat differently: a leading plus or space, which from_chars
  // refuses, unfinished exponents, and 3.4028236e38, which is too large for a float but fits a
  // double.
  const char* texts[] = {"1.5", "-0", "0", "1e5", "1E-3", "+1", " 1", "0x10", "inf", "-inf", "infinity", "nan",
                         "1e", "1e+", ".5", "5.", ".", "-", "", "1e400", "1e-400", "abc", "12abc", "3.4028236e38",
                         "1.17549435e-38", "007", "2.5e-1x", "1.0.0"};
  // The game reads numbers in the general and fixed forms only.
  for (const char* text : texts) {
    for (Format fill : {Format::general, Format::fixed}) {
      ExpectTheSameReading<double>(text, fill);
      ExpectTheSameReading<float>(text, fill);
    }
  }
}

}  // namespace
}  // namespace bv
