/*
 * Puts the window's own work around the Skat table view. Several overrides run the SkatTableView
 * version and add a step before or after it, such as setting the drawing port, restoring the clip
 * or keeping the focus. The inherited card drag gets its rectangles from here.
 */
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

}  // namespace

void SkatTableWindow::Key(std::int16_t code) {
  FrameLink().ActivateMainWindow();
  SkatTableView::Key(code);
}

void SkatTableWindow::ApplySettings() {
  PaneToolbox& toolbox = Toolbox();
  // The caller's port is put back afterwards, so that drawing it has under way elsewhere keeps its
  // target.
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
  // SaveClipRegion reports through clip: only 1 leads to saved being selected again, any other
  // value, the starting -1 included, to a clip to the client area.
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
  // In story mode the table state stays as the base call left it, and no repaint is asked for
  // here.
  if (StoryMode) return;
  SetTableState(kStateBeforeDeal, 0);
  InvalidateWindow();
}

void SkatTableWindow::AfterPaint() {
  PanelControls& controls = Controls();
  for (int id : kRedrawnControls)
    if (controls.IsVisible(window, id)) controls.RedrawItem(window, id);
  PaneToolbox& toolbox = Toolbox();
  // Comes last, so that areas still marked for painting after the controls' redraws bring no
  // second paint.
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
  // Starts at 1 because "***" takes the place of ladder step 0: counted from zero, entry k shows
  // SkatBidLadder[k].
  for (int k = 1; k < SkatBidLadderCount; ++k)
    controls.AddComboText(window, kSkatBidList, NumberToText(SkatBidLadder[k]));
}

void SkatTableWindow::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  Drag(PointRecord{v, h}, position);
}

RectRecord SkatTableWindow::DragHandPlace(std::int16_t position) const {
  // Positions count from 1 and the rectangles from 0, so position 1 reads placeRects[0].
  return position >= 1 && position <= kOwnHandPlaces ? placeRects[static_cast<std::size_t>(position - 1)]
                                                     : RectRecord{};
}

RectRecord SkatTableWindow::DragTrickPlace() {
  RectRecord trick;
  GetTrickPlaceRect(trick, 0);
  return trick;
}
