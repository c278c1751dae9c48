/*
 * Each function tests its pointer first, so a null result from TextOn can go straight into Put,
 * which then does nothing.
 */
#include "frontend/ui_helpers.h"

#include "platform/components.h"
#include "platform/scene_object.h"

void Show(bv::SceneObject* object, bool shown) {
  if (object) object->SetShown(shown);
}

void Put(bv::Text* control, const std::string& text) {
  if (control) control->text = text;
}

bv::Text* TextOn(bv::SceneObject* object) { return object ? object->Get<bv::Text>() : nullptr; }

bv::Text* TextOn(bv::SceneObject* object, const char* child) {
  return object ? TextOn(object->FindPath(child)) : nullptr;
}
