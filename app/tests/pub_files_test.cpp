// Game files in the pub as a person keeps them, with the mouse and the keys on the virtual display: a Skat
// game saved in "Lernen" as lernen1.dat; then "Zum Empfang" and "Freizeit", whose new game is a new file:
// its first Ctrl+S asks for a name and lernen1.dat stays as it was; opened after the plain table was chosen,
// lernen1.dat goes on in the pub, in "Lernen". And lernen1.dat, a single table, opened
// after the rules were set to a cup in the anteroom (which alone asks nothing before the file dialog): the
// game goes on as the single table it was, without the cup's boxes, to its result panel and "Neuausteilen";
// the save question is titled "Frage"; the program quits without a network fault. Screenshots
// pub_files_*.png beside this program (the file opened under the cup, its game's end).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = TablePerson::kTimeoutMs;
constexpr DWORD kPollMs = TablePerson::kPollMs;

UnixDesktop desktop("pub_files_done_", kTimeoutMs, kPollMs);

// The side panel's room buttons ("Lernen" is room 1: room type = id - 256) and its "Regeln".
constexpr int kFirstRoomButton = 257, kPanelRules = 271;
constexpr int kLearning = 1, kLeisure = 2;
constexpr int kAnteroom = 7, kBeforeDeal = 0, kGameOver = 4;
constexpr int kSkatDeal = 201;
// The save question, the save dialog's title, and the boxes of a cup or league that a single table never
// shows: no pairing for the player (list 1501 item 108), a fault of the network layer ("OpenPlay-Fehler:
// ^1", 817).
constexpr int kSaveQuestion = 1251, kSaveTitle = 1636;
constexpr int kNoPairing = 1708, kNetworkFault = 817;

std::string Folder() { return ProgramFolder() + "game_files\\"; }

class PubFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(Folder().c_str(), nullptr);
    for (const char* name : {"lernen1.dat", "freizeit.dat"}) DeleteFileA((Folder() + name).c_str());
  }
  void TearDown() override { EndProgram(info_, 5000); }

  void Start() {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "11"}}));
    ASSERT_NE(person_.Main(), nullptr);
    ASSERT_TRUE(StateIs(kAnteroom)) << "state " << State();
  }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  int State() { return LastTableState(person_.Journal(), "skat"); }
  bool StateIs(int state) { return WaitFor([&] { return State() == state; }); }
  bool JournalHas(const std::string& line) {
    return WaitFor([&] {
      const std::vector<std::string> lines = person_.Journal();
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
  }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)); }
  void Command(int id) { PostMessageA(person_.Main(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  std::string Title() { return WindowTextOf(person_.Main()); }
  void Shot(const std::string& step) {
    person_.WaitQuiet(false);
    Sleep(300);  // let the window finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "pub_files_" + step + ".png")) << step;
  }
  // The films off and a short pause after each computer card; the pub stays.
  void WithoutFilms() {
    ASSERT_TRUE(person_.ChooseDisplay({.withoutFilms = true}, false));
    ASSERT_TRUE(StateIs(kAnteroom));
  }
  HWND AfterKeys(const std::string& keys, DWORD timeout = kTimeoutMs) { return person_.AfterKeys(keys, timeout); }
  void ChooseFile(HWND dialog, const std::string& path) { ASSERT_TRUE(person_.ChooseFile(dialog, path)) << path; }
  // A room entered through its entrance as a single table, with the stake it proposes.
  void EnterRoom(int room) {
    ASSERT_TRUE(person_.Press(kFirstRoomButton + room - 1));
    const HWND entrance = person_.Dialog(IDD_PUB_ENTRANCE);
    ASSERT_NE(entrance, nullptr);
    person_.WaitQuiet(false);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(entrance, IDC_ENTRY_SINGLE)));
    ASSERT_TRUE(person_.Enter(entrance));
    // The note of a stake cut to the money there is, answered as a person answers it.
    ASSERT_TRUE(WaitFor([&] {
      person_.AnswerBoxes();
      return !person_.NewLine("pub entrance " + std::to_string(room) + " result 1", 0, 0).empty();
    }));
    ASSERT_TRUE(StateIs(kBeforeDeal));
  }
  // Back to the anteroom ("Zum Empfang"), answering whatever the table asks on the way.
  void ToReception() {
    Command(CMD_SKAT_RECEPTION);
    ASSERT_TRUE(WaitFor([&] {
      person_.AnswerBoxes();
      return State() == kAnteroom;
    })) << "state " << State();
  }
  // "Lernen": a game dealt and played into its second trick, then saved with Ctrl+S as lernen1.dat.
  void SaveAGameInLearning(const std::string& file) {
    WithoutFilms();
    EnterRoom(kLearning);
    std::string failure;
    ASSERT_TRUE(person_.Deal(failure)) << failure;
    ASSERT_TRUE(person_.PlayOn(failure, 2)) << failure;
    const HWND save = AfterKeys("ctrl+s");
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(WindowTextOf(save), ProgramString(kSaveTitle));
    ChooseFile(save, file);
    ASSERT_TRUE(JournalHas("game file saved " + file));
    EXPECT_TRUE(TitleComesTo(person_.Main(), file, true, kTimeoutMs, kPollMs));
  }
  // The boxes the person met, as "title: text".
  std::string Boxes() {
    std::string all;
    for (const std::string& box : person_.boxes) all += box + "\n";
    return all;
  }
  bool MetBox(int id) {
    std::string words = FirstWords(ProgramString(id));
    words = words.substr(0, words.find('^'));
    return std::any_of(person_.boxes.begin(), person_.boxes.end(),
                       [&](const std::string& box) { return box.find(words) != std::string::npos; });
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "pub_files_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

}  // namespace

TEST_F(PubFiles, TheGameOfAnotherRoomIsANewFile) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string learning = Folder() + "lernen1.dat";
  SaveAGameInLearning(learning);
  const std::string saved = FileBytes(learning);
  ToReception();
  // The anteroom holds no game: the title names no file, and a save there could not write over the Lernen one.
  EXPECT_TRUE(TitleComesTo(person_.Main(), learning, false, kTimeoutMs, kPollMs));

  // "Freizeit": a new game, which the title does not name after the Lernen file.
  EnterRoom(kLeisure);
  EXPECT_EQ(Title().find(learning), std::string::npos) << Title();
  std::string failure;
  ASSERT_TRUE(person_.Deal(failure)) << failure;
  ASSERT_TRUE(person_.PlayOn(failure, 1)) << failure;
  // Its first save asks for a name, offering the game's own.
  const std::size_t lines = person_.Journal().size();
  const HWND save = AfterKeys("ctrl+s", 10000);
  ASSERT_NE(save, nullptr) << "Ctrl+S saved without asking: " << person_.NewLine("game file saved ", lines, 0);
  EXPECT_EQ(WindowTextOf(save), ProgramString(kSaveTitle));
  const std::string leisure = Folder() + "freizeit.dat";
  ChooseFile(save, leisure);
  ASSERT_TRUE(JournalHas("game file saved " + leisure));
  EXPECT_TRUE(TitleComesTo(person_.Main(), leisure, true, kTimeoutMs, kPollMs));
  EXPECT_EQ(FileBytes(learning), saved) << "the Lernen file was written over";

  // The Lernen file opened at the plain table goes on where it was played: in the pub, in its room, which
  // offers "Zum Empfang".
  ToReception();
  ASSERT_TRUE(person_.ChoosePlainTable());
  ASSERT_TRUE(StateIs(kBeforeDeal)) << "state " << State();
  const std::size_t opening = person_.Journal().size();
  const HWND open = AfterKeys("ctrl+o");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(StaticTextOf(open), ProgramString(kSaveQuestion)) << "a save question before the first deal";
  ChooseFile(open, learning);
  const std::string opened = person_.NewLine("skat opened from file", opening);
  EXPECT_EQ(opened.rfind("skat opened from file in state 3 ", 0), 0u) << opened;
  EXPECT_NE(opened.find(" room " + std::to_string(kLearning)), std::string::npos) << opened;
  EXPECT_EQ(person_.NewLine("game file opened ", opening, 0), "game file opened " + learning + " game 0 state 3 pub");
  std::vector<int> greyed;
  ASSERT_TRUE(person_.GreyedMenuItems(CMD_SKAT_RECEPTION, greyed)) << "no menu opened";
  EXPECT_EQ(std::find(greyed.begin(), greyed.end(), CMD_SKAT_RECEPTION), greyed.end()) << "no \"Zum Empfang\"";
  Shot("lernen_opened_at_the_plain_table");
}

TEST_F(PubFiles, ASingleTableFileRunsAsOneUnderTheRulesCup) {
  const std::string file = Folder() + "lernen1.dat";
  ASSERT_NO_FATAL_FAILURE(Start());
  SaveAGameInLearning(file);
  EndProgram(info_, 5000);

  // A new start: the rules set to a cup in the anteroom; nothing is played.
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  ASSERT_TRUE(person_.Press(kPanelRules));
  const HWND rules = person_.Dialog(IDD_SKAT_RULES);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, IDC_RULES_MODE_CUP)));
  Close(rules, IDOK);
  person_.Settle();
  // Ctrl+O: the file dialog at once, no question whether to save the rules.
  HWND open = AfterKeys("ctrl+o");
  ASSERT_NE(open, nullptr);
  if (StaticTextOf(open) == ProgramString(kSaveQuestion)) {
    ADD_FAILURE() << "a save question after the rules alone";
    const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
    Close(open, IDNO);
    open = person_.NewDialog(before);
    ASSERT_NE(open, nullptr);
  }
  const std::size_t opening = person_.Journal().size();
  ChooseFile(open, file);
  std::string opened;
  WaitFor([&] {
    person_.AnswerBoxes();
    opened = person_.NewLine("skat opened from file", opening, 0);
    return !opened.empty();
  });
  EXPECT_EQ(opened.rfind("skat opened from file in state 3 ", 0), 0u) << opened;
  Shot("opened_under_cup");
  EXPECT_FALSE(MetBox(kNoPairing)) << Boxes();

  // The game goes on to its end as the single table it was: the result panel (without a pairing's end) and
  // "Neuausteilen", which deals the next game.
  std::string failure;
  ASSERT_TRUE(person_.PlayOn(failure, 0, person_.LastTurn() - 1)) << failure;
  ASSERT_TRUE(StateIs(kGameOver)) << "state " << State();
  EXPECT_TRUE(WaitFor([&] { return Usable(person_.Item(kSkatDeal)); })) << "no \"Neuausteilen\"";
  Shot("game_over_single_table");
  ASSERT_TRUE(person_.Deal(failure)) << failure;
  person_.Settle();
  EXPECT_FALSE(MetBox(kNoPairing)) << Boxes();

  // The save question is titled as every question; "Nein" to Ctrl+Q ends the program without a fault.
  const HWND question = AfterKeys("ctrl+q");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(StaticTextOf(question), ProgramString(kSaveQuestion));
  EXPECT_EQ(WindowTextOf(question), InLanguage("Frage", "Question"));
  Close(question, IDNO);
  ASSERT_TRUE(WaitFor([&] {
    person_.AnswerBoxes();
    return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0;
  })) << "the program did not end";
  EXPECT_FALSE(MetBox(kNetworkFault)) << Boxes();
}
