/*
 * Answers the messages of the Skat about box itself and hands those of the display, keyboard and
 * sound dialogs to shared handlers. Each of these passes a static description of its controls, and
 * for the keys and the sound also the functions that fill and read the form. The settings are
 * reached through the global session at the time of each call. InstallSkatSettingsDialogs has to
 * run before a dialog is looked up in the panel's table.
 */
#include "tables/win32/skat_settings_dialogs.h"

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_display_dialog.h"
#include "tables/skat_keys_dialog.h"
#include "tables/skat_sound_dialog.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/dialog_picture.h"
#include "tables/win32/panel_hooks.h"
#include "tables/win32/settings_dialog_messages.h"

namespace {

constexpr int kKeysManualPage = 154;

// ---- 1900 about ----

DialogPicture g_aboutPicture;

// The dialog itself gets a white background. Static controls get a hollow brush and transparent
// text, so that this white shows through behind them. Stock brushes belong to the system and must
// not be deleted.
INT_PTR AboutColour(UINT message, WPARAM wParam) {
  if (message == WM_CTLCOLORDLG) return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
  SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
  return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
}

}  // namespace

INT_PTR CALLBACK SkatAboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_aboutPicture.Load(dialog, ProgramPictureOfInterface(IDB_ABOUT_PICTURE));
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AboutColour(message, wParam);
    case WM_DRAWITEM:
      // For WM_DRAWITEM, wParam is the id of the control to draw.
      if (wParam == IDC_ABOUT_PICTURE) g_aboutPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      // Both ways out pass here, so the picture loaded at opening is deleted exactly where the
      // dialog ends.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        g_aboutPicture.Delete();
        EndSettingsDialog(dialog, LOWORD(wParam) == IDOK);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SkatDisplayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const DisplayDialogWindow window{&SkatDisplayIds(), IDC_DISP_APPLY, IDC_DISP_PICTURE_A, IDC_DISP_PICTURE_B};
  return DisplayDialogMessage(window, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SkatKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Built once, at the first message, and kept for later openings. The functions in it look up
  // GlobalSessionState when they run, so a session replaced in the meantime is still the one shown
  // and stored.
  static const KeysDialogWindow window{
      IDC_KEYS_DEFAULT, IDC_KEYS_HELP, kKeysManualPage, IDC_KEYS_PICTURE,
      [](DialogForm& form) {
        ShowSkatKeys(form, GlobalSessionState->skatKeys);
        return true;
      },
      [](const DialogForm& form, HWND owner) { return ReadSkatKeys(form, GlobalSessionState->skatKeys, owner); },
      [](DialogForm& form) { ShowSkatDefaultKeys(form, EnglishInterface); }};
  return KeysDialogMessage(window, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SkatSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SoundDialogWindow window{
      IDC_SOUND_ON, 0, 0,
      [](DialogForm& form) {
        // The storing function below dereferences these settings, so a missing record is answered
        // with false before a form is built.
        if (GlobalDokoSettings == nullptr) return false;
        form = ShowSkatSound(*GlobalSessionState);
        return true;
      },
      [](const DialogForm& form) { StoreSkatSound(form, *GlobalSessionState, *GlobalDokoSettings); }};
  return SoundDialogMessage(window, dialog, message, wParam, lParam);
}

// The extras and styles dialogs are not entered, because the rules dialog opens them itself with a
// parameter they need.
bool InstallSkatSettingsDialogs() {
  PanelParts.dialogs[IDD_SKAT_ABOUT] = SkatAboutDialogProc;
  PanelParts.dialogs[IDD_SKAT_DISPLAY] = SkatDisplayDialogProc;
  PanelParts.dialogs[IDD_SKAT_KEYS] = SkatKeysDialogProc;
  PanelParts.dialogs[IDD_SKAT_SOUND] = SkatSoundDialogProc;
  PanelParts.dialogs[IDD_SKAT_RULES] = SkatRulesDialogProc;
  return true;
}
