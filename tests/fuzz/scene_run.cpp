// SPDX-License-Identifier: GPL-3.0-or-later
// A scene file that loads is run for a few frames, with a click and a key, as the game would:
// whatever its objects and behaviours, the engine does not fault.

#include <cstdint>

#include "app/scene_table.h"
#include "fuzz_support.h"
#include "platform/content_error.h"
#include "platform/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bv::fuzz::QuietLog quiet;
  const auto file = bv::fuzz::WriteSceneFile(data, size);
  bv::EngineConfig config;
  config.dataDir = bv::fuzz::DataDir();
  config.headless = true;
  bv::Engine engine(config);
  bv::app::RegisterGameScenes(engine);
  try {
    engine.LoadSceneFileNow(file, "Fuzz");
  } catch (const bv::ContentError&) {
    return 0;
  }
  for (int frame = 0; frame < 8 && !engine.quitRequested(); ++frame) {
    if (frame == 2) engine.ui().Click({960, 540});
    if (frame == 4) engine.ui().Key("Escape");
    engine.Frame(0);
  }
  return 0;
}
