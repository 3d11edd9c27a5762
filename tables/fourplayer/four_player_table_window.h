// The window that the frame creates for a running Doppelkopf or Schafkopf game: the game's view with what
// belongs to the window: the panel's mouse messages and the card drag (tables/table_window_drag.h), the clip
// kept around the scene, the panel's controls drawn again after the table and the focus on the idle tick.
// The game's window names the controls it draws again (RedrawnControls) and adds what is its own.
#pragma once

#include <cstdint>
#include <span>

#include "frame/frame_values.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"
#include "tables/table_window_drag.h"

template <class View>
class FourPlayerTableWindow : public TableWindowDrag<View> {
 public:
  void Open(TableController* controller, SessionState* session, WindowHandle window, PaneBase* owner) override {
    View::Open(controller, session, window, owner);
    this->ApplySettings();
  }

  void Key(std::int16_t code) override {
    FrameLink().ActivateMainWindow();
    View::Key(code);
  }

  void ApplySettings() override {
    this->OnOwnPort([this](PaneToolbox&) { View::ApplySettings(); });
  }

  void DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                 const std::int16_t (&poses)[4]) override {
    if (flag == 0) {
      View::DrawScene(rect, flag, state, poses);
      return;
    }
    PaneToolbox& toolbox = Toolbox();
    std::int32_t clip = -1;
    const ClipRegionHandle saved = toolbox.SaveClipRegion(clip);
    View::DrawScene(rect, flag, state, poses);
    if (clip == 1) {
      toolbox.SelectClipRegion(saved);
    } else {
      toolbox.ClipToRect(toolbox.ClientRect(this->window));
    }
    if (saved != nullptr) toolbox.DeleteClipRegion(saved);
  }

  void OnSessionEnd() override {
    View::OnSessionEnd();
    if (StoryMode) return;
    this->SetTableState(kStateBeforeDeal, 0);
    this->InvalidateWindow();
  }

  void AfterPaint() override {
    PanelControls& controls = Controls();
    for (int id : RedrawnControls())
      if (controls.IsVisible(this->window, id)) controls.RedrawItem(this->window, id);
    PaneToolbox& toolbox = Toolbox();
    toolbox.ValidateRect(toolbox.ClientRect(this->window));
  }

  void IdlePrompt(std::int32_t now, std::int32_t interval, int n) override {
    View::IdlePrompt(now, interval, n);
    FrameLink().KeepFocus(this->window);
  }

  // The focus rule also before the deal and on the result panel, where no idle prompt runs: a button
  // pressed in the game and hidden since would keep the keys from the table.
  void Tick(std::uint32_t now, bool flag) override {
    View::Tick(now, flag);
    const std::int16_t state = this->tableState;
    if (state == kStateBeforeDeal || state == kStateGameEnd || state == kStateSessionEnd)
      FrameLink().KeepFocus(this->window);
  }

  void DragCard(std::int32_t v, std::int32_t h, std::int16_t position) override {
    this->Drag(PointRecord{v, h}, position);
  }

 protected:
  // The panel's controls drawn again after the table is painted, in this order.
  virtual std::span<const int> RedrawnControls() const = 0;

  bool DragInCardPlay() override { return this->tableState == kStateCardPlay; }
  bool DragPositionValid(std::int16_t position) override { return position >= 1 && position <= this->cardsPerHand; }
  RectRecord DragHandPlace(std::int16_t position) const override {
    return position >= 1 && position <= this->cardsPerHand ? this->handRects[static_cast<std::size_t>(position - 1)]
                                                           : RectRecord{};
  }
  RectRecord DragTrickPlace() override { return this->trickRects[0]; }
  bool DragTrickWaits() override { return this->trickShown != 0; }
  bool DragHumanLeadsNext() override {
    return this->controller != nullptr && this->controller->WillSeatZeroLead();
  }
  void DragTakeTrick() override { this->Command(kFourContinue); }
  void DragSelect(const PointRecord& point, std::int16_t position) override {
    this->PlayCardAt(point.v, point.h, position, false);
  }
  void DragDrop(const PointRecord& point, std::int16_t position, bool dropped) override {
    this->PlayCardAt(point.v, point.h, position, dropped);
  }
};
