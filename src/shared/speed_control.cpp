// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/speed_control.h"

#include "platform/components.h"
#include "platform/scene_object.h"

namespace bv {

// The pushed button also wears its ring (a child "Choisi" where the scene gives one), so the
// chosen speed does not rest on the colour alone.
void SpeedControl::Push(const SceneObject* pushed) const {
  for (SceneObject* button : {go_Pause, go_Vitesse1, go_Vitesse2}) {
    if (!button) continue;
    if (Image* image = button->Get<Image>()) image->color = button == pushed ? VertPushed : Vert;
    if (SceneObject* ring = button->Child("Choisi")) ring->SetShown(button == pushed);
  }
}

void SpeedControl::Pause(Clock& clock) const {
  clock.SetTimeScale(0);
  Push(go_Pause);
}

float SpeedControl::Normal(Clock& clock) const {
  clock.SetTimeScale(1);
  Push(go_Vitesse1);
  return normalSeconds_;
}

float SpeedControl::Fast(Clock& clock) const {
  clock.SetTimeScale(1);
  Push(go_Vitesse2);
  return fastSeconds_;
}

}  // namespace bv
