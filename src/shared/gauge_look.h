// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

namespace bv {

class Slider;

// A gauge of the top bar that warns: above its warning level it keeps the fill the scene gave
// it; below, it turns orange and marks its loss level, so a gauge at 15 % no longer looks as it
// does at 50 %. The script owns one per gauge and shows each value (0 to 100) through it:
//   SpeakingGauge jaugeOcéan{22, 10};
//   jaugeOcéan.Show(Slide_Océan, state.Océan);
class SpeakingGauge {
 public:
  static constexpr Color kAlerte{0.93f, 0.42f, 0.0f, 1};

  // No loss level (a negative one): the gauge only changes colour.
  SpeakingGauge(float avertissement, float perte) : avertissement_(avertissement), perte_(perte) {}

  void Show(Slider* slider, float valeur);
  // Below the warning level, as last shown.
  bool EnAlerte() const { return alerte_; }

 private:
  float avertissement_;
  float perte_;
  const Slider* vue_ = nullptr;  // the slider whose own fill is kept in `couleur_`
  Color couleur_{};
  bool alerte_ = false;
};

}  // namespace bv
