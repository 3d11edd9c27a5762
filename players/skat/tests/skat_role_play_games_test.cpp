// Whole suit games and Grands with the main engine at every seat, from seeded deals and every playing
// style: each call of the card choice plays exactly one card, the seat held it and the Skat rules allow
// it (checked here by the rules, not by the engine), and the trick points add up to the cards taken.
#include <array>
#include <random>
#include <string>

#include "players/skat/tests/skat_checked_game.h"

namespace {

class SkatRolePlayGamesTest : public ::testing::Test {
 protected:
  SkatRolePlayGamesTest() {
    settings.skatGrandValue24 = 1;
    engine.BindSettings(&settings);
  }

  SettingsImage settings{};
  TestSkatEngine engine;
};

TEST_F(SkatRolePlayGamesTest, EverySeatPlaysOneLegalCardInSeededSuitGamesAndGrands) {
  std::mt19937 random(16);
  // The playing styles reach the rules for seats above 5, 10 and 15 (code 20 of the table plays 12).
  const std::array<std::int16_t, 3> styleSets[] = {{12, 12, 12}, {2, 7, 17}, {17, 22, 12}, {20, 16, 6}};
  for (int game = 0; game < 400; ++game) {
    const SkatTestDeal deal = ShuffleSkatDeal(random);
    const int kindIndex = (game / 3) % 5;
    CheckedSkatGame checked;
    checked.kind =
        kindIndex == 4 ? GameKindRecord{kNoTrumpSuit, kSkatGrand} : GameKindRecord{kindIndex, kSkatSuitGame};
    checked.declarer = static_cast<std::int16_t>(game % 3);
    checked.leader = 0;
    checked.bid = 18;
    checked.styles = styleSets[game % 4];
    checked.name = "game " + std::to_string(game);
    PlayCheckedSkatGame(engine, deal, checked);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
