// Plays Doppelkopf at the program as a person would, with xdotool on the virtual display: switches to the
// plain table in the display settings, to Doppelkopf in the game choice and turns the poverty on in the
// rules; then plays whole games. At the larger screen class by mouse: a deal in which the human takes a
// computer's poverty and gives cards back, a chosen solo, cards by drag and by double click, Re from the menu
// and a further level with F5, each trick taken away, the result panel, the next deal. At the medium class:
// the same poverty, a game by the keyboard alone and a solo without nines. And a deal in which the human
// holds both Kreuz Damen and plays the marriage, after which a seat's information box, opened at the result
// panel, closes with the next deal.
// After every game the score list that the program's journal reports is checked against the values of the
// game, and the last trick, score sheet, statistics and hints windows are opened (the hints three times in a
// game: each opening keeps the first one's size, with its Ok button inside). Screenshots of the
// questions, the solo list, the exchange, the card play, a completed trick and the result panel go to
// doko_play_<class>_<step>.png beside this program.
//
// The deals come from TISCHRUND_SEED: each seed below was chosen for what its first deal holds.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
// The first deal: a computer seat is poor in trumps and the human is asked before any other seat takes.
constexpr char kPovertySeed[] = "142";
// The first deal: the human holds both Kreuz Damen.
constexpr char kKreuzDamenSeed[] = "25";

UnixDesktop desktop("doko_play_done_", kTimeoutMs, kPollMs);

// The Doppelkopf panel's controls.
constexpr int kContinue = 100, kHealthy = 101, kReservation = 102, kDone = 109;
constexpr int kAnswerContinue = 110, kNo = 111, kYes = 112, kTrickAway = 115, kDeal = 116, kSoloList = 117;
constexpr int kPhasePoverty = 32;
// The game choice's Doppelkopf.
constexpr int kChoiceDoko = 1122;
// The Doppelkopf rules dialog.
constexpr int kRulesWithoutNines = 202, kRulesPoverty = 212;
// Its style lists of seats 1 to 3, and the places of three styles of the V4 build in them: "Vierer 3:
// Leichtsinnig (P-LA.)", "Vierer 3: Normal (P-LA.)" and "Vierer 3: Vorsichtig (P-LA.)" (player codes 36 to
// 38).
constexpr int kRulesStyleLists[3] = {233, 235, 237};
constexpr int kV4Styles[3] = {28, 29, 30};
// The card-play hints: the seat list and the reason.
constexpr int kHintSeat = 201, kHintReason = 204;
// The reservations of list 2700 that the games choose: "Damensolo" and "Hochzeit".
constexpr int kQueenSolo = 2706, kMarriage = 2702;
// The Kreuz Dame's code (suit 3, rank 5).
constexpr int kKreuzDame = 29;

using Booking = FourBooking;

// A deal as the journal reports it: "doko deal dealer D seat0 c ... seat1 c ...".
struct DealSeen {
  int dealer = -1;
  std::vector<int> seats[4];
};
DealSeen ParseDeal(const std::string& line) {
  DealSeen deal;
  const std::vector<std::string> w = Words(line);
  int seat = -1;
  for (std::size_t i = 2; i < w.size(); ++i) {
    if (w[i] == "dealer" && i + 1 < w.size()) {
      deal.dealer = std::stoi(w[++i]);
    } else if (w[i].rfind("seat", 0) == 0) {
      seat = std::stoi(w[i].substr(4));
    } else if (seat >= 0 && seat < 4) {
      deal.seats[seat].push_back(std::stoi(w[i]));
    }
  }
  return deal;
}
// Trumps of the normal game: every Karo, Dame and Bube, and the Herz 10.
int Trumps(const std::vector<int>& cards) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](int c) {
    const int suit = (c - 1) / 8, rank = c & 7;
    return suit == 0 || rank == 4 || rank == 5 || (suit == 1 && rank == 7);
  }));
}

// The places of the poverty exchange as the journal reports them: "doko exchange picked N of C p:card:x,y:allowed ...".
struct Exchange {
  int picked = 0, count = 0;
  std::vector<HandCard> places;
};
Exchange ParseExchange(const std::string& line) {
  Exchange e;
  const std::vector<std::string> w = Words(line);
  if (w.size() < 6 || w[1] != "exchange") return e;
  e.picked = std::stoi(w[3]);
  e.count = std::stoi(w[5]);
  for (std::size_t i = 6; i < w.size(); ++i) {
    HandCard c;
    int allowed = 0;
    if (std::sscanf(w[i].c_str(), "%d:%d:%d,%d:%d", &c.position, &c.card, &c.x, &c.y, &allowed) != 5) continue;
    c.legal = allowed != 0;
    e.places.push_back(c);
  }
  return e;
}

// How a game is played.
struct Plan {
  bool byKeys = false;
  bool reserve = false;          // "Vorbehalt", then `solo` from the list
  int solo = 0;                  // the solo's text, by its string (list 2700)
  bool takePoverty = false;      // "Ja" to a computer's poverty
  bool announce = false;         // Re or Kontra from the menu, then the next level with F5
  bool hints = false;            // the card-play hints window opened in the third trick
  bool reasons = false;          // the computer seats' reasons read from the hints in the third trick
};

class DokoPlay : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& box : person_.boxes) std::printf("box: %s\n", box.c_str());
    EndProgram(info_);
  }

  // The program with the seed, at the plain table with short pauses and the screen class, at Doppelkopf
  // with the poverty on.
  void Start(const char* seed, bool medium) {
    screenClass_ = medium ? "medium" : "large";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", seed}}));
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.medium = medium, .withoutFilms = true}));
    ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko")) << "no Doppelkopf table";
    Rules(true, false);
  }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }

  ProcessWindows Look() { return LookAtWindows(info_.dwProcessId); }
  HWND Main() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  HWND Dialog(int dialogId) { return person_.Dialog(dialogId); }
  // An item of the Doppelkopf menu bar by its keys.
  void MenuItem(int command) {
    const MenuKeys keys = MenuKeysOf(command, "Dokomenu");
    ASSERT_FALSE(keys.item.empty()) << command;
    ASSERT_TRUE(TableKeys("key " + keys.menu));
    ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "no menu after " << keys.menu;
    ASSERT_TRUE(desktop.Xdo("key " + keys.item));
  }
  // The boxes that the game puts up (a note, a question): answered by a click on their first button.
  bool AnswerBoxes() { return person_.AnswerBoxes(); }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string Last(const std::string& prefix) { return LastStartingWith(Journal(), prefix); }
  std::string NewLine(const std::string& prefix, std::size_t after, DWORD timeout = kTimeoutMs) {
    return person_.NewLine(prefix, after, timeout);
  }
  int State() { return LastTableState(Journal(), "doko"); }
  Turn LastTurn() { return ParseTurn(Last("doko turn ")); }
  std::vector<Booking> Bookings() {
    std::vector<Booking> bookings;
    for (const std::string& line : Journal()) {
      Booking b;
      if (ParseFourBooking(line, "doko", b)) bookings.push_back(b);
    }
    return bookings;
  }

  void Shot(const std::string& step) {
    const std::string name = "doko_play_" + screenClass_ + "_" + step + ".png";
    if (!shots_.insert(name).second) return;
    Sleep(300);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)); }
  void Press(int id) { ASSERT_TRUE(person_.Press(id)); }
  // At the plain table a click anywhere deals.
  void DealByClick() {
    const std::size_t before = Journal().size();
    RECT client{};
    GetClientRect(Panel(), &client);
    ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(client.right / 2, client.bottom / 4), Main(), "the deal",
                                     [&] { return !NewLine("doko deal ", before, 0).empty(); }));
  }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  bool TableKeys(const std::string& keys) { return person_.TableKeys(keys); }
  // A panel button by a click, or by its key (of the table's key settings' start table, in the program's
  // language).
  void Answer(int id, const Plan& plan, const char* key) {
    if (plan.byKeys) {
      ASSERT_TRUE(TableKeys(std::string("key ") + key));
    } else {
      Press(id);
    }
    WaitFor([&] { return !Usable(Item(id)); }, 5000);
  }

  // "Einstellungen > Spielweise...": the poverty and the game without nines as given.
  void Rules(bool poverty, bool withoutNines) {
    const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_DOKO_RULES);
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kRulesPoverty), poverty));
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(rules, kRulesWithoutNines), withoutNines));
    Close(rules, IDOK);
    AnswerBoxes();
  }

  // What the table asks of the human now.
  enum class Ask { None, Reservation, Continue, YesNo, AnswerContinue, Choice, Exchange, Card, TrickAway, Deal };
  Ask Asks(int lastTurn, std::size_t gameStart) {
    const std::vector<std::string> journal = Journal();
    const int state = LastTableState(journal, "doko");
    const Turn turn = ParseTurn(LastStartingWith(journal, "doko turn "));
    // The questions count once the seats before the human have answered.
    std::string asked;
    for (std::size_t i = gameStart; i < journal.size(); ++i)
      if (journal[i].rfind("doko asks ", 0) == 0) asked = journal[i];
    auto usable = [this](int id) { return Usable(Item(id)); };
    if ((state == 4 || state == 0) && usable(kDeal)) return Ask::Deal;
    if (state == 1 && usable(kHealthy) && asked.rfind("doko asks reservation", 0) == 0) return Ask::Reservation;
    if ((state == 1 || state == 2) && usable(kContinue)) return Ask::Continue;
    if (state == 2 && (usable(kYes) || usable(kNo)) && asked.rfind("doko asks yes-no", 0) == 0) return Ask::YesNo;
    if ((state == 2 || state == 6) && usable(kAnswerContinue)) return Ask::AnswerContinue;
    if (state == 2 && usable(kDone)) return Ask::Choice;
    if (state == 6) return Ask::Exchange;
    if (state == 3 && usable(kTrickAway)) return Ask::TrickAway;
    if (state == 3 && turn.number > lastTurn && turn.state == 3) return Ask::Card;
    return Ask::None;
  }
  Ask WaitForQuestion(int lastTurn, std::size_t gameStart) {
    Ask ask = Ask::None;
    WaitFor([&] {
      if (AnswerBoxes() || !IsWindowEnabled(Main())) return false;
      ask = Asks(lastTurn, gameStart);
      return ask != Ask::None;
    });
    return ask;
  }

  // A legal card of the turn: by keys (Right from before the first card, then Return), by double click, or
  // dragged onto the trick place.
  void PlayCard(const Turn& turn, const Plan& plan, bool drag) {
    int index = 0;
    const HandCard* legal = nullptr;
    for (const HandCard& c : turn.cards) {
      ++index;
      if (c.legal) {
        legal = &c;
        break;
      }
    }
    ASSERT_NE(legal, nullptr) << "no legal card in turn " << turn.number;
    if (plan.byKeys) {
      for (int i = 0; i < index; ++i) ASSERT_TRUE(TableKeys("key Right"));
      ASSERT_TRUE(TableKeys("key Return"));
      return;
    }
    const POINT at = OnPanel(legal->x, legal->y);
    // The trick place of the human lies above the hand, in the middle of the table.
    RECT client{};
    GetClientRect(Panel(), &client);
    const POINT to = OnPanel(client.right / 2, legal->y - 180);
    ASSERT_TRUE(desktop.ClickAtUntil(
        at, Main(), "the card played",
        [&] {
          return LastTurn().number > turn.number || State() != 3 || Usable(Item(kTrickAway)) ||
                 !IsWindowEnabled(Main());
        },
        drag ? UnixDesktop::Gesture::Drag : UnixDesktop::Gesture::DoubleClick, to));
  }

  // The solo of the plan from the list (opened with the mouse, the entry chosen with the keys, or stepped
  // with "+" alone), then "Fertig".
  void ChooseSolo(const Plan& plan) {
    const HWND list = Item(kSoloList);
    ASSERT_NE(plan.solo, 0) << "the plan names no solo";
    const std::string solo = ProgramString(plan.solo);
    const LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(solo.c_str()));
    ASSERT_NE(index, CB_ERR) << solo << " is not in the list";
    const LRESULT now = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (plan.byKeys) {
      for (LRESULT i = now; i < index; ++i) ASSERT_TRUE(TableKeys("key plus"));
    } else {
      RECT r{};
      GetWindowRect(list, &r);
      ASSERT_TRUE(desktop.ClickAtUntil({(r.left + r.right) / 2, r.top + 8}, Main(), "the open list",
                                       [&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
      ASSERT_TRUE(desktop.Xdo("key Home"));
      for (LRESULT i = 0; i < index; ++i) ASSERT_TRUE(desktop.Xdo("key Down"));
      ASSERT_TRUE(desktop.Xdo("key Return"));
    }
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, CB_GETCURSEL, 0, 0) == index; }, kTimeoutMs)) << solo;
    Shot("solo_list");
    Answer(kDone, plan, InLanguage("f", "o"));
  }

  // The poverty's cards given back: each pick the first place the table allows, by a click.
  void GiveBack(std::size_t gameStart) {
    Shot("exchange");
    for (int step = 0; step < 6; ++step) {
      const std::size_t before = Journal().size();
      const Exchange e = ParseExchange(NewLine("doko exchange ", gameStart));
      ASSERT_GT(e.count, 0);
      if (e.picked == e.count) break;
      const auto allowed = std::find_if(e.places.begin(), e.places.end(), [](const HandCard& c) { return c.legal; });
      ASSERT_NE(allowed, e.places.end()) << "no card may be given back";
      ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(allowed->x, allowed->y), Main(), "the pick taken",
                                       [&] { return !NewLine("doko exchange ", before, 0).empty(); }));
      gameStart = before;
    }
    Shot("exchange_done");
  }

  // Re or Kontra from the "Ansagen" menu, by the human's party, once per game; later the next level with F5.
  void Announce() {
    if (announced_ == 0) {
      for (int command : {CMD_DOKO_RE, CMD_DOKO_KONTRA}) {
        const std::size_t before = Journal().size();
        ASSERT_NO_FATAL_FAILURE(MenuItem(command));
        if (!NewLine("command 130", before, 1500).empty()) break;
        // A disabled item leaves the menu open: Escape closes the popup, the next one the menu bar. (Escape at
        // the table itself would be the panic key.)
        ASSERT_TRUE(desktop.Xdo("key Escape Escape"));
      }
      Shot("announced");
    } else {
      ASSERT_TRUE(TableKeys("key F5"));
      Shot("announced_f5");
    }
    ++announced_;
  }

  // One game from the deal to the result panel.
  void PlayGame(const Plan& plan) {
    SCOPED_TRACE("game " + std::to_string(games_ + 1) + (plan.byKeys ? " by keys" : " by mouse"));
    int lastTurn = LastTurn().number;
    const std::size_t booked = Bookings().size();
    const std::size_t gameStart = Journal().size();
    announced_ = 0;
    if (plan.byKeys) {
      ASSERT_TRUE(TableKeys("key Return"));
    } else if (State() == 0) {
      DealByClick();
    } else {
      Press(kDeal);
    }
    bool drag = false;
    bool tookPoverty = false;
    for (int step = 0; step < 200; ++step) {
      const Ask ask = WaitForQuestion(lastTurn, gameStart);
      if (ask == Ask::None) Shot("nothing_asked");
      ASSERT_NE(ask, Ask::None) << "the table asks nothing; state " << State();
      if (ask == Ask::Deal && Bookings().size() > booked) break;
      switch (ask) {
        case Ask::Reservation:
          Shot("reservation_" + std::to_string(games_ + 1));
          Answer(plan.reserve ? kReservation : kHealthy, plan,
                 plan.reserve ? InLanguage("v", "r") : InLanguage("g", "h"));
          break;
        case Ask::Continue:
          Answer(kContinue, plan, InLanguage("w", "c"));
          break;
        case Ask::YesNo: {
          Shot("question");
          const bool poverty = Last("doko asks ").find(" phase " + std::to_string(kPhasePoverty)) != std::string::npos;
          const bool yes = (poverty && plan.takePoverty) || !Usable(Item(kNo));
          tookPoverty = tookPoverty || (poverty && yes);
          Answer(yes ? kYes : kNo, plan, yes ? InLanguage("j", "y") : "n");
          break;
        }
        case Ask::AnswerContinue:
          Answer(kAnswerContinue, plan, InLanguage("w", "c"));
          break;
        case Ask::Choice:
          ChooseSolo(plan);
          break;
        case Ask::Exchange:
          GiveBack(gameStart);
          break;
        case Ask::Card: {
          const Turn turn = LastTurn();
          Shot(turn.trick <= 1 ? "card_play" : "card_play_later");
          if (plan.announce && announced_ < 2 && turn.trick >= 2) Announce();
          if (plan.hints && turn.trick == 3) OpenHints();
          if (plan.reasons && turn.trick == 3) ReadBuildReasons();
          PlayCard(turn, plan, drag);
          drag = !drag;
          lastTurn = turn.number;
          break;
        }
        case Ask::TrickAway:
          Shot("completed_trick");
          Answer(kTrickAway, plan, "Return");
          break;
        default:
          break;
      }
      if (HasFatalFailure()) return;
    }
    ASSERT_GT(Bookings().size(), booked) << "the game was not booked";
    if (plan.takePoverty) {
      EXPECT_TRUE(tookPoverty) << "the human was not asked to take the poverty";
    }
    Shot(plan.byKeys ? "result_keys" : "result");
    ++games_;
    CheckBooking();
  }

  // The score list after each game: one entry more, the totals are the entries added up, and the seats'
  // values are the game's value for the winners and against the losers (three times for a lone seat).
  void CheckBooking() {
    const std::vector<Booking> bookings = Bookings();
    ASSERT_FALSE(bookings.empty());
    const Booking& b = bookings.back();
    EXPECT_EQ(b.entries, static_cast<int>(bookings.size()));
    int winners = 0;
    for (int w : b.winners) winners += w >= 0 ? 1 : 0;
    for (int s = 0; s < 4; ++s) {
      const bool won = std::find(b.winners, b.winners + 3, s) != b.winners + 3;
      const int factor = (winners == 1 && won) || (winners == 3 && !won) ? 3 : 1;
      EXPECT_EQ(b.last[s], (won ? 1 : -1) * factor * b.value) << "seat " << s << " kind " << b.kind;
      const int before = bookings.size() > 1 ? bookings[bookings.size() - 2].totals[s] : 0;
      EXPECT_EQ(b.totals[s], before + b.last[s]) << "seat " << s;
    }
  }

  // The card-play hints from the "Fenster" menu during card play, three times: every opening is as large
  // as the first (each after the first takes the place and size the last one left), with its Ok button
  // whole inside it; closed again each time.
  void OpenHints() {
    SIZE first{};
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE("opening " + std::to_string(opening));
      ASSERT_NO_FATAL_FAILURE(MenuItem(CMD_DOKO_CARD_HINTS));
      const HWND hints = Dialog(IDD_CARD_PLAY_HINTS);
      ASSERT_NE(hints, nullptr) << "no card-play hints";
      RECT outer{}, client{}, ok{};
      ASSERT_TRUE(GetWindowRect(hints, &outer) && GetClientRect(hints, &client) &&
                  GetWindowRect(GetDlgItem(hints, IDOK), &ok));
      const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
      if (opening == 1) first = size;
      EXPECT_EQ(size.cx, first.cx);
      EXPECT_EQ(size.cy, first.cy);
      POINT okTopLeft{ok.left, ok.top}, okBottomRight{ok.right, ok.bottom};
      ScreenToClient(hints, &okTopLeft);
      ScreenToClient(hints, &okBottomRight);
      EXPECT_TRUE(okTopLeft.x >= 0 && okTopLeft.y >= 0 && okBottomRight.x <= client.right &&
                  okBottomRight.y <= client.bottom)
          << "the Ok button (" << okTopLeft.x << "," << okTopLeft.y << ")-(" << okBottomRight.x << ","
          << okBottomRight.y << ") leaves the window's " << client.right << " x " << client.bottom;
      if (opening != 2) Shot(opening == 1 ? "hints" : "hints_again");
      PostMessageA(hints, WM_CLOSE, 0, 0);
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(hints) || !IsWindowVisible(hints); }));
    }
  }

  // The information windows from the "Fenster" menu after a game: the score sheet with every booked game,
  // the last trick and the statistics.
  void OpenWindows() {
    std::size_t before = Journal().size();
    ASSERT_TRUE(TableKeys("key ctrl+4"));
    const Booking b = Bookings().back();
    EXPECT_EQ(NewLine("paint score-sheet", before), "paint score-sheet entries " + std::to_string(b.entries));
    Shot("score_sheet");
    // The last trick of the game, a card at every seat's place and its leader marked.
    before = Journal().size();
    ASSERT_TRUE(TableKeys("key ctrl+2"));
    const std::vector<std::string> trick = Words(NewLine("paint last-trick", before));
    ASSERT_EQ(trick.size(), 8u);
    for (int s = 0; s < 4; ++s) EXPECT_NE(trick[2 + s], "0") << "seat " << s << " of the last trick is blank";
    EXPECT_NE(trick[7], "-1") << "the last trick has no leader";
    Shot("last_trick");
    ASSERT_NO_FATAL_FAILURE(MenuItem(CMD_DOKO_STATISTICS));
    const HWND statistics = Dialog(IDD_FOUR_STATISTICS);
    ASSERT_NE(statistics, nullptr) << "no statistics";
    Shot("statistics");
    Close(statistics, IDOK);
  }

  // "Einstellungen > Spielweise...": the three computer seats' playing styles by their places in the lists,
  // chosen by mouse and keys.
  void Styles(const int (&entries)[3]) {
    const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_DOKO_RULES);
    ASSERT_NE(rules, nullptr);
    for (int i = 0; i < 3; ++i) {
      const HWND list = GetDlgItem(rules, kRulesStyleLists[i]);
      ASSERT_TRUE(person_.ChooseListEntry(rules, kRulesStyleLists[i], entries[i])) << i;
      ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, CB_GETCURSEL, 0, 0) == entries[i]; }, kTimeoutMs)) << i;
    }
    Shot("styles");
    Close(rules, IDOK);
    AnswerBoxes();
  }

  // The card-play hints during card play: for each computer seat the card of a finished trick with the
  // reason that the engine which chose it gave, never the sentence of a card the engine was only told of.
  void ReadBuildReasons() {
    const std::map<std::string, int> codes = MoveReasonCodesBySentence();
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(kMoveReasonCodes));
    ASSERT_NO_FATAL_FAILURE(MenuItem(CMD_DOKO_CARD_HINTS));
    const HWND hints = Dialog(IDD_CARD_PLAY_HINTS);
    ASSERT_NE(hints, nullptr) << "no card-play hints";
    for (int seat = 1; seat < 4; ++seat) {
      SCOPED_TRACE("seat " + std::to_string(seat));
      const std::size_t before = Journal().size();
      ASSERT_TRUE(person_.ChooseListEntry(hints, kHintSeat, seat));
      const std::string hint = NewLine("hint " + std::to_string(seat), before);
      ASSERT_FALSE(hint.empty());
      const std::string reason = AskedTextOf(GetDlgItem(hints, kHintReason), SMTO_ABORTIFHUNG, 5000);
      const auto code = codes.find(reason);
      ASSERT_NE(code, codes.end()) << "\"" << reason << "\" (" << hint << ")";
      EXPECT_NE(code->second, kToldCardReason) << hint;
      reasons_.push_back(code->second);
      Shot("reasons_" + std::to_string(seat));
    }
    PostMessageA(hints, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hints) || !IsWindowVisible(hints); }));
  }

  PROCESS_INFORMATION info_{};
  std::string journalPath_ = ProgramFolder() + "doko_play_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::string screenClass_ = "large";
  std::set<std::string> shots_;
  int games_ = 0;
  int announced_ = 0;
  std::vector<int> reasons_;
};

TEST_F(DokoPlay, ByMouseAtTheLargerClassAPovertyTakenAChosenSoloAndAnnouncements) {
  Start(kPovertySeed, false);
  if (HasFatalFailure()) return;
  Shot("table");
  Plan poverty;
  poverty.takePoverty = true;
  poverty.announce = true;
  PlayGame(poverty);
  if (HasFatalFailure()) return;
  Plan solo;
  solo.reserve = true;
  solo.solo = kQueenSolo;
  solo.hints = true;
  PlayGame(solo);
  if (HasFatalFailure()) return;
  OpenWindows();
}

TEST_F(DokoPlay, AtTheMediumClassAPovertyTakenAGameByKeysAndOneWithoutNines) {
  Start(kPovertySeed, true);
  if (HasFatalFailure()) return;
  Plan poverty;
  poverty.takePoverty = true;
  PlayGame(poverty);
  if (HasFatalFailure()) return;
  Plan keys;
  keys.byKeys = true;
  PlayGame(keys);
  if (HasFatalFailure()) return;
  Rules(true, true);
  Plan withoutNines;
  withoutNines.reserve = true;
  withoutNines.solo = kQueenSolo;
  PlayGame(withoutNines);
  if (HasFatalFailure()) return;
  EXPECT_EQ(ParseDeal(Last("doko deal ")).seats[0].size(), 10u);
  OpenWindows();
}

TEST_F(DokoPlay, BothKreuzDamenMakeAMarriage) {
  Start(kKreuzDamenSeed, false);
  if (HasFatalFailure()) return;
  screenClass_ = "large_marriage";
  Plan marriage;
  marriage.reserve = true;
  marriage.solo = kMarriage;
  PlayGame(marriage);
  if (HasFatalFailure()) return;
  const DealSeen dealt = ParseDeal(Last("doko deal "));
  EXPECT_EQ(std::count(dealt.seats[0].begin(), dealt.seats[0].end(), kKreuzDame), 2) << "the seed's deal changed";
  const std::vector<Booking> bookings = Bookings();
  ASSERT_FALSE(bookings.empty());
  EXPECT_EQ(bookings.back().kind & 0x2000, 0x2000) << "no marriage was booked";
  // At the result panel a click on the left seat's place opens its information box; the next deal closes
  // it, so that it stays over no question.
  const std::size_t before = Journal().size();
  ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(80, 150), Main(), "the information box",
                                   [&] { return !NewLine("doko state 4 info-box 1", before, 0).empty(); }));
  Shot("info_box");
  const std::size_t redeal = Journal().size();
  Press(kDeal);
  const std::string next = NewLine("doko state 1", redeal);
  ASSERT_FALSE(next.empty()) << "no new deal";
  EXPECT_EQ(next.find("info-box"), std::string::npos) << next;
  Shot("info_box_closed");
}

// The V4 build at the three computer seats: a game to the score, and the hints show each seat's card with
// the reason the build's engine gave it.
TEST_F(DokoPlay, AgainstThreeSeatsOfTheV4BuildAGameToTheScore) {
  Start(kPovertySeed, false);
  if (HasFatalFailure()) return;
  screenClass_ = "large_v4";
  Styles(kV4Styles);
  if (HasFatalFailure()) return;
  Plan plan;
  plan.reasons = true;
  PlayGame(plan);
  if (HasFatalFailure()) return;
  EXPECT_EQ(reasons_.size(), 3u) << "the game ended before the third trick";
  OpenWindows();
}

// Screenshots of the seats' talk bubbles beside their answers to the reservation question, with the films
// on, at both screen classes (doko_play_<class>_talk_<n>.png): to look at; the film set's test holds where
// the bubbles stand.
TEST_F(DokoPlay, DISABLED_TalkBubblesBesideTheAnswers) {
  for (const bool medium : {false, true}) {
    screenClass_ = medium ? "medium" : "large";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kPovertySeed}}));
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.medium = medium}));
    ASSERT_TRUE(person_.ChooseGame(kChoiceDoko, "doko"));
    DealByClick();
    bool answered = false;
    for (int shot = 0; shot < 24; ++shot) {
      Sleep(250);
      EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + "doko_play_" + screenClass_ + "_talk_" + std::to_string(shot) +
                                      ".png"));
      if (!answered && Usable(Item(kHealthy))) {
        Press(kHealthy);
        answered = true;
      }
    }
    EndProgram(info_, 5000);
  }
}

// Finds seeds for the tests above: DOKO_SEEDS="from to" prints what the first deal of each seed holds.
TEST_F(DokoPlay, DISABLED_FirstDealsOfSeeds) {
  const char* range = std::getenv("DOKO_SEEDS");
  int from = 1, to = 20;
  if (range != nullptr) std::sscanf(range, "%d %d", &from, &to);
  for (int seed = from; seed <= to; ++seed) {
    Start(std::to_string(seed).c_str(), false);
    if (HasFatalFailure()) return;
    DealByClick();
    const std::string line = NewLine("doko deal ", 0);
    const DealSeen deal = ParseDeal(line);
    std::printf("seed %d dealer %d trumps %d %d %d %d kreuzdamen %d\n", seed, deal.dealer, Trumps(deal.seats[0]),
                Trumps(deal.seats[1]), Trumps(deal.seats[2]), Trumps(deal.seats[3]),
                static_cast<int>(std::count(deal.seats[0].begin(), deal.seats[0].end(), kKreuzDame)));
    std::fflush(stdout);
    EndProgram(info_, 5000);
  }
}

}  // namespace
