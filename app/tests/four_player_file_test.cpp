// Game files of the four-player tables at the program under Wine, as a person would use them: at the plain
// Doppelkopf (Schafkopf) table the person says "Gesund" ("Weiter"), plays into the third trick, saves with
// Ctrl+S (the dialog offers "Vierer3.dat", "Schaf.dat"), plays one more card and opens the file with Ctrl+O:
// the table comes back in the card play with the same hand and trick, and the game plays on to its result.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
constexpr char kSeed[] = "3";
// The file dialog's title ("Wie soll die Datei heißen?") and the save question, by their strings.
constexpr int kSaveTitle = 1636, kSaveQuestion = 1251;

UnixDesktop desktop("four_player_file_done_", kTimeoutMs, kPollMs);

// The panels' controls that both games share.
constexpr int kTrickAway = 115, kDeal = 116;

// A game: its journal's name, its row in the game choice, the name its file dialogs offer, and the answers
// of a person who never wants to play, in the order they are tried.
struct FourGame {
  const char* name;
  int choice;
  const char* fileName, *englishFileName;
  std::vector<int> answers;
  const char* FileName() const { return InLanguage(fileName, englishFileName); }
};
// Doppelkopf: "Gesund", "Nein", "Weiter" of the answers, "Weiter". Schafkopf: "Weiter" (pass), "Nein",
// "Weiter", "Weiter" of the solos, "Gut", "Fertig".
const FourGame kDoppelkopf{"doko", 1122, "Vierer3.dat", "Vierer3.dat", {101, 111, 110, 100}};
const FourGame kSchafkopf{"schaf", 1123, "Schaf.dat", "Sheep.dat", {131, 144, 141, 142, 133, 140}};

std::string Folder() { return ProgramFolder() + "game_files\\"; }

class FourPlayerFileProgram : public ::testing::TestWithParam<FourGame> {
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
  const FourGame& Game() const { return GetParam(); }
  std::string Prefix() const { return std::string(Game().name) + " "; }
  int State() { return LastTableState(Journal(), Game().name); }
  Turn LastTurn() { return ParseTurn(Last(Prefix() + "turn ")); }
  bool Answerable() {
    return std::any_of(Game().answers.begin(), Game().answers.end(), [this](int id) { return Usable(Item(id)); });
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

  // The plain table without films and with short pauses, then the game.
  void ToPlainTableOfTheGame() {
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true}));
    ASSERT_TRUE(person_.ChooseGame(Game().choice, Game().name)) << "no table of " << Game().name;
  }

  // Answers the table until it asks for a card of trick `trick` or later (turn reported after `lastTurn`)
  // or shows the result; the human gives the game's answers, takes every trick away and plays its first
  // legal card until then.
  Turn PlayTo(int trick, int lastTurn) {
    Turn found;
    for (int step = 0; step < 200; ++step) {
      Turn turn;
      int asked = 0;
      WaitFor([&] {
        if (!IsWindowEnabled(Main())) return false;
        const std::vector<std::string> journal = Journal();
        const int state = LastTableState(journal, Game().name);
        turn = ParseTurn(LastStartingWith(journal, Prefix() + "turn "));
        if (state == 3 && turn.number > lastTurn && turn.state == 3) asked = 1;
        else if (state == 3 && Usable(Item(kTrickAway))) asked = 2;
        else if ((state == 1 || state == 2) && Answerable())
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
        const int played = turn.number;
        EXPECT_TRUE(desktop.ClickAtUntil(
            at, Main(), "the card played",
            [&] {
              return LastTurn().number > played || Usable(Item(kTrickAway)) || State() != 3 || !IsWindowEnabled(Main());
            },
            UnixDesktop::Gesture::DoubleClick));
        lastTurn = turn.number;
        WaitFor([&] { return LastTurn().number > lastTurn || Usable(Item(kTrickAway)) || State() != 3; }, 5000);
      } else if (asked == 2) {
        EXPECT_TRUE(person_.Press(kTrickAway));
        WaitFor([&] { return !Usable(Item(kTrickAway)); }, 5000);
      } else if (asked == 3) {
        for (int id : Game().answers)
          if (Usable(Item(id))) {
            EXPECT_TRUE(person_.Press(id));
            WaitFor([&] { return !Usable(Item(id)); }, 5000);
            break;
          }
      } else {
        // Before the first deal a click anywhere on the table deals.
        const std::size_t before = Journal().size();
        RECT client{};
        GetClientRect(Panel(), &client);
        POINT p{client.right / 2, client.bottom / 4};
        ClientToScreen(Panel(), &p);
        EXPECT_TRUE(desktop.ClickAtUntil(p, Main(), "the deal",
                                         [&] { return !person_.NewLine(Prefix() + "deal ", before, 0).empty(); }));
        WaitFor([&] { return State() != 0; }, 5000);
      }
    }
    ADD_FAILURE() << "trick " << trick << " never came";
    return found;
  }

  // Types the path into the file dialog's name field (which shows the game's name first) and presses OK.
  void ChooseFile(HWND dialog) {
    HWND name = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (name = EditHolding(dialog, Game().FileName())) != nullptr; }))
        << "no name field with " << Game().FileName();
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file_.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
    ASSERT_TRUE(desktop.Close(dialog, IDOK));
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + GetParam().name + "_file_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::string file_ = Folder() + GetParam().name + "_game.dat";
};

TEST_P(FourPlayerFileProgram, SavedGameComesBackInTheCardPlay) {
  ASSERT_NE(Main(), nullptr);
  ToPlainTableOfTheGame();
  if (HasFatalFailure()) return;
  const Turn saved = PlayTo(3, LastTurn().number);
  ASSERT_EQ(saved.trick, 3);

  ASSERT_TRUE(Keys("key ctrl+s"));
  const HWND saveDialog = Dialog(ProgramString(kSaveTitle));
  ASSERT_NE(saveDialog, nullptr);
  ChooseFile(saveDialog);
  ASSERT_TRUE(WaitForState("the save", [&] { return !Last("game file saved ").empty(); }, kTimeoutMs));
  EXPECT_EQ(Last("game file saved "), "game file saved " + file_);
  EXPECT_TRUE(TitleComesTo(Main(), file_, true, kTimeoutMs, kPollMs));

  // One more card, then the file is opened again: the unsaved card is asked about and not saved.
  const Turn later = PlayTo(4, saved.number - 1);
  EXPECT_EQ(later.trick, 4);
  const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(Keys("key ctrl+o"));
  HWND dialog = NewDialog(before);
  ASSERT_NE(dialog, nullptr);
  if (StaticTextOf(dialog) == ProgramString(kSaveQuestion)) {
    ASSERT_TRUE(desktop.Close(dialog, IDNO));
    dialog = NewDialog(before);
    ASSERT_NE(dialog, nullptr);
  }
  ChooseFile(dialog);
  ASSERT_TRUE(WaitForState("the table opened from the file",
                           [&] { return !Last(Prefix() + "opened from file").empty(); }, kTimeoutMs));
  EXPECT_EQ(Last(Prefix() + "opened from file"), Prefix() + "opened from file in state 3 trick 3");
  EXPECT_EQ(TurnCards(LastTurn()), TurnCards(saved));
  EXPECT_TRUE(TitleComesTo(Main(), file_, true, kTimeoutMs, kPollMs));
  EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + Game().name + "_file_opened.png"));

  // The game plays on from there to its result.
  const std::size_t booked = [&] {
    std::size_t n = 0;
    for (const std::string& line : Journal()) n += line.rfind(Prefix() + "booked ", 0) == 0 ? 1 : 0;
    return n;
  }();
  PlayTo(99, LastTurn().number - 1);
  std::size_t now = 0;
  for (const std::string& line : Journal()) now += line.rfind(Prefix() + "booked ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(now, booked + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, FourPlayerFileProgram, ::testing::Values(kDoppelkopf, kSchafkopf),
                         [](const ::testing::TestParamInfo<FourGame>& info) { return std::string(info.param.name); });

}  // namespace
