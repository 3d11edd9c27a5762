/*
 * Checks the rules behind the standings: places at a table, the sort order, the booking of a
 * result and the rules that end a pairing. Most of them work on either points or ratings, and the
 * cases give the two different values to show which one decides.
 */
#include "club/standings.h"

#include <gtest/gtest.h>

namespace {

// A place is the number of seats beaten, so 2 is best. For 50, 30, 50 seat 2 gets 2, seat 0 gets 1
// and seat 1 gets 0.
TEST(RankThreeScores, TiesGoToTheLaterSeat) {
  struct Case {
    std::int32_t scores[3];
    std::int16_t places[3];
  };
  const Case cases[] = {
      {{50, 30, 10}, {2, 1, 0}}, {{10, 10, 10}, {0, 1, 2}}, {{30, 50, 50}, {0, 1, 2}},
      {{50, 30, 50}, {1, 0, 2}}, {{120, -40, 120}, {1, 0, 2}}, {{0, 0, 0}, {0, 1, 2}},
      {{-5, 7, 3}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    std::int16_t places[3];
    RankThreeScores(c.scores, places);
    EXPECT_EQ(places[0], c.places[0]) << c.scores[0] << "," << c.scores[1] << "," << c.scores[2];
    EXPECT_EQ(places[1], c.places[1]);
    EXPECT_EQ(places[2], c.places[2]);
  }
}

StandingsRow Row(std::int32_t p, std::int16_t game, std::int32_t points, std::int16_t ratedGame = 0,
                 std::int32_t rated = 0) {
  StandingsRow r{};
  r.participant = p;
  r.gamePointsByPoints = game;
  r.points = points;
  r.gamePointsByRating = ratedGame;
  r.ratingPoints = rated;
  return r;
}

TEST(SortStandings, OrdersByGamePointsThenPointsAndKeepsTiesInOrder) {
  SessionList<StandingsRow> rows;
  for (const StandingsRow& r : {Row(0, 2, 10), Row(1, 4, -5), Row(2, 2, 10), Row(3, 2, 30), Row(4, 2, 10)})
    rows.Append(r);
  SortStandings(rows, false);
  // Participant 1 leads with 4 game points despite -5 points. The others have 2 each, so 3 comes
  // next with 30 points, and 0, 2 and 4 tie at 10 and keep their order. Tied rows still get places
  // of their own, 3 to 5.
  const std::int32_t order[] = {1, 3, 0, 2, 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i].participant, order[i]);
    EXPECT_EQ(rows[i].place, i + 1);
  }
}

// By points participant 0 would lead with 4 game points; its rated values are 0, so participant 1
// with 2 goes first.
TEST(SortStandings, PerformanceRatingRanksByTheRatedValues) {
  SessionList<StandingsRow> rows;
  rows.Append(Row(0, 4, 100, 0, 0));
  rows.Append(Row(1, 0, 0, 2, 50));
  SortStandings(rows, true);
  EXPECT_EQ(rows[0].participant, 1);
}

TEST(AddStandingsResult, BooksTheFirstRowOfTheParticipantOnly) {
  SessionList<StandingsRow> rows;
  rows.Append(Row(3, 0, 0));
  rows.Append(Row(5, 0, 0));
  // After the participant come the game points by points and by rating, then the points and the
  // rating points.
  AddStandingsResult(rows, 5, 2, 1, 40, 90);
  AddStandingsResult(rows, 7, 2, 2, 1, 1);  // no row: nothing
  EXPECT_EQ(rows[1].pairings, 1);
  EXPECT_EQ(rows[1].gamePointsByPoints, 2);
  EXPECT_EQ(rows[1].gamePointsByRating, 1);
  EXPECT_EQ(rows[1].points, 40);
  EXPECT_EQ(rows[1].ratingPoints, 90);
  EXPECT_EQ(rows[0].pairings, 0);
}

TEST(PairingEndedByRule, EndRules) {
  struct Case {
    std::int32_t rule;
    bool rating;
    std::int32_t games;
    std::int32_t points[3];
    std::int32_t ratings[3];
    bool ended;
  };
  // The limits are tested on both sides: Bierlachs ends below -500, so -500 goes on and -501 ends;
  // the target ends at 600 and the game count at 30. One seat is enough. With performance rating
  // on, only the rating sums count, so -501 points do not end the pairing. A rule number that is
  // not known, here 16, does not end it either.
  const Case cases[] = {
      {kEndNever, false, 500, {-9999, 0, 9999}, {}, false},
      {kEndBierlachs, false, 3, {-500, 0, 0}, {}, false},
      {kEndBierlachs, false, 3, {0, -501, 0}, {}, true},
      {kEndBierlachs, true, 3, {0, -501, 0}, {0, 0, 0}, false},
      {kEndBierlachs, true, 3, {0, 0, 0}, {0, 0, -600}, true},
      {kEndTarget, false, 3, {599, 0, 0}, {}, false},
      {kEndTarget, false, 3, {0, 0, 600}, {}, true},
      {kEndTarget, true, 3, {700, 0, 0}, {600, 0, 0}, true},
      {kEndGames, false, 29, {}, {}, false},
      {kEndGames, false, 30, {}, {}, true},
      {16, false, 100, {9999, -9999, 0}, {}, false},
  };
  for (const Case& c : cases) {
    PairingEndFacts f;
    f.rule = c.rule;
    f.performanceRating = c.rating;
    f.games = c.games;
    for (int s = 0; s < 3; ++s) {
      f.pointSums[s] = c.points[s];
      f.ratingSums[s] = c.ratings[s];
    }
    EXPECT_EQ(PairingEndedByRule(f), c.ended) << "rule " << c.rule << " games " << c.games;
  }
}

}  // namespace
