// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/field_types.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "platform/scene_object.h"

namespace bv {

namespace {

// Strips spaces, tabs and line breaks from both ends and keeps those inside; a blank text gives an
// empty string.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Throws through ctx.Fail, which puts the place in front, so callers need no return after it. A
// float field "speed" holding "fast" reports: field "speed": "fast" is not a number.
[[noreturn]] void Wrong(LoadContext& ctx, const std::string& field, const std::string& text, const char* kind) {
  ctx.Fail("field \"" + field + "\": \"" + text + "\" is not " + kind);
}

bool ToInt(const std::string& text, int& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  const char* b = t.data();
  // from_chars takes a minus sign but no plus, so the plus is stepped over here.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, t.data() + t.size(), out);
  // The number must reach the end of the text: "12px" stops at the p and is refused, though out
  // already holds 12. A value too large for an int is refused through ec.
  return ec == std::errc() && p == t.data() + t.size();
}

// from_chars ignores the locale, so the decimal mark is a point on every system.
bool ToFloat(const std::string& text, float& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && p == t.data() + t.size();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// A blank text gives no items, but once there is content, empty items keep their place: "a||b"
// gives "a", "", "b", and "a|" gives "a", "".
std::vector<std::string> SplitList(const std::string& text, char separator) {
  std::vector<std::string> items;
  if (Trim(text).empty()) return items;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    // For the last item `at` is npos; the huge length that results is cut by substr to the rest of
    // the text.
    items.push_back(Trim(text.substr(start, at - start)));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return items;
}

// Fills out only on success; a refused text leaves it as it was.
bool ParseColor(const std::string& raw, Color& out) {
  std::string text = Trim(raw);
  if (!text.empty() && text[0] == '#') {
    std::string hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1 and stays so when only three components are given: "#FF8000" gives 1,
    // 128/255 (about 0.5), 0, 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      int hi = HexDigit(hex[2 * i]);
      int lo = HexDigit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  // Without '#', three numbers are accepted as well as four.
  std::vector<std::string> words = Words(text);
  if (words.size() != 3 && words.size() != 4) return false;
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!ToFloat(words[i], parts[i])) return false;
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

void ParseField(const std::string& text, int& out, LoadContext& ctx, const std::string& field) {
  if (!ToInt(text, out)) Wrong(ctx, field, text, "a whole number");
}

void ParseField(const std::string& text, float& out, LoadContext& ctx, const std::string& field) {
  if (!ToFloat(text, out)) Wrong(ctx, field, text, "a number");
}

// Only these two lower-case words pass; "True" and "1" throw.
void ParseField(const std::string& text, bool& out, LoadContext& ctx, const std::string& field) {
  std::string t = Trim(text);
  if (t == "true") out = true;
  else if (t == "false") out = false;
  else Wrong(ctx, field, text, "true or false");
}

// Kept exactly as written, outer spaces included, so it cannot fail.
void ParseField(const std::string& text, std::string& out, LoadContext&, const std::string&) { out = text; }

void ParseField(const std::string& text, Color& out, LoadContext& ctx, const std::string& field) {
  if (!ParseColor(text, out)) Wrong(ctx, field, text, "a colour (#RRGGBB, #RRGGBBAA or \"r g b a\")");
}

void ParseField(const std::string& text, Vec2& out, LoadContext& ctx, const std::string& field) {
  std::vector<std::string> w = Words(text);
  // The count is tested first, so w[0] and w[1] are read only when they exist.
  if (w.size() != 2 || !ToFloat(w[0], out.x) || !ToFloat(w[1], out.y)) Wrong(ctx, field, text, "two numbers");
}

void ParseField(const std::string& text, TextAsset& out, LoadContext& ctx, const std::string&) {
  out.path = Trim(text);
  out.text = ctx.ReadDataFile(out.path);
}

void ParseField(const std::string& text, Picture& out, LoadContext& ctx, const std::string&) {
  out.path = Trim(text);
  // An empty path means no picture and is left unchecked.
  if (!out.path.empty()) ctx.CheckPicture(out);
}

void ParseField(const std::string& text, SceneObject*& out, LoadContext& ctx, const std::string&) {
  // A blank text means no object. The pointer refers to an object owned elsewhere.
  out = Trim(text).empty() ? nullptr : &ctx.ResolveObject(Trim(text));
}

// The parsed list replaces what the field held, and a blank text empties it. The error quotes the
// failing word alone, not the whole list.
void ParseField(const std::string& text, std::vector<int>& out, LoadContext& ctx, const std::string& field) {
  out.clear();
  for (const std::string& w : Words(text)) {
    int v = 0;
    if (!ToInt(w, v)) Wrong(ctx, field, w, "a whole number");
    out.push_back(v);
  }
}

void ParseField(const std::string& text, std::vector<float>& out, LoadContext& ctx, const std::string& field) {
  out.clear();
  for (const std::string& w : Words(text)) {
    float v = 0;
    if (!ToFloat(w, v)) Wrong(ctx, field, w, "a number");
    out.push_back(v);
  }
}

// Items are trimmed, unlike a single text field.
void ParseField(const std::string& text, std::vector<std::string>& out, LoadContext&, const std::string&) {
  out = SplitList(text, '|');
}

// The bar is needed because a colour may itself contain spaces: "1 0 0 1|#00FF00" is two colours.
// An empty item throws.
void ParseField(const std::string& text, std::vector<Color>& out, LoadContext& ctx, const std::string& field) {
  out.clear();
  for (const std::string& item : SplitList(text, '|')) {
    Color c;
    ParseField(item, c, ctx, field);
    out.push_back(c);
  }
}

// An empty item becomes an empty picture, so the later ones keep their index.
void ParseField(const std::string& text, std::vector<Picture>& out, LoadContext& ctx, const std::string& field) {
  out.clear();
  for (const std::string& item : SplitList(text, '|')) {
    Picture p;
    ParseField(item, p, ctx, field);
    out.push_back(p);
  }
}

// Every item must resolve, even an empty one, so no null enters the list here.
void ParseField(const std::string& text, std::vector<SceneObject*>& out, LoadContext& ctx, const std::string&) {
  out.clear();
  for (const std::string& item : SplitList(text, '|')) out.push_back(&ctx.ResolveObject(item));
}

// An object outside the copied subtree is not in the map and is returned unchanged, so a copy
// points at its own children but still shares outside objects with the template.
SceneObject* MapObject(SceneObject* object, const ObjectMap& map) {
  if (!object) return nullptr;
  auto it = map.find(object);
  return it == map.end() ? object : it->second;
}

void RemapField(SceneObject*& field, const ObjectMap& map) { field = MapObject(field, map); }

// Rewrites the entries in place; order, length and nulls stay.
void RemapField(std::vector<SceneObject*>& field, const ObjectMap& map) {
  for (SceneObject*& o : field) o = MapObject(o, map);
}

}  // namespace bv
