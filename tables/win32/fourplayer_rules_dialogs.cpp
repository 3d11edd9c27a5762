// The four-player games' rules dialogs on Windows: the Doppelkopf rules with their extras and play
// conventions, the Schafkopf rules with their extras and tariffs. What they show and store is decided in
// tables/doko_rules_dialog.h and tables/schaf_rules_dialog.h.
#include <windows.h>

#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "frame/win32/controls.h"
#include "resources/fourplayer_dialog_ids.h"
#include "tables/doko_rules_dialog.h"
#include "tables/schaf_rules_dialog.h"
#include "tables/skat_rules_dialog.h"
#include "tables/table_frame_link.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/fourplayer_settings_dialogs.h"
#include "tables/win32/panel_hooks.h"
#include "tables/win32/settings_dialog_messages.h"

namespace {

// The style lists hold labels of some thirty characters: their drop-down shows them whole.
constexpr int kStyleListDropWidth = 240;
constexpr int kDokoRulesPage = 151, kDokoExtrasPage = 152, kConventionsPage = 154;

DialogForm g_dokoRules;
DialogForm g_dokoExtras;
ConventionsForm g_conventions;
SchafRulesForm g_schafRules;
DialogForm g_schafExtras;
DialogForm g_tariffs;

FourPlayerRulesFacts CurrentFacts() {
  FourPlayerRulesFacts facts;
  facts.storyMode = StoryMode;
  for (int place = 0; place < 3; ++place) facts.seatVoices[static_cast<std::size_t>(place)] = GetSeatFigureKind(place);
  return facts;
}

bool GermanSuits() { return AltSuitNamesFlag && !EnglishInterface; }

// A rules dialog's form shown when it opens: its lists filled, the style lists' drop-downs widened, the
// name edits limited to the names' size.
void OpenRulesForm(HWND dialog, const DialogForm& form, std::initializer_list<int> styleLists,
                   std::initializer_list<int> nameEdits) {
  FillFormLists(dialog, form);
  WriteForm(dialog, form);
  for (int list : styleLists) SendDlgItemMessageA(dialog, list, CB_SETDROPPEDWIDTH, kStyleListDropWidth, 0);
  for (int edit : nameEdits) SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, kPlayerNameSize - 1, 0);
}

// OK, Cancel and the help button (with a page) as every dialog here answers them, any other control as the
// form's change. OK reads the form and ends the dialog once `accept` has stored it; a refusal keeps it open,
// with the form written again where `showRefusal` (the values it corrected).
template <class Accept, class Change>
INT_PTR FormDialogCommand(HWND dialog, WPARAM wParam, DialogForm& form, Accept accept, Change change,
                          int helpPage = 0, bool showRefusal = false) {
  switch (LOWORD(wParam)) {
    case IDOK:
      ReadForm(dialog, form);
      if (accept()) {
        EndSettingsDialog(dialog, true);
      } else if (showRefusal) {
        WriteForm(dialog, form);
      }
      return TRUE;
    case IDCANCEL:
      EndSettingsDialog(dialog, false);
      return TRUE;
    case IDC_FOUR_HELP:
      if (helpPage == 0) break;
      OpenSettingsHelp(dialog, helpPage);
      return TRUE;
    default:
      break;
  }
  return ApplyFormChange(dialog, form, wParam, change);
}

// A sub-dialog of a rules dialog: `show` makes its form when it opens, which is then written to the controls;
// its commands as FormDialogCommand answers them.
template <class Show, class Accept, class Change>
INT_PTR SubDialogMessage(HWND dialog, UINT message, WPARAM wParam, DialogForm& form, Show show, Accept accept,
                         Change change, int helpPage = 0, bool showRefusal = false) {
  switch (message) {
    case WM_INITDIALOG:
      show();
      WriteForm(dialog, form);
      return TRUE;
    case WM_COMMAND:
      return FormDialogCommand(dialog, wParam, form, accept, change, helpPage, showRefusal);
    default:
      return FALSE;
  }
}

// A sub-dialog opened over its owner; the owner's own answer stays what it was.
bool OpenSubDialog(HWND owner, int id, DLGPROC procedure) {
  const bool accepted = DialogAccepted;
  ShowModalDialog(owner, id, procedure, 0);
  const bool sub = DialogAccepted;
  DialogAccepted = accepted;
  return sub;
}

}  // namespace

INT_PTR CALLBACK DokoRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || GlobalDokoSettings == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_dokoRules = ShowDokoRules(*GlobalDokoSettings, *GlobalSessionState);
      OpenRulesForm(dialog, g_dokoRules, {IDC_DR_STYLE_1, IDC_DR_STYLE_2, IDC_DR_STYLE_3, IDC_DR_SUGGESTION},
                    {IDC_DR_OWN_NAME, IDC_DR_NAME_1, IDC_DR_NAME_2, IDC_DR_NAME_3});
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_DR_MORE:
          OpenSubDialog(dialog, IDD_DOKO_EXTRAS, DokoExtrasDialogProc);
          return TRUE;
        case IDC_DR_STRATEGY:
          OpenSubDialog(dialog, IDD_DOKO_CONVENTIONS, DokoConventionsDialogProc);
          return TRUE;
        default:
          return FormDialogCommand(
              dialog, wParam, g_dokoRules,
              [dialog] {
                return AcceptDokoRules(g_dokoRules, *GlobalDokoSettings, *GlobalSessionState, CurrentFacts(), dialog);
              },
              [](DialogForm& form, int control) { DokoRulesCommand(form, control, *GlobalDokoSettings); },
              kDokoRulesPage, true);
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DokoExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return SubDialogMessage(
      dialog, message, wParam, g_dokoExtras, [] { g_dokoExtras = ShowDokoExtras(*GlobalDokoSettings, GermanSuits()); },
      [dialog] { return AcceptDokoExtras(g_dokoExtras, *GlobalDokoSettings, dialog); }, DokoExtrasCommand,
      kDokoExtrasPage);
}

INT_PTR CALLBACK DokoConventionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return SubDialogMessage(
      dialog, message, wParam, g_conventions.form, [] { g_conventions = ShowDokoConventions(*GlobalDokoSettings); },
      [dialog] { return AcceptDokoConventions(g_conventions, *GlobalDokoSettings, dialog); },
      [](DialogForm&, int control) { DokoConventionsCommand(g_conventions, control); }, kConventionsPage, true);
}

INT_PTR CALLBACK SchafRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || GlobalSchafSettings == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_schafRules = ShowSchafRules(*GlobalSchafSettings, *GlobalSessionState, GermanSuits());
      OpenRulesForm(dialog, g_schafRules.form,
                    {IDC_SR_STYLE_1, IDC_SR_STYLE_2, IDC_SR_STYLE_3, IDC_SR_SUGGESTION, IDC_SR_PARTNER_A,
                     IDC_SR_PARTNER_B},
                    {IDC_SR_OWN_NAME, IDC_SR_NAME_1, IDC_SR_NAME_2, IDC_SR_NAME_3});
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SR_TARIFFS:
          if (OpenSubDialog(dialog, IDD_SCHAF_TARIFFS, SchafTariffsDialogProc))
            KeepTariffsInCopy(g_schafRules, *GlobalSchafSettings);
          return TRUE;
        case IDC_SR_MORE:
          if (OpenSubDialog(dialog, IDD_SCHAF_EXTRAS, SchafExtrasDialogProc))
            KeepExtrasInCopy(g_schafRules, *GlobalSchafSettings);
          return TRUE;
        default:
          return FormDialogCommand(
              dialog, wParam, g_schafRules.form,
              [dialog] {
                return AcceptSchafRules(g_schafRules, *GlobalSchafSettings, *GlobalSessionState, CurrentFacts(),
                                        dialog);
              },
              [](DialogForm&, int control) { SchafRulesCommand(g_schafRules, control); });
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SchafExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return SubDialogMessage(
      dialog, message, wParam, g_schafExtras,
      [] { g_schafExtras = ShowSchafExtras(*GlobalSchafSettings, GermanSuits()); },
      [dialog] { return AcceptSchafExtras(g_schafExtras, *GlobalSchafSettings, dialog); }, SchafExtrasCommand);
}

INT_PTR CALLBACK SchafTariffsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return SubDialogMessage(
      dialog, message, wParam, g_tariffs,
      [dialog] {
        g_tariffs = ShowSchafTariffs(*GlobalSchafSettings);
        SendDlgItemMessageA(dialog, IDC_ST_CURRENCY, EM_LIMITTEXT, kCurrencyNameSize - 1, 0);
      },
      [dialog] { return AcceptSchafTariffs(g_tariffs, *GlobalSchafSettings, dialog); },
      [](DialogForm& form, int control) { SchafTariffsCommand(form, control, *GlobalSchafSettings); });
}

bool InstallFourPlayerRulesDialogs() {
  PanelParts.dialogs[IDD_DOKO_RULES] = DokoRulesDialogProc;
  PanelParts.dialogs[IDD_SCHAF_RULES] = SchafRulesDialogProc;
  return true;
}
