// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bv {

namespace {
// Asks fontconfig for the font file closest to a family and weight. The configuration is loaded
// anew on each call, and these deleters release it and both patterns on every return path.
struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
}  // namespace

std::string FindFontFile(const std::string& family, bool bold) {
  std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  if (!config) return {};
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Substitution must come before the match: it adds the configured aliases and defaults that
  // FcFontMatch works from.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config.get(), pattern.get(), &result));
  if (!match) return {};
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
  // The string belongs to the matched pattern, so it is copied into the result before that pattern
  // is destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace bv
