// The person's first card of a game, clicked as soon as the table asks for it: at the plain Skat table with its
// films, in both programs, the person passes and plays the first legal card of the first trick the moment the
// journal shows the turn ("skat turn", trick 1), while the films of the bidding may still run. The table journals
// every click it is given ("skat click"), so that a click a busy display lost (given again) is told apart from one
// the table was given: that one is played, never let go without a sign. The games come until the person has
// followed in the first trick (a computer seat led, its card shown with its film): the seed's first deal, which
// the person leads, comes before.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/program_driver.h"
#include "app/tests/table_person.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kPollMs = 25;
// A click the program was given shows in its journal at once; one that does not within this long was lost by
// the display and is given again.
constexpr DWORD kClickSeenMs = 5000;
constexpr int kClicksGiven = 4;

constexpr int kPass = 203, kContinue = 205;
constexpr int kStateCardPlay = 3;
constexpr int kFollowsWanted = 1;
constexpr int kGamesAtMost = 12;

UnixDesktop desktop("first_click_done_", kTimeoutMs, kPollMs);

// The line of the journal from `from` on that starts with `prefix`, or none.
int LineFrom(const std::vector<std::string>& lines, std::size_t from, const std::string& prefix) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

class FirstClick : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    UseProgram(GetParam());
    journalPath_ = ProgramFolder() + "first_click_journal.txt";
    ASSERT_TRUE(StartProgramWithJournal(info_, journalPath_, {{"TISCHRUND_SEED", "3"}}));
  }
  void TearDown() override {
    EndProgram(info_);
    UseProgram("Tischrund.exe");
  }

  template <class Condition>
  bool WaitFor(Condition condition, DWORD timeout = kTimeoutMs) {
    return WaitUntil(condition, timeout, kPollMs);
  }

  // The deal's bidding, the person passing whenever asked, until the table asks for the first card: the turn's
  // line, or -1 when it did not come.
  int BidUntilTheFirstTurn(TablePerson& person, std::size_t from) {
    int turn = -1;
    WaitFor([&] {
      person.AnswerBoxes();
      const std::vector<std::string> lines = person.Journal();
      for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].rfind("skat turn ", 0) != 0) continue;
        const Turn t = ParseTurn(lines[i]);
        if (t.state == kStateCardPlay && t.trick == 1) {
          turn = static_cast<int>(i);
          return true;
        }
      }
      // A press the table let go (a character spoke) is given again while the question is still open.
      if (Usable(person.Item(kPass))) person.Press(kPass);
      return false;
    }, 2 * kTimeoutMs);
    return turn;
  }

  PROCESS_INFORMATION info_ = {};
  std::string journalPath_;
};

TEST_P(FirstClick, ACardClickedAsSoonAsTheTurnIsJournalledIsPlayed) {
  TablePerson person(info_, journalPath_, desktop);
  ASSERT_NE(person.Main(), nullptr);
  person.Settle();
  ASSERT_TRUE(person.ChoosePlainTable()) << "the display settings did not take the plain table";
  person.Settle();

  int follows = 0;
  for (int game = 0; game < kGamesAtMost && follows < kFollowsWanted; ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    std::string failure;
    const std::size_t before = person.Journal().size();
    ASSERT_TRUE(person.Deal(failure)) << failure;
    const int turnLine = BidUntilTheFirstTurn(person, before);
    ASSERT_GE(turnLine, 0) << "the table did not ask for the first card";
    std::vector<std::string> lines = person.Journal();
    const Turn turn = ParseTurn(lines[static_cast<std::size_t>(turnLine)]);
    // The person follows unless forehand (the seat after the dealer) leads.
    const std::vector<std::string> deal = Words(LastStartingWith(lines, "skat deal dealer "));
    ASSERT_GE(deal.size(), 4u);
    const bool follows1 = std::stoi(deal[3]) != 2;
    const auto card = std::find_if(turn.cards.begin(), turn.cards.end(), [](const HandCard& c) { return c.legal; });
    ASSERT_NE(card, turn.cards.end()) << lines[static_cast<std::size_t>(turnLine)];
    POINT at{card->x, card->y};
    ClientToScreen(person.Panel(), &at);

    // One click, given again only while the program has not been given it.
    int clickLine = -1;
    for (int given = 0; given < kClicksGiven && clickLine < 0; ++given) {
      ASSERT_TRUE(desktop.ClickAt(at.x, at.y));
      WaitFor([&] { return (clickLine = LineFrom(person.Journal(), turnLine, "skat click ")) >= 0; }, kClickSeenMs);
    }
    ASSERT_GE(clickLine, 0) << "no click reached the table";
    const bool played = WaitFor([&] {
      return Usable(person.Item(kContinue)) || person.State() != kStateCardPlay ||
             ParseTurn(LastStartingWith(person.Journal(), "skat turn ")).number > turn.number;
    });
    lines = person.Journal();
    const int refused = LineFrom(lines, static_cast<std::size_t>(clickLine), "skat card refused");
    EXPECT_TRUE(played) << "the card clicked at the turn was not played: "
                        << (refused >= 0 ? lines[static_cast<std::size_t>(refused)] : "no sign");
    EXPECT_LT(refused, 0) << lines[static_cast<std::size_t>(refused)];
    if (HasFailure()) return;
    if (follows1) ++follows;
    ASSERT_TRUE(person.PlayOn(failure)) << failure;
  }
  EXPECT_EQ(follows, kFollowsWanted) << "the person followed in the first trick too seldom";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FirstClick, ::testing::Values("Tischrund.exe", "TischrundEnglish.exe"));

}  // namespace
