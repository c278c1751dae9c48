// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one frame in software at 1280x720, as the window draws: 2,000 sprites and 100 texts.
// With steady tints the painter keeps a copy of each picture in each of its tints, so those
// frames only copy: first with texts that stay the same (their textures are kept), then with
// every text changing each frame. Then with every sprite's tint changing every frame, so that
// each copy is tinted as it is drawn. Then still, drawn from the layers it settled into.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "offscreen_drawing.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(BV_SOURCE_DIR) / "tests" / "fixtures" / "data";

struct Scene {
  std::unique_ptr<bv::Engine> engine;
  std::unique_ptr<bv::bench::OffscreenDrawing> drawing;
  std::vector<bv::Text*> texts;
  std::vector<bv::Sprite*> sprites;
};

Scene BuildScene(bool keep_layers = false) {
  Scene s;
  bv::EngineConfig config;
  config.headless = true;
  config.dataDir = kData;
  s.engine = std::make_unique<bv::Engine>(config);
  s.drawing = std::make_unique<bv::bench::OffscreenDrawing>(kData / "art", 1280, 720, keep_layers);
  if (!s.drawing->valid()) return s;

  const char* pictures[] = {"test/fish.svg", "test/star.svg"};
  for (int i = 0; i < 2000; ++i) {
    bv::SceneObject sprite("Sprite");
    sprite.size = i % 2 ? bv::Vec2{64, 64} : bv::Vec2{96, 48};
    auto& look = sprite.Add<bv::Sprite>();
    look.picture.path = pictures[i % 2];
    look.color = {0.4f + 0.6f * static_cast<float>(i % 7) / 6, 0.5f, 1.0f - 0.1f * static_cast<float>(i % 5), 1};
    sprite.drawOrder = i % 3;
    bv::SceneObject& made = s.engine->Instantiate(
        sprite, bv::Vec2{static_cast<float>((i * 37) % 1880 + 20), static_cast<float>((i * 53) % 1040 + 20)});
    s.sprites.push_back(made.Get<bv::Sprite>());
  }
  for (int i = 0; i < 100; ++i) {
    bv::SceneObject label("Label");
    label.size = {360, 44};
    auto& text = label.Add<bv::Text>();
    text.text = "Jour " + std::to_string(i) + " : <color=#ffc93c>" + std::to_string(i * 7) + " $</color>";
    text.fontSize = 30;
    text.color = {1, 1, 1, 1};
    bv::SceneObject& made = s.engine->Instantiate(
        label, bv::Vec2{static_cast<float>(200 + (i % 5) * 380), static_cast<float>(30 + (i / 5) * 52)});
    s.texts.push_back(made.Get<bv::Text>());
  }
  return s;
}

void BM_FrameOfSteadilyTintedSpritesAndSteadyTexts(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene();
  if (!s.drawing->valid()) return state.SkipWithError("no offscreen drawing");
  s.drawing->Draw(*s.engine);
  for (auto _ : state) s.drawing->Draw(*s.engine);
}
BENCHMARK(BM_FrameOfSteadilyTintedSpritesAndSteadyTexts)->Unit(benchmark::kMillisecond);

void BM_FrameOfSteadilyTintedSpritesAndChangingTexts(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene();
  if (!s.drawing->valid()) return state.SkipWithError("no offscreen drawing");
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < s.texts.size(); ++i)
      s.texts[i]->text = "Jour " + std::to_string(frame) + " : <color=#ffc93c>" + std::to_string(i) + " $</color>";
    s.drawing->Draw(*s.engine);
  }
}
BENCHMARK(BM_FrameOfSteadilyTintedSpritesAndChangingTexts)->Unit(benchmark::kMillisecond);

void BM_FrameOfSpritesTintedAnewEachFrame(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene();
  if (!s.drawing->valid()) return state.SkipWithError("no offscreen drawing");
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < s.sprites.size(); ++i) {
      const auto k = static_cast<int>(i);
      s.sprites[i]->color = {static_cast<float>((k * 37 + frame) & 255) / 255, static_cast<float>((k * 91 + frame) & 255) / 255,
                             0.8f, 1};
    }
    s.drawing->Draw(*s.engine);
  }
}
BENCHMARK(BM_FrameOfSpritesTintedAnewEachFrame)->Unit(benchmark::kMillisecond);

void BM_StillFrameFromItsLayers(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene(true);
  if (!s.drawing->valid()) return state.SkipWithError("no offscreen drawing");
  for (int i = 0; i < 60; ++i) s.drawing->Draw(*s.engine);  // until everything has settled
  for (auto _ : state) s.drawing->Draw(*s.engine);
  state.counters["backdrop calls"] = static_cast<double>(s.drawing->painter().backdropSize());
}
BENCHMARK(BM_StillFrameFromItsLayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
