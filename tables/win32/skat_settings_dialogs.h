// The Skat settings dialogs on Windows: the about box (1900), the display (1901), keyboard (1902) and
// sound (1905) settings, the rules (1904) with their extras (1903) and the league or cup styles (1910).
// Each procedure copies its portable form (tables/skat_*_dialog.h) to the controls and back, loads the
// pictures of its owner-drawn items when it opens and deletes them when it ends, and reports OK or Cancel
// through DialogAccepted.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SkatAboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SkatDisplayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SkatKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SkatSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SkatRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opened by the rules dialog: the session kind chosen there as the parameter.
INT_PTR CALLBACK SkatExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opened by the rules dialog with a SkatStyleChoice as the parameter, changed only by OK.
INT_PTR CALLBACK SkatStylesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Enters the dialogs that the frame's menu commands open into the program's dialog table.
bool InstallSkatSettingsDialogs();
