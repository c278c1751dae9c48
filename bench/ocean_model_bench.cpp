// The ocean's day model without a scene: a day, and a whole untouched game until it is lost,
// which is what the balance tool runs by the thousand.

#include <benchmark/benchmark.h>

#include "ocean/ocean_model.h"
#include "platform/random.h"

namespace {

void BM_OceanDay(benchmark::State& bench) {
  bv::Random random(1);
  bv::OceanState state = bv::OceanStart(1);
  for (auto _ : bench) {
    bv::OceanDay(state, random, {});
    bv::OceanRecompute(state);
    benchmark::DoNotOptimize(state);
    if (state.Jour > 300) state = bv::OceanStart(1);
  }
}
BENCHMARK(BM_OceanDay);

void BM_UntouchedGame(benchmark::State& bench) {
  std::uint64_t seed = 1;
  for (auto _ : bench) {
    bv::Random random(seed++);
    bv::OceanState state = bv::OceanStart(0);
    bv::OceanRecompute(state);
    while (bv::Loss(state) == bv::OceanLoss::None && state.Jour < 1500) {
      bv::OceanDay(state, random, {});
      bv::OceanRecompute(state);
    }
    benchmark::DoNotOptimize(state.Jour);
  }
}
BENCHMARK(BM_UntouchedGame);

}  // namespace

BENCHMARK_MAIN();
