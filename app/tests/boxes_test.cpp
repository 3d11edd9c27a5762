// The boxes, keys and pictures of the tables as a person meets them on the virtual display, in the pub:
// - a "Stop" box for a card that does not follow suit, the warning "Leib und Seele" over it (the test hook
//   makes the player thirsty at once), the warning answered: the Stop box is still in front and takes Enter,
//   and the table shows what the game holds (boxes_two_boxes_*.png);
// - Ctrl+Q while the computer seats' films play is kept: the question to save the game comes once they ended;
// - a click on the main window's menu leaves the beginner hints in front of the table;
// - at the Skat table the hand is drawn as the game holds it after the Stop boxes of later tricks
//   (boxes_skat_trick*.png);
// - at the Doppelkopf table the person's card goes with its trick (boxes_doko_trick*.png) and the hand is
//   drawn as the game holds it after a Stop box for a card that does not follow (boxes_doko_hand*.png);
// - the money line beside the tables of all three games shows its whole text;
// - the thirst warning comes once for its cause (after a menu open at the time closed), stands beside the table
//   without taking its card clicks and keys, and Esc answers it (boxes_warning_*.png);
// - Esc pressed again after it closed a menu leaves the program in sight; the boss key then hides every
//   window of the program (the score sheet and the last trick beside the table), which come back as they
//   were when the main window is restored: in their places, in front of the table in their order, and a
//   click on one reaches it (boxes_boss_key_*.png);
// - Ctrl+1 and Ctrl+B at the tables of four open the game's statistics and the restaurant, as their menus say;
// - Ctrl+N with a league's game on the table asks whether to save it, and Cancel keeps it;
// - the play-time clock beside the anteroom shows its whole text from ten minutes on (boxes_clock_*.png);
// - the story switched on at a plain Doppelkopf table in the display settings (the main window keeps its size):
//   the reception's anteroom and the room "Freizeit" show the body gauge, whose levels fall as the play time
//   passes (the test hook lets ten minutes pass for it) as in a run that started in the pub
//   (boxes_story_gauge_*.png).
// What the screen shows of a table is compared with a fresh paint of it, which draws from the game's state: a
// picture left behind by a box, or a card drawn where the game holds none, differs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
UnixDesktop desktop("boxes_done_", kTimeoutMs, kPollMs);

// The first deal of this seed in the pub's learning room: nobody bids, the Ramsch's first trick is led with
// Kreuz, and the person holds a card that does not follow.
constexpr char kRamschSeed[] = "11";
// The test hook's messages that make the player thirsty and set the table's play time.
constexpr UINT kMakeThirsty = WM_APP + 2;
constexpr UINT kSetPlayTime = WM_APP + 3;
constexpr UINT kAgeGauge = WM_APP + 4;
// "Diese Karte kann nicht ausgespielt werden. Sie müssen bedienen!"
constexpr int kRefusedCardText = 1631;
constexpr int kLearningRoom = 257, kLeisureRoom = 258;
// The display dialogs' "spiele mit Story" (the same id in the Skat dialog and the four-player games' one).
constexpr int kDisplayStory = 260;
constexpr int kWorldMoney = 254, kWorldPlayTime = 256;
// The save question (string 1251).
constexpr int kSaveQuestion = 1251;
constexpr int kChoiceDoko = 1122, kChoiceSchaf = 1123;
constexpr int kBeginnerHintsDialog = 1556;
// The Doppelkopf panel: "Gesund", "Weiter" of the reservations and of the answers, "Weglegen".
constexpr int kDokoHealthy = 101, kDokoContinue = 100, kDokoAnswerContinue = 110, kDokoTrickAway = 115;
// How many cards that do not follow the Doppelkopf test offers (each answered Stop box is a picture).
constexpr int kDokoRefusedCards = 2;
// The strip at the right edge of a table where the play time runs and the body gauge is drawn over the hand:
// both change by themselves.
constexpr int kChangingStrip = 60;
// How far above the middle of the person's cards the Skat table's comparison starts.
constexpr int kHandBandAbove = 40;

// The windows among `windows` from the top of the screen's order down.
std::vector<HWND> FromTheTop(const std::vector<HWND>& windows) {
  std::vector<HWND> order;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (std::find(windows.begin(), windows.end(), w) != windows.end()) order.push_back(w);
  return order;
}
// Whether the middle of `window` shows that window (a click there reaches it).
bool Reachable(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const HWND hit = WindowFromPoint({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  return hit != nullptr && GetAncestor(hit, GA_ROOT) == window;
}

class Boxes : public ::testing::Test {
 protected:
  void TearDown() override { EndProgram(info_, 5000); }

  void Start() {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_INFO_TEST", "1"}, {"TISCHRUND_SEED", kRamschSeed}}));
    ASSERT_NE(person_.Main(), nullptr);
    ASSERT_TRUE(WaitForState("the anteroom", [&] { return person_.State() == 7; }, kTimeoutMs));
  }
  // The learning room through its entrance, with the stake it proposes.
  void EnterLearningRoom(const std::string& game) {
    std::size_t lines = person_.Journal().size();
    ASSERT_TRUE(WaitForState("the room buttons", [&] { return Usable(person_.Item(kLearningRoom)); }, kTimeoutMs));
    ASSERT_TRUE(person_.Press(kLearningRoom));
    const HWND entrance = person_.Dialog(IDD_PUB_ENTRANCE);
    ASSERT_NE(entrance, nullptr);
    ASSERT_TRUE(person_.Enter(entrance));
    ASSERT_FALSE(person_.NewLine("pub entrance 1 result 1", lines).empty());
    ASSERT_TRUE(WaitForState("the table in the room", [&] { return LastTableState(person_.Journal(), game) == 0; },
                             kTimeoutMs));
  }
  // "Einstellungen > Kartenspiele...": the game of the choice's button, whose table waits in the anteroom.
  void ChooseGameInThePub(int choice, const std::string& game) {
    PostMessageA(person_.Main(), WM_COMMAND, CMD_CHOOSE_GAME, 0);
    const HWND dialog = person_.Dialog(IDD_GAME_CHOICE);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, choice)));
    ASSERT_TRUE(person_.Close(dialog, IDOK));
    ASSERT_TRUE(WaitForState(game + "'s anteroom", [&] { return LastTableState(person_.Journal(), game) == 7; }, kTimeoutMs));
  }
  // Before the first deal a click on the four-player table deals.
  void DealByClick() {
    const std::size_t lines = person_.Journal().size();
    RECT panel{};
    GetWindowRect(person_.Panel(), &panel);
    ASSERT_TRUE(desktop.ClickAtUntil({(panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2}, person_.Main(),
                                     "the deal", [&] { return !person_.NewLine("doko deal ", lines, 0).empty(); }));
    ASSERT_FALSE(person_.NewLine("doko state 1", lines).empty()) << "no deal";
  }
  // The learning room's Skat table dealt, until the person is to play in the first trick: that turn.
  Turn FirstTurnInTheLearningRoom() {
    Start();
    if (HasFatalFailure()) return {};
    EnterLearningRoom("skat");
    std::string failure;
    EXPECT_TRUE(person_.Deal(failure)) << failure;
    EXPECT_TRUE(person_.PlayOn(failure, 1)) << failure;
    return ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
  }
  // The main window's "Spiel" menu opened by a click on the menu bar.
  void OpenGameMenu() {
    ASSERT_TRUE(desktop.ClickOnCaption(person_.Main()));
    POINT menu{0, 0};
    ClientToScreen(person_.Main(), &menu);
    ASSERT_TRUE(desktop.ClickAtUntil({menu.x + 150, menu.y - GetSystemMetrics(SM_CYMENU) / 2}, person_.Main(),
                                     "the open menu", [] { return ShownMenu() != nullptr; }));
  }
  HWND Hook() {
    HWND hook = nullptr;
    WaitUntil([&] { return (hook = FindWindowA("TischrundInfoTest", nullptr)) != nullptr; }, kTimeoutMs, kPollMs);
    return hook;
  }
  bool Gone(HWND window) {
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kTimeoutMs, kPollMs);
  }
  // The films that the journal has seen start from its line `from` on and not yet end.
  int FilmsRunning(std::size_t from = 0) {
    const std::vector<std::string> journal = person_.Journal();
    int films = 0;
    for (std::size_t i = from; i < journal.size(); ++i)
      films += journal[i].rfind("film start ", 0) == 0 ? 1 : journal[i].rfind("film end ", 0) == 0 ? -1 : 0;
    return films;
  }
  // No film runs and the journal stood still a while.
  void Quiet() {
    WaitUntil(
        [&] {
          const std::size_t lines = person_.Journal().size();
          if (FilmsRunning() > 0) return false;
          Sleep(600);
          return person_.Journal().size() == lines;
        },
        kTimeoutMs, kPollMs);
  }
  void Shot(const std::string& name) { EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name; }

  // What the screen shows of the table below `top` (all of it when 0) is what a fresh paint of it shows: the
  // table drawn again from the game's state. A difference is kept as the two pictures <name>_shown.bmp and
  // <name>_painted.bmp.
  void ExpectTableAsPainted(const std::string& name, int top = 0) {
    Quiet();
    const HWND panel = person_.Panel();
    ClientScreenshot shown, painted;
    ASSERT_TRUE(shown.TakeFromScreen(panel));
    RedrawWindow(person_.Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(person_.Main(), WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &answer);
    Sleep(300);  // the screen takes the painted picture
    ASSERT_TRUE(painted.TakeFromScreen(panel));
    ASSERT_EQ(shown.width, painted.width);
    int differing = 0;
    RECT box{shown.width, shown.height, 0, 0};
    for (int y = std::max(top, 0); y < shown.height; ++y)
      for (int x = 0; x < shown.width - kChangingStrip; ++x) {
        if (shown.At(x, y) == painted.At(x, y)) continue;
        ++differing;
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
               std::max<LONG>(box.bottom, y + 1)};
      }
    EXPECT_EQ(differing, 0) << name << ": the table shows something else than it holds, in (" << box.left << ", "
                            << box.top << ") to (" << box.right << ", " << box.bottom << ")";
    if (differing > 0) {
      shown.Save(ProgramFolder() + name + "_shown.bmp");
      painted.Save(ProgramFolder() + name + "_painted.bmp");
    }
  }
  // The Skat table's hand band: from a little above the middle of the person's cards (the turn's card
  // places) down. The table above it draws its position badges and trick piles otherwise when painted whole.
  static int HandBand(const Turn& turn) { return turn.cards.empty() ? 0 : turn.cards.front().y - kHandBandAbove; }
  // `upper` lies above `lower` on the screen.
  static bool Above(HWND upper, HWND lower) {
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == upper) return true;
      if (w == lower) return false;
    }
    return false;
  }
  // A card that does not follow, clicked (again, when a busy table did not take the click): its Stop box.
  HWND RefusedCard(const HandCard& card) {
    Quiet();
    HWND stop = nullptr;
    const bool shown = desktop.ClickAtUntil(OnScreen(card), person_.Main(), "the Stop box",
                                            [&] { return (stop = person_.Titled("Stop", 0)) != nullptr; });
    return shown ? stop : nullptr;
  }
  // A card that follows, played: it took once the table holds `took`.
  void PlayCard(const HandCard& card, const std::string& state, const std::function<bool()>& took) {
    ASSERT_TRUE(desktop.ClickAtUntil(OnScreen(card), person_.Main(), state, took));
    ASSERT_TRUE(WaitForState(state, took, kTimeoutMs));
  }
  POINT OnScreen(const HandCard& card) {
    POINT p{card.x, card.y};
    ClientToScreen(person_.Panel(), &p);
    return p;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "boxes_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

}  // namespace

TEST_F(Boxes, AWarningOverAStopBoxLeavesTheStopBoxInFrontForEnter) {
  const Turn turn = FirstTurnInTheLearningRoom();
  if (HasFailure()) return;
  std::string failure;
  const auto wrong = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return !c.legal; });
  const auto right = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
  ASSERT_TRUE(wrong != turn.cards.end() && right != turn.cards.end()) << "choose a seed whose first trick the person must follow";

  const HWND stop = RefusedCard(*wrong);
  ASSERT_NE(stop, nullptr);
  EXPECT_NE(StaticTextOf(stop).find(FirstWords(ProgramString(kRefusedCardText))), std::string::npos);
  PostMessageA(Hook(), kMakeThirsty, 0, 0);
  const HWND warning = person_.Dialog(IDD_PUB_BODY_AND_SOUL);
  ASSERT_NE(warning, nullptr) << "no warning came over the Stop box";
  EXPECT_TRUE(Above(warning, stop));
  Shot("boxes_two_boxes_warning.png");
  ASSERT_TRUE(person_.Close(warning, IDOK));

  // The Stop box is still open, in front of the table, which waits for it; Enter answers it.
  Sleep(500);
  Shot("boxes_two_boxes_stop.png");
  ASSERT_TRUE(IsWindowVisible(stop));
  EXPECT_TRUE(Above(stop, person_.Main())) << "the Stop box lies behind the main window";
  EXPECT_FALSE(IsWindowEnabled(person_.Main())) << "the table takes input while its box is open";
  ASSERT_TRUE(desktop.KeysTo(stop, "Return"));
  ASSERT_TRUE(Gone(stop)) << "Enter did not reach the Stop box";
  ExpectTableAsPainted("boxes_two_boxes_after", HandBand(turn));
  Shot("boxes_two_boxes_after.png");

  // The game goes on: the card that follows is taken, and the hands stay drawn as they are through more boxes.
  const int lastTurn = turn.number;
  PlayCard(*right, "the person's card taken", [&] { return Usable(person_.Item(kSkatContinueButton)); });
  if (HasFatalFailure()) return;
  for (int trick = 2; trick <= 4; ++trick) {
    ASSERT_TRUE(person_.PlayOn(failure, trick, lastTurn)) << failure;
    const Turn next = ParseTurn(LastStartingWith(person_.Journal(), "skat turn "));
    const auto refused = std::find_if(next.cards.begin(), next.cards.end(), [](const HandCard& c) { return !c.legal; });
    if (refused == next.cards.end()) continue;
    const HWND box = RefusedCard(*refused);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(desktop.KeysTo(box, "Return"));
    ASSERT_TRUE(Gone(box));
    ExpectTableAsPainted("boxes_skat_trick" + std::to_string(trick), HandBand(next));
    Shot("boxes_skat_trick" + std::to_string(trick) + ".png");
  }
}

TEST_F(Boxes, CtrlQWhileTheComputerSeatsFilmsPlayIsKept) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EnterLearningRoom("skat");
  ASSERT_TRUE(desktop.ClickOnCaption(person_.Main()));
  const std::size_t lines = person_.Journal().size();
  ASSERT_TRUE(person_.Press(kSkatDealButton));
  // The dealing films run with the program waiting for them: the key comes while they play.
  ASSERT_TRUE(WaitForState("the deal's films", [&] { return FilmsRunning(lines) >= 2; }, kTimeoutMs));
  ASSERT_TRUE(desktop.Xdo("key ctrl+q"));
  // The question to save the dealt game comes once the computer seats are done; "Nein" ends the program.
  HWND question = nullptr;
  ASSERT_TRUE(WaitForState("the question to save the game", [&] {
    for (HWND d : LookAtWindows(info_.dwProcessId).dialogs)
      if (GetDlgItem(d, IDNO) != nullptr) question = d;
    return question != nullptr;
  }, 60000));
  ASSERT_TRUE(person_.Close(question, IDNO));
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0) << "the program did not end";
}

TEST_F(Boxes, AClickOnTheMenuLeavesTheBeginnerHintsInFront) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ChooseGameInThePub(kChoiceDoko, "doko");
  EnterLearningRoom("doko");
  // "mit Regelhinweisen", then a deal: the hints come with the question of the reservations.
  PostMessageA(person_.Main(), WM_COMMAND, CMD_RULE_HINTS, 0);
  DealByClick();
  const HWND hints = person_.Dialog(kBeginnerHintsDialog);
  ASSERT_NE(hints, nullptr);
  Quiet();
  ASSERT_TRUE(Above(hints, person_.Main()));
  // One click on the menu bar's "Spiel", and the menu closed again.
  POINT menu{0, 0};
  ClientToScreen(person_.Main(), &menu);
  ASSERT_TRUE(desktop.ClickAtUntil({menu.x + 150, menu.y - GetSystemMetrics(SM_CYMENU) / 2}, person_.Main(),
                                   "the menu open", [] { return ShownMenu() != nullptr; }));
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  ASSERT_TRUE(WaitForState("the menu closed", [] { return ShownMenu() == nullptr; }, kTimeoutMs));
  EXPECT_TRUE(WaitForState("the beginner hints in front of the table", [&] { return Above(hints, person_.Main()); },
                           5000));
  EXPECT_TRUE(IsWindowVisible(hints));
  Shot("boxes_hints_after_menu.png");
}

TEST_F(Boxes, TheDoppelkopfTableDrawsTheTrickItHolds) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ChooseGameInThePub(kChoiceDoko, "doko");
  EnterLearningRoom("doko");
  DealByClick();
  int lastTurn = 0, taken = 0, refused = 0;
  for (int step = 0; step < 300 && taken < 4; ++step) {
    Quiet();
    const std::vector<std::string> journal = person_.Journal();
    const Turn turn = ParseTurn(LastStartingWith(journal, "doko turn "));
    if (Usable(person_.Item(kDokoTrickAway))) {
      ASSERT_TRUE(person_.Press(kDokoTrickAway));
      ASSERT_TRUE(WaitForState("the trick taken away", [&] { return !Usable(person_.Item(kDokoTrickAway)); }, kTimeoutMs));
      ++taken;
      // The next trick as far as the computer seats play it before the person: the person's card of the
      // trick before is gone.
      ASSERT_TRUE(WaitForState("the person's turn", [&] {
        return ParseTurn(LastStartingWith(person_.Journal(), "doko turn ")).number > lastTurn ||
               LastTableState(person_.Journal(), "doko") != 3;
      }, kTimeoutMs));
      ExpectTableAsPainted("boxes_doko_trick" + std::to_string(taken + 1));
      if (taken == 1) Shot("boxes_doko_trick2.png");
    } else if (turn.number > lastTurn && LastTableState(journal, "doko") == 3) {
      Turn now = turn;
      const auto wrong = std::find_if(now.cards.begin(), now.cards.end(), [](const HandCard& c) { return !c.legal; });
      if (wrong != now.cards.end() && refused < kDokoRefusedCards) {
        // A card that does not follow, its Stop box answered by Enter: the hand is drawn as the game holds it.
        const HWND stop = RefusedCard(*wrong);
        ASSERT_NE(stop, nullptr);
        ASSERT_TRUE(desktop.KeysTo(stop, "Return"));
        ASSERT_TRUE(Gone(stop)) << "Enter did not reach the Stop box";
        ++refused;
        ExpectTableAsPainted("boxes_doko_hand" + std::to_string(refused));
        Shot("boxes_doko_hand" + std::to_string(refused) + ".png");
        now = ParseTurn(LastStartingWith(person_.Journal(), "doko turn "));
      }
      const auto card = std::find_if(now.cards.begin(), now.cards.end(), [](const HandCard& c) { return c.legal; });
      ASSERT_NE(card, now.cards.end());
      const auto taken = [&] { return Usable(person_.Item(kDokoTrickAway)) || !IsWindowEnabled(person_.Main()); };
      ASSERT_TRUE(desktop.ClickAtUntil(OnScreen(*card), person_.Main(), "the person's card taken", taken));
      if (WaitUntil(taken, kTimeoutMs, kPollMs)) lastTurn = now.number;
    } else {
      for (int id : {kDokoHealthy, kDokoContinue, kDokoAnswerContinue})
        if (Usable(person_.Item(id))) {
          ASSERT_TRUE(person_.Press(id));
          break;
        }
    }
  }
  EXPECT_EQ(taken, 4);
  EXPECT_GT(refused, 0) << "choose a seed where the person holds a card that does not follow in the first tricks";
}

TEST_F(Boxes, TheMoneyLineShowsItsWholeTextBesideEveryGame) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (const auto& [choice, game] : {std::pair<int, const char*>{0, "skat"}, {kChoiceDoko, "doko"}, {kChoiceSchaf, "schaf"}}) {
    if (choice != 0) ChooseGameInThePub(choice, game);
    const HWND money = person_.Item(kWorldMoney);
    ASSERT_TRUE(WaitForState("the money line", [&] { return IsWindowVisible(money) && !WindowTextOf(money).empty(); }, kTimeoutMs))
        << game;
    const std::string text = WindowTextOf(money);
    // The panel's font: its dialogs' "MS Shell Dlg" at 8 points.
    const HDC context = GetDC(nullptr);
    const HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(context, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                   DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
    const HGDIOBJ old = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, old);
    DeleteObject(font);
    ReleaseDC(nullptr, context);
    RECT label{};
    GetClientRect(money, &label);
    EXPECT_LE(size.cx, label.right) << game << ": \"" << text << "\" is cut";
    Shot(std::string("boxes_money_") + game + ".png");
  }
}

TEST_F(Boxes, TheThirstWarningComesOncePerCauseAndTakesNothingFromTheTable) {
  const Turn turn = FirstTurnInTheLearningRoom();
  if (HasFailure()) return;
  const auto card = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
  ASSERT_NE(card, turn.cards.end());
  Quiet();

  // Thirsty while the "Spiel" menu is open: the warning waits until the menu closed.
  OpenGameMenu();
  if (HasFatalFailure()) return;
  std::size_t lines = person_.Journal().size();
  PostMessageA(Hook(), kMakeThirsty, 0, 0);
  ASSERT_FALSE(person_.NewLine("pub metabolism ", lines).empty()) << "the metabolism did not run";
  EXPECT_EQ(person_.Dialog(IDD_PUB_BODY_AND_SOUL, 0), nullptr) << "the warning came over the open menu";
  Shot("boxes_warning_menu.png");
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  ASSERT_EQ(person_.NewLine("pub warning ", lines), "pub warning thirst");
  const HWND warning = person_.Dialog(IDD_PUB_BODY_AND_SOUL);
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(Above(warning, person_.Main()));
  EXPECT_TRUE(IsWindowEnabled(person_.Main())) << "the warning holds the table";
  EXPECT_NE(GetForegroundWindow(), warning) << "the warning took the keyboard";
  Shot("boxes_warning_up.png");
  // A card clicked while the warning is up is played.
  PlayCard(*card, "the card clicked under the warning taken",
           [&] { return Usable(person_.Item(kSkatContinueButton)); });
  if (HasFatalFailure()) return;
  EXPECT_TRUE(IsWindowVisible(warning)) << "the click on the table answered the warning";
  // Esc answers the warning, not the boss key.
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  ASSERT_TRUE(Gone(warning)) << "Esc did not answer the warning";
  EXPECT_FALSE(IsIconic(person_.Main())) << "Esc reached the boss key";
  Shot("boxes_warning_answered.png");

  // Still thirsty at the next step of the metabolism: no warning again for the same cause.
  lines = person_.Journal().size();
  PostMessageA(Hook(), kMakeThirsty, 0, 0);
  ASSERT_FALSE(person_.NewLine("pub metabolism ", lines).empty()) << "the metabolism did not run";
  Quiet();
  for (std::size_t i = lines; i < person_.Journal().size(); ++i)
    EXPECT_EQ(person_.Journal()[i].rfind("pub warning", 0), std::string::npos) << person_.Journal()[i];
  EXPECT_EQ(person_.Dialog(IDD_PUB_BODY_AND_SOUL, 0), nullptr);
}

TEST_F(Boxes, EscAfterAMenuKeepsTheProgramAndTheBossKeyHidesEveryWindow) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EnterLearningRoom("skat");
  // Windows of the program beside the table: the score sheet ("Spielstand") and the last trick.
  PostMessageA(person_.Main(), WM_COMMAND, CMD_SKAT_RESULTS, 0);
  ASSERT_TRUE(WaitForState("the score sheet", [&] { return LookAtWindows(info_.dwProcessId).dialogs.size() >= 1; },
                           kTimeoutMs));
  PostMessageA(person_.Main(), WM_COMMAND, CMD_SKAT_LAST_TRICK, 0);
  ASSERT_TRUE(WaitForState("two windows beside the table",
                           [&] { return LookAtWindows(info_.dwProcessId).dialogs.size() >= 2; }, kTimeoutMs));
  Quiet();
  const std::vector<HWND> windows = LookAtWindows(info_.dwProcessId).dialogs;
  // Where each stands and which lies above which, from the top down.
  std::vector<RECT> places;
  for (HWND w : windows) {
    RECT r{};
    GetWindowRect(w, &r);
    places.push_back(r);
  }
  const std::vector<HWND> order = FromTheTop(windows);

  // The "Spiel" menu opened by a click and closed by Esc, Esc pressed again (and once more): the program stays.
  OpenGameMenu();
  if (HasFatalFailure()) return;
  for (int esc = 0; esc < 3; ++esc) {
    ASSERT_TRUE(desktop.Xdo("key Escape"));
    Sleep(400);
  }
  Shot("boxes_boss_key_after_menu.png");
  EXPECT_FALSE(IsIconic(person_.Main())) << "Esc after the menu hid the program";
  for (HWND w : windows) EXPECT_TRUE(IsWindowVisible(w)) << WindowTextOf(w);

  // With no menu open, Esc is the boss key: no window of the program stays in sight.
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  EXPECT_TRUE(WaitForState("the main window minimised", [&] { return IsIconic(person_.Main()) != FALSE; }, kTimeoutMs));
  EXPECT_TRUE(WaitForState("every window of the program hidden",
                           [&] { return LookAtWindows(info_.dwProcessId).dialogs.empty(); }, kTimeoutMs))
      << WindowTextOf(LookAtWindows(info_.dwProcessId).dialogs.front());
  Shot("boxes_boss_key_hidden.png");
  // Restored, the program shows them again in their places, in front of the table in their order, and a click
  // on one reaches it rather than the table behind.
  PostMessageA(person_.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitForState("the windows back in front of the table", [&] {
    if (IsIconic(person_.Main())) return false;
    for (HWND w : windows)
      if (!IsWindowVisible(w) || !Above(w, person_.Main()) || !Reachable(w)) return false;
    return FromTheTop(windows) == order;
  }, kTimeoutMs));
  Shot("boxes_boss_key_restored.png");
  for (std::size_t i = 0; i < windows.size(); ++i) {
    RECT r{};
    GetWindowRect(windows[i], &r);
    EXPECT_TRUE(EqualRect(&r, &places[i])) << WindowTextOf(windows[i]) << " moved";
    // A click on it makes it the window in front, not the table.
    RECT place{};
    GetWindowRect(windows[i], &place);
    EXPECT_TRUE(desktop.ClickAtUntil({(place.left + place.right) / 2, (place.top + place.bottom) / 2}, windows[i],
                                     WindowTextOf(windows[i]) + " taking the click",
                                     [&] { return GetForegroundWindow() == windows[i]; }));
  }
}

// The keys the tables of four's menus show beside "eigene Statistik..." (Ctrl+1) and "Zum Restaurant..." (Ctrl+B)
// open what those items open: the game's own statistics and the restaurant.
TEST_F(Boxes, CtrlOneAndCtrlBAtTheTablesOfFourOpenWhatTheirMenusSay) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const struct {
    int choice;
    const char* game;
  } games[] = {{kChoiceDoko, "doko"}, {kChoiceSchaf, "schaf"}};
  for (const auto& g : games) {
    ChooseGameInThePub(g.choice, g.game);
    if (HasFatalFailure()) return;
    Quiet();
    const struct {
      const char* keys;
      int dialog;
    } keys[] = {{"ctrl+1", IDD_FOUR_STATISTICS}, {"ctrl+b", IDD_PUB_RESTAURANT}};
    for (const auto& k : keys) {
      ASSERT_TRUE(desktop.ClickOnCaption(person_.Main()));
      ASSERT_TRUE(desktop.Xdo(std::string("key ") + k.keys));
      const HWND dialog = person_.Dialog(k.dialog);
      ASSERT_NE(dialog, nullptr) << k.keys << " at the " << g.game << " table opened no " << DialogTitle(k.dialog);
      HWND close = GetDlgItem(dialog, IDCANCEL);
      if (close == nullptr || !IsWindowVisible(close)) close = GetDlgItem(dialog, IDOK);
      ASSERT_TRUE(desktop.Close(dialog, close));
    }
  }
}

TEST_F(Boxes, CtrlNAsksBeforeALeaguesGameIsLost) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true}));
  person_.Settle();
  // "Liga" in the Skat rules: the league is hosted at this table.
  const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, IDC_RULES_MODE_LEAGUE)));
  // OK may ask first (a league that starts a new game): the person answers, and the rules close.
  ASSERT_TRUE(person_.Accept(rules));
  person_.Settle();
  std::string failure;
  ASSERT_TRUE(person_.Deal(failure)) << failure;
  person_.WaitQuiet(false);
  const HWND panel = person_.Panel();
  auto ctrlN = [&] {
    const HWND question = person_.AfterKeys("ctrl+n");
    EXPECT_NE(question, nullptr) << "Ctrl+N asked nothing";
    if (question != nullptr) {
      EXPECT_EQ(StaticTextOf(question), ProgramString(kSaveQuestion));
    }
    return question;
  };
  // Cancel keeps the game on the table.
  std::size_t lines = person_.Journal().size();
  HWND question = ctrlN();
  ASSERT_NE(question, nullptr);
  Shot("boxes_ctrl_n_question.png");
  ASSERT_TRUE(person_.Close(question, IDCANCEL));
  person_.WaitQuiet(false);
  EXPECT_EQ(person_.NewLine("table scene ", lines, 0), "") << "Cancel closed the table";
  EXPECT_EQ(person_.Panel(), panel);
  // "Nein": the game is left unsaved and a new one starts at a new table.
  question = ctrlN();
  ASSERT_NE(question, nullptr);
  lines = person_.Journal().size();
  ASSERT_TRUE(person_.Close(question, IDNO));
  EXPECT_FALSE(person_.NewLine("table scene ", lines).empty()) << "no new table";
  EXPECT_FALSE(person_.NewLine("skat deal ", lines).empty()) << "the league's new game is not dealt";
  EXPECT_EQ(LastStartingWith(person_.Journal(), "game file saved "), "");
}

TEST_F(Boxes, ThePlayTimeShowsItsWholeTextFromTenMinutesOn) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (int seconds : {9 * 60 + 58, 10 * 60, 59 * 60 + 59, 99 * 3600 + 59 * 60}) {
    PostMessageA(Hook(), kSetPlayTime, static_cast<WPARAM>(seconds), 0);
    Quiet();
    const HWND panel = person_.Panel();
    RECT item{};
    GetWindowRect(person_.Item(kWorldPlayTime), &item);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&item), 2);
    ClientScreenshot shot;
    ASSERT_TRUE(shot.TakeFromScreen(panel));
    // In the clock's row: the grey box the time is drawn in, and its text. The text ends before the box does.
    int boxRight = -1, textRight = -1;
    for (int y = item.top; y < item.bottom && y < shot.height; ++y)
      for (int x = std::max<int>(item.left - 40, 0); x < std::min<int>(item.right + 20, shot.width); ++x) {
        const COLORREF c = shot.At(x, y);
        const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
        if (sum < 300) textRight = std::max(textRight, x);
        if (sum >= 300 && c != RGB(255, 255, 255)) boxRight = std::max(boxRight, x);
      }
    const std::string name = "boxes_clock_" + std::to_string(seconds);
    ASSERT_GE(textRight, 0) << name << ": no clock drawn";
    EXPECT_LT(textRight, boxRight) << name << ": the clock's last digit runs into its box's edge";
    shot.Save(ProgramFolder() + name + ".bmp");
  }
}

namespace {

// "pub gauge drawn at <left>,<top>,<right>,<bottom> food <pixels> drink <pixels>": where the gauge's picture
// stands in the panel and how high its bars are.
struct GaugeDrawn {
  RECT place{};
  int food = -1, drink = -1;
};
GaugeDrawn ParseGaugeDrawn(const std::string& line) {
  GaugeDrawn g;
  const std::vector<std::string> w = Words(line);
  if (w.size() != 9 || w[3] != "at") return g;
  std::sscanf(w[4].c_str(), "%ld,%ld,%ld,%ld", &g.place.left, &g.place.top, &g.place.right, &g.place.bottom);
  g.food = std::stoi(w[6]);
  g.drink = std::stoi(w[8]);
  return g;
}
// A bar's colour: its own (green food, blue drink), orange or red as it runs low.
bool BarColour(COLORREF c, COLORREF own) { return c == own || c == RGB(252, 194, 14) || c == RGB(252, 0, 0); }
// The levels last journalled: the side panel's money line or the metabolism's step, whichever came last.
PubValues LastLevels(const std::vector<std::string>& journal) {
  for (auto line = journal.rbegin(); line != journal.rend(); ++line)
    if (line->rfind("pub money ", 0) == 0 || line->rfind("pub metabolism ", 0) == 0) return ParseValues(*line);
  return {};
}

}  // namespace

TEST_F(Boxes, TheStorySwitchedOnAtAPlainTableBringsTheBodyGauge) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The new player is thirsty: the warning comes with the first steps of the metabolism and stands in the main
  // window's top right corner, beside what the test looks at. It is left open (a click on its button while it
  // moves to its place could reach the table behind it).
  person_.leftOpen.push_back(DialogTitle(IDD_PUB_BODY_AND_SOUL));
  ASSERT_TRUE(person_.ChoosePlainTable());
  person_.Settle();
  const std::size_t atThePlainTable = person_.Journal().size();
  ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko"));
  person_.Settle();
  EXPECT_TRUE(person_.NewLine("pub gauge drawn", atThePlainTable, 0).empty()) << "a gauge at the plain table";
  RECT before{};
  GetWindowRect(person_.Main(), &before);

  // "Einstellungen > Darstellung": "spiele mit Story".
  PostMessageA(person_.Main(), WM_COMMAND, CMD_DISPLAY_SETTINGS, 0);
  const HWND dialog = person_.WithControl(kDisplayStory);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, kDisplayStory)));
  ASSERT_TRUE(person_.Accept(dialog));
  person_.Settle();
  RECT after{};
  GetWindowRect(person_.Main(), &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "the main window changed its width";
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top) << "the main window changed its height";

  // The gauge of the place the journal names stands on the screen with its bars.
  auto expectGaugeShown = [&](const std::string& where, std::size_t from) {
    const std::string line = person_.NewLine("pub gauge drawn at ", from);
    ASSERT_FALSE(line.empty()) << "no gauge drawn in " << where;
    Quiet();
    const GaugeDrawn gauge = ParseGaugeDrawn(LastStartingWith(person_.Journal(), "pub gauge drawn at "));
    ASSERT_GT(gauge.food, 0) << line;
    ASSERT_GT(gauge.drink, 0) << line;
    ClientScreenshot shot;
    ASSERT_TRUE(shot.TakeFromScreen(person_.Panel()));
    const int y = gauge.place.bottom - 7 - 1;  // the bars' lowest row
    ASSERT_TRUE(gauge.place.left >= 0 && gauge.place.left + 18 < shot.width && y >= 0 && y < shot.height) << line;
    EXPECT_TRUE(BarColour(shot.At(gauge.place.left + 8, y), RGB(0, 250, 0))) << where << ": no food bar on the screen";
    EXPECT_TRUE(BarColour(shot.At(gauge.place.left + 16, y), RGB(0, 0, 250))) << where << ": no drink bar on the screen";
    Shot("boxes_story_gauge_" + where + ".png");
  };
  // Its levels fall when the play time passed: the metabolism's step, below the levels the panel showed.
  auto expectLevelsFall = [&](const std::string& where) {
    const std::vector<std::string> journal = person_.Journal();
    const PubValues before = LastLevels(journal);
    ASSERT_GT(before.drink, 0) << where;
    ASSERT_GT(before.food, 0) << where;
    PostMessageA(Hook(), kAgeGauge, 0, 0);
    const std::string step = person_.NewLine("pub metabolism ", journal.size());
    ASSERT_FALSE(step.empty()) << where << ": the levels did not fall";
    EXPECT_LT(ParseValues(step).drink, before.drink) << where << ": " << step;
    EXPECT_LT(ParseValues(step).food, before.food) << where << ": " << step;
  };

  // "Spiel > Zum Empfang": the anteroom.
  std::size_t lines = person_.Journal().size();
  PostMessageA(person_.Main(), WM_COMMAND, CMD_RECEPTION, 0);
  ASSERT_TRUE(WaitForState("the anteroom", [&] { return LastTableState(person_.Journal(), "doko") == 7; }, kTimeoutMs));
  ASSERT_NO_FATAL_FAILURE(expectGaugeShown("anteroom", lines));
  ASSERT_NO_FATAL_FAILURE(expectLevelsFall("anteroom"));

  // "Freizeit" through its entrance: the room's table.
  lines = person_.Journal().size();
  ASSERT_TRUE(WaitForState("the room buttons", [&] { return Usable(person_.Item(kLeisureRoom)); }, kTimeoutMs));
  ASSERT_TRUE(person_.Press(kLeisureRoom));
  const HWND entrance = person_.Dialog(IDD_PUB_ENTRANCE);
  ASSERT_NE(entrance, nullptr);
  ASSERT_TRUE(person_.Enter(entrance));
  // The note of a stake cut to the money there is, answered as a person answers it.
  ASSERT_TRUE(WaitForState("the room's table", [&] {
    person_.AnswerBoxes();
    const std::vector<std::string> journal = person_.Journal();
    return std::find(journal.begin() + static_cast<std::ptrdiff_t>(lines), journal.end(), "pub entrance 2 result 1") !=
               journal.end() &&
           LastTableState(journal, "doko") == 0;
  }, kTimeoutMs));
  ASSERT_NO_FATAL_FAILURE(expectGaugeShown("room", lines));
  ASSERT_NO_FATAL_FAILURE(expectLevelsFall("room"));
}
