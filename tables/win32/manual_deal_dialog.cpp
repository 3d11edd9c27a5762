// The manual deal editor on Windows (dialog 1611): paints the editor's pane (the reduced card pictures,
// which the pane takes from the session and gives back when it goes), drags a card with an inverting
// frame, moves it at once on a double click, paints again when the program is activated, and hands the
// deal to the table on OK, whose view then replays it.
#include <windows.h>

#include <memory>
#include <string>

#include "engine/four_player_engine.h"
#include "frame/drawing_text.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/window_placement.h"
#include "games/doko/doko_table_controller.h"
#include "games/schaf/schaf_table_controller.h"
#include "games/skat/skat_table_controller.h"
#include "tables/manual_deal.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"
#include "tables/win32/extras_dialogs.h"
#include "tables/win32/game_window_slots.h"

namespace {

constexpr int kPageTextItems[4] = {1, 2, 3, 4};
constexpr int kOkTextItem = 6;
constexpr int kCancelTextItem = 7;
constexpr int kResetTextItem = 22;
// The first player's list opens this far below its box.
constexpr int kListDropHeight = 140;

struct DealDialog {
  // The editor lives while the dialog is open; it gives the card pictures back when it goes.
  std::unique_ptr<ManualDealView> editor;
  TableController* controller = nullptr;
  TableViewBase* view = nullptr;
  bool handedOver = false;
  // The drag of a card: the place it came from, where the press was, the frame drawn last.
  bool dragging = false;
  int dragPlace = 0;
  POINT dragStart{};
  RECT dragFrame{};
  bool frameShown = false;
  // The last press, for a double click the dialog class does not report.
  DWORD lastPressTime = 0;
  int lastPressPlace = 0;
};

SkatTableController* SkatTable(DealDialog& d) { return dynamic_cast<SkatTableController*>(d.controller); }
FourPlayerTableController* FourTable(DealDialog& d) { return dynamic_cast<FourPlayerTableController*>(d.controller); }

void InvertDragFrame(HWND dialog, DealDialog& d) {
  const HDC dc = GetDC(dialog);
  const int old = SetROP2(dc, R2_NOT);
  const HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (int inset = 0; inset < 2; ++inset)
    Rectangle(dc, d.dragFrame.left + inset, d.dragFrame.top + inset, d.dragFrame.right - inset,
              d.dragFrame.bottom - inset);
  SelectObject(dc, brush);
  SelectObject(dc, pen);
  SetROP2(dc, old);
  ReleaseDC(dialog, dc);
}

// The journal of the test that drives the program: each painting of the editor, whether it drew the cards
// and how many it placed in the hands.
void JournalPaint(const ManualDealView& e) {
  int placed = 0;
  for (int i = 0; i < e.cardCount; ++i) placed += e.handPlaces[i] != 0 ? 1 : 0;
  JournalLine("paint manual-deal pictures " + std::to_string(e.picturesLoaded ? 1 : 0) + " placed " +
              std::to_string(placed));
}

void Paint(HWND dialog, DealDialog& d) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(dialog, &ps);
  if (dc == nullptr) return;
  BeginOffscreenDrawing(dc);
  SelectAppPalette(dc);
  RECT client;
  GetClientRect(dialog, &client);
  FillRectWhite(ToRectRecord(client));
  d.editor->Paint(ToRectRecord(ps.rcPaint));
  EndOffscreenDrawing();
  EndPaint(dialog, &ps);
  d.frameShown = false;
  JournalPaint(*d.editor);
}

void PlaceControls(HWND dialog, const ManualDealView& editor) {
  const PointRecord client = editor.ClientSize();
  RECT frame{0, 0, client.h, client.v};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int controls[] = {kDealPageKaro,         kDealPageKaro + 1, kDealPageKaro + 2, kDealPageKaro + 3,
                          kDealFirstPlayerLabel, kDealFirstPlayer,  kDealOk,           kDealCancel,
                          kDealReset};
  for (int id : controls) {
    const HWND control = GetDlgItem(dialog, id);
    const RectRecord r = editor.ControlRect(id);
    if (r.right <= r.left) {
      ShowWindow(control, SW_HIDE);
      continue;
    }
    const int height = r.bottom - r.top + (id == kDealFirstPlayer ? kListDropHeight : 0);
    MoveWindow(control, r.left, r.top, r.right - r.left, height, FALSE);
    ShowWindow(control, SW_SHOW);
  }
}

// The editor opens where it was last (slot 12 of the game windows keeps its place), the first time centred.
void PlaceDialog(HWND dialog) {
  const RectRecord saved =
      GlobalSessionState != nullptr ? GlobalSessionState->windowRects[kManualDealSlot] : RectRecord{};
  const WindowPlacement place = PlacementFromSettings(saved, CurrentDrawingState().screen);
  if (!place.move) {
    CenterWindowOnScreen(dialog);
    return;
  }
  SetWindowPos(dialog, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool InitDialog(HWND dialog, DealDialog& d) {
  d.view = TableView();
  const int game = d.view != nullptr ? d.view->GetGameIndex() : 0;
  d.controller = FrameLink().ControllerOfGame(game);
  if (GlobalSessionState == nullptr || d.controller == nullptr) return false;
  SetDrawingPort(dialog);
  SetTextFont(kArialFont);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  std::uint8_t current[kDealEditorPlaces] = {};
  std::int16_t first = 0;
  d.editor = std::make_unique<ManualDealView>();
  if (SkatTableController* skat = SkatTable(d)) {
    d.editor->InitDeal(d.controller, GlobalSessionState, dialog, DealGame::Skat, 32, screenHeight, screenWidth);
    CurrentDealOf(*skat, current);
    first = FirstPlayerOf(*skat);
  } else if (FourPlayerTableController* four = FourTable(d)) {
    auto* doko = dynamic_cast<DokoTableController*>(four);
    FourPlayerEngine* engine = doko != nullptr ? doko->Engine() : nullptr;
    const bool schaf = dynamic_cast<SchafTableController*>(four) != nullptr;
    const std::int16_t perSeat = engine != nullptr ? engine->CardsPerHand() : (schaf ? 8 : 12);
    d.editor->InitDeal(d.controller, GlobalSessionState, dialog, schaf ? DealGame::Schafkopf : DealGame::Doppelkopf,
                       static_cast<std::int16_t>(4 * perSeat), screenHeight, screenWidth);
    CurrentDealOf(*four, current);
    first = FirstPlayerOf(*four);
  } else {
    return false;
  }
  ManualDealView& editor = *d.editor;
  editor.SetHands(current);
  for (int page = 0; page < 4; ++page) SetDlgItemListString(dialog, kDealPageKaro + page, kDealTextList, kPageTextItems[page]);
  SetDlgItemListString(dialog, kDealOk, kDealTextList, kOkTextItem);
  SetDlgItemListString(dialog, kDealCancel, kDealTextList, kCancelTextItem);
  SetDlgItemListString(dialog, kDealReset, kDealTextList, kResetTextItem);
  const HWND combo = GetDlgItem(dialog, kDealFirstPlayer);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int seat = 0; seat < editor.playerCount; ++seat) {
    std::string name;
    d.controller->GetSeatNameText(name, static_cast<std::int16_t>(seat));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(first), 0);
  PlaceControls(dialog, editor);
  PlaceDialog(dialog);
  GameWindowSlots.windows[kManualDealSlot] = dialog;
  return true;
}

void Move(HWND dialog, DealDialog& d, int from, int to, bool quick) {
  if (!d.editor->MoveCard(from, to, quick)) {
    if (quick) MessageBeep(MB_OK);
    return;
  }
  // A card that moved may uncover or cover its neighbours: the cards are painted again.
  InvalidateRect(dialog, nullptr, FALSE);
}

void Press(HWND dialog, DealDialog& d, POINT p, bool doubleClick) {
  const int place = d.editor->HitTestPlace(p.y, p.x, true);
  const DWORD now = GetMessageTime();
  const bool quick = doubleClick || (place != 0 && place == d.lastPressPlace &&
                                     now - d.lastPressTime <= GetDoubleClickTime());
  d.lastPressPlace = quick ? 0 : place;
  d.lastPressTime = now;
  if (place == 0) return;
  if (quick) {
    Move(dialog, d, place, place, true);
    return;
  }
  d.dragging = true;
  d.dragPlace = place;
  d.dragStart = p;
  d.dragFrame = ToRect(d.editor->RectOf(place));
  SetCapture(dialog);
  InvertDragFrame(dialog, d);
  d.frameShown = true;
}

void Drag(HWND dialog, DealDialog& d, POINT p) {
  if (!d.dragging) return;
  if (d.frameShown) InvertDragFrame(dialog, d);
  RECT r = ToRect(d.editor->RectOf(d.dragPlace));
  OffsetRect(&r, p.x - d.dragStart.x, p.y - d.dragStart.y);
  d.dragFrame = r;
  InvertDragFrame(dialog, d);
  d.frameShown = true;
}

void Release(HWND dialog, DealDialog& d, POINT p) {
  if (!d.dragging) return;
  if (d.frameShown) InvertDragFrame(dialog, d);
  d.frameShown = false;
  d.dragging = false;
  ReleaseCapture();
  const int target = d.editor->HitTestPlace(p.y, p.x, false);
  if (target != 0 && target != d.dragPlace) Move(dialog, d, d.dragPlace, target, false);
}

bool HandOver(HWND dialog, DealDialog& d) {
  if (!d.editor->IsDealComplete()) {
    // The player's distribution stays: the dialog stays open to finish it.
    ShowStopAlertFor(dialog, kDealTextList, kDealIncompleteItem);
    return false;
  }
  const auto first = static_cast<std::int16_t>(SendDlgItemMessageA(dialog, kDealFirstPlayer, CB_GETCURSEL, 0, 0));
  bool done = false;
  if (SkatTableController* skat = SkatTable(d)) done = HandOverDeal(*d.editor, *skat, first < 0 ? 0 : first);
  if (FourPlayerTableController* four = FourTable(d)) done = HandOverDeal(*d.editor, *four, first < 0 ? 0 : first);
  d.handedOver = done;
  return true;
}

POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

INT_PTR CALLBACK ManualDealProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    if (!InitDialog(dialog, *reinterpret_cast<DealDialog*>(lParam))) EndDialog(dialog, 0);
    return TRUE;
  }
  auto* d = reinterpret_cast<DealDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (d == nullptr || d->editor == nullptr) return FALSE;
  switch (message) {
    case WM_PAINT:
      Paint(dialog, *d);
      return TRUE;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return WhiteDialogColour(wParam);
    case WM_ACTIVATEAPP:
      // Back from another program: whatever it left on the dialog is painted over.
      d->editor->ActivateApp(wParam != 0);
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(dialog, *d, PointOf(lParam), message == WM_LBUTTONDBLCLK);
      return TRUE;
    case WM_MOUSEMOVE:
      Drag(dialog, *d, PointOf(lParam));
      return TRUE;
    case WM_LBUTTONUP:
      Release(dialog, *d, PointOf(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kDealPageKaro && id < kDealPageKaro + 4) {
        d->editor->SetPage(static_cast<std::int16_t>(id - kDealPageKaro));
        InvalidateRect(dialog, nullptr, FALSE);
        return TRUE;
      }
      switch (id) {
        case kDealReset:
          d->editor->FillDeck();
          InvalidateRect(dialog, nullptr, FALSE);
          return TRUE;
        case IDOK:
        case kDealOk:
          if (HandOver(dialog, *d)) EndDialog(dialog, kDealOk);
          return TRUE;
        case IDCANCEL:
        case kDealCancel:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_DESTROY:
      // Its place is kept for the next time, and the slot is empty again; the editor goes with the dialog
      // and gives the card pictures back.
      SaveWindowPlacement(dialog, kManualDealSlot);
      ReleasePortWindow(dialog);
      if (GameWindowSlots.windows[kManualDealSlot] == dialog) ClearGameWindowSlot(kManualDealSlot);
      d->editor.reset();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowManualDealDialog() {
  HWND owner = GamePanel();
  DealDialog d;
  ShowModalDialog(owner != nullptr ? owner : GetActiveWindow(), kManualDealDialog, ManualDealProc,
                  reinterpret_cast<LPARAM>(&d));
  if (GlobalSessionState != nullptr) GlobalSessionState->Apply();
  if (d.handedOver && d.view != nullptr && TableView() == d.view) {
    FrameLink().Journal("manual deal");
    d.view->ReplayGame(false);
  }
}
