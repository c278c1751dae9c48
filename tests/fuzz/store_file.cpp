// SPDX-License-Identifier: GPL-3.0-or-later
// The store's file as the disk may hand it back: any contents either open (with what cannot be
// used set aside or the whole file moved aside) or are refused with a PreferencesError, and a
// store that opened takes a write and gives it back after reopening.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("bv-fuzz-store-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "preferences.sqlite3", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto quiet = [](const std::string&) {};
  try {
    auto store = bv::Preferences::Open(dir, quiet);
    store->SetInt("fuzz", 7);
    store->Commit();
  } catch (const bv::PreferencesError&) {
    return 0;
  }
  auto again = bv::Preferences::Open(dir, quiet);
  if (again->GetInt("fuzz") != 7) __builtin_trap();
  return 0;
}
