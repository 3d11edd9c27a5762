// The information windows of the game menus ("Fenster"): their openers, the dialog procedures that give
// their messages to the panes, and the claim command. InstallInfoWindows plugs them into the game panels.
#pragma once

#include <windows.h>

#include <cstdint>

void InstallInfoWindows();
// The hook of the test that drives the program (info_test_hook.cpp); nothing without its variable.
void InstallInfoTestHook();

void ShowLastTrickWindow();
// The window slot of the seat's open-cards window, -1 without a table.
int ShowOpenCardsWindow(int seat);
void ShowPlayedCardsWindow();
void ShowResultsWindow();
void ShowPlayerStatisticsDialog();
void ShowCardPlayHintsDialog();
// The test hook's way to the hints of the Skat table, whose menus do not offer them.
void ShowCardPlayHintsForGame(int game);
void ShowGameDayTablesWindow();
void ShowStandingsWindow();
void ShowCupRoundWindow();
void ShowSessionWindow();
void ClaimRemainingTricksCommand();

INT_PTR CALLBACK LastTrickWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OpenCardsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlayedCardsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ResultsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK GameDayTablesWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StandingsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CupRoundWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StatisticsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CardPlayHintsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The seat kept for the open-cards window being made.
extern std::int16_t PendingOpenCardsSeat;
// The session windows' panes (game-day results, league and cup tables) are made by their own part; until
// it sets this, those windows show their white background only. Slot 6, 7 or 8 and the game index.
extern class ScoreSheetPane* (*MakeSessionTablePane)(int slot, int game);
