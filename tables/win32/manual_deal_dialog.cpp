// The manual deal editor on Windows (dialog 1611): draws the editor's places with the reduced card
// pictures, drags a card with an inverting frame, moves it at once on a double click, and hands the deal
// to the table on OK, whose view then replays it.
#include <windows.h>

#include <string>

#include "engine/four_player_engine.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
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
constexpr int kControlTop = 3;
constexpr int kControlHeight = 21;
constexpr int kButtonWidth = 80;

struct DealDialog {
  ManualDealView editor;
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
  HFONT nameFont = nullptr;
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

void DrawPlace(HDC dc, const DealDialog& d, int place) {
  const RectRecord r = d.editor.RectOf(place);
  const std::uint8_t card = d.editor.CardAt(place);
  const RECT rect = ToRect(r);
  CardPictureHandle picture = nullptr;
  if (card != 0 && GlobalSessionState != nullptr) picture = GlobalSessionState->CardPictureC(d.editor.PictureOf(card));
  if (picture != nullptr) {
    DrawBitmapStretched(dc, static_cast<HBITMAP>(picture), rect);
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  } else {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
}

void Paint(HWND dialog, DealDialog& d) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(dialog, &ps);
  RECT client;
  GetClientRect(dialog, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectAppPalette(dc);
  const ManualDealView& e = d.editor;
  for (int i = 0; i < e.cardCount; ++i)
    if (e.IsDeckPlaceShown(i)) DrawPlace(dc, d, kFirstDeckPlace + i);
  // Names, then the hands in place order (a later card covers the one before where they close up).
  const HGDIOBJ oldFont = SelectObject(dc, d.nameFont);
  SetBkMode(dc, TRANSPARENT);
  for (int seat = 0; seat < e.playerCount; ++seat) {
    std::string name;
    if (d.controller != nullptr) d.controller->GetSeatNameText(name, static_cast<std::int16_t>(seat));
    const PointRecord at = e.SeatNamePoint(seat);
    TextOutA(dc, at.h, at.v, name.c_str(), static_cast<int>(name.size()));
  }
  if (e.game == DealGame::Skat) {
    const PointRecord at = e.SkatLabelPoint();
    TextOutA(dc, at.h, at.v, "Skat", 4);
  }
  SelectObject(dc, oldFont);
  for (int i = 0; i < e.cardCount; ++i) DrawPlace(dc, d, kFirstHandPlace + i);
  EndPaint(dialog, &ps);
  d.frameShown = false;
}

void PlaceControls(HWND dialog, DealDialog& d) {
  const PointRecord client = d.editor.ClientSize();
  RECT frame{0, 0, client.h, client.v};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Above the cards the pages (none when the whole deck is shown) and the first player; OK, Abbrechen and
  // Reset at the right edge beside the deck.
  int x = 5;
  for (int page = 0; page < 4; ++page) {
    MoveWindow(GetDlgItem(dialog, kDealPageKaro + page), x, kControlTop, 52, kControlHeight, FALSE);
    ShowWindow(GetDlgItem(dialog, kDealPageKaro + page), d.editor.largeLayout ? SW_HIDE : SW_SHOW);
    if (!d.editor.largeLayout) x += 56;
  }
  MoveWindow(GetDlgItem(dialog, kDealFirstPlayerLabel), x + 8, kControlTop + 4, 78, 16, FALSE);
  MoveWindow(GetDlgItem(dialog, kDealFirstPlayer), x + 88, kControlTop, 130, 160, FALSE);
  const int buttons[3] = {kDealOk, kDealCancel, kDealReset};
  for (int i = 0; i < 3; ++i) {
    const RectRecord r = d.editor.ButtonRect(i, kButtonWidth, kControlHeight);
    MoveWindow(GetDlgItem(dialog, buttons[i]), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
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
  SessionState& session = *GlobalSessionState;
  if (session.CardPictureC(1) == nullptr) session.LoadAllCardPictures();
  RectRecord card{};
  session.CardSizeC(card);
  if (card.right - card.left <= 0) card = RectRecord{0, 0, 76, 60};
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  std::uint8_t current[kDealEditorPlaces] = {};
  std::int16_t first = 0;
  if (SkatTableController* skat = SkatTable(d)) {
    d.editor.InitDeal(DealGame::Skat, 32, card.right - card.left, card.bottom - card.top, screenHeight, screenWidth);
    CurrentDealOf(*skat, current);
    first = FirstPlayerOf(*skat);
  } else if (FourPlayerTableController* four = FourTable(d)) {
    auto* doko = dynamic_cast<DokoTableController*>(four);
    FourPlayerEngine* engine = doko != nullptr ? doko->Engine() : nullptr;
    const bool schaf = dynamic_cast<SchafTableController*>(four) != nullptr;
    const std::int16_t perSeat = engine != nullptr ? engine->CardsPerHand() : (schaf ? 8 : 12);
    d.editor.InitDeal(schaf ? DealGame::Schafkopf : DealGame::Doppelkopf, static_cast<std::int16_t>(4 * perSeat),
                      card.right - card.left, card.bottom - card.top, screenHeight, screenWidth);
    CurrentDealOf(*four, current);
    first = FirstPlayerOf(*four);
  } else {
    return false;
  }
  d.editor.SetHands(current);
  for (int page = 0; page < 4; ++page) SetDlgItemListString(dialog, kDealPageKaro + page, kDealTextList, kPageTextItems[page]);
  SetDlgItemListString(dialog, kDealOk, kDealTextList, kOkTextItem);
  SetDlgItemListString(dialog, kDealCancel, kDealTextList, kCancelTextItem);
  SetDlgItemListString(dialog, kDealReset, kDealTextList, kResetTextItem);
  const HWND combo = GetDlgItem(dialog, kDealFirstPlayer);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int seat = 0; seat < d.editor.playerCount; ++seat) {
    std::string name;
    d.controller->GetSeatNameText(name, static_cast<std::int16_t>(seat));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(first), 0);
  d.nameFont = CreateFontA(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  PlaceControls(dialog, d);
  PlaceDialog(dialog);
  GameWindowSlots.windows[kManualDealSlot] = dialog;
  return true;
}

void Move(HWND dialog, DealDialog& d, int from, int to, bool quick) {
  if (!d.editor.MoveCard(from, to, quick)) {
    if (quick) MessageBeep(MB_OK);
    return;
  }
  // A card that moved may uncover or cover its neighbours: the cards are painted again.
  InvalidateRect(dialog, nullptr, FALSE);
}

void Press(HWND dialog, DealDialog& d, POINT p, bool doubleClick) {
  const int place = d.editor.HitTestPlace(p.y, p.x, true);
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
  d.dragFrame = ToRect(d.editor.RectOf(place));
  SetCapture(dialog);
  InvertDragFrame(dialog, d);
  d.frameShown = true;
}

void Drag(HWND dialog, DealDialog& d, POINT p) {
  if (!d.dragging) return;
  if (d.frameShown) InvertDragFrame(dialog, d);
  RECT r = ToRect(d.editor.RectOf(d.dragPlace));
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
  const int target = d.editor.HitTestPlace(p.y, p.x, false);
  if (target != 0 && target != d.dragPlace) Move(dialog, d, d.dragPlace, target, false);
}

bool HandOver(HWND dialog, DealDialog& d) {
  if (!d.editor.IsDealComplete()) {
    // The player's distribution stays: the dialog stays open to finish it.
    ShowStopAlertFor(dialog, kDealTextList, kDealIncompleteItem);
    return false;
  }
  const auto first = static_cast<std::int16_t>(SendDlgItemMessageA(dialog, kDealFirstPlayer, CB_GETCURSEL, 0, 0));
  bool done = false;
  if (SkatTableController* skat = SkatTable(d)) done = HandOverDeal(d.editor, *skat, first < 0 ? 0 : first);
  if (FourPlayerTableController* four = FourTable(d)) done = HandOverDeal(d.editor, *four, first < 0 ? 0 : first);
  d.handedOver = done;
  return true;
}

POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

INT_PTR CALLBACK ManualDealProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* d = reinterpret_cast<DealDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      d = reinterpret_cast<DealDialog*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      if (!InitDialog(dialog, *d)) EndDialog(dialog, 0);
      return TRUE;
    case WM_PAINT:
      if (d == nullptr) return FALSE;
      Paint(dialog, *d);
      return TRUE;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return WhiteDialogColour(wParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (d != nullptr) Press(dialog, *d, PointOf(lParam), message == WM_LBUTTONDBLCLK);
      return TRUE;
    case WM_MOUSEMOVE:
      if (d != nullptr) Drag(dialog, *d, PointOf(lParam));
      return TRUE;
    case WM_LBUTTONUP:
      if (d != nullptr) Release(dialog, *d, PointOf(lParam));
      return TRUE;
    case WM_COMMAND: {
      if (d == nullptr) return FALSE;
      const int id = LOWORD(wParam);
      if (id >= kDealPageKaro && id < kDealPageKaro + 4) {
        d->editor.SetPage(static_cast<std::int16_t>(id - kDealPageKaro));
        InvalidateRect(dialog, nullptr, FALSE);
        return TRUE;
      }
      switch (id) {
        case kDealReset:
          d->editor.FillDeck();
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
      if (d != nullptr && d->nameFont != nullptr) DeleteObject(d->nameFont);
      if (d != nullptr) d->nameFont = nullptr;
      // Its place is kept for the next time, and the slot is empty again.
      SaveWindowPlacement(dialog, kManualDealSlot);
      if (GameWindowSlots.windows[kManualDealSlot] == dialog) ClearGameWindowSlot(kManualDealSlot);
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
