// The settings dialogs of the four-player games on Windows: their procedures, and the entry that puts the
// rules dialogs into the frame's dialog table at start-up.
#pragma once

#include <windows.h>

INT_PTR CALLBACK DokoRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DokoExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DokoConventionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafTariffsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR CALLBACK FourPlayerDisplayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DokoKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DokoSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Enters 1704 and 1804 into PanelParts.dialogs (the others open from them).
bool InstallFourPlayerRulesDialogs();
// Enters 1701, 1702, 1802, 1705 and 1805 into PanelParts.dialogs.
bool InstallFourPlayerSettingsDialogs();
