// The human's Skat statistics: where the counters lie in the game part, and what a game, a trick and a
// finished series count.
#include "games/skat/skat_statistics.h"

#include <gtest/gtest.h>

#include "frame/record_layout.h"
#include "frame/session_state.h"

namespace {

TEST(SkatStatistics, CountersTileTheirPartOfTheGamePart) {
  SkatStatistics s;
  LayoutCoverage coverage(kSkatStatisticsSize);
  VisitSkatStatistics(coverage, s);
  EXPECT_FALSE(coverage.overflow);
  EXPECT_EQ(coverage.FirstFault(), kSkatStatisticsSize);

  SettingsImage image{};
  s.gamesWon = 0x01020304;
  s.leagueResults[6] = 9;
  s.expected.partnerPoints = -1;
  WriteSkatStatistics(image, s);
  EXPECT_EQ(image.gamePart[4], 0x04);
  EXPECT_EQ(image.gamePart[7], 0x01);
  EXPECT_EQ(image.gamePart[96], 9);
  EXPECT_EQ(image.gamePart[123], 0xFF);
  EXPECT_EQ(ReadSkatStatistics(image).expected.partnerPoints, -1);
}

TEST(SkatStatistics, EachRecordedGame) {
  struct Row {
    const char* name;
    std::int16_t seat, value, declarer;
    std::int32_t games, won, declared, declaredWon, ownScore;
  };
  const Row rows[] = {
      {"human declares and wins", 0, 36, 0, 1, 1, 1, 1, 36},
      {"human declares and loses", 0, -72, 0, 1, 0, 1, 0, -72},
      {"seat 1 declares and loses: won as a defender", 1, -66, 1, 1, 1, 0, 0, 33},
      {"seat 2 declares and wins", 2, 45, 2, 1, 0, 0, 0, -22},  // half, rounded toward zero
      {"human loses the Ramsch", 0, -60, 0, 1, 0, 1, 0, -60},
  };
  for (const Row& r : rows) {
    SkatStatistics s;
    std::int32_t own = 0;
    CountGameStatistics(s, own, r.seat, r.value, r.declarer);
    EXPECT_EQ(s.games, r.games) << r.name;
    EXPECT_EQ(s.gamesWon, r.won) << r.name;
    EXPECT_EQ(s.declarerGames, r.declared) << r.name;
    EXPECT_EQ(s.declarerGamesWon, r.declaredWon) << r.name;
    EXPECT_EQ(own, r.ownScore) << r.name;
  }
}

TEST(SkatStatistics, EachTrick) {
  SkatTrickCounters c;
  CountTrickStatistics(c, 0, 0, 21, true);   // the human declares and takes the trick
  CountTrickStatistics(c, 0, 1, 10, true);   // the human defends and takes it
  CountTrickStatistics(c, 2, 1, 14, true);   // the human's partner takes it
  CountTrickStatistics(c, 1, 1, 30, true);   // the declarer takes it: nothing
  CountTrickStatistics(c, 0, 2, 25, false);  // a Null trick: the trick counts, points do not
  EXPECT_EQ(c.declarerTricks, 1);
  EXPECT_EQ(c.declarerPoints, 21);
  EXPECT_EQ(c.defenderTricks, 2);
  EXPECT_EQ(c.defenderPoints, 10);
  EXPECT_EQ(c.partnerTricks, 1);
  EXPECT_EQ(c.partnerPoints, 14);
}

TEST(SkatStatistics, FinishedSeriesWhileTheyAreKept) {
  SessionState session;
  session.ownStatistics = 1;
  // Scores ranked: seat 0 beats both (2), seat 1 one, seat 2 none. Seat 0 is first.
  const std::int16_t beats[3] = {2, 1, 0};
  CountSkatResultInStatistics(session, beats, 0, kSeriesTable);
  CountSkatResultInStatistics(session, beats, 2, kSeriesCup);
  CountSkatGameInStatistics(session, 4, 2);   // a league game day, fifth place
  CountSkatGameInStatistics(session, -1, 2);  // a league game day without a place
  SkatStatistics s = ReadSkatStatistics(session);
  EXPECT_EQ(s.tableResults[0], 1);
  EXPECT_EQ(s.tableResults[1], 1);
  EXPECT_EQ(s.cupResults[0], 1);
  EXPECT_EQ(s.cupResults[3], 1);
  EXPECT_EQ(s.leagueResults[0], 2);
  EXPECT_EQ(s.leagueResults[5], 1);

  session.ownStatistics = 0;
  CountSkatGameInStatistics(session, 0, kSeriesTable);
  EXPECT_EQ(ReadSkatStatistics(session).tableResults[0], 1);

  // The game session and the view count into the run's session state.
  session.ownStatistics = 1;
  GlobalSessionState = &session;
  CountSkatResultInStatistics(beats, 1, kSeriesTable);
  GlobalSessionState = nullptr;
  CountSkatGameInStatistics(0, kSeriesTable);  // without a session nothing is counted
  EXPECT_EQ(ReadSkatStatistics(session).tableResults[0], 2);
  EXPECT_EQ(ReadSkatStatistics(session).tableResults[2], 1);
}

}  // namespace
