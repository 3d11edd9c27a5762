// The game panels' controls on Windows: the dialog items of the panel that a table view drives.
#pragma once

// Installs them for the table views (once, at start-up).
void InstallWin32PanelControls();
