// The information windows beside the Doppelkopf table stay drawn and in their places while they are open,
// whatever closes beside or over them: with "Spielstand" (Ctrl+4) and "letzter Stich" (Ctrl+2) open, one is
// closed by its close box, and the other is still on the screen (its white face where it stands, not the
// table) and takes a click there (the table behind it, which deals at a click before the first deal, does
// not deal); the same after the player statistics (Ctrl+1), a modal dialog over them, closed with OK.
// Screenshots info_stay_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
UnixDesktop desktop("info_stay_done_", kTimeoutMs, kPollMs);

constexpr int kChoiceDoko = 1122;
// How long a window that should be on the screen may take to show there (its paint after the close beside
// it); the fault kept it off the screen for more than half a minute.
constexpr DWORD kDrawnMs = 10000;
// The share of a window's client area that must show white on the screen: the score sheet and the last
// trick fill their client areas white and draw a few lines and places on it; the table's scene behind
// them has no white.
constexpr double kWhiteShare = 0.5;
// How long the window that keys bring may take before the keys count as lost.
constexpr DWORD kKeysMs = 10000;

// The share of white pixels in the window's client area as the screen shows it.
double WhiteOnScreen(HWND window) {
  RECT client{};
  POINT origin{0, 0};
  if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin) || client.right <= 0 || client.bottom <= 0)
    return 0;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  double share = 0;
  if (bitmap != nullptr) {
    const HGDIOBJ old = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY)) {
      const auto* pixels = static_cast<const DWORD*>(bits);
      const long count = static_cast<long>(client.right) * client.bottom;
      long white = 0;
      for (long i = 0; i < count; ++i) white += (pixels[i] & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
      share = static_cast<double>(white) / static_cast<double>(count);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return share;
}

class InfoWindowsStay : public ::testing::Test {
 protected:
  void TearDown() override { EndProgram(info_, 5000); }

  // The plain Doppelkopf table before its first deal, where a click on the table deals; with `deal` the
  // table deals, and asks for the reservations, where the last trick can be opened.
  void Start(bool deal) {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "5"}}));
    ASSERT_NE(person_.Main(), nullptr);
    ASSERT_TRUE(WaitForState("the anteroom", [&] { return person_.State() == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true}));
    ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko"));
    person_.Settle();
    if (!deal) return;
    // Before the first deal a click on the table deals.
    for (int attempt = 0; attempt < 3 && State() == 0; ++attempt) {
      ASSERT_TRUE(desktop.ClickOn(person_.Panel()));
      WaitUntil([&] { return State() != 0; }, 10000, kPollMs);
    }
    ASSERT_TRUE(WaitForState("the reservations", [&] { return State() == 1; }, kTimeoutMs));
    person_.WaitQuiet(false);
  }
  int State() { return LastTableState(person_.Journal(), "doko"); }

  // The window that the keys at the table bring; keys that a busy display lost are given again.
  HWND AfterKeys(const std::string& keys) {
    const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
    HWND window = nullptr;
    for (int attempt = 0; attempt < 3 && window == nullptr; ++attempt) {
      if (!desktop.ClickOnCaption(person_.Main()) || !desktop.Xdo("key " + keys)) continue;
      window = person_.NewDialog(before, kKeysMs);
    }
    return window;
  }

  // An information window opened by its keys at the table, drawn on the screen.
  HWND Open(const std::string& keys, int dialogId) {
    const HWND window = AfterKeys(keys);
    EXPECT_NE(window, nullptr) << keys;
    if (window == nullptr) return nullptr;
    EXPECT_EQ(WindowTextOf(window), DialogTitle(dialogId)) << keys;
    EXPECT_TRUE(WaitForState("window " + WindowTextOf(window) + " drawn",
                             [&] { return WhiteOnScreen(window) >= kWhiteShare; }, kDrawnMs));
    return window;
  }

  // A click on the window's close box; a click the busy display lost is given again through the window's
  // own menu (no second click lands on the table behind it).
  void CloseByCloseBox(HWND window) {
    RECT r{};
    ASSERT_TRUE(GetWindowRect(window, &r));
    const int frame = GetSystemMetrics(SM_CXDLGFRAME);
    const int x = r.right - frame - GetSystemMetrics(SM_CXSIZE) / 2 - 1;
    const int y = r.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    ASSERT_TRUE(desktop.ClickAt(x, y));
    if (!WaitUntil([&] { return !IsWindow(window); }, UnixDesktop::kClickSettleMs, kPollMs))
      PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WaitForState("the window closed", [&] { return !IsWindow(window); }, kTimeoutMs));
  }

  // The window is on the screen and a click on its place reaches it: it comes to the front, and the table
  // behind it does not take it (before the first deal it would deal). A click lost by a busy display is
  // given again.
  void ExpectDrawnAndClickable(HWND window, const std::string& name) {
    ASSERT_TRUE(IsWindowVisible(window)) << name;
    EXPECT_TRUE(WaitForState(name + " on the screen", [&] { return WhiteOnScreen(window) >= kWhiteShare; }, kDrawnMs))
        << "white share " << WhiteOnScreen(window);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "info_stay_" + name + ".png"));
    // The table has the keyboard first, so that the click has something to change.
    const HWND main = person_.Main();
    ASSERT_TRUE(desktop.ClickOnCaption(main));
    ASSERT_TRUE(WaitForState("the table in front", [&] { return GetForegroundWindow() == main; }, kTimeoutMs));
    RECT client{};
    GetClientRect(window, &client);
    POINT at{client.right / 2, client.bottom / 2};
    ClientToScreen(window, &at);
    // No other window of the program lies over that place.
    ASSERT_EQ(GetAncestor(WindowFromPoint(at), GA_ROOT), window) << name;
    const int state = State();
    bool reached = false;
    for (int attempt = 0; attempt < 3 && !reached; ++attempt) {
      ASSERT_TRUE(desktop.ClickAt(at.x, at.y));
      reached = WaitUntil([&] { return GetForegroundWindow() == window || State() != state; }, 5000, kPollMs);
      ASSERT_EQ(State(), state) << "the click on " << name << " fell on the table";
    }
    EXPECT_EQ(GetForegroundWindow(), window) << "the click did not reach " << name;
    // The table has had time to take a click that fell on it.
    person_.WaitQuiet(false);
    EXPECT_EQ(State(), state) << "the click on " << name << " fell on the table";
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "info_stay_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

TEST_F(InfoWindowsStay, TheOtherWindowStaysDrawnAndTakesAClickAfterOneIsClosed) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  // Each in turn is closed beside the other.
  for (bool closeSheet : {false, true}) {
    const HWND sheet = Open("ctrl+4", IDD_SCORE_SHEET);
    const HWND trick = Open("ctrl+2", IDD_LAST_TRICK);
    ASSERT_TRUE(sheet != nullptr && trick != nullptr);
    const HWND closed = closeSheet ? sheet : trick;
    const HWND left = closeSheet ? trick : sheet;
    ASSERT_NO_FATAL_FAILURE(CloseByCloseBox(closed));
    ExpectDrawnAndClickable(left, closeSheet ? "last_trick" : "score_sheet");
    ASSERT_NO_FATAL_FAILURE(CloseByCloseBox(left));
  }
}

TEST_F(InfoWindowsStay, AWindowStaysDrawnAndTakesAClickAfterAModalDialogOverItClosed) {
  // Before the first deal, where a click that falls on the table deals.
  ASSERT_NO_FATAL_FAILURE(Start(false));
  const HWND sheet = Open("ctrl+4", IDD_SCORE_SHEET);
  ASSERT_NE(sheet, nullptr);
  const HWND statistics = AfterKeys("ctrl+1");
  ASSERT_NE(statistics, nullptr);
  ASSERT_EQ(WindowTextOf(statistics), DialogTitle(IDD_FOUR_STATISTICS));
  ASSERT_TRUE(WaitForState("the statistics answered", [&] {
    desktop.AnswerBox(statistics, GetDlgItem(statistics, IDOK));
    return !IsWindow(statistics) || !IsWindowVisible(statistics);
  }, kTimeoutMs));
  ASSERT_EQ(State(), 0);
  ExpectDrawnAndClickable(sheet, "score_sheet_after_statistics");
}

}  // namespace
