// The stake of a game value under the session's settings, and the questions before leaving a room.
#include "tables/stakes.h"

#include <gtest/gtest.h>

namespace {
// Builds the facts for a cup, session mode 8; the surcharges, the fivefold stake and all other
// settings keep their defaults until a test sets them.
StakeFacts Cup(std::int32_t rounds, int roomType) {
  StakeFacts f;
  f.sessionMode = 8;
  f.leagueRounds = rounds;
  f.roomType = roomType;
  return f;
}
}  // namespace

// The cup factor is 3 x 2^(rounds - 1), of which the room type leaves a share. Two rounds give 6,
// so 90 becomes 540: room 7 leaves 2/3 or 360, room 3 leaves 1/4 or 135. Zero rounds count as one.
TEST(ComputeStake, SessionModesRoomSharesAndSurcharges) {
  StakeFacts cup = Cup(3, 2);
  EXPECT_EQ(ComputeStake(100, cup), 300);  // 100 x 12, the room keeps 1/4
  cup.stakeTimesFive = 1;
  EXPECT_EQ(ComputeStake(100, cup), 1500);
  cup.surchargeBits = 1;
  cup.surchargePercent[0] = 10;
  EXPECT_EQ(ComputeStake(100, cup), 1650);

  // Room 5 leaves half: 100 x 3 / 2 = 150. The negative row gives -21 / 2 = -10.5 and is expected
  // as -10, so halves are cut towards zero.
  struct Case {
    const char* what;
    StakeFacts facts;
    std::int32_t value, stake;
  } cases[] = {
      {"cup, first round", Cup(1, 5), 100, 150},
      {"cup, no rounds yet", Cup(0, 5), 10, 15},
      {"cup, room 7 keeps 2/3", Cup(2, 7), 90, 360},
      {"cup, room 3 keeps 1/4", Cup(2, 3), 90, 135},
      {"cup, a negative value", Cup(1, 5), -7, -10},
      {"cup, the largest stake", Cup(20, 5), 2000000, 2147483637},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputeStake(c.value, c.facts), c.stake) << c.what;

  StakeFacts league;
  league.sessionMode = 2;
  league.leagueParticipants = 9;
  // In a league the factor is the number of participants less one: 24 x 8 = 192.
  EXPECT_EQ(ComputeStake(24, league), 192);
  StakeFacts learning;
  learning.sessionMode = 4;
  learning.stakeTimesFive = 1;
  EXPECT_EQ(ComputeStake(24, learning), 0);
  StakeFacts plain;
  // At a plain table each of the four single end modes doubles the value.
  for (std::int32_t mode : {1, 2, 4, 8}) {
    plain.gameEndMode = mode;
    EXPECT_EQ(ComputeStake(24, plain), 48) << mode;
  }
  // 3 is none of the four end modes, so there is no rule to apply; playing for nothing is decided
  // before that and gives 0 instead.
  plain.gameEndMode = 3;
  EXPECT_EQ(ComputeStake(24, plain), kNoStakeRule);
  plain.playsForNothing = true;
  EXPECT_EQ(ComputeStake(24, plain), 0);
}

TEST(ComputeStake, HalfUnitsRoundDownAndSurchargesApplyInBitOrder) {
  StakeFacts f;
  f.gameEndMode = 1;  // value x 2
  f.surchargeBits = 1;
  f.surchargePercent[0] = 50;
  EXPECT_EQ(ComputeStake(1, f), 3);  // 2 x 1.5 = 3
  f.surchargePercent[0] = -25;
  EXPECT_EQ(ComputeStake(1, f), 1);  // 1.5 rounds down
  // 7.5 becoming 7 rules out rounding to the nearest even number, which the results for 1.5 and
  // 4.5 alone would not settle in every case.
  EXPECT_EQ(ComputeStake(5, f), 7);  // 7.5 rounds down
  EXPECT_EQ(ComputeStake(3, f), 4);  // 4.5 rounds down
  f.surchargePercent[0] = 25;
  EXPECT_EQ(ComputeStake(1, f), 2);  // 2.5 rounds down
  EXPECT_EQ(ComputeStake(3, f), 7);  // 7.5 rounds down
  f.surchargeBits = 0x41;            // bits 0 and 6, one after the other
  f.surchargePercent[6] = 100;
  // The half is dropped after each surcharge: 6 x 1.25 = 7.5 becomes 7, then 14. Rounding once at
  // the end would give 15.
  EXPECT_EQ(ComputeStake(3, f), 14);  // 7, then doubled
  f.surchargeBits = 0x80;             // only bits 0 to 6 count
  EXPECT_EQ(ComputeStake(3, f), 6);
}

TEST(ComputeStake, LargeStakesStopAtTheLargestAmount) {
  StakeFacts cup;
  cup.sessionMode = 8;
  cup.leagueRounds = 28;  // a factor far beyond 32 bits: capped
  cup.roomType = 7;
  cup.stakeTimesFive = 1;
  // The cap is 10 below the largest signed 32-bit number, 2147483647.
  EXPECT_EQ(ComputeStake(60, cup), 2147483637);
  StakeFacts league;
  league.sessionMode = 2;
  league.leagueParticipants = 50;
  league.stakeTimesFive = 1;
  league.surchargeBits = 1;
  league.surchargePercent[0] = 25;
  EXPECT_EQ(ComputeStake(20000000, league), 2147483637);  // 980 000 000 x 5 x 1.25
  // Stays under the cap and must come out exactly: 2 000 000 x 49 x 5 x 1.25.
  EXPECT_EQ(ComputeStake(2000000, league), 612500000);
}

TEST(LeaveRoom, QuestionsByRoomTypeStateAndMoneyGame) {
  // ask tells whether a question is put, index which one, and leave is the answer when none is
  // put. Room type 6 shows all the states matter: state 6 asks, while 7, 9 and 11 refuse without
  // asking. The unknown types 0 and 9 refuse as well.
  struct Case {
    int room, state;
    bool forNothing, finished;
    bool ask, leave;
    int index;
  } cases[] = {
      {1, 3, false, false, false, true, 0},  {2, 1, true, false, true, false, 54},
      {3, 2, true, false, true, false, 55},  {4, 3, true, false, true, false, 55},
      {6, 6, true, false, true, false, 55},  {5, 3, false, false, true, false, 57},
      {5, 1, false, false, true, false, 57}, {2, 0, true, false, false, true, 0},
      {2, 4, false, false, false, true, 0},  {6, 7, true, false, false, false, 0},
      {6, 9, true, false, false, false, 0},  {6, 11, true, false, false, false, 0},
      {7, 0, true, false, false, true, 0},   {7, 5, true, false, false, true, 0},
      {8, 3, true, false, true, false, 56},  {7, 3, false, true, false, true, 0},
      {8, 3, false, false, true, false, 56}, {0, 3, false, false, false, false, 0},
      {9, 0, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    const LeaveRoomQuestion q = LeaveRoomDecision({c.room, c.state, c.forNothing, c.finished});
    EXPECT_EQ(q.ask, c.ask) << c.room << "/" << c.state;
    // Just one of the two results is compared per row, so the unused column holds a mere filler.
    if (q.ask) {
      EXPECT_EQ(q.index, c.index) << c.room << "/" << c.state;
    } else {
      EXPECT_EQ(q.answerWithoutAsking, c.leave) << c.room << "/" << c.state;
    }
  }
}
