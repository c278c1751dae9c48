// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system.h"

#include <cctype>
#include <cstdlib>

#include "platform/host.h"
#include "platform/log.h"

namespace bv {

// Reads the system's language from locale names and opens web addresses through a replaceable
// opener. A locale is cut at its first non-letter and lowercased, so "fr_FR.UTF-8" compares as
// "fr", while "C" falls through to Other. The opener is kept per thread, so it must be set on the
// thread that calls OpenInBrowser.
SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "fr" || code == "fra" || code == "fre" || code == "french") return SystemLanguage::French;
  if (code == "en" || code == "eng" || code == "english") return SystemLanguage::English;
  return SystemLanguage::Other;
}

SystemLanguage DetectSystemLanguage(const std::optional<std::string>& override_locale) {
  if (override_locale) return LanguageFromLocale(*override_locale);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even when it gives Other: LC_ALL=C hides LANG=fr_FR.
    if (value && *value) return LanguageFromLocale(value);
  }
  return SystemLanguage::Other;
}

namespace {
std::function<bool(const std::string&)>& Opener() {
  // Per thread, as each engine running side by side sets its own.
  thread_local std::function<bool(const std::string&)> opener;
  return opener;
}
}  // namespace

void SetBrowserOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

bool OpenInBrowser(const std::string& address) {
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
    Log::Warning("Not opening \"" + address + "\": only http and https addresses are opened.");
    return false;
  }
  if (Opener()) return Opener()(address);
  return OpenAddress(address);
}

}  // namespace bv
