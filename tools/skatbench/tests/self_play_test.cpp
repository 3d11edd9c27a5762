// A short self-play run in CI: seeded deals with the simple player's codes must break no rule, and their
// signature must stay what it was. A change of play changes the signature; update it in the same commit
// and say why.
#include "tools/skatbench/self_play.h"

#include <gtest/gtest.h>

#include "frame/services.h"
#include "tests/support/fake_services.h"

namespace {

struct SelfPlayRunCase {
  const char* name;
  std::int16_t codes[3];
  std::uint32_t games;
  std::uint64_t signature;
};

// The simple player at every seat, bidding by the table's own simple evaluation (codes up to 13) and by
// the main engine's game choice (codes 14 to 18); and a mixed table with the main engine (20, and 24,
// which plays Ramsch too).
constexpr SelfPlayRunCase kRuns[] = {
    {"simple", {9, 11, 13}, 300, 11443558600109269934ull},
    {"simple_engine_bids", {14, 16, 18}, 300, 4729280784478631447ull},
    {"mixed", {13, 20, 24}, 300, 15361865622715912577ull},
};

void PrintTo(const SelfPlayRunCase& run, std::ostream* out) { *out << run.name; }

class SelfPlayRun : public ::testing::TestWithParam<SelfPlayRunCase> {
 protected:
  void SetUp() override { InstallServices(&services); }
  void TearDown() override { InstallServices(&TestServices()); }
  SelfPlayServices services;
};

TEST_P(SelfPlayRun, BreaksNoRuleAndKeepsItsSignature) {
  const SelfPlayRunCase& run = GetParam();
  SkatSelfPlay selfPlay(services, run.codes);
  ASSERT_TRUE(selfPlay.Ready());
  int breaches = 0;
  int kinds[kSelfPlayKinds] = {};
  for (std::uint32_t seed = 1; seed <= run.games; ++seed) {
    const SelfPlayGame game = selfPlay.PlayGame(seed);
    ++kinds[static_cast<int>(game.kind)];
    EXPECT_EQ(game.breaches, 0) << "seed " << seed << ": " << game.firstBreach;
    breaches += game.breaches;
    if (breaches > 10) break;
  }
  EXPECT_EQ(services.alerts, 0) << (services.alertTexts.empty() ? "" : services.alertTexts.front());
  // Every kind of game was played on the way.
  for (SelfPlayKind kind :
       {SelfPlayKind::Grand, SelfPlayKind::Suit, SelfPlayKind::Null, SelfPlayKind::Ramsch})
    EXPECT_GT(kinds[static_cast<int>(kind)], 0) << SelfPlayKindName(kind);
  EXPECT_EQ(selfPlay.Signature(), run.signature);
}

INSTANTIATE_TEST_SUITE_P(Codes, SelfPlayRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<SelfPlayRunCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
