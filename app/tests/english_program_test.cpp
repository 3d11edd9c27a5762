// The English program, TischrundEnglish.exe, as a person uses it on the virtual display: its resources hold
// the data resource 999 (which the German program lacks), the menus are English with the German items and
// ids, no string of its table is German (nor, outside Skat and Schafkopf, a German word of Doppelkopf's:
// Schwarz, Sau, Supersau, Fleischloser), "Default" in the keys dialog shows the English letters u, a, d and s,
// a whole Skat game is played by
// mouse to its result, every information window of the Skat menu opens with its English title in the next
// game, claiming the remaining tricks asks a question titled "Question" and answers with a note titled
// "Note", and quitting asks the save question in English. A first start walks the dialogs a new player
// meets (the usage hints, the intro, the about box, the manual from the help menu, the display and rules
// dialogs of the three games) and finds no German word in them. A walk through both programs (ProgramWalk)
// looks at the title, the keys, the club dialogs, an entrance and two result panels for labels without room
// and keys for two commands, and in the English program for German words. Screenshots english_*.png and
// german_walk_*.png beside this program are kept to be looked at.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/tests/label_room.h"
#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("english_program_done_", kTimeoutMs, kPollMs);

constexpr int kEnglishInterfaceResource = 999;
// The keys dialog: "Default" and the first of the key edits; the keys 7 to 10 take up and leave the Skat,
// lay the cards away and start.
constexpr int kKeysDefault = 200, kKeysFirst = 201;
// The rules dialog's learning mode.
constexpr int kRulesLearning = 218;
// "Game > Claim the rest".
constexpr int kClaimRemainingTricks = 706;
// The suggestion's box at a table of four: its title and the word before the game ("Game"); the tables' deal
// button.
constexpr int kSuggestionTitle = 1637, kGameKindLabel = 1634;
constexpr int kFourDeal = 116;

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

// The first start's dialogs: the usage hints (with their picture and their text), the intro, the about box
// (with its picture), the note that names the manual's page where no program shows it.
constexpr int kUsageHintsDialog = 1007, kIntroDialog = 1006, kPictureItem = 200;
constexpr int kNoViewer = 1297, kShellOpenFailed = 32;
// The game choice's buttons.
constexpr int kChoiceSkat = 1121;

// Whether the word stands in the text on its own (not as a part of a longer word).
bool HasWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + word.size();
    const bool after = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
    if (before && after) return true;
  }
  return false;
}

// A German word that has no place in an English text: a German letter, a part of the German interface's
// words, or one of its words standing alone.
bool LooksGerman(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF) return true;
  for (const char* part : {"Spiel", "Karte", "Einstell", "Fenster", "Hilfe", "Ablage", "Ansage", "Blatt", "Weiter",
                           "Weglegen", "Hochzeit", "Bube", "Dame"})
    if (text.find(part) != std::string::npos) return true;
  for (const char* word : {"nicht", "und", "mit", "ohne", "Gast", "Ja", "Nein", "Herr", "Frau", "Ich", "Augen"})
    if (HasWord(text, word)) return true;
  return false;
}

// The German words of Doppelkopf that English players say otherwise ("Black", "Piglets", "Super piglets",
// "Meatless solo"). Skat's and Schafkopf's "Schneider" and "Schwarz" are their English players' words too:
// these are German at the Doppelkopf table only.
bool HasGermanDoppelkopfWord(std::string text) {
  // (a menu item's key letter, "S&au", is no break in its word)
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  for (const char* word : {"Schwarz", "schwarz", "Sau", "Supersau", "Schweinchen", "Fleischloser", "Fleischlosen"})
    if (HasWord(text, word)) return true;
  return false;
}
bool LooksGermanAtTheDoppelkopfTable(const std::string& text) {
  return LooksGerman(text) || HasGermanDoppelkopfWord(text);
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
    // (the Doppelkopf menus' announcements and solos among them)
    const bool doppelkopf = std::string(name) == "Dokomenu";
    for (const std::string& text : englishTexts)
      EXPECT_FALSE(doppelkopf ? LooksGermanAtTheDoppelkopfTable(text) : LooksGerman(text)) << text;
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
  // A menu opened by its key and an item of it chosen by its letter, once the menu shows.
  bool MenuKeys(HWND main, const std::string& menu, const std::string& item) {
    return Keys(main, menu) && WaitUntil([] { return ShownMenu() != nullptr; }, kTimeoutMs, kPollMs) &&
           desktop.Xdo("key " + item);
  }
  // A button that opens a dialog of the program: true once it is there.
  ::testing::AssertionResult Opens(HWND button, int dialogId) {
    const std::string title = DialogTitle(dialogId);
    return desktop.ClickUntil(button, "the dialog \"" + title + "\"",
                              [&] { return WaitForDialog(info_.dwProcessId, title, 0, kPollMs) != nullptr; });
  }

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
  ASSERT_TRUE(desktop.Close(display, IDCANCEL));
  person.Settle();

  // "Settings > Suit names...": the dialog in English.
  std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
  ASSERT_TRUE(MenuKeys(main, "alt+s", "m"));
  const HWND suitNames = WaitForNewWindow(before, "Set suit names");
  ASSERT_NE(suitNames, nullptr);
  Shoot(suitNames, "suit_names");
  ASSERT_TRUE(desktop.Close(suitNames, IDCANCEL));

  // "Settings > Keyboard...": "Default" shows the English letters.
  ASSERT_TRUE(MenuKeys(main, "alt+s", "k"));
  const HWND keys = person.WithControl(kKeysDefault);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(TextOf(keys), "Keyboard layout");
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(keys, kKeysDefault), "the English letters",
                                 [&] { return TextOf(GetDlgItem(keys, kKeysFirst + 7)) == "u"; }));
  EXPECT_EQ(TextOf(GetDlgItem(keys, kKeysFirst + 8)), "a");
  EXPECT_EQ(TextOf(GetDlgItem(keys, kKeysFirst + 9)), "d");
  EXPECT_EQ(TextOf(GetDlgItem(keys, kKeysFirst + 10)), "s");
  Shoot(keys, "keys_default");
  ASSERT_TRUE(desktop.Close(keys, IDCANCEL));

  // "Settings > Rules...": the learning mode, in which the menu offers the played cards and the open cards.
  ASSERT_TRUE(MenuKeys(main, "alt+s", "r"));
  const HWND rules = person.WithControl(kRulesLearning);
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(TextOf(rules), "Rules");
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kRulesLearning)));
  Shoot(rules, "rules");
  ASSERT_TRUE(desktop.Close(rules, IDOK));
  person.Settle();

  // A whole game by mouse, to its result.
  std::string failure;
  ASSERT_TRUE(person.PlayOneGame(failure)) << failure;
  person.Settle();
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_result.png"));
  for (const std::string& box : person.boxes) EXPECT_FALSE(LooksGerman(box)) << box;
  // Each line of the result's reckoning stands on its paper.
  for (const std::string& line : person.Journal()) EXPECT_NE(line.rfind("drawn text leaves its box", 0), 0u) << line;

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
  ASSERT_TRUE(desktop.Close(claim, IDOK));
  const HWND note = WaitForNewWindow(before, "Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(StaticTextOf(note, TextOf).rfind("Your cards are not safe", 0), 0u) << StaticTextOf(note, TextOf);
  Shoot(note, "note");
  ASSERT_TRUE(desktop.Close(note, AnswerButtonOf(note)));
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
  ASSERT_TRUE(desktop.Close(question, IDNO));
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0) << "the program did not end on No";
}

namespace {

BOOL CALLBACK CollectVisibleChild(HWND window, LPARAM param) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

// "Settings > Card games..." switches to Doppelkopf and to Schafkopf: their tables, panels and menus are in
// English (screenshots english_doko_table.png and english_schaf_table.png), and so is the suggestion's box
// at the table of four (english_suggestion.png).
TEST_F(EnglishProgram, TheFourPlayerTablesAreEnglishToo) {
  TablePerson person(info_, journalPath_, desktop);
  const HWND main = person.Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(person.ChoosePlainTable());
  person.Settle();
  constexpr int kChoiceSkat = 1121;
  for (const int game : {1, 2}) {
    SCOPED_TRACE(game);
    ASSERT_TRUE(MenuKeys(main, "alt+s", "c"));
    const HWND choice = person.WithControl(kChoiceSkat);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(TextOf(choice), "Card games");
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(choice, kChoiceSkat + game)));
    ASSERT_TRUE(desktop.Close(choice, IDOK));
    ASSERT_TRUE(WaitForState("the game " + std::to_string(game), [&] {
      return !LastStartingWith(person.Journal(), "game " + std::to_string(game)).empty();
    }, kTimeoutMs));
    person.Settle();
    ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + (game == 1 ? "english_doko_table.png" : "english_schaf_table.png")));
    std::vector<HWND> controls;
    EnumChildWindows(person.Panel(), CollectVisibleChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
      const std::string text = TextOf(control);
      EXPECT_FALSE(game == 1 ? LooksGermanAtTheDoppelkopfTable(text) : LooksGerman(text)) << text;
    }
    // The window title names the product, "Halvik`s Kartenspiele 1.08", in both programs; the table's part is
    // English.
    EXPECT_NE(TextOf(main).find("Card table - "), std::string::npos) << TextOf(main);
  }
  // "Game > Suggestion" while the Schafkopf table asks whether the person plays: the suggestion's box (the
  // tables of four share it) is titled from the texts, "Suggestion", and says the game in English.
  const std::size_t beforeDeal = person.Journal().size();
  ASSERT_TRUE(person.DealAtTableOfFour("schaf", kFourDeal));
  ASSERT_FALSE(person.NewLine("schaf asks play", beforeDeal).empty()) << "no play question";
  const std::vector<HWND> before = LookAtWindows(info_.dwProcessId).dialogs;
  PostMessageA(main, WM_COMMAND, CMD_SCHAF_SUGGEST, 0);
  const HWND suggestion = person.NewDialog(before);
  ASSERT_NE(suggestion, nullptr) << "no suggestion";
  EXPECT_EQ(TextOf(suggestion), ProgramString(kSuggestionTitle));
  EXPECT_EQ(TextOf(suggestion), "Suggestion");
  const std::string said = StaticTextOf(suggestion, TextOf);
  EXPECT_EQ(said.rfind(ProgramString(kGameKindLabel) + ": ", 0), 0u) << said;
  EXPECT_FALSE(LooksGerman(said)) << said;
  Shoot(suggestion, "suggestion");
  ASSERT_TRUE(desktop.Close(suggestion, IDOK));
  for (const std::string& box : person.boxes) EXPECT_FALSE(LooksGerman(box)) << box;
}

namespace {

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// The entries of a control's list (none for a control that is no combo box).
std::vector<std::string> ListEntriesOf(HWND control) {
  std::vector<std::string> entries;
  if (ClassOf(control) != "ComboBox") return entries;
  const LRESULT count = SendMessageA(control, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char entry[256] = {};
    if (SendMessageA(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < static_cast<LRESULT>(sizeof entry))
      SendMessageA(control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
    entries.push_back(entry);
  }
  return entries;
}

// The texts of a window and of its controls, with the entries of its lists.
std::vector<std::string> TextsOf(HWND window) {
  std::vector<std::string> texts{TextOf(window)};
  std::vector<HWND> controls;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&controls));
  for (HWND control : controls) {
    texts.push_back(TextOf(control));
    for (const std::string& entry : ListEntriesOf(control)) texts.push_back(entry);
  }
  return texts;
}

}  // namespace

// The English program at its first start, with the dialogs of the start.
class EnglishFirstStart : public EnglishProgram {
 protected:
  void SetUp() override {
    UseProgram("TischrundEnglish.exe");
    journalPath_ = ProgramFolder() + "english_first_start_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_START_DIALOGS", "1"}}));
  }

  // Looks at a dialog: a screenshot, and no German word in any of its texts (a dialog of the Doppelkopf
  // table's settings: none of its German words either).
  void LookAt(HWND dialog, const std::string& name, bool doppelkopf = false) {
    ASSERT_NE(dialog, nullptr) << name;
    Shoot(dialog, name);
    for (const std::string& text : TextsOf(dialog))
      EXPECT_FALSE(doppelkopf ? LooksGermanAtTheDoppelkopfTable(text) : LooksGerman(text)) << name << ": " << text;
  }
  // Opens a settings dialog from its menu command, looks at it and closes it with Cancel.
  void LookAtSettings(TablePerson& person, int command, int dialogId, const std::string& name) {
    const HWND dialog = person.SettingsDialog(command, dialogId);
    LookAt(dialog, name);
    if (HasFatalFailure()) return;
    CloseWith(dialog, IDCANCEL);
  }
  void CloseWith(HWND dialog, int button) { ASSERT_TRUE(desktop.Close(dialog, button)); }
  // A style list opened over its dialog, in a screenshot of the screen: its entries must fit.
  void ShootOpenList(HWND dialog, int list, const std::string& name) {
    // (its last entries in view, the other engines' styles)
    const LRESULT count = SendDlgItemMessageA(dialog, list, CB_GETCOUNT, 0, 0);
    SendDlgItemMessageA(dialog, list, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, list), "the open list",
                                   [&] { return SendDlgItemMessageA(dialog, list, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_" + name + ".png")) << name;
    SendDlgItemMessageA(dialog, list, CB_SHOWDROPDOWN, FALSE, 0);
  }
};

TEST_F(EnglishFirstStart, TheFirstDialogsTheAboutBoxTheManualAndTheSettingsOfTheThreeGames) {
  TablePerson person(info_, journalPath_, desktop);
  // The usage hints, with the English deck's cards in their picture.
  const HWND hints = person.Dialog(kUsageHintsDialog);
  LookAt(hints, "first_usage_hints");
  EXPECT_GT(ColoursOnScreen(GetDlgItem(hints, kPictureItem)), 5) << "the usage hints show no picture";
  CloseWith(hints, IDOK);
  // The intro, closed by a click on it.
  const HWND intro = person.Dialog(kIntroDialog);
  LookAt(intro, "first_intro");
  ASSERT_TRUE(desktop.Close(intro, kPictureItem));
  const HWND main = person.Main();
  ASSERT_NE(main, nullptr);
  person.Settle();
  ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_first_pub.png"));

  // "Help/Internet > About Halvik's Card Games...": the emblem with the English deck's cards.
  ASSERT_TRUE(desktop.ClickOnCaption(main));
  PostMessageA(main, WM_COMMAND, CMD_ABOUT, 0);
  const HWND about = person.Dialog(IDD_SKAT_ABOUT);
  LookAt(about, "about");
  EXPECT_GT(ColoursOnScreen(GetDlgItem(about, IDC_ABOUT_PICTURE)), 5) << "the about box shows no picture";
  CloseWith(about, IDOK);

  // "Help/Internet > Read the rules...": the English manual beside the program; where no program shows it,
  // a note names its file.
  ASSERT_TRUE(desktop.ClickOnCaption(main));
  PostMessageA(main, WM_COMMAND, CMD_MANUAL, 0);
  std::string opened;
  ASSERT_TRUE(WaitUntil(
      [&] {
        opened = LastStartingWith(person.Journal(), "shell open ");
        return !opened.empty();
      },
      kTimeoutMs, kPollMs));
  EXPECT_NE(opened.find("Book.htm found"), std::string::npos) << opened;
  if (std::stoi(Words(opened).back()) <= kShellOpenFailed) {
    HWND note = nullptr;
    std::string noteStart = FirstWords(ProgramString(kNoViewer));
    noteStart = noteStart.substr(0, std::min(noteStart.find('\n'), noteStart.find("^1")));
    ASSERT_TRUE(WaitUntil(
        [&] {
          for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
            if (StaticTextOf(d, TextOf).find(noteStart) != std::string::npos) note = d;
          return note != nullptr;
        },
        kTimeoutMs, kPollMs))
        << "no note saying " << noteStart;
    LookAt(note, "manual_note");
    EXPECT_NE(StaticTextOf(note, TextOf).find("Book.htm"), std::string::npos) << StaticTextOf(note, TextOf);
    ASSERT_TRUE(desktop.Close(note, AnswerButtonOf(note)));
  }

  // The Skat settings at the plain table: the display with the sorting samples' English cards, the rules with
  // the styles of the other engines and the styles of a league.
  ASSERT_TRUE(person.ChoosePlainTable()) << "Settings > Display did not take the plain table";
  person.Settle();
  const HWND display = person.SettingsDialog(CMD_DISPLAY_SETTINGS, IDD_SKAT_DISPLAY);
  LookAt(display, "skat_display");
  for (int picture : {IDC_DISP_PICTURE_A, IDC_DISP_PICTURE_B})
    EXPECT_GT(ColoursOnScreen(GetDlgItem(display, picture)), 5) << "sorting sample " << picture << " is no picture";
  CloseWith(display, IDCANCEL);
  const HWND rules = person.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
  LookAt(rules, "skat_rules");
  ShootOpenList(rules, IDC_RULES_STYLE_1, "skat_rules_styles");
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, IDC_RULES_MODE_LEAGUE)));
  ASSERT_TRUE(Opens(GetDlgItem(rules, IDC_RULES_STYLES), IDD_SKAT_STYLES));
  const HWND styles = person.Dialog(IDD_SKAT_STYLES);
  LookAt(styles, "skat_league_styles");
  CloseWith(styles, IDCANCEL);
  CloseWith(rules, IDCANCEL);
  LookAtSettings(person, CMD_KEY_SETTINGS, IDD_SKAT_KEYS, "skat_keys");

  // Doppelkopf and Schafkopf: their rules and the dialogs behind "More...", and their tables.
  // (Doppelkopf's "Strategy..." and Schafkopf's "Rates..." as well)
  const struct {
    int choice;
    const char* game;
    int rules, style, more, moreDialog, third, thirdDialog;
  } games[] = {{kChoiceSkat + 1, "doko", IDD_DOKO_RULES, IDC_DR_STYLE_1, IDC_DR_MORE, IDD_DOKO_EXTRAS, IDC_DR_STRATEGY,
                IDD_DOKO_CONVENTIONS},
               {kChoiceSkat + 2, "schaf", IDD_SCHAF_RULES, IDC_SR_STYLE_1, IDC_SR_MORE, IDD_SCHAF_EXTRAS, IDC_SR_TARIFFS,
                IDD_SCHAF_TARIFFS}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.game);
    ASSERT_TRUE(person.ChooseGame(g.choice, g.game)) << "no table of " << g.game;
    person.Settle();
    ASSERT_TRUE(desktop.ShootScreen(ProgramFolder() + "english_first_" + g.game + "_table.png"));
    const bool doppelkopf = std::string(g.game) == "doko";
    const HWND fourRules = person.SettingsDialog(CMD_RULES, g.rules);
    LookAt(fourRules, std::string(g.game) + "_rules", doppelkopf);
    ShootOpenList(fourRules, g.style, std::string(g.game) + "_rules_styles");
    ASSERT_TRUE(Opens(GetDlgItem(fourRules, g.more), g.moreDialog));
    const HWND more = person.Dialog(g.moreDialog);
    LookAt(more, std::string(g.game) + "_more", doppelkopf);
    CloseWith(more, IDCANCEL);
    ASSERT_TRUE(Opens(GetDlgItem(fourRules, g.third), g.thirdDialog));
    const HWND third = person.Dialog(g.thirdDialog);
    LookAt(third, std::string(g.game) + "_" + std::to_string(g.thirdDialog), doppelkopf);
    CloseWith(third, IDCANCEL);
    CloseWith(fourRules, IDCANCEL);
  }
  for (const std::string& box : person.boxes) EXPECT_FALSE(LooksGerman(box)) << box;
}

// Every text of the English program's string table reads as English: no German letter and no word of the
// German interface (the surnames of the simulated participants are names, and the deck libraries' file
// names are files), and none of the German words of Doppelkopf outside the Schafkopf and Skat tables' texts.
TEST(EnglishProgramResources, NoStringOfTheEnglishProgramIsGerman) {
  const HMODULE english =
      LoadLibraryExA((ProgramFolder() + "TischrundEnglish.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(english, nullptr);
  constexpr int kFirstSurname = 1900, kLastSurname = 1999, kFirstDeckFile = 2600, kLastDeckFile = 2609;
  // The Schafkopf table's texts (list 1700, from 1350) and the Skat table's (list 1501, from 1600).
  constexpr int kFirstSchafkopfText = 1350, kLastSkatText = 1899;
  int read = 0;
  for (int id = 1; id < 32768; ++id) {
    if ((id >= kFirstSurname && id <= kLastSurname) || (id >= kFirstDeckFile && id <= kLastDeckFile)) continue;
    char buffer[512] = {};
    if (LoadStringA(english, static_cast<UINT>(id), buffer, sizeof buffer) <= 0) continue;
    ++read;
    // A file's name ("Karten*.dll") and the letters a nickname may not hold are no German words.
    std::string text = buffer;
    for (const char* file : {"Karten*.dll", "kulisse*.dll"})
      if (const std::size_t at = text.find(file); at != std::string::npos) text.erase(at, std::strlen(file));
    if (text.find("umlauts or \xDF") != std::string::npos) continue;
    const bool skatOrSchafkopf = id >= kFirstSchafkopfText && id <= kLastSkatText;
    EXPECT_FALSE(skatOrSchafkopf ? LooksGerman(text) : LooksGermanAtTheDoppelkopfTable(text)) << id << ": " << text;
  }
  EXPECT_GT(read, 800);
  FreeLibrary(english);
}

namespace {

// The key tables: the Skat dialog's thirteen edits, the four-player dialogs' seventeen.
constexpr int kSkatKeyEdits = 13, kFourKeyEdits = 17;
// The club dialogs: the login with its name and its button to a new account, the new account, the network
// settings, the private table that comes before the login.
constexpr int kLoginDialog = 1021, kNewAccountDialog = 1023, kNetworkDialog = 1024, kPrivateTableDialog = 1025;
constexpr int kLoginName = 202, kNewAccountButton = 201;

}  // namespace

// The English program walked as an English player meets it, and the German program the same way: the title,
// the keys of the three games, the login with the new account and the network settings, the entrance of a
// Doppelkopf room with its house rules, and a Doppelkopf and a Schafkopf game given up to their result
// panels. Every dialog's texts (in the English program English) have the room of their controls, measured
// with the dialogs' font, the keys dialogs give no key to two commands and "Default" brings back the keys of
// the start, and no text of a result panel leaves its box (the table journals one that would). Screenshots
// english_walk_*.png and german_walk_*.png.
class ProgramWalk : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    UseProgram(GetParam());
    journalPath_ = ProgramFolder() + "walk_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_));
    font_ = MakeDialogFont();
  }
  void TearDown() override {
    if (font_ != nullptr) DeleteObject(font_);
    EndProgram(info_);
    UseProgram("Tischrund.exe");
  }
  std::string Shot(const std::string& name) const {
    return ProgramFolder() + (EnglishProgram() ? "english_walk_" : "german_walk_") + name + ".png";
  }

  // Whether a text of the English program is German (at the Doppelkopf table: a German word of Doppelkopf
  // too); none of the German program's is.
  static bool German(const std::string& text, bool doppelkopf) {
    return EnglishProgram() && (doppelkopf ? LooksGermanAtTheDoppelkopfTable(text) : LooksGerman(text));
  }
  // A dialog looked at: its screenshot, every text of it (in the English program English) in the room of its
  // control, the entries of its lists too.
  void LookAt(HWND dialog, const std::string& name, bool doppelkopf = false) {
    ASSERT_NE(dialog, nullptr) << name;
    EXPECT_TRUE(desktop.ShootWindow(dialog, Shot(name))) << name;
    EXPECT_FALSE(German(TextOf(dialog), doppelkopf)) << name << ": " << TextOf(dialog);
    std::vector<HWND> controls;
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
      if (!IsWindowVisible(control)) continue;
      const std::string text = TextOf(control);
      EXPECT_FALSE(German(text, doppelkopf)) << name << ", control " << GetDlgCtrlID(control) << ": " << text;
      const std::string lack = LabelLack(control, text, font_);
      EXPECT_TRUE(lack.empty()) << name << ", control " << GetDlgCtrlID(control) << ": " << lack;
      for (const std::string& entry : ListEntriesOf(control))
        EXPECT_FALSE(German(entry, doppelkopf)) << name << ", list " << GetDlgCtrlID(control) << ": " << entry;
    }
  }
  void Close(HWND dialog, int button) { ASSERT_TRUE(desktop.Close(dialog, button)); }
  // A button that opens a dialog of the program: true once it is there.
  ::testing::AssertionResult Opens(HWND button, int dialogId) {
    const std::string title = DialogTitle(dialogId);
    return desktop.ClickUntil(button, "the dialog \"" + title + "\"",
                              [&] { return WaitForDialog(info_.dwProcessId, title, 0, kPollMs) != nullptr; });
  }

  // The key edits of a keys dialog, in order.
  static std::string KeysShown(HWND dialog, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) {
      const int edit = count == kSkatKeyEdits ? 201 + i : kFourKeyEdit[i];
      const std::string key = TextOf(GetDlgItem(dialog, edit));
      keys += key.empty() ? std::string(" ") : key;
    }
    return keys;
  }
  // The keys dialog of the game in front: no key for two commands, the same after "Default".
  void ExpectKeys(TablePerson& person, int dialogId, int count, const std::string& name) {
    const HWND keys = person.SettingsDialog(CMD_KEY_SETTINGS, dialogId);
    ASSERT_NE(keys, nullptr) << name;
    const std::string start = KeysShown(keys, count);
    for (std::size_t i = 0; i < start.size(); ++i)
      EXPECT_EQ(start.find(start[i]), i) << name << ": the key '" << start[i] << "' serves two commands: " << start;
    LookAt(keys, name + "_keys", name == "doko");
    // A key changed, then "Default": the keys of the start come back, exactly.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(GetDlgItem(keys, 205), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"), SMTO_ABORTIFHUNG, 5000,
                        &ignored);
    EXPECT_TRUE(desktop.ClickUntil(GetDlgItem(keys, kKeysDefault), "the start's keys after Default",
                                   [&] { return KeysShown(keys, count) == start; }))
        << name << ": \"Default\" shows " << KeysShown(keys, count) << ", the start " << start;
    Close(keys, IDCANCEL);
  }

  // "Settings > Card games...": the game of the button, until its table reports a state.
  void ChooseGameOfButton(TablePerson& person, int button, const std::string& game) {
    const HWND choice = person.SettingsDialog(CMD_CHOOSE_GAME, IDD_GAME_CHOICE);
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(choice, button)));
    ASSERT_TRUE(desktop.Close(choice, IDOK));
    ASSERT_TRUE(WaitForState("the table of " + game, [&] {
      person.AnswerBoxes();
      return LastTableState(person.Journal(), game) >= 0;
    }, kTimeoutMs));
    person.Settle();
  }

  // A four-player game dealt, its questions answered (healthy, no, continue) up to the card play, then
  // given up from the Game menu: its result panel.
  void GiveUpAGame(TablePerson& person, const std::string& game, int giveUp, const std::vector<int>& answers) {
    const std::size_t before = person.Journal().size();
    RECT client{};
    GetClientRect(person.Panel(), &client);
    POINT middle{client.right / 2, client.bottom / 4};
    ClientToScreen(person.Panel(), &middle);
    if (Usable(person.Item(IDC_DEAL_AGAIN)))
      ASSERT_TRUE(person.Press(IDC_DEAL_AGAIN));
    else
      ASSERT_TRUE(desktop.ClickAtUntil(middle, person.Main(), "the deal of " + game,
                                       [&] { return !person.NewLine(game + " deal ", before, 0).empty(); }));
    ASSERT_TRUE(WaitForState("the card play of " + game, [&] {
      person.AnswerBoxes();
      const std::vector<std::string> journal = person.Journal();
      if (journal.size() > before && LastTableState(journal, game) == 3) return true;
      for (int id : answers)
        if (Usable(person.Item(id))) {
          // The question and its answers on the panel, each in the room of its control.
          ExpectPanelFits(person, game + " question", game == "doko");
          EXPECT_TRUE(person.Press(id));
          break;
        }
      return false;
    }, 3 * kTimeoutMs, 200));
    person.Settle();
    EXPECT_TRUE(desktop.ShootWindow(person.Main(), Shot(game + "_card_play")));
    PostMessageA(person.Main(), WM_COMMAND, static_cast<WPARAM>(giveUp), 0);
    ASSERT_TRUE(WaitForState("the result of " + game, [&] {
      person.AnswerBoxes();
      return LastTableState(person.Journal(), game) == 4;
    }, kTimeoutMs));
    person.Settle();
    ASSERT_TRUE(desktop.ShootScreen(Shot(game + "_result")));
    ExpectNoTextLeavesItsBox(person);
    ExpectPanelFits(person, game + " result", game == "doko");
  }

  // The texts the table put on its panel's visible controls (questions, answers, money, time), each with the
  // room of its text.
  void ExpectPanelFits(TablePerson& person, const std::string& what, bool doppelkopf) {
    std::vector<HWND> controls;
    EnumChildWindows(person.Panel(), CollectChild, reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
      if (!IsWindowVisible(control)) continue;
      const std::string text = TextOf(control);
      EXPECT_FALSE(German(text, doppelkopf)) << what << ", control " << GetDlgCtrlID(control) << ": " << text;
      const std::string lack = LabelLack(control, text, font_);
      EXPECT_TRUE(lack.empty()) << what << ", control " << GetDlgCtrlID(control) << ": " << lack;
    }
  }

  void ExpectNoTextLeavesItsBox(TablePerson& person) {
    for (const std::string& line : person.Journal())
      EXPECT_NE(line.rfind("drawn text leaves its box", 0), 0u) << line;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  HFONT font_ = nullptr;
  static constexpr int kFourKeyEdit[kFourKeyEdits] = {201, 202, 203, 204, 205, 206, 207, 208, 211,
                                                      210, 214, 215, 216, 217, 209, 212, 213};
};

TEST_P(ProgramWalk, TheTitleKeysLoginEntranceAndTheResultsOfTheFourPlayerGames) {
  TablePerson person(info_, journalPath_, desktop);
  const HWND main = person.Main();
  ASSERT_NE(main, nullptr);
  person.Settle();
  // The English program's title names it as its about box does, and the rest of it is English.
  EXPECT_EQ(TextOf(main).rfind(InLanguage("Halvik`s Kartenspiele 1.08  -  ", "Halvik's Card Games 1.08  -  "), 0), 0u)
      << TextOf(main);
  EXPECT_FALSE(EnglishProgram() && LooksGerman(TextOf(main))) << TextOf(main);
  ExpectKeys(person, IDD_SKAT_KEYS, kSkatKeyEdits, "skat");

  // "Settings > Login...": the private table, the login with the guest's name, a new account.
  const HWND privateTable = person.SettingsDialog(CMD_LOGIN, kPrivateTableDialog);
  LookAt(privateTable, "private_table");
  Close(privateTable, IDOK);
  const HWND login = person.Dialog(kLoginDialog);
  LookAt(login, "login");
  EXPECT_EQ(TextOf(GetDlgItem(login, kLoginName)), InLanguage("Gast", "Guest"));
  ASSERT_TRUE(Opens(GetDlgItem(login, kNewAccountButton), kNewAccountDialog));
  const HWND account = person.Dialog(kNewAccountDialog);
  LookAt(account, "new_account");
  Close(account, IDCANCEL);
  Close(login, IDCANCEL);
  person.Settle();

  // Doppelkopf in the pub: the entrance of the learning room with the house rules of Doppelkopf.
  ChooseGameOfButton(person, kChoiceSkat + 1, "doko");
  ExpectKeys(person, IDD_DOKO_KEYS, kFourKeyEdits, "doko");
  ASSERT_TRUE(WaitForState("the room buttons", [&] { return Usable(person.Item(IDC_ROOM_LEARN)); }, kTimeoutMs));
  ASSERT_TRUE(person.Press(IDC_ROOM_LEARN));
  const HWND entrance = person.Dialog(IDD_PUB_ENTRANCE);
  LookAt(entrance, "doko_entrance", true);
  EXPECT_FALSE(TextOf(GetDlgItem(entrance, IDC_ENTRY_HOUSE_RULES_TEXT)).empty());
  Close(entrance, IDCANCEL);

  // Back at Skat, the plain table: "Settings > Network..." (which the pub does not offer); then a Doppelkopf
  // and a Schafkopf game at the plain table, each given up in its first trick.
  ChooseGameOfButton(person, kChoiceSkat, "skat");
  ASSERT_TRUE(person.ChoosePlainTable({.withoutFilms = true}));
  person.Settle();
  const HWND network = person.SettingsDialog(CMD_NETWORK_SETTINGS, kNetworkDialog);
  LookAt(network, "network");
  Close(network, IDCANCEL);
  ChooseGameOfButton(person, kChoiceSkat + 1, "doko");
  GiveUpAGame(person, "doko", CMD_DOKO_GIVE_UP,
              {IDC_DOKO_HEALTHY, IDC_DOKO_NO, IDC_DOKO_CONTINUE, IDC_DOKO_ANSWER_CONTINUE, IDC_DOKO_DONE});
  if (HasFatalFailure()) return;
  ChooseGameOfButton(person, kChoiceSkat + 2, "schaf");
  ExpectKeys(person, IDD_SCHAF_KEYS, kFourKeyEdits, "schaf");
  GiveUpAGame(person, "schaf", CMD_SCHAF_GIVE_UP,
              {IDC_SCHAF_PASS, IDC_SCHAF_NO, IDC_SCHAF_CONTINUE, IDC_SCHAF_SOLO_CONTINUE, IDC_SCHAF_DONE});
  for (const std::string& box : person.boxes) EXPECT_FALSE(EnglishProgram() && LooksGerman(box)) << box;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramWalk, ::testing::Values("TischrundEnglish.exe", "Tischrund.exe"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "English" : "German");
                         });
