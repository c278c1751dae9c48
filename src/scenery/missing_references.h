// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene_object.h"

namespace bv {

// What a scenery found missing among the references its scene should set. A scene that leaves
// one out gets one error line naming them all and a still scenery, rather than a crash in the
// middle of play.
class MissingReferences {
 public:
  void Need(bool present, const char* what) {
    if (!present) missing_ += std::string(missing_.empty() ? "" : ", ") + what;
  }
  template <class T>
  static bool AllSet(const std::vector<T*>& references) {
    return std::all_of(references.begin(), references.end(), [](const T* r) { return r != nullptr; });
  }
  // True when nothing is missing; otherwise logs which references `owner` lacks and what then.
  bool Complete(const std::string& owner, const SceneObject& object, const std::string& consequence) const {
    if (missing_.empty()) return true;
    Log::Error(owner + " on \"" + object.name + "\" lacks " + missing_ + ": " + consequence);
    return false;
  }

 private:
  std::string missing_;
};

}  // namespace bv
