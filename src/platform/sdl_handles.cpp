// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace bv {

// Each overload passes its pointer to the matching SDL or SDL_ttf release call; SdlPtr selects it
// by type, and unique_ptr never calls it for null.
void SdlDeleter::operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
void SdlDeleter::operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
void SdlDeleter::operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
void SdlDeleter::operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
void SdlDeleter::operator()(_TTF_Font* p) const { TTF_CloseFont(p); }

}  // namespace bv
