// A short league in CI: its days change without a box or a miss, and its signature stays what it was. A
// change of play or of the pairings changes the signature; update it in the same commit and say why.
#include "tools/leaguebench/league_bench.h"

#include <gtest/gtest.h>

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
