// The Skat table window that the frame creates for a running Skat game: the Skat table view with what
// belongs to the window rather than to the game: the routing of the panel's mouse messages, the card drag
// with an inverting frame that follows the mouse, the clip kept around the scene, the panel's controls
// drawn again after the table, the focus on the idle tick, and the bid list.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "tables/skat/skat_table_view.h"

// Mouse messages as the panel hands them over.
constexpr unsigned kMouseMove = 0x200;
constexpr unsigned kLeftButtonDown = 0x201;
constexpr unsigned kLeftButtonUp = 0x202;

class SkatTableWindow : public SkatTableView {
 public:
  SkatTableWindow() = default;

  void Key(std::int16_t code) override;
  void ApplySettings() override;
  void DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                 const std::int16_t (&poses)[4]) override;
  void OnSessionEnd() override;
  void AfterPaint() override;
  void IdlePrompt(std::int32_t now, std::int32_t interval, int n) override;
  void DragCard(std::int32_t v, std::int32_t h, std::int16_t position) override;
  void FillBidList() override;

  // The panel's mouse messages (move, left down, left up) at a point of the client area.
  virtual void MouseEntry(const PointRecord& point, int flags, unsigned message);
  virtual void Drag(const PointRecord& point, std::int16_t position);

  // ---- Fields, in order.
  std::uint8_t dragging = 0;
  PointRecord dragStart;
  PointRecord dragLast;
  std::int16_t dragPosition = 0;

 private:
  RectRecord DragFrame(const PointRecord& at) const;
};
