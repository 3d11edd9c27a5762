// The Schafkopf table window that the frame creates for a running Schafkopf game: the Schafkopf view with
// what belongs to the window: the panel's mouse messages and the card drag (tables/table_window_drag.h), the
// clip kept around the scene, the panel's controls drawn again after the table, the focus on the idle tick
// and the game list of the panel.
#pragma once

#include <array>
#include <cstdint>

#include "tables/schaf/schaf_table_view.h"
#include "tables/table_window_drag.h"

class SchafTableWindow : public TableWindowDrag<SchafTableView> {
 public:
  SchafTableWindow() { choiceMap.fill(-1); }

  void Open(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override;
  void Key(std::int16_t code) override;
  void ApplySettings() override;
  void DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                 const std::int16_t (&poses)[4]) override;
  void OnSessionEnd() override;
  void AfterPaint() override;
  void IdlePrompt(std::int32_t now, std::int32_t interval, int n) override;
  void Tick(std::uint32_t now, bool flag) override;
  void DragCard(std::int32_t v, std::int32_t h, std::int16_t position) override;
  // The game list: the games the human may still declare after `best` (0 none).
  void FillGameChoice(std::int32_t best) override;
  // The game of the list's entry `index` (1 the first), -1 for "***".
  std::int16_t SelectGameChoice(std::int32_t index) const;
  std::int16_t SelectedGame() override;

  // ---- Fields, in order.
  std::array<std::int16_t, 28> choiceMap{};

 protected:
  bool DragInCardPlay() override { return tableState == kStateCardPlay; }
  bool DragPositionValid(std::int16_t position) override { return position >= 1 && position <= cardsPerHand; }
  RectRecord DragHandPlace(std::int16_t position) const override {
    return position >= 1 && position <= cardsPerHand ? handRects[static_cast<std::size_t>(position - 1)] : RectRecord{};
  }
  RectRecord DragTrickPlace() override { return trickRects[0]; }
  bool DragTrickWaits() override { return trickShown != 0; }
  bool DragHumanLeadsNext() override { return controller != nullptr && controller->WillSeatZeroLead(); }
  void DragTakeTrick() override { Command(kFourContinue); }
  void DragSelect(const PointRecord& point, std::int16_t position) override {
    PlayCardAt(point.v, point.h, position, false);
  }
  void DragDrop(const PointRecord& point, std::int16_t position, bool dropped) override {
    PlayCardAt(point.v, point.h, position, dropped);
  }
};
