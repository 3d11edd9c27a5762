// Drives the information windows as a person would, with the menu "Fenster" on the virtual display: the
// program plays Skat games through its test hook (TISCHRUND_INFO_TEST), one to its score and two tricks of
// the next, and writes what the windows must show. Then the last trick, the played cards, the score sheet,
// the open cards of seat 1 and the statistics are opened from the menu, and the card-play hints through the
// hook (the Skat menus do not offer them); each window must show the game's facts, and a screenshot of each
// goes to info_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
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

std::string UnixPath(std::string path) {
  if (path.size() >= 2 && path[1] == ':') path = path.substr(2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// A command of the Unix side, waited for through the file its shell leaves when it is done.
bool RunUnix(const std::string& commandLine) {
  static int calls = 0;
  const std::string marker = ProgramFolder() + "info_windows_done_" + std::to_string(++calls);
  DeleteFileA(marker.c_str());
  const std::string unixMarker = UnixPath(marker);
  std::string command = "/bin/sh -c \"" + commandLine + "; echo $? > " + unixMarker + ".part && mv " + unixMarker +
                        ".part " + unixMarker + "\"";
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

std::string TextOf(HWND window) {
  char text[512] = {};
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  return text;
}

struct Found {
  DWORD process = 0;
  std::string title;
  HWND window = nullptr;
};

BOOL CALLBACK FindTitled(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<Found*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process || !IsWindowVisible(window)) return TRUE;
  char title[256] = {};
  GetWindowTextA(window, title, sizeof(title));
  if (found->title == title) found->window = window;
  return TRUE;
}

class InfoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string folder = ProgramFolder();
    journalPath_ = folder + "info_windows_journal.txt";
    factsPath_ = folder + "info_windows_facts.txt";
    DeleteFileA(journalPath_.c_str());
    DeleteFileA(factsPath_.c_str());
    SetEnvironmentVariableA("TISCHRUND_JOURNAL", journalPath_.c_str());
    SetEnvironmentVariableA("TISCHRUND_INFO_TEST", factsPath_.c_str());
    std::string command = "\"" + folder + "Tischrund.exe\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    ASSERT_TRUE(
        CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &info_));
    SetEnvironmentVariableA("TISCHRUND_JOURNAL", nullptr);
    SetEnvironmentVariableA("TISCHRUND_INFO_TEST", nullptr);
  }
  void TearDown() override {
    if (info_.hProcess == nullptr) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }

  template <class Condition>
  bool WaitFor(Condition condition) {
    for (DWORD waited = 0; waited < kTimeoutMs; waited += kPollMs) {
      if (condition()) return true;
      Sleep(kPollMs);
    }
    return condition();
  }
  HWND Titled(const std::string& title) {
    HWND window = nullptr;
    WaitFor([&] {
      Found found{info_.dwProcessId, title, nullptr};
      EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&found));
      window = found.window;
      return window != nullptr;
    });
    return window;
  }
  // The journal line that begins with `prefix`, the last one written.
  std::string JournalLine(const std::string& prefix) {
    std::string last;
    WaitFor([&] {
      std::ifstream in(journalPath_);
      std::string line;
      while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) last = line;
      return !last.empty();
    });
    return last;
  }
  std::string Fact(const std::string& key) {
    std::ifstream in(factsPath_);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    return {};
  }
  void Screenshot(const char* name) {
    EXPECT_TRUE(RunUnix("/usr/bin/import -window root " + UnixPath(ProgramFolder() + name))) << name;
  }
  // "Fenster" and the item's letter, with the keys of the menu bar of the main window, which a click
  // into the lower part of the table (where no window opens) brings to the front first.
  void WindowMenu(const char* letter) {
    RECT r{};
    GetWindowRect(main_, &r);
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(r.right - 60) + " " + std::to_string(r.bottom - 120) + " click 1"));
    ASSERT_TRUE(Xdo("key alt+f"));
    ASSERT_TRUE(Xdo(std::string("key ") + letter));
  }

  PROCESS_INFORMATION info_ = {};
  HWND main_ = nullptr;
  std::string journalPath_;
  std::string factsPath_;
};

}  // namespace

TEST_F(InfoWindows, EachWindowShowsTheGameFromTheMenu) {
  ASSERT_TRUE(WaitFor([&] {
    main_ = FindWindowA("DokoClass", nullptr);
    return main_ != nullptr && IsWindowVisible(main_);
  }));
  HWND hook = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (hook = FindWindowA("TischrundInfoTest", nullptr)) != nullptr; }));
  DWORD_PTR played = 0;
  ASSERT_NE(SendMessageTimeoutA(hook, WM_APP + 1, 0, 0, SMTO_ABORTIFHUNG, 20000, &played), 0);
  ASSERT_EQ(played, 1u) << Fact("failed");

  // The last trick: the cards of the trick just completed.
  WindowMenu("l");
  const HWND lastTrick = Titled("Letzter Stich");
  ASSERT_NE(lastTrick, nullptr);
  std::istringstream trick(Fact("trick"));
  std::string c0, c1, c2, word, leader;
  trick >> c0 >> c1 >> c2 >> word >> leader;
  EXPECT_EQ(JournalLine("paint last-trick"), "paint last-trick " + c0 + " " + c1 + " " + c2 + " leader " + leader);
  Screenshot("info_last_trick.png");

  // All played cards.
  WindowMenu("a");
  ASSERT_NE(Titled("Alle gespielten Karten"), nullptr);
  EXPECT_EQ(JournalLine("paint played-cards"), "paint played-cards");
  Screenshot("info_played_cards.png");

  // The score sheet holds the game just scored.
  WindowMenu("s");
  ASSERT_NE(Titled("Spielergebnisse"), nullptr);
  std::istringstream scored(Fact("scored"));
  std::string entries;
  scored >> entries;
  EXPECT_EQ(JournalLine("paint score-sheet"), "paint score-sheet entries " + entries);
  Screenshot("info_score_sheet.png");

  // The open cards of the first computer seat, titled with its name.
  WindowMenu("1");
  EXPECT_EQ(JournalLine("paint open-cards"), "paint open-cards 1");
  Screenshot("info_open_cards.png");

  // The statistics: a modal dialog with its counters.
  WindowMenu("e");
  const HWND statistics = Titled("Spielerstatistik");
  ASSERT_NE(statistics, nullptr);
  EXPECT_FALSE(TextOf(GetDlgItem(statistics, 200)).empty());
  EXPECT_FALSE(TextOf(GetDlgItem(statistics, 208)).empty());
  Screenshot("info_statistics.png");
  SendMessageTimeoutA(statistics, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(statistics); }));

  // The card-play hints: seat 1's card of the first trick with the reason the engine gave.
  PostMessageA(hook, WM_APP + 2, 0, 0);
  const HWND hints = Titled("Kartenspielhinweise");
  ASSERT_NE(hints, nullptr);
  const HWND seats = GetDlgItem(hints, 201);
  SendMessageTimeoutA(seats, CB_SETCURSEL, 1, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  SendMessageTimeoutA(hints, WM_COMMAND, MAKEWPARAM(201, CBN_SELCHANGE), reinterpret_cast<LPARAM>(seats),
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  std::istringstream reason(Fact("reason 1"));
  std::string trickNumber, card, text;
  reason >> trickNumber >> card;
  std::getline(reason, text);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  EXPECT_EQ(JournalLine("hint 1"), "hint 1 1 card " + card);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(TextOf(GetDlgItem(hints, 204)), text);
  Screenshot("info_hints.png");
  SendMessageTimeoutA(hints, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(hints); }));
}
