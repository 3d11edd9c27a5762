/*
 * Works out the size of the table window and the places of the scene's areas for each screen
 * class. Fixed coordinates come from kAreaTable, and SceneAreaRect then adjusts them for the
 * taskbar, the raised layout or a scene's own seats; SceneHitCode tests points against these
 * adjusted areas. Classes 0, 1 and 2 have area coordinates, while class 3 has only a table size
 * and gets empty rectangles.
 */
#include "tables/scene_layout.h"

namespace {

// The areas per screen class 1, 0 and 2 (left, top, right, bottom); areas 9 to 31 and 52 are anchor
// points (right and bottom -1).
constexpr std::int16_t kAreaTable[kSceneAreaCount][3][4] = {
    {{395, 239, 428, 252}, {468, 318, 508, 333}, {594, 461, 648, 483}},  // 0
    {{170, 236, 196, 252}, {207, 314, 242, 333}, {231, 451, 283, 479}},  // 1
    {{223, 158, 248, 188}, {278, 208, 308, 221}, {358, 299, 397, 314}},  // 2
    {{398, 170, 419, 182}, {489, 224, 517, 238}, {628, 316, 663, 335}},  // 3
    {{220, 241, 362, 256}, {305, 328, 455, 348}, {369, 480, 480, 510}},  // 4
    {{15, 28, 124, 227}, {27, 43, 169, 283}, {35, 88, 214, 396}},        // 5
    {{254, 8, 347, 143}, {326, 19, 433, 183}, {424, 49, 549, 272}},      // 6
    {{509, 50, 615, 234}, {634, 49, 772, 303}, {822, 94, 987, 428}},     // 7
    {{278, 214, 309, 227}, {347, 279, 386, 291}, {444, 392, 492, 407}},  // 8
    {{11, 20, -1, -1}, {13, 41, -1, -1}, {19, 86, -1, -1}},              // 9
    {{250, 0, -1, -1}, {312, 12, -1, -1}, {401, 49, -1, -1}},            // 10
    {{312, 15, -1, -1}, {319, 32, -1, -1}, {391, 78, -1, -1}},           // 11
    {{194, 163, -1, -1}, {241, 214, -1, -1}, {310, 307, -1, -1}},        // 12
    {{11, 0, -1, -1}, {14, 12, -1, -1}, {18, 49, -1, -1}},               // 13
    {{193, 0, -1, -1}, {242, 11, -1, -1}, {311, 48, -1, -1}},            // 14
    {{193, 0, -1, -1}, {242, 12, -1, -1}, {310, 49, -1, -1}},            // 15
    {{194, 211, -1, -1}, {242, 273, -1, -1}, {310, 385, -1, -1}},        // 16
    {{11, 23, -1, -1}, {14, 39, -1, -1}, {18, 87, -1, -1}},              // 17
    {{193, 19, -1, -1}, {242, 34, -1, -1}, {311, 78, -1, -1}},           // 18
    {{281, 215, -1, -1}, {345, 293, -1, -1}, {447, 437, -1, -1}},        // 19
    {{11, 23, -1, -1}, {16, 40, -1, -1}, {23, 86, -1, -1}},              // 20
    {{232, 0, -1, -1}, {291, 12, -1, -1}, {373, 49, -1, -1}},            // 21
    {{364, 17, -1, -1}, {452, 32, -1, -1}, {580, 74, -1, -1}},           // 22
    {{15, 25, -1, -1}, {19, 42, -1, -1}, {23, 87, -1, -1}},              // 23
    {{276, 0, -1, -1}, {343, 12, -1, -1}, {441, 49, -1, -1}},            // 24
    {{546, 20, -1, -1}, {679, 36, -1, -1}, {871, 80, -1, -1}},           // 25
    {{15, 25, -1, -1}, {17, 39, -1, -1}, {23, 84, -1, -1}},              // 26
    {{276, 0, -1, -1}, {343, 12, -1, -1}, {441, 49, -1, -1}},            // 27
    {{546, 20, -1, -1}, {678, 37, -1, -1}, {871, 80, -1, -1}},           // 28
    {{11, 110, -1, -1}, {18, 154, -1, -1}, {21, 220, -1, -1}},           // 29
    {{247, 64, -1, -1}, {307, 90, -1, -1}, {395, 157, -1, -1}},          // 30
    {{376, 107, -1, -1}, {469, 144, -1, -1}, {602, 220, -1, -1}},        // 31
    {{260, 225, 332, 254}, {310, 305, 382, 334}, {350, 465, 412, 494}},  // 32
    {{108, 51, 180, 80}, {143, 87, 215, 116}, {181, 147, 252, 176}},     // 33
    {{332, 10, 404, 39}, {428, 38, 500, 67}, {547, 84, 619, 113}},       // 34
    {{464, 53, 536, 82}, {588, 86, 660, 115}, {771, 144, 843, 173}},     // 35
    {{260, 225, 372, 254}, {310, 305, 422, 334}, {360, 465, 472, 494}},  // 36
    {{108, 51, 220, 80}, {143, 87, 215, 116}, {181, 147, 252, 176}},     // 37
    {{332, 10, 444, 39}, {428, 38, 500, 67}, {547, 84, 619, 113}},       // 38
    {{424, 53, 536, 82}, {548, 86, 660, 115}, {701, 144, 813, 173}},     // 39
    {{128, 177, 154, 208}, {160, 231, 185, 268}, {206, 329, 254, 383}},  // 40
    {{274, 113, 311, 142}, {342, 152, 387, 286}, {441, 226, 501, 271}},  // 41
    {{449, 163, 478, 186}, {561, 213, 604, 239}, {723, 307, 760, 341}},  // 42
    {{128, 177, 154, 208}, {160, 230, 191, 267}, {206, 329, 254, 381}},  // 43
    {{274, 113, 311, 142}, {342, 152, 387, 286}, {441, 226, 501, 271}},  // 44
    {{449, 163, 478, 186}, {561, 213, 604, 239}, {720, 305, 760, 341}},  // 45
    {{128, 177, 154, 208}, {160, 230, 191, 267}, {206, 329, 254, 381}},  // 46
    {{274, 113, 311, 142}, {342, 152, 387, 286}, {441, 226, 501, 271}},  // 47
    {{449, 163, 478, 186}, {561, 213, 604, 239}, {720, 305, 760, 341}},  // 48
    {{128, 177, 154, 208}, {160, 230, 191, 267}, {206, 329, 254, 381}},  // 49
    {{274, 113, 311, 142}, {342, 152, 387, 286}, {441, 226, 501, 271}},  // 50
    {{449, 163, 478, 186}, {561, 213, 604, 239}, {720, 305, 760, 341}},  // 51
    {{0, 0, -1, -1}, {0, 0, -1, -1}, {0, 0, -1, -1}},                    // 52
};

// The table's columns run from the smallest screen to the largest, which is not the order of the
// class numbers: class 1 is column 0 and class 0 is column 1. The -1 for other classes must be
// checked before indexing.
int ClassColumn(int screenClass) {
  switch (screenClass) {
    case 1:
      return 0;
    case 0:
      return 1;
    case 2:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

RectRecord TableSizeFor(int screenClass) {
  switch (screenClass) {
    case 0:
      return {0, 0, 792, 556};
    case 2:
      return {0, 0, 1016, 724};
    case 3:
      return {0, 0, 1272, 916};
    default:
      return {0, 0, 636, 436};
  }
}

std::int32_t TaskbarAllowance(int screenClass, std::int16_t reduceByTaskbar, const DesktopMeasures& desktop) {
  if (screenClass != 0 && screenClass != 2 && screenClass != 3) return 0;
  // Only the value 1 shortens the table, whereas TaskbarWindowAction and area 36 react to any
  // value but 0.
  if (reduceByTaskbar != 1) return 0;
  const std::int32_t tableHeight = TableSizeFor(screenClass).bottom;
  // The full height stays only if it fits both with 100 to spare and beside the top window. Class
  // 0 needs 556: a desktop 600 high leaves 500, so 20 is taken off and the table becomes 536 high.
  if (desktop.desktopHeight - 100 >= tableHeight && desktop.desktopHeight - desktop.topHeight >= tableHeight)
    return 0;
  return screenClass == 0 ? 20 : 25;
}

RectRecord TableRectFor(int screenClass, std::int16_t reduceByTaskbar, const DesktopMeasures& desktop) {
  RectRecord rect = TableSizeFor(screenClass);
  rect.bottom -= TaskbarAllowance(screenClass, reduceByTaskbar, desktop);
  return rect;
}

TopWindowAction TaskbarWindowAction(std::int16_t reduceByTaskbar, const DesktopMeasures& desktop,
                                    std::int32_t tableWidth) {
  // A setting other than 0 leaves the top window alone.
  if (reduceByTaskbar != 0) return TopWindowAction::None;
  // A window narrower than the desktop does not lie across its whole width and is left as it is.
  if (desktop.topWidth < desktop.desktopWidth) return TopWindowAction::None;
  // A screen hardly wider than the table needs the room of a window that covers its whole width.
  if (desktop.desktopWidth < tableWidth + 60)
    return desktop.topVisible ? TopWindowAction::Hide : TopWindowAction::None;
  // With enough room, a hidden window is brought back. For a table 792 wide the limit is 852: a
  // desktop of 800 hides the window, one of 1024 shows it.
  return desktop.topVisible ? TopWindowAction::None : TopWindowAction::Show;
}

RectRecord SceneAreaTableRect(int area, int screenClass) {
  const int column = ClassColumn(screenClass);
  // An unknown area or a class without a column gives an empty rectangle instead of reading
  // outside the table.
  if (area < 0 || area >= kSceneAreaCount || column < 0) return {};
  const std::int16_t* r = kAreaTable[area][column];
  return {r[0], r[1], r[2], r[3]};
}

RectRecord SceneAreaRect(int area, const SceneAreaFacts& facts) {
  const int column = ClassColumn(facts.screenClass);
  // The persons stand where a scene with seat positions of its own puts them.
  if (area >= 40 && area <= 51 && facts.seatLayout != nullptr) {
    if (column < 0) return {};
    // Areas 40 to 51 repeat the same three seats in four groups, so area 47 is seat 1, just like
    // 41.
    const PointRecord seat = facts.seatLayout->Seat(column, (area - 40) % 3);
    // Only left and top carry the seat's place; the 1s are fixed values and not edges worked out
    // from it.
    return {seat.h, seat.v, 1, 1};
  }
  RectRecord rect = SceneAreaTableRect(area, facts.screenClass);
  // The command area moves up with the shortened table: in class 2 its top goes from 465 to 445
  // and its bottom from 494 to 474. The test for bottom leaves an empty rectangle empty.
  if (area == 36 && facts.reduceByTaskbar != 0 && rect.bottom != 0) {
    const std::int32_t up = facts.screenClass >= 2 ? 20 : 10;
    rect.top -= up;
    rect.bottom -= up;
  }
  if ((area == 5 || area == 7) && facts.raisedLayout) {
    // Indexed by the screen class itself, not by the table column. Both areas get the same top,
    // which can lie above or below the one in the table.
    const std::int32_t tops[] = {60, 30, 85, 0};
    const std::int32_t top =
        facts.screenClass >= 0 && facts.screenClass <= 3 ? tops[facts.screenClass] : rect.top;
    // The bottom moves first, because the shift needs the old top; this keeps the height. Area 5
    // in class 0 goes from 43..283 to 60..300.
    rect.bottom += top - rect.top;
    rect.top = top;
  }
  return rect;
}

// Takes v before h. The areas are tried in the listed order and the first that contains the point
// decides; 0 means none. In class 1 the point h 400, v 245 lies in area 0 and gives 106.
int SceneHitCode(std::int32_t v, std::int32_t h, const SceneAreaFacts& facts) {
  struct Hit {
    int area, code;
  } constexpr kHits[] = {{8, 100}, {0, 106}, {1, 107}, {2, 108}, {3, 109},
                         {4, 101}, {5, 102}, {6, 103}, {7, 104}};
  for (const Hit& hit : kHits)
    if (IsPointInRect(v, h, SceneAreaRect(hit.area, facts))) return hit.code;
  return 0;
}
