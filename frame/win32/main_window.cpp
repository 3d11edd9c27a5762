#include "frame/win32/main_window.h"

#include <cstdint>
#include <vector>

#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/ticks.h"
#include "frame/win32/bitmaps.h"
#include "frame/win32/controls.h"
#include "frame/win32/drawing.h"
#include "frame/win32/frame_hooks.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/window_values.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kPaletteBitmap = 1050;  // its colour table is the program palette

LRESULT ToActivePanel(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC panel = ActivePanelProcedure();
  return panel != nullptr ? CallWindowProcA(panel, window, message, wParam, lParam) : 0;
}

// Any part may raise the quit request; it is acted on here, at the next message of the main window, and
// waits while a film or sound must not be interrupted.
void TakeQuitRequest(HWND window) {
  const std::int16_t busy = Hooks.filmSoundBusy != nullptr ? Hooks.filmSoundBusy() : 0;
  if (!QuitRequestStartsQuit(IsQuitRequested(), Quitting, busy)) return;
  QuitRequested = false;
  Quitting = true;
  DispatchMenuCommand(window, CMD_QUIT, 0);
}

void StopAllFilms() {
  if (Hooks.stopAllFilms != nullptr) Hooks.stopAllFilms();
}

HWND TheMainWindow(HWND fallback) { return MainWindow != nullptr ? MainWindow : fallback; }

BossKeyGuard g_bossKey;
HWND g_escapeAnswered = nullptr;
// The windows the boss key hid.
BossKeyWindows g_hiddenByBossKey;
// Posted when the main window is restored: the windows the boss key hid come back once the restore has run.
constexpr UINT kBossKeyReturnMessage = WM_APP + 18;

bool g_menuOpen = false;
std::vector<void (*)()> g_afterMenu;
// Posted as a menu's loop ends: the actions that waited for it run once the loop has returned.
constexpr UINT kAfterMenuMessage = WM_APP + 17;

void RunAfterMenu() {
  if (g_menuOpen) return;
  const std::vector<void (*)()> actions = std::move(g_afterMenu);
  g_afterMenu.clear();
  for (void (*action)() : actions) action();
}

// The windows the boss key hid come back in their order, above the main window, in their places, without
// taking the input from it.
void ShowWindowsHiddenByBossKey(HWND main) {
  if (IsIconic(main) || !IsWindowVisible(main)) return;
  for (void* handle : g_hiddenByBossKey.TakeReturning()) {
    const HWND w = static_cast<HWND>(handle);
    if (IsWindow(w))
      SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

// The boss key's command: a window that Esc answers takes the Esc; right after a menu closed by Esc the Esc
// closes nothing more; otherwise the program goes out of sight.
void BossKey(HWND window, bool byEscape) {
  if (!g_bossKey.Hides(byEscape)) return;
  if (byEscape && g_escapeAnswered != nullptr && IsWindow(g_escapeAnswered) && IsWindowVisible(g_escapeAnswered)) {
    SendMessageA(g_escapeAnswered, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  HideProgram(TheMainWindow(window));
}

// The game windows refuse to close while a wait runs (the computer seats' pauses, a film) or a character
// speaks.
bool GameWindowsBusy() { return NestedWaits > 0 || (Hooks.commentSpoken != nullptr && Hooks.commentSpoken()); }

// Quit asked for while the game windows cannot close is kept, not dropped: the main loop carries it out
// once they can (TakePostponedQuit). The films stop at once, as they do for a quit that goes through.
bool PostponeQuit() {
  if (Quitting || !GameWindowsBusy()) return false;
  QuitPostponed = true;
  StopAllFilms();
  return true;
}

}  // namespace

namespace {

// The program's shown windows that the main window owns, from the top down; whether one lies below it.
std::vector<HWND> OwnedWindowsFromTheTop(HWND main, bool& below) {
  std::vector<HWND> owned;
  bool passedMain = false;
  below = false;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == main) {
      passedMain = true;
      continue;
    }
    if (!IsWindowVisible(w) || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId() || !IsOwnedBy(w, main))
      continue;
    owned.push_back(w);
    below = below || passedMain;
  }
  return owned;
}

// The windows (from the top down) brought to the front, the lowest first, so that their order among
// themselves stays (a box over the dialog that opened it), without taking the input. Under Wine the screen
// follows a window's place in the order only when it comes to the very front: a window put anywhere else
// keeps its old place on the screen (hidden behind the main window, though the order says it lies above
// it). A window that is already in front would not move, so it first steps one place back, which the screen
// does not follow. None of them becomes top-most: a window left so went off the screen when another window
// closed beside it.
void BringToFrontInOrder(const std::vector<HWND>& fromTheTop) {
  constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  for (auto w = fromTheTop.rbegin(); w != fromTheTop.rend(); ++w) {
    if (GetTopWindow(nullptr) == *w) {
      const HWND next = GetWindow(*w, GW_HWNDNEXT);
      if (next != nullptr) SetWindowPos(*w, next, 0, 0, 0, 0, kKeepPlace);
    }
    SetWindowPos(*w, HWND_TOP, 0, 0, 0, 0, kKeepPlace);
  }
}

}  // namespace

void KeepOwnedWindowsAbove(HWND main) {
  bool below = false;
  const std::vector<HWND> owned = OwnedWindowsFromTheTop(main, below);
  if (below) BringToFrontInOrder(owned);
}

void HideProgram(HWND main) {
  StopAllFilms();
  std::vector<void*> shown;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == main || !IsWindowVisible(w) || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) continue;
    shown.push_back(w);
  }
  g_hiddenByBossKey.Hide(shown);
  for (void* w : shown) ShowWindow(static_cast<HWND>(w), SW_HIDE);
  ShowWindow(main, SW_MINIMIZE);
}

void SetEscapeAnsweredWindow(HWND window) { g_escapeAnswered = window; }

void NoteInputForBossKey(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (message.wParam != VK_ESCAPE) g_bossKey.OtherInput();
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      g_bossKey.OtherInput();
      break;
    default:
      break;
  }
}

bool MenuIsOpen() { return g_menuOpen; }

void RunWhenNoMenuIsOpen(void (*action)()) {
  if (action == nullptr) return;
  if (!g_menuOpen) {
    action();
    return;
  }
  g_afterMenu.push_back(action);
}

void RestackOwnedWindows(HWND main) {
  bool below = false;
  BringToFrontInOrder(OwnedWindowsFromTheTop(main, below));
}

bool ExitApplication(HWND) {
  StopAllFilms();
  const bool closed = Hooks.closeActiveGameWindow != nullptr ? Hooks.closeActiveGameWindow(true) : true;
  // The club server stops even when a game window refused to close.
  if (Hooks.stopClubServer != nullptr) Hooks.stopClubServer();
  return closed;
}

void QuitCommand(HWND window) {
  if (PostponeQuit()) return;
  QuitPostponed = false;
  if (ExitApplication(window) || Quitting) DestroyWindow(TheMainWindow(window));
}

void TakePostponedQuit() {
  if (!QuitPostponed || GameWindowsBusy()) return;
  // A box or dialog that holds the main window is answered first.
  if (MainWindow == nullptr || !IsWindowEnabled(MainWindow)) return;
  DispatchMenuCommand(MainWindow, CMD_QUIT, 0);
}

LRESULT DispatchMenuCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (static_cast<std::int16_t>(LOWORD(wParam))) {
    case CMD_QUIT:
      QuitCommand(window);
      return 1;
    case CMD_PANIC:
      // An accelerator's command says so in its high word: the Esc key.
      BossKey(window, HIWORD(wParam) == 1);
      return 1;
    default:
      break;
  }
  if (Hooks.frameCommand != nullptr && Hooks.frameCommand(window, static_cast<std::int16_t>(LOWORD(wParam))))
    return 1;
  const WNDPROC panel = ActivePanelProcedure();
  return panel != nullptr ? CallWindowProcA(panel, window, WM_COMMAND, wParam, lParam) : 1;
}

void OnTimerTick(WPARAM) {
  // A click on the main window's menu raises it over the windows it owns, under Wine after the menu closed
  // and without a message that says so: the tick puts them back above it.
  if (MainWindow != nullptr) KeepOwnedWindowsAbove(MainWindow);
  if (Hooks.serviceFilms != nullptr) Hooks.serviceFilms(GetActiveWindow());
  if (Hooks.tableViewTick != nullptr) {
    // The view draws on its own port during the tick, also when the tick came in the middle of painting.
    const bool offscreen = IsOffscreenDrawing();
    SetOffscreenDrawing(false);
    Hooks.tableViewTick(GetTicks());
    SetOffscreenDrawing(offscreen);
  }
  if (Hooks.gameSessionTick != nullptr) Hooks.gameSessionTick();
  if (SavePostponed && Hooks.saveCurrentGame != nullptr) Hooks.saveCurrentGame();
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TakeQuitRequest(window);
  switch (message) {
    case WM_CREATE:
      InitDrawingState(window);
      BuildAppPalette(kPaletteBitmap, GetDrawingDC());
      return 1;
    case WM_DESTROY:
      DeleteAppPalette();
      DisposeDrawingState();
      PostQuitMessage(0);
      return 1;
    case WM_MOVE:
      MainClientOrigin.x = LOWORD(lParam);
      MainClientOrigin.y = HIWORD(lParam);
      return 1;
    case WM_PAINT:
    case WM_DRAWITEM: {
      // The main window draws nothing itself: its children do.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 1;
    }
    case WM_CLOSE:
      if (PostponeQuit()) return 1;
      if (ExitApplication(window)) return DefWindowProcA(window, message, wParam, lParam);
      return 1;
    case WM_TIMER:
      if (Quitting) return 1;
      OnTimerTick(wParam);
      // Also beneath a modal box, whose loop dispatches the tick: the club server's time-outs and waiting
      // logins go on.
      PollNetworkNow();
      return 1;
    case kNetworkPollMessage:
      if (!Quitting) PollNetworkNow();
      return 0;
    case WM_COMMAND:
      DispatchMenuCommand(window, wParam, lParam);
      return 1;
    case WM_INITMENU:
      // Before the menu's first list opens, so that it opens above them.
      RestackOwnedWindows(window);
      return ToActivePanel(window, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_DEADCHAR:
      return ToActivePanel(window, message, wParam, lParam);
    case WM_ACTIVATEAPP:
      return Quitting ? 0 : ToActivePanel(window, message, wParam, lParam);
    case WM_ENTERMENULOOP:
      g_menuOpen = true;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_EXITMENULOOP:
      g_menuOpen = false;
      // The key that ended the menu's loop is still down while the loop ends.
      g_bossKey.MenuClosed(GetKeyState(VK_ESCAPE) < 0);
      if (!g_afterMenu.empty()) PostMessageA(window, kAfterMenuMessage, 0, 0);
      return DefWindowProcA(window, message, wParam, lParam);
    case kAfterMenuMessage:
      RunAfterMenu();
      return 0;
    case WM_SIZE:
      // The restore activates and raises the main window after this message: the windows come back after it.
      if ((wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) && g_hiddenByBossKey.Restored())
        PostMessageA(window, kBossKeyReturnMessage, 0, 0);
      return DefWindowProcA(window, message, wParam, lParam);
    case kBossKeyReturnMessage:
      ShowWindowsHiddenByBossKey(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
