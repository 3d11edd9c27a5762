// The seat-position markers of a table: a badge picture with the letters "V", "M" and "H" (forehand,
// middlehand, rearhand) seen from the player, the player's own letter in the middle and a little lower,
// and a mark at the seat whose turn it is (or at the trick's winner). The Skat view and the four-player
// view own one each.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "tables/pane_toolbox.h"

constexpr int kBadgePicture = 3010;
constexpr int kBadgeMarkSeat1 = 3011;
constexpr int kBadgeMarkSeat0 = 3012;
constexpr int kBadgeMarkSeat2 = 3013;

class PositionBadges : public RootObject {
 public:
  PositionBadges() = default;
  // Releases the four pictures.
  ~PositionBadges() override;
  PositionBadges(const PositionBadges&) = delete;
  PositionBadges& operator=(const PositionBadges&) = delete;

  virtual void Init();
  virtual void SetShown(bool flag, bool redraw);
  // The position also sets the mark; a new position shows the badges.
  virtual void SetPosition(std::int16_t position, bool redraw);
  virtual void SetMark(std::int16_t mark, bool redraw);
  // At (h, v) of the current port; nothing before a position is known.
  virtual void Draw(std::int32_t h, std::int32_t v);

  // ---- Fields, in order.
  std::int16_t position = -1;  // 0, 1 or 2; -1 none
  std::uint8_t shown = 0;
  std::int16_t mark = -1;
  std::array<PictureHandle, 4> pictures{};  // 3010, 3011, 3012, 3013
  std::array<std::string, 3> labels;        // "V", "M", "H"
  std::int32_t originV = -1;
  std::int32_t originH = -1;
  std::array<RectRecord, 4> pictureRects{};
};
