// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/stored_keys.h"

#include "platform/log.h"
#include "platform/preferences.h"

namespace bv {

// Builds the numbered keys of the store and reads shared values so that callers get only usable
// ones. An out-of-range value is replaced in the result alone; nothing here writes back, so the
// store keeps what it held.
std::string Numbered(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }

std::string Numbered(std::string_view stem, int n, std::string_view tail) {
  return Numbered(stem, n) + std::string(tail);
}

bool FlagSet(const Preferences& prefs, const std::string& key) { return prefs.GetString(key) == keys::kTrue; }

int StoredDifficulty(const Preferences& prefs) {
  int stored = prefs.GetInt(keys::kDificulté);
  // 1 itself falls to the last branch along with strays: 7 and -3 both read as 1.
  return stored == 0 || stored == 2 ? stored : 1;
}

int StoredCount(const Preferences& prefs, const char* key) {
  const int stored = prefs.GetInt(key);
  if (stored >= 0) return stored;
  Log::Warning("The stored \"" + std::string(key) + "\" holds " + std::to_string(stored) + ", below zero: it reads as 0");
  return 0;
}

int BonusInEffect(int stored) { return stored >= 0 && stored <= 7 ? stored : -1; }

}  // namespace bv
