/*
 * Checks the record that holds a Skat deal, from converting single cards up to deciding whether
 * the remaining tricks are certain. Cards are codes 1 to 32, eight to a suit in the order Karo,
 * Herz, Pik, Kreuz, with 0 for an empty place; suit masks use bit 1 << suit, so 1, 2, 4 and 8. A
 * hand has twelve places: the Skat takes 0 and 1, the playing cards start at 2. Several methods
 * read their input from fields such as argCard, argSide, argCount and seatToMove, so these must be
 * set before the call.
 */
#include "games/skat/skat_game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/skat/tests/skat_record_fixture.h"
#include "tests/support/fake_services.h"

using namespace skat_test;

namespace {

// Stands in for the play-out search: the answers come from flags that a test sets, and the record
// passed in is ignored. This separates the certainty decision from the search.
class ScriptedPlayOut : public SkatPlayOut {
 public:
  bool DeclarerTakesCurrentNullTrick(bool& failed) override {
    ++calls;
    failed = nullTrickFails;
    return nullTrickTaken;
  }
  // True means the trick is lost to the declarer, while true from PlayOutRemainingTricks means the
  // declarer takes a trick.
  bool PlayOutCurrentTrick(SkatGameRecord&) override {
    ++calls;
    return currentTrickLost;
  }
  bool PlayOutRemainingTricks(SkatGameRecord&) override {
    ++calls;
    return declarerTakesATrick;
  }
  bool nullTrickFails = false, nullTrickTaken = false, currentTrickLost = false, declarerTakesATrick = false;
  // Counts calls across the three methods, so a test can also show that a question was settled
  // without playing anything out.
  int calls = 0;
};

class SkatGameRecordTest : public ::testing::Test {
 protected:
  SkatGameRecordTest() { r.ClearForDeal(); }
  SkatGameRecord r;
};

// The two orders differ only in rank within a suit: the Karo As is 8 in the natural order and 7 in
// the trump order, where the Bube takes 8. Code 0 must map to itself, or empty places would turn
// into cards.
TEST(SkatCardOrders, ConversionsAreInverseAndKeepTheSuit) {
  EXPECT_EQ(SkatCardFromDisplayOrder(0), 0);
  EXPECT_EQ(SkatCardToDisplayOrder(0), 0);
  for (int c = 1; c <= 32; ++c) {
    const auto card = static_cast<std::uint8_t>(c);
    EXPECT_EQ(SkatCardToDisplayOrder(SkatCardFromDisplayOrder(card)), card) << c;
    EXPECT_EQ(SkatCardFromDisplayOrder(SkatCardToDisplayOrder(card)), card) << c;
    // (code - 1) / 8 is the suit in either order, so code that needs only the suit can skip the
    // conversion.
    EXPECT_EQ((SkatCardFromDisplayOrder(card) - 1) / 8, (c - 1) / 8) << c;
  }
  // Named cards land on their rank in the other order.
  for (const char* name : {"KA", "KB", "HT", "PD", "XK", "X7", "H9"})
    EXPECT_EQ(SkatCardFromDisplayOrder(NaturalCard(name)), TrumpCard(name)) << name;
}

TEST_F(SkatGameRecordTest, PlayingTheLastCardOfAHandClearsOnlyItsPlace) {
  SetHand(r.seats[1], "K7 K9 HD HT PK PA X8 XT KB XB");
  SkatSeatRecord& hand = r.seats[1];
  std::uint8_t before[12];
  std::memcpy(before, hand.cards, 12);
  r.seatToMove = 1;
  r.gameClass = kSkatClassGrand;
  // The index counts from the first playing card, so 9 means place 11, which holds the Kreuz Bube
  // after sorting. With no card behind it nothing moves up, and places 2 to 10 must stay as they
  // were.
  r.PlayHandCard(hand, 9);
  EXPECT_EQ(hand.cards[11], 0);
  EXPECT_EQ(0, std::memcmp(hand.cards + 2, before + 2, 9));
  EXPECT_EQ(r.trickCard[1], before[11]);
  EXPECT_EQ(r.argCard, before[11]);
}

TEST_F(SkatGameRecordTest, PlayingACardClosesUpAndCountsItOut) {
  SetHand(r.seats[2], "K7 K9 HD HT PK PA X8 XT KB XB");
  SkatSeatRecord& hand = r.seats[2];
  r.seatToMove = 2;
  r.gameClass = kSkatClassSuit;
  // Unlike PlayHandCard, this takes the place in the array itself. The 10 behind the Dame moves
  // into place 5, and Herz drops from two cards to one.
  r.PlayCardAtPosition(hand, 5);  // HD, after K7 K9 KB
  EXPECT_EQ(r.trickCard[2], TrumpCard("HD"));
  EXPECT_EQ(hand.cards[5], TrumpCard("HT"));
  EXPECT_EQ(hand.suitCount[1], 1);
  // The played masks are indexed by code & 7 and hold one bit per suit: the Dame is rank 4 in the
  // trump order and Herz is bit 2.
  EXPECT_EQ(r.playedMaskA[4], 2);
  EXPECT_EQ(r.playedMaskB[4], 2);
}

TEST_F(SkatGameRecordTest, ANullCardStandsInBothTrickTriples) {
  SkatSeatRecord& hand = r.seats[0];
  const auto cards = NaturalCards("K7 KT HB PA");
  for (std::size_t i = 0; i < cards.size(); ++i) hand.cards[2 + i] = cards[i];
  hand.suitCount[0] = 2;
  hand.suitCount[1] = 1;
  hand.suitCount[2] = 1;
  r.gameClass = kSkatClassNull;
  r.seatToMove = 0;
  // A Null hand holds natural codes, so the card goes to trickCardNatural unchanged and to
  // trickCard converted.
  r.PlayCardAtPosition(hand, 3);  // KT
  EXPECT_EQ(r.trickCardNatural[0], NaturalCard("KT"));
  EXPECT_EQ(r.trickCard[0], TrumpCard("KT"));
  // The masks use the order of the card as played: the natural rank place of the 10.
  EXPECT_EQ(r.playedMaskA[NaturalCard("KT") & 7], 1);
}

TEST_F(SkatGameRecordTest, PlayingABubeFromEitherEnd) {
  SetHand(r.work, "K7 HB PA XB KB");
  r.seatToMove = 0;
  r.gameClass = kSkatClassGrand;
  // True plays the highest Bube, here Kreuz, and false the lowest. Once Kreuz and then Karo are
  // gone, only the Herz bit, 2, is left.
  r.PlayJackFromHand(r.work, true);
  EXPECT_EQ(r.trickCard[0], TrumpCard("XB"));
  EXPECT_EQ(r.work.jackCount, 2);
  EXPECT_EQ(r.work.jackMask, 1 | 2);
  EXPECT_EQ(r.jacksPlayedA, 1);
  EXPECT_EQ(r.jacksPlayedB, 1);
  r.PlayJackFromHand(r.work, false);
  EXPECT_EQ(r.trickCard[0], TrumpCard("KB"));
  EXPECT_EQ(r.work.jackMask, 2);
}

// Bits 1 to 8 stand for suits. Bit 32 means void in trumps where only the Buben are trumps; the
// Ramsch rows expect it although trumpSuit is 0 there.
TEST_F(SkatGameRecordTest, VoidSuitsShownByAFollower) {
  struct Case {
    std::uint8_t gameClass;
    std::uint8_t trumpSuit;
    const char* led;
    const char* played;
    std::uint8_t voidBits;
  };
  const Case cases[] = {
      {kSkatClassSuit, 1, "HA", "P7", 2},     // trump led, plain card played: void in trumps (Herz)
      {kSkatClassSuit, 1, "XB", "K7", 2},     // a Bube is trump too
      {kSkatClassSuit, 1, "K7", "HA", 1},     // plain led, trumped: void in the led suit
      {kSkatClassSuit, 1, "K7", "PB", 1},     // trumped with a Bube
      {kSkatClassSuit, 1, "K7", "P7", 1},     // plain on plain of another suit
      {kSkatClassSuit, 1, "K7", "KA", 0},     // followed
      {kSkatClassSuit, 1, "HA", "XB", 0},     // trump on trump
      {kSkatClassGrand, 5, "XB", "KA", 32},   // Bube led in a Grand
      {kSkatClassGrand, 5, "K7", "KB", 1},    // a Karo Bube does not follow Karo in a Grand
      {kSkatClassRamsch, 0, "K7", "K9", 0},   // Ramsch makes no suit trump
      {kSkatClassRamsch, 0, "PB", "K9", 32},  // only the Buben are
  };
  for (const Case& c : cases) {
    // Clears the void bits of the previous case, which could otherwise satisfy or spoil the next
    // comparison.
    r.ClearForDeal();
    r.gameClass = c.gameClass;
    r.work.trumpSuit = c.trumpSuit;
    r.leader = 0;
    r.seatToMove = 1;
    r.trickCard[0] = TrumpCard(c.led);
    r.trickCard[1] = TrumpCard(c.played);
    r.NoteVoidAfterCard();
    EXPECT_EQ(r.voidMask[1], c.voidBits) << c.led << " " << c.played;
  }
}

TEST_F(SkatGameRecordTest, ANullBubeLedMakesAnOtherSuitVoidInItsSuitOnly) {
  r.gameClass = kSkatClassNull;
  r.leader = 2;
  r.seatToMove = 0;
  r.trickCardNatural[2] = NaturalCard("PB");
  r.trickCard[2] = SkatCardFromDisplayOrder(r.trickCardNatural[2]);
  r.trickCardNatural[0] = NaturalCard("H7");
  r.trickCard[0] = SkatCardFromDisplayOrder(r.trickCardNatural[0]);
  r.NoteVoidAfterCard();
  // In a Null the Bube belongs to its own suit, so failing to follow the Pik Bube gives the Pik
  // bit, 4, and no trump bit.
  EXPECT_EQ(r.voidMask[0], 4);
  // The leader itself shows nothing.
  r.seatToMove = 2;
  r.NoteVoidAfterCard();
  EXPECT_EQ(r.voidMask[2], 0);
}

TEST_F(SkatGameRecordTest, TrickPointsGoToTheSideNamed) {
  r.trickCard[0] = TrumpCard("XB");
  r.trickCard[1] = TrumpCard("HT");
  // argCount is the last trick place to add up, not the number of cards: 1 covers places 0 and 1,
  // a Bube for 2 and a 10 for 10, making 12.
  r.argCount = 1;
  r.argSide = 0;
  r.BookTrickPoints();
  EXPECT_EQ(r.cardPoints[0], 12);
  EXPECT_EQ(r.tookTrick[0], 1);

  r.trickCard[2] = TrumpCard("PA");
  r.argCount = 2;
  r.argSide = 7;  // any other side books to the third place
  r.BookTrickPoints();
  // Places 0 to 2 are added again from the start: 2 + 10 + 11 = 23.
  EXPECT_EQ(r.cardPoints[2], 23);
  EXPECT_EQ(r.tookTrick[2], 1);
  EXPECT_EQ(r.tookTrick[1], 0);
}

TEST_F(SkatGameRecordTest, PointsOnTableChangeNothing) {
  r.trickCard[0] = TrumpCard("HA");
  r.trickCard[2] = TrumpCard("HK");
  r.cardPoints[0] = 40;
  r.argSide = 1;
  r.argCount = 1;
  r.seatToMove = 1;
  const SkatGameRecord before = r;
  // As 11 and König 4 make 15; the empty middle place adds nothing.
  EXPECT_EQ(r.PointsOnTable(), 15);
  // Compares the whole record, so the argument fields and the booked points must also come back
  // unchanged.
  EXPECT_EQ(0, std::memcmp(&before, &r, sizeof(r)));
}

TEST_F(SkatGameRecordTest, PlayedCountsOfASuit) {
  for (const char* name : {"HB", "H7", "HA"}) {
    r.argCard = TrumpCard(name);
    r.MarkCardPlayed();
  }
  EXPECT_EQ(r.CountPlayedOfSuit(true, 1), 3);
  EXPECT_EQ(r.CountPlayedNonJacksOfSuit(true, 1), 2);
  EXPECT_EQ(r.CountPlayedNonJacksOfSuit(false, 0), 0);
}

TEST_F(SkatGameRecordTest, WorkingHandCountsAndTheLongestSuit) {
  // Twelve cards fill the hand from place 0, as when the Skat has been taken up.
  const auto cards = TrumpCards("XB HA HT H7 PA P7 P8 KT K9 K8 K7 HB");
  for (std::size_t i = 0; i < cards.size(); ++i) r.work.cards[i] = cards[i];
  r.SortWorkHand();
  for (int p = 1; p < 12; ++p) EXPECT_LT(r.work.cards[p - 1], r.work.cards[p]);
  r.CountAcesAndTens();
  r.CountJacks();
  EXPECT_EQ(r.work.aceCount, 2);
  EXPECT_EQ(r.work.aceMask, 2 | 4);
  EXPECT_EQ(r.work.tenCount, 2);
  EXPECT_EQ(r.work.tenMask, 1 | 2);
  EXPECT_EQ(r.work.jackMask, 8 | 2);
  EXPECT_EQ(r.work.jackCount, 2);
  EXPECT_EQ(r.work.suitCount[1], 4);  // the Herz Bube counts in Herz
  r.ChooseLongestSuit();
  // Length is measured without the Buben: Karo has four plain cards, Herz only three although its
  // suitCount is also 4. The trump count then adds both Buben, 4 + 2 = 6.
  EXPECT_EQ(r.work.trumpSuit, 0);  // Karo with four plain cards
  EXPECT_EQ(r.work.trumpCount, 6);
  r.MarkTrumpAceAndTen();
  // The Karo 10 is in the hand and the Karo As is not, so only the ten mask receives the trump
  // bit.
  EXPECT_EQ(r.work.tenMask & kTrumpSuitBit, kTrumpSuitBit);
  EXPECT_EQ(r.work.aceMask & kTrumpSuitBit, 0);
  // Kreuz is held only by its Bube and therefore does not count as a suit here.
  EXPECT_EQ(r.CountSuitsWithPlainCards(), 3);
}

TEST_F(SkatGameRecordTest, TheLaterSuitWinsATieForTheLongest) {
  SetHand(r.work, "K7 K8 K9 H7 H8 H9 XB PB");
  r.ChooseLongestSuit();
  EXPECT_EQ(r.work.trumpSuit, 1);
  EXPECT_EQ(r.work.trumpCount, 5);
}

TEST_F(SkatGameRecordTest, LayingTwoCardsToTheFront) {
  const auto cards = TrumpCards("K7 K8 H9 HD PK PA X7 XT KB XB H7 P7");
  for (std::size_t i = 0; i < cards.size(); ++i) r.work.cards[i] = cards[i];
  r.SortWorkHand();
  r.CountAcesAndTens();
  ASSERT_EQ(r.work.cards[4], TrumpCard("H9"));
  // argCard counts places from 1 here, so 5 picks index 4, the Herz 9. The cards before it each
  // move back one place.
  r.argCard = 5;
  r.MoveCardToFront();
  r.argCard = 12;
  r.MoveCardToFront();
  EXPECT_EQ(r.work.cards[0], TrumpCard("XB"));
  EXPECT_EQ(r.work.cards[1], TrumpCard("H9"));
  EXPECT_EQ(r.work.cards[2], TrumpCard("K7"));
  EXPECT_EQ(r.work.cards[11], TrumpCard("XT"));
  // Cards laid to the front leave their suit's count: Herz and Kreuz each go from three to two.
  EXPECT_EQ(r.work.suitCount[1], 2);
  EXPECT_EQ(r.work.suitCount[3], 2);
}

TEST_F(SkatGameRecordTest, RemovingABufferCard) {
  SetHand(r.work, "K7 K8 H9");
  // Here argCard is the array index itself, not a count from 1 as in MoveCardToFront. Place 3
  // holds the Karo 8, and argSide 0 matches its suit.
  r.argCard = 3;
  r.argSide = 0;
  r.RemoveBufferCard();
  EXPECT_EQ(r.work.cards[3], TrumpCard("H9"));
  EXPECT_EQ(r.work.cards[4], 0);
  EXPECT_EQ(r.work.suitCount[0], 1);
}

TEST_F(SkatGameRecordTest, SuitIndexesOfTheWorkingHands) {
  SetHand(r.work, "K7 K8 H9 HD PK XB");
  SetHand(r.work2, "H7 P8");
  // The result is the start place plus the cards of the suits up to the one given: 2 + 2 Karo + 2
  // Herz = 6. Suit -1 covers no suit and gives the start place.
  EXPECT_EQ(r.BufferIndexAfterSuit(1, 2), 6);
  EXPECT_EQ(r.BufferIndexAfterSuit(-1, 2), 2);
  EXPECT_EQ(r.SecondBufferIndexAfterSuit(1), 3);
  EXPECT_EQ(r.SecondBufferIndexAfterSuit(-1), 2);
  EXPECT_EQ(r.work.CardsUpToSuit(3), 6);
  // The Kreuz Bube is left out, so 6 becomes 5; up to Herz there is no Bube and the count stays 4.
  EXPECT_EQ(r.work.CardsUpToSuitWithoutJack(3), 5);
  EXPECT_EQ(r.work.CardsUpToSuitWithoutJack(1), 4);
  r.work.suitDiscardPlan[2] = 9;
  EXPECT_EQ(r.FindSuitWithPlan(9), 2);
  EXPECT_EQ(r.FindSuitWithPlan(3), -1);
  r.argSide = 3;
  r.SetSuitBitFromArg();
  EXPECT_EQ(r.argSuitBit, 8);
}

TEST_F(SkatGameRecordTest, DisplayOrderOfTheWorkingHands) {
  SetHand(r.work, "KA KB HT");
  SetHand(r.work2, "PD");
  // False converts the second working hand and leaves the first alone. Converting a hand twice
  // would give wrong cards, which the next checks on r.work would show.
  r.ConvertWorkHandToDisplayOrder(false);
  EXPECT_EQ(r.work2.cards[2], NaturalCard("PD"));
  r.WorkHandToDisplayOrder();
  EXPECT_EQ(r.work.cards[2], NaturalCard("KA"));
  EXPECT_EQ(r.work.cards[3], NaturalCard("KB"));
  r.argCount = kFromDisplayOrderCheck;
  r.WorkHandFromDisplayOrder();
  EXPECT_EQ(r.work.cards[2], TrumpCard("KA"));
  EXPECT_EQ(TestServices().beeps, 0);
  // With another value in argCount the round trip sounds one beep, yet the cards are still
  // converted back.
  r.argCount = 1;
  r.WorkHandToDisplayOrder();
  r.WorkHandFromDisplayOrder();
  EXPECT_EQ(TestServices().beeps, 1);
  EXPECT_EQ(r.work.cards[3], TrumpCard("KB"));
}

TEST(SkatRecordHelpers, SmallestOfFourTakesTheLaterIndexAndMarksIt) {
  std::uint8_t values[4] = {3, 1, 4, 1};
  EXPECT_EQ(IndexOfSmallestOfFour(values), 3);
  // The chosen entry is marked by turning 1 into 11, so a repeated search passes it over; in the
  // second array the smallest value, 8, stays unmarked.
  EXPECT_EQ(values[3], 11);
  std::uint8_t kept[4] = {9, 10, 12, 8};
  EXPECT_EQ(IndexOfSmallestOfFour(kept), 3);
  EXPECT_EQ(kept[3], 8);
  EXPECT_EQ(NextSeatOfThree(0), 1);
  EXPECT_EQ(NextSeatOfThree(2), 0);
}

TEST(SkatRecordHelpers, SuitsLeftAfterLayingAwayFromTheShortest) {
  SkatSeatRecord hand{};
  SetHand(hand, "K7 H7 H8 P7 P8 P9 XB");
  EXPECT_EQ(hand.CountSuitsAfterDiscard(), 3);  // no Skat in the hand: nothing laid away
  hand.cards[0] = TrumpCard("X7");
  hand.cards[1] = TrumpCard("X8");
  // Kreuz 7, 8 (two) and Karo 7 (one): the single Karo goes, then one of the two-card suits loses one.
  EXPECT_EQ(hand.CountSuitsAfterDiscard(), 3);
}

TEST(SkatRecordHelpers, TopJacksAndTopCardsPassOverPlayedCards) {
  SkatSeatRecord hand{};
  SetHand(hand, "PB HB XA XT X9 K7");
  std::uint8_t played[8] = {};
  EXPECT_EQ(CountTopJacks(hand, played), 0);  // the Kreuz Bube is out
  // Index 0 holds the played Buben, since their code & 7 is 0. With Kreuz gone, Pik and Herz are
  // the two highest left.
  played[0] = 8;                              // the Kreuz Bube was played
  EXPECT_EQ(CountTopJacks(hand, played), 2);

  std::int16_t missing = -1;
  EXPECT_EQ(CountTopCardsOfSuit(hand, played, 3, missing), 2);  // As, 10, then the König is out
  // The missing rank is reported as its trump-order index, 5 for the König. Once König and Dame
  // are played, the 9 follows directly on As and 10, giving 3.
  EXPECT_EQ(missing, 5);
  played[5] = 8;  // König played
  played[4] = 8;  // Dame played
  EXPECT_EQ(CountTopCardsOfSuit(hand, played, 3, missing), 3);
  EXPECT_EQ(CountTopCardsOfSuit(hand, played, 1, missing), 0);  // Herz holds only its Bube
}

// The declarer (seat 0) in a Grand with Kreuz and Pik Bube, the other two Buben played.
class SkatCertaintyTest : public SkatGameRecordTest {
 protected:
  // The declarer's cards go into the working hand, not into seats[0]; the certainty methods are
  // tested on that copy against the other two seats.
  SkatCertaintyTest() {
    r.gameClass = kSkatClassGrand;
    r.declarer = 0;
    r.leader = 0;
    SetHand(r.work, "XB PB KA KT");
    r.work.trumpSuit = kRecordNoTrumpSuit;
    SetHand(r.seats[1], "H7 H8 K7 P7");
    SetHand(r.seats[2], "H9 HD K8 P8");
    for (const char* bube : {"HB", "KB"}) {
      r.argCard = TrumpCard(bube);
      r.MarkCardPlayed();
    }
  }
  ScriptedPlayOut playOut;
};

TEST_F(SkatCertaintyTest, GrandBubenHeldFromTheTopAreSafe) {
  EXPECT_TRUE(r.AreTrumpsCertain(true, kRecordNoTrumpSuit));
  std::int16_t count = -1;
  EXPECT_TRUE(r.AreRemainingTricksCertain(count, playOut));
  EXPECT_EQ(r.certaintyDepth, 0);
}

TEST_F(SkatCertaintyTest, EveryAnswerLeavesTheNestingCounterAsItWas) {
  std::int16_t count = -1;
  // Starts from a nonzero depth, so an early return that reset the counter to 0 or left it raised
  // would show.
  r.certaintyDepth = 2;
  // Buben not safe: the Kreuz Bube is out against the declarer.
  SetHand(r.work, "PB KA KT");
  r.playedMaskB[0] = 0;
  r.jacksPlayedB = 0;
  EXPECT_FALSE(r.AreRemainingTricksCertain(count, playOut));
  EXPECT_EQ(count, kBubenNotSafe);
  EXPECT_EQ(r.certaintyDepth, 2);

  // A plain suit with a 10 the opponent can still bring home: Herz As, König, 7 against the 10.
  SetHand(r.work, "XB PB HA HK H7 KB HB");
  SetHand(r.seats[1], "HT H8 K7");
  EXPECT_FALSE(r.AreRemainingTricksCertain(count, playOut));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(r.certaintyDepth, 2);

  // The trick in progress goes to a defender.
  SetHand(r.work, "XB PB HB KB");
  r.trickCard[0] = TrumpCard("P7");
  playOut.currentTrickLost = true;
  EXPECT_FALSE(r.AreRemainingTricksCertain(count, playOut));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(r.certaintyDepth, 2);
}

TEST_F(SkatCertaintyTest, NullDeclarerTakingTheTrickInProgressIsNotCertain) {
  r.gameClass = kSkatClassNull;
  r.trickCardNatural[0] = NaturalCard("K7");
  std::int16_t count = -1;
  playOut.nullTrickTaken = true;
  EXPECT_FALSE(r.AreRemainingTricksCertain(count, playOut));
  playOut.nullTrickTaken = false;
  // A play-out that reports failure counts as not certain, even though its answer says the
  // declarer did not take the trick.
  playOut.nullTrickFails = true;
  EXPECT_FALSE(r.AreRemainingTricksCertain(count, playOut));
  EXPECT_EQ(r.certaintyDepth, 0);
}

TEST_F(SkatGameRecordTest, NullSuitsOfLowCardsAreSafeAndAGapIsPlayedOut) {
  r.gameClass = kSkatClassNull;
  r.declarer = 0;
  r.leader = 1;
  // Fills a hand with natural codes in the order given, as Null needs; SetHand works with
  // trump-order codes. The counts must be rebuilt too, because the cards are written directly.
  auto setNatural = [](SkatSeatRecord& hand, const char* text) {
    std::memset(hand.cards, 0, 12);
    std::memset(hand.suitCount, 0, 4);
    int p = 2;
    for (std::uint8_t card : NaturalCards(text)) {
      hand.cards[p++] = card;
      ++hand.suitCount[(card - 1) / 8];
    }
  };
  setNatural(r.work, "K7 K8 K9 H7 HT");
  setNatural(r.seats[1], "H8 H9 P7");
  setNatural(r.seats[2], "HB KA");
  ScriptedPlayOut playOut;
  EXPECT_TRUE(r.IsNullSuitSafe(0, playOut));  // 7, 8, 9: nothing below them
  playOut.declarerTakesATrick = false;
  EXPECT_TRUE(r.IsNullSuitSafe(1, playOut));
  // One call after both suits shows that Karo was settled without the search. In Herz the 8 and 9
  // lie with an opponent between the declarer's 7 and 10, so the answer comes from the play-out.
  EXPECT_EQ(playOut.calls, 1);  // the gap above the Herz 7 was played out
  playOut.declarerTakesATrick = true;
  EXPECT_FALSE(r.IsNullSuitSafe(1, playOut));
}

// The work hand comes out ascending with its empty places behind, from place 0 when it holds twelve cards
// and from place 2 otherwise; a hand holding a code twice, or one past 63, is sorted all the same.
TEST_F(SkatGameRecordTest, SortingTheWorkHandOrdersEveryHand) {
  const std::vector<std::vector<std::uint8_t>> hands = {
      {32, 1, 17, 9, 25, 2, 31, 8, 16, 24, 3, 4},  // twelve cards
      {0, 0, 12, 0, 5, 30, 0, 7, 19, 0, 1, 26},     // ten places with gaps
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // nothing
      {0, 0, 9, 3, 9, 0, 21, 3, 1, 0, 0, 2},        // a code twice
      {7, 200, 0, 64, 5, 63, 1, 0, 90, 2, 3, 4},    // codes past the word
  };
  for (const auto& hand : hands) {
    std::memcpy(r.work.cards, hand.data(), 12);
    // An empty place 0 means the Skat places are not part of the sort.
    const int from = hand[0] != 0 ? 0 : 2;
    std::vector<std::uint8_t> expected(hand.begin() + from, hand.end());
    // Zero sorts behind every card: the second hand becomes 1 5 7 12 19 26 30 0 0 0.
    std::stable_sort(expected.begin(), expected.end(),
                     [](std::uint8_t a, std::uint8_t b) { return a != 0 && (b == 0 || a < b); });
    r.SortWorkHand();
    EXPECT_EQ(std::vector<std::uint8_t>(r.work.cards + from, r.work.cards + 12), expected);
    // Places before the sorted range must stay untouched; for a full hand the length is 0 and
    // nothing is compared.
    EXPECT_EQ(0, std::memcmp(r.work.cards, hand.data(), static_cast<std::size_t>(from)));
  }
}

}  // namespace
