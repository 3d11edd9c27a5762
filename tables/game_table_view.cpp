#include "tables/game_table_view.h"

#include <new>

#include "frame/ticks.h"
#include "games/table_controller.h"
#include "tables/doko/doko_table_window.h"
#include "tables/schaf/schaf_table_window.h"
#include "tables/skat/skat_table_window.h"

void GameTableView::Open(TableController* newController, SessionState* newSession, WindowHandle newWindow,
                         PaneBase* newOwner) {
  TableViewBase::Open(newController, newSession, newWindow, newOwner);
  UpdateTitle();
}

void GameTableView::Paint(const RectRecord& rect) {
  RectRecord table;
  GetTableRect(table);
  // Below the scene the table is bare: the panels of the four-player games do not erase their background.
  Toolbox().FillRectWhite(Toolbox().ClientRect(window));
  const std::int16_t noPoses[4] = {-1, -1, -1, -1};
  DrawScene(table, 0, kStateBeforeDeal, noPoses);
  DrawStatusPicture();
  DrawStatusLine();
  if (controller != nullptr) DrawElapsedTime(controller->playTime, timeRect);
  TableViewBase::Paint(rect);
}

void GameTableView::Tick(std::uint32_t now, bool flag) {
  TableViewBase::Tick(now, flag);
  if (controller == nullptr) return;
  controller->AddElapsedTime(controller->playTime);
  // The play time is drawn again once a second has passed, into the frame the last painting placed.
  if (controller->playTime == lastTimeDrawn || timeRect.right == 0) return;
  lastTimeDrawn = controller->playTime;
  OnOwnPort([this](PaneToolbox&) { DrawElapsedTime(lastTimeDrawn, timeRect); });
}

void GameTableView::ApplySettings() {
  if (controller != nullptr && session != nullptr) controller->ApplySettings(session);
}

TableViewBase* MakeTableWindow(int gameIndex) {
  if (gameIndex < 0 || gameIndex > 2) return nullptr;
  if (gameIndex == 0) return new (std::nothrow) SkatTableWindow;
  if (gameIndex == 1) return new (std::nothrow) DokoTableWindow;
  if (gameIndex == 2) return new (std::nothrow) SchafTableWindow;
  return new (std::nothrow) GameTableView(static_cast<std::int16_t>(gameIndex));
}
