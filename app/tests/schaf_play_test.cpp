// Plays Schafkopf at the program as a person would, with xdotool on the virtual display: switches to the
// plain table in the display settings, looks at the rules dialogs of Doppelkopf and Schafkopf, chooses
// Schafkopf and its partnership rule, then plays whole games by mouse: "Ich spiele" with a Rufspiel from the
// game list and the called As chosen with the suit boxes and "Fertig", a Wenz ("Bubensolo") from the list,
// "Nein" to everything (the seed's last deal is passed by all: a Ramsch), with two partner cards a Farbsolo
// with its suit box, with fixed partners the short deck; cards by double click and by drag, one card the
// table refuses with its alert read, each trick taken away, the result panel, the next deal. After every game
// the score list that the program's journal reports is checked against the game's values, and the last
// trick, score sheet and hints windows are opened. Screenshots of the questions, the called As, the game
// list, card play, a completed trick, the result panel and the six rules dialogs go to
// schaf_play_<class>_<step>.png beside this program. (The Stock and "Gut" are played through the view in
// the native tests, tables/schaf/tests.)
//
// The deals come from TISCHRUND_SEED.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"
#include "resources/fourplayer_dialog_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("schaf_play_done_", kTimeoutMs, kPollMs);

// The Schafkopf panel's controls.
constexpr int kPlay = 130, kPass = 131, kGood = 133, kKaro = 135, kGameList = 139, kDone = 140;
constexpr int kContinue = 141, kSoloContinue = 142, kYes = 143, kNo = 144, kStock = 145;
constexpr int kTrickAway = 115, kDeal = 116;
// The rules dialogs: Doppelkopf's extras and conventions, Schafkopf's partnership, all-passed, Stock and short
// deck, tariffs and extras.
constexpr int kDokoExtras = 240, kDokoConventions = 260;
constexpr int kSchafFixed = 223, kSchafTwoCards = 224, kSchafCalling = 225;
constexpr int kSchafAllRedeal = 200, kSchafAllRamsch = 202, kSchafStockRule = 204, kSchafShortDeck = 236;
constexpr int kSchafTariffs = 205, kSchafMore = 211;
constexpr int kChoiceDoko = 1122, kChoiceSchaf = 1123;
// The games of list 2750 that the plans declare: "Rufspiel (mit Partner)", "Farbsolo", "Bubensolo".
constexpr int kCallingGame = 2752, kSuitSolo = 2765, kJackSolo = 2766;
constexpr int kGermanDeckGameOffset = 30;

using Booking = FourBooking;

// How a game is played.
struct Plan {
  bool play = false;           // "Ich spiele"
  bool stock = false;          // "Stock" where the table offers it, else "Nein"
  int game = 0;                // the entry of the game list to declare, by its string (list 2750); "Gut" or
                               // "Nein" when it is missing
  bool refuseOne = false;      // one card the table refuses, its alert read
  bool hints = false;          // the card-play hints window opened in the third trick
};

class SchafPlay : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& box : person_.boxes) std::printf("box: %s\n", box.c_str());
    EndProgram(info_);
  }

  void Start(const char* seed, bool medium) {
    screenClass_ = medium ? "medium" : "large";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", seed}}));
    ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
    ASSERT_TRUE(person_.ChoosePlainTable({.medium = medium, .withoutFilms = true}));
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
  // The boxes that the game puts up: answered by a click on their first button, their text kept.
  bool AnswerBoxes() { return person_.AnswerBoxes(); }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string Last(const std::string& prefix) { return LastStartingWith(Journal(), prefix); }
  int State() { return LastTableState(Journal(), "schaf"); }
  Turn LastTurn() { return ParseTurn(Last("schaf turn ")); }
  std::vector<Booking> Bookings() {
    std::vector<Booking> bookings;
    for (const std::string& line : Journal()) {
      Booking b;
      if (ParseFourBooking(line, "schaf", b)) bookings.push_back(b);
    }
    return bookings;
  }
  std::string NewLine(const std::string& prefix, std::size_t after, DWORD timeout = kTimeoutMs) {
    return person_.NewLine(prefix, after, timeout);
  }

  void Shot(const std::string& step) {
    const std::string name = "schaf_play_" + screenClass_ + "_" + step + ".png";
    if (!shots_.insert(name).second) return;
    Sleep(300);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }
  HWND SettingsDialog(int command, int dialogId) { return person_.SettingsDialog(command, dialogId); }
  void Close(HWND dialog, int id) { ASSERT_TRUE(desktop.Close(dialog, id)) << WindowTextOf(dialog) << " " << id; }
  // An option button or check box of a dialog clicked until it shows the mark wanted.
  void Mark(HWND dialog, int id, bool on = true) {
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, id), on)) << WindowTextOf(dialog) << " " << id;
  }
  void Press(int id) {
    ASSERT_TRUE(person_.Press(id));
    WaitFor([&] { return !Usable(Item(id)) || !IsWindowVisible(Item(id)); }, 5000);
  }
  // The card the table asked for in turn `turn`, taken (or a box it brought).
  bool CardTaken(int turn) {
    return LastTurn().number > turn || Usable(Item(kTrickAway)) || State() != 3 || !IsWindowEnabled(Main());
  }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  bool TableKeys(const std::string& keys) { return person_.TableKeys(keys); }

  // "Einstellungen > Kartenspiele...": the game given.
  void ToGame(int choice, const char* prefix) { ASSERT_TRUE(person_.ChooseGame(choice, prefix)) << prefix; }
  // A rules dialog's sub-dialog opened by its button, shot and closed with Abbrechen.
  // A sub-dialog looked at and cancelled; with `tick` those boxes are checked and the dialog is closed with OK.
  void SubDialog(HWND owner, int button, int dialogId, const std::string& step, std::vector<int> tick = {}) {
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(owner, button), "the dialog " + std::to_string(dialogId),
                                   [&] { return person_.Dialog(dialogId, 0) != nullptr; }));
    const HWND dialog = Dialog(dialogId);
    ASSERT_NE(dialog, nullptr) << dialogId;
    Shot(step);
    for (int box : tick) Mark(dialog, box);
    Close(dialog, tick.empty() ? IDCANCEL : IDOK);
  }
  // The Doppelkopf rules dialog with its extras and conventions, looked at and cancelled.
  void LookAtDokoRules() {
    ToGame(kChoiceDoko, "doko");
    const HWND rules = SettingsDialog(CMD_RULES, IDD_DOKO_RULES);
    ASSERT_NE(rules, nullptr);
    Shot("doko_rules");
    SubDialog(rules, kDokoExtras, IDD_DOKO_EXTRAS, "doko_extras");
    SubDialog(rules, kDokoConventions, IDD_DOKO_CONVENTIONS, "doko_conventions");
    Close(rules, IDCANCEL);
  }
  // "Einstellungen > Spielweise..." at Schafkopf: the partnership rule, what happens when all pass, the
  // Stock and the short deck; the tariffs and extras looked at on the way.
  void SchafRules(int partnership, int allPassed, bool stock, bool shortDeck, bool look) {
    const HWND rules = SettingsDialog(CMD_RULES, IDD_SCHAF_RULES);
    ASSERT_NE(rules, nullptr);
    Mark(rules, partnership);
    Mark(rules, allPassed);
    Mark(rules, kSchafStockRule, stock);
    Mark(rules, kSchafShortDeck, shortDeck);
    // The German program's other rules, so that a seed deals the same games in both programs: Herz is trump
    // and the calling game knows Kontra to Resupra.
    Mark(rules, IDC_SR_TRUMP_HERZ);
    if (partnership == kSchafCalling) {
      Mark(rules, IDC_SR_KONTRA_RE);
      Mark(rules, IDC_SR_SUP_RESUP);
    }
    if (look) {
      Shot("schaf_rules");
      SubDialog(rules, kSchafTariffs, IDD_SCHAF_TARIFFS, "schaf_tariffs");
      SubDialog(rules, kSchafMore, IDD_SCHAF_EXTRAS, "schaf_extras");
    }
    Close(rules, IDOK);
    AnswerBoxes();
  }

  // The solo games of the calling game, allowed in "Mehr..." of the rules dialog as the German defaults allow
  // them (the English defaults allow none; the dialog offers them once the calling game is the rule).
  void AllowSolos(std::vector<int> solos) {
    const HWND rules = SettingsDialog(CMD_RULES, IDD_SCHAF_RULES);
    ASSERT_NE(rules, nullptr);
    SubDialog(rules, kSchafMore, IDD_SCHAF_EXTRAS, "schaf_extras_solos", std::move(solos));
    if (HasFatalFailure()) return;
    Close(rules, IDOK);
    AnswerBoxes();
  }

  // What the table asks of the human now.
  enum class Ask { None, Play, Continue, YesNo, Call, Declare, Card, TrickAway, Deal };
  Ask Asks(int lastTurn, std::size_t gameStart) {
    const std::vector<std::string> journal = Journal();
    const int state = LastTableState(journal, "schaf");
    const Turn turn = ParseTurn(LastStartingWith(journal, "schaf turn "));
    std::string asked;
    for (std::size_t i = gameStart; i < journal.size(); ++i)
      if (journal[i].rfind("schaf asks ", 0) == 0) asked = journal[i];
    auto usable = [this](int id) { return Usable(Item(id)); };
    auto asking = [&](const char* what) { return asked.rfind(std::string("schaf asks ") + what, 0) == 0; };
    if ((state == 4 || state == 0) && usable(kDeal)) return Ask::Deal;
    if (state == 1 && usable(kPlay) && asking("play")) return Ask::Play;
    if ((state == 1 || state == 2) && (usable(kContinue) || usable(kSoloContinue))) return Ask::Continue;
    if (state == 2 && (usable(kYes) || usable(kNo)) && asking("yes-no")) return Ask::YesNo;
    if (state == 2 && usable(kDone) && asking("call")) return Ask::Call;
    if (state == 2 && usable(kDone) && asking("declare")) return Ask::Declare;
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

  // The plan's game from the list (opened with the mouse, the entry chosen with the keys) and "Fertig";
  // "Gut" or "Nein" when the list does not hold it.
  void Declare(const Plan& plan) {
    const HWND list = Item(kGameList);
    Shot("game_list");
    // With a German deck the list names its games by the items 30 further on ("Wenzsolo").
    std::string game;
    LRESULT index = CB_ERR;
    if (plan.game != 0)
      for (int text : {plan.game, plan.game + kGermanDeckGameOffset}) {
        game = ProgramString(text);
        index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(game.c_str()));
        if (index != CB_ERR) break;
      }
    if (listShown_.empty()) {
      const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
      // Read as wide texts (another process's list answers the A message with wide texts under Wine), in
      // the Windows character set the program's texts are written in.
      for (LRESULT i = 0; i < count; ++i) {
        wchar_t wide[256] = {};
        char text[256] = {};
        if (SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 255) {
          SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
          WideCharToMultiByte(1252, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        }
        listShown_.emplace_back(text);
      }
    }
    if (index == CB_ERR) {
      Press(Usable(Item(kGood)) ? kGood : kPass);
      return;
    }
    // Outside the calling game the list holds the Farbsolo alone and stays disabled.
    if (Usable(list)) {
      RECT r{};
      GetWindowRect(list, &r);
      ASSERT_TRUE(desktop.ClickAtUntil({(r.left + r.right) / 2, r.top + 8}, Main(), "the open list of games",
                                       [&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
      Shot("game_list_open");
      ASSERT_TRUE(desktop.Xdo("key Home"));
      for (LRESULT i = 0; i < index; ++i) ASSERT_TRUE(desktop.Xdo("key Down"));
      ASSERT_TRUE(desktop.Xdo("key Return"));
    }
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, CB_GETCURSEL, 0, 0) == index; }, kTimeoutMs)) << game;
    declared_ = game;
    // A suit game takes the first suit box that is on offer.
    for (int box = kKaro; box < kKaro + 4; ++box)
      if (Usable(Item(box))) {
        CheckBox(box);
        break;
      }
    Press(kDone);
  }
  void CheckBox(int box) { ASSERT_TRUE(desktop.ClickUntilChecked(Item(box))); }
  // The called As: the first suit box on offer, then "Fertig".
  void Call() {
    Shot("call_ace");
    for (int box = kKaro; box < kKaro + 4; ++box)
      if (Usable(Item(box))) {
        CheckBox(box);
        called_ = true;
        break;
      }
    Press(kDone);
  }

  // A card: by double click or dragged onto the trick place. With `refuse` a card the turn marks as not
  // playable is tried first and the alert it raises is read.
  void PlayCard(const Turn& turn, bool drag, bool& refuse) {
    const HandCard* legal = nullptr;
    const HandCard* illegal = nullptr;
    for (const HandCard& c : turn.cards) {
      if (c.legal && legal == nullptr) legal = &c;
      if (!c.legal && illegal == nullptr) illegal = &c;
    }
    ASSERT_NE(legal, nullptr) << "no legal card in turn " << turn.number;
    if (refuse && illegal != nullptr) {
      HWND alert = nullptr;
      const auto alerted = [&] {
        for (HWND d : Look().dialogs)
          if (AnswerButtonOf(d) != nullptr) alert = d;
        return alert != nullptr;
      };
      ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(illegal->x, illegal->y), Main(), "the alert of a refused card", alerted,
                                       UnixDesktop::Gesture::DoubleClick));
      ASSERT_TRUE(WaitFor(alerted)) << "no alert for a card the table refuses";
      refused_ = StaticTextOf(alert);
      Shot("refused_card");
      AnswerBoxes();
      refuse = false;
    }
    RECT client{};
    GetClientRect(Panel(), &client);
    const POINT to = OnPanel(client.right / 2, legal->y - 180);
    ASSERT_TRUE(desktop.ClickAtUntil(
        OnPanel(legal->x, legal->y), Main(), "the card played", [&] { return CardTaken(turn.number); },
        drag ? UnixDesktop::Gesture::Drag : UnixDesktop::Gesture::DoubleClick, to));
  }

  // One game from the deal to the result panel (or to the next deal when everybody passed).
  void PlayGame(const Plan& plan) {
    SCOPED_TRACE("game " + std::to_string(games_ + 1));
    int lastTurn = LastTurn().number;
    const std::size_t booked = Bookings().size();
    const std::size_t gameStart = Journal().size();
    if (State() == 0) {
      RECT client{};
      GetClientRect(Panel(), &client);
      ASSERT_TRUE(desktop.ClickAtUntil(OnPanel(client.right / 2, client.bottom / 4), Main(), "the deal",
                                       [&] { return !NewLine("schaf deal ", gameStart, 0).empty(); }));
    } else {
      Press(kDeal);
    }
    bool drag = false;
    bool refuse = plan.refuseOne;
    for (int step = 0; step < 200; ++step) {
      const Ask ask = WaitForQuestion(lastTurn, gameStart);
      if (ask == Ask::None) Shot("nothing_asked");
      ASSERT_NE(ask, Ask::None) << "the table asks nothing; state " << State();
      if (ask == Ask::Deal && (Bookings().size() > booked || !NewLine("schaf state 4", gameStart, 10).empty())) break;
      switch (ask) {
        case Ask::Play:
          Shot("play_question");
          if (plan.play) {
            Press(kPlay);
          } else if (plan.stock && Usable(Item(kStock))) {
            stocked_ = true;
            Press(kStock);
          } else {
            Press(kPass);
          }
          break;
        case Ask::Continue:
          Shot("continue");
          Press(Usable(Item(kContinue)) ? kContinue : kSoloContinue);
          break;
        case Ask::YesNo:
          Shot("compulsory_question");
          Press(Usable(Item(kNo)) ? kNo : kYes);
          break;
        case Ask::Call: Call(); break;
        case Ask::Declare: Declare(plan); break;
        case Ask::Card: {
          const Turn turn = LastTurn();
          Shot(turn.trick <= 1 ? "card_play" : "card_play_later");
          if (plan.hints && turn.trick == 3) OpenHints();
          PlayCard(turn, drag, refuse);
          drag = !drag;
          lastTurn = turn.number;
          break;
        }
        case Ask::TrickAway:
          Shot("completed_trick");
          Press(kTrickAway);
          break;
        default: break;
      }
      if (HasFatalFailure()) return;
    }
    Shot("result_" + std::to_string(games_ + 1));
    ++games_;
    if (Bookings().size() > booked) CheckBooking();
  }

  // The score list after each game: one entry more, the totals are the entries added up, and the seats'
  // values add up to nothing but the Stock.
  void CheckBooking() {
    const std::vector<Booking> bookings = Bookings();
    ASSERT_FALSE(bookings.empty());
    const Booking& b = bookings.back();
    EXPECT_EQ(b.entries, static_cast<int>(bookings.size()));
    for (int s = 0; s < 4; ++s) {
      const int before = bookings.size() > 1 ? bookings[bookings.size() - 2].totals[s] : 0;
      EXPECT_EQ(b.totals[s], before + b.last[s]) << "seat " << s;
    }
    int winners = 0;
    for (int w : b.winners) winners += w >= 0 ? 1 : 0;
    // A Ramsch or Leaster (bit 0x8000) books by its own rule; the Stock moves money beside the game.
    if (winners > 0 && !stocked_ && (b.kind & 0x8000) == 0) {
      for (int s = 0; s < 4; ++s) {
        const bool won = std::find(b.winners, b.winners + 3, s) != b.winners + 3;
        EXPECT_EQ(b.last[s] > 0, won) << "seat " << s << " kind " << b.kind << " value " << b.value;
      }
    }
  }

  void OpenHints() {
    const MenuKeys keys = MenuKeysOf(CMD_SCHAF_CARD_HINTS, "Schafmenu");
    ASSERT_FALSE(keys.item.empty());
    ASSERT_TRUE(TableKeys("key " + keys.menu));
    ASSERT_TRUE(desktop.Xdo("key " + keys.item));
    const HWND hints = Dialog(IDD_CARD_PLAY_HINTS);
    ASSERT_NE(hints, nullptr) << "no card-play hints";
    Shot("hints");
    PostMessageA(hints, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hints) || !IsWindowVisible(hints); }));
  }

  // The score sheet with every booked game and the last trick.
  void OpenWindows() {
    std::size_t before = Journal().size();
    ASSERT_TRUE(TableKeys("key ctrl+4"));
    const std::vector<Booking> bookings = Bookings();
    ASSERT_FALSE(bookings.empty());
    EXPECT_EQ(NewLine("paint score-sheet", before), "paint score-sheet entries " + std::to_string(bookings.back().entries));
    Shot("score_sheet");
    before = Journal().size();
    ASSERT_TRUE(TableKeys("key ctrl+2"));
    EXPECT_FALSE(NewLine("paint last-trick", before).empty());
    Shot("last_trick");
  }

  PROCESS_INFORMATION info_{};
  std::string journalPath_ = ProgramFolder() + "schaf_play_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::string screenClass_ = "large";
  std::set<std::string> shots_;
  std::string refused_;
  std::string declared_;
  bool called_ = false;
  bool stocked_ = false;
  int games_ = 0;
  std::vector<std::string> listShown_;  // the game list as the first declaration showed it
};

TEST_F(SchafPlay, TheCallingGameByMouseAtTheLargerClass) {
  Start("3", false);
  if (HasFatalFailure()) return;
  LookAtDokoRules();
  if (HasFatalFailure()) return;
  ToGame(kChoiceSchaf, "schaf");
  SchafRules(kSchafCalling, kSchafAllRamsch, true, false, true);
  if (HasFatalFailure()) return;
  AllowSolos({IDC_SX_PURE_SUIT, IDC_SX_SUIT, IDC_SX_BUBEN, IDC_SX_DAMEN, IDC_SX_BUBEN_KOENIG, IDC_SX_DAMEN_BUBEN,
              IDC_SX_BUBEN_DAMEN, IDC_SX_KOENIG, IDC_SX_DAMEN_BUBEN_KOENIG});
  if (HasFatalFailure()) return;
  Shot("table");
  Plan rufspiel;
  rufspiel.play = true;
  rufspiel.game = kCallingGame;
  rufspiel.refuseOne = true;
  rufspiel.hints = true;
  PlayGame(rufspiel);
  if (HasFatalFailure()) return;
  Plan wenz;
  wenz.play = true;
  wenz.game = kJackSolo;
  PlayGame(wenz);
  if (HasFatalFailure()) return;
  // Passing: the Stock when the human deals and nobody played before it; everybody passing is a Ramsch.
  Plan passing;
  passing.stock = true;
  for (int game = 0; game < 2; ++game) {
    PlayGame(passing);
    if (HasFatalFailure()) return;
  }
  OpenWindows();
  EXPECT_FALSE(refused_.empty()) << "no card was refused";
  // The seed's last deal is passed by everybody: a Ramsch.
  const std::vector<Booking> bookings = Bookings();
  ASSERT_EQ(bookings.size(), 4u);
  EXPECT_EQ(bookings.back().kind & 0x8000, 0x8000) << "no Ramsch was booked";
  // The second game is the human's Wenz (kind 8) from the list.
  EXPECT_EQ(bookings[1].kind & 0x1FFF, 0x8) << "no Wenz was booked";
  // The list showed the König games with their umlaut (in the Windows character set), by either deck's name.
  EXPECT_EQ(ProgramString(2770), "Buben-K\xF6nigsolo");
  EXPECT_EQ(ProgramString(2800), "Wenz-K\xF6nigsolo");
  const bool koenig = std::find(listShown_.begin(), listShown_.end(), ProgramString(2770)) != listShown_.end() ||
                      std::find(listShown_.begin(), listShown_.end(), ProgramString(2800)) != listShown_.end();
  std::string shown;
  for (const std::string& entry : listShown_) shown += "\n  " + entry;
  EXPECT_TRUE(koenig) << "the game list did not show the Buben-K\xF6nigsolo:" << shown;
  std::printf("refused: %s\ndeclared: %s, called: %d, stock: %d\n", refused_.c_str(), declared_.c_str(),
              called_ ? 1 : 0, stocked_ ? 1 : 0);
}

TEST_F(SchafPlay, TwoPartnerCardsFixedPartnersAndTheShortDeckAtTheMediumClass) {
  Start("5", true);
  if (HasFatalFailure()) return;
  ToGame(kChoiceSchaf, "schaf");
  SchafRules(kSchafTwoCards, kSchafAllRedeal, false, false, true);
  if (HasFatalFailure()) return;
  Plan passing;
  PlayGame(passing);
  if (HasFatalFailure()) return;
  Plan solo;
  solo.play = true;
  solo.game = kSuitSolo;
  PlayGame(solo);
  if (HasFatalFailure()) return;
  // (outside the calling game a deal all passed is dealt again: the dialog offers nothing else)
  SchafRules(kSchafFixed, kSchafAllRedeal, false, true, false);
  if (HasFatalFailure()) return;
  PlayGame(passing);
  if (HasFatalFailure()) return;
  // The short deck deals six cards a seat: "schaf deal dealer D seat0 c c c c c c seat1 ...".
  const std::vector<std::string> deal = Words(Last("schaf deal "));
  const auto seat0 = std::find(deal.begin(), deal.end(), "seat0");
  const auto seat1 = std::find(deal.begin(), deal.end(), "seat1");
  ASSERT_TRUE(seat0 != deal.end() && seat1 != deal.end());
  EXPECT_EQ(seat1 - seat0 - 1, 6) << "the short deck deals six cards";
  OpenWindows();
}

}  // namespace
