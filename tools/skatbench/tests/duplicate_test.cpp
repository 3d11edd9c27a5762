// Duplicate deals: the six arrangements give both players every seat's cards equally often, the same
// player on both sides comes out even on every deal, and the points and the interval are figured right.
#include "tools/skatbench/duplicate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/skatbench/tests/self_play_fixture.h"

namespace {

TEST(DuplicateMatch, EveryArrangementIsDistinctAndEachSeatGoesToBothPlayersThreeTimes) {
  int timesA[3] = {};
  int masks[DuplicateMatch::kArrangements] = {};
  for (int k = 0; k < DuplicateMatch::kArrangements; ++k) {
    int seatsOfA = 0;
    for (int seat = 0; seat < 3; ++seat) {
      if (DuplicateMatch::PlayerAt(k, seat) != kPlayerA) continue;
      ++timesA[seat];
      ++seatsOfA;
      masks[k] |= 1 << seat;
    }
    // One player alone against two of the other.
    EXPECT_TRUE(seatsOfA == 1 || seatsOfA == 2) << "arrangement " << k;
    for (int j = 0; j < k; ++j) EXPECT_NE(masks[j], masks[k]) << "arrangements " << j << " and " << k;
  }
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(timesA[seat], 3) << "seat " << seat;
}

struct SeatPointsCase {
  const char* name;
  SelfPlayKind kind;
  std::int16_t values[3];
  double settled[3];
  double scoreList[3];
  double rated[3];
};

// Settled: the declarer's value changes hands with the opponents in halves. Rated: +50 to a declarer
// that won; -50 to one that lost and +40 to each opponent.
constexpr SeatPointsCase kSeatPoints[] = {
    {"won", SelfPlayKind::Suit, {0, 36, 0}, {-18, 36, -18}, {0, 36, 0}, {0, 86, 0}},
    {"lost", SelfPlayKind::Grand, {-96, 0, 0}, {-96, 48, 48}, {-96, 0, 0}, {-146, 40, 40}},
    {"given_up", SelfPlayKind::NoGame, {0, 0, -44}, {22, 22, -44}, {0, 0, -44}, {40, 40, -94}},
    {"ramsch", SelfPlayKind::Ramsch, {0, -31, 0}, {15.5, -31, 15.5}, {0, -31, 0}, {0, -31, 0}},
    {"ramsch_two_losers", SelfPlayKind::Ramsch, {-40, -40, 0}, {-20, -20, 40}, {-40, -40, 0}, {-40, -40, 0}},
    {"nothing_booked", SelfPlayKind::Passed, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

TEST(DuplicateMatch, SeatPointsByEachWayOfCounting) {
  for (const SeatPointsCase& c : kSeatPoints) {
    SelfPlayGame game;
    game.kind = c.kind;
    for (int seat = 0; seat < 3; ++seat) game.seatValues[seat] = c.values[seat];
    double settledSum = 0.0;
    for (int seat = 0; seat < 3; ++seat) {
      const std::string where = std::string(c.name) + " seat " + std::to_string(seat);
      EXPECT_DOUBLE_EQ(DuplicateMatch::SeatPoints(game, seat, DuplicateScoring::kSettled), c.settled[seat]) << where;
      EXPECT_DOUBLE_EQ(DuplicateMatch::SeatPoints(game, seat, DuplicateScoring::kScoreList), c.scoreList[seat])
          << where;
      EXPECT_DOUBLE_EQ(DuplicateMatch::SeatPoints(game, seat, DuplicateScoring::kRated), c.rated[seat]) << where;
      settledSum += DuplicateMatch::SeatPoints(game, seat, DuplicateScoring::kSettled);
    }
    EXPECT_DOUBLE_EQ(settledSum, 0.0) << c.name;
  }
}

TEST(DuplicateStatistics, MeanAndIntervalOverTheDeals) {
  DuplicateStatistics one;
  one.Add(4.0);
  EXPECT_DOUBLE_EQ(one.Mean(), 4.0);
  EXPECT_DOUBLE_EQ(one.HalfWidth95(), 0.0);

  // Sample variance 4/3 over four values.
  DuplicateStatistics spread;
  for (double value : {-1.0, 1.0, -1.0, 1.0}) spread.Add(value);
  EXPECT_DOUBLE_EQ(spread.Mean(), 0.0);
  EXPECT_NEAR(spread.HalfWidth95(), 1.959963984540054 * std::sqrt(4.0 / 3.0) / 2.0, 1e-12);
}

using DuplicateRun = SelfPlayFixture<>;

// With the same code on both sides the six games of a deal are one game six times: nobody gains.
TEST_F(DuplicateRun, TheSamePlayerOnBothSidesComesOutEvenOnEveryDeal) {
  DuplicateMatch match(services, 20, 20);
  ASSERT_TRUE(match.Ready());
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const DuplicateDeal deal = match.PlayDeal(seed);
    EXPECT_EQ(deal.breaches, 0) << "seed " << seed;
    EXPECT_DOUBLE_EQ(deal.difference, 0.0) << "seed " << seed;
    EXPECT_DOUBLE_EQ(deal.scoreListDifference, 0.0) << "seed " << seed;
    EXPECT_DOUBLE_EQ(deal.ratedDifference, 0.0) << "seed " << seed;
  }
}

// Each arrangement is the same deal: the cards, and so the seed's game, are dealt the same whoever plays.
TEST_F(DuplicateRun, TwoPlayersPlayTheSameDealsWithoutBreakingARule) {
  DuplicateMatch match(services, 20, 13);
  ASSERT_TRUE(match.Ready());
  int differentGames = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const DuplicateDeal deal = match.PlayDeal(seed);
    EXPECT_EQ(deal.breaches, 0) << "seed " << seed;
    for (const SelfPlayGame& game : deal.games) EXPECT_EQ(game.seed, seed);
    // The difference is the settled points of A's nine seats less B's, per seat; as the three seats of a
    // game add up to 0, that is twice A's mean.
    double sum[2] = {0.0, 0.0};
    for (int k = 0; k < DuplicateMatch::kArrangements; ++k)
      for (int seat = 0; seat < 3; ++seat)
        sum[DuplicateMatch::PlayerAt(k, seat)] +=
            DuplicateMatch::SeatPoints(deal.games[k], seat, DuplicateScoring::kSettled);
    EXPECT_NEAR(deal.difference, (sum[kPlayerA] - sum[kPlayerB]) / 9.0, 1e-9) << "seed " << seed;
    EXPECT_NEAR(deal.difference, 2.0 * sum[kPlayerA] / 9.0, 1e-9) << "seed " << seed;
    if (deal.games[0].kind != deal.games[3].kind || deal.games[0].value != deal.games[3].value) ++differentGames;
  }
  EXPECT_EQ(services.alerts, 0);
  // The players differ, so some deals are played differently.
  EXPECT_GT(differentGames, 0);
}

}  // namespace
