// Where things lie on a table: the table rectangle of each screen class with the taskbar allowance, and
// the 53 fixed areas of the scene (markers, information boxes, name plates, the persons of the seats and
// anchor points), with the adjustments that a scene's own seat positions, its raised layout and the
// taskbar make.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "frame/rooms.h"

// The desktop as the frame found it at start-up: the desktop window and its topmost child window (as a
// rule the taskbar).
struct DesktopMeasures {
  std::int32_t desktopWidth = 0;
  std::int32_t desktopHeight = 0;
  std::int32_t topWidth = 0;
  std::int32_t topHeight = 0;
  bool topVisible = false;
};

// The table's size: class 0 792 x 556, 2 1016 x 724, 3 1272 x 916, any other (class 1) 636 x 436.
RectRecord TableSizeFor(int screenClass);
// How much the table loses at the bottom for the taskbar: only with `reduceByTaskbar` 1 in classes 0, 2
// and 3, and only when the table is higher than the desktop less 100 or less the top window; then 20
// (class 0) or 25 (classes 2 and 3).
std::int32_t TaskbarAllowance(int screenClass, std::int16_t reduceByTaskbar, const DesktopMeasures& desktop);
// The table rectangle (GetTableRect): the size at (0, 0), its bottom raised by the allowance.
RectRecord TableRectFor(int screenClass, std::int16_t reduceByTaskbar, const DesktopMeasures& desktop);

// What laying out the scene does with a top window as wide as the desktop (LayoutScene step 11).
enum class TopWindowAction : std::uint8_t { None, Hide, Show };
TopWindowAction TaskbarWindowAction(std::int16_t reduceByTaskbar, const DesktopMeasures& desktop,
                                    std::int32_t tableWidth);

constexpr int kSceneAreaCount = 53;

// An area's rectangle as the built-in table has it (class 3, and any area outside 0..52, empty).
RectRecord SceneAreaTableRect(int area, int screenClass);

// What decides the adjustments of the areas.
struct SceneAreaFacts {
  int screenClass = 1;
  std::int16_t reduceByTaskbar = 0;
  bool raisedLayout = false;               // the room manager's currentFlagA
  const SeatLayout* seatLayout = nullptr;  // the scene's own seat positions (currentFlagB), or none
};
// GetAreaRect: the table's rectangle with the scene's adjustments.
RectRecord SceneAreaRect(int area, const SceneAreaFacts& facts);

// HitTest of the fixed areas: area 8 -> 100, 0..3 -> 106..109, 4..7 -> 101..104; 0 elsewhere.
int SceneHitCode(std::int32_t v, std::int32_t h, const SceneAreaFacts& facts);
