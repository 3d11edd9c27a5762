/*
 * Runs the display, keyboard and sound settings dialogs, each through one message handler that
 * takes its control numbers and callbacks from a window description. WM_INITDIALOG fills a form
 * and writes it to the controls; OK reads the controls back into the form, stores it and ends the
 * dialog. The form and pictures live in file-level variables between messages, so one dialog of
 * each kind can be open at a time. The End functions release the pictures before they end the
 * dialog.
 */
#include "tables/win32/settings_dialog_messages.h"

#include <memory>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/resource_routes.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_sound_dialog.h"
#include "tables/table_frame_link.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/dialog_picture.h"
#include "tables/win32/panel_hooks.h"
#include "world/pub_world.h"

namespace {

constexpr int kManualKind = 1;

// ---- display ----

struct DisplayDialog {
  // State of the open display dialog, created in OpenDisplay and freed in EndDisplay. The rooms
  // and the ids have to last as long as the form, because later commands and the store use all
  // three together.
  DialogForm form;
  std::unique_ptr<DisplayRooms> rooms;
  DialogPicture pictures[2];
  const DisplayDialogIds* ids = nullptr;
};
DisplayDialog* g_display = nullptr;

// "Anwenden" and OK: false when nothing could be stored and the dialog stays open.
bool StoreDisplay(HWND dialog, bool withPauses) {
  DisplayDialog& d = *g_display;
  ReadForm(dialog, d.form);
  SchafSettings* schaf = GlobalSchafSettings;
  // Without a Schaf record there is no field for the currency name, so a null pointer goes in
  // together with size 0.
  const DisplayStoreResult result =
      StoreSkatDisplay(d.form, *GlobalSessionState, schaf != nullptr ? schaf->currencyName : nullptr,
                       schaf != nullptr ? sizeof(schaf->currencyName) : 0, *d.rooms, withPauses, *d.ids);
  if (!result.stored) return false;
  if (result.deckChanged) {
    // Apply runs with the main window as drawing port, since the deck change concerns the game and
    // not the dialog. The previous port is put back at once, so that later drawing lands where it
    // did before.
    const HWND kept = GetDrawingPort();
    SetDrawingPort(MainWindow);
    GlobalSessionState->Apply();
    SetDrawingPort(kept);
  }
  // Reached after every successful store, also when the deck stayed the same; a refused store has
  // already returned and leaves the frame untouched.
  FrameLink().ApplyChangedSettings(true, true, true, false);
  return true;
}

// Clears g_display before the dialog ends, so a draw or command message that still arrives finds
// null and is passed over. The null test also lets it run when no state exists.
void EndDisplay(HWND dialog, bool accepted) {
  if (g_display != nullptr) {
    for (DialogPicture& picture : g_display->pictures) picture.Delete();
    delete g_display;
    g_display = nullptr;
  }
  EndSettingsDialog(dialog, accepted);
}

bool OpenDisplay(const DisplayDialogWindow& window, HWND dialog) {
  // These checks come before anything is allocated; on false the WM_INITDIALOG branch ends the
  // dialog as not accepted.
  if (GlobalSessionState == nullptr || GlobalRoomManager == nullptr || window.ids == nullptr) return false;
  delete g_display;
  g_display = new DisplayDialog;
  g_display->ids = window.ids;
  g_display->rooms = MakeDisplayRooms(*GlobalRoomManager);
  DisplayDialogFacts facts;
  facts.storyMode = StoryMode;
  // Both conditions count: with AltSuitNamesFlag set and EnglishInterface also set the result is
  // false.
  facts.germanSuitNames = AltSuitNamesFlag && !EnglishInterface;
  const std::string currency = GlobalSchafSettings != nullptr
                                   ? FieldText(GlobalSchafSettings->currencyName, kCurrencyNameSize)
                                   : std::string();
  // The lists are filled before the form is written, because a selection can only be set in a list
  // that already has its entries.
  g_display->form = ShowSkatDisplay(*GlobalSessionState, currency, *g_display->rooms, facts, *window.ids);
  FillFormLists(dialog, g_display->form);
  WriteForm(dialog, g_display->form);
  // One less than the field size leaves room for the terminating zero. The limit holds for what
  // the user types, not for text set by the program.
  SendDlgItemMessageA(dialog, window.ids->currency, EM_LIMITTEXT, kCurrencyNameSize - 1, 0);
  g_display->pictures[0].Load(dialog, ProgramPictureOfInterface(IDB_DISPLAY_PICTURE_A));
  g_display->pictures[1].Load(dialog, ProgramPictureOfInterface(IDB_DISPLAY_PICTURE_B));
  return true;
}

// ---- keyboard ----

DialogPicture g_keysPicture;
DialogForm g_keysForm;

void EndKeys(HWND dialog, bool accepted) {
  g_keysPicture.Delete();
  EndSettingsDialog(dialog, accepted);
}

// ---- sound ----

DialogPicture g_soundPicture;
DialogForm g_soundForm;

void EndSound(HWND dialog, bool accepted) {
  g_soundPicture.Delete();
  EndSettingsDialog(dialog, accepted);
}

// Both ends of the range count as test buttons. The sound handler uses this for drawing as well as
// for clicks, so all of them share the one loaded picture.
bool IsSoundTest(WPARAM id) { return id >= IDC_SOUND_FIRST_TEST && id <= IDC_SOUND_LAST_TEST; }

void PlaySoundTest(int button) {
  const int event = SoundTestEvent(button);
  // A button without an event leaves before the sound switch is touched.
  if (event == 0 || GlobalSessionState == nullptr) return;
  // The test sounds even while the sounds are off; the switch stays as it was.
  const std::int32_t soundsOn = GlobalSessionState->soundsOn;
  GlobalSessionState->soundsOn = 1;
  SignalGameEvent(event, -1);
  GlobalSessionState->soundsOn = soundsOn;
}

}  // namespace

void OpenSettingsHelp(HWND dialog, int page) {
  if (PanelParts.openManual != nullptr) PanelParts.openManual(dialog, kManualKind, page);
}

INT_PTR DisplayDialogMessage(const DisplayDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                             LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // TRUE is returned in either case; a failed opening has already asked for the dialog's end.
      if (!OpenDisplay(window, dialog)) EndSettingsDialog(dialog, false);
      return TRUE;
    case WM_DRAWITEM:
      // Index 0 is picture A and index 1 picture B, the order in which OpenDisplay loaded them.
      if (g_display != nullptr && (wParam == UINT(window.pictureA) || wParam == UINT(window.pictureB)))
        g_display->pictures[wParam == UINT(window.pictureA) ? 0 : 1].Draw(
            dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (g_display == nullptr) return FALSE;
      if (id == IDOK) {
        // OK stores with the pauses and closes only on success; "Anwenden" below stores without
        // them and keeps the dialog open whatever the result.
        if (StoreDisplay(dialog, true)) EndDisplay(dialog, true);
      } else if (id == window.apply) {
        StoreDisplay(dialog, false);
      } else if (id == IDCANCEL) {
        EndDisplay(dialog, false);
      } else if (window.help != 0 && id == window.help) {
        // The test against 0 keeps a dialog without a help button from treating a command with id
        // 0 as a request for help.
        OpenSettingsHelp(dialog, window.helpPage);
      } else {
        // Any other control goes through the form, and the result of ApplyFormChange becomes the
        // handler's answer to Windows.
        return ApplyFormChange(dialog, g_display->form, wParam, [](DialogForm& form, int changed) {
          SkatDisplayCommand(form, changed, *g_display->rooms, *g_display->ids);
        });
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

INT_PTR KeysDialogMessage(const KeysDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                          LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The form outlives the dialog, so it is emptied here and nothing from an earlier opening
      // remains when show fills it.
      g_keysForm = DialogForm{};
      if (GlobalSessionState == nullptr || !window.show(g_keysForm)) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      WriteForm(dialog, g_keysForm);
      g_keysPicture.Load(dialog, ProgramPictureOfInterface(IDB_KEYS_PICTURE));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam == UINT(window.picture)) g_keysPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) {
        ReadForm(dialog, g_keysForm);
        // A refusal skips EndKeys, so picture and form stay in place for another try.
        if (window.read(g_keysForm, dialog)) EndKeys(dialog, true);
      } else if (id == window.defaults) {
        // Defaults go into the form and from there to the controls; window.read is not called
        // until OK.
        window.showDefaults(g_keysForm);
        WriteForm(dialog, g_keysForm);
      } else if (id == window.help) {
        OpenSettingsHelp(dialog, window.helpPage);
      } else if (id == IDCANCEL) {
        EndKeys(dialog, false);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

INT_PTR SoundDialogMessage(const SoundDialogWindow& window, HWND dialog, UINT message, WPARAM wParam,
                           LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || !window.show(g_soundForm)) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      WriteForm(dialog, g_soundForm);
      g_soundPicture.Load(dialog, IDB_SOUND_TEST);
      return TRUE;
    case WM_DRAWITEM:
      if (IsSoundTest(wParam)) g_soundPicture.Draw(dialog, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) {
        ReadForm(dialog, g_soundForm);
        window.store(g_soundForm);
        EndSound(dialog, true);
      } else if (id == IDCANCEL) {
        EndSound(dialog, false);
      } else if (window.help != 0 && id == window.help) {
        if (window.helpPage != 0) OpenSettingsHelp(dialog, window.helpPage);
      } else if (id == window.soundSwitch) {
        // Reading first keeps the choices already made in the dialog, which WriteForm would
        // otherwise overwrite with the form's older values.
        ReadForm(dialog, g_soundForm);
        EnableSoundChoices(g_soundForm, g_soundForm.Checked(window.soundSwitch));
        WriteForm(dialog, g_soundForm);
      } else if (IsSoundTest(id)) {
        PlaySoundTest(id);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}
