// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui_helpers.h"

#include "platform/components.h"
#include "platform/scene_object.h"

namespace bv {

// Null-tolerant helpers for scene scripts: a null object or control turns each call into a no-op
// or a null result, so a lookup can be passed straight to Put.
void Show(SceneObject* object, bool shown) {
  if (object) object->SetShown(shown);
}

void Put(Text* control, const std::string& text) {
  if (control) control->text = text;
}

Text* TextOn(SceneObject* object) { return object ? object->Get<Text>() : nullptr; }

Text* TextOn(SceneObject* object, const char* child) {
  // A null from FindPath goes through the one-argument overload, which answers null.
  return object ? TextOn(object->FindPath(child)) : nullptr;
}

Text* LabelOf(SceneObject* object) {
  if (Text* own = TextOn(object)) return own;
  if (!object) return nullptr;
  // Only direct children are searched, in their stored order.
  for (const auto& child : object->children())
    if (Text* t = child->Get<Text>()) return t;
  return nullptr;
}

}  // namespace bv
