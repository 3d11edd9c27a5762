#include "frame/main_loop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/app_folders.h"
#include "tests/support/fake_services.h"

TEST(MainLoopRules, AcceleratorTableFollowsTheTableViewsGame) {
  EXPECT_EQ(AcceleratorTableForGame(0), 100);
  EXPECT_EQ(AcceleratorTableForGame(1), 101);
  EXPECT_EQ(AcceleratorTableForGame(2), 102);
  EXPECT_EQ(AcceleratorTableForGame(3), 100);
  EXPECT_EQ(AcceleratorTableForGame(255), 100);
  EXPECT_EQ(AcceleratorTableForGame(-1), 100);
}

TEST(MainLoopRules, ShortWaitsAndClientWaitsAreBusy) {
  EXPECT_EQ(ChooseWaitMode(29, false), WaitMode::Busy);
  EXPECT_EQ(ChooseWaitMode(30, false), WaitMode::Nested);
  EXPECT_EQ(ChooseWaitMode(600, false), WaitMode::Nested);
  EXPECT_EQ(ChooseWaitMode(0, false), WaitMode::Busy);
  EXPECT_EQ(ChooseWaitMode(-40, false), WaitMode::Busy);
  EXPECT_EQ(ChooseWaitMode(30, true), WaitMode::Busy);
  EXPECT_EQ(ChooseWaitMode(600, true), WaitMode::Busy);
}

TEST(MainLoopRules, NestedWaitStopsWith25TicksLeft) {
  EXPECT_TRUE(NestedWaitGoesOn(1000, 1000, 30));
  EXPECT_TRUE(NestedWaitGoesOn(1000, 1004, 30));
  EXPECT_FALSE(NestedWaitGoesOn(1000, 1005, 30));  // 5 ticks of a 30-tick wait have passed
  EXPECT_TRUE(NestedWaitGoesOn(1000, 1074, 100));
  EXPECT_FALSE(NestedWaitGoesOn(1000, 1075, 100));
  // Across the wrap of the clock.
  EXPECT_TRUE(NestedWaitGoesOn(0xFFFFFFF0u, 0x00000002u, 60));
  EXPECT_FALSE(NestedWaitGoesOn(0xFFFFFFF0u, 0x00000030u, 60));
}

TEST(MainLoopRules, QuitRequestWaitsForFilmsAndIsTakenOnce) {
  EXPECT_TRUE(QuitRequestStartsQuit(true, false, 0));
  EXPECT_FALSE(QuitRequestStartsQuit(false, false, 0));
  EXPECT_FALSE(QuitRequestStartsQuit(true, true, 0));   // already quitting
  EXPECT_FALSE(QuitRequestStartsQuit(true, false, 1));  // a film or sound must not be interrupted
  EXPECT_FALSE(QuitRequestStartsQuit(true, false, -1));

  EXPECT_FALSE(IsQuitRequested());
  RequestQuit();
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_TRUE(TestServices().quitRequested);
}

TEST(AppFolders, InstallFolderIsCutAfterTheLastBackslash) {
  EXPECT_EQ(FolderOfProgram("C:\\Spiele\\Tisch\\Tischrund.exe"), "C:\\Spiele\\Tisch\\");
  EXPECT_EQ(FolderOfProgram("C:\\Tischrund.exe"), "C:\\");
  EXPECT_EQ(FolderOfProgram("Tischrund.exe"), "");
  EXPECT_EQ(FolderOfProgram("Z:\\a b\\c.d\\x"), "Z:\\a b\\c.d\\");
}

namespace {
// Drives as a table of folders: the CD-ROM drives in drive order, and the folders that are there.
class FakeCdDrives : public CdDrives {
 public:
  std::vector<std::string> CdRomRoots() override { return roots; }
  bool FolderExists(const std::string& path) override {
    return std::find(folders.begin(), folders.end(), path) != folders.end();
  }
  std::vector<std::string> roots;
  std::vector<std::string> folders;
};
}  // namespace

TEST(AppFolders, TheProgramsCdIsTheFirstCdRomDriveWithItsFolders) {
  struct Case {
    const char* what;
    std::vector<std::string> roots, folders;
    const char* cd;
  } const cases[] = {
      {"no CD-ROM drive", {}, {"C:\\film\\"}, ""},
      {"a CD of something else", {"D:\\"}, {"D:\\setup\\"}, ""},
      {"the films", {"D:\\", "X:\\"}, {"X:\\film\\"}, "X:\\"},
      {"an edition's folder", {"E:\\"}, {"E:\\Hirte3PC\\"}, "E:\\"},
      {"the first of two", {"D:\\", "E:\\"}, {"D:\\Dreier4PC\\", "E:\\film\\"}, "D:\\"},
      {"a hard disk with the films", {"D:\\"}, {"C:\\film\\"}, ""},
  };
  for (const Case& c : cases) {
    FakeCdDrives drives;
    drives.roots = c.roots;
    drives.folders = c.folders;
    EXPECT_EQ(FindProgramCd(drives), c.cd) << c.what;
  }
  EXPECT_EQ(AppendEditionFolder("X:\\"), "X:\\Dreier4PC\\");
}

TEST(AppFolders, PlatformFlagsFromTheVersion) {
  struct Case {
    bool queried;
    unsigned id, major, minor;
    bool w9x, nt, nt50, nt51, nt6;
  } cases[] = {
      {true, 1, 4, 10, true, false, false, false, false},  {true, 2, 5, 0, false, true, true, false, false},
      {true, 2, 5, 1, false, true, false, true, false},    {true, 2, 5, 2, false, true, false, false, false},
      {true, 2, 6, 1, false, true, false, false, true},    {true, 2, 10, 0, false, true, false, false, true},
      {true, 1, 6, 0, true, false, false, false, false},  // only NT versions count as NT 6
      {false, 2, 6, 1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const PlatformFlags f = PlatformFlagsFromVersion(c.queried, c.id, c.major, c.minor);
    SCOPED_TRACE(testing::Message() << c.id << " " << c.major << "." << c.minor);
    EXPECT_EQ(f.windows9x, c.w9x);
    EXPECT_EQ(f.nt, c.nt);
    EXPECT_EQ(f.nt50, c.nt50);
    EXPECT_EQ(f.nt51, c.nt51);
    EXPECT_EQ(f.nt6OrLater, c.nt6);
  }
}

TEST(BossKey, AnEscThatClosedAMenuLeavesTheNextEscWithoutTheBossKey) {
  BossKeyGuard guard;
  EXPECT_TRUE(guard.Hides(true)) << "no menu: Esc hides the program";
  // The menu closed by Esc: the next Esc only closes what was already closed; the one after it hides.
  guard.MenuClosed(true);
  EXPECT_FALSE(guard.Hides(true));
  EXPECT_TRUE(guard.Hides(true));
  // A key or click between them gives the boss key its Esc back.
  guard.MenuClosed(true);
  guard.OtherInput();
  EXPECT_TRUE(guard.Hides(true));
  // A menu closed by a click or a chosen item keeps the boss key as it is.
  guard.MenuClosed(false);
  EXPECT_TRUE(guard.Hides(true));
  // The boss key chosen in the menu always hides.
  guard.MenuClosed(true);
  EXPECT_TRUE(guard.Hides(false));
  EXPECT_TRUE(guard.Hides(true));
}

// What the boss key hid comes back once the main window's restore has run, the lowest first so that each
// keeps its place in front of the others; a second boss key while they are hidden loses none of them.
TEST(BossKey, TheWindowsItHidComeBackInTheirOrderAfterTheRestore) {
  int results = 0, lastTrick = 0, box = 0;
  using W = BossKeyWindows::Window;
  BossKeyWindows windows;
  EXPECT_FALSE(windows.Restored()) << "nothing hidden: nothing to bring back";
  EXPECT_TRUE(windows.TakeReturning().empty());

  windows.Hide({&lastTrick, &results});  // the last trick in front of the score sheet
  windows.Hide({&box, &lastTrick});      // again while hidden: only what is new is added
  EXPECT_TRUE(windows.TakeReturning().empty()) << "not before the main window is restored";
  ASSERT_TRUE(windows.Restored());
  EXPECT_EQ(windows.TakeReturning(), (std::vector<W>{&box, &results, &lastTrick}));
  EXPECT_FALSE(windows.AnyHidden());
  EXPECT_FALSE(windows.Restored()) << "a later restore brings back nothing more";
  EXPECT_TRUE(windows.TakeReturning().empty());
}
