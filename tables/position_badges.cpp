/*
 * Draws a table's position badge: a background picture, three letters arranged for the current
 * position, and a mark at one seat. Draw remembers where it was called, and the setters repaint at
 * that place when asked to redraw. Init loads the pictures and letters and forgets the place, so
 * the setters paint nothing until the table has called Draw itself with a valid position.
 */
#include "tables/position_badges.h"

#include "frame/drawing_text.h"
#include "frame/strings.h"

namespace {

constexpr int kLabelList = 1501;
constexpr int kFirstLabel = 168;  // "V", "M", "H"
constexpr int kBadgeTextSize = 10;
constexpr int kPlainTextSize = 12;

struct LabelPlace {
  int label;  // 0 "V", 1 "M", 2 "H"
  int dx, dy;
};
// For each position, the three letters from left to right; the middle one, two pixels lower, is the
// player's own position.
constexpr LabelPlace kLabels[3][3] = {
    {{1, 13, 12}, {0, 42, 14}, {2, 68, 12}},
    {{0, 15, 12}, {2, 41, 14}, {1, 67, 12}},
    {{2, 14, 12}, {1, 40, 14}, {0, 69, 12}},
};

}  // namespace

PositionBadges::~PositionBadges() {
  for (PictureHandle& picture : pictures) {
    if (picture != nullptr) Toolbox().ReleasePicture(picture);
    picture = nullptr;
  }
}

void PositionBadges::Init() {
  PaneToolbox& toolbox = Toolbox();
  const int ids[4] = {kBadgePicture, kBadgeMarkSeat1, kBadgeMarkSeat0, kBadgeMarkSeat2};
  for (int i = 0; i < 4; ++i) {
    pictures[i] = toolbox.LoadPicture(ids[i]);
    pictureRects[i] = pictures[i] != nullptr ? toolbox.PictureBounds(pictures[i]) : RectRecord{};
  }
  position = -1;
  shown = 0;
  mark = -1;
  originV = originH = -1;
  for (int i = 0; i < 3; ++i) labels[i] = LoadListString(kLabelList, kFirstLabel + i);
}

void PositionBadges::SetShown(bool flag, bool redraw) {
  // The flag governs only the mark: the badge and its letters are drawn either way, so hiding
  // repaints them without it.
  if ((shown != 0) == flag) return;
  shown = flag ? 1 : 0;
  if (redraw) Draw(originH, originV);
}

void PositionBadges::SetPosition(std::int16_t newPosition, bool redraw) {
  // Set before the comparison, so the mark follows even when the position stays the same; in that
  // case nothing is repainted.
  mark = newPosition;
  if (newPosition == position) return;
  position = newPosition;
  shown = 1;
  if (redraw) Draw(originH, originV);
}

void PositionBadges::SetMark(std::int16_t newMark, bool redraw) {
  if (newMark == mark) return;
  mark = newMark;
  if (redraw && shown != 0) Draw(originH, originV);
}

void PositionBadges::Draw(std::int32_t h, std::int32_t v) {
  // Before the table drew the badges once there is no place to draw them again at.
  if (position < 0 || position > 2 || h < 0 || v < 0) return;
  originH = h;
  originV = v;
  PaneToolbox& toolbox = Toolbox();
  if (pictures[0] != nullptr)
    toolbox.DrawPicture(pictures[0], h + pictureRects[0].left, v + pictureRects[0].top);
  SetTextFont(kArialFont);
  SetTextSize(kBadgeTextSize);
  // The position is the seat that gets "V", with seat 1 on the left, seat 0 in the middle and seat
  // 2 on the right. Position 1 therefore reads V, H, M.
  for (const LabelPlace& place : kLabels[position])
    toolbox.DrawTextAtPen(labels[static_cast<std::size_t>(place.label)], h + place.dx, v + place.dy);
  if (shown != 0) {
    // The pictures are stored in the order badge, seat 1, seat 0, seat 2, so mark 0 uses index 2.
    // It is drawn twice, 26 apart, on both sides of the middle letter.
    switch (mark) {
      case 0:
        if (pictures[2] != nullptr) {
          toolbox.DrawPicture(pictures[2], h + 27, v + 11);
          toolbox.DrawPicture(pictures[2], h + 27 + 26, v + 11);
        }
        break;
      case 1:
        if (pictures[1] != nullptr) toolbox.DrawPicture(pictures[1], h + 4, v + 4);
        break;
      case 2:
        if (pictures[3] != nullptr) toolbox.DrawPicture(pictures[3], h + 80, v + 4);
        break;
      default: break;
    }
  }
  SetTextFont(kCourierFont);
  SetTextSize(kPlainTextSize);
}
