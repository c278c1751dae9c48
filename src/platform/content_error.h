// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace bv {

// A fault in the game's own data files (a scene file, a dictionary, a picture): found when the
// data is loaded, reported with the file, the line and the name, and fatal to the program.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bv
