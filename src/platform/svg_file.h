// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl_handles.h"

namespace bv {

// Draws an SVG file into a picture of that many pixels. Null, with the reason in `error`, when
// the file cannot be read or holds no SVG.
SdlPtr<SDL_Surface> RasteriseSvgFile(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace bv
