// The panes' toolbox on Windows: pictures from the typed resources, the current drawing port's device
// context, the desktop and the main window.
#pragma once

// Installs it for the panes (once, at start-up).
void InstallWin32PaneToolbox();
