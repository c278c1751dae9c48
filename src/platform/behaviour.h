// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace bv {

class Engine;
class SceneObject;
class BehaviourClass;

// The base of every scene script. The engine calls, for each behaviour of a scene:
// - OnLoad() once when the scene is loaded (every object of the scene exists by then), or right
//   after creation for an object created from a template;
// - OnFirstFrame() once, before its first OnFrame, on the first frame its object is shown;
// - OnFrame(dt) every frame its object is shown, dt in seconds of game time;
// - OnFixedStep() every fixed step of 0.02 s of game time while its object is shown;
// - OnCollision(other) when its object's body touches another body;
// - OnRemove() once, when its object is removed (also at a scene switch).
// An object waiting for removal gets none of the calls that have not run yet, except OnRemove.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override = default;

  virtual void OnLoad() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame(float /*dt*/) {}
  virtual void OnFixedStep() {}
  virtual void OnCollision(SceneObject& /*other*/) {}
  virtual void OnRemove() {}
  // A key that no shown button is bound to ("Space", "1"...). True when the behaviour used it;
  // the behaviours of shown objects are asked from the topmost down.
  virtual bool OnKey(const std::string& /*key*/) { return false; }

  // The registered class of this behaviour (name, fields, operations).
  virtual const BehaviourClass& Class() const = 0;

  // Starts a timed routine owned by this behaviour; it runs at once up to its first wait.
  void StartRoutine(Routine routine);
  // Stops every routine of this behaviour. From inside one of them, the running one finishes
  // its current stretch and is never resumed.
  void StopAllRoutines();

  Engine& engine() const;

 private:
  friend class Engine;
  bool loaded_ = false;
  bool first_frame_done_ = false;
  bool removed_ = false;
};

}  // namespace bv
