// A short Schafkopf self-play run per rule row in CI: seeded games at tables of the engine, of random
// players, of both mixed, and of a scripted human with the engine and a random player must break no rule
// and miss no card, and their signatures must stay what they were. A change of play changes a signature;
// update it in the same commit and say why.
#include "tools/schafbench/schaf_self_play.h"

#include <gtest/gtest.h>

#include <bit>

#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"
#include "tools/benchlib/four_player_self_play.h"
#include "tools/schafbench/schaf_duplicate.h"
#include "tools/schafbench/schaf_rule_rows.h"
#include "tools/skatbench/tests/self_play_fixture.h"

namespace {

constexpr std::uint32_t kGames = 60;
constexpr std::int16_t R = kSchafRandomPlayer;
constexpr std::int16_t H = kSchafScriptedHuman;

// The tables of every row: the engine at four seats (three styles), four random players, random players
// beside the engine, and the scripted human with the engine and a random player.
constexpr int kTables = 4;
constexpr const char* kTableNames[kTables] = {"engine", "random", "mixed", "human"};
constexpr std::int16_t kTableCodes[kTables][4] = {{7, 6, 7, 8}, {R, R, R, R}, {R, 7, R, 6}, {H, 7, R, 6}};

struct SchafRunCase {
  const char* rules;
  std::uint64_t signatures[kTables];
};

constexpr SchafRunCase kRuns[] = {
    {"standard", {16909673734657807950ull, 18040514003475913081ull, 7247506169977134799ull, 4303395639031767176ull}},
    {"ramsch", {9661929691236367922ull, 582952210105891428ull, 13217384785004111744ull, 12231627843109154258ull}},
    {"leaster", {16425964628837948559ull, 7566509156985250897ull, 598213555980886607ull, 15084006145488065005ull}},
    {"muss", {13463571986503212116ull, 8255172776264762234ull, 2929626651567842617ull, 3536738045920644325ull}},
    {"kurz", {13080812867296198089ull, 14494092154837097612ull, 3318612231364879976ull, 12159328687973664148ull}},
    {"kurz-muss", {16185634126659371475ull, 13544479988794853354ull, 1561625963099032622ull, 145245359544857074ull}},
    {"feste", {10298194497467037079ull, 15799257380021511396ull, 18409706876706346372ull, 16526911720104591496ull}},
    {"zwei-karten", {9237813182678680909ull, 484531882255261208ull, 5142677321417409280ull, 13403395335498086136ull}},
    {"pflicht", {10132176630916961404ull, 4427060218698865663ull, 14612855179294624110ull, 8805242698483815210ull}},
    {"tarife", {4614516593359090590ull, 6598796585313659965ull, 18065689241176799454ull, 13018898740728950811ull}},
};

void PrintTo(const SchafRunCase& run, std::ostream* out) { *out << run.rules; }

class SchafSelfPlayRun : public SelfPlayFixture<::testing::TestWithParam<SchafRunCase>> {};

TEST_P(SchafSelfPlayRun, BreaksNoRuleAndKeepsItsSignatures) {
  const SchafRunCase& run = GetParam();
  const int row = FindSchafRuleRow(run.rules);
  ASSERT_GE(row, 0);
  for (int t = 0; t < kTables; ++t) {
    SchafSelfPlay selfPlay(services, kTableCodes[t]);
    ASSERT_TRUE(selfPlay.Ready());
    int breaches = 0;
    for (std::uint32_t seed = 1; seed <= kGames && breaches <= 5; ++seed) {
      const SchafSelfPlayGame game = selfPlay.PlayGame(seed, row);
      EXPECT_EQ(game.breaches, 0) << kTableNames[t] << " seed " << seed << ": " << game.firstBreach;
      EXPECT_EQ(game.misses, 0) << kTableNames[t] << " seed " << seed;
      breaches += game.breaches;
    }
    EXPECT_EQ(services.alerts, 0) << (services.alertTexts.empty() ? "" : services.alertTexts.front());
    EXPECT_EQ(selfPlay.Signature(), run.signatures[t]) << kTableNames[t];
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SchafSelfPlayRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<SchafRunCase>& info) {
                           std::string name = info.param.rules;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

using SchafSelfPlayTable = SelfPlayFixture<>;

// Four seats that never play, with "neu austeilen": every deal is passed and dealt again until the driver
// stops; nothing is booked.
TEST_F(SchafSelfPlayTable, FourSeatsThatNeverPlayAreStopped) {
  const std::int16_t codes[4] = {R, R, R, R};
  SchafSelfPlay selfPlay(services, codes);
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    const SchafSelfPlayGame game = selfPlay.PlayGame(seed, FindSchafRuleRow("standard"));
    EXPECT_TRUE(game.stopped);
    EXPECT_EQ(game.passedDeals, kMostPassedDeals);
    EXPECT_EQ(game.breaches, 0) << game.firstBreach;
  }
  EXPECT_EQ(ScoreListEntries(selfPlay.Table().scoreList), 0);
}

// Asking for the hint before each card changes nothing of the human's games.
TEST_F(SchafSelfPlayTable, TheHintLeavesTheHumansGamesAsTheyWere) {
  const std::int16_t codes[4] = {H, 7, 6, 7};
  SchafSelfPlay plain(services, codes);
  SchafSelfPlay hinted(services, codes);
  hinted.AskHints(true);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const int row = static_cast<int>(seed % kSchafRuleRows);
    const SchafSelfPlayGame a = plain.PlayGame(seed, row);
    const SchafSelfPlayGame b = hinted.PlayGame(seed, row);
    EXPECT_EQ(a.breaches + b.breaches, 0) << a.firstBreach << b.firstBreach;
  }
  EXPECT_EQ(plain.Signature(), hinted.Signature());
}

// With the Stock the pot moves money only from seat to seat: whoever says "Stock" and every seat of a
// Ramsch or Leaster pays the stake it puts in (four Rufspiel tariffs of its game), and a Rufspiel takes out
// or pays in exactly the money the pot holds, also at the highest tariff, where the pot is full at four
// stakes. The Rufspiel tariff changes from game to game: the pot keeps what its stakes were paid in at, so
// an empty pot leaves the totals at zero whatever the tariff was when it paid out.
TEST_F(SchafSelfPlayTable, TheTotalsAndThePotsWorthStayTheSame) {
  const std::int16_t codes[4] = {H, R, R, 7};
  int stakes = 0;
  int fullPots = 0;
  int emptied = 0;
  for (int row = 0; row < kSchafRuleRows; ++row) {
    if (!kSchafRuleTable[row].stock) continue;
    SchafSelfPlay selfPlay(services, codes);
    selfPlay.CarryPot(true);
    selfPlay.VaryBaseTariff(true);
    SchafTableController& table = selfPlay.Table();
    bool filled = false;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
      const SchafSelfPlayGame game = selfPlay.PlayGame(seed, row);
      EXPECT_EQ(game.breaches, 0) << game.firstBreach;
      const SchafEngine& engine = *table.Schaf();
      std::int32_t totals[4];
      ScoreListTotals(table, totals);
      const std::int32_t sum = totals[0] + totals[1] + totals[2] + totals[3];
      EXPECT_EQ(sum + engine.state.potMoney, 0) << kSchafRuleTable[row].name << " seed " << seed;
      if (engine.state.pot == 0) {
        EXPECT_EQ(sum, 0) << "an empty pot: " << kSchafRuleTable[row].name << " seed " << seed;
        emptied += filled ? 1 : 0;
        filled = false;
      } else {
        filled = true;
      }
      EXPECT_LE(engine.state.potMoney, 32767 / 2) << "the pot's money fits one score item";
      stakes += std::popcount(static_cast<unsigned>(engine.state.stockSeats));
      fullPots += engine.PotTakesStake() ? 0 : 1;
    }
  }
  EXPECT_GT(stakes, 0) << "nobody said Stock";
  EXPECT_GT(fullPots, 0) << "the pot was never full";
  EXPECT_GT(emptied, 0) << "no Rufspiel took the pot";
}

// With the same player on both sides the tables of a deal are one game each time over: nobody gains.
TEST_F(SchafSelfPlayTable, TheSamePlayerOnBothSidesComesOutEven) {
  SchafDuplicateMatch match(services, 7, 7);
  ASSERT_TRUE(match.Ready());
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const SchafDuplicateDeal deal = match.PlayDeal(seed, 0);
    EXPECT_EQ(deal.breaches, 0);
    EXPECT_DOUBLE_EQ(deal.pairDifference, 0.0) << "seed " << seed;
    EXPECT_DOUBLE_EQ(deal.aloneDifference, 0.0) << "seed " << seed;
  }
}

}  // namespace
