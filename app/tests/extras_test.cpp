// The dialogs around the tables, as a person uses them with the mouse on the virtual display: the usage
// hints and the intro at the start, the suit names, the strength comparison, the desktop shortcut written
// into the Wine user's desktop, the manual and the comparison page opened beside the program in both
// programs (and no page of the internet offered), and a Skat deal laid out by hand in the editor (its
// controls where it places them, its painting on the activation, drag and double clicks, the refusal of an
// incomplete deal, the first player) and dealt by the table. Screenshots
// extras_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"
#include "tables/manual_deal.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

constexpr int kSuitNamesCommand = 1106, kShortcutCommand = 1111, kComparisonCommand = 1512;
constexpr int kManualCommand = 1501, kHomePageCommand = 1507;
// The strength comparison's buttons: the comparison on the internet and the one in the manual.
constexpr int kComparisonOnline = 203, kComparisonInManual = 204;
// The notes that the program has no page on the internet, and no newer comparison there.
constexpr int kNoWebPage = 1295, kNoOnlineComparison = 1296;
// The note that names a page of the manual that no program on the machine shows; the shell's results up to
// 32 are failures.
constexpr int kNoViewer = 1297, kShellOpenFailed = 32;
// The intro's picture, as the generator draws it.
constexpr int kIntroWidth = 480, kIntroHeight = 320;
constexpr int kSkatManualDealCommand = 807;
// The cards the deal editor draws (the generated decks' reduced cards).
constexpr int kEditorCardWidth = 76, kEditorCardHeight = 60;
// The note of a claim in a Null game.
constexpr int kNullClaimNote = 2452;
// The dialogs of the extras, and the strings of their boxes.
constexpr int kUsageHintsDialog = 1007, kIntroDialog = 1006, kSuitNamesDialog = 1011, kComparisonDialog = 1012;
constexpr int kBeginnerHintsDialog = 1556, kManualDealDialog = 1611;
// The intro's picture, which a click on it closes; the deal editor's journal line of each painting.
constexpr int kIntroPicture = 200;
constexpr char kEditorPainted[] = "paint manual-deal ";
constexpr int kShortcutQuestion = 1287, kShortcutFailed = 1286, kIncompleteDeal = 2423, kOneCharacterOnly = 905;
constexpr int kReservationHint = 2913;

UnixDesktop desktop("extras_done_", kTimeoutMs, kPollMs);

// The usage hints' text.
constexpr int kUsageHintsText = 202;

// The names of the Skat menu bar's menus as they show (without their "&"), read from the program's file.
std::vector<std::string> MenuBarNames() {
  std::vector<std::string> names;
  const HMODULE program =
      LoadLibraryExA((ProgramFolder() + ProgramFile()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  const HRSRC resource = program != nullptr ? FindResourceA(program, "Skatmenu", MAKEINTRESOURCEA(4)) : nullptr;
  const HGLOBAL data = resource != nullptr ? LoadResource(program, resource) : nullptr;
  const HMENU bar = data != nullptr ? LoadMenuIndirectA(LockResource(data)) : nullptr;
  for (int i = 0; bar != nullptr && i < GetMenuItemCount(bar); ++i) {
    char text[128] = {};
    GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string name = text;
    name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    names.push_back(name);
  }
  if (bar != nullptr) DestroyMenu(bar);
  if (program != nullptr) FreeLibrary(program);
  return names;
}

class Extras : public ::testing::Test {
 protected:
  void Start(std::vector<std::pair<std::string, std::string>> environment = {}) {
    journalPath_ = ProgramFolder() + "extras_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, environment));
    person_ = std::make_unique<TablePerson>(info_, journalPath_, desktop);
  }
  void SetUp() override { program_ = ProgramFile(); }
  void TearDown() override {
    EndProgram(info_, 5000);
    UseProgram(program_);  // a test that runs on both programs may have left the other one
  }

  HWND Dialog(int dialogId) { return WaitForDialog(info_.dwProcessId, DialogTitle(dialogId), kTimeoutMs, kPollMs); }
  void Shoot(HWND window, const std::string& name) {
    EXPECT_TRUE(desktop.ShootWindow(window, ProgramFolder() + "extras_" + name + ".png")) << name;
  }
  void Command(int id) {
    ASSERT_TRUE(desktop.ClickOnCaption(person_->Main()));
    PostMessageA(person_->Main(), WM_COMMAND, id, 0);
  }
  // A box of the program whose text holds `part` (not empty), waited for.
  HWND BoxSaying(const std::string& part, DWORD timeoutMs = kTimeoutMs) {
    if (part.empty()) return nullptr;
    HWND found = nullptr;
    WaitUntil(
        [&] {
          for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
            if (StaticTextOf(d).find(part) != std::string::npos) found = d;
          return found != nullptr;
        },
        timeoutMs, kPollMs);
    return found;
  }
  // A button of a dialog that the program answers with a box saying `part`.
  ::testing::AssertionResult Brings(HWND button, const std::string& part) {
    return desktop.ClickUntil(button, "a box saying " + part, [&] { return BoxSaying(part, 0) != nullptr; });
  }
  // A button of the deal editor (a page, Reset): the editor paints itself anew.
  static ::testing::AssertionResult PressInEditor(Extras& test, HWND editor, int id) {
    const int before = test.CountJournaled(kEditorPainted);
    return desktop.ClickUntil(GetDlgItem(editor, id), "the editor painted anew",
                              [&] { return test.CountJournaled(kEditorPainted) > before; });
  }
  // A card of the deal editor at `at` taken to the hands by a double click (or dragged to `to`): the editor
  // paints itself with one card more in the hands.
  ::testing::AssertionResult MoveInEditor(HWND editor, POINT at, UnixDesktop::Gesture gesture, POINT to = {}) {
    const int before = PlacedInEditor();
    return desktop.ClickAtUntil(
        at, editor, "one card more in the hands", [&] { return PlacedInEditor() > before; }, gesture, to);
  }
  // The cards in the editor's hands as it last painted them.
  int PlacedInEditor() {
    const std::vector<std::string> words = Words(Journaled(kEditorPainted));
    return words.size() == 6 ? std::stoi(words[5]) : -1;
  }
  // The program started at the plain table without films, with short pauses, at Doppelkopf.
  void ToDoppelkopfTable();
  // The places of the Skat deal editor as it lays them out: for the card size whose dialog sizes give the
  // editor its size, else for the reduced cards it draws.
  static void SkatEditorLayout(HWND editor, ManualDealView& model) {
    RECT client{};
    GetClientRect(editor, &client);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN), screenWidth = GetSystemMetrics(SM_CXSCREEN);
    for (auto [w, h] : {std::pair{101, 80}, std::pair{kEditorCardWidth, kEditorCardHeight}}) {
      model.InitDeal(DealGame::Skat, 32, w, h, screenHeight, screenWidth);
      PointRecord small, large;
      model.GetDialogSizes(small, large);
      const PointRecord size = model.largeLayout ? large : small;
      if (size.h == client.right && size.v == client.bottom) return;
    }
    model.InitDeal(DealGame::Skat, 32, kEditorCardWidth, kEditorCardHeight, screenHeight, screenWidth);
  }
  // A place of the Skat editor on the screen, where a click takes its card.
  static POINT SkatEditorPlace(HWND editor, const ManualDealView& model, int place) {
    const RectRecord r = model.RectOf(place);
    POINT p{r.left + 8, (r.top + r.bottom) / 2};
    ClientToScreen(editor, &p);
    return p;
  }
  // The small editor shows the deck a suit at a time: the page of a deck place, chosen.
  static void ShowSkatEditorPage(Extras& test, HWND editor, ManualDealView& model, int place) {
    if (model.largeLayout) return;
    const int page = (place - kFirstDeckPlace) / 8;
    ASSERT_TRUE(PressInEditor(test, editor, kDealPageKaro + page));
    model.SetPage(static_cast<std::int16_t>(page));
  }
  // Whether the screen shows the window where no open menu covers it: at least half of those pixels of its
  // client area have the colour of a dialog's face (the table, seen through, has none of it).
  static bool ShownOnScreen(HWND window) {
    ClientScreenshot shot;
    if (!shot.TakeFromScreen(window)) return false;
    RECT menu{};
    const HWND popup = FindWindowA("#32768", nullptr);
    if (popup != nullptr && IsWindowVisible(popup)) GetWindowRect(popup, &menu);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    int looked = 0, faces = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        const POINT p{origin.x + x, origin.y + y};
        if (PtInRect(&menu, p)) continue;
        ++looked;
        faces += shot.At(x, y) == face ? 1 : 0;
      }
    return looked > 0 && faces * 2 >= looked;
  }
  // The intro: its picture fills the dialog at the picture's size and is no plain stand-in.
  void LookAtIntro(HWND intro, const std::string& name) {
    Shoot(intro, name);
    RECT client{};
    GetClientRect(GetDlgItem(intro, kIntroPicture), &client);
    EXPECT_EQ(client.right, kIntroWidth);
    EXPECT_EQ(client.bottom, kIntroHeight);
    EXPECT_GT(ColoursOnScreen(GetDlgItem(intro, kIntroPicture)), 20)
        << "the intro is a picture of one colour, or nearly";
  }
  // The comparison: a chart in each of its three picture items.
  void LookAtComparison(HWND comparison, const std::string& name) {
    Shoot(comparison, name);
    for (int item = 200; item <= 202; ++item)
      EXPECT_GT(ColoursOnScreen(GetDlgItem(comparison, item)), 5) << "chart " << item << " shows one colour";
  }
  // The suit names: each of the eight picture items shows a sign on the row of the name it stands for (the
  // suit's French sign beside its first name, its German sign beside "Schellen", "Rot", "Grün" and
  // "Eichel"), and no two signs are alike.
  void LookAtSuitSigns(HWND suits) {
    const struct {
      int item, name;
    } signs[] = {{221, 201}, {222, 202}, {223, 203}, {224, 205}, {225, 206}, {226, 207}, {227, 210}, {228, 212}};
    std::vector<ClientScreenshot> shots;
    for (const auto& s : signs) {
      const HWND item = GetDlgItem(suits, s.item);
      EXPECT_TRUE(WaitForState("picture item " + std::to_string(s.item) + " painted",
                               [&] { return ColoursOnScreen(item) > 2; }, kTimeoutMs))
          << "picture item " << s.item << " shows no picture";
      RECT picture{}, name{};
      GetWindowRect(item, &picture);
      GetWindowRect(GetDlgItem(suits, s.name), &name);
      EXPECT_LT(std::abs((picture.top + picture.bottom) - (name.top + name.bottom)), picture.bottom - picture.top)
          << "picture item " << s.item << " does not stand beside its name " << s.name;
      shots.emplace_back();
      EXPECT_TRUE(shots.back().TakeFromScreen(item)) << s.item;
    }
    for (std::size_t a = 0; a < shots.size(); ++a)
      for (std::size_t b = a + 1; b < shots.size(); ++b)
        EXPECT_GT(ChangedShare(shots[a], shots[b]), 0.05)
            << "picture items " << signs[a].item << " and " << signs[b].item << " show the same sign";
  }
  // How a box that says the string `textId` is found: by its first words, up to the end of the line or a
  // placeholder.
  static std::string BoxWords(int textId) {
    const std::string words = FirstWords(ProgramString(textId));
    return words.substr(0, std::min(words.find('\n'), words.find("^1")));
  }
  // Waits for a box of the program that says the string `textId`, answers it and waits until it is gone.
  void AnswerBoxSaying(int textId) {
    const HWND box = BoxSaying(BoxWords(textId));
    ASSERT_NE(box, nullptr) << "no box saying " << ProgramString(textId);
    ASSERT_TRUE(desktop.Close(box, AnswerButtonOf(box)));
  }
  // Waits until the journal says that the shell was given this document of the program's folder and found
  // it there. Where no program on the machine shows such pages (a Wine prefix without a browser), a note
  // names the file instead; it is answered.
  bool ShellOpened(const std::string& document) {
    std::string line;
    const bool opened = WaitUntil(
        [&] {
          for (const std::string& l : JournalLines(journalPath_))
            if (l.rfind("shell open ", 0) == 0 && l.find(document + " ") != std::string::npos) line = l;
          return !line.empty();
        },
        kTimeoutMs, kPollMs);
    if (!opened) return false;
    // By its full path in the program's folder, found there.
    std::string expected = "shell open " + ProgramFolder() + document + " found ";
    std::string seen = line.substr(0, expected.size());
    std::transform(expected.begin(), expected.end(), expected.begin(), ::tolower);
    std::transform(seen.begin(), seen.end(), seen.begin(), ::tolower);
    EXPECT_EQ(seen, expected) << line;
    if (std::stoi(Words(line).back()) <= kShellOpenFailed) AnswerBoxSaying(kNoViewer);
    return true;
  }
  // The editor's controls stand where its pane places them (the list without its drop-down part); a control
  // it hides is hidden.
  void ExpectControlsWherePlaced(HWND editor, const ManualDealView& model) {
    const int controls[] = {kDealPageKaro, kDealPageKaro + 1, kDealPageKaro + 2, kDealPageKaro + 3,
                            kDealFirstPlayerLabel, kDealFirstPlayer, kDealOk, kDealCancel, kDealReset};
    for (int id : controls) {
      const HWND control = GetDlgItem(editor, id);
      const RectRecord expected = model.ControlRect(id);
      if (expected.right <= expected.left) {
        EXPECT_FALSE(IsWindowVisible(control)) << id;
        continue;
      }
      EXPECT_TRUE(IsWindowVisible(control)) << id;
      RECT r{};
      GetWindowRect(control, &r);
      MapWindowPoints(HWND_DESKTOP, editor, reinterpret_cast<POINT*>(&r), 2);
      EXPECT_EQ(r.left, expected.left) << id;
      EXPECT_EQ(r.top, expected.top) << id;
      EXPECT_EQ(r.right, expected.right) << id;
    }
  }
  // Activated again, the editor paints itself again, with the card pictures.
  void ExpectActivationPaints(HWND editor) {
    const std::string painted = "paint manual-deal pictures 1 ";
    ASSERT_TRUE(WaitForState("the editor's first painting", [&] { return CountJournaled(painted) > 0; }, kTimeoutMs));
    const int before = CountJournaled(painted);
    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutA(editor, WM_ACTIVATEAPP, TRUE, 0, SMTO_NORMAL, kTimeoutMs, &answer), 0);
    EXPECT_TRUE(WaitForState("a painting of the editor after the activation",
                             [&] { return CountJournaled(painted) > before; }, kTimeoutMs));
  }
  std::string Journaled(const std::string& prefix) { return LastStartingWith(JournalLines(journalPath_), prefix); }
  // Counted in the lines the program finished writing.
  int CountJournaled(const std::string& prefix) {
    const std::vector<std::string> lines = FinishedJournalLines(journalPath_);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  std::string program_;
  std::unique_ptr<TablePerson> person_;
};

TEST_F(Extras, StartDialogsSuitNamesComparisonAndShortcut) {
  ASSERT_NO_FATAL_FAILURE(Start({{"TISCHRUND_START_DIALOGS", "1"}}));
  // The usage hints: "do not show again" and OK.
  const HWND hints = Dialog(kUsageHintsDialog);
  ASSERT_NE(hints, nullptr);
  Shoot(hints, "1007_usage_hints");
  // Every menu the hints name in quotes is one of the menu bar.
  const std::vector<std::string> menus = MenuBarNames();
  const std::string usage = AskedTextOf(GetDlgItem(hints, kUsageHintsText), SMTO_NORMAL, kTimeoutMs);
  int named = 0;
  for (std::size_t open = usage.find('\''); open != std::string::npos; open = usage.find('\'', open + 1)) {
    const std::size_t close = usage.find('\'', open + 1);
    if (close == std::string::npos) break;
    const std::string name = usage.substr(open + 1, close - open - 1);
    EXPECT_NE(std::find(menus.begin(), menus.end(), name), menus.end()) << "no menu '" << name << "'";
    ++named;
    open = close;
  }
  EXPECT_GE(named, 2) << usage;
  EXPECT_TRUE(desktop.ClickUntilChecked(GetDlgItem(hints, 201)));
  ASSERT_TRUE(desktop.Close(hints, IDOK));
  // The story mode's intro shows its whole picture and closes with a click on it.
  const HWND intro = Dialog(kIntroDialog);
  ASSERT_NE(intro, nullptr);
  LookAtIntro(intro, "1006_intro");
  ASSERT_TRUE(desktop.Close(intro, kIntroPicture));
  ASSERT_NE(WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs), nullptr);

  // Suit names: the manual choice switches the names on; "Schellen" for the diamonds.
  Command(kSuitNamesCommand);
  const HWND suits = Dialog(kSuitNamesDialog);
  ASSERT_NE(suits, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(suits, 200)));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(suits, 202)) != 0; }, kTimeoutMs, kPollMs));
  EXPECT_TRUE(desktop.ClickUntilChecked(GetDlgItem(suits, 202)));
  Shoot(suits, "1011_suit_names");
  LookAtSuitSigns(suits);
  const int appliedBefore = CountJournaled("settings applied");
  ASSERT_TRUE(desktop.Close(suits, IDOK));
  EXPECT_TRUE(WaitForState("the names applied", [&] { return CountJournaled("settings applied") > appliedBefore; },
                           kTimeoutMs))
      << "OK applies the names";
  person_->WaitQuiet(false);

  // The strength comparison with its three charts, closed with "Abbrechen".
  Command(kComparisonCommand);
  const HWND comparison = Dialog(kComparisonDialog);
  ASSERT_NE(comparison, nullptr);
  LookAtComparison(comparison, "1012_comparison");
  ASSERT_TRUE(desktop.Close(comparison, IDOK));

  // The desktop shortcut: asked first, then written into the user's desktop.
  Command(kShortcutCommand);
  const HWND question = BoxSaying(ProgramString(kShortcutQuestion));
  ASSERT_NE(question, nullptr);
  Shoot(question, "shortcut_question");
  ASSERT_TRUE(desktop.Close(question, AnswerButtonOf(question)));
  ASSERT_TRUE(WaitUntil([&] { return !Journaled("shortcut ").empty(); }, kTimeoutMs, kPollMs))
      << "no shortcut written; boxes: " << (BoxSaying(ProgramString(kShortcutFailed)) != nullptr);
  const std::string path = Journaled("shortcut ").substr(9);
  EXPECT_NE(path.find("Desktop\\" + ProgramFile() + ".lnk"), std::string::npos) << path;
  EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
}

// "Regeln nachlesen" and the comparison's page in the manual open from the program's folder in both programs;
// the buttons and menu items that would lead to the internet say that there is no page there, and no address
// ever reaches the shell. The English program's intro and comparison are looked at as well.
TEST_F(Extras, TheManualOpensBesideTheProgramInBothProgramsAndNoAddressReachesTheShell) {
  for (const char* program : {"Tischrund.exe", "TischrundEnglish.exe"}) {
    SCOPED_TRACE(program);
    UseProgram(program);
    const bool english = EnglishProgram();
    ASSERT_NO_FATAL_FAILURE(Start({{"TISCHRUND_START_DIALOGS", "1"}}));
    const HWND hints = Dialog(kUsageHintsDialog);
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(desktop.Close(hints, IDOK));
    const HWND intro = Dialog(kIntroDialog);
    ASSERT_NE(intro, nullptr);
    if (english) LookAtIntro(intro, "english_1006_intro");
    ASSERT_TRUE(desktop.Close(intro, kIntroPicture));
    ASSERT_NE(WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs), nullptr);

    // The manual, from the help menu.
    Command(kManualCommand);
    EXPECT_TRUE(ShellOpened(english ? "Book.htm" : "handbuch.htm")) << "the manual was not opened";

    // The comparison: its page in the manual; the comparison on the internet does not exist.
    Command(kComparisonCommand);
    const HWND comparison = Dialog(kComparisonDialog);
    ASSERT_NE(comparison, nullptr);
    if (english) LookAtComparison(comparison, "english_1012_comparison");
    const int opened = CountJournaled("shell open ");
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(comparison, kComparisonInManual), "the shell given the page",
                                   [&] { return CountJournaled("shell open ") > opened; }));
    EXPECT_TRUE(ShellOpened(english ? "contente\\vergleicheng.html" : "content\\vergleich.html"))
        << "the comparison page was not opened";
    ASSERT_TRUE(Brings(GetDlgItem(comparison, kComparisonOnline), BoxWords(kNoOnlineComparison)));
    AnswerBoxSaying(kNoOnlineComparison);
    ASSERT_TRUE(desktop.Close(comparison, IDOK));

    // The home page of the help menu: there is none, and the program says so.
    Command(kHomePageCommand);
    AnswerBoxSaying(kNoWebPage);
    EXPECT_FALSE(Journaled("web page none").empty());

    // Whatever reached the shell: documents of the program's folder, found there; no address.
    for (const std::string& line : JournalLines(journalPath_)) {
      if (line.rfind("shell open ", 0) != 0) continue;
      EXPECT_EQ(line.find("://"), std::string::npos) << line;
      EXPECT_EQ(line.find("example."), std::string::npos) << line;
      EXPECT_NE(line.find(" found "), std::string::npos) << line;
    }
    EndProgram(info_, 5000);
    info_ = {};
  }
}

// The cards between " <from> " and " <to> " (or the end) of the journal's deal line, as a set.
std::set<int> SeatOfDeal(const std::string& line, const std::string& from, const std::string& to) {
  const std::size_t begin = line.find(" " + from + " ");
  if (begin == std::string::npos) return {};
  const std::size_t end = line.find(" " + to + " ", begin + 1);
  std::set<int> cards;
  for (const std::string& w : Words(line.substr(begin + from.size() + 2, end == std::string::npos ? std::string::npos
                                                                                                  : end - begin - from.size() - 2)))
    cards.insert(std::stoi(w));
  return cards;
}

TEST_F(Extras, SkatDealByHand) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(person_->ChoosePlainTable());
  person_->Settle();
  // The editor is offered once a game is dealt.
  std::string failure;
  ASSERT_TRUE(person_->Deal(failure)) << failure;
  // (the table offers the editor while it asks for the bids: state 1)
  ASSERT_EQ(LastSkatState(JournalLines(journalPath_)), 1);
  person_->WaitQuiet(false);
  // The editor opens where it was left the last time.
  Command(kSkatManualDealCommand);
  const HWND moved = Dialog(kManualDealDialog);
  ASSERT_NE(moved, nullptr);
  ASSERT_TRUE(SetWindowPos(moved, nullptr, 2, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  ASSERT_TRUE(desktop.Close(moved, kDealCancel));
  Command(kSkatManualDealCommand);
  const HWND editor = Dialog(kManualDealDialog);
  ASSERT_NE(editor, nullptr);
  RECT placed{};
  GetWindowRect(editor, &placed);
  EXPECT_EQ(placed.left, 2);
  EXPECT_EQ(placed.top, 10);
  ASSERT_TRUE(desktop.ClickOnCaption(editor));
  // The places as the editor lays them out for the reduced cards it draws (76 x 60 in the generated decks).
  RECT client{};
  GetClientRect(editor, &client);
  ManualDealView model;
  model.InitDeal(DealGame::Skat, 32, kEditorCardWidth, kEditorCardHeight, GetSystemMetrics(SM_CYSCREEN),
                 GetSystemMetrics(SM_CXSCREEN));
  ASSERT_EQ(client.right, model.ClientSize().h);
  ASSERT_EQ(client.bottom, model.ClientSize().v);
  // Tall enough for the whole deck: no page buttons, OK, Abbrechen and Reset at the right edge.
  EXPECT_TRUE(model.largeLayout);
  ExpectControlsWherePlaced(editor, model);
  ExpectActivationPaints(editor);
  auto at = [&](int place) {
    const RectRecord r = model.RectOf(place);
    POINT p{r.left + 8, (r.top + r.bottom) / 2};
    ClientToScreen(editor, &p);
    return p;
  };
  auto showPage = [&](int place) {
    if (model.largeLayout) return;
    const int page = (place - kFirstDeckPlace) / 8;
    ASSERT_TRUE(PressInEditor(*this, editor, kDealPageKaro + page));
    model.SetPage(static_cast<std::int16_t>(page));
  };
  // Reset: every card in the deck.
  ASSERT_TRUE(PressInEditor(*this, editor, kDealReset));
  // The Kreuz As dragged into the first hand place.
  showPage(kFirstDeckPlace + 31);
  const POINT from = at(kFirstDeckPlace + 31), to = at(kFirstHandPlace);
  ASSERT_TRUE(MoveInEditor(editor, from, UnixDesktop::Gesture::Drag, to));
  // Thirty more by double clicks: each to the next free hand place.
  for (int place = kFirstDeckPlace; place < kFirstDeckPlace + 30; ++place) {
    showPage(place);
    ASSERT_TRUE(MoveInEditor(editor, at(place), UnixDesktop::Gesture::DoubleClick)) << place;
    Sleep(100);  // past the double-click time before the next card
  }
  // One card short: refused, and the editor stays open with the distribution.
  const std::string incomplete = ProgramString(kIncompleteDeal);
  ASSERT_TRUE(Brings(GetDlgItem(editor, kDealOk), incomplete)) << "an incomplete deal was taken";
  const HWND sorry = BoxSaying(incomplete);
  ASSERT_NE(sorry, nullptr) << "an incomplete deal was taken";
  Shoot(sorry, "1611_incomplete");
  ASSERT_TRUE(desktop.Close(sorry, AnswerButtonOf(sorry)));
  ASSERT_TRUE(IsWindowVisible(editor));
  showPage(kFirstDeckPlace + 30);
  ASSERT_TRUE(MoveInEditor(editor, at(kFirstDeckPlace + 30), UnixDesktop::Gesture::DoubleClick));
  // The third seat leads.
  ASSERT_TRUE(person_->ChooseListEntry(editor, kDealFirstPlayer, 2));
  EXPECT_TRUE(WaitUntil([&] { return SendDlgItemMessageA(editor, kDealFirstPlayer, CB_GETCURSEL, 0, 0) == 2; },
                        kTimeoutMs, kPollMs));
  Sleep(200);
  Shoot(editor, "1611_skat");
  ASSERT_TRUE(desktop.Close(editor, kDealOk)) << "boxes: " << (BoxSaying(ProgramString(kIncompleteDeal), 0) != nullptr);
  ASSERT_TRUE(WaitUntil([&] { return !Journaled("manual deal").empty(); }, kTimeoutMs, kPollMs));
  // The table deals exactly these cards: Kreuz As and Karo to Herz 9 to the first seat, and so on.
  std::string deal;
  ASSERT_TRUE(WaitUntil(
      [&] {
        // The first deal after the hand-over, read afresh each time from the finished lines: none until the
        // table dealt it.
        deal.clear();
        const std::vector<std::string> lines = FinishedJournalLines(journalPath_);
        const auto manual = std::find(lines.rbegin(), lines.rend(), "manual deal");
        if (manual == lines.rend()) return false;
        for (auto line = lines.rbegin(); line != manual; ++line)
          if (line->rfind("skat deal ", 0) == 0) deal = *line;
        return !deal.empty();
      },
      kTimeoutMs, kPollMs));
  auto range = [](int first, int last) {
    std::set<int> cards;
    for (int c = first; c <= last; ++c) cards.insert(c);
    return cards;
  };
  std::set<int> first = range(1, 9);
  first.insert(32);
  EXPECT_EQ(SeatOfDeal(deal, "seat0", "seat1"), first) << deal;
  EXPECT_EQ(SeatOfDeal(deal, "seat1", "seat2"), range(10, 19)) << deal;
  EXPECT_EQ(SeatOfDeal(deal, "seat2", "skat"), range(20, 29)) << deal;
  EXPECT_EQ(SeatOfDeal(deal, "skat", "-"), range(30, 31)) << deal;
  EXPECT_NE(deal.find("dealer 1 "), std::string::npos) << deal;
  person_->Settle();
  desktop.ShootScreen(ProgramFolder() + "extras_skat_table.png");
}


// "Einstellungen > Darstellung" at the Skat table: the plain table without films and with short pauses; then
// A deal by hand in which the computer seat after the person plays Null Ouvert and claims the game at its
// first trick (the person passes): its cards are laid open while the claim stands, and once the claim has
// ended the game no window of its cards stays open empty.
TEST_F(Extras, NoEmptyDeclarerWindowAfterAClaimedGame) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(person_->ChoosePlainTable({.withoutFilms = true}));
  person_->Settle();
  std::string failure;
  ASSERT_TRUE(person_->Deal(failure)) << failure;
  person_->WaitQuiet(false);
  Command(kSkatManualDealCommand);
  const HWND editor = Dialog(kManualDealDialog);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(desktop.ClickOnCaption(editor));
  ManualDealView model;
  SkatEditorLayout(editor, model);
  ASSERT_TRUE(PressInEditor(*this, editor, kDealReset));
  // Ten cards for each seat in turn, then the Skat: each double click takes a card to the next free place.
  constexpr int kClaimedNull[32] = {16, 17, 31, 14, 23, 27, 2,  15, 29, 19, 26, 8,  30, 7, 28, 24,
                                    22, 20, 11, 21, 10, 3,  32, 9,  4,  1,  13, 6, 18, 25, 12, 5};
  for (int card : kClaimedNull) {
    const int place = kFirstDeckPlace + card - 1;
    ShowSkatEditorPage(*this, editor, model, place);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(MoveInEditor(editor, SkatEditorPlace(editor, model, place), UnixDesktop::Gesture::DoubleClick)) << card;
    Sleep(100);  // past the double-click time before the next card
  }
  // The person leads: the third seat deals.
  ASSERT_TRUE(person_->ChooseListEntry(editor, kDealFirstPlayer, 0));
  ASSERT_TRUE(desktop.Close(editor, kDealOk)) << "boxes: " << (BoxSaying(ProgramString(kIncompleteDeal), 0) != nullptr);
  ASSERT_TRUE(person_->PlayOn(failure)) << failure;
  const std::vector<std::string> booked = Words(Journaled("skat booked "));
  ASSERT_GE(booked.size(), 6u);
  ASSERT_EQ(booked[5], "2048") << "not the Null Ouvert of the deal: " << Journaled("skat booked ");
  ASSERT_FALSE(Journaled("paint open-cards 2 ").empty()) << "the declarer's cards were never laid open";
  // The claim: "Okay, ^1 bekommt keine Karten mehr."
  const std::string claim = ProgramString(kNullClaimNote);
  EXPECT_TRUE(person_->SawBox(claim.substr(claim.find("^1") + 2))) << "no claim";
  // Every window of the program painted again: none shows an empty hand.
  person_->Settle();
  const std::size_t before = JournalLines(journalPath_).size();
  for (HWND window : LookAtWindows(info_.dwProcessId).dialogs)
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  person_->Settle();
  const std::vector<std::string> lines = JournalLines(journalPath_);
  for (std::size_t i = before; i < lines.size(); ++i) {
    if (lines[i].rfind("paint open-cards ", 0) == 0) {
      EXPECT_NE(Words(lines[i]).size(), 4u) << "a window of no card: " << lines[i];
    }
  }
  desktop.ShootScreen(ProgramFolder() + "extras_claimed_null.png");
}

// "Einstellungen > Kartenspiele...": Doppelkopf.
constexpr int kChoiceDoppelkopf = 1122;
constexpr int kDokoManualDealCommand = 1406, kRuleHintsCommand = 1203, kDokoDeal = 116;
// How far into the menu bar its first menu's name lies.
constexpr int kFirstMenuX = 20;

void Extras::ToDoppelkopfTable() {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(JournalLines(journalPath_)) == 7; }, kTimeoutMs));
  ASSERT_TRUE(person_->ChoosePlainTable({.withoutFilms = true}));
  ASSERT_TRUE(person_->ChooseGame(kChoiceDoppelkopf, "doko")) << "no Doppelkopf table";
}

TEST_F(Extras, DoppelkopfDealByHandAndTheBeginnerHints) {
  ASSERT_NO_FATAL_FAILURE(ToDoppelkopfTable());
  // "mit Regelhinweisen" on.
  Command(kRuleHintsCommand);
  person_->WaitQuiet(false);
  // A deal: its reservation question brings the hints up; the editor is offered while it is asked.
  ASSERT_TRUE(person_->DealAtTableOfFour("doko", kDokoDeal));
  ASSERT_TRUE(WaitForState("the reservation question",
                           [&] { return LastTableState(JournalLines(journalPath_), "doko") == 1; }, kTimeoutMs));
  const HWND firstHints = Dialog(kBeginnerHintsDialog);
  ASSERT_NE(firstHints, nullptr);
  person_->WaitQuiet(false);
  // The hints stay in view while a menu of the table is open.
  {
    // A menu opened with the mouse (the menu bar's first, "Ablage"), then "Spiel" beside it by the keys.
    const HWND main = person_->Main();
    POINT client{0, 0};
    ASSERT_TRUE(ClientToScreen(main, &client));
    ASSERT_TRUE(desktop.ClickAtUntil({client.x + kFirstMenuX, client.y - GetSystemMetrics(SM_CYMENU) / 2}, main,
                                     "the first menu open", [] { return ShownMenu() != nullptr; }))
        << "no menu opened";
    ASSERT_TRUE(desktop.Xdo("key Right Right"));
    ASSERT_TRUE(WaitUntil([] { return ShownMenu() != nullptr; }, kTimeoutMs, kPollMs)) << "no menu opened";
    EXPECT_TRUE(IsWindowVisible(firstHints)) << "the hints went with the menu";
    EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(firstHints); }, 3000, kPollMs))
        << "the screen shows the table where the hints stand";
    desktop.ShootScreen(ProgramFolder() + "extras_1556_beginner_hints_menu.png");
    // A click on the hints' caption, right of the menu's list, closes the menu.
    RECT caption{};
    GetWindowRect(firstHints, &caption);
    ASSERT_TRUE(desktop.ClickAtUntil({caption.right - 60, caption.top + GetSystemMetrics(SM_CYCAPTION) / 2}, main,
                                     "the menu closed", [] { return ShownMenu() == nullptr; }))
        << "the menu stays open";
  }
  person_->WaitQuiet(false);
  Command(kDokoManualDealCommand);
  const HWND editor = Dialog(kManualDealDialog);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(desktop.ClickOnCaption(editor));
  RECT client{};
  GetClientRect(editor, &client);
  ManualDealView model;
  model.InitDeal(DealGame::Doppelkopf, 48, kEditorCardWidth, kEditorCardHeight, GetSystemMetrics(SM_CYSCREEN),
                 GetSystemMetrics(SM_CXSCREEN));
  ASSERT_EQ(client.right, model.ClientSize().h);
  ASSERT_EQ(client.bottom, model.ClientSize().v);
  ExpectControlsWherePlaced(editor, model);
  auto at = [&](int place) {
    const RectRecord r = model.RectOf(place);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(editor, &p);
    return p;
  };
  int page = -1;
  auto showPage = [&](int place) {
    const int wanted = (place - kFirstDeckPlace) / 12;
    if (wanted == page) return;
    ASSERT_TRUE(PressInEditor(*this, editor, kDealPageKaro + wanted));
    model.SetPage(static_cast<std::int16_t>(wanted));
    page = wanted;
  };
  ASSERT_TRUE(PressInEditor(*this, editor, kDealReset));
  model.FillDeck();
  // The last Kreuz card dragged into the first hand place, then every other card by a double click.
  showPage(kFirstDeckPlace + 47);
  const POINT from = at(kFirstDeckPlace + 47), to = at(kFirstHandPlace);
  ASSERT_TRUE(MoveInEditor(editor, from, UnixDesktop::Gesture::Drag, to));
  ASSERT_TRUE(model.MoveCard(kFirstDeckPlace + 47, kFirstHandPlace, false));
  for (int place = kFirstDeckPlace; place < kFirstDeckPlace + 47; ++place) {
    showPage(place);
    ASSERT_TRUE(MoveInEditor(editor, at(place), UnixDesktop::Gesture::DoubleClick)) << place;
    ASSERT_TRUE(model.MoveCard(place, place, true));
    Sleep(100);  // past the double-click time before the next card
  }
  // The second seat leads.
  const bool chosen = person_->ChooseListEntry(editor, kDealFirstPlayer, 1);
  if (!chosen) desktop.ShootScreen(ProgramFolder() + "extras_failed_first_player.png");
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(WaitUntil([&] { return SendDlgItemMessageA(editor, kDealFirstPlayer, CB_GETCURSEL, 0, 0) == 1; },
                        kTimeoutMs, kPollMs));
  Sleep(200);
  Shoot(editor, "1611_doppelkopf");
  ASSERT_TRUE(desktop.Close(editor, kDealOk)) << "boxes: " << (BoxSaying(ProgramString(kIncompleteDeal), 0) != nullptr);
  std::string deal;
  ASSERT_TRUE(WaitUntil(
      [&] {
        // The first deal after the hand-over, read afresh each time from the finished lines: a deal seen
        // before the hand-over was journalled is the table's earlier one.
        deal.clear();
        const std::vector<std::string> lines = FinishedJournalLines(journalPath_);
        const auto manual = std::find(lines.rbegin(), lines.rend(), "manual deal");
        if (manual == lines.rend()) return false;
        for (auto line = lines.rbegin(); line != manual; ++line)
          if (line->rfind("doko deal ", 0) == 0) deal = *line;
        return !deal.empty();
      },
      kTimeoutMs, kPollMs));
  for (int seat = 0; seat < 4; ++seat) {
    std::multiset<int> expected(model.handPlaces + 12 * seat, model.handPlaces + 12 * seat + 12);
    std::multiset<int> dealt;
    for (int c : SeatOfDeal(deal, "seat" + std::to_string(seat), "seat" + std::to_string(seat + 1))) dealt.insert(c);
    // Both copies of a card are one entry of the set: the seat holds each card the editor gave it.
    EXPECT_EQ(std::set<int>(expected.begin(), expected.end()), std::set<int>(dealt.begin(), dealt.end()))
        << seat << ": " << deal;
  }
  EXPECT_NE(deal.find("dealer 0 "), std::string::npos) << deal;

  // The reservation question of the replayed deal explains itself in the hints window.
  const HWND hints = Dialog(kBeginnerHintsDialog);
  ASSERT_NE(hints, nullptr);
  std::string text;
  ASSERT_TRUE(WaitUntil(
      [&] {
        text = AskedTextOf(GetDlgItem(hints, 100), SMTO_NORMAL, kTimeoutMs);
        return !text.empty();
      },
      kTimeoutMs, kPollMs));
  EXPECT_EQ(text.rfind(FirstWords(ProgramString(kReservationHint)), 0), 0u) << text;
  Shoot(hints, "1556_beginner_hints");
  ASSERT_TRUE(desktop.Close(hints, IDOK));
}

// The four-player settings dialogs: the scene chosen stays; a key of two letters is refused; a speaker button
// plays its sample and leaves the sound switch as it was.
constexpr int kDisplayCommand = 1101, kKeysCommand = 1102, kSoundCommand = 1104;
constexpr int kFourScenes = 270, kReservationKey = 205, kSoundOn = 100, kFirstSpeaker = 141;

TEST_F(Extras, FourPlayerSettingsDialogs) {
  ASSERT_NO_FATAL_FAILURE(ToDoppelkopfTable());
  Command(kDisplayCommand);
  HWND display = Dialog(IDD_FOUR_DISPLAY);
  ASSERT_NE(display, nullptr);
  // The libraries here hold six four-player scenes: scene 8, which would switch the films off, is not on the
  // list. The last one is chosen and kept.
  const LRESULT last = SendDlgItemMessageA(display, kFourScenes, CB_GETCOUNT, 0, 0) - 1;
  ASSERT_GE(last, 0);
  ASSERT_TRUE(person_->ChooseListEntry(display, kFourScenes, static_cast<int>(last)));
  ASSERT_TRUE(WaitUntil([&] { return SendDlgItemMessageA(display, kFourScenes, CB_GETCURSEL, 0, 0) == last; },
                        kTimeoutMs, kPollMs));
  Shoot(display, "1701_display");
  ASSERT_TRUE(desktop.Close(display, IDOK));
  person_->WaitQuiet(true);
  Command(kDisplayCommand);
  display = Dialog(IDD_FOUR_DISPLAY);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(display, kFourScenes, CB_GETCURSEL, 0, 0), last);
  ASSERT_TRUE(desktop.Close(display, IDCANCEL));

  Command(kKeysCommand);
  const HWND keys = Dialog(IDD_DOKO_KEYS);
  ASSERT_NE(keys, nullptr);
  const HWND reservation = GetDlgItem(keys, kReservationKey);
  ASSERT_TRUE(
      desktop.ClickUntil(reservation, "the keyboard in the key's field", [&] { return FocusOf(keys) == reservation; }));
  ASSERT_TRUE(desktop.Xdo("key End BackSpace BackSpace a b"));
  ASSERT_TRUE(WaitUntil([&] { return AskedTextOf(GetDlgItem(keys, kReservationKey), SMTO_NORMAL, kTimeoutMs) == "ab"; },
                        kTimeoutMs, kPollMs));
  Shoot(keys, "1702_keys");
  const std::string oneCharacter = ProgramString(kOneCharacterOnly);
  ASSERT_TRUE(Brings(GetDlgItem(keys, IDOK), oneCharacter)) << "a key of two letters was taken";
  const HWND tooLong = BoxSaying(oneCharacter);
  ASSERT_NE(tooLong, nullptr) << "a key of two letters was taken";
  ASSERT_TRUE(desktop.Close(tooLong, AnswerButtonOf(tooLong)));
  EXPECT_TRUE(IsWindowVisible(keys)) << "the keyboard dialog closed on a refused key";
  ASSERT_TRUE(desktop.Close(keys, IDCANCEL));

  Command(kSoundCommand);
  const HWND sound = Dialog(IDD_DOKO_SOUND);
  ASSERT_NE(sound, nullptr);
  const UINT before = IsDlgButtonChecked(sound, kSoundOn);
  const int sounds = CountJournaled("sound ");
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(sound, kFirstSpeaker), "the sample played",
                                 [&] { return CountJournaled("sound ") > sounds; }));
  person_->WaitQuiet(false);
  EXPECT_EQ(IsDlgButtonChecked(sound, kSoundOn), before);
  Shoot(sound, "1705_sound");
  ASSERT_TRUE(desktop.Close(sound, IDCANCEL));
}

}  // namespace
