// Drives the program as a person would, with xdotool on the virtual display: clicks into the table,
// opens the menus with the mouse and the keys, presses the games' keys, and switches among the three
// games with the game choice of "Einstellungen > Kartenspiele...", by mouse and by keyboard. After every
// switch the title, the game panel, the menu bar and the accelerator table must be the new game's: the
// program's command journal (TISCHRUND_JOURNAL) says which command each key and menu item produced and
// which panel took it. The Skat table starts in the pub, where nothing can be dealt or suggested; the test
// moves it to the plain table, and there a command reaches the panel only while its menu item is usable:
// dealing before the deal, suggesting (the bid suggestion) while the deal is bid; the Doppelkopf table
// likewise (the suggested game while the reservations are asked). Leaving a dealt Skat or Doppelkopf game
// asks whether to save it, which the test answers No. Screenshots of the three games' tables go to
// table_skat.png, table_doko.png and table_schaf.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("game_switch_done_", kTimeoutMs, kPollMs);

// The ids of a game's own panel controls: one that only its panel has, and the others' that it must not.
struct GameFacts {
  const char* name;
  const char* picture;
  int panelControl;
  int suggest, newDeal;  // the menu's and the keys' "Vorschlag" and "Karten neu austeilen"
  const char* menu;      // the game's menu bar
};
const GameFacts kGames[] = {
    {"Skat", "table_skat.png", 201, 701, 703, "Skatmenu"},
    {"Doppelkopf", "table_doko.png", 101, 1201, 1204, "Dokomenu"},
    {"Schafkopf", "table_schaf.png", 130, 401, 406, "Schafmenu"},
};
// The keys of a game's "Spiel" menu: the menu alone (its first item is the suggestion), and "Karten neu
// austeilen".
std::string GameMenuKey(int game) { return MenuKeysOf(kGames[game].suggest, kGames[game].menu).menu; }
std::string NewDealMenuKeys(int game) { return MenuKeysOf(kGames[game].newDeal, kGames[game].menu).Both(); }

// The Skat table's states as its journal reports them, and the controls the test looks at.
constexpr int kSkatBeforeDeal = 0, kSkatBidding = 1, kSkatPub = 7;
constexpr int kSkatPass = 203;
constexpr int kDisplayPlainTable = 261;
// The boxes the test expects besides the game choice: the four-player suggestion is titled by string 1637
// ("Vorschlag", "Suggestion").
constexpr int kFourSuggestionTitle = 1637;
std::string FourSuggestionTitle() { return ProgramString(kFourSuggestionTitle); }
constexpr int kDokoHealthy = 101;
constexpr int kSchafPlay = 130;
constexpr int kSaveQuestionText = 1251;

class DrivenProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    journalPath_ = ProgramFolder() + "game_switch_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_));
  }
  void TearDown() override { EndProgram(info_); }

  ProcessWindows Look() {
    ProcessWindows found = LookAtWindows(info_.dwProcessId);
    for (HWND d : found.dialogs) {
      const std::string title = WindowTextOf(d);
      if (title == DialogTitle(IDD_GAME_CHOICE) || title == DialogTitle(IDD_SKAT_BID_SUGGESTION) ||
          title == DialogTitle(IDD_SKAT_DISPLAY) || title == FourSuggestionTitle())
        continue;
      if (StaticTextOf(d) == ProgramString(kSaveQuestionText)) continue;
      unexpectedBox_ = title + ": " + StaticTextOf(d);
    }
    return found;
  }

  template <class Condition>
  bool WaitFor(Condition condition) {
    return WaitUntil(condition, kTimeoutMs, kPollMs);
  }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  // The journal also holds what the Skat table reports of itself (its states, keys and hands); the
  // commands that the dispatcher took and the games it switched to are what this test follows.
  static bool IsDispatchLine(const std::string& line) {
    return line.rfind("command ", 0) == 0 || line.rfind("game ", 0) == 0;
  }
  // The dispatcher's lines that came since the last one taken.
  std::vector<std::string> NewLines() {
    const std::vector<std::string> lines = Journal();
    std::vector<std::string> fresh;
    for (std::size_t i = taken_; i < lines.size(); ++i)
      if (IsDispatchLine(lines[i])) fresh.push_back(lines[i]);
    return fresh;
  }
  // Waits for the dispatcher's next line and takes it (the table's lines before it with it).
  std::string NextLine() {
    std::string line;
    WaitFor([&] {
      const std::vector<std::string> lines = Journal();
      for (std::size_t i = taken_; i < lines.size(); ++i)
        if (IsDispatchLine(lines[i])) {
          line = lines[i];
          taken_ = i + 1;
          return true;
        }
      return false;
    });
    return line;
  }
  void SkipLines() { taken_ = Journal().size(); }

  // The Skat table's state as it last reported it; -1 before its first report.
  int SkatState() { return LastSkatState(Journal()); }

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
  HWND Dialog(const std::string& title) { return WaitForDialog(info_.dwProcessId, title, kTimeoutMs, kPollMs); }
  bool GameChoiceGone() {
    for (HWND d : Look().dialogs)
      if (WindowTextOf(d) == DialogTitle(IDD_GAME_CHOICE)) return false;
    return true;
  }
  HWND GameChoice() { return Dialog(DialogTitle(IDD_GAME_CHOICE)); }
  HWND SaveQuestion() {
    HWND box = nullptr;
    WaitFor([&] {
      for (HWND d : Look().dialogs)
        if (StaticTextOf(d) == ProgramString(kSaveQuestionText)) box = d;
      return box != nullptr;
    });
    return box;
  }

  // Keys for the table, once the main window has the keyboard back (after a box closed).
  bool TableKeys(HWND main, const std::string& keys) { return desktop.KeysTo(main, keys); }
  // A menu opened by its key and one of its items chosen by its key (Return: the first), once the menu shows.
  ::testing::AssertionResult MenuItemKeys(HWND main, const std::string& menu, const std::string& item) {
    if (!desktop.KeysTo(main, menu)) return ::testing::AssertionFailure() << "no key " << menu;
    const ::testing::AssertionResult shown = WaitForState(
        "the menu of " + menu, [] { return ShownMenu() != nullptr; }, kTimeoutMs);
    if (!shown) return shown;
    if (!desktop.Xdo("key " + item)) return ::testing::AssertionFailure() << "no key " << item;
    return ::testing::AssertionSuccess();
  }

  // Into the table, so that the keys go to the program.
  void ClickIntoTable(HWND main) {
    RECT client{};
    GetClientRect(main, &client);
    POINT centre{client.right / 2, client.bottom / 3};
    ClientToScreen(main, &centre);
    ASSERT_TRUE(
        desktop.ClickAtUntil(centre, main, "the table in front", [&] { return GetForegroundWindow() == main; }));
  }

  // The Skat table starts in the pub; "Einstellungen > Darstellung" moves it to the plain table. In the
  // pub neither dealing nor suggesting is possible: their keys reach no panel, and the next command is
  // that of the settings.
  void ToThePlainTable(HWND main) {
    ASSERT_TRUE(WaitFor([&] { return SkatState() == kSkatPub; }))
        << "the Skat table does not start in the pub";
    ClickIntoTable(main);
    SkipLines();
    ASSERT_TRUE(TableKeys(main, "ctrl+h ctrl+k F2"));
    ASSERT_TRUE(MenuItemKeys(main, MenuKeysOf(CMD_DISPLAY_SETTINGS).menu, MenuKeysOf(CMD_DISPLAY_SETTINGS).item));
    EXPECT_EQ(NextLine(), "command 1101 frame");
    const HWND display = Dialog(DialogTitle(IDD_SKAT_DISPLAY));
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(display, kDisplayPlainTable)));
    ASSERT_TRUE(desktop.Close(display, IDOK));
    ASSERT_TRUE(WaitFor([&] { return SkatState() == kSkatBeforeDeal; })) << SkatState();
  }

  // "Einstellungen > Kartenspiele..." with the mouse: a click on the first menu of the bar, one to the
  // right, the item's letter; then the game's button and OK, and No to saving a dealt game.
  void SwitchByMouse(HWND main, int game) {
    POINT client{0, 0};
    ClientToScreen(main, &client);
    ASSERT_TRUE(desktop.ClickAtUntil({client.x + 15, client.y - GetSystemMetrics(SM_CYMENU) / 2}, main, "the open menu",
                                     [] { return ShownMenu() != nullptr; }));
    ASSERT_TRUE(desktop.Xdo("key Right"));
    ASSERT_TRUE(desktop.Xdo("key " + MenuKeysOf(CMD_CHOOSE_GAME).item));
    const HWND choice = GameChoice();
    ASSERT_NE(choice, nullptr) << "no game choice";
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(choice, IDC_CHOICE_SKAT + game)));
    ASSERT_TRUE(desktop.Close(choice, IDOK));
    if (dealt_) {
      const HWND question = SaveQuestion();
      ASSERT_NE(question, nullptr) << "leaving the dealt game asks nothing";
      ASSERT_TRUE(desktop.Close(question, IDNO));
    }
    ExpectSwitchTo(game);
  }
  // The same with the keys alone: Alt+E, K, the game's letter, Return, and N for No.
  void SwitchByKeys(HWND main, int game) {
    const MenuKeys keys = MenuKeysOf(CMD_CHOOSE_GAME);
    ASSERT_TRUE(MenuItemKeys(main, keys.menu, keys.item));
    const HWND choice = GameChoice();
    ASSERT_NE(choice, nullptr) << "no game choice";
    const std::string letter =
        MnemonicOf(AskedTextOf(GetDlgItem(choice, IDC_CHOICE_SKAT + game), SMTO_NORMAL, kTimeoutMs));
    ASSERT_FALSE(letter.empty());
    ASSERT_TRUE(desktop.KeysTo(choice, letter));
    ASSERT_TRUE(WaitFor([&] { return IsDlgButtonChecked(choice, IDC_CHOICE_SKAT + game) == BST_CHECKED; }))
        << "the letter " << letter << " chose no game";
    ASSERT_TRUE(desktop.Xdo("key Return"));
    if (dealt_) {
      const HWND question = SaveQuestion();
      ASSERT_NE(question, nullptr) << "leaving the dealt game asks nothing";
      ASSERT_TRUE(desktop.KeysTo(question, "n"));
    }
    ExpectSwitchTo(game);
  }
  void ExpectSwitchTo(int game) {
    EXPECT_EQ(NextLine(), "command 1107 frame");
    EXPECT_EQ(NextLine(), "game " + std::to_string(game));
    dealt_ = false;
  }

  // The title and the panel are the game's.
  void ExpectTitleAndPanel(HWND main, int game) {
    const GameFacts& g = kGames[game];
    const std::string title = std::string(" - ") + g.name + " (";
    EXPECT_TRUE(WaitFor([&] { return WindowTextOf(main).find(title) != std::string::npos; })) << WindowTextOf(main);
    const HWND panel = Panel(main);
    ASSERT_NE(panel, nullptr);
    for (int other = 0; other < 3; ++other)
      EXPECT_EQ(GetDlgItem(panel, kGames[other].panelControl) != nullptr, other == game)
          << kGames[other].name;
  }

  // The Doppelkopf table's state as it last reported it; -1 before its first report.
  int DokoState() { return LastTableState(Journal(), "doko"); }

  // A suggestion: the table's command, then its window with that title, closed with its OK.
  void ExpectSuggestion(const std::string& command, const std::string& title) {
    EXPECT_EQ(NextLine(), command);
    const HWND suggestion = Dialog(title);
    ASSERT_NE(suggestion, nullptr) << "no " << title;
    ASSERT_TRUE(desktop.Close(suggestion, IDOK));
  }
  // Suggesting while the reservations are asked shows the game the human should play.
  void ExpectDokoSuggestion() { ExpectSuggestion("command 1201 panel 1 suggest", FourSuggestionTitle()); }

  // The same for the Doppelkopf table before its deal: nothing can be suggested, F2 produces no command and
  // L (the suggested announcement, Doppelkopf's alone) reaches the panel, which has nothing to announce;
  // the cards are dealt by dealKeys (Ctrl+K or the menu's "Karten &neu austeilen"); while the reservations
  // are asked, suggesting shows the game to play and the deal keys produce no command.
  void ExpectDokoInForce(HWND main, const std::string& dealKeys) {
    SCOPED_TRACE("Doppelkopf, dealt by " + dealKeys);
    ExpectTitleAndPanel(main, 1);
    ASSERT_TRUE(WaitFor([&] { return DokoState() == 0; })) << DokoState();
    // No click into the table: before the deal a click deals.
    SkipLines();
    ASSERT_TRUE(TableKeys(main, "ctrl+h F2 l"));
    EXPECT_EQ(NextLine(), "command 3 panel 1 suggest-announcement");
    ASSERT_TRUE(TableKeys(main, dealKeys));
    EXPECT_EQ(NextLine(), "command 1204 panel 1 new-deal");
    dealt_ = true;
    // The seats before the human answer with pauses; the table then waits for the human's answer.
    ASSERT_TRUE(WaitFor([&] {
      const std::vector<std::string> lines = Journal();
      return DokoState() == 1 && Usable(GetDlgItem(Panel(main), kDokoHealthy)) &&
             std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(taken_, lines.size())), lines.end(),
                         [](const std::string& l) { return l.rfind("doko asks reservation", 0) == 0; });
    })) << "no reservation question; state " << DokoState();
    ASSERT_TRUE(MenuItemKeys(main, GameMenuKey(1), "Return"));
    ExpectDokoSuggestion();
    ASSERT_TRUE(TableKeys(main, "ctrl+k"));
    ASSERT_TRUE(TableKeys(main, "ctrl+h"));
    ExpectDokoSuggestion();
    EXPECT_EQ(DokoState(), 1);
  }

  // The Schafkopf table's state as it last reported it; -1 before its first report.
  int SchafState() { return LastTableState(Journal(), "schaf"); }

  // The same for the Schafkopf table before its deal: nothing can be suggested and neither F2 nor L
  // produces a command; the cards are dealt by dealKeys; while the play question is asked, suggesting shows
  // the answer to give and the deal keys produce no command.
  void ExpectSchafInForce(HWND main, const std::string& dealKeys) {
    SCOPED_TRACE("Schafkopf, dealt by " + dealKeys);
    ExpectTitleAndPanel(main, 2);
    ASSERT_TRUE(WaitFor([&] { return SchafState() == 0; })) << SchafState();
    SkipLines();
    ASSERT_TRUE(TableKeys(main, "ctrl+h F2 l"));
    ASSERT_TRUE(TableKeys(main, dealKeys));
    EXPECT_EQ(NextLine(), "command 406 panel 2 new-deal");
    dealt_ = true;
    ASSERT_TRUE(WaitFor([&] {
      const std::vector<std::string> lines = Journal();
      return SchafState() == 1 && Usable(GetDlgItem(Panel(main), kSchafPlay)) &&
             std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(taken_, lines.size())), lines.end(),
                         [](const std::string& l) { return l.rfind("schaf asks play", 0) == 0; });
    })) << "no play question; state " << SchafState();
    ASSERT_TRUE(MenuItemKeys(main, GameMenuKey(2), "Return"));
    ExpectSuggestion("command 401 panel 2 suggest");
    ASSERT_TRUE(TableKeys(main, "ctrl+k"));
    ASSERT_TRUE(TableKeys(main, "ctrl+h"));
    ExpectSuggestion("command 401 panel 2 suggest");
    EXPECT_EQ(SchafState(), 1);
  }

  void ExpectSuggestion(const std::string& line) {
    EXPECT_EQ(NextLine(), line);
    const HWND suggestion = Dialog(FourSuggestionTitle());
    ASSERT_NE(suggestion, nullptr) << "no suggestion";
    ASSERT_TRUE(desktop.Close(suggestion, IDOK));
  }

  // Suggesting while the deal is bid shows the bid suggestion.
  void ExpectSkatSuggestion() {
    ExpectSuggestion("command 701 panel 0 suggest", DialogTitle(IDD_SKAT_BID_SUGGESTION));
  }

  // The same for the Skat table at the plain table before its deal. Before the deal nothing can be
  // suggested and Doppelkopf's L produces no command; the cards are dealt by dealKeys (F2, Ctrl+K or the
  // menu's "Karten &neu austeilen"); while the deal is bid, suggesting shows the bid suggestion and
  // neither deal key produces a command. (L is not pressed while bidding: it is the Skat table's own key
  // for playing Hand, which the human may be offered.)
  void ExpectSkatInForce(HWND main, const std::string& dealKeys) {
    SCOPED_TRACE("Skat, dealt by " + dealKeys);
    ExpectTitleAndPanel(main, 0);
    ASSERT_TRUE(WaitFor([&] { return SkatState() == kSkatBeforeDeal; })) << SkatState();
    // No click into the table here: at the plain table a click deals. The keys go to the program all
    // the same, which had the focus when the game choice or the settings closed.
    SkipLines();
    ASSERT_TRUE(TableKeys(main, "ctrl+h l"));
    ASSERT_TRUE(TableKeys(main, dealKeys));
    EXPECT_EQ(NextLine(), "command 703 panel 0 new-deal");
    dealt_ = true;
    // The seats before the human bid with pauses; the table then waits for the human's bid.
    ASSERT_TRUE(WaitFor([&] {
      return SkatState() == kSkatBidding && Usable(GetDlgItem(Panel(main), kSkatPass));
    })) << "no bidding; state " << SkatState();
    ASSERT_TRUE(MenuItemKeys(main, GameMenuKey(0), "Return"));
    ExpectSkatSuggestion();
    ASSERT_TRUE(TableKeys(main, "ctrl+h"));
    ExpectSkatSuggestion();
    ASSERT_TRUE(TableKeys(main, "ctrl+k F2"));
    ASSERT_TRUE(TableKeys(main, "ctrl+h"));
    ExpectSkatSuggestion();
    EXPECT_EQ(SkatState(), kSkatBidding);
  }

  void Screenshot(const char* name) {
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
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
  bool dealt_ = false;  // the Skat or Doppelkopf game in force has been dealt: leaving it asks to save it
};

}  // namespace

TEST_F(DrivenProgram, SwitchesAmongTheGamesByMenuAndKeysAndEachGameTakesOverMenusKeysAndPanel) {
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr) << "no main window";
  ToThePlainTable(main);
  ExpectSkatInForce(main, "F2");
  Screenshot(kGames[0].picture);

  SwitchByMouse(main, 1);
  ExpectDokoInForce(main, "ctrl+k");
  Screenshot(kGames[1].picture);

  SwitchByKeys(main, 2);
  ExpectSchafInForce(main, "ctrl+k");
  Screenshot(kGames[2].picture);

  SwitchByMouse(main, 0);
  ExpectSkatInForce(main, "ctrl+k");
  SwitchByKeys(main, 1);
  ExpectDokoInForce(main, NewDealMenuKeys(1));
  SwitchByMouse(main, 2);
  ExpectSchafInForce(main, NewDealMenuKeys(2));
  SwitchByKeys(main, 0);
  ExpectSkatInForce(main, NewDealMenuKeys(0));

  // Choosing the game that is already running changes nothing: the dealt game goes on, unasked.
  ASSERT_TRUE(MenuItemKeys(main, MenuKeysOf(CMD_CHOOSE_GAME).menu, MenuKeysOf(CMD_CHOOSE_GAME).item));
  const HWND choice = GameChoice();
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(desktop.KeysTo(choice, "Return"));
  EXPECT_EQ(NextLine(), "command 1107 frame");
  ASSERT_TRUE(WaitFor([&] { return GameChoiceGone(); }));
  ASSERT_TRUE(TableKeys(main, "ctrl+h"));
  ExpectSkatSuggestion();
  EXPECT_EQ(SkatState(), kSkatBidding);

  // Quitting asks to save the dealt game too.
  ASSERT_TRUE(TableKeys(main, "ctrl+q"));
  const HWND question = SaveQuestion();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(desktop.KeysTo(question, "n"));
  EXPECT_EQ(WaitForEnd(), 1);
  EXPECT_EQ(unexpectedBox_, "") << "a message box appeared";
}
