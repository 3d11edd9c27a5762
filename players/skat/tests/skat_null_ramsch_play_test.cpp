// The Skat play without a trump contract: the Null trick queries in the Null order, the Ramsch suit
// rating, lead, follow and discard, each as the card and reason a small position gives, and seeded whole
// Null and Ramsch games in which every seat plays one legal card.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "players/skat/tests/skat_checked_game.h"
#include "players/skat/tests/skat_position_fixture.h"

namespace {


struct Position {
  const char* name;
  const char* hands[3];
  const char* booked;  // cards of the trick before, from seat 0 on
  std::int16_t seat;
  const char* expected;
};

class SkatNullRamschTest : public SkatPositionTest {
 protected:
  // Each Ramsch position as the card and reason its seat plays; `karoRisky` rates Karo as a risky suit.
  template <std::size_t N>
  void ExpectRamschCards(const Position (&cases)[N], bool karoRisky = false) {
    for (const Position& c : cases) {
      SCOPED_TRACE(c.name);
      Start(kRamsch, -1, c.hands[0], c.hands[1], c.hands[2]);
      Book(c.booked);
      if (karoRisky) engine.risk[kKaro] = 1;
      ToMove(c.seat);
      EXPECT_TRUE(engine.PlayRamschCard(c.seat));
      EXPECT_EQ(Played(c.seat), c.expected);
    }
  }
};

// --- Null: the ten ranks below the Bube.

TEST_F(SkatNullRamschTest, NullWinningCardFollowsTheNullOrder) {
  Start(kNull, 0, "PT P8", "P9 PB PD", "KA H8");
  Book("PT P9");
  EXPECT_EQ(SkatCardName(Winning()), "PT");  // a ten led and followed by the nine keeps the trick
  EXPECT_EQ(SkatCardName(engine.HighestLedClassCard()), "PT");
  Book("KA");
  EXPECT_EQ(engine.image.trickLeader, 0);  // an As of another suit does not take it

  Book("P8");
  ToMove(1);
  // The Dame stands above the Bube and below König and As.
  EXPECT_TRUE(engine.CanSeatToMoveBeat(SkatCard("PB")));
  EXPECT_EQ(engine.CountHigherOutstanding(1, SkatCard("PD")), 2);
  EXPECT_FALSE(engine.HoldsSureTopCard(kPik));

  Start(kNull, 0, "KT", "KB", "K7");
  Book("KT KB");
  EXPECT_EQ(SkatCardName(Winning()), "KB");  // the Bube of the suit takes the ten
  Book("K7");
  EXPECT_EQ(engine.image.trickLeader, 1);
}

TEST_F(SkatNullRamschTest, NullCountsHigherCardsInTheNullOrder) {
  Start(kNull, 0, "HT H7", "HB", "HA");
  ToMove(0);
  // Above the Herz 10: Bube, Dame, König and As; the nine is below it.
  EXPECT_EQ(engine.CountHigherOutstanding(0, SkatCard("HT")), 4);
  EXPECT_EQ(engine.CountHigherOutstanding(0, SkatCard("H7")), 7 - 1);
  EXPECT_FALSE(engine.CanSeatToMoveBeat(SkatCard("HB")));
}

// --- The Ramsch suit rating.

TEST_F(SkatNullRamschTest, RamschSuitRating) {
  Start(kRamsch, -1, "K7 K8 HA P9 PD", "", "");
  ToMove(0);
  std::int16_t forced[5];
  std::int16_t escape[5];
  std::int16_t beatable[5];
  engine.RateSuitsForRamsch(0, forced, escape, beatable);
  // Karo goes low twice, the lone As takes its trick, Pik escapes twice, Kreuz is not held.
  EXPECT_EQ(std::vector<int>(forced, forced + 5), (std::vector<int>{0, 1, 0, 9, 1}));
  EXPECT_EQ(std::vector<int>(escape, escape + 5), (std::vector<int>{2, 0, 2, 0, 4}));
  EXPECT_EQ(std::vector<int>(beatable, beatable + 5), (std::vector<int>{1, 0, 1, 0, 2}));
}

TEST_F(SkatNullRamschTest, RamschLead) {
  const Position cases[] = {
      {"a Bube first while more than one is out", {"HB KA K7 P7 P8", "", ""}, "", 0, "HB 9"},
      {"a single seven of a suit with cards out", {"KA KK K8 P7 H9 HT HD", "", ""}, "", 0, "P7 35"},
      {"the lower Bube under the last one out", {"KB HB PB KA KT K9", "", ""}, "", 0, "KB 9"},
      {"low from a suit that escapes with more than two out", {"K7 K8 H7 H8", "", ""}, "", 0, "K7 35"},
      {"the card above the lowest when both stand alike", {"K7 K8 K9 KD KK", "", ""}, "", 0, "K8 35"},
      {"a beatable suit: the lowest when the two differ", {"KK KA", "", ""}, "", 0, "KK 35"},
  };
  ExpectRamschCards(cases);
}

TEST_F(SkatNullRamschTest, RamschFollow) {
  const Position cases[] = {
      {"a single card of the suit", {"KK", "K7 H8", ""}, "KK", 1, "K7 9"},
      {"last after a Bube took the suit: the highest", {"K8", "HB H7", "K7 KA KD"}, "K8 HB", 2, "KA 1"},
      {"last, the top card stays below", {"KK", "K7", "KD K8 H7"}, "KK K7", 2, "KD 47"},
      {"last, the lowest of equal standing takes cheaply", {"K7", "K8", "K9 KD"}, "K7 K8", 2, "K9 35"},
      {"last, the As goes with a cheap trick", {"K7", "K8", "K9 KA"}, "K7 K8", 2, "KA 35"},
      {"last in a full trick: the highest card below", {"KA", "K7", "KK K8 H7"}, "KA K7", 2, "KK 47"},
      {"second under a König: the card below it", {"KK", "KD K7 H8", ""}, "KK", 1, "KD 35"},
      {"second with three cards: the one below the top", {"K9", "KD KK KT", ""}, "K9", 1, "KK 35"},
  };
  ExpectRamschCards(cases, true);
}

TEST_F(SkatNullRamschTest, RamschFollowOfABubeLead) {
  const Position cases[] = {
      {"one Bube: it goes", {"XB", "KB H7", ""}, "XB", 1, "KB 39"},
      {"two Buben below the winning one: the higher", {"XB", "KB HB H7", ""}, "XB", 1, "HB 1"},
      {"two Buben, one above, second in the trick: the lower", {"HB", "KB PB", ""}, "HB", 1, "KB 39"},
      {"last over the Karo Bube: the higher", {"KB", "H7", "HB PB K7"}, "KB H7", 2, "PB 1"},
  };
  ExpectRamschCards(cases);
}

TEST_F(SkatNullRamschTest, RamschDiscard) {
  const Position cases[] = {
      {"a cheap trick takes the high Bube", {"K7", "K8", "XB H7 H8 P7"}, "K7 K8", 2, "XB 1"},
      {"a singleton 10 under the As", {"K7", "K8", "HT P7 P8 P9"}, "K7 K8", 2, "HT 35"},
      {"the As of a short suit", {"K7", "K8", "HA H7 P7 P8 P9"}, "K7 K8", 2, "HA 35"},
      {"the As on top of a long suit", {"K7", "K8", "PA P7 P8 P9"}, "K7 K8", 2, "PA 35"},
      {"else the top card of the first suit", {"X7", "X8", "K7 K8 K9 H7"}, "X7 X8", 2, "K9 35"},
  };
  ExpectRamschCards(cases);
}

// --- Whole games.

TEST_F(SkatNullRamschTest, EverySeatPlaysOneLegalCardInSeededNullAndRamschGames) {
  std::mt19937 random(1633);
  const std::array<std::int16_t, 3> styleSets[] = {{12, 12, 12}, {2, 7, 17}, {17, 22, 12}, {20, 16, 6}};
  for (int game = 0; game < 300; ++game) {
    const SkatTestDeal deal = ShuffleSkatDeal(random);
    const bool null = game % 2 == 0;
    CheckedSkatGame checked;
    checked.kind = null ? kNull : kRamsch;
    checked.declarer = null ? static_cast<std::int16_t>(game / 2 % 3) : -1;
    checked.leader = static_cast<std::int16_t>(game % 3);
    checked.styles = styleSets[game % 4];
    checked.name = (null ? "Null " : "Ramsch ") + std::to_string(game);
    engine.lastResorts = 0;
    PlayCheckedSkatGame(engine, deal, checked);
    if (HasFatalFailure()) return;
    if (!null) {
      ASSERT_EQ(engine.lastResorts, 0) << checked.name << ": a Ramsch card that no rule chose";
    }
  }
}

}  // namespace
