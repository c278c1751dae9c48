// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/stored_keys.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"

namespace bv {
namespace {

// Checks how store keys are built and how stored values are read: number in plain decimal,
// difficulty, text flag and bonus. Values outside the accepted ones fall back to a fixed result.
TEST(StoredKeys, NumberedKeysArePlainDecimal) {
  EXPECT_EQ(Numbered("Action_", 12), "Action_12");
  EXPECT_EQ(Numbered("Action_", 0), "Action_0");
  EXPECT_EQ(Numbered("Bonus_", 3, "_Title"), "Bonus_3_Title");
}

TEST(StoredKeys, DifficultyOtherThanSimpleOrHardIsNormal) {
  auto prefs = Preferences::InMemory();
  EXPECT_EQ(StoredDifficulty(*prefs), 0);  // absent reads as 0: simple
  // 0, 1 and 2 read as themselves; 3, 7 and -1 all become 1, the normal level.
  for (auto [stored, read] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}, {7, 1}}) {
    prefs->SetInt("Dificulté", stored);
    EXPECT_EQ(StoredDifficulty(*prefs), read) << stored;
  }
}

TEST(StoredKeys, OnlyTheExactTextTrueSetsAFlag) {
  auto prefs = Preferences::InMemory();
  EXPECT_FALSE(FlagSet(*prefs, "Age"));
  // Case and a trailing space both count.
  for (auto [value, set] : {std::pair{"true", true}, {"True", false}, {"false", false}, {"", false}, {"true ", false}}) {
    prefs->SetString("Age", value);
    EXPECT_EQ(FlagSet(*prefs, "Age"), set) << '"' << value << '"';
  }
}

TEST(StoredKeys, BonusesOutsideZeroToSevenHaveNoEffect) {
  // 0 and 7 are the accepted ends; -5 and 8 both give -1, which stands for no effect.
  for (auto [stored, effect] : {std::pair{0, 0}, {7, 7}, {-1, -1}, {-5, -1}, {8, -1}}) EXPECT_EQ(BonusInEffect(stored), effect);
}

}  // namespace
}  // namespace bv
