/*
 * Connects the club dialogs' decisions to real Windows dialogs. Each dialog has a state object on
 * the stack of the function that shows it; its address arrives with WM_INITDIALOG, is kept in the
 * window and is found again for later messages. The procedures turn buttons, timer ticks and draw
 * requests into calls on the flows or decision functions, which act back on the window through
 * DialogControls. The login and new-account dialogs share one procedure, while the table choice
 * follows only after a successful login with a seat. The controls must be attached to the window
 * before anything reads or writes them.
 */
#include "club/dialogs/win32/club_dialogs_win32.h"

#include <string>

#include "club/dialogs/club_dialogs.h"
#include "club/game_session.h"
#include "club/net/club_connections.h"
#include "club/net/club_program.h"
#include "club/net/open_play_transport.h"
#include "club/settings/club_settings.h"
#include "frame/controls_rules.h"
#include "frame/game_settings.h"
#include "frame/resource_routes.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"

namespace {

// Timer numbers belong to their window, so the login and the new-account dialog opened above it
// can both use 1.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollPeriodMs = 200;
constexpr int kNotInThisVersionList = 1501, kNotInThisVersionItem = 178;  // 1778

// A dialog's controls for the decisions; closing ends its timer and frees its picture.
class DialogControls : public ClubDialogControls {
 public:
  explicit DialogControls(int pictureId = 0) : pictureId_(pictureId) {}
  ~DialogControls() override { FreePicture(); }

  void Attach(HWND dialog) {
    dialog_ = dialog;
    // Dialogs without a picture pass 0 and load nothing. The second condition keeps a repeated
    // Attach from leaking the bitmap already held.
    if (pictureId_ != 0 && picture_ == nullptr) {
      const HDC context = GetDC(dialog);
      picture_ = LoadDibFromResource(context, pictureId_, true);
      ReleaseDC(dialog, context);
    }
  }
  void StartTimer() { SetTimer(dialog_, kPollTimer, kPollPeriodMs, nullptr); }
  HBITMAP Picture() const { return picture_; }

  std::string Text(int item) override {
    // The buffer holds 511 characters and the closing zero; longer text is cut. As it starts
    // zeroed, a failed read gives an empty string.
    char buffer[512] = {};
    GetDlgItemTextA(dialog_, item, buffer, sizeof buffer);
    return buffer;
  }
  void SetText(int item, const std::string& text) override { SetDlgItemTextA(dialog_, item, text.c_str()); }
  bool Checked(int item) override { return IsDlgButtonChecked(dialog_, item) == BST_CHECKED; }
  void SetChecked(int item, bool checked) override {
    CheckDlgButton(dialog_, item, checked ? BST_CHECKED : BST_UNCHECKED);
  }
  void Enable(int item, bool enabled) override { EnableWindow(GetDlgItem(dialog_, item), enabled ? TRUE : FALSE); }
  void Focus(int item) override {
    // WM_NEXTDLGCTL, unlike a bare SetFocus, also keeps the dialog's default button right and
    // selects an edit field's text. TRUE says that wParam is a window handle and not a direction.
    SendMessageA(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog_, item)), TRUE);
  }
  void Close(bool ok) override {
    // A timer that cannot be stopped is worth a beep, as the dialog closes anyway.
    if (!KillTimer(dialog_, kPollTimer)) MessageBeep(MB_OK);
    // The picture goes while the window still exists. FreePicture clears the handle, so the
    // destructor's later call does not delete it a second time.
    FreePicture();
    EndDialog(dialog_, ok ? IDOK : IDCANCEL);
  }

 private:
  void FreePicture() {
    if (picture_ != nullptr) DeleteObject(picture_);
    picture_ = nullptr;
  }
  int pictureId_;
  HWND dialog_ = nullptr;
  HBITMAP picture_ = nullptr;
};

// Transport and session are dereferenced here, so both must exist before a LoginState or
// AccountState is constructed; ShowLoginDialog checks that. The result holds references, so these
// objects must also outlive the dialog.
ClubClient Client() {
  return ClubClient{TheClubConnections(), *TheClubTransport(), *TheClubSession(), TheClubSettings()};
}

// Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG. The window's slot is
// still 0 then, so the result is null and each caller must return FALSE for it. The template
// argument must be the type whose address was passed on opening, as nothing checks the cast.
template <class State>
State* StateOf(HWND dialog, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    return reinterpret_cast<State*>(lParam);
  }
  return reinterpret_cast<State*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

bool DrawPicture(HWND dialog, const DialogControls& controls, LPARAM lParam) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item == nullptr || controls.Picture() == nullptr) return false;
  // The palette has to be in the device context before the bitmap is drawn, or a palette display
  // would map its colours wrongly.
  SelectAppPalette(item->hDC);
  DrawBitmapInItem(dialog, controls.Picture(), item);
  return true;
}

// The dialogs that wait for an answer on their timer: the state gives the flow and takes OK and the
// other buttons.
template <class State>
INT_PTR CALLBACK RequestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  State* s = StateOf<State>(dialog, message, lParam);
  if (s == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      // Attach comes first because Open already writes to the controls through the window handle.
      // The timer starts last, so no tick can reach a flow that has not been opened.
      s->controls.Attach(dialog);
      s->flow.Open();
      s->controls.StartTimer();
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_TIMER:
      if (wParam == kPollTimer) s->flow.Tick();
      return TRUE;
    case WM_DRAWITEM:
      return wParam == State::kPictureItem && DrawPicture(dialog, s->controls, lParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) {
        // Cancelling goes through the flow and not straight to EndDialog, so that a waiting
        // request ends together with the dialog.
        s->flow.Cancel();
        return TRUE;
      }
      return s->Command(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

// ---- 1023 "Neues Kundenkonto einrichten".

struct AccountState {
  // This dialog has no picture. Its controls hold no bitmap, so DrawPicture returns false even for
  // a draw request with number 0.
  static constexpr int kPictureItem = 0;
  DialogControls controls;
  // The flow keeps a reference to the controls, so they are declared before it: members are built
  // in this order and destroyed in reverse.
  AccountFlow flow{Client(), controls};
  bool Command(HWND, int id) {
    if (id == IDOK) flow.Create();
    if (id == kAccountTerms) flow.TermsChanged();
    return id == IDOK || id == kAccountTerms;  // "AGB lesen" has nothing to show
  }
};

// ---- 1021 "Login".

struct LoginState {
  static constexpr int kPictureItem = kLoginPictureItem;
  DialogControls controls{ProgramPictureOfInterface(kLoginPicture)};
  LoginFlow flow{Client(), controls};
  bool Command(HWND dialog, int id) {
    if (id == IDOK) flow.Connect();
    if (id == kLoginNewAccount) {
      // The account state lives on this stack frame, which works because the call returns only
      // after the modal dialog has ended. The login dialog is its owner and stays open beneath it.
      AccountState account;
      ShowModalDialog(dialog, kAccountDialog, RequestDialogProc<AccountState>, reinterpret_cast<LPARAM>(&account));
    }
    return id == IDOK || id == kLoginNewAccount;  // "Lokales Spiel..." does nothing
  }
};

// ---- 1025 and 1026 "Privater Tisch": white, with transparent texts; nothing is read or stored.

INT_PTR CALLBACK PrivateTableProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // For the colour messages a dialog procedure returns the brush itself as its result, not
      // TRUE. wParam is the device context whose text settings are changed.
      return WhiteDialogColour(wParam);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// ---- 1022 "Tischauswahl".

struct TableChoiceState {
  DialogControls controls{kTableChoicePicture};
};

INT_PTR CALLBACK TableChoiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TableChoiceState* s = StateOf<TableChoiceState>(dialog, message, lParam);
  if (s == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      s->controls.Attach(dialog);
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_DRAWITEM:
      // All the table pictures, items 275 to 291, are drawn from the one bitmap in the state; the
      // item drawn decides its place.
      return wParam >= kTablePictureFirst && wParam <= kTablePictureLast && DrawPicture(dialog, s->controls, lParam);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          switch (ChooseTable(s->controls)) {
            case TableChoice::PrivateTable:
              ShowModalDialog(dialog, kPrivateTableDialog, PrivateTableProc, 0);
              break;
            case TableChoice::PlayerTable:
              ShowModalDialog(dialog, kPrivateTablePlayersDialog, PrivateTableProc, 0);
              break;
            case TableChoice::NotInThisVersion:
              ShowNoteAlert(kNotInThisVersionList, kNotInThisVersionItem);
              break;
            case TableChoice::Nothing:
              break;
          }
          // OK ends the table choice in every case, after the follow-up dialog or the note has
          // been closed, and also when nothing was chosen.
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          // Leaving the table choice with Cancel also gives up the connection to the club server;
          // OK leaves it alone.
          TheClubConnections().CloseClientConnection();
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

// ---- 1024 "Netzwerkeinstellungen".

struct NetworkState {
  DialogControls controls;
};

INT_PTR CALLBACK NetworkProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NetworkState* s = StateOf<NetworkState>(dialog, message, lParam);
  if (s == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      s->controls.Attach(dialog);
      OpenNetworkSettings(s->controls, TheClubSettings(), *GlobalSessionState);
      CenterWindowOnScreen(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // On success the settings already hold the new port, so the journal line below reports
          // the accepted value. After a refusal the dialog stays open for another try, and
          // DialogAccepted is left as it was.
          if (AcceptNetworkSettings(s->controls, TheClubSettings(), *GlobalSessionState)) {
            DialogAccepted = true;
            JournalLine("club network settings port " + std::to_string(TheClubSettings().port));
            EndDialog(dialog, IDOK);
          } else {
            JournalLine("club network settings refused the port");
          }
          return TRUE;
        case IDCANCEL:
          // Nothing has been written to the settings up to here, so Cancel needs no undo and only
          // records that the dialog was not accepted.
          DialogAccepted = false;
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case kNetworkUpdateCheck:
          UpdateCheckChanged(s->controls);
          return TRUE;
        case kNetworkCheckNow:
          MessageBeep(MB_OK);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

}  // namespace

void ShowLoginDialog(HWND owner) {
  // Building a LoginState dereferences both pointers, so without a running club client the
  // function has to leave before that.
  if (TheClubTransport() == nullptr || TheClubSession() == nullptr) return;
  ShowModalDialog(owner, kPrivateTableDialog, PrivateTableProc, 0);
  LoginState login;
  ShowModalDialog(owner, kLoginDialog, RequestDialogProc<LoginState>, reinterpret_cast<LPARAM>(&login));
  // The state outlives its window, so the flow can still be asked for the outcome. Any end without
  // success is journalled as "ended", whether by Cancel or otherwise.
  JournalLine(std::string("club login ") + (login.flow.Succeeded() ? "succeeded" : "ended") + " seat " +
              std::to_string(TheClubSession()->ownSeat));
  // Seat 0 counts as a seat; a negative number means none, and then the table choice is not
  // offered.
  if (login.flow.Succeeded() && TheClubSession()->ownSeat >= 0) {
    TableChoiceState choice;
    ShowModalDialog(owner, kTableChoiceDialog, TableChoiceProc, reinterpret_cast<LPARAM>(&choice));
  }
}

void ShowNetworkSettingsDialog(HWND owner) {
  // NetworkProc dereferences the global state both when filling the dialog and on OK, so it must
  // exist before the dialog opens.
  if (GlobalSessionState == nullptr) return;
  NetworkState state;
  ShowModalDialog(owner, kNetworkSettingsDialog, NetworkProc, reinterpret_cast<LPARAM>(&state));
}
