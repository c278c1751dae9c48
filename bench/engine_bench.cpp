// SPDX-License-Identifier: GPL-3.0-or-later
// One engine frame over a busy scene, without drawing, and the cost of resuming a routine.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/registry.h"

namespace {

// A behaviour that works a little every frame and step and keeps routines waiting.
class Busy : public bv::Behaviour {
  BV_BEHAVIOUR(Busy)
 public:
  void OnFrame(float dt) override { object().position.x += dt; }
  void OnFixedStep() override { ++steps; }
  // The loop has no end, so the routine never finishes by itself. It counts before it waits, which
  // makes ticks the number of times the body has begun.
  bv::Routine Tick(double seconds) {
    while (true) {
      ++ticks;
      co_await bv::WaitGame(seconds);
    }
  }
  bv::Routine EveryFrame() {
    while (true) {
      ++ticks;
      co_await bv::NextFrame();
    }
  }
  long steps = 0;
  long ticks = 0;
};

BV_REGISTER_BEHAVIOUR(Busy, "Busy")
void Busy::Describe(bv::ClassBuilder<Busy>&) {}

std::unique_ptr<bv::Engine> MakeEngine() {
  bv::EngineConfig config;
  config.headless = true;
  return std::make_unique<bv::Engine>(config);
}

// 2,000 objects: 300 controls in panels, 1,700 world objects of which 500 carry a behaviour
// with one running routine each.
void BuildBusyScene(bv::Engine& engine, std::vector<Busy*>& busy) {
  // The objects built in this function are patterns. Instantiate takes them by reference and the
  // engine keeps objects of its own, so the patterns can go when the function returns.
  bv::SceneObject templ("Item");
  auto root = std::make_unique<bv::SceneObject>("Canvas");
  root->size = {1920, 1080};
  root->position = {960, 540};
  for (int p = 0; p < 30; ++p) {
    auto panel = std::make_unique<bv::SceneObject>("Panel");
    panel->size = {400, 400};
    for (int c = 0; c < 10; ++c) {
      auto control = std::make_unique<bv::SceneObject>("Control");
      control->size = {100, 40};
      control->Add<bv::Image>();
      control->Add<bv::Button>().AddListener([] {});
      // The move leaves control empty, so its size and components have to be set before this.
      panel->AddChild(std::move(control));
    }
    root->AddChild(std::move(panel));
  }
  bv::SceneObject& canvas = engine.Instantiate(*root);
  (void)canvas;
  templ.size = {20, 20};
  templ.Add<bv::Sprite>();
  bv::SceneObject busy_templ("Busy");
  busy_templ.size = {20, 20};
  busy_templ.Add<bv::Sprite>();
  busy_templ.Add<Busy>();
  // The canvas and its 30 panels take 31 places from the world objects: 1 + 30 + 300 + 1669 makes
  // 2,000.
  for (int i = 0; i < 1700 - 31; ++i) {
    bv::Vec2 at{static_cast<float>(i % 1920), 500};
    // The pointer is taken from the object in the scene, not from the pattern, and belongs to the
    // engine: the list must not be used after the engine is gone.
    if (i < 500) busy.push_back(engine.Instantiate(busy_templ, at).Get<Busy>());
    else engine.Instantiate(templ, at);
  }
}

void BM_EngineFrame(benchmark::State& state) {
  bv::Log::Capture quiet;
  auto engine = MakeEngine();
  std::vector<Busy*> busy;
  BuildBusyScene(*engine, busy);
  // The waits run from 0.05 s (i = 0) to 1 s (i = 19) and then repeat, so the 500 routines share
  // twenty lengths, 25 to each.
  for (std::size_t i = 0; i < busy.size(); ++i) busy[i]->StartRoutine(busy[i]->Tick(0.05 * static_cast<double>(1 + i % 20)));
  bv::SceneObject spark("Spark");
  spark.size = {4, 4};
  spark.Add<bv::Sprite>();
  for (auto _ : state) {
    // Some objects come and go every frame, as the scenery's debris and fish do.
    for (int i = 0; i < 5; ++i) engine->Remove(engine->Instantiate(spark, bv::Vec2{10, 10}));
    bv::Vec2 at{500, 500};
    engine->ui().PointerMove(at);
    engine->Frame(0);
  }
  // Both counts are read after the loop, outside the measured time.
  state.counters["objects"] = static_cast<double>(engine->ObjectCount());
  state.counters["routines"] = static_cast<double>(engine->routines().Count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  auto engine = MakeEngine();
  bv::SceneObject templ("One");
  templ.Add<Busy>();
  Busy& b = *engine->Instantiate(templ).Get<Busy>();
  b.StartRoutine(b.EveryFrame());
  // Calling the routines directly, not through Frame, keeps the rest of a frame's work out of a
  // figure given in nanoseconds.
  for (auto _ : state) engine->routines().RunDue(0, 0);
  benchmark::DoNotOptimize(b.ticks);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
