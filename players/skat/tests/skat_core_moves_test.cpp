// The trick level's elementary moves as the Skat engine plays them: three seats, one copy of every card
// and the Skat trump order. Each case is a small hand checked as card and reason.
#include <string>

#include "players/skat/tests/skat_fixture.h"

namespace {

class SkatCoreMovesTest : public SkatEngineTest {
 protected:
  // Seat 0 declares and leads; the seat to move is named by the case.
  void Fresh(std::int32_t flags, std::int32_t trumpSuit) {
    engine.NewGame(false);
    Game(flags, trumpSuit);
    engine.image.declarerSeat = 0;
    engine.image.trickLeader = 0;
    engine.image.play.trickNumber = 1;
  }
  void DealShort(std::int16_t seat, const char* cards, std::int16_t code) {
    DealShortSkatHand(engine, seat, cards, code);
  }
  void MarkPlayed(const char* cards) { MarkSkatCardsGone(engine, cards); }
  std::string Played(std::int16_t seat) { return LastSkatMove(engine, seat); }
};

TEST_F(SkatCoreMovesTest, LowestTrumpGivesTheCheapestOfEqualTrumps) {
  struct Case {
    const char* name;
    std::int32_t flags, trumpSuit;
    std::int16_t seat, code;
    const char* hand;
    const char* played;
    const char* expected;
  } cases[] = {
      {"lowest trump", kSkatSuitGame, kKreuz, 1, 2, "X7 XD XB / HA", "", "X7 9"},
      // Nothing out between the trump As and the Karo Bube: the Bube wins as often for 2 points.
      {"equal and cheaper", kSkatSuitGame, kKreuz, 1, 2, "XA KB / HA", "", "KB 9"},
      // Only the As is out above the 10; the Karo Bube above it is sure and not the top trump.
      {"sure and cheaper", kSkatSuitGame, kKreuz, 1, 2, "XT KB HB PB XB", "", "KB 9"},
      // Two trumps over the 10: a strong defender second in the trick gives the cheaper of two.
      {"strong, two trumps", kSkatSuitGame, kKreuz, 1, 16, "XT HB / HA", "XA XB", "HB 9"},
      {"not strong", kSkatSuitGame, kKreuz, 1, 2, "XT HB / HA", "XA XB", "XT 9"},
      {"the declarer", kSkatSuitGame, kKreuz, 0, 16, "XT HB / HA", "XA XB", "XT 9"},
      {"grand", kSkatGrand, kNoTrumpSuit, 1, 2, "KB XB / HA", "", "KB 9"},
      {"no trumps", kSkatGrand, kNoTrumpSuit, 1, 2, "HA H7", "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh(c.flags, c.trumpSuit);
    DealShort(c.seat, c.hand, c.code);
    MarkPlayed(c.played);
    engine.image.play.seatToMove = c.seat;
    const bool played = engine.PlayLowestOfClass(c.seat, kTrumpClass);
    EXPECT_EQ(played, std::string(c.expected) != "none");
    EXPECT_EQ(Played(c.seat), c.expected);
  }
}

TEST_F(SkatCoreMovesTest, SelectionAndClassMovesPlayInTheSkatOrder) {
  Fresh(kSkatSuitGame, kKreuz);
  DealShort(1, "HA HT H7 / PK P8 / XB", 2);
  engine.image.play.seatToMove = 1;
  const std::int16_t places[] = {engine.ClassStartInHand(1, kHerz), engine.ClassStartInHand(1, kPik)};
  const std::int16_t suits[] = {kHerz, kPik};
  EXPECT_TRUE(engine.PlayLowestOfSelection(1, 2, suits, places));
  EXPECT_EQ(Played(1), "H7 11");
  EXPECT_TRUE(engine.PlayHighestOfClass(1, kHerz));
  EXPECT_EQ(Played(1), "HA 1");
  // The Skat engine shows no party with a Dame: the named card goes as it is.
  EXPECT_TRUE(engine.PlayNamedCard(1, SkatCard("PK")));
  EXPECT_EQ(Played(1), "PK 35");
}

// A whole deal in a Kreuz game: seat 0 declares with all four Buben, seat 1 leads the first trick.
class SkatDealTest : public SkatCoreMovesTest {
 protected:
  void Start(std::int32_t flags, std::int32_t trumpSuit) {
    Fresh(flags, trumpSuit);
    const char* hands[3] = {"XB PB HB KB XA XT XK XD X9 X8", "HA HK H7 PA P8 P7 KK K9 K8 X7",
                            "HT HD H9 H8 PT PK PD P9 KA KT"};
    for (std::int16_t seat = 0; seat < 3; ++seat) {
      const std::vector<std::int16_t> cards = SkatCards(hands[seat]);
      EngineSeatBlock& block = Block(seat);
      for (int p = 0; p < kHandPlaces; ++p)
        block.hand[p] = p < static_cast<int>(cards.size()) ? static_cast<std::uint8_t>(cards[p]) : 0;
      block.row[kRowStrength] = 2;
    }
    engine.BeginSkatGame({trumpSuit, flags}, 0, SkatCard("K7"), SkatCard("KD"));
    engine.image.trickLeader = 1;
  }
  void ToMove(std::int16_t seat) {
    engine.image.play.seatToMove = seat;
    engine.AnalysePosition(seat);
  }
};

TEST_F(SkatDealTest, SafestPlainLeadWithTheCoresQueries) {
  // Herz and Pik both carry their As on top with four cards out; the lower suit goes first.
  Start(kSkatSuitGame, kKreuz);
  ToMove(1);
  EXPECT_TRUE(engine.PlaySafestPlainCard(1, false));
  EXPECT_EQ(Played(1), "HA 15");
}

TEST_F(SkatDealTest, TopValueTrumpIsTheSkatTakeWithTheTrumpSuit) {
  Start(kSkatSuitGame, kKreuz);
  ToMove(0);
  EXPECT_TRUE(engine.PlayTopValueTrump(0, true));
  EXPECT_EQ(Played(0), "XA 29");
  // In a Grand only Buben are trumps: the lowest of the closed run.
  Start(kSkatGrand, kNoTrumpSuit);
  ToMove(0);
  EXPECT_TRUE(engine.PlayTopValueTrump(0, true));
  EXPECT_EQ(Played(0), "KB 9");
}

TEST_F(SkatDealTest, TenOrAceDiscardGivesTheTenTheDeclarerCannotTake) {
  // Seat 2 holds no trump and cannot follow the declarer's Kreuz lead; the declarer is known to be out
  // of Herz, where seat 2's 10 is the top card.
  Start(kSkatSuitGame, kKreuz);
  engine.image.trickLeader = 0;
  ASSERT_TRUE(engine.PlayCard(0, SkatCard("X8"), kReasonHumanCard));
  ASSERT_TRUE(engine.PlayCard(1, SkatCard("X7"), kReasonHumanCard));
  engine.image.knowledge[0].voidLikelihood[kHerz] = 100;
  ToMove(2);
  EXPECT_TRUE(engine.DiscardTenOrAce(2));
  EXPECT_EQ(Played(2), "HT 25");
}

}  // namespace
