// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/preferences_test_support.h"

namespace {

// One commit of 494 keys, half floats and half ints, every value changed since the last commit,
// to a store on disk (under $TMPDIR, or /tmp): about the size of a save record, which a game
// writes once a tick and which the end of that frame commits.
void BM_CommitOf494ChangedKeys(benchmark::State& state) {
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
BENCHMARK(BM_CommitOf494ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
