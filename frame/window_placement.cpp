#include "frame/window_placement.h"

WindowPlacement PlacementFromSettings(const RectRecord& saved, const RectRecord& screen) {
  if (saved.top == 0) return {};
  const RectRecord allowed{screen.left - 5, screen.top - 5, screen.right + 5, screen.bottom + 5 - 25};
  if (!IsPointInRect(saved.top, saved.left, allowed)) return {true, 10, 40};
  return {true, saved.left, saved.top};
}

RectRecord PlacementToSave(const RectRecord& w, int slot) {
  if (slot != 0) return w;
  return {0, 0, w.right - w.left, w.bottom - w.top};
}
