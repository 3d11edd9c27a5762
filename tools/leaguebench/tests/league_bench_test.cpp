// A short league in CI: its days change without a box or a miss, and its signature stays what it was. A
// change of play or of the pairings changes the signature; update it in the same commit and say why.
#include "tools/leaguebench/league_bench.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "club/league_session.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/skat/skat_session_table.h"

#include "tools/skatbench/tests/self_play_fixture.h"

namespace {

class LeagueBench : public SelfPlayFixture<> {};

TEST_F(LeagueBench, AShortLeagueKeepsItsSignature) {
  LeagueBenchOptions options;
  options.players = 9;
  options.days = 4;
  options.games = 3;
  const LeagueBenchResult r = RunLeagueBench(options, services);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows, 84);
  EXPECT_EQ(r.dayMs.size(), 4u);
  EXPECT_EQ(r.games, 4 * 3 * 3);
  EXPECT_EQ(r.misses, 0);
  EXPECT_EQ(r.alerts, 0);
  EXPECT_EQ(r.faults, 0);
  EXPECT_EQ(r.signature, 4800283353501330801u);
}

}  // namespace

namespace {

// Whole leagues at tables of four, every game played through at the session's simulation tables without a
// failed self-check.
struct FourPlayerSeason {
  const char* name;
  std::int32_t game;
  std::int32_t players;
  // Schafkopf: a deal everybody passed is played as Ramsch (never booked by the simulation), and Betteln,
  // which a trick taken by its soloist decides early, may be declared.
  bool ramschAndBetteln = false;
};

class FourPlayerLeagues : public SelfPlayFixture<::testing::TestWithParam<FourPlayerSeason>> {};

TEST_P(FourPlayerLeagues, RunToTheirEndWithEveryRowBookedOnce) {
  const FourPlayerSeason season = GetParam();
  ASSERT_TRUE(CreateSessionAndSettings(1024));
  SessionState& settings = *GlobalSessionState;
  settings.sessionMode = kLeague;
  settings.leagueParticipants = static_cast<std::int16_t>(season.players);
  settings.gamesPerPairing = 4;
  if (season.ramschAndBetteln) {
    GlobalSchafSettings->allPassMode = 2;
    GlobalSchafSettings->soloKinds |= 0x80;
  }
  TableSessionGames games;
  LeagueSession session;
  session.BindGames(&games);
  session.Init(nullptr, &settings, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  session.SetGameKind(season.game);
  session.ResetSession();
  session.Start(true);
  ASSERT_GT(session.rounds, 0);
  for (int day = 0; day <= session.rounds + 1; ++day) session.SessionCommand(-1, kCommandNextGameDay, 0, false);
  std::map<std::int32_t, std::int64_t> totals;
  std::map<std::int32_t, int> rows;
  for (const PairingRecord& row : session.pairingList) {
    ASSERT_EQ(row.done, 1);
    EXPECT_EQ(std::multiset<int>(row.placesByPoints, row.placesByPoints + 4), (std::multiset<int>{0, 1, 2, 3}));
    ScoreSums sums;
    ASSERT_TRUE(games.ReadScoreSums(season.game, row.scoreList, kFourPlayerListHeaderBytes, sums));
    for (int s = 0; s < 4; ++s) {
      totals[row.participants[s]] += sums.points[s];
      ++rows[row.participants[s]];
    }
  }
  int places = 0;
  for (const StandingsRow& r : session.standings) {
    EXPECT_EQ(r.points, totals[r.participant]) << r.participant;
    EXPECT_EQ(r.pairings, rows[r.participant]);
    places += r.gamePointsByPoints;
  }
  EXPECT_EQ(places, 6 * session.pairingList.Count());
  EXPECT_EQ(session.selfCheckFaults, 0);
  EXPECT_EQ(session.simulationMisses, 0);
  EXPECT_EQ(services.alerts, 0);
  EXPECT_EQ(services.faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, FourPlayerLeagues,
                         ::testing::Values(FourPlayerSeason{"doko_of_8", 1, 8}, FourPlayerSeason{"schaf_of_5", 2, 5},
                                           FourPlayerSeason{"schaf_ramsch_of_5", 2, 5, true}),
                         [](const ::testing::TestParamInfo<FourPlayerSeason>& info) { return info.param.name; });

}  // namespace
