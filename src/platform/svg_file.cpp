// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/svg_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace bv {

SdlPtr<SDL_Surface> RasteriseSvgFile(const std::filesystem::path& file, int width, int height, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  // Text that is no SVG is turned away before the picture library sees it: it would report the
  // failure but keep a little memory.
  if (text.find("<svg") == std::string::npos) {
    error = file.string() + " is not an SVG file";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SdlPtr<SDL_Surface> picture(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!picture) error = "cannot draw " + file.string() + ": " + IMG_GetError();
  return picture;
}

}  // namespace bv
