// The bidding dialogue of the Skat table with the seats' limits set by the test: the first round of two
// computer seats, the human's two sets of controls by the dealer, holds at equal value, all passed into a
// game for 18, Ramsch or a new deal, "nur Ramschspiel", and the human's early pass.
#include <algorithm>

#include "games/skat/skat_score_list.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace skat_view_test {
namespace {

constexpr int kHold = 1516;
constexpr int kPass = 1517;
constexpr int kSilentPass = 1549;

class SkatBidding : public SkatViewTest {
 protected:
  void SetUp() override { OpenTable(0); }
  // The values a seat said, in order.
  std::vector<int> BidsOf(int seat) const {
    std::vector<int> bids;
    for (const auto& [event, s] : world.events)
      if (event >= 1018 && event <= 1360 && s == seat) bids.push_back(event - 1000);
    return bids;
  }
  bool BidSetShown() {
    return controls.controls[kSkatBidList].visible && controls.controls[kSkatHigher].visible &&
           controls.controls[kSkatPass].visible && !controls.controls[kSkatHold].visible;
  }
  bool AnswerSetShown() {
    return !controls.controls[kSkatBidList].visible && !controls.controls[kSkatHigher].visible &&
           controls.controls[kSkatPass].visible && controls.controls[kSkatHold].visible;
  }
};

TEST_F(SkatBidding, DealerZeroComputersBidTheFirstRoundThenTheHumanBidsToTheSurvivor) {
  EXPECT_EQ(StartBidding(0, 0, 23, 30), kBiddingRuns);
  // Seat 2 (middlehand) bids, seat 1 (forehand) holds up to its limit and passes above it.
  EXPECT_EQ(BidsOf(2), (std::vector<int>{18, 20, 22, 23, 24}));
  EXPECT_EQ(world.SeatsOf(kHold), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(world.SeatsOf(kPass), (std::vector<int>{1}));
  EXPECT_EQ(frame.waits, (std::vector<std::int32_t>{40, 40, 40, 40}));
  EXPECT_EQ(table.currentBid, 24);
  EXPECT_TRUE(BidSetShown());
  EXPECT_EQ(controls.controls[kSkatBidList].value, 6);  // the entry of 24

  view.Command(kSkatHigher);  // 27: seat 2 holds
  view.Command(kSkatHigher);  // 30: its limit, it still holds
  EXPECT_EQ(table.currentBid, 30);
  EXPECT_EQ(view.passed[2], 0);
  view.Command(kSkatHigher);  // 33: it passes, the human has won
  EXPECT_EQ(view.passed[2], 1);
  EXPECT_EQ(table.bidLimits[0], 33);
  EXPECT_TRUE(controls.Usable(kSkatTakeSkat));
  EXPECT_TRUE(controls.Usable(kSkatLeaveSkat));
  EXPECT_FALSE(controls.controls[kSkatPass].visible);
}

TEST_F(SkatBidding, TheFirstRoundShowsAtMostTenBidsAndNeverTwoStepsAboveTheAnswer) {
  StartBidding(0, 0, 66, 72);
  EXPECT_EQ(BidsOf(2), (std::vector<int>{20, 23, 27, 33, 36, 44, 48, 55, 63, 70}));
  EXPECT_EQ(view.passed[1], 1);
  EXPECT_EQ(table.currentBid, 70);
}

TEST_F(SkatBidding, ABidderWhoseLimitIsReachedStopsAndTheAnswererSurvives) {
  StartBidding(0, 0, 30, 23);
  EXPECT_EQ(view.passed[2], 1);
  EXPECT_EQ(view.passed[1], 0);
  EXPECT_EQ(table.currentBid, 23);
  // Seat 1 now hears the human and holds at equal value.
  controls.controls[kSkatBidList].value = 8;  // 30 picked in the list
  view.Command(kSkatBidList);
  EXPECT_EQ(table.currentBid, 30);
  EXPECT_EQ(view.passed[1], 0);
}

TEST_F(SkatBidding, DealerTwoSeatOneBidsAtTheSilentStartAndTheHumanAnswers) {
  EXPECT_EQ(StartBidding(2, 0, 20, 18), kBiddingRuns);
  // The spoken value of seat 1's 18 plays although the bidding started silently.
  EXPECT_EQ(BidsOf(1), (std::vector<int>{18}));
  EXPECT_EQ(table.currentBid, 18);
  EXPECT_TRUE(AnswerSetShown());
  view.Command(kSkatHold);
  EXPECT_EQ(table.currentBid, 20);
  view.Command(kSkatHold);  // seat 1 passes at its limit, seat 2 cannot go on
  EXPECT_EQ(view.passed[1], 1);
  EXPECT_EQ(view.passed[2], 1);
  EXPECT_TRUE(controls.Usable(kSkatTakeSkat));
  EXPECT_EQ(table.bidLimits[0], 20);
}

TEST_F(SkatBidding, DealerOneTheHumanBidsToSeatTwoThenAnswersSeatOne) {
  StartBidding(1, 0, 24, 20);
  EXPECT_TRUE(BidSetShown());
  view.Command(kSkatHigher);  // 18
  view.Command(kSkatHigher);  // 20: seat 2 holds at its limit
  EXPECT_EQ(view.passed[2], 0);
  view.Command(kSkatHigher);  // 22: seat 2 passes, seat 1 bids 23 to the human
  EXPECT_EQ(view.passed[2], 1);
  EXPECT_EQ(table.currentBid, 23);
  EXPECT_TRUE(AnswerSetShown());
  view.Command(kSkatHold);  // seat 1 bids 24
  EXPECT_EQ(table.currentBid, 24);
  view.Command(kSkatHold);  // seat 1 passes
  EXPECT_EQ(view.passed[1], 1);
  EXPECT_TRUE(controls.Usable(kSkatTakeSkat));
}

TEST_F(SkatBidding, AnAnswerHoldsAtEqualValueAndPassesOnlyAboveItsLimit) {
  struct Case {
    std::int16_t limit, value;
    bool passes;
  } cases[] = {{20, 18, false}, {20, 20, false}, {20, 22, true}, {17, 18, true}};
  for (const Case& c : cases) {
    StartBidding(1, 0, 0, c.limit);
    view.AnswerBid(2, c.value);
    EXPECT_EQ(view.passed[2] != 0, c.passes) << c.limit << " " << c.value;
    EXPECT_EQ(world.Count(c.passes ? kPass : kHold), 1) << c.limit << " " << c.value;
    EXPECT_EQ(table.currentBid, c.value);
  }
}

TEST_F(SkatBidding, WhenSeatsOneAndZeroPassForehandPlaysForEighteenSilentlyOrAllPass) {
  // Dealer 1: seat 2 is forehand.
  StartBidding(1, 0, 17, 18);
  std::size_t drawn = toolbox.drawn.size();
  view.Command(kSkatPass);
  EXPECT_EQ(table.record->declarer, 2);
  EXPECT_EQ(table.currentBid, 18);
  std::vector<std::string> texts = TextsSince(drawn);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ich sage:"), 0);

  StartBidding(1, 0, 17, 17);
  drawn = toolbox.drawn.size();
  const std::int32_t entries = SkatScoreEntryCount(table.scoreList);
  session.skatRamsch = 0;
  view.Command(kSkatPass);
  texts = TextsSince(drawn);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Ich sage:"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Ich passe!"), texts.end());
  EXPECT_EQ(world.Count(kSilentPass), 1);
  // Without Ramsch the passed game is booked and dealt again.
  ASSERT_FALSE(services.alerts.empty());
  EXPECT_EQ(services.alerts.back().list, 1501);
  EXPECT_EQ(services.alerts.back().index, 55);
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), entries + 1);
  EXPECT_EQ(frame.booked, 1);
  EXPECT_EQ(view.tableState, kStateDeal);
}

TEST_F(SkatBidding, WhenSeatsTwoAndZeroPassSeatOnePlaysForEighteenOrTheBidStaysBelow) {
  // Dealer 0: seat 2 (middlehand) passes at once in the first round.
  StartBidding(0, 0, 18, 17);
  EXPECT_EQ(view.passed[2], 1);
  view.Command(kSkatPass);
  EXPECT_EQ(table.record->declarer, 1);
  EXPECT_EQ(table.currentBid, 18);

  StartBidding(0, 0, 17, 17);
  const std::size_t drawn = toolbox.drawn.size();
  session.skatRamsch = 1;
  view.Command(kSkatPass);
  // No text at seat 1; the declaration takes the bid of 17 as all passed: Ramsch.
  const std::vector<std::string> texts = TextsSince(drawn);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ich sage:"), 0);
  EXPECT_EQ(table.record->gameClass, kSkatClassRamsch);
  EXPECT_EQ(view.tableState, kStateCardPlay);
}

TEST_F(SkatBidding, AHumanWhoWinsWithoutABidKeepsPasseAndTakingTheSkatMakesItEighteen) {
  StartBidding(2, 0, 17, 17);
  EXPECT_EQ(view.passed[1], 1);
  EXPECT_EQ(view.passed[2], 1);
  EXPECT_EQ(table.currentBid, kNoBid);
  EXPECT_TRUE(controls.Usable(kSkatPass));
  EXPECT_TRUE(controls.Usable(kSkatTakeSkat));
  view.Command(kSkatTakeSkat);
  EXPECT_EQ(table.currentBid, 18);
  EXPECT_EQ(view.tableState, kStateAfterBidding);
  EXPECT_EQ(table.record->declarer, 0);
  EXPECT_EQ(table.record->handGame, 0);
}

TEST_F(SkatBidding, NurRamschspielGoesStraightIntoAGameWithoutDeclarer) {
  view.ToggleRamschOnly();
  session.skatRamsch = 1;
  view.SetTableState(kStateDeal, 0);
  EXPECT_EQ(view.tableState, kStateCardPlay);
  EXPECT_EQ(table.record->gameClass, kSkatClassRamsch);
  for (int id : {kSkatBidList, kSkatHigher, kSkatPass, kSkatHold, kSkatTakeSkat, kSkatLeaveSkat})
    EXPECT_FALSE(controls.controls[id].visible) << id;
}

TEST_F(SkatBidding, PassingTooEarlyWithAGoodHandDrawsARemark) {
  StartBidding(1, 0, 20, 20);
  table.record->seats[0].bidLimit = SkatTableController::EncodeBidByte(30);
  view.Command(kSkatPass);
  EXPECT_EQ(world.Count(1514), 1);
}

TEST_F(SkatBidding, ABidBelowTheCurrentOnePickedInTheListIsSetBack) {
  StartBidding(0, 0, 23, 30);
  controls.controls[kSkatBidList].value = 2;  // 18
  view.Command(kSkatBidList);
  EXPECT_EQ(controls.controls[kSkatBidList].value, 6);  // back to 24
  EXPECT_EQ(table.currentBid, 24);
}

TEST_F(SkatBidding, HoeherAtTheTopOfTheLadderBeepsAndBidsTheTopValueAgain) {
  StartBidding(0, 0, 17, 17);
  controls.controls[kSkatBidList].value = view.ladderCount;
  const int beeps = services.beeps;
  view.Command(kSkatHigher);
  EXPECT_EQ(services.beeps, beeps + 1);
  EXPECT_EQ(table.currentBid, SkatBidLadder[view.ladderCount - 1]);
}

}  // namespace
}  // namespace skat_view_test
