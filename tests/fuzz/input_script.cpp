// SPDX-License-Identifier: GPL-3.0-or-later
// The input-script parser, and what it accepts run against a small live scene: a script is
// refused with file:line or runs to its end without stopping.

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/scene_table.h"
#include "fuzz_support.h"
#include "platform/engine.h"
#include "platform/input_script.h"

namespace {
// Commands beyond this frame are parsed but not played, so one input stays quick.
constexpr long kFramesPlayed = 30;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bv::fuzz::QuietLog quiet;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::optional<bv::InputScript> script;
  try {
    script = bv::InputScript::Parse(in, "fuzz.txt");
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  if (script->LastFrame() > bv::InputScript::kMostFrames) __builtin_trap();
  bv::EngineConfig config;
  config.dataDir = bv::fuzz::DataDir();
  config.headless = true;
  bv::Engine engine(config);
  bv::app::RegisterGameScenes(engine);
  engine.LoadSceneNow("Setting");
  for (long frame = 0; frame <= std::min(script->LastFrame(), kFramesPlayed) && !engine.quitRequested(); ++frame) {
    script->RunFrame(engine, frame);
    engine.Frame(0);
  }
  return 0;
}
