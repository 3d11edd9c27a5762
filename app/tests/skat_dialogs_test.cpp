// The Skat settings dialogs in the program: each opens from its menu command with its controls, laid out so
// that no control leaves the dialog, none overlaps another and every caption has the room of its text;
// each cancels without applying anything. The rules dialog opens its two sub-dialogs and, with OK, gives
// both computer seats a style of the simple player: the controller's player codes (from the program's
// command journal) must be those. Quitting then ends the program without asking: the settings alone make no
// game to save. A screenshot of each dialog goes to skat_dialog_<number>.png beside this program. Both programs
// are tested, the German and the English one (english_skat_dialog_<number>.png): a dialog is found by its
// controls, and its title must be the one of the program's language.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/tests/label_room.h"
#include "app/tests/program_driver.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("skat_dialogs_done_", kTimeoutMs, kPollMs);

// Menu commands and the dialogs' numbers.
constexpr int kDisplayCommand = 1101, kKeysCommand = 1102, kRulesCommand = 1103, kSoundCommand = 1104;
constexpr int kAboutCommand = 1502, kQuitCommand = 1008;
constexpr int kRulesMore = 234, kRulesStyles = 227, kRulesLeague = 219, kRulesTable = 217;
constexpr int kStyleOfSeat1 = 223, kStyleOfSeat2 = 226;

struct DialogFacts {
  const char* title;
  const char* englishTitle;
  int number;
  std::vector<int> controls;  // every numbered control the dialog must have
};

std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Titles as the program shows them, in Windows-1252.
const DialogFacts kAbout{"\xDC" "ber Halvik`s Kartenspiele", "About Halvik's Card Games", 1900, {100, 200, IDOK}};
const DialogFacts kDisplay{
    "Bildschirmdarstellung", "Screen display", 1901,
    Join(Join(Range(200, 208), Range(210, 218)), {250, 251, 252, 254, 256, 257, 258, 259, 260, 261, 262, 263, 300,
                                                   301, 302, 303, 304, 305, 306, IDOK, IDCANCEL})};
const DialogFacts kKeys{"Tastaturbelegung", "Keyboard layout", 1902, Join(Range(200, 214), {400, IDOK, IDCANCEL})};
const DialogFacts kSound{"Toneinstellung", "Sound settings", 1905, Join(Join(Range(141, 146), Range(202, 210)), {200, IDOK, IDCANCEL})};
const DialogFacts kRules{"Regeleinstellungen", "Rules", 1904, Join(Range(200, 234), {237, IDOK, IDCANCEL})};
const DialogFacts kExtras{"zus\xE4tzliche Einstellungen", "More settings", 1903,
                          Join(Range(201, 220), {33, 117, 120, IDOK, IDCANCEL})};
const DialogFacts kStyles{"Welche Spielarten verwendet?", "Which playing styles are used?", 1910,
                          Join(Join(Range(200, 219), Range(225, 240)), {IDOK, IDCANCEL})};

// The four-player games' rules dialogs.
const DialogFacts kDokoRules{"Regeleinstellungen", "Rules", 1704, Join(Range(200, 221), Join(Range(230, 243), {260, 261, IDOK, IDCANCEL}))};
const DialogFacts kDokoExtras{"zus\xE4tzliche Einstellungen", "More settings", 1703,
                              Join(Join(Range(200, 213), Range(224, 233)), Join(Range(235, 239), Range(300, 306)))};
const DialogFacts kConventions{"Spieltaktik (Konventionen)", "Tactics (conventions)", 1710, Join(Range(201, 234), {245, 246, IDOK, IDCANCEL})};
const DialogFacts kSchafRules{"Regeleinstellungen", "Rules", 1804, Join(Range(200, 237), {IDOK, IDCANCEL})};
const DialogFacts kSchafExtras{"Zus\xE4tzliche Einstellungen", "More settings", 1803,
                               Join({104, 105, 106, 107, 109, 114, 116, 117, 120, 121, 140, 206}, Range(223, 235))};
const DialogFacts kFourDisplay{"Bildschirmdarstellung", "Screen display", 1701,
                               Join(Join({208, 211, 215, 216, 217, 219, 220, 224, 225, 226, 227, 228, 231, 234},
                                         {250, 251, 252, 254, 256, 257, 258, 259, 260, 261, 262, 263}),
                                    {270, 300, 301, 302, 305, 306, IDOK, IDCANCEL})};
const DialogFacts kDokoKeys{"Tastaturbelegung", "Keyboard layout", 1702, Join(Range(200, 218), {332, 333, 334, 335, IDOK, IDCANCEL})};
const DialogFacts kSchafKeys{"Tastaturbelegung", "Keyboard layout", 1802, Join(Range(200, 218), {332, 333, 334, 335, IDOK, IDCANCEL})};
const DialogFacts kDokoSound{"Toneinstellung", "Sound settings", 1705, Join(Join({100}, Range(202, 210)), Join(Range(141, 146), {IDOK, IDCANCEL}))};
const DialogFacts kSchafSound{"Toneinstellung", "Sound settings", 1805, Join(Join({100}, Range(202, 210)), Join(Range(141, 146), {IDOK, IDCANCEL}))};
const DialogFacts kTariffs{"Spieltarife (Geldwerte)", "Game rates (money values)", 1806, Join(Range(200, 216), {IDOK, IDCANCEL})};

// The text the window itself answers (for a list, its selected entry); asked with the message, as
// GetWindowText does not ask the windows of another process.
std::string TextOf(HWND window) { return AskedTextOf(window, SMTO_NORMAL, kTimeoutMs); }

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

bool IsGroupBox(HWND control) {
  return ClassOf(control) == "Button" && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The title of a dialog in the language of the program under test.
const char* TitleOf(const DialogFacts& facts) { return EnglishProgram() ? facts.englishTitle : facts.title; }

class SkatDialogs : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    UseProgram(GetParam());
    journalPath_ = ProgramFolder() + "skat_dialogs_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_));
    // The dialog font as the program's dialogs use it ("MS Shell Dlg", 8 points).
    font_ = MakeDialogFont();
  }
  void TearDown() override {
    if (font_ != nullptr) DeleteObject(font_);
    EndProgram(info_);
  }

  template <class Condition>
  bool WaitFor(Condition condition) {
    return WaitUntil(condition, kTimeoutMs, kPollMs);
  }

  ProcessWindows Look() {
    return LookAtWindows(info_.dwProcessId);
  }
  HWND MainWindow() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  // The open dialog that has every control of the facts (the same in both languages); the owner of a
  // sub-dialog, which may have the same controls, is passed over.
  HWND DialogOf(const DialogFacts& facts, HWND owner = nullptr) {
    for (HWND d : Look().dialogs) {
      bool all = d != owner && IsWindowEnabled(d) != FALSE;
      for (int id : facts.controls) all = all && GetDlgItem(d, id) != nullptr;
      if (all) return d;
    }
    return nullptr;
  }
  // Waits for the dialog and checks its title; any other box that shows up instead is reported by its text.
  HWND WaitForDialog(const DialogFacts& facts, HWND owner = nullptr) {
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = DialogOf(facts, owner)) != nullptr; });
    if (dialog == nullptr)
      for (HWND d : Look().dialogs) ADD_FAILURE() << "instead of " << TitleOf(facts) << ": " << TextOf(d);
    else
      EXPECT_EQ(TextOf(dialog), TitleOf(facts));
    return dialog;
  }
  bool Gone(const DialogFacts& facts) {
    return WaitFor([&] { return DialogOf(facts) == nullptr; });
  }
  // Returns once the program has handled everything posted to it before.
  void Settle(HWND main) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result);
  }

  bool JournalHas(const std::string& prefix) { return !LastStartingWith(JournalLines(journalPath_), prefix).empty(); }

  // The dialog has its controls, all inside it, none over another, every caption whole; its picture is
  // kept.
  void ExpectLaidOut(HWND dialog, const DialogFacts& facts) {
    SCOPED_TRACE(TitleOf(facts));
    for (int id : facts.controls) {
      const HWND control = GetDlgItem(dialog, id);
      EXPECT_NE(control, nullptr) << "control " << id;
      if (control != nullptr) {
        EXPECT_TRUE(IsWindowVisible(control)) << "control " << id;
      }
    }
    RECT client{};
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<HWND> children;
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&children));
    std::vector<std::pair<HWND, RECT>> placed;
    const HDC context = GetDC(dialog);
    const HGDIOBJ oldFont = SelectObject(context, font_);
    for (HWND child : children) {
      if (GetParent(child) != dialog || !IsWindowVisible(child)) continue;
      RECT r{};
      GetWindowRect(child, &r);
      const std::string name = ClassOf(child) + " " + std::to_string(GetDlgCtrlID(child)) + " \"" + TextOf(child) +
                               "\"";
      EXPECT_TRUE(r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                  r.bottom <= client.bottom)
          << name << " leaves the dialog";
      const std::string cls = ClassOf(child);
      const LONG style = GetWindowLongA(child, GWL_STYLE);
      const bool ownerDrawn = cls == "Button" && (style & BS_TYPEMASK) == BS_OWNERDRAW;
      if ((cls == "Static" || cls == "Button") && !ownerDrawn) {
        const std::string lack = LabelLack(child, TextOf(child), font_);
        EXPECT_TRUE(lack.empty()) << name << " is cut: " << lack;
      }
      if (cls == "ComboBox") ExpectEntriesFit(child, context, r.right - r.left - GetSystemMetrics(SM_CXVSCROLL) - 6);
      if (!IsGroupBox(child)) placed.emplace_back(child, r);
    }
    SelectObject(context, oldFont);
    ReleaseDC(dialog, context);
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        RECT common{};
        EXPECT_FALSE(IntersectRect(&common, &placed[i].second, &placed[j].second))
            << GetDlgCtrlID(placed[i].first) << " \"" << TextOf(placed[i].first) << "\" overlaps "
            << GetDlgCtrlID(placed[j].first) << " \"" << TextOf(placed[j].first) << "\"";
      }
    Screenshot(dialog, facts.number);
  }

  // Every entry of a closed list shows whole: each is chosen in turn (without a notification, so the dialog
  // does not react) and measured; the list's own choice comes back.
  void ExpectEntriesFit(HWND list, HDC context, int room) {
    const LRESULT chosen = SendMessageA(list, CB_GETCURSEL, 0, 0);
    const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      const std::string entry = TextOf(list);
      SIZE extent{};
      GetTextExtentPoint32A(context, entry.c_str(), static_cast<int>(entry.size()), &extent);
      EXPECT_LE(extent.cx, room) << "list " << GetDlgCtrlID(list) << " cuts \"" << entry << "\"";
    }
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  }

  void Screenshot(HWND dialog, int number) {
    const std::string prefix = std::string(EnglishProgram() ? "english_" : "") +
                               (number / 100 == 19 ? "skat_dialog_" : "fourplayer_dialog_");
    const std::string file = ProgramFolder() + prefix + std::to_string(number) + ".png";
    EXPECT_TRUE(desktop.ShootWindow(dialog, file)) << file;
  }

  // A dialog of the frame's menu: it opens with its controls and cancels without applying anything.
  void OpenAndCancel(HWND main, int command, const DialogFacts& facts) {
    PostMessageA(main, WM_COMMAND, command, 0);
    const HWND dialog = WaitForDialog(facts);
    ASSERT_NE(dialog, nullptr) << TitleOf(facts);
    ExpectLaidOut(dialog, facts);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(Gone(facts)) << TitleOf(facts);
    Settle(main);
    EXPECT_TRUE(JournalHas("command " + std::to_string(command) + " frame"));
    EXPECT_FALSE(JournalHas("settings applied")) << TitleOf(facts) << " applied its settings on Cancel";
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  HFONT font_ = nullptr;
};

}  // namespace

TEST_P(SkatDialogs, EachOpensFromItsMenuLaidOutAndCancelsAndTheRulesGiveTheSeatsTheirPlayers) {
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr) << "no main window";

  OpenAndCancel(main, kAboutCommand, kAbout);
  OpenAndCancel(main, kDisplayCommand, kDisplay);
  OpenAndCancel(main, kKeysCommand, kKeys);
  OpenAndCancel(main, kSoundCommand, kSound);

  // The rules with their two sub-dialogs.
  PostMessageA(main, WM_COMMAND, kRulesCommand, 0);
  const HWND rules = WaitForDialog(kRules);
  ASSERT_NE(rules, nullptr);
  ExpectLaidOut(rules, kRules);

  PostMessageA(rules, WM_COMMAND, MAKEWPARAM(kRulesMore, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(rules, kRulesMore)));
  const HWND extras = WaitForDialog(kExtras, rules);
  ASSERT_NE(extras, nullptr);
  ExpectLaidOut(extras, kExtras);
  PostMessageA(extras, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(Gone(kExtras));

  // "Typ..." belongs to a league or cup.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(rules, kRulesStyles)));
  SendMessageA(GetDlgItem(rules, kRulesLeague), BM_CLICK, 0, 0);
  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(rules, kRulesStyles)));
  PostMessageA(rules, WM_COMMAND, MAKEWPARAM(kRulesStyles, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(rules, kRulesStyles)));
  const HWND styles = WaitForDialog(kStyles, rules);
  ASSERT_NE(styles, nullptr);
  ExpectLaidOut(styles, kStyles);
  PostMessageA(styles, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(Gone(kStyles));
  SendMessageA(GetDlgItem(rules, kRulesTable), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(rules, kRulesStyles)));

  // Both computer seats play the simple player: "Leichtsinnig (Heimspieler)" is code 9, "Normal
  // (Fortgeschritten)" code 15.
  SendMessageA(GetDlgItem(rules, kStyleOfSeat1), CB_SETCURSEL, 0, 0);
  SendMessageA(GetDlgItem(rules, kStyleOfSeat2), CB_SETCURSEL, 5, 0);
  EXPECT_EQ(TextOf(GetDlgItem(rules, kStyleOfSeat1)),
            EnglishProgram() ? "Reckless (home player)" : "Leichtsinnig (Heimspieler)");
  EXPECT_EQ(TextOf(GetDlgItem(rules, kStyleOfSeat2)), EnglishProgram() ? "Normal (advanced)" : "Normal (Fortgeschritten)");
  PostMessageA(rules, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(Gone(kRules)) << "the rules dialog refused its OK";
  Settle(main);
  std::string codes;
  for (const std::string& line : JournalLines(journalPath_))
    if (line.rfind("settings applied", 0) == 0) codes = line;
  EXPECT_EQ(codes, "settings applied, skat player codes 29 9 15");
  for (HWND d : Look().dialogs) ADD_FAILURE() << "a box is open: " << TextOf(d);

  // The table waits in the pub's anteroom: the settings changed, but no game lies on the table, so quitting
  // asks nothing and ends the program (a question would be answered No).
  PostMessageA(main, WM_COMMAND, kQuitCommand, 0);
  HWND question = nullptr;
  WaitFor([&] {
    for (HWND d : Look().dialogs)
      if (GetDlgItem(d, IDNO) != nullptr) question = d;
    return question != nullptr || WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0;
  });
  if (question != nullptr) {
    ADD_FAILURE() << "quitting asked about a game nobody played: " << StaticTextOf(question, TextOf);
    PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(question, IDNO)));
  }
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0) << "the program did not end";
}

namespace {

// Chooses a game in "Einstellungen > Kartenspiele..." (1 Doppelkopf, 2 Schafkopf) and waits for its table.
void SwitchGame(HWND main, int game, const std::string& journal) {
  PostMessageA(main, WM_COMMAND, 1107, 0);
  HWND choice = nullptr;
  WaitUntil([&] {
    choice = FindWindowA(nullptr, DialogTitle(IDD_GAME_CHOICE).c_str());
    return choice != nullptr && IsWindowVisible(choice);
  }, kTimeoutMs, kPollMs);
  ASSERT_NE(choice, nullptr) << "no game choice";
  SendMessageA(GetDlgItem(choice, 1121 + game), BM_CLICK, 0, 0);
  PostMessageA(choice, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitForState("the game " + std::to_string(game), [&] {
    return !LastStartingWith(JournalLines(journal), "game " + std::to_string(game)).empty();
  }, kTimeoutMs));
}

}  // namespace

TEST_P(SkatDialogs, TheFourPlayerSettingsDialogsOpenLaidOutWithTheirSubDialogs) {
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr) << "no main window";
  auto applied = [&] {
    int n = 0;
    for (const std::string& line : JournalLines(journalPath_)) n += line.rfind("settings applied", 0) == 0 ? 1 : 0;
    return n;
  };
  auto openAndCancel = [&](int command, const DialogFacts& facts) {
    const int before = applied();
    PostMessageA(main, WM_COMMAND, command, 0);
    const HWND dialog = WaitForDialog(facts);
    ASSERT_NE(dialog, nullptr) << TitleOf(facts);
    ExpectLaidOut(dialog, facts);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); })) << TitleOf(facts);
    Settle(main);
    EXPECT_EQ(applied(), before) << TitleOf(facts) << " applied its settings on Cancel";
  };
  auto subDialog = [&](HWND owner, int button, const DialogFacts& facts) {
    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(owner, button)));
    const HWND dialog = WaitForDialog(facts, owner);
    ASSERT_NE(dialog, nullptr) << TitleOf(facts);
    ExpectLaidOut(dialog, facts);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) << TitleOf(facts);
  };

  // Games are chosen at the plain table: "Darstellung" moves the table out of the pub.
  PostMessageA(main, WM_COMMAND, kDisplayCommand, 0);
  const HWND display = WaitForDialog(kDisplay);
  ASSERT_NE(display, nullptr);
  SendMessageA(GetDlgItem(display, 261), BM_CLICK, 0, 0);
  PostMessageA(display, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(Gone(kDisplay));
  SwitchGame(main, 1, journalPath_);
  openAndCancel(kDisplayCommand, kFourDisplay);
  openAndCancel(kKeysCommand, kDokoKeys);
  openAndCancel(kSoundCommand, kDokoSound);
  PostMessageA(main, WM_COMMAND, kRulesCommand, 0);
  const HWND doko = WaitForDialog(kDokoRules);
  ASSERT_NE(doko, nullptr);
  ExpectLaidOut(doko, kDokoRules);
  subDialog(doko, 240, kDokoExtras);
  subDialog(doko, 260, kConventions);
  PostMessageA(doko, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(doko); }));

  SwitchGame(main, 2, journalPath_);
  openAndCancel(kKeysCommand, kSchafKeys);
  openAndCancel(kSoundCommand, kSchafSound);
  PostMessageA(main, WM_COMMAND, kRulesCommand, 0);
  const HWND schaf = WaitForDialog(kSchafRules);
  ASSERT_NE(schaf, nullptr);
  ExpectLaidOut(schaf, kSchafRules);
  subDialog(schaf, 205, kTariffs);
  subDialog(schaf, 211, kSchafExtras);
  PostMessageA(schaf, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(schaf); }));
  for (HWND d : Look().dialogs) ADD_FAILURE() << "a box is open: " << TextOf(d);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SkatDialogs, ::testing::Values("Tischrund.exe", "TischrundEnglish.exe"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "German" : "English");
                         });
