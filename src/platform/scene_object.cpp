// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace bv {
namespace {

// Every object holds a slot of this table while it lives; a slot's generation goes up each time
// it is given back, so a reference to an earlier holder no longer matches. Each thread has its
// own table: an engine and its objects live on one thread, and the balance tool runs several
// engines side by side.
class ObjectSlots {
 public:
  static ObjectSlots& Instance() {
    thread_local ObjectSlots slots;
    return slots;
  }
  // A freed slot is reused before the table grows. New slots start at generation 1, as 0 is kept
  // for the default reference.
  std::uint32_t Take(SceneObject* object) {
    if (free_.empty()) {
      slots_.push_back({object, 1});
      return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    std::uint32_t slot = free_.back();
    free_.pop_back();
    slots_[slot].object = object;
    // The generation stays as Give left it, so the new holder never shares a number with the one
    // just before it.
    return slot;
  }
  // Raising the generation is what ends old references: an object in slot 3 at generation 1 leaves
  // the slot at 2, and Holder(3, 1) then returns null even once slot 3 is taken again.
  void Give(std::uint32_t slot) {
    slots_[slot].object = nullptr;
    // Generation 0 is the default reference's: a slot skips it when its count wraps.
    if (++slots_[slot].generation == 0) slots_[slot].generation = 1;
    free_.push_back(slot);
  }
  std::uint32_t Generation(std::uint32_t slot) const { return slots_[slot].generation; }
  SceneObject* Holder(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].object;
  }

 private:
  struct Slot {
    SceneObject* object;
    std::uint32_t generation;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace

ObjectRef::ObjectRef(const SceneObject& object)
    : slot_(object.slot_), generation_(ObjectSlots::Instance().Generation(object.slot_)) {}

// Generation 0 is answered without the table, since a default reference carries slot 0, which a
// real object may hold.
SceneObject* ObjectRef::Get() const { return generation_ == 0 ? nullptr : ObjectSlots::Instance().Holder(slot_, generation_); }

bool ObjectRef::Exists() const {
  SceneObject* object = Get();
  return object && !object->removalPending();
}

// The table stores this address, so the object must stay where it was built until its destructor
// runs.
SceneObject::SceneObject(std::string object_name)
    : name(std::move(object_name)), slot_(ObjectSlots::Instance().Take(this)) {}
// The slot is given back before the members are destroyed, so references to this object already
// read null while its children and components go. It must run on the thread that built the object,
// as the table is per thread.
SceneObject::~SceneObject() {
  ObjectSlots::Instance().Give(slot_);
  NoteTreeChange();
}

bool SceneObject::IsShown() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->shown_) return false;
  return true;
}

// Looks at direct children only; among equal names the first in order wins.
SceneObject* SceneObject::Child(std::string_view child_name) const {
  for (const auto& c : children_)
    if (c->name == child_name) return c.get();
  return nullptr;
}

// An empty path returns this object. "Image (1)/Text" looks up "Image (1)", cuts it off with its
// slash, then looks up "Text" below it.
SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    at = at->Child(part);
    if (!at) return nullptr;
    // The last part must leave here: npos + 1 wraps to 0, so remove_prefix would cut nothing and
    // the same name would be sought again.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

// An object awaiting removal is passed over itself, but its children are still searched.
SceneObject* SceneObject::FindInSubtree(std::string_view object_name) {
  if (name == object_name && !removal_pending_) return this;
  for (const auto& c : children_)
    if (SceneObject* found = c->FindInSubtree(object_name)) return found;
  return nullptr;
}

int SceneObject::IndexInParent() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::MoveToLast() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Only this object changes its rank: moving B in A, B, C, D gives A, C, D, B. It relies on
  // parent_ and the parent's children_ agreeing, since `it + 1` needs a found element.
  std::rotate(it, it + 1, siblings.end());
  NoteTreeChange();
}

Vec2 SceneObject::WorldScale() const {
  Vec2 s = scale;
  for (const SceneObject* p = parent_; p; p = p->parent_) s = s * p->scale;
  return s;
}

// One walk up the ancestors: each one's scale applies to everything below it, then its own
// position is added.
Vec2 SceneObject::WorldPosition() const {
  // Position 10 under a parent at 100 with scale 2 gives 100 + 10 * 2 = 120. Rotation takes no
  // part.
  Vec2 world = position;
  for (const SceneObject* p = parent_; p; p = p->parent_) world = p->position + world * p->scale;
  return world;
}

// Computed from the stored layout, not from the current values, so repeated calls do not add up. A
// width of 100 growing to 140 is 120 at share 0.5.
void SceneObject::FollowTextSize(float share) {
  if (!textSizeLayout) return;
  const TextSizeLayout& l = *textSizeLayout;
  position = l.position + (l.largePosition - l.position) * share;
  size = l.size + (l.largeSize - l.size) * share;
}

void SceneObject::SetWorldPosition(Vec2 world) {
  if (!parent_) {
    position = world;
    return;
  }
  Vec2 ps = parent_->WorldScale();
  Vec2 local = world - parent_->WorldPosition();
  // Undoes WorldPosition: with the parent at 100 and scale 2, world 120 becomes local 10. On an
  // axis scaled to 0 no local value could reach the target, so 0 avoids the division.
  position = {ps.x != 0 ? local.x / ps.x : 0, ps.y != 0 ? local.y / ps.y : 0};
}

Rect SceneObject::WorldRect() const {
  Vec2 c = WorldPosition();
  Vec2 s = WorldScale();
  // A negative scale mirrors the object, yet the box needs a positive width: size 20 at scale -2
  // is 40 wide.
  float w = size.x * std::abs(s.x);
  float h = size.y * std::abs(s.y);
  return {c.x - w / 2, c.y - h / 2, w, h};
}

// Hands out a fresh number for each kind of component. The counter is shared by the threads, hence
// atomic.
int SceneObject::NextKind() {
  static std::atomic<int> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  // The new component may be of a kind already remembered as absent; without this reset Get would
  // go on returning null for it.
  absent_.store(0, std::memory_order_relaxed);
  NoteTreeChange();
  Component& added = *components_.back();
  // A behaviour added to a live object joins the frame loop and is loaded at once.
  if (engine_)
    if (auto* b = dynamic_cast<Behaviour*>(&added)) engine_->AdoptBehaviour(*b);
  return added;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  NoteTreeChange();
  return *children_.back();
}

// Hands ownership to the caller, so dropping the result destroys the whole subtree. Null, with
// nothing changed, when `child` is not a direct child.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  NoteTreeChange();
  return owned;
}

namespace {

// Copies the objects and records each original with its copy in `map`. References are left alone
// here, as one may point to an object not copied yet.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& from, ObjectMap& map) {
  auto to = std::make_unique<SceneObject>(from.name);
  to->tag = from.tag;
  to->position = from.position;
  to->size = from.size;
  to->textSizeLayout = from.textSizeLayout;
  to->scale = from.scale;
  to->rotation = from.rotation;
  to->drawOrder = from.drawOrder;
  to->SetShown(from.shownSelf());
  map[&from] = to.get();
  for (const auto& c : from.components()) to->AddComponent(c->Clone());
  for (const auto& child : from.children()) to->AddChild(CopyTree(*child, map));
  return to;
}

void RemapTree(SceneObject& object, const ObjectMap& map) {
  for (Behaviour* b : object.GetAll<Behaviour>())
    for (const FieldInfo& field : b->Class().fields) field.remap(*b, map);
  for (const auto& child : object.children()) RemapTree(*child, map);
}

}  // namespace

std::unique_ptr<SceneObject> SceneObject::DeepCopy() const {
  ObjectMap map;
  std::unique_ptr<SceneObject> copy = CopyTree(*this, map);
  // Remapping starts only once the map holds the whole subtree.
  RemapTree(*copy, map);
  RemapComponentReferences(*copy, map);
  return copy;
}

}  // namespace bv
