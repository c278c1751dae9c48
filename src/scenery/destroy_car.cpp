// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/destroy_car.h"

#include "platform/engine.h"

namespace bv {

// Both behaviours expose the removal of their own object as a named operation, which a Crossing on
// the same object can call when its time is up.
BV_REGISTER_BEHAVIOUR(DestroyCar, "DestroyCar")

void DestroyCar::Describe(ClassBuilder<DestroyCar>& c) {
  c.Field("colors", &DestroyCar::colors).Op("DestroyObject", &DestroyCar::DestroyObject);
}

void DestroyCar::OnFirstFrame() {
  Image* image = object().Get<Image>();
  // With no colours there is no index to draw, so the image keeps the colour it had.
  if (!image || colors.empty()) return;
  image->color = colors[engine().random().Range(0, static_cast<int>(colors.size()))];
}

void DestroyCar::DestroyObject() { engine().Remove(object()); }

BV_REGISTER_BEHAVIOUR(DestructionInstantané, "DestructionInstantané")

void DestructionInstantané::Describe(ClassBuilder<DestructionInstantané>& c) {
  c.Op("Delet", &DestructionInstantané::Delet);
}

void DestructionInstantané::Delet() { engine().Remove(object()); }

}  // namespace bv
