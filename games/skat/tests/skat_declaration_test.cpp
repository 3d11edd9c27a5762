#include <gtest/gtest.h>

#include <algorithm>

#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_play_fixture.h"
#include "players/skat/skat_engine.h"

using namespace skat_test;

namespace {

// Seat 0: seven Herz and three high side cards; seat 1 all the Kreuz but the 7 and three Buben; the Pik Bube
// and the Kreuz 7 in the Skat.
constexpr char kDeal[] =
    "HA HT HK HD H9 H8 H7 KA KT PA / XB HB KB XA XT XK XD X9 X8 KK / PT PK PD P9 P8 P7 KD K9 K8 K7 / PB X7";

class SkatDeclaration : public SkatPlayTest {
 protected:
  void DealAndBid(std::int16_t declarer, std::int16_t bid, bool hand) {
    table.SetComputerSeats(false, true, true);
    Deal(kDeal, 2);
    table.currentBid = bid;
    table.BeginGameRecord(declarer, hand ? 1 : 0);
  }
  int EngineCards(std::int16_t seat) const {
    int n = 0;
    for (std::uint8_t card : table.engine->image.seats[seat].hand) n += card != 0;
    return n;
  }
};

TEST_F(SkatDeclaration, BeginningTheGameRecordAtTheEndOfTheBidding) {
  DealAndBid(-1, 270, false);
  EXPECT_EQ(table.record->gameClass, kSkatClassNone);
  EXPECT_EQ(table.record->highestBid, 254);
  EXPECT_EQ(table.record->declarer, 0);  // a negative seat stands for seat 0
  EXPECT_EQ(table.record->leader, 1);
  EXPECT_EQ(table.engine->skat.currentBid, 270);
  EXPECT_EQ(table.v4Facade->Engine()->skat.currentBid, 270);
  EXPECT_EQ(table.bFacade->Engine()->skat.currentBid, 270);
}

TEST_F(SkatDeclaration, TheHumanTakesTheSkatAndLaysTwoCardsAway) {
  DealAndBid(0, 18, false);
  // Herz game: the Pik Bube from the Skat is kept, the Kreuz 7 and the Karo 10 go.
  ASSERT_TRUE(table.DeclareGame(NaturalCard("X7"), NaturalCard("KT"), kDeclareHerz));
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(table.declarationWord, kDeclareHerz);
  EXPECT_EQ(r.gameClass, kSkatClassSuit);
  EXPECT_EQ(r.handGame, 0);
  EXPECT_EQ(r.trickNumber, 1);
  EXPECT_EQ(table.gameUnderWay, 1);
  EXPECT_EQ(r.cardPoints[0], 10);
  std::vector<std::uint8_t> hand = HandOf(0);
  EXPECT_EQ(hand.size(), 10u);
  EXPECT_NE(std::find(hand.begin(), hand.end(), NaturalCard("PB")), hand.end());
  EXPECT_EQ(std::find(hand.begin(), hand.end(), NaturalCard("KT")), hand.end());
  EXPECT_EQ(r.seats[0].trumpSuit, 1);
  EXPECT_EQ(r.seats[0].trumpCount, 8);  // seven Herz and the Pik Bube
  EXPECT_EQ(r.seats[0].jackMask, 4);
  EXPECT_EQ(r.seats[0].tenMask & kTrumpSuitBit, kTrumpSuitBit);
  // The Skat places show the cards laid away; the declarer's row its new hand.
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetPushedSkat(skat1, skat2);
  EXPECT_EQ(skat1, NaturalCard("X7"));
  EXPECT_EQ(skat2, NaturalCard("KT"));
  SeatCards row{};
  table.GetSeatCards(row, 0);
  EXPECT_NE(std::find(row.begin(), row.begin() + 10, NaturalCard("PB")), row.begin() + 10);
  // The laid-away cards count as gone for the declarer only; the trick masks start empty.
  EXPECT_NE(r.playedMaskA[TrumpCard("KT") & 7], 0);
  for (std::uint8_t mask : r.playedMaskB) EXPECT_EQ(mask, 0);
  // Every engine starts the game with ten cards a seat and the declarer's contract.
  for (std::int16_t seat = 0; seat < 3; ++seat) EXPECT_EQ(EngineCards(seat), 10) << seat;
  EXPECT_EQ(table.engine->image.declarerSeat, 0);
  EXPECT_EQ(table.engine->image.gameKind.flags, kSkatSuitGame);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, 1);
  EXPECT_EQ(table.engine->image.trickLeader, 1);
  EXPECT_EQ(table.engine->skat.skatPoints, 10);
  EXPECT_EQ(table.v4Facade->Engine()->image.declarerSeat, 0);
  EXPECT_EQ(table.bFacade->Engine()->skat.skatPoints, 10);
}

TEST_F(SkatDeclaration, AHandGameKeepsTheSkatOutOfTheHand) {
  DealAndBid(0, 18, true);
  ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareHerz | kDeclareHand));
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(r.handGame, 1);
  EXPECT_TRUE(table.IsHandGame());
  EXPECT_EQ(r.cardPoints[0], 2);  // the Skat's points go to the declarer
  std::vector<std::uint8_t> hand = HandOf(0);
  EXPECT_EQ(std::find(hand.begin(), hand.end(), NaturalCard("PB")), hand.end());
  EXPECT_EQ(table.engine->image.gameKind.flags, kSkatSuitGame | kSkatHand);
}

TEST_F(SkatDeclaration, AGrandStartsTheEnginesWithoutATrumpSuit) {
  DealAndBid(0, 18, true);
  ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareGrand | kDeclareHand));
  ASSERT_EQ(table.record->gameClass, kSkatClassGrand);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, kNoTrumpSuit);
  // A computer declarer's suit evaluation may have turned into the Grand and left its suit in the seat
  // record: the engines still play a Grand, in which the suit's cards are plain.
  table.record->seats[0].trumpSuit = 2;
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetPushedSkat(skat1, skat2);
  table.StartPlayInEngines(skat1, skat2);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, kNoTrumpSuit);
  EXPECT_EQ(table.engine->image.gameKind.flags & kSkatKindMask, kSkatGrand);
  EXPECT_FALSE(table.engine->IsTrump(CardOf(kPik, kRankAce)));
}

TEST_F(SkatDeclaration, AHumanNullOuvertHand) {
  DealAndBid(0, 18, true);
  ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), kDeclareNullOuvertHand));
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(r.gameClass, kSkatClassNull);
  EXPECT_EQ(r.handGame, 1);
  EXPECT_EQ(r.seats[0].nullVariant, 3);
  EXPECT_EQ(table.engine->image.gameKind.flags, kSkatNull | kSkatNullOuvertHand);
  // From the declaration on every Null hand is held in the natural order, sorted.
  for (std::int16_t seat = 0; seat < 3; ++seat) {
    const SkatSeatRecord& hand = table.record->seats[seat];
    for (int p = 3; p < 12; ++p) {
      if (hand.cards[p] == 0) continue;
      EXPECT_LT(hand.cards[p - 1], hand.cards[p]) << seat;
    }
  }
  std::vector<std::uint8_t> hand = HandOf(0);
  EXPECT_NE(std::find(hand.begin(), hand.end(), NaturalCard("HA")), hand.end());
}

TEST_F(SkatDeclaration, AGivenDeclarationThatCannotBeMadeChangesNothing) {
  DealAndBid(0, 18, false);
  const TableImage before = Image();
  struct Case {
    std::int16_t card1, card2, word;
  };
  const Case cases[] = {
      {NaturalCard("X7"), NaturalCard("KT"), 0},                            // no game
      {NaturalCard("X7"), NaturalCard("KT"), kDeclareAllPassed},            // not a game to declare
      {NaturalCard("X7"), NaturalCard("XA"), kDeclareHerz},                 // the Kreuz As is seat 1's
      {NaturalCard("X7"), NaturalCard("X7"), kDeclareHerz},                 // one card twice
      {NaturalCard("HA"), NaturalCard("KT"), kDeclareHerz | kDeclareHand},  // Hand lays the Skat away
      {0, 40, kDeclareGrand},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(table.DeclareGame(c.card1, c.card2, c.word)) << c.word;
    EXPECT_TRUE(Same(before, Image())) << c.word;
    EXPECT_EQ(table.gameUnderWay, 0);
  }
}

// A peer's declaration relayed for seat 1 (a seat the network plays, not this table's computer).
TEST_F(SkatDeclaration, ARelayedDeclarationIsTakenOnlyWhenTheSeatCanMakeIt) {
  session.serverMode = 1;
  DealAndBid(1, 18, false);
  const TableImage before = Image();
  struct Case {
    const char* why;
    std::int16_t card1, card2, word;
  };
  const Case refused[] = {
      {"no game", NaturalCard("X7"), NaturalCard("KK"), 0},
      {"all passed", NaturalCard("X7"), NaturalCard("KK"), kDeclareAllPassed},
      {"Ramsch", NaturalCard("X7"), NaturalCard("KK"), kDeclareRamsch},
      {"Hand without a game", NaturalCard("PB"), NaturalCard("X7"), kDeclareHand},
      {"the Herz As is seat 0's", NaturalCard("X7"), NaturalCard("HA"), kDeclareKreuz},
      {"the Pik 10 is seat 2's", NaturalCard("PT"), NaturalCard("KK"), kDeclareKreuz},
      {"one card twice", NaturalCard("KK"), NaturalCard("KK"), kDeclareKreuz},
      {"Hand lays the Skat away", NaturalCard("KK"), NaturalCard("X7"), kDeclareKreuz | kDeclareHand},
      {"no card", 0, NaturalCard("KK"), kDeclareGrand},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(table.DeclareGame(c.card1, c.card2, c.word)) << c.why;
    EXPECT_TRUE(Same(before, Image())) << c.why;
    EXPECT_EQ(table.gameUnderWay, 0) << c.why;
    EXPECT_EQ(table.declarationWord, 0) << c.why;
  }

  // The same seat's Kreuz game, the Karo König and the Kreuz 7 laid away, is taken as relayed: the engine
  // does not choose for it.
  ASSERT_TRUE(table.DeclareGame(NaturalCard("KK"), NaturalCard("X7"), kDeclareKreuz));
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(table.declarationWord, kDeclareKreuz);
  EXPECT_EQ(r.gameClass, kSkatClassSuit);
  EXPECT_EQ(r.handGame, 0);
  EXPECT_EQ(r.seats[1].trumpSuit, 3);
  std::vector<std::uint8_t> hand = HandOf(1);
  EXPECT_EQ(hand.size(), 10u);
  EXPECT_NE(std::find(hand.begin(), hand.end(), NaturalCard("PB")), hand.end());
  EXPECT_EQ(std::find(hand.begin(), hand.end(), NaturalCard("KK")), hand.end());
  EXPECT_EQ(table.engine->image.declarerSeat, 1);
  EXPECT_EQ(table.engine->image.gameKind.trumpSuit, 3);
}

TEST_F(SkatDeclaration, NobodyBidMeansRamsch) {
  DealAndBid(-1, 17, false);
  ASSERT_TRUE(table.DeclareGame(NaturalCard("PB"), NaturalCard("X7"), 123));
  EXPECT_EQ(table.declarationWord, kDeclareRamsch);
  EXPECT_EQ(table.record->gameClass, kSkatClassRamsch);
  std::int16_t word = 0;
  table.GetDeclarationWord(word);
  EXPECT_EQ(word, kDeclareRamsch);
  // The Skat counts as played; the engine plays Ramsch with no declarer.
  EXPECT_NE(table.record->playedMaskB[TrumpCard("PB") & 7] & 4, 0);
  EXPECT_EQ(table.engine->image.gameKind.flags, kSkatRamsch);
  EXPECT_EQ(table.engine->image.declarerSeat, -1);
  EXPECT_EQ(table.engine->skat.skatPoints, 2);
}

TEST_F(SkatDeclaration, AComputerDeclarerTakesTheSkatAndLaysAway) {
  table.SetSeatPlayer(20, 1);
  table.SetComputerSeats(false, true, true);
  Deal("HA HT HK HD H9 H8 H7 KA KT PA / XB PB HB KB XA XT XK XD X9 X8 / PT PK PD P9 P8 P7 KD K9 K8 K7 / KK X7", 2);
  table.currentBid = 18;
  table.BeginGameRecord(1, 0);
  std::int16_t skat1 = 0, skat2 = 0;
  table.GetSkatCards(skat1, skat2);
  ASSERT_TRUE(table.DeclareGame(skat1, skat2, -1));
  const SkatGameRecord& r = *table.record;
  EXPECT_TRUE(r.gameClass == kSkatClassGrand || r.gameClass == kSkatClassSuit);
  std::vector<std::uint8_t> hand = HandOf(1);
  EXPECT_EQ(hand.size(), 10u);
  EXPECT_EQ(EngineCards(1), 10);
  std::int16_t word = 0;
  table.GetDeclarationWord(word);
  EXPECT_EQ(word, table.declarationWord);
  if (r.handGame == 1) {
    // A Hand game keeps the ten cards dealt.
    EXPECT_NE(word & kDeclareHand, 0);
    EXPECT_EQ(std::find(hand.begin(), hand.end(), NaturalCard("KK")), hand.end());
    return;
  }
  // Two of the twelve cards went: the declarer holds ten, none of them laid away.
  std::int16_t away1 = 0, away2 = 0;
  table.GetPushedSkat(away1, away2);
  EXPECT_EQ(std::find(hand.begin(), hand.end(), away1), hand.end());
  EXPECT_EQ(std::find(hand.begin(), hand.end(), away2), hand.end());
  EXPECT_EQ(r.cardPoints[0], SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(away1))) +
                                 SkatRecordCardPoints(SkatCardFromDisplayOrder(static_cast<std::uint8_t>(away2))));
  // Having taken the Skat, the computer announces nothing.
  EXPECT_EQ(word & (kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert), 0);
}

TEST_F(SkatDeclaration, KontraOfTheDefendersAndReOfTheDeclarer) {
  DealAndBid(1, 18, false);
  session.skatKontraAlways = 1;
  // Seat 0 defends a Kreuz game of seat 1 with seven Herz: not trumps. Seat 2 holds six Pik and no trump.
  table.record->seats[1].trumpSuit = 3;
  table.record->gameClass = kSkatClassSuit;
  EXPECT_FALSE(table.SeatSaysKontra(2));
  // In a Herz game seat 0's seven trumps say Kontra.
  table.record->seats[1].trumpSuit = 1;
  EXPECT_TRUE(table.SeatSaysKontra(0));
  EXPECT_EQ(table.kontraSeat, 0);
  EXPECT_EQ(table.kontraSaid, 1);
  table.record->gameClass = kSkatClassNull;
  EXPECT_FALSE(table.SeatSaysKontra(0));
  // Without a bid limit and without the always-rule nobody says Kontra.
  session.skatKontraAlways = 0;
  table.record->gameClass = kSkatClassSuit;
  table.bidLimits[0] = 17;
  EXPECT_FALSE(table.SeatSaysKontra(0));

  // The declarer answers Re with a Hand game.
  table.record->handGame = 1;
  table.kontraSaid = 0;
  table.SayKontraOrRe(2);
  EXPECT_EQ(table.kontraSaid, 1);
  EXPECT_EQ(table.kontraSeat, 2);
  EXPECT_EQ(table.reSaid, 1);
  table.record->handGame = 0;
  EXPECT_FALSE(table.ComputerDeclarerSaysRe());
}

}  // namespace
