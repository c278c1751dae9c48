// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

namespace bv {

class Engine;
class Painter;
class SceneObject;
class UiInput;
class Dropdown;

// Draws a scene: the world's sprites first, by drawing order and then in the order they were
// made; then the interface in tree order (pictures, texts, buttons in their looks, sliders,
// lists, scroll views clipping their content, scrollbars); an open list and the keyboard's
// focus ring last, above all.
class SceneDrawer {
 public:
  explicit SceneDrawer(Painter& painter) : painter_(painter) {}

  // `pointer` is where the mouse or finger is on the canvas, for the open list's highlight.
  void Draw(const Engine& engine, UiInput& ui, Vec2 pointer);

 private:
  void DrawWorld(const Engine& engine);
  void DrawSprite(const SceneObject& o);
  void DrawInterface(const SceneObject& o, const UiInput& ui);
  void DrawImage(const SceneObject& o, const UiInput& ui, float pop);
  void DrawSlider(const SceneObject& o);
  void DrawDropdownBox(const SceneObject& o);
  void DrawScrollbar(const SceneObject& o);
  void DrawOpenList(const Dropdown& dropdown, const UiInput& ui, Vec2 pointer);
  void DrawFrame(const Rect& r, float width, Color color);
  void DrawFocusRing(const SceneObject& focus);

  Painter& painter_;
};

}  // namespace bv
