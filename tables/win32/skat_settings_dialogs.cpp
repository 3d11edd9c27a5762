#include "tables/win32/skat_settings_dialogs.h"

#include <memory>

#include "frame/controls_rules.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_display_dialog.h"
#include "tables/skat_keys_dialog.h"
#include "tables/skat_sound_dialog.h"
#include "tables/table_frame_link.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/dialog_picture.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

constexpr int kManualKind = 1;
constexpr int kKeysManualPage = 154;

// ---- 1900 about ----

DialogPicture g_aboutPicture;

INT_PTR AboutColour(UINT message, WPARAM wParam) {
  if (message == WM_CTLCOLORDLG) return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
  SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
  return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
}

// ---- 1901 display ----

struct DisplayDialog {
  DialogForm form;
  std::unique_ptr<DisplayRooms> rooms;
  DialogPicture pictures[2];
};
DisplayDialog* g_display = nullptr;

// "Anwenden" and OK: false when nothing could be stored and the dialog stays open.
bool StoreDisplay(HWND dialog, bool withPauses) {
  DisplayDialog& d = *g_display;
  ReadForm(dialog, d.form);
  SchafSettings* schaf = GlobalSchafSettings;
  const DisplayStoreResult result =
      StoreSkatDisplay(d.form, *GlobalSessionState, schaf != nullptr ? schaf->currencyName : nullptr,
                       schaf != nullptr ? sizeof(schaf->currencyName) : 0, *d.rooms, withPauses);
  if (!result.stored) return false;
  if (result.deckChanged) {
    const HWND kept = GetDrawingPort();
    SetDrawingPort(MainWindow);
    GlobalSessionState->Apply();
    SetDrawingPort(kept);
  }
  FrameLink().ApplyChangedSettings(true, true, true, false);
  return true;
}

void EndDisplay(HWND dialog, bool accepted) {
  if (g_display != nullptr) {
    for (DialogPicture& picture : g_display->pictures) picture.Delete();
    delete g_display;
    g_display = nullptr;
  }
  EndSettingsDialog(dialog, accepted);
}

// ---- 1902 keys ----

DialogPicture g_keysPicture;
DialogForm g_keysForm;

// ---- 1905 sound ----

DialogPicture g_soundPicture;
DialogForm g_soundForm;

void PlaySoundTest(int button) {
  const int event = SoundTestEvent(button);
  if (event == 0 || GlobalSessionState == nullptr) return;
  // The test sounds even while the sounds are off.
  const std::int32_t soundsOn = GlobalSessionState->soundsOn;
  GlobalSessionState->soundsOn = 1;
  SignalGameEvent(event, -1);
  GlobalSessionState->soundsOn = soundsOn;
}

}  // namespace

INT_PTR CALLBACK SkatAboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_aboutPicture.Load(dialog, IDB_ABOUT_PICTURE);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AboutColour(message, wParam);
    case WM_DRAWITEM:
      if (wParam == IDC_ABOUT_PICTURE) g_aboutPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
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
  switch (message) {
    case WM_INITDIALOG: {
      if (GlobalSessionState == nullptr || GlobalRoomManager == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      delete g_display;
      g_display = new DisplayDialog;
      g_display->rooms = MakeDisplayRooms(*GlobalRoomManager);
      DisplayDialogFacts facts;
      facts.storyMode = StoryMode;
      facts.germanSuitNames = AltSuitNamesFlag && !EnglishInterface;
      const std::string currency = GlobalSchafSettings != nullptr
                                       ? FieldText(GlobalSchafSettings->currencyName, kCurrencyNameSize)
                                       : std::string();
      g_display->form = ShowSkatDisplay(*GlobalSessionState, currency, *g_display->rooms, facts);
      FillFormLists(dialog, g_display->form);
      WriteForm(dialog, g_display->form);
      SendDlgItemMessageA(dialog, IDC_DISP_CURRENCY, EM_LIMITTEXT, kCurrencyNameSize - 1, 0);
      g_display->pictures[0].Load(dialog, IDB_DISPLAY_PICTURE_A);
      g_display->pictures[1].Load(dialog, IDB_DISPLAY_PICTURE_B);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (g_display != nullptr && (wParam == IDC_DISP_PICTURE_A || wParam == IDC_DISP_PICTURE_B))
        g_display->pictures[wParam - IDC_DISP_PICTURE_A].Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (g_display == nullptr) return FALSE;
      switch (id) {
        case IDOK:
          if (StoreDisplay(dialog, true)) EndDisplay(dialog, true);
          return TRUE;
        case IDC_DISP_APPLY:
          StoreDisplay(dialog, false);
          return TRUE;
        case IDCANCEL:
          EndDisplay(dialog, false);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_display->form, wParam, [](DialogForm& form, int changed) {
            SkatDisplayCommand(form, changed, *g_display->rooms);
          });
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SkatKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_keysForm = DialogForm{};
      ShowSkatKeys(g_keysForm, GlobalSessionState->skatKeys);
      WriteForm(dialog, g_keysForm);
      g_keysPicture.Load(dialog, IDB_KEYS_PICTURE);
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == IDC_KEYS_PICTURE) g_keysPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          ReadForm(dialog, g_keysForm);
          if (!ReadSkatKeys(g_keysForm, GlobalSessionState->skatKeys, dialog)) return TRUE;
          g_keysPicture.Delete();
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDC_KEYS_DEFAULT:
          ShowSkatDefaultKeys(g_keysForm, EnglishInterface);
          WriteForm(dialog, g_keysForm);
          return TRUE;
        case IDC_KEYS_HELP:
          PanelParts.openManual(dialog, kManualKind, kKeysManualPage);
          return TRUE;
        case IDCANCEL:
          g_keysPicture.Delete();
          EndSettingsDialog(dialog, false);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SkatSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || GlobalDokoSettings == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_soundForm = ShowSkatSound(*GlobalSessionState, *GlobalDokoSettings);
      WriteForm(dialog, g_soundForm);
      g_soundPicture.Load(dialog, IDB_SOUND_TEST);
      return TRUE;
    case WM_DRAWITEM:
      if (wParam >= IDC_SOUND_FIRST_TEST && wParam <= IDC_SOUND_LAST_TEST)
        g_soundPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_soundForm);
          StoreSkatSound(g_soundForm, *GlobalSessionState, *GlobalDokoSettings);
          g_soundPicture.Delete();
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          g_soundPicture.Delete();
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_SOUND_ON:
          ReadForm(dialog, g_soundForm);
          EnableSoundChoices(g_soundForm, g_soundForm.Checked(IDC_SOUND_ON));
          WriteForm(dialog, g_soundForm);
          return TRUE;
        default:
          if (id < IDC_SOUND_FIRST_TEST || id > IDC_SOUND_LAST_TEST) return FALSE;
          PlaySoundTest(id);
          return TRUE;
      }
    }
    default:
      return FALSE;
  }
}

bool InstallSkatSettingsDialogs() {
  PanelParts.dialogs[IDD_SKAT_ABOUT] = SkatAboutDialogProc;
  PanelParts.dialogs[IDD_SKAT_DISPLAY] = SkatDisplayDialogProc;
  PanelParts.dialogs[IDD_SKAT_KEYS] = SkatKeysDialogProc;
  PanelParts.dialogs[IDD_SKAT_SOUND] = SkatSoundDialogProc;
  PanelParts.dialogs[IDD_SKAT_RULES] = SkatRulesDialogProc;
  return true;
}
