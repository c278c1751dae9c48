#include "platform/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace bv {

namespace {

// A texture made for a box within this share of the asked size is drawn stretched rather
// than rasterised again, so an object that grows smoothly is not rasterised every frame.
constexpr double kReuseTolerance = 0.04;
constexpr long kKeepUnusedFrames = 180;
constexpr int kLargestSide = 8192;
// Resizing the window makes every picture again at each new size; past this many bytes of
// textures the least recently drawn ones go first.
constexpr std::size_t kBudgetBytes = std::size_t{256} << 20;

bool Near(int have, int want) { return std::abs(have - want) <= std::max(1.0, want * kReuseTolerance); }

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir)
    : renderer_(renderer), art_dir_(std::move(art_dir)) {}

PictureCache::~PictureCache() = default;

std::size_t PictureCache::textureCount() const {
  std::size_t n = 0;
  for (const auto& [path, source] : sources_) n += source.rasters.size();
  return n;
}

PictureCache::Source& PictureCache::Load(const std::string& path) {
  auto [it, inserted] = sources_.try_emplace(path);
  Source& source = it->second;
  if (!inserted) return source;
  std::ifstream in(art_dir_ / path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot draw the picture \"" + path + "\": no such file in " + art_dir_.string());
    source.failed = true;
    return source;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  source.bytes = bytes.str();
  source.vector = EndsWith(path, ".svg");
  return source;
}

SDL_Texture* PictureCache::Rasterise(const std::string& path, Source& source, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
  SdlPtr<SDL_Surface> surface(source.vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  if (!surface) {
    Log::Error("Cannot draw the picture \"" + path + "\": " + IMG_GetError());
    source.failed = true;
    source.bytes.clear();
    return nullptr;
  }
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("Cannot make a texture of the picture \"" + path + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  ++rasterisations_;
  SDL_Texture* raw = texture.get();
  std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  source.rasters.push_back({w, h, std::move(texture), frame_, bytes});
  bytes_ += bytes;
  if (!source.vector) {
    // A bitmap is made once, at its own size.
    source.naturalW = surface->w;
    source.naturalH = surface->h;
    source.bytes.clear();
  }
  KeepWithinBudget();
  return raw;
}

SDL_Texture* PictureCache::Get(const std::string& path, int pixel_width, int pixel_height) {
  Source& source = Load(path);
  if (source.failed) return nullptr;
  if (!source.vector) {
    if (!source.rasters.empty()) {
      source.rasters.front().lastUsed = frame_;
      return source.rasters.front().texture.get();
    }
    return Rasterise(path, source, 0, 0);
  }
  int w = std::clamp(pixel_width, 1, kLargestSide);
  int h = std::clamp(pixel_height, 1, kLargestSide);
  Raster* best = nullptr;
  for (Raster& r : source.rasters) {
    if (r.width == w && r.height == h) {
      best = &r;
      break;
    }
    if (!best && Near(r.width, w) && Near(r.height, h)) best = &r;
  }
  if (best) {
    best->lastUsed = frame_;
    return best->texture.get();
  }
  return Rasterise(path, source, w, h);
}

std::pair<int, int> PictureCache::NaturalSize(const std::string& path) {
  Source& source = Load(path);
  if (source.failed) return {0, 0};
  if (source.naturalW < 0) {
    // Rasterised once at its own size, only to read that size.
    SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    SdlPtr<SDL_Surface> surface(source.vector ? IMG_LoadSizedSVG_RW(rw, 0, 0) : IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    source.naturalW = surface ? surface->w : 0;
    source.naturalH = surface ? surface->h : 0;
  }
  return {source.naturalW, source.naturalH};
}

void PictureCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto& [path, source] : sources_) {
    if (!source.vector) continue;  // a bitmap cannot be made again: its bytes are gone
    auto& rasters = source.rasters;
    for (auto it = rasters.begin(); it != rasters.end();) {
      if (frame_ - it->lastUsed <= kKeepUnusedFrames) {
        ++it;
        continue;
      }
      bytes_ -= it->bytes;
      it = rasters.erase(it);
    }
  }
}

void PictureCache::KeepWithinBudget() {
  while (bytes_ > kBudgetBytes) {
    Source* owner = nullptr;
    std::size_t index = 0;
    for (auto& [path, source] : sources_) {
      if (!source.vector) continue;
      for (std::size_t i = 0; i < source.rasters.size(); ++i) {
        const Raster& r = source.rasters[i];
        if (r.lastUsed == frame_) continue;  // drawn this frame: a texture in use
        if (!owner || r.lastUsed < owner->rasters[index].lastUsed) {
          owner = &source;
          index = i;
        }
      }
    }
    if (!owner) return;
    bytes_ -= owner->rasters[index].bytes;
    owner->rasters.erase(owner->rasters.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

}  // namespace bv
