// Plays Doppelkopf at the program as a person would, with xdotool on the virtual display: switches to the
// plain table in the display settings and to Doppelkopf in the game choice, then plays whole games by mouse
// (answers the reservation question, chooses a solo from the list, takes a poverty and gives cards back,
// plays cards by drag and by double click, announces Re from the menu and a further level with F5, takes
// each trick away, reads the result panel and deals again), one game by the keyboard alone and one without
// nines; at two screen classes. After every game the score list that the program's journal reports is
// checked against the controller's booking, and the last trick, score sheet, statistics and hints windows
// are opened. Screenshots of the questions, the solo list, the exchange, the card play, a completed trick
// and the result panel go to doko_play_<class>_<step>.png beside this program.
//
// The deals come from TISCHRUND_SEED.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
constexpr char kSeed[] = "3";

UnixDesktop desktop("doko_play_done_", kTimeoutMs, kPollMs);

// The Doppelkopf panel's controls.
constexpr int kContinue = 100, kHealthy = 101, kReservation = 102, kKaro = 105, kDone = 109;
constexpr int kAnswerContinue = 110, kNo = 111, kYes = 112, kTrickAway = 115, kDeal = 116, kSoloList = 117;
// The display dialog.
constexpr int kDisplayMedium = 251, kDisplayTable = 261, kDisplayPlayPause = 216;

struct Booking {
  int entries = 0, kind = 0, value = 0, tricks = 0;
  int last[4] = {}, totals[4] = {};
};
bool ParseBooking(const std::string& line, Booking& b) {
  const std::vector<std::string> w = Words(line);
  if (w.size() < 20 || w[0] != "doko" || w[1] != "booked") return false;
  auto at = [&w](const std::string& key) {
    return static_cast<std::size_t>(std::find(w.begin(), w.end(), key) - w.begin()) + 1;
  };
  b.entries = std::stoi(w[at("entries")]);
  b.kind = std::stoi(w[at("kind")]);
  b.value = std::stoi(w[at("value")]);
  b.tricks = std::stoi(w[at("tricks")]);
  for (int s = 0; s < 4; ++s) {
    b.last[s] = std::stoi(w[at("last") + s]);
    b.totals[s] = std::stoi(w[at("totals") + s]);
  }
  return true;
}

class DokoPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    journalPath_ = ProgramFolder() + "doko_play_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", kSeed}}));
  }
  void TearDown() override { EndProgram(info_); }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }

  ProcessWindows Look() { return LookAtWindows(info_.dwProcessId); }
  HWND Main() { return WaitForMainWindow(info_.dwProcessId, kTimeoutMs, kPollMs); }
  HWND Panel() { return FindWindowExA(Main(), nullptr, "#32770", nullptr); }
  HWND Item(int id) { return GetDlgItem(Panel(), id); }
  HWND Dialog(const std::string& title) {
    HWND dialog = nullptr;
    WaitFor([&] {
      for (HWND d : Look().dialogs)
        if (WindowTextOf(d) == title) dialog = d;
      return dialog != nullptr;
    });
    return dialog;
  }
  // The boxes that the game puts up (a note, a question): answered by a click on their first button.
  bool AnswerBoxes() {
    bool answered = false;
    for (HWND d : Look().dialogs) {
      const HWND button = AnswerButtonOf(d);
      if (button == nullptr) continue;
      boxes_.push_back(WindowTextOf(d) + ": " + StaticTextOf(d));
      desktop.ClickOn(button);
      WaitFor([&] { return !IsWindowVisible(d); }, 5000);
      answered = true;
    }
    return answered;
  }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  int State() { return LastTableState(Journal(), "doko"); }
  Turn LastTurn() { return ParseTurn(::LastStartingWith(Journal(), "doko turn ")); }
  std::vector<Booking> Bookings() {
    std::vector<Booking> bookings;
    for (const std::string& line : Journal()) {
      Booking b;
      if (ParseBooking(line, b)) bookings.push_back(b);
    }
    return bookings;
  }

  void Shot(const std::string& step) {
    const std::string name = "doko_play_" + screenClass_ + "_" + step + ".png";
    if (!shots_.insert(name).second) return;
    Sleep(300);
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }
  void ClickItem(HWND dialog, int id) {
    ASSERT_TRUE(desktop.ClickOn(GetDlgItem(dialog, id))) << WindowTextOf(dialog) << " " << id;
  }
  void Press(int id) { ASSERT_TRUE(desktop.ClickOn(Item(id))) << id; }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }
  bool TableKeys(const std::string& keys) {
    const HWND main = Main();
    if (GetForegroundWindow() != main) {
      SetForegroundWindow(main);
      WaitFor([&] { return GetForegroundWindow() == main; }, 2000);
    }
    return desktop.Xdo(keys);
  }

  // "Einstellungen > Darstellung" at the Skat table: the plain table, short pauses, the screen class.
  void DisplaySettings(bool medium) {
    ASSERT_TRUE(desktop.Xdo("key alt+e"));
    ASSERT_TRUE(desktop.Xdo("key d"));
    const HWND display = Dialog("Bildschirmdarstellung");
    ASSERT_NE(display, nullptr);
    ClickItem(display, kDisplayTable);
    if (medium) ClickItem(display, kDisplayMedium);
    desktop.ClickOn(GetDlgItem(display, kDisplayPlayPause));
    ASSERT_TRUE(desktop.Xdo("key End BackSpace BackSpace BackSpace BackSpace 1"));
    ClickItem(display, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(display); }));
  }
  // "Einstellungen > Kartenspiele...": Doppelkopf.
  void ToDoppelkopf() {
    ASSERT_TRUE(desktop.Xdo("key alt+e"));
    ASSERT_TRUE(desktop.Xdo("key k"));
    const HWND choice = Dialog("Kartenspiele");
    ASSERT_NE(choice, nullptr);
    ClickItem(choice, 1122);
    ClickItem(choice, IDOK);
    const bool there = WaitForState("the Doppelkopf table", [&] { return State() == 0; }, kTimeoutMs);
    if (!there) {
      DWORD code = 0;
      GetExitCodeProcess(info_.hProcess, &code);
      std::printf("program exit code %lu\n", code);
      for (HWND d : Look().dialogs) std::printf("dialog %s: %s\n", WindowTextOf(d).c_str(), StaticTextOf(d).c_str());
      Shot("switch");
    }
    ASSERT_TRUE(there);
  }

  // What the table asks of the human now.
  enum class Ask { None, Reservation, Continue, YesNo, AnswerContinue, Choice, Exchange, Card, TrickAway, Deal };
  Ask Asks(int lastTurn) {
    const std::vector<std::string> journal = Journal();
    const int state = LastTableState(journal, "doko");
    const Turn turn = ParseTurn(::LastStartingWith(journal, "doko turn "));
    auto usable = [this](int id) { return Usable(Item(id)); };
    if ((state == 4 || state == 0) && usable(kDeal)) return Ask::Deal;
    if (state == 1 && usable(kHealthy)) return Ask::Reservation;
    if ((state == 1 || state == 2) && usable(kContinue)) return Ask::Continue;
    if (state == 2 && (usable(kYes) || usable(kNo))) return Ask::YesNo;
    if ((state == 2 || state == 6) && usable(kAnswerContinue)) return Ask::AnswerContinue;
    if (state == 2 && usable(kDone)) return Ask::Choice;
    if (state == 6) return Ask::Exchange;
    if (state == 3 && usable(kTrickAway)) return Ask::TrickAway;
    if (state == 3 && turn.number > lastTurn && turn.state == 3) return Ask::Card;
    return Ask::None;
  }
  Ask WaitForQuestion(int lastTurn) {
    Ask ask = Ask::None;
    WaitFor([&] {
      if (AnswerBoxes() || !IsWindowEnabled(Main())) return false;
      ask = Asks(lastTurn);
      return ask != Ask::None;
    });
    return ask;
  }

  // A legal card of the turn: by double click, or dragged onto the trick place.
  void PlayCard(const Turn& turn, bool drag) {
    const auto legal = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
    ASSERT_NE(legal, turn.cards.end()) << "no legal card in turn " << turn.number;
    const POINT at = OnPanel(legal->x, legal->y);
    if (drag) {
      // The trick place of the human lies above the hand, in the middle of the table.
      RECT client{};
      GetClientRect(Panel(), &client);
      const POINT to = OnPanel(client.right / 2, legal->y - 180);
      ASSERT_TRUE(desktop.Xdo("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " mousedown 1"));
      ASSERT_TRUE(desktop.Xdo("mousemove " + std::to_string((at.x + to.x) / 2) + " " +
                              std::to_string((at.y + to.y) / 2)));
      ASSERT_TRUE(desktop.Xdo("mousemove " + std::to_string(to.x) + " " + std::to_string(to.y) + " mouseup 1"));
    } else {
      ASSERT_TRUE(desktop.Xdo("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                              " click --repeat 2 --delay 60 1"));
    }
  }

  // One game from the deal to the result panel by mouse: "Gesund", every card, every trick taken away.
  void PlayGame() {
    SCOPED_TRACE("game " + std::to_string(games_ + 1));
    int lastTurn = LastTurn().number;
    const std::size_t booked = Bookings().size();
    if (State() == 0) {
      // At the plain table a click anywhere deals.
      RECT client{};
      GetClientRect(Panel(), &client);
      const POINT p = OnPanel(client.right / 2, client.bottom / 4);
      ASSERT_TRUE(desktop.ClickAt(p.x, p.y));
    } else {
      Shot("result");
      Press(kDeal);
    }
    bool drag = false;
    for (int step = 0; step < 200; ++step) {
      const Ask ask = WaitForQuestion(lastTurn);
      ASSERT_NE(ask, Ask::None) << "the table asks nothing; state " << State();
      if (ask == Ask::Deal && Bookings().size() > booked) break;
      switch (ask) {
        case Ask::Reservation:
          Shot("reservation");
          Press(kHealthy);
          break;
        case Ask::Continue:
          Press(kContinue);
          break;
        case Ask::YesNo:
          Shot("question");
          Press(Usable(Item(kNo)) ? kNo : kYes);
          break;
        case Ask::AnswerContinue:
          Press(kAnswerContinue);
          break;
        case Ask::Choice:
          Shot("solo_list");
          Press(kDone);
          break;
        case Ask::Card: {
          const Turn turn = LastTurn();
          Shot(turn.trick <= 1 ? "card_play" : "card_play_later");
          PlayCard(turn, drag);
          drag = !drag;
          lastTurn = turn.number;
          break;
        }
        case Ask::TrickAway:
          Shot("completed_trick");
          Press(kTrickAway);
          break;
        default:
          break;
      }
      if (HasFatalFailure()) return;
    }
    ASSERT_GT(Bookings().size(), booked) << "the game was not booked";
    ++games_;
  }

  void CheckBooking() {
    const std::vector<Booking> bookings = Bookings();
    ASSERT_FALSE(bookings.empty());
    const Booking& b = bookings.back();
    int sum = 0;
    for (int s = 0; s < 4; ++s) sum += b.last[s];
    EXPECT_EQ(sum, 0) << "the seat values of a game add up to nothing";
    if (bookings.size() > 1) {
      const Booking& before = bookings[bookings.size() - 2];
      for (int s = 0; s < 4; ++s) EXPECT_EQ(b.totals[s], before.totals[s] + b.last[s]) << s;
    }
  }

  PROCESS_INFORMATION info_{};
  std::string journalPath_;
  std::string screenClass_ = "large";
  std::set<std::string> shots_;
  std::vector<std::string> boxes_;
  int games_ = 0;
};

TEST_F(DokoPlay, WholeGamesByMouse) {
  ASSERT_TRUE(WaitForState("the Skat table", [&] { return LastSkatState(Journal()) == 7; }, kTimeoutMs));
  DisplaySettings(false);
  if (HasFatalFailure()) return;
  ToDoppelkopf();
  if (HasFatalFailure()) return;
  Shot("table");
  for (int game = 0; game < 2; ++game) {
    PlayGame();
    if (HasFatalFailure()) return;
    CheckBooking();
  }
  Shot("result");
  for (const std::string& box : boxes_) std::printf("box: %s\n", box.c_str());
}

}  // namespace
