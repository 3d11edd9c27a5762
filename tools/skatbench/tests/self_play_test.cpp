// A short self-play run in CI: seeded deals with the computer players' codes must break no rule, a build's
// seat must never miss its card, and their signature must stay what it was. A change of play changes the
// signature; update it in the same commit and say why.
#include "tools/skatbench/self_play.h"

#include <gtest/gtest.h>

#include <string>

#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "tools/skatbench/tests/self_play_fixture.h"

namespace {

struct SelfPlayRunCase {
  const char* name;
  std::int16_t codes[3];
  std::uint32_t games;
  std::uint64_t signature;
};

// The simple player at every seat, bidding by the table's own simple evaluation (codes up to 13) and by
// the main engine's game choice (codes 14 to 18); the main engine at every seat, in the default style (20)
// and in a spread of styles (24 and 33 play Ramsch by the engine too); and mixed tables of the main engine
// and the simple player, with the engine at two seats and at one; the V4 build at every seat, beside the
// main engine and the simple player; build B at every seat and beside the main engine and the simple
// player; and both builds together.
constexpr SelfPlayRunCase kRuns[] = {
    {"simple", {9, 11, 13}, 300, 11443558600109269934ull},
    {"simple_engine_bids", {14, 16, 18}, 300, 4729280784478631447ull},
    {"mixed", {13, 20, 24}, 300, 9837763159834724264ull},
    {"engine", {20, 20, 20}, 300, 5142402852963567344ull},
    {"engine_styles", {19, 24, 33}, 300, 4612749543090676020ull},
    {"mixed_one_engine", {20, 13, 13}, 300, 3898156021434490008ull},
    {"mixed_engine_bids", {16, 20, 18}, 300, 17230166282760888992ull},
    {"v4", {40, 40, 40}, 300, 4385151699525968306ull},
    {"mixed_v4", {40, 20, 13}, 300, 9532620575004400842ull},
    {"b", {50, 50, 50}, 300, 1556293456404689958ull},
    {"mixed_b", {50, 20, 13}, 300, 2732207839154403831ull},
    {"builds", {34, 44, 52}, 300, 16939389819522208391ull},
    {"mixed_builds", {20, 40, 13}, 300, 14659412511700408946ull},
};

void PrintTo(const SelfPlayRunCase& run, std::ostream* out) { *out << run.name; }

class SelfPlayRun : public SelfPlayFixture<::testing::TestWithParam<SelfPlayRunCase>> {};

TEST_P(SelfPlayRun, BreaksNoRuleAndKeepsItsSignature) {
  const SelfPlayRunCase& run = GetParam();
  SkatSelfPlay selfPlay(services, run.codes);
  ASSERT_TRUE(selfPlay.Ready());
  int breaches = 0;
  int misses = 0;
  int kinds[kSelfPlayKinds] = {};
  for (std::uint32_t seed = 1; seed <= run.games; ++seed) {
    const SelfPlayGame game = selfPlay.PlayGame(seed);
    ++kinds[static_cast<int>(game.kind)];
    EXPECT_EQ(game.breaches, 0) << "seed " << seed << ": " << game.firstBreach;
    breaches += game.breaches;
    misses += game.misses;
    if (breaches > 10) break;
  }
  // A build seat always gives a card it holds and may play.
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(services.alerts, 0) << (services.alertTexts.empty() ? "" : services.alertTexts.front());
  // Every kind of game was played on the way.
  for (SelfPlayKind kind :
       {SelfPlayKind::Grand, SelfPlayKind::Suit, SelfPlayKind::Null, SelfPlayKind::Ramsch})
    EXPECT_GT(kinds[static_cast<int>(kind)], 0) << SelfPlayKindName(kind);
  EXPECT_EQ(selfPlay.Signature(), run.signature);
}

// Seed 934630 with these codes deals a Grand Ouvert Hand that the defenders break in the first trick: the
// table gives the declarer every point nobody took, and the check follows it.
TEST_F(SelfPlayRun, AHandGameEndedEarlyGivesTheDeclarerThePointsNobodyTook) {
  const std::int16_t codes[3] = {19, 24, 33};
  SkatSelfPlay selfPlay(services, codes);
  ASSERT_TRUE(selfPlay.Ready());
  const SelfPlayGame game = selfPlay.PlayGame(934630);
  ASSERT_EQ(game.kind, SelfPlayKind::Grand);
  ASSERT_LT(game.cards, 30) << "the deal is played to its end now: find another that ends early";
  EXPECT_EQ(game.breaches, 0) << game.firstBreach;
  EXPECT_EQ(selfPlay.Table().record->cardPoints[0] + selfPlay.Table().record->cardPoints[1], 120);
}

// Every card of the seats with its reason, as the main engine's move logs hold them after a game.
std::string MovesOfLastGame(SkatSelfPlay& selfPlay) {
  std::string moves;
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const MoveLog* log = selfPlay.Table().engine->SeatMoveLog(seat);
    moves += "seat " + std::to_string(seat) + ":";
    for (int i = 0; log != nullptr && i < log->count; ++i)
      moves += " " + std::to_string(log->entries[i].card) + "/" + std::to_string(log->entries[i].reason);
    moves += "\n";
  }
  return moves;
}

// The strong defenders' record of their first leads belongs to one game. In deal 9045 a defender's first
// lead is counted in it; deal 9046 then plays as it does when it is dealt alone.
TEST_F(SelfPlayRun, ADealPlaysAfterAnotherGameAsItDoesAlone) {
  const std::int16_t codes[3] = {24, 24, 24};
  SkatSelfPlay series(services, codes);
  ASSERT_TRUE(series.Ready());
  series.PlayGame(9045);
  const SkatEngine& engine = *series.Table().engine;
  ASSERT_GT(engine.skat.singletonLeads[0] + engine.skat.singletonLeads[1] + engine.skat.singletonLeads[2], 0)
      << "the first deal counts no lead now: find a pair of deals in which it does";
  series.PlayGame(9046);
  SkatSelfPlay alone(services, codes);
  ASSERT_TRUE(alone.Ready());
  alone.PlayGame(9046);
  EXPECT_EQ(MovesOfLastGame(series), MovesOfLastGame(alone));
}

INSTANTIATE_TEST_SUITE_P(Codes, SelfPlayRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<SelfPlayRunCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
