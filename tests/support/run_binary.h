// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bv::test {

struct RunResult {
  int status = -1;  // exit status, or -1 when killed
  std::string out;
  std::string err;
};

// Runs the game's binary with these arguments (no shell), waits for it and returns what it wrote.
RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace bv::test
