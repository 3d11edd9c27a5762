// A hook for the tests that drive the program under Wine: with the environment variable TISCHRUND_INFO_TEST set, a
// hidden window of class "TischrundInfoTest" takes three messages. The first opens the card-play hints on the Skat
// table, since the Skat menus do not offer them; the game itself is played at the table. The second makes the pub's
// player thirsty at once (the body gauge's drink low and its time due), so that the warning "Leib und Seele" comes
// with the next timer tick, also over a box that is open then. The third sets the table's play time to the seconds
// it carries, so that the clock shows what an hour of play shows. The fourth lets ten minutes of play pass for the
// body gauge, whose levels fall at the next timer tick as they would have. Without the variable nothing exists.
#include <windows.h>

#include <cstdlib>

#include "frame/session_state.h"
#include "frame/ticks.h"
#include "frame/win32/window_values.h"
#include "games/table_controller.h"
#include "tables/win32/game_window_slots.h"
#include "tables/win32/info_windows.h"
#include "tables/world_panel.h"
#include "world/body_gauge.h"

namespace {

constexpr UINT kOpenHints = WM_APP + 1;
constexpr UINT kMakeThirsty = WM_APP + 2;
constexpr UINT kSetPlayTime = WM_APP + 3;
constexpr UINT kAgeGauge = WM_APP + 4;
constexpr int kSkatGame = 0;
// A drink bar of a few pixels: low enough to warn, far from used up.
constexpr double kThirstyDrinkMl = 100.0;
// Ten minutes of ticks: the levels fall by a little of a day's needs, far from used up.
constexpr std::int32_t kAgedTicks = 10 * 60 * 60;

void MakeThirsty() {
  BodyGauge* gauge = CurrentBodyGauge;
  if (gauge == nullptr) return;
  gauge->drinkMl = kThirstyDrinkMl;
  if (gauge->settings != nullptr) gauge->settings->drinkLevel = static_cast<std::int16_t>(kThirstyDrinkMl);
  gauge->lastTick = static_cast<std::int32_t>(GetTicks()) - kMetabolismInterval - 1;
}

LRESULT CALLBACK TestHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOpenHints:
      ShowCardPlayHintsForGame(kSkatGame);
      return 0;
    case kMakeThirsty:
      MakeThirsty();
      return 0;
    case kAgeGauge:
      if (CurrentBodyGauge != nullptr) CurrentBodyGauge->lastTick = static_cast<std::int32_t>(GetTicks()) - kAgedTicks;
      return 0;
    case kSetPlayTime:
      if (TableViewBase* view = TableView(); view != nullptr && view->controller != nullptr) {
        view->controller->playTime = static_cast<std::int32_t>(wParam);
        if (GamePanel() != nullptr) InvalidateRect(GamePanel(), nullptr, TRUE);
      }
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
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
