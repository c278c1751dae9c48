// SPDX-License-Identifier: GPL-3.0-or-later
// A browser page has no fonts to search: its package carries the DejaVu fonts where Debian
// installs them.
#include "platform/font_finder.h"

#include <filesystem>

namespace bv {

std::string FindFontFile(const std::string& family, bool bold) {
  if (family != "DejaVu Sans") return {};
  std::string file = std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (bold ? "-Bold" : "") + ".ttf";
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file : std::string();
}

}  // namespace bv
