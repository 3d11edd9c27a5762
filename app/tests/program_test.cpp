// Starts the program (beside this program), looks at its main window and menus, quits it through the
// menu command, and checks that a second start while it runs ends at once. No message box may appear, not
// even the save question: the Skat table starts in the pub's anteroom, where nothing was played.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/tests/program_driver.h"
#include "frame/charset.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 20;

// The save question and the table's name in the title, by their strings.
constexpr int kSaveQuestionText = 1251, kTableName = 1750;

struct Sighting {
  HWND mainWindow = nullptr;
  HWND saveQuestion = nullptr;
  bool dialog = false;  // any other message box or dialog of the process
};

class RunningProgram {
 public:
  bool Start() { return StartProgram(info_, {}); }
  ~RunningProgram() { EndProgram(info_); }
  Sighting Look() {
    const ProcessWindows windows = LookAtWindows(info_.dwProcessId);
    Sighting s;
    s.mainWindow = windows.main;
    for (HWND dialog : windows.dialogs) {
      if (StaticTextOf(dialog) == ProgramString(kSaveQuestionText)) {
        s.saveQuestion = dialog;
      } else {
        s.dialog = true;
      }
    }
    dialogSeen_ = dialogSeen_ || s.dialog;
    return s;
  }
  // Polls until the main window is there, or the process ended, or the time is up.
  HWND WaitForMainWindow() {
    HWND window = nullptr;
    WaitUntil(
        [&] {
          const Sighting s = Look();
          if (s.mainWindow != nullptr && IsWindowVisible(s.mainWindow)) window = s.mainWindow;
          return window != nullptr || Ended();
        },
        kTimeoutMs, kPollMs);
    return window;
  }
  // Answers the save question with No when it is up (once); what was seen.
  Sighting AnswerSaveQuestion() {
    const Sighting s = Look();
    if (s.saveQuestion != nullptr && !saveAsked_) {
      saveAsked_ = true;
      PostMessageA(s.saveQuestion, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(s.saveQuestion, IDNO)));
    }
    return s;
  }
  // Polls until the process ends, answering the save question with No; the exit code, or -1 when it did
  // not end in time.
  long WaitForEnd(bool* windowSeen = nullptr) {
    const bool ended = WaitUntil(
        [&] {
          const Sighting s = AnswerSaveQuestion();
          if (windowSeen != nullptr && s.mainWindow != nullptr) *windowSeen = true;
          return Ended();
        },
        kTimeoutMs, kPollMs);
    if (!ended) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
  }
  bool Ended() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }
  bool DialogSeen() const { return dialogSeen_; }
  bool SaveAsked() const { return saveAsked_; }

 private:
  PROCESS_INFORMATION info_ = {};
  bool dialogSeen_ = false;
  bool saveAsked_ = false;
};

std::string MenuText(HMENU menu, UINT position) {
  char text[256] = {};
  GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
  return text;
}

// The ids of a menu's items in order, 0 for separators.
std::vector<int> ItemIds(HMENU menu) {
  std::vector<int> ids;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    ids.push_back(
        (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) ? 0 : static_cast<int>(GetMenuItemID(menu, i)));
  return ids;
}

std::vector<std::string> Titles(HMENU bar) {
  std::vector<std::string> titles;
  for (int i = 0; i < GetMenuItemCount(bar); ++i) titles.push_back(MenuText(bar, i));
  return titles;
}

}  // namespace

TEST(Program, StartsWithItsWindowAndMenusAndQuitsWithCommand1008) {
  EndLeftoverPrograms();
  RunningProgram program;
  ASSERT_TRUE(program.Start());
  const HWND window = program.WaitForMainWindow();
  ASSERT_NE(window, nullptr) << "no main window";

  // The title names the table of the first game, once its panel is there.
  const std::string expected = "Halvik`s Kartenspiele 1.08  -  " + ProgramString(kTableName) + " - Skat (...)";
  WaitUntil([&] { return WindowTextOf(window) == expected; }, kTimeoutMs, kPollMs);
  EXPECT_EQ(WindowTextOf(window), expected);
  // The window was made 630 x 480 and then fitted around the game panel of the first game.
  const HWND panel = FindWindowExA(window, nullptr, "#32770", nullptr);
  ASSERT_NE(panel, nullptr) << "no game panel";
  RECT r = {}, client = {}, table = {};
  WaitUntil([&] { return GetWindowRect(window, &r) && r.right - r.left > 630; }, kTimeoutMs, kPollMs);
  GetClientRect(window, &client);
  GetClientRect(panel, &table);
  EXPECT_GE(client.right, table.right);
  EXPECT_GE(client.bottom, table.bottom);
  EXPECT_GT(r.right - r.left, 630);

  // The window has a menu bar. Wine keeps menus inside their process, so their items are read from the
  // program file (ProgramResources below), not through this window.
  EXPECT_NE(GetMenu(window), nullptr);

  PostMessageA(window, WM_COMMAND, 1008, 0);
  EXPECT_EQ(program.WaitForEnd(), 1);
  EXPECT_FALSE(program.SaveAsked()) << "nothing was played in the pub's anteroom";
  EXPECT_FALSE(program.DialogSeen());
}

TEST(Program, ClosingTheTableLeavesTheProgramsTitle) {
  EndLeftoverPrograms();
  RunningProgram program;
  ASSERT_TRUE(program.Start());
  const HWND window = program.WaitForMainWindow();
  ASSERT_NE(window, nullptr) << "no main window";
  const std::string programTitle = "Halvik`s Kartenspiele 1.08";
  ASSERT_TRUE(WaitUntil([&] { return WindowTextOf(window) != programTitle; }, kTimeoutMs, kPollMs));
  // "Schließen": the anteroom holds no game, so nothing asks to save it.
  PostMessageA(window, WM_COMMAND, 1003, 0);
  WaitUntil(
      [&] {
        program.AnswerSaveQuestion();
        return WindowTextOf(window) == programTitle;
      },
      kTimeoutMs, kPollMs);
  EXPECT_FALSE(program.SaveAsked());
  EXPECT_EQ(WindowTextOf(window), programTitle);
  EXPECT_EQ(FindWindowExA(window, nullptr, "#32770", nullptr), nullptr) << "the table is still there";
  PostMessageA(window, WM_COMMAND, 1008, 0);
  EXPECT_EQ(program.WaitForEnd(), 1);
}

TEST(Program, SecondStartEndsAtOnceWithoutWindow) {
  EndLeftoverPrograms();
  RunningProgram first;
  ASSERT_TRUE(first.Start());
  const HWND window = first.WaitForMainWindow();
  ASSERT_NE(window, nullptr);

  RunningProgram second;
  ASSERT_TRUE(second.Start());
  bool secondWindow = false;
  EXPECT_EQ(second.WaitForEnd(&secondWindow), 1);
  EXPECT_FALSE(secondWindow);
  EXPECT_FALSE(second.DialogSeen());

  EXPECT_FALSE(first.Ended());
  PostMessageA(window, WM_COMMAND, 1008, 0);
  EXPECT_EQ(first.WaitForEnd(), 1);
  EXPECT_FALSE(first.SaveAsked());
  EXPECT_FALSE(first.DialogSeen());
}

namespace {

// The German program file's resources, read without running it (the English program's beside them are the
// English program test's).
class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExA((ProgramFolder() + "Tischrund.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override { FreeLibrary(module_); }

  using Entry = std::tuple<int, int, int>;  // flags (without FNOINVERT), key, command
  std::set<Entry> Accelerators(int id) {
    std::set<Entry> entries;
    const HACCEL table = LoadAcceleratorsA(module_, MAKEINTRESOURCEA(id));
    if (table == nullptr) return entries;
    std::vector<ACCEL> raw(static_cast<std::size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
    CopyAcceleratorTableA(table, raw.data(), static_cast<int>(raw.size()));
    for (const ACCEL& a : raw) entries.insert({a.fVirt & ~FNOINVERT, a.key, a.cmd});
    DestroyAcceleratorTable(table);
    return entries;
  }
  HMODULE module_ = nullptr;
};

}  // namespace

TEST_F(ProgramResources, MenuBarsOfTheThreeGames) {
  struct Bar {
    const char* name;
    std::vector<std::string> titles;
    std::vector<std::vector<int>> items;
  } bars[] = {
      {"Skatmenu",
       {"&Ablage", "&Einstellungen", "&Spiel", "&Fenster", "&Hilfe/Internet"},
       {{1001, 1002, 1003, 0, 1004, 1005, 0, 1008},
        {1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106, 0, 1107, 0, 1110, 1111},
        {701, 0, 1202, 714, 0, 703, 704, 705, 706, 707, 0, 709, 710, 0, 712, 713},
        {802, 803, 804, 805, 807, 0, 808, 809, 810, 0, 811, 0, 814, 815},
        {1501, 0, 1506, 1507, 1508, 1512, 1511, 0, 1502, 1505}}},
      {"Dokomenu",
       {"A&blage", "&Einstellungen", "&Spiel", "&Ansagen", "S&ortierung", "&Fenster", "&Hilfe/Internet"},
       {{1001, 1002, 1003, 0, 1004, 1005, 0, 1008},
        {1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106, 0, 1107, 0, 1110, 1111},
        {1201, 1202, 1204, 1205, 1206, 1207, 0, 1208, 1209, 0, 1210, 1211},
        {1301, 1302, 1303, 1304, 1305, 1306, 0, 1308, 1309},
        {1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612,
         1613, 1614, 1615, 1616, 1617, 1618, 1619, 1620, 1621, 1622, 1623, 1624},
        {1402, 1403, 1404, 1405, 1407, 1406, 0, 1408, 1409, 1410, 0, 1411, 0, 1412, 1413, 1414},
        {1501, 1203, 0, 1506, 1508, 1512, 1511, 0, 1502, 1505}}},
      {"Schafmenu",
       {"A&blage", "&Einstellungen", "&Spiel", "&Ansagen", "&Fenster", "&Hilfe/Internet"},
       {{1001, 1002, 1003, 0, 1004, 1005, 0, 1008},
        {1101, 1102, 1103, 1104, 1105, 1010, 1701, 1702, 1106, 0, 1107, 0, 1110, 1111},
        {401, 1202, 406, 407, 408, 409, 0, 1208, 1209, 0, 1210, 1211},
        {301, 302, 303, 304},
        {502, 503, 504, 505, 508, 1406, 0, 1408, 1409, 1410, 1411, 0, 1412, 1413, 1414},
        {1501, 1203, 0, 1506, 1507, 1508, 1512, 1511, 0, 1502, 1505}}},
  };
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.name);
    const HMENU bar = LoadMenuA(module_, b.name);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Titles(bar), b.titles);
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(b.items.size()));
    for (std::size_t i = 0; i < b.items.size(); ++i)
      EXPECT_EQ(ItemIds(GetSubMenu(bar, static_cast<int>(i))), b.items[i]) << b.titles[i];
    DestroyMenu(bar);
  }

  // Texts where a slip is easy: umlauts, the grave accent, double blanks, tabs, the menus' own spellings.
  const HMENU skat = LoadMenuA(module_, "Skatmenu");
  const HMENU doko = LoadMenuA(module_, "Dokomenu");
  const HMENU schaf = LoadMenuA(module_, "Schafmenu");
  struct Text {
    HMENU bar;
    int menu, item;
    const char* utf8;
  } texts[] = {
      {skat, 0, 1, "&Öffnen...\tCtrl+O"},
      {skat, 0, 2, "S&chließen..."},
      {skat, 0, 7, "&Beenden\tCtrl+Q"},
      {skat, 1, 5, "&Login..."},
      {skat, 1, 6, "Clubserver &starten"},
      {skat, 1, 13, "&Progamm-Verknüpfung anlegen..."},
      {skat, 2, 11, "Nächste Paarung..."},
      {skat, 3, 10, "Server  \tCtrl+0"},
      {skat, 3, 12, "&1. Spieler... \tCtrl+5"},
      {skat, 4, 2, "Update überprüfen..."},
      {skat, 4, 8, "&Über Halvik`s Karten..."},
      {doko, 4, 19, "Buben-Königsolo"},
      {doko, 4, 23, "D-B-K-Solo"},
      {doko, 5, 0, "&eigene Statistik...\tCtrl+1"},
      {doko, 6, 9, "&Chef kommt\tESC"},
      {schaf, 2, 11, "Zum &Restaurant...\tCtrl+B"},
      {schaf, 3, 2, "Supra"},  // no key: Schafkopf has no F5
  };
  for (const Text& t : texts)
    EXPECT_EQ(Cp1252ToUtf8(MenuText(GetSubMenu(t.bar, t.menu), t.item)), t.utf8) << t.menu << "/" << t.item;
  DestroyMenu(skat);
  DestroyMenu(doko);
  DestroyMenu(schaf);
}

TEST_F(ProgramResources, AcceleratorTablesOfTheThreeGames) {
  const int ctrl = FVIRTKEY | FCONTROL;
  const std::set<Entry> skat = Accelerators(100), doko = Accelerators(101), schaf = Accelerators(102);
  EXPECT_EQ(skat.size(), 26u);
  EXPECT_EQ(doko.size(), 28u);
  EXPECT_EQ(schaf.size(), 24u);
  for (const auto* table : {&skat, &doko, &schaf}) {
    EXPECT_TRUE(table->count({ctrl, 'Q', 1008}));  // Ctrl+Q as a key ...
    EXPECT_TRUE(table->count({0, 17, 1008}));      // ... and as the character it types
    EXPECT_TRUE(table->count({FVIRTKEY, VK_ESCAPE, 1505}));
    EXPECT_TRUE(table->count({FVIRTKEY, VK_F1, 1501}));
  }
  // The keys the menus show give the items' own commands at each table.
  struct Key {
    const std::set<Entry>* table;
    int key;
    int command;
  } keys[] = {
      {&skat, 'B', 713},  {&skat, '1', 802},  {&skat, '9', 810},  {&skat, '0', 811},  {&doko, 'B', 1211},
      {&doko, '1', 1402}, {&doko, '8', 1409}, {&doko, '0', 1411}, {&schaf, 'B', 1211}, {&schaf, '1', 502},
      {&schaf, '2', 503}, {&schaf, '8', 1409}, {&doko, '7', 1414},
  };
  for (const Key& k : keys) EXPECT_TRUE(k.table->count({ctrl, k.key, k.command})) << char(k.key) << " " << k.command;
  EXPECT_TRUE(skat.count({FVIRTKEY, VK_F5, 704}));
  EXPECT_TRUE(skat.count({FVIRTKEY, VK_F2, 703}));
  EXPECT_TRUE(doko.count({FVIRTKEY, VK_F5, 3}));
  EXPECT_TRUE(doko.count({FVIRTKEY, 'L', 3}));  // L alone, no modifier
  EXPECT_TRUE(doko.count({ctrl, 'L', 3}));
  EXPECT_TRUE(doko.count({0, '+', 3}));
  for (const Entry& e : schaf) EXPECT_NE(std::get<1>(e), VK_F5) << "Schafkopf has no F5 key";
}
