// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

class SceneObject;
class Text;

// What a purchase did to a gauge, said beside it for a moment: "▲ +1,2" or "▼ −0,5". The arrow
// and the sign tell the way as well as the colour does.
struct GaugeChange {
  Text* label = nullptr;
  // The gauge it speaks of, when the game knows it: a change is not said beside a gauge the
  // player cannot see (the tutorial brings the gauges in one by one).
  const SceneObject* gauge = nullptr;
  float before = 0;

  // Remembers the gauge's value before the player acts.
  void Remember(float value) { before = value; }
  // Writes the change since the value remembered, rounded to one decimal, and says whether
  // there is one to show (a change that rounds to nothing is not).
  bool Tell(float after, int language) const;
  // Tells the change up to `now` and remembers `now` for the next one: what a game does each
  // time the gauges come back into sight.
  bool Update(float now, int language) {
    const bool told = Tell(now, language);
    Remember(now);
    return told;
  }
};

}  // namespace bv
