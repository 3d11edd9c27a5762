// The side panel of the pub world: one pane on the game panel beside the table (window slot 16), the
// owner of every table view. The pub world fills it in (rooms, meal, return flight, money, the body
// gauge, the greeting); until then it holds the operations that the frame and the table views call, and
// they change nothing on the screen.
#pragma once

#include <cstdint>

#include "tables/table_view_base.h"

struct DokoSettings;
struct SchafSettings;

// The side-panel controls of every game panel.
constexpr int kWorldControlFirst = 250;
constexpr int kWorldControlLast = 271;

class WorldPanel : public TableViewBase {
 public:
  using TableViewBase::Init;
  // Binds the panel to the game panel's window and fills its controls.
  virtual void Init(SessionState* session, DokoSettings* doko, SchafSettings* schaf, WindowHandle panel,
                    bool newStart);
  // The table view on the panel; its controls of the table questions are hidden.
  virtual void SetTableView(TableViewBase* view);
  virtual void SetGreetingDone(bool done);
  // The side-panel controls 257 to 271; true when the id was one of them.
  virtual bool HandleCommand(std::int16_t controlId);
  virtual void ShowWorldControls() {}
  virtual void HideWorldControls() {}
  virtual void RefreshWorldControls() {}
  virtual void RestartIdleTimer() {}
  virtual void UpdateMoneyLine() {}
  virtual void DrawPlayTime() {}
  virtual void LoadPictures() {}

  TableViewBase* tableView = nullptr;  // not owned
  bool greetingDone = false;
  std::int32_t greetingClock = -1;  // the tick the greeting clock started, -1 not started
  bool newStart = false;
};
