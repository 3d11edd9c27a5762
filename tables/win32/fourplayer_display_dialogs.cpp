// The display, keyboard and sound settings of the four-player games on Windows. What they show and store
// is decided in tables/fourplayer_settings_dialog.h on the Skat dialogs' decisions.
#include <windows.h>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "resources/fourplayer_dialog_ids.h"
#include "tables/fourplayer_settings_dialog.h"
#include "tables/win32/fourplayer_settings_dialogs.h"
#include "tables/win32/panel_hooks.h"
#include "tables/win32/settings_dialog_messages.h"

namespace {

constexpr int kDisplayPage = 150, kSoundPage = 153, kKeysPage = 154;

// The four-player game of the table in front: Schafkopf, else Doppelkopf.
int ActiveFourPlayerGame() { return CurrentGameKind == kGameSchaf ? kGameSchaf : kGameDoko; }

// ---- 1702, 1802 ----

using FourPlayerKeyTable = char[kFourPlayerKeyCount];

// Points at the key array inside the game's global settings record, not at a copy, so whatever is
// written through it lands in the settings. Null while that record does not exist; a game other
// than Schafkopf gets the Doppelkopf keys.
FourPlayerKeyTable* KeysOf(int game) {
  if (game == kGameSchaf) return GlobalSchafSettings != nullptr ? &GlobalSchafSettings->schafKeys : nullptr;
  return GlobalDokoSettings != nullptr ? &GlobalDokoSettings->dokoKeys : nullptr;
}

// The lambdas hold `game` by value because the window they go into is kept in a static and
// outlives this call. They ask KeysOf afresh each time instead of keeping its pointer, so they
// follow the global record if it is exchanged.
KeysDialogWindow KeysWindow(int game) {
  return {IDC_FK_DEFAULT, IDC_FOUR_HELP, kKeysPage, IDC_FK_PICTURE,
          [game](DialogForm& form) {
            FourPlayerKeyTable* keys = KeysOf(game);
            if (keys == nullptr) return false;
            ShowFourPlayerKeys(form, *keys);
            if (AltSuitNamesFlag && !EnglishInterface) ShowGermanSuitCaptions(form);
            return true;
          },
          [game](const DialogForm& form, HWND owner) {
            return ReadFourPlayerKeys(form, *KeysOf(game), GlobalSessionState->skatKeys, owner);
          },
          [game](DialogForm& form) { ShowFourPlayerDefaultKeys(form, game, EnglishInterface); }};
}

// ---- 1705, 1805 ----

SoundRecordFields SoundRecordOf(int game) {
  // The result holds pointers into the game's settings record, through which the sound dialog's
  // answer can be stored. With no record it is empty, and its null `announcementSounds` is what
  // SoundWindow tests before showing anything.
  if (game == kGameSchaf && GlobalSchafSettings != nullptr) {
    SchafSettings& r = *GlobalSchafSettings;
    return {&r.soundOnCopy, &r.announcementSounds, &r.settingsTouched};
  }
  if (GlobalDokoSettings == nullptr) return {};
  DokoSettings& r = *GlobalDokoSettings;
  return {&r.soundOnCopy, &r.announcementSounds, &r.settingsTouched};
}

SoundDialogWindow SoundWindow(int game) {
  // Only the Doppelkopf dialog's help button opens a page of the manual.
  return {kFourPlayerSoundSwitch, IDC_FOUR_HELP, game == kGameDoko ? kSoundPage : 0,
          [game](DialogForm& form) {
            // One field is enough to test: SoundRecordOf sets its three pointers together or not
            // at all.
            if (SoundRecordOf(game).announcementSounds == nullptr) return false;
            form = ShowSound(*GlobalSessionState, kFourPlayerSoundSwitch);
            return true;
          },
          [game](const DialogForm& form) {
            // The record is looked up again here, so no pointer from the opening has to stay valid
            // while the dialog is up.
            StoreSound(form, *GlobalSessionState, SoundRecordOf(game), kFourPlayerSoundSwitch);
          }};
}

}  // namespace

// One procedure serves both games, so its window is made anew for each message, unlike the static
// ones below. A static would keep the control ids of the first game: opened first at a Doppelkopf
// table, it would still use Doppelkopf's at a Schafkopf table.
INT_PTR CALLBACK FourPlayerDisplayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The game of the table in front when the dialog opens; its controls are the same in both games.
  const DisplayDialogWindow window{&FourPlayerDisplayIds(ActiveFourPlayerGame()), IDC_FD_APPLY, IDC_FD_PICTURE_A,
                                   IDC_FD_PICTURE_B, IDC_FOUR_HELP, kDisplayPage};
  return DisplayDialogMessage(window, dialog, message, wParam, lParam);
}

// The window is made once, at the first message, and can be kept because the game is fixed and the
// settings are looked up at each use. Windows passes a dialog procedure no game, so each game has
// its own.
INT_PTR CALLBACK DokoKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const KeysDialogWindow window = KeysWindow(kGameDoko);
  return KeysDialogMessage(window, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK SchafKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const KeysDialogWindow window = KeysWindow(kGameSchaf);
  return KeysDialogMessage(window, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK DokoSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The help page is settled here for good: 153 for Doppelkopf, 0 for Schafkopf, which stands for
  // no page.
  static const SoundDialogWindow window = SoundWindow(kGameDoko);
  return SoundDialogMessage(window, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK SchafSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SoundDialogWindow window = SoundWindow(kGameSchaf);
  return SoundDialogMessage(window, dialog, message, wParam, lParam);
}

// Enters the procedures under their dialog ids: one display dialog for both games, but separate
// keys and sound dialogs. Calling it again only writes the same entries.
bool InstallFourPlayerSettingsDialogs() {
  PanelParts.dialogs[IDD_FOUR_DISPLAY] = FourPlayerDisplayDialogProc;
  PanelParts.dialogs[IDD_DOKO_KEYS] = DokoKeysDialogProc;
  PanelParts.dialogs[IDD_SCHAF_KEYS] = SchafKeysDialogProc;
  PanelParts.dialogs[IDD_DOKO_SOUND] = DokoSoundDialogProc;
  PanelParts.dialogs[IDD_SCHAF_SOUND] = SchafSoundDialogProc;
  return true;
}
