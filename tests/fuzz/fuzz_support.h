// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: the game's data folder, and a scene file written from the
// fuzzer's bytes so that the real loader reads it from disk.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/system.h"

namespace bv::fuzz {

inline std::filesystem::path DataDir() { return std::filesystem::path(BV_SOURCE_DIR) / "data"; }

// One file per fuzzing process, rewritten for every input.
inline std::filesystem::path WriteSceneFile(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bv-fuzz-scene-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  return file;
}

// The log's lines would flood the fuzzer's output; they are kept in a capture and dropped. No
// address a scene asks for is opened in a browser.
struct QuietLog {
  QuietLog() {
    SetBrowserOpener([](const std::string&) { return true; });
  }
  ~QuietLog() { SetBrowserOpener({}); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
  Log::Capture capture;
};

}  // namespace bv::fuzz
