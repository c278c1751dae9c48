// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/registry.h"

namespace bv {

// A car of the forest view: it takes one of the scene's colours when it first shows, and goes
// when the scene says its drive is over.
class DestroyCar : public Behaviour {
  BV_BEHAVIOUR(DestroyCar)

 public:
  void OnFirstFrame() override;
  void DestroyObject();

  std::vector<Color> colors;
};

// An object that removes itself when the scene says so (at the end of its way).
class DestructionInstantané : public Behaviour {
  BV_BEHAVIOUR(DestructionInstantané)

 public:
  void Delet();
};

}  // namespace bv
