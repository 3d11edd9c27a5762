// The display, keyboard and sound settings dialogs of every game on Windows: one message handler each, told
// by a small description what the game's dialog differs in (its control numbers, its record, its help page).
#pragma once

#include <windows.h>

#include <functional>

#include "tables/dialog_form.h"
#include "tables/skat_display_dialog.h"

// The manual's page of a settings dialog (nothing while the manual is not installed).
void OpenSettingsHelp(HWND dialog, int page);

// ---- display (1901, 1701)
struct DisplayDialogWindow {
  const DisplayDialogIds* ids = nullptr;  // read when the dialog opens
  int apply = 0, pictureA = 0, pictureB = 0;
  int help = 0, helpPage = 0;  // no help button: 0
};
INT_PTR DisplayDialogMessage(const DisplayDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                             LPARAM lParam);

// ---- keyboard (1902, 1702, 1802): "&Default", the help button and the picture.
struct KeysDialogWindow {
  int defaults = 0, help = 0, helpPage = 0, picture = 0;
  std::function<bool(DialogForm&)> show;                  // false: no table, the dialog ends at once
  std::function<bool(const DialogForm&, HWND)> read;      // false: refused, the dialog stays open
  std::function<void(DialogForm&)> showDefaults;
};
INT_PTR KeysDialogMessage(const KeysDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                          LPARAM lParam);

// ---- sound (1905, 1705, 1805): the switch, the test buttons 141-146.
struct SoundDialogWindow {
  int soundSwitch = 0;
  int help = 0, helpPage = 0;  // no help button: 0; a help button with page 0 does nothing
  std::function<bool(DialogForm&)> show;  // false: no record, the dialog ends at once
  std::function<void(const DialogForm&)> store;
};
INT_PTR SoundDialogMessage(const SoundDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                           LPARAM lParam);
