// SPDX-License-Identifier: GPL-3.0-or-later
// The busy ocean as the player gets it: the real scene file "Océan 4" resuming a saved game at
// fauna 100 and pollution 90 (bench/busy-ocean.prefs), with the scenery's fish, debris, seagrass
// and crabs. Measured: one frame drawn at 1280x720 in software, on the drawing back end and in
// the pixel format of the window, with every call drawn, the same with the still parts kept in
// layers as the window keeps them, a game day headless (no drawing), and a headless start up to
// the first frame with a store in memory.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "app/scene_table.h"
#include "offscreen_drawing.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"

namespace {

const std::filesystem::path kSource(BV_SOURCE_DIR);
constexpr double kFrame = 1.0 / 20.0;

std::unique_ptr<bv::Engine> BusyOcean() {
  bv::EngineConfig config;
  config.dataDir = kSource / "data";
  config.headless = true;
  auto engine = std::make_unique<bv::Engine>(config);
  engine->SetPhysics(std::make_unique<bv::BoxPhysics>());
  engine->random().Seed(7);
  std::ifstream saved(kSource / "bench" / "busy-ocean.prefs");
  engine->prefs().Import(saved);
  bv::app::RegisterGameScenes(*engine);
  engine->LoadSceneNow("Océan 4");
  return engine;
}

void DrawnFrames(benchmark::State& state, bool keep_layers) {
  bv::Log::Capture quiet;
  auto engine = BusyOcean();
  bv::bench::OffscreenDrawing drawing(kSource / "data" / "art", 1280, 720, keep_layers);
  if (!drawing.valid()) return state.SkipWithError("no offscreen drawing");
  // Two seconds in, the scenery is up and what stays still has settled.
  for (int i = 0; i < 60; ++i) {
    engine->Frame(kFrame);
    drawing.Draw(*engine);
  }
  std::size_t builds = drawing.painter().layerBuilds();
  for (auto _ : state) {
    engine->Frame(kFrame);
    drawing.Draw(*engine);
  }
  state.counters["objects"] = static_cast<double>(engine->ObjectCount());
  state.counters["layers made a frame"] = benchmark::Counter(
      static_cast<double>(drawing.painter().layerBuilds() - builds), benchmark::Counter::kAvgIterations);
}

void BM_BusyOceanFrameDrawnWhole(benchmark::State& state) { DrawnFrames(state, false); }
BENCHMARK(BM_BusyOceanFrameDrawnWhole)->Unit(benchmark::kMillisecond);

void BM_BusyOceanFrameOverItsLayers(benchmark::State& state) { DrawnFrames(state, true); }
BENCHMARK(BM_BusyOceanFrameOverItsLayers)->Unit(benchmark::kMillisecond);

// One day of the ocean game at normal speed (a day a second of game time), headless.
void BM_BusyOceanDayHeadless(benchmark::State& state) {
  bv::Log::Capture quiet;
  auto engine = BusyOcean();
  engine->clock().SetTimeScale(1);
  long days = 0;
  for (auto _ : state) {
    int day = engine->prefs().GetInt("Jour");
    for (int i = 0; i < 40 && engine->prefs().GetInt("Jour") == day; ++i) engine->Frame(kFrame);
    if (engine->prefs().GetInt("Jour") == day) {
      // The game ended or waits on a panel: a fresh busy game goes on.
      state.PauseTiming();
      engine = BusyOcean();
      state.ResumeTiming();
      continue;
    }
    ++days;
  }
  state.counters["days"] = static_cast<double>(days);
}
BENCHMARK(BM_BusyOceanDayHeadless)->Unit(benchmark::kMicrosecond);

// From nothing to the busy ocean's first frame, headless: engine, store in memory, scene, first
// frame.
void BM_BusyOceanStartHeadless(benchmark::State& state) {
  bv::Log::Capture quiet;
  for (auto _ : state) {
    auto engine = BusyOcean();
    engine->Frame(kFrame);
    benchmark::DoNotOptimize(engine->ObjectCount());
  }
}
BENCHMARK(BM_BusyOceanStartHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
