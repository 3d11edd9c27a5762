// Drives the program as a person would, with xdotool on the virtual display: clicks into the table,
// opens the menus with the mouse and the keys, presses the games' keys, and switches among the three
// games with the game choice of "Einstellungen > Kartenspiele...", by mouse and by keyboard. After every
// switch the title, the game panel, the menu bar and the accelerator table must be the new game's: the
// program's command journal (TISCHRUND_JOURNAL) says which command each key and menu item produced and
// which panel took it. Screenshots of the three games' tables go to table_skat.png, table_doko.png and
// table_schaf.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 15000;
constexpr DWORD kPollMs = 25;

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.rfind('\\') + 1);
}

// "Z:\a\b" as the Unix programs see it.
std::string UnixPath(std::string path) {
  if (path.size() >= 2 && path[1] == ':') path = path.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Runs a command of the Unix side and waits for its end. Wine starts a Unix program as a native process
// but gives no handle to wait on: the shell around it leaves its exit code in a file when it is done.
bool RunUnix(const std::string& commandLine) {
  static int calls = 0;
  const std::string marker = ProgramFolder() + "game_switch_done_" + std::to_string(++calls);
  DeleteFileA(marker.c_str());
  const std::string unixMarker = UnixPath(marker);
  std::string command = "/bin/sh -c \"" + commandLine + "; echo $? > " + unixMarker + ".part && mv " +
                        unixMarker + ".part " + unixMarker + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  if (info.hThread != nullptr) CloseHandle(info.hThread);
  if (info.hProcess != nullptr) CloseHandle(info.hProcess);
  for (DWORD waited = 0; waited < kTimeoutMs; waited += kPollMs) {
    std::ifstream in(marker);
    int code = -1;
    if (in >> code) {
      in.close();
      DeleteFileA(marker.c_str());
      return code == 0;
    }
    Sleep(kPollMs);
  }
  return false;
}

bool Xdo(const std::string& arguments) { return RunUnix("/usr/bin/xdotool " + arguments); }

bool ClickAt(int x, int y) {
  return Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

bool ClickOn(HWND window) {
  RECT r{};
  if (window == nullptr || !GetWindowRect(window, &r)) return false;
  return ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string TitleOf(HWND window) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof(title));
  return title;
}

struct ProcessWindows {
  DWORD process = 0;
  HWND main = nullptr;
  std::vector<HWND> dialogs;  // top-level dialogs and message boxes
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<ProcessWindows*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process) return TRUE;
  const std::string cls = ClassOf(window);
  if (cls == "DokoClass") found->main = window;
  if (cls == "#32770" && IsWindowVisible(window)) found->dialogs.push_back(window);
  return TRUE;
}

// The ids of a game's own panel controls: one that only its panel has, and the others' that it must not.
struct GameFacts {
  const char* name;
  const char* picture;
  int panelControl;
  int suggest, newDeal;  // the menu's and the keys' "Vorschlag" and "Karten neu austeilen"
};
const GameFacts kGames[] = {
    {"Skat", "table_skat.png", 201, 701, 703},
    {"Doppelkopf", "table_doko.png", 101, 1201, 1204},
    {"Schafkopf", "table_schaf.png", 130, 401, 406},
};

class DrivenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    journalPath_ = ProgramFolder() + "game_switch_journal.txt";
    DeleteFileA(journalPath_.c_str());
    SetEnvironmentVariableA("TISCHRUND_JOURNAL", journalPath_.c_str());
    const std::string folder = ProgramFolder();
    std::string command = "\"" + folder + "Tischrund.exe\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                               &startup, &info_));
    SetEnvironmentVariableA("TISCHRUND_JOURNAL", nullptr);
  }
  void TearDown() override {
    if (info_.hProcess == nullptr) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }

  ProcessWindows Look() {
    ProcessWindows found;
    found.process = info_.dwProcessId;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    for (HWND d : found.dialogs)
      if (TitleOf(d) != "Kartenspiele") unexpectedBox_ = TitleOf(d);
    return found;
  }

  template <class Condition>
  bool WaitFor(Condition condition) {
    for (DWORD waited = 0; waited < kTimeoutMs; waited += kPollMs) {
      if (condition()) return true;
      Sleep(kPollMs);
    }
    return condition();
  }

  // The journal lines that came since the last one taken.
  std::vector<std::string> NewLines() {
    std::ifstream in(journalPath_);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    std::vector<std::string> fresh;
    for (std::size_t i = taken_; i < lines.size(); ++i) fresh.push_back(lines[i]);
    return fresh;
  }
  // Waits for the next journal line and takes it.
  std::string NextLine() {
    std::string line;
    WaitFor([&] {
      const std::vector<std::string> fresh = NewLines();
      if (fresh.empty()) return false;
      line = fresh.front();
      return true;
    });
    if (!line.empty()) ++taken_;
    return line;
  }
  void SkipLines() { taken_ += NewLines().size(); }

  HWND MainWindow() {
    HWND main = nullptr;
    WaitFor([&] {
      main = Look().main;
      return main != nullptr && IsWindowVisible(main);
    });
    return main;
  }
  // The game panel: the dialog inside the main window.
  static HWND Panel(HWND main) { return FindWindowExA(main, nullptr, "#32770", nullptr); }
  bool GameChoiceGone() {
    for (HWND d : Look().dialogs)
      if (TitleOf(d) == "Kartenspiele") return false;
    return true;
  }
  HWND GameChoice() {
    HWND dialog = nullptr;
    WaitFor([&] {
      for (HWND d : Look().dialogs)
        if (TitleOf(d) == "Kartenspiele") dialog = d;
      return dialog != nullptr;
    });
    return dialog;
  }

  // Into the table, so that the keys go to the program.
  void ClickIntoTable(HWND main) {
    RECT client{};
    GetClientRect(main, &client);
    POINT centre{client.right / 2, client.bottom / 3};
    ClientToScreen(main, &centre);
    ASSERT_TRUE(ClickAt(centre.x, centre.y));
  }

  // "Einstellungen > Kartenspiele..." with the mouse: a click on the first menu of the bar, one to the
  // right, the item's letter; then the game's button and OK.
  void SwitchByMouse(HWND main, int game) {
    POINT client{0, 0};
    ClientToScreen(main, &client);
    ASSERT_TRUE(ClickAt(client.x + 15, client.y - GetSystemMetrics(SM_CYMENU) / 2));
    ASSERT_TRUE(Xdo("key Right"));
    ASSERT_TRUE(Xdo("key k"));
    const HWND choice = GameChoice();
    ASSERT_NE(choice, nullptr) << "no game choice";
    ASSERT_TRUE(ClickOn(GetDlgItem(choice, 1121 + game)));
    ASSERT_TRUE(ClickOn(GetDlgItem(choice, IDOK)));
    ExpectSwitchTo(game);
  }
  // The same with the keys alone: Alt+E, K, the game's letter, Return.
  void SwitchByKeys(int game) {
    ASSERT_TRUE(Xdo("key alt+e"));
    ASSERT_TRUE(Xdo("key k"));
    ASSERT_NE(GameChoice(), nullptr) << "no game choice";
    const char* letters[] = {"s", "d", "h"};
    ASSERT_TRUE(Xdo(std::string("key ") + letters[game]));
    ASSERT_TRUE(Xdo("key Return"));
    ExpectSwitchTo(game);
  }
  void ExpectSwitchTo(int game) {
    EXPECT_EQ(NextLine(), "command 1107 frame");
    EXPECT_EQ(NextLine(), "game " + std::to_string(game));
  }

  // The title, the panel, the menu bar and the accelerator table are the game's.
  void ExpectGameInForce(HWND main, int game) {
    const GameFacts& g = kGames[game];
    SCOPED_TRACE(g.name);
    const std::string title = std::string(" - ") + g.name + " (";
    EXPECT_TRUE(WaitFor([&] { return TitleOf(main).find(title) != std::string::npos; })) << TitleOf(main);
    const HWND panel = Panel(main);
    ASSERT_NE(panel, nullptr);
    for (int other = 0; other < 3; ++other)
      EXPECT_EQ(GetDlgItem(panel, kGames[other].panelControl) != nullptr, other == game)
          << kGames[other].name;
    ClickIntoTable(main);
    SkipLines();
    const std::string panelName = " panel " + std::to_string(game);
    // The menu bar: "&Spiel", its first item.
    ASSERT_TRUE(Xdo("key alt+s Return"));
    EXPECT_EQ(NextLine(), "command " + std::to_string(g.suggest) + panelName + " suggest");
    // The accelerator table: Ctrl+H and Ctrl+K are every game's, with the game's own commands.
    ASSERT_TRUE(Xdo("key ctrl+h"));
    EXPECT_EQ(NextLine(), "command " + std::to_string(g.suggest) + panelName + " suggest");
    ASSERT_TRUE(Xdo("key ctrl+k"));
    EXPECT_EQ(NextLine(), "command " + std::to_string(g.newDeal) + panelName + " new-deal");
    // F2 is Skat's alone, L Doppelkopf's alone: in the other games they produce no command, and the
    // next command seen is that of the Ctrl+H that follows.
    ASSERT_TRUE(Xdo("key F2"));
    if (game == 0) {
      EXPECT_EQ(NextLine(), "command 703 panel 0 new-deal");
    }
    ASSERT_TRUE(Xdo("key l"));
    if (game == 1) {
      EXPECT_EQ(NextLine(), "command 3 panel 1 suggest-announcement");
    }
    ASSERT_TRUE(Xdo("key ctrl+h"));
    EXPECT_EQ(NextLine(), "command " + std::to_string(g.suggest) + panelName + " suggest");
  }

  void Screenshot(const char* name) {
    EXPECT_TRUE(RunUnix("/usr/bin/import -window root " + UnixPath(ProgramFolder() + name))) << name;
  }

  long WaitForEnd() {
    if (WaitForSingleObject(info_.hProcess, kTimeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  std::size_t taken_ = 0;
  std::string unexpectedBox_;
};

}  // namespace

TEST_F(DrivenProgram, SwitchesAmongTheGamesByMenuAndKeysAndEachGameTakesOverMenusKeysAndPanel) {
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr) << "no main window";
  ExpectGameInForce(main, 0);
  Screenshot(kGames[0].picture);

  SwitchByMouse(main, 1);
  ExpectGameInForce(main, 1);
  Screenshot(kGames[1].picture);

  SwitchByKeys(2);
  ExpectGameInForce(main, 2);
  Screenshot(kGames[2].picture);

  SwitchByMouse(main, 0);
  ExpectGameInForce(main, 0);
  SwitchByKeys(1);
  ExpectGameInForce(main, 1);
  SwitchByMouse(main, 2);
  ExpectGameInForce(main, 2);
  SwitchByKeys(0);
  ExpectGameInForce(main, 0);

  // Choosing the game that is already running changes nothing.
  ASSERT_TRUE(Xdo("key alt+e"));
  ASSERT_TRUE(Xdo("key k"));
  ASSERT_NE(GameChoice(), nullptr);
  ASSERT_TRUE(Xdo("key Return"));
  EXPECT_EQ(NextLine(), "command 1107 frame");
  ASSERT_TRUE(WaitFor([&] { return GameChoiceGone(); }));
  ASSERT_TRUE(Xdo("key ctrl+h"));
  EXPECT_EQ(NextLine(), "command 701 panel 0 suggest");

  ASSERT_TRUE(Xdo("key ctrl+q"));
  EXPECT_EQ(WaitForEnd(), 1);
  EXPECT_EQ(unexpectedBox_, "") << "a message box appeared";
}
