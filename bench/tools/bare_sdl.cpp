// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's own cost: the least a program of its kind does, written straight
// on the drawing library. It opens a 1280x720 window, draws 215 tinted sprites that move (the
// ocean's pictures at about the sizes the game draws them) and one text that changes, at 20
// frames a second, for a number of frames; then it quits. Measure it as the game is measured (CPU time, peak memory, time to
// the first frame) in the same run:
//   bench_bare_sdl DATA_DIR FRAMES [FONT_FILE]
// It prints "First frame shown" when the first frame is on the screen, as the game logs it, so
// that the time a start takes is read the same way for both (bench/measure-perf).

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 215;
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Picture {
  const char* file;
  int w;
  int h;
};

// Pictures of the ocean at about the sizes the game draws them in this window.
constexpr Picture kPictures[] = {
    {"ocean/fish-2.svg", 96, 70},     {"ocean/shoal-fish.svg", 64, 39}, {"ocean/debris-0.svg", 60, 60},
    {"ocean/debris-2.svg", 53, 53},   {"ocean/seagrass.svg", 60, 90},   {"ocean/crab.svg", 84, 56},
    {"ocean/coral-1.svg", 120, 120},  {"ocean/starfish-0.svg", 40, 40},
};

SDL_Texture* Load(SDL_Renderer* renderer, const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DATA_DIR FRAMES [FONT_FILE]\n", argv[0]);
    return 2;
  }
  std::string art = std::string(argv[1]) + "/art/";
  long frames = std::atol(argv[2]);
  const char* font_file = argc > 3 ? argv[3] : kDefaultFont;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  TTF_Font* font = TTF_OpenFont(font_file, 24);
  if (!renderer || !font) return 1;
  std::vector<SDL_Texture*> textures;
  for (const Picture& p : kPictures) textures.push_back(Load(renderer, art + p.file, p.w, p.h));

  const auto frame_length = std::chrono::microseconds(50000);
  for (long frame = 0; frame < frames; ++frame) {
    auto start = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const Picture& p = kPictures[i % std::size(kPictures)];
      SDL_Texture* t = textures[static_cast<std::size_t>(i) % textures.size()];
      SDL_SetTextureColorMod(t, static_cast<Uint8>(155 + i % 100), 200, static_cast<Uint8>(255 - i % 60));
      SDL_Rect dst{static_cast<int>((i * 37 + frame * (1 + i % 3)) % (kWidth + p.w)) - p.w,
                   (i * 53) % (kHeight - p.h), p.w, p.h};
      SDL_RenderCopy(renderer, t, nullptr, &dst);
    }
    std::string label = "Jour " + std::to_string(frame / 20);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = glyphs ? SDL_CreateTextureFromSurface(renderer, glyphs) : nullptr;
    if (text) {
      SDL_Rect dst{20, 20, glyphs->w, glyphs->h};
      SDL_RenderCopy(renderer, text, nullptr, &dst);
      SDL_DestroyTexture(text);
    }
    SDL_FreeSurface(glyphs);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      std::puts("First frame shown");
      std::fflush(stdout);
    }
    std::this_thread::sleep_until(start + frame_length);
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
