// Where the side panel of the pub puts its pictures and controls on the game panel: the anteroom
// (where the idle films play) with its floor below fills the table on the left, the pub's sign stands
// to its right with the body gauge below it, and the controls (the room buttons, meal, return flight,
// the list of card games with its rules, the money and the play time) lie in rows under the floor.
// The pictures are stretched to their areas, so the anteroom fills the table at every screen class.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/geometry.h"

// The side panel's items on the game panels.
constexpr int kWorldAnteroomItem = 253;
constexpr int kWorldMoneyItem = 254;
constexpr int kWorldGaugeItem = 255;
constexpr int kWorldPlayTimeItem = 256;
constexpr int kFirstRoomButton = 257;  // room type = item - 256
constexpr int kLastRoomButton = 264;
constexpr int kReturnFlightButton = 265;
constexpr int kMealButton = 266;
constexpr int kGamesList = 267;
constexpr int kWorldRulesButton = 271;

// The panel's pictures: 'PICT' base + offset of the screen class.
constexpr int kAnteroomPicture = 1402;
constexpr int kSidePicture = 1403;
constexpr int kAnteroomFloorPicture = 1404;
// The offset of the panel pictures for a screen class: 20, 0, 40, 60 for the classes 0 to 3.
int PanelPictureOffset(int screenClass);

// The sizes the picture generator gives the anteroom of a screen class (its sign is a third as wide, its
// floor a quarter as high); what the layout assumes for a picture that is missing.
RectRecord GeneratedAnteroomSize(int screenClass);

// Areas of the panel, in the order the panel keeps them.
enum SidePanelArea : int { kFloorArea = 0, kAnteroomArea = 1, kSideArea = 2, kGaugeArea = 3 };

struct SidePanelItem {
  int id;
  RectRecord rect;  // its place; from the game panel only its size counts
};

struct SidePanelLayoutFacts {
  RectRecord table;  // the panel's client area (the table's size)
  int screenClass = 1;
  // Picture bounds (0, 0, width, height); empty for a missing picture.
  RectRecord anteroom, side, floor, gauge;
  // The controls with their sizes as the game panel made them.
  std::vector<SidePanelItem> controls;
};

struct SidePanelLayout {
  RectRecord areas[4];
  std::vector<SidePanelItem> controls;  // the same controls at their places, and items 253 and 255
};

SidePanelLayout LayOutSidePanel(const SidePanelLayoutFacts& facts);
