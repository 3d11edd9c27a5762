// The take decision of a Skat defender in front of its partner on a trump trick of the declarer: whether
// the partner behind still holds a trump follows from the tricks left against the trumps out.
#include "players/skat/tests/skat_fixture.h"

namespace {

class SkatTakeDecisionTest : public SkatEngineTest {
 protected:
  void SetUp() override {
    Game(kSkatSuitGame, kKreuz);
    engine.image.declarerSeat = 0;
    Block(0).row[kSkatRowDeclarer] = 1;
    Deal(1, "X7 H8 H9");
    Block(1).row[kRowStrength] = 17;
    engine.skat.currentBid = 48;  // Kreuz with 3: a multiplier of 4
    // Out of play: the four Buben and the Kreuz As, 10 and 8; two trumps (König and 9) are out.
    for (std::int16_t card : SkatCards("XB PB HB KB XA XT X8")) {
      std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
      mask = static_cast<std::int16_t>(mask | (1 << (2 * SuitOf(card))));
    }
    // The partner showed the Kreuz Bube in the first trick.
    engine.image.play.tricks[0] = TrickRecord{{SkatCard("HA"), SkatCard("H7"), SkatCard("XB"), 0}, 0, 2};
    engine.positionAnalysis.partners[0] = 2;
    engine.positionAnalysis.partners[1] = -1;
    engine.positionAnalysis.opponents[0] = 0;
    engine.positionAnalysis.opponentCount = 1;
  }
  // The declarer leads the Kreuz Dame in the given trick; the defender in the middle is to move.
  bool TakeInTrick(int trick, std::int16_t partnerTrumpVoid) {
    engine.image.play.trickNumber = static_cast<std::int16_t>(trick);
    engine.image.trickLeader = 0;
    engine.image.play.trickCards[0] = SkatCard("XD");
    std::int16_t& mask = engine.image.playedMasks[kRankDame];
    mask = static_cast<std::int16_t>(mask | (1 << (2 * kKreuz)));
    engine.image.play.seatToMove = 1;
    engine.image.knowledge[2].voidLikelihood[kTrumpClass] = partnerTrumpVoid;
    return engine.ShouldTakeTrick(SkatCard("XD"), false);
  }
};

TEST_F(SkatTakeDecisionTest, TricksLeftAgainstTrumpsOut) {
  // Three tricks left for two trumps out: the partner holds one.
  EXPECT_TRUE(TakeInTrick(8, 30));
  ASSERT_EQ(engine.CountOutstandingOfClass(kTrumpClass), 2);
  // Four tricks left: likely, unless the partner is suspected void.
  EXPECT_TRUE(TakeInTrick(7, 30));
  EXPECT_FALSE(TakeInTrick(7, 50));
  // Five tricks left: the declarer may hold both.
  EXPECT_FALSE(TakeInTrick(6, 30));
  // A partner known to hold trumps needs no count.
  EXPECT_TRUE(TakeInTrick(6, 10));
}

}  // namespace
