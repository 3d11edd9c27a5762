// The pub's dialogs in the program: the restaurant (1600), the entrance of a room (1601), the cemetery
// (1602) and the warning of the body gauge (1604), and the pub world that opens them. The world's films
// and sounds stay those of the base class.
#pragma once

#include <cstdint>

#include "world/pub_world.h"

class TableViewBase;

class PubDialogsWorld : public PubWorld {
 public:
  // The restaurant; true (the money or the levels may have changed).
  bool ShowRestaurantDialog(SessionState* session) override;
  // The cemetery of an occasion; the death counter is booked, and the third death of hunger in a row
  // may switch the story off, which starts a plain table once the caller has returned.
  void ShowCemeteryDialog(int roomType, int kind) override;
  void ShowBodyAndSoulDialog(int roomType, bool foodLow) override;
  void CloseSecondaryWindows() override;
  // The room type of the story table; 0 without the story.
  std::int32_t PubRoomKind() override;
};

// Makes it the program's pub world (once, at start-up).
void InstallPubDialogs();

// The entrance of a room for a table view, owned by the table's window: 1 the player sits down, 0 turned
// back, -1 thrown out.
std::int16_t ShowEntranceDialog(int roomType, TableViewBase* view);
