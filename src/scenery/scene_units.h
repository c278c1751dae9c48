// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"

namespace bv {

// The scenery gives its offsets and speeds in scene units: the view is ten units high, so one
// unit is 108 canvas pixels. Offsets count upward as positive, while canvas y points down.
inline constexpr float kPixelsPerUnit = kCanvasHeight / 10;

inline Vec2 OffsetInUnits(Vec2 at, float right, float up) {
  return {at.x + right * kPixelsPerUnit, at.y - up * kPixelsPerUnit};
}

}  // namespace bv

namespace bv {

// A scenery that gives absolute heights measures them in scene units from an origin on the
// canvas (the object carrying the scenery): x to the right, y upward.
inline Vec2 UnitsFrom(Vec2 origin, Vec2 canvas) {
  return {(canvas.x - origin.x) / kPixelsPerUnit, (origin.y - canvas.y) / kPixelsPerUnit};
}

inline Vec2 CanvasFrom(Vec2 origin, Vec2 units) {
  return {origin.x + units.x * kPixelsPerUnit, origin.y - units.y * kPixelsPerUnit};
}

}  // namespace bv
