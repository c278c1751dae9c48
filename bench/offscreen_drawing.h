// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing an engine's scene in software into a picture in memory, as the window draws into its
// own pixels (in the format a window has on a display of 24-bit colour), for the benchmarks:
// each frame is drawn even when it looks as the last one did, with every call drawn or with the
// still parts kept in layers as the window keeps them.

#include <SDL.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/painter.h"
#include "platform/scene_drawer.h"
#include "platform/sdl_handles.h"

namespace bv::bench {

class OffscreenDrawing {
 public:
  OffscreenDrawing(const std::filesystem::path& art_dir, int width, int height, bool keep_layers)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
        painter_(renderer_.get(), art_dir),
        drawer_(painter_) {
    painter_.KeepLayers(keep_layers);
  }
  bool valid() const { return renderer_ != nullptr; }
  void Draw(Engine& engine) {
    painter_.BeginFrame(surface_->w, surface_->h);
    drawer_.Draw(engine, engine.ui(), {-1, -1});
    painter_.Invalidate();
    painter_.EndFrame();
    SDL_RenderFlush(renderer_.get());
  }
  Painter& painter() { return painter_; }

 private:
  SdlPtr<SDL_Surface> surface_;
  SdlPtr<SDL_Renderer> renderer_;
  Painter painter_;
  SceneDrawer drawer_;
};

}  // namespace bv::bench
