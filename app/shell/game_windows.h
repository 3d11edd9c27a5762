// The game windows of the active game: the game panel (a modeless dialog that fills the main window's
// client area) with its table view and side panel, and the information windows in their slots of
// GameWindowSlots (tables/win32/game_window_slots.h). Creating the table of a game, starting a new game,
// closing windows (with the question whether to save) and saving.
#pragma once

#include <windows.h>

#include <cstdint>

#include "tables/table_view_base.h"
#include "tables/win32/game_window_slots.h"

// The game panel dialogs.
constexpr int kSkatPanelDialog = 1906;
constexpr int kDokoPanelDialog = 1706;
constexpr int kSchafPanelDialog = 1807;

// GetActiveGameIndex (true), also kept in CurrentGameKind.
int GetCurrentGameKind();
// Creates the panel, side panel and table view of the current game, or brings an existing panel forward.
void CreateGameTable(bool reset, bool show);
// The main window around the panel: the panel's client size in the frame of a captioned window with a menu.
// Whenever the table is laid out (created, or after the settings), the window has the same size for it.
void FitMainWindowToPanel(HWND panel);
// The next game table starts a new player of the pub (money and body): "Neues Spiel" asks for it.
void RequestNewPlayer();
// The game (0 Skat, 1 Doppelkopf, 2 Schafkopf) whose table the next new table is: the game choice's rows.
void ChooseGameOfNextTable(int game);
// A game starts in the frame: document flags, session mode, the panel, the session round.
void StartNewGame(bool newGame, bool show);
// The game a file brought back starts: its table view opens in the state it was saved in (the
// controller holds the game already).
void StartSavedGame(std::int16_t viewState);

// Closing; false when refused (a wait or a spoken comment runs, the save question was cancelled, or the
// save failed).
bool CloseGameWindow(HWND window, bool flag);
bool CloseActiveGameWindow(bool all);
void CloseAllSecondaryWindows();
void CloseResultWindows();
// The open-cards windows whose seat shows no card close (not the learning mode's, which show every deal).
void CloseEmptyOpenCardsWindows();
void GoToReception();

// What leaving the table would lose (tables/table_view_base.h decides whether it is a game to save).
LeavingTableFacts CurrentLeavingFacts();
// Before the table is left (closed, a file opened, a new game, quitting): the save question when that
// would lose a game, and the save when the answer is "Ja"; false when the table must stay (Cancel, or the
// save failed). One rule for every way of leaving it.
bool SaveBeforeLeavingTable();
// The save question for a running game: false on Cancel; `yes` when it is to be saved. Without a game on
// the table it asks nothing (`yes` false).
bool AskSaveCurrentGame(bool& yes);
// Saves the running game; false when nothing was saved (postponed during a wait, no document, a game of
// no known kind).
bool SaveCurrentGame();
// Saving under another name has no function.
inline bool SaveGameAs() { return false; }

// The open-cards windows: in the learning mode with a window shown already, all of them.
void ShowOpenCardsWindows(int seat);
inline void ShowOpenCardsWindowFirst() { ShowOpenCardsWindows(1); }
inline void ShowOpenCardsWindowFor(int seat) { ShowOpenCardsWindows(seat); }

// Operations kept for their callers, which do nothing.
inline void IgnoreRedrawRequest(int, int) {}
inline void IgnoreSessionEvent(int) {}
inline void IgnorePaneUpdate() {}
