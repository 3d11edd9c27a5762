// The Skat card model: trump orders of suit game, Grand and Null, card comparison, the trick winner,
// class sizes and bounds, the sorted hand of twelve places, trump grades and the points a side needs.
#include "players/skat/tests/skat_fixture.h"
#include "tests/support/fake_services.h"

namespace {

class SkatCardModelTest : public SkatEngineTest {
 protected:
  // The trumps from the top card down through the next-lower chain.
  std::string TrumpChain() {
    std::string chain;
    for (std::int16_t card = engine.TopCardOfClass(kTrumpClass); card > 0; card = engine.NextLowerCardOfClass(card)) {
      if (!chain.empty()) chain += ' ';
      chain += SkatCardName(card);
      if (chain.size() > 60) break;
    }
    return chain;
  }
  // Lays the cards into the current trick from the leader on and answers the winner of the whole trick.
  std::int16_t TrickWinner(std::int16_t leader, std::string_view cards) {
    engine.image.trickLeader = leader;
    std::int16_t seat = leader;
    for (std::int16_t card : SkatCards(cards)) {
      engine.image.play.trickCards[seat] = card;
      seat = engine.NextSeat(seat);
    }
    return engine.WinningSeatThrough(engine.PreviousSeat(leader));
  }
};

TEST_F(SkatCardModelTest, TrumpOrderOfEachKind) {
  Game(kSkatSuitGame, kHerz);
  EXPECT_EQ(TrumpChain(), "XB PB HB KB HA HT HK HD H9 H8 H7");
  Game(kSkatSuitGame | kSkatHand, kKreuz);
  EXPECT_EQ(TrumpChain(), "XB PB HB KB XA XT XK XD X9 X8 X7");
  Game(kSkatGrand);
  EXPECT_EQ(TrumpChain(), "XB PB HB KB");
  Game(kSkatRamsch);
  EXPECT_EQ(TrumpChain(), "XB PB HB KB");
  Game(kSkatNull | kSkatNullOuvert);
  EXPECT_EQ(engine.TopCardOfClass(kTrumpClass), kNoCard);
  EXPECT_EQ(engine.CardClass(SkatCard("XB")), kKreuz);
  // A Grand's trump-suit word names no suit, whatever it holds.
  Game(kSkatGrand, kKaro);
  EXPECT_EQ(engine.CardClass(SkatCard("KA")), kKaro);
  EXPECT_EQ(engine.CardClass(SkatCard("KB")), kTrumpClass);
}

struct CompareCase {
  std::int32_t flags;
  std::int32_t trumpSuit;
  const char* first;
  const char* later;
  bool firstHolds;  // the first card holds against the later one
};

TEST_F(SkatCardModelTest, CardComparisonByKind) {
  const CompareCase cases[] = {
      {kSkatSuitGame, kPik, "KB", "PA", true},    // every Bube above the trump suit
      {kSkatSuitGame, kPik, "P7", "XA", true},    // the smallest trump takes a plain As
      {kSkatSuitGame, kPik, "PB", "XB", false},   // Kreuz Bube above Pik Bube
      {kSkatSuitGame, kPik, "XT", "XK", true},    // the 10 ranks above the König
      {kSkatGrand, kNoTrumpSuit, "KB", "XA", true},
      {kSkatGrand, kNoTrumpSuit, "HT", "HA", false},
      {kSkatGrand, kNoTrumpSuit, "HA", "K7", true},
      {kSkatNull, kNoTrumpSuit, "XT", "XB", false},  // in Null the 10 lies below the Bube
      {kSkatNull, kNoTrumpSuit, "XT", "X9", true},
      {kSkatNull, kNoTrumpSuit, "XK", "XT", true},
      {kSkatNull, kNoTrumpSuit, "K7", "XA", true},
  };
  for (const CompareCase& c : cases) {
    Game(c.flags, c.trumpSuit);
    EXPECT_EQ(engine.BeatsOrEquals(SkatCard(c.first), SkatCard(c.later)), c.firstHolds)
        << c.first << " against " << c.later << " in kind " << c.flags;
  }
}

struct TrickCase {
  std::int32_t flags;
  std::int32_t trumpSuit;
  std::int16_t leader;
  const char* cards;  // from the leader on
  std::int16_t winner;
};

TEST_F(SkatCardModelTest, TrickWinnerInSuitGrandAndNull) {
  const TrickCase cases[] = {
      {kSkatSuitGame, kHerz, 0, "XA X7 H7", 2},   // ruffed with the smallest trump
      {kSkatSuitGame, kHerz, 1, "HA KB H7", 2},   // the Karo Bube is a trump above the As
      {kSkatSuitGame, kHerz, 2, "PT PK PA", 1},
      {kSkatSuitGame, kHerz, 0, "PT XA KA", 0},   // no card of the led suit beats it
      {kSkatGrand, kNoTrumpSuit, 0, "HA HT HB", 2},
      {kSkatGrand, kNoTrumpSuit, 1, "PB XB KB", 2},
      {kSkatGrand, kNoTrumpSuit, 2, "K7 KT K8", 0},
      {kSkatNull, kNoTrumpSuit, 0, "HT H9 HB", 2},  // the Bube takes the ten
      {kSkatNull | kSkatNullHand, kNoTrumpSuit, 0, "HT H9 XA", 0},  // the ten keeps it
      {kSkatNull | kSkatNullOuvert, kNoTrumpSuit, 1, "K8 KK KA", 0},
      {kSkatNull, kNoTrumpSuit, 2, "PB PT P7", 2},
  };
  for (const TrickCase& c : cases) {
    Game(c.flags, c.trumpSuit);
    EXPECT_EQ(TrickWinner(c.leader, c.cards), c.winner) << c.cards << " in kind " << c.flags;
  }
  // The leader is the winner so far of a trick it alone has played.
  Game(kSkatNull);
  TrickWinner(1, "HT H9 HB");
  EXPECT_EQ(engine.WinningSeatThrough(1), 1);
  EXPECT_EQ(engine.WinningSeatThrough(2), 1);
}

TEST_F(SkatCardModelTest, ClassSizesAndBounds) {
  EXPECT_EQ(engine.ClassSize(kTrumpClass, kPik, kSkatSuitGame), 11);
  EXPECT_EQ(engine.ClassSize(kPik, kPik, kSkatSuitGame), 11);
  EXPECT_EQ(engine.ClassSize(kHerz, kPik, kSkatSuitGame), 7);
  EXPECT_EQ(engine.ClassSize(kTrumpClass, kNoTrumpSuit, kSkatGrand | kSkatHand), 4);
  EXPECT_EQ(engine.ClassSize(kKaro, kNoTrumpSuit, kSkatRamsch), 7);
  EXPECT_EQ(engine.ClassSize(kTrumpClass, kNoTrumpSuit, kSkatNull), 0);
  EXPECT_EQ(engine.ClassSize(kKreuz, kNoTrumpSuit, kSkatNull), 8);

  EXPECT_EQ(engine.LowestTrumpOfKind(kPik, kSkatSuitGame), SkatCard("P7"));
  EXPECT_EQ(engine.LowestTrumpOfKind(kNoTrumpSuit, kSkatGrand), SkatCard("KB"));
  EXPECT_EQ(engine.LowestTrumpOfKind(kNoTrumpSuit, kSkatRamsch), SkatCard("KB"));
  EXPECT_EQ(engine.LowestTrumpOfKind(kNoTrumpSuit, kSkatNull), kNoCard);
  EXPECT_EQ(engine.BottomCardOfClass(kPik, kSkatSuitGame, kPik), SkatCard("P7"));
  EXPECT_EQ(engine.BottomCardOfClass(kPik, kSkatSuitGame, kHerz), SkatCard("H7"));

  Game(kSkatGrand);
  EXPECT_EQ(engine.TopCardOfClass(kHerz), SkatCard("HA"));
  EXPECT_EQ(engine.TopCardOfClass(kTrumpClass), SkatCard("XB"));
  EXPECT_EQ(engine.TopCardOfClass(5), -1);
  EXPECT_EQ(TestServices().beeps, 1);
}

// The Skat engine walks down a class over the played cards by its own tables: the same answers as the
// core's walk for every kind, card and set of played cards.
TEST_F(SkatCardModelTest, SkipOverPlayedCardsMatchesTheCoreWalk) {
  const std::int32_t kinds[][2] = {{kSkatSuitGame, kKaro}, {kSkatSuitGame, kHerz}, {kSkatSuitGame, kPik},
                                   {kSkatSuitGame, kKreuz}, {kSkatGrand, kNoTrumpSuit},
                                   {kSkatNull, kNoTrumpSuit}, {kSkatRamsch, kNoTrumpSuit}};
  std::uint32_t state = 12345;
  for (const auto& kind : kinds) {
    Game(kind[0], kind[1]);
    for (int round = 0; round < 60; ++round) {
      // From no card played to nearly all of them.
      std::fill(std::begin(engine.image.playedMasks), std::end(engine.image.playedMasks), std::int16_t{0});
      for (std::int16_t card = 1; card <= 32; ++card) {
        state = state * 1103515245u + 12345u;
        if (static_cast<int>(state >> 16) % 60 >= round) continue;
        std::int16_t& mask = engine.image.playedMasks[RankOf(card)];
        mask = static_cast<std::int16_t>(mask | 1 << (2 * SuitOf(card)));
      }
      for (std::int16_t card = -1; card <= 33; ++card)
        ASSERT_EQ(engine.SkipExhaustedCards(card), engine.TrickEngine::SkipExhaustedCards(card))
            << "kind " << kind[0] << " suit " << kind[1] << " round " << round << " card " << card;
    }
  }
}

// The played cards of a suit, of the trumps and of a class, counted by the kind's tables: the core's counts
// for every kind (also before a game is chosen and for a Grand whose trump-suit word names a suit) and any
// played masks, a second copy's bit included.
TEST_F(SkatCardModelTest, PlayedCountsMatchTheCoreCounts) {
  const std::int32_t kinds[][2] = {{kSkatSuitGame, kKaro}, {kSkatSuitGame, kKreuz}, {kSkatGrand, kNoTrumpSuit},
                                   {kSkatGrand, kHerz}, {kSkatNull, kNoTrumpSuit}, {kSkatRamsch, kNoTrumpSuit},
                                   {0, kPik}, {kSkatSuitGame | kSkatHand, kPik}};
  std::uint32_t state = 777;
  for (const auto& kind : kinds) {
    Game(kind[0], kind[1]);
    for (int round = 0; round < 40; ++round) {
      for (std::int16_t& mask : engine.image.playedMasks) {
        state = state * 1103515245u + 12345u;
        mask = static_cast<std::int16_t>((state >> 8) & (round % 4 == 0 ? 0xFF : 0x55));
      }
      const std::string where = "kind " + std::to_string(kind[0]) + " suit " + std::to_string(kind[1]);
      ASSERT_EQ(engine.CountPlayedTrumps(), engine.EngineCore::CountPlayedTrumps()) << where;
      for (std::int16_t c = -1; c <= kTrumpClass + 1; ++c) {
        ASSERT_EQ(engine.CountPlayedOfSuit(c), engine.EngineCore::CountPlayedOfSuit(c)) << where << " class " << c;
        ASSERT_EQ(engine.CountPlayedOfClass(c), engine.EngineCore::CountPlayedOfClass(c)) << where << " class " << c;
      }
    }
  }
}

TEST_F(SkatCardModelTest, SortedHandLeavesTheEmptyPlacesAtTheEnd) {
  Game(kSkatSuitGame, kHerz);
  Deal(0, "XB HA K7 PT H7 KB P8 XA HT X9");
  EXPECT_EQ(SkatHandText(Block(0)), "K7 P8 PT X9 XA H7 HT HA KB XB");
  EXPECT_NE(Block(0).hand[9], 0);
  EXPECT_EQ(Block(0).hand[10], 0);
  const std::int16_t* counts = &Block(0).row[kRowClassCounts];
  EXPECT_EQ((std::vector<std::int16_t>{counts[0], counts[1], counts[2], counts[3], counts[4]}),
            (std::vector<std::int16_t>{1, 0, 2, 2, 5}));

  // With the Skat taken every place is used.
  Deal(0, "XB HA K7 PT H7 KB P8 XA HT X9 HB PB");
  EXPECT_NE(Block(0).hand[10], 0);
  EXPECT_EQ(Block(0).row[kRowClassCounts + kTrumpClass], 7);

  Game(kSkatGrand);
  Deal(0, "XB HA K7 PT H7 KB P8 XA HT X9");
  EXPECT_EQ(SkatHandText(Block(0)), "K7 H7 HT HA P8 PT X9 XA KB XB");
  EXPECT_EQ(Block(0).row[kRowClassCounts + 1], 3);
}

TEST_F(SkatCardModelTest, NullHandSortsTheTenBelowTheBube) {
  Game(kSkatNull);
  Deal(0, "XB HA K7 PT H7 KB P8 XA HT X9");
  EXPECT_EQ(SkatHandText(Block(0)), "K7 KB H7 HT HA P8 PT X9 XB XA");
  EXPECT_EQ(Block(0).row[kRowClassCounts + kTrumpClass], 0);

  std::uint8_t places[kHandPlaces] = {};
  const auto cards = SkatCards("HA P8 KT");
  for (int i = 0; i < 3; ++i) places[i] = static_cast<std::uint8_t>(cards[i]);
  engine.SortHand(places, kHandPlaces, kNoTrumpSuit, kSkatNull, false, false);
  EXPECT_EQ(places[9], SkatCard("KT"));
  EXPECT_EQ(places[10], SkatCard("P8"));  // Pik before Herz without the plain-suit-order flag
  EXPECT_EQ(places[11], SkatCard("HA"));
}

TEST_F(SkatCardModelTest, TrumpGrades) {
  struct {
    std::int32_t flags;
    const char* card;
    std::int16_t grade;
  } cases[] = {
      {kSkatSuitGame, "XB", 3}, {kSkatSuitGame, "PB", 3}, {kSkatSuitGame, "HB", 2}, {kSkatSuitGame, "KB", 2},
      {kSkatSuitGame, "HA", 1}, {kSkatGrand, "XB", 3},    {kSkatGrand, "PB", 2},    {kSkatGrand, "HB", 2},
      {kSkatGrand, "KB", 1},    {kSkatGrand, "HA", 3},    {kSkatRamsch, "KB", 1},   {kSkatRamsch, "X7", 3},
  };
  for (const auto& c : cases) {
    Game(c.flags, c.flags == kSkatSuitGame ? kHerz : kNoTrumpSuit);
    EXPECT_EQ(engine.TrumpGrade(SkatCard(c.card)), c.grade) << c.card << " in kind " << c.flags;
  }
}

TEST_F(SkatCardModelTest, PointsEachSideStillNeeds) {
  struct {
    std::int32_t flags;
    bool rule91;
    std::int16_t declarerPoints, defenderPoints, skatPoints;
    std::int16_t declarerNeeds, defendersNeed;
  } cases[] = {
      {kSkatSuitGame, false, 30, 20, 10, 21, 40},
      {kSkatGrand | kSkatHand | kSkatSchneiderAnnounced, false, 50, 58, 0, 40, 0},  // 31 - 58 is no need
      {kSkatGrand | kSkatHand | kSkatSchneiderAnnounced, true, 50, 10, 0, 41, 20},
      {kSkatSuitGame | kSkatHand | kSkatSchneiderAnnounced | kSkatSchwarzAnnounced, false, 40, 0, 5, 75, 1},
      {kSkatSuitGame, false, 70, 20, 5, 0, 40},
  };
  for (const auto& c : cases) {
    settings.skatSchneider91 = c.rule91;
    Game(c.flags, kKreuz);
    engine.image.declarerSeat = 1;
    engine.skat.skatPoints = c.skatPoints;
    engine.image.play.pointsTaken[1] = c.declarerPoints;
    engine.image.play.pointsTaken[0] = c.defenderPoints;
    engine.image.play.pointsTaken[2] = 0;
    EXPECT_EQ(engine.PointsToNextTarget(1), c.declarerNeeds) << "kind " << c.flags;
    EXPECT_EQ(engine.PointsToNextTarget(2), c.defendersNeed) << "kind " << c.flags;
  }
}

TEST_F(SkatCardModelTest, TheLastSeatOfTheTrickCountsAsDisclosed) {
  engine.image.trickLeader = 1;
  EXPECT_TRUE(engine.SeatHasLead(1));
  EXPECT_FALSE(engine.SeatHasLead(2));
  EXPECT_TRUE(engine.SeatHasLead(0));
}

}  // namespace
