// SPDX-License-Identifier: GPL-3.0-or-later
// The ocean's day model without a scene: a day, and a whole untouched game until it is lost,
// which is what the balance tool runs by the thousand.

#include <benchmark/benchmark.h>

#include "ocean/ocean_model.h"
#include "platform/random.h"
#include "shared/forecast.h"
#include "support/game_tables.h"

namespace {

void BM_OceanDay(benchmark::State& bench) {
  bv::Random random(1);
  bv::OceanState state = bv::OceanStart(bv::test::SourceOceanTables(), 1);
  bv::OceanRecords records;
  for (auto _ : bench) {
    bv::OceanDay(state, records, random, {});
    benchmark::DoNotOptimize(state);
    if (state.Jour > 300) state = bv::OceanStart(bv::test::SourceOceanTables(), 1);
  }
}
BENCHMARK(BM_OceanDay);

void BM_UntouchedGame(benchmark::State& bench) {
  std::uint64_t seed = 1;
  for (auto _ : bench) {
    bv::Random random(seed++);
    bv::OceanState state = bv::OceanStart(bv::test::SourceOceanTables(), 0);
    bv::OceanRecords records;
    bv::OceanEvents day = bv::OceanSettle(state, records, {});
    while (day.loss == bv::OceanLoss::None && state.Jour < 1500) day = bv::OceanDay(state, records, random, {});
    benchmark::DoNotOptimize(state.Jour);
  }
}
BENCHMARK(BM_UntouchedGame);

// The action panel's forecast line: twenty seeded runs of thirty days, with the action and
// without it. It is computed while the panel opens, so it must stay well under 2 ms.
void BM_ForecastLine(benchmark::State& bench) {
  bv::OceanState state = bv::OceanStart(bv::test::SourceOceanTables(), 1);
  state.Jour = 40;
  bv::OceanState bought = state;
  bought.Polution -= 8;
  const bv::OceanContext context{{}, 60};
  for (auto _ : bench) {
    const auto run = [&](const bv::OceanState& s) {
      return bv::MedianOfRuns([&](bv::Random& random) { return bv::OceanAfter(s, random, context, 30); });
    };
    benchmark::DoNotOptimize(run(bought));
    benchmark::DoNotOptimize(run(state));
  }
}
BENCHMARK(BM_ForecastLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
