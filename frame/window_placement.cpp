/*
 * Turns a saved rectangle into an opening position and size, and a closing window's rectangle into
 * the one to save.
 */
#include "frame/window_placement.h"

WindowPlacement PlacementFromSettings(const RectRecord& saved, const RectRecord& screen) {
  if (saved.top == 0) return {};
  const bool sized = saved.right > saved.left && saved.bottom > saved.top;
  const std::int32_t width = sized ? saved.right - saved.left : 0;
  const std::int32_t height = sized ? saved.bottom - saved.top : 0;
  // A screen from (0, 0) to (800, 600) allows left -5 to 805 and top -5 to 580.
  const RectRecord allowed{screen.left - 5, screen.top - 5, screen.right + 5, screen.bottom + 5 - 25};
  if (!IsPointInRect(saved.top, saved.left, allowed)) return {true, 10, 40, width, height};
  return {true, saved.left, saved.top, width, height};
}

RectRecord PlacementToSave(const RectRecord& w, int slot) {
  if (slot != 0) return w;
  return {0, 0, w.right - w.left, w.bottom - w.top};
}
