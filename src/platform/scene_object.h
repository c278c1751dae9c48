// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace bv {

class Behaviour;
class Engine;
class SceneObject;

// A checked reference to a scene object, for holding one across frames: a slot number and the
// generation of that slot, so it tells whether the object it names still exists, whoever
// removed it. A default reference names nothing.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(const SceneObject& object);

  // The object while it exists (also while it waits for its removal at the end of the frame).
  SceneObject* Get() const;
  // The object exists and is not waiting for removal.
  bool Exists() const;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// One object of a scene: a node of the tree with its components.
//
// `position` is the object's centre relative to its parent's centre (for a root object: in
// canvas pixels from the canvas's top-left corner); `size` is its box before scaling.
class SceneObject {
 public:
  explicit SceneObject(std::string name = {});
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;
  Vec2 position;
  Vec2 size;
  // Where the object goes at the largest text size when its scene gives it (or its parent) more
  // room there; between the text sizes it moves and grows in proportion.
  struct TextSizeLayout {
    Vec2 position;
    Vec2 size;
    Vec2 largePosition;
    Vec2 largeSize;
  };
  std::optional<TextSizeLayout> textSizeLayout;
  // Takes the place between its layout at 100 % (`share` 0) and at the largest text size (1).
  void FollowTextSize(float share);
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise on screen
  int drawOrder = 0;   // for world sprites: lower first

  // The object's own shown flag; it is visible only when every ancestor is shown too.
  bool shownSelf() const { return shown_; }
  void SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    NoteTreeChange();
  }
  bool IsShown() const;

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* Child(std::string_view child_name) const;
  // A path of names separated by '/', from this object's children: "Image (1)/Text".
  SceneObject* FindPath(std::string_view path) const;
  // The first object of this subtree (this object included) with that name, in tree order.
  SceneObject* FindInSubtree(std::string_view object_name);
  int IndexInParent() const;
  // Moves this object to the end of its parent's children, so it is drawn above its siblings.
  void MoveToLast();

  Vec2 WorldPosition() const;
  Vec2 WorldScale() const;
  // The box on the canvas: the size scaled, centred on the world position.
  Rect WorldRect() const;
  void SetWorldPosition(Vec2 world);

  // Every frame asks each object for the few kinds of component the engine runs (animators,
  // bodies...), and most objects have none of them; a failed search costs a full type check of
  // every component, so the object remembers which kinds it was found not to have, until a
  // component is added.
  template <class T>
  T* Get() const {
    const std::uint64_t bit = AbsenceBit<T>();
    if (absent_.load(std::memory_order_relaxed) & bit) return nullptr;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    absent_.fetch_or(bit, std::memory_order_relaxed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AddComponent(std::move(owned));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Set when the object is to be removed at the end of the frame: it gets no input and no
  // more calls from then on.
  bool removalPending() const { return removal_pending_; }
  bool kept() const { return kept_; }

  Engine* engine() const { return engine_; }
  ObjectRef Ref() const { return ObjectRef(*this); }

  // Counts the changes to the trees of objects: an object destroyed, put under another or taken
  // out, moved among its siblings, shown or hidden, given a component, or marked for removal.
  // A list gathered from the trees (the animators, the bodies) holds as long as it stays the
  // same, so the frame need not walk every object several times to find the few it needs.
  static std::uint64_t TreeChanges() { return tree_changes_.load(std::memory_order_relaxed); }
  static void NoteTreeChange() { tree_changes_.fetch_add(1, std::memory_order_relaxed); }

  // Tree building, used by the scene loader and the engine. Game code goes through Engine.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
  // A deep copy: components and behaviours included, references inside the subtree pointing
  // to the copies. The copy has no parent and no engine.
  std::unique_ptr<SceneObject> DeepCopy() const;
  template <class F>
  void ForEachInSubtree(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInSubtree(f);
  }

 private:
  friend class Engine;
  friend class Scene;
  friend class ObjectRef;
  std::uint32_t slot_;
  bool shown_ = true;
  bool removal_pending_ = false;
  bool kept_ = false;
  SceneObject* parent_ = nullptr;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // One bit a kind of component asked for (the first 64 kinds asked; others are always searched).
  mutable std::atomic<std::uint64_t> absent_{0};
  static int NextKind();
  inline static std::atomic<std::uint64_t> tree_changes_{0};
  template <class T>
  static std::uint64_t AbsenceBit() {
    static const int kind = NextKind();
    return kind < 64 ? std::uint64_t{1} << kind : 0;
  }
};

}  // namespace bv
