// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/destroy.h"

#include "platform/engine.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(Destroy, "Destroy")

void Destroy::Describe(ClassBuilder<Destroy>& c) { c.Field("mass", &Destroy::mass); }

void Destroy::OnCollision(SceneObject& other) {
  if (other.tag == "Mur") engine().Remove(object());
}

void Destroy::Suppr() {
  if (mass == 0) mass = 1;
  if (Body* body = object().Get<Body>()) {
    body->mass = mass;
    // Until now the water held the piece up.
    body->gravityScale = 1;
  }
  touché = true;
}

}  // namespace bv
