// The human's statistics at a real table: the comparison replay at each trick start leaves the table as it
// was, and a whole game counts its tricks and its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "games/skat/skat_statistics.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"

using namespace skat_test;

namespace {

// Seat 0 holds seven Herz and declares a Herz Hand; the Pik Bube and the Kreuz 7 lie in the Skat.
class SkatStatisticsPlay : public SkatPlayTest {
 protected:
  void DeclareHerzHand() {
    table.SetComputerSeats(false, false, false);
    Deal(kHerzDeal, 2);
    table.currentBid = 18;
    table.BeginGameRecord(0, 1);
    ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareHerz | kDeclareHand));
  }
  std::uint8_t LedCard() const {
    const SkatGameRecord& r = *table.record;
    const std::uint8_t card = r.trickCard[r.leader];
    return card == 0 ? 0 : SkatCardToDisplayOrder(card);
  }
  SkatTrickCounters Expected() const { return ReadSkatStatistics(session).expected; }
  static std::int32_t Tricks(const SkatTrickCounters& c) {
    return c.declarerTricks + c.defenderTricks + c.partnerTricks;
  }
};

TEST_F(SkatStatisticsPlay, TheReplayCountsOneTrickAndPutsEverythingBack) {
  DeclareHerzHand();
  const TableImage before = Image();
  std::uint8_t deck[kDeckPlaces], computer[3];
  std::memcpy(deck, table.deck, sizeof deck);
  std::memcpy(computer, table.computerSeat, sizeof computer);
  const std::int16_t nextLeader = table.nextLeader;
  table.ReplayTrickForStatistics();
  EXPECT_TRUE(Same(before, Image()));
  EXPECT_EQ(std::memcmp(deck, table.deck, sizeof deck), 0);
  EXPECT_EQ(std::memcmp(computer, table.computerSeat, sizeof computer), 0);
  EXPECT_EQ(table.nextLeader, nextLeader);
  // The human declares: a trick the computer would have won in his seat counts as a declarer's trick;
  // the defenders' tricks count nothing for a declaring human.
  EXPECT_LE(Tricks(Expected()), 1);
  EXPECT_EQ(Expected().defenderTricks + Expected().partnerTricks, 0);

  // Without the statistics nothing is replayed.
  session.ownStatistics = 0;
  const SkatTrickCounters counted = Expected();
  table.ReplayTrickForStatistics();
  EXPECT_EQ(Tricks(Expected()), Tricks(counted));
}

TEST_F(SkatStatisticsPlay, AWholeGameCountsItsTricksAndResult) {
  table.scores = true;
  DeclareHerzHand();
  int humanTricks = 0;
  for (int trick = 1; trick <= 10; ++trick) {
    std::int16_t flag = 0, claimSeat = 0;
    ASSERT_TRUE(table.StartCardPlay(flag, claimSeat));
    std::int16_t seat = table.record->leader;
    for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat)) {
      const std::vector<std::uint8_t> legal =
          LegalCards(HandOf(seat), LedCard(), TestGame{kSkatClassSuit, 1});
      ASSERT_FALSE(legal.empty());
      const std::uint8_t card = *std::min_element(legal.begin(), legal.end());
      if (seat == 0) {
        ASSERT_TRUE(table.HumanCard(card, claimSeat));
      } else {
        ASSERT_TRUE(table.NetworkSeatCard(card, seat));
      }
    }
    table.CompleteTrick();
    if (table.record->leader == 0) ++humanTricks;
  }
  const SkatStatistics s = ReadSkatStatistics(session);
  EXPECT_EQ(s.taken.declarerTricks, humanTricks);
  EXPECT_EQ(s.taken.defenderTricks, 0);
  // The tricks' points, without the Skat's two (Pik Bube) that a Hand game gives the declarer.
  EXPECT_EQ(s.taken.declarerPoints, table.record->cardPoints[0] - 2);
  EXPECT_GT(s.expected.declarerTricks, 0);
  EXPECT_LE(s.expected.declarerTricks, 10);
  // The game: declared and won by the human (Herz Hand Schneider, 40).
  EXPECT_EQ(s.games, 1);
  EXPECT_EQ(s.gamesWon, 1);
  EXPECT_EQ(s.declarerGames, 1);
  EXPECT_EQ(s.declarerGamesWon, 1);
  EXPECT_EQ(session.ownScoreTotal, 40);
}

}  // namespace
