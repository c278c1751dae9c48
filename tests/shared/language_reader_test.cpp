// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/language_reader.h"

#include <gtest/gtest.h>

#include "platform/components.h"
#include "platform/content_error.h"
#include "platform/field_types.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace bv {
namespace {

// Feeds small in-memory dictionaries to LanguageReader and checks what it stores and hands back.
// The Dictionary helper gives each text the asset name lang/test.xml, which the warnings and
// errors must repeat, and the Reader helper sets the keys to keep before anything is parsed. The
// Reader method takes the current language from the preferences, while Read gets no preferences
// and leaves currentLanguage to the caller. Lookup and ChangerText then answer from the table that
// currentLanguage selects.
TextAsset Dictionary(const std::string& text) { return {"lang/test.xml", text}; }

// French comes first and gets index 0, English index 1. The English element sits one level deeper,
// so languages must be found below the root's direct children too. Act_Titre_1 is absent, which
// leaves a gap inside that family's range.
const char* kTwoLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <language name="Français">
    <Jour>Jour </Jour>
    <Seul>Seulement en français</Seul>
    <!-- a comment matches nothing -->
    <Riche>A &amp; <b>B</b>  C</Riche>
    <Act_Titre_0>Plages</Act_Titre_0><Act_Titre_2>Deux</Act_Titre_2><Act_Titre_3>Trois</Act_Titre_3>
    <Problème_1>P1</Problème_1><Solution_1>S1</Solution_1>
    <Ignoré>pas demandé</Ignoré>
  </language>
  <other><language name="English"><Jour>Day </Jour><Riche>x</Riche></language></other>
</dictionary>)";

LanguageReader Reader(std::vector<std::string> refs, std::vector<KeyFamily> families = {}) {
  LanguageReader r;
  r.Références = std::move(refs);
  r.families = std::move(families);
  return r;
}

TEST(LanguageReader, ReadsEveryLanguageElementInDocumentOrderAndLooksUpTheCurrentOne) {
  auto prefs = Preferences::InMemory();
  LanguageReader r = Reader({"Jour", "Seul", "Riche"});
  r.Reader(*prefs, Dictionary(kTwoLanguages));
  ASSERT_EQ(r.languages.size(), 2u);
  EXPECT_EQ(r.currentLanguage, 0);  // "Langue" absent: French
  EXPECT_EQ(r.Lookup("Jour"), "Jour ");
  EXPECT_EQ(r.Lookup("Riche"), "A & B  C");  // entities decoded, nested tags dropped, spaces kept
  // One read loads both languages, so switching is a change of index with no second parse.
  r.currentLanguage = 1;
  EXPECT_EQ(r.Lookup("Jour"), "Day ");
  EXPECT_EQ(r.Lookup("Seul"), "");  // missing in English
  prefs->SetInt("Langue", 1);
  LanguageReader english = Reader({"Jour"});
  english.Reader(*prefs, Dictionary(kTwoLanguages));
  EXPECT_EQ(english.Lookup("Jour"), "Day ");
}

TEST(LanguageReader, AStoredLanguageBeyondTheDictionaryFallsBackToFrenchOnEveryRead) {
  auto prefs = Preferences::InMemory();
  prefs->SetInt("Langue", 3);
  LanguageReader r = Reader({"Jour"});
  for (int read = 0; read < 2; ++read) {  // the settings scene reads its dictionary again
    Log::Capture log;
    r.Reader(*prefs, Dictionary(kTwoLanguages));
    EXPECT_EQ(r.currentLanguage, 0) << "read " << read;
    EXPECT_EQ(r.Lookup("Jour"), "Jour ");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no language 3")) << "read " << read;
  }
  // Each read appends its two tables, so after two reads index 3 exists. The stored language must
  // therefore be checked against the two languages of the dictionary just read: checked against
  // the four tables held, the second read would accept 3.
  EXPECT_EQ(r.languages.size(), 4u);
}

// A key the scene asks for and its dictionary lacks is said once, with the dictionary that
// lacks it; a reference key missing from a language is said when the dictionary is read.
TEST(LanguageReader, AMissingKeyIsLoggedOnceWithItsDictionary) {
  auto prefs = Preferences::InMemory();
  Log::Capture log;
  LanguageReader r = Reader({"Jour", "Seul", "Absent"});
  r.Reader(*prefs, Dictionary(kTwoLanguages));
  // Counts matching warning lines: the condition is a bool, so a line adds 0 or 1 however often it
  // holds the fragment. The capture starts before the read, as the reference key warnings come
  // during it.
  const auto count = [&](const std::string& fragment) {
    std::size_t n = 0;
    for (const LogLine& line : log.Lines()) n += line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("lang/test.xml: the reference key \"Absent\" has no text in language 0"), 1u);
  EXPECT_EQ(count("lang/test.xml: the reference key \"Seul\" has no text in language 1"), 1u);
  EXPECT_EQ(count("reference key \"Jour\""), 0u);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(r.Lookup("Inconnu"), "");
  EXPECT_EQ(r.Lookup(""), "");
  EXPECT_EQ(count("lang/test.xml: no text for \"Inconnu\" in language 0"), 1u);
  EXPECT_EQ(count("no text for \"\""), 0u) << "an empty key asks for no text";
  EXPECT_EQ(count("no text for \"Jour\""), 0u);
}

TEST(LanguageReader, KeepsOnlyTheWantedKeys) {
  LanguageReader r = Reader({"Jour"});
  r.Read(Dictionary(kTwoLanguages));
  EXPECT_EQ(r.Lookup("Ignoré"), "");
  // French has nine children, yet one entry is stored: unwanted keys are dropped while reading,
  // not merely hidden by Lookup.
  EXPECT_EQ(r.languages[0].size(), 1u);
  r.currentLanguage = 5;  // no such table
  EXPECT_EQ(r.Lookup("Jour"), "");
}

TEST(LanguageReader, LoadsKeyFamiliesOverTheirRangeOnly) {
  struct Case {
    int last;
    std::vector<std::string> present, absent;
  };
  // The last index is inclusive: with 2, titles 0 and 2 load and 3 stays out. With -1 the range
  // from 0 is empty and nothing loads.
  for (const Case& c : {Case{2, {"Act_Titre_0", "Act_Titre_2"}, {"Act_Titre_3"}}, Case{-1, {}, {"Act_Titre_0"}}}) {
    LanguageReader r = Reader({}, {{{{"Act_Titre_", ""}}, 0, c.last, false}});
    r.Read(Dictionary(kTwoLanguages));
    for (const auto& k : c.present) EXPECT_NE(r.Lookup(k), "") << k << " with last " << c.last;
    for (const auto& k : c.absent) EXPECT_EQ(r.Lookup(k), "") << k << " with last " << c.last;
  }
}

TEST(LanguageReader, FirstMatchOnlyFamiliesStillLoadTheSecondPatternOnItsOwnChild) {
  // The true flag stops at the first matching pattern for one child element, not for one index.
  // Problème_1 and Solution_1 are separate children, so index 1 fills both keys.
  LanguageReader r = Reader({}, {{{{"Problème_", ""}, {"Solution_", ""}}, 0, 1, true}});
  r.Read(Dictionary(kTwoLanguages));
  EXPECT_EQ(r.Lookup("Problème_1"), "P1");
  EXPECT_EQ(r.Lookup("Solution_1"), "S1");
}

TEST(LanguageReader, ChangerTextEmptiesTheControlForAMissingKey) {
  LanguageReader r = Reader({"Jour"});
  r.Read(Dictionary(kTwoLanguages));
  Text t;
  t.text = "old";
  r.ChangerText("Absent", &t);
  EXPECT_EQ(t.text, "");
  r.ChangerText("Jour", &t);
  EXPECT_EQ(t.text, "Jour ");
  r.ChangerText("Jour", nullptr);  // no control: nothing happens
}

TEST(LanguageReader, ContentErrorsNameTheFile) {
  struct Case {
    const char* text;
    std::vector<std::string> refs;
    const char* fragment;
  };
  // In turn: a closing tag that doesn't match, on the third line of the text; a key given twice in
  // one language; a reference key listed twice.
  const Case cases[] = {
      {"<dictionary>\n<language>\n<Jour>x</Jou>\n</language></dictionary>", {"Jour"}, "lang/test.xml:3"},
      {"<d><language><Jour>a</Jour><Jour>b</Jour></language></d>", {"Jour"}, "Jour"},
      {"<d><language><Jour>a</Jour></language></d>", {"Jour", "Jour"}, "Jour"},
  };
  for (const Case& c : cases) {
    LanguageReader r = Reader(c.refs);
    try {
      r.Read(Dictionary(c.text));
      // Reached when Read returns without throwing; without it such a case would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("lang/test.xml"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace bv
