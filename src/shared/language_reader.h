// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bv {

class Preferences;
class Text;
struct TextAsset;

// A numbered family of dictionary keys that a scene wants on top of its reference keys: for each
// index from `first` to `last` inclusive, the keys prefix + index + suffix of `patterns`.
// Each pattern is tried on its own ("Act_Titre_" + i, "Act_Description_" + i, ...), unless
// `firstMatchOnly` is set, where a later pattern is tried only when the earlier ones did not
// match ("Solution_" + i only when the child is not "Problème_" + i).
struct KeyFamily {
  struct Pattern {
    std::string prefix;
    std::string suffix;
  };
  std::vector<Pattern> patterns;
  int first = 0;
  int last = -1;
  bool firstMatchOnly = false;
};

// The language dictionary of one scene script: it reads the XML dictionary once, keeps the
// wanted keys in one text table per "language" element (in document order), and looks texts
// up in the current language. A missing key, or a language index without a table, gives the
// empty text; the first lookup of a missing key says so once in the log, naming the dictionary.
class LanguageReader {
 public:
  using Table = std::map<std::string, std::string>;

  int currentLanguage = 0;
  std::vector<std::string> Références;
  std::vector<KeyFamily> families;
  std::vector<Table> languages;

  // Sets the current language from the stored "Langue", then reads the dictionary. A stored
  // language beyond the dictionary's falls back to French (0) with a warning.
  void Reader(const Preferences& prefs, const TextAsset& dictionary);
  // Reads the dictionary without touching the current language. Throws a ContentError for a
  // malformed file (naming the file and line) and for a key that would be added twice. A
  // reference key that a language of the file lacks is a warning naming the file and the key.
  void Read(const TextAsset& dictionary);

  std::string Lookup(const std::string& key) const;
  // Puts the text of the key into the control (the empty text when the key is missing).
  void ChangerText(const std::string& textRéférence, Text* Go_Text) const;

 private:
  void TryFamilies(const std::string& name, const std::string& text, Table& obj, const std::string& source) const;
  void CheckReferences(std::size_t firstTable, const std::string& source) const;

  std::string source_;
  mutable std::set<std::string> unknownKeys_;
};

}  // namespace bv
