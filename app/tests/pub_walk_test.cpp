// A new player's walk through the pub, as a person would take it with the mouse on the virtual display:
// the anteroom with the money and the body gauge; "Club" with a stake of "0,2" per point and "Eintritt";
// one Skat game in the room; "Zum Empfang"; a drink and a meal in the restaurant; a switch to Doppelkopf and
// back that keeps the money; the rules of the panel's "Regeln"; three tries at "Death", which end on the
// cemetery and back in the anteroom. The journal
// (TISCHRUND_JOURNAL) is checked for the money, the body's levels, the room and the cemetery at each step.
// Then, with another new player at the small screen class, the anteroom, the entrance, the table, the
// restaurant and the cemetery once more. Screenshots pub_walk_<class>_<step>.png go beside this program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/film_watch.h"
#include "app/tests/program_driver.h"
#include "resources/pub_dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/skat_dialog_ids.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

UnixDesktop desktop("pub_walk_done_", kTimeoutMs, kPollMs);

// The side panel's controls and the menu commands of the walk.
constexpr int kClub = 259, kDeath = 264, kMeal = 266, kGamesList = 267, kPanelRules = 271;
constexpr int kInstallFilmsCommand = 1110;
constexpr int kHeadShakingFilm = 49, kFistFilm = 48;
constexpr int kReceptionCommand = 712, kGameChoiceCommand = 1107, kDisplayCommand = 1101;
// The entrance, the restaurant and the dialogs of the walk's settings.
constexpr int kSingleTable = 127, kStake = 136;
constexpr int kDrinks = 212, kMeals = 213;
constexpr int kGameChoiceSkat = 1121, kGameChoiceDoko = 1122;
constexpr int kDisplaySmall = 250;

class PubWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    journalPath_ = ProgramFolder() + "pub_walk_journal.txt";
    // A fixed seed: the same player and the same deals in every run, a game whose loss the player's money
    // pays.
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "11"}}));
  }
  void TearDown() override {
    films_.reset();
    EndProgram(info_);
  }

  // The films of the walk, watched from here on (their screenshots named after the screen class).
  void WatchFilms() { films_ = std::make_unique<FilmWatch>(journalPath_, "pub_walk_" + screenClass_); }
  // The films the walk must have shown: the shuffling (unless the player dealt), the deal, the
  // computers' comments and cards at the table, the shaking head and the fist at the entrance and the
  // cemetery's film, and, when asked, the anteroom's talk; every film that started has ended (the anteroom
  // goes on starting its idle films: they have ended at some moment the watcher saw).
  void ExpectFilms(bool withTalk) {
    const bool quiet = WaitFor([&] { return films_->Quiet(); });
    films_->Stop();
    const std::map<int, int> started = films_->Started();
    auto any = [&](int first, int last) {
      return std::any_of(started.begin(), started.end(),
                         [&](const auto& f) { return f.first >= first && f.first <= last; });
    };
    if (withTalk) { EXPECT_TRUE(any(43, 43)) << "the anteroom's talk"; }
    // The player shuffles without a film.
    if (Last("skat deal dealer ").rfind("skat deal dealer 0 ", 0) != 0) { EXPECT_TRUE(any(0, 3)) << "the shuffling"; }
    EXPECT_TRUE(any(4, 16)) << "the deal";
    EXPECT_TRUE(any(17, 22)) << "a computer's comment";
    EXPECT_TRUE(any(23, 42)) << "a card to the table";
    EXPECT_TRUE(any(kHeadShakingFilm, kHeadShakingFilm)) << "the shaking head";
    EXPECT_TRUE(any(kFistFilm, kFistFilm)) << "the fist";
    EXPECT_TRUE(any(50, 54)) << "the cemetery";
    EXPECT_TRUE(quiet) << "a film was left running (or the watcher fell behind the journal)";
    if (!quiet)
      for (const int film : films_->StillRunning()) ADD_FAILURE() << "film " << film << " was left running";
  }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }
  ProcessWindows Look() { return LookAtWindows(info_.dwProcessId); }
  HWND Main() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  HWND Dialog(const std::string& title) { return WaitForDialog(info_.dwProcessId, title, kTimeoutMs, kPollMs); }
  // A dialog of the walk answered by clicks on its controls in turn: its option buttons, then the button
  // that closes it.
  void Answer(const std::string& title, std::initializer_list<int> controls) {
    const HWND dialog = Dialog(title);
    ASSERT_NE(dialog, nullptr) << title;
    for (auto id = controls.begin(); id + 1 < controls.end(); ++id)
      ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(dialog, *id))) << title << " " << *id;
    ASSERT_TRUE(desktop.Close(dialog, *(controls.end() - 1))) << title;
  }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  bool JournalHas(const std::string& line) {
    return WaitFor([&] {
      const std::vector<std::string> lines = Journal();
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
  }
  std::string Last(const std::string& prefix) { return LastStartingWith(Journal(), prefix); }
  PubValues Values() { return ParseValues(Last("pub money ")); }
  // The values once the money shows `tenths` (and `cents`, when given): the side panel journals the money when
  // it draws it again, which may come after the room's or the restaurant's own line. The caller checks the
  // money it got.
  PubValues ValuesWhenMoneyIs(int tenths, int cents = -1) {
    PubValues values = Values();
    WaitFor([&] {
      values = Values();
      return values.tenths == tenths && (cents < 0 || values.cents == cents);
    });
    return values;
  }
  int State() { return LastSkatState(Journal()); }
  bool StateIs(int state) { return WaitFor([&] { return State() == state; }); }

  // A click on a control whose sign of having taken is a journal line starting with `prefix`.
  void ClickUntilLine(HWND control, const std::string& prefix) {
    const std::size_t before = Journal().size();
    ASSERT_TRUE(desktop.ClickUntil(control, "the journal's \"" + prefix + "\"", [&] {
      const std::vector<std::string> lines = Journal();
      for (std::size_t i = before; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return true;
      return false;
    }));
  }
  // "Eintritt": the entrance journals its answer (or a note comes over it first).
  void Enter(HWND entrance) {
    const std::size_t before = Journal().size();
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(entrance, IDOK), "the entrance's answer", [&] {
      const std::vector<std::string> lines = Journal();
      for (std::size_t i = before; i < lines.size(); ++i)
        if (lines[i].rfind("pub entrance step ", 0) == 0) return true;
      return IsWindow(entrance) && !IsWindowEnabled(entrance);
    }));
  }
  // A button of the table's panel: the panel journals the command it is given.
  void Press(int id) { ClickUntilLine(Item(id), "command " + std::to_string(id) + " panel "); }
  // A menu command of the main window, as the menu sends it.
  void Command(int id) { PostMessageA(Main(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // A drop-down list of a dialog opened with the mouse, its entry chosen with the keys.
  void Choose(HWND dialog, int id, int index) {
    ASSERT_TRUE(desktop.ClickUntil(GetDlgItem(dialog, id), "the open list",
                                   [&] { return SendDlgItemMessageA(dialog, id, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    ASSERT_TRUE(desktop.Xdo("key Home"));
    for (int i = 0; i < index; ++i) ASSERT_TRUE(desktop.Xdo("key Down"));
    ASSERT_TRUE(desktop.Xdo("key Return"));
  }
  void Shot(const std::string& step) {
    const std::string name = "pub_walk_" + screenClass_ + "_" + step + ".png";
    Sleep(300);  // let the window finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }

  // Every visible control of a pub dialog lies inside it and over no other.
  void ExpectLaidOut(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<std::pair<int, RECT>> placed;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      RECT r{};
      GetWindowRect(child, &r);
      const int id = GetDlgCtrlID(child);
      EXPECT_TRUE(r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                  r.bottom <= client.bottom)
          << WindowTextOf(dialog) << ": " << id << " leaves the dialog";
      const bool group = ClassOf(child) == "Button" && (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
      if (!group) placed.emplace_back(id, r);
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        RECT common{};
        EXPECT_FALSE(IntersectRect(&common, &placed[i].second, &placed[j].second))
            << WindowTextOf(dialog) << ": " << placed[i].first << " overlaps " << placed[j].first;
      }
  }

  // The boxes of a game (a note, a question) answered by their button.
  void AnswerBoxes() {
    for (HWND d : Look().dialogs) {
      const HWND button = AnswerButtonOf(d);
      if (button != nullptr && IsWindowVisible(d)) desktop.AnswerBox(d, button);
    }
  }

  // The anteroom: the pub's controls are there and the table waits in state 7.
  void ExpectAnteroom() {
    ASSERT_TRUE(StateIs(7)) << "state " << State();
    for (int id : {kClub, kDeath, kMeal, kGamesList, kPanelRules})
      EXPECT_TRUE(WaitFor([&] { return Usable(Item(id)); })) << id;
  }

  // A room through its entrance: the stake typed (none: the proposed one) and "Eintritt".
  void EnterRoom(int button, int room, const std::string& stake, bool shoot) {
    Press(button);
    const HWND entrance = Dialog(DialogTitle(IDD_PUB_ENTRANCE));
    ASSERT_NE(entrance, nullptr);
    ExpectLaidOut(entrance);
    if (!stake.empty()) {
      const HWND field = GetDlgItem(entrance, kStake);
      ASSERT_TRUE(desktop.ClickUntil(field, "the keyboard in the stake", [&] { return FocusOf(entrance) == field; }));
      ASSERT_TRUE(desktop.Xdo("key End shift+Home"));
      ASSERT_TRUE(desktop.Xdo("type " + stake));
    }
    if (shoot) Shot("entrance");
    Enter(entrance);
    ASSERT_TRUE(JournalHas("pub entrance " + std::to_string(room) + " result 1"));
    ASSERT_TRUE(StateIs(0));
  }

  // One whole Skat game in the room: the player passes at once and plays the first card the rules allow,
  // as the journal reports the hand at each turn.
  void PlaySkatGame(bool shoot) {
    const std::size_t bookedBefore = Booked();
    ASSERT_TRUE(WaitFor([&] { return Usable(Item(kSkatDealButton)); }));
    Press(kSkatDealButton);
    int lastTurn = ParseTurn(Last("skat turn ")).number;
    bool shot = !shoot;
    for (int step = 0; step < 200 && Booked() == bookedBefore; ++step) {
      SkatAsk ask = SkatAsk::None;
      WaitFor([&] {
        AnswerBoxes();
        ask = SkatTableAsks(Journal(), Panel(), lastTurn);
        if (ask == SkatAsk::Bid) {
          // A bid only once the table is quiet: the computer seats bid with pauses.
          const std::size_t lines = Journal().size();
          Sleep(400);
          if (Journal().size() != lines) ask = SkatAsk::None;
        }
        return ask != SkatAsk::None || Booked() > bookedBefore;
      });
      if (ask == SkatAsk::Bid) {
        Press(kSkatPassButton);
      } else if (ask == SkatAsk::Continue) {
        Press(kSkatContinueButton);
        WaitFor([&] { return !Usable(Item(kSkatContinueButton)) || State() != 3; }, 5000);
      } else if (ask == SkatAsk::Card) {
        const Turn turn = ParseTurn(Last("skat turn "));
        lastTurn = turn.number;
        if (!shot) {
          Shot("table");
          shot = true;
        }
        const auto legal = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
        ASSERT_NE(legal, turn.cards.end()) << "no legal card in turn " << turn.number;
        POINT p{legal->x, legal->y};
        ClientToScreen(Panel(), &p);
        // A card the table did not take (it was busy) is clicked again, as a person would click again.
        ASSERT_TRUE(desktop.ClickAtUntil(p, Main(), "the card taken", [&] {
          return ParseTurn(Last("skat turn ")).number != turn.number || Usable(Item(kSkatContinueButton)) ||
                 State() != 3 || !IsWindowEnabled(Main());
        }));
      } else if (ask != SkatAsk::Deal && ask != SkatAsk::None) {
        FAIL() << "the table asks for " << NameOf(ask) << " of a player who passed";
      }
    }
    ASSERT_GT(Booked(), bookedBefore) << "the game was not booked; state " << State();
    ASSERT_TRUE(StateIs(4));
  }
  std::size_t Booked() {
    std::size_t n = 0;
    for (const std::string& line : Journal())
      if (line.rfind("skat booked", 0) == 0) ++n;
    return n;
  }

  // The restaurant from the panel: a drink and a meal by their places in the lists.
  void Eat(int drink, int meal, bool shoot) {
    Press(kMeal);
    const HWND restaurant = Dialog(DialogTitle(IDD_PUB_RESTAURANT));
    ASSERT_NE(restaurant, nullptr);
    ExpectLaidOut(restaurant);
    Choose(restaurant, kDrinks, drink);
    Choose(restaurant, kMeals, meal);
    if (shoot) Shot("restaurant");
    ASSERT_TRUE(desktop.Close(restaurant, IDOK));
  }

  // "Death" three times without the money for it: turned away twice, thrown out, the cemetery.
  void ThreeTriesAtDeath(bool shoot) {
    Press(kDeath);
    const HWND entrance = Dialog(DialogTitle(IDD_PUB_ENTRANCE));
    ASSERT_NE(entrance, nullptr);
    // A single table (the room proposes its cup).
    ASSERT_TRUE(desktop.ClickUntilChecked(GetDlgItem(entrance, kSingleTable)));
    for (int refusal = 1; refusal <= 2; ++refusal) {
      Enter(entrance);
      ASSERT_TRUE(JournalHas("pub entrance step 1 refusals " + std::to_string(refusal)));
    }
    if (shoot) Shot("refused");
    Enter(entrance);
    ASSERT_TRUE(JournalHas("pub entrance 8 result -1"));
    const HWND cemetery = Dialog(DialogTitle(IDD_PUB_CEMETERY));
    ASSERT_NE(cemetery, nullptr);
    ExpectLaidOut(cemetery);
    if (shoot) Shot("cemetery");
    ASSERT_TRUE(desktop.Close(cemetery, IDOK));
    ASSERT_TRUE(StateIs(9));
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
  std::string screenClass_ = "large";
  std::unique_ptr<FilmWatch> films_;
};

}  // namespace

TEST_F(PubWalk, ANewPlayerThroughThePub) {
  ASSERT_NE(Main(), nullptr);
  WatchFilms();
  ExpectAnteroom();
  // The greeting: the talk of the anteroom, played once, a little after the player came in.
  ASSERT_TRUE(WaitFor([&] { return !Last("film end 43 ").empty(); })) << "no talk in the anteroom";
  const PubValues start = Values();
  EXPECT_GE(start.tenths, 300) << "a new player's money";
  EXPECT_LE(start.tenths, 499);
  EXPECT_EQ(start.cents, 1);
  EXPECT_GE(start.drink, 200);
  EXPECT_GE(start.food, 2000);
  Shot("anteroom");

  // "Club" at 0,20 per point: the fee of 20 cents is paid on the way in.
  EnterRoom(kClub, 3, "0,2", true);
  EXPECT_TRUE(JournalHas("pub room 3 stake 20"));
  const int enteredCents = start.tenths * 10 + start.cents - 20;
  const PubValues entered = ValuesWhenMoneyIs(enteredCents / 10, enteredCents % 10);
  EXPECT_EQ(entered.tenths * 10 + entered.cents, enteredCents);

  PlaySkatGame(true);
  Shot("result");

  // Back to the anteroom; the game was paid at 20 cents a point.
  Command(kReceptionCommand);
  ExpectAnteroom();
  const PubValues afterGame = Values();
  EXPECT_EQ((afterGame.tenths * 10 + afterGame.cents - entered.tenths * 10 - entered.cents) % 20, 0)
      << "money moves by whole points at 20 cents";

  // A beer (4.00) and two cheese rolls (2.00).
  Eat(3, 8, true);
  ASSERT_TRUE(WaitFor([&] { return Last("pub restaurant ").find("drink 1 meal 1 unpaid 0") != std::string::npos; }));
  const PubValues fed = ValuesWhenMoneyIs(afterGame.tenths - 60);
  EXPECT_EQ(fed.tenths, afterGame.tenths - 60);
  EXPECT_GT(fed.drink, afterGame.drink + 500);
  EXPECT_GT(fed.food, afterGame.food + 500);

  // To Doppelkopf and back: the money and the body stay.
  for (int choice : {kGameChoiceDoko, kGameChoiceSkat}) {
    Command(kGameChoiceCommand);
    Answer(DialogTitle(IDD_GAME_CHOICE), {choice, IDOK});
    WaitFor([&] {
      AnswerBoxes();
      return Last("game ") == "game " + std::to_string(choice - kGameChoiceSkat);
    });
    ASSERT_EQ(Last("game "), "game " + std::to_string(choice - kGameChoiceSkat));
  }
  ExpectAnteroom();
  const PubValues switched = Values();
  EXPECT_EQ(switched.tenths, fed.tenths);
  EXPECT_EQ(switched.cents, fed.cents);

  // The panel's "Regeln" opens the rules of the game chosen in its list.
  Press(kPanelRules);
  Answer(DialogTitle(IDD_SKAT_RULES), {IDCANCEL});
  ExpectAnteroom();

  ThreeTriesAtDeath(true);
  EXPECT_TRUE(JournalHas("pub cemetery 1 deaths -2"));
  Shot("after_cemetery");
  ExpectFilms(true);
}

// The same places at the small screen class, with a new player.
TEST_F(PubWalk, TheSamePlacesAtTheSmallScreenClass) {
  ASSERT_NE(Main(), nullptr);
  ExpectAnteroom();
  screenClass_ = "small";
  Command(kDisplayCommand);
  Answer(DialogTitle(IDD_SKAT_DISPLAY), {kDisplaySmall, IDOK});
  ExpectAnteroom();
  WatchFilms();
  Shot("anteroom");
  // The smallest stake: a lost game leaves money for the meal.
  EnterRoom(kClub, 3, "0,1", true);
  PlaySkatGame(true);
  Command(kReceptionCommand);
  ExpectAnteroom();
  const PubValues afterGame = Values();
  Eat(1, 1, true);  // milk (2.00) and two hamburgers (4.50)
  ASSERT_TRUE(WaitFor([&] { return Last("pub restaurant ").find("drink 1 meal 1 unpaid 0") != std::string::npos; }));
  EXPECT_EQ(ValuesWhenMoneyIs(afterGame.tenths - 65).tenths, afterGame.tenths - 65);
  ThreeTriesAtDeath(true);
  Shot("after_cemetery");
  ExpectFilms(false);
  // "Animationen installieren...": asked, then no CD is found and nothing is copied.
  Command(kInstallFilmsCommand);
  Answer(InLanguage("Frage", "Question"), {IDOK});
  Answer(InLanguage("Hinweis", "Note"), {IDOK});
  EXPECT_TRUE(JournalHas("film install without cd"));
}
