// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

class SceneObject;
class Text;

// Small steps every scene script takes on the controls its scene gives it. A control the
// scene leaves out is skipped rather than crashing the scene.
void Show(SceneObject* object, bool shown);
void Put(Text* control, const std::string& text);
// The text control on an object, or on the object at a name path below it ("Bonus (3)/Text").
Text* TextOn(SceneObject* object);
Text* TextOn(SceneObject* object, const char* child);
// The label of a control: the text control on the object, or on its first child that has one.
Text* LabelOf(SceneObject* object);

}  // namespace bv
