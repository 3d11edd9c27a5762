// The arrangement of a seat's hand in its display row: by plain suits, and for a trump game with the Buben
// and the trump suit grouped, under each sort option.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/skat/tests/skat_table_fixture.h"

namespace skat_test {
namespace {

// Trump-game order: Karo 7 As Bube, Herz 8 König Bube, Pik 9 10, Kreuz 7 As.
constexpr const char* kHand = "K7 KA KB H8 HK HB P9 PT X7 XA";

class HandOrderTest : public SkatTableTest {
 protected:
  HandOrderTest() {
    session.sortCards = 1;
    session.skatSortVariant = 1;
    session.skatJacksInline = 0;
    session.skatTrumpsInline = 0;
  }
  void SetSeat(std::int16_t seat, std::string_view trumpOrderCards) { SetHand(Record().seats[seat], trumpOrderCards); }
  void Options(int sortLeft, int diamondsLeft, int clubsFirst) {
    session.sortLeft = static_cast<std::int16_t>(sortLeft);
    session.diamondsLeft = static_cast<std::int16_t>(diamondsLeft);
    session.suitOrderClubsFirst = clubsFirst;
  }
  // The seat's row as natural-order names; "--" for a plain empty place, "  " for an empty place of 33.
  std::string Row(std::int16_t seat) {
    SeatCards cards;
    table.GetSeatCards(cards, seat);
    std::string row;
    for (int p = 0; p < 10; ++p) {
      if (p > 0) row += ' ';
      row += cards[p] == kEmptyDeckPlace ? "  " : NaturalName(cards[p]);
    }
    return row;
  }
};

struct OrderCase {
  int sortLeft, diamondsLeft, clubsFirst;
  const char* row;
};

TEST_F(HandOrderTest, PlainArrangementUnderEachOption) {
  const OrderCase cases[] = {
      {0, 0, 0, "X7 XA H8 HB HK P9 PT K7 KB KA"},  // Karo at the right, colours alternating
      {0, 1, 0, "K7 KB KA P9 PT H8 HB HK X7 XA"},  // Karo at the left
      {1, 1, 0, "KA KB K7 PT P9 HK HB H8 XA X7"},  // ranks descending
      {1, 0, 0, "XA X7 HK HB H8 PT P9 KA KB K7"},
      {0, 1, 1, "K7 KB KA H8 HB HK P9 PT X7 XA"},  // the suits in their order
  };
  SetSeat(1, kHand);
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sortLeft << c.diamondsLeft << c.clubsFirst);
    Options(c.sortLeft, c.diamondsLeft, c.clubsFirst);
    table.ArrangeHandPlain(1);
    EXPECT_EQ(Row(1), c.row);
  }
}

TEST_F(HandOrderTest, PlainArrangementKeepsTheSuitOrderWithoutHerzOrPik) {
  SetSeat(2, "K7 KA KB H8 HK HB X9 XT X7 XA");
  Options(0, 1, 0);
  table.ArrangeHandPlain(2);
  EXPECT_EQ(Row(2), "K7 KB KA H8 HB HK X7 X9 XT XA");
}

TEST_F(HandOrderTest, PlainArrangementOfANullUnderWayKeepsTheHandAsItIs) {
  // During a Null game the hands hold natural-order cards, already sorted.
  Record().gameClass = kSkatClassNull;
  table.gameUnderWay = 1;
  SkatSeatRecord& hand = Record().seats[1];
  SetHand(hand, "");
  const std::vector<std::uint8_t> cards = NaturalCards("K7 KB KA H8 HB HK P9 PT");
  std::copy(cards.begin(), cards.end(), hand.cards + 2);
  Options(0, 1, 1);
  table.ArrangeHandPlain(1);
  EXPECT_EQ(Row(1), "K7 KB KA H8 HB HK P9 PT -- --");
}

TEST_F(HandOrderTest, TrumpGameArrangement) {
  struct Case {
    std::int16_t word;
    int sortLeft, diamondsLeft;
    int jacksInline, trumpsInline, variant;
    const char* row;
  };
  const Case cases[] = {
      // Herz trumps: plain suits in alternating colours, then the trumps and the Buben.
      {kDeclareHerz, 0, 0, 0, 0, 1, "X7 XA K7 KA P9 PT H8 HK KB HB"},
      {kDeclareHerz, 1, 1, 0, 0, 1, "HB KB HK H8 PT P9 KA K7 XA X7"},
      // The variant off: the trump-game order as it stands.
      {kDeclareHerz, 0, 0, 0, 0, 0, "K7 KA KB H8 HK HB P9 PT X7 XA"},
      // A Grand: Buben apart, Herz and Pik exchanged, the suit blocks reversed.
      {kDeclareGrand, 0, 0, 0, 0, 1, "X7 XA H8 HK P9 PT K7 KA KB HB"},
      // Buben in their suits, trumps in line: as the plain exchange of a trump-ordered hand.
      {kDeclareHerz, 0, 1, 1, 1, 1, "K7 KA KB P9 PT H8 HK HB X7 XA"},
  };
  SetSeat(1, kHand);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " " << c.sortLeft << c.diamondsLeft << c.jacksInline << c.trumpsInline
                                    << c.variant);
    table.declarationWord = c.word;
    Options(c.sortLeft, c.diamondsLeft, 0);
    session.skatJacksInline = static_cast<std::int16_t>(c.jacksInline);
    session.skatTrumpsInline = static_cast<std::int16_t>(c.trumpsInline);
    session.skatSortVariant = static_cast<std::int16_t>(c.variant);
    table.ArrangeHandBySortOptions(1);
    EXPECT_EQ(Row(1), c.row);
  }
}

TEST_F(HandOrderTest, TrumpGameArrangementWithoutBubenAndWithPlayedCards) {
  SetSeat(1, "K7 KA H8 HK P9 PT X7 XA");
  table.declarationWord = kDeclareKaro;
  Options(0, 1, 1);
  table.ArrangeHandBySortOptions(1);
  // Suits in their order with the Karo trumps moved behind; no Buben group; empty places 33.
  EXPECT_EQ(Row(1), "H8 HK P9 PT X7 XA K7 KA      ");
}

TEST_F(HandOrderTest, SortingOffLeavesOnlyTheHumansRowAsDealt) {
  session.sortCards = 0;
  Options(0, 1, 1);
  SetSeat(0, kHand);
  SetSeat(1, kHand);
  const std::uint8_t dealt[10] = {31, 5, 9, 2, 20, 17, 26, 12, 8, 1};
  std::copy(std::begin(dealt), std::end(dealt), table.deck);
  table.ArrangeHandPlain(0);
  table.ArrangeHandBySortOptions(0);
  table.ArrangeHandPlain(1);
  SeatCards row;
  table.GetSeatCards(row, 0);
  EXPECT_TRUE(std::equal(std::begin(dealt), std::end(dealt), row.begin()));
  EXPECT_EQ(Row(1), "K7 KB KA H8 HB HK P9 PT X7 XA");
}

TEST_F(HandOrderTest, ArrangingLeavesTheWorkingCopyAlone) {
  SetWork("XB XA XT", 3);
  const SkatSeatRecord before = Work();
  SetSeat(1, kHand);
  table.ArrangeHandPlain(1);
  table.ArrangeHandBySortOptions(1);
  EXPECT_EQ(std::memcmp(&before, &Work(), sizeof(before)), 0);
}

}  // namespace
}  // namespace skat_test
