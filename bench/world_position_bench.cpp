// SPDX-License-Identifier: GPL-3.0-or-later
// World positions over scene trees of growing depth, up to the deepest a scene file may nest
// (32 levels): the boxes of every object, as drawing and pointer hit tests ask for them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene_loader.h"
#include "platform/scene_object.h"

namespace {

// Chains of `depth` objects, enough of them side by side to hold about 2000 objects.
std::vector<std::unique_ptr<bv::SceneObject>> Forest(int depth) {
  std::vector<std::unique_ptr<bv::SceneObject>> roots;
  for (int chain = 0; chain < 2000 / depth; ++chain) {
    auto root = std::make_unique<bv::SceneObject>("root");
    root->position = {960, 540};
    bv::SceneObject* at = root.get();
    for (int level = 1; level < depth; ++level) {
      auto child = std::make_unique<bv::SceneObject>("child");
      child->position = {3, 2};
      child->scale = {1.01f, 0.99f};
      child->size = {10, 10};
      at = &at->AddChild(std::move(child));
    }
    roots.push_back(std::move(root));
  }
  return roots;
}

void BM_WorldRectOfEveryObject(benchmark::State& state) {
  const auto roots = Forest(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    float sum = 0;
    for (const auto& r : roots) r->ForEachInSubtree([&](bv::SceneObject& o) { sum += o.WorldRect().x; });
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WorldRectOfEveryObject)->Arg(1)->Arg(4)->Arg(8)->Arg(bv::kMostNesting);

}  // namespace

BENCHMARK_MAIN();
