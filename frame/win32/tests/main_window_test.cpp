#include "frame/win32/main_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "frame/frame_values.h"
#include "frame/win32/frame_hooks.h"
#include "frame/win32/message_loop.h"
#include "frame/win32/window_values.h"
#include "tests/support/fake_services.h"

namespace {

// What the hooks saw.
std::int16_t g_busy = 0;
bool g_closeAllowed = true;
int g_closeAsked = 0;
int g_clubStops = 0;
int g_sessionTicks = 0;
int g_polls = 0;
int g_tableGame = -1;
std::vector<UINT> g_panelMessages;
std::vector<int> g_panelCommands;

LRESULT CALLBACK RecordingPanel(HWND, UINT message, WPARAM wParam, LPARAM) {
  g_panelMessages.push_back(message);
  if (message == WM_COMMAND) g_panelCommands.push_back(LOWORD(wParam));
  return 42;
}

// A window of the main window's procedure, with every hook recording.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc = {};
      wc.lpfnWndProc = MainWindowProc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "MainWindowTestClass";
      registered = RegisterClassA(&wc) != 0;
    }
    g_busy = 0;
    g_closeAllowed = true;
    g_closeAsked = g_clubStops = g_sessionTicks = g_polls = 0;
    g_tableGame = -1;
    g_panelMessages.clear();
    g_panelCommands.clear();
    Hooks = FrameHooks{};
    Hooks.filmSoundBusy = [] { return g_busy; };
    Hooks.closeActiveGameWindow = [](bool) {
      ++g_closeAsked;
      return g_closeAllowed;
    };
    Hooks.stopClubServer = [] { ++g_clubStops; };
    Hooks.gameSessionTick = [] { ++g_sessionTicks; };
    MainWindow = NewMainWindow();
    ASSERT_NE(MainWindow, nullptr);
  }
  static HWND NewMainWindow() {
    return CreateWindowA("MainWindowTestClass", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
  }
  void TearDown() override {
    NestedWaits = 0;
    QuitPostponed = false;
    if (IsWindow(MainWindow)) DestroyWindow(MainWindow);
    MainWindow = nullptr;
    Hooks = FrameHooks{};
    AcceleratorTables = AcceleratorTableSet{};
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  static bool QuitPosted() {
    MSG m;
    return PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  }
};

// A modal box's loop dispatches the main window's network message and timer: the network is polled while
// the box is open, which would otherwise hold every connection of the club server. (The box closes from the
// poll; a timer of its own closes it after 5 s should no poll come.)
TEST_F(MainWindowTest, TheNetworkIsPolledBeneathAModalBox) {
  static auto closeBox = [] {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM) -> BOOL {
          char name[16] = {};
          GetClassNameA(w, name, sizeof name);
          if (std::string(name) == "#32770") PostMessageA(w, WM_COMMAND, IDOK, 0);
          return TRUE;
        },
        0);
  };
  Hooks.pollNetwork = [] {
    ++g_polls;
    closeBox();
  };
  const UINT_PTR safety = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) { closeBox(); });
  PostMessageA(MainWindow, kNetworkPollMessage, 0, 0);
  MessageBoxA(MainWindow, "held", "Stop", MB_OK);
  KillTimer(nullptr, safety);
  EXPECT_GE(g_polls, 1);
}

}  // namespace

TEST_F(MainWindowTest, QuitRequestWaitsForFilmsThenQuitsEvenWhenClosingIsRefused) {
  g_closeAllowed = false;  // the player cancels the save question
  TestServices().quitRequested = true;
  g_busy = 1;
  SendMessageA(MainWindow, WM_NULL, 0, 0);
  EXPECT_TRUE(IsWindow(MainWindow));
  EXPECT_FALSE(Quitting);

  g_busy = 0;
  SendMessageA(MainWindow, WM_NULL, 0, 0);
  EXPECT_TRUE(Quitting);
  EXPECT_EQ(g_closeAsked, 1);
  EXPECT_EQ(g_clubStops, 1);
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_TRUE(QuitPosted());
}

TEST_F(MainWindowTest, QuitCommandAndClosingFollowTheGameWindows) {
  g_closeAllowed = false;
  SendMessageA(MainWindow, WM_COMMAND, 1008, 0);
  EXPECT_TRUE(IsWindow(MainWindow));
  SendMessageA(MainWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(MainWindow));
  EXPECT_EQ(g_clubStops, 2);  // the club server stops even when closing is refused

  g_closeAllowed = true;
  SendMessageA(MainWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_TRUE(QuitPosted());
}

// Quit, or closing the window, asked for while the table cannot close (a wait of the computer seats or a
// film runs, a character speaks) is kept, and the main loop carries it out once the table can and no box
// holds the main window; a save question answered with Cancel then ends it.
TEST_F(MainWindowTest, QuitDuringAWaitOrACommentIsKeptUntilTheTableCanClose) {
  static bool speaking = false;
  Hooks.commentSpoken = [] { return speaking; };
  struct Case {
    const char* what;
    std::int32_t waits;
    bool speaks;
    UINT message;
    WPARAM command;
  };
  const Case cases[] = {{"Ctrl+Q while the computer seats' wait runs", 1, false, WM_COMMAND, 1008},
                        {"the window's X while a character speaks", 0, true, WM_CLOSE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!IsWindow(MainWindow)) MainWindow = NewMainWindow();
    g_closeAsked = 0;
    NestedWaits = c.waits;
    speaking = c.speaks;
    SendMessageA(MainWindow, c.message, c.command, 0);
    EXPECT_EQ(g_closeAsked, 0) << "nothing is asked while the table cannot close";
    EXPECT_TRUE(QuitPostponed);
    TakePostponedQuit();
    EXPECT_TRUE(IsWindow(MainWindow));
    NestedWaits = 0;
    speaking = false;
    EnableWindow(MainWindow, FALSE);  // a box that the table put up after its wait
    TakePostponedQuit();
    EXPECT_TRUE(IsWindow(MainWindow));
    EnableWindow(MainWindow, TRUE);
    // The loop's next message carries it out; the timer ends the loop otherwise.
    const UINT_PTR limit = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      PostQuitMessage(99);
    });
    PostMessageA(MainWindow, WM_NULL, 0, 0);
    EXPECT_EQ(RunMainLoop(), 0) << "the loop ran into its time limit";
    KillTimer(nullptr, limit);
    EXPECT_EQ(g_closeAsked, 1);
    EXPECT_FALSE(IsWindow(MainWindow));
    EXPECT_FALSE(QuitPostponed);
  }

  MainWindow = NewMainWindow();
  g_closeAllowed = false;
  g_closeAsked = 0;
  NestedWaits = 1;
  SendMessageA(MainWindow, WM_COMMAND, 1008, 0);
  NestedWaits = 0;
  TakePostponedQuit();
  TakePostponedQuit();
  EXPECT_EQ(g_closeAsked, 1) << "a quit the player cancelled is not asked again";
  EXPECT_TRUE(IsWindow(MainWindow));
  EXPECT_FALSE(QuitPostponed);
}

TEST_F(MainWindowTest, TimerAndActivationAreIgnoredWhileQuitting) {
  Hooks.activeGameIndex = [] { return 1; };
  Hooks.panelProcedures[1] = RecordingPanel;
  SendMessageA(MainWindow, WM_TIMER, 0, 0);
  EXPECT_EQ(SendMessageA(MainWindow, WM_ACTIVATEAPP, TRUE, 0), 42);
  EXPECT_EQ(g_sessionTicks, 1);
  Quitting = true;
  SendMessageA(MainWindow, WM_TIMER, 0, 0);
  EXPECT_EQ(SendMessageA(MainWindow, WM_ACTIVATEAPP, TRUE, 0), 0);
  EXPECT_EQ(g_sessionTicks, 1);
  EXPECT_EQ(g_panelMessages.size(), 1u);
}

TEST_F(MainWindowTest, KeysAndGameCommandsGoToTheActiveGamesPanel) {
  // No panel: keys are swallowed, commands dropped.
  EXPECT_EQ(SendMessageA(MainWindow, WM_KEYDOWN, 'A', 0), 0);
  EXPECT_EQ(SendMessageA(MainWindow, WM_COMMAND, 1201, 0), 1);

  static int game = 1;
  Hooks.activeGameIndex = [] { return game; };
  Hooks.panelProcedures[1] = RecordingPanel;
  EXPECT_EQ(SendMessageA(MainWindow, WM_KEYDOWN, 'A', 0), 42);
  EXPECT_EQ(SendMessageA(MainWindow, WM_CHAR, 'a', 0), 42);
  EXPECT_EQ(SendMessageA(MainWindow, WM_INITMENU, 0, 0), 42);
  SendMessageA(MainWindow, WM_COMMAND, 1201, 0);
  game = 2;  // the Schafkopf panel does not exist here
  EXPECT_EQ(SendMessageA(MainWindow, WM_KEYDOWN, 'A', 0), 0);
  SendMessageA(MainWindow, WM_COMMAND, 401, 0);
  EXPECT_EQ(g_panelMessages, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_INITMENU, WM_COMMAND}));
  EXPECT_EQ(g_panelCommands, (std::vector<int>{1201}));
}

TEST_F(MainWindowTest, MainLoopTakesTheTableViewsAcceleratorsAndPollsAfterEveryMessage) {
  ACCEL skatF5 = {FVIRTKEY, VK_F5, 704};
  ACCEL dokoF5 = {FVIRTKEY, VK_F5, 3};
  AcceleratorTables.skat = CreateAcceleratorTableA(&skatF5, 1);
  AcceleratorTables.doko = CreateAcceleratorTableA(&dokoF5, 1);
  AcceleratorTables.schaf = nullptr;
  AcceleratorTables.current = AcceleratorTables.doko;
  Hooks.activeGameIndex = [] { return 1; };
  Hooks.panelProcedures[1] = RecordingPanel;
  Hooks.pollNetwork = [] { ++g_polls; };

  // No table view: the table chosen last (Doppelkopf's after start-up) stays.
  PostMessageA(MainWindow, WM_KEYDOWN, VK_F5, 0);
  PostQuitMessage(0);
  RunMainLoop();
  // A Skat table view: F5 says Kontra/Re.
  Hooks.tableViewGameIndex = [] { return g_tableGame; };
  g_tableGame = 0;
  PostMessageA(MainWindow, WM_KEYDOWN, VK_F5, 0);
  PostMessageA(MainWindow, WM_NULL, 0, 0);
  PostQuitMessage(0);
  RunMainLoop();
  EXPECT_EQ(AcceleratorTables.current, AcceleratorTables.skat);

  EXPECT_EQ(g_panelCommands, (std::vector<int>{3, 704}));
  EXPECT_EQ(g_polls, 3);
  DestroyAcceleratorTable(AcceleratorTables.skat);
  DestroyAcceleratorTable(AcceleratorTables.doko);
}

TEST_F(MainWindowTest, MoveRecordsTheClientOrigin) {
  SendMessageA(MainWindow, WM_MOVE, 0, MAKELPARAM(17, 23));
  EXPECT_EQ(MainClientOrigin.x, 17);
  EXPECT_EQ(MainClientOrigin.y, 23);
}
