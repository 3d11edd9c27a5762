#include <gtest/gtest.h>

#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"

using namespace skat_test;

namespace {

// Three computer seats of the simple player's codes (and codes below 9, which it plays too), the table's
// own scoring running: seeded games from the deal to the score list.
class SimplePlayersTable : public SkatPlayTest {
 protected:
  void Seat(std::int16_t code0, std::int16_t code1, std::int16_t code2) {
    table.SetSeatPlayer(code0, 0);
    table.SetSeatPlayer(code1, 1);
    table.SetSeatPlayer(code2, 2);
    table.SetComputerSeats(true, true, true);
    table.scores = true;
  }
};

TEST_F(SimplePlayersTable, SeededGamesAreAllPlayedByTheRulesAndScored) {
  Seat(9, 12, 16);
  int games = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    services.random.Seed(seed);
    PlayComputerGame();
    if (HasFatalFailure()) return;
    ++games;
    EXPECT_EQ(SkatScoreEntryCount(table.scoreList), games) << "seed " << seed;
  }
}

TEST_F(SimplePlayersTable, CodesWithoutAPlayerOfTheirOwnArePlayedByTheSimplePlayer) {
  Seat(3, 6, 8);
  for (std::uint32_t seed = 100; seed < 110; ++seed) {
    services.random.Seed(seed);
    PlayComputerGame();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), 10);
}

// The main engine's seats (the default code 20) play every card of seeded games by the rules.
TEST_F(SimplePlayersTable, MainEngineSeatsPlaySeededGames) {
  Seat(20, 20, 20);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    services.random.Seed(seed);
    PlayComputerGame();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(SkatScoreEntryCount(table.scoreList), 20);
}

}  // namespace
