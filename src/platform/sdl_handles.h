// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owning handles for the drawing library's objects, declared without its headers so that the
// headers of the presentation layer stay free of them.

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;

namespace bv {

struct SdlDeleter {
  void operator()(SDL_Window* p) const;
  void operator()(SDL_Renderer* p) const;
  void operator()(SDL_Texture* p) const;
  void operator()(SDL_Surface* p) const;
  void operator()(_TTF_Font* p) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace bv
