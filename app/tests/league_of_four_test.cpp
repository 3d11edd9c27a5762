// A league at tables of four at the program as a new user would play it, with xdotool on the virtual
// display: the plain table, Doppelkopf (or Schafkopf) chosen, "Liga" in its rules dialog with eight players
// and four games a pairing (which switches the server mode on, note 97); "Nächster Spieltag..." refused
// while the own pairing runs (105); the own pairing played at the table to its end (the person says
// "Gesund" or passes, plays the first card the rules allow, takes each trick away and deals again), the
// end dialog; then the game day changed (the other table of the day simulated), the game-day results with
// four names a table and the league table, whose paint lines in the journal must match the session; and
// the own player's next pairing at the table. Every seat's information box shows its playing style: at the
// plain table the one its rules dialog shows, in the league that of its participant, whose "Art" the
// league table shows too. A cup set at the Skat table is not offered at the table of
// four: its window stays disabled and the table plays on its own, without a box. The title names the
// league while the league runs the table, and the plain table once the rules choose one and after a switch
// to Skat. Screenshots
// league_of_four_*.png beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("league_of_four_done_", kTimeoutMs, kPollMs);

constexpr int kChoiceDoko = 1122, kChoiceSchaf = 1123;
// The kinds of table the main window's title names: a plain table and a league's.
constexpr int kTitlePlainTable = 1750, kTitleLeagueTable = 1753;
// The final ranking of a series ("Das Ende ...").
constexpr int kEndDialog = 1557;
// The notes the test looks for, by their strings: the server mode switched on (1697), the day change refused
// (1705), the current game day (1266), a program fault ("Programierungsfehler", 904).
constexpr int kServerModeOnly = 1697, kNoDayChange = 1705, kCurrentDay = 1266, kProgramFault = 904;
// "Bevor Sie spielen können, müssen Sie zuerst eine neue Paarung vom Server anfordern!".
constexpr int kPairingFirst = 1759;
// The Skat rules dialog's cup and its game days.
constexpr int kSkatRulesCup = 220, kSkatRulesGames = 229, kSkatRulesDays = 230;
constexpr int kTrickAway = 115, kDeal = 116;
// The game-day window's combo box of the days.
constexpr int kDayCombo = 200;

// A game of four as the test plays it: its name in the journal and the menu bar, its choice, its rules
// dialog with the league's controls, and the panel's buttons the person answers with.
struct FourGame {
  const char* name;
  const char* menu;
  int choice;
  int rulesDialog, modeTable, modeLeague, leaguePlayers, leagueGames;
  int suggest;  // an item of the "Spiel" menu, for the menu's key
  int styleLists[3];  // the rules dialog's playing styles of seats 1 to 3
};
const FourGame kDoko = {"doko", "Dokomenu", kChoiceDoko, IDD_DOKO_RULES, IDC_DR_MODE_TABLE, IDC_DR_MODE_LEAGUE,
                        IDC_DR_LEAGUE_PLAYERS, IDC_DR_LEAGUE_GAMES, CMD_DOKO_SUGGEST,
                        {IDC_DR_STYLE_1, IDC_DR_STYLE_2, IDC_DR_STYLE_3}};
const FourGame kSchaf = {"schaf", "Schafmenu", kChoiceSchaf, IDD_SCHAF_RULES, IDC_SR_MODE_TABLE, IDC_SR_MODE_LEAGUE,
                         IDC_SR_LEAGUE_PLAYERS, IDC_SR_LEAGUE_GAMES, CMD_SCHAF_SUGGEST,
                         {IDC_SR_STYLE_1, IDC_SR_STYLE_2, IDC_SR_STYLE_3}};

// The short label of the playing style at entry `entry` of a rules dialog's style list, as a seat's box and
// the league table show it: the main engine's 24 styles from string 1144 on, the V4 build's from 1190 on.
std::string StyleLabelOfEntry(int entry) { return ProgramString(entry < 24 ? 1144 + entry : 1190 + entry - 24); }

// The Doppelkopf panel's controls.
constexpr int kDokoContinue = 100, kDokoHealthy = 101, kDokoDone = 109, kDokoAnswerContinue = 110, kDokoNo = 111,
              kDokoYes = 112;
// The Schafkopf panel's controls.
constexpr int kSchafPlay = 130, kSchafPass = 131, kSchafGood = 133, kSchafKaro = 135, kSchafDone = 140,
              kSchafContinue = 141, kSchafSoloContinue = 142, kSchafYes = 143, kSchafNo = 144;

class LeagueOfFour : public ::testing::Test {
 protected:
  void SetUp() override {
    person_.leftOpen.push_back(DialogTitle(kEndDialog));
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "59"}}));
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.withoutFilms = true}));
    Settle();
  }
  void TearDown() override {
    for (const std::string& box : person_.boxes) std::printf("box answered: %s\n", box.c_str());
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
  bool Usable(int id) { return ::Usable(Item(id)); }
  HWND Dialog(int dialogId, DWORD timeout = kTimeoutMs) {
    return WaitForDialog(info_.dwProcessId, DialogTitle(dialogId), timeout, kPollMs);
  }
  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string Last(const std::string& prefix) { return LastStartingWith(Journal(), prefix); }
  // The last line that begins with `prefix` once it holds `part` (a window painted again after a key shows what
  // the key chose only when the program has taken it); the last such line when the time runs out.
  std::string PaintedWith(const std::string& prefix, const std::string& part) {
    std::string line;
    WaitFor([&] { return (line = Last(prefix)).find(part) != std::string::npos; });
    return line;
  }
  // Lines that begin with `prefix`, from line `from` on.
  std::vector<std::string> LinesFrom(std::size_t from, const std::string& prefix) {
    std::vector<std::string> found;
    const std::vector<std::string> journal = Journal();
    for (std::size_t i = from; i < journal.size(); ++i)
      if (journal[i].rfind(prefix, 0) == 0) found.push_back(journal[i]);
    return found;
  }

  // The boxes the game puts up, answered and remembered with their texts; the final ranking stays until
  // the test has looked at it.
  bool AnswerBoxes() { return person_.AnswerBoxes(); }
  bool SawBox(const std::string& part) const { return person_.SawBox(part); }
  void Settle() { person_.Settle(); }
  void Shot(const std::string& name) {
    Sleep(300);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "league_of_four_" + name + ".png")) << name;
  }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)) << WindowTextOf(dialog) << " " << id; }
  void Press(int id) { ASSERT_TRUE(person_.Press(id)); }
  void TypeInto(HWND dialog, int id, const std::string& value) { ASSERT_TRUE(person_.TypeInto(dialog, id, value)); }
  // A click on the table (a place, a seat) whose effect the journal shows.
  ::testing::AssertionResult ClickOnTable(int x, int y, const std::string& state, const std::function<bool()>& took) {
    return desktop.ClickAtUntil(OnPanel(x, y), Main(), state, took);
  }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  // Keys for the main window's menus: a result window that has the keyboard gives it back first.
  bool MenuKeys(const std::string& keys) {
    const HWND main = Main();
    if (GetForegroundWindow() != main) desktop.ClickOnCaption(main);
    return desktop.Xdo(keys);
  }
  // An entry of the "Spiel" menu counted from its end ("Zum Restaurant..." is 1); the entries of the game
  // day have no letter of their own.
  void GameMenuFromEnd(const FourGame& g, int steps) {
    ASSERT_TRUE(MenuKeys("key " + MenuKeysOf(g.suggest, g.menu).menu));
    ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "the menu did not open";
    for (int i = 0; i < steps; ++i) ASSERT_TRUE(desktop.Xdo("key Up"));
    ASSERT_TRUE(desktop.Xdo("key Return"));
  }
  // "Fenster > Spieltagsergebnisse" (the seventh entry) and "Ligatabelle" (the eighth), through the menu as
  // a person finds them (the four-player menus give the game-day results no key of their own).
  void WindowMenuEntry(const FourGame& g, int downs) {
    ASSERT_TRUE(MenuKeys("key " + MenuKeysOf(CMD_STANDINGS, g.menu).menu));
    ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "the menu did not open";
    for (int i = 0; i < downs; ++i) ASSERT_TRUE(desktop.Xdo("key Down"));
    ASSERT_TRUE(desktop.Xdo("key Return"));
  }
  // Whether the entry that the keys reach in an open menu runs its command: a disabled one runs nothing and
  // leaves the menu open, which the person closes. The menu is given its keys once it is open, and half a
  // second for them (what a disabled entry leaves is waited for no longer).
  bool EntryRuns(const std::string& menuKeys, const std::string& moves, int command) {
    const std::size_t before = Journal().size();
    if (!MenuKeys("key " + menuKeys)) return false;
    if (!WaitUntil([] { return ShownMenu() != nullptr; }, kTimeoutMs, kPollMs)) {
      ADD_FAILURE() << "the menu " << menuKeys << " did not open";
      return false;
    }
    if (!desktop.Xdo("key " + moves + " Return")) return false;
    const std::string ran = "command " + std::to_string(command) + " ";
    WaitUntil([&] { return ShownMenu() == nullptr || !LinesFrom(before, ran).empty(); }, 500, kPollMs);
    for (int i = 0; i < 3 && ShownMenu() != nullptr; ++i) {
      desktop.Xdo("key Escape");
      WaitUntil([] { return ShownMenu() == nullptr; }, 2000, kPollMs);
    }
    Settle();
    return !LinesFrom(before, ran).empty();
  }
  // The entries of the game day's menus at a table of four: the "Spiel" menu's "Nächste Paarung..." (fourth
  // from its end) and "Nächster Spieltag..." (third), the "Fenster" menu's "Pokaltabelle" (ninth).
  bool NextPairingRuns(const FourGame& g) {
    return EntryRuns(MenuKeysOf(g.suggest, g.menu).menu, "Up Up Up Up", CMD_NEXT_PAIRING);
  }
  bool CupTableRuns(const FourGame& g) {
    return EntryRuns(MenuKeysOf(CMD_STANDINGS, g.menu).menu, "Down Down Down Down Down Down Down Down", CMD_CUP);
  }

  // The playing styles the seats' information boxes show: each computer seat's place clicked, as the table
  // reported the places at its deal, and the style its box draws read from the journal.
  std::vector<std::string> SeatStrengths(const FourGame& g) {
    std::vector<std::string> labels;
    const std::string prefix = std::string(g.name) + " info-box seat ";
    const std::vector<std::string> places = Words(Last(std::string(g.name) + " seat-places"));
    for (std::size_t i = 2; i < places.size(); ++i) {
      int seat = 0, x = 0, y = 0;
      if (std::sscanf(places[i].c_str(), "%d:%d,%d", &seat, &x, &y) != 3) continue;
      const std::size_t before = Journal().size();
      const std::string box = prefix + std::to_string(seat) + " strength";
      EXPECT_TRUE(ClickOnTable(x, y, "the information box of seat " + std::to_string(seat),
                               [&] { return !person_.NewLine(box, before, 0).empty(); }));
      const std::string line = person_.NewLine(box, before);
      EXPECT_FALSE(line.empty()) << "no information box of seat " << seat;
      const std::size_t at = line.find(" strength ");
      labels.push_back(at == std::string::npos ? std::string() : line.substr(at + 10));
    }
    EXPECT_EQ(labels.size(), 3u) << "the seats' places: " << Last(std::string(g.name) + " seat-places");
    return labels;
  }
  // At the plain table, in a deal of its own: each seat shows the style its rules dialog shows.
  void PlainTableStrengths(const FourGame& g) {
    // A click on the table deals the first game, unless one is dealt.
    ASSERT_TRUE(WaitFor([&] { return LastTableState(Journal(), g.name) >= 0; })) << "no plain table";
    if (LastTableState(Journal(), g.name) == 0) {
      const std::size_t before = Journal().size();
      RECT client{};
      GetClientRect(Panel(), &client);
      ASSERT_TRUE(ClickOnTable(client.right / 2, client.bottom / 4, "the deal",
                               [&] { return !person_.NewLine(std::string(g.name) + " deal ", before, 0).empty(); }));
    }
    ASSERT_TRUE(WaitFor([&] {
      AnswerBoxes();
      return LastTableState(Journal(), g.name) == 1 && !Last(std::string(g.name) + " seat-places").empty();
    })) << "no deal";
    Settle();
    plainStrengths_ = SeatStrengths(g);
    Shot(std::string(g.name) + "_seat_strength");
  }

  // "Einstellungen > Spielweise..." of the game: "Liga" with eight players and four games a pairing.
  void ChooseLeague(const FourGame& g) {
    const HWND rules = person_.SettingsDialog(CMD_RULES, g.rulesDialog);
    ASSERT_NE(rules, nullptr);
    // The seats at the plain table showed the styles this dialog sets.
    for (std::size_t s = 0; s < plainStrengths_.size() && s < 3; ++s) {
      const LRESULT entry = SendMessageA(GetDlgItem(rules, g.styleLists[s]), CB_GETCURSEL, 0, 0);
      ASSERT_GE(entry, 0) << "seat " << s + 1;
      EXPECT_EQ(plainStrengths_[s], StyleLabelOfEntry(static_cast<int>(entry))) << "seat " << s + 1;
    }
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, g.modeLeague)));
    for (const auto& [id, value] : {std::pair<int, const char*>{g.leaguePlayers, "8"}, {g.leagueGames, "4"}}) {
      ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(GetDlgItem(rules, id)) != FALSE; }, kTimeoutMs)) << id;
      TypeInto(rules, id, value);
    }
    Shot(std::string(g.name) + "_rules");
    Accept(rules);
  }
  // "Einstellungen > Kartenspiele..." to the game of the button, the running game not saved ("Nein" to the
  // question), until `arrived` holds.
  template <class Condition>
  void ChooseGameNotSaving(int choice, Condition arrived) {
    const HWND dialog = person_.SettingsDialog(CMD_CHOOSE_GAME, IDD_GAME_CHOICE);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, choice)));
    Close(dialog, IDOK);
    ASSERT_TRUE(WaitFor([&] {
      for (HWND d : Look().dialogs)
        if (GetDlgItem(d, IDNO) != nullptr && IsWindowVisible(d)) {
          EXPECT_TRUE(desktop.Close(d, IDNO));
        }
      return arrived();
    })) << "no table of the game chosen";
  }
  // A settings dialog closed with OK, its notes answered.
  void Accept(HWND dialog) {
    ASSERT_TRUE(person_.Accept(dialog)) << "the dialog stays open";
    Settle();
  }

  // What the table asks of the person now, as the journal and the panel say.
  enum class Ask { None, Deal, Answer, Card, TrickAway };
  Ask Asks(const FourGame& g, int lastTurn, std::size_t gameStart, int& button) {
    const std::vector<std::string> journal = Journal();
    const int state = LastTableState(journal, g.name);
    const Turn turn = ParseTurn(LastStartingWith(journal, std::string(g.name) + " turn "));
    std::string asked;
    for (std::size_t i = gameStart; i < journal.size(); ++i)
      if (journal[i].rfind(std::string(g.name) + " asks ", 0) == 0) asked = journal[i];
    auto asking = [&](const char* what) { return asked.rfind(std::string(g.name) + " asks " + what, 0) == 0; };
    button = 0;
    if ((state == 4 || state == 0) && Usable(kDeal)) return Ask::Deal;
    if (state == 3 && Usable(kTrickAway)) return Ask::TrickAway;
    if (state == 3 && turn.number > lastTurn && turn.state == 3) return Ask::Card;
    if (g.choice == kChoiceDoko) {
      // "Gesund", "Weiter", "Nein" where the table lets the person say no, and "Fertig" for a solo it must
      // play.
      if (state == 1 && Usable(kDokoHealthy) && asking("reservation")) button = kDokoHealthy;
      else if ((state == 1 || state == 2) && Usable(kDokoContinue)) button = kDokoContinue;
      else if (state == 2 && (Usable(kDokoYes) || Usable(kDokoNo)) && asking("yes-no"))
        button = Usable(kDokoNo) ? kDokoNo : kDokoYes;
      else if (state == 2 && Usable(kDokoAnswerContinue)) button = kDokoAnswerContinue;
      else if (state == 2 && Usable(kDokoDone)) button = kDokoDone;
    } else {
      // "Nein" to playing, "Weiter", "Nein" to a compulsory solo where the person may, "Gut" to another's
      // game, and a called As with "Fertig" should the person have to call one.
      if (state == 1 && Usable(kSchafPlay) && asking("play")) button = kSchafPass;
      else if ((state == 1 || state == 2) && Usable(kSchafContinue)) button = kSchafContinue;
      else if ((state == 1 || state == 2) && Usable(kSchafSoloContinue)) button = kSchafSoloContinue;
      else if (state == 2 && (Usable(kSchafYes) || Usable(kSchafNo)) && asking("yes-no"))
        button = Usable(kSchafNo) ? kSchafNo : kSchafYes;
      else if (state == 2 && Usable(kSchafDone) && asking("call")) button = -1;
      else if (state == 2 && Usable(kSchafDone) && asking("declare")) button = Usable(kSchafGood) ? kSchafGood : kSchafPass;
    }
    return button != 0 ? Ask::Answer : Ask::None;
  }

  // The own pairing played at the table until its series ends with the final ranking.
  void PlayPairing(const FourGame& g) {
    int lastTurn = ParseTurn(Last(std::string(g.name) + " turn ")).number;
    std::size_t gameStart = Journal().size();
    HWND end = nullptr;
    for (int step = 0; step < 2000 && end == nullptr; ++step) {
      Ask ask = Ask::None;
      int button = 0;
      WaitFor([&] {
        end = Dialog(kEndDialog, 0);
        if (end != nullptr) return true;
        if (AnswerBoxes() || !IsWindowEnabled(Main())) return false;
        ask = Asks(g, lastTurn, gameStart, button);
        return ask != Ask::None;
      });
      if (end != nullptr) break;
      if (ask == Ask::None) Shot(std::string(g.name) + "_nothing_asked");
      ASSERT_NE(ask, Ask::None) << "the table asks nothing; state " << LastTableState(Journal(), g.name);
      switch (ask) {
        case Ask::Deal:
          gameStart = Journal().size();
          if (LastTableState(Journal(), g.name) == 0) Shot(std::string(g.name) + "_pairing_table");
          Press(kDeal);
          WaitFor([&] { return !Usable(kDeal) || Dialog(kEndDialog, 0) != nullptr; }, 5000);
          break;
        case Ask::TrickAway:
          Press(kTrickAway);
          WaitFor([&] { return !Usable(kTrickAway); }, 5000);
          break;
        case Ask::Card: {
          if (!leagueSeatsLooked_) {
            // The league's participants at the table show their playing styles.
            leagueSeatsLooked_ = true;
            for (const std::string& label : SeatStrengths(g)) EXPECT_FALSE(label.empty()) << "a seat without its style";
          }
          const Turn turn = ParseTurn(Last(std::string(g.name) + " turn "));
          const auto legal = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
          ASSERT_NE(legal, turn.cards.end()) << "no legal card in turn " << turn.number;
          if (turn.trick == 2) Shot(std::string(g.name) + "_card_play");
          const int played = turn.number;
          ASSERT_TRUE(desktop.ClickAtUntil(
              OnPanel(legal->x, legal->y), Main(), "the card played",
              [&] {
                return ParseTurn(Last(std::string(g.name) + " turn ")).number > played || Usable(kTrickAway) ||
                       LastTableState(Journal(), g.name) != 3 || !IsWindowEnabled(Main());
              },
              UnixDesktop::Gesture::DoubleClick));
          lastTurn = turn.number;
          break;
        }
        case Ask::Answer:
          if (button == -1) {
            // The called As: the first suit box on offer, then "Fertig".
            for (int box = kSchafKaro; box < kSchafKaro + 4; ++box)
              if (Usable(box)) {
                ASSERT_TRUE(desktop.ClickUntilChecked(Item(box)));
                break;
              }
            button = kSchafDone;
          }
          Press(button);
          WaitFor([&] { return !Usable(button); }, 5000);
          break;
        default:
          break;
      }
      if (HasFatalFailure()) return;
    }
    ASSERT_NE(end, nullptr) << "the pairing did not end";
    Shot(std::string(g.name) + "_pairing_end");
    Close(end, IDOK);
    Settle();
  }

  // The league of the game at its table: its first game day played and changed, its windows looked at.
  // `serverModeOff`: the league switches the server mode on (note 97).
  void PlayGameDay(const FourGame& g, bool serverModeOff) {
    PlainTableStrengths(g);
    if (HasFatalFailure()) return;
    const std::size_t start = Journal().size();
    ChooseLeague(g);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SawBox(FirstWords(ProgramString(kServerModeOnly))), serverModeOff) << "note 97";
    // The own pairing begins at the table: the session told it who sits there.
    ASSERT_TRUE(WaitFor([&] { return !LinesFrom(start, "session table-state").empty(); })) << "no pairing at the table";
    // The day change is refused while the own pairing runs.
    person_.boxes.clear();
    GameMenuFromEnd(g, 3);
    Settle();
    EXPECT_TRUE(SawBox(FirstWords(ProgramString(kNoDayChange)))) << "no 105";
    // Neither the cup's table nor a pairing by hand is offered at a table of four.
    EXPECT_FALSE(CupTableRuns(g)) << "the cup is offered at a table of four";
    EXPECT_FALSE(NextPairingRuns(g)) << "a pairing by hand is offered at a table of four";
    PlayPairing(g);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(LinesFrom(start, "session pairing-end").empty()) << "the pairing was not booked";
    // The table deals nothing of its own before the next game day.
    person_.boxes.clear();
    RECT client{};
    GetClientRect(Panel(), &client);
    // (the table's answer is a box, which disables the main window)
    ASSERT_TRUE(ClickOnTable(client.right / 2, client.bottom / 4, "the table's answer",
                             [&] { return !IsWindowEnabled(Main()); }));
    Settle();
    EXPECT_TRUE(SawBox(FirstWords(ProgramString(kPairingFirst)))) << "a game was dealt after the pairing";
    // Four games booked at the table (a deal everybody passed books nothing).
    FourBooking last;
    ASSERT_TRUE(ParseFourBooking(Last(std::string(g.name) + " booked "), g.name, last));
    EXPECT_EQ(last.entries, 4);

    // The day changes: the other table of day 1 (computer participants only) is simulated, and the own
    // player's next pairing comes to the table.
    person_.boxes.clear();
    const std::size_t beforeChange = Journal().size();
    GameMenuFromEnd(g, 3);
    Settle();
    EXPECT_FALSE(SawBox(FirstWords(ProgramString(kNoDayChange)))) << "105 after the pairing ended";
    EXPECT_TRUE(SawBox(ProgramString(kCurrentDay, {"2", "35"})));
    EXPECT_FALSE(SawBox(FirstWords(ProgramString(kProgramFault))));
    EXPECT_FALSE(LinesFrom(beforeChange, "session table-state").empty()) << "no next pairing at the table";
    EXPECT_TRUE(WaitFor([&] { return LastTableState(Journal(), g.name) == 0 && Usable(kDeal); }))
        << "the next pairing cannot be dealt";
    Shot(std::string(g.name) + "_next_day");

    // The results of day 1: both tables played, each with the places of its four seats.
    WindowMenuEntry(g, 6);
    const HWND results = Dialog(IDD_GAME_DAY_TABLES);
    ASSERT_NE(results, nullptr);
    Settle();
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(results, kDayCombo), "the open list of days", [&] {
      return SendDlgItemMessageA(results, kDayCombo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }));
    ASSERT_TRUE(desktop.Xdo("key Home Return"));
    Settle();
    const std::string day = PaintedWith("paint game-day", "paint game-day 1 entries 2 1:");
    Shot(std::string(g.name) + "_game_day_results");
    EXPECT_EQ(day.rfind("paint game-day 1 entries 2 1:", 0), 0u) << day;
    for (const std::string& entry : {Words(day).at(5), Words(day).at(6)}) {
      std::string places = entry.substr(entry.find(':') + 1);
      std::sort(places.begin(), places.end());
      EXPECT_EQ(places, "0123") << day;
    }
    // The results window closed, the league table: eight rows, every participant booked once.
    PostMessageA(results, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(results) || !IsWindowVisible(results); }));
    WindowMenuEntry(g, 7);
    Settle();
    const std::string league = PaintedWith("paint league-table", "paint league-table rows 8");
    Shot(std::string(g.name) + "_standings");
    ASSERT_EQ(league.rfind("paint league-table rows 8", 0), 0u) << league;
    const std::vector<std::string> rows = Words(league);
    for (std::size_t i = 4; i < rows.size(); ++i) EXPECT_NE(rows[i].find(":1:"), std::string::npos) << rows[i];
    // Each row's "Art", the participant's playing style (participant:pairings:points:style): the person's
    // alone is empty.
    int withoutStyle = 0;
    for (std::size_t i = 4; i < rows.size(); ++i) withoutStyle += rows[i].back() == ':' ? 1 : 0;
    EXPECT_EQ(withoutStyle, 1) << league;
    for (const std::string& line : Journal())
      if (line.rfind("paint", 0) == 0 || line.rfind("session ", 0) == 0 || line.find(" booked ") != std::string::npos)
        std::printf("%s\n", line.c_str());
  }

  PROCESS_INFORMATION info_ = {};
  // A journal of each test's own, kept beside the program.
  std::string journalPath_ = ProgramFolder() + "league_of_four_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::vector<std::string> plainStrengths_;
  bool leagueSeatsLooked_ = false;
};

}  // namespace

TEST_F(LeagueOfFour, ADoppelkopfGameDay) {
  ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko")) << "no Doppelkopf table";
  Settle();
  PlayGameDay(kDoko, true);
}

TEST_F(LeagueOfFour, ASchafkopfGameDayAfterACupOfTheSkatTable) {
  // A cup chosen at the Skat table (two game days).
  const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kSkatRulesCup)));
  TypeInto(rules, kSkatRulesGames, "4");
  TypeInto(rules, kSkatRulesDays, "2");
  Accept(rules);
  if (HasFatalFailure()) return;
  // Schafkopf chosen; the cup's running Skat game is not saved ("Nein" to the question).
  ChooseGameNotSaving(kChoiceSchaf, [&] { return LastTableState(Journal(), "schaf") == 0; });
  if (HasFatalFailure()) return;
  // At the Schafkopf table the cup is not offered: no box, "4 Personen" in the rules, its window disabled,
  // and the table deals on its own.
  person_.boxes.clear();
  Settle();
  EXPECT_TRUE(person_.boxes.empty()) << person_.boxes.front();
  const HWND schafRules = person_.SettingsDialog(CMD_RULES, IDD_SCHAF_RULES);
  ASSERT_NE(schafRules, nullptr);
  EXPECT_EQ(SendMessageA(GetDlgItem(schafRules, IDC_SR_MODE_TABLE), BM_GETCHECK, 0, 0), BST_CHECKED);
  Shot("schaf_rules_in_a_cup");
  Close(schafRules, IDCANCEL);
  EXPECT_FALSE(CupTableRuns(kSchaf)) << "the cup is offered at a table of four";
  EXPECT_FALSE(EntryRuns(MenuKeysOf(kSchaf.suggest, kSchaf.menu).menu, "Up Up Up", CMD_NEXT_GAME_DAY))
      << "a game day is offered without a league";
  ASSERT_TRUE(person_.DealAtTableOfFour("schaf", kDeal));
  EXPECT_TRUE(WaitFor([&] { return LastTableState(Journal(), "schaf") == 1; })) << "the table does not deal";
  Settle();
  EXPECT_TRUE(person_.boxes.empty()) << person_.boxes.front();
  Shot("schaf_in_a_cup");
  // Then a league of Schafkopf (the cup had switched the server mode on).
  PlayGameDay(kSchaf, false);
}


// The title names the mode the table is in: the league while the session runs the table, the plain table
// once a single table is chosen in the rules (the session's mode word still says league), and after a
// switch of game to Skat.
TEST_F(LeagueOfFour, TheTitleNamesTheModeOfTheTableAfterALeagueAndASwitchOfGame) {
  const std::string plainTable = ProgramString(kTitlePlainTable) + " - ";
  const std::string leagueTable = ProgramString(kTitleLeagueTable) + " - ";
  auto title = [&] { return WindowTextOf(Main()); };
  ASSERT_TRUE(person_.ChooseGame(kChoiceSchaf, "schaf")) << "no Schafkopf table";
  Settle();
  const std::size_t start = Journal().size();
  ChooseLeague(kSchaf);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return !LinesFrom(start, "session table-state").empty(); })) << "no pairing at the table";
  EXPECT_TRUE(WaitFor([&] { return title().find(leagueTable + "Schafkopf") != std::string::npos; })) << title();

  // A single table chosen in the rules: the table starts anew on its own.
  const std::size_t beforeRules = Journal().size();
  const HWND rules = person_.SettingsDialog(CMD_RULES, kSchaf.rulesDialog);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kSchaf.modeTable)));
  Accept(rules);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return !LinesFrom(beforeRules, "schaf state 0").empty(); })) << "no new table";
  Settle();
  EXPECT_NE(title().find(plainTable + "Schafkopf ("), std::string::npos) << title();

  // Skat chosen (the running game not saved): a plain table too.
  ChooseGameNotSaving(IDC_CHOICE_SKAT, [&] { return LastTableState(Journal(), "skat") >= 0; });
  if (HasFatalFailure()) return;
  Settle();
  EXPECT_NE(title().find(plainTable + "Skat ("), std::string::npos) << title();
}
