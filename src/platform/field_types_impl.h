// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Template parts of field_types.h.
#include "platform/scene_object.h"

namespace bv {

// Turns the text of a scene field into component pointers, and redirects such pointers through an
// object map. Both directions go by the field's type T: the text or the map yields an object, and
// Get<T> finds the component on it. The vector overloads apply the single-pointer ones to each
// element.
template <class T>
  requires std::is_base_of_v<Component, T>
void ParseField(const std::string& text, T*& out, LoadContext& ctx, const std::string& field) {
  if (text.empty()) {
    out = nullptr;
    return;
  }
  SceneObject& object = ctx.ResolveObject(text);
  out = object.Get<T>();
  if (!out) ctx.Fail("field \"" + field + "\": object \"" + text + "\" does not carry the component it needs");
}

template <class T>
  requires std::is_base_of_v<Component, T>
void ParseField(const std::string& text, std::vector<T*>& out, LoadContext& ctx, const std::string& field) {
  out.clear();
  for (const std::string& item : SplitList(text, '|')) {
    T* one = nullptr;
    ParseField(item, one, ctx, field);
    // An empty item keeps its place in the list as null.
    out.push_back(one);
  }
}

template <class T>
  requires std::is_base_of_v<Component, T>
void RemapField(T*& field, const ObjectMap& map) {
  // A null field stays null; there is no owner to look up.
  if (!field) return;
  SceneObject* mapped = MapObject(&field->object(), map);
  if (mapped != &field->object()) field = mapped->Get<T>();
}

template <class T>
  requires std::is_base_of_v<Component, T>
void RemapField(std::vector<T*>& field, const ObjectMap& map) {
  for (T*& one : field) RemapField(one, map);
}

}  // namespace bv
