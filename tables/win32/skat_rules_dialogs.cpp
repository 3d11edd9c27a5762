// The Skat rules dialog and its two sub-dialogs on Windows.
#include <windows.h>

#include "frame/controls_rules.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/win32/controls.h"
#include "resources/skat_dialog_ids.h"
#include "tables/skat_extras_dialog.h"
#include "tables/skat_rules_dialog.h"
#include "tables/skat_styles_dialog.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/skat_settings_dialogs.h"
#include "world/pub_world.h"

namespace {

// The style lists hold labels of up to some forty characters: their drop-down shows them whole.
constexpr int kStyleListDropWidth = 260;

// The dialog procedures keep nothing between messages, so each open dialog's form lives here from
// WM_INITDIALOG to OK. There is one form per kind of dialog, so two rules dialogs at once would
// overwrite each other's values.
DialogForm g_rulesForm;
DialogForm g_extrasForm;
DialogForm g_stylesForm;
// Points at the local choice in OpenStyles and is valid only while that modal dialog runs;
// WM_INITDIALOG sets it anew at each opening.
SkatStyleChoice* g_styleChoice = nullptr;

// Gathered afresh both when the rules open and when OK is pressed, so the acceptance works on the
// seats and the room as they are at that moment.
SkatRulesFacts CurrentRulesFacts() {
  SkatRulesFacts facts;
  facts.storyMode = StoryMode;
  facts.pubKind = World().PubRoomKind();
  for (int place = 0; place < 3; ++place)
    facts.seatFigureKinds[static_cast<std::size_t>(place)] = GetSeatFigureKind(place);
  return facts;
}

// Reads the controls back first, so that the styles belong to what the rules dialog shows now,
// even though none of it has been accepted yet. The choice is a local whose address travels as the
// dialog parameter, which works because the modal call returns before the local goes out of scope.
void OpenStyles(HWND dialog) {
  ReadForm(dialog, g_rulesForm);
  SkatStyleChoice choice = StylesForForm(g_rulesForm, *GlobalSessionState);
  const bool accepted = DialogAccepted;
  ShowModalDialog(dialog, IDD_SKAT_STYLES, SkatStylesDialogProc, reinterpret_cast<LPARAM>(&choice));
  // Whatever the dialog ended with, its answer goes back: Cancel hands back what it was given.
  StoreStylesForForm(g_rulesForm, *GlobalSessionState, choice);
  // The styles dialog has set DialogAccepted for its own end; without this line its OK or Cancel
  // would pass for that of the rules dialog, which is still open.
  DialogAccepted = accepted;
}

// Passes on the session kind from the form just read, not the one stored in the session, so the
// extras match a choice that is still waiting for OK.
void OpenExtras(HWND dialog) {
  ReadForm(dialog, g_rulesForm);
  const bool accepted = DialogAccepted;
  ShowModalDialog(dialog, IDD_SKAT_EXTRAS, SkatExtrasDialogProc,
                  static_cast<LPARAM>(SessionKindOfForm(g_rulesForm)));
  // The sub-dialog's answer is its own: the rules dialog reports only its own end.
  DialogAccepted = accepted;
}

}  // namespace

INT_PTR CALLBACK SkatRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // With no session there is nothing to show or to store, so the dialog ends at once as not
      // accepted.
      if (GlobalSessionState == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_rulesForm = ShowSkatRules(*GlobalSessionState, CurrentRulesFacts());
      // The lists come before the values: a combo box can select only an entry it already holds.
      FillFormLists(dialog, g_rulesForm);
      WriteForm(dialog, g_rulesForm);
      // The dropped width is a minimum in pixels; a box that is already wider keeps its own width.
      for (int list : {IDC_RULES_STYLE_1, IDC_RULES_STYLE_2, IDC_RULES_SUGGESTION})
        SendDlgItemMessageA(dialog, list, CB_SETDROPPEDWIDTH, kStyleListDropWidth, 0);
      // EM_LIMITTEXT counts characters without the terminating null, hence one less than the size
      // of the name buffer.
      for (int edit : {IDC_RULES_OWN_NAME, IDC_RULES_NAME_1, IDC_RULES_NAME_2})
        SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, kPlayerNameSize - 1, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK: {
          ReadForm(dialog, g_rulesForm);
          bool switched = false;
          // A refused form leaves the dialog open with the player's entries still in the controls.
          if (!AcceptSkatRules(g_rulesForm, *GlobalSessionState, CurrentRulesFacts(), switched, dialog))
            return TRUE;
          // The flag is only raised here and not cleared, so a restart requested earlier still
          // stands.
          if (switched) RestartRequested = true;
          EndSettingsDialog(dialog, true);
          return TRUE;
        }
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_RULES_STYLES:
          OpenStyles(dialog);
          return TRUE;
        case IDC_RULES_MORE:
          OpenExtras(dialog);
          return TRUE;
        default:
          // Takes the whole wParam, because its high word holds the notification code that tells a
          // changed selection or text from other messages of the same control.
          return ApplyFormChange(dialog, g_rulesForm, wParam, SkatRulesCommand);
      }
    }
    default:
      return FALSE;
  }
}

// The parameter is the session kind that OpenExtras read from the rules form. The form is rebuilt
// from the session at each opening, and Cancel ends the dialog without passing it to
// AcceptSkatExtras.
INT_PTR CALLBACK SkatExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_extrasForm = ShowSkatExtras(*GlobalSessionState, static_cast<int>(lParam));
      WriteForm(dialog, g_extrasForm);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_extrasForm);
          if (AcceptSkatExtras(g_extrasForm, *GlobalSessionState, dialog)) EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_extrasForm, wParam, SkatExtrasCommand);
      }
    }
    default:
      return FALSE;
  }
}

// Works on the caller's SkatStyleChoice instead of the session. Only AcceptSkatStyles on OK is
// given the choice to change; OpenStyles then stores it.
INT_PTR CALLBACK SkatStylesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_styleChoice = reinterpret_cast<SkatStyleChoice*>(lParam);
      if (g_styleChoice == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_stylesForm = ShowSkatStyles(*g_styleChoice, StoryMode, World().PubRoomKind());
      WriteForm(dialog, g_stylesForm);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          ReadForm(dialog, g_stylesForm);
          if (AcceptSkatStyles(g_stylesForm, *g_styleChoice, dialog)) EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        // Unlike in the other two dialogs, no control here changes the form while it is open; the
        // controls are read once, on OK.
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}
