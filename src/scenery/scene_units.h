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
