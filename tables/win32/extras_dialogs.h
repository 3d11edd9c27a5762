// The windows and dialogs around the tables on Windows: the beginner-hints window, the manual deal editor,
// the usage hints, the intro, the suit names, the strength comparison, the desktop shortcut and the manual.
// InstallExtrasDialogs enters them into the panel hooks and the beginner hints' entry at start-up.
#pragma once

#include <windows.h>

void InstallExtrasDialogs();

void ShowManualDealDialog();
// false without showing when the player asked not to see the hints again.
bool ShowUsageHintsDialog();
void ShowIntroDialog();
void ShowSuitNameDialog();
void ShowStrengthComparisonDialog();
void CreateDesktopShortcutCommand();
// Opens the local manual ("handbuch.htm", "Book.htm" in English) beside the program; when it is not there,
// a note says so (there is no online manual). The page does not change what is opened.
void OpenManual(HWND owner, int ignored, int page);
