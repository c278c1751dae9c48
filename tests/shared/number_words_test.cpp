// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and counts as the texts write them in each language.

#include <gtest/gtest.h>

#include "shared/number_words.h"

namespace {

// Checks how numbers become text, with language 0 for French and 1 for English. WrittenNumber
// swaps the decimal mark, GroupedNumber also groups thousands, and GroupedOneDecimal starts from a
// float and rounds it first. Others add a dollar, percent or degree sign, choose between singular
// and plural, or rescale the signed numbers inside a sentence. Expected texts spell the special
// spaces and the minus sign as escapes, since they look like plain ones in an editor.
TEST(WrittenNumber, FrenchTakesADecimalCommaEnglishKeepsThePoint) {
  struct Case {
    const char* number;
    int language;
    const char* written;
  };
  for (const Case& c : {Case{"43.1", 0, "43,1"}, Case{"43.1", 1, "43.1"}, Case{"45", 0, "45"}, Case{"-0.5", 0, "\u22120,5"},
                        Case{"2.25", 0, "2,25"}, Case{"2.25", 1, "2.25"}, Case{"", 0, ""}})
    EXPECT_EQ(bv::WrittenNumber(c.number, c.language), c.written) << c.number << " in " << c.language;
}

TEST(GroupedNumber, GroupsTheWholePartByThousandsFromFourDigitsInEachLanguagesWay) {
  struct Case {
    const char* number;
    int language;
    const char* written;
  };
  // Only the digits before the point are grouped, and the sign isn't counted: -12345.5 groups as
  // 12 and 345. Text that isn't a plain number, such as a lone hyphen, 1e+09 or nan, comes back
  // unchanged.
  for (const Case& c : {Case{"5395000", 0, "5\u202f395\u202f000"}, Case{"5395000", 1, "5,395,000"},
                        Case{"1234.5", 0, "1\u202f234,5"}, Case{"1234.5", 1, "1,234.5"}, Case{"999", 0, "999"},
                        Case{"100000", 1, "100,000"}, Case{"-12345.5", 0, "\u221212\u202f345,5"}, Case{"-999.5", 1, "\u2212999.5"},
                        Case{"0.5", 0, "0,5"}, Case{"", 1, ""}, Case{"-", 1, "-"}, Case{"1e+09", 1, "1e+09"},
                        Case{"nan", 0, "nan"}})
    EXPECT_EQ(bv::GroupedNumber(c.number, c.language), c.written) << c.number << " in " << c.language;
}

TEST(GroupedOneDecimal, RoundsToOneDecimalAndWritesLargeValuesOutInFull) {
  struct Case {
    float value;
    int language;
    const char* written;
  };
  // -0.04 rounds to zero and must lose its minus. -2500.25 lies exactly halfway and goes to the
  // even digit, 2500,2. One billion is written out in full, not with an exponent.
  for (const Case& c : {Case{6000000, 0, "6\u202f000\u202f000"}, Case{6000000, 1, "6,000,000"}, Case{5807000, 1, "5,807,000"},
                        Case{43.14f, 0, "43,1"}, Case{43.16f, 1, "43.2"}, Case{1e9f, 1, "1,000,000,000"},
                        Case{-0.04f, 0, "0"}, Case{-2500.25f, 0, "\u22122\u202f500,2"}, Case{100, 0, "100"}})
    EXPECT_EQ(bv::GroupedOneDecimal(c.value, c.language), c.written) << c.value << " in " << c.language;
}

TEST(ScaledSignedNumbers, ScalesEachSignedValueAndLeavesTheRestAlone) {
  struct Case {
    const char* text;
    float factor;
    int language;
    const char* scaled;
  };
  // A number is scaled only when a sign stands directly before it, so the digits of the colour
  // code, 3 and 10 stay. +2,5 is read with its comma and doubled to +5. The sign is kept as typed:
  // the hyphen of -3 remains a hyphen in -6.
  for (const Case& c : {
           Case{"Faune +8 · Pollution \u22124", 1.2f, 0, "Faune +9,6 · Pollution \u22124,8"},
           Case{"Wildlife +8 · Pollution \u22124", 1.2f, 1, "Wildlife +9.6 · Pollution \u22124.8"},
           Case{"Pression de pêche \u221230", 0.7f, 0, "Pression de pêche \u221221"},
           Case{"<color=#FF9A8A>Entreprises \u22122</color>", 0.7f, 0, "<color=#FF9A8A>Entreprises \u22121,4</color>"},
           Case{"ONG +2,5 et -3", 2, 0, "ONG +5 et -6"},
           Case{"3 fois sur 10, + rien", 2, 0, "3 fois sur 10, + rien"},
           Case{"Faune +8", 1, 1, "Faune +8"},
           Case{"+", 2, 0, "+"},
       })
    EXPECT_EQ(bv::ScaledSignedNumbers(c.text, c.factor, c.language), c.scaled) << c.text;
}

TEST(Dollars, FrenchWritesTheSignAfterEnglishBeforeAndAMinusComesFirst) {
  EXPECT_EQ(bv::Dollars(4, 0), "4\u00a0$");
  EXPECT_EQ(bv::Dollars(4, 1), "$4");
  EXPECT_EQ(bv::Dollars(-2, 1), "\u2212$2");
  EXPECT_EQ(bv::Dollars(-2, 0), "\u22122\u00a0$");
  struct Case {
    const char* amount;
    int language;
    const char* written;
  };
  // The string form takes an amount already written out, so its cents are kept as given. A leading
  // plus stays, and like the minus it goes before the dollar sign.
  for (const Case& c : {Case{"3.49", 0, "3,49\u00a0$"}, Case{"3.49", 1, "$3.49"}, Case{"-0.03", 1, "\u2212$0.03"},
                        Case{"-0.03", 0, "\u22120,03\u00a0$"}, Case{"+0.03", 1, "+$0.03"}, Case{"+0.03", 0, "+0,03\u00a0$"},
                        Case{"0", 1, "$0"}})
    EXPECT_EQ(bv::Dollars(std::string(c.amount), c.language), c.written) << c.amount << " in " << c.language;
}

TEST(PourcentAndDegrees, FrenchKeepsItsSpaceBeforeThePercentSignEnglishDoesNot) {
  struct Case {
    const char* number;
    int language;
    const char* percent;
    const char* degrees;
  };
  // Degrees keep the no-break space in both languages; only the percent sign loses it in English.
  for (const Case& c : {Case{"24", 0, "24\u00a0%", "24\u00a0°C"}, Case{"24", 1, "24%", "24\u00a0°C"},
                        Case{"98.1", 0, "98,1\u00a0%", "98,1\u00a0°C"}, Case{"45.4", 1, "45.4%", "45.4\u00a0°C"},
                        Case{"-1.5", 1, "\u22121.5%", "\u22121.5\u00a0°C"}}) {
    EXPECT_EQ(bv::Pourcent(c.number, c.language), c.percent) << c.number << " in " << c.language;
    EXPECT_EQ(bv::Degrees(c.number, c.language), c.degrees) << c.number << " in " << c.language;
  }
}

TEST(Counted, OneTakesTheSingularAndFrenchCountsZeroAsOne) {
  struct Case {
    int count;
    int language;
    const char* written;
  };
  // -1 takes the singular, so the size decides and not the sign. Its hyphen is kept, unlike the
  // true minus of the other functions.
  for (const Case& c : {Case{1, 1, "1 day"}, Case{41, 1, "41 days"}, Case{0, 1, "0 days"}, Case{1, 0, "1 jour"},
                        Case{0, 0, "0 jour"}, Case{2, 0, "2 jours"}, Case{-1, 1, "-1 day"}})
    EXPECT_EQ(bv::Counted(c.count, c.language == 0 ? "jour" : "day", c.language == 0 ? "jours" : "days", c.language),
              c.written)
        << c.count << " in " << c.language;
}

}  // namespace
