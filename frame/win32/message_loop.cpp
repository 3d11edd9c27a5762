#include "frame/win32/message_loop.h"

#include <algorithm>
#include <vector>

#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/ticks.h"
#include "frame/win32/drawing.h"
#include "frame/win32/frame_hooks.h"
#include "frame/win32/main_window.h"
#include "frame/win32/window_values.h"

namespace {

void ChooseAcceleratorTable() {
  // With no table view the last choice stays in force.
  if (Hooks.tableViewGameIndex == nullptr) return;
  const int game = Hooks.tableViewGameIndex();
  if (game >= 0) AcceleratorTables.current = AcceleratorTableById(AcceleratorTableForGame(game));
}

bool IsAccelerator(MSG& message) {
  return AcceleratorTables.current != nullptr && MainWindow != nullptr &&
         TranslateAcceleratorA(MainWindow, AcceleratorTables.current, &message) != 0;
}

std::vector<HWND> g_modelessDialogs;

// The registered dialog that the message's window is, or lies in; null for any other window.
HWND ModelessDialogOf(HWND window) {
  if (window == nullptr || g_modelessDialogs.empty()) return nullptr;
  const HWND root = GetAncestor(window, GA_ROOT);
  const auto found = std::find(g_modelessDialogs.begin(), g_modelessDialogs.end(), root);
  return found != g_modelessDialogs.end() ? *found : nullptr;
}

bool IsEnterOrEscape(const MSG& message) {
  const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
  return key && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

void Handle(MSG& message) {
  NoteInputForBossKey(message);
  const HWND dialog = ModelessDialogOf(message.hwnd);
  if (dialog != nullptr && IsEnterOrEscape(message) && IsDialogMessageA(dialog, &message)) return;
  if (IsAccelerator(message)) return;
  if (dialog != nullptr && IsDialogMessageA(dialog, &message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

}  // namespace

HACCEL AcceleratorTableById(int id) {
  switch (id) {
    case kDokoAccelerators:
      return AcceleratorTables.doko;
    case kSchafAccelerators:
      return AcceleratorTables.schaf;
    default:
      return AcceleratorTables.skat;
  }
}

void AddModelessDialog(HWND dialog) {
  if (dialog != nullptr && ModelessDialogOf(dialog) == nullptr) g_modelessDialogs.push_back(dialog);
}

void RemoveModelessDialog(HWND dialog) {
  g_modelessDialogs.erase(std::remove(g_modelessDialogs.begin(), g_modelessDialogs.end(), dialog),
                          g_modelessDialogs.end());
}

void PollNetworkNow() {
  static int running = 0;
  if (Hooks.pollNetwork == nullptr || running >= 2) return;
  ++running;
  Hooks.pollNetwork();
  --running;
}

int RunMainLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    ChooseAcceleratorTable();
    Handle(message);
    PollNetworkNow();
    // Only here, between the messages of the outermost loop, is no game code under way.
    TakePostponedQuit();
  }
}

bool HandleOneMessage() {
  MSG message;
  const BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == -1) return false;
  if (got == 0) {
    // The quit message belongs to the main loop: it is posted again for it.
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  ChooseAcceleratorTable();
  Handle(message);
  PollNetworkNow();
  return true;
}

void WaitTicksWithMessages(std::int32_t ticks) {
  const std::uint32_t start = GetTicks();
  if (ChooseWaitMode(ticks, ClientMode) == WaitMode::Busy) {
    WaitTicks(ticks > 0 ? static_cast<std::uint32_t>(ticks) : 0);
    return;
  }
  // Whatever the messages of the wait draw on, drawing goes on where it was.
  const HWND port = GetDrawingPort();
  ++NestedWaits;
  // The quit message belongs to the main loop, which ends on it. Taken here, it ends the wait at once (the
  // main window and its timer are gone, so no further message may ever come) and is posted again.
  bool quitTaken = false;
  WPARAM quitCode = 0;
  while (NestedWaitGoesOn(start, GetTicks(), ticks)) {
    MSG message;
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      quitTaken = true;
      quitCode = message.wParam;
      break;
    }
    Handle(message);
  }
  --NestedWaits;
  SetDrawingPort(port);
  if (quitTaken) PostQuitMessage(static_cast<int>(quitCode));
}
