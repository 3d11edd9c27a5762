// Small helpers of the tables' layouts and views: a rectangle from its corner and size, whether a point
// (v down, h across) lies in a rectangle, and the screen classes that take the large layout.
#pragma once

#include <cstdint>

#include "frame/geometry.h"

inline RectRecord At(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return {left, top, left + width, top + height};
}

inline bool Inside(const RectRecord& r, std::int32_t v, std::int32_t h) {
  return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
}

inline bool LargeClass(int screenClass) { return screenClass == 2 || screenClass == 3; }
