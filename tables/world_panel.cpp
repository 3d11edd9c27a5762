#include "tables/world_panel.h"

#include "frame/ticks.h"

void WorldPanel::Init(SessionState* newSession, DokoSettings*, SchafSettings*, WindowHandle panel,
                      bool isNewStart) {
  PaneBase::Init(nullptr, newSession, panel, nullptr);
  newStart = isNewStart;
}

void WorldPanel::SetTableView(TableViewBase* view) {
  tableView = view;
  if (view != nullptr) view->HidePanelControls(0);
}

void WorldPanel::SetGreetingDone(bool done) {
  greetingDone = done;
  greetingClock = static_cast<std::int32_t>(GetTicks());
}

bool WorldPanel::HandleCommand(std::int16_t controlId) { return controlId >= 257 && controlId <= 271; }
