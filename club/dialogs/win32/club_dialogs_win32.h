// The club dialogs on Windows: the login (1021, after the private-table dialog 1025, and followed by the
// table choice 1022 when it succeeded), the new account (1023, from the login's button) and the network
// settings (1024). Their decisions are club/dialogs/club_dialogs.h.
#pragma once

#include <windows.h>

// Menu command 1010.
void ShowLoginDialog(HWND owner);
// Menu command 1105.
void ShowNetworkSettingsDialog(HWND owner);
