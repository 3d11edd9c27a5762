// Drives the information windows as a person would, with xdotool on the virtual display: switches from the pub to the
// plain table, plays one Skat game at the table by mouse to its score and two tricks of the next, then opens the last
// trick, the played cards, the score sheet, the open cards of seat 1 and the statistics from the menu "Fenster". Each
// window must show the game as it was played: the cards the player laid, the tricks the played-cards grid records, the
// entries the score list booked (the program's journal, TISCHRUND_JOURNAL, records what the table asked and what each
// window painted). The card-play hints, which the Skat menus do not offer, are opened through the program's test hook
// (TISCHRUND_INFO_TEST) and read as the player reads them: a seat chosen in the list, its card and the reason shown. A
// screenshot of each window goes to info_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

// Marks a visible window of the process as needing paint (the program paints it from its own loop).
BOOL CALLBACK RepaintProcessWindow(HWND window, LPARAM process) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(process) && IsWindowVisible(window))
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return TRUE;
}

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
// The seed of the deals: a computer seat declares the first game.
constexpr char kSeed[] = "8";

UnixDesktop desktop("info_windows_done_", kTimeoutMs, kPollMs);

// The Skat panel's controls.
constexpr int kDeal = 201, kPass = 203, kContinue = 205, kTakeSkat = 212;
// The display dialog and the rules dialog.
constexpr int kDisplayApply = 214;
constexpr int kClearStatistics = 232, kKeysFirst = 201;
constexpr int kRulesStyleSeat1 = 223, kRulesStyleSeat2 = 226, kRulesLearning = 218;
// "Normal (Heimspieler)": the simple player's second style.
constexpr int kSimpleStyleIndex = 1;
// The hints dialog: the seat list, the reason and the hook's message that opens it.
constexpr int kHintSeat = 201, kHintReason = 204;
constexpr UINT kOpenHints = WM_APP + 1;
// The reasons of the computer's moves: string 3000 + code.
constexpr int kReasonStrings = 3000, kReasonCodes = 59;
// How far into the menu bar the first menu's name ("Ablage", "File") lies.
constexpr int kFirstMenuX = 20;
// The table's states.
constexpr int kStatePub = 7, kStateBidding = 1, kStateCardPlay = 3, kStateGameOver = 4;

std::string TextOf(HWND window) { return AskedTextOf(window, SMTO_ABORTIFHUNG, 5000); }
std::vector<int> Numbers(const std::string& text, char separator) {
  std::vector<int> numbers;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) numbers.push_back(std::stoi(part));
  return numbers;
}

// A trick of the played-cards grid: the seats' cards and the leader it marks (-1 none).
struct GridTrick {
  std::vector<int> cards;
  int leader = -1;
};
std::map<int, GridTrick> ParseGrid(const std::string& line) {
  std::map<int, GridTrick> grid;
  const std::vector<std::string> w = Words(line);
  for (std::size_t i = 2; i < w.size(); ++i) {
    const std::vector<std::string> parts = [&] {
      std::vector<std::string> p;
      std::istringstream in(w[i]);
      std::string part;
      while (std::getline(in, part, ':')) p.push_back(part);
      return p;
    }();
    if (parts.size() != 3) continue;
    grid[std::stoi(parts[0])] = GridTrick{Numbers(parts[1], ','), std::stoi(parts[2])};
  }
  return grid;
}

struct Found {
  DWORD process = 0;
  std::string title;
  HWND window = nullptr;
};

BOOL CALLBACK FindTitled(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<Found*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process || !IsWindowVisible(window)) return TRUE;
  char title[256] = {};
  GetWindowTextA(window, title, sizeof(title));
  if (found->title == title) found->window = window;
  return TRUE;
}

class InfoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_INFO_TEST", "1"}, {"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_, 5000); }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  HWND Titled(const std::string& title) {
    HWND window = nullptr;
    WaitFor([&] {
      Found found{info_.dwProcessId, title, nullptr};
      EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&found));
      window = found.window;
      return window != nullptr;
    });
    return window;
  }

  // The program's visible dialogs and message boxes.
  std::vector<HWND> Dialogs() { return LookAtWindows(info_.dwProcessId).dialogs; }
  HWND Panel() { return FindWindowExA(main_, nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  void Press(int id) { ASSERT_TRUE(person_.Press(id)); }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)) << TextOf(dialog) << " " << id; }
  // A drop-down list opened with the mouse (a click on its field), its entry chosen with the keys.
  void Choose(HWND dialog, int id, int index) {
    ASSERT_TRUE(person_.ChooseListEntry(dialog, id, index)) << TextOf(dialog) << " " << id;
  }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string LastStartingWith(const std::string& prefix) { return ::LastStartingWith(Journal(), prefix); }
  std::string NewLine(const std::string& prefix, std::size_t after) { return person_.NewLine(prefix, after); }
  int State() { return LastSkatState(Journal()); }
  Turn LastTurn() { return ParseTurn(LastStartingWith("skat turn ")); }
  // The journal's lines that start with `prefix`.
  int Count(const std::string& prefix) {
    int count = 0;
    for (const std::string& line : Journal()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }
  int Bookings() {
    int count = 0;
    for (const std::string& line : Journal()) count += line.rfind("skat booked ", 0) == 0 ? 1 : 0;
    return count;
  }

  // A box the game puts up (a note, a question) is answered with its first button; a question to save the game with No.
  void AnswerBoxes() { person_.AnswerBoxes(); }
  // Waits until the program is quiet: its window answers and the journal stood still for a while.
  void Settle() { person_.Settle(); }

  void Screenshot(const char* name) {
    Sleep(300);  // let the window finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }

  // The program's window, and in it the table, which starts in the pub: the plain table is chosen.
  void OpenThePlainTable() {
    ASSERT_TRUE(WaitFor([&] {
      main_ = FindWindowA("DokoClass", nullptr);
      return main_ != nullptr && IsWindowVisible(main_);
    }));
    ASSERT_TRUE(WaitFor([&] { return State() == kStatePub; })) << "the table does not start in the pub";
    PlainTable();
    ASSERT_TRUE(WaitFor([&] { return State() == 0 && Usable(Item(kDeal)); })) << "no plain table";
  }
  // "Einstellungen > Darstellung": the plain table and short pauses between the computer seats' cards.
  void PlainTable() { ASSERT_TRUE(person_.ChoosePlainTable()); }
  // "Einstellungen > Spielweise": the learning mode, in which the menu offers the played cards and the open cards of
  // the computer seats, and both computer seats play the simple player.
  void LearningWithSimplePlayers() {
    const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kRulesLearning)));
    Choose(rules, kRulesStyleSeat1, kSimpleStyleIndex);
    Choose(rules, kRulesStyleSeat2, kSimpleStyleIndex);
    Close(rules, IDOK);
  }

  // Plays at the table by mouse from "Neuausteilen": the player passes, plays the first legal card when asked and takes
  // each trick away when the table asks. Ends when the game is booked or, with `tricks` above 0, when that many tricks
  // are complete and the player is asked for a card of the next. The cards the player laid go to `laid` by trick.
  void Play(int tricks, std::map<int, int>& laid) {
    const int bookedBefore = Bookings();
    Press(kDeal);
    ASSERT_TRUE(WaitFor([&] { return State() != kStateGameOver && State() != 0; })) << "no deal";
    int lastTurn = LastTurn().number;
    for (int step = 0; step < 200; ++step) {
      SkatAsk ask = SkatAsk::None;
      ASSERT_TRUE(WaitForState("a question of the table", [&] {
        // A box or a modal dialog disables the main window; the open-cards windows that the table opens in
        // the learning mode do not.
        if (!IsWindowEnabled(main_)) {
          AnswerBoxes();
          return false;
        }
        ask = SkatTableAsks(Journal(), Panel(), lastTurn);
        if (ask == SkatAsk::Bid) {
          // The bid controls stay usable while the computer seats bid: the table must be quiet first.
          Settle();
          ask = SkatTableAsks(Journal(), Panel(), lastTurn);
        }
        return ask != SkatAsk::None || (Bookings() > bookedBefore && State() == kStateGameOver);
      }, kTimeoutMs, kPollMs)) << "state " << State();
      if (Bookings() > bookedBefore && State() == kStateGameOver) return;
      if (ask == SkatAsk::Bid) {
        // Passing: nobody bids against the computer, or the player is left with the game (then Hand).
        Press(Usable(Item(kPass)) ? kPass : kTakeSkat);
      } else if (ask == SkatAsk::Continue) {
        Press(kContinue);
        WaitFor([&] { return !Usable(Item(kContinue)) || State() != kStateCardPlay; }, 5000);
      } else if (ask == SkatAsk::Card) {
        const Turn turn = LastTurn();
        // The player's turn in the trick after those asked for: they are complete, and the table waits.
        if (tricks > 0 && turn.trick > tricks) return;
        lastTurn = turn.number;
        const auto chosen =
            std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
        ASSERT_NE(chosen, turn.cards.end()) << "no legal card in the journal";
        laid[turn.trick] = chosen->card;
        auto taken = [&] { return Usable(Item(kContinue)) || State() != kStateCardPlay || !Dialogs().empty(); };
        // The table takes no card while the computer seats' cards are still shown in their films: a card not
        // taken is clicked again, as a person would.
        ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(chosen->x, chosen->y), main_, "the card taken", taken));
        ASSERT_TRUE(WaitFor(taken)) << "the card was not taken";
      }
    }
    FAIL() << "the game did not come to the point asked for; state " << State();
  }

  // "Fenster" and the item's letter: a click on the first menu of the main window's menu bar ("Ablage"), the arrow keys
  // over to "Fenster", then the letter of the item's command. The click works wherever the focus is; the menu's keys
  // (Alt+F) do not reach the menu bar while a control of the table's panel has the focus.
  void WindowMenu(int command) {
    const std::string letter = MenuKeysOf(command).item;
    ASSERT_FALSE(letter.empty()) << command;
    POINT client{0, 0};
    ASSERT_TRUE(ClientToScreen(main_, &client));
    ASSERT_TRUE(desktop.ClickAtUntil({client.x + kFirstMenuX, client.y - GetSystemMetrics(SM_CYMENU) / 2}, main_,
                                     "the first menu open", [] { return ShownMenu() != nullptr; }));
    ASSERT_TRUE(desktop.Xdo("key Right Right Right"));
    ASSERT_TRUE(desktop.Xdo("key " + letter));
  }

  PROCESS_INFORMATION info_ = {};
  HWND main_ = nullptr;
  std::string journalPath_ = ProgramFolder() + "info_windows_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
};

// The sentences of the computer's reasons as the program's resources hold them.
std::set<std::string> ReasonSentences() {
  std::set<std::string> sentences;
  for (int code = 1; code <= kReasonCodes; ++code)
    if (const std::string text = ProgramString(kReasonStrings + code); !text.empty()) sentences.insert(text);
  return sentences;
}

}  // namespace

TEST_F(InfoWindows, EachWindowShowsTheGameFromTheMenu) {
  OpenThePlainTable();
  ASSERT_FALSE(HasFatalFailure());
  LearningWithSimplePlayers();

  // One game to its score, then the next one until two tricks have been taken away (a game that all pass is dealt
  // again).
  std::map<int, int> first;
  Play(0, first);
  ASSERT_FALSE(HasFatalFailure());
  // After the game the last trick shows the game's last trick, a card of every seat, its leader marked.
  std::size_t before = Journal().size();
  WindowMenu(CMD_SKAT_LAST_TRICK);
  const HWND lastTrick = Titled(DialogTitle(IDD_LAST_TRICK));
  ASSERT_NE(lastTrick, nullptr);
  {
    const std::vector<std::string> trick = Words(NewLine("paint last-trick", before));
    ASSERT_EQ(trick.size(), 7u);
    for (int s = 0; s < 3; ++s) EXPECT_NE(trick[2 + s], "0") << "seat " << s << " of the last trick is blank";
    EXPECT_NE(trick[6], "-1") << "the last trick has no leader";
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(trick[2], std::to_string(first.rbegin()->second)) << "not the person's last card";
  }
  Screenshot("info_last_trick_after_game.png");
  PostMessageA(lastTrick, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(lastTrick); }));
  std::map<int, int> laid;
  for (int deal = 0; deal < 5; ++deal) {
    laid.clear();
    Play(2, laid);
    ASSERT_FALSE(HasFatalFailure());
    if (State() == kStateCardPlay) break;
  }
  ASSERT_EQ(State(), kStateCardPlay) << "no game with two tricks";
  ASSERT_EQ(laid.size(), 2u);

  // All played cards: the first two tricks with the player's cards, the second led by the first's winner.
  before = Journal().size();
  WindowMenu(CMD_SKAT_PLAYED_CARDS);
  ASSERT_NE(Titled(DialogTitle(IDD_PLAYED_CARDS)), nullptr);
  const std::map<int, GridTrick> grid = ParseGrid(NewLine("paint played-cards", before));
  ASSERT_TRUE(grid.count(1) && grid.count(2)) << LastStartingWith("paint played-cards");
  for (int trick : {1, 2}) {
    ASSERT_EQ(grid.at(trick).cards.size(), 3u);
    EXPECT_EQ(grid.at(trick).cards[0], laid[trick]) << "trick " << trick;
    for (int card : grid.at(trick).cards) EXPECT_TRUE(card >= 1 && card <= 32) << "trick " << trick;
  }
  EXPECT_EQ(grid.at(1).leader, -1);
  EXPECT_TRUE(grid.at(2).leader >= 0 && grid.at(2).leader <= 2);
  Screenshot("info_played_cards.png");

  // The last trick: the second trick's cards, seat by seat, and its leader.
  before = Journal().size();
  WindowMenu(CMD_SKAT_LAST_TRICK);
  ASSERT_NE(Titled(DialogTitle(IDD_LAST_TRICK)), nullptr);
  const GridTrick& second = grid.at(2);
  EXPECT_EQ(NewLine("paint last-trick", before),
            "paint last-trick " + std::to_string(second.cards[0]) + " " + std::to_string(second.cards[1]) + " " +
                std::to_string(second.cards[2]) + " leader " + std::to_string(second.leader));
  Screenshot("info_last_trick.png");

  // The score sheet holds every game the score list booked.
  before = Journal().size();
  WindowMenu(CMD_SKAT_RESULTS);
  ASSERT_NE(Titled(DialogTitle(IDD_SCORE_SHEET)), nullptr);
  const std::vector<std::string> booked = Words(LastStartingWith("skat booked entries"));
  ASSERT_GE(booked.size(), 4u);
  EXPECT_EQ(NewLine("paint score-sheet", before), "paint score-sheet entries " + booked[3]);
  Screenshot("info_score_sheet.png");

  // The open cards of the first computer seat, titled with its name: the cards it still holds, none of them played, ten
  // with those it played.
  before = Journal().size();
  WindowMenu(CMD_SKAT_OPEN_CARDS_1);
  // The table may have opened this window itself during play (an Ouvert declarer, a claim): the menu then
  // only brings it to the front, so the program's windows are asked to paint again, every half second until
  // the window has painted (the menu's command may come after the first request).
  std::string openLine;
  DWORD sinceRepaint = 500;
  WaitFor([&] {
    openLine = person_.NewLine("paint open-cards", before, 0);
    if (!openLine.empty()) return true;
    if ((sinceRepaint += kPollMs) >= 500) {
      EnumWindows(RepaintProcessWindow, static_cast<LPARAM>(info_.dwProcessId));
      sinceRepaint = 0;
    }
    return false;
  });
  const std::vector<std::string> open = Words(openLine);
  ASSERT_GE(open.size(), 4u);
  EXPECT_EQ(open[2], "1");
  std::set<int> held;
  for (std::size_t i = 4; i < open.size(); ++i) held.insert(std::stoi(open[i]));
  int playedBySeat1 = 0;
  for (const auto& [trick, cards] : ParseGrid(LastStartingWith("paint played-cards"))) {
    for (int card : cards.cards) EXPECT_EQ(held.count(card), 0u) << "card " << card << " of trick " << trick;
    playedBySeat1 += cards.cards.size() > 1 && cards.cards[1] != 0 ? 1 : 0;
  }
  EXPECT_EQ(held.size() + playedBySeat1, 10u) << "open cards: " << NewLine("paint open-cards", before);
  Screenshot("info_open_cards.png");

  // The statistics: a modal dialog with its counters.
  WindowMenu(CMD_SKAT_STATISTICS);
  const HWND statistics = Titled(DialogTitle(IDD_SKAT_STATISTICS));
  ASSERT_NE(statistics, nullptr);
  EXPECT_FALSE(TextOf(GetDlgItem(statistics, 200)).empty());
  EXPECT_FALSE(TextOf(GetDlgItem(statistics, 208)).empty());
  Screenshot("info_statistics.png");
  Close(statistics, IDOK);

  // The card-play hints, read as the player reads them: each computer seat chosen in the list shows the card it laid in
  // the chosen trick, as the grid records it, and one of the reason sentences.
  HWND hook = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (hook = FindWindowA("TischrundInfoTest", nullptr)) != nullptr; }));
  PostMessageA(hook, kOpenHints, 0, 0);
  const HWND hints = Titled(DialogTitle(IDD_CARD_PLAY_HINTS));
  ASSERT_NE(hints, nullptr);
  const std::set<std::string> sentences = ReasonSentences();
  ASSERT_EQ(sentences.size(), static_cast<std::size_t>(kReasonCodes));
  int reasons = 0;
  for (int seat : {1, 2}) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    before = Journal().size();
    Choose(hints, kHintSeat, seat);
    const std::vector<std::string> hint = Words(NewLine("hint " + std::to_string(seat), before));
    ASSERT_EQ(hint.size(), 5u);
    const int trick = std::stoi(hint[2]);
    ASSERT_TRUE(grid.count(trick)) << "trick " << trick;
    EXPECT_EQ(std::stoi(hint[4]), grid.at(trick).cards[static_cast<std::size_t>(seat)]) << "trick " << trick;
    // A move the engine logged no reason for shows no sentence.
    const std::string reason = TextOf(GetDlgItem(hints, kHintReason));
    EXPECT_TRUE(reason.empty() || sentences.count(reason) == 1) << "\"" << reason << "\"";
    reasons += reason.empty() ? 0 : 1;
  }
  EXPECT_GT(reasons, 0) << "no computer move with its reason";
  Screenshot("info_hints.png");
  Close(hints, IDOK);
}

// Boxes and dialogs stay in reach while the table runs its clock: a box is owned by the window that opens it,
// nothing brings a window in front of an open modal one, and the table takes no key while a modal dialog is
// open. Each box and dialog is answered with the mouse, where the person sees it.
TEST_F(InfoWindows, BoxesAndDialogsStayInFrontOfTheTableWhileItsClockRuns) {
  OpenThePlainTable();
  ASSERT_FALSE(HasFatalFailure());
  Press(kDeal);
  ASSERT_TRUE(WaitFor([&] { return State() != 0; })) << "no deal";
  Settle();
  // The box a dialog opens, once it is up.
  auto boxOver = [&](HWND dialog, DWORD timeoutMs = kTimeoutMs) {
    HWND box = nullptr;
    WaitFor(
        [&] {
          for (HWND d : Dialogs())
            if (d != dialog && AnswerButtonOf(d) != nullptr) box = d;
          return box != nullptr;
        },
        timeoutMs);
    return box;
  };
  // A button of a dialog that the dialog answers with a box.
  auto bringsBox = [&](HWND dialog, int id) {
    return desktop.ClickUntil(GetDlgItem(dialog, id), "a box over " + TextOf(dialog),
                              [&] { return boxOver(dialog, 0) != nullptr; });
  };
  // The play time is drawn anew every second and the main window's timer ticks every 400 ms: a second passes
  // with the box or dialog open.
  auto letTheClockRun = [] { Sleep(1000); };

  // The keys: a key given to two commands is refused with a box in front of the dialog; afterwards the dialog is
  // still in front of the table, which is disabled, and Escape closes the dialog with nothing changed.
  PostMessageA(main_, WM_COMMAND, CMD_KEY_SETTINGS, 0);
  const HWND keys = Titled(DialogTitle(IDD_SKAT_KEYS));
  ASSERT_NE(keys, nullptr);
  const std::string firstKey = TextOf(GetDlgItem(keys, kKeysFirst));
  ASSERT_EQ(firstKey.size(), 1u) << "\"" << firstKey << "\"";
  const HWND secondKey = GetDlgItem(keys, kKeysFirst + 1);
  ASSERT_TRUE(desktop.ClickUntil(secondKey, "the keyboard in the second key's field",
                                 [&] { return FocusOf(keys) == secondKey; }));
  ASSERT_TRUE(desktop.Xdo("key End BackSpace BackSpace " + firstKey));
  ASSERT_TRUE(WaitFor([&] { return TextOf(secondKey) == firstKey; })) << TextOf(secondKey);
  ASSERT_TRUE(bringsBox(keys, IDOK));
  HWND box = boxOver(keys);
  ASSERT_NE(box, nullptr) << "no note";
  EXPECT_EQ(GetWindow(box, GW_OWNER), keys);
  ASSERT_TRUE(desktop.Close(box, AnswerButtonOf(box))) << "the note did not take its answer";
  letTheClockRun();
  EXPECT_TRUE(IsWindow(keys)) << "the keys dialog closed with a key given twice";
  EXPECT_FALSE(IsWindowEnabled(main_)) << "the table takes input under the open dialog";
  EXPECT_EQ(GetForegroundWindow(), keys);
  ASSERT_TRUE(desktop.Xdo("key Escape"));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(keys); }, kTimeoutMs)) << "Escape did not reach the keys dialog";

  // The display: "Anwenden" redraws the table behind the dialog, which stays in front.
  PostMessageA(main_, WM_COMMAND, CMD_DISPLAY_SETTINGS, 0);
  const HWND display = Titled(DialogTitle(IDD_SKAT_DISPLAY));
  ASSERT_NE(display, nullptr);
  const int applied = Count("settings applied");
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(display, kDisplayApply), "the settings applied",
                                 [&] { return Count("settings applied") > applied; }));
  letTheClockRun();
  EXPECT_FALSE(IsWindowEnabled(main_)) << "the table takes input under the open dialog";
  EXPECT_EQ(GetForegroundWindow(), display);
  Close(display, IDCANCEL);

  // The statistics: "Löschen" asks in front of the dialog, and both answer the mouse.
  PostMessageA(main_, WM_COMMAND, CMD_SKAT_STATISTICS, 0);
  const HWND statistics = Titled(DialogTitle(IDD_SKAT_STATISTICS));
  ASSERT_NE(statistics, nullptr);
  ASSERT_TRUE(bringsBox(statistics, kClearStatistics));
  box = boxOver(statistics);
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_EQ(GetWindow(box, GW_OWNER), statistics);
  letTheClockRun();
  EXPECT_EQ(GetForegroundWindow(), box);
  Close(box, IDOK);
  Close(statistics, IDOK);
}
