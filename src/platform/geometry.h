// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace bv {

// Positions and sizes are in pixels of the 1920x1080 reference canvas, y pointing down.
struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Rect {
  float x = 0;  // left
  float y = 0;  // top
  float w = 0;
  float h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Colour components are kept as given (a scene may set a component above 1); drawing clamps them.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  Color Clamped() const {
    auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c(r), c(g), c(b), c(a)};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

}  // namespace bv
