// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/preferences_test_support.h"

namespace {

// One frame's save record: 494 keys, half floats and half ints, every value changed since
// the last frame, committed to a store on disk (under $TMPDIR, or /tmp).
void CommitSaveRecord(benchmark::State& state) {
  const bv::testing_support::TempDir dir;
  const auto store = bv::Preferences::Open(dir.path(), nullptr);
  std::vector<std::string> keys;
  for (int n = 0; n < 494; ++n) keys.push_back("Action_" + std::to_string(n));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int n = 0; n < 494; ++n) {
      if (n % 2 == 0) {
        store->SetInt(keys[n], frame + n);
      } else {
        store->SetFloat(keys[n], static_cast<float>(frame) * 0.5f + static_cast<float>(n));
      }
    }
    store->Commit();
  }
  state.SetItemsProcessed(state.iterations() * 494);
}
BENCHMARK(CommitSaveRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
