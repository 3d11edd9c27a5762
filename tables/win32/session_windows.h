// The session's result windows (808 game-day results, 809 league table, 810 cup table) draw the panes of
// tables/session_panes.h, and the session commands 709 and 710 ask their questions: installed at start-up
// with the game session.
#pragma once

class ScoreSheetPane;

// The pane of a session window's slot (6, 7 or 8) for a game; none for another slot.
ScoreSheetPane* MakeSessionResultsPane(int slot, int game);
void InstallSessionTablePanes();
