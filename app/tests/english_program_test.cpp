// The English program, TischrundEnglish.exe, as a person uses it on the virtual display: its resources hold
// the data resource 999 (which the German program lacks), the menus are English with the German items and
// ids, "Default" in the keys dialog shows the English letters u, h and b, a whole Skat game is played by
// mouse to its result, every information window of the Skat menu opens with its English title in the next
// game, claiming the remaining tricks asks a question titled "Question" and answers with a note titled
// "Note", and quitting asks the save question in English. Screenshots english_*.png beside this program are
// kept to be looked at.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("english_program_done_", kTimeoutMs, kPollMs);

constexpr int kEnglishInterfaceResource = 999;
// The keys dialog: "Default" and the first of the key edits; the keys 7 to 9 take up and leave the Skat
// and lay the cards away.
constexpr int kKeysDefault = 200, kKeysFirst = 201;
// The rules dialog's learning mode.
constexpr int kRulesLearning = 218;
// "Game > Claim the rest".
constexpr int kClaimRemainingTricks = 706;

std::string TextOf(HWND window) { return AskedTextOf(window, SMTO_ABORTIFHUNG, 5000); }

std::string MenuText(HMENU menu, UINT position) {
  char text[256] = {};
  GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
  return text;
}

// The ids of a menu and its sub-menus in order (0 for a separator or a sub-menu), and their texts.
void Walk(HMENU menu, std::vector<int>& ids, std::vector<std::string>& texts) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const HMENU sub = GetSubMenu(menu, i);
    ids.push_back(sub != nullptr || (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) ? 0
                                                                                         : static_cast<int>(GetMenuItemID(menu, i)));
    texts.push_back(MenuText(menu, i));
    if (sub != nullptr) Walk(sub, ids, texts);
  }
}

// A German word that has no place in an English text.
bool LooksGerman(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF) return true;
  for (const char* word : {"Spiel", "Karte", "Einstell", "Fenster", "Hilfe", "Ablage", "Ansage", "nicht", " und "})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(EnglishProgramResources, OnlyTheEnglishProgramCarriesResource999AndItsMenusAreTheGermanOnesInEnglish) {
  const HMODULE german =
      LoadLibraryExA((ProgramFolder() + "Tischrund.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  const HMODULE english =
      LoadLibraryExA((ProgramFolder() + "TischrundEnglish.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(german, nullptr);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(FindResourceA(german, MAKEINTRESOURCEA(kEnglishInterfaceResource), MAKEINTRESOURCEA(10)), nullptr);
  EXPECT_NE(FindResourceA(english, MAKEINTRESOURCEA(kEnglishInterfaceResource), MAKEINTRESOURCEA(10)), nullptr);
  for (const char* name : {"Skatmenu", "Dokomenu", "Schafmenu"}) {
    SCOPED_TRACE(name);
    const HMENU g = LoadMenuA(german, name);
    const HMENU e = LoadMenuA(english, name);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(e, nullptr);
    std::vector<int> germanIds, englishIds;
    std::vector<std::string> germanTexts, englishTexts;
    Walk(g, germanIds, germanTexts);
    Walk(e, englishIds, englishTexts);
    EXPECT_EQ(englishIds, germanIds);
    for (const std::string& text : englishTexts) EXPECT_FALSE(LooksGerman(text)) << text;
    DestroyMenu(g);
    DestroyMenu(e);
  }
  const HMENU skat = LoadMenuA(english, "Skatmenu");
  std::vector<std::string> titles;
  for (int i = 0; i < GetMenuItemCount(skat); ++i) titles.push_back(MenuText(skat, i));
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Settings", "&Game", "&Window", "&Help/Internet"}));
  DestroyMenu(skat);
  // A text of the string table, and the accelerators the two programs share.
  char text[256] = {};
  LoadStringA(english, 1251, text, sizeof(text));
  EXPECT_STREQ(text, "Do you want to save the current game?");
  EXPECT_NE(LoadAcceleratorsA(english, MAKEINTRESOURCEA(100)), nullptr);
  FreeLibrary(german);
  FreeLibrary(english);
}

class EnglishProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    UseProgram("TischrundEnglish.exe");
    journalPath_ = ProgramFolder() + "english_program_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_));
  }
  void TearDown() override {
    EndProgram(info_);
    UseProgram("Tischrund.exe");
  }

  // A window of the program that was not open before, titled as given (or starting so).
  HWND WaitForNewWindow(const std::vector<HWND>& before, const std::string& titleStart) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
          for (HWND d : LookAtWindows(info_.dwProcessId).dialogs) {
            if (std::find(before.begin(), before.end(), d) != before.end()) continue;
            if (TextOf(d).rfind(titleStart, 0) == 0) found = d;
          }
          return found != nullptr;
        },
        kTimeoutMs, kPollMs);
    if (found == nullptr)
      for (HWND d : LookAtWindows(info_.dwProcessId).dialogs) ADD_FAILURE() << "open instead: " << TextOf(d);
    return found;
  }

  void Shoot(HWND window, const std::string& name) {
    EXPECT_TRUE(desktop.ShootWindow(window, ProgramFolder() + "english_" + name + ".png")) << name;
  }

  bool Keys(HWND main, const std::string& keys) { return desktop.ClickOnCaption(main) && desktop.Xdo("key " + keys); }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
};

TEST_F(EnglishProgram, NoteKeysAWholeGameTheInformationWindowsAndTheSaveQuestion) {
  TablePerson person(info_, journalPath_, desktop);
  const HWND main = person.Main();
  ASSERT_NE(main, nullptr);
  EXPECT_NE(TextOf(main).find("Halvik"), std::string::npos);
  // The pub's anteroom, where the program starts, with its English pictures and room buttons.
  person.Settle();
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_pub.png"));
  ASSERT_TRUE(person.ChoosePlainTable()) << "Settings > Display did not take the plain table";
  person.Settle();
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_table.png"));
  // The English program's deck is its own: the English letters J, Q, K and A.
  const HWND display = person.SettingsDialog(CMD_DISPLAY_SETTINGS, IDD_SKAT_DISPLAY);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(TextOf(GetDlgItem(display, IDC_DISP_DECKS)), "English deck");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(display, IDCANCEL)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(display) || !IsWindowVisible(display); }, kTimeoutMs, kPollMs));
  person.Settle();

  // "Settings > Suit names...": the dialog in English.
  std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(Keys(main, "alt+s"));
  ASSERT_TRUE(desktop.Xdo("key m"));
  const HWND suitNames = WaitForNewWindow(before, "Set suit names");
  ASSERT_NE(suitNames, nullptr);
  Shoot(suitNames, "suit_names");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(suitNames, IDCANCEL)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(suitNames) || !IsWindowVisible(suitNames); }, kTimeoutMs, kPollMs));

  // "Settings > Keyboard...": "Default" shows the English letters.
  ASSERT_TRUE(Keys(main, "alt+s"));
  ASSERT_TRUE(desktop.Xdo("key k"));
  const HWND keys = person.WithControl(kKeysDefault);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(TextOf(keys), "Keyboard layout");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(keys, kKeysDefault)));
  ASSERT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(keys, kKeysFirst + 7)) == "u"; }, kTimeoutMs, kPollMs));
  EXPECT_EQ(TextOf(GetDlgItem(keys, kKeysFirst + 8)), "h");
  EXPECT_EQ(TextOf(GetDlgItem(keys, kKeysFirst + 9)), "b");
  Shoot(keys, "keys_default");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(keys, IDCANCEL)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(keys) || !IsWindowVisible(keys); }, kTimeoutMs, kPollMs));

  // "Settings > Rules...": the learning mode, in which the menu offers the played cards and the open cards.
  ASSERT_TRUE(Keys(main, "alt+s"));
  ASSERT_TRUE(desktop.Xdo("key r"));
  const HWND rules = person.WithControl(kRulesLearning);
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(TextOf(rules), "Rules");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(rules, kRulesLearning)));
  Shoot(rules, "rules");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(rules, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(rules) || !IsWindowVisible(rules); }, kTimeoutMs, kPollMs));
  person.Settle();

  // A whole game by mouse, to its result.
  std::string failure;
  ASSERT_TRUE(person.PlayOneGame(failure)) << failure;
  person.Settle();
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_result.png"));
  for (const std::string& box : person.boxes) EXPECT_FALSE(LooksGerman(box)) << box;

  // The information windows of the menu "Window", by their keys, in the third trick of the next game.
  ASSERT_TRUE(person.Deal(failure)) << failure;
  ASSERT_TRUE(person.PlayOn(failure, 3)) << failure;
  person.Settle();
  // The English table in card play: the English cards and the people of the room holding theirs.
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_table_play.png"));
  struct Window {
    const char* keys;
    const char* title;
    const char* shot;
  } windows[] = {
      {"ctrl+1", "Player statistics", "statistics"}, {"ctrl+2", "Last trick", "last_trick"},
      {"ctrl+3", "All played cards", "played_cards"}, {"ctrl+4", "Game results", "score_sheet"},
      // The open cards are titled with the seat's name.
      {"ctrl+5", "", "open_cards_1"}, {"ctrl+6", "", "open_cards_2"},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.title);
    before = LookAtWindows(info_.dwProcessId).dialogs;
    ASSERT_TRUE(Keys(main, w.keys));
    const HWND window = WaitForNewWindow(before, w.title);
    ASSERT_NE(window, nullptr);
    person.WaitQuiet(false);
    Shoot(window, w.shot);
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kTimeoutMs, kPollMs));
  }

  // "Game > Claim the rest" asks first, in a question titled "Question"; in the third trick the
  // person's cards are not safe, which a note titled "Note" says, and the game goes on.
  before = LookAtWindows(info_.dwProcessId).dialogs;
  PostMessageA(main, WM_COMMAND, kClaimRemainingTricks, 0);
  const HWND claim = WaitForNewWindow(before, "Question");
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(StaticTextOf(claim, TextOf), "Are you sure the remaining tricks are all yours?");
  Shoot(claim, "claim_question");
  before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(claim, IDOK)));
  const HWND note = WaitForNewWindow(before, "Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(StaticTextOf(note, TextOf).rfind("Your cards are not safe", 0), 0u) << StaticTextOf(note, TextOf);
  Shoot(note, "note");
  ASSERT_TRUE(desktop.ClickOn(AnswerButtonOf(note)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(note) || !IsWindowVisible(note); }, kTimeoutMs, kPollMs));
  person.WaitQuiet(false);

  // Quitting asks to save the game, in a box titled "Question" as every question; No ends the program.
  before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(Keys(main, "ctrl+q"));
  HWND question = nullptr;
  WaitUntil(
      [&] {
        for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
          if (GetDlgItem(d, IDNO) != nullptr) question = d;
        return question != nullptr;
      },
      kTimeoutMs, kPollMs);
  if (question == nullptr) desktop.ShootScreen(ProgramFolder() + "english_no_question.png");
  ASSERT_NE(question, nullptr) << "quitting did not ask to save the game";
  EXPECT_EQ(TextOf(question), "Question");
  EXPECT_EQ(StaticTextOf(question, TextOf), "Do you want to save the current game?");
  Shoot(question, "save_question");
  ASSERT_TRUE(desktop.ClickOn(GetDlgItem(question, IDNO)));
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0) << "the program did not end on No";
}

namespace {

BOOL CALLBACK CollectVisibleChild(HWND window, LPARAM param) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

// "Settings > Card games..." switches to Doppelkopf and to Schafkopf: their tables, panels and menus are in
// English (screenshots english_doko_table.png and english_schaf_table.png).
TEST_F(EnglishProgram, TheFourPlayerTablesAreEnglishToo) {
  TablePerson person(info_, journalPath_, desktop);
  const HWND main = person.Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(person.ChoosePlainTable());
  person.Settle();
  constexpr int kChoiceSkat = 1121;
  for (const int game : {1, 2}) {
    SCOPED_TRACE(game);
    ASSERT_TRUE(Keys(main, "alt+s"));
    ASSERT_TRUE(desktop.Xdo("key c"));
    const HWND choice = person.WithControl(kChoiceSkat);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(TextOf(choice), "Card games");
    ASSERT_TRUE(desktop.ClickOn(GetDlgItem(choice, kChoiceSkat + game)));
    ASSERT_TRUE(desktop.ClickOn(GetDlgItem(choice, IDOK)));
    ASSERT_TRUE(WaitForState("the game " + std::to_string(game), [&] {
      return !LastStartingWith(person.Journal(), "game " + std::to_string(game)).empty();
    }, kTimeoutMs));
    person.Settle();
    ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + (game == 1 ? "english_doko_table.png" : "english_schaf_table.png")));
    std::vector<HWND> controls;
    EnumChildWindows(person.Panel(), CollectVisibleChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) EXPECT_FALSE(LooksGerman(TextOf(control))) << TextOf(control);
    // The window title names the product, "Halvik`s Kartenspiele 1.08", in both programs; the table's part is
    // English.
    EXPECT_NE(TextOf(main).find("Card table - "), std::string::npos) << TextOf(main);
  }
  for (const std::string& box : person.boxes) EXPECT_FALSE(LooksGerman(box)) << box;
}
