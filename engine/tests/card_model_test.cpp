// The card model of the four-player games: trump orders per game kind, card comparison with the Herz 10,
// Sau and Supersau, class sizes, next-lower cards and the sorted, counted hand.
#include <gtest/gtest.h>

#include "engine/tests/engine_fixture.h"
#include "tests/support/fake_services.h"

namespace {

// Checks how the engine orders, compares, counts and sorts cards, with a fresh game and a bound
// set of test rules for each test. A test sets the game kind and the rule settings first and then
// queries the engine, because both decide which cards are trumps and how they rank. Expected
// results are mostly card names, which helpers turn into card codes and back, so a failure prints
// readable cards. Hand tests either deal to a seat and read its sorted places and count row, or
// pass a raw array of places to the sort.
class CardModelTest : public ::testing::Test {
 protected:
  // The rules are bound once here, yet tests change rules.settings afterwards and expect the
  // engine to follow, so the bound record has to reflect later changes.
  void SetUp() override {
    engine.Init();
    engine.BindRules(rules.Record());
    engine.NewGame(false);
  }
  // The arguments are in the opposite order to the record, which takes the trump suit first. Kinds
  // without a trump suit pass 4, one past Kreuz (3), so that no suit matches.
  void Kind(std::int32_t flags, std::int32_t trumpSuit = kKaro) {
    engine.image.gameKind = {trumpSuit, flags};
  }
  void WithoutNines() { rules.settings.withoutNines = 1; }
  // The trumps from the top card down through the next-lower chain.
  std::string TrumpChain() {
    std::string chain;
    // The walk stops at zero or below, which covers both a kind without trumps (top card 0) and
    // the end of the chain (negative).
    for (std::int16_t card = engine.TopCardOfClass(kTrumpClass); card > 0;
         card = engine.NextLowerCardOfClass(card)) {
      if (!chain.empty()) chain += ' ';
      chain += CardName(card);
      // Guards against a next-lower chain that loops. The longest real order has 13 trumps, or 38
      // characters with the spaces, so passing 80 means cards are repeating and the comparison
      // fails instead of hanging.
      if (chain.size() > 80) break;
    }
    return chain;
  }

  // Declared before the engine so that it is destroyed after it, since the engine is bound to
  // these rules.
  TestRules rules;
  TrickEngine engine;
};

struct TrumpOrderCase {
  std::int32_t kind;
  std::int32_t trumpSuit;
  const char* order;  // highest first
};

// The order text serves twice: as the exact chain expected from the top card down, and as the list
// whose neighbours are compared pair by pair. In the Herz Farbsolo the 10 appears only at the top,
// so the suit's own run goes from HA straight to HK.
TEST_F(CardModelTest, TrumpOrderOfEveryKindRunsFromTopCardThroughNextLowerCards) {
  const TrumpOrderCase cases[] = {
      {kKindNormal, kKaro, "HT XD PD HD KD XB PB HB KB KA KT KK K9"},
      {kKindHochzeit, kKaro, "HT XD PD HD KD XB PB HB KB KA KT KK K9"},
      {kKindSuitSolo, kHerz, "HT XD PD HD KD XB PB HB KB HA HK H9"},
      {kKindPureSuitSolo, kPik, "PA PT PK PD PB P9"},
      {kKindBubenSolo, 4, "XB PB HB KB"},
      {kKindDamenSolo, 4, "XD PD HD KD"},
      {kKindSuitBubenSolo, kKreuz, "XB PB HB KB XA XT XK XD X9"},
      {kKindSuitDamenSolo, kHerz, "XD PD HD KD HA HT HK HB H9"},
      {kKindBubenKoenigSolo, 4, "XB PB HB KB XK PK HK KK"},
      {kKindDamenBubenSolo, 4, "XD PD HD KD XB PB HB KB"},
      {kKindBubenDamenSolo, 4, "XB PB HB KB XD PD HD KD"},
      {kKindKoenigSolo, 4, "XK PK HK KK"},
      {kKindDameBubeKoenigSolo, 4, "XD PD HD KD XB PB HB KB XK PK HK KK"},
  };
  for (const TrumpOrderCase& c : cases) {
    SCOPED_TRACE(c.order);
    Kind(c.kind, c.trumpSuit);
    EXPECT_EQ(TrumpChain(), c.order);
    const std::vector<std::int16_t> order = Cards(c.order);
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_TRUE(engine.IsTrump(order[i])) << CardName(order[i]);
      EXPECT_EQ(engine.CardClass(order[i]), kTrumpClass);
      // The top card has no higher neighbour, and i - 1 would wrap around for an unsigned index.
      if (i == 0) continue;
      // The higher card wins whichever of the two lies first.
      EXPECT_EQ(engine.HigherCard(order[i - 1], order[i]), order[i - 1]) << CardName(order[i]);
      EXPECT_EQ(engine.HigherCard(order[i], order[i - 1]), order[i - 1]) << CardName(order[i]);
    }
  }
}

TEST_F(CardModelTest, KindsWithoutTrumpsHaveNoTopTrumpAndEveryCardIsPlain) {
  Kind(kKindFleischloser, 4);
  EXPECT_EQ(engine.TopCardOfClass(kTrumpClass), 0);
  // Four suits of six ranks make 24 different cards, so the range 1 to 32 also checks codes that
  // do not occur in the deck.
  for (std::int16_t card = 1; card <= 32; ++card) EXPECT_EQ(engine.CardClass(card), SuitOf(card));
  EXPECT_EQ(engine.TopCardOfClass(kPik), Card("PA"));
}

// Class 5 is one past the trump class (4). The result is -1, distinct from the 0 given for a valid
// trump class that has no cards.
TEST_F(CardModelTest, ClassAboveTrumpsBeepsAndHasNoTopCard) {
  EXPECT_EQ(engine.TopCardOfClass(5), -1);
  EXPECT_EQ(TestServices().beeps, 1);
}

struct CompareCase {
  const char* name;
  std::int32_t kind;
  std::int32_t trumpSuit;
  bool sau;
  bool supersau;
  bool secondDolleBeats;
  const char* a;  // lies in the trick
  const char* b;  // comes later
  const char* winner;
  // Needed besides the winner's name because two copies of a card have the same name: with HT
  // against HT the winner reads HT either way, and only this flag tells whether the first or the
  // second copy takes the trick.
  bool aHolds;  // BeatsOrEquals(a, b)
};

TEST_F(CardModelTest, HigherCardAndBeatsOrEquals) {
  const CompareCase cases[] = {
      {"Herz 10 over Kreuz Dame", kKindNormal, kKaro, false, false, false, "XD", "HT", "HT", false},
      {"Kreuz Dame over Pik Dame", kKindNormal, kKaro, false, false, false, "PD", "XD", "XD", false},
      {"Karo Bube over Karo As", kKindNormal, kKaro, false, false, false, "KA", "KB", "KB", false},
      {"first Herz 10 holds", kKindNormal, kKaro, false, false, false, "HT", "HT", "HT", true},
      {"second Herz 10 beats under the rule", kKindNormal, kKaro, false, false, true, "HT", "HT", "HT",
       false},
      {"Sau over Herz 10", kKindNormal, kKaro, true, false, false, "HT", "KA", "KA", false},
      {"Sau holds against Herz 10", kKindNormal, kKaro, true, false, false, "KA", "HT", "KA", true},
      {"Supersau over Sau", kKindNormal, kKaro, true, true, false, "KA", "KT", "KT", false},
      {"Supersau holds against Sau", kKindNormal, kKaro, true, true, false, "KT", "KA", "KT", true},
      {"Supersau needs the Sau", kKindNormal, kKaro, false, true, false, "KA", "KT", "KA", true},
      {"trump beats plain", kKindNormal, kKaro, false, false, false, "PA", "K9", "K9", false},
      {"plain loses to earlier trump", kKindNormal, kKaro, false, false, false, "K9", "PA", "K9", true},
      {"plain by code", kKindNormal, kKaro, false, false, false, "P9", "PA", "PA", false},
      {"Herz 10 tops a Herz Farbsolo", kKindSuitSolo, kHerz, false, false, false, "HA", "HT", "HT", false},
      {"pure Herz solo: As over 10", kKindPureSuitSolo, kHerz, false, false, false, "HT", "HA", "HA", false},
      {"pure Herz solo: 10 under As", kKindPureSuitSolo, kHerz, false, false, false, "HA", "HT", "HA", true},
      {"Damensolo: Herz 10 is plain", kKindDamenSolo, 4, false, false, false, "HA", "HT", "HA", true},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    Kind(c.kind, c.trumpSuit);
    // A value of -1 means nobody has announced. Both fields are written in every case so that
    // nothing carries over from the previous one.
    engine.sauAnnouncer = c.sau ? 1 : -1;
    engine.supersauAnnouncer = c.supersau ? 1 : -1;
    // Makes the Karo 10 the Supersau card in every case, leaving the announcers to decide whether
    // it counts. With a Supersau announcer but no Sau announcer, KA still beats KT.
    rules.settings.superSauRank = kRankTen;
    rules.settings.secondDolleBeats = c.secondDolleBeats ? 1 : 0;
    EXPECT_EQ(CardName(engine.HigherCard(Card(c.a), Card(c.b))), c.winner);
    EXPECT_EQ(engine.BeatsOrEquals(Card(c.a), Card(c.b)), c.aHolds);
  }
}

// The expected sizes come from classifying the whole deck card by card, so ClassSize has to agree
// with CardClass. In a normal game Herz keeps 9, König and As, two of each, which makes 6, and the
// trumps number 26; without nines these become 4 and 24.
TEST_F(CardModelTest, ClassSizesMatchTheDeckOfEveryKind) {
  struct KindCase {
    std::int32_t kind;
    std::int32_t trumpSuit;
  };
  const KindCase kinds[] = {
      {kKindNormal, kKaro},       {kKindPureSuitSolo, kPik},    {kKindSuitSolo, kHerz},
      {kKindSuitSolo, kKreuz},    {kKindBubenSolo, 4},          {kKindDamenSolo, 4},
      {kKindSuitBubenSolo, kPik}, {kKindSuitDamenSolo, kHerz},  {kKindFleischloser, 4},
      {kKindBubenKoenigSolo, 4},  {kKindDamenBubenSolo, 4},     {kKindBubenDamenSolo, 4},
      {kKindKoenigSolo, 4},       {kKindDameBubeKoenigSolo, 4}, {kKindHochzeit, kKaro}};
  for (bool withoutNines : {false, true}) {
    rules.settings.withoutNines = withoutNines ? 1 : 0;
    for (const KindCase& k : kinds) {
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " trump suit " << k.trumpSuit
                                      << (withoutNines ? " without nines" : ""));
      Kind(k.kind, k.trumpSuit);
      int counted[kClassCount] = {};
      for (int suit = kKaro; suit <= kKreuz; ++suit)
        for (int rank : {kRankNine, kRankBube, kRankDame, kRankKoenig, kRankTen, kRankAce}) {
          if (withoutNines && rank == kRankNine) continue;
          // Each card is in the deck twice.
          counted[engine.CardClass(CardOf(suit, rank))] += 2;
        }
      for (std::int16_t c = 0; c < kClassCount; ++c) {
        if (c == k.trumpSuit) continue;  // the trump suit's own number counts as the trump class
        EXPECT_EQ(engine.ClassSize(c, k.trumpSuit, k.kind), counted[c]) << "class " << c;
      }
    }
  }
}

TEST_F(CardModelTest, NextLowerCards) {
  struct Case {
    std::int32_t kind;
    std::int32_t trumpSuit;
    bool withoutNines;
    const char* card;
    const char* next;  // "--" for none
  };
  // The next card must skip those that belong to another class. HA is followed by HK because the
  // Herz 10 is a trump, and without nines HK is the last Herz, since Dame and Bube are trumps too.
  // In a Damensolo PB is plain and leads to P9.
  const Case cases[] = {
      {kKindNormal, kKaro, false, "KB", "KA"},   {kKindNormal, kKaro, false, "XB", "PB"},
      {kKindNormal, kKaro, false, "KD", "XB"},   {kKindNormal, kKaro, false, "KK", "K9"},
      {kKindNormal, kKaro, false, "K9", "--"},   {kKindNormal, kKaro, false, "HA", "HK"},
      {kKindNormal, kKaro, false, "PA", "PT"},   {kKindNormal, kKaro, false, "P9", "--"},
      {kKindNormal, kKaro, true, "HK", "--"},    {kKindNormal, kKaro, true, "KK", "--"},
      {kKindDamenSolo, 4, false, "KD", "--"},    {kKindDamenSolo, 4, false, "PB", "P9"},
      {kKindDamenSolo, 4, true, "PB", "--"},     {kKindBubenDamenSolo, 4, false, "KD", "--"},
      {kKindFleischloser, 4, false, "XB", "X9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.card << " in kind " << c.kind
                                    << (c.withoutNines ? " without nines" : ""));
    Kind(c.kind, c.trumpSuit);
    rules.settings.withoutNines = c.withoutNines ? 1 : 0;
    const std::int16_t next = engine.NextLowerCardOfClass(Card(c.card));
    // The end of a class is a negative result, tested first because it is no card code to be
    // named.
    EXPECT_EQ(next < 0 ? std::string("--") : CardName(next), c.next);
  }
}

TEST_F(CardModelTest, SortedHandRunsByClassFromTheLowestCardAndIsCounted) {
  // The kind must be set before the deal, because dealing leaves the hand already sorted and
  // counted for the current kind.
  Kind(kKindNormal);
  DealHand(engine, 0, "XD HT KA K9 HA H9 PA PK XK X9 KB PD");
  EXPECT_EQ(SeatHand(engine, 0), "H9 HA PK PA X9 XK K9 KA KB PD XD HT");
  const std::int16_t* row = engine.image.seats[0].row;
  // The row begins with the class counts for Karo, Herz, Pik, Kreuz and trumps. Karo is 0 because
  // its cards are trumps here: HT, XD, PD, KB, KA and K9 make the 6.
  EXPECT_EQ(std::vector<std::int16_t>(row, row + 5), (std::vector<std::int16_t>{0, 2, 2, 2, 6}));
  EXPECT_EQ(engine.ClassStartInHand(0, kHerz), 0);
  EXPECT_EQ(engine.ClassEndInHand(0, kHerz), 1);
  EXPECT_EQ(engine.ClassStartInHand(0, kKaro), 0);  // an empty class starts one past its end
  EXPECT_EQ(engine.ClassEndInHand(0, kKaro), -1);
  EXPECT_EQ(engine.ClassStartInHand(0, kTrumpClass), 6);
  EXPECT_EQ(engine.ClassEndInHand(0, kTrumpClass), 11);
  // As, 10, Dame, Bube, König masks and counts.
  EXPECT_EQ(row[kRowRankMasks + 0], 0x15);
  // Each suit has two bits, one per copy, with Karo lowest, then Herz, Pik and Kreuz. A single
  // Herz 10 therefore gives 0x04, and one Pik and one Kreuz Dame give 0x10 + 0x40 = 0x50.
  EXPECT_EQ(row[kRowRankMasks + 1], 0x04);
  EXPECT_EQ(row[kRowRankMasks + 2], 0x50);
  EXPECT_EQ(row[kRowRankMasks + 3], 0x01);
  EXPECT_EQ(row[kRowRankMasks + 4], 0x50);
  // Nines have no count here: the five numbers add up to 9, and the hand's other three cards are
  // K9, H9 and X9.
  EXPECT_EQ(std::vector<std::int16_t>(row + 10, row + 15), (std::vector<std::int16_t>{3, 1, 2, 1, 2}));
}

TEST_F(CardModelTest, BothCopiesSortTogetherAndSetBothMaskBits) {
  Kind(kKindNormal);
  DealHand(engine, 1, "HA XD HA XD PT PT KT KT HK HK XK XK");
  EXPECT_EQ(SeatHand(engine, 1), "HK HK HA HA PT PT XK XK KT KT XD XD");
  const std::int16_t* row = engine.image.seats[1].row;
  EXPECT_EQ(row[kRowRankMasks + 0], 0x0C);  // both Herz As
  // Bits 2 and 3 are the Herz pair. In the next mask 0x03 for Karo and 0x30 for Pik add up to
  // 0x33.
  EXPECT_EQ(row[kRowRankMasks + 1], 0x33);  // both Karo 10, both Pik 10
  EXPECT_EQ(row[kRowRankCounts + 1], 4);
}

TEST_F(CardModelTest, WithoutNinesTheTwoTopPlacesStayEmpty) {
  Kind(kKindNormal);
  WithoutNines();
  DealHand(engine, 2, "XD HT KA KK HA HK PA PK XK XA");
  const EngineSeatBlock& block = engine.image.seats[2];
  EXPECT_EQ(HandText(block.hand, 10), "HK HA PK PA XK XA KK KA XD HT");
  EXPECT_EQ(block.hand[10], 0);
  EXPECT_EQ(block.hand[11], 0);
  // The class counts must add up to the ten real cards, so the two empty places may not be counted
  // in any class.
  int sum = 0;
  for (int c = 0; c < kClassCount; ++c) sum += block.row[c];
  EXPECT_EQ(sum, 10);
  EXPECT_EQ(engine.CardsPerHand(), 10);
}

// The sort must work with a count of 10 as well as with all 12 places. In both cases the cards end
// up in places 0 to 9.
TEST_F(CardModelTest, ASortGivenOnlyTheCardCountLosesNoCard) {
  Kind(kKindNormal);
  WithoutNines();
  std::uint8_t places[kHandPlaces] = {};
  const std::vector<std::int16_t> cards = Cards("XD HT KA KK HA HK PA PK XK XA");
  for (int p = 0; p < 10; ++p) places[p] = static_cast<std::uint8_t>(cards[p]);
  engine.SortHand(places, 10, kKaro, kKindNormal, true, true);
  EXPECT_EQ(HandText(places, 10), "HK HA PK PA XK XA KK KA XD HT");
  // Given the twelve places, the two top ones stay empty as before.
  for (int p = 0; p < 10; ++p) places[p] = static_cast<std::uint8_t>(cards[p]);
  places[10] = places[11] = 0;
  engine.SortHand(places, kHandPlaces, kKaro, kKindNormal, true, true);
  EXPECT_EQ(HandText(places, 10), "HK HA PK PA XK XA KK KA XD HT");
  EXPECT_EQ(places[10], 0);
}

// The third Kreuz Dame is more than the deck holds, so a sort that expects at most two copies
// would lose it. The byte 40 must disappear without taking a place.
TEST_F(CardModelTest, ADamagedHandKeepsEveryCopyOfACardAndLeavesOutWhatIsNoCard) {
  Kind(kKindNormal);
  // Two copies (the usual case) and three copies of the Kreuz Dame, each with a byte no card has.
  for (const char* hand : {"XD PA XD HA H9", "XD PA XD HA H9 XD"}) {
    std::uint8_t places[kHandPlaces] = {};
    const std::vector<std::int16_t> cards = Cards(hand);
    const int n = static_cast<int>(cards.size());
    for (int p = 0; p < n; ++p) places[p] = static_cast<std::uint8_t>(cards[p]);
    places[n] = 40;
    engine.SortHand(places, kHandPlaces, kKaro, kKindNormal, true, true);
    const std::string sorted = n == 5 ? "H9 HA PA XD XD" : "H9 HA PA XD XD XD";
    // With nines in play a short hand is pushed to the upper end: five cards fill places 7 to 11
    // and places 0 to 6 are zero. Without nines the gap is at the top instead.
    EXPECT_EQ(HandText(places + kHandPlaces - n, n), sorted) << hand;
    for (int p = 0; p < kHandPlaces - n; ++p) EXPECT_EQ(places[p], 0) << hand << " place " << p;
  }
}

TEST_F(CardModelTest, SauCardsSortAboveTheHerzTen) {
  Kind(kKindNormal);
  rules.settings.superSauRank = kRankTen;
  // Both announcements must stand before the deal, since the sort ranks by them. The Karo As pair
  // then moves above HT, and the Karo 10 pair above that.
  engine.sauAnnouncer = 0;
  engine.supersauAnnouncer = 0;
  DealHand(engine, 0, "HT KA KT KA KT XD H9 HA PA P9 X9 XA");
  EXPECT_EQ(SeatHand(engine, 0), "H9 HA P9 PA X9 XA XD HT KA KA KT KT");
}

TEST_F(CardModelTest, DisplayOrderAlternatesColours) {
  Kind(kKindFleischloser, 4);
  std::uint8_t places[kHandPlaces] = {};
  const std::vector<std::int16_t> cards = Cards("XA HA PA KA X9 H9 P9 K9 XD HD PD KD");
  for (int p = 0; p < kHandPlaces; ++p) places[p] = static_cast<std::uint8_t>(cards[p]);
  // Passing false as the fifth argument, unlike the other sorts here, goes with the suit order
  // Karo, Pik, Herz, Kreuz, so red and black alternate instead of following the class numbers.
  engine.SortHand(places, kHandPlaces, 4, kKindFleischloser, false, true);
  EXPECT_EQ(HandText(places, kHandPlaces), "K9 KD KA P9 PD PA H9 HD HA X9 XD XA");
}

TEST_F(CardModelTest, BitCounts) {
  EXPECT_EQ(engine.BitCount(0x00FF, 0x00F0), 4);
  // The bits common to both values are counted, here 0x8001. As a signed 16-bit number that is
  // negative, so the sign bit has to count like any other; a loop that shifts right until zero
  // would not end on it.
  EXPECT_EQ(engine.BitCount(static_cast<std::int16_t>(0xFFFF), static_cast<std::int16_t>(0x8001)), 2);
  // The first mask adds only its Herz bits (0x0C), and the second adds the bits it shares with the
  // third: 2 + 2 = 4.
  EXPECT_EQ(engine.TrumpBitCount(0x0C, 0x30, 0xF0), 4);  // both Herz 10 plus two Pik copies
  EXPECT_EQ(engine.TrumpBitCount(0x04, 0x00, 0xFF), 1);
  EXPECT_EQ(engine.TrumpBitCount(0x03, 0x01, 0xFF), 1);  // Karo bits of a are no trump copies
}

}  // namespace
