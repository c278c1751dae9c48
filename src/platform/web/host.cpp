// SPDX-License-Identifier: GPL-3.0-or-later
// A browser page's side of host.h. The page's script (web/pre.js) mounts the store's folder on
// the browser's own database before the game starts and copies it there when asked.
#include "platform/host.h"

#include <emscripten.h>

#include <algorithm>

namespace bv {

// The game's loop is paused here and the page runs meanwhile (the build lets this one call
// suspend the program); it comes back through a timer, so even a late frame gives the page its turn.
void WaitUntil(std::chrono::steady_clock::time_point moment) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(moment - std::chrono::steady_clock::now());
  unsigned wait = static_cast<unsigned>(std::max<long long>(0, left.count()));
  // Counted for whoever measures the page: its frames, and the time they leave free.
  EM_ASM({
    Module.bvFrames = (Module.bvFrames || 0) + 1;
    Module.bvIdleMs = (Module.bvIdleMs || 0) + $0;
  }, wait);
  emscripten_sleep(wait);
}

bool CanStartThreads() { return false; }

void KeepWrittenFiles(const std::filesystem::path& dir) {
  EM_ASM({ Module.bvKeepFiles(UTF8ToString($0)); }, dir.c_str());
}

// A tab opened without a link back to the game's page cannot be told from a blocked one, so
// the address counts as opened.
bool OpenAddress(const std::string& address) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
  return true;
}

}  // namespace bv
