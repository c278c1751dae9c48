// SPDX-License-Identifier: GPL-3.0-or-later
// The language dictionary reader: any text is read or refused with a content error naming the
// file and line, and every text kept is one of the wanted keys.

#include <cstdint>
#include <string>

#include "platform/content_error.h"
#include "platform/field_types.h"
#include "shared/language_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bv::LanguageReader reader;
  reader.Références = {"Titre", "Texte", "Fermer"};
  reader.families = {{{{"Act_Titre_", ""}, {"Act_Effet_", ""}}, 0, 12, false},
                     {{{"Problème_", ""}, {"Solution_", ""}}, 0, 4, true}};
  const bv::TextAsset dictionary{"lang/fuzz.xml", std::string(reinterpret_cast<const char*>(data), size)};
  try {
    reader.Read(dictionary);
  } catch (const bv::ContentError& e) {
    if (std::string(e.what()).rfind("lang/fuzz.xml:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const bv::LanguageReader::Table& table : reader.languages) {
    for (const auto& [key, text] : table) {
      if (reader.Lookup(key).size() > size) __builtin_trap();
      const bool wanted = key == "Titre" || key == "Texte" || key == "Fermer" || key.rfind("Act_", 0) == 0 ||
                          key.rfind("Problème_", 0) == 0 || key.rfind("Solution_", 0) == 0;
      if (!wanted) __builtin_trap();
    }
  }
  return 0;
}
