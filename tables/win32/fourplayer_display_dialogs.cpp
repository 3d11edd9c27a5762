// The display, keyboard and sound settings of the four-player games on Windows. What they show and store
// is decided in tables/fourplayer_settings_dialog.h on the Skat dialogs' decisions.
#include <windows.h>

#include <memory>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/skat_dialog_ids.h"
#include "tables/fourplayer_settings_dialog.h"
#include "tables/table_frame_link.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/dialog_picture.h"
#include "tables/win32/fourplayer_settings_dialogs.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

constexpr int kDisplayPage = 150, kSoundPage = 153, kKeysPage = 154;
constexpr int kFirstSoundTest = IDC_FS_FIRST_TEST, kLastSoundTest = IDC_FS_FIRST_TEST + 5;

// The four-player game of the table in front: Schafkopf, else Doppelkopf.
int ActiveFourPlayerGame() { return CurrentGameKind == kGameSchaf ? kGameSchaf : kGameDoko; }

void Help(HWND dialog, int page) {
  if (PanelParts.openManual != nullptr) PanelParts.openManual(dialog, 1, page);
}

// ---- 1701 ----

struct DisplayDialog {
  DialogForm form;
  std::unique_ptr<DisplayRooms> rooms;
  DialogPicture pictures[2];
  int game = kGameDoko;
};
DisplayDialog* g_display = nullptr;

bool StoreDisplay(HWND dialog, bool withPauses) {
  DisplayDialog& d = *g_display;
  ReadForm(dialog, d.form);
  SchafSettings* schaf = GlobalSchafSettings;
  const DisplayStoreResult result =
      StoreSkatDisplay(d.form, *GlobalSessionState, schaf != nullptr ? schaf->currencyName : nullptr,
                       schaf != nullptr ? sizeof(schaf->currencyName) : 0, *d.rooms, withPauses,
                       FourPlayerDisplayIds(d.game));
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

// ---- 1702, 1802 ----

DialogPicture g_keysPicture;
DialogForm g_keysForm;

char* KeysOf(int game) {
  if (game == kGameSchaf) return GlobalSchafSettings != nullptr ? GlobalSchafSettings->schafKeys : nullptr;
  return GlobalDokoSettings != nullptr ? GlobalDokoSettings->dokoKeys : nullptr;
}

INT_PTR KeysMessage(int game, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  char* keys = KeysOf(game);
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || keys == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_keysForm = DialogForm{};
      ShowFourPlayerKeys(g_keysForm, *reinterpret_cast<char(*)[kFourPlayerKeyCount]>(keys));
      if (AltSuitNamesFlag && !EnglishInterface) ShowGermanSuitCaptions(g_keysForm);
      WriteForm(dialog, g_keysForm);
      g_keysPicture.Load(dialog, IDB_KEYS_PICTURE);
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == IDC_FK_PICTURE) g_keysPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          ReadForm(dialog, g_keysForm);
          if (!ReadFourPlayerKeys(g_keysForm, *reinterpret_cast<char(*)[kFourPlayerKeyCount]>(keys),
                                  GlobalSessionState->skatKeys, dialog))
            return TRUE;
          g_keysPicture.Delete();
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDC_FK_DEFAULT:
          ShowFourPlayerDefaultKeys(g_keysForm, EnglishInterface);
          WriteForm(dialog, g_keysForm);
          return TRUE;
        case IDC_FOUR_HELP:
          Help(dialog, kKeysPage);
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

// ---- 1705, 1805 ----

DialogPicture g_soundPicture;
DialogForm g_soundForm;

SoundRecordFields SoundRecordOf(int game) {
  if (game == kGameSchaf && GlobalSchafSettings != nullptr) {
    SchafSettings& r = *GlobalSchafSettings;
    return {&r.soundOnCopy, &r.announcementSounds, &r.settingsTouched};
  }
  if (GlobalDokoSettings == nullptr) return {};
  DokoSettings& r = *GlobalDokoSettings;
  return {&r.soundOnCopy, &r.announcementSounds, &r.settingsTouched};
}

INT_PTR SoundMessage(int game, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const SoundRecordFields record = SoundRecordOf(game);
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || record.announcementSounds == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_soundForm = ShowSound(*GlobalSessionState, *record.announcementSounds, kFourPlayerSoundSwitch);
      WriteForm(dialog, g_soundForm);
      g_soundPicture.Load(dialog, IDB_SOUND_TEST);
      return TRUE;
    case WM_DRAWITEM:
      if (wParam >= kFirstSoundTest && wParam <= kLastSoundTest)
        g_soundPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_soundForm);
          StoreSound(g_soundForm, *GlobalSessionState, record, kFourPlayerSoundSwitch);
          g_soundPicture.Delete();
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          g_soundPicture.Delete();
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_FOUR_HELP:
          if (game == kGameDoko) Help(dialog, kSoundPage);
          return TRUE;
        case IDC_FS_ON:
          ReadForm(dialog, g_soundForm);
          EnableSoundChoices(g_soundForm, g_soundForm.Checked(IDC_FS_ON));
          WriteForm(dialog, g_soundForm);
          return TRUE;
        default: {
          if (id < kFirstSoundTest || id > kLastSoundTest || GlobalSessionState == nullptr) return FALSE;
          // The sample sounds even while the sounds are off; the switch stays as it was.
          const std::int32_t soundsOn = GlobalSessionState->soundsOn;
          GlobalSessionState->soundsOn = 1;
          SignalGameEvent(SoundTestEvent(id), -1);
          GlobalSessionState->soundsOn = soundsOn;
          return TRUE;
        }
      }
    }
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK FourPlayerDisplayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      if (GlobalSessionState == nullptr || GlobalRoomManager == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      delete g_display;
      g_display = new DisplayDialog;
      g_display->game = ActiveFourPlayerGame();
      g_display->rooms = MakeDisplayRooms(*GlobalRoomManager);
      DisplayDialogFacts facts;
      facts.storyMode = StoryMode;
      facts.germanSuitNames = AltSuitNamesFlag && !EnglishInterface;
      const std::string currency = GlobalSchafSettings != nullptr
                                       ? FieldText(GlobalSchafSettings->currencyName, kCurrencyNameSize)
                                       : std::string();
      g_display->form = ShowSkatDisplay(*GlobalSessionState, currency, *g_display->rooms, facts,
                                        FourPlayerDisplayIds(g_display->game));
      FillFormLists(dialog, g_display->form);
      WriteForm(dialog, g_display->form);
      SendDlgItemMessageA(dialog, IDC_FD_CURRENCY, EM_LIMITTEXT, kCurrencyNameSize - 1, 0);
      g_display->pictures[0].Load(dialog, IDB_DISPLAY_PICTURE_A);
      g_display->pictures[1].Load(dialog, IDB_DISPLAY_PICTURE_B);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (g_display != nullptr && (wParam == IDC_FD_PICTURE_A || wParam == IDC_FD_PICTURE_B))
        g_display->pictures[wParam - IDC_FD_PICTURE_A].Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (g_display == nullptr) return FALSE;
      switch (id) {
        case IDOK:
          if (StoreDisplay(dialog, true)) EndDisplay(dialog, true);
          return TRUE;
        case IDC_FD_APPLY:
          StoreDisplay(dialog, false);
          return TRUE;
        case IDCANCEL:
          EndDisplay(dialog, false);
          return TRUE;
        case IDC_FOUR_HELP:
          Help(dialog, kDisplayPage);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_display->form, wParam, [](DialogForm& form, int changed) {
            SkatDisplayCommand(form, changed, *g_display->rooms, FourPlayerDisplayIds(g_display->game));
          });
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DokoKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return KeysMessage(kGameDoko, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK SchafKeysDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return KeysMessage(kGameSchaf, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK DokoSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return SoundMessage(kGameDoko, dialog, message, wParam, lParam);
}
INT_PTR CALLBACK SchafSoundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return SoundMessage(kGameSchaf, dialog, message, wParam, lParam);
}

bool InstallFourPlayerSettingsDialogs() {
  PanelParts.dialogs[IDD_FOUR_DISPLAY] = FourPlayerDisplayDialogProc;
  PanelParts.dialogs[IDD_DOKO_KEYS] = DokoKeysDialogProc;
  PanelParts.dialogs[IDD_SCHAF_KEYS] = SchafKeysDialogProc;
  PanelParts.dialogs[IDD_DOKO_SOUND] = DokoSoundDialogProc;
  PanelParts.dialogs[IDD_SCHAF_SOUND] = SchafSoundDialogProc;
  return true;
}
