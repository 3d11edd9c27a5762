/*
 * Opens, paints and closes the windows that show a table's tricks, cards, scores and statistics.
 * The modeless ones share InfoWindowProc: a small procedure passes the slot in, InitInfoWindow
 * builds the pane for the table's game and enters window and pane in GameWindowSlots, and later
 * messages find the pane there again. CloseInfoWindow takes both out and frees the pane. The
 * statistics and hints dialogs are modal; their panes belong to g_statistics and g_hints, and the
 * slots only point at them. The frame reaches these windows through PanelParts, which
 * InstallInfoWindows fills.
 */
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/win32/info_windows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "frame/controls_input.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/command_journal.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/window_values.h"
#include "games/skat/skat_table_controller.h"
#include "resources/resource_ids.h"
#include "tables/card_play_hints_pane.h"
#include "tables/claim_command.h"
#include "tables/last_trick_pane.h"
#include "tables/open_cards_pane.h"
#include "tables/played_cards_pane.h"
#include "tables/score_sheet_pane.h"
#include "tables/statistics_pane.h"
#include "tables/table_frame_link.h"
#include "tables/table_view_base.h"
#include "tables/session_panes.h"
#include "tables/win32/game_window_slots.h"
#include "tables/win32/panel_hooks.h"

// Carries the seat from ShowOpenCardsWindow to MakePane, which runs inside the dialog's creation;
// the creation parameter is already taken by the slot.
std::int16_t PendingOpenCardsSeat = 0;
// Makes the panes of the sheet slots other than the results. While it is null those windows still
// open, but without a pane, so they stay white and take a default width.
ScoreSheetPane* (*MakeSessionTablePane)(int slot, int game) = nullptr;

namespace {

constexpr int kSkatCardsPerHand = 10;
constexpr int kDokoCardsPerHand = 12;
constexpr int kSchafCardsPerHand = 8;
// The played-cards window: the grid's size inside the frame.
constexpr int kPlayedCardsWidth = 297;
constexpr int kPlayedCardsHeight = 95;
constexpr int kMinimumSheetHeight = 60;
// The game-day window keeps its combo-box row free.
constexpr int kGameDayComboRow = 21;
// Scroll steps by scroll code: line up, line down, page up, page down.
constexpr std::int32_t kScrollSteps[4] = {-1, 1, -5, 5};
constexpr int kStatisticsClear = 2;

// What kind of information window a slot holds.
enum class InfoKind { LastTrick, OpenCards, PlayedCards, Sheet, GameDay };

// The default branch takes in the results, league and cup slots. Code that casts a pane to
// ScoreSheetPane relies on this sorting, so a new slot with another sort of pane needs its own
// case here.
InfoKind KindOfSlot(int slot) {
  switch (slot) {
    case kLastTrickSlot:
      return InfoKind::LastTrick;
    case kPlayedCardsSlot:
      return InfoKind::PlayedCards;
    case kOpenCardsSlot1:
    case kOpenCardsSlot2:
    case kOpenCardsSlot3:
      return InfoKind::OpenCards;
    case kGameDaySlot:
      return InfoKind::GameDay;
    default:
      return InfoKind::Sheet;
  }
}
bool IsSheet(InfoKind kind) { return kind == InfoKind::Sheet || kind == InfoKind::GameDay; }

HWND& Window(int slot) { return GameWindowSlots.windows[static_cast<std::size_t>(slot)]; }
PaneBase*& Object(int slot) { return GameWindowSlots.objects[static_cast<std::size_t>(slot)]; }

// A mouse message handed to the window's pane at the pointer; the dialog manager still gets it.
void ForwardMouse(PaneBase* pane, UINT message) {
  if (pane == nullptr) return;
  PointRecord point;
  GetMousePosition(point);
  pane->Click(point.v, point.h, message == WM_LBUTTONDBLCLK);
}

// Gives -1 without a table view, which none of the games 0 to 2 matches.
int TableGame() {
  TableViewBase* view = TableView();
  return view != nullptr ? view->GetGameIndex() : -1;
}

// The pane of a window by the game of the table.
PaneBase* MakePane(int slot, int game, HWND dialog) {
  // The caller owns the new pane. The controller is fetched by game number here, so a pane stays
  // tied to the game that was at the table when its window opened.
  TableController* controller = FrameLink().ControllerOfGame(game);
  SessionState* session = GlobalSessionState;
  switch (KindOfSlot(slot)) {
    case InfoKind::LastTrick: {
      LastTrickPane* pane = game == 0 ? static_cast<LastTrickPane*>(new SkatLastTrickPane)
                                      : static_cast<LastTrickPane*>(new FourPlayerLastTrickPane);
      pane->Init(controller, session, dialog, nullptr);
      return pane;
    }
    case InfoKind::OpenCards: {
      OpenCardsPane* pane = game == 0 ? static_cast<OpenCardsPane*>(new SkatOpenCardsPane)
                                      : static_cast<OpenCardsPane*>(new FourPlayerOpenCardsPane);
      // Games 1 and 2 share one pane class and differ only in the size of the hand, 12 against 8;
      // game 0 has its own class and 10 cards.
      const std::int16_t perHand = game == 0 ? kSkatCardsPerHand : game == 1 ? kDokoCardsPerHand : kSchafCardsPerHand;
      // The seat is read from PendingOpenCardsSeat, so that must be set before the dialog is
      // created. Only the Skat pane is given the table view.
      pane->Setup(controller, PendingOpenCardsSeat, session, game == 0 ? TableView() : nullptr, perHand);
      pane->window = dialog;
      return pane;
    }
    case InfoKind::PlayedCards: {
      if (game == 1) {
        auto* pane = new DokoPlayedCardsPane;
        pane->Init(controller, session, dialog, nullptr);
        return pane;
      }
      PlayedCardsPane* pane = game == 0 ? static_cast<PlayedCardsPane*>(new SkatPlayedCardsPane)
                                        : static_cast<PlayedCardsPane*>(new SchafPlayedCardsPane);
      pane->Setup(controller, dialog, session);
      return pane;
    }
    case InfoKind::Sheet:
    case InfoKind::GameDay: {
      ScoreSheetPane* pane = nullptr;
      if (slot == kResultsSlot) {
        pane = game == 0   ? new ScoreSheetPane
               : game == 1 ? static_cast<ScoreSheetPane*>(new DokoScoreSheetPane)
                           : static_cast<ScoreSheetPane*>(new SchafScoreSheetPane);
      } else if (MakeSessionTablePane != nullptr) {
        pane = MakeSessionTablePane(slot, game);
      }
      // Without a factory, or when it makes nothing, the slot stays without a pane; the callers
      // test for null before they use it as a sheet.
      if (pane == nullptr) return nullptr;
      pane->Setup(controller, dialog, session, kVerticalScrollControl + slot, kHorizontalScrollControl + slot,
                  TableView());
      return pane;
    }
  }
  return nullptr;
}

// The journal of the test that drives the program: what a window showed when it was painted.
void JournalPaint(int slot, PaneBase* pane) {
  // The branches are tried in order. The session panes are told apart by their class and the
  // others by slot, because the static casts below are right only for the pane that MakePane puts
  // into that slot.
  if (pane == nullptr) return;
  if (slot == kLastTrickSlot) {
    auto* trick = static_cast<LastTrickPane*>(pane);
    std::int16_t cards[4] = {};
    trick->GetTrickCards(cards);
    std::string line = "paint last-trick";
    for (int s = 0; s < trick->GetSeatCount(); ++s) line += " " + std::to_string(cards[s]);
    line += " leader " + std::to_string(trick->GetTrickLeader());
    JournalLine(line);
  } else if (auto* day = dynamic_cast<GameDayTablesPane*>(pane)) {
    JournalLine(day->PaintSummary());
  } else if (auto* league = dynamic_cast<StandingsPane*>(pane)) {
    JournalLine(league->PaintSummary());
  } else if (auto* cup = dynamic_cast<CupRoundPane*>(pane)) {
    JournalLine(cup->PaintSummary());
  } else if (slot == kResultsSlot && pane->controller != nullptr) {
    auto* sheet = static_cast<ScoreSheetPane*>(pane);
    JournalLine("paint score-sheet entries " + std::to_string(sheet->GetEntryCount()));
  } else if (slot == kPlayedCardsSlot) {
    // Each trick the grid shows: its number, the seats' cards and the leader it marks. The Skat grid keeps
    // the cards in trump-game order; the line gives them in the order of the pictures, as the other windows do.
    auto* grid = static_cast<PlayedCardsPane*>(pane);
    const bool skat = TableGame() == 0;
    std::string line = "paint played-cards";
    // TrickDataShown is asked again on each round, so nothing is listed when the grid shows no
    // tricks.
    for (int t = 0; grid->TrickDataShown() && t < grid->TrickCount(); ++t) {
      std::string cards;
      bool any = false;
      for (int s = 0; s < grid->SeatCount(); ++s) {
        std::int16_t card = grid->GetTrickCard(t, s);
        if (skat) card = SkatCardToDisplayOrder(static_cast<std::uint8_t>(card));
        any = any || card != 0;
        cards += (s == 0 ? "" : ",") + std::to_string(card);
      }
      // A trick without a card is left out, but the numbers still count from the first trick.
      // Cards 5, 12 and 7 in trick index 0 with leader 2 give " 1:5,12,7:2".
      if (any) line += " " + std::to_string(t + 1) + ":" + cards + ":" + std::to_string(grid->GetTrickLeader(t));
    }
    JournalLine(line);
  } else if (KindOfSlot(slot) == InfoKind::OpenCards) {
    // The cards the window shows, as it shows them.
    auto* open = static_cast<OpenCardsPane*>(pane);
    std::string line = "paint open-cards " + std::to_string(open->seat) + " cards";
    SeatCards cards{};
    if (open->controller != nullptr) open->controller->GetSeatCards(cards, open->seat);
    // The smaller of the hand size and the array length bounds the loop, so a hand size larger
    // than SeatCards cannot read past its end. Places for which ShownPlace gives 0 are skipped.
    for (int i = 0; i < std::min<int>(open->cardsPerHand, static_cast<int>(cards.size())); ++i)
      if (const std::int16_t shown = open->ShownPlace(cards[static_cast<std::size_t>(i)]); shown != 0)
        line += " " + std::to_string(shown);
    JournalLine(line);
  }
}

void PaintInfoWindow(HWND window, int slot) {
  PAINTSTRUCT ps;
  const HDC context = BeginPaint(window, &ps);
  if (context == nullptr) return;
  PaneBase* pane = Object(slot);
  // A window that is not in its slot and has no pane there has nothing to show. EndPaint must
  // still be called, since BeginPaint has to be paired with it.
  if (pane == nullptr && Window(slot) != window) {
    EndPaint(window, &ps);
    return;
  }
  BeginOffscreenDrawing(context);
  SelectAppPalette(context);
  RECT r{};
  GetClientRect(window, &r);
  RectRecord client = ToRectRecord(r);
  const InfoKind kind = KindOfSlot(slot);
  // The open-cards window is not whitened here; its background is left to the pane. In the
  // game-day window the white starts at 21, below the combo box, which would otherwise be painted
  // over.
  if (kind != InfoKind::OpenCards) {
    RectRecord erase = client;
    if (kind == InfoKind::GameDay) erase.top += kGameDayComboRow;
    FillRectWhite(erase);
  }
  // The played-cards pane draws into the client rectangle it is given; the other panes get an
  // empty one.
  if (pane != nullptr) pane->Paint(kind == InfoKind::PlayedCards ? client : RectRecord{});
  EndOffscreenDrawing();
  EndPaint(window, &ps);
  // The line is written after EndPaint, so it reports a paint that has been finished.
  JournalPaint(slot, pane);
}

// The sheet drawn again at once, outside a paint message (a resize, a scroll).
void RepaintSheet(HWND window, int slot) {
  PaneBase* pane = Object(slot);
  if (pane == nullptr) return;
  // The drawing port is shared by the program's windows. It is switched to this window for the
  // drawing and put back afterwards, or later drawing meant for another window would land here.
  const HWND kept = GetDrawingPort();
  SetDrawingPort(window);
  RECT r{};
  GetClientRect(window, &r);
  RectRecord client = ToRectRecord(r);
  if (KindOfSlot(slot) == InfoKind::GameDay) client.top += kGameDayComboRow;
  FillRectWhite(client);
  pane->Paint({});
  if (kept != nullptr) SetDrawingPort(kept);
  // The cast holds because the callers check IsSheet first. The ranges are set after the drawing,
  // since a resize can change how much of the sheet fits.
  static_cast<ScoreSheetPane*>(pane)->SetScrollRanges(static_cast<ScoreSheetPane*>(pane)->GetEntryCount());
}

// Steps a scroll bar by its code; false when the code is no step or the value stayed.
bool StepScrollControl(std::int32_t control, int code, int thumb) {
  // The result comes from reading the control again after the write, so a bar that is already at
  // its end and does not move causes no repaint. From 10, a page down (code 3) writes 15 and a
  // line up (code 0) writes 9. Other codes, such as the tracking of a dragged thumb, change
  // nothing until the thumb is dropped.
  const std::int32_t before = ReadControlValue(control);
  if (code >= 0 && code <= 3) {
    WriteControlValue(control, before + kScrollSteps[code]);
  } else if (code == SB_THUMBPOSITION) {
    WriteControlValue(control, thumb);
  } else {
    return false;
  }
  return ReadControlValue(control) != before;
}

void CloseInfoWindow(HWND window, int slot) {
  // The place is saved first, while the window still exists and its rectangle can be read.
  SaveWindowPlacement(window, slot);
  ReleasePortWindow(window);
  if (Window(slot) == window) {
    // Window and pane leave the slot before the delete and before DestroyWindow, so messages sent
    // during the destruction find no freed pane.
    Window(slot) = nullptr;
    PaneBase* pane = Object(slot);
    Object(slot) = nullptr;
    ClearOpenCardsMark(pane);
    delete pane;
  }
  DestroyWindow(window);
}

INT_PTR InitInfoWindow(HWND window, int slot) {
  SetDrawingPort(window);
  SetTextFont(kArialFont);
  const int game = TableGame();
  PaneBase* pane = MakePane(slot, game, window);
  const InfoKind kind = KindOfSlot(slot);
  // Both are entered before the window is moved and sized. WM_MOVE and WM_SIZE arrive inside those
  // calls, and their handlers act only on a window that its slot already holds.
  Window(slot) = window;
  Object(slot) = pane;
  PlaceWindowFromSettings(window, slot);
  // These two windows take their size from the pane's table, so of the kept rectangle only the
  // position lasts. The played-cards window likewise gets a fixed size.
  if (kind == InfoKind::LastTrick || kind == InfoKind::OpenCards) {
    RectRecord size;
    if (pane != nullptr) pane->GetTableRect(size);
    ResizeWindowTo(window, size.right - size.left, size.bottom - size.top);
  } else if (kind == InfoKind::PlayedCards) {
    ResizeWindowTo(window, GetDialogFrameWidth(false) + kPlayedCardsWidth,
                   GetDialogFrameHeight(false, false) + kPlayedCardsHeight);
  } else {
    const RectRecord stored = GlobalSessionState != nullptr ? GlobalSessionState->windowRects[slot] : RectRecord{};
    // Only the height of a sheet is kept from the last time; the width follows the content. A kept
    // height of 300 stays, 40 is raised to 60, and none at all gives 220.
    const int height = std::max<int>(stored.bottom - stored.top, kMinimumSheetHeight);
    // The NT family draws the frame narrower than the earlier systems.
    const int allowance = Platform.nt ? -10 : 4;
    // Without a pane the content counts as 570 wide, which makes the window the frame width plus
    // 562 on the NT family and plus 576 elsewhere.
    const int content = pane != nullptr ? static_cast<ScoreSheetPane*>(pane)->GetContentWidth() : 570;
    ResizeWindowTo(window, GetDialogFrameWidth(true) + content + 2 + allowance,
                   stored.bottom - stored.top > 0 ? height : 220);
  }
  // Shown without activation, so the keyboard stays with the window that had it.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  if (kind == InfoKind::OpenCards && pane != nullptr) {
    SetWindowTextA(window, SeatNameOf(pane->controller, static_cast<OpenCardsPane*>(pane)->seat).c_str());
  }
  if (IsSheet(kind) && pane != nullptr) {
    auto* sheet = static_cast<ScoreSheetPane*>(pane);
    sheet->SetScrollRanges(sheet->GetEntryCount());
  }
  return TRUE;
}

// A dialog procedure answers TRUE for a message it has dealt with and FALSE to let the dialog
// manager go on with it. Mouse messages are therefore handed to the pane and still answered with
// FALSE.
INT_PTR InfoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int slot) {
  RecordInputMessage(window, message, wParam, lParam);
  const InfoKind kind = KindOfSlot(slot);
  switch (message) {
    case WM_INITDIALOG:
      return InitInfoWindow(window, slot);
    case WM_PAINT:
      PaintInfoWindow(window, slot);
      return TRUE;
    case WM_SIZE:
      // The slot test keeps out sizes that arrive during creation, before the window is entered,
      // and during closing, after it has been taken out.
      if (IsSheet(kind) && IsWindowEnabled(window) && Window(slot) == window) RepaintSheet(window, slot);
      return FALSE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      if (!IsSheet(kind)) return FALSE;
      const std::int32_t control = (message == WM_HSCROLL ? kHorizontalScrollControl : kVerticalScrollControl) + slot;
      // The thumb position is the signed upper half of wParam. The sheet is drawn again only when
      // the value really changed.
      if (StepScrollControl(control, LOWORD(wParam), static_cast<short>(HIWORD(wParam)))) RepaintSheet(window, slot);
      return TRUE;
    }
    case WM_ACTIVATEAPP:
      // When the program comes to the front again, the card windows are marked for a new paint.
      if (wParam != 0 && (kind == InfoKind::LastTrick || kind == InfoKind::OpenCards) && Object(slot) != nullptr)
        Object(slot)->InvalidateWindow();
      return FALSE;
    case WM_CHAR:
      if (!IsSheet(kind)) {
        // Keys typed in a card window go on to the table view, so the game can be played from the
        // keyboard while such a window is active. Sheets leave keys to the dialog manager.
        if (TableViewBase* view = TableView()) view->Key(static_cast<std::int16_t>(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      ForwardMouse(Object(slot), message);
      return FALSE;
    case WM_MOVE:
      // The played-cards window keeps its place on each move; the others keep theirs when they
      // close.
      if (kind == InfoKind::PlayedCards && Window(slot) == window) SaveWindowPlacement(window, slot);
      return FALSE;
    case WM_COMMAND:
      // Escape and the close box both arrive as IDCANCEL, as the dialog manager turns WM_CLOSE
      // into that command.
      if (LOWORD(wParam) == IDCANCEL) {
        CloseInfoWindow(window, slot);
        return TRUE;
      }
      if (kind == InfoKind::GameDay && LOWORD(wParam) == IDC_GAME_DAY_LIST && Object(slot) != nullptr) {
        Object(slot)->Command(1);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // This is also reached when the window goes down together with its owner, without
      // CloseInfoWindow. The window still has its rectangle at this point.
      SaveWindowPlacement(window, slot);
      ReleasePortWindow(window);
      return FALSE;
    case WM_CTLCOLORDLG:
      // For the colour messages a dialog procedure returns the brush itself instead of TRUE. Stock
      // brushes must not be deleted, and nobody has to free them.
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_CTLCOLORSTATIC:
      if (kind == InfoKind::GameDay) {
        // Static text in the game-day window is drawn without a background of its own, so what
        // lies behind it stays visible.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
      }
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    default:
      return FALSE;
  }
}

// Opens a modeless information window of the slot, or brings the open one to the front.
void ShowInfoWindow(int slot, int dialog, DLGPROC procedure) {
  if (TableView() == nullptr) return;
  if (Window(slot) != nullptr) {
    BringWindowFront(Window(slot));
    SetDrawingPort(Window(slot));
    return;
  }
  // The handle is not kept here: InitInfoWindow enters the window in its slot before this call
  // returns.
  CreateDialogParamA(InstanceHandle, MAKEINTRESOURCEA(dialog), GamePanel() != nullptr ? GamePanel() : MainWindow,
                     procedure, 0);
}

// ---- The modal dialogs.

std::unique_ptr<StatisticsPane> g_statistics;
std::unique_ptr<CardPlayHintsPane> g_hints;
// The hints dialog opened for a table of another game than the menus offer it for (the test hook).
int g_hintsGame = -1;

// Takes the pane out of the slot but does not free it; the caller resets its unique_ptr
// afterwards, so the slot never points at a freed pane. EndDialog only marks the dialog as ended,
// so WM_DESTROY comes later, when the pane is already gone.
void EndModal(HWND window, int slot, INT_PTR result) {
  if (slot == kCardHintsSlot) SaveWindowPlacement(window, slot);
  ReleasePortWindow(window);
  EndDialog(window, result);
  Window(slot) = nullptr;
  Object(slot) = nullptr;
}

}  // namespace

// A dialog procedure has no parameter for the slot, so each of these fixes one slot for
// InfoWindowProc.
INT_PTR CALLBACK LastTrickWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kLastTrickSlot);
}
INT_PTR CALLBACK PlayedCardsWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kPlayedCardsSlot);
}
INT_PTR CALLBACK ResultsWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kResultsSlot);
}
INT_PTR CALLBACK GameDayTablesWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kGameDaySlot);
}
INT_PTR CALLBACK StandingsWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kLeagueSlot);
}
INT_PTR CALLBACK CupRoundWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return InfoWindowProc(w, m, wp, lp, kCupSlot);
}

// The open-cards windows share one procedure: the slot comes from the seat kept while it is made.
INT_PTR CALLBACK OpenCardsWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // Three windows share this procedure, so the slot is looked up by the handle. At WM_INITDIALOG
  // the handle is not entered yet, and the slot comes from the creation parameter.
  int slot = kOpenCardsSlot3;
  for (int s : {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3})
    if (Window(s) == w) slot = s;
  if (m == WM_INITDIALOG) slot = static_cast<int>(lp);
  return InfoWindowProc(w, m, wp, lp, slot);
}

void ShowLastTrickWindow() { ShowInfoWindow(kLastTrickSlot, IDD_LAST_TRICK, LastTrickWindowProc); }
void ShowPlayedCardsWindow() { ShowInfoWindow(kPlayedCardsSlot, IDD_PLAYED_CARDS, PlayedCardsWindowProc); }
void ShowResultsWindow() { ShowInfoWindow(kResultsSlot, IDD_SCORE_SHEET, ResultsWindowProc); }
void ShowGameDayTablesWindow() { ShowInfoWindow(kGameDaySlot, IDD_GAME_DAY_TABLES, GameDayTablesWindowProc); }
void ShowStandingsWindow() { ShowInfoWindow(kLeagueSlot, IDD_LEAGUE_TABLE, StandingsWindowProc); }
void ShowCupRoundWindow() { ShowInfoWindow(kCupSlot, IDD_CUP_TABLE, CupRoundWindowProc); }
// The game session has no window of its own yet.
void ShowSessionWindow() {}

// Returns the slot whether the window is new or was open already, and -1 without a table. Seat 1
// takes slot 4, seat 2 slot 5, and any other seat slot 14.
int ShowOpenCardsWindow(int seat) {
  if (TableView() == nullptr) return -1;
  const int slot = seat == 1 ? kOpenCardsSlot1 : seat == 2 ? kOpenCardsSlot2 : kOpenCardsSlot3;
  if (Window(slot) != nullptr) {
    BringWindowFront(Window(slot));
    SetDrawingPort(Window(slot));
    return slot;
  }
  PendingOpenCardsSeat = static_cast<std::int16_t>(seat);
  CreateDialogParamA(InstanceHandle, MAKEINTRESOURCEA(IDD_OPEN_CARDS), MainWindow, OpenCardsWindowProc, slot);
  return slot;
}

INT_PTR CALLBACK StatisticsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RecordInputMessage(window, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: {
      ShowWindow(window, SW_SHOW);
      SetDrawingPort(window);
      SetTextFont(kArialFont);
      Window(kStatisticsSlot) = window;
      const int game = static_cast<int>(lParam);
      // Skat's statistics work on the session state, the other two on the settings of their own
      // game. The last branch stands for game 2, since ShowPlayerStatisticsDialog lets only 0 to 2
      // through.
      if (game == 0) {
        g_statistics = std::make_unique<SkatStatisticsPane>();
        g_statistics->Setup(FrameLink().ControllerOfGame(0), GlobalSessionState, window);
      } else if (game == 1) {
        g_statistics = std::make_unique<DokoStatisticsPane>();
        g_statistics->Setup(FrameLink().ControllerOfGame(1), GlobalDokoSettings, window);
      } else {
        g_statistics = std::make_unique<SchafStatisticsPane>();
        g_statistics->Setup(FrameLink().ControllerOfGame(2), GlobalSchafSettings, window);
      }
      Object(kStatisticsSlot) = g_statistics.get();
      JournalLine("statistics " + std::to_string(game));
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC context = BeginPaint(window, &ps);
      if (context != nullptr && g_statistics != nullptr) g_statistics->Paint({});
      if (context != nullptr) EndPaint(window, &ps);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // The slot is emptied first and the pane freed after it; the other order would leave a
        // dangling pointer in the slot for a moment.
        EndModal(window, kStatisticsSlot, LOWORD(wParam));
        g_statistics.reset();
        return TRUE;
      }
      if (LOWORD(wParam) == IDC_CLEAR_STATISTICS && g_statistics != nullptr) {
        g_statistics->Command(kStatisticsClear);
        return TRUE;
      }
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      ForwardMouse(g_statistics.get(), message);
      return FALSE;
    case WM_DESTROY:
      ReleasePortWindow(window);
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowPlayerStatisticsDialog() {
  if (Window(kStatisticsSlot) != nullptr) {
    BringWindowFront(Window(kStatisticsSlot));
    return;
  }
  // Statistics can be seen without a table; then the active game decides. The check after it turns
  // away -1, for which there is no pane.
  const int game = TableView() != nullptr ? TableGame() : GetActiveGameIndex(true);
  if (game < 0 || game > 2) return;
  ShowModalDialog(MainWindow, game == 0 ? IDD_SKAT_STATISTICS : IDD_FOUR_STATISTICS, StatisticsDialogProc, game);
}

INT_PTR CALLBACK CardPlayHintsDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RecordInputMessage(window, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: {
      Window(kCardHintsSlot) = window;
      PlaceWindowFromSettings(window, kCardHintsSlot);
      ShowWindow(window, SW_SHOW);
      SetDrawingPort(window);
      SetTextFont(kArialFont);
      // Games 1 and 2 get a pane in any case, game 0 only while ShowCardPlayHintsForGame holds
      // g_hintsGame at 0.
      const int game = static_cast<int>(lParam);
      // The hints are the four-player games' (the menus of Skat do not offer them).
      if (game == 1 || game == 2 || game == g_hintsGame) {
        g_hints = std::make_unique<CardPlayHintsPane>();
        g_hints->Setup(FrameLink().ControllerOfGame(game), GlobalSessionState, window);
        Object(kCardHintsSlot) = g_hints.get();
      }
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam == IDC_HINT_CARD && g_hints != nullptr) {
        g_hints->Paint({});
        return TRUE;
      }
      return FALSE;
    case WM_CHAR:
      if (g_hints != nullptr) g_hints->Key(static_cast<std::int16_t>(wParam));
      return TRUE;
    case WM_COMMAND: {
      if (g_hints == nullptr) return FALSE;
      const int id = LOWORD(wParam);
      // IDC_GAME_DAY_LIST closes this dialog, while in the game-day window the same id goes to the
      // pane as a command; control ids count only within their own dialog.
      if (id == IDOK || id == IDCANCEL || id == IDC_GAME_DAY_LIST) {
        EndModal(window, kCardHintsSlot, id);
        g_hints.reset();
        return TRUE;
      }
      if ((id == IDC_HINT_SEAT || id == IDC_HINT_TRICK) && HIWORD(wParam) == CBN_SELCHANGE) {
        g_hints->Command(static_cast<std::int16_t>(id));
        // The seat control counts from 1 and the journal from 0: seat value 2, trick value 3 and
        // card 17 give "hint 1 3 card 17". The line follows the command, so it names the card
        // chosen for the new selection.
        JournalLine("hint " + std::to_string(ReadControlValue(IDC_HINT_SEAT) - 1) + " " +
                    std::to_string(ReadControlValue(IDC_HINT_TRICK)) + " card " + std::to_string(g_hints->shownCard));
        return TRUE;
      }
      return FALSE;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      ForwardMouse(g_hints.get(), message);
      return FALSE;
    case WM_DESTROY:
      SaveWindowPlacement(window, kCardHintsSlot);
      ReleasePortWindow(window);
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowCardPlayHintsDialog() {
  if (Window(kCardHintsSlot) != nullptr) {
    BringWindowFront(Window(kCardHintsSlot));
    return;
  }
  const int game = TableGame();
  ShowModalDialog(MainWindow, IDD_CARD_PLAY_HINTS, CardPlayHintsDialogProc, game);
}

// The test hook's way to the hints of the Skat table.
void ShowCardPlayHintsForGame(int game) {
  // The value is needed only while the dialog starts, and the modal call returns after it has
  // ended, so it can be put back at once. The dialog itself is opened for the table's game, so the
  // argument takes effect only when that is the same game.
  g_hintsGame = game;
  ShowCardPlayHintsDialog();
  g_hintsGame = -1;
}

void ClaimRemainingTricksCommand() {
  // The command's rules are in the function that takes these targets; here it is only told which
  // view, game and controllers to work on. The four-player call tests the view's class and does
  // nothing for another view.
  ClaimCommandTargets targets;
  targets.view = TableView();
  targets.game = static_cast<std::int16_t>(TableGame());
  targets.skat = static_cast<SkatTableController*>(FrameLink().ControllerOfGame(0));
  targets.redrawWindows = [] { FrameLink().RedrawGameWindows(true, true); };
  targets.claimFourPlayer = [](PaneBase* view, std::int16_t seat) {
    if (auto* four = dynamic_cast<FourPlayerTableView*>(view)) four->ClaimRemainingTricks(seat);
  };
  ::ClaimRemainingTricksCommand(targets);
}

void InstallInfoWindows() {
  PanelParts.showPlayerStatistics = ShowPlayerStatisticsDialog;
  PanelParts.showLastTrick = ShowLastTrickWindow;
  PanelParts.showPlayedCards = ShowPlayedCardsWindow;
  PanelParts.showResults = ShowResultsWindow;
  PanelParts.showCardPlayHints = ShowCardPlayHintsDialog;
  PanelParts.showGameDayTables = ShowGameDayTablesWindow;
  PanelParts.showStandings = ShowStandingsWindow;
  PanelParts.showCupRound = ShowCupRoundWindow;
  PanelParts.showSessionWindow = ShowSessionWindow;
  PanelParts.claimRemainingTricks = ClaimRemainingTricksCommand;
  PanelParts.showOpenCards = [](int windowSeat, int shownSeat) -> HWND {
    // The first seat chooses the window, the second whose cards it shows. With 2 and 3, slot 5
    // opens with seat 2, then its pane is switched to seat 3, given that seat's name as caption
    // and painted anew.
    const int slot = ShowOpenCardsWindow(windowSeat);
    if (slot < 0) return nullptr;
    if (auto* pane = dynamic_cast<OpenCardsPane*>(Object(slot))) {
      if (pane->seat != shownSeat) {
        pane->seat = static_cast<std::int16_t>(shownSeat);
        SetWindowTextA(Window(slot), SeatNameOf(pane->controller, pane->seat).c_str());
        pane->InvalidateWindow();
      }
    }
    return Window(slot);
  };
}
