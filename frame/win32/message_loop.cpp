#include "frame/win32/message_loop.h"

#include "frame/frame_values.h"
#include "frame/main_loop_rules.h"
#include "frame/ticks.h"
#include "frame/win32/drawing.h"
#include "frame/win32/frame_hooks.h"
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

void Handle(MSG& message) {
  if (IsAccelerator(message)) return;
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

int RunMainLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    ChooseAcceleratorTable();
    Handle(message);
    if (Hooks.pollNetwork != nullptr) Hooks.pollNetwork();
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
  if (Hooks.pollNetwork != nullptr) Hooks.pollNetwork();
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
