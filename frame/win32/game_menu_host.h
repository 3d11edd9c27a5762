// The Windows side of the game switch of menu bar and accelerator table.
#pragma once

// Installs the host that puts the loaded menu bars and accelerator tables in force (once, at start-up).
void InstallWin32GameMenuHost();
