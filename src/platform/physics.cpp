// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/behaviour.h"
#include "platform/components.h"

namespace bv {

namespace {

// Positions go through parents' scales and back, so a box put exactly against a wall may end
// a hair inside or outside it. Gaps and overlaps below these are taken as exact contact.
constexpr float kContactSlop = 0.01f;
constexpr float kTouchDistance = 0.05f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Right(const Rect& r) { return r.x + r.w; }
float Bottom(const Rect& r) { return r.y + r.h; }

// How deep two boxes overlap along each axis (negative: the gap between them).
float PenetrationX(const Rect& a, const Rect& b) { return std::min(Right(a), Right(b)) - std::max(a.x, b.x); }
float PenetrationY(const Rect& a, const Rect& b) { return std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y); }
Vec2 Penetration(const Rect& a, const Rect& b) { return {PenetrationX(a, b), PenetrationY(a, b)}; }

// Every pair of boxes is tested at every step, and most are far apart along x: the second axis
// is measured only for the pairs the first one leaves.
bool Overlapping(const Rect& a, const Rect& b) {
  return PenetrationX(a, b) > kContactSlop && PenetrationY(a, b) > kContactSlop;
}

bool Touching(const Rect& a, const Rect& b) {
  const float x = PenetrationX(a, b);
  if (x < -kTouchDistance) return false;
  const float y = PenetrationY(a, b);
  return y >= -kTouchDistance && (x > kContactSlop || y > kContactSlop);
}

// When, as a share of a move of `d` along one axis, the moving span [a0, a1] starts and stops
// overlapping the span [b0, b1].
struct Span {
  float entry;
  float exit;
};

Span AxisTimes(float a0, float a1, float b0, float b1, float d) {
  if (d == 0) {
    bool overlap = a1 > b0 + kContactSlop && a0 < b1 - kContactSlop;
    return overlap ? Span{-kInfinity, kInfinity} : Span{kInfinity, -kInfinity};
  }
  float gap_in = d > 0 ? b0 - a1 : a0 - b1;   // distance before the spans meet
  float gap_out = d > 0 ? b1 - a0 : a0 - b0;  // distance before they part again
  float speed = std::abs(d);
  float entry = gap_in < -kContactSlop ? gap_in / speed : std::max(0.0f, gap_in) / speed;
  return {entry, gap_out / speed};
}

struct Hit {
  float time = kInfinity;
  bool alongX = false;
};

// The first contact of a box moving by `d` with a wall, if it happens within this move.
// A span that starts to overlap after the move, or stopped before it, leaves no contact
// whatever the other axis says, so the other is not measured.
Hit Sweep(const Rect& a, Vec2 d, const Rect& wall) {
  Span y = AxisTimes(a.y, Bottom(a), wall.y, Bottom(wall), d.y);
  if (y.entry > 1 || y.exit < 0) return {};
  Span x = AxisTimes(a.x, Right(a), wall.x, Right(wall), d.x);
  float entry = std::max(x.entry, y.entry);
  float exit = std::min(x.exit, y.exit);
  if (entry < 0 || entry > 1 || entry >= exit) return {};
  return {entry, x.entry > y.entry};
}

Rect ColliderRect(const SceneObject& o, const Body& body) {
  Vec2 size = body.colliderSize.x > 0 && body.colliderSize.y > 0 ? body.colliderSize : o.size;
  Vec2 s = o.WorldScale();
  Vec2 c = o.WorldPosition();
  float w = size.x * std::abs(s.x);
  float h = size.y * std::abs(s.y);
  return {c.x - w / 2, c.y - h / 2, w, h};
}

void MoveObjectBy(SceneObject& o, Vec2 delta) {
  if (delta.x == 0 && delta.y == 0) return;
  o.SetWorldPosition(o.WorldPosition() + delta);
}

void PushOutOfWall(Rect& a, Vec2& velocity, const Rect& wall, Vec2& moved) {
  if (!Overlapping(a, wall)) return;
  Vec2 p = Penetration(a, wall);
  Vec2 push;
  if (p.x < p.y) {
    push.x = a.Centre().x < wall.Centre().x ? -p.x : p.x;
    if (velocity.x * push.x < 0) velocity.x = 0;
  } else {
    push.y = a.Centre().y < wall.Centre().y ? -p.y : p.y;
    if (velocity.y * push.y < 0) velocity.y = 0;
  }
  a.x += push.x;
  a.y += push.y;
  moved = moved + push;
}

void Notify(SceneObject& self, SceneObject& other) {
  for (Behaviour* b : self.GetAll<Behaviour>()) {
    if (self.removalPending()) return;
    b->OnCollision(other);
  }
}

}  // namespace

namespace {

// Hidden objects never collide, and neither does anything under them: a hidden branch (a closed
// panel, the catalogue) is not walked at all, in a step that runs several times a frame.
template <class Add>
void ForEachShown(SceneObject& o, const Add& add) {
  if (!o.shownSelf()) return;
  add(o);
  for (const auto& child : o.children()) ForEachShown(*child, add);
}

}  // namespace

void BoxPhysics::CollectBoxes(Engine& engine) {
  if (bodies_seen_ != SceneObject::TreeChanges()) {
    bodies_.clear();
    auto add = [&](SceneObject& o) {
      Body* body = o.Get<Body>();
      if (body && !o.removalPending()) bodies_.emplace_back(&o, body);
    };
    for (const auto& root : engine.roots()) ForEachShown(*root, add);
    for (const auto& root : engine.keptRoots()) ForEachShown(*root, add);
    bodies_seen_ = SceneObject::TreeChanges();
  }
  boxes_.clear();
  for (auto [object, body] : bodies_) boxes_.push_back({object, body, ColliderRect(*object, *body)});
}

void BoxPhysics::Move(Box& box, const std::vector<Box>& walls, float seconds) const {
  Body& body = *box.body;
  body.velocity.y += settings_.gravity * body.gravityScale * seconds;
  if (body.drag > 0) body.velocity = body.velocity * (1 / (1 + body.drag * seconds));

  Vec2 moved;
  for (const Box& wall : walls) PushOutOfWall(box.rect, body.velocity, wall.rect, moved);

  // Move up to the first wall met, stop against it, and slide along it with what is left.
  Vec2 left = body.velocity * seconds;
  for (int pass = 0; pass < 3 && (left.x != 0 || left.y != 0); ++pass) {
    Hit first;
    for (const Box& wall : walls) {
      Hit h = Sweep(box.rect, left, wall.rect);
      if (h.time < first.time) first = h;
    }
    float t = std::min(first.time, 1.0f);
    Vec2 step = left * t;
    box.rect.x += step.x;
    box.rect.y += step.y;
    moved = moved + step;
    if (first.time > 1) break;
    left = left * (1 - t);
    if (first.alongX) {
      left.x = 0;
      body.velocity.x = 0;
    } else {
      left.y = 0;
      body.velocity.y = 0;
    }
  }
  MoveObjectBy(*box.object, moved);
}

// Two moving boxes that overlap are pushed apart, the lighter one further, and their speeds
// towards each other are shared as in a collision that does not bounce.
void BoxPhysics::Separate(Box& a, Box& b) const {
  if (!Overlapping(a.rect, b.rect)) return;
  float ma = std::max(a.body->mass, 0.001f);
  float mb = std::max(b.body->mass, 0.001f);
  float share_a = mb / (ma + mb);
  Vec2 p = Penetration(a.rect, b.rect);
  bool along_x = p.x < p.y;
  float depth = along_x ? p.x : p.y;
  float sign = (along_x ? a.rect.Centre().x < b.rect.Centre().x : a.rect.Centre().y < b.rect.Centre().y) ? -1.0f : 1.0f;
  Vec2 axis = along_x ? Vec2{1, 0} : Vec2{0, 1};
  Vec2 push_a = axis * (sign * depth * share_a);
  Vec2 push_b = axis * (-sign * depth * (1 - share_a));
  a.rect.x += push_a.x;
  a.rect.y += push_a.y;
  b.rect.x += push_b.x;
  b.rect.y += push_b.y;
  MoveObjectBy(*a.object, push_a);
  MoveObjectBy(*b.object, push_b);
  float& va = along_x ? a.body->velocity.x : a.body->velocity.y;
  float& vb = along_x ? b.body->velocity.x : b.body->velocity.y;
  bool approaching = (vb - va) * sign > 0;
  if (!approaching) return;
  float shared = (ma * va + mb * vb) / (ma + mb);
  va = vb = shared;
}

void BoxPhysics::Report(std::vector<Box>& boxes) {
  now_.clear();
  std::vector<std::pair<Box*, Box*>> began;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      Box& a = boxes[i];
      Box& b = boxes[j];
      if (a.body->isStatic && b.body->isStatic) continue;
      if (!Touching(a.rect, b.rect)) continue;
      Pair key = std::minmax<const SceneObject*>(a.object, b.object);
      now_.push_back(key);
      if (!std::binary_search(touching_.begin(), touching_.end(), key)) began.push_back({&a, &b});
    }
  }
  std::sort(now_.begin(), now_.end());
  std::swap(touching_, now_);
  for (auto [a, b] : began) {
    if (a->object->removalPending() || b->object->removalPending()) continue;
    Notify(*a->object, *b->object);
    Notify(*b->object, *a->object);
  }
}

void BoxPhysics::Step(Engine& engine, double seconds) {
  CollectBoxes(engine);
  std::vector<Box>& boxes = boxes_;
  walls_.clear();
  for (const Box& b : boxes)
    if (b.body->isStatic) walls_.push_back(b);
  float dt = static_cast<float>(seconds);
  for (Box& b : boxes)
    if (!b.body->isStatic) Move(b, walls_, dt);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (!boxes[i].body->isStatic && !boxes[j].body->isStatic) Separate(boxes[i], boxes[j]);
  // Pushing two boxes apart knows nothing of the walls: a box pressed against one by its
  // neighbour would go into it, and out the other side of a thin one. It is set back out, and
  // the neighbour takes the rest of the push at the next step.
  for (Box& b : boxes) {
    if (b.body->isStatic) continue;
    Vec2 moved;
    for (const Box& wall : walls_) PushOutOfWall(b.rect, b.body->velocity, wall.rect, moved);
    MoveObjectBy(*b.object, moved);
  }
  Report(boxes);
}

}  // namespace bv
