// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/preferences.h"
#include "platform/preferences_text.h"

namespace bv::testing_support {

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
 public:
  // Throwing when no directory can be made means that a constructed TempDir has a real path.
  // mkdtemp writes the chosen name over the X characters, hence the writable string.
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the directory would be asked for directly under
    // the root.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                          "/bv-prefs-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would own the same directory and delete it while the other still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline bool SameEntries(const std::map<std::string, PrefValue>& a,
                        const std::map<std::string, PrefValue>& b) {
  if (a.size() != b.size()) return false;
  // Both maps are sorted by key and equal in size, so walking them in step pairs the entries and
  // one end check is enough.
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
    if (x->first != y->first || !preferences_text::IdenticalValues(x->second, y->second)) {
      return false;
    }
  }
  return true;
}

inline PrefValue Int(std::int32_t v) { return preferences_text::IntValue(v); }
inline PrefValue Float(float v) { return preferences_text::FloatValue(v); }
inline PrefValue String(std::string v) { return preferences_text::StringValue(std::move(v)); }

// The type tag picks both the setter and the member that is read.
inline void Put(Preferences& store, const std::string& key, const PrefValue& value) {
  switch (value.type) {
    case PrefType::Int: store.SetInt(key, value.i); break;
    case PrefType::Float: store.SetFloat(key, value.f); break;
    case PrefType::String: store.SetString(key, value.s); break;
  }
}

}  // namespace bv::testing_support
