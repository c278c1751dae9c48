// Numbers and counts as the texts write them in each language.

#include <gtest/gtest.h>

#include "shared/number_words.h"

namespace {

TEST(WrittenNumber, FrenchTakesADecimalCommaEnglishKeepsThePoint) {
  struct Case {
    const char* number;
    int language;
    const char* written;
  };
  for (const Case& c : {Case{"43.1", 0, "43,1"}, Case{"43.1", 1, "43.1"}, Case{"45", 0, "45"}, Case{"-0.5", 0, "-0,5"},
                        Case{"2.25", 0, "2,25"}, Case{"2.25", 1, "2.25"}, Case{"", 0, ""}})
    EXPECT_EQ(bv::WrittenNumber(c.number, c.language), c.written) << c.number << " in " << c.language;
}

TEST(Counted, OneTakesTheSingularAndFrenchCountsZeroAsOne) {
  struct Case {
    int count;
    int language;
    const char* written;
  };
  for (const Case& c : {Case{1, 1, "1 day"}, Case{41, 1, "41 days"}, Case{0, 1, "0 days"}, Case{1, 0, "1 jour"},
                        Case{0, 0, "0 jour"}, Case{2, 0, "2 jours"}, Case{-1, 1, "-1 day"}})
    EXPECT_EQ(bv::Counted(c.count, c.language == 0 ? "jour" : "day", c.language == 0 ? "jours" : "days", c.language),
              c.written)
        << c.count << " in " << c.language;
}

}  // namespace
