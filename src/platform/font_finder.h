// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

// The file of an installed font of that family and weight, found through fontconfig; empty
// when fontconfig finds no scalable font at all.
std::string FindFontFile(const std::string& family, bool bold);

}  // namespace bv
