// The game windows by slot, as the table windows, information windows and dialogs reach them: the table
// view and the side panel of the game panel, the panel itself, the windows' places kept in the settings,
// and the table view's marks of the open-cards windows that are shown.
#pragma once

#include <windows.h>

class PaneBase;
class TableViewBase;
class WorldPanel;

// The slots of GameWindowSlots.
constexpr int kPanelSlot = 0;
constexpr int kLastTrickSlot = 1;
constexpr int kPlayedCardsSlot = 2;
constexpr int kResultsSlot = 3;
constexpr int kOpenCardsSlot1 = 4;
constexpr int kOpenCardsSlot2 = 5;
constexpr int kGameDaySlot = 6;
constexpr int kLeagueSlot = 7;
constexpr int kCupSlot = 8;
constexpr int kStatisticsSlot = 10;
constexpr int kManualDealSlot = 12;
constexpr int kOpenCardsSlot3 = 14;
constexpr int kCardHintsSlot = 15;
constexpr int kSidePanelSlot = 16;

// The table view (object of slot 0) and the side panel (object of slot 16); none when closed.
TableViewBase* TableView();
WorldPanel* SidePanelObject();
HWND GamePanel();
// Empties a slot: its pane is deleted, its window forgotten (not destroyed).
void ClearGameWindowSlot(int slot);

// A window is put where it was last, at the outer size it had (the settings' rectangle of its slot), and its
// place and outer size kept there.
void PlaceWindowFromSettings(HWND window, int slot);
void SaveWindowPlacement(HWND window, int slot);

// The table view's marks of the shown open-cards windows (seats 1 to 3).
void MarkOpenCardsShown(int seat);
PaneBase* ClearOpenCardsMark(PaneBase* object);
