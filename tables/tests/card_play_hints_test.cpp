#include "tables/card_play_hints.h"

#include <gtest/gtest.h>

#include "engine/records.h"
#include "players/skat/skat_engine.h"
#include "tables/card_orders.h"
#include "tables/tests/info_table_fixture.h"

namespace {

using info_test::InfoTable;

TEST(CardOrders, EngineOrderToNatural) {
  // Engine order 7, 8, 9, Bube, Dame, König, 10, As; natural 7, 8, 9, 10, Bube, Dame, König, As.
  const std::int16_t natural[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
  for (std::int16_t card = 0; card <= 8; ++card) EXPECT_EQ(CardToNaturalOrder(card), natural[card]) << card;
  EXPECT_EQ(CardToNaturalOrder(24 + 7), 24 + 4);  // the Kreuz 10
  EXPECT_EQ(CardToNaturalOrder(33), 33);          // the back
}

TEST(CardPlayHints, TheTrickListKeepsTheTrickWhereItCan) {
  struct Case {
    std::int32_t previous, count, selected;
  } cases[] = {
      {3, 5, 3},   // the other seat played as many tricks
      {5, 3, 1},   // fewer: the second entry
      {3, 3, 1},   // exactly as many as the index: that entry does not exist
      {2, 1, 0},   // one trick only: the first
      {0, 0, -1},  // nothing played yet
      {-1, 4, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(HintTrickSelection(c.previous, c.count), c.selected) << c.previous;
}

TEST(CardPlayHints, ALogLookUpByTrick) {
  MoveLog log;
  log.count = 2;
  log.index[0] = 0;
  log.index[1] = 1;
  log.entries[0] = MoveLogEntry{0, 8, 18};  // the Karo As, "Spiele ein As aus."
  log.entries[1] = MoveLogEntry{0, 15, 0};  // the Herz 10 without a reason
  const TrickReason first = LookUpTrickReason(&log, 1);
  EXPECT_EQ(first.card, 8);
  EXPECT_EQ(ReasonText(first.reason), "Spiele ein As aus.");
  const TrickReason second = LookUpTrickReason(&log, 2);
  EXPECT_EQ(second.card, 12);
  EXPECT_EQ(ReasonText(second.reason), "");
  // A trick the seat has not played yet, and no log.
  EXPECT_EQ(LookUpTrickReason(&log, 3).card, 0);
  EXPECT_EQ(LookUpTrickReason(nullptr, 1).card, 0);
  EXPECT_EQ(LookUpTrickReason(&log, 0).card, 0);
}

TEST_F(InfoTable, EachSeatsCardOfATrickWithTheReasonTheEngineLogged) {
  DeclareHerzHand(true);
  EXPECT_EQ(HintTrickCount(*table.engine, 1), 0);
  EXPECT_EQ(LookUpTrickReason(table.engine->SeatMoveLog(1), 1).card, 0);
  PlayTrick();
  if (HasFatalFailure()) return;
  std::int16_t cards[3] = {};
  table.GetLastTrick(cards[0], cards[1], cards[2]);
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const TrickReason found = LookUpTrickReason(table.engine->SeatMoveLog(seat), 1);
    EXPECT_EQ(found.card, cards[seat]) << seat;
    EXPECT_EQ(HintTrickCount(*table.engine, seat), 1) << seat;
    if (seat == 0) {
      EXPECT_EQ(ReasonText(found.reason), "Der Mensch spielte diese Karte.");
    } else {
      EXPECT_GE(found.reason, 1) << seat;
      EXPECT_LE(found.reason, 59) << seat;
      EXPECT_FALSE(ReasonText(found.reason).empty()) << seat;
    }
  }
  // Nine tricks are offered at most: the last one of the hand is not.
  for (int trick = 2; trick <= 10 && !table.IsGameDecided(); ++trick) {
    PlayTrick();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(HintTrickCount(*table.engine, 1), 9);
}

}  // namespace
