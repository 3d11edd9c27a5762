// Claims of the remaining tricks, the early end under the wrong-card rule and giving up, on a game set up
// in the record as it stands during card play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "games/skat/tests/skat_table_fixture.h"
#include "players/skat/skat_engine.h"

namespace skat_test {
namespace {

class ClaimsTest : public SkatTableTest {
 protected:
  // A game under way: seat `declarer` plays the game `word` at the bid, with card points taken so far.
  void Game(std::int16_t word, std::uint8_t gameClass, std::int16_t declarer, int declarerPoints, int defenderPoints) {
    SkatGameRecord& r = Record();
    table.declarationWord = word;
    table.gameUnderWay = 1;
    r.gameClass = gameClass;
    r.declarer = static_cast<std::uint8_t>(declarer);
    r.trickNumber = 5;
    r.cardPoints[0] = static_cast<std::uint8_t>(declarerPoints);
    r.cardPoints[1] = static_cast<std::uint8_t>(defenderPoints);
    r.tookTrick[0] = declarerPoints > 0;
    r.tookTrick[1] = defenderPoints > 0;
    std::uint8_t flags = kGameSuit;
    if (gameClass == kSkatClassGrand) flags = kGameGrand;
    if (gameClass == kSkatClassNull) flags = kGameNull | kGameNullPossible;
    r.seats[declarer].gameFlags = flags;
    r.seats[declarer].trumpSuit = 1;
    r.work = r.seats[declarer];
  }
  // The declarer's ten cards and the Skat as dealt (natural order).
  void Dealt(std::int16_t declarer, std::string_view tenCards, std::string_view skat) {
    const std::vector<std::uint8_t> hand = NaturalCards(tenCards);
    const std::vector<std::uint8_t> two = NaturalCards(skat);
    std::copy(hand.begin(), hand.end(), table.storedDeck + 10 * declarer);
    table.storedDeck[kSkatPlace1] = two[0];
    table.storedDeck[kSkatPlace2] = two[1];
  }
};

TEST_F(ClaimsTest, AClaimShowsTheGameOpenAndKeepsTheDeclaredGame) {
  Game(kDeclareHerz, kSkatClassSuit, 1, 40, 30);
  table.RegisterClaim(0, 1);
  EXPECT_EQ(table.claimPending, 1);
  EXPECT_EQ(table.claimSeat, 1);
  EXPECT_EQ(table.claimDeclarerPoints, 40);
  EXPECT_EQ(table.claimOtherPoints, 50);
  EXPECT_EQ(table.claimSavedFlags, kGameSuit);
  const std::uint8_t open = kGameSuit | kGameSchneiderAnnounced | kGameSchwarzAnnounced | kGameOuvert;
  EXPECT_EQ(Record().seats[1].gameFlags, open);
  EXPECT_EQ(Work().gameFlags, open);
  // A second claim does not take the open game for the declared one.
  table.RegisterClaim(0, 2);
  EXPECT_EQ(table.claimSavedFlags, kGameSuit);
  EXPECT_EQ(table.claimSeat, 2);
}

TEST_F(ClaimsTest, AClaimInNullShowsNullOuvert) {
  Game(kDeclareNull, kSkatClassNull, 2, 0, 40);
  table.RegisterClaim(0, 1);
  EXPECT_EQ(Record().seats[2].nullVariant, kNullVariantOuvert);
  EXPECT_EQ(table.claimSavedNullVariant, 0);
  EXPECT_EQ(Record().seats[2].gameFlags, kGameNull | kGameNullPossible);
}

TEST_F(ClaimsTest, EndingByAClaimOrAConcession) {
  struct Case {
    std::uint8_t gameClass;
    std::int16_t seat, flag;
    bool answer;
    int declarerPoints;
    bool declarerTook, defendersTook;
  };
  const Case cases[] = {
      {kSkatClassSuit, 1, 0, true, 40, true, true},    // the declarer concedes
      {kSkatClassSuit, 1, 1, true, 0, true, true},     // ... and loses his points
      {kSkatClassGrand, 2, 0, false, 90, true, true},  // a defender concedes: the rest to the declarer
      {kSkatClassSuit, 0, 1, false, 120, true, true},
      {kSkatClassNull, 2, 0, false, 40, true, true},  // in Null a defender's concession changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.gameClass) << " seat " << c.seat << " flag " << c.flag);
    Game(kDeclareHerz, c.gameClass, 1, 40, 30);
    EXPECT_EQ(table.EndGameByClaim(c.seat, c.flag, -1), c.answer);
    EXPECT_EQ(Record().cardPoints[0], c.declarerPoints);
    EXPECT_EQ(Record().tookTrick[0] != 0, c.declarerTook);
    EXPECT_EQ(Record().tookTrick[1] != 0, c.defendersTook);
  }
}

TEST_F(ClaimsTest, RamschClaimGivesTheClaimantThePointsStillOut) {
  Game(kDeclareRamsch, kSkatClassRamsch, 0, 0, 0);
  SkatGameRecord& r = Record();
  r.cardPoints[0] = 30;
  r.cardPoints[1] = 0;
  r.cardPoints[2] = 20;
  r.tookTrick[0] = 1;
  r.tookTrick[1] = 0;
  r.tookTrick[2] = 0;
  table.engine->skat.skatPoints = 10;
  table.claimSeat = 0;
  EXPECT_FALSE(table.EndGameByClaim(2, 0, -1));
  EXPECT_EQ(r.cardPoints[0], 90);  // 120 - 30 - 20 - the Skat's 10, to the claimant
  EXPECT_EQ(r.cardPoints[2], 20);
  // Neither other seat had taken a trick: seat 1 counts as having taken one.
  EXPECT_EQ(r.tookTrick[1], 1);
}

TEST_F(ClaimsTest, WrongCardOfTheDeclarerLosesTheGame) {
  Game(kDeclareHerz, kSkatClassSuit, 0, 40, 30);
  EXPECT_TRUE(table.EndGameEarly(0));
  EXPECT_EQ(Record().trickNumber, 10);
  EXPECT_EQ(table.endedEarly, 1);
  EXPECT_EQ(Record().cardPoints[0], 40);
  EXPECT_EQ(Record().tookTrick[1], 1);
}

TEST_F(ClaimsTest, WrongCardOfADefenderCreditsTheDeclarerWhatWinsTheBid) {
  // Herz with two (Kreuz and Pik Bube): 30, with Schneider 40, with Schwarz 50.
  struct Case {
    std::int16_t bid;
    int declarerPoints;
    bool schneider, schwarz;
  };
  const Case cases[] = {{18, 61, false, false}, {40, 91, true, false}, {50, 120, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bid);
    Game(kDeclareHerz, kSkatClassSuit, 1, 40, 30);
    Dealt(1, "XB PB HA HT HK HD H9 KA KT P7", "K7 K8");
    table.currentBid = c.bid;
    const SkatSeatRecord work = Work();
    EXPECT_FALSE(table.EndGameEarly(0));
    EXPECT_EQ(Record().cardPoints[0], c.declarerPoints);
    EXPECT_EQ(Record().cardPoints[0] + Record().cardPoints[1], 120);
    EXPECT_EQ(Record().schneider != 0, c.schneider);
    EXPECT_EQ(Record().schwarz != 0, c.schwarz);
    EXPECT_EQ(Record().tookTrick[1] != 0, !c.schwarz);
    EXPECT_EQ(std::memcmp(&work, &Work(), sizeof(work)), 0);
  }
}

TEST_F(ClaimsTest, GivingUpBooksTheValueAsItIs) {
  Game(kDeclareHerz, kSkatClassSuit, 1, 40, 30);
  table.GiveUp(1, -60);
  EXPECT_EQ(table.gaveUp, 1);
  EXPECT_EQ(table.LastEntryResult(), -60);
  EXPECT_FALSE(table.LastEntryWon());
}

TEST_F(ClaimsTest, GivingUpAHandGameBeforeTheDeclaration) {
  Game(0, kSkatClassNone, 1, 0, 0);
  table.gameUnderWay = 0;
  Record().handGame = 1;
  Dealt(1, "XB PB HA HT HK HD H9 KA KT P7", "K7 K8");
  table.currentBid = 30;
  table.GiveUp(1, -60);
  EXPECT_EQ(table.declarationWord, kDeclareHand);
  EXPECT_EQ(Record().withTopJack, 1);
  EXPECT_EQ(table.LastEntryResult(), -60);
}

}  // namespace
}  // namespace skat_test
