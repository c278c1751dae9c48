// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bv {

enum class SystemLanguage { French, English, Other };

// Reads a locale name ("fr_FR.UTF-8", "en", "de_DE@euro", "C") or a language code.
SystemLanguage LanguageFromLocale(const std::string& locale);

// The system language from LC_ALL, LC_MESSAGES, then LANG (the first one set and non-empty);
// `override_locale` (from the command line) wins when given.
SystemLanguage DetectSystemLanguage(const std::optional<std::string>& override_locale);

// Opens an address in the system browser (host.h says how). Only http and https addresses are
// opened. Returns false (and logs why) when nothing was started.
bool OpenInBrowser(const std::string& address);

// Replaces what OpenInBrowser does with `opener` (tests record the addresses instead);
// an empty function puts the system browser back.
void SetBrowserOpener(std::function<bool(const std::string&)> opener);

}  // namespace bv
