#pragma once

#include <string>

namespace bv {
class SceneObject;
class Text;
}  // namespace bv

// Small steps every front-end scene takes on the controls its scene gives it. A control the
// scene leaves out is skipped rather than crashing the scene.
void Show(bv::SceneObject* object, bool shown);
void Put(bv::Text* control, const std::string& text);
// The text control on an object, or on the object at a name path below it ("Bonus (3)/Text").
bv::Text* TextOn(bv::SceneObject* object);
bv::Text* TextOn(bv::SceneObject* object, const char* child);
