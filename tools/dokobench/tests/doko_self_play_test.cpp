// A short Doppelkopf self-play run per rule row in CI: seeded deals at tables of the engine, of random
// players, and of a scripted human with the engine and a random player must break no rule, and their
// signatures must stay what they were. A change of play changes a signature; update it in the same commit
// and say why.
#include "tools/dokobench/doko_self_play.h"

#include <gtest/gtest.h>

#include "games/doko/doko_table_controller.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tools/dokobench/doko_duplicate.h"
#include "tools/dokobench/doko_rule_rows.h"
#include "tools/skatbench/tests/self_play_fixture.h"

namespace {

struct DokoRunCase {
  const char* rules;
  const char* table;
  std::int16_t codes[4];
  std::uint64_t signature;
};

constexpr std::uint32_t kGames = 100;
constexpr std::int16_t R = kRandomPlayer;
constexpr std::int16_t H = kScriptedHuman;

constexpr DokoRunCase kRuns[] = {
    {"standard", "engine", {22, 22, 21, 22}, 16184721031423072340ull},
    {"standard", "random", {R, R, R, R}, 14686080961816169080ull},
    {"standard", "human", {H, 22, R, 21}, 8640189870318900176ull},
    {"ohne9", "engine", {22, 22, 21, 22}, 1713216775968918485ull},
    {"ohne9", "random", {R, R, R, R}, 12420185314172504222ull},
    {"ohne9", "human", {H, 22, R, 21}, 17387716637644993970ull},
    {"sonderpunkte", "engine", {22, 22, 21, 22}, 4409453128936029775ull},
    {"sonderpunkte", "random", {R, R, R, R}, 8498796615258284305ull},
    {"sonderpunkte", "human", {H, 22, R, 21}, 12004545029829670583ull},
    {"bock", "engine", {22, 22, 21, 22}, 15772544247273287977ull},
    {"bock", "random", {R, R, R, R}, 14735054932890362977ull},
    {"bock", "human", {H, 22, R, 21}, 1757514358466887ull},
    {"ohne9-alles", "engine", {22, 22, 21, 22}, 5531023689310719554ull},
    {"ohne9-alles", "random", {R, R, R, R}, 10416420196832708510ull},
    {"ohne9-alles", "human", {H, 22, R, 21}, 2470668302679192429ull},
    {"armut", "engine", {22, 22, 21, 22}, 297723246199353461ull},
    {"armut", "human", {H, 22, R, 21}, 1697508064109652449ull},
    {"armut-weiter", "engine", {22, 22, 21, 22}, 18347543270540856885ull},
    {"armut-weiter", "human", {H, 22, R, 21}, 15851220191341320050ull},
    {"schmeissen", "engine", {22, 22, 21, 22}, 15996279786243386803ull},
    {"schmeissen", "human", {H, 22, R, 21}, 505836427186486979ull},
    {"pflichtsolo", "engine", {22, 22, 21, 22}, 8535859071607065714ull},
    {"pflichtsolo", "human", {H, 22, 21, 22}, 169945106195902185ull},
    {"alle-soli", "engine", {22, 22, 21, 22}, 15349737526230155495ull},
    {"alle-soli", "human", {H, 22, R, 21}, 17080345179517885569ull},
    {"sau", "engine", {22, 22, 21, 22}, 16184721031423072340ull},
    {"sau", "human", {H, 22, R, 21}, 2973791617006600189ull},
    {"ohne-ansagen", "engine", {22, 22, 21, 22}, 12930512349595812135ull},
    {"ohne-ansagen", "human", {H, 22, R, 21}, 3623191251839172804ull},
    {"alles", "engine", {22, 22, 21, 22}, 990640028683616879ull},
    {"alles", "random", {R, R, R, R}, 17703546598900936573ull},
    {"alles", "human", {H, 22, R, 21}, 3603784505137299507ull},
};

void PrintTo(const DokoRunCase& run, std::ostream* out) { *out << run.rules << "_" << run.table; }

class DokoSelfPlayRun : public SelfPlayFixture<::testing::TestWithParam<DokoRunCase>> {};

TEST_P(DokoSelfPlayRun, BreaksNoRuleAndKeepsItsSignature) {
  const DokoRunCase& run = GetParam();
  DokoSelfPlay selfPlay(services, run.codes);
  ASSERT_TRUE(selfPlay.Ready());
  const int row = FindDokoRuleRow(run.rules);
  ASSERT_GE(row, 0);
  int breaches = 0;
  for (std::uint32_t seed = 1; seed <= kGames && breaches <= 10; ++seed) {
    const DokoSelfPlayGame game = selfPlay.PlayGame(seed, row);
    EXPECT_EQ(game.breaches, 0) << "seed " << seed << ": " << game.firstBreach;
    breaches += game.breaches;
  }
  EXPECT_EQ(services.alerts, 0) << (services.alertTexts.empty() ? "" : services.alertTexts.front());
  EXPECT_EQ(selfPlay.Signature(), run.signature);
}

INSTANTIATE_TEST_SUITE_P(Rows, DokoSelfPlayRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<DokoRunCase>& info) {
                           std::string name = std::string(info.param.rules) + "_" + info.param.table;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

using DokoSelfPlayTable = SelfPlayFixture<>;

// The scripted human plays every card through the human's entry and ends every game in a scored entry;
// asking for the hint before each card changes nothing of the game.
TEST_F(DokoSelfPlayTable, TheHintLeavesTheHumansGamesAsTheyWere) {
  const std::int16_t codes[4] = {H, 22, 21, 22};
  DokoSelfPlay plain(services, codes);
  DokoSelfPlay hinted(services, codes);
  hinted.AskHints(true);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const std::int32_t entries = ScoreListEntries(plain.Table().scoreList);
    const DokoSelfPlayGame a = plain.PlayGame(seed);
    const DokoSelfPlayGame b = hinted.PlayGame(seed);
    EXPECT_EQ(a.breaches + b.breaches, 0) << a.firstBreach << b.firstBreach;
    EXPECT_EQ(ScoreListEntries(plain.Table().scoreList), entries + 1);
    EXPECT_EQ(a.cards, 48);
  }
  EXPECT_EQ(plain.Signature(), hinted.Signature());
}

// With the same player on both sides the tables of a deal are one game each time over: nobody gains.
TEST_F(DokoSelfPlayTable, TheSamePlayerOnBothSidesComesOutEven) {
  DokoDuplicateMatch match(services, 22, 22);
  ASSERT_TRUE(match.Ready());
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const DokoDuplicateDeal deal = match.PlayDeal(seed, 0);
    EXPECT_EQ(deal.breaches, 0);
    EXPECT_DOUBLE_EQ(deal.pairDifference, 0.0) << "seed " << seed;
    EXPECT_DOUBLE_EQ(deal.aloneDifference, 0.0) << "seed " << seed;
  }
}

}  // namespace
