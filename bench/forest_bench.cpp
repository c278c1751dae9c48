// SPDX-License-Identifier: GPL-3.0-or-later
// The forest week on the plain state, and the save and the resume of its 498 keys.

#include <benchmark/benchmark.h>

#include "forest/forest_model.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "support/game_tables.h"

namespace {

void BM_ForestWeek(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(bv::test::SourceForestTables(), s, 1, -1);
  s.arbresPlantésHebdo = 15000;
  bv::Random random(1);
  for (auto _ : st) {
    bv::WeekEvents e = bv::AvancerSemaine(s, random, {});
    benchmark::DoNotOptimize(e);
    if (s.nombreArbreAdult[0] < 100000) bv::SetUpNewGame(bv::test::SourceForestTables(), s, 1, -1);
  }
}
BENCHMARK(BM_ForestWeek);

void BM_ForestSave(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(bv::test::SourceForestTables(), s, 1, -1);
  auto prefs = bv::Preferences::InMemory();
  for (auto _ : st) {
    bv::ForestRecord().Save(s, *prefs);
    ++s.Semaine;
  }
}
BENCHMARK(BM_ForestSave);

void BM_ForestLoad(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(bv::test::SourceForestTables(), s, 1, -1);
  auto prefs = bv::Preferences::InMemory();
  bv::ForestRecord().Save(s, *prefs);
  for (auto _ : st) {
    bv::ForestRecord().Load(s, *prefs);
    benchmark::DoNotOptimize(s.Semaine);
  }
}
BENCHMARK(BM_ForestLoad);

// The action panel's forecast line: the forest state and the influence, each the median of
// twenty seeded runs of eight weeks, with the action and without it. It must stay under 2 ms.
void BM_ForestForecastLine(benchmark::State& st) {
  bv::ForestState s;
  bv::SetUpNewGame(bv::test::SourceForestTables(), s, 1, -1);
  bv::ForestState bought = s;
  bv::AppliquerAction(bought, {0, 2000, 200, 0});
  for (auto _ : st) {
    for (const bv::ForestState* start : {&bought, &s}) {
      for (float bv::ForestState::*gauge : {&bv::ForestState::EtatDeLaForêt, &bv::ForestState::Influence}) {
        benchmark::DoNotOptimize(
            bv::MedianOfRuns([&](bv::Random& random) { return bv::ForestAfter(*start, random, {}, 8).*gauge; }));
      }
    }
  }
}
BENCHMARK(BM_ForestForecastLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
