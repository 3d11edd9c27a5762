// A Doppelkopf game file at the program under Wine, as a person would use it: at the plain Doppelkopf table
// the person says "Gesund", plays into the third trick, saves with Ctrl+S (the dialog offers
// "Vierer3.dat"), plays one more card and opens the file with Ctrl+O: the table comes back in the card play
// with the same hand and trick, and the game plays on to its result.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
constexpr char kSeed[] = "3";
constexpr char kSaveTitle[] = "Wie soll die Datei hei\xDF" "en?";  // the window text is in the ANSI code page
constexpr char kSaveQuestion[] = "Soll das aktuelle Spiel gespeichert werden?";

UnixDesktop desktop("doko_file_done_", kTimeoutMs, kPollMs);

// The Doppelkopf panel's controls.
constexpr int kContinue = 100, kHealthy = 101, kAnswerContinue = 110, kNo = 111, kYes = 112, kTrickAway = 115,
              kDeal = 116;
// The display dialog.
constexpr int kDisplayTable = 261, kDisplayPlayPause = 216, kDisplayAnimations = 257;

std::string Folder() { return ProgramFolder() + "game_files\\"; }

class DokoFileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(Folder().c_str(), nullptr);
    DeleteFileA(file_.c_str());
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  HWND Main() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  HWND Dialog(const std::string& title) { return WaitForDialog(info_.dwProcessId, title, kTimeoutMs, kPollMs); }
  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string Last(const std::string& prefix) { return LastStartingWith(Journal(), prefix); }
  int State() { return LastTableState(Journal(), "doko"); }
  Turn LastTurn() { return ParseTurn(Last("doko turn ")); }
  void ClickItem(HWND dialog, int id) {
    ASSERT_TRUE(desktop.ClickOn(GetDlgItem(dialog, id))) << WindowTextOf(dialog) << " " << id;
  }
  HWND NewDialog(const std::vector<HWND>& before) {
    HWND found = nullptr;
    WaitFor([&] {
      for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
        if (std::find(before.begin(), before.end(), d) == before.end()) found = d;
      return found != nullptr;
    });
    return found;
  }
  // Keys for the table's main window.
  bool Keys(const std::string& keys) {
    const HWND main = Main();
    desktop.ClickOnCaption(main);
    WaitFor([&] { return GetForegroundWindow() == main; }, 2000);
    return desktop.Xdo(keys);
  }

  // The plain table without films and with short pauses, then Doppelkopf.
  void ToPlainDoppelkopf() {
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(Keys("key alt+e"));
    ASSERT_TRUE(desktop.Xdo("key d"));
    const HWND display = Dialog("Bildschirmdarstellung");
    ASSERT_NE(display, nullptr);
    ClickItem(display, kDisplayTable);
    if (SendMessageA(GetDlgItem(display, kDisplayAnimations), BM_GETCHECK, 0, 0) == BST_CHECKED)
      ClickItem(display, kDisplayAnimations);
    desktop.ClickOn(GetDlgItem(display, kDisplayPlayPause));
    ASSERT_TRUE(desktop.Xdo("key End BackSpace BackSpace BackSpace BackSpace 1"));
    ClickItem(display, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(display); }));
    ASSERT_TRUE(Keys("key alt+e"));
    ASSERT_TRUE(desktop.Xdo("key k"));
    const HWND choice = Dialog("Kartenspiele");
    ASSERT_NE(choice, nullptr);
    ClickItem(choice, 1122);
    ClickItem(choice, IDOK);
    ASSERT_TRUE(WaitForState("the Doppelkopf table", [&] { return State() == 0; }, kTimeoutMs));
  }

  // Answers the table until it asks for a card of trick `trick` or later (turn reported after `lastTurn`)
  // or shows the result; the human says "Gesund", "Nein" and "Weiter", takes every trick away and plays
  // its first legal card until then.
  Turn PlayTo(int trick, int lastTurn) {
    Turn found;
    for (int step = 0; step < 200; ++step) {
      Turn turn;
      int asked = 0;
      WaitFor([&] {
        if (!IsWindowEnabled(Main())) return false;
        const std::vector<std::string> journal = Journal();
        const int state = LastTableState(journal, "doko");
        turn = ParseTurn(LastStartingWith(journal, "doko turn "));
        if (state == 3 && turn.number > lastTurn && turn.state == 3) asked = 1;
        else if (state == 3 && Usable(Item(kTrickAway))) asked = 2;
        else if ((state == 1 || state == 2) && (Usable(Item(kHealthy)) || Usable(Item(kContinue)) ||
                                                Usable(Item(kNo)) || Usable(Item(kAnswerContinue))))
          asked = 3;
        else if (state == 0)
          asked = 4;
        else if (state == 4 && Usable(Item(kDeal)))
          asked = 5;
        return asked != 0;
      });
      if (asked == 0) {
        ADD_FAILURE() << "the table asks nothing; state " << State();
        return found;
      }
      if (asked == 5) return found;  // the result panel: the game is over
      if (asked == 1) {
        if (turn.trick >= trick) return turn;
        const auto legal = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
        if (legal == turn.cards.end()) {
          ADD_FAILURE() << "no legal card in turn " << turn.number;
          return found;
        }
        POINT at{legal->x, legal->y};
        ClientToScreen(Panel(), &at);
        EXPECT_TRUE(desktop.Xdo("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                                " click --repeat 2 --delay 60 1"));
        lastTurn = turn.number;
        WaitFor([&] { return LastTurn().number > lastTurn || Usable(Item(kTrickAway)) || State() != 3; }, 5000);
      } else if (asked == 2) {
        desktop.ClickOn(Item(kTrickAway));
        WaitFor([&] { return !Usable(Item(kTrickAway)); }, 5000);
      } else if (asked == 3) {
        for (int id : {kHealthy, kNo, kAnswerContinue, kContinue})
          if (Usable(Item(id))) {
            desktop.ClickOn(Item(id));
            WaitFor([&] { return !Usable(Item(id)); }, 5000);
            break;
          }
      } else {
        // Before the first deal a click anywhere on the table deals.
        RECT client{};
        GetClientRect(Panel(), &client);
        POINT p{client.right / 2, client.bottom / 4};
        ClientToScreen(Panel(), &p);
        desktop.ClickAt(p.x, p.y);
        WaitFor([&] { return State() != 0; }, 5000);
      }
    }
    ADD_FAILURE() << "trick " << trick << " never came";
    return found;
  }

  // Types the path into the file dialog's name field (which shows "Vierer3.dat" first) and presses OK.
  void ChooseFile(HWND dialog) {
    HWND name = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (name = EditHolding(dialog, "Vierer3.dat")) != nullptr; }))
        << "no name field with Vierer3.dat";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file_.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
    ASSERT_TRUE(desktop.ClickOn(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "doko_file_journal.txt";
  std::string file_ = Folder() + "Doppelkopf.dat";
};

TEST_F(DokoFileProgram, SavedGameComesBackInTheCardPlay) {
  ASSERT_NE(Main(), nullptr);
  ToPlainDoppelkopf();
  if (HasFatalFailure()) return;
  const Turn saved = PlayTo(3, LastTurn().number);
  ASSERT_EQ(saved.trick, 3);

  ASSERT_TRUE(Keys("key ctrl+s"));
  const HWND saveDialog = Dialog(kSaveTitle);
  ASSERT_NE(saveDialog, nullptr);
  ChooseFile(saveDialog);
  ASSERT_TRUE(WaitForState("the save", [&] { return !Last("game file saved ").empty(); }, kTimeoutMs));
  EXPECT_EQ(Last("game file saved "), "game file saved " + file_);
  EXPECT_NE(WindowTextOf(Main()).find(file_), std::string::npos) << WindowTextOf(Main());

  // One more card, then the file is opened again: the unsaved card is asked about and not saved.
  const Turn later = PlayTo(4, saved.number - 1);
  EXPECT_EQ(later.trick, 4);
  const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(Keys("key ctrl+o"));
  HWND dialog = NewDialog(before);
  ASSERT_NE(dialog, nullptr);
  if (StaticTextOf(dialog) == kSaveQuestion) {
    ClickItem(dialog, IDNO);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
    dialog = NewDialog(before);
    ASSERT_NE(dialog, nullptr);
  }
  ChooseFile(dialog);
  ASSERT_TRUE(WaitForState("the table opened from the file",
                           [&] { return !Last("doko opened from file").empty(); }, kTimeoutMs));
  EXPECT_EQ(Last("doko opened from file"), "doko opened from file in state 3 trick 3");
  EXPECT_EQ(TurnCards(LastTurn()), TurnCards(saved));
  EXPECT_NE(WindowTextOf(Main()).find(file_), std::string::npos) << WindowTextOf(Main());
  EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "doko_file_opened.png"));

  // The game plays on from there to its result.
  const std::size_t booked = [&] {
    std::size_t n = 0;
    for (const std::string& line : Journal()) n += line.rfind("doko booked ", 0) == 0 ? 1 : 0;
    return n;
  }();
  PlayTo(99, LastTurn().number - 1);
  std::size_t now = 0;
  for (const std::string& line : Journal()) now += line.rfind("doko booked ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(now, booked + 1);
}

}  // namespace
