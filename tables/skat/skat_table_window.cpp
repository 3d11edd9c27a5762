#include "tables/skat/skat_table_window.h"

#include "frame/controls_input.h"
#include "frame/frame_values.h"
#include "frame/geometry.h"
#include "frame/strings.h"
#include "frame/ticks.h"
#include "games/skat/skat_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"

namespace {

// The controls drawn again after the table is painted, in this order.
constexpr int kRedrawnControls[] = {kSkatBidList,   kSkatGameList,     kSkatDeal,      kSkatContinue,
                                    kSkatPush,      kSkatHigher,       kSkatPass,      kSkatTakeSkat,
                                    kSkatLeaveSkat, kSkatHold,         kSkatBegin,     kSkatHandBox,
                                    kSkatOpenBox,   kSkatSchneiderBox, kSkatSchwarzBox};
// While a card is dragged the window takes a breath between two messages.
constexpr std::uint32_t kDragPause = 30;

}  // namespace

void SkatTableWindow::Key(std::int16_t code) {
  FrameLink().ActivateMainWindow();
  SkatTableView::Key(code);
}

void SkatTableWindow::ApplySettings() {
  PaneToolbox& toolbox = Toolbox();
  const WindowHandle kept = toolbox.GetDrawingPort();
  toolbox.SetDrawingPort(window);
  SkatTableView::ApplySettings();
  toolbox.SetDrawingPort(kept);
}

void SkatTableWindow::DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                                const std::int16_t (&poses)[4]) {
  if (flag == 0) {
    SkatTableView::DrawScene(rect, flag, state, poses);
    return;
  }
  PaneToolbox& toolbox = Toolbox();
  std::int32_t clip = -1;
  const ClipRegionHandle saved = toolbox.SaveClipRegion(clip);
  SkatTableView::DrawScene(rect, flag, state, poses);
  if (clip == 1) {
    toolbox.SelectClipRegion(saved);
  } else {
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  if (saved != nullptr) toolbox.DeleteClipRegion(saved);
}

void SkatTableWindow::OnSessionEnd() {
  SkatTableView::OnSessionEnd();
  if (StoryMode) return;
  SetTableState(kStateBeforeDeal, 0);
  InvalidateWindow();
}

void SkatTableWindow::AfterPaint() {
  PanelControls& controls = Controls();
  for (int id : kRedrawnControls)
    if (controls.IsVisible(window, id)) controls.RedrawItem(window, id);
  PaneToolbox& toolbox = Toolbox();
  toolbox.ValidateRect(toolbox.ClientRect(window));
}

void SkatTableWindow::IdlePrompt(std::int32_t now, std::int32_t interval, int n) {
  SkatTableView::IdlePrompt(now, interval, n);
  FrameLink().KeepFocus(window);
}

void SkatTableWindow::FillBidList() {
  PanelControls& controls = Controls();
  controls.ClearCombo(window, kSkatBidList);
  controls.AddComboText(window, kSkatBidList, "***");
  for (int k = 1; k < SkatBidLadderCount; ++k)
    controls.AddComboText(window, kSkatBidList, NumberToText(SkatBidLadder[k]));
}

void SkatTableWindow::MouseEntry(const PointRecord& point, int flags, unsigned message) {
  Toolbox().SetDrawingPort(window);
  if (dragging != 0) {
    Drag(point, dragPosition);
    return;
  }
  if (message == kLeftButtonDown) Click(point.v, point.h, flags != 0);
}

void SkatTableWindow::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  Drag(PointRecord{v, h}, position);
}

RectRecord SkatTableWindow::DragFrame(const PointRecord& at) const {
  const RectRecord& place = placeRects[static_cast<std::size_t>(dragPosition - 1)];
  const std::int32_t dx = at.h - dragStart.h, dy = at.v - dragStart.v;
  return {place.left + dx, place.top + dy, place.right + dx, place.bottom + dy};
}

void SkatTableWindow::Drag(const PointRecord& point, std::int16_t position) {
  if (tableState != kStateCardPlay) {
    PlayCardAt(point.v, point.h, position, false);
    return;
  }
  if (position < 1 || position > kOwnHandPlaces) return;
  if (TakeMouseDown()) {
    if (continueArmed != 0) {
      // The finished trick goes first when the human leads the next one; otherwise nothing starts.
      if (controller == nullptr || !controller->WillSeatZeroLead()) return;
      Command(kSkatContinue);
    }
    // A release recorded before this press belongs to an earlier click.
    TakeMouseUp();
    dragging = 1;
    dragStart = dragLast = point;
    dragPosition = position;
    OnOwnPort([this](PaneToolbox& t) { t.InvertFrame(DragFrame(dragStart)); });
  } else if (dragging != 0) {
    OnOwnPort([&](PaneToolbox& t) {
      t.InvertFrame(DragFrame(dragLast));
      t.InvertFrame(DragFrame(point));
    });
    dragLast = point;
  }
  if (dragging == 0) return;
  if (TakeMouseUp()) {
    const RectRecord last = DragFrame(dragLast);
    OnOwnPort([&](PaneToolbox& t) { t.InvertFrame(last); });
    dragging = 0;
    RectRecord trick;
    GetTrickPlaceRect(trick, 0);
    RectRecord overlap;
    PlayCardAt(point.v, point.h, dragPosition, IntersectRects(last, trick, overlap));
    return;
  }
  WaitTicks(kDragPause);
}
