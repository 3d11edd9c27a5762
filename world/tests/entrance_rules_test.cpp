// The entrance's arithmetic: stake ranges, gain raises, the typed stake, the gain's digit groups, cups,
// the rooms' smallest numbers of games and the decks of the random choice.
#include "world/entrance_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/rooms.h"

namespace {

TEST(StakeRange, PerPointByGameAndLumpSumForAll) {
  struct Case {
    int room, game;
    bool perPoint;
    double min, max;
  } const cases[] = {
      {2, 0, true, 0.01, 0.2},     {3, 1, true, 1.0, 4.0},        {4, 2, true, 0.25, 1.0},
      {7, 0, true, 6.0, 20.0},     {7, 2, true, 6.0, 21.0},       {8, 0, true, 19.0, 70.0},
      {8, 2, true, 20.0, 70.0},    {6, 1, true, 18.0, 50.0},      {2, 0, false, 30, 100},
      {8, 2, false, 25000, 200000}, {5, 1, false, 500, 2500},     {1, 0, true, 0, 0},
      {9, 0, false, 0, 0},          {0, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    StakeBounds b;
    // Rooms 0, 1 and 9 also return true, with the bounds 0 to 0, so the result alone does not tell
    // a room without stakes; the bounds do.
    EXPECT_TRUE(StakeRange(c.room, c.game, c.perPoint, b)) << c.room << " " << c.game;
    EXPECT_DOUBLE_EQ(b.min, c.min) << c.room << " " << c.game << " " << c.perPoint;
    EXPECT_DOUBLE_EQ(b.max, c.max) << c.room << " " << c.game << " " << c.perPoint;
  }
  // The bounds start at 1 so that the 0 below shows that a refused call clears the maximum instead
  // of leaving the old value.
  StakeBounds b{1, 1};
  EXPECT_FALSE(StakeRange(3, 5, true, b)) << "another card game has no per-point stake";
  EXPECT_EQ(b.max, 0.0);
  // The refusal concerns the per-point stake: the same game in the same room has a lump sum.
  EXPECT_TRUE(StakeRange(3, 5, false, b));
  EXPECT_EQ(b.min, 90.0);
}

TEST(GainRaises, ByRoom) {
  const std::int16_t better[] = {5, 5, 5, 15, 25, 25, 25};
  const std::int16_t top[] = {0, 0, 0, 10, 20, 20, 20};
  const std::int16_t other[] = {10, 10, 20, 25, 25, 25, 25};
  for (int room = 1; room <= 8; ++room) {
    const GainRaises r = GainRaisesOfRoom(room);
    // Rooms 1 to 4 take the last table, 5 and 6 the first, 7 and 8 the middle one.
    const std::int16_t* want = room == 5 || room == 6 ? better : room >= 7 ? top : other;
    for (int i = 0; i < kGainRaiseCount; ++i) EXPECT_EQ(r.percent[i], want[i]) << room << " " << i;
  }
}

// A game file's stake and gain raises are checked against the largest the entrance takes: every room's
// stake and raise lies within them, and the dearest room reaches them.
TEST(StakeRange, EveryRoomWithinWhatAGameFileMayBring) {
  std::int64_t dearest = 0;
  std::int16_t largestRaise = 0;
  for (int room = 0; room <= 9; ++room) {
    for (int game = 0; game <= 2; ++game) {
      for (const bool perPoint : {true, false}) {
        StakeBounds b;
        // The result is ignored on purpose: where there is no stake the bounds are 0, which cannot
        // raise the maximum.
        StakeRange(room, game, perPoint, b);
        // Adding 0.5 rounds to the nearest cent before the cast drops the fraction; 0.29 * 100,
        // for example, comes out just below 29 and would become 28.
        dearest = std::max(dearest, static_cast<std::int64_t>(b.max * 100 + 0.5));
      }
    }
    for (const std::int16_t percent : GainRaisesOfRoom(room).percent) largestRaise = std::max(largestRaise, percent);
  }
  // Equality ties the constant to the table: a change to the dearest room's range must change
  // both.
  EXPECT_EQ(dearest, kMostStakeCents);
  EXPECT_EQ(largestRaise, kMostGainRaisePercent);
}

// The refused texts include forms that strtod would accept: signs, an exponent, "nan" and "inf".
// Blanks are ignored at the ends but not between digits, and "1,234" fails because the separator
// starts the decimals and never groups thousands.
TEST(ReadStake, DigitsWithOneSeparatorAndTwoDecimals) {
  struct Case {
    const char* text;
    bool valid;
    double stake;
  } const cases[] = {
      {"1,5", true, 1.5}, {"0.2", true, 0.2}, {"0,2", true, 0.2}, {"65", true, 65},
      {" 12,25 ", true, 12.25}, {",5", true, 0.5}, {"200000", true, 200000},
      {"", false, 0}, {" ", false, 0}, {"nan", false, 0}, {"1e9", false, 0}, {"1,5,3", false, 0},
      {"1.5.3", false, 0}, {"1,234", false, 0}, {"-3", false, 0}, {"+3", false, 0}, {"inf", false, 0},
      {"3 4", false, 0}, {"99999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // No valid case is negative, so a stake that was not written would show. After a refusal its
    // value is left open.
    double stake = -1;
    EXPECT_EQ(ReadStake(c.text, stake), c.valid) << '"' << c.text << '"';
    if (c.valid) {
      EXPECT_DOUBLE_EQ(stake, c.stake) << c.text;
    }
  }
}

// Groups after the first keep their leading zeros: 130042 ends in "042" and 2400005 in "005".
TEST(FormatGain, GroupsOfThreeDigits) {
  EXPECT_EQ(FormatGain(0), "0");
  EXPECT_EQ(FormatGain(999), "999");
  EXPECT_EQ(FormatGain(1000), "1 000");
  EXPECT_EQ(FormatGain(130042), "130 042");
  EXPECT_EQ(FormatGain(1000000), "1 000 000");
  EXPECT_EQ(FormatGain(2400005), "2 400 005");
}

TEST(Cup, ParticipantsDoubleWithEachGameDay) {
  // Two game days: two tables and their second chance, then the final of three.
  EXPECT_EQ(CupParticipants(2), 6);
  // The number is 3 * 2^(days - 1): 3 * 4 = 12 here, and 3 * 512 = 1536 for ten days.
  EXPECT_EQ(CupParticipants(3), 12);
  EXPECT_EQ(CupParticipants(10), 1536);
  // The power with exponent 0 is the empty product, 1.
  EXPECT_DOUBLE_EQ(IntPower(10.0, 0), 1.0);
}

TEST(MinimumGames, ByRoomAndGame) {
  EXPECT_EQ(MinimumGames(2, 0), 3);
  EXPECT_EQ(MinimumGames(4, 0), 3);
  EXPECT_EQ(MinimumGames(5, 0), 6);
  EXPECT_EQ(MinimumGames(8, 0), 15);
  EXPECT_EQ(MinimumGames(3, 1), 4);
  EXPECT_EQ(MinimumGames(6, 2), 8);
  EXPECT_EQ(MinimumGames(7, 2), 16);
  // A room or a game without a minimum gives 0, not an error.
  EXPECT_EQ(MinimumGames(1, 0), 0);
  EXPECT_EQ(MinimumGames(5, 4), 0);
}

TEST(RandomScene, CandidatesByGroup) {
  // Kinds of the decks 1 to 5: deck 2 belongs to neither group; the others to group A or B as the room
  // set decides.
  std::int16_t kinds[5] = {0, 0, 0, 0, 0};
  int a = -1, b = -1;
  // Looks for the first kind that is in exactly one of the groups, so the test does not depend on
  // the room set's numbering.
  for (std::int16_t k = 0; k < 40 && (a < 0 || b < 0); ++k) {
    if (a < 0 && RoomSet::IsRotationGroupA(k) && !RoomSet::IsRotationGroupB(k)) a = k;
    if (b < 0 && RoomSet::IsRotationGroupB(k) && !RoomSet::IsRotationGroupA(k)) b = k;
  }
  // Without both kinds the -1 would go into the table, so the test stops here.
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // The table counts from 0 and the decks from 1: these entries make decks 3 and 5 group A and
  // deck 4 group B.
  kinds[2] = static_cast<std::int16_t>(a);
  kinds[3] = static_cast<std::int16_t>(b);
  kinds[4] = static_cast<std::int16_t>(a);
  // Each bit adds its decks to deck 1, which is in every result: 0x10 adds deck 2, 0x20 group A,
  // 0x40 group B. The results stay in ascending order.
  EXPECT_EQ(RandomSceneCandidates(0x10, 5, kinds), (std::vector<int>{1, 2}));
  EXPECT_EQ(RandomSceneCandidates(0x20, 5, kinds), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(RandomSceneCandidates(0x40, 5, kinds), (std::vector<int>{1, 4}));
  EXPECT_EQ(RandomSceneCandidates(0x70, 5, kinds), (std::vector<int>{1, 2, 3, 4, 5}));
  // The deck count limits the choice: with one deck, 0x10 no longer brings deck 2, although the
  // table still has five entries.
  EXPECT_EQ(RandomSceneCandidates(0x10, 1, kinds), (std::vector<int>{1}));
}

}  // namespace
