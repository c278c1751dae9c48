// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the desktop icon as a square PNG of the size given, with the game's own SVG drawing,
// so that desktops without an SVG loader show the same emblem at every size.
//
//   render_icon SVG SIZE PNG

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/svg_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon SVG SIZE PNG\n");
    return 2;
  }
  std::string size_text = argv[2];
  int size = 0;
  auto [end, ec] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  if (ec != std::errc() || end != size_text.data() + size_text.size() || size < 16 || size > 1024) {
    std::fprintf(stderr, "render_icon: the size must be a whole number of pixels from 16 to 1024, not \"%s\"\n",
                 argv[2]);
    return 2;
  }
  std::string error;
  bv::SdlPtr<SDL_Surface> picture = bv::RasteriseSvgFile(argv[1], size, size, error);
  if (!picture) {
    std::fprintf(stderr, "render_icon: %s\n", error.c_str());
    return 1;
  }
  if (picture->w != size || picture->h != size) {
    std::fprintf(stderr, "render_icon: %s is not square (drawn as %dx%d)\n", argv[1], picture->w, picture->h);
    return 1;
  }
  if (IMG_SavePNG(picture.get(), argv[3]) != 0) {
    std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  return 0;
}
