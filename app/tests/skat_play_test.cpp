// Plays Skat at the program as a person would, with xdotool on the virtual display: switches from the pub to
// the plain table in the display settings, gives both computer seats (and the suggestions) a style of the
// simple player in the rules dialog, then plays whole games by mouse (bids, takes the Skat or plays Hand,
// lays two cards away, declares, plays every trick, takes each trick away, reads the result panel and deals
// again) and one game by the keyboard alone; then the same at the medium screen class. After every game the
// score list that the program's journal reports (TISCHRUND_JOURNAL) is checked against the game's own
// scoring: the entry counts, the sums and the booked values. Screenshots of the bidding, the Skat pick-up,
// the card play, a completed trick and the result panel go to skat_play_<class>_<step>.png beside this
// program.
//
// The deals come from a fixed seed (TISCHRUND_SEED), chosen so that every path the test means to cover comes
// soon: the human takes the Skat and lays it away, plays Hand, passes while a computer seat declares, and all
// pass into a Ramsch. Each path is asserted: the test deals again until the path comes (a few games at most)
// and fails when it does not, so that a change of the seed or of the play never covers less unnoticed. The
// output names the path of every game; when a change of the play makes the paths come late, look for a
// better seed by setting SKAT_PLAY_SEED for this test program.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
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

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;

// The seed of the deals (see above).
constexpr char kSeed[] = "1";
// The games a path may take to come before the test gives up on it.
constexpr int kGamesForAPath = 8;

std::string Seed() {
  char seed[32] = {};
  const DWORD length = GetEnvironmentVariableA("SKAT_PLAY_SEED", seed, sizeof(seed));
  return length > 0 && length < sizeof(seed) ? std::string(seed) : std::string(kSeed);
}

// What became of a game.
enum class Path { HumanSkat, HumanHand, ComputerDeclared, AllPassedRamsch, AllPassed };
const char* NameOf(Path path) {
  switch (path) {
    case Path::HumanSkat: return "the human took the Skat and laid it away";
    case Path::HumanHand: return "the human played Hand";
    case Path::ComputerDeclared: return "a computer seat declared";
    case Path::AllPassedRamsch: return "all passed into a Ramsch";
    case Path::AllPassed: return "all passed";
  }
  return "?";
}
constexpr int kWordRamsch = 16384, kWordAllPassed = 8192;

UnixDesktop desktop("skat_play_done_", kTimeoutMs, kPollMs);

// The Skat panel's controls.
constexpr int kDeal = 201, kHigher = 202, kPass = 203, kContinue = 205, kPush = 206, kGameList = 211;
constexpr int kTakeSkat = 212, kLeaveSkat = 213, kHold = 214, kBegin = 215;
// The declaration's check boxes "Handspiel" to "Schwarz", and where their captions begin (their picture's
// box left of it).
constexpr int kFirstDeclarationBox = 207, kLastDeclarationBox = 210, kBoxCaptionLeft = 40;
// The rules dialog.
constexpr int kRulesStyleSeat1 = 223, kRulesStyleSeat2 = 226, kRulesSuggestion = 233, kRulesOwnName = 232;
// "Normal (Heimspieler)": the simple player's second style, player code 10 (suggestion code 7).
constexpr int kSimpleStyleIndex = 1;

struct Booking {
  int entries = 0, word = 0, tricks = 0, early = 0, result = 0;
  int last[3] = {}, expected[3] = {}, sums[3] = {};
};
bool ParseBooking(const std::string& line, Booking& b) {
  const std::vector<std::string> w = Words(line);
  if (w.size() < 28 || w[0] != "skat" || w[1] != "booked") return false;
  auto at = [&w](const std::string& key) {
    const auto found = std::find(w.begin(), w.end(), key);
    return static_cast<std::size_t>(found - w.begin()) + 1;
  };
  b.entries = std::stoi(w[at("entries")]);
  b.word = std::stoi(w[at("word")]);
  b.tricks = std::stoi(w[at("tricks")]);
  b.early = std::stoi(w[at("early")]);
  b.result = std::stoi(w[at("result")]);
  for (int s = 0; s < 3; ++s) {
    b.last[s] = std::stoi(w[at("last") + s]);
    b.expected[s] = std::stoi(w[at("expected") + s]);
    b.sums[s] = std::stoi(w[at("sums") + s]);
  }
  return true;
}

class SkatPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::printf("seed %s\n", Seed().c_str());
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", Seed()}}));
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
  HWND Dialog(const std::string& title) { return WaitForDialog(info_.dwProcessId, title, kTimeoutMs, kPollMs); }

  // The boxes that the game puts up (a note, a question): answered by a click on their first button, and
  // remembered.
  bool AnswerBoxes() { return person_.AnswerBoxes(); }

  std::vector<std::string> Journal() { return JournalLines(journalPath_); }
  std::string LastStartingWith(const std::string& prefix) { return ::LastStartingWith(Journal(), prefix); }
  int State() { return LastSkatState(Journal()); }
  Turn LastTurn() { return ParseTurn(LastStartingWith("skat turn ")); }

  void Shot(const std::string& step) {
    const std::string name = "skat_play_" + screenClass_ + "_" + step + ".png";
    if (!shots_.insert(name).second) return;
    Sleep(300);  // let the table finish drawing
    EXPECT_TRUE(desktop.ShootScreen(ProgramFolder() + name)) << name;
  }

  // A drop-down list opened with the mouse, its entry chosen with the keys.
  void Choose(HWND dialog, int id, int index) { ASSERT_TRUE(person_.ChooseListEntry(dialog, id, index)) << id; }

  // "Einstellungen > Darstellung": the plain table without films (the pub walk shows them: the many games
  // here go at the pace of the cards), short pauses, and the screen class when asked.
  void DisplaySettings(bool medium) {
    ASSERT_TRUE(person_.ChoosePlainTable({.medium = medium, .withoutFilms = true}));
  }

  // "Einstellungen > Spielweise": the player's name, and both computer seats and the suggestions play the
  // simple player.
  void SimplePlayers() {
    const HWND rules = person_.SettingsDialog(CMD_RULES, IDD_SKAT_RULES);
    ASSERT_NE(rules, nullptr);
    // The player's own name, which the table shows at the result and in the game line.
    const HWND name = GetDlgItem(rules, kRulesOwnName);
    ASSERT_TRUE(desktop.ClickUntil(name, "the keyboard in the name", [&] { return FocusOf(rules) == name; }));
    ASSERT_TRUE(desktop.Xdo("type Anna"));
    ASSERT_TRUE(WaitFor([&] {
      const std::string typed = AskedTextOf(name, SMTO_ABORTIFHUNG, 5000);
      return typed.size() >= 4 && typed.compare(typed.size() - 4, 4, "Anna") == 0;
    })) << AskedTextOf(name, SMTO_ABORTIFHUNG, 5000);
    Choose(rules, kRulesStyleSeat1, kSimpleStyleIndex);
    Choose(rules, kRulesStyleSeat2, kSimpleStyleIndex);
    Choose(rules, kRulesSuggestion, kSimpleStyleIndex);
    ASSERT_TRUE(desktop.Close(rules, IDOK));
    EXPECT_TRUE(WaitFor([&] {
      return LastStartingWith("settings applied").find("codes 10 10 10") != std::string::npos;
    })) << LastStartingWith("settings applied");
  }

  // While a trick is under way "Weiter" is disabled and drawn greyed: its picture in a grey frame with its
  // caption etched, neither a blank white place nor a box in the system's button colour, and nothing of it
  // black (once per screen class).
  void CheckDisabledContinue() {
    const HWND weiter = Item(kContinue);
    if (!IsWindowVisible(weiter) || IsWindowEnabled(weiter) || !checkedContinue_.insert(screenClass_).second)
      return;
    ClientScreenshot shot;
    ASSERT_TRUE(shot.TakeFromScreen(weiter));
    int white = 0, black = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        white += shot.At(x, y) == RGB(255, 255, 255) ? 1 : 0;
        black += shot.At(x, y) == RGB(0, 0, 0) ? 1 : 0;
      }
    const COLORREF frame = shot.At(0, 0);
    EXPECT_LT(white, shot.width * shot.height / 2)
        << "the disabled Weiter button is a blank place at the " << screenClass_ << " class";
    EXPECT_EQ(black, 0) << "the disabled Weiter button looks pressable at the " << screenClass_ << " class";
    EXPECT_TRUE(frame == shot.At(shot.width - 1, shot.height - 1) && frame != RGB(255, 255, 255) &&
                GetRValue(frame) == GetGValue(frame) && GetGValue(frame) == GetBValue(frame))
        << "no grey frame round the disabled Weiter button (colour " << std::hex << frame << ") at the "
        << screenClass_ << " class";
  }

  // The declaration's check boxes that cannot be checked now ("Handspiel" after the Skat was taken, the
  // additions of a game that is not Hand) show their captions greyed: nothing black right of the box's
  // picture (once per screen class).
  void CheckDisabledBoxes() {
    if (!checkedBoxes_.insert(screenClass_).second) return;
    int looked = 0;
    for (int id = kFirstDeclarationBox; id <= kLastDeclarationBox; ++id) {
      const HWND box = Item(id);
      if (!IsWindowVisible(box) || IsWindowEnabled(box)) continue;
      ++looked;
      ClientScreenshot shot;
      ASSERT_TRUE(shot.TakeFromScreen(box));
      int black = 0;
      for (int y = 0; y < shot.height; ++y)
        for (int x = kBoxCaptionLeft; x < shot.width; ++x) black += shot.At(x, y) == RGB(0, 0, 0) ? 1 : 0;
      EXPECT_EQ(black, 0) << "the disabled box " << id << " has a black caption at the " << screenClass_ << " class";
    }
    EXPECT_GT(looked, 0) << "no disabled box at the declaration";
  }

  // The panel's control by a click.
  void Press(int id) { ASSERT_TRUE(person_.Press(id)); }
  POINT OnPanel(int x, int y) {
    POINT p{x, y};
    ClientToScreen(Panel(), &p);
    return p;
  }

  bool TableKeys(const std::string& keys) { return person_.TableKeys(keys); }
  // Waits until the program is quiet: its window answers and the journal stood still for a while (the
  // computer seats bid and play with pauses in between), answering boxes.
  void Settle() { person_.Settle(); }

  // Waits until the table asks something of the human: a control to use, a card to play, or the next deal.
  using Ask = SkatAsk;
  Ask WaitForQuestion(int lastTurn) {
    Ask ask = Ask::None;
    WaitFor([&] {
      // A box or a modal dialog disables the main window; the modeless information windows (the open cards
      // of an Ouvert declarer) do not, and the table goes on beside them.
      if (AnswerBoxes() || !IsWindowEnabled(Main())) return false;
      ask = SkatTableAsks(Journal(), Panel(), lastTurn);
      if (ask == Ask::Bid) {
        Settle();
        ask = SkatTableAsks(Journal(), Panel(), lastTurn);
      }
      return ask != Ask::None;
    });
    return ask;
  }

  // One whole game from "Neuausteilen" to the result panel, by mouse (or by keys alone): the human bids
  // (or passes at once) and, having won the bidding, takes the Skat or plays Hand. What became of it.
  enum class Declared { Nothing, Skat, Hand };
  Path PlayGame(bool byKeys, bool bid, bool hand) {
    declared_ = Declared::Nothing;
    PlayGameSteps(byKeys, bid, hand);
    const std::vector<Booking> bookings = Bookings();
    Path path = Path::ComputerDeclared;
    if (declared_ != Declared::Nothing) {
      path = declared_ == Declared::Hand ? Path::HumanHand : Path::HumanSkat;
    } else if (!bookings.empty() && bookings.back().word == kWordRamsch) {
      path = Path::AllPassedRamsch;
    } else if (!bookings.empty() && bookings.back().word == kWordAllPassed) {
      path = Path::AllPassed;
    }
    std::printf("%s game %d%s: %s\n", screenClass_.c_str(), games_, byKeys ? " by keys" : "", NameOf(path));
    return path;
  }
  // Games until the wanted path comes (the human bids unless a pass is wanted), at most kGamesForAPath.
  void PlayUntil(Path wanted) {
    const bool bid = wanted == Path::HumanSkat || wanted == Path::HumanHand;
    for (int i = 0; i < kGamesForAPath; ++i) {
      const Path got = PlayGame(false, bid, wanted == Path::HumanHand);
      if (HasFatalFailure() || got == wanted) return;
    }
    ADD_FAILURE() << "in " << kGamesForAPath << " games with seed " << Seed() << " never: " << NameOf(wanted);
  }
  void PlayGameSteps(bool byKeys, bool bid, bool hand) {
    SCOPED_TRACE(std::string("game ") + std::to_string(games_ + 1) + (byKeys ? " by keys" : " by mouse"));
    const int turnsBefore = LastTurn().number;
    int lastTurn = turnsBefore;
    const std::size_t bookedBefore = Bookings().size();
    // The deal: "Neuausteilen", or F2 (and Enter on the result panel) with the keys.
    if (byKeys) {
      ASSERT_TRUE(TableKeys(State() == 4 ? "key Return" : "key F2"));
    } else {
      Press(kDeal);
    }
    ASSERT_TRUE(WaitFor([&] { return State() != 4 && State() != 0; })) << "no deal";
    int bids = 0;
    bool shownTrick = false;
    for (int step = 0; step < 200; ++step) {
      const Ask ask = WaitForQuestion(lastTurn);
      ASSERT_NE(ask, Ask::None) << "the table asks nothing; state " << State();
      if (ask == Ask::Deal && Bookings().size() > bookedBefore) break;
      switch (ask) {
        case Ask::Bid:
          Shot("bidding");
          if (!byKeys && !suggested_) {
            // "Spiel > Vorschlag" (Ctrl+H) shows the bid suggestion: the highest value and the game.
            suggested_ = true;
            ASSERT_TRUE(desktop.Xdo("key ctrl+h"));
            const HWND suggestion = Dialog(DialogTitle(IDD_SKAT_BID_SUGGESTION));
            ASSERT_NE(suggestion, nullptr) << "no bid suggestion";
            EXPECT_FALSE(WindowTextOf(GetDlgItem(suggestion, 200)).empty());
            Shot("suggestion");
            ASSERT_TRUE(desktop.Close(suggestion, IDOK));
          }
          if (Usable(Item(kTakeSkat)) && !(byKeys && Usable(Item(kPass)))) {
            // The human has won the bidding: the Skat, or Hand.
            // The table's keys are those of its key settings' start table, in the program's language.
            if (byKeys) {
              ASSERT_TRUE(TableKeys(hand ? InLanguage("key l", "key a") : InLanguage("key a", "key u")));
            } else {
              Press(hand ? kLeaveSkat : kTakeSkat);
            }
          } else if (bid && bids < 8 && (Usable(Item(kHold)) || Usable(Item(kHigher)))) {
            ++bids;
            if (byKeys) {
              ASSERT_TRUE(TableKeys(Usable(Item(kHold)) ? "key h" : "key n"));
            } else {
              Press(Usable(Item(kHold)) ? kHold : kHigher);
            }
          } else if (byKeys) {
            ASSERT_TRUE(TableKeys("key p"));
          } else {
            Press(kPass);
          }
          break;
        case Ask::Declare: {
          const Turn turn = LastTurn();
          lastTurn = turn.number;
          Shot(IsWindowVisible(Item(kBegin)) ? "hand" : "skat");
          declared_ = IsWindowVisible(Item(kBegin)) ? Declared::Hand : Declared::Skat;
          // Grand is worth more than any bid these seats reach.
          Choose(Panel(), kGameList, 5);
          if (!IsWindowVisible(Item(kBegin))) {
            // Lay away the two Skat cards, a click on each; "Drücken" comes with the second. Where it does not
            // come, a click was lost: both are clicked again (a card laid away stays laid away when clicked
            // again, and a third click after two starts the choice anew with the card clicked).
            bool laidAway = false;
            for (int attempt = 0; attempt < 3 && !laidAway; ++attempt) {
              for (const HandCard& c : turn.cards)
                if (c.position >= 11) {
                  const POINT p = OnPanel(c.x, c.y);
                  ASSERT_TRUE(desktop.ClickAt(p.x, p.y));
                }
              laidAway = WaitFor([&] { return Usable(Item(kPush)); }, UnixDesktop::kClickSettleMs);
            }
            EXPECT_TRUE(laidAway) << "the two cards were not laid away";
          }
          if (declared_ == Declared::Skat) {
            Shot("laid_away");
            CheckDisabledBoxes();
          }
          Press(Usable(Item(kBegin)) ? kBegin : kPush);
          break;
        }
        case Ask::Card: {
          const Turn turn = LastTurn();
          lastTurn = turn.number;
          if (turn.trick == 1) {
            Shot("card_play");
            CheckDisabledContinue();
          }
          int index = 0;
          const HandCard* chosen = nullptr;
          for (const HandCard& c : turn.cards) {
            ++index;
            if (c.legal) {
              chosen = &c;
              break;
            }
          }
          ASSERT_NE(chosen, nullptr) << "no legal card in the journal";
          auto taken = [&] { return Usable(Item(kContinue)) || State() != 3 || !IsWindowEnabled(Main()); };
          // The table takes no card while the computer seats' cards are still shown in their films: a card
          // not taken is played again, as a person would.
          bool played = false;
          if (byKeys) {
            // The selection starts before the first card; each Right moves to the next card held.
            for (int i = 0; i < index; ++i) ASSERT_TRUE(TableKeys("key Right"));
            for (int attempt = 0; attempt < 4 && !played; ++attempt) {
              ASSERT_TRUE(TableKeys("key Return"));
              played = WaitFor(taken, 8000);
            }
          } else {
            played = desktop.ClickAtUntil(OnPanel(chosen->x, chosen->y), Main(), "the card taken", taken);
          }
          if (!played && !WaitFor(taken)) {
            Shot("failure");
            FAIL() << "the card at position " << chosen->position << " was not taken";
          }
          break;
        }
        case Ask::Continue:
          if (!shownTrick) Shot("trick");
          shownTrick = true;
          if (byKeys) {
            ASSERT_TRUE(TableKeys("key Return"));
          } else {
            Press(kContinue);
          }
          WaitFor([&] { return !Usable(Item(kContinue)) || State() != 3; }, 5000);
          break;
        case Ask::Deal:
          // The game ended before the journal was read again; the loop ends on the booking.
          break;
        default: break;
      }
    }
    ASSERT_TRUE(WaitFor([&] { return State() == 4 && Usable(Item(kDeal)); }));
    Shot("result");
    ++games_;
    CheckScoreList();
  }

  std::vector<Booking> Bookings() {
    std::vector<Booking> bookings;
    for (const std::string& line : Journal()) {
      Booking b;
      if (ParseBooking(line, b)) bookings.push_back(b);
    }
    return bookings;
  }

  // The score list after each game: one entry per booked game (all-passed games included), the sums are
  // the entries added up, and a game played to its end is booked as the scoring values it.
  void CheckScoreList() {
    const std::vector<Booking> bookings = Bookings();
    int sums[3] = {};
    int entries = 0;
    for (const Booking& b : bookings) {
      ++entries;
      EXPECT_EQ(b.entries, entries);
      for (int s = 0; s < 3; ++s) sums[s] += b.last[s];
      for (int s = 0; s < 3; ++s) EXPECT_EQ(b.sums[s], sums[s]) << "seat " << s << " after entry " << entries;
      if (b.word == 8192) continue;  // all passed
      int first = 0;
      for (int s = 0; s < 3 && first == 0; ++s) first = b.last[s];
      EXPECT_EQ(b.result, first) << "the result panel's points";
      if (b.early == 0 && b.tricks == 10) {
        for (int s = 0; s < 3; ++s) EXPECT_EQ(b.last[s], b.expected[s]) << "word " << b.word << " seat " << s;
      }
    }
    ASSERT_FALSE(bookings.empty());
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_ = ProgramFolder() + "skat_play_journal.txt";
  TablePerson person_{info_, journalPath_, desktop};
  std::set<std::string> shots_;
  std::set<std::string> checkedContinue_;
  std::set<std::string> checkedBoxes_;
  std::string screenClass_ = "large";
  int games_ = 0;
  Declared declared_ = Declared::Nothing;
  bool suggested_ = false;
};

}  // namespace

TEST_F(SkatPlay, WholeGamesByMouseAndByKeysAtTwoScreenClasses) {
  const HWND main = Main();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitFor([&] { return State() == 7; })) << "the table does not start in the pub";
  DisplaySettings(false);
  ASSERT_TRUE(WaitFor([&] { return State() == 0 && Usable(Item(kDeal)); })) << "no plain table";
  SimplePlayers();

  // The keys reach the table while no control of the panel has the focus: the first game by keys alone,
  // in which the human passes.
  PlayGame(true, false, false);
  if (HasFatalFailure()) return;
  // By mouse: bids until the human wins, takes the Skat and lays it away; then a Hand game; then passes
  // until all pass and the Ramsch is played.
  PlayUntil(Path::HumanSkat);
  if (HasFatalFailure()) return;
  PlayUntil(Path::HumanHand);
  if (HasFatalFailure()) return;
  PlayUntil(Path::AllPassedRamsch);
  if (HasFatalFailure()) return;

  // The same at the medium screen class, and passes until a computer seat declares.
  screenClass_ = "medium";
  DisplaySettings(true);
  ASSERT_TRUE(WaitFor([&] { return Usable(Item(kDeal)); }));
  PlayUntil(Path::HumanSkat);
  if (HasFatalFailure()) return;
  PlayUntil(Path::ComputerDeclared);

  for (const std::string& box : person_.boxes) std::printf("box answered: %s\n", box.c_str());
  PostMessageA(main, WM_COMMAND, 1008, 0);
  WaitFor([&] { return AnswerBoxes() || WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; });
  EXPECT_EQ(WaitForSingleObject(info_.hProcess, kTimeoutMs), WAIT_OBJECT_0);
}
