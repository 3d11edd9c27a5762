// Card counting and trump analysis in a Doppelkopf normal game (Karo is the trump suit, the Herz 10 the
// top trump): played and outstanding counts, the cards that beat a card, and the trump analysis of a seat.
#include "engine/tests/knowledge_fixture.h"

namespace {

using CardCountingTest = KnowledgeTest;

TEST_F(CardCountingTest, PlayedCountsSetTrumpRanksAndTheHerzTenApart) {
  MarkPlayed("KA HT XD H9 HK PA PA");
  EXPECT_EQ(engine.CountPlayedTrumps(), 3);
  EXPECT_EQ(engine.CountPlayedOfClass(kTrumpClass), 3);
  EXPECT_EQ(engine.CountPlayedOfClass(kKaro), 3);  // the class numbered like the trump suit is the trumps
  EXPECT_EQ(engine.CountPlayedOfSuit(kHerz), 2);
  EXPECT_EQ(engine.CountPlayedOfSuit(kKaro), 1);
  EXPECT_EQ(engine.CountPlayedOfClass(kPik), 2);
  EXPECT_TRUE(engine.IsCardGone(Card("PA"), true));
  EXPECT_FALSE(engine.IsCardGone(Card("HT"), true));
  EXPECT_TRUE(engine.IsCardGone(Card("HT"), false));

  DealHand(engine, 0, "HA X9 X9 XK XK XT XT XA XA P9 K9 KK");
  engine.image.play.seatToMove = 0;
  EXPECT_EQ(engine.CountOutstandingOfClass(kHerz), 6 - 2 - 1);
  EXPECT_EQ(engine.CountOutstandingOfClass(kKreuz), 0);  // the seat holds the whole class
  EXPECT_EQ(engine.CountOutstandingOfClass(kTrumpClass), 26 - 3 - 2);
}

TEST_F(CardCountingTest, NoTrumpsCountedBeforeTheKindIsChosen) {
  engine.image.gameKind = {kKaro, 0};
  MarkPlayed("HT HT XD KA");
  EXPECT_EQ(engine.CountPlayedTrumps(), 0);
}

TEST_F(CardCountingTest, DefaultsWithoutEffectLeaveTheCallersValues) {
  EngineRoot root;
  std::int16_t sure = 7, probable = 6, trumps = 5, rounds = 4;
  root.AnalyseTrumps(0, sure, probable, trumps, rounds);
  EXPECT_EQ(sure, 7);
  EXPECT_EQ(probable, 6);
  EXPECT_EQ(trumps, 5);
  EXPECT_EQ(rounds, 4);
  std::int16_t own = 3, partner = 2;
  engine.EngineCore::CountSureTrumps(0, 1, own, partner);
  EXPECT_EQ(own, 3);
  EXPECT_EQ(partner, 2);
}

TEST_F(CardCountingTest, HigherCardsOutAgainstASeat) {
  DealHand(engine, 0, "HT XD XB KA KT K9 HA H9 PA P9 XK X9");
  MarkPlayed("PK");
  struct Case {
    const char* card;
    int higher;
  };
  for (const Case& c : {Case{"HT", 0},
                        {"XD", 1},
                        {"PD", 2},
                        {"XB", 8},
                        {"KA", 15},
                        {"K9", 19},
                        {"H9", 3},
                        {"P9", 4},
                        {"PA", 0},
                        {"X9", 5}})
    EXPECT_EQ(engine.CountHigherOutstanding(0, Card(c.card)), c.higher) << c.card;

  // Once the Sau is announced the Karo As is the top trump; counted once, whatever the card.
  engine.SetSauAnnouncer(1);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("HT")), 1);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("XD")), 2);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("KA")), 0);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("K9")), 19);

  rules.settings.superSauRank = kRankTen;  // the Karo 10
  engine.SetSupersauAnnouncer(2);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("KT")), 0);
  EXPECT_EQ(engine.CountHigherOutstanding(0, Card("KA")), 1);
}

TEST_F(CardCountingTest, SeatToMoveBeatsACardWithItsHighestOfTheClass) {
  DealHand(engine, 0, "HT XD KA H9 HA X9 XK XT XA X9 XK XA");
  DealHand(engine, 1, "H9 HK HA P9 PK PA PT X9 XK XT XA XT");
  engine.image.play.seatToMove = 0;
  EXPECT_TRUE(engine.CanSeatToMoveBeat(Card("H9")));
  EXPECT_FALSE(engine.CanSeatToMoveBeat(Card("HA")));
  EXPECT_TRUE(engine.CanSeatToMoveBeat(Card("P9")));  // void in Pik, holds trumps
  EXPECT_TRUE(engine.CanSeatToMoveBeat(Card("XD")));
  EXPECT_FALSE(engine.CanSeatToMoveBeat(Card("HT")));
  engine.image.play.seatToMove = 1;
  EXPECT_FALSE(engine.CanSeatToMoveBeat(Card("K9")));  // no trump at all
  EXPECT_TRUE(engine.CanSeatToMoveBeat(Card("PK")));
}

TEST_F(CardCountingTest, TrumpCountsByKindAndOpenSeats) {
  DealHand(engine, 0, "HT XD PD XB KA K9 HA H9 PA P9 XK X9");
  const EngineSeatBlock& block = engine.image.seats[0];
  EXPECT_EQ(engine.CountTrumpsForKind(block, 0, kKindNormal), 6);
  EXPECT_EQ(engine.CountTrumpsForKind(block, 0, kKindDamenSolo), 2);
  EXPECT_EQ(engine.CountTrumpsForKind(block, 0, kKindDamenBubenSolo), 3);
  EXPECT_EQ(engine.CountTrumpsForKind(block, 0, kKindFleischloser), 0);
  EXPECT_EQ(engine.ClassStartInRecord(block, kPik), 2);

  const std::int16_t noMarks[4] = {0, 0, 0, 0};
  EXPECT_EQ(engine.CountOpenSeats(noMarks, kHerz, 0, 0), 3);  // the first trick: every other plain class
  engine.image.play.trickNumber = 4;
  MarkPlayed("P9 PK PA");
  const std::int16_t marks[4] = {1, 0, 0, 0};
  EXPECT_EQ(engine.CountOpenSeats(marks, kHerz, 0, 0), 1);  // Pik has three played, Karo is marked
}

TEST_F(CardCountingTest, TrumpAnalysisOfASeatWithoutTrumps) {
  DealHand(engine, 1, "H9 H9 HK HK HA HA P9 P9 PK PK PA PA");
  std::int16_t sure = -9, probable = -9, count = -9, rounds = -9;
  engine.AnalyseTrumps(1, sure, probable, count, rounds);
  EXPECT_EQ(sure, 0);
  EXPECT_LE(probable, 0);
  EXPECT_EQ(count, 0);
  EXPECT_GE(rounds, 1);
}

// Late in a game with two trumps out: the rounds to draw them, the sure run from the top and the gaps.
TEST_F(CardCountingTest, TrumpAnalysisRoundsRunsAndGaps) {
  MarkPlayed("HD HD KD KD XB XB PB PB HB HB KB KB K9 K9 KK KK KT KT KA KA");
  DealHand(engine, 0, "HT HT XD XD H9 HA P9 PA X9 XA");
  Likelihood(2, kTrumpClass) = 100;
  Likelihood(3, kTrumpClass) = 100;
  struct Case {
    int strength;
    int sure, probable, rounds;
  };
  // Strong seats see that only one seat can still hold the two trumps out: two rounds.
  for (const Case& c : {Case{7, 2, 4, 2}, Case{2, 1, 4, 1}}) {
    SetStrength(0, c.strength);
    std::int16_t sure, probable, count, rounds;
    engine.AnalyseTrumps(0, sure, probable, count, rounds);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(rounds, c.rounds) << c.strength;
    EXPECT_EQ(sure, c.sure) << c.strength;
    EXPECT_EQ(probable, c.probable) << c.strength;
  }

  // One Herz 10 out above the seat's: the run breaks at once.
  engine.NewGame(false);
  MarkPlayed("HD HD KD KD XB XB PB PB HB HB KB KB K9 K9 KK KK KT KT KA KA");
  DealHand(engine, 0, "HT XD XD PD H9 HA P9 PA X9 XA");
  Likelihood(2, kTrumpClass) = 100;
  Likelihood(3, kTrumpClass) = 100;
  SetStrength(0, 7);
  std::int16_t sure, probable, count, rounds;
  engine.AnalyseTrumps(0, sure, probable, count, rounds);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(sure, 1);
  EXPECT_EQ(probable, 3);
}

TEST_F(CardCountingTest, KindValueByKind) {
  DealHand(engine, 0, "HT HT XD XD H9 HA P9 PA X9 XA");
  MarkPlayed("HD HD KD KD XB XB PB PB HB HB KB KB K9 K9 KK KK KT KT KA KA");
  // Normal game: two trumps out, fewer sure tricks than trumps: the seat's Karo As and 10 (none) plus
  // its Herz 10s.
  EXPECT_EQ(engine.KindValue(2, 4, 2, 0), 2 * 2 + 0 - 2 * 2 + 2);
  EXPECT_EQ(engine.KindValue(3, 4, 2, 0), 2 * 2 + 40 - 10 * 4 + 2);

  engine.NewGame(false);
  engine.image.gameKind = GameKindRecord{4, kKindBubenSolo};
  DealHand(engine, 0, "XB PB HB H9 HA P9 PA X9 XA XT");
  EXPECT_EQ(engine.KindValue(1, 3, 3, 0), (1 + 5) * 2);
  engine.image.gameKind.flags = kKindKoenigSolo;
  EXPECT_EQ(engine.KindValue(1, 3, 3, 0), (1 + 5) * 4);
  engine.image.gameKind.flags = kKindFleischloser;
  EXPECT_EQ(engine.KindValue(1, 3, 3, 0), 0);
}

}  // namespace
