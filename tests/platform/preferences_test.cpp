// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/preferences_test_support.h"

namespace bv {
namespace {

using testing_support::Float;
using testing_support::Int;
using testing_support::Put;
using testing_support::SameEntries;
using testing_support::String;
using testing_support::TempDir;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Building a float from its bit pattern is the way to get a NaN with chosen payload bits, which no
// ordinary literal gives.
float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
// Comparing bits tells 0.0f from -0.0f, which == treats as equal, and lets a NaN equal itself.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Gives the exported text as one string, to compare with the expected lines or to hand straight to
// ImportText for a round trip.
std::string Exported(const Preferences& store) {
  std::ostringstream out;
  store.Export(out);
  return out.str();
}

// An exception from Import passes through to the caller; the bad-line test relies on that to read
// the message.
void ImportText(Preferences& store, const std::string& text) {
  std::istringstream in(text);
  store.Import(in);
}

TEST(PreferencesValues, AbsentKeysReadAsDefaults) {
  const auto store = Preferences::InMemory();
  EXPECT_EQ(store->GetInt("Or"), 0);
  // A plain float comparison would also accept -0.0f here, so the bits are compared to pin the
  // default to positive zero.
  EXPECT_EQ(Bits(store->GetFloat("Setting_Volume")), Bits(0.0f));
  EXPECT_EQ(store->GetString("Charger"), "");
  EXPECT_FALSE(store->Has("Or"));
  EXPECT_FALSE(store->Get("Or").has_value());
  // Checked after the reads on purpose: asking for an absent key must not create an entry.
  EXPECT_TRUE(store->All().empty());
}

TEST(PreferencesValues, WriteReplacesValueAndType) {
  const std::vector<PrefValue> kinds = {Int(7), Float(2.5f), String("Océan")};
  // The two loops give nine pairs, same-type pairs included, and each pair gets a new store so
  // that nothing carries over from the pair before.
  for (const PrefValue& before : kinds) {
    for (const PrefValue& after : kinds) {
      const auto store = Preferences::InMemory();
      Put(*store, "PireEtatFaune", before);
      Put(*store, "PireEtatFaune", after);
      // The old type's number is the tens digit and the new type's the units digit, so a failure
      // message tells which pair broke.
      SCOPED_TRACE(static_cast<int>(before.type) * 10 + static_cast<int>(after.type));
      ASSERT_TRUE(store->Has("PireEtatFaune"));
      EXPECT_EQ(store->Get("PireEtatFaune")->type, after.type);
      // A getter of another type gives its default and does not convert: after 2.5f is written,
      // GetInt reads 0, not 2.
      EXPECT_EQ(store->GetInt("PireEtatFaune"), after.type == PrefType::Int ? 7 : 0);
      EXPECT_EQ(store->GetFloat("PireEtatFaune"), after.type == PrefType::Float ? 2.5f : 0.0f);
      EXPECT_EQ(store->GetString("PireEtatFaune"), after.type == PrefType::String ? "Océan" : "");
    }
  }
}

TEST(PreferencesValues, KeysAreComparedByteForByte) {
  const auto store = Preferences::InMemory();
  // The first and last keys look the same on screen but hold different bytes for the accented
  // letter, so a store that normalised Unicode or ignored case would merge some of these four.
  const std::vector<std::string> keys = {"Dificulté", "Dificulte", "dificulté",
                                         "Dificulte\xCC\x81" /* e + combining acute */};
  // Values start at 1 because an absent key reads as 0; a lost key then cannot pass for a stored
  // one.
  for (std::size_t n = 0; n < keys.size(); ++n) store->SetInt(keys[n], static_cast<int>(n) + 1);
  for (std::size_t n = 0; n < keys.size(); ++n) EXPECT_EQ(store->GetInt(keys[n]), static_cast<int>(n) + 1);
  EXPECT_EQ(store->All().size(), keys.size());
}

// The sum is clamped, not wrapped: kMax - 1 plus 5 stays at kMax, and kMin plus -1 stays at kMin.
// Sums that fit are exact even when the operands are extreme, so kMin plus kMax gives -1.
TEST(PreferencesValues, AddingToAnIntStopsAtTheThirtyTwoBitLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    // An empty optional means the key is not written before AddInt is called.
    std::optional<PrefValue> before;
    std::int32_t delta;
    std::int32_t after;
  };
  // An absent key and a key of another type both count as 0: nothing plus 4 gives 4, and 1.5f plus
  // 1 gives 1, not 2.
  const std::vector<Case> cases = {
      {Int(4), 3, 7},          {Int(-5), 3, -2},      {std::nullopt, 4, 4},    {Float(1.5f), 1, 1},
      {Int(kMax), 1, kMax},    {Int(kMax - 1), 5, kMax}, {Int(kMin), -1, kMin}, {Int(kMin), kMax, -1},
      {Int(kMax), kMin, -1},
  };
  for (const Case& c : cases) {
    const auto store = Preferences::InMemory();
    if (c.before) Put(*store, "Or", *c.before);
    store->AddInt("Or", c.delta);
    // Matters most for the case that begins as a float, where the entry must change type as well
    // as value.
    EXPECT_EQ(store->Get("Or")->type, PrefType::Int);
    EXPECT_EQ(store->GetInt("Or"), c.after) << c.delta;
  }
}

// Lines come in byte order of the keys, so "?" sorts before the capitals and the capitals before
// the small letters, and "nan" precedes the longer "nan payload".
TEST(PreferencesText, ExportWritesOneSortedEscapedLinePerKey) {
  const auto store = Preferences::InMemory();
  // The value holds a real tab, newline, carriage return and one backslash. Unescaped, the first
  // two would be taken for a field separator and a line end, so they leave as two-character
  // escapes.
  store->SetString("Langue?", "a\tb\nc\rd\\e");
  store->SetInt("Dificulté", -2);
  // The number is written as 0.1 and not as 0.100000001, though both read back as the same float.
  store->SetFloat("Setting_Volume", 0.1f);
  store->SetString("?Langue", "true");
  store->SetFloat("neg\tzero", -0.0f);
  // This bit pattern is written as plain "nan"; the one below differs from it, so its bits follow
  // in parentheses. The store takes both, but import refuses them as not finite, which is why the
  // round-trip test has no NaN.
  store->SetFloat("nan", FromBits(0x7fc00000u));
  store->SetFloat("nan payload", FromBits(0xffa00001u));
  EXPECT_EQ(Exported(*store),
            "?Langue\tstring\ttrue\n"
            "Dificulté\tint\t-2\n"
            "Langue?\tstring\ta\\tb\\nc\\rd\\\\e\n"
            "Setting_Volume\tfloat\t0.1\n"
            "nan\tfloat\tnan\n"
            "nan payload\tfloat\tnan(0xffa00001)\n"
            "neg\\tzero\tfloat\t-0\n");
}

TEST(PreferencesText, ExportThenImportGivesBackEveryValueBitForBit) {
  // Chosen to strain the text form: a backslash followed by a "t" that must not come back as a
  // tab, a nul byte that needs the explicit length 3 to get into the string, and an empty key,
  // whose line starts with the separator.
  const std::map<std::string, PrefValue> values = {
      {"Dificulté", Int(2)},
      {"?Langue", String("true")},
      {"int min", Int(std::numeric_limits<std::int32_t>::min())},
      {"int max", Int(std::numeric_limits<std::int32_t>::max())},
      {"tenth", Float(0.1f)},
      {"tiny", Float(1e-30f)},
      {"negative zero", Float(-0.0f)},
      {"smallest subnormal", Float(std::numeric_limits<float>::denorm_min())},
      {"largest", Float(std::numeric_limits<float>::max())},
      {"lowest", Float(std::numeric_limits<float>::lowest())},
      {"controls", String("tab\there\nnew line\r\\ and \\t written out")},
      {"empty", String("")},
      {"lone backslash at end\\", String("\\")},
      {"nul", String(std::string("a\0b", 3))},
      {"key\twith\nbreaks\r\\", String("Forêt")},
      {"", Int(5)},
  };
  const auto source = Preferences::InMemory();
  for (const auto& [key, value] : values) Put(*source, key, value);
  const auto copy = Preferences::InMemory();
  ImportText(*copy, Exported(*source));
  EXPECT_TRUE(SameEntries(copy->All(), values)) << Exported(*copy);
}

// The import skips a byte-order mark at the start of the text, so a first key that begins with
// one must survive the round trip all the same.
TEST(PreferencesText, AFirstKeyStartingWithAByteOrderMarkComesBackWhole) {
  const std::string key = "\xEF\xBB\xBF" "Or";
  const auto source = Preferences::InMemory();
  source->SetInt(key, 6);
  // The key with one mark sorts first, because "O" is a lower byte than the second mark's 0xEF. It
  // therefore opens the text, where a mark would be skipped, while this key stands on the second
  // line.
  source->SetInt("\xEF\xBB\xBF" "\xEF\xBB\xBF" "twice", 7);
  const auto copy = Preferences::InMemory();
  ImportText(*copy, Exported(*source));
  EXPECT_TRUE(SameEntries(copy->All(), source->All())) << Exported(*copy);
}

TEST(PreferencesText, ImportAcceptsBlankLinesCrlfAndNoFinalNewline) {
  struct Case {
    std::string text;
    std::map<std::string, PrefValue> expected;
  };
  // A mark is dropped at the very start only, so the one in the last case's value is kept.
  // Literals are split after the mark where an "a" follows, since the hex escape would take that
  // letter as another digit.
  const std::vector<Case> cases = {
      {"", {}},
      {"\n\n", {}},
      {"a\tint\t1", {{"a", Int(1)}}},
      {"a\tint\t1\r\nb\tstring\tx y\r\n", {{"a", Int(1)}, {"b", String("x y")}}},
      {"a\tfloat\t1e-30\n\nb\tfloat\t-3.4028235e+38\n", {{"a", Float(1e-30f)}, {"b", Float(-FLT_MAX)}}},
      {"\xEF\xBB\xBF" "a\tint\t1\n", {{"a", Int(1)}}},
      {"\xEF\xBB\xBF\r\nb\tstring\t\xEF\xBB\xBF\n", {{"b", String("\xEF\xBB\xBF")}}},
  };
  for (const Case& c : cases) {
    const auto store = Preferences::InMemory();
    ImportText(*store, c.text);
    EXPECT_TRUE(SameEntries(store->All(), c.expected)) << c.text;
  }
}

// Several cases put good lines before the bad one, so an import that wrote entries as it read them
// would leave "a" and "b" behind and fail the final comparison.
TEST(PreferencesText, BadLineNamesItsNumberAndNothingIsImported) {
  struct Case {
    std::string text;
    std::string message_start;
    std::string detail;
  };
  const std::string good = "a\tint\t1\nb\tstring\tok\n";
  const std::vector<Case> cases = {
      {good + "c\tint\n", "line 3:", "2 field(s)"},
      {good + "c\tint\t1\textra\n", "line 3:", "4 field(s)"},
      {"no tabs at all\n", "line 1:", "1 field(s)"},
      {good + "c\tdouble\t1\n", "line 3:", "\"double\""},
      {good + "c\tInt\t1\n", "line 3:", "\"Int\""},
      {"c\tint\t\n", "line 1:", "not a 32-bit whole number"},
      {"c\tint\t12x\n", "line 1:", "\"12x\""},
      {"c\tint\t+5\n", "line 1:", "\"+5\""},
      {"c\tint\t 5\n", "line 1:", "\" 5\""},
      {"c\tint\t2147483648\n", "line 1:", "\"2147483648\""},
      {"c\tint\t1.5\n", "line 1:", "\"1.5\""},
      {good + "\nc\tfloat\tabc\n", "line 4:", "\"abc\" is not a float"},
      {"c\tfloat\t1e50\n", "line 1:", "\"1e50\""},
      {"c\tfloat\t0.5 \n", "line 1:", "\"0.5 \""},
      {"c\tfloat\tnan(0x00000001)\n", "line 1:", "not a float"},
      {good + "c\tfloat\tinf\n", "line 3:", "\"inf\" is not a finite number"},
      {"c\tfloat\t-inf\n", "line 1:", "not a finite number"},
      {"c\tfloat\tnan\n", "line 1:", "not a finite number"},
      {"c\tfloat\tnan(0xffa00001)\n", "line 1:", "not a finite number"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a\tint\t1\nb\tfloat\tinf\n", "line 2:", "not a finite number"},
      {"c\tstring\tbad \\q escape\n", "line 1:", "\"\\q\" in the value"},
      {"bad\\xkey\tint\t1\n", "line 1:", "\"\\x\" in the key"},
      {"c\tstring\tends with \\\n", "line 1:", "the value ends with a lone backslash"},
      {good + "a\tint\t2\n", "line 3:", "already given on line 1"},
  };
  for (const Case& c : cases) {
    const auto store = Preferences::InMemory();
    // An entry from before the import shows that a failed import neither clears nor changes what
    // the store held.
    store->SetInt("kept", 9);
    const auto before = store->All();
    try {
      ImportText(*store, c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PreferencesError& error) {
      EXPECT_THAT(error.what(), StartsWith(c.message_start)) << c.text;
      EXPECT_THAT(error.what(), HasSubstr(c.detail)) << c.text;
    }
    EXPECT_TRUE(SameEntries(store->All(), before)) << c.text;
  }
}

// The three outcomes of a merge are covered: "Or" is untouched, "Charger" changes value and type,
// and "Dificulté" is new.
TEST(PreferencesText, ImportMergesIntoTheStoreAndCommitsIt) {
  const TempDir dir;
  {
    // The inner scope destroys this store before the same directory is opened again below. No
    // Commit call follows the import, yet its entries must be there on reopening.
    const auto store = Preferences::Open(dir.path(), nullptr);
    store->SetInt("Or", 3);
    store->SetString("Charger", "Océan");
    store->Commit();
    ImportText(*store, "Charger\tfloat\t1.5\nDificulté\tint\t2\n");
    EXPECT_EQ(store->GetFloat("Charger"), 1.5f);
  }
  const auto reopened = Preferences::Open(dir.path(), nullptr);
  EXPECT_TRUE(SameEntries(reopened->All(),
                          {{"Or", Int(3)}, {"Charger", Float(1.5f)}, {"Dificulté", Int(2)}}));
}

}  // namespace
}  // namespace bv
