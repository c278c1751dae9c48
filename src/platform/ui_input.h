// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene_object.h"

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

  // A pointer press puts the keyboard's focus ring away. The second press of a double click (a
  // press within kDoubleClickSeconds of real time and kDoubleClickReach canvas pixels of the
  // one before) reaches only the control the first reached: when the first closed a panel or
  // left the scene, it never presses what lay beneath.
  void PointerDown(Vec2 at);
  static constexpr double kDoubleClickSeconds = 0.3;
  static constexpr float kDoubleClickReach = 24;
  void PointerMove(Vec2 at);
  void PointerUp(Vec2 at);
  void Wheel(Vec2 at, float notches);  // positive: towards the top
  // A key, by its SDL name ("Shift+Tab" for Tab with a Shift key held).
  //  - Tab and Shift+Tab move the focus ring to the next or previous reachable control (see
  //    FocusOrder and TabStops: a list is one stop), round the end; an arrow with no focus yet
  //    starts at the first control.
  //  - With a control focused: Enter presses it as a click at its centre would; the arrows move
  //    the ring to the nearest control that way, except Left and Right on a slider (a twentieth
  //    of its range) and Up and Down on a list of options (the option before or after).
  //  - Otherwise the topmost shown button bound to the key is pressed as a click at its centre
  //    would (false when the click does not reach it), and a key no shown button has goes to the
  //    behaviours of the shown objects, topmost first, until one uses it.
  //  - Space is the game's own key first (pause): only when no button and no behaviour used it
  //    does it press the focused control, as Enter does. So it pauses a running game, and presses
  //    the focused control in a panel, a menu or a scene with no game.
  //  - Enter on a text field goes to the behaviours, which read what is typed there; a typed
  //    character or Backspace that a behaviour used moves the ring to the scene's text field.
  //  - Escape closes an open list of options before anything else.
  //  - F11, when nothing used it, fills the screen or gives the window back.
  // False when nothing used the key.
  bool Key(const std::string& name);
  // Presses a button as its key would: a click at its centre, refused (false) when something
  // covers it or it is not interactable.
  bool PressButton(Button& target);
  // A press and release of the pointer at one point.
  void Click(Vec2 at);

  // The control the focus ring is on, while the keyboard is in use (null otherwise).
  SceneObject* focused() const;
  // Moves the ring to a reachable control, scrolling it into view; false when it cannot be reached.
  bool Focus(SceneObject& control);
  // Run once a frame, after the frame's changes. While the keyboard is in use, a ring whose
  // control was covered, hidden or removed moves: back to the last control it left that can be
  // reached again (a panel closed over it), or else to the first reachable control (a panel
  // opened over it, a new scene).
  void KeepFocus();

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
  // Whether a pointer press at this point is the rest of a double click on another control.
  bool RestOfADoubleClick(Vec2 at) const;
  void PressAt(Vec2 at);
  void ReleaseAt(Vec2 at);
  bool MoveFocus(int step);
  bool FocusedKey(SceneObject& focus, const std::string& name);
  bool Activate(SceneObject& focus);
  void DropFocus();
  void RingToTextField();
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
  // The last pointer press: when, where, and the control it reached, if it reached one (the
  // reference is empty once that control is removed).
  double pointer_time_ = -std::numeric_limits<double>::infinity();
  Vec2 pointer_at_;
  bool pointer_reached_ = false;
  ObjectRef pointer_control_;
  // The keyboard is in use from a navigation key to the next pointer press.
  bool keyboard_ = false;
  ObjectRef focus_;
  ObjectRef last_row_;  // the row of a list the ring was last on, where Tab comes back into it
  // Where the ring was before something covered or hid it, the latest last.
  std::vector<ObjectRef> left_;
};

}  // namespace bv
