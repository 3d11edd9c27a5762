/*
 * Runs the four dialogs of the pub: the thirst or hunger warning, the cemetery, the restaurant and
 * the entrance. Each dialog has a state object that owns its pictures; Attach ties it to the
 * window, and the procedure fetches it again for each message. The three modal dialogs keep their
 * state on the opener's stack, while the warning is modeless and frees its own. The rules of
 * ordering and of admission lie in other modules: the procedures here copy the form from the
 * controls, let those modules work on it and write it back. Openers stop running films first, and
 * a dialog that took over the film window is followed by giving it back to the main window.
 */
#include "tables/win32/pub_dialogs.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "club/game_session_link.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/rooms.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/main_window.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/window_values.h"
#include "resources/pub_dialog_ids.h"
#include "tables/entrance_dialog.h"
#include "tables/pane_toolbox.h"
#include "tables/restaurant_dialog.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"
#include "tables/win32/dialog_form_win32.h"
#include "tables/win32/game_window_slots.h"
#include "tables/world_panel.h"
#include "world/cemetery.h"
#include "world/room_requirements.h"

namespace {

constexpr int kPubList = 1400;
constexpr int kThirstText = 50;
constexpr int kHungerText = 51;
constexpr int kNoText = 49;
constexpr int kDeadAgainNote = 204;
constexpr int kStoryOffQuestion = 205;

constexpr int kHeadShakingFilm = 49;
constexpr int kFistFilm = 48;
constexpr std::int32_t kFistWait = 90;
constexpr std::int32_t kFistShownWait = 400;
// Messages from WM_APP upwards are free for a program's own use, so this one cannot be mistaken
// for a message of Windows or of a control.
constexpr UINT kStartCemeteryFilm = WM_APP + 1;
// The entrance's answers as the dialog ends (a dialog that cannot be shown answers -1 itself).
constexpr INT_PTR kEntered = 100;
constexpr INT_PTR kThrownOut = 101;

constexpr COLORREF kStaticGrey = RGB(239, 239, 239);

// A picture of the pub ('PICT' by number from the scene library), loaded with its dialog and released
// with it.
class PubPicture {
 public:
  // The handle may be null when the picture cannot be loaded; the drawing methods then do nothing
  // and Size gives 0 by 0, so the dialog still works without it.
  explicit PubPicture(int id) : picture_(Toolbox().LoadPicture(id)) {}
  ~PubPicture() {
    if (picture_ != nullptr) Toolbox().ReleasePicture(picture_);
  }
  // The destructor releases the handle, so a copy would release the same picture twice.
  PubPicture(const PubPicture&) = delete;
  PubPicture& operator=(const PubPicture&) = delete;
  HBITMAP Bitmap() const { return static_cast<HBITMAP>(picture_); }
  SIZE Size() const {
    BITMAP b{};
    if (picture_ == nullptr || GetObjectA(Bitmap(), sizeof b, &b) == 0) return {0, 0};
    return {b.bmWidth, b.bmHeight};
  }
  void Draw(HDC context, int x, int y) const {
    if (picture_ == nullptr) return;
    // The palette is selected before the bitmap is drawn, since on a palette display the colours
    // are matched through the palette the context holds at that moment.
    SelectAppPalette(context);
    DrawBitmapAt(context, Bitmap(), x, y);
  }
  void DrawIn(HDC context, const RECT& rect) const {
    if (picture_ == nullptr) return;
    SelectAppPalette(context);
    DrawBitmapStretched(context, Bitmap(), rect);
  }

 private:
  PictureHandle picture_;
};

std::string Currency() {
  return GlobalSchafSettings != nullptr ? std::string(GlobalSchafSettings->currencyName) : std::string();
}

INT_PTR WhiteBackground(WPARAM wParam) {
  SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
  // For the WM_CTLCOLOR messages a dialog procedure returns the brush itself as its result. A
  // stock brush belongs to the system and need not be deleted.
  return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

RECT ItemRect(HWND dialog, int item) {
  RECT r{};
  const HWND control = GetDlgItem(dialog, item);
  // A control that does not exist gives an empty rectangle at 0, 0.
  if (control == nullptr) return r;
  GetWindowRect(control, &r);
  // A RECT is two points in a row, hence the count of 2: both corners go from screen to dialog
  // coordinates in one call.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// One of a dialog's two picture buttons on white: the first picture for the first button, else the second.
bool DrawPictureButton(LPARAM lParam, UINT first, const PubPicture& firstPicture, const PubPicture& secondPicture) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item == nullptr) return false;
  // White comes first, so that a picture that failed to load leaves a white field and not the
  // button's old contents.
  FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  (item->CtlID == first ? firstPicture : secondPicture).DrawIn(item->hDC, item->rcItem);
  return true;
}

// A dialog's state handed over at its opening: kept with the window, and the dialog centred on the screen.
template <class State>
State* Attach(HWND dialog, LPARAM lParam) {
  // Until this is set the window's value is 0. Windows sends some messages before WM_INITDIALOG,
  // which is why the procedures test their state for null.
  SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  CenterWindowOnScreen(dialog);
  return reinterpret_cast<State*>(lParam);
}

// Buttons and static pictures both report a click here. Other notifications, such as a change of
// focus or a double click on a static control, are not taken for one.
bool IsClick(WPARAM wParam) { return HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == STN_CLICKED; }

// ---- 1604 "Leib und Seele" ----

// The warning stands beside the table without taking its input: the table keeps the keyboard and its clicks
// (a card clicked while the warning is up is played), the warning waits until a menu that is open closed, and
// "OK", "Abbrechen", a click on its text or Esc (which it takes before the boss key) answer it. One at a time.
struct BodyAndSoulState {
  bool foodLow = false;
  PubPicture food{1400};
  PubPicture drink{1401};
};

// The warning now open, or null. ShowDueWarning sets it and WM_DESTROY clears it, however the
// window came to be closed.
HWND g_warning = nullptr;
// The warning that waits for a menu to close: whether it is due, and its cause.
bool g_warningDue = false;
bool g_warningFoodLow = false;

// Where the warning stands: in the top right corner of the main window, over the pub's side picture, away
// from the cards and the trick.
void PlaceWarning(HWND dialog) {
  // With the corner at screen x 1000 and a warning 300 wide, x becomes 1000 - 300 - 8 = 692. With
  // the corner at 200 the sum would be -108, so the warning is held at 0, the left edge of the
  // primary screen.
  RECT client{}, own{};
  if (MainWindow == nullptr || !GetClientRect(MainWindow, &client) || !GetWindowRect(dialog, &own)) return;
  POINT corner{client.right, client.top};
  ClientToScreen(MainWindow, &corner);
  constexpr int kMargin = 8;
  const int x = std::max<int>(0, corner.x - (own.right - own.left) - kMargin);
  // Below the play time, which stands in that corner too.
  constexpr int kBelowPlayTime = 28;
  SetWindowPos(dialog, nullptr, x, corner.y + kBelowPlayTime, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK BodyAndSoulProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BodyAndSoulState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      state = Attach<BodyAndSoulState>(dialog, lParam);
      SetDlgItemTextA(dialog, IDC_BODY_TEXT,
                      LoadListString(kPubList, state->foodLow ? kHungerText : kThirstText).c_str());
      // No focus of its own: the table keeps the keyboard.
      return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return WhiteBackground(wParam);
    case WM_DRAWITEM:
      return state != nullptr && DrawPictureButton(lParam, IDC_BODY_FOOD_PICTURE, state->food, state->drink);
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL ||
          (LOWORD(wParam) == IDC_BODY_TEXT && IsClick(wParam))) {
        JournalLine("pub warning answered");
        // A modeless dialog must be ended with DestroyWindow; EndDialog would only hide it, and
        // the state would not be freed.
        DestroyWindow(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // The shared handle and the Esc key's target are given up only by the window that is
      // registered as the warning, so another one going away cannot take them from it.
      if (dialog == g_warning) {
        g_warning = nullptr;
        SetEscapeAnsweredWindow(nullptr);
      }
      RemoveModelessDialog(dialog);
      return FALSE;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the last message a window gets, after its child controls are gone, so no
      // later drawing can ask for the pictures freed here.
      delete state;
      SetWindowLongPtrA(dialog, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowDueWarning() {
  if (!g_warningDue) return;
  // The flag is taken back before anything else, so a second call for the same request returns at
  // once and does not open the warning again.
  g_warningDue = false;
  // An older warning is replaced, not kept beside the new one. Its WM_DESTROY runs inside this
  // call, so g_warning is already null when the new dialog is made.
  if (g_warning != nullptr && IsWindow(g_warning)) DestroyWindow(g_warning);
  // On the heap, because this function returns while the dialog is still open; BodyAndSoulProc
  // deletes it in WM_NCDESTROY.
  auto* state = new BodyAndSoulState;
  state->foodLow = g_warningFoodLow;
  const HWND dialog = CreateDialogParamA(InstanceHandle, MAKEINTRESOURCEA(IDD_PUB_BODY_AND_SOUL), MainWindow,
                                         BodyAndSoulProc, reinterpret_cast<LPARAM>(state));
  if (dialog == nullptr) {
    delete state;
    return;
  }
  g_warning = dialog;
  // The message loop has to know the window to give it dialog keys; WM_DESTROY takes it off again.
  AddModelessDialog(dialog);
  SetEscapeAnsweredWindow(dialog);
  PlaceWarning(dialog);
  JournalLine(std::string("pub warning ") + (state->foodLow ? "hunger" : "thirst"));
  // Above the table and whatever box is open over it, without taking the input from it.
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// ---- 1602 "Friedhof" ----

struct CemeteryState {
  int kind = 0;
  bool filmShown = false;
  PubPicture grave{1409};
  PubPicture inscription{EnglishInterface ? 1411 : 1410};
};

void CloseCemetery(HWND dialog, int result) {
  // The films are stopped while the dialog they play in still exists.
  StopAllFilms();
  EndDialog(dialog, result);
}

INT_PTR CALLBACK CemeteryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<CemeteryState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      Attach<CemeteryState>(dialog, lParam);
      // From here the films play in this dialog. WM_DESTROY detaches it, and ShowCemeteryDialog
      // then attaches the main window again.
      World().AttachMovieWindow(dialog);
      // The film starts once the dialog shows; a paint during the film must not start it again.
      PostMessageA(dialog, kStartCemeteryFilm, 0, 0);
      return TRUE;
    case kStartCemeteryFilm:
      if (state != nullptr && !state->filmShown) {
        // A dialog without WS_VISIBLE is shown only once its queue is empty: shown and painted here, so
        // that the film plays over the grave.
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        // Set before the film, so that a second start message handled meanwhile is ignored.
        // UpdateWindow has just painted the grave without its inscription; the invalidation after
        // the film paints both.
        state->filmShown = true;
        World().PlayEventFilm(dialog, CemeteryFilmCategory(state->kind), -1, -1, -1, true, true);
        InvalidateRect(dialog, nullptr, FALSE);
      }
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(dialog, &paint);
      if (state != nullptr) {
        state->grave.Draw(context, 0, 0);
        // The English inscription is a picture of its own and has its own position on the grave.
        if (state->filmShown) state->inscription.Draw(context, EnglishInterface ? 195 : 227, EnglishInterface ? 135 : 136);
      }
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        CloseCemetery(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      World().DetachMovieWindow();
      return FALSE;
    default:
      return FALSE;
  }
}

// ---- 1600 "Restaurant" ----

struct RestaurantState {
  DialogForm form;
  RestaurantShown shown;
  std::string currency = Currency();
  PubPicture drinks{1406};
  PubPicture meals{1407};
};

// OK, or the drinks' picture: what was chosen is paid and served; what the money cannot pay is told, and
// the dialog stays for another choice.
bool Order(HWND dialog, RestaurantState& state) {
  // The controls may have changed since the form was last read, so they are read again before
  // anything is paid.
  ReadForm(dialog, state.form);
  state.shown = {};
  UpdateRestaurantDetails(state.form, state.currency, state.shown);
  const RestaurantOrder order = OrderFromRestaurant(state.form, CurrentBodyGauge);
  if (GlobalSessionState != nullptr) {
    const SessionState& s = *GlobalSessionState;
    // Written after the order, so money, drink and food are the values it left behind.
    JournalLine("pub restaurant drink " + std::to_string(order.drinkServed) + " meal " +
                std::to_string(order.mealServed) + " unpaid " + std::to_string(order.unpaid) + " money " +
                std::to_string(s.moneyTenths) + "." + std::to_string(s.moneyCents) + " drink " +
                std::to_string(s.drinkLevel) + " food " + std::to_string(s.foodLevel));
    UpdateRestaurantStatus(state.form, s, state.currency);
  }
  // The controls are written again only when something was left unpaid, since the player then
  // needs the current details for another choice.
  if (order.unpaid) {
    UpdateRestaurantDetails(state.form, state.currency, state.shown);
    WriteForm(dialog, state.form);
  }
  // True lets RestaurantProc end the dialog; false keeps it open.
  return RestaurantClosesAfter(order, dialog);
}

INT_PTR CALLBACK RestaurantProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<RestaurantState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      state = Attach<RestaurantState>(dialog, lParam);
      // Without a session the form stays empty; the two calls below still run on it.
      if (GlobalSessionState != nullptr) state->form = ShowRestaurant(*GlobalSessionState, state->currency, state->shown);
      FillFormLists(dialog, state->form);
      WriteForm(dialog, state->form);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return WhiteBackground(wParam);
    case WM_DRAWITEM:
      return state != nullptr && DrawPictureButton(lParam, IDC_REST_DRINK_PICTURE, state->drinks, state->meals);
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (state == nullptr) return FALSE;
      // A click on the drinks' picture orders the whole form, the meal included, just as OK does.
      if (id == IDOK || (id == IDC_REST_DRINK_PICTURE && IsClick(wParam))) {
        if (Order(dialog, *state)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      if ((id == IDC_REST_DRINKS || id == IDC_REST_MEALS) && HIWORD(wParam) == CBN_SELCHANGE) {
        // Another drink or meal changes the details shown, so the form makes a full round: read
        // from the controls, updated, written back. Nothing is ordered yet.
        ReadForm(dialog, state->form);
        UpdateRestaurantDetails(state->form, state->currency, state->shown);
        WriteForm(dialog, state->form);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

// ---- 1601 "Eintritt" ----

struct EntranceState {
  explicit EntranceState(const EntranceContext& context) : logic(context) {}
  EntranceDialog logic;
  DialogForm form;
  TableViewBase* view = nullptr;
  int roomType = 0;
  bool rich = false;      // the money picture shows enough money
  bool refused = false;   // the doorman says "Nein"
  bool writing = false;   // the form is being copied to the controls: their notifications are not the player's
  PubPicture door{1480};
  PubPicture doorman{1481};
  PubPicture poor{1482};
  PubPicture wealthy{1483};
  PubPicture answer{1484};
  PubPicture fist{1485};
  // WM_CTLCOLORSTATIC hands out this brush at each painting, so it must live as long as the
  // dialog. The state belongs to ShowEntranceDialog, which outlives the window, and the destructor
  // deletes the brush.
  HBRUSH grey = CreateSolidBrush(kStaticGrey);
  ~EntranceState() { DeleteObject(grey); }
};

// The pictures beside the door: the money at the top, the doorman below it to the right.
RECT MoneyPlace(HWND dialog, const EntranceState& state) {
  // With the door's right edge at 200 and a money picture of 180 by 90, the place runs from 208, 4
  // to 388, 94. It is measured by the poor picture for both, so it does not shift when the other
  // one is shown.
  const RECT door = ItemRect(dialog, IDC_ENTRY_PICTURE);
  const SIZE size = state.poor.Size();
  return {door.right + 8, 4, door.right + 8 + size.cx, 4 + size.cy};
}

void DrawMoney(HDC context, HWND dialog, const EntranceState& state) {
  const RECT money = MoneyPlace(dialog, state);
  (state.rich ? state.wealthy : state.poor).Draw(context, money.left, money.top);
}

void PaintEntrance(HWND dialog, HDC context, const EntranceState& state) {
  const RECT door = ItemRect(dialog, IDC_ENTRY_PICTURE);
  const RECT money = MoneyPlace(dialog, state);
  const SIZE man = state.doorman.Size();
  // The doorman starts where the money ends and stands on the door's lower edge: with that edge at
  // 300 and a height of 220 he is drawn from y 80.
  state.doorman.Draw(context, money.right, door.bottom - man.cy);
  DrawMoney(context, dialog, state);
  if (!state.refused) return;
  const int left = money.left + 190, top = 40;
  state.answer.Draw(context, left, top);
  const SIZE bubble = state.answer.Size();
  // A negative height asks for characters 12 units high, without the font's internal leading.
  const HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  const HGDIOBJ old = SelectObject(context, font);
  SetBkMode(context, TRANSPARENT);
  // The text is set against the lower edge of this rectangle, which ends 12 pixels above the
  // bubble's own.
  RECT text{left, top, left + bubble.cx, top + bubble.cy - 12};
  DrawTextA(context, LoadListString(kPubList, kNoText).c_str(), -1, &text, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
  // A font must not be deleted while a context holds it, so the old one goes back first.
  SelectObject(context, old);
  DeleteObject(font);
}

void RefreshMoneyPicture(HWND dialog, EntranceState& state) {
  const bool rich = state.logic.MoneyReachesMinimum();
  // Only crossing the minimum changes the picture; other changes cause no repaint.
  if (rich == state.rich) return;
  state.rich = rich;
  const RECT money = MoneyPlace(dialog, state);
  InvalidateRect(dialog, &money, TRUE);
}

// Thrown out: the fist, over the money.
void FistScene(HWND dialog, EntranceState& state) {
  // The scene draws straight to the window, because it should appear at once and not wait for
  // WM_PAINT. The money covers what the film left, and after a pause the fist is laid over it.
  World().PlayEventFilm(dialog, kFistFilm, -1, -1, -1, true, true);
  HDC context = GetDC(dialog);
  DrawMoney(context, dialog, state);
  ReleaseDC(dialog, context);
  WaitTicksWithMessages(kFistWait);
  const RECT money = MoneyPlace(dialog, state);
  const SIZE size = state.fist.Size();
  context = GetDC(dialog);
  // Centred on the money: between 208 and 388 a fist 100 wide starts at (208 + 388 - 100) / 2 =
  // 248.
  state.fist.Draw(context, (money.left + money.right - size.cx) / 2, (money.top + money.bottom - size.cy) / 2);
  ReleaseDC(dialog, context);
  WaitTicksWithMessages(kFistShownWait);
}

void WriteEntrance(HWND dialog, EntranceState& state) {
  // Setting an edit field's text sends EN_CHANGE at once, inside WriteForm, so the flag covers
  // exactly those notifications. It is a plain flag and no counter: calling this within another
  // section that has set it would clear it too early.
  state.writing = true;
  WriteForm(dialog, state.form);
  state.writing = false;
}

void Enter(HWND dialog, EntranceState& state) {
  ReadForm(dialog, state.form);
  const EntranceStep step = state.logic.Enter(state.form);
  // The logic may have changed the form, so it is written back before the step is acted on,
  // whichever step it is.
  WriteEntrance(dialog, state);
  JournalLine("pub entrance step " + std::to_string(static_cast<int>(step)) + " refusals " +
              std::to_string(state.logic.refusals));
  switch (step) {
    case EntranceStep::Stay:
      break;
    case EntranceStep::Refused:
      World().PlayEventFilm(dialog, kHeadShakingFilm, -1, -1, -1, true, true);
      // Nothing takes this back, so the answer bubble is part of every later painting until the
      // dialog closes. It is set after the film and appears with the repaint below.
      state.refused = true;
      InvalidateRect(dialog, nullptr, FALSE);
      break;
    case EntranceStep::ThrownOut:
      // The film and the pauses come before the dialog ends. Disabled buttons keep a click from
      // entering once more or from ending the dialog with the result of a cancel.
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
      FistScene(dialog, state);
      EndDialog(dialog, kThrownOut);
      break;
    case EntranceStep::Entered:
      EndDialog(dialog, kEntered);
      break;
  }
}

INT_PTR CALLBACK EntranceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<EntranceState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      state = Attach<EntranceState>(dialog, lParam);
      state->logic.SetMessageOwner(dialog);
      state->form = state->logic.Open();
      // Set directly and not through RefreshMoneyPicture: nothing has been painted yet, so there
      // is nothing to repaint.
      state->rich = state->logic.MoneyReachesMinimum();
      FillFormLists(dialog, state->form);
      WriteEntrance(dialog, *state);
      // The limit of 12 characters holds for what the player types; text the program sets is not
      // cut by it.
      for (int edit : {IDC_ENTRY_GAMES, IDC_ENTRY_PLAYERS, IDC_ENTRY_STAKE})
        SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, 12, 0);
      World().AttachMovieWindow(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(dialog, &paint);
      if (state != nullptr) PaintEntrance(dialog, context, *state);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (state == nullptr || item == nullptr) return FALSE;
      // The control's number is not looked at: any owner-drawn control of this dialog gets the
      // door.
      state->door.DrawIn(item->hDC, item->rcItem);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      if (state == nullptr) return FALSE;
      // The text background has the brush's colour, so the letters do not stand in boxes of
      // another shade.
      SetBkColor(reinterpret_cast<HDC>(wParam), kStaticGrey);
      return reinterpret_cast<INT_PTR>(state->grey);
    case WM_COMMAND: {
      if (state == nullptr) return FALSE;
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          Enter(dialog, *state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_ENTRY_RULES:
          if (!IsClick(wParam)) return FALSE;
          FrameLink().ShowRulesDialog(state->view != nullptr ? state->view->window : nullptr, PubGameNumber,
                                      state->roomType);
          // Once the rules dialog has closed, the logic adapts the form to the rules as they now
          // stand. The money picture is checked too, as the minimum may be another one.
          ReadForm(dialog, state->form);
          state->logic.AfterRules(state->form);
          WriteEntrance(dialog, *state);
          RefreshMoneyPicture(dialog, *state);
          return TRUE;
        case IDC_ENTRY_GAMES:
        case IDC_ENTRY_PLAYERS:
        case IDC_ENTRY_STAKE:
          // EN_CHANGE comes with each change of the text, so the logic follows the typing. Without
          // the test of the flag, WriteEntrance below would lead back here through its own
          // changes.
          if (HIWORD(wParam) != EN_CHANGE || state->writing) return FALSE;
          ReadForm(dialog, state->form);
          state->logic.Command(state->form, id);
          WriteEntrance(dialog, *state);
          return TRUE;
        default: {
          if (state->writing) return FALSE;
          // ApplyFormChange may write to the controls too, so their notifications are shut out
          // until it returns. The flag is set by hand because WriteEntrance would clear it.
          state->writing = true;
          const INT_PTR handled = ApplyFormChange(dialog, state->form, wParam,
                                                  [state](DialogForm& form, int control) {
                                                    state->logic.Command(form, control);
                                                  });
          state->writing = false;
          RefreshMoneyPicture(dialog, *state);
          return handled;
        }
      }
    }
    default:
      return FALSE;
  }
}

}  // namespace

bool PubDialogsWorld::ShowRestaurantDialog(SessionState*) {
  // A film still running would go on beside the dialog.
  StopAllFilms();
  RestaurantState state;
  ShowModalDialog(MainWindow, IDD_PUB_RESTAURANT, RestaurantProc, reinterpret_cast<LPARAM>(&state));
  // The answer is true after an order and after a cancel alike.
  return true;
}

void PubDialogsWorld::ShowCemeteryDialog(int, int kind) {
  if (GlobalSessionState == nullptr) return;
  {
    // The inner block releases the grave pictures as soon as the dialog has closed, before the
    // note and the question appear.
    CemeteryState state;
    state.kind = kind;
    ShowModalDialog(MainWindow, IDD_PUB_CEMETERY, CemeteryProc, reinterpret_cast<LPARAM>(&state));
  }
  World().AttachMovieWindow(MainWindow);
  SessionState& s = *GlobalSessionState;
  // The visit is booked after the dialog, whichever button closed it, and the result says whether
  // the player is to be asked about leaving the story mode.
  const bool askStory = BookCemeteryVisit(s, kind);
  JournalLine("pub cemetery " + std::to_string(kind) + " deaths " + std::to_string(s.deaths));
  if (!askStory) return;
  ShowNoteAlert(kPubList, kDeadAgainNote);
  // Cancel leaves the story mode on; the visit stays booked.
  if (!AskOkCancel(kPubList, kStoryOffQuestion)) return;
  SwitchStoryOff(s);
  JournalLine("pub story off");
  // A plain table, as a settings restart makes it; the frame starts it once its caller has returned.
  FrameLink().ApplyChangedSettings(false, false, false, true);
}

void PubDialogsWorld::ShowBodyAndSoulDialog(int roomType, bool foodLow) {
  if (roomType >= 5 && roomType <= 8) return;
  StopAllFilms();
  // Only the latest request is kept: if thirst and then hunger are reported while a menu is open,
  // one warning appears and it speaks of hunger.
  g_warningDue = true;
  g_warningFoodLow = foodLow;
  // Not over an open menu: it comes once the menu closed.
  RunWhenNoMenuIsOpen(ShowDueWarning);
}

void PubDialogsWorld::CloseSecondaryWindows() { FrameLink().CloseAllSecondaryWindows(); }

std::int32_t PubDialogsWorld::PubRoomKind() {
  // 0 stands for no pub room, both outside the story mode and without a table.
  if (!StoryMode) return 0;
  TableViewBase* view = TableView();
  return view != nullptr ? view->GetRoomType() : 0;
}

void InstallPubDialogs() {
  // Static, because the installed pointer is used long after this function has returned.
  static PubDialogsWorld world;
  InstallPubWorld(&world);
}

std::int16_t ShowEntranceDialog(int roomType, TableViewBase* view) {
  // Without a session or a view the answer is the same as for a cancel.
  if (GlobalSessionState == nullptr || view == nullptr) return 0;
  StopAllFilms();
  EntranceContext context;
  context.session = GlobalSessionState;
  context.doko = GlobalDokoSettings;
  context.schaf = GlobalSchafSettings;
  context.rooms = GlobalRoomManager;
  context.view = view;
  context.game = PubGameNumber;
  context.roomType = roomType;
  // The logic gets all it needs through this context, so it does not have to reach for the global
  // settings or the session link itself.
  context.sessionsPlayable = TheGameSession().PlaysSessionAtPlayersTable();
  context.requestedMode = RequestedPubSessionMode(PubGameNumber);
  context.currency = Currency();
  EntranceState state(context);
  state.view = view;
  state.roomType = roomType;
  const INT_PTR result =
      ShowModalDialog(MainWindow, IDD_PUB_ENTRANCE, EntranceProc, reinterpret_cast<LPARAM>(&state));
  World().AttachMovieWindow(MainWindow);
  // 100 becomes 1 and 101 becomes -1. The rest becomes 0, so the -1 of a dialog that could not be
  // shown is not taken for being thrown out.
  return static_cast<std::int16_t>(result == kEntered ? 1 : result == kThrownOut ? -1 : 0);
}
