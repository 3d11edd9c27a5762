// A league at the program as a new user would play it, with xdotool on the virtual display: the plain
// table, the rules dialog's "Liga" (which switches the server mode on, note 97) with six players and four
// games a pairing; the own pairing played by passing and the first card the rules allow, its end told;
// "Nächster Spieltag..." refused while the day's pairing runs (105) and taken after it, the other table
// simulated; then the game-day results (808) and the league table (809), whose paint lines in the journal
// must match the session. Screenshots session_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("session_play_done_", kTimeoutMs, kPollMs);

constexpr int kDeal = 201, kPass = 203, kContinue = 205, kTakeSkat = 212;
constexpr int kRulesLeague = 219, kRulesCup = 220, kRulesParticipants = 228, kRulesGames = 229, kRulesDays = 230;
constexpr int kRulesMore = 234, kExtrasEndGames = 214, kExtrasEndAfter = 217;
// The final ranking of a series ("Das Ende ...").
constexpr int kEndDialog = 1557;
// The notes the test looks for, by their strings: the pairing has ended (1704), the server mode switched on
// (1697), the day change refused (1705), the current game day (1266), a cup asked for during a game (1776).
constexpr int kPairingEnded = 1704, kServerModeOnly = 1697, kNoDayChange = 1705, kCurrentDay = 1266;
constexpr int kCupNeedsNewGame = 1776;

class SessionPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "11"}}));
  }
  void TearDown() override {
    for (const std::string& box : boxes_) std::printf("box answered: %s\n", box.c_str());
    EndProgram(info_);
  }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  ProcessWindows Look() { return LookAtWindows(info_.dwProcessId); }
  HWND Main() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  HWND Dialog(int dialogId, DWORD timeout = kTimeoutMs) {
    return WaitForDialog(info_.dwProcessId, DialogTitle(dialogId), timeout, kPollMs);
  }
  // The boxes the game puts up, answered and remembered with their texts.
  // (`except`: a dialog the test closes itself)
  bool AnswerBoxes(HWND except = nullptr) {
    bool answered = false;
    for (HWND d : Look().dialogs) {
      const HWND button = AnswerButtonOf(d);
      // The final ranking stays until the test has looked at it.
      if (button == nullptr || d == except || WindowTextOf(d) == DialogTitle(kEndDialog)) continue;
      const std::string seen = WindowTextOf(d) + ": " + StaticTextOf(d);
      if (!desktop.AnswerBox(d, button)) continue;
      boxes_.push_back(seen);
      WaitFor([&] { return !IsWindowVisible(d); }, 5000);
      answered = true;
    }
    return answered;
  }
  bool SawBox(const std::string& part) const {
    if (part.empty()) return false;
    for (const std::string& b : boxes_)
      if (b.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string LastStartingWith(const std::string& prefix) { return ::LastStartingWith(Journal(), prefix); }
  // The last line that begins with `prefix` once it holds `part` (a window painted again after a key shows what
  // the key chose only when the program has taken it); the last such line when the time runs out.
  std::string PaintedWith(const std::string& prefix, const std::string& part) {
    std::string line;
    WaitFor([&] { return (line = LastStartingWith(prefix)).find(part) != std::string::npos; });
    return line;
  }
  int State() { return LastSkatState(Journal()); }
  Turn LastTurn() { return ParseTurn(LastStartingWith("skat turn ")); }
  void Shot(const std::string& name) {
    Sleep(300);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "session_" + name + ".png")) << name;
  }
  void Press(int id) { ASSERT_TRUE(person_.Press(id)); }
  // A settings dialog closed with OK: true once it is gone, its notes answered (those it brought up over itself
  // before too).
  ::testing::AssertionResult Accept(HWND dialog) {
    WaitFor([&] {
      AnswerBoxes(dialog);
      return IsWindowEnabled(dialog) != FALSE;
    });
    return desktop.ClickUntil(GetDlgItem(dialog, IDOK), "\"" + WindowTextOf(dialog) + "\" closed", [&] {
      AnswerBoxes(dialog);
      return !IsWindowVisible(dialog);
    });
  }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  // Waits until the program is quiet: its window answers and the journal stood still for a while.
  void Settle() {
    std::size_t lines = Journal().size();
    for (int quiet = 0, tries = 0; quiet < 3 && tries < 80; ++tries) {
      DWORD_PTR answer = 0;
      SendMessageTimeoutA(Main(), WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &answer);
      Sleep(150);
      const std::size_t now = Journal().size();
      quiet = now == lines && IsWindowEnabled(Main()) ? quiet + 1 : 0;
      lines = now;
      AnswerBoxes();
    }
  }
  // Keys for the main window's menus: a result window that has the keyboard gives it back first.
  bool MenuKeys(const std::string& keys) {
    const HWND main = Main();
    if (GetForegroundWindow() != main) desktop.ClickOnCaption(main);
    return desktop.Xdo(keys);
  }
  // An entry of the "Spiel" menu counted from its end ("Zum Restaurant..." is 1).
  void GameMenuFromEnd(int steps) {
    ASSERT_TRUE(MenuKeys("key " + MenuKeysOf(CMD_SKAT_SUGGEST).menu));
    ASSERT_TRUE(WaitForState(
        "the game menu open", [] { return ShownMenu() != nullptr; }, kTimeoutMs));
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(desktop.Xdo("key Up"));
    ASSERT_TRUE(desktop.Xdo("key Return"));
  }

  // The plain table without films (a card clicked while one runs is not taken), one tenth of a second
  // between the computer seats' cards.
  void PlainTable() { ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true})); }
  // "Einstellungen > Spielweise": the kind of session with its sizes (for a cup its game days).
  // The rules dialog from its menu item.
  HWND RulesDialog() { return person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES); }
  void Session(int kindButton, int players, int games, int days) {
    const HWND rules = RulesDialog();
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kindButton)));
    if (players > 0) {
      ASSERT_TRUE(person_.TypeInto(rules, kRulesParticipants, std::to_string(players)));
    }
    ASSERT_TRUE(person_.TypeInto(rules, kRulesGames, std::to_string(games)));
    if (days > 0) {
      ASSERT_TRUE(person_.TypeInto(rules, kRulesDays, std::to_string(days)));
    }
    Shot(kindButton == kRulesCup ? "rules_cup" : "rules_league");
    const ::testing::AssertionResult closed = Accept(rules);
    if (!closed) Shot("rules_refused");
    ASSERT_TRUE(closed) << "the rules dialog stays open";
    Settle();
  }
  // The series of the three-person game ends after `games` games ("zusätzliche Einstellungen").
  void EndAfterGames(int games) {
    const HWND rules = RulesDialog();
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(rules, kRulesMore), "the extras",
                                   [&] { return Dialog(IDD_SKAT_EXTRAS, 0) != nullptr; }));
    const HWND extras = Dialog(IDD_SKAT_EXTRAS);
    ASSERT_NE(extras, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(extras, kExtrasEndGames)));
    ASSERT_TRUE(person_.TypeInto(extras, kExtrasEndAfter, std::to_string(games)));
    ASSERT_TRUE(desktop.Close(extras, IDOK));
    ASSERT_TRUE(Accept(rules));
    Settle();
  }

  // Plays at the own table until its pairing ends: the own seat passes, plays the first card the rules
  // allow when its turn comes, takes every trick away once and asks for every next deal.
  // At a local table every trick is taken away at once; the end is the final ranking of the series.
  void PlayPairing(int most, bool hosted = true) {
    // Turns are counted by their journal lines: a new table counts its turns from 1 again.
    auto turnsSoFar = [this] {
      std::size_t n = 0;
      for (const std::string& line : Journal()) n += line.rfind("skat turn ", 0) == 0 ? 1 : 0;
      return n;
    };
    std::size_t lastTurn = turnsSoFar();
    std::size_t tricksTaken = 0;
    for (int step = 0; step < most; ++step) {
      Settle();
      if (SawBox(FirstWords(ProgramString(kPairingEnded))) || Dialog(kEndDialog, 0) != nullptr) return;
      const std::vector<std::string> journal = Journal();
      std::size_t leads = 0;
      std::size_t turns = 0;
      for (const std::string& line : journal) {
        leads += line.rfind("session trick-lead", 0) == 0 ? 1 : 0;
        turns += line.rfind("skat turn ", 0) == 0 ? 1 : 0;
      }
      const int state = State();
      const Turn turn = LastTurn();
      if (state == 1 && Usable(Item(kPass))) {
        Press(kPass);
      } else if (state == 1 && Usable(Item(kTakeSkat))) {
        Press(kTakeSkat);
      } else if (state == 3 && (leads > tricksTaken || !hosted) && Usable(Item(kContinue))) {
        tricksTaken = leads;
        Press(kContinue);
      } else if (state == 3 && turns > lastTurn) {
        lastTurn = turns;
        for (const HandCard& c : turn.cards)
          if (c.legal) {
            ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(c.x, c.y), Main(), "the card taken", [&] {
              std::size_t now = 0;
              for (const std::string& line : Journal()) now += line.rfind("skat turn ", 0) == 0 ? 1 : 0;
              return now > turns || Usable(Item(kContinue)) || State() != 3 || !IsWindowEnabled(Main());
            }));
            break;
          }
      } else if ((state == 4 || (state == 0 && !hosted)) && Usable(Item(kDeal))) {
        tricksTaken = leads;
        Press(kDeal);
      }
    }
    ADD_FAILURE() << "the pairing did not end; state " << State();
  }

  // The own table's series sums after each game hold every game of the pairing so far: each relayed
  // result ("session result declarer value entries sum0 sum1 sum2") adds its value to its declarer.
  void ExpectSumsOfEveryGame(std::size_t from) {
    const std::vector<std::string> journal = Journal();
    long expected[3] = {};
    int results = 0;
    for (std::size_t i = from; i < journal.size(); ++i) {
      int declarer = -1, entries = 0;
      long value = 0, sums[3] = {};
      if (std::sscanf(journal[i].c_str(), "session result %d %ld %d %ld %ld %ld", &declarer, &value, &entries, &sums[0],
                      &sums[1], &sums[2]) != 6 || declarer < 0 || declarer > 2)
        continue;
      expected[declarer] += value;
      ++results;
      for (int s = 0; s < 3; ++s) EXPECT_EQ(sums[s], expected[s]) << journal[i];
    }
    EXPECT_GE(results, 2);
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "session_play_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::vector<std::string> boxes_;
};

}  // namespace

TEST_F(SessionPlay, ALeagueAtThePlainTable) {
  ASSERT_NE(Main(), nullptr);
  Settle();
  PlainTable();
  Settle();
  // First a series of two games at the plain table: the second "Neuausteilen" ends it.
  EndAfterGames(2);
  PlayPairing(400, false);
  if (HasFatalFailure()) return;
  const HWND end = Dialog(kEndDialog);
  ASSERT_NE(end, nullptr) << "no final ranking";
  Shot("series_end");
  ASSERT_TRUE(desktop.Close(end, IDOK));
  Settle();

  Session(kRulesLeague, 6, 4, 0);
  if (HasFatalFailure()) return;
  Shot("league_start");
  EXPECT_TRUE(SawBox(FirstWords(ProgramString(kServerModeOnly)))) << "note 97";
  // The day change is refused while the own pairing of the day runs.
  GameMenuFromEnd(3);
  Settle();
  EXPECT_TRUE(SawBox(FirstWords(ProgramString(kNoDayChange)))) << "no 105";
  std::size_t pairingStart = Journal().size();
  PlayPairing(400);
  if (HasFatalFailure()) return;
  ExpectSumsOfEveryGame(pairingStart);
  Shot("pairing_end");
  // Now the day changes: the other table of the day (computer participants only) is simulated.
  boxes_.clear();
  GameMenuFromEnd(3);
  Settle();
  EXPECT_FALSE(SawBox(FirstWords(ProgramString(kNoDayChange)))) << "105 after the pairing ended";
  EXPECT_TRUE(SawBox(ProgramString(kCurrentDay, {"2", "10"})));
  // The results of day 1: two tables played, each with its places.
  ASSERT_TRUE(MenuKeys("key ctrl+7"));
  const HWND results = Dialog(IDD_GAME_DAY_TABLES);
  ASSERT_NE(results, nullptr);
  Settle();
  EXPECT_EQ(PaintedWith("paint game-day", "paint game-day 2 entries 2").rfind("paint game-day 2 entries 2", 0), 0u);
  // Day 1 chosen in the combo box: both tables played.
  ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(results, 200), "the open list of days",
                                 [&] { return SendDlgItemMessageA(results, 200, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  ASSERT_TRUE(desktop.Xdo("key Home Return"));
  Settle();
  const std::string day = PaintedWith("paint game-day", "paint game-day 1 entries 2 1:");
  Shot("game_day_results");
  EXPECT_EQ(day.rfind("paint game-day 1 entries 2 1:", 0), 0u) << day;
  EXPECT_NE(day.find(" 1:", 26), std::string::npos) << day;
  // The league table: six rows, three participants booked twice.
  ASSERT_TRUE(MenuKeys("key ctrl+8"));
  Settle();
  const std::string league = PaintedWith("paint league-table", "paint league-table rows 6");
  Shot("league_table");
  EXPECT_EQ(league.rfind("paint league-table rows 6", 0), 0u) << league;

  // A cup of two game days (six players): the first round's pairing, the change of the day, the cup table.
  boxes_.clear();
  Session(kRulesCup, 0, 4, 2);
  if (HasFatalFailure()) return;
  // The league's game stays open (note 1776): it is closed ("Ablage > Schließen...", not saved), and a new
  // game ("Ablage > Neu...") starts the cup.
  EXPECT_TRUE(SawBox(FirstWords(ProgramString(kCupNeedsNewGame))));
  ASSERT_TRUE(MenuKeys("key " + MenuKeysOf(CMD_CLOSE).menu));
  // The menu opens on its first entry.
  ASSERT_TRUE(WaitForState("the file menu open", [] { return ShownMenu() != nullptr; }, kTimeoutMs));
  ASSERT_TRUE(desktop.Xdo("key Down Down Return"));
  Settle();
  ASSERT_TRUE(MenuKeys("key " + MenuKeysOf(CMD_NEW).menu));
  ASSERT_TRUE(WaitForState("the file menu open", [] { return ShownMenu() != nullptr; }, kTimeoutMs));
  ASSERT_TRUE(desktop.Xdo("key Return"));
  Settle();
  pairingStart = Journal().size();
  PlayPairing(300);
  if (HasFatalFailure()) return;
  ExpectSumsOfEveryGame(pairingStart);
  GameMenuFromEnd(3);
  Settle();
  ASSERT_TRUE(MenuKeys("key ctrl+9"));
  Settle();
  const std::string cup = PaintedWith("paint cup-table", "round");
  Shot("cup_table");
  EXPECT_NE(cup.find("round"), std::string::npos) << cup;
  for (const std::string& line : Journal())
    if (line.rfind("paint", 0) == 0 || line.rfind("session pairing", 0) == 0 || line.rfind("session result", 0) == 0)
      std::printf("%s\n", line.c_str());
}
