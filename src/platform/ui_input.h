// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <string>

#include "platform/geometry.h"

namespace bv {

class Engine;
class SceneObject;
class Button;
class Slider;
class Dropdown;
class ScrollView;
class Scrollbar;

// Pointer and key input on the interface, in canvas pixels. Mouse and touch both come here.
// The topmost object that catches input at a point takes it: a button, a slider, a list, a
// scroll view or scrollbar, a click blocker (a mask) or an image marked as a target.
class UiInput {
 public:
  explicit UiInput(Engine& engine) : engine_(engine) {}

  void PointerDown(Vec2 at);
  void PointerMove(Vec2 at);
  void PointerUp(Vec2 at);
  void Wheel(Vec2 at, float notches);  // positive: towards the top
  // Presses the topmost shown button bound to this key as a click at its centre would (false
  // when the click does not reach it). A key no shown button has goes to the behaviours of the
  // shown objects, topmost first, until one uses it; F11, when none does, fills the screen or
  // gives the window back. False when nothing used the key.
  bool Key(const std::string& name);
  // Presses a button as its key would: a click at its centre, refused (false) when something
  // covers it or it is not interactable.
  bool PressButton(Button& target);
  // A press and release at one point.
  void Click(Vec2 at);

  // The topmost object catching input at a point (null over empty space).
  SceneObject* HitTest(Vec2 at) const;
  // The control that a press at this point reaches, or null (blocked or empty).
  SceneObject* ControlAt(Vec2 at) const;
  // The button a click at this point would press (interactable or not), or null.
  Button* ButtonAt(Vec2 at) const;

  // The real time of the last press (a click, a touch or a key's button); minus infinity before
  // any. A scene that opens just after one may hold the rest of a double click.
  double lastPressTime() const { return last_press_time_; }

  SceneObject* hovered() const { return hovered_; }
  SceneObject* pressed() const { return pressed_; }
  Dropdown* openDropdown() const { return open_dropdown_; }
  Rect DropdownItemRect(const Dropdown& dropdown, int index) const;

  // Forgets objects that are about to be removed.
  void Forget(const SceneObject& object);
  void Reset();

 private:
  bool HandleOpenDropdown(Vec2 at);
  bool OfferKey(const std::string& name);
  // Moves the pressed slider or scrollbar to the pointer; false for other controls.
  bool DragPressed(Vec2 at);
  void DragSlider(Slider& slider, Vec2 at);
  void DragScrollbar(Scrollbar& bar, Vec2 at);

  Engine& engine_;
  SceneObject* hovered_ = nullptr;
  SceneObject* pressed_ = nullptr;
  Dropdown* open_dropdown_ = nullptr;
  ScrollView* dragging_view_ = nullptr;
  Vec2 press_at_;
  float press_view_value_ = 0;
  bool drag_scrolling_ = false;
  double last_press_time_ = -std::numeric_limits<double>::infinity();
};

}  // namespace bv
