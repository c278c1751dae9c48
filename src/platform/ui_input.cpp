// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui_input.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/chart.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sound_effects.h"

namespace bv {

namespace {

bool CatchesInput(const SceneObject& o) {
  if (o.Get<Button>() || o.Get<Slider>() || o.Get<Dropdown>() || o.Get<Scrollbar>() || o.Get<ScrollView>() ||
      o.Get<ClickBlocker>() || o.Get<Chart>())
    return true;
  const Image* image = o.Get<Image>();
  return image && image->raycastTarget;
}

// A point inside a scroll view's content counts only where the view shows it.
bool VisibleThroughViews(const SceneObject& o, Vec2 at) {
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->Get<ScrollView>() && !p->WorldRect().Contains(at)) return false;
  return true;
}

void HitWalk(const SceneObject& o, Vec2 at, const SceneObject*& top) {
  if (!o.shownSelf() || o.removalPending()) return;
  if (CatchesInput(o) && o.WorldRect().Contains(at) && VisibleThroughViews(o, at)) top = &o;
  for (const auto& c : o.children()) HitWalk(*c, at, top);
}

// A chart under the pointer names the mark it points at; the others name none.
void PointChart(const Engine& engine, SceneObject* hit, Vec2 at, bool pressed) {
  Chart* chart = hit ? hit->Get<Chart>() : nullptr;
  PointerAwayFromCharts(engine, chart);
  if (chart) PointChartAt(*chart, at, pressed);
}

SceneObject* ControlOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->parent()) {
    if (o->Get<Button>() || o->Get<Slider>() || o->Get<Dropdown>() || o->Get<Scrollbar>() || o->Get<ScrollView>())
      return o;
    if (o->Get<ClickBlocker>()) return nullptr;
    if (o != hit && o->Get<Image>() && o->Get<Image>()->raycastTarget) return nullptr;
  }
  return nullptr;
}

ScrollView* EnclosingView(SceneObject* o) {
  for (; o; o = o->parent())
    if (auto* v = o->Get<ScrollView>()) return v;
  return nullptr;
}

}  // namespace

SceneObject* UiInput::HitTest(Vec2 at) const {
  const SceneObject* top = nullptr;
  for (const auto& r : engine_.roots()) HitWalk(*r, at, top);
  for (const auto& r : engine_.keptRoots()) HitWalk(*r, at, top);
  return const_cast<SceneObject*>(top);
}

SceneObject* UiInput::ControlAt(Vec2 at) const { return ControlOf(HitTest(at)); }

Button* UiInput::ButtonAt(Vec2 at) const {
  SceneObject* c = ControlAt(at);
  return c ? c->Get<Button>() : nullptr;
}

Rect UiInput::DropdownItemRect(const Dropdown& dropdown, int index) const {
  Rect r = dropdown.object().WorldRect();
  float count = static_cast<float>(dropdown.options.size());
  bool below = r.y + r.h * (count + 1) <= kCanvasHeight;
  float y = below ? r.y + r.h * static_cast<float>(index + 1) : r.y - r.h * (count - static_cast<float>(index));
  return {r.x, y, r.w, r.h};
}

bool UiInput::HandleOpenDropdown(Vec2 at) {
  if (!open_dropdown_) return false;
  Dropdown* d = open_dropdown_;
  open_dropdown_ = nullptr;
  for (int i = 0; i < static_cast<int>(d->options.size()); ++i) {
    if (DropdownItemRect(*d, i).Contains(at)) {
      d->ChooseByPlayer(i);
      return true;
    }
  }
  d->open = false;
  return true;  // a click outside the open list only closes it
}

void UiInput::PointerDown(Vec2 at) {
  if (engine_.ads().Showing()) return;
  last_press_time_ = engine_.clock().realTime();
  press_at_ = at;
  drag_scrolling_ = false;
  dragging_view_ = nullptr;
  if (HandleOpenDropdown(at)) {
    pressed_ = nullptr;
    return;
  }
  PointChart(engine_, HitTest(at), at, true);
  pressed_ = ControlAt(at);
  if (!pressed_ || DragPressed(at)) return;
  dragging_view_ = EnclosingView(pressed_);
  if (dragging_view_) press_view_value_ = dragging_view_->value;
}

void UiInput::PointerMove(Vec2 at) {
  if (engine_.ads().Showing()) return;
  hovered_ = ControlAt(at);
  PointChart(engine_, HitTest(at), at, false);
  if (!pressed_ || DragPressed(at)) return;
  if (dragging_view_) {
    float dy = at.y - press_at_.y;
    if (!drag_scrolling_ && std::abs(dy) > 12) drag_scrolling_ = true;
    float range = dragging_view_->Range();
    if (drag_scrolling_ && range > 0) dragging_view_->SetValue(press_view_value_ + dy / range);
  }
}

void UiInput::PointerUp(Vec2 at) {
  if (engine_.ads().Showing()) return;
  SceneObject* released_on = ControlAt(at);
  SceneObject* pressed = pressed_;
  pressed_ = nullptr;
  dragging_view_ = nullptr;
  if (!pressed || pressed != released_on || drag_scrolling_) return;
  if (auto* button = pressed->Get<Button>()) {
    if (!button->interactable) return;
    SoundEffects::Play("press");
    button->Click();
    return;
  }
  if (auto* dropdown = pressed->Get<Dropdown>()) {
    if (!dropdown->interactable) return;
    dropdown->open = true;
    open_dropdown_ = dropdown;
  }
}

void UiInput::Wheel(Vec2 at, float notches) {
  if (engine_.ads().Showing()) return;
  ScrollView* view = EnclosingView(HitTest(at));
  if (!view || view->Range() <= 0) return;
  view->SetValue(view->value + notches * view->wheelStep / view->Range());
}

void UiInput::Click(Vec2 at) {
  PointerDown(at);
  PointerUp(at);
}

bool UiInput::Key(const std::string& name) {
  Button* target = nullptr;
  engine_.ForEachObject([&](SceneObject& o) {
    auto* b = o.Get<Button>();
    if (b && b->key == name && o.IsShown() && !o.removalPending()) target = b;
  });
  if (target) return PressButton(*target);
  if (OfferKey(name)) return true;
  // The one key the whole game shares, whatever the scene.
  if (name != "F11") return false;
  engine_.SetFullscreen(!engine_.fullscreen());
  return true;
}

bool UiInput::PressButton(Button& target) {
  Vec2 centre = target.object().WorldRect().Centre();
  if (ButtonAt(centre) != &target) {
    Log::Debug("A key's button \"" + target.object().name + "\" is covered");
    return false;
  }
  Click(centre);
  return target.interactable;
}

bool UiInput::OfferKey(const std::string& name) {
  std::vector<Behaviour*> listeners;
  engine_.ForEachObject([&](SceneObject& o) {
    if (!o.IsShown() || o.removalPending()) return;
    for (const auto& c : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.push_back(b);
  });
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
    if ((*it)->OnKey(name)) return true;
  return false;
}

bool UiInput::DragPressed(Vec2 at) {
  if (auto* slider = pressed_->Get<Slider>()) {
    if (slider->interactable) DragSlider(*slider, at);
    return true;
  }
  if (auto* bar = pressed_->Get<Scrollbar>()) {
    DragScrollbar(*bar, at);
    return true;
  }
  return false;
}

void UiInput::DragSlider(Slider& slider, Vec2 at) {
  Rect r = slider.object().WorldRect();
  float t = r.w > 0 ? std::clamp((at.x - r.x) / r.w, 0.0f, 1.0f) : 0;
  slider.ChangeByPlayer(slider.minValue + t * (slider.maxValue - slider.minValue));
}

void UiInput::DragScrollbar(Scrollbar& bar, Vec2 at) {
  Rect r = bar.object().WorldRect();
  float t = r.h > 0 ? std::clamp((at.y - r.y) / r.h, 0.0f, 1.0f) : 0;
  bar.value = 1 - t;
  if (bar.view) bar.view->SetValue(bar.value);
  OpArg arg;
  arg.f = bar.value;
  for (const Handler& h : bar.onChange) h.call(arg);
}

void UiInput::Forget(const SceneObject& object) {
  if (hovered_ == &object) hovered_ = nullptr;
  if (pressed_ == &object) pressed_ = nullptr;
  if (open_dropdown_ && &open_dropdown_->object() == &object) open_dropdown_ = nullptr;
  if (dragging_view_ && &dragging_view_->object() == &object) dragging_view_ = nullptr;
}

void UiInput::Reset() {
  hovered_ = pressed_ = nullptr;
  open_dropdown_ = nullptr;
  dragging_view_ = nullptr;
}

}  // namespace bv
