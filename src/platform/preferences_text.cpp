// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <system_error>

namespace bv::preferences_text {
namespace {

// Converts typed preference values to lines of key, type and value split by tabs, and back.
// Writing escapes keys and strings so that raw tabs and line breaks are left as separators;
// reading splits each line first and unescapes the pieces afterwards, an order that must stay.
// Floats travel as the shortest exact decimal, with NaN bits spelled out in hexadecimal where
// needed. The float functions handle NaN and infinity, but reading a whole text refuses both. A
// malformed line stops the read with an exception that carries its line number.
constexpr std::uint32_t kQuietNanBits = 0x7fc00000u;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The backslash is doubled as well, so a real tab (written \t) and the two characters backslash
// and t (written \\t) stay distinct. Unescape must know each escape added here.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

// Being noreturn lets callers use a parsed optional straight after the check, and lets ParseValue
// end without a return.
[[noreturn]] void Fail(int line, const std::string& what) {
  throw PreferencesError("line " + std::to_string(line) + ": " + what);
}

std::string Unescape(std::string_view text, int line, const char* field) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      out += text[at];
      continue;
    }
    // Steps onto the character after the backslash; the bounds check has to come before the switch
    // reads it.
    if (++at == text.size()) Fail(line, std::string("the ") + field + " ends with a lone backslash");
    switch (text[at]) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default:
        Fail(line, std::string("unknown escape \"\\") + text[at] + "\" in the " + field +
                       " (only \\t, \\n, \\r and \\\\ are known)");
    }
  }
  return out;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  std::int32_t value = 0;
  // from_chars takes no leading space or plus sign and reports overflow, so 2147483648 fails. The
  // end check below rejects trailing text such as 12x.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ParseNanBits(std::string_view text) {
  constexpr std::string_view kOpen = "nan(0x";
  if (!text.starts_with(kOpen) || !text.ends_with(')')) return std::nullopt;
  // For nan(0x7fc00001), 15 characters less the 6 of the opening and the closing bracket leave 8
  // digits. The subtraction cannot wrap, since the opening does not itself end in a bracket and
  // the text is therefore at least 7 long.
  const std::string_view digits = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  // Refuses bits that form an ordinary number, such as 3f800000, which is 1.0, so this spelling
  // stands for NaN alone.
  if (!std::isnan(std::bit_cast<float>(bits))) return std::nullopt;
  return bits;
}

PrefValue ParseValue(std::string_view type, std::string_view text, int line) {
  if (type == "int") {
    const auto value = ParseInt(text);
    if (!value) Fail(line, "\"" + std::string(text) + "\" is not a 32-bit whole number");
    return IntValue(*value);
  }
  if (type == "float") {
    // ParseFloat also accepts inf and the NaN forms, which is why a separate finite check follows.
    const auto value = ParseFloat(text);
    if (!value) Fail(line, "\"" + std::string(text) + "\" is not a float");
    // The game's formulas and the scenery's counts have no meaning for these.
    if (!std::isfinite(*value)) Fail(line, "\"" + std::string(text) + "\" is not a finite number");
    return FloatValue(*value);
  }
  if (type == "string") {
    return StringValue(Unescape(text, line, "value"));
  }
  Fail(line, "unknown type \"" + std::string(type) + "\" (expected int, float or string)");
}

std::string FormatValue(const PrefValue& value) {
  switch (value.type) {
    case PrefType::Int: return std::to_string(value.i);
    case PrefType::Float: return FormatFloat(value.f);
    case PrefType::String: return Escape(value.s);
  }
  return {};
}

// A raw tab only ever separates fields, because tabs inside keys and strings are escaped.
std::vector<std::string_view> SplitFields(std::string_view line) {
  // The views point into the caller's line and are valid only while that text is unchanged.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
       tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  // Added even when empty, so n tabs give n + 1 fields and an empty string value still yields
  // three.
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

PrefValue IntValue(std::int32_t value) { return PrefValue{PrefType::Int, value, 0.0f, {}}; }

PrefValue FloatValue(float value) { return PrefValue{PrefType::Float, 0, value, {}}; }

PrefValue StringValue(std::string value) { return PrefValue{PrefType::String, 0, 0.0f, std::move(value)}; }

bool IdenticalValues(const PrefValue& a, const PrefValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case PrefType::Int: return a.i == b.i;
    case PrefType::Float: return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case PrefType::String: return a.s == b.s;
  }
  return false;
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // ParseFloat turns the bare word back into this same constant, so the short form loses no
    // bits.
    if (bits == kQuietNanBits) return "nan";
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "nan(0x%08x)", static_cast<unsigned>(bits));
    return buffer;
  }
  char buffer[32];
  // Without a precision argument to_chars picks the shortest text that reads back exactly,
  // whatever the locale. It writes no terminating zero, so the string is built from the end
  // pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text == "nan") return std::bit_cast<float>(kQuietNanBits);
  if (const auto bits = ParseNanBits(text)) return std::bit_cast<float>(*bits);
  float value = 0;
  // Values beyond the float range, such as 1e99, come back as an error rather than as infinity.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // A NaN is written only in the two forms above, which keep its bits.
  if (std::isnan(value)) return std::nullopt;
  return value;
}

const char* TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "";
}

void Write(std::ostream& out, const std::map<std::string, PrefValue>& values) {
  // The import skips a byte-order mark at the start; a first key that begins with one keeps it
  // through a second mark written before it.
  if (!values.empty() && values.begin()->first.starts_with(kByteOrderMark)) out << kByteOrderMark;
  // The map iterates in key order, so equal contents give identical text.
  for (const auto& [key, value] : values) {
    out << Escape(key) << '\t' << TypeName(value.type) << '\t' << FormatValue(value) << '\n';
  }
}

std::vector<std::pair<std::string, PrefValue>> Read(std::istream& in) {
  std::vector<std::pair<std::string, PrefValue>> entries;
  // Holds unescaped keys with the line each first appeared on, for the duplicate message.
  std::map<std::string, int> line_of_key;
  std::string text;
  // The count also advances over skipped blank lines, so reported numbers match what an editor
  // shows.
  for (int line = 1; std::getline(in, text); ++line) {
    // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first key.
    if (line == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // Carriage returns inside values are escaped, so a raw one at the end is a CRLF ending.
    if (text.ends_with('\r')) text.pop_back();
    if (text.empty()) continue;
    const auto fields = SplitFields(text);
    if (fields.size() != 3) {
      Fail(line, "expected a key, a type and a value separated by two tabs, found " +
                     std::to_string(fields.size()) + " field(s)");
    }
    std::string key = Unescape(fields[0], line, "key");
    PrefValue value = ParseValue(fields[1], fields[2], line);
    // emplace copies the key and leaves an earlier entry untouched, so the original line number
    // survives and the key can still be moved into the result.
    const auto [earlier, fresh] = line_of_key.emplace(key, line);
    if (!fresh) {
      Fail(line, "the key \"" + std::string(fields[0]) + "\" was already given on line " +
                     std::to_string(earlier->second));
    }
    entries.emplace_back(std::move(key), std::move(value));
  }
  // getline stops in the same way at the end of input and on a read error; bad() tells them apart,
  // so a partial read is not returned as complete.
  if (in.bad()) throw PreferencesError("the preferences text could not be read");
  return entries;
}

}  // namespace bv::preferences_text
