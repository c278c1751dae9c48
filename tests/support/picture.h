// SPDX-License-Identifier: GPL-3.0-or-later
// A picture the game's binary wrote (its screenshot command), read at points of the canvas.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bv::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline int Difference(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

inline std::string Describe(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A picture the game wrote, read at points of the 1920 by 1080 canvas it shows whole.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
  }
  bool valid() const { return surface_ != nullptr; }
  float scale() const { return static_cast<float>(surface_->w) / 1920.0f; }

  Rgb At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x * scale()), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>(y * scale()), 0, surface_->h - 1);
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch);
    const Uint32 p = row[px];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }

  // How many pixels of a canvas rectangle pass the test.
  template <typename Test>
  int Count(float x, float y, float w, float h, Test test) const {
    const float step = 1.0f / scale();
    int count = 0;
    for (float py = y; py < y + h; py += step)
      for (float px = x; px < x + w; px += step)
        if (test(px, py)) ++count;
    return count;
  }

  // How many pixels of a canvas rectangle differ from the other picture's by more than
  // `tolerance` in some channel.
  int Differing(const Picture& other, float x, float y, float w, float h, int tolerance) const {
    return Count(x, y, w, h, [&](float px, float py) { return Difference(At(px, py), other.At(px, py)) > tolerance; });
  }

  // How many pixels of a canvas rectangle are orange, as the risky buy button and the
  // selection frame are.
  int Orange(float x, float y, float w, float h) const {
    return Count(x, y, w, h, [this](float px, float py) {
      Rgb c = At(px, py);
      return c.r >= 180 && c.g >= 60 && c.g <= 190 && c.b <= 80;
    });
  }

 private:
  std::shared_ptr<SDL_Surface> surface_;
};

// A picture a run took in `dir`, renamed `as` so that the next run does not replace it; an
// invalid picture when the run did not take it.
inline Picture KeepPicture(const std::filesystem::path& dir, const std::string& shot, const std::string& as) {
  std::error_code missing;  // the invalid picture tells it
  std::filesystem::rename(dir / shot, dir / as, missing);
  return Picture(dir / as);
}

}  // namespace bv::test
