#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl_handles.h"

namespace bv {

// The textures of the pictures under data/art/. An SVG is rasterised at the size it is drawn
// at, keeping its proportions, and kept for that size: drawn again at a size close to one it
// has, it reuses that texture; drawn much larger or smaller (the window was resized, an object
// grew), it is rasterised again. A PNG is loaded once at its own size. A picture that is
// missing or does not read is logged once and gives no texture.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir);
  ~PictureCache();

  // A texture for drawing the picture in a box of that many pixels, or null.
  SDL_Texture* Get(const std::string& path, int pixel_width, int pixel_height);
  // The picture's own size in pixels (an SVG's width and height, a PNG's pixels), or {0, 0}
  // when it cannot be drawn.
  std::pair<int, int> NaturalSize(const std::string& path);
  // Forgets the textures that no frame has drawn for a while.
  void EndFrame();

  std::size_t rasterisations() const { return rasterisations_; }
  std::size_t textureCount() const;

 private:
  struct Raster {
    int width;  // the box it was made for
    int height;
    SdlPtr<SDL_Texture> texture;
    long lastUsed;
    std::size_t bytes;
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
  SDL_Texture* Rasterise(const std::string& path, Source& source, int w, int h);
  void KeepWithinBudget();

  SDL_Renderer* renderer_;
  std::filesystem::path art_dir_;
  std::unordered_map<std::string, Source> sources_;
  long frame_ = 0;
  std::size_t rasterisations_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace bv
