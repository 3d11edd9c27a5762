// A hook for the test that drives the program under Wine: with the environment variable TISCHRUND_INFO_TEST set, a
// hidden window of class "TischrundInfoTest" opens the card-play hints on the Skat table when it gets its message,
// since the Skat menus do not offer them. The game itself is played at the table; the hook touches no game state.
// Without the variable nothing exists.
#include <windows.h>

#include <cstdlib>

#include "frame/win32/window_values.h"
#include "tables/win32/info_windows.h"

namespace {

constexpr UINT kOpenHints = WM_APP + 1;
constexpr int kSkatGame = 0;

LRESULT CALLBACK TestHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kOpenHints) {
    ShowCardPlayHintsForGame(kSkatGame);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void InstallInfoTestHook() {
  const char* flag = std::getenv("TISCHRUND_INFO_TEST");
  if (flag == nullptr || *flag == 0) return;
  WNDCLASSA c = {};
  c.lpfnWndProc = TestHookProc;
  c.hInstance = InstanceHandle;
  c.lpszClassName = "TischrundInfoTest";
  if (RegisterClassA(&c) == 0) return;
  CreateWindowA("TischrundInfoTest", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, InstanceHandle, nullptr);
}
