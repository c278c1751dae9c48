#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace bv {

// Marks an object that the scenery keeps in a list, so the list can tell when the object has
// gone, whoever removed it: the token dies with the object.
class Lifeline : public Cloneable<Lifeline> {
 public:
  Lifeline() = default;
  // A copied object is another life.
  Lifeline(const Lifeline&) : Cloneable<Lifeline>() {}
  std::weak_ptr<const bool> Token() const { return token_; }

 private:
  std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

// An object held by the scenery across frames; it may remove itself at any time.
struct HeldObject {
  SceneObject* object = nullptr;
  std::weak_ptr<const bool> life;

  static HeldObject Of(SceneObject& object) {
    Lifeline* line = object.Get<Lifeline>();
    if (!line) line = &object.Add<Lifeline>();
    return {&object, line->Token()};
  }
  bool Exists() const { return !life.expired() && !object->removalPending(); }
};

}  // namespace bv
