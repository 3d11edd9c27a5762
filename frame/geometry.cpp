/*
 * Fills, copies, tests and intersects coordinate records; right and bottom edges lie outside, so
 * rectangles that only touch do not overlap.
 */
#include "frame/geometry.h"

#include <algorithm>

void SetPoint(PointRecord& point, std::int32_t h, std::int32_t v) {
  point.v = v;
  point.h = h;
}

void CopyRectRecord(RectRecord& destination, const RectRecord& source) { destination = source; }

void CopyPointRecord(PointRecord& destination, const PointRecord& source) { destination = source; }

bool IsPointInRect(std::int32_t v, std::int32_t h, const RectRecord& rect) {
  return rect.left <= h && h < rect.right && rect.top <= v && v < rect.bottom;
}

bool IntersectRects(const RectRecord& a, const RectRecord& b, RectRecord& out) {
  // Built in a local record, so out may be the same object as a or b.
  RectRecord r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) {
    out = RectRecord{};
    return false;
  }
  out = r;
  return true;
}
