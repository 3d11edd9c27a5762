// The game session's simulation tables of four: games of computer seats played through step by step at
// real Doppelkopf and Schafkopf tables, with the main engines and the V4 build, without a failed self-check
// or a seat that gave no card, their totals added to the caller's.
#include "tables/fourplayer/four_player_session_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "club/four_player_league.h"
#include "club/league_session.h"
#include "frame/blocks.h"
#include "frame/game_settings.h"
#include "frame/session_state.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tables/skat/skat_session_table.h"
#include "tests/support/fake_services.h"

namespace {

struct Players {
  const char* name;
  std::int32_t kind;
  std::int32_t codes[4];
};

class FourPlayerSimulation : public ::testing::TestWithParam<Players> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateSessionAndSettings(1024));
    GlobalSessionState->sessionMode = kLeague;
    session.BindGames(&games);
    session.Init(nullptr, GlobalSessionState, GlobalDokoSettings, GlobalSchafSettings, nullptr);
  }
  void TearDown() override {
    session.Init(nullptr, nullptr, nullptr);
    DestroySessionAndSettings();
  }

  TableSessionGames games;
  LeagueSession session;
};

TEST_P(FourPlayerSimulation, PlaysItsGamesThroughAndAddsTheTotals) {
  const Players& p = GetParam();
  FakeServices& services = TestServices();
  services.SeedRandom(59);
  session.SetGameKind(p.kind);
  std::int32_t totals[4] = {1000, 2000, 3000, 4000};
  bool anyPoints = false;
  // A few hundred games in calls of 40, as a game-day change asks for them; the table is made once.
  for (int call = 0; call < 6; ++call) {
    std::int32_t before[4];
    std::copy(std::begin(totals), std::end(totals), before);
    ASSERT_TRUE(session.SimulateFourPlayerGames(p.codes, 40, totals, false));
    SessionTable* table = session.FourPlayerSimulationTable(p.kind);
    ASSERT_NE(table, nullptr);
    void* list = table->ScoreList();
    ASSERT_NE(list, nullptr);
    ScoreSums sums;
    ASSERT_TRUE(games.ReadScoreSums(p.kind, static_cast<const std::uint8_t*>(list), GetBlockSize(list), sums));
    EXPECT_EQ(sums.games, 0) << "the simulation keeps only the totals";
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(totals[s], before[s] + sums.points[s]) << "call " << call << " seat " << s;
      anyPoints = anyPoints || sums.points[s] != 0;
    }
  }
  EXPECT_TRUE(anyPoints);
  EXPECT_EQ(session.selfCheckFaults, 0);
  EXPECT_EQ(session.simulationMisses, 0);
  EXPECT_TRUE(services.alerts.empty()) << services.alerts.front().text;
  EXPECT_TRUE(services.faults.empty()) << services.faults.front();
  // The other game's table was never made.
  EXPECT_EQ(session.FourPlayerSimulationTable(p.kind == kKindDoko ? kKindSchaf : kKindDoko), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FourPlayerSimulation,
    ::testing::Values(Players{"doko_main_engine", kKindDoko, {19, 20, 29, 30}},
                      Players{"doko_all_styles", kKindDoko, {1, 7, 13, 24}},
                      Players{"doko_v4_build", kKindDoko, {31, 36, 41, 44}},
                      Players{"schaf_default", kKindSchaf, {19, 20, 19, 20}},
                      Players{"schaf_all_styles", kKindSchaf, {1, 4, 8, 12}}),
    [](const ::testing::TestParamInfo<Players>& info) { return info.param.name; });

}  // namespace
