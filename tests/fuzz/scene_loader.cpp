// SPDX-License-Identifier: GPL-3.0-or-later
// The scene loader: any file is a scene or one content error, never a crash, a hang or a
// stack overflow.

#include <cstdint>

#include "fuzz_support.h"
#include "platform/content_error.h"
#include "platform/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bv::fuzz::QuietLog quiet;
  const auto file = bv::fuzz::WriteSceneFile(data, size);
  try {
    bv::LoadedScene scene = bv::LoadSceneFile(file, "Fuzz", bv::fuzz::DataDir());
  } catch (const bv::ContentError& e) {
    if (std::string(e.what()).rfind(file.string(), 0) != 0) __builtin_trap();  // names the file
  }
  return 0;
}
