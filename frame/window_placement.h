// Where a game window goes when it opens, and what is kept of it when it closes: the session state keeps
// one rectangle per window slot.
#pragma once

#include "frame/geometry.h"

struct WindowPlacement {
  bool move = false;  // false: the window stays where it is
  std::int32_t x = 0;
  std::int32_t y = 0;
  // The outer size the window had when its place was kept; 0 where the saved rectangle has none, and the
  // window keeps its own.
  std::int32_t width = 0;
  std::int32_t height = 0;
};
// A saved top of 0 means nothing was saved. A saved top-left outside the screen (grown by 5 pixels on
// every side, less a 25-pixel band at the bottom) puts the window at (10, 40), at its saved size.
WindowPlacement PlacementFromSettings(const RectRecord& saved, const RectRecord& screen);
// The rectangle kept for a slot; the game panel (slot 0) keeps only its size, at (0, 0), and so is never
// moved by its saved placement.
RectRecord PlacementToSave(const RectRecord& windowOnScreen, int slot);
