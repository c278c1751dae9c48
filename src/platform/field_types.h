// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/content_error.h"
#include "platform/geometry.h"

namespace bv {

class SceneObject;
class Component;

// A text file of the game's data (a language dictionary), given to a behaviour by the scene.
struct TextAsset {
  std::string path;  // relative to the data folder
  std::string text;
};

// A picture of the game's data, relative to data/art/ ("ui/panel.svg").
struct Picture {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// Maps the objects of a copied subtree to their copies.
using ObjectMap = std::unordered_map<const SceneObject*, SceneObject*>;

// What a field needs while a scene file is read: where it is (for messages), how to find the
// objects it names, and the data files.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Finds an object by a name path from the scene's roots, then among the scene's templates;
  // a single name is also searched through the whole tree. Throws a ContentError when nothing
  // is found.
  virtual SceneObject& ResolveObject(const std::string& path) = 0;
  virtual std::string ReadDataFile(const std::string& relative_path) = 0;
  virtual void CheckPicture(const Picture& picture) = 0;
  // "file:line" of the element being read.
  virtual std::string Where() const = 0;
  [[noreturn]] void Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }
};

// Parsers for scene-file texts. Each throws a ContentError naming the field on a wrong value.
void ParseField(const std::string& text, int& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, float& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, bool& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::string& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, Color& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, Vec2& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, TextAsset& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, Picture& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, SceneObject*& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::vector<int>& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::vector<float>& out, LoadContext& ctx, const std::string& field);
// Lists of texts, colours, pictures and objects are separated by '|'.
void ParseField(const std::string& text, std::vector<std::string>& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::vector<Color>& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::vector<Picture>& out, LoadContext& ctx, const std::string& field);
void ParseField(const std::string& text, std::vector<SceneObject*>& out, LoadContext& ctx, const std::string& field);

// Colour texts: "#RRGGBB", "#RRGGBBAA", or four numbers "r g b a" taken as they are (so a
// scene may give a component above 1).
bool ParseColor(const std::string& text, Color& out);
std::vector<std::string> SplitList(const std::string& text, char separator);

SceneObject* MapObject(SceneObject* object, const ObjectMap& map);

// A pointer to a component or behaviour: the named object must carry one.
template <class T>
  requires std::is_base_of_v<Component, T>
void ParseField(const std::string& text, T*& out, LoadContext& ctx, const std::string& field);
template <class T>
  requires std::is_base_of_v<Component, T>
void ParseField(const std::string& text, std::vector<T*>& out, LoadContext& ctx, const std::string& field);

template <class V>
void RemapField(V&, const ObjectMap&) {}
void RemapField(SceneObject*& field, const ObjectMap& map);
void RemapField(std::vector<SceneObject*>& field, const ObjectMap& map);
template <class T>
  requires std::is_base_of_v<Component, T>
void RemapField(T*& field, const ObjectMap& map);
template <class T>
  requires std::is_base_of_v<Component, T>
void RemapField(std::vector<T*>& field, const ObjectMap& map);

}  // namespace bv

#include "platform/field_types_impl.h"
