#include "tables/schaf/schaf_table_window.h"

#include "engine/four_player_engine.h"
#include "frame/frame_values.h"
#include "frame/rooms.h"
#include "frame/settings_records.h"
#include "frame/strings.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/panel_controls.h"
#include "tables/table_frame_link.h"

namespace {

// The controls drawn again after the table is painted, in this order.
constexpr int kRedrawnControls[] = {141, 131, 130, 145, 135, 136, 137, 138, 146, 147,
                                    133, 140, 142, 144, 143, 114, 115, 116, 139};

}  // namespace

void SchafTableWindow::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                            PaneBase* newOwner) {
  SchafTableView::Open(newController, newSession, newWindow, newOwner);
  ApplySettings();
}

void SchafTableWindow::Key(std::int16_t code) {
  FrameLink().ActivateMainWindow();
  SchafTableView::Key(code);
}

void SchafTableWindow::ApplySettings() {
  OnOwnPort([this](PaneToolbox&) { SchafTableView::ApplySettings(); });
}

void SchafTableWindow::DrawScene(const RectRecord& rect, std::int16_t flag, std::int16_t state,
                                 const std::int16_t (&poses)[4]) {
  if (flag == 0) {
    SchafTableView::DrawScene(rect, flag, state, poses);
    return;
  }
  PaneToolbox& toolbox = Toolbox();
  std::int32_t clip = -1;
  const ClipRegionHandle saved = toolbox.SaveClipRegion(clip);
  SchafTableView::DrawScene(rect, flag, state, poses);
  if (clip == 1) {
    toolbox.SelectClipRegion(saved);
  } else {
    toolbox.ClipToRect(toolbox.ClientRect(window));
  }
  if (saved != nullptr) toolbox.DeleteClipRegion(saved);
}

void SchafTableWindow::OnSessionEnd() {
  SchafTableView::OnSessionEnd();
  if (StoryMode) return;
  SetTableState(kStateBeforeDeal, 0);
  InvalidateWindow();
}

void SchafTableWindow::AfterPaint() {
  PanelControls& controls = Controls();
  for (int id : kRedrawnControls)
    if (controls.IsVisible(window, id)) controls.RedrawItem(window, id);
  PaneToolbox& toolbox = Toolbox();
  toolbox.ValidateRect(toolbox.ClientRect(window));
}

void SchafTableWindow::IdlePrompt(std::int32_t now, std::int32_t interval, int n) {
  SchafTableView::IdlePrompt(now, interval, n);
  FrameLink().KeepFocus(window);
}

void SchafTableWindow::Tick(std::uint32_t now, bool flag) {
  SchafTableView::Tick(now, flag);
  if (tableState == kStateBeforeDeal || tableState == kStateGameEnd || tableState == kStateSessionEnd)
    FrameLink().KeepFocus(window);
}

void SchafTableWindow::DragCard(std::int32_t v, std::int32_t h, std::int16_t position) {
  Drag(PointRecord{v, h}, position);
}

void SchafTableWindow::FillGameChoice(std::int32_t best) {
  SchafTableController* table = Schaf();
  const SchafSettings* rules = Rules();
  GameChoiceFacts f;
  f.best = best;
  f.germanDeck = GermanDeck();
  if (rules != nullptr) {
    f.partnershipMode = rules->partnershipMode;
    f.withTout = rules->withTout != 0;
    f.soloKinds = rules->soloKinds;
  }
  if (table != nullptr) {
    f.firstBidder = table->firstBidder;
    std::int16_t suits[4] = {-1, -1, -1, -1};
    std::int16_t flag = 0;
    f.humanMayCall = table->ListCallableSuits(0, suits, flag);
    f.humanCompulsory = table->answers[0] == kSchafCompulsory;
  }
  PanelControls& controls = Controls();
  controls.ClearCombo(window, kSchafGameList);
  choiceMap.fill(-1);
  std::size_t i = 0;
  for (const GameChoiceEntry& entry : GameChoiceEntries(f)) {
    if (i >= choiceMap.size()) break;
    controls.AddComboText(window, kSchafGameList, LoadListString(kGameChoiceList, entry.textIndex));
    choiceMap[i++] = entry.game;
  }
  controls.SetComboValue(window, kSchafGameList, 1);
}

std::int16_t SchafTableWindow::SelectGameChoice(std::int32_t index) const {
  if (index < 1 || index > static_cast<std::int32_t>(choiceMap.size())) return -1;
  return choiceMap[static_cast<std::size_t>(index - 1)];
}

std::int16_t SchafTableWindow::SelectedGame() {
  return SelectGameChoice(Controls().ComboValue(window, kSchafGameList));
}
