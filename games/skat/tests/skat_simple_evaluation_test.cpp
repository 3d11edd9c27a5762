// The simple hand evaluation: bid limits and games of fixed hands, the Null rating, the declaration of a
// computer declarer after the bidding.
#include <gtest/gtest.h>

#include "games/skat/tests/skat_table_fixture.h"

namespace skat_test {
namespace {

using SimpleEvaluationTest = SkatTableTest;

struct BidCase {
  const char* hand;
  std::uint8_t style;
  bool ramsch;
  std::int16_t code;
  std::uint8_t game;       // work.gameFlags
  std::uint8_t trumpSuit;  // for suit games
  std::int16_t bidLimit;   // the value of that game by the engine (17: the seat passes)
};

TEST_F(SimpleEvaluationTest, GamesAndBidLimitsOfFixedHands) {
  const BidCase cases[] = {
      // Ten trumps with the Kreuz Bube and the trump As: Grand Ouvert.
      {"XB PB HB KB XA XT XK XD X9 X8", 2, false, 10, 122, 3, 252},
      // Ten trumps without the Kreuz Bube: Grand Hand with Schneider announced.
      {"PB HB KB XA XT XK XD X9 X8 X7", 2, false, 10, 26, 3, 120},
      // Two Buben and four Herz with an As beside: Herz with two.
      {"XB PB HA HT HK HD KA P7 X7 X8", 2, false, 10, 1, 1, 30},
      // Four trumps and high cards while Ramsch looms: the minimum, in Karo.
      {"XB PB KA K7 HA H8 PT P9 X9 X8", 2, true, 10, 1, 0, 18},
      // The same hand without the Ramsch rule passes.
      {"XB PB KA K7 HA H8 PT P9 X9 X8", 2, false, 10, 0, 0, 17},
      // Every suit safe for Null: Null Ouvert Hand.
      {"K7 K8 K9 H7 H8 H9 P7 P8 X7 X8", 3, false, 10, 128 | 4, 0, 59},
  };
  for (const BidCase& c : cases) {
    SCOPED_TRACE(c.hand);
    SetWork(c.hand, c.style);
    Record().leader = 1;
    EvaluateSkatHandSimple(table, Record(), c.ramsch, c.code, 0);
    EXPECT_EQ(Work().gameFlags, c.game);
    if ((c.game & kGameSuit) != 0) {
      EXPECT_EQ(Work().trumpSuit, c.trumpSuit);
    }
    EXPECT_EQ(table.DecodeBidByte(Work().bidLimit), c.bidLimit);
  }
}

struct NullCase {
  const char* hand;  // trump-game order; twelve cards include the Skat
  std::uint8_t style;
  bool possible;
  std::uint8_t variant;
  std::uint8_t karoPlan;  // not stored once a suit rules Null out
};

TEST_F(SimpleEvaluationTest, NullRating) {
  const NullCase cases[] = {
      // Every suit safe: Null Ouvert Hand.
      {"K7 K8 K9 H7 H8 H9 P7 P8 X7 X8", 4, true, 3, 0},
      // Karo 8, 9, 10, Dame: danger 7 for the bold styles, no Null for the careful ones.
      {"K8 K9 KT KD H7 H8 P7 P8 X7 X8", 1, true, 2, 7},
      {"K8 K9 KT KD H7 H8 P7 P8 X7 X8", 2, true, 2, 7},
      {"K8 K9 KT KD H7 H8 P7 P8 X7 X8", 3, false, 0, 0},
      {"K8 K9 KT KD H7 H8 P7 P8 X7 X8", 4, false, 0, 0},
      // Karo 8-9 (danger 11): Null Hand without the Skat, Null Ouvert with it.
      {"K8 K9 H7 H8 H9 P7 P8 P9 X7 X8", 3, true, 1, 11},
      {"K8 K9 H7 H8 H9 P7 P8 P9 PT X7 X8 X9", 3, true, 2, 11},
      // A suit starting above the 8 with three cards rules Null out.
      {"K9 KT KD H7 H8 H9 P7 P8 X7 X8", 1, false, 0, 0},
  };
  for (const NullCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hand << " style " << int(c.style));
    SetWork(c.hand, c.style);
    Work().gameFlags = 0;
    Record().EvaluateNull(2, 1);
    EXPECT_EQ((Work().gameFlags & kGameNullPossible) != 0, c.possible);
    if (c.possible) {
      EXPECT_EQ(Work().nullVariant, c.variant);
    }
    EXPECT_EQ(Work().suitDiscardPlan[0], c.karoPlan);
  }
}

TEST_F(SimpleEvaluationTest, NullRatingLeavesTheCardsInNaturalSequence) {
  SetWork("K7 KB KD KA H7 H8 P7 P8 X7 X8", 2);
  Record().EvaluateNull(0, 1);
  // Trump-game codes, natural ranks: 7, Bube, Dame, As.
  EXPECT_EQ(WorkCards(2)[0], "K7");
  EXPECT_EQ(WorkCards(2)[1], "KB");
  EXPECT_EQ(WorkCards(2)[2], "KD");
  EXPECT_EQ(WorkCards(2)[3], "KA");
}

}  // namespace
}  // namespace skat_test
