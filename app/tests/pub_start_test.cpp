// The first start in the pub as a new player meets it, with the mouse and the keys on the virtual display:
// Ctrl+O right after the start opens the file dialog without a save question; the entrance of every room,
// with the league fields hidden at a single table and the adventure rooms' cup one that its own check
// accepts, its gain the stake rule's (screenshots pub_start_entrance_<room>.png); a Skat game saved in
// "Club" and opened again from the file, back in that room with its body gauge and its cloth, after a save
// question with the buttons of the program's language; the beginner hints of a Doppelkopf table closed by
// Esc and by entering a room; the films installed from the program's CD on the Wine prefix's CD-ROM drive,
// and the note that there is no download page when the CD lacks a film; no save question in the anteroom
// after a room, and no file of it; the settings menu's "Spielweise..." and "Kartenspiele..." at the
// Doppelkopf table after a room, after "Schließen" and after "Neu"; a league of four started from the pub's
// list of games and its rules, and played in a room. Screenshots pub_start_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"
#include "tables/stakes.h"
#include "world/entrance_rules.h"

namespace {

constexpr DWORD kTimeoutMs = TablePerson::kTimeoutMs;
constexpr DWORD kPollMs = TablePerson::kPollMs;

UnixDesktop desktop("pub_start_done_", kTimeoutMs, kPollMs);

// The side panel's first room button ("Lernen"; room type = id - 256) and "Club".
constexpr int kFirstRoomButton = 257, kClubButton = 259;
constexpr int kDisplayAnimations = 257, kDisplayPlayPause = 216;
constexpr int kAnteroom = 7, kBeforeDeal = 0, kCardPlay = 3, kGameOver = 4;
// The boxes by their strings: the cup's days refused (list 192 item 6), the save question, the title of the
// save dialog.
constexpr int kCupDaysRefused = 906, kSaveQuestion = 1251, kSaveTitle = 1636, kCopyFilmsQuestion = 1267;
// The notes of the films installed ("... ^1 Filme wurden kopiert.") and of their missing page on the internet.
constexpr int kFilmsInstalledNote = 1290, kNoFilmPageNote = 1291;
// The Doppelkopf table: its deal button, its state once dealt, the game choice's button, the switch of the
// beginner hints and their window.
constexpr int kDokoDeal = 116, kDealt = 1, kRuleHintsCommand = 1203;
constexpr int kBeginnerHintsDialog = 1556;
// "Animationen installieren..." and the films of the program's film set.
constexpr int kInstallFilmsCommand = 1110, kFilmCount = 741;

std::string Folder() { return ProgramFolder() + "game_files\\"; }

class PubStart : public ::testing::Test {
 protected:
  void Start(std::vector<std::pair<std::string, std::string>> environment = {}, const std::string& folder = {}) {
    environment.push_back({"TISCHRUND_SEED", "11"});
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, environment, folder));
    ASSERT_NE(person_.Main(), nullptr);
    ASSERT_TRUE(StateIs(kAnteroom)) << "state " << State();
  }
  void TearDown() override { EndProgram(info_, 5000); }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  int State() { return LastTableState(person_.Journal(), game_); }
  bool StateIs(int state) { return WaitFor([&] { return State() == state; }); }
  bool JournalHas(const std::string& line) {
    return WaitFor([&] {
      const std::vector<std::string> lines = person_.Journal();
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
  }
  bool Gone(HWND window) { return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }); }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)); }
  void Shot(const std::string& step) {
    Sleep(300);  // let the window finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "pub_start_" + step + ".png")) << step;
  }
  // A dialog of the program that was not there before.
  HWND NewDialog(const std::vector<HWND>& before) {
    HWND found = nullptr;
    WaitFor([&] {
      for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
        if (std::find(before.begin(), before.end(), d) == before.end() && IsWindowVisible(d)) found = d;
      return found != nullptr;
    });
    return found;
  }
  // Keys for the main window, as a person gives it the keyboard first.
  HWND AfterKeys(const std::string& keys) {
    const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
    EXPECT_TRUE(desktop.ClickOnCaption(person_.Main()));
    EXPECT_TRUE(desktop.Xdo("key " + keys));
    return NewDialog(before);
  }
  std::string Text(HWND dialog, int id) { return AskedTextOf(GetDlgItem(dialog, id), SMTO_NORMAL, kTimeoutMs); }
  bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }
  bool Checked(HWND dialog, int id) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, SMTO_NORMAL, kTimeoutMs, &state);
    return state == BST_CHECKED;
  }
  // The file dialog's name field (which offers "Skat.dat") takes the path, and its OK button is pressed.
  void ChooseFile(HWND dialog, const std::string& path) {
    HWND name = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (name = EditHolding(dialog, "Skat.dat")) != nullptr; })) << "no name field";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000, &ignored);
    Close(dialog, IDOK);
  }
  ClientScreenshot Table(const std::string& name) {
    person_.WaitQuiet(false);
    Sleep(300);
    ClientScreenshot shot;
    EXPECT_TRUE(shot.TakeFromScreen(person_.Panel()));
    EXPECT_TRUE(shot.Save(ProgramFolder() + "pub_start_" + name + ".bmp")) << name;
    return shot;
  }

  // The films off and a short pause after each computer card, as a quick player keeps the pub.
  void WithoutFilms() {
    const HWND display = person_.SettingsDialog(CMD_DISPLAY_SETTINGS, IDD_SKAT_DISPLAY);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(display, kDisplayAnimations), false));
    ASSERT_TRUE(person_.TypeInto(display, kDisplayPlayPause, "1"));
    Close(display, IDOK);
    ASSERT_TRUE(StateIs(kAnteroom));
  }
  // A room's entrance opened from the side panel.
  HWND Entrance(int room) {
    EXPECT_TRUE(person_.Press(kFirstRoomButton + room - 1));
    return person_.Dialog(IDD_PUB_ENTRANCE);
  }
  // A room entered through its entrance with a typed stake (none: the one proposed).
  void EnterRoom(int room, const std::string& stake) {
    const HWND entrance = Entrance(room);
    ASSERT_NE(entrance, nullptr);
    if (!stake.empty()) {
      const HWND field = GetDlgItem(entrance, IDC_ENTRY_STAKE);
      ASSERT_TRUE(desktop.ClickUntil(field, "the keyboard in the stake", [&] { return FocusOf(entrance) == field; }));
      ASSERT_TRUE(desktop.Xdo("key End shift+Home"));
      ASSERT_TRUE(desktop.Xdo("type " + stake));
    }
    ASSERT_TRUE(person_.Enter(entrance));
    // The note of a stake cut to the money there is, answered as a person answers it.
    const std::string entered = "pub entrance " + std::to_string(room) + " result 1";
    ASSERT_TRUE(WaitFor([&] {
      person_.AnswerBoxes();
      const std::vector<std::string> lines = person_.Journal();
      return std::find(lines.begin(), lines.end(), entered) != lines.end();
    })) << entered;
    ASSERT_TRUE(StateIs(kBeforeDeal));
  }

  // "Einstellungen > Kartenspiele...": the game of the button; the pub's anteroom of that game's table.
  void ChooseGame(int button, const std::string& game) {
    const HWND choice = person_.SettingsDialog(CMD_CHOOSE_GAME, IDD_GAME_CHOICE);
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(choice, button)));
    Close(choice, IDOK);
    // Closing the table may ask first (whether to save the game): answered as a person answers it.
    const std::string switched = "game " + std::to_string(button - IDC_CHOICE_SKAT);
    ASSERT_TRUE(WaitFor([&] {
      person_.AnswerBoxes();
      return LastStartingWith(person_.Journal(), "game ") == switched;
    })) << "no switch to " << game;
    game_ = game;
    ASSERT_TRUE(StateIs(kAnteroom)) << "no table of " << game << " in the anteroom";
  }
  // A dialog closed with its OK button, the notes it brings answered as a person answers them.
  void Accept(HWND dialog) { ASSERT_TRUE(person_.Accept(dialog)) << "the dialog stays open"; }
  // "Eintritt" of an entrance that proposes a league: the room entered, and the session seats the player at its
  // pairing of the day. The journal's length before the entry.
  std::size_t EnterTheLeague(HWND entrance, int room) {
    const std::size_t before = person_.Journal().size();
    Accept(entrance);
    EXPECT_TRUE(JournalHas("pub entrance " + std::to_string(room) + " result 1"));
    EXPECT_FALSE(person_.NewLine("session table-state", before).empty()) << "no pairing at the table";
    person_.Settle();
    return before;
  }
  // Ctrl+O: the file dialog comes at once, without a question whether to save (`where` says when), and is
  // cancelled.
  void OpenWithoutSaveQuestion(const std::string& where) {
    const HWND open = AfterKeys("ctrl+o");
    ASSERT_NE(open, nullptr);
    EXPECT_NE(StaticTextOf(open), ProgramString(kSaveQuestion)) << "a save question " << where;
    HWND name = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (name = EditHolding(open, "Skat.dat")) != nullptr; })) << "not the file dialog";
    Close(open, IDCANCEL);
  }
  // A menu command of the main window, as the menu sends it.
  void Command(int id) { PostMessageA(person_.Main(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // A box of the program titled so (a question, a note): its button `id` pressed; its text.
  std::string AnswerBox(const std::string& title, int id) {
    const HWND box = person_.Titled(title);
    if (box == nullptr) return "no box " + title;
    const std::string text = StaticTextOf(box);
    EXPECT_TRUE(desktop.Close(box, id)) << title;
    return text;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "pub_start_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::string game_ = "skat";  // the table whose states the journal reports
};

// The gain of a cup as the stake rule has it, from what the entrance shows.
std::int32_t CupGain(HWND entrance, int room, std::int32_t days, double stake) {
  StakeFacts facts;
  facts.sessionMode = 8;
  facts.leagueRounds = days;
  facts.roomType = room;
  auto checked = [&](int id) { return IsDlgButtonChecked(entrance, id) == BST_CHECKED; };
  facts.stakeTimesFive = checked(IDC_ENTRY_SOUL) ? 1 : 0;
  const int boxes[7][2] = {{IDC_ENTRY_DISCARDED, IDC_ENTRY_DISCARDED_PCT},
                           {IDC_ENTRY_WRONG_TIME, IDC_ENTRY_WRONG_TIME_PCT},
                           {IDC_ENTRY_NO_SUGGESTION, IDC_ENTRY_NO_SUGGESTION_PCT},
                           {IDC_ENTRY_HOUSE_RULES, IDC_ENTRY_HOUSE_RULES_PCT},
                           {IDC_ENTRY_STANDARD_DECKS, IDC_ENTRY_STANDARD_DECKS_PCT},
                           {IDC_ENTRY_DECKS_A, IDC_ENTRY_DECKS_A_PCT},
                           {IDC_ENTRY_DECKS_B, IDC_ENTRY_DECKS_B_PCT}};
  for (int i = 0; i < 7; ++i) {
    if (checked(boxes[i][0])) facts.surchargeBits = static_cast<std::int16_t>(facts.surchargeBits | (1 << i));
    facts.surchargePercent[i] =
        static_cast<std::int16_t>(std::atoi(AskedTextOf(GetDlgItem(entrance, boxes[i][1]), SMTO_NORMAL, kTimeoutMs).c_str()));
  }
  return ComputeStake(static_cast<std::int32_t>(stake), facts);
}

}  // namespace

TEST_F(PubStart, NoSaveQuestionAtTheStartAndEveryRoomsEntrance) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Shot("anteroom");
  // Ctrl+O right after the start: the file dialog, no question whether to save what was not played.
  OpenWithoutSaveQuestion("at the start");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StateIs(kAnteroom));

  for (int room = 1; room <= 8; ++room) {
    SCOPED_TRACE("room " + std::to_string(room));
    const HWND entrance = Entrance(room);
    ASSERT_NE(entrance, nullptr);
    person_.WaitQuiet(false);
    const bool single = Checked(entrance, IDC_ENTRY_SINGLE);
    // A single table shows no league fields; a league or a cup shows them.
    for (int id : {IDC_ENTRY_GAMES_LABEL, IDC_ENTRY_GAMES, IDC_ENTRY_PLAYERS_LABEL, IDC_ENTRY_PLAYERS})
      EXPECT_EQ(Shown(entrance, id), !single) << id;
    Shot("entrance_" + std::to_string(room));
    if (room >= 7) {
      // The adventure rooms open on a cup of days that "Eintritt" accepts, with the gain of the stake rule.
      EXPECT_TRUE(Checked(entrance, IDC_ENTRY_CUP));
      const int days = std::atoi(Text(entrance, IDC_ENTRY_PLAYERS).c_str());
      EXPECT_GE(days, kFewestCupDays);
      EXPECT_LE(days, kMostCupDays);
      double stake = 0;
      ASSERT_TRUE(ReadStake(Text(entrance, IDC_ENTRY_STAKE), stake)) << Text(entrance, IDC_ENTRY_STAKE);
      const std::int32_t gain = CupGain(entrance, room, days, stake);
      EXPECT_LT(gain, 2147483637) << "the gain runs into the cap";
      EXPECT_EQ(Text(entrance, IDC_ENTRY_GAIN), FormatGain(gain));
      // "Eintritt" takes the cup and turns to the money: the doorman shakes his head.
      const std::size_t lines = person_.Journal().size();
      ASSERT_TRUE(person_.Enter(entrance));
      EXPECT_EQ(person_.NewLine("pub entrance step ", lines), "pub entrance step 1 refusals 1");
      for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
        EXPECT_EQ(StaticTextOf(d).find(FirstWords(ProgramString(kCupDaysRefused))), std::string::npos);
      // "3/4-Personen" hides the league fields again.
      ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(entrance, IDC_ENTRY_SINGLE)));
      EXPECT_TRUE(WaitFor([&] { return !Shown(entrance, IDC_ENTRY_PLAYERS) && !Shown(entrance, IDC_ENTRY_GAMES); }));
      EXPECT_FALSE(Shown(entrance, IDC_ENTRY_PLAYERS_LABEL));
    }
    Close(entrance, IDCANCEL);
    ASSERT_TRUE(JournalHas("pub entrance " + std::to_string(room) + " result 0"));
  }
}

TEST_F(PubStart, AGameSavedInARoomComesBackInThatRoom) {
  CreateDirectoryA(Folder().c_str(), nullptr);
  const std::string file = Folder() + "Kneipe.dat";
  DeleteFileA(file.c_str());
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  EnterRoom(3, "0,2");
  std::string failure;
  ASSERT_TRUE(person_.Deal(failure)) << failure;
  ASSERT_TRUE(person_.PlayOn(failure, 2)) << failure;
  const Turn saved = ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
  ASSERT_EQ(saved.state, kCardPlay);
  const HWND saveDialog = AfterKeys("ctrl+s");
  ASSERT_NE(saveDialog, nullptr);
  EXPECT_EQ(WindowTextOf(saveDialog), ProgramString(kSaveTitle));
  ChooseFile(saveDialog, file);
  ASSERT_TRUE(WaitFor([&] { return !LastStartingWith(person_.Journal(), "game file saved ").empty(); }));
  const ClientScreenshot before = Table("saved");

  // A card later the game changed: Ctrl+O asks first, in the language of the program.
  ASSERT_TRUE(person_.PlayOn(failure, 3, saved.number - 1)) << failure;
  const HWND question = AfterKeys("ctrl+o");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(StaticTextOf(question), ProgramString(kSaveQuestion));
  Shot("save_question");
  const std::pair<int, const char*> buttons[] = {{IDYES, InLanguage("&Ja", "&Yes")},
                                                 {IDNO, InLanguage("&Nein", "&No")},
                                                 {IDCANCEL, InLanguage("Abbrechen", "Cancel")}};
  for (const auto& [id, text] : buttons) EXPECT_EQ(WindowTextOf(GetDlgItem(question, id)), text) << id;
  const std::vector<HWND> beforeOpen = LookAtWindows(info_.dwProcessId).dialogs;
  Close(question, IDNO);
  const HWND open = NewDialog(beforeOpen);
  ASSERT_NE(open, nullptr);
  const std::size_t linesBeforeOpening = person_.Journal().size();
  ChooseFile(open, file);

  // Back in "Club" where the file left it: the same hand and trick, the room's cloth and the body gauge.
  ASSERT_TRUE(WaitFor([&] { return !LastStartingWith(person_.Journal(), "skat opened from file").empty(); }));
  const std::string opened = LastStartingWith(person_.Journal(), "skat opened from file");
  EXPECT_EQ(opened.rfind("skat opened from file in state 3 ", 0), 0u) << opened;
  EXPECT_EQ(opened.substr(opened.size() - 7), " room 3") << opened;
  EXPECT_EQ(TurnCards(ParseTurn(person_.NewLine("skat turn ", linesBeforeOpening))), TurnCards(saved));
  const ClientScreenshot after = Table("opened");
  EXPECT_LE(ChangedShare(before, after), 0.01);
  EXPECT_EQ(State(), kCardPlay);

  // The game goes on to its end as a single table's game; the next room plays a single table too.
  ASSERT_TRUE(person_.PlayOn(failure, 0, person_.LastTurn() - 1)) << failure;
  EXPECT_TRUE(StateIs(kGameOver)) << "state " << State();
  PostMessageA(person_.Main(), WM_COMMAND, CMD_SKAT_RECEPTION, 0);
  ASSERT_TRUE(StateIs(kAnteroom));
  EnterRoom(1, "0");
  ASSERT_TRUE(person_.PlayOneGame(failure)) << failure;
  EXPECT_TRUE(StateIs(kGameOver)) << "state " << State();
}

// The beginner hints of a Doppelkopf table in "Lernen": they close by Esc like any dialog; opened again by a
// new deal, they stay when the player switches to Schafkopf, and close when a room is entered there.
TEST_F(PubStart, TheBeginnerHintsCloseByEscAndWhenARoomIsEntered) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The boxes the steps answer (a save question at a switch) leave the hints to what the test asks of them:
  // answered with the others, they would close by the test's own click.
  person_.leftOpen.push_back(DialogTitle(kBeginnerHintsDialog));
  WithoutFilms();
  ChooseGame(IDC_CHOICE_DOKO, "doko");
  EnterRoom(1, "");
  Command(kRuleHintsCommand);  // "mit Regelhinweisen"
  person_.WaitQuiet(false);
  ASSERT_TRUE(person_.DealAtTableOfFour("doko", kDokoDeal));
  HWND hints = person_.Dialog(kBeginnerHintsDialog);
  ASSERT_NE(hints, nullptr);
  Shot("beginner_hints");
  ASSERT_TRUE(desktop.ClickOnCaption(hints));
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  EXPECT_TRUE(Gone(hints)) << "Esc did not close the hints";
  EXPECT_EQ(State(), kDealt) << "Esc did more than close the hints";

  Command(CMD_DOKO_NEW_DEAL);
  hints = person_.Dialog(kBeginnerHintsDialog);
  ASSERT_NE(hints, nullptr);
  ChooseGame(IDC_CHOICE_SCHAF, "schaf");
  EXPECT_TRUE(IsWindowVisible(hints)) << "the hints closed with their table";
  EnterRoom(1, "");
  EXPECT_TRUE(Gone(hints)) << "the hints stayed open in the room";
}

// "Animationen installieren..." with the program's CD in the drive X: (a CD-ROM drive of the Wine prefix on
// the folder $TISCH_WINE_CD): the films are copied into the program's folder (a copy of the program beside
// this test, without films); a CD that lacks a film fails with the system's text, and the program says that the films have no
// download page.
TEST_F(PubStart, TheFilmsComeFromTheProgramsCd) {
  const char* cdFolder = std::getenv("TISCH_WINE_CD");
  ASSERT_NE(cdFolder, nullptr) << "no CD-ROM drive: run under scripts/wine-exec.sh";
  const std::string cd = cdFolder;
  const std::string installed = ProgramFolder() + "cd_install\\";
  const std::string from = UnixPath(ProgramFolder()), to = UnixPath(installed);
  // The program's CD: its film folder. The program beside it: its file, libraries and sounds, no films.
  ASSERT_TRUE(desktop.RunUnix("rm -rf '" + cd + "/film' '" + to + "' && cp -r '" + from + "film' '" + cd +
                              "/film' && mkdir -p '" + to + "' && ln -s '" + from + "'*.exe '" + from + "'*.dll '" +
                              from + "sounds' '" + to + "'"));
  struct CleanUp {
    std::string cd, to;
    ~CleanUp() { desktop.RunUnix("rm -rf '" + cd + "/film' '" + to + "'"); }
  } cleanUp{cd, to};
  ASSERT_NO_FATAL_FAILURE(Start({}, installed));
  EXPECT_TRUE(JournalHas("cd found X:\\"));

  Command(kInstallFilmsCommand);
  EXPECT_EQ(AnswerBox(InLanguage("Frage", "Question"), IDOK), ProgramString(kCopyFilmsQuestion));
  ASSERT_TRUE(WaitFor([&] { return !LastStartingWith(person_.Journal(), "film install ").empty(); }));
  EXPECT_EQ(LastStartingWith(person_.Journal(), "film install "), "film install copied " + std::to_string(kFilmCount));
  // A finished installation says how many films it copied.
  EXPECT_EQ(AnswerBox(InLanguage("Hinweis", "Note"), IDOK), ProgramString(kFilmsInstalledNote, {std::to_string(kFilmCount)}));
  for (const char* film : {"Beide\\G636\\R1\\AsS3P1R1.sor", "Vorraum\\G1016\\Skelett.sor", "faust.sor"})
    EXPECT_NE(GetFileAttributesA((installed + "film\\" + film).c_str()), INVALID_FILE_ATTRIBUTES) << film;
  EXPECT_TRUE(LastStartingWith(person_.Journal(), "web page ").empty());

  // A CD without one of its films: the system's text, then the note that the films have no page on the internet.
  ASSERT_TRUE(desktop.RunUnix("rm '" + cd + "/film/faust.sor'"));
  const std::size_t lines = person_.Journal().size();
  Command(kInstallFilmsCommand);
  EXPECT_EQ(AnswerBox(InLanguage("Frage", "Question"), IDOK), ProgramString(kCopyFilmsQuestion));
  EXPECT_NE(AnswerBox("GetLastError", IDOK), "no box GetLastError");
  // The films have no page on the internet: the program says so, and where they come from, instead of
  // offering an address.
  EXPECT_EQ(AnswerBox(InLanguage("Hinweis", "Note"), IDOK), ProgramString(kNoFilmPageNote));
  EXPECT_EQ(person_.NewLine("web page ", lines), "web page none");
}

// Back in the anteroom from a room the table holds no game: Ctrl+O opens the file dialog without a save
// question, and Ctrl+Q ends the program without one (no file of the anteroom is written).
TEST_F(PubStart, NoSaveQuestionInTheAnteroomAfterARoom) {
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  EnterRoom(2, "");
  Command(CMD_SKAT_RECEPTION);
  ASSERT_TRUE(StateIs(kAnteroom));
  OpenWithoutSaveQuestion("in the anteroom");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(desktop.ClickOnCaption(person_.Main()));
  ASSERT_TRUE(desktop.Xdo("key ctrl+q"));
  HWND box = nullptr;
  const bool ended = WaitFor([&] {
    for (HWND d : LookAtWindows(info_.dwProcessId).dialogs) box = d;
    return box != nullptr || WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0;
  });
  if (box != nullptr) Shot("anteroom_quit_box");
  EXPECT_EQ(box, nullptr) << "a box at Ctrl+Q in the anteroom: " << StaticTextOf(box);
  EXPECT_TRUE(ended);
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0) << "the program did not end";
  EXPECT_EQ(LastStartingWith(person_.Journal(), "game file saved "), "");
}

// After Doppelkopf in a room and "Spiel > Zum Empfang", after "Ablage > Schließen" and after "Ablage > Neu":
// "Einstellungen > Kartenspiele..." and "Spielweise..." open their dialogs, as the anteroom and a program
// without a table have them.
TEST_F(PubStart, TheSettingsMenuFollowsTheTableOnEveryPath) {
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  ChooseGame(IDC_CHOICE_DOKO, "doko");
  EnterRoom(2, "");
  Command(CMD_RECEPTION);
  ASSERT_TRUE(StateIs(kAnteroom));
  auto expectSettings = [&](const std::string& where) {
    SCOPED_TRACE(where);
    const HWND choice = person_.SettingsDialog(CMD_CHOOSE_GAME, IDD_GAME_CHOICE);
    EXPECT_NE(choice, nullptr) << "\"Kartenspiele...\" greyed " << where;
    if (choice == nullptr) Shot("settings_menu_" + where);
    if (choice != nullptr) {
      EXPECT_TRUE(desktop.Close(choice, IDCANCEL));
    }
    const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_DOKO_RULES);
    EXPECT_NE(rules, nullptr) << "\"Spielweise...\" greyed " << where;
    if (rules != nullptr) {
      EXPECT_TRUE(desktop.Close(rules, IDCANCEL));
    }
  };
  expectSettings("anteroom");
  std::size_t lines = person_.Journal().size();
  Command(CMD_CLOSE);
  ASSERT_FALSE(person_.NewLine("command 1003 ", lines).empty());
  person_.WaitQuiet(false);
  expectSettings("closed");
  lines = person_.Journal().size();
  Command(CMD_NEW);
  ASSERT_FALSE(person_.NewLine("doko state 7", lines).empty()) << "no new table in the anteroom";
  expectSettings("new");
}

// The pub's list of games at "Doppelkopf", its "Regeln": "Liga" with eight players and four games a pairing.
// The Doppelkopf table waits in the anteroom, and the entrance of its room proposes the league, which is then
// played at the table: the session seats the player, and the league table shows the eight participants.
TEST_F(PubStart, ALeagueOfFourStartsFromThePubsListOfGames) {
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  constexpr int kDokoEntry = 3;  // "Black Jack (17+4)", "Bridge", "Canasta", "Doppelkopf", ...
  ASSERT_TRUE(person_.ChooseListEntry(person_.Panel(), IDC_WORLD_GAME_LIST, kDokoEntry));
  ASSERT_TRUE(person_.Press(IDC_WORLD_RULES));
  const HWND rules = person_.Dialog(IDD_DOKO_RULES);
  ASSERT_NE(rules, nullptr) << "no Doppelkopf rules from the list";
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, IDC_DR_MODE_LEAGUE)));
  for (const auto& [id, value] : {std::pair<int, const char*>{IDC_DR_LEAGUE_PLAYERS, "8"}, {IDC_DR_LEAGUE_GAMES, "4"}}) {
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(GetDlgItem(rules, id)) != FALSE; })) << id;
    ASSERT_TRUE(person_.TypeInto(rules, id, value));
  }
  const std::size_t lines = person_.Journal().size();
  Accept(rules);
  if (HasFatalFailure()) return;
  game_ = "doko";
  ASSERT_FALSE(person_.NewLine("doko state 7", lines).empty()) << "no Doppelkopf table in the anteroom";
  person_.Settle();
  Shot("league_anteroom");
  EXPECT_NE(WindowTextOf(person_.Main()).find("Doppelkopf"), std::string::npos) << WindowTextOf(person_.Main());
  EXPECT_EQ(AskedTextOf(person_.Item(IDC_WORLD_GAME_LIST), SMTO_NORMAL, kTimeoutMs), "Doppelkopf");

  const HWND entrance = Entrance(2);
  ASSERT_NE(entrance, nullptr);
  person_.WaitQuiet(false);
  EXPECT_TRUE(Checked(entrance, IDC_ENTRY_LEAGUE));
  EXPECT_TRUE(Shown(entrance, IDC_ENTRY_LEAGUE));
  EXPECT_EQ(Text(entrance, IDC_ENTRY_PLAYERS), "8");
  EXPECT_EQ(Text(entrance, IDC_ENTRY_GAMES), "4");
  Shot("league_entrance");
  const std::size_t beforeEntry = EnterTheLeague(entrance, 2);
  if (HasFailure()) return;
  // "Fenster > Ligatabelle" (its eighth entry): the eight participants of the league.
  ASSERT_TRUE(desktop.ClickOnCaption(person_.Main()));
  ASSERT_TRUE(desktop.Xdo("key " + MenuKeysOf(CMD_STANDINGS, "Dokomenu").menu));
  ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "the menu did not open";
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(desktop.Xdo("key Down"));
  ASSERT_TRUE(desktop.Xdo("key Return"));
  const std::string table = person_.NewLine("paint league-table", beforeEntry);
  EXPECT_EQ(table.rfind("paint league-table rows 8", 0), 0u) << "the league table: " << table;
  Shot("league_table");
}

// "Liga" asked for in the rules of a room's entrance ("Regeln"): the entrance shows it, and "Eintritt" seats
// the player at the league's table in that room, which stays (no new table in the anteroom after it).
TEST_F(PubStart, ALeagueAskedForInTheEntranceIsPlayedInItsRoom) {
  ASSERT_NO_FATAL_FAILURE(Start());
  WithoutFilms();
  const HWND entrance = Entrance(2);
  ASSERT_NE(entrance, nullptr);
  person_.WaitQuiet(false);
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(entrance, IDC_ENTRY_RULES), "the rules from the entrance",
                                 [&] { return person_.Dialog(IDD_SKAT_RULES, 0) != nullptr; }));
  const HWND rules = person_.Dialog(IDD_SKAT_RULES);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, IDC_RULES_MODE_LEAGUE)));
  Accept(rules);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WaitFor([&] { return Checked(entrance, IDC_ENTRY_LEAGUE); })) << "the entrance shows no league";
  const std::size_t lines = EnterTheLeague(entrance, 2);
  if (HasFailure()) return;
  EXPECT_NE(State(), kAnteroom) << "the room's table was given up for a new one";
  EXPECT_EQ(person_.NewLine("skat state 7", lines, 0), "") << "back in the anteroom";
  Shot("league_in_the_entrance");
}
