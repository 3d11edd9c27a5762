/*
 * Drives the program from outside, as a separate process under Wine, for tests that read its
 * windows, its journal and its pictures. A test may choose the program file first; that choice
 * then decides which resources are read and which process is started. StartProgramWithJournal
 * clears leftovers, hands over settings through environment variables and remembers the journal
 * path, which the failure listener and EndProgram read later. Mouse and keyboard input goes
 * through xdotool in a Unix shell, and since a click can get lost, the click helpers wait for an
 * effect and repeat. The parsers at the end turn journal lines and screen pixels into values a
 * test can compare.
 */
#include "app/tests/program_driver.h"

// windows.h first: the tool-help header needs its types.
#include <tlhelp32.h>
#include <wchar.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

// The trailing backslash is kept, so callers append a file name directly. A path without a
// backslash would give an empty string, because npos + 1 wraps to 0.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.rfind('\\') + 1);
}

// Binary mode keeps carriage returns and zero bytes as they are in the file. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Z:\tmp\a.bmp becomes /tmp/a.bmp. Dropping the drive letter gives the right file only on a drive
// that Wine maps to the Unix root.
std::string UnixPath(std::string path) {
  if (path.size() >= 2 && path[1] == ':') path = path.substr(2);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

namespace {
// The one place that holds the choice of program. The environment variable is read at the first
// call only; UseProgram writes through the returned reference and so overrides it for everything
// that asks later.
std::string& ChosenProgram() {
  static std::string file = [] {
    const char* chosen = std::getenv("TISCH_TEST_PROGRAM");
    return std::string(chosen != nullptr && std::string(chosen) == "english" ? "TischrundEnglish.exe" : "Tischrund.exe");
  }();
  return file;
}

// The program's file loaded as data, once per file.
HMODULE ProgramResources() {
  // Keyed by file name, so changing the program with UseProgram loads the other file and keeps the
  // first one loaded. A failed load leaves nullptr in the map, and the next call tries again.
  static std::map<std::string, HMODULE> loaded;
  HMODULE& module = loaded[ChosenProgram()];
  if (module == nullptr)
    module = LoadLibraryExA((ProgramFolder() + ChosenProgram()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return module;
}

// A text of the resources (UTF-16) in the code page the windows' texts are read in.
std::string Narrow(const wchar_t* text, int length) {
  // The conversion functions report a length of 0 as an error, so an empty text is answered here.
  // With an explicit length no terminating zero is counted or written, so the string gets exactly
  // the size asked for first.
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

// Skips a name-or-number field of a dialog template.
const WORD* SkipNameOrNumber(const WORD* p) {
  // A field is one of three forms: a single zero word for nothing, 0xFFFF followed by a number, or
  // UTF-16 text up to its zero. The result points at the first word of the next field.
  if (*p == 0) return p + 1;
  if (*p == 0xFFFF) return p + 2;
  while (*p != 0) ++p;
  return p + 1;
}

std::string MenuText(HMENU menu, int position) {
  char text[256] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
  return text;
}

}  // namespace

// The key is the character after a single ampersand; a doubled one is a literal ampersand and both
// are stepped over, so "Save && &Quit" gives "q". An ampersand at the very end is ignored. Letters
// outside ASCII, such as an umlaut, give an empty string, as does a text without a mnemonic.
std::string MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i + 1]);
    if (std::isalnum(c) && c < 0x80) return std::string(1, static_cast<char>(std::tolower(c)));
    return {};
  }
  return {};
}

// Takes effect for later resource reads and starts; a process already running is not touched.
void UseProgram(const std::string& file) { ChosenProgram() = file; }
const std::string& ProgramFile() { return ChosenProgram(); }
bool EnglishProgram() { return ChosenProgram() == "TischrundEnglish.exe"; }
const char* InLanguage(const char* german, const char* english) { return EnglishProgram() ? english : german; }

// An unknown id, an empty string and a program file that could not be loaded all come back as an
// empty string, so a test cannot tell them apart here.
std::string ProgramString(int id) {
  char text[1024] = {};
  const HMODULE module = ProgramResources();
  if (module == nullptr) return {};
  return LoadStringA(module, static_cast<UINT>(id), text, sizeof(text)) > 0 ? text : "";
}

// The mark ^1 stands for the first argument, so "^2 beats ^1" with A and B becomes "B beats A".
// One occurrence of each mark is replaced, and an argument whose mark is not in the text is
// dropped.
std::string ProgramString(int id, const std::vector<std::string>& arguments) {
  std::string text = ProgramString(id);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string mark = "^" + std::to_string(i + 1);
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), arguments[i]);
  }
  return text;
}

// Without any of the three signs find_first_of gives npos and the whole text is returned.
std::string FirstWords(const std::string& text) { return text.substr(0, text.find_first_of(",.!")); }

// Reads the caption straight from the dialog template, so the title to wait for follows the chosen
// program's language and the dialog need not be opened. Each failed step gives an empty string.
std::string DialogTitle(int dialogId) {
  const HMODULE module = ProgramResources();
  if (module == nullptr) return {};
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(dialogId), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  if (found == nullptr) return {};
  const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
  if (words == nullptr) return {};
  // An extended template: version 1, 0xFFFF, help id, extended style, style, items, place; a plain one:
  // style, extended style, items, place. Then the menu, the class and the caption.
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  // Counted in 16-bit words: 13 for an extended template, 9 for a plain one, the 32-bit fields
  // taking two words each and the place four.
  const WORD* p = words + (extended ? 2 + 2 + 2 + 2 + 1 + 4 : 2 + 2 + 1 + 4);
  // The inner call passes the menu and the outer one the class, which leaves p at the caption.
  p = SkipNameOrNumber(SkipNameOrNumber(p));
  int length = 0;
  while (p[length] != 0) ++length;
  return Narrow(reinterpret_cast<const wchar_t*>(p), length);
}

// Looks for the command among the direct items of each top menu; items of nested popups are not
// searched. Both keys stay empty when the command or the menu is not found, and the item key alone
// is empty when no key of its own reaches the item.
MenuKeys MenuKeysOf(int command, const std::string& menu) {
  MenuKeys keys;
  const HMODULE module = ProgramResources();
  const HMENU bar = module != nullptr ? LoadMenuA(module, menu.c_str()) : nullptr;
  if (bar == nullptr) return keys;
  for (int top = 0; top < GetMenuItemCount(bar) && keys.menu.empty(); ++top) {
    const HMENU popup = GetSubMenu(bar, top);
    if (popup == nullptr) continue;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
      if (GetMenuItemID(popup, i) != static_cast<UINT>(command)) continue;
      keys.menu = "alt+" + MnemonicOf(MenuText(bar, top));
      keys.item = MnemonicOf(MenuText(popup, i));
      // An earlier item with the same mnemonic would compete for the key, so the key is withdrawn
      // and the caller has to reach the item another way.
      for (int before = 0; before < i && !keys.item.empty(); ++before)
        if (MnemonicOf(MenuText(popup, before)) == keys.item) keys.item.clear();
      break;
    }
  }
  // A loaded menu that belongs to no window is not freed by the system until the process ends;
  // destroying the bar takes its popups with it.
  DestroyMenu(bar);
  return keys;
}

// Ends both language versions, whichever is chosen now, since an earlier test may have started the
// other one.
void EndLeftoverPrograms() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the size is filled in beforehand.
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, L"Tischrund.exe") != 0 && _wcsicmp(entry.szExeFile, L"TischrundEnglish.exe") != 0)
      continue;
    // SYNCHRONIZE is needed for the wait below, PROCESS_TERMINATE for ending the process. A
    // process that cannot be opened with both is passed over.
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (process == nullptr) continue;
    // The exit code 98 marks a process ended as a leftover; EndProgram uses 99.
    TerminateProcess(process, 98);
    // TerminateProcess returns before the process is gone, so a start right after it could still
    // meet the old instance. The wait is limited to ten seconds.
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
  }
  CloseHandle(snapshot);
}

// The environment is taken by value because a default is added to it. A programFolder that is
// given must end with a backslash, as the file name is appended directly. On success the caller
// owns the two handles in info and hands them to EndProgram.
bool StartProgram(PROCESS_INFORMATION& info, std::vector<std::pair<std::string, std::string>> environment,
                  const std::string& programFolder) {
  // The usage hints and the intro at start-up only for the tests that ask for them.
  const bool startDialogs = std::any_of(environment.begin(), environment.end(), [](const auto& variable) {
    // Just the name counts, so a test that passes any value for it keeps that value and the
    // default of 0 is not added.
    return variable.first == "TISCHRUND_START_DIALOGS";
  });
  if (!startDialogs) environment.push_back({"TISCHRUND_START_DIALOGS", "0"});
  // The variables are set in the test's own process, because CreateProcessA is called without an
  // environment block and the child inherits this one.
  for (const auto& [name, value] : environment) SetEnvironmentVariableA(name.c_str(), value.c_str());
  const std::string folder = programFolder.empty() ? ProgramFolder() : programFolder;
  // The quotes keep a folder with spaces from being cut at the first space.
  std::string command = "\"" + folder + ProgramFile() + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  // Under Wine on a loaded machine a start can fail before the program runs a line of its own (seen once in
  // hundreds of runs, with no word from Wine): such a start is tried again a few times, and each failure is
  // told with its error code, so that a start that never succeeds says why.
  constexpr int kTries = 3;
  constexpr DWORD kPauseMs = 1000;
  bool started = false;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                             &info) != 0;
    if (started) break;
    std::fprintf(stderr, "program_driver: start %d of %d of %s failed, error %lu\n", attempt, kTries,
                 command.c_str(), static_cast<unsigned long>(GetLastError()));
    // Leaves no half-filled handles behind: after the last failed try EndProgram finds a null
    // process and returns at once.
    info = {};
    if (attempt < kTries) Sleep(kPauseMs);
  }
  // Removed again so that the next start does not inherit the settings of this one.
  for (const auto& [name, value] : environment) SetEnvironmentVariableA(name.c_str(), nullptr);
  return started;
}

namespace {

// What a table view journals for a text that leaves its box.
constexpr char kTextLeavesItsBox[] = "drawn text leaves its box";

// The journal of the program this test started last.
std::string& LastJournalPath() {
  // Empty means that the running test has started no program with a journal; the listener and
  // EndProgram then read none.
  static std::string path;
  return path;
}

// A failed test prints the end of the program's journal: what the program did last says why the state the
// test waited for did not come.
class JournalOnFailure : public ::testing::EmptyTestEventListener {
  // Without this a failing test that starts no program would print the journal of an earlier test.
  void OnTestStart(const ::testing::TestInfo&) override { LastJournalPath().clear(); }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (test.result() == nullptr || !test.result()->Failed() || LastJournalPath().empty()) return;
    constexpr std::size_t kLines = 60;
    const std::vector<std::string> lines = JournalLines(LastJournalPath());
    std::printf("the last %zu of %zu lines of the program's journal (%s):\n", std::min(kLines, lines.size()),
                lines.size(), LastJournalPath().c_str());
    // With 100 lines the loop begins at 40, with 25 at 0. The comparison comes first because the
    // sizes are unsigned and 25 - 60 would wrap to a huge number.
    for (std::size_t i = lines.size() > kLines ? lines.size() - kLines : 0; i < lines.size(); ++i)
      std::printf("  | %s\n", lines[i].c_str());
    std::fflush(stdout);
  }
};

// The constant exists for its initialiser, which registers the listener before the tests run. The
// listener list takes ownership of the object, so it is not deleted here.
[[maybe_unused]] const bool kJournalOnFailure = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new JournalOnFailure);
  return true;
}();

}  // namespace

bool StartProgramWithJournal(PROCESS_INFORMATION& info, const std::string& journalPath,
                             std::vector<std::pair<std::string, std::string>> environment,
                             const std::string& folder) {
  // The order matters: a program still running would make the new one end at once and could go on
  // writing to the old journal. The file is deleted next, so that each line read later comes from
  // this start.
  EndLeftoverPrograms();
  DeleteFileA(journalPath.c_str());
  LastJournalPath() = journalPath;
  environment.insert(environment.begin(), {"TISCHRUND_JOURNAL", journalPath});
  // A test that names no seed gets the fixed default, so its runs begin from the same one; a seed
  // given by the test is left alone.
  const bool seeded = std::any_of(environment.begin(), environment.end(),
                                  [](const auto& variable) { return variable.first == "TISCHRUND_SEED"; });
  if (!seeded) environment.push_back({"TISCHRUND_SEED", kDefaultProgramSeed});
  return StartProgram(info, environment, folder);
}

// Ends the program if it still runs and releases both handles; a start that failed is ignored
// through the null process handle. The journal is read after the wait, when the program has had
// time to finish writing. With waitMs 0 there is no wait after ending it.
void EndProgram(PROCESS_INFORMATION& info, DWORD waitMs) {
  if (info.hProcess == nullptr) return;
  // A program that ended by itself keeps its own exit code; just one still running is ended, with
  // 99.
  if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 99);
  if (waitMs > 0) WaitForSingleObject(info.hProcess, waitMs);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  // A text the program drew beyond its box (a table view journals it) fails the test that showed it.
  if (!LastJournalPath().empty())
    for (const std::string& line : JournalLines(LastJournalPath()))
      if (line.rfind(kTextLeavesItsBox, 0) == 0) ADD_FAILURE() << "the program journalled " << line;
  // Wine can report the program ended while its Unix process lingers, still holding the output pipe of the
  // test run, so that CTest waits for it until its time limit. Such a process of this Wine prefix is killed:
  // only a process that is the program (its command line starts with it), never one that merely names it,
  // such as the linker of a build running beside the tests with the same environment.
  UnixDesktop("ended_program_", 10000, 50)
      .RunUnix("for p in $(pgrep -f '^[^ ]*[T]ischrund(English)?[.]exe( |$)'); do "
               "grep -qz \"^WINEPREFIX=$WINEPREFIX$\" /proc/$p/environ 2>/dev/null && kill -9 $p; done; true");
}

// timeoutMs limits each shell command and the waits for windows and controls; pollMs is the pause
// between two looks. It must be above 0, because RunUnix counts its waiting time in steps of
// pollMs.
UnixDesktop::UnixDesktop(std::string markerName, DWORD timeoutMs, DWORD pollMs)
    : markerName_(std::move(markerName)), timeoutMs_(timeoutMs), pollMs_(pollMs) {}

namespace {

// What names this run of the test program among all that share its folder: the test programs on the other
// displays run in Wine prefixes of their own, where the same process number is given again. Its process number
// and the moment it first asked (in the performance counter's ticks, a tenth of a microsecond under Wine).
const std::string& RunTag() {
  static const std::string tag = [] {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return std::to_string(GetCurrentProcessId()) + "_" + std::to_string(now.QuadPart);
  }();
  return tag;
}

}  // namespace

// Runs a shell command and learns its exit code from a marker file, since the process information
// is of no use for a Unix program. True means that the command ended with code 0; false covers a
// failed start, another code and a time-out, after which the command may still be running. The
// command stands inside double quotes, so any double quote in it must be escaped, as EndProgram
// does.
bool UnixDesktop::RunUnix(const std::string& commandLine) {
  // Named by this run of the test program too: test programs on other displays share the folder. Numbered
  // across the whole run (the film watcher's thread runs commands too), so that the marker of a command given up
  // on is never taken for a later one's.
  static std::atomic<int> calls{0};
  const std::string marker = ProgramFolder() + markerName_ + RunTag() + "_" + std::to_string(++calls);
  DeleteFileA(marker.c_str());
  const std::string unixMarker = UnixPath(marker);
  // The code is written to a .part file and then renamed, so the loop below sees either no marker
  // or a complete one, not an empty file.
  std::string command = "/bin/sh -c \"" + commandLine + "; echo $? > " + unixMarker + ".part && mv " + unixMarker +
                        ".part " + unixMarker + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  // No handle is closed here: for a Unix program Wine fills the process information with whatever it holds
  // (values that may name a handle of this process, such as a thread's), not with handles of its own.
  for (DWORD waited = 0; waited < timeoutMs_; waited += pollMs_) {
    std::ifstream in(marker);
    int code = -1;
    if (in >> code) {
      // Closed first, because Windows refuses to delete a file that is still open without delete
      // sharing.
      in.close();
      DeleteFileA(marker.c_str());
      return code == 0;
    }
    Sleep(pollMs_);
  }
  return false;
}

// True says that xdotool did its work, not that the program took the input; the functions with
// Until in their names check that.
bool UnixDesktop::Xdo(const std::string& arguments) { return RunUnix("/usr/bin/xdotool " + arguments); }

bool UnixDesktop::ClickAt(int x, int y) {
  return Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// Clicks the middle of the window with the real mouse, in screen coordinates, so anything lying
// over that point receives the click instead.
bool UnixDesktop::ClickOn(HWND window) {
  RECT r{};
  if (window == nullptr || !GetWindowRect(window, &r)) return false;
  const int id = GetDlgCtrlID(window);
  // A click on a button that normally closes its dialog is noted before it is given, so
  // ClickPending can tell callers to leave the dialog alone while it closes. The false marks it as
  // a plain click rather than an answer of AnswerBox, which gives it the longer limit.
  const HWND dialog = GetAncestor(window, GA_ROOT);
  if (dialog != window && (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO))
    closingClicks_[dialog] = {GetTickCount(), false};
  return ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

::testing::AssertionResult TitleComesTo(HWND window, const std::string& part, bool holds, DWORD timeoutMs,
                                        DWORD pollMs) {
  // With holds false the wait is for the part to disappear. The title is read afresh at each look.
  const auto matches = [&] { return (WindowTextOf(window).find(part) != std::string::npos) == holds; };
  if (WaitUntil(matches, timeoutMs, pollMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the title \"" << WindowTextOf(window) << "\" " << (holds ? "lacks" : "holds")
                                       << " \"" << part << "\" after " << timeoutMs << " ms";
}

// Tells whether a closing click on this dialog may still take effect. The entry is dropped once
// the dialog is gone or hidden, so that a later window given the same handle starts without it.
bool UnixDesktop::ClickPending(HWND dialog) {
  const auto click = closingClicks_.find(dialog);
  if (click == closingClicks_.end()) return false;
  if (!IsWindow(dialog) || !IsWindowVisible(dialog)) {
    closingClicks_.erase(click);
    return false;
  }
  // Unsigned subtraction keeps the age right even when the tick counter wraps around to 0 between
  // the click and now.
  const DWORD age = GetTickCount() - click->second.tick;
  return age < (click->second.answer ? kClickSettleMs : timeoutMs_);
}

// Made to be called again and again while a box stays up. The first call clicks with the mouse,
// calls within kClickSettleMs do nothing, and a later one presses the button by message and starts
// the settle time anew. False means that nothing was sent by this call.
bool UnixDesktop::AnswerBox(HWND box, HWND button) {
  if (box == nullptr || button == nullptr || ClickPending(box)) return false;
  const auto click = closingClicks_.find(box);
  if (click != closingClicks_.end() && click->second.answer) {
    // Answered before and still there: the click was lost. A box under another one waits for that one.
    if (!IsWindowEnabled(box)) return false;
    click->second.tick = GetTickCount();
    return PressInItsWindow(button);
  }
  const bool clicked = ClickOn(button);
  // Replaces the entry ClickOn may have just made, so that this box counts as answered and is
  // tried again after the short settle time. It is written even when the click failed, which makes
  // the next attempt a press by message.
  closingClicks_[box] = {GetTickCount(), true};
  return clicked;
}

// WM_NULL does nothing in itself; its return shows that the window's thread is handling messages
// again. A hung or vanished window gives false, after timeoutMs_ at the latest.
bool UnixDesktop::Answers(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(GetAncestor(window, GA_ROOT), WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs_, &answer) != 0;
}

// Waits a short time of its own, kInFrontMs, since the callers carry on even when the window does
// not come to the front.
bool UnixDesktop::InFront(HWND window) {
  return WaitUntil([&] { return GetForegroundWindow() == window; }, kInFrontMs, pollMs_);
}

// Works without the mouse, so the pointer's place and windows lying above do not matter. True
// means that the messages were posted, not that the control has acted on them.
bool UnixDesktop::PressInItsWindow(HWND control) {
  // A button takes BM_CLICK only in the active window (its press ends when the activation takes the capture).
  const HWND root = GetAncestor(control, GA_ROOT);
  if (GetForegroundWindow() != root) {
    SetForegroundWindow(root);
    InFront(root);
  }
  if (ClassOf(control) == "Button") return PostMessageA(control, BM_CLICK, 0, 0) != FALSE;
  RECT r{};
  if (!GetClientRect(control, &r)) return false;
  // Mouse messages carry client coordinates of the control, unlike the screen coordinates ClickOn
  // uses.
  const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
  return PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, middle) != FALSE &&
         PostMessageA(control, WM_LBUTTONUP, 0, middle) != FALSE;
}

namespace {

// The control as a failure names it: its id and its window's title.
std::string ControlName(HWND control) {
  return "control " + std::to_string(GetDlgCtrlID(control)) + " of \"" + WindowTextOf(GetAncestor(control, GA_ROOT)) +
         "\"";
}

}  // namespace

::testing::AssertionResult UnixDesktop::ClickUntil(HWND control, const std::string& state,
                                                   const std::function<bool()>& took) {
  // Clicks once with the mouse, then waits for took and repeats lost clicks by message until the
  // time is up. Succeeds as soon as took holds.
  const HWND root = GetAncestor(control, GA_ROOT);
  // The top-level window is asked too, because a modal box disables its owner while the controls
  // inside still count as enabled themselves.
  const auto clickable = [&] { return Usable(control) && IsWindowEnabled(root); };
  if (control == nullptr || !WaitUntil(clickable, timeoutMs_, pollMs_))
    return ::testing::AssertionFailure() << "waited " << timeoutMs_ << " ms in vain to click " << ControlName(control)
                                         << " for " << state;
  // Read before the click, as the control and its window may be gone by the time a failure is
  // reported.
  const std::string name = ControlName(control);
  // A window that has just come up takes the mouse once it is in front (where it does not come to the front,
  // as the table beside a window of its own, it is clicked all the same).
  InFront(root);
  if (!ClickOn(control)) return ::testing::AssertionFailure() << "no click on " << name;
  const DWORD start = GetTickCount();
  // Each round gives the click kClickSettleMs to work. Before a repeat took is asked once more,
  // because the state may have come while Answers was waiting, and a second press would then hit
  // whatever followed.
  while (!WaitUntil(took, kClickSettleMs, pollMs_)) {
    if (GetTickCount() - start >= timeoutMs_ + kClickSettleMs)
      return ::testing::AssertionFailure()
             << "a click on " << name << " brought no " << state << " in " << timeoutMs_ + kClickSettleMs << " ms";
    // The program has read its input and nothing took: the click was lost. (Behind a box that came, the
    // control waits for it.)
    if (Answers(root) && !took() && IsWindow(control) && clickable()) PressInItsWindow(control);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UnixDesktop::Close(HWND box, HWND button) {
  // A box that is merely hidden counts as closed, and so does one that never existed, so closing
  // twice does no harm.
  const auto gone = [box] { return !IsWindow(box) || !IsWindowVisible(box); };
  if (gone()) return ::testing::AssertionSuccess();
  return ClickUntil(button, "\"" + WindowTextOf(box) + "\" closed", gone);
}

::testing::AssertionResult UnixDesktop::ClickAtUntil(POINT at, HWND window, const std::string& state,
                                                     const std::function<bool()>& took, Gesture gesture, POINT to) {
  // For places that are no control of their own, such as a spot on the table. There is nothing to
  // post a message to, so the whole gesture is repeated with the mouse. The points are screen
  // coordinates, and to is used by a drag alone.
  const std::string where = std::to_string(at.x) + ", " + std::to_string(at.y);
  const auto give = [&] {
    switch (gesture) {
      case Gesture::DoubleClick:
        return DoubleClickAt(at);
      case Gesture::Drag:
        return Drag(at, to);
      case Gesture::Click:
        break;
    }
    return ClickAt(at.x, at.y);
  };
  // The gesture is given once even if took already holds.
  if (!give()) return ::testing::AssertionFailure() << "no click at " << where;
  const DWORD start = GetTickCount();
  while (!WaitUntil(took, kClickSettleMs, pollMs_)) {
    if (GetTickCount() - start >= timeoutMs_ + kClickSettleMs)
      return ::testing::AssertionFailure()
             << "a click at " << where << " brought no " << state << " in " << timeoutMs_ + kClickSettleMs << " ms";
    if (Answers(window) && !took() && !give()) return ::testing::AssertionFailure() << "no click at " << where;
  }
  return ::testing::AssertionSuccess();
}

bool UnixDesktop::ClickUntilChecked(HWND button, bool checked) {
  // The state is looked at before clicking, because a click toggles a check button and would undo
  // a mark that is already right.
  const auto marked = [&] { return (SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) == checked; };
  return marked() || ClickUntil(button, checked ? "its mark" : "its mark gone", marked);
}

bool UnixDesktop::ClickOnCaption(HWND window) {
  RECT r{};
  if (window == nullptr || !GetWindowRect(window, &r)) return false;
  // The middle of the caption keeps clear of the icon and buttons at its ends. With a top of 100
  // and a caption height of 19 the click lands at y = 100 + 9 + 2 = 111.
  const POINT caption{(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
  return ClickAtUntil(caption, window, "the window in front", [&] { return GetForegroundWindow() == window; });
}

// xdotool types into whichever window has the focus, so no key is sent until this window is in
// front. The keys are written as xdotool names them, such as "alt+f", the form MenuKeysOf builds.
bool UnixDesktop::KeysTo(HWND window, const std::string& keys) {
  return WaitUntil([&] { return GetForegroundWindow() == window; }, timeoutMs_, pollMs_) && Xdo("key " + keys);
}

bool UnixDesktop::ShootScreen(const std::string& path) {
  return RunUnix("/usr/bin/import -window root " + UnixPath(path));
}

// Cuts the window's rectangle out of a picture of the whole screen, so a window lying over it
// shows too. A window from (100, 50) to (740, 530) gives the crop 640x480+100+50.
bool UnixDesktop::ShootWindow(HWND window, const std::string& path) {
  RECT r{};
  GetWindowRect(window, &r);
  const std::string crop = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "+" +
                           std::to_string(r.left) + "+" + std::to_string(r.top);
  return RunUnix("/usr/bin/import -window root -crop " + crop + " +repage " + UnixPath(path));
}

// The pointer goes by way of the midpoint with the button held, so the program sees a movement and
// not a single jump: from (10, 20) to (110, 60) it stops at (60, 40).
bool UnixDesktop::Drag(POINT from, POINT to) {
  auto at = [](int x, int y) { return "mousemove " + std::to_string(x) + " " + std::to_string(y); };
  return Xdo(at(from.x, from.y) + " mousedown 1") && Xdo(at((from.x + to.x) / 2, (from.y + to.y) / 2)) &&
         Xdo(at(to.x, to.y) + " mouseup 1");
}

// Both clicks go in one command, 60 ms apart; two separate commands would add the start of a shell
// between them and could miss the double-click time.
bool UnixDesktop::DoubleClickAt(POINT at) {
  return Xdo("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click --repeat 2 --delay 60 1");
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// For a window of another process GetWindowTextA gives the caption the system keeps and asks the
// program nothing, so it does not block on a hung program. The text of an edit field there needs
// AskedTextOf.
std::string WindowTextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// Asks the window itself by message, which also reads the contents of edit fields. The time limit
// keeps a hung program from holding up the test; the text is then empty.
std::string AskedTextOf(HWND window, UINT flags, DWORD timeoutMs) {
  char text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), flags, timeoutMs, &copied);
  return text;
}

// Joins the texts of the direct children in their stacking order, with nothing between them. The
// caller chooses how a text is read.
std::string StaticTextOf(HWND box, std::string (*textOf)(HWND)) {
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassOf(child) == "Static") text += textOf(child);
  return text;
}

// IsWindowVisible also takes the parents into account, IsWindowEnabled looks at the control alone;
// ClickUntil therefore checks the top-level window as well.
bool Usable(HWND control) { return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control); }

// GetFocus would answer for the calling thread; this asks the thread that owns the window, in the
// other process.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

HWND AnswerButtonOf(HWND box) {
  // The order decides: a box with Yes and No is answered No, and Yes is taken just where neither
  // No nor OK exists.
  for (int id : {IDNO, IDOK, IDYES})
    if (const HWND button = GetDlgItem(box, id); button != nullptr) return button;
  return nullptr;
}

namespace {

// Returning TRUE keeps the enumeration going past windows of other processes. Dialogs are
// collected when visible, while the main window is noted even when hidden, so WaitForMainWindow
// checks its visibility itself.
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

}  // namespace

// The result is a view of one moment: a handle in it may be gone by the next call, so the waiting
// functions look again at each poll.
ProcessWindows LookAtWindows(DWORD process) {
  ProcessWindows found;
  found.process = process;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// #32768 is the system's class for popup menus. The search is not limited to one process.
HWND ShownMenu() {
  const HWND menu = FindWindowA("#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

// After a time-out the handle last seen is returned: null if there was no main window, a hidden
// one if it was never shown.
HWND WaitForMainWindow(DWORD process, DWORD timeoutMs, DWORD pollMs) {
  HWND main = nullptr;
  WaitUntil(
      [&] {
        main = LookAtWindows(process).main;
        return main != nullptr && IsWindowVisible(main);
      },
      timeoutMs, pollMs);
  return main;
}

// The title must match exactly. Of several dialogs with the same title the last one enumerated is
// returned.
HWND WaitForDialog(DWORD process, const std::string& title, DWORD timeoutMs, DWORD pollMs) {
  HWND dialog = nullptr;
  WaitUntil(
      [&] {
        for (HWND d : LookAtWindows(process).dialogs)
          if (WindowTextOf(d) == title) dialog = d;
        return dialog != nullptr;
      },
      timeoutMs, pollMs);
  return dialog;
}

// Takes just the lines that end in a line feed, because the program may be writing while the file
// is read: "skat state 3\r\nskat tu" gives the single line "skat state 3", and the rest comes with
// a later reading. A missing journal gives no lines.
std::vector<std::string> JournalLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    std::string line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string LastStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::string last;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) last = line;
  return last;
}

// Turns a sentence read from a window back into its code: code 1 is string 3001. The sentences
// come from the chosen program, so the map fits its language. Where two codes share a sentence the
// higher one stays.
std::map<std::string, int> MoveReasonCodesBySentence() {
  constexpr int kReasonStrings = 3000;
  std::map<std::string, int> codes;
  for (int code = 1; code <= kMoveReasonCodes; ++code) {
    const std::string text = ProgramString(kReasonStrings + code);
    if (!text.empty()) codes[text] = code;
  }
  return codes;
}

// From "skat state 3" the number after the prefix is returned, here 3. The result is -1 while the
// journal has no such line.
int LastTableState(const std::vector<std::string>& lines, const std::string& game) {
  const std::string prefix = game + " state ";
  const std::string line = LastStartingWith(lines, prefix);
  return line.empty() ? -1 : std::stoi(line.substr(prefix.size()));
}

int LastSkatState(const std::vector<std::string>& lines) { return LastTableState(lines, "skat"); }

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

PubValues ParseValues(const std::string& line) {
  PubValues v;
  const std::vector<std::string> w = Words(line);
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i] == "money") {
      const std::size_t dot = w[i + 1].find('.');
      v.tenths = std::stoi(w[i + 1].substr(0, dot));
      v.cents = std::stoi(w[i + 1].substr(dot + 1));
    }
    if (w[i] == "drink") v.drink = std::stoi(w[i + 1]);
    if (w[i] == "food") v.food = std::stoi(w[i + 1]);
  }
  return v;
}

// The number, state and trick are words 2, 4 and 6, and the cards follow from word 7. A line of
// another kind, or an empty one, returns an untouched Turn.
Turn ParseTurn(const std::string& line) {
  Turn turn;
  const std::vector<std::string> w = Words(line);
  if (w.size() < 7 || (w[0] != "skat" && w[0] != "doko" && w[0] != "schaf") || w[1] != "turn") return turn;
  turn.number = std::stoi(w[2]);
  turn.state = std::stoi(w[4]);
  turn.trick = std::stoi(w[6]);
  for (std::size_t i = 7; i < w.size(); ++i) {
    HandCard c;
    int legal = 0;
    // The word 2:17:310,402:1 is position 2, card 17 at (310, 402), legal. A word of another form
    // is passed over.
    if (std::sscanf(w[i].c_str(), "%d:%d:%d,%d:%d", &c.position, &c.card, &c.x, &c.y, &legal) != 5) continue;
    c.legal = legal != 0;
    turn.cards.push_back(c);
  }
  return turn;
}

// Works out from the journal and the panel's buttons what the table waits for. lastTurn is the
// number of the turn the caller has already dealt with, so the same journal line does not ask for
// a declaration or a card twice.
SkatAsk SkatTableAsks(const std::vector<std::string>& journal, HWND panel, int lastTurn) {
  int filmsRunning = 0;
  for (const std::string& line : journal) {
    if (line.rfind("film start ", 0) == 0) ++filmsRunning;
    if (line.rfind("film end ", 0) == 0) --filmsRunning;
  }
  // While more films have started than ended the table is taken to ask for nothing.
  if (filmsRunning > 0) return SkatAsk::None;
  const int state = LastSkatState(journal);
  const Turn turn = ParseTurn(LastStartingWith(journal, "skat turn "));
  auto usable = [panel](int id) { return Usable(GetDlgItem(panel, id)); };
  if (state == 4 && usable(kSkatDealButton)) return SkatAsk::Deal;
  if (state == 1 && (usable(kSkatPassButton) || usable(kSkatTakeSkatButton))) return SkatAsk::Bid;
  if (state == 2 && turn.number > lastTurn) return SkatAsk::Declare;
  // The button to go on is checked before the card, so a finished trick is taken away first. For a
  // card the turn itself must also be of state 3; otherwise a newer turn journalled for the
  // declaration would pass as one.
  if (state == 3 && usable(kSkatContinueButton)) return SkatAsk::Continue;
  if (state == 3 && turn.number > lastTurn && turn.state == 3) return SkatAsk::Card;
  return SkatAsk::None;
}

const char* NameOf(SkatAsk ask) {
  switch (ask) {
    case SkatAsk::Bid: return "a bid";
    case SkatAsk::Declare: return "the declaration";
    case SkatAsk::Card: return "a card";
    case SkatAsk::Continue: return "the trick to take away";
    case SkatAsk::Deal: return "the next deal";
    case SkatAsk::None: break;
  }
  return "nothing";
}

namespace {

bool Copy(ClientScreenshot& s, HWND window, int left, int top) {
  // Rows of a DIB are padded to a multiple of 4 bytes: 5 pixels need 15 bytes and take 16.
  s.stride = (3 * s.width + 3) / 4 * 4;
  BITMAPINFO info{};
  // The negative height puts the top row first in memory, so row y begins at y * stride.
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), s.width, -s.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* pixels = nullptr;
  const HDC screen = GetDC(window);
  const HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  const HDC memory = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(memory, shot);
  const bool copied = BitBlt(memory, 0, 0, s.width, s.height, screen, left, top, SRCCOPY) != 0;
  // GDI may hold drawing calls back; the pixels are read directly from memory below, so the copy
  // must be finished first.
  GdiFlush();
  s.bits.assign(static_cast<const std::uint8_t*>(pixels),
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(s.stride) * s.height);
  // The bitmap has to be out of the device context before it can be deleted. Its memory goes with
  // it, which is why the pixels were copied out above.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(shot);
  ReleaseDC(window, screen);
  return copied;
}

}  // namespace

// A client rectangle begins at (0, 0), so its right and bottom are the width and height.
bool ClientScreenshot::Take(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  width = client.right;
  height = client.bottom;
  return Copy(*this, window, 0, 0);
}

// Reads the screen itself, so the frame and caption are included, and so is any window lying over
// this one.
bool ClientScreenshot::TakeFromScreen(HWND window) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  width = r.right - r.left;
  height = r.bottom - r.top;
  return Copy(*this, nullptr, r.left, r.top);
}

bool ClientScreenshot::Save(const std::string& path) const {
  // Here the height is positive, which means bottom row first in the file; the loop below
  // therefore writes the rows from the last to the first.
  BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  header.biSizeImage = static_cast<DWORD>(stride * height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // A 24-bit picture has no colour table, so the pixels follow the two headers directly.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = height - 1; y >= 0; --y)
    out.write(reinterpret_cast<const char*>(&bits[static_cast<std::size_t>(y * stride)]), stride);
  return out.good();
}

bool ParseFourBooking(const std::string& line, const std::string& game, FourBooking& b) {
  const std::vector<std::string> w = Words(line);
  // 24 words are a complete line: the game and "booked", four keys with one value each, winners
  // with three, and last and totals with four each, 2 + 8 + 4 + 5 + 5. A line that fails this test
  // leaves b untouched.
  if (w.size() < 24 || w[0] != game || w[1] != "booked") return false;
  auto at = [&w](const std::string& key) {
    return static_cast<std::size_t>(std::find(w.begin(), w.end(), key) - w.begin()) + 1;
  };
  b.entries = std::stoi(w[at("entries")]);
  b.kind = std::stoi(w[at("kind")]);
  b.value = std::stoi(w[at("value")]);
  b.tricks = std::stoi(w[at("tricks")]);
  for (int i = 0; i < 3; ++i) b.winners[i] = std::stoi(w[at("winners") + i]);
  for (int s = 0; s < 4; ++s) {
    b.last[s] = std::stoi(w[at("last") + s]);
    b.totals[s] = std::stoi(w[at("totals") + s]);
  }
  return true;
}

// Writes the trick and the cards as one comparable text, + for a legal card and - for one that is
// not: "trick 3 17+ 4-". Positions on the screen are left out.
std::string TurnCards(const Turn& turn) {
  std::string cards = "trick " + std::to_string(turn.trick);
  for (const HandCard& c : turn.cards) cards += " " + std::to_string(c.card) + (c.legal ? "+" : "-");
  return cards;
}

// Compares the whole text of each visible edit field, nested ones included, and returns the first
// that matches or null. Returning FALSE from the callback ends the search.
HWND EditHolding(HWND dialog, const std::string& text) {
  struct Search {
    std::string text;
    HWND found = nullptr;
  } search{text};
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (ClassOf(child) == "Edit" && IsWindowVisible(child) && AskedTextOf(child, SMTO_ABORTIFHUNG, 5000) == s.text) {
          s.found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int ColoursOnScreen(HWND window, int most) {
  ClientScreenshot shot;
  if (!shot.TakeFromScreen(window)) return 0;
  std::set<COLORREF> colours;
  // The limit is checked between rows, so counting stops early on a colourful window but the
  // result can exceed most by the new colours of one row. A window that cannot be captured counts
  // as 0.
  for (int y = 0; y < shot.height && static_cast<int>(colours.size()) < most; ++y)
    for (int x = 0; x < shot.width; ++x) colours.insert(shot.At(x, y));
  return static_cast<int>(colours.size());
}

double ChangedShare(const ClientScreenshot& a, const ClientScreenshot& b) {
  // Pictures of different sizes cannot be compared pixel by pixel and count as wholly changed.
  // Otherwise 25 differing pixels in a 10 by 10 picture give 0.25.
  if (a.width != b.width || a.height != b.height || a.width == 0) return 1.0;
  int changed = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) changed += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return static_cast<double>(changed) / (a.width * a.height);
}
