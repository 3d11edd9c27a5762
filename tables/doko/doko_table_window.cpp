#include "tables/doko/doko_table_window.h"

#include "frame/frame_values.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"

namespace {

// The controls drawn again after the table is painted, in this order.
constexpr int kRedrawnControls[] = {100, 101, 102, 105, 106, 107, 108, 109, 110,
                                    111, 112, 114, 115, 116, 117};

}  // namespace

void DokoTableWindow::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                           PaneBase* newOwner) {
  DokoTableView::Open(newController, newSession, newWindow, newOwner);
  ApplySettings();
}

void DokoTableWindow::Key(std::int16_t code) {
  FrameLink().ActivateMainWindow();
  DokoTableView::Key(code);
}

void DokoTableWindow::ApplySettings() {
  OnOwnPort([this](PaneToolbox&) { DokoTableView::ApplySettings(); });
}

void DokoTableWindow::DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                                const std::int16_t (&poses)[4]) {
  if (flag == 0) {
    DokoTableView::DrawScene(rect, flag, state, poses);
    return;
  }
  PaneToolbox& toolbox = Toolbox();
  std::int32_t clip = -1;
  const ClipRegionHandle saved = toolbox.SaveClipRegion(clip);
  DokoTableView::DrawScene(rect, flag, state, poses);
  if (clip == 1) {
    toolbox.SelectClipRegion(saved);
  } else {
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  if (saved != nullptr) toolbox.DeleteClipRegion(saved);
}

void DokoTableWindow::OnSessionEnd() {
  DokoTableView::OnSessionEnd();
  if (StoryMode) return;
  SetTableState(kStateBeforeDeal, 0);
  InvalidateWindow();
}

void DokoTableWindow::AfterPaint() {
  PanelControls& controls = Controls();
  for (int id : kRedrawnControls)
    if (controls.IsVisible(window, id)) controls.RedrawItem(window, id);
  PaneToolbox& toolbox = Toolbox();
  toolbox.ValidateRect(toolbox.ClientRect(window));
}

void DokoTableWindow::IdlePrompt(std::int32_t now, std::int32_t interval, int n) {
  DokoTableView::IdlePrompt(now, interval, n);
  FrameLink().KeepFocus(window);
}

void DokoTableWindow::Tick(std::uint32_t now, bool flag) {
  DokoTableView::Tick(now, flag);
  if (tableState == kStateBeforeDeal || tableState == kStateGameEnd || tableState == kStateSessionEnd)
    FrameLink().KeepFocus(window);
}

void DokoTableWindow::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  Drag(PointRecord{v, h}, position);
}

RectRecord DokoTableWindow::DragHandPlace(std::int16_t position) const {
  return position >= 1 && position <= cardsPerHand ? handRects[static_cast<std::size_t>(position - 1)] : RectRecord{};
}
