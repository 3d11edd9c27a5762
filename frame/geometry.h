// The root of every class with virtual operations, and the point and rectangle records in which all
// drawing, hit-testing and window code passes coordinates.
#pragma once

#include <cstdint>

class RootObject {
 public:
  RootObject() = default;
  RootObject(const RootObject&) = default;
  RootObject& operator=(const RootObject&) = default;
  virtual ~RootObject() = default;
  // The two empty operations of the root; a few classes override them.
  virtual void Idle() {}
  virtual void Notify(std::intptr_t) {}
};

// A point, vertical coordinate first.
struct PointRecord {
  std::int32_t v = 0;
  std::int32_t h = 0;
  friend bool operator==(const PointRecord&, const PointRecord&) = default;
};

// A rectangle in the system's layout; right and bottom are outside.
struct RectRecord {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const RectRecord&, const RectRecord&) = default;
};
static_assert(sizeof(RectRecord) == 16);

void SetPoint(PointRecord& point, std::int32_t h, std::int32_t v);
void CopyRectRecord(RectRecord& destination, const RectRecord& source);
void CopyPointRecord(PointRecord& destination, const PointRecord& source);
bool IsPointInRect(std::int32_t v, std::int32_t h, const RectRecord& rect);
// The overlap of a and b; false and an all-zero rectangle when they do not overlap.
bool IntersectRects(const RectRecord& a, const RectRecord& b, RectRecord& out);
