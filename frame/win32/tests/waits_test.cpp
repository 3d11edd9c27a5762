#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "frame/frame_values.h"
#include "frame/win32/message_loop.h"
#include "tests/support/fake_services.h"

namespace {

constexpr UINT kNote = WM_APP;           // counted when dispatched
constexpr UINT kInnerWait = WM_APP + 1;  // starts a wait inside the wait
constexpr int kWatchdogTicks = 300;      // ~3 s of 10 ms timer ticks: a lost quit shows as code 99

int g_notes = 0;
int g_deepestNesting = 0;
int g_timerTicks = 0;

LRESULT CALLBACK WaitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kNote:
      ++g_notes;
      g_deepestNesting = std::max<int>(g_deepestNesting, NestedWaits);
      return 0;
    case kInnerWait:
      g_deepestNesting = std::max<int>(g_deepestNesting, NestedWaits);
      WaitTicksWithMessages(60);
      return 0;
    case WM_TIMER:
      if (++g_timerTicks == kWatchdogTicks) PostQuitMessage(99);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// A hidden window whose fast timer keeps messages coming, as timer 0 of the main window does. The fake
// clock moves 50 ms at every reading, so each message brings a wait 3 ticks nearer its end.
class NestedWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = WaitWindowProc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "WaitTestClass";
      registered = RegisterClassA(&wc) != 0;
    }
    window_ = CreateWindowA("WaitTestClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
    ASSERT_NE(window_, nullptr);
    SetTimer(window_, 1, 10, nullptr);
    g_notes = 0;
    g_deepestNesting = 0;
    g_timerTicks = 0;
    TestServices().autoAdvanceMs = 50;
  }
  void TearDown() override {
    KillTimer(window_, 1);
    DestroyWindow(window_);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  HWND window_ = nullptr;
};

}  // namespace

TEST_F(NestedWaitTest, LongWaitDispatchesMessagesAndCountsItself) {
  PostMessageA(window_, kNote, 0, 0);
  WaitTicksWithMessages(60);
  EXPECT_EQ(g_notes, 1);
  EXPECT_EQ(g_deepestNesting, 1);
  EXPECT_EQ(NestedWaits, 0);
  EXPECT_GE(g_timerTicks, 5);  // it went on taking messages until fewer than 25 ticks were left
}

TEST_F(NestedWaitTest, ShortWaitsAndClientWaitsHandleNoMessages) {
  struct Case {
    int ticks;
    bool client;
  } cases[] = {{29, false}, {600, true}};
  TestServices().autoAdvanceMs = 1;
  for (const Case& c : cases) {
    ClientMode = c.client;
    PostMessageA(window_, kNote, 0, 0);
    WaitTicksWithMessages(c.ticks);
    EXPECT_EQ(g_notes, 0) << c.ticks;
    MSG m;
    EXPECT_TRUE(PeekMessageA(&m, window_, kNote, kNote, PM_REMOVE)) << c.ticks;  // still waiting in the queue
  }
}

TEST_F(NestedWaitTest, QuitTakenInsideNestedWaitsStillEndsTheMainLoop) {
  // The quit message arrives while a wait runs inside another wait: both end, and the main loop gets it.
  PostMessageA(window_, kInnerWait, 0, 0);
  PostQuitMessage(7);
  WaitTicksWithMessages(600);  // 10 s if the quit message did not end it
  EXPECT_EQ(g_deepestNesting, 1);
  EXPECT_EQ(NestedWaits, 0);
  EXPECT_EQ(RunMainLoop(), 7);
}

TEST_F(NestedWaitTest, QuitInsideWaitIsPostedAgainWithItsCode) {
  PostQuitMessage(3);
  WaitTicksWithMessages(60);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(m.wParam, 3u);
}
