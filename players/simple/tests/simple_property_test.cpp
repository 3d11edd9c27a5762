// Over a few hundred seeded deals of every kind of game, each call of an entry point plays exactly one
// card of the seat's hand, and that card is legal by the table's rules.
#include <gtest/gtest.h>

#include "players/simple/tests/simple_table.h"
#include "tests/support/fake_services.h"

namespace simple_test {
namespace {

std::string GameName(const ::testing::TestParamInfo<TableGame>& info) {
  static const char* const kNames[] = {"Grand", "SuitGame", "Null", "NullOuvert", "Ramsch"};
  return kNames[static_cast<int>(info.param)];
}

class SimplePropertyTest : public ::testing::TestWithParam<TableGame> {};

TEST_P(SimplePropertyTest, EveryCallPlaysOneLegalCardOfTheHand) {
  constexpr std::uint32_t kDeals = 300;
  int faults = 0;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    const TableOutcome outcome = PlaySimpleTable(seed, GetParam());
    ASSERT_EQ(outcome.cards, 30);
    EXPECT_EQ(outcome.faults, 0) << "deal " << seed << ": " << outcome.firstFault;
    faults += outcome.faults;
    if (GetParam() != TableGame::Null && GetParam() != TableGame::NullOuvert &&
        GetParam() != TableGame::Ramsch) {
      EXPECT_EQ(outcome.declarerPoints + outcome.defenderPoints, 120) << "deal " << seed;
    }
    if (faults > 5) break;
  }
  EXPECT_TRUE(TestServices().alerts.empty());
}

INSTANTIATE_TEST_SUITE_P(AllGames, SimplePropertyTest,
                         ::testing::Values(TableGame::Grand, TableGame::SuitGame, TableGame::Null,
                                           TableGame::NullOuvert, TableGame::Ramsch),
                         GameName);

}  // namespace
}  // namespace simple_test
