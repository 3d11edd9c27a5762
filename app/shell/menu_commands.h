// The commands of the three menu bars, the accelerator tables and the game panels' buttons and lists: the
// frame's own commands (files, settings, the game switch, help), and what the game panel of each game
// does with the rest. Ids a panel does not know go to the side panel.
#pragma once

#include <windows.h>

class TableViewBase;

// The frame's commands (those of every menu bar); false for an id that is not one of them.
bool DispatchFrameCommand(HWND window, int id);
// A command message of a game panel (0 Skat, 1 Doppelkopf, 2 Schafkopf) with its table view.
INT_PTR ExecutePanelCommand(int game, TableViewBase* view, WPARAM wParam, LPARAM lParam);

// The game choice of "Kartenspiele...": the dialog and its items.
constexpr int kGameChoiceDialog = 1120;
constexpr int kGameChoiceSkat = 1121;
constexpr int kGameChoiceDoko = 1122;
constexpr int kGameChoiceSchaf = 1123;
// Switches to another game (1107): the chosen game's panel, menu bar and accelerator table.
void ChooseGameCommand(HWND window);
// Switches to a game without asking which (the game choice's last steps); false when the running game
// could not be closed.
bool SwitchToGame(int game);
