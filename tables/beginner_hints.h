// The beginner hints of the four-player tables: the views report each situation of a game through one
// entry point; while the rule-hints switch is on, the hints window explains it. Until the window is
// installed the entry does nothing.
#pragma once

class PaneBase;
class TableController;

// closeFlag 1 with no controller closes the window; -1 otherwise. `option` asks the trick situation to
// explain the newest announcement too.
using BeginnerHintHandler = void (*)(int situation, int closeFlag, TableController* controller, PaneBase* view,
                                     bool option);
void ShowBeginnerHint(int situation, int closeFlag, TableController* controller, PaneBase* view, bool option);
// None puts the empty entry back.
void InstallBeginnerHints(BeginnerHintHandler handler);
