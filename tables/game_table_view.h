// The table of a game whose own table window is not built yet: it opens in its room and draws the scene
// as a table before the deal, with the status picture and the play time, and takes no input. The frame
// makes the table window of each game through MakeTableWindow; a game's own window takes its place there.
#pragma once

#include <cstdint>

#include "tables/table_view_base.h"

class GameTableView : public TableViewBase {
 public:
  explicit GameTableView(std::int16_t gameIndex) : gameIndex_(gameIndex) {}

  std::int16_t GetGameIndex() override { return gameIndex_; }
  std::int16_t GetTableKind() override { return gameIndex_ == 0 ? 0 : 1; }
  std::int16_t GetSeatCount() override { return gameIndex_ == 0 ? 3 : 4; }
  void GetPlayArea(RectRecord& rect) override { GetTableRect(rect); }
  // Opens in its room and names the table in the window title.
  void Open(TableController* controller, SessionState* session, WindowHandle window,
            PaneBase* owner) override;
  void Paint(const RectRecord& rect) override;
  void Tick(std::uint32_t now, bool flag) override;
  // A changed setting reaches the controller: the seats' players and the rules it deals and scores by.
  void ApplySettings() override;

 private:
  std::int16_t gameIndex_;
};

// The table window of a game (0 Skat, 1 Doppelkopf, 2 Schafkopf); none for another index.
TableViewBase* MakeTableWindow(int gameIndex);
