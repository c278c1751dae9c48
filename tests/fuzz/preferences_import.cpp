// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences import: any text either is refused with a line-numbered message or is
// imported whole, and what was imported exports and imports again to the same values.

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/preferences.h"
#include "platform/preferences_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto store = bv::Preferences::InMemory();
  std::istringstream in(text);
  try {
    store->Import(in);
  } catch (const bv::PreferencesError& e) {
    if (std::string(e.what()).rfind("line ", 0) != 0) __builtin_trap();
    if (!store->All().empty()) __builtin_trap();  // nothing is imported from a bad text
    return 0;
  }
  std::ostringstream out;
  store->Export(out);
  auto copy = bv::Preferences::InMemory();
  std::istringstream again(out.str());
  copy->Import(again);
  const auto a = store->All();
  const auto b = copy->All();
  if (a.size() != b.size()) __builtin_trap();
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
    if (x->first != y->first || !bv::preferences_text::IdenticalValues(x->second, y->second)) __builtin_trap();
  }
  return 0;
}
