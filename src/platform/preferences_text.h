// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"

// The text form of preference values, shared by the export/import format and by the
// database, which keeps floats as this same exact text.
namespace bv::preferences_text {

PrefValue IntValue(std::int32_t value);
PrefValue FloatValue(float value);
PrefValue StringValue(std::string value);
// Same type and same value, floats compared bit for bit (so NaN, -0.0 and NaN payloads count).
bool IdenticalValues(const PrefValue& a, const PrefValue& b);

// The shortest decimal that reads back to the same bits ("0.1", "-0", "inf"). A NaN is
// "nan" when it is the usual quiet NaN, otherwise "nan(0x" + its eight hex digits + ")".
std::string FormatFloat(float value);
std::optional<float> ParseFloat(std::string_view text);

const char* TypeName(PrefType type);

void Write(std::ostream& out, const std::map<std::string, PrefValue>& values);
// Throws PreferencesError("line N: ...") at the first bad line.
std::vector<std::pair<std::string, PrefValue>> Read(std::istream& in);

}  // namespace bv::preferences_text
