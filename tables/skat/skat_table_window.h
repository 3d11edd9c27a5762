// The Skat table window that the frame creates for a running Skat game: the Skat table view with what
// belongs to the window rather than to the game: the routing of the panel's mouse messages and the card
// drag with an inverting frame that follows the mouse (tables/table_window_drag.h), the clip kept around
// the scene, the panel's controls drawn again after the table, the focus on the idle tick, and the bid
// list.
#pragma once

#include <cstdint>

#include "frame/geometry.h"
#include "tables/skat/skat_table_view.h"
#include "tables/table_window_drag.h"

class SkatTableWindow : public TableWindowDrag<SkatTableView> {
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

 protected:
  bool DragInCardPlay() override { return tableState == kStateCardPlay; }
  bool DragPositionValid(std::int16_t position) override { return position >= 1 && position <= kOwnHandPlaces; }
  RectRecord DragHandPlace(std::int16_t position) const override;
  RectRecord DragTrickPlace() override;
  bool DragTrickWaits() override { return continueArmed != 0; }
  bool DragHumanLeadsNext() override { return controller != nullptr && controller->WillSeatZeroLead(); }
  void DragTakeTrick() override { Command(kSkatContinue); }
  void DragSelect(const PointRecord& point, std::int16_t position) override {
    PlayCardAt(point.v, point.h, position, false);
  }
  void DragDrop(const PointRecord& point, std::int16_t position, bool dropped) override {
    PlayCardAt(point.v, point.h, position, dropped);
  }
};
