// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui_input.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/chart.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sound_effects.h"
#include "platform/ui_input_focus.h"

namespace bv {

namespace {

// Whether a control is interactable is not asked: a disabled button still catches the pointer and
// keeps it from what lies behind. A plain image catches it only as a raycast target.
bool CatchesInput(const SceneObject& o) {
  if (o.Get<Button>() || o.Get<Slider>() || o.Get<Dropdown>() || o.Get<Scrollbar>() || o.Get<ScrollView>() ||
      o.Get<ClickBlocker>() || o.Get<Chart>() || o.Get<TextField>())
    return true;
  const Image* image = o.Get<Image>();
  return image && image->raycastTarget;
}

// A point inside a scroll view's content counts only where the view shows it.
bool VisibleThroughViews(const SceneObject& o, Vec2 at) {
  // Starts at the parent, so a view is not tested against itself. With views nested in views, the
  // point must lie inside each of them.
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->Get<ScrollView>() && !p->WorldRect().Contains(at)) return false;
  return true;
}

// Parents are visited before children and siblings in order, and each match replaces the one
// before, so the last one visited wins: a child over its parent, a later sibling over an earlier
// one. A hidden object, or one about to be removed, takes its whole subtree out of the walk.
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

// Climbs from the object hit to the control it belongs to, so a click on a picture inside a button
// counts for the button. A click blocker ends the climb, and so does a raycast image above the
// object hit, since either one shields what is further up. The control test comes first, so a
// control that is also a blocker still counts.
SceneObject* ControlOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->parent()) {
    if (o->Get<Button>() || o->Get<Slider>() || o->Get<Dropdown>() || o->Get<Scrollbar>() || o->Get<ScrollView>() ||
        o->Get<TextField>())
      return o;
    if (o->Get<ClickBlocker>()) return nullptr;
    if (o != hit && o->Get<Image>() && o->Get<Image>()->raycastTarget) return nullptr;
  }
  return nullptr;
}

// The object itself may be the view; null in gives null out.
ScrollView* EnclosingView(SceneObject* o) {
  for (; o; o = o->parent())
    if (auto* v = o->Get<ScrollView>()) return v;
  return nullptr;
}

bool IsArrow(const std::string& key) { return key == "Up" || key == "Down" || key == "Left" || key == "Right"; }

// Canvas y grows downwards, so up is negative. Any other name falls through to right, which is why
// callers ask IsArrow first.
Vec2 ArrowDirection(const std::string& key) {
  if (key == "Up") return {0, -1};
  if (key == "Down") return {0, 1};
  if (key == "Left") return {-1, 0};
  return {1, 0};
}

bool IsEnter(const std::string& key) { return key == "Return" || key == "Keypad Enter"; }

// The places the ring left that it may go back to: enough for panels opened over panels.
constexpr std::size_t kMostLeft = 8;

// One arrow press moves a slider by this share of its range.
constexpr float kSliderStep = 0.05f;

}  // namespace

SceneObject* UiInput::HitTest(Vec2 at) const {
  const SceneObject* top = nullptr;
  // Kept roots are walked after the scene's own, so where both catch the point the kept object
  // wins.
  for (const auto& r : engine_.roots()) HitWalk(*r, at, top);
  for (const auto& r : engine_.keptRoots()) HitWalk(*r, at, top);
  return const_cast<SceneObject*>(top);
}

SceneObject* UiInput::ControlAt(Vec2 at) const { return ControlOf(HitTest(at)); }

Button* UiInput::ButtonAt(Vec2 at) const {
  SceneObject* c = ControlAt(at);
  return c ? c->Get<Button>() : nullptr;
}

// Rows are as high as the closed dropdown and lie below it if they all fit on the canvas, else
// above it. With height 40 and three options, a dropdown at y 100 has rows at 140, 180 and 220;
// one at y 1000 without room below has them at 880, 920 and 960, the last touching its top edge.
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
  // Cleared before the choice is made, so the list is already let go of whatever ChooseByPlayer
  // sets off.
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
  DropFocus();
  // Must be asked before the next two lines, which overwrite the time and place of the previous
  // press that it compares with.
  const bool rest = RestOfADoubleClick(at);
  pointer_time_ = engine_.clock().realTime();
  pointer_at_ = at;
  // The press is swallowed: with nothing pressed, the release does nothing either. The control
  // remembered stays that of the first press, so a third quick press is still compared with it.
  if (rest) {
    last_press_time_ = pointer_time_;
    pressed_ = nullptr;
    return;
  }
  PressAt(at);
  // A press that chose from an open list, or hit no control, leaves nothing pressed, and the next
  // quick press then counts as a new one.
  pointer_reached_ = pressed_ != nullptr;
  pointer_control_ = pressed_ ? pressed_->Ref() : ObjectRef();
}

// True for a press soon after and close to the last one that would land on something other than
// what the first press reached, as when a button opens a panel under the pointer. A second press
// on the same control is a press of its own.
bool UiInput::RestOfADoubleClick(Vec2 at) const {
  if (engine_.clock().realTime() - pointer_time_ >= kDoubleClickSeconds) return false;
  const Vec2 d = at - pointer_at_;
  if (d.x * d.x + d.y * d.y > kDoubleClickReach * kDoubleClickReach) return false;
  if (!pointer_reached_) return false;
  // An open list counts as no control. After a press that opened a dropdown, null differs from
  // that dropdown, so the second half of a double click is swallowed and the list stays open.
  const SceneObject* now = open_dropdown_ ? nullptr : ControlAt(at);
  return now != pointer_control_.Get();
}

void UiInput::PressAt(Vec2 at) {
  last_press_time_ = engine_.clock().realTime();
  press_at_ = at;
  drag_scrolling_ = false;
  dragging_view_ = nullptr;
  // The open list goes first because its rows lie outside the dropdown's own rectangle, where
  // HitTest would find whatever is behind them.
  if (HandleOpenDropdown(at)) {
    pressed_ = nullptr;
    return;
  }
  PointChart(engine_, HitTest(at), at, true);
  pressed_ = ControlAt(at);
  // A slider or scrollbar takes the drag for itself, so a view around it does not scroll along.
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
    // Up to 12 canvas units of vertical movement still count as a click. Once passed, the flag
    // holds until the next press, so moving back to the start does not turn the scroll into a
    // click.
    if (!drag_scrolling_ && std::abs(dy) > 12) drag_scrolling_ = true;
    float range = dragging_view_->Range();
    // Reckoned from the value at the press, so moves do not add up errors. With a range of 400, a
    // drag of 100 downwards adds 0.25.
    if (drag_scrolling_ && range > 0) dragging_view_->SetValue(press_view_value_ + dy / range);
  }
}

void UiInput::PointerUp(Vec2 at) {
  if (engine_.ads().Showing()) return;
  ReleaseAt(at);
}

void UiInput::ReleaseAt(Vec2 at) {
  SceneObject* released_on = ControlAt(at);
  SceneObject* pressed = pressed_;
  // Let go before Click runs, so the button's handlers find no press in progress.
  pressed_ = nullptr;
  dragging_view_ = nullptr;
  // A click needs press and release on the same control; sliding off before letting go cancels it,
  // and so does having scrolled.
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
  // The step is a distance, the value a share of the range: one notch of 40 over a range of 400
  // moves it by 0.1. Only the nearest view is asked; one with nothing to scroll does not pass the
  // wheel to a view around it.
  view->SetValue(view->value + notches * view->wheelStep / view->Range());
}

void UiInput::Click(Vec2 at) {
  PointerDown(at);
  PointerUp(at);
}

bool UiInput::Key(const std::string& name) {
  if (name == "Escape" && open_dropdown_) {
    open_dropdown_->open = false;
    open_dropdown_ = nullptr;
    return true;
  }
  if (name == "Tab" || name == "Shift+Tab") return MoveFocus(name == "Tab" ? 1 : -1);
  SceneObject* focus = focused();
  // The control with the ring has first claim on a key, before buttons bound to it and before the
  // behaviours.
  if (focus && FocusedKey(*focus, name)) return true;
  Button* target = nullptr;
  engine_.ForEachObject([&](SceneObject& o) {
    auto* b = o.Get<Button>();
    // If several shown buttons have this key, the last one in the walk wins. A button found ends
    // the search: even if it is covered or disabled, the behaviours are not offered the key.
    if (b && b->key == name && o.IsShown() && !o.removalPending()) target = b;
  });
  if (target) return PressButton(*target);
  if (OfferKey(name)) {
    // A one-character name or Backspace is taken as typing, but only once a behaviour has accepted
    // it.
    if (focus && !focus->Get<TextField>() && (name.size() == 1 || name == "Backspace")) RingToTextField();
    return true;
  }
  // Comes after OfferKey, so a behaviour that wants Space gets it before the ring's control is
  // pressed.
  if (name == "Space" && focus && !focus->Get<TextField>()) return Activate(*focus);
  if (IsArrow(name) && !focus) return MoveFocus(1);
  // The one key the whole game shares, whatever the scene.
  if (name != "F11") return false;
  engine_.SetFullscreen(!engine_.fullscreen());
  return true;
}

bool UiInput::PressButton(Button& target) {
  Vec2 centre = target.object().WorldRect().Centre();
  // Uses the pointer's own hit test, so a key cannot press a button that a panel covers at its
  // centre.
  if (ButtonAt(centre) != &target) {
    Log::Debug("A key's button \"" + target.object().name + "\" is covered");
    return false;
  }
  if (engine_.ads().Showing()) return false;
  PressAt(centre);
  ReleaseAt(centre);
  // False for a disabled button, so the caller of Key sees the key as not handled.
  return target.interactable;
}

SceneObject* UiInput::focused() const {
  SceneObject* o = focus_.Get();
  return keyboard_ && o && !o->removalPending() ? o : nullptr;
}

bool UiInput::Focus(SceneObject& control) {
  keyboard_ = true;
  // Scrolling comes first because Reachable judges the control where it then lies. If it fails,
  // the ring stays where it was, though the view may have moved.
  ScrollIntoView(control);
  if (!Reachable(*this, control)) return false;
  focus_ = control.Ref();
  if (ListOf(control)) last_row_ = focus_;
  Log::Debug("The focus ring is on \"" + control.name + "\"");
  return true;
}

bool UiInput::MoveFocus(int step) {
  keyboard_ = true;
  const std::vector<SceneObject*> order = TabStops(FocusOrder(engine_, *this), last_row_.Get());
  const int n = static_cast<int>(order.size());
  if (n == 0) return false;
  auto at = std::find(order.begin(), order.end(), focused());
  // Without a ring the start lies just outside the order: with five stops, Tab steps from -1 to 0
  // and Shift+Tab from 5 to 4.
  int i = at == order.end() ? (step > 0 ? -1 : n) : static_cast<int>(at - order.begin());
  // A control scrolled into view may turn out covered there (a mask over part of a list).
  for (int tries = 0; tries < n; ++tries) {
    // The remainder of a negative number is negative in C++, hence the added n: from 0 backwards
    // with five stops, -1 becomes 4.
    i = ((i + step) % n + n) % n;
    if (Focus(*order[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

// What is typed shows in a text field: the ring goes there, so that Enter then sends it rather
// than pressing the key of the keypad the ring was on.
void UiInput::RingToTextField() {
  for (SceneObject* o : FocusOrder(engine_, *this))
    if (o->Get<TextField>()) {
      Focus(*o);
      return;
    }
}

// True means the key is used up and Key looks no further. Enter on a text field is refused, so
// that it can reach a bound button or a behaviour.
bool UiInput::FocusedKey(SceneObject& focus, const std::string& name) {
  if (IsEnter(name)) return !focus.Get<TextField>() && Activate(focus);
  if (!IsArrow(name)) return false;
  const Vec2 way = ArrowDirection(name);
  if (auto* slider = focus.Get<Slider>(); slider && way.x != 0) {
    // With a range of 0 to 10, one press moves it by 0.5. Up and down are not taken here and move
    // the ring instead.
    slider->ChangeByPlayer(slider->value + way.x * kSliderStep * (slider->maxValue - slider->minValue));
    return true;
  }
  if (auto* list = focus.Get<Dropdown>(); list && way.y != 0) {
    const int last = static_cast<int>(list->options.size()) - 1;
    const bool was_open = list->open;
    // Stops at the first and last option without wrapping. The inner max keeps the upper bound at
    // 0 for an empty list, as std::clamp needs bounds in order.
    list->ChooseByPlayer(std::clamp(list->value + static_cast<int>(way.y), 0, std::max(last, 0)));
    list->open = was_open;
    return true;
  }
  std::vector<SceneObject*> order = FocusOrder(engine_, *this);
  // Up and down run along a list and stop at its ends; sideways leaves it.
  if (const ScrollView* list = ListOf(focus); list && way.y != 0)
    std::erase_if(order, [&](SceneObject* o) { return ListOf(*o) != list; });
  if (SceneObject* next = Towards(order, focus, way)) Focus(*next);
  return true;  // at an edge the ring stays
}

// The focused control as a click at its centre would press it: sound, double-click guard and
// the tutorial's events all come the same way.
bool UiInput::Activate(SceneObject& focus) {
  if (auto* button = focus.Get<Button>()) return PressButton(*button);
  if (focus.Get<Dropdown>()) {
    // Enter also closes this dropdown's open list: its centre lies in none of the rows, so PressAt
    // shuts the list and the release finds nothing pressed.
    Vec2 centre = focus.WorldRect().Centre();
    PressAt(centre);
    ReleaseAt(centre);
  }
  return true;  // a slider moves with the arrows; Enter on it changes nothing
}

void UiInput::KeepFocus() {
  if (!keyboard_) return;
  SceneObject* now = focused();
  if (now && Reachable(*this, *now)) return;
  // Only a control that still exists but cannot be reached, such as one under a new panel, is
  // worth going back to. The oldest is dropped beyond the limit.
  if (now) left_.push_back(focus_);
  if (left_.size() > kMostLeft) left_.erase(left_.begin());
  focus_ = {};
  std::erase_if(left_, [](const ObjectRef& r) { return !r.Exists(); });
  // Newest first. With A, B and C left in that order and C still covered, the ring returns to B
  // and only A stays remembered.
  for (std::size_t i = left_.size(); i-- > 0;) {
    if (!Reachable(*this, *left_[i].Get())) continue;
    focus_ = left_[i];
    left_.resize(i);
    return;
  }
  const std::vector<SceneObject*> order = FocusOrder(engine_, *this);
  // If this fails the ring stays empty, and the next call tries again.
  if (!order.empty()) Focus(*order.front());
}

bool UiInput::OfferKey(const std::string& name) {
  std::vector<Behaviour*> listeners;
  engine_.ForEachObject([&](SceneObject& o) {
    if (!o.IsShown() || o.removalPending()) return;
    for (const auto& c : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.push_back(b);
  });
  // Gathered first and called afterwards, so OnKey never runs in the middle of the walk. The last
  // in the walk is asked first, and the first to accept ends it.
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
    if ((*it)->OnKey(name)) return true;
  return false;
}

// Needs a pressed object. A disabled slider does not move but still answers true, so the drag is
// not handed to a scroll view around it.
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
  // At x 150 on a slider from 100 to 300 this gives 0.25, which is 2.5 on a scale of 0 to 10.
  // Beyond the ends it holds at the end, and a slider without width gives its minimum.
  float t = r.w > 0 ? std::clamp((at.x - r.x) / r.w, 0.0f, 1.0f) : 0;
  slider.ChangeByPlayer(slider.minValue + t * (slider.maxValue - slider.minValue));
}

void UiInput::DragScrollbar(Scrollbar& bar, Vec2 at) {
  Rect r = bar.object().WorldRect();
  float t = r.h > 0 ? std::clamp((at.y - r.y) / r.h, 0.0f, 1.0f) : 0;
  // The value is 1 at the top and 0 at the bottom: a quarter of the way down gives 0.75. The view
  // is moved before the handlers are told.
  bar.value = 1 - t;
  if (bar.view) bar.view->SetValue(bar.value);
  OpArg arg;
  arg.f = bar.value;
  for (const Handler& h : bar.onChange) h.call(arg);
}

// Clears the plain pointers to an object. It must be called while the object and its components
// still exist, since the dropdown and the view are asked for their owner here. The focus is held
// in ObjectRefs, which are checked when used.
void UiInput::Forget(const SceneObject& object) {
  if (hovered_ == &object) hovered_ = nullptr;
  if (pressed_ == &object) pressed_ = nullptr;
  if (open_dropdown_ && &open_dropdown_->object() == &object) open_dropdown_ = nullptr;
  if (dragging_view_ && &dragging_view_->object() == &object) dragging_view_ = nullptr;
}

void UiInput::DropFocus() {
  keyboard_ = false;
  focus_ = last_row_ = {};
  left_.clear();
}

// A new scene keeps the keyboard in use: its first control takes the ring once it can be reached.
void UiInput::Reset() {
  // Unlike DropFocus this leaves keyboard_ alone, so KeepFocus can place the ring. The last
  // pointer press is also kept, so the double-click guard still works across a change of scene.
  focus_ = last_row_ = {};
  left_.clear();
  hovered_ = pressed_ = nullptr;
  open_dropdown_ = nullptr;
  dragging_view_ = nullptr;
}

}  // namespace bv
