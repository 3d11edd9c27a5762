// After a settings dialog, a menu toggle or a change of session mode, the frame applies the change to the
// open game windows: lays them out again, redraws them, recomputes the host flag and, when asked, starts
// the game again. It keeps the items of the active menu bar enabled and checked after the game state,
// puts the players' names into the open-cards items, opens the rules dialog of a game and starts the game
// session's round.
#pragma once

#include <windows.h>

class TableViewBase;

void ApplyChangedSettings(bool layoutChanged, bool extraWindowsChanged, bool ownCardsChanged, bool restart);

// While the side panel's commands and the table's tick run, a restart of the game waits: it would delete
// the table view and the side panel under them (the rules of "Regeln", the story switched off at the
// cemetery). The restart asked for meanwhile runs when the outermost hold ends.
class TableRestartHold {
 public:
  TableRestartHold();
  ~TableRestartHold();
  TableRestartHold(const TableRestartHold&) = delete;
  TableRestartHold& operator=(const TableRestartHold&) = delete;
};
void RelayoutGameWindows(bool extraWindowsChanged, bool ownCardsChanged, bool layoutChanged);
// The rules dialog of a game (page -1: the first).
void ShowRulesDialog(HWND owner, int game, int page);

void UpdateMenuState();
// The commands of the active menu bar that are greyed, as a menu opens, into the journal ("menu opened,
// greyed: 706 807 ..."): the test that drives the program reads there what the menus offer (Wine keeps a
// program's menus inside its process).
void JournalGreyedMenuItems();
void UpdateSkatMenuState(bool gameOpen);
void UpdateFourPlayerMenuState(bool gameOpen);
void UpdatePlayerMenuItems();
// The table view's title.
void RefreshTableMenuState();

void NotifySessionInfoWindows(bool all);
void RedrawGameWindows(bool withResults, bool withSessionTables);
void RedrawOpenCardsWindowsIfShown();
void InvalidateAllGameWindows();

// The Doppelkopf keys' announcement: the next one the human may make, in card play.
void SuggestAnnouncement(TableViewBase* view);

void StartSessionRound(bool newGame);
// The session-information block, asked for again.
void RefreshSessionData();
