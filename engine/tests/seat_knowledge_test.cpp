// Seat knowledge on small Doppelkopf positions: void likelihoods after every card, caps and top-card
// bounds, position reading, count estimates, thinking-time learning and the claim tests.
#include "engine/tests/knowledge_fixture.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"

namespace {

class SeatKnowledgeTest : public KnowledgeTest {
 protected:
  // Four hands of a normal game; seat 0 leads.
  void DealFour(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    DealHand(engine, 0, a);
    DealHand(engine, 1, b);
    DealHand(engine, 2, c);
    DealHand(engine, 3, d);
    engine.image.trickLeader = 0;
    engine.image.play.seatToMove = 0;
  }
};

TEST_F(SeatKnowledgeTest, VoidLikelihoodIsFinalAtHundredAndWrongSuspicionsSoftenLaterOnes) {
  DealHand(engine, 1, "H9 HK P9 PK X9 XK KA");
  engine.SetVoidKnowledge(1, 100, kPik);
  engine.SetVoidKnowledge(1, 100, kTrumpClass);
  engine.SetVoidKnowledge(1, 10, kPik);
  EXPECT_EQ(Likelihood(1, kPik), 100);
  EXPECT_EQ(engine.image.knowledge[1].voidBits, (1 << kPik) | 0x20);

  // Suspicions against a seat that does hold the class: +2 each; from 6 on they are lowered by 20.
  engine.SetVoidKnowledge(1, 40, kHerz);
  EXPECT_EQ(Likelihood(1, kHerz), 40);
  engine.SetVoidKnowledge(1, 40, kHerz);
  EXPECT_EQ(Likelihood(1, kHerz), 40);
  engine.SetVoidKnowledge(1, 40, kHerz);
  EXPECT_EQ(engine.image.knowledge[1].adjustments, 6);
  EXPECT_EQ(Likelihood(1, kHerz), 20);
  engine.SetVoidKnowledge(1, 15, kKreuz);  // below 20: stored as it is, no count
  EXPECT_EQ(Likelihood(1, kKreuz), 15);
  EXPECT_EQ(engine.image.knowledge[1].adjustments, 6);
  engine.SetVoidKnowledge(2, 30, kHerz);  // a seat without the class
  EXPECT_EQ(engine.image.knowledge[2].adjustments, -1);
}

TEST_F(SeatKnowledgeTest, ADiscardMakesTheSeatVoidInTheLedClass) {
  DealFour("H9 HK PA XT XA KA", "H9 HK PK X9 KT KK", "P9 P9 PK XK XK K9", "HA HA PA PT XT X9");
  PlayTrick("H9 HK P9 HA");
  EXPECT_EQ(Likelihood(2, kHerz), 100);
  EXPECT_EQ(engine.image.knowledge[2].voidBits, 1 << kHerz);
  EXPECT_EQ(Likelihood(1, kHerz), 0);
  EXPECT_EQ(Likelihood(3, kHerz), 0);
}

TEST_F(SeatKnowledgeTest, TheLastCardsOfAClassAreSpreadOverTheSeatsThatMayHoldThem) {
  // One Herz As left after the lead, two seats behind that may hold it: each gets 50.
  MarkPlayed("H9 H9 HK HK");
  DealFour("HA PA XA KA", "P9 PK X9 KT", "HA PK XK K9", "PA PT XT X9");
  Likelihood(3, kHerz) = 100;
  PlayTrick("HA");
  EXPECT_EQ(Likelihood(1, kHerz), 50);
  EXPECT_EQ(Likelihood(2, kHerz), 50);
  EXPECT_EQ(Likelihood(3, kHerz), 100);

  // The last card of a class falls: every seat is void in it.
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  MarkPlayed("H9 H9 HK HK HA");
  DealFour("HA PA XA KA", "P9 PK X9 KT", "P9 PK XK K9", "PA PT XT X9");
  PlayTrick("HA");
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Likelihood(seat, kHerz), 100) << seat;
}

TEST_F(SeatKnowledgeTest, NotTrumpingARichTrickRaisesTheTrumpSuspicion) {
  DealFour("HA H9 XA", "HA P9 X9", "HK PK XK", "PA P9 XT");
  SetStrength(3, 7);
  PlayTrick("HA HA HK PA");  // 37 points given away by the last seat
  EXPECT_EQ(Likelihood(3, kTrumpClass), 90);
  EXPECT_EQ(Likelihood(3, kHerz), 100);

  // A poor trick of 15 points: the seat may be saving trumps; only the class it gave looks short.
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  DealFour("H9 PA XA", "HK P9 X9", "HA PK XK", "P9 PK XT");
  SetStrength(3, 7);
  PlayTrick("H9 HK HA P9");
  EXPECT_EQ(Likelihood(3, kTrumpClass), 0);
  EXPECT_EQ(Likelihood(3, kPik), 55);
}

TEST_F(SeatKnowledgeTest, CapsAfterTheLastSeatsCard) {
  DealFour("XD HA", "PD HK", "KT H9", "P9 PA");
  PlayTrick("XD PD KT P9");  // the last seat cannot follow the trump lead
  const SeatKnowledgeRow& row = engine.image.knowledge[3];
  EXPECT_EQ(row.capCards[kTrumpClass], Card("K9"));
  EXPECT_EQ(row.capCards[kHerz], Card("HA"));
  EXPECT_EQ(row.capCards[kPik], Card("PA"));
  EXPECT_EQ(engine.image.knowledge[2].capCards[kHerz], 0);  // only the last seat's caps move
}

TEST_F(SeatKnowledgeTest, TopCardBoundsFromThePlacesPlayed) {
  DealFour("XD HA HK", "P9 PK XA", "KT H9 PA", "P9 PA HK");
  engine.image.play.seatToMove = 1;
  ASSERT_TRUE(engine.PlayCard(1, Card("P9"), kReasonHumanCard));
  // Seat 1 played from its lowest place, a Pik: it was dealt no Herz.
  EXPECT_EQ(engine.image.seatPlaces[1].topCards[kHerz], 8 * kHerz + 2);
  EXPECT_EQ(engine.image.seatPlaces[1].topCards[kPik], Card("PA"));
  ASSERT_TRUE(engine.PlayCard(1, Card("XA"), kReasonHumanCard));
  ASSERT_TRUE(engine.PlayCard(1, Card("PK"), kReasonHumanCard));
  EXPECT_EQ(engine.image.seatPlaces[1].topCards[kPik], Card("P9"));  // the run down from the top place

  // A card whose every copy is gone is no bound: the next lower card still in play is.
  MarkPlayed("HA HA");
  EXPECT_EQ(engine.SkipExhaustedCards(Card("HA")), Card("HK"));
  MarkPlayed("HK HK H9 H9");
  EXPECT_EQ(engine.SkipExhaustedCards(Card("HA")), Card("H9"));
}

// The bounds are kept from card to card and redone only where a card can move them: they must be what an
// engine that derives them afresh from the same image finds, after every card (whose own mask bit the
// play primitive sets after the bounds), also when a new deal takes the played cards back or a bound is
// set from outside.
TEST_F(SeatKnowledgeTest, TopCardBoundsKeptFromCardToCardEqualAFreshDerivation) {
  auto expectFresh = [&](const char* when) {
    KnowledgeEngine fresh;
    fresh.Init();
    fresh.BindRules(rules.Record());
    fresh.image = engine.image;
    for (std::int16_t seat = 0; seat < 4; ++seat) {
      engine.UpdateTopCardBounds(seat);
      fresh.UpdateTopCardBounds(seat);
      for (int c = 0; c < kClassCount; ++c)
        EXPECT_EQ(engine.image.seatPlaces[seat].topCards[c], fresh.image.seatPlaces[seat].topCards[c])
            << when << ": seat " << seat << " class " << c;
    }
  };
  DealFour("XD HA HK PA P9 KA", "HA HK PK P9 XA KT", "KT H9 H9 PA XT K9", "HT PT PK XA X9 KK");
  const char* tricks[] = {"HA HA H9 HT", "PA PK PA PT", "KA KT K9 KK"};
  for (const char* trick : tricks) {
    std::int16_t seat = engine.image.trickLeader;
    for (std::int16_t card : Cards(trick)) {
      engine.image.play.seatToMove = seat;
      ASSERT_TRUE(engine.PlayCard(seat, card, kReasonHumanCard));
      expectFresh(trick);
      seat = engine.NextSeat(seat);
    }
  }
  engine.image.seatPlaces[1].topCards[kHerz] = Card("H9");
  engine.UpdateTopCardBounds(1);
  expectFresh("a bound set from outside");
  engine.NewGame(false);
  engine.image.play.trickNumber = 1;
  DealFour("XD HA HK", "P9 PK XA", "KT H9 PA", "P9 PA HK");
  engine.image.play.seatToMove = 1;
  ASSERT_TRUE(engine.PlayCard(1, Card("P9"), kReasonHumanCard));
  expectFresh("a new deal");
}

TEST_F(SeatKnowledgeTest, TopCardBoundsOfTheTrumpsInARankSolo) {
  // A Damensolo's trump suit word is 4: the trump class is bounded like the others.
  engine.image.gameKind = {4, kKindDamenSolo};
  MarkPlayed("XD XD");
  engine.UpdateTopCardBounds(2);
  EXPECT_EQ(engine.image.seatPlaces[2].topCards[kTrumpClass], Card("PD"));
  engine.image.positionReading = 1;
  EXPECT_EQ(engine.HighestOutstandingCard(2, kTrumpClass), Card("PD"));
  // In a Farbsolo the trump suit's plain class holds nothing and is left alone.
  engine.image.gameKind = {kHerz, kKindSuitSolo};
  engine.UpdateTopCardBounds(2);
  EXPECT_EQ(engine.image.seatPlaces[2].topCards[kHerz], Card("HA"));
}

TEST_F(SeatKnowledgeTest, HighestOutstandingCard) {
  DealFour("XD HA", "PD HK", "KT H9", "P9 PA");
  EXPECT_EQ(engine.HighestOutstandingCard(2, kTrumpClass), Card("HT"));
  MarkPlayed("HT HT");
  EXPECT_EQ(engine.HighestOutstandingCard(2, kTrumpClass), Card("XD"));
  engine.image.knowledge[2].capCards[kHerz] = Card("HK");
  EXPECT_EQ(engine.HighestOutstandingCard(2, kHerz), Card("HK"));
  engine.SetSauAnnouncer(2);
  EXPECT_EQ(engine.HighestOutstandingCard(2, kHerz), kKaroAce);
  engine.image.positionReading = 1;
  engine.image.seatPlaces[3].topCards[kPik] = Card("PK");
  EXPECT_EQ(engine.HighestOutstandingCard(3, kPik), Card("PK"));
}

TEST_F(SeatKnowledgeTest, PositionReadingOfTheSortedPlaces) {
  engine.image.play.seatToMove = 0;
  SetStrength(0, 7);
  // Seat 2: Herz 9 and As with one place between them, a Pik König, the Kreuz Dame near the top.
  std::uint8_t* places = engine.image.seatPlaces[2].places;
  places[0] = static_cast<std::uint8_t>(Card("H9"));
  places[2] = static_cast<std::uint8_t>(Card("HA"));
  places[5] = static_cast<std::uint8_t>(Card("PK"));
  places[10] = static_cast<std::uint8_t>(Card("XD"));
  engine.DerivePlaceCounts(2);
  const SeatPlaceRecord& record = engine.image.seatPlaces[2];
  EXPECT_EQ(record.lowCounts[kHerz], 1);
  EXPECT_EQ(record.highCounts[kHerz], 3);
  EXPECT_EQ(record.exactCounts[kHerz], -1);
  EXPECT_EQ(record.lowCounts[kTrumpClass], 1);
  EXPECT_EQ(record.highCounts[kTrumpClass], 5);
  EXPECT_EQ(record.exactCounts[kKaro], 0);  // the Karo cards are trumps

  // Seat 3: Pik 9 and As with one place between, then a Kreuz 9, the rest above; void in Kreuz since.
  std::uint8_t* other = engine.image.seatPlaces[3].places;
  other[0] = static_cast<std::uint8_t>(Card("P9"));
  other[2] = static_cast<std::uint8_t>(Card("PA"));
  other[3] = static_cast<std::uint8_t>(Card("X9"));
  other[11] = static_cast<std::uint8_t>(Card("XD"));
  Likelihood(3, kKreuz) = 100;
  SetStrength(0, 16);
  engine.DerivePlaceCounts(3);
  const SeatPlaceRecord& exact = engine.image.seatPlaces[3];
  const std::int16_t expected[kClassCount] = {0, 0, 1, 0, 7};
  for (int c = 0; c < kClassCount; ++c) {
    EXPECT_EQ(exact.exactCounts[c], expected[c]) << c;
    EXPECT_EQ(exact.lowCounts[c], expected[c]) << c;
    EXPECT_EQ(exact.highCounts[c], expected[c]) << c;
  }
  engine.image.positionReading = 1;
  EXPECT_EQ(engine.EstimatedClassCount(3, kTrumpClass), 7);
  EXPECT_EQ(engine.EstimatedClassCount(2, kHerz), -1);
  EXPECT_EQ(engine.LikelyMinClassCount(2, kHerz), 1);
  EXPECT_EQ(engine.LikelyMaxClassCount(2, kHerz), 3);
}

TEST_F(SeatKnowledgeTest, LikelyCountsFromTheSeatsThatMayHoldAClass) {
  DealFour("H9 HK XA", "HA P9 X9", "HK PK XK", "PA P9 XT");
  engine.image.play.seatToMove = 0;
  SetStrength(0, 2);
  EXPECT_EQ(engine.LikelyMinClassCount(0, kHerz), 2);  // the seat to move: its real count
  // Four Herz out among three seats that may hold them: (4, 1) = 0 is below the threshold.
  EXPECT_EQ(engine.LikelyMinClassCount(1, kHerz), 1);
  Likelihood(3, kHerz) = 100;
  EXPECT_EQ(engine.LikelyMinClassCount(1, kHerz), 1);  // two seats, (4, 2) = 40.99
  EXPECT_EQ(engine.LikelyMaxClassCount(1, kHerz), 3);  // (4, 3) = 90.68 is above 70
  EXPECT_EQ(engine.LikelyMaxClassCount(3, kHerz), 0);
  Likelihood(2, kHerz) = 40;
  EXPECT_EQ(engine.LikelyMinClassCount(1, kHerz), 4);  // one seat left that may hold them
  EXPECT_EQ(engine.LikelyMaxClassCount(1, kHerz), 4);
  EXPECT_TRUE(TestServices().alerts.empty());
}

TEST_F(SeatKnowledgeTest, ChanceThatAClassGoesRound) {
  DealFour("HA HA HK PA XA KA", "H9 P9 X9 KT", "HK PK XK K9", "H9 P9 XT X9");
  engine.image.play.seatToMove = 0;
  std::int16_t& sure = engine.image.seats[0].row[kRowTrickEstimates + 4 * kHerz];
  sure = 0;
  EXPECT_FLOAT_EQ(engine.ProbabilityClassGoesRound(kHerz), 0.0f);
  sure = 2;
  Likelihood(2, kHerz) = 100;
  EXPECT_FLOAT_EQ(engine.ProbabilityClassGoesRound(kHerz), engine.SplitProbability3(3, 2));
  sure = 3;
  EXPECT_FLOAT_EQ(engine.ProbabilityClassGoesRound(kHerz), 100.0f);
}

// The human's thinking time: quick plays after which it held no card of the led class, slow ones after
// which it still did.
class ThinkingTimeTest : public SeatKnowledgeTest {
 protected:
  void SetUp() override {
    SeatKnowledgeTest::SetUp();
    ResetThinkingTimeStats(rules.settings);
    engine.image.trickLeader = 1;
    engine.image.play.trickCards[1] = Card("H9");
    engine.image.play.seatToMove = 2;
    SetStrength(2, 26);
  }
  void Play(std::int32_t ms, bool holdsHerz) {
    engine.image.seats[0].row[kRowClassCounts + static_cast<int>(kHerz)] = holdsHerz ? 2 : 0;
    engine.LearnFromThinkingTime(0, ms, kHerz);
  }
  std::int16_t Stat(int index) { return rules.settings.thinkingTimeStats[0][index]; }
};

TEST_F(ThinkingTimeTest, HintsOnlyOnceBothHabitsAreKnownAndDiffer) {
  for (int i = 0; i < 10; ++i) {
    Play(800, false);
    Play(3000, true);
    if (i < 9) { EXPECT_EQ(engine.TimingHint(0, kHerz), -1) << i; }
  }
  EXPECT_EQ(Stat(0), 1);
  EXPECT_EQ(Stat(11), 800);
  EXPECT_EQ(Stat(22), 3000);
  EXPECT_EQ(engine.TimingHint(0, kHerz), 1);
  Play(700, true);
  EXPECT_EQ(engine.TimingHint(0, kHerz), 0);
  Play(9500, true);
  EXPECT_EQ(engine.TimingHint(0, kHerz), -1);
  SetStrength(2, 25);
  Play(3200, true);
  EXPECT_EQ(engine.TimingHint(0, kHerz), -1);  // only the strongest seats read hesitation
}

TEST_F(ThinkingTimeTest, LongThinkingAndSlowHabitsStayWithinTheRecord) {
  Play(40000, true);  // longer than a 16-bit count of milliseconds: kept at the longest storable time
  EXPECT_EQ(Stat(22), 32767);
  for (int i = 0; i < 10; ++i) Play(5000, true);  // no quick play among them
  EXPECT_EQ(Stat(22), 5000);
  for (int i = 12; i < 22; ++i) EXPECT_EQ(Stat(i), 5000) << i;

  ResetThinkingTimeStats(rules.settings);
  for (int i = 0; i < 10; ++i) Play(1900, false);
  Play(2100, false);  // within 15 % of the reference: the oldest time drops out
  EXPECT_EQ(Stat(10), 2100);
  EXPECT_EQ(Stat(11), std::min(2100, 1900 * 9 / 10 * 115 / 100 + 2100 * 115 / 1000));
}

TEST_F(ThinkingTimeTest, SkippedSeatAndOtherLedClassLearnNothing) {
  engine.thinkingTimeSkipSeat = 0;
  Play(800, false);
  EXPECT_EQ(Stat(1), -1);
  EXPECT_EQ(engine.thinkingTimeSkipSeat, 0);
  engine.thinkingTimeSkipSeat = 3;
  engine.LearnFromThinkingTime(0, 800, kPik);
  EXPECT_EQ(engine.thinkingTimeSkipSeat, -1);
  EXPECT_EQ(Stat(1), -1);
}

TEST_F(SeatKnowledgeTest, ClaimingTheRemainingTricks) {
  MarkPlayed("HT HT XD XD PD PD HD HD KD KD XB XB PB PB HB HB KB KB K9 K9 KK KK KT KT KA KA");
  DealHand(engine, 0, "PA PA");
  engine.image.play.trickNumber = 11;
  engine.image.trickLeader = 0;
  engine.image.play.seatToMove = 0;
  std::int16_t* row = engine.image.seats[0].row;
  row[kRowTrickEstimates + 4 * kPik] = 2;
  row[kRowTrickEstimates + 4 * kPik + 2] = 2;
  EXPECT_TRUE(engine.CanClaimRemainingTricks(0, false));
  row[kRowComputerPlayed] = 1;
  EXPECT_FALSE(engine.CanClaimRemainingTricks(0, false));  // a computer seat claims no last two tricks
  EXPECT_TRUE(engine.CanClaimRemainingTricks(0, true));
  row[kRowTrickEstimates + 4 * kPik + 2] = 1;
  EXPECT_FALSE(engine.CanClaimRemainingTricks(0, true));

  // A seat that does not lead claims with sure trump winners for every trick left.
  engine.image.trickLeader = 1;
  engine.sureWinners = 2;
  EXPECT_TRUE(engine.CanClaimRemainingTricks(0, true));
  engine.sureWinners = 1;
  EXPECT_FALSE(engine.CanClaimRemainingTricks(0, true));

  SessionState session;
  session.noSureCardsDisplay = 1;
  GlobalSessionState = &session;
  engine.sureWinners = 2;
  EXPECT_FALSE(engine.CanClaimRemainingTricks(0, true));
  GlobalSessionState = nullptr;
}

TEST_F(SeatKnowledgeTest, MissingTopCardsAndLosers) {
  DealHand(engine, 0, "PK P9 HA HK XT");
  MarkPlayed("XA");
  // Pik: both As, both 10 and the other König; Herz: the other As; Kreuz: the As not played.
  EXPECT_EQ(engine.CountMissingTopCards(0), 5 + 1 + 1);
  engine.image.trickLeader = 1;
  EXPECT_EQ(engine.FirstSuitWithLosers(0), kHerz);
  engine.image.seats[0].row[kRowTrickEstimates + 4 * kHerz] = 2;
  EXPECT_EQ(engine.FirstSuitWithLosers(0), kPik);
  EXPECT_EQ(engine.CountLosingCards(0), 5 - 2);

  struct Kind {
    std::int32_t flags;
    bool points;
  };
  for (const Kind& k : {Kind{kKindNormal, true}, {kKindFleischloser, false}, {kKindBubenSolo, true}}) {
    engine.image.gameKind.flags = k.flags;
    EXPECT_EQ(engine.IsPointsGame(), k.points) << k.flags;
  }
}

// The Null declarer of a three-seat game with one copy of every card and no trumps.
class NullTable : public KnowledgeEngine {
 public:
  std::int16_t GameFamily() override { return 0; }
  std::int16_t SeatCount() override { return 3; }
  bool HasTwoCopies() override { return false; }
  std::int16_t CardsPerHand() override { return 10; }
  bool IsTrump(std::int16_t) override { return false; }
  bool IsHerzTenTrump(const GameKindRecord&) override { return false; }
  std::int16_t LowestRankCode() override { return kRankSeven; }
  void TrumpRankList(std::int32_t, std::int16_t* ranks, std::int16_t& count) override {
    count = 0;
    ranks[0] = -1;
  }
  std::int16_t ClassSize(std::int16_t cardClass, std::int32_t, std::int32_t) override {
    return cardClass == kTrumpClass ? 0 : 8;
  }
  std::int16_t NextSeat(std::int16_t seat) override { return static_cast<std::int16_t>((seat + 1) % 3); }
};

TEST(NullDeclarerTest, HoldsAllTricksWhenEveryCardCanDuck) {
  TestRules rules;
  NullTable engine;
  engine.Init();
  engine.BindRules(rules.Record());
  engine.NewGame(false);
  engine.image.gameKind = GameKindRecord{0, kSkatNull};
  engine.image.play.trickNumber = 1;
  engine.image.declarerSeat = 1;
  engine.image.trickLeader = 0;
  engine.image.play.seatToMove = 0;
  DealHand(engine, 1, "P7 P9 PB H7");
  EXPECT_TRUE(engine.DeclarerHoldsAllTricks());  // every Pik has a higher one out to duck under

  DealHand(engine, 1, "P8 P9 H7");
  EXPECT_FALSE(engine.DeclarerHoldsAllTricks());  // the Pik 7 is out below both
  DealHand(engine, 1, "P7 P9 PB H7");
  engine.image.trickLeader = 2;
  EXPECT_FALSE(engine.DeclarerHoldsAllTricks());  // only asked when the seat to move leads
}

}  // namespace
