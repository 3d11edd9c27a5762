// Game files at the program under Wine, as a person would use them: a Skat game is saved with Ctrl+S in its
// third trick (the save dialog asks "Wie soll die Datei heißen?" with "Skat.dat"), saved again without a
// dialog a trick later, closed with "Ja" to the save question, and opened with Ctrl+O: the same hands,
// tricks and score list come back. A truncated copy of the file is refused and the table stays as it was.
// The program started again, in the pub, opens the file at the plain table it was saved at: the plain
// table's menus (its rules and its choice of game, no "Zum Empfang"), and the game changed from there is a
// plain table too. Screenshots game_file_*.bmp beside this program (the table before closing and after
// opening) and game_file_in_the_pub.png (the file opened in the run that started in the pub).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"

namespace {

// The seed of the deals: in the first two games a computer seat declares and the second lasts past its
// fifth trick.
constexpr char kSeed[] = "1";
constexpr int kCardPlay = 3;
constexpr int kAnteroom = 7;
// The Doppelkopf button of the game choice.
constexpr int kChoiceDoko = 1122;
// The file dialog's title ("Wie soll die Datei heißen?"), the save question and the refusal of a file that
// is no game file ("Die Datei '^1' ist keine lesbare Spieldatei ..."), by their strings.
constexpr int kSaveTitle = 1636, kSaveQuestion = 1251, kUnreadableFile = 1890;
// More than this share of the table's pixels may not differ between before closing and after opening
// (the play time ticks on in its corner).
constexpr double kMostChangedShare = 0.01;

UnixDesktop desktop("game_file_done_", TablePerson::kTimeoutMs, TablePerson::kPollMs);

std::string Folder() { return ProgramFolder() + "game_files\\"; }

int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

class GameFileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(Folder().c_str(), nullptr);
    for (const char* name : {"Spiel.dat", "Kaputt.dat"}) DeleteFileA((Folder() + name).c_str());
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  // A dialog of the program that was not there before, waited for.
  HWND NewDialog(const std::vector<HWND>& before) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
          for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
            if (std::find(before.begin(), before.end(), d) == before.end()) found = d;
          return found != nullptr;
        },
        TablePerson::kTimeoutMs, TablePerson::kPollMs);
    return found;
  }

  // Types the path into the dialog's name field (which shows "Skat.dat" first) and presses its OK button.
  void ChooseFile(HWND dialog, const std::string& path) {
    HWND name = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (name = EditHolding(dialog, "Skat.dat")) != nullptr; }, TablePerson::kTimeoutMs,
                          TablePerson::kPollMs))
        << "no name field with Skat.dat";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
    ASSERT_TRUE(person_.Close(dialog, IDOK));
  }

  HWND OpenFileDialog() {
    const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
    EXPECT_TRUE(desktop.Xdo("key ctrl+o"));
    return NewDialog(before);
  }

  ClientScreenshot Table(const char* name) {
    person_.Settle();
    Sleep(300);  // let the table finish drawing
    ClientScreenshot shot;
    EXPECT_TRUE(shot.TakeFromScreen(person_.Panel()));
    EXPECT_TRUE(shot.Save(ProgramFolder() + name)) << name;
    return shot;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "game_file_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

TEST_F(GameFileProgram, SavedGameComesBackWhereItStood) {
  ASSERT_NE(person_.Main(), nullptr);
  ASSERT_TRUE(person_.ChoosePlainTable());
  person_.Settle();
  std::string failure;
  ASSERT_TRUE(person_.PlayOneGame(failure)) << failure;
  ASSERT_TRUE(person_.Deal(failure)) << failure;
  ASSERT_TRUE(person_.PlayOn(failure, 3)) << failure;

  // The first save asks for the name, offering the game's.
  ASSERT_TRUE(desktop.Xdo("key ctrl+s"));
  const HWND saveDialog = person_.Titled(ProgramString(kSaveTitle));
  ASSERT_NE(saveDialog, nullptr);
  const std::string file = Folder() + "Spiel.dat";
  ChooseFile(saveDialog, file);
  ASSERT_TRUE(WaitForState("the save", [&] { return Count(person_.Journal(), "game file saved ") == 1; },
                           TablePerson::kTimeoutMs));
  EXPECT_EQ(LastStartingWith(person_.Journal(), "game file saved "), "game file saved " + file);
  const std::string first = FileBytes(file);
  EXPECT_GT(first.size(), 10000u);
  EXPECT_TRUE(TitleComesTo(person_.Main(), file, true, TablePerson::kTimeoutMs, TablePerson::kPollMs));

  // A trick later the file is written again without a dialog.
  ASSERT_TRUE(person_.PlayOn(failure, 4, person_.LastTurn() - 1)) << failure;
  ASSERT_TRUE(desktop.Xdo("key ctrl+s"));
  ASSERT_TRUE(WaitForState("the second save", [&] { return Count(person_.Journal(), "game file saved ") == 2; },
                           TablePerson::kTimeoutMs));
  EXPECT_EQ(person_.Titled(ProgramString(kSaveTitle), 500), nullptr);
  EXPECT_NE(FileBytes(file), first);

  // The person plays on to the next trick and closes the table, saying "Ja" to the question.
  ASSERT_TRUE(person_.PlayOn(failure, 5, person_.LastTurn() - 1)) << failure;
  const Turn before = ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
  ASSERT_EQ(before.state, kCardPlay);
  const std::string entries = Words(LastStartingWith(person_.Journal(), "skat booked "))[3];
  const ClientScreenshot beforeShot = Table("game_file_before.bmp");
  const std::vector<HWND> dialogs = LookAtWindows(info_.dwProcessId).dialogs;
  const MenuKeys close = MenuKeysOf(CMD_CLOSE);
  ASSERT_TRUE(desktop.Xdo("key " + close.menu));
  ASSERT_TRUE(WaitForState(
      "the menu open", [] { return ShownMenu() != nullptr; }, TablePerson::kTimeoutMs));
  ASSERT_TRUE(desktop.Xdo("key " + close.item));
  const HWND question = NewDialog(dialogs);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(StaticTextOf(question), ProgramString(kSaveQuestion));
  ASSERT_TRUE(person_.Close(question, IDYES));
  ASSERT_TRUE(WaitForState("the table closed", [&] { return person_.Panel() == nullptr; }, TablePerson::kTimeoutMs));
  EXPECT_EQ(Count(person_.Journal(), "game file saved "), 3);

  // Opened again: the same hand, the same trick and the same score list.
  const HWND openDialog = OpenFileDialog();
  ASSERT_NE(openDialog, nullptr);
  ChooseFile(openDialog, file);
  ASSERT_TRUE(WaitForState("the table opened from the file",
                           [&] { return !LastStartingWith(person_.Journal(), "skat opened from file").empty(); },
                           TablePerson::kTimeoutMs));
  EXPECT_EQ(LastStartingWith(person_.Journal(), "skat opened from file"),
            "skat opened from file in state 3 entries " + entries);
  const Turn after = ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
  EXPECT_EQ(TurnCards(after), TurnCards(before));
  const ClientScreenshot afterShot = Table("game_file_after.bmp");
  EXPECT_LE(ChangedShare(beforeShot, afterShot), kMostChangedShare);
  EXPECT_TRUE(TitleComesTo(person_.Main(), file, true, TablePerson::kTimeoutMs, TablePerson::kPollMs));

  // A truncated copy is refused with the message; the table stays as it was.
  const std::string broken = Folder() + "Kaputt.dat";
  {
    const std::string bytes = FileBytes(file);
    std::ofstream(broken, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  const std::size_t linesBefore = person_.Journal().size();
  const HWND refusedDialog = OpenFileDialog();
  ASSERT_NE(refusedDialog, nullptr);
  const std::vector<HWND> beforeRefusal = LookAtWindows(info_.dwProcessId).dialogs;
  ChooseFile(refusedDialog, broken);
  const HWND refusal = NewDialog(beforeRefusal);
  ASSERT_NE(refusal, nullptr);
  // The refusal's words after the file's name, up to the first full stop.
  const std::string refusalText = ProgramString(kUnreadableFile);
  const std::size_t afterName = refusalText.find("^1") + 2;
  const std::string refusalWords = refusalText.substr(afterName, refusalText.find('.', afterName) - afterName);
  EXPECT_NE(StaticTextOf(refusal).find(refusalWords), std::string::npos) << StaticTextOf(refusal);
  ASSERT_TRUE(desktop.Close(refusal, AnswerButtonOf(refusal)));
  person_.Settle();
  const std::vector<std::string> lines = person_.Journal();
  EXPECT_FALSE(LastStartingWith(lines, "game file not opened").empty());
  for (std::size_t i = linesBefore; i < lines.size(); ++i) EXPECT_NE(lines[i].rfind("skat ", 0), 0u) << lines[i];
  EXPECT_LE(ChangedShare(afterShot, Table("game_file_refused.bmp")), kMostChangedShare);

  // The person plays on in the game that came back.
  const Turn turn = ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
  ASSERT_TRUE(person_.PlayOn(failure, turn.trick + 1, turn.number - 1)) << failure;

  // The program started again begins in the pub, whose anteroom holds no game: Ctrl+O opens the file
  // dialog at once, and the file comes back at the plain table it was saved at, not in a room.
  EndProgram(info_, 5000);
  ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kSeed}}));
  ASSERT_TRUE(WaitForState("the anteroom", [&] { return person_.State() == kAnteroom; }, TablePerson::kTimeoutMs));
  const HWND pubOpen = person_.AfterKeys("ctrl+o");
  ASSERT_NE(pubOpen, nullptr);
  ChooseFile(pubOpen, file);
  ASSERT_TRUE(WaitForState("the table opened from the file in the pub's run",
                           [&] { return !LastStartingWith(person_.Journal(), "skat opened from file").empty(); },
                           TablePerson::kTimeoutMs));
  EXPECT_EQ(LastStartingWith(person_.Journal(), "skat opened from file"),
            "skat opened from file in state 3 entries " + entries);
  EXPECT_EQ(LastStartingWith(person_.Journal(), "game file opened "), "game file opened " + file + " game 0 state 3 plain table");
  // The new run's journal holds the person's turn once the table has drawn the hand.
  ASSERT_TRUE(WaitForState("the person's turn in the pub's run",
                           [&] { return !LastStartingWith(person_.Journal(), "skat turn ").empty(); },
                           TablePerson::kTimeoutMs));
  EXPECT_EQ(TurnCards(ParseTurn(LastStartingWith(person_.Journal(), "skat turn "))), TurnCards(before));
  person_.Settle();
  EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "game_file_in_the_pub.png"));

  // The plain table's menus: its rules and its choice of game are there, the pub's reception and restaurant
  // are not.
  std::vector<int> greyed;
  ASSERT_TRUE(person_.GreyedMenuItems(CMD_SKAT_RECEPTION, greyed)) << "no menu opened";
  const auto isGreyed = [&](int id) { return std::find(greyed.begin(), greyed.end(), id) != greyed.end(); };
  EXPECT_FALSE(isGreyed(CMD_RULES)) << "\"Spielweise...\" greyed";
  EXPECT_FALSE(isGreyed(CMD_CHOOSE_GAME)) << "\"Kartenspiele...\" greyed";
  EXPECT_TRUE(isGreyed(CMD_SKAT_RECEPTION)) << "\"Zum Empfang\" offered";
  EXPECT_TRUE(isGreyed(CMD_SKAT_RESTAURANT)) << "the restaurant offered";

  // The game is changed from it as from any plain table: Doppelkopf's table opens before its first deal (in
  // the pub it would wait in the anteroom), without "Zum Empfang".
  ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko")) << "no plain Doppelkopf table";
  ASSERT_TRUE(person_.GreyedMenuItems(CMD_CHOOSE_GAME, greyed, "Dokomenu")) << "no menu opened";
  EXPECT_FALSE(isGreyed(CMD_CHOOSE_GAME)) << "\"Kartenspiele...\" greyed at Doppelkopf";
  EXPECT_TRUE(isGreyed(CMD_RECEPTION)) << "\"Zum Empfang\" offered at Doppelkopf";
  EXPECT_EQ(LastTableState(person_.Journal(), "doko"), 0);
}

}  // namespace
