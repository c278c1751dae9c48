// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/gauge_look.h"

#include "platform/components.h"

namespace bv {

// Scales a 0 to 100 value onto a slider and recolours it below the warning level.
void SpeakingGauge::Show(Slider* slider, float valeur) {
  if (!slider) return;
  // Taken once per slider, because its current fill may later be the warning colour.
  if (slider != vue_) {
    vue_ = slider;
    couleur_ = slider->fillColor;
  }
  slider->value = valeur / 100;
  alerte_ = valeur < avertissement_;
  slider->fillColor = alerte_ ? kAlerte : couleur_;
  slider->mark = alerte_ && perte_ >= 0 ? perte_ / 100 : -1;
}

}  // namespace bv
