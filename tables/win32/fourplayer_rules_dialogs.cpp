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

void WidenLists(HWND dialog, std::initializer_list<int> lists) {
  for (int list : lists) SendDlgItemMessageA(dialog, list, CB_SETDROPPEDWIDTH, kStyleListDropWidth, 0);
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
      FillFormLists(dialog, g_dokoRules);
      WriteForm(dialog, g_dokoRules);
      WidenLists(dialog, {IDC_DR_STYLE_1, IDC_DR_STYLE_2, IDC_DR_STYLE_3, IDC_DR_SUGGESTION});
      for (int edit : {IDC_DR_OWN_NAME, IDC_DR_NAME_1, IDC_DR_NAME_2, IDC_DR_NAME_3})
        SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, kPlayerNameSize - 1, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_dokoRules);
          if (!AcceptDokoRules(g_dokoRules, *GlobalDokoSettings, *GlobalSessionState, CurrentFacts(), dialog)) {
            WriteForm(dialog, g_dokoRules);
            return TRUE;
          }
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_DR_MORE:
          OpenSubDialog(dialog, IDD_DOKO_EXTRAS, DokoExtrasDialogProc);
          return TRUE;
        case IDC_DR_STRATEGY:
          OpenSubDialog(dialog, IDD_DOKO_CONVENTIONS, DokoConventionsDialogProc);
          return TRUE;
        case IDC_FOUR_HELP:
          OpenSettingsHelp(dialog, kDokoRulesPage);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_dokoRules, wParam,
                                 [](DialogForm& form, int control) { DokoRulesCommand(form, control, *GlobalDokoSettings); });
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DokoExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_dokoExtras = ShowDokoExtras(*GlobalDokoSettings, GermanSuits());
      WriteForm(dialog, g_dokoExtras);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_dokoExtras);
          if (AcceptDokoExtras(g_dokoExtras, *GlobalDokoSettings, dialog)) EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_FOUR_HELP:
          OpenSettingsHelp(dialog, kDokoExtrasPage);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_dokoExtras, wParam, DokoExtrasCommand);
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DokoConventionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_conventions = ShowDokoConventions(*GlobalDokoSettings);
      WriteForm(dialog, g_conventions.form);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_conventions.form);
          if (!AcceptDokoConventions(g_conventions, *GlobalDokoSettings, dialog)) {
            WriteForm(dialog, g_conventions.form);
            return TRUE;
          }
          EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_FOUR_HELP:
          OpenSettingsHelp(dialog, kConventionsPage);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_conventions.form, wParam,
                                 [](DialogForm&, int control) { DokoConventionsCommand(g_conventions, control); });
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SchafRulesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (GlobalSessionState == nullptr || GlobalSchafSettings == nullptr) {
        EndSettingsDialog(dialog, false);
        return TRUE;
      }
      g_schafRules = ShowSchafRules(*GlobalSchafSettings, *GlobalSessionState, GermanSuits());
      FillFormLists(dialog, g_schafRules.form);
      WriteForm(dialog, g_schafRules.form);
      WidenLists(dialog, {IDC_SR_STYLE_1, IDC_SR_STYLE_2, IDC_SR_STYLE_3, IDC_SR_SUGGESTION, IDC_SR_PARTNER_A,
                          IDC_SR_PARTNER_B});
      for (int edit : {IDC_SR_OWN_NAME, IDC_SR_NAME_1, IDC_SR_NAME_2, IDC_SR_NAME_3})
        SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, kPlayerNameSize - 1, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_schafRules.form);
          if (AcceptSchafRules(g_schafRules, *GlobalSchafSettings, *GlobalSessionState, CurrentFacts(), dialog))
            EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        case IDC_SR_TARIFFS:
          if (OpenSubDialog(dialog, IDD_SCHAF_TARIFFS, SchafTariffsDialogProc))
            KeepTariffsInCopy(g_schafRules, *GlobalSchafSettings);
          return TRUE;
        case IDC_SR_MORE:
          if (OpenSubDialog(dialog, IDD_SCHAF_EXTRAS, SchafExtrasDialogProc))
            KeepExtrasInCopy(g_schafRules, *GlobalSchafSettings);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_schafRules.form, wParam,
                                 [](DialogForm&, int control) { SchafRulesCommand(g_schafRules, control); });
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SchafExtrasDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_schafExtras = ShowSchafExtras(*GlobalSchafSettings, GermanSuits());
      WriteForm(dialog, g_schafExtras);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_schafExtras);
          if (AcceptSchafExtras(g_schafExtras, *GlobalSchafSettings, dialog)) EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_schafExtras, wParam, SchafExtrasCommand);
      }
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK SchafTariffsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      g_tariffs = ShowSchafTariffs(*GlobalSchafSettings);
      WriteForm(dialog, g_tariffs);
      SendDlgItemMessageA(dialog, IDC_ST_CURRENCY, EM_LIMITTEXT, kCurrencyNameSize - 1, 0);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          ReadForm(dialog, g_tariffs);
          if (AcceptSchafTariffs(g_tariffs, *GlobalSchafSettings, dialog)) EndSettingsDialog(dialog, true);
          return TRUE;
        case IDCANCEL:
          EndSettingsDialog(dialog, false);
          return TRUE;
        default:
          return ApplyFormChange(dialog, g_tariffs, wParam, [](DialogForm& form, int control) {
            SchafTariffsCommand(form, control, *GlobalSchafSettings);
          });
      }
    }
    default:
      return FALSE;
  }
}

bool InstallFourPlayerRulesDialogs() {
  PanelParts.dialogs[IDD_DOKO_RULES] = DokoRulesDialogProc;
  PanelParts.dialogs[IDD_SCHAF_RULES] = SchafRulesDialogProc;
  return true;
}
