#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl_handles.h"

namespace bv {

// The textures of the pictures under data/art/. An SVG is rasterised at the size it is drawn
// at, keeping its proportions, and kept for that size: drawn again at a size close to one it
// has, it reuses that texture; drawn much larger or smaller (the window was resized, an object
// grew), it is rasterised again. A PNG is loaded once at its own size. A picture that is
// missing or does not read is logged once and gives no texture.
//
// Drawing in software, tinting a texture while copying it costs about three times a plain
// copy, so with `bake_tints` the cache also keeps tinted copies of its textures, a few new
// ones a frame at most.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir, bool bake_tints = false);
  ~PictureCache();

  struct Drawable {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    bool tinted = false;             // the tint is in its pixels already
    bool opaque = false;             // every pixel covers what lies beneath
  };
  // A texture for drawing the picture in a box of that many pixels with that tint.
  Drawable Get(const std::string& path, int pixel_width, int pixel_height, Color tint = {});
  // The picture's own size in pixels (an SVG's width and height, a PNG's pixels), or {0, 0}
  // when it cannot be drawn.
  std::pair<int, int> NaturalSize(const std::string& path);
  // Forgets the textures that no frame has drawn for a while.
  void EndFrame();

  std::size_t rasterisations() const { return rasterisations_; }
  std::size_t textureCount() const;

 private:
  struct Tinted {
    std::uint32_t rgba;
    SdlPtr<SDL_Texture> texture;
    long lastUsed;
  };
  struct Raster {
    int width;  // the box it was made for
    int height;
    SdlPtr<SDL_Texture> texture;
    SdlPtr<SDL_Surface> pixels;  // kept for tinting
    std::vector<Tinted> tints;
    bool opaque;
    long lastUsed;
    std::size_t bytes;  // of the texture and its tinted copies
  };
  struct Source {
    bool failed = false;
    bool vector = false;
    std::string bytes;
    std::vector<Raster> rasters;
    int naturalW = -1;  // not known yet
    int naturalH = -1;
  };

  Source& Load(const std::string& path);
  Raster* Find(const std::string& path, Source& source, int w, int h);
  Raster* Rasterise(const std::string& path, Source& source, int w, int h);
  Drawable Tint(Raster& raster, Color tint);
  void Forget(Raster& raster);
  void KeepWithinBudget();

  SDL_Renderer* renderer_;
  std::filesystem::path art_dir_;
  bool bake_tints_;
  std::unordered_map<std::string, Source> sources_;
  long frame_ = 0;
  int tints_this_frame_ = 0;
  std::size_t rasterisations_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace bv
