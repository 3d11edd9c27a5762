#include "tables/statistics_rating.h"

#include <gtest/gtest.h>

namespace {

SkatStatistics Skat(std::int32_t games, std::int32_t won) {
  SkatStatistics s;
  s.games = games;
  s.gamesWon = won;
  return s;
}

TEST(PerformanceFigure, SkatByWinRateAndPlacings) {
  // 38.34 % won and no series: 50 + 6 + 14 + 20.
  EXPECT_EQ(RatingFigure(SkatRating(Skat(10000, 3834))), 90);
  // Nothing won: only the defaults of the series.
  EXPECT_EQ(RatingFigure(SkatRating(Skat(10, 0))), 40);
  // Three table series, all won: (4 x 3) / (2 x 3 / 3) = 6 in place of the 6 for none.
  SkatStatistics s = Skat(10000, 3834);
  s.tableResults[0] = 3;
  s.tableResults[1] = 3;
  EXPECT_EQ(RatingFigure(SkatRating(s)), 90);
  // Half the cup pairings won: 9.33 x 1 / (2 / 3) = 13.995.
  s.cupResults[0] = 2;
  s.cupResults[1] = 1;
  EXPECT_EQ(RatingFigure(SkatRating(s)), 89);
  // The fifth league place weighs nothing, the sixth 0.5: one day each gives 0.5 / 0.4.
  s.leagueResults[0] = 2;
  s.leagueResults[5] = 1;
  s.leagueResults[6] = 1;
  EXPECT_EQ(RatingFigure(SkatRating(s)), 71);
}

TEST(PerformanceFigure, NothingPlayedIsTheAverageInEveryGame) {
  // Skat: 60 + 6 + 14 + 20; the four-player games: no expectations give 100.
  EXPECT_EQ(RatingFigure(SkatRating(SkatStatistics{})), 100);
  FourPlayerRatingCounters none;
  EXPECT_EQ(RatingFigure(DokoRating(none)), 100);
  EXPECT_EQ(RatingFigure(SchafRating(none, 5)), 100);
  // Counters without a game (a series counted before any game): the game points weigh as even (50) instead
  // of dividing by 0 games; with no tricks against 3 expected, f = 0.9 (Doppelkopf) or 0.875 (Schafkopf).
  none.totalPoints = 12;
  none.expectedPlayerTricks = 3;
  EXPECT_EQ(RatingFigure(DokoRating(none)), 94);   // (10 + 50) x 0.9 + 40
  EXPECT_EQ(RatingFigure(SchafRating(none, 5)), 92);  // (10 + 50) x 0.875 + 40
}

FourPlayerRatingCounters FourPlayer(std::int32_t games, std::int32_t won) {
  FourPlayerRatingCounters c;
  c.counts.games = games;
  c.counts.gamesWon = won;
  return c;
}

TEST(PerformanceFigure, FourPlayerGames) {
  // Without expectations the figure is the average.
  EXPECT_EQ(DokoRating(FourPlayer(20, 3)), 100.0f);
  EXPECT_EQ(SchafRating(FourPlayer(20, 3), 5), 100.0f);

  // Half the games won, points even, tricks and points as expected: 10 + 50 + 40 placings.
  FourPlayerRatingCounters c = FourPlayer(10, 5);
  c.counts.playerTricks = c.expectedPlayerTricks = 20;
  c.counts.playerPoints = c.expectedPlayerPoints = 800;
  EXPECT_EQ(RatingFigure(DokoRating(c)), 100);
  // Twice the expected tricks: f = 1 + (2 - 1) / 10.
  c.counts.playerTricks = 40;
  EXPECT_EQ(RatingFigure(DokoRating(c)), 106);
  // Only some expectations 0: those ratios are left out instead of dividing by 0.
  c.counts.soloistTricks = 3;
  EXPECT_EQ(RatingFigure(DokoRating(c)), 106);
  // Game points: 50 x (s + 2n) / 2n.
  c.totalPoints = 20;
  EXPECT_EQ(RatingFigure(DokoRating(c)), 161);

  // Schafkopf: f = 1 + (q - 1) / 8; with a solo won of four the win part grows by 1 + (1 - 1) / 3.
  FourPlayerRatingCounters s = FourPlayer(10, 5);
  s.counts.playerTricks = 40;
  s.expectedPlayerTricks = 20;
  EXPECT_EQ(RatingFigure(SchafRating(s, 10)), 107);
  s.counts.soloGames = 4;
  s.counts.soloGamesWon = 1;
  EXPECT_EQ(RatingFigure(SchafRating(s, 10)), 107);
  // Game points count in games of the base tariff: 50 x (100 div 10 + 100) / 100 = 55.
  s.totalPoints = 100;
  EXPECT_EQ(RatingFigure(SchafRating(s, 10)), 113);
  // Without a tariff they are not weighed.
  EXPECT_EQ(RatingFigure(SchafRating(s, 0)), 107);
}

TEST(PerformanceFigure, TruncatedTowardZero) {
  EXPECT_EQ(RatingFigure(99.9f), 99);
  EXPECT_EQ(RatingFigure(-0.5f), 0);
  EXPECT_EQ(RatingFigure(-7.9f), -7);
}

}  // namespace
