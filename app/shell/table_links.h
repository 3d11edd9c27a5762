// What the table views need of the frame on Windows: the waits, the other game windows, the menu items,
// the small dialogs of a game, the main window's activation and focus, the panel's controls and the test
// journal; and the Skat table window's mouse entry on the game panel.
#pragma once

// Installs them (once, at start-up, after the frame's hooks).
void InstallWin32TableLinks();
