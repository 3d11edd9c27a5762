// Where the parts that are built after the game panels plug into them: the information windows, the
// settings and small dialogs, the saved-game document, the table windows' mouse handling and the
// four-player views' own operations. Each entry starts with a stand-in: a window or dialog that is not
// built yet answers with the note that the function is still being developed (list 1503, item 55); a view
// operation that no view has yet does nothing. The code that builds a part sets its entry (the README
// lists them).
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>

#include "frame/geometry.h"

class TableViewBase;

// What the Doppelkopf key command needs to know of the four-player view (SuggestAnnouncement).
struct AnnouncementFacts {
  std::int16_t tableState = 0;
  bool controllerAllowsAnnouncements = false;
  bool humanMayAnnounceNow = false;  // FourPlayerTableController::NextPossibleAnnouncement (seat 0)
  bool humanIsRe = false;
  int partyLevel = -1;  // EngineCore::TeamAnnouncementLevel of the human's party, -1 none
};

struct PanelHooks {
  // Information windows and the commands of the claim and the game days.
  void (*showPlayerStatistics)();
  void (*showLastTrick)();
  void (*showPlayedCards)();
  void (*showResults)();
  void (*showManualDeal)();
  void (*showCardPlayHints)();
  void (*showGameDayTables)();
  void (*showStandings)();
  void (*showCupRound)();
  void (*showSessionWindow)();
  // The open-cards window of a seat (1..3; the four-player games use seat 1's window for every seat),
  // showing the cards of `shownSeat`; the window it opened, or none.
  HWND (*showOpenCards)(int windowSeat, int shownSeat);
  void (*claimRemainingTricks)();
  void (*requestNextPairing)();
  bool (*confirmGameDayChange)();

  // The modal dialogs by resource number (display, keyboard, sound, rules, about): their procedures. A
  // dialog that is not there yet is answered by the note.
  std::map<int, DLGPROC> dialogs;
  void (*showSuitNameDialog)();
  void (*createDesktopShortcut)();
  void (*openManual)(HWND window, int kind, int page);
  void (*showStrengthComparison)();
  void (*showUsageHints)();  // at start-up: nothing until it is built
  void (*showIntro)();       // in the story mode at start-up: nothing until it is built

  // The saved-game document: the game kind of the table, the score list it writes, saving and closing.
  void (*documentGameKind)(int game);
  void (*documentScoreList)(int game);
  // Writes the game of the view (its game index given); false when nothing was saved.
  bool (*saveGame)(TableViewBase* view, int game);
  void (*closeDocument)();

  // The table window's mouse entry (move, left down, left up): without one a left press is a click.
  void (*tableMouse)(TableViewBase* view, const PointRecord& point, int flags, UINT message);
  // The four-player views' operations.
  void (*announceFromMenu)(TableViewBase* view, int level);
  void (*previewSoloSort)(TableViewBase* view, int id);
  bool (*announcementFacts)(TableViewBase* view, AnnouncementFacts& facts);
  // The Skat view's clearing of its selection and marked Skat cards before a new layout (state 2).
  void (*clearSkatSelection)(TableViewBase* view);
};

extern PanelHooks PanelParts;

// The stand-in of a window or dialog that is not built yet.
void NotYetAvailable();
// Every entry back to its stand-in.
void ResetPanelHooks();
