// The forest week on the plain state, and the save and the resume of its 494 keys.

#include <benchmark/benchmark.h>

#include "forest/forest_model.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace {

void BM_ForestWeek(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(s, 1, -1);
  s.arbresPlantésHebdo = 15000;
  bv::Random random(1);
  for (auto _ : st) {
    bv::WeekEvents e = bv::AvancerSemaine(s, random, {});
    benchmark::DoNotOptimize(e);
    if (s.nombreArbreAdult[0] < 100000) bv::SetUpNewGame(s, 1, -1);
  }
}
BENCHMARK(BM_ForestWeek);

void BM_ForestSave(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(s, 1, -1);
  auto prefs = bv::Preferences::InMemory();
  for (auto _ : st) {
    bv::ForestRecord().Save(s, *prefs);
    ++s.Semaine;
  }
}
BENCHMARK(BM_ForestSave);

void BM_ForestLoad(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(s, 1, -1);
  auto prefs = bv::Preferences::InMemory();
  bv::ForestRecord().Save(s, *prefs);
  for (auto _ : st) {
    bv::ForestRecord().Load(s, *prefs);
    benchmark::DoNotOptimize(s.Semaine);
  }
}
BENCHMARK(BM_ForestLoad);

}  // namespace

BENCHMARK_MAIN();
