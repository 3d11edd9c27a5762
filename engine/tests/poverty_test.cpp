// Poverty and throw-in: which seat may announce poverty, whether a computer seat takes it, the cards
// that pass each way when a computer takes it or when both lists are chosen at the table, and the hand
// that may be thrown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tests/engine_fixture.h"

namespace {

// The Karo Farbsolo rating the taker's decision starts with is fixed by the test, which also sees with
// what it was asked.
class PovertyEngine : public TrickEngine {
 public:
  std::int16_t RateSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                            std::int16_t seat) override {
    strengthSeen = block.row[kRowStrength];
    fullSeen = full;
    kindSeen = kind;
    TrickEngine::RateSuitSolo(block, kind, full, seat);
    return suitSoloClass;
  }
  std::int16_t suitSoloClass = 0;
  std::int16_t strengthSeen = -1;
  bool fullSeen = false;
  GameKindRecord kindSeen{};
};

class Poverty : public StartedEngineTest<PovertyEngine> {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    rules.settings.trumpPoverty = 1;
    rules.settings.trumpPovertyMax = 3;
  }
  // The seat's cards, sorted by card code, as text: the same cards in any order compare equal.
  std::string Cards(int seat) {
    std::vector<std::int16_t> cards;
    for (std::uint8_t c : engine.image.seats[seat].hand)
      if (c != 0) cards.push_back(c);
    std::sort(cards.begin(), cards.end());
    std::string text;
    for (std::int16_t c : cards) text += CardName(c) + " ";
    return text;
  }
  std::string Sorted(const char* hand) {
    std::vector<std::int16_t> cards = ::Cards(hand);
    std::sort(cards.begin(), cards.end());
    std::string text;
    for (std::int16_t c : cards) text += CardName(c) + " ";
    return text;
  }
};

// Three trumps in the normal game: Karo As, Karo 10, Kreuz Dame.
constexpr const char* kThreeTrumps = "XA XA XT XK XK PA PA PT HA KA KT XD";
// One trump more: a Herz Bube for the Herz As.
constexpr const char* kFourTrumps = "XA XA XT XK XK PA PA PT HB KA KT XD";

TEST_F(Poverty, TheLimitCountsTheNormalGamesTrumpsWhateverKindTheSeatHolds) {
  struct Case {
    const char* name;
    const char* hand;
    std::int32_t seatKind;  // the kind in the seat's block, sorted for it
    std::int16_t povertySwitch;
    bool poverty;
  };
  const Case cases[] = {
      {"exactly the limit", kThreeTrumps, kKindNormal, 1, true},
      {"one trump more", kFourTrumps, kKindNormal, 1, false},
      {"the switch off", kThreeTrumps, kKindNormal, 0, false},
      {"a Buben solo in the block: no trump as Buben, three in the normal game", kThreeTrumps, kKindBubenSolo, 1, true},
      {"a Buben solo in the block: one Bube, four trumps in the normal game", kFourTrumps, kKindBubenSolo, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.settings.trumpPoverty = c.povertySwitch;
    DealHand(engine, 1, c.hand);
    EngineSeatBlock& block = engine.image.seats[1];
    const std::int32_t trumpSuit = c.seatKind == kKindNormal ? kKaro : 4;
    block.SetKind({trumpSuit, c.seatKind});
    engine.SortAndCountHand(block, kHandPlaces, trumpSuit, c.seatKind, 1);
    EngineSeatBlock before;
    EngineSeatBlock::Assign(before, block);
    EXPECT_EQ(engine.HasTrumpPoverty(1), c.poverty);
    EXPECT_TRUE(std::equal(std::begin(block.hand), std::end(block.hand), std::begin(before.hand)));
    EXPECT_TRUE(std::equal(std::begin(block.row), std::end(block.row), std::begin(before.row)))
        << "the block is as it was";
  }
}

TEST_F(Poverty, ATakerNeedsElevenTrumpsOrStrongDamenAtTen) {
  struct Case {
    const char* name;
    const char* hand;
    std::int16_t offered;
    std::int16_t suitSoloClass;
    bool takes;
  };
  const Case cases[] = {
      // Seven trumps: the Karo suit and three Buben; no Dame, no Herz 10.
      {"7 + 3 = 10 weak trumps declines", "KA KT K9 KK HB PB XB XA XA PA PA HA", 3, 0, false},
      {"7 + 4 = 11 always takes", "KA KT K9 KK HB PB XB XA XA PA PA HA", 4, 0, true},
      {"a playable Karo Farbsolo takes whatever it is offered", "KA KT K9 KK HB PB XB XA XA PA PA HA", 1, 24, true},
      {"6 + 3 = 9 declines", "KA KT K9 HB PB XB XA XA PA PA HA HA", 3, 0, false},
      // Eight trumps with both Herz 10 and five Damen: 2 + 5 = 7.
      {"10 with Herz 10s and Damen at seven takes", "HT HT XD PD HD KD KD KB XA XA PA PA", 2, 0, true},
      // One Herz 10 and four Damen (five with the Herz 10, but not seven) of which four are Herz, Pik, Kreuz.
      {"10 with the Herz 10 and four high Damen takes", "HT XD XD PD HD KB KB KA XA XA PA PA", 2, 0, true},
      // The same with a Karo Dame for a Kreuz Dame: 1 + 3 high Damen = 4.
      {"10 with the Herz 10 and three high Damen declines", "HT XD KD PD HD KB KB KA XA XA PA PA", 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand(engine, 2, c.hand);
    engine.image.seats[2].row[kRowStrength] = 13;
    engine.suitSoloClass = c.suitSoloClass;
    EXPECT_EQ(engine.WantsToTakePoverty(2, c.offered), c.takes);
    EXPECT_EQ(engine.strengthSeen, 1) << "rated in the light risk column";
    EXPECT_TRUE(engine.fullSeen);
    EXPECT_EQ(engine.kindSeen.flags, kKindSuitSolo);
    EXPECT_EQ(engine.kindSeen.trumpSuit, kKaro);
    EXPECT_EQ(engine.image.seats[2].row[kRowStrength], 13) << "the strength code is restored";
  }
}

TEST_F(Poverty, TheTopTrumpsGoHighestFirstUpToTheLimit) {
  DealHand(engine, 0, "XA XA XT XK XK PA PA PT HA HA KA XD");
  std::uint8_t cards[4] = {9, 9, 9, 9};
  EXPECT_EQ(engine.CopyTopTrumps(0, cards), 2);
  EXPECT_EQ(CardName(cards[0]), "XD");
  EXPECT_EQ(CardName(cards[1]), "KA");
  EXPECT_EQ(cards[2], 0);
  EXPECT_EQ(cards[3], 9) << "nothing beyond the limit is written";
}

TEST_F(Poverty, AComputerTakerGivesBackPlainAsseFirstThenItsLowestSmallTrump) {
  struct Case {
    const char* name;
    const char* taker;
    const char* returned;  // the cards the giver gets for its three trumps
    std::int16_t trumpsReturned;
  };
  const Case cases[] = {
      {"enough plain cards: the three plain Asse", "XA XK X9 PA PK P9 HA HK H9 KB PD XD", "XA PA HA", 0},
      {"two plain cards: both, then the Karo 9", "XA PA KT KA KK K9 HB PB XB KD HD HT", "XA PA K9", 1},
      {"no plain card: its lowest trumps, passing over the Karo Asse and 10s", "KA KA KT KT HT HT XD XD PD PD HD HD",
       "HD HD PD", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand(engine, 0, "XT XT XK PT PT PK HK HK H9 KA KT XD");
    DealHand(engine, 2, c.taker);
    const std::string giverPlain = "XT XT XK PT PT PK HK HK H9 ";
    std::int16_t trumpsReturned = -1;
    engine.ChoosePovertyCards(0, 2, trumpsReturned);
    EXPECT_EQ(trumpsReturned, c.trumpsReturned);
    EXPECT_EQ(Cards(0), Sorted((giverPlain + c.returned).c_str()));
    // The taker: its cards without the returned ones, with the giver's three trumps.
    std::vector<std::int16_t> taker = ::Cards(c.taker);
    for (std::int16_t card : ::Cards(c.returned)) taker.erase(std::find(taker.begin(), taker.end(), card));
    for (std::int16_t card : ::Cards("KA KT XD")) taker.push_back(card);
    std::string expected;
    for (std::int16_t card : taker) expected += CardName(card) + " ";
    EXPECT_EQ(Cards(2), Sorted(expected.c_str()));
  }
}

TEST_F(Poverty, AnExchangeChosenAtTheTableIsCheckedBeforeAnyCardMoves) {
  const char* giver = "XT XT XK PT PT PK HK HK H9 KA KT XD";
  const char* taker = "XA XK X9 PA PK P9 HA HK H9 KB PD XD";
  const std::uint8_t given[3] = {static_cast<std::uint8_t>(Card("XD")), static_cast<std::uint8_t>(Card("KA")),
                                 static_cast<std::uint8_t>(Card("KT"))};
  struct Case {
    const char* name;
    const char* returned;
    bool done;
    const char* giverAfter;
    const char* takerAfter;
  };
  const Case cases[] = {
      {"a returned card that was given stays with the giver", "XD PA HA", true,
       "XT XT XK PT PT PK HK HK H9 XD PA HA", "XA XK X9 PK P9 HK H9 KB PD XD KA KT"},
      {"both Kreuz Damen go back: the taker's own and the given one", "XD XD HA", true,
       "XT XT XK PT PT PK HK HK H9 XD XD HA", "XA XK X9 PA PK P9 HK H9 KB PD KA KT"},
      {"a card the taker does not hold is refused", "XT PA HA", false, giver, taker},
      {"a card the taker holds once cannot go back twice", "PA PA HA", false, giver, taker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealHand(engine, 0, giver);
    DealHand(engine, 2, taker);
    std::uint8_t returned[3];
    const std::vector<std::int16_t> list = ::Cards(c.returned);
    for (int i = 0; i < 3; ++i) returned[i] = static_cast<std::uint8_t>(list[i]);
    EXPECT_EQ(engine.ExchangeCards(0, given, 3, 2, returned), c.done);
    EXPECT_EQ(Cards(0), Sorted(c.giverAfter));
    EXPECT_EQ(Cards(2), Sorted(c.takerAfter));
  }
  // The giver must hold what it gives.
  DealHand(engine, 0, giver);
  DealHand(engine, 2, taker);
  const std::uint8_t notHeld[3] = {static_cast<std::uint8_t>(Card("PD")), given[1], given[2]};
  const std::uint8_t back[3] = {static_cast<std::uint8_t>(Card("PA")), static_cast<std::uint8_t>(Card("HA")),
                                static_cast<std::uint8_t>(Card("XA"))};
  EXPECT_FALSE(engine.ExchangeCards(0, notHeld, 3, 2, back));
  EXPECT_EQ(Cards(0), Sorted(giver));
}

TEST_F(Poverty, AThrowInNeedsKoenigeAndOrNines) {
  struct Case {
    const char* name;
    std::int16_t throwIn;
    std::int16_t andWord;  // 1 "und", anything else "oder"
    const char* hand;
    bool redeal;
  };
  constexpr const char* kFourAndFour = "XK XK PK PK X9 X9 P9 P9 HA HA XA PA";
  constexpr const char* kFourKoenige = "XK XK PK PK X9 X9 P9 KA HA HA XA PA";
  constexpr const char* kThreeAndThree = "XK XK PK HT X9 X9 P9 KA HA HA XA PA";
  const Case cases[] = {
      {"und: both counts reached", 1, 1, kFourAndFour, true},
      {"und: the nines missing", 1, 1, kFourKoenige, false},
      {"oder: the Könige suffice", 1, 0, kFourKoenige, true},
      {"oder: neither count", 1, 0, kThreeAndThree, false},
      {"the switch off", 0, 0, kFourAndFour, false},
  };
  rules.settings.throwInKings = 4;
  rules.settings.throwInNines = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.settings.throwIn = c.throwIn;
    rules.settings.throwInAnd = c.andWord;
    DealHand(engine, 3, c.hand);
    EXPECT_EQ(engine.IsRedealHand(3), c.redeal);
  }
}

}  // namespace
