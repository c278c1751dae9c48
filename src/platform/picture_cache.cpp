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
// A tint that changes every frame (a fade) would make a copy every frame: past this many new
// copies in a frame, the others are tinted while copying.
constexpr int kTintsPerFrame = 32;

bool Near(int have, int want) { return std::abs(have - want) <= std::max(1.0, want * kReuseTolerance); }

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == b; });
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

std::uint32_t Pack(Color c) {
  c = c.Clamped();
  return std::uint32_t{Channel(c.r)} << 24 | std::uint32_t{Channel(c.g)} << 16 | std::uint32_t{Channel(c.b)} << 8 |
         Channel(c.a);
}

bool Opaque(SDL_Surface& s) {
  SDL_LockSurface(&s);
  bool opaque = true;
  for (int y = 0; y < s.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    opaque = std::all_of(row, row + s.w, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  }
  SDL_UnlockSurface(&s);
  return opaque;
}

std::size_t BytesOf(const SDL_Surface& s) { return static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4; }

// A copy of ARGB pixels with each channel multiplied by the tint's.
SdlPtr<SDL_Surface> TintedCopy(SDL_Surface& from, std::uint32_t rgba) {
  SdlPtr<SDL_Surface> to(SDL_ConvertSurfaceFormat(&from, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!to) return nullptr;
  const std::uint32_t k[4] = {rgba & 0xFF, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF};  // a r g b
  SDL_LockSurface(to.get());
  for (int y = 0; y < to->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
    for (int x = 0; x < to->w; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        int shift = 24 - 8 * c;
        std::uint32_t v = (p >> shift) & 0xFF;
        out |= ((v * k[c] + 127) / 255) << shift;
      }
      row[x] = out;
    }
  }
  SDL_UnlockSurface(to.get());
  return to;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir, bool bake_tints)
    : renderer_(renderer), art_dir_(std::move(art_dir)), bake_tints_(bake_tints) {}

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
  // Text that is no SVG at all is turned away here: the picture library, given it, would
  // report the failure but keep a little memory each time.
  if (source.vector && source.bytes.find("<svg") == std::string::npos) {
    Log::Error("Cannot draw the picture \"" + path + "\": it is not an SVG file");
    source.failed = true;
    source.bytes.clear();
  }
  return source;
}

PictureCache::Raster* PictureCache::Rasterise(const std::string& path, Source& source, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
  SdlPtr<SDL_Surface> read(source.vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  SdlPtr<SDL_Surface> surface(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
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
  std::size_t bytes = BytesOf(*surface);
  bool opaque = Opaque(*surface);
  if (!source.vector) {
    // A bitmap is made once, at its own size.
    source.naturalW = surface->w;
    source.naturalH = surface->h;
    source.bytes.clear();
  }
  if (!bake_tints_) surface.reset();
  bytes_ += bytes;
  KeepWithinBudget();
  source.rasters.push_back({w, h, std::move(texture), std::move(surface), {}, opaque, frame_, bytes});
  return &source.rasters.back();
}

PictureCache::Raster* PictureCache::Find(const std::string& path, Source& source, int w, int h) {
  if (!source.vector) return source.rasters.empty() ? Rasterise(path, source, 0, 0) : &source.rasters.front();
  w = std::clamp(w, 1, kLargestSide);
  h = std::clamp(h, 1, kLargestSide);
  Raster* best = nullptr;
  for (Raster& r : source.rasters) {
    if (r.width == w && r.height == h) return &r;
    if (!best && Near(r.width, w) && Near(r.height, h)) best = &r;
  }
  return best ? best : Rasterise(path, source, w, h);
}

PictureCache::Drawable PictureCache::Tint(Raster& raster, Color tint) {
  std::uint32_t rgba = Pack(tint);
  bool opaque = raster.opaque && (rgba & 0xFF) == 0xFF;
  Drawable plain{raster.texture.get(), false, opaque};
  if (!bake_tints_ || !raster.pixels || rgba == 0xFFFFFFFFu) return plain;
  for (Tinted& t : raster.tints) {
    if (t.rgba != rgba) continue;
    t.lastUsed = frame_;
    return {t.texture.get(), true, opaque};
  }
  if (tints_this_frame_ >= kTintsPerFrame) return plain;
  ++tints_this_frame_;
  SdlPtr<SDL_Surface> pixels = TintedCopy(*raster.pixels, rgba);
  SdlPtr<SDL_Texture> texture(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr);
  if (!texture) return plain;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  raster.bytes += BytesOf(*pixels);
  bytes_ += BytesOf(*pixels);
  raster.tints.push_back({rgba, std::move(texture), frame_});
  return {raster.tints.back().texture.get(), true, opaque};
}

PictureCache::Drawable PictureCache::Get(const std::string& path, int pixel_width, int pixel_height, Color tint) {
  Source& source = Load(path);
  if (source.failed) return {};
  Raster* raster = Find(path, source, pixel_width, pixel_height);
  if (!raster) return {};
  raster->lastUsed = frame_;
  return Tint(*raster, tint);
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

void PictureCache::Forget(Raster& raster) { bytes_ -= raster.bytes; }

void PictureCache::EndFrame() {
  ++frame_;
  tints_this_frame_ = 0;
  if (frame_ % 30 != 0) return;
  auto stale = [&](long last_used) { return frame_ - last_used > kKeepUnusedFrames; };
  for (auto& [path, source] : sources_) {
    for (Raster& r : source.rasters) {
      for (auto it = r.tints.begin(); it != r.tints.end();) {
        if (!stale(it->lastUsed)) {
          ++it;
          continue;
        }
        std::size_t bytes = static_cast<std::size_t>(r.pixels->w) * static_cast<std::size_t>(r.pixels->h) * 4;
        r.bytes -= bytes;
        bytes_ -= bytes;
        it = r.tints.erase(it);
      }
    }
    if (!source.vector) continue;  // a bitmap cannot be made again: its bytes are gone
    auto& rasters = source.rasters;
    for (auto it = rasters.begin(); it != rasters.end();) {
      if (!stale(it->lastUsed)) {
        ++it;
        continue;
      }
      Forget(*it);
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
    Forget(owner->rasters[index]);
    owner->rasters.erase(owner->rasters.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

}  // namespace bv
