// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>

#include "platform/random.h"
#include "platform/rounding.h"
#include "platform/system.h"

namespace bv {
namespace {

// Checks small platform helpers: rounding and number text, the seeded random source, the language
// chosen from locale names, and which addresses the browser call refuses. Several tests walk a
// table of inputs and expected results, and print the input when one fails. The number text and
// language order tests change process-wide state, the numeric locale and environment variables,
// which later tests in the same process would see.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    int out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {361.57, 362}, {2.4999, 2}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, OneDecimalIsWrittenInItsShortestFormWhateverTheLocale) {
  // A French locale writes a decimal comma, so text that followed it would read "43,1".
  std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");  // may be missing; then the C locale stays
  // 0.25 and -3.25 are exact in a float and lie halfway, so they go to the even digit. 38.15f is
  // stored slightly above 38.15 and goes up. -0.04 must lose its minus sign as well as its digits.
  struct Case {
    float in;
    const char* out;
  } cases[] = {{43.14f, "43.1"}, {45.0f, "45"}, {44.96f, "45"}, {0.25f, "0.2"}, {-0.04f, "0"}, {100.0f, "100"},
               {38.15f, "38.2"}, {-3.25f, "-3.2"}};
  for (const Case& c : cases) EXPECT_EQ(OneDecimal(c.in), c.out) << c.in;
  EXPECT_EQ(TwoDecimals(2.5f), "2.5");
  // 1.005f is stored slightly below 1.005, so it rounds down to 1.00, and the zeros are dropped.
  EXPECT_EQ(TwoDecimals(1.005f), "1");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(RandomSource, IntRangeExcludesTheTopAndFloatRangeIncludesIt) {
  Random r(7);
  bool seen_low = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    seen_low |= v == 0;
    float f = r.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(seen_low);
  // An empty range gives its lower end.
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(RandomSource, SameSeedSameDrawsAndScriptedDrawsComeFirst) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  a.ScriptInts({2, 99});
  EXPECT_EQ(a.Range(0, 5), 2);
  // The top is excluded, so 99 becomes 4, not 5.
  EXPECT_EQ(a.Range(0, 5), 4) << "a scripted draw is clamped into the asked range";
}

TEST(SystemLanguageTest, LocaleNamesAndCodes) {
  struct Case {
    const char* locale;
    SystemLanguage lang;
  } cases[] = {{"fr_FR.UTF-8", SystemLanguage::French}, {"fr", SystemLanguage::French},
               {"fr_CA", SystemLanguage::French},        {"en_GB.UTF-8", SystemLanguage::English},
               {"en", SystemLanguage::English},          {"de_DE@euro", SystemLanguage::Other},
               {"de", SystemLanguage::Other},            {"C", SystemLanguage::Other},
               {"", SystemLanguage::Other}};
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.lang) << c.locale;
}

TEST(SystemLanguageTest, LcAllWinsThenLcMessagesThenLang) {
  setenv("LANG", "en_US.UTF-8", 1);
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(DetectSystemLanguage(std::nullopt), SystemLanguage::French);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // An unsupported language in LC_ALL still wins; the French in LC_MESSAGES is not tried next.
  EXPECT_EQ(DetectSystemLanguage(std::nullopt), SystemLanguage::Other);
  EXPECT_EQ(DetectSystemLanguage(std::string("en")), SystemLanguage::English) << "the command line wins";
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
}

TEST(Browser, OnlyWebAddressesAreOpened) {
  EXPECT_FALSE(OpenInBrowser("file:///etc/passwd"));
  EXPECT_FALSE(OpenInBrowser("; rm -rf /"));
}

}  // namespace
}  // namespace bv
