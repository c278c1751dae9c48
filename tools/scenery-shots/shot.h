// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the picture tools share: a headless engine that draws at 1920x1080, and the run of a
// scene file ending in a screenshot.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/window_presenter.h"

namespace bv::shot {

inline std::filesystem::path DataDir() { return std::filesystem::path(BV_SOURCE_DIR) / "data"; }

// Loads `file` as the scene `name` after `prepare` has filled the store, runs it for `seconds`
// of game time and writes what it shows to `out`. Returns the program's exit code.
inline int Shoot(const std::filesystem::path& file, const std::string& name, double seconds, const std::string& out,
                 std::uint64_t seed, const std::function<bool(Preferences&)>& prepare) {
  EngineConfig config;
  config.dataDir = DataDir();
  config.headless = true;
  Engine engine(config);
  std::string why;
  WindowSettings settings;
  settings.width = 1920;
  settings.height = 1080;
  settings.headless = true;
  auto presenter = WindowPresenter::Open(settings, config.dataDir, why);
  if (!presenter) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  engine.SetPresenter(std::move(presenter));
  engine.SetPhysics(std::make_unique<BoxPhysics>());
  engine.random().Seed(seed);
  if (!prepare(engine.prefs())) return 2;
  Log::SetPrintDebug(false);
  engine.LoadSceneFileNow(file, name);
  engine.Run(std::lround(seconds * 20), {});
  if (!engine.presenter()->SaveScreenshot(out, why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace bv::shot
