// Position analysis and the observers around every card: presumed partners and party groups, the true
// parties of the strongest seats late in a game, the partner card rank, the take incentive, the timed
// announcement check with a fake clock (also in trial mode) and the learning counters of the human.
#include "engine/tests/knowledge_fixture.h"
#include "frame/ticks.h"

namespace {

class PositionAnalysisTest : public ReTeamTest {
 protected:
  std::int16_t* Row(int seat) { return engine.image.seats[seat].row; }
};

TEST_F(PositionAnalysisTest, PartnersOpponentsGroupsAndAnnouncementLevels) {
  SetLists();
  Announce(0, 1);
  Announce(3, 0);
  engine.image.play.seatToMove = 1;
  engine.AnalysePosition(2);
  const PositionAnalysis& result = engine.positionAnalysis;
  EXPECT_EQ(engine.image.play.seatToMove, 1);
  EXPECT_EQ(result.partners[0], 0);
  EXPECT_EQ(result.partners[1], -1);
  EXPECT_EQ(result.opponentCount, 2);
  EXPECT_EQ(result.opponents[0], 1);
  EXPECT_EQ(result.opponents[1], 3);
  EXPECT_EQ(result.firstGroup[0], 0);
  EXPECT_EQ(result.firstGroup[1], 2);
  EXPECT_EQ(result.secondGroup[0], 1);
  EXPECT_EQ(result.secondGroup[1], 3);
  const std::int16_t levels[4] = {1, -1, -1, 0};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(engine.image.positionWords[s], levels[s]) << s;
  EXPECT_TRUE(engine.IsSeatInFirstGroup(2));
  EXPECT_TRUE(engine.IsSeatInSecondGroup(3));
  std::int16_t index = -1;
  EXPECT_TRUE(engine.FindSeatInPartyGroups(3, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(engine.FindSeatInPartyGroups(-1, index));
  EXPECT_EQ(engine.TeamListTopAnnouncement(true), 1);
  EXPECT_EQ(engine.TeamListTopAnnouncement(false), 0);
}

TEST_F(PositionAnalysisTest, TheStrongestSeatsPlayWithTheTruepartiesLateInTheGame) {
  SetStrength(0, 26);
  for (int trick = 1; trick <= 10; ++trick) {
    engine.image.play.trickNumber = static_cast<std::int16_t>(trick);
    RandomGenerator next = TestServices().random;
    const int from = next.Next() % 3 + 7;
    engine.AnalysePosition(0);
    const bool truth = trick >= from;
    EXPECT_EQ(engine.positionAnalysis.partners[0], truth ? 2 : -1) << trick;
    EXPECT_EQ(engine.positionAnalysis.secondGroup[0], truth ? 1 : -1) << trick;
  }
  // With a declarer the lists alone count.
  engine.image.declarerSeat = 0;
  engine.AnalysePosition(0);
  EXPECT_EQ(engine.positionAnalysis.partners[0], -1);
}

TEST_F(PositionAnalysisTest, PartnerCardRank) {
  SetLists();
  SetStrength(0, 16);
  engine.image.play.seatToMove = 0;
  DealHand(engine, 0, "XD HT H9 PA");
  engine.image.observations[2].tail[1] = kPikDame;  // seat 2 is believed to hold the Pik Dame
  engine.AnalysePosition(0);
  // Out above the Pik Dame: one Herz 10 and one Kreuz Dame; then the seat's own Herz 10 and Kreuz Dame.
  EXPECT_EQ(engine.positionAnalysis.partnerCardRank, 1 + 1 + 1 - 1 - 1);

  engine.AnalysePosition(1);  // a seat of the second party
  EXPECT_EQ(engine.positionAnalysis.partnerCardRank, -1);
  engine.image.gameKind.flags = kKindDamenSolo;  // a solo
  engine.AnalysePosition(0);
  EXPECT_EQ(engine.positionAnalysis.partnerCardRank, -1);
}

TEST_F(PositionAnalysisTest, TakingAPlainLeadWithATrump) {
  SetLists();
  engine.image.trickLeader = 0;
  engine.image.play.trickCards[0] = Card("HA");
  engine.image.play.trickCards[1] = Card("H9");
  engine.image.play.seatToMove = 3;
  engine.AnalysePosition(3);
  engine.positionAnalysis.takeFlag = 0;
  engine.positionAnalysis.partners[0] = 1;
  engine.opponentBehind = true;
  EXPECT_EQ(engine.TrumpTakeIncentive(2, false), 10);  // third; the trick is a listed opponent's
  EXPECT_EQ(engine.TrumpTakeIncentive(2, true), 0);
  EXPECT_EQ(engine.TrumpTakeIncentive(3, false), 0);  // not third
  engine.positionAnalysis.partners[0] = 0;
  EXPECT_EQ(engine.TrumpTakeIncentive(2, false), 0);  // the trick is the partner's
  engine.image.play.trickCards[0] = Card("XD");
  EXPECT_EQ(engine.TrumpTakeIncentive(2, false), 0);  // a trump lead
}

// The human (seat 0, Re party) announced; the engines read its hesitation before its card.
class AnnouncementTimingTest : public PositionAnalysisTest {
 protected:
  void SetUp() override {
    PositionAnalysisTest::SetUp();
    rules.settings.conventionWait = 20;  // a window from 1.8 to 6 seconds
    TestServices().clockMs = 3600 * 1000;
    engine.canAnnounce = true;
    engine.image.trickLeader = 0;
    engine.image.play.seatToMove = 0;
    DealHand(engine, 0, "XD HA H9 PA");
    Announced();
  }
  void Announced() {
    engine.lastAnnouncementTicks = static_cast<std::int32_t>(GetTicks());
    engine.lastAnnouncementSeat = 0;
  }
  void Wait(std::uint32_t ms) { TestServices().clockMs += ms; }
  AnnouncementState& State() { return engine.image.announcementState; }
};

TEST_F(AnnouncementTimingTest, AHesitationInsideTheWindowSetsTheTimedFlag) {
  Wait(3000);
  engine.CheckAnnouncementTiming(0);
  EXPECT_EQ(engine.trickFlagA, 1);
  EXPECT_EQ(engine.lastAnnouncementSeat, -1);
  State().reConvention = 8;
  Wait(100);
  engine.CheckAnnouncementTiming(0);  // outside the window again
  EXPECT_EQ(engine.trickFlagA, 0);
  EXPECT_EQ(State().reConvention, 2);

  struct Case {
    std::uint32_t ms;
    int timed;
  };
  for (const Case& c : {Case{1700, 0}, {1900, 1}, {5900, 1}, {6100, 0}}) {
    engine.trickFlagA = 0;
    Announced();
    Wait(c.ms);
    engine.CheckAnnouncementTiming(0);
    EXPECT_EQ(engine.trickFlagA, c.timed) << c.ms;
  }
}

TEST_F(AnnouncementTimingTest, AnotherSeatsAnnouncementOrAComputerSeat) {
  engine.lastAnnouncementSeat = 1;
  engine.trickFlagA = 1;
  engine.CheckAnnouncementTiming(0);
  EXPECT_EQ(engine.lastAnnouncementSeat, -1);
  EXPECT_EQ(engine.trickFlagA, 0);

  Row(0)[kRowComputerPlayed] = 1;
  State().reConvention = 8;
  engine.CheckAnnouncementTiming(0);
  EXPECT_EQ(engine.trickFlagA, 1);
  EXPECT_EQ(engine.trickFlagB, 1);
}

TEST_F(AnnouncementTimingTest, ATrialPlayLeavesTheAnnouncementStateAlone) {
  Wait(3000);
  engine.BeginTrial();
  ASSERT_TRUE(engine.PlayCard(0, Card("HA"), 11));
  engine.EndTrial(0);
  EXPECT_EQ(engine.trickFlagA, 0);
  EXPECT_EQ(engine.lastAnnouncementSeat, 0);
  ASSERT_TRUE(engine.PlayCard(0, Card("HA"), 11));
  EXPECT_EQ(engine.trickFlagA, 1);
  EXPECT_EQ(engine.lastAnnouncementSeat, -1);
}

TEST_F(PositionAnalysisTest, TheAnnouncementObserverLearnsOnlyFromTheHuman) {
  engine.image.trickLeader = 0;
  for (int seat : {1, 3}) {
    Row(seat)[122] = 1;
    DealHand(engine, seat, "HT HT P9 X9");
  }
  Row(3)[kRowComputerPlayed] = 1;
  SetStrength(3, 12);
  for (int i = 0; i < 3; ++i) {
    engine.ObserveAnnouncement(1, 0);
    engine.ObserveAnnouncement(3, 0);
  }
  EXPECT_EQ(Row(1)[123], 3);
  EXPECT_EQ(Row(3)[123], 0);
  EXPECT_EQ(engine.image.announcementState.kontraConvention, 10);  // the Herz-10 convention, observed
  engine.ObserveAnnouncement(1, 2);                                // keine 90 is not watched
  EXPECT_EQ(Row(1)[123], 3);
}

TEST_F(PositionAnalysisTest, LeadsOfTheHumanMoveItsCounters) {
  rules.settings.kontraRe = 0;
  Row(0)[135] = 1;
  Row(0)[136] = 2;
  DealHand(engine, 0, "HT XD H9 PA");
  DealHand(engine, 1, "HA H9 P9 X9");
  Announce(0, 1);
  engine.image.trickLeader = 0;
  PlayTrick("HT");
  EXPECT_EQ(Row(0)[136], 3);
  EXPECT_EQ(engine.image.announcementState.reConvention, 4);

  // A Fleischloser: discards on the soloist's leads mark the suit the seat gives up.
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  engine.image.gameKind = GameKindRecord{4, kKindFleischloser};
  engine.image.declarerSeat = 0;
  Row(1)[101] = 1;
  DealHand(engine, 0, "HA HK H9 XA");
  DealHand(engine, 1, "P9 PK XK X9");
  DealHand(engine, 2, "HA H9 XT X9");
  DealHand(engine, 3, "HK PA PA KA");
  engine.image.trickLeader = 0;
  PlayTrick("HA P9 H9 HK");
  EXPECT_EQ(Row(1)[kRowObservations + static_cast<int>(kPik)], 1);
  EXPECT_EQ(Row(1)[107 + kPik], 50);
  CloseTrick(engine);
  engine.image.trickLeader = 0;
  PlayTrick("HK PK HA PA");
  EXPECT_EQ(Row(1)[107 + kPik], 100);
  EXPECT_EQ(Row(1)[102], 1);
}

}  // namespace
