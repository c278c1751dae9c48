// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace bv {

class Engine;
class SceneObject;
class ScrollView;
class UiInput;

// The scrolling list a control is a row of (the innermost), or null.
const ScrollView* ListOf(const SceneObject& object);

// What the keyboard may land on: buttons, sliders and lists that are enabled, and text fields.
bool TakesFocus(const SceneObject& object);

// A control the keyboard can reach: it takes focus, is shown, and a press at its centre would
// reach it, so whatever covers it (a panel over it, a tutorial mask) holds the keyboard as it
// holds the pointer. A control of a scrolling list counts while it lies outside the part the
// list shows, if the list itself can be reached: moving there scrolls it into view.
bool Reachable(const UiInput& ui, const SceneObject& control);

// The reachable controls in reading order. Each branch of the tree keeps its controls together
// (a panel's, a column's), and branches are read by rows, top to bottom: branches that share
// half their height with the row's first (the part of a list that shows) stand in its row,
// read left to right.
std::vector<SceneObject*> FocusOrder(const Engine& engine, const UiInput& ui);

// The stops of Tab: the controls of `order`, where the rows of a list make one stop, as long
// lists would otherwise take many presses to cross: `row` when it is a row of that list (the
// one last focused there), or else the list's first. The arrows run along the rows.
std::vector<SceneObject*> TabStops(const std::vector<SceneObject*>& order, const SceneObject* row);

// The control of `order` an arrow leads to from `from` (`direction` is one of (±1, 0),
// (0, ±1)): among those whose centre lies beyond the edge of `from` that way, the nearest,
// sideways gaps weighing double. Null when none lies that way.
SceneObject* Towards(const std::vector<SceneObject*>& order, const SceneObject& from, Vec2 direction);

// Scrolls the lists holding the control so that it shows whole (its top, when it is taller
// than the list).
void ScrollIntoView(const SceneObject& control);

}  // namespace bv
