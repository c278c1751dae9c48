// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of host.h.
#include "platform/host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/log.h"

extern char** environ;

namespace bv {

void WaitUntil(std::chrono::steady_clock::time_point moment) { std::this_thread::sleep_until(moment); }

bool CanStartThreads() { return true; }

// SQLite has written and synced the files itself.
void KeepWrittenFiles(const std::filesystem::path&) {}

namespace {
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}
// Collects the browser launchers that have finished, so none is left as a zombie.
void ReapChildren() {
  auto& children = Children();
  for (auto it = children.begin(); it != children.end();) {
    int status = 0;
    if (waitpid(*it, &status, WNOHANG) != 0) it = children.erase(it);
    else ++it;
  }
}
}  // namespace

// xdg-open, started with an argument vector and never through a shell.
bool OpenAddress(const std::string& address) {
  ReapChildren();
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("Could not start xdg-open to open " + address);
    return false;
  }
  Children().push_back(pid);
  return true;
}

}  // namespace bv
