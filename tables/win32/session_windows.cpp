/*
 * Picks the pane object for a session window from its slot and game number, and plugs that choice
 * and two session actions into the hooks through which the panels reach them.
 */
#include "tables/win32/session_windows.h"

#include "tables/session_commands.h"
#include "tables/session_panes.h"
#include "tables/win32/game_window_slots.h"
#include "tables/win32/info_windows.h"
#include "tables/win32/panel_hooks.h"

ScoreSheetPane* MakeSessionResultsPane(int slot, int game) {
  switch (slot) {
    case kGameDaySlot:
      // Both games of four show the four seats of their tables.
      return game == 1 || game == 2 ? new DokoGameDayTablesPane : new GameDayTablesPane;
    case kLeagueSlot:
      if (game == 1) return new DokoStandingsPane;
      if (game == 2) return new SchafStandingsPane;
      return new StandingsPane;
    case kCupSlot:
      return new CupRoundPane;
    default:
      return nullptr;
  }
}

void InstallSessionTablePanes() {
  MakeSessionTablePane = MakeSessionResultsPane;
  // TableView() is evaluated each time the hook is called, not at installation, so the request
  // uses its result at that moment.
  PanelParts.requestNextPairing = [] { RequestNextPairingCommand(TableView()); };
  PanelParts.confirmGameDayChange = ConfirmGameDayChange;
}
