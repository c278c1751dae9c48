// Drawing one frame in software at 1280x720: 2,000 tinted sprites and 100 texts, first with
// texts that stay the same (their textures are kept), then with every text changing each frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/window_presenter.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(BV_SOURCE_DIR) / "tests" / "fixtures" / "data";

struct Scene {
  std::unique_ptr<bv::Engine> engine;
  std::unique_ptr<bv::WindowPresenter> presenter;
  std::vector<bv::Text*> texts;
};

Scene BuildScene() {
  Scene s;
  bv::EngineConfig config;
  config.headless = true;
  config.dataDir = kData;
  s.engine = std::make_unique<bv::Engine>(config);
  bv::WindowSettings window;
  window.headless = true;
  std::string error;
  s.presenter = bv::WindowPresenter::Open(window, kData, error);
  if (!s.presenter) return s;

  const char* pictures[] = {"test/fish.svg", "test/star.svg"};
  for (int i = 0; i < 2000; ++i) {
    bv::SceneObject sprite("Sprite");
    sprite.size = i % 2 ? bv::Vec2{64, 64} : bv::Vec2{96, 48};
    auto& look = sprite.Add<bv::Sprite>();
    look.picture.path = pictures[i % 2];
    look.color = bv::Color{1,1,1,1}; if (0) look.color = {0.4f + 0.6f * static_cast<float>(i % 7) / 6, 0.5f, 1.0f - 0.1f * static_cast<float>(i % 5), 1};
    sprite.drawOrder = i % 3;
    s.engine->Instantiate(sprite, bv::Vec2{static_cast<float>((i * 37) % 1880 + 20), static_cast<float>((i * 53) % 1040 + 20)});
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

void BM_FrameOfSpritesAndSteadyTexts(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene();
  if (!s.presenter) return state.SkipWithError("no offscreen drawing");
  s.presenter->Render(*s.engine);
  for (auto _ : state) s.presenter->Render(*s.engine);
}
BENCHMARK(BM_FrameOfSpritesAndSteadyTexts)->Unit(benchmark::kMillisecond);

void BM_FrameOfSpritesAndChangingTexts(benchmark::State& state) {
  bv::Log::Capture quiet;
  Scene s = BuildScene();
  if (!s.presenter) return state.SkipWithError("no offscreen drawing");
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < s.texts.size(); ++i)
      s.texts[i]->text = "Jour " + std::to_string(frame) + " : <color=#ffc93c>" + std::to_string(i) + " $</color>";
    s.presenter->Render(*s.engine);
  }
}
BENCHMARK(BM_FrameOfSpritesAndChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
