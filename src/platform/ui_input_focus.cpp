// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui_input_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/ui_input.h"

namespace bv {

namespace {

// A branch of the tree and the reachable controls in it, in reading order.
struct Branch {
  Rect box;
  std::vector<SceneObject*> controls;
};

Rect Union(const Rect& a, const Rect& b) {
  float left = std::min(a.x, b.x);
  float top = std::min(a.y, b.y);
  float right = std::max(a.x + a.w, b.x + b.w);
  float bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

// Whether a branch stands beside the first of a row rather than below it: they share at least
// half the height of the shorter one.
bool SameRow(const Rect& first, const Rect& other) {
  const float shared = std::min(first.y + first.h, other.y + other.h) - std::max(first.y, other.y);
  return shared > 0 && shared >= std::min(first.h, other.h) / 2;
}

// Rows top to bottom, each read left to right. Sorting by top first keeps the grouping a plain
// sweep, with no comparison that could disagree with itself.
void ReadByRows(std::vector<Branch>& branches) {
  std::stable_sort(branches.begin(), branches.end(), [](const Branch& a, const Branch& b) { return a.box.y < b.box.y; });
  for (auto row = branches.begin(); row != branches.end();) {
    auto end = std::find_if(row + 1, branches.end(), [&](const Branch& b) { return !SameRow(row->box, b.box); });
    std::stable_sort(row, end, [](const Branch& a, const Branch& b) { return a.box.x < b.box.x; });
    row = end;
  }
}

// The part of a control its lists show, squeezed to their edge when it lies beyond: the order
// follows what the player sees.
Rect SeenRect(const SceneObject& control) {
  Rect r = control.WorldRect();
  for (const SceneObject* p = control.parent(); p; p = p->parent()) {
    if (!p->Get<ScrollView>()) continue;
    const Rect v = p->WorldRect();
    const float top = std::clamp(r.y, v.y, v.y + v.h);
    const float bottom = std::clamp(r.y + r.h, v.y, v.y + v.h);
    r.y = top;
    r.h = bottom - top;
  }
  return r;
}

void Collect(SceneObject& o, const UiInput& ui, std::vector<SceneObject*>& out);

void AddBranch(SceneObject& o, const UiInput& ui, std::vector<Branch>& branches) {
  Branch b;
  Collect(o, ui, b.controls);
  if (b.controls.empty()) return;
  b.box = SeenRect(*b.controls.front());
  for (const SceneObject* c : b.controls) b.box = Union(b.box, SeenRect(*c));
  branches.push_back(std::move(b));
}

void Collect(SceneObject& o, const UiInput& ui, std::vector<SceneObject*>& out) {
  if (!o.shownSelf() || o.removalPending()) return;
  if (TakesFocus(o) && Reachable(ui, o)) out.push_back(&o);
  std::vector<Branch> branches;
  for (const auto& c : o.children()) AddBranch(*c, ui, branches);
  ReadByRows(branches);
  for (const Branch& b : branches) out.insert(out.end(), b.controls.begin(), b.controls.end());
}

const ScrollView* ViewOf(const SceneObject* o) {
  for (; o; o = o->parent())
    if (const auto* v = o->Get<ScrollView>()) return v;
  return nullptr;
}

}  // namespace

const ScrollView* ListOf(const SceneObject& o) { return ViewOf(o.parent()); }

bool TakesFocus(const SceneObject& o) {
  if (const auto* b = o.Get<Button>()) return b->interactable;
  if (const auto* s = o.Get<Slider>()) return s->interactable;
  if (const auto* d = o.Get<Dropdown>()) return d->interactable;
  return o.Get<TextField>() != nullptr;
}

bool Reachable(const UiInput& ui, const SceneObject& control) {
  if (!TakesFocus(control) || !control.IsShown() || control.removalPending()) return false;
  const Rect r = control.WorldRect();
  if (r.w <= 0 || r.h <= 0) return false;
  const Vec2 centre = r.Centre();
  if (ui.ControlAt(centre) == &control) return true;
  // Beyond what its list shows, the control counts where the list does: at the nearest point
  // of the list's box, nothing but the list (or another of its rows) may take the press.
  const ScrollView* view = ListOf(control);
  if (!view) return false;
  const Rect v = view->object().WorldRect();
  if (v.Contains(centre) || v.w < 2 || v.h < 2) return false;
  const Vec2 inside{std::clamp(centre.x, v.x + 1, v.x + v.w - 1), std::clamp(centre.y, v.y + 1, v.y + v.h - 1)};
  return ViewOf(ui.ControlAt(inside)) == view;
}

std::vector<SceneObject*> FocusOrder(const Engine& engine, const UiInput& ui) {
  std::vector<Branch> branches;
  for (const auto& r : engine.roots()) AddBranch(*r, ui, branches);
  for (const auto& r : engine.keptRoots()) AddBranch(*r, ui, branches);
  ReadByRows(branches);
  std::vector<SceneObject*> order;
  for (const Branch& b : branches) order.insert(order.end(), b.controls.begin(), b.controls.end());
  return order;
}

std::vector<SceneObject*> TabStops(const std::vector<SceneObject*>& order, const SceneObject* row) {
  std::vector<SceneObject*> stops;
  std::vector<const ScrollView*> lists;
  for (SceneObject* c : order) {
    const ScrollView* list = ListOf(*c);
    if (!list) {
      stops.push_back(c);
      continue;
    }
    if (std::find(lists.begin(), lists.end(), list) != lists.end()) continue;
    lists.push_back(list);
    const bool back_to_row = row && ListOf(*row) == list && std::find(order.begin(), order.end(), row) != order.end();
    stops.push_back(back_to_row ? const_cast<SceneObject*>(row) : c);
  }
  return stops;
}

SceneObject* Towards(const std::vector<SceneObject*>& order, const SceneObject& from, Vec2 direction) {
  const Rect f = from.WorldRect();
  const Vec2 start = f.Centre();
  const bool sideways = direction.x != 0;
  const float sign = sideways ? direction.x : direction.y;
  // Along the move, from the far edge of `from` to the near edge of a control; across it, the
  // gap between their extents (none where they overlap).
  const float far_edge = sideways ? (sign > 0 ? f.x + f.w : f.x) : (sign > 0 ? f.y + f.h : f.y);
  SceneObject* best = nullptr;
  float best_score = 0;
  for (SceneObject* c : order) {
    if (c == &from) continue;
    const Rect r = c->WorldRect();
    const Vec2 centre = r.Centre();
    // Only what lies beyond the edge: a tab above a list is not to the right of its rows.
    if (sign * ((sideways ? centre.x : centre.y) - far_edge) < 0) continue;
    const float near_edge = sideways ? (sign > 0 ? r.x : r.x + r.w) : (sign > 0 ? r.y : r.y + r.h);
    const float along = std::max(0.0f, sign * (near_edge - far_edge));
    const float gap = sideways ? std::max({0.0f, r.y - (f.y + f.h), f.y - (r.y + r.h)})
                               : std::max({0.0f, r.x - (f.x + f.w), f.x - (r.x + r.w)});
    const float offset = std::abs(sideways ? centre.y - start.y : centre.x - start.x);
    const float score = along + 2 * gap + offset / 10;
    if (!best || score < best_score) {
      best = c;
      best_score = score;
    }
  }
  return best;
}

void ScrollIntoView(const SceneObject& control) {
  for (const SceneObject* p = control.parent(); p; p = p->parent()) {
    auto* view = p->Get<ScrollView>();
    if (!view || view->Range() <= 0) continue;
    const Rect r = control.WorldRect();
    const Rect v = p->WorldRect();
    // A higher value moves the content down.
    float shift = 0;
    if (r.y < v.y || r.h > v.h) shift = v.y - r.y;
    else if (r.y + r.h > v.y + v.h) shift = (v.y + v.h) - (r.y + r.h);
    if (shift != 0) view->SetValue(view->value + shift / view->Range());
  }
}

}  // namespace bv
