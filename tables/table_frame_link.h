// What the table views need of the frame beyond drawing: the waits that keep the program alive, the
// game controllers, the settings applied to the open windows, the other game windows (information windows, open cards, last trick), the menu items, the small dialogs
// and alerts of a game's end, the main window's activation and focus, and the journal of booked games.
// The program installs the frame's own at start-up; tests install a fake that records the calls. Until
// one is installed the neutral link waits for nothing and opens nothing.
#pragma once

#include <cstdint>
#include <string>

#include "frame/geometry.h"
#include "frame/services.h"

class TableController;
class TableViewBase;

class TableFrameLink {
 public:
  virtual ~TableFrameLink() = default;

  // WaitTicksWithMessages: waits of 30 ticks or more keep the message loop running (NestedWaits counts
  // them), shorter ones hold the program.
  virtual void WaitWithMessages(std::int32_t ticks) {}

  // The table controller of a game (0 Skat, 1 Doppelkopf, 2 Schafkopf), made once at start-up; none for
  // any other index.
  virtual TableController* ControllerOfGame(int game) { return nullptr; }
  // After a settings dialog stored its changes: the open game windows are laid out again and redrawn, and
  // the game starts again when asked.
  virtual void ApplyChangedSettings(bool layoutChanged, bool extraWindowsChanged, bool ownCardsChanged,
                                    bool restart) {}

  virtual void RedrawGameWindows(bool withResults, bool withSessionTables) {}
  virtual void InvalidateAllGameWindows() {}
  virtual void NotifySessionInfoWindows(bool all) {}
  virtual void CloseResultWindows() {}
  virtual void CloseAllSecondaryWindows() {}
  // The open-cards window of a seat (1..3), opened as the frame opens it (in the learning mode all of them).
  virtual void ShowOpenCardsWindows(int seat) {}
  virtual bool IsOpenCardsWindowShown(int seat) { return false; }
  // At a game's end: the open-cards windows that show no card close (a declarer's hand played out in an
  // open game, a claimant's once the claim ended the game); the learning mode's windows stay for the next
  // deal.
  virtual void CloseEmptyOpenCardsWindows() {}
  // Screen rectangles of a seat's open-cards window (false when it is not open) and of the main window.
  virtual bool OpenCardsWindowRect(int seat, RectRecord& rect) { return false; }
  virtual RectRecord MainWindowRect() { return {}; }
  virtual void ShowLastTrickWindow() {}

  // Items of the active menu bar.
  virtual void EnableMenuCommand(int id, bool enabled) {}
  virtual void CheckMenuCommand(int id, bool checked) {}

  // The Skat table's bid suggestion (dialog 1911) with the highest value and the game word.
  virtual void ShowBidSuggestion(WindowHandle owner, std::int16_t value, std::int16_t word) {}
  // The final ranking of a series (kind 1), a cup (8) or a league (2): each seat's place (how many of the
  // others it beat) and name, shown in the order of the places (dialog "Das Ende ...").
  virtual void ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) {}
  // The same dialog with the three names in their order.
  virtual void ShowEndDialog(const std::string (&names)[3], int kind) {}
  // The table window of the active game closes (the own seat left a hosted table).
  virtual void CloseTableWindow() {}
  // The cemetery of the pub world (kind 4: the game was left unfinished, 5: the money is gone).
  virtual void ShowCemeteryDialog(int kind) {}
  // The entrance of a pub room for the table view: 1 the player enters, 0 turned back, -1 thrown out.
  virtual std::int16_t ShowEntranceDialog(int roomType, TableViewBase* view) { return 0; }
  // The rules dialog of a game (0 Skat, 1 Doppelkopf, 2 Schafkopf; others have none) owned by a window,
  // with the page or room it opens for.
  virtual void ShowRulesDialog(WindowHandle owner, int game, int page) {}
  // A new game begins at the table of a pub's room that was just entered: the game document names no
  // file any more (the first save asks for a name, never writing over the file of an earlier game), and
  // the title says so.
  virtual void StartNewDocument() {}
  // The program waits for other users of the club server.
  virtual bool WaitingForClubUsers() { return false; }

  // The main window is made the active window when it is not.
  virtual void ActivateMainWindow() {}
  // After the idle tick: the main window takes the focus from a window that cannot use it.
  virtual void KeepFocus(WindowHandle panel) {}

  // The program's test journal, kept only when a test asks for it: the table's states, the human's turns
  // with the places of the cards, and each game booked into the score list.
  virtual bool JournalKept() { return false; }
  virtual void Journal(const std::string& line) {}
  virtual void GameBooked(TableController* controller) {}
};

TableFrameLink& FrameLink();
// None puts the neutral link back.
void InstallTableFrameLink(TableFrameLink* link);
