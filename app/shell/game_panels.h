// The dialog procedures of the game panels: every mouse message, key, paint and command of the panel goes
// to the table view; the Skat panel draws its own buttons.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SkatPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DokoPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SchafPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The panel with no game.
INT_PTR CALLBACK BarePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// After creation: the panel becomes the drawing port in Arial, and the films may show in it.
void PreparePanelDialog(HWND window);
// The same, and the Skat buttons' pictures, loaded once per run.
void PrepareSkatPanelDialog(HWND window);
// The first step of every panel message: the running films advance.
void ServiceFilmsForPanel(HWND window, UINT message);

// The multimedia notification that a sound ended.
constexpr UINT kSoundNotification = 953;
