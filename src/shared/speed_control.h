// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/registry.h"

namespace bv {

class SceneObject;

// The three speed buttons of a game scene: pause, normal and fast. Each sets the game's time
// scale and lights its own button (`VertPushed`) while the two others go back to `Vert`. The two
// games differ only in how many seconds of game time a tick lasts at each speed, so a script
// owns one with its own figures and keeps the seconds it returns (GameScript does this for both
// games, from the figures each gives it):
//
//   SpeedControl vitesse{1.0f, 0.3f};                         // normal, fast seconds per tick
//   SpeedControl::Describe(c.Part(&GameScript::vitesse));      // go_Pause, go_Vitesse1, ...
//   void GameScript::Pause() { vitesse.Pause(engine().clock()); }
//   void GameScript::Vitesse1() { timeCoroutineDate = vitesse.Normal(engine().clock()); ... }
//   void GameScript::Vitesse2() { timeCoroutineDate = vitesse.Fast(engine().clock()); ... }
class SpeedControl {
 public:
  SpeedControl(float normalSeconds, float fastSeconds) : normalSeconds_(normalSeconds), fastSeconds_(fastSeconds) {}

  SceneObject* go_Pause = nullptr;
  SceneObject* go_Vitesse1 = nullptr;
  SceneObject* go_Vitesse2 = nullptr;
  Color Vert;
  Color VertPushed;

  // Stops game time; the length of a tick is left as it was.
  void Pause(Clock& clock) const;
  // Runs game time; each returns the seconds of game time one tick lasts at that speed.
  float Normal(Clock& clock) const;
  float Fast(Clock& clock) const;

  template <class Builder>
  static void Describe(Builder&& b) {
    b.Field("go_Pause", &SpeedControl::go_Pause)
        .Field("go_Vitesse1", &SpeedControl::go_Vitesse1)
        .Field("go_Vitesse2", &SpeedControl::go_Vitesse2)
        .Field("Vert", &SpeedControl::Vert)
        .Field("VertPushed", &SpeedControl::VertPushed);
  }

 private:
  void Push(const SceneObject* pushed) const;

  float normalSeconds_;
  float fastSeconds_;
};

}  // namespace bv
