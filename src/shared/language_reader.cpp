// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/language_reader.h"

#include "platform/components.h"
#include "platform/content_error.h"
#include "platform/field_types.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/xml_document.h"
#include "shared/stored_keys.h"

namespace bv {
namespace {

// Turns an XML dictionary into one key-to-text table per language and looks texts up in the
// current one. The reference keys and numbered families act as a filter while reading, so they
// must be set before the read; a child that matches neither is dropped. Matching texts go through
// one insertion point that refuses a key already in the table, and lookups afterwards use only the
// tables.
void Add(LanguageReader::Table& obj, const std::string& key, const std::string& text, const std::string& source) {
  if (!obj.emplace(key, text).second)
    throw ContentError(source + ": the key \"" + key + "\" is loaded twice into one language");
}

}  // namespace

void LanguageReader::Reader(const Preferences& prefs, const TextAsset& dictionary) {
  currentLanguage = prefs.GetInt(keys::kLangue);
  const std::size_t before = languages.size();
  Read(dictionary);
  // A stored language the dictionary does not have is a content error: show French rather
  // than empty texts. A second read appends a second set of tables, so the check counts the
  // languages of this read, not every table held.
  const std::size_t read = languages.size() - before;
  // With two languages read, 0 and 1 pass; 2 or -1 falls through to French.
  if (currentLanguage >= 0 && currentLanguage < static_cast<int>(read)) return;
  Log::Warning(dictionary.path + ": no language " + std::to_string(currentLanguage) + " in the dictionary; showing French");
  currentLanguage = 0;
}

void LanguageReader::Read(const TextAsset& dictionary) {
  XmlDocument doc = XmlDocument::Parse(dictionary.text, dictionary.path);
  source_ = dictionary.path;
  const std::size_t firstTable = languages.size();
  for (const XmlElement& language : doc.Elements("language")) {
    Table obj;
    for (const XmlChild& child : language.children) {
      if (!child.isElement) continue;
      // A name listed twice here, or matched by a family as well, reaches Add twice and throws.
      for (const std::string& key : Références)
        if (child.name == key) Add(obj, child.name, child.text, dictionary.path);
      TryFamilies(child.name, child.text, obj, dictionary.path);
    }
    languages.push_back(std::move(obj));
  }
  CheckReferences(firstTable, dictionary.path);
}

// Starts at this read's first table, so the warning numbers languages as the file does: with
// firstTable 2, table 3 is language 1.
void LanguageReader::CheckReferences(std::size_t firstTable, const std::string& source) const {
  for (std::size_t t = firstTable; t < languages.size(); ++t)
    for (const std::string& key : Références)
      if (!languages[t].contains(key))
        Log::Warning(source + ": the reference key \"" + key + "\" has no text in language " + std::to_string(t - firstTable));
}

void LanguageReader::TryFamilies(const std::string& name, const std::string& text, Table& obj,
                                 const std::string& source) const {
  for (const KeyFamily& family : families) {
    // Both ends are included; the default range, 0 to -1, tries nothing.
    for (int i = family.first; i <= family.last; ++i) {
      for (const KeyFamily::Pattern& p : family.patterns) {
        if (name != Numbered(p.prefix, i, p.suffix)) continue;
        Add(obj, name, text, source);
        // Leaves only the pattern loop: the next index is still tried.
        if (family.firstMatchOnly) break;
      }
    }
  }
}

std::string LanguageReader::Lookup(const std::string& key) const {
  if (currentLanguage < 0 || currentLanguage >= static_cast<int>(languages.size())) return {};
  const Table& table = languages[static_cast<std::size_t>(currentLanguage)];
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  // Remembered by key alone, so a key missing in two languages is logged once.
  if (!key.empty() && unknownKeys_.insert(key).second)
    Log::Warning(source_ + ": no text for \"" + key + "\" in language " + std::to_string(currentLanguage));
  return {};
}

// Without a control the lookup is skipped too, so a missing key is not logged.
void LanguageReader::ChangerText(const std::string& textRéférence, Text* Go_Text) const {
  if (Go_Text) Go_Text->text = Lookup(textRéférence);
}

}  // namespace bv
