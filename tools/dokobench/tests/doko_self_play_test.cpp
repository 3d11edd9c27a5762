// A short Doppelkopf self-play run per rule row in CI: seeded deals at tables of the engine, of random
// players, of a scripted human with the engine and a random player, of the engine's weaker styles beside
// the default, and of the V4 build alone and beside the engine, must break no rule, and their signatures (every card with its reason, every answer,
// announcement and entry) must stay what they were. A change of play changes a signature; update it in the
// same commit and say why.
#include "tools/dokobench/doko_self_play.h"

#include <gtest/gtest.h>

#include <vector>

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
    {"standard", "engine", {22, 22, 21, 22}, 17431424121471508595ull},
    {"standard", "random", {R, R, R, R}, 14686080961816169080ull},
    {"standard", "styles", {1, 22, 7, 12}, 9132210304355857623ull},
    {"standard", "human", {H, 22, R, 21}, 1617363861661434955ull},
    {"standard", "v4", {37, 37, 37, 37}, 3697814123145958810ull},
    {"standard", "v4_mixed", {37, 22, 38, 22}, 6142135950894784041ull},
    {"ohne9", "engine", {22, 22, 21, 22}, 16793097455029333152ull},
    {"ohne9", "random", {R, R, R, R}, 12420185314172504222ull},
    {"ohne9", "human", {H, 22, R, 21}, 2926597364744271059ull},
    {"sonderpunkte", "engine", {22, 22, 21, 22}, 15071628558760957967ull},
    {"sonderpunkte", "random", {R, R, R, R}, 8498796615258284305ull},
    {"sonderpunkte", "human", {H, 22, R, 21}, 2772644220802934403ull},
    {"bock", "engine", {22, 22, 21, 22}, 17086533160198935808ull},
    {"bock", "random", {R, R, R, R}, 14735054932890362977ull},
    {"bock", "human", {H, 22, R, 21}, 8350800494835371450ull},
    {"ohne9-alles", "engine", {22, 22, 21, 22}, 727836978820455244ull},
    {"ohne9-alles", "random", {R, R, R, R}, 10416420196832708510ull},
    {"ohne9-alles", "human", {H, 22, R, 21}, 6066372152428067608ull},
    {"armut", "engine", {22, 22, 21, 22}, 3799245415662251455ull},
    {"armut", "styles", {1, 22, 7, 12}, 11799655467806993292ull},
    {"armut", "human", {H, 22, R, 21}, 4835291987039861196ull},
    {"armut-weiter", "engine", {22, 22, 21, 22}, 17196684214201541322ull},
    {"armut-weiter", "human", {H, 22, R, 21}, 3401191276153759290ull},
    {"armut-weiter", "v4", {37, 22, 37, 22}, 4298882278681353628ull},
    {"schmeissen", "engine", {22, 22, 21, 22}, 14230784583846292389ull},
    {"schmeissen", "human", {H, 22, R, 21}, 12414709985422629960ull},
    {"pflichtsolo", "engine", {22, 22, 21, 22}, 5221076064004287785ull},
    {"pflichtsolo", "human", {H, 22, 21, 22}, 16695843420365775740ull},
    {"alle-soli", "engine", {22, 22, 21, 22}, 17691156949742727109ull},
    {"alle-soli", "styles", {1, 22, 7, 12}, 15600073957870303670ull},
    {"alle-soli", "human", {H, 22, R, 21}, 12685388859237978124ull},
    {"sau", "engine", {22, 22, 21, 22}, 14754057605461939605ull},
    {"sau", "human", {H, 22, R, 21}, 10623942309120313683ull},
    {"ohne-ansagen", "engine", {22, 22, 21, 22}, 382494300914046687ull},
    {"ohne-ansagen", "human", {H, 22, R, 21}, 15202521150538989065ull},
    {"alles", "engine", {22, 22, 21, 22}, 8885858321497642159ull},
    {"alles", "random", {R, R, R, R}, 17703546598900936573ull},
    {"alles", "styles", {1, 22, 7, 12}, 3444420826795032411ull},
    {"alles", "human", {H, 22, R, 21}, 15953632157984528344ull},
    {"alles", "v4", {36, 37, 38, 39}, 7869557504445171011ull},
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
// asking for the hint before each card changes nothing of the game, under every rule row. The two runs
// start from the same clock, as two runs of the bench do: the engine's timed checks read it, so the hint's
// look-ahead must leave it where it found it.
TEST_F(DokoSelfPlayTable, TheHintLeavesTheHumansGamesAsTheyWere) {
  const std::int16_t codes[4] = {H, 22, 21, 22};
  constexpr std::uint32_t kSeeds = 20;
  for (int row = 0; row < kDokoRuleRows; ++row) {
    auto run = [&](bool hints, std::vector<std::uint32_t>& clocks) {
      DokoSelfPlay selfPlay(services, codes);
      selfPlay.AskHints(hints);
      services.clockMs = 1000;
      for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const std::int32_t entries = ScoreListEntries(selfPlay.Table().scoreList);
        const DokoSelfPlayGame game = selfPlay.PlayGame(seed, row);
        EXPECT_EQ(game.breaches, 0) << game.firstBreach;
        // One entry a deal (a series of compulsory solos starts a new list when it ends).
        const std::int32_t now = ScoreListEntries(selfPlay.Table().scoreList);
        EXPECT_TRUE(now == entries + 1 || now == 1) << entries << " " << now;
        clocks.push_back(services.clockMs);
      }
      return selfPlay.Signature();
    };
    std::vector<std::uint32_t> plainClocks, hintedClocks;
    const std::uint64_t plain = run(false, plainClocks);
    const std::uint64_t hinted = run(true, hintedClocks);
    EXPECT_EQ(plainClocks, hintedClocks) << kDokoRuleTable[row].name;
    EXPECT_EQ(plain, hinted) << kDokoRuleTable[row].name;
  }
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
