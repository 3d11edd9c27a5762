// The Skat table's end of a game: the finished game gathered from the record and the stored deal, booked
// once with its marks, the Bock rounds, the style classes, the statistics, the score list's failures and
// take-backs, and the money of the story mode.
#include <gtest/gtest.h>

#include <new>

#include "frame/blocks.h"
#include "frame/session_state.h"
#include "games/skat/skat_money.h"
#include "games/skat/skat_statistics.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_score_test_support.h"
#include "tests/support/fake_services.h"

namespace {

class SkatGameEndTest : public ::testing::Test {
 protected:
  SkatGameEndTest() {
    session.SetDefaults(800);
    session.gameEndMode = 1;
    table.session = &session;
    table.record = new (AllocFixedBlock(sizeof(SkatGameRecord))) SkatGameRecord;
    table.record->ClearForDeal();
    table.growScoreList = 1;
    table.statisticsOn = 1;
    table.NewScoreList();
  }
  ~SkatGameEndTest() override { StakePerPoint = 0; }

  // A declared game: the declarer's ten cards and the Skat as dealt, the card points and tricks so far.
  void Declared(std::int16_t word, std::int16_t declarer, std::int16_t bid, const char* cards,
                std::uint8_t p0, std::uint8_t p1, bool defendersTookTrick = true) {
    std::uint8_t twelve[12];
    NaturalCards(cards, twelve);
    for (int i = 0; i < 10; ++i) table.storedDeck[10 * declarer + i] = twelve[i];
    table.storedDeck[kSkatPlace1] = twelve[10];
    table.storedDeck[kSkatPlace2] = twelve[11];
    table.declarationWord = word;
    table.currentBid = bid;
    table.gameUnderWay = 1;
    table.gameScored = 0;
    SkatGameRecord& r = *table.record;
    r.declarer = static_cast<std::uint8_t>(declarer);
    r.gameClass = (word & kDeclareNullBits) != 0   ? kSkatClassNull
                  : (word & kDeclareSuitBits) != 0 ? kSkatClassSuit
                  : (word & kDeclareGrand) != 0    ? kSkatClassGrand
                                                   : kSkatClassRamsch;
    r.handGame = (word & kDeclareHand) != 0 ? 1 : 0;
    r.cardPoints[0] = p0;
    r.cardPoints[1] = p1;
    r.cardPoints[2] = 0;
    r.tookTrick[0] = p0 > 0 ? 1 : 0;
    r.tookTrick[1] = defendersTookTrick ? 1 : 0;
    r.tookTrick[2] = 0;
  }

  void Ramsch(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2) {
    Declared(kDeclareRamsch, 0, 17, "", 0, 0);
    SkatGameRecord& r = *table.record;
    const std::uint8_t p[3] = {p0, p1, p2};
    for (int s = 0; s < 3; ++s) {
      r.cardPoints[s] = p[s];
      r.tookTrick[s] = p[s] > 0 ? 1 : 0;
    }
  }

  SkatScoreHeader Header() {
    SkatScoreHeader h;
    GetSkatScoreHeader(table.scoreList, h);
    return h;
  }
  SkatScoreEntry Last() {
    SkatScoreEntry e;
    GetSkatScoreEntry(table.scoreList, SkatScoreEntryCount(table.scoreList) - 1, e);
    return e;
  }

  SessionState session;
  SkatTableController table;
};

constexpr const char* kKreuzWith2 = "XB PB XA XT X9 HA HT PA K7 K8 / H7 P7";

TEST_F(SkatGameEndTest, ATrumpGameIsBookedOnceWithItsMarksAndResult) {
  // Seat 1 plays Kreuz with 2 (36) at 36 and makes 45: lost, -72; Kontra by seat 2 and Re: -288.
  Declared(kDeclareKreuz, 1, 36, kKreuzWith2, 45, 75);
  table.kontraSaid = 1;
  table.kontraSeat = 2;
  table.reSaid = 1;
  table.dealer = 0;
  table.playerCode[1] = 29;
  table.GameEndScoring(0, 0);

  const SkatScoreEntry e = Last();
  EXPECT_EQ(e.declarationWord, kDeclareKreuz);
  EXPECT_EQ(e.values[1], -288);
  EXPECT_EQ(e.scoredSeat, 1);
  EXPECT_EQ(e.won, 0);
  EXPECT_EQ(e.marks, kMarkKontraSeat2 | kMarkRe);
  EXPECT_EQ(e.playerCodes[1], 29);
  EXPECT_EQ(table.lastRecordedValue, -288);
  EXPECT_EQ(table.LastEntryResult(), -288);
  EXPECT_FALSE(table.LastEntryWon());
  const SkatGameRecord& r = *table.record;
  EXPECT_EQ(r.matadors, 2);
  EXPECT_EQ(r.withTopJack, 1);
  EXPECT_EQ(r.firstCardPlace, 0);  // the target was not reached
  EXPECT_EQ(r.schneider, 0);
  EXPECT_EQ(table.GameValueOfRecord(), 36);

  // The human defended and won.
  const SkatStatistics s = ReadSkatStatistics(session);
  EXPECT_EQ(s.games, 1);
  EXPECT_EQ(s.gamesWon, 1);
  EXPECT_EQ(s.declarerGames, 0);
  EXPECT_EQ(session.ownScoreTotal, 144);

  // A second close of the same deal books nothing.
  table.GameEndScoring(0, 0);
  EXPECT_EQ(Header().entryCount, 1);
}

TEST_F(SkatGameEndTest, AGrandHandWorth264IsScoredByItsValue) {
  // Grand Hand Schneider and Schwarz announced with 4: 10 levels, schneidered 11: 264, lost -528, halved.
  session.skatGrandOuvertValue = 36;
  Declared(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz, 0, 18,
           "XB PB HB KB XA XT PA PT HA K7 / K8 H7", 25, 95);
  // Valued before it is booked (as the early end does): the value itself, though its byte reads as 360.
  table.ComputeGameResult(0, 0);
  EXPECT_EQ(table.GameValueOfRecord(), 264);
  EXPECT_EQ(table.DecodeBidByte(table.record->work.bidLimit), 360);
  table.GameEndScoring(0, 0);
  EXPECT_EQ(Last().values[0], -264);
  EXPECT_EQ(table.GameValueOfRecord(), 264);
  EXPECT_EQ(table.record->work.gameLevel, 11);
}

TEST_F(SkatGameEndTest, GrandOuvertValuesNoBidByteHoldsAreScoredByTheirValue) {
  // Grand Ouvert with 4: 10 levels, schneidered 11, lost and halved for Hand. 330 and 396 have no byte of
  // their own: the byte reads as the top value of the setting.
  struct Row {
    std::int16_t grandOuvertValue, value, byteReads;
  };
  const Row rows[] = {{30, 330, 300}, {36, 396, 360}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    session.skatGrandOuvertValue = r.grandOuvertValue;
    Declared(kDeclareGrand | kDeclareHand | kDeclareSchneider | kDeclareSchwarz | kDeclareOuvert, 0, 18,
             "XB PB HB KB XA XT PA PT HA HT / KA KT", 25, 95);
    table.ComputeGameResult(0, 0);
    EXPECT_EQ(table.GameValueOfRecord(), r.value);
    EXPECT_EQ(table.DecodeBidByte(table.record->work.bidLimit), r.byteReads);
    table.GameEndScoring(0, 0);
    EXPECT_EQ(Last().values[0], -r.value);
    EXPECT_EQ(table.GameValueOfRecord(), r.value);
  }
}

TEST_F(SkatGameEndTest, AnOverbidGameShowsItsSteps) {
  Declared(kDeclareKreuz, 0, 30, "XB XA XT X9 HA HT PA K7 K8 H7 / P7 P8", 70, 50);
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.overbidSteps, 1);
  EXPECT_EQ(Last().values[0], -72);
  EXPECT_EQ(table.record->firstCardPlace, 1);  // won in points, lost by the bid
}

TEST_F(SkatGameEndTest, BockRoundsCountDownAndStart) {
  session.bockFlags = kBockKontraLost;
  session.bockGames = 3;
  table.bockGamesLeft = 1;
  Declared(kDeclareKreuz, 1, 36, kKreuzWith2, 45, 75);
  table.kontraSaid = 1;
  table.kontraSeat = 0;
  table.GameEndScoring(0, 0);
  // The last Bock game doubles once more (-72 x 2 x 2), then a lost game with Kontra starts a new round.
  EXPECT_EQ(Last().values[1], -288);
  EXPECT_EQ(Last().marks, kMarkKontraSeat0 | kMarkBock);
  EXPECT_EQ(table.bockGamesLeft, 3);
}

TEST_F(SkatGameEndTest, AKontraWhoseSeatIsNotKnownIsMarkedOnTheFirstDefender) {
  struct Row {
    std::int16_t declarer, kontraSeat, markedSeat;
  };
  // -1: a relayed Kontra that did not say who gave it.
  const Row rows[] = {{0, -1, 1}, {1, -1, 2}, {2, -1, 0}, {0, 2, 2}, {2, 5, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "declarer " << row.declarer << ", Kontra seat " << row.kontraSeat);
    Declared(kDeclareKreuz, row.declarer, 36, kKreuzWith2, 75, 45);
    table.kontraSaid = 1;
    table.kontraSeat = row.kontraSeat;
    table.GameEndScoring(0, 0);
    const SkatScoreEntry e = Last();
    EXPECT_EQ(e.marks, kMarkKontraSeat0 << row.markedSeat);
    EXPECT_EQ(e.values[row.declarer], 72);  // Kreuz with 2 won, doubled
  }
}

TEST_F(SkatGameEndTest, StyleClassesFollowTheScoreAndTheBockRound) {
  // Seat 1 (code 6) leads by far, seat 2 (code 1) plays boldly only in Bock rounds.
  table.playerCode[1] = 6;
  table.playerCode[2] = 1;
  table.styleClass[2] = 2;
  Declared(kDeclareKreuz, 1, 18, kKreuzWith2, 120, 0, false);  // seat 1: 3 + Schneider + Schwarz = 60
  table.GameEndScoring(0, 0);
  EXPECT_EQ(Last().values[1], 60);
  EXPECT_EQ(table.styleClass[1], 2);  // e = 60 - 0: between -120 and 70
  EXPECT_EQ(table.styleClass[2], 1);

  table.gameScored = 0;
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.styleClass[1], 1);  // e = 120: ahead
  for (int game = 0; game < 3; ++game) {
    table.gameScored = 0;
    table.GameEndScoring(0, 0);
  }
  EXPECT_EQ(Header().sums[1], 300);
  EXPECT_EQ(table.styleClass[1], 2);  // e = 300: far ahead
}

TEST_F(SkatGameEndTest, RamschChargesTiedLosersAndLeavesTheLoserAsDeclarer) {
  Ramsch(45, 45, 20);
  table.GameEndScoring(0, 0);
  SkatScoreEntry e = Last();
  EXPECT_EQ(e.values[0], -55);
  EXPECT_EQ(e.values[1], -55);
  EXPECT_EQ(e.scoredSeat, 1);
  EXPECT_EQ(table.record->declarer, 1);
  EXPECT_EQ(Header().lostGames[0], 1);
  EXPECT_EQ(Header().lostGames[1], 1);

  session.skatPointsAsLoss = 1;
  Ramsch(50, 40, 20);
  table.GameEndScoring(0, 0);
  e = Last();
  EXPECT_EQ(e.values[0], -50);
  EXPECT_EQ(e.values[1], -40);
  EXPECT_EQ(e.values[2], -20);
  EXPECT_EQ(table.record->declarer, kNoDeclarer);
}

TEST_F(SkatGameEndTest, AGameGivenUpBeforeItsDeclaration) {
  // A Hand game given up at 40 (Kreuz with 2, Hand: 4 levels; Herz at 40 reaches the bid): -80, halved.
  Declared(0, 0, 40, kKreuzWith2, 0, 0);
  table.gameUnderWay = 0;
  table.record->handGame = 1;
  table.record->gameClass = kSkatClassNone;
  table.GameEndScoring(1, 0);
  EXPECT_EQ(table.declarationWord, kDeclareHand);
  EXPECT_EQ(Last().values[0], -40);
  EXPECT_EQ(Last().declarationWord, kDeclareHand);
  EXPECT_EQ(table.record->work.gameLevel, 4);
  EXPECT_EQ(table.record->matadors, 2);
}

TEST_F(SkatGameEndTest, APassedDealIsNobodysGame) {
  session.gameEndMode = kGameEndBierlachs;
  table.declarationWord = kDeclareAllPassed;
  table.record->declarer = 0;
  table.RecordGameResult(0, 0, 0);
  EXPECT_EQ(Header().entryCount, 1);
  EXPECT_EQ(Last().declarationWord, kDeclareAllPassed);
  EXPECT_EQ(Header().lostGames[0], 0);
  EXPECT_EQ(Header().ratedSums[0], 0);
  EXPECT_EQ(ReadSkatStatistics(session).games, 0);
  EXPECT_EQ(ReadSkatStatistics(session).declarerGamesWon, 0);
}

TEST_F(SkatGameEndTest, AGameWhoseEntryCannotBeStoredBooksNothing) {
  Ramsch(50, 40, 20);
  table.GameEndScoring(0, 0);  // the first entry fits the new list
  const SkatScoreHeader before = Header();
  // A tie of two losers: its first seat's entry cannot be stored, and the second seat must not land in
  // the game before.
  TestServices().failAllocationsAfter = 0;
  Ramsch(45, 45, 20);
  table.GameEndScoring(0, 0);
  TestServices().failAllocationsAfter = -1;
  const SkatScoreHeader after = Header();
  EXPECT_EQ(after.entryCount, 1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(after.sums[s], before.sums[s]);
    EXPECT_EQ(after.ratedSums[s], before.ratedSums[s]);
    EXPECT_EQ(after.lostGames[s], before.lostGames[s]);
  }
  EXPECT_EQ(Last().values[0], -60);
  EXPECT_EQ(Last().values[1], 0);
}

TEST_F(SkatGameEndTest, TakingTheLastGameBackRestoresTheSums) {
  Declared(kDeclareKreuz, 0, 36, kKreuzWith2, 75, 45);
  table.GameEndScoring(0, 0);
  const SkatScoreHeader before = Header();
  Ramsch(45, 45, 20);
  table.GameEndScoring(0, 0);
  table.RemoveLastScoreEntry();
  const SkatScoreHeader after = Header();
  EXPECT_EQ(after.entryCount, 1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(after.sums[s], before.sums[s]);
    EXPECT_EQ(after.ratedSums[s], before.ratedSums[s]);
    EXPECT_EQ(after.wonGames[s], before.wonGames[s]);
    EXPECT_EQ(after.lostGames[s], before.lostGames[s]);
  }
}

TEST_F(SkatGameEndTest, TricksCountForTheHuman) {
  Declared(kDeclareKreuz, 0, 36, kKreuzWith2, 0, 0);
  table.NoteTrickStatisticsStart();
  table.record->cardPoints[0] = 21;
  table.CountTrickInStatistics(0);
  table.NoteTrickStatisticsStart();
  table.record->cardPoints[1] = 14;
  table.CountTrickInStatistics(2);  // a defender's trick: nothing for the declaring human
  const SkatStatistics s = ReadSkatStatistics(session);
  EXPECT_EQ(s.taken.declarerTricks, 1);
  EXPECT_EQ(s.taken.declarerPoints, 21);
  EXPECT_EQ(s.taken.partnerTricks, 0);

  session.ownStatistics = 0;
  table.NoteTrickStatisticsStart();
  table.CountTrickInStatistics(0);
  EXPECT_EQ(ReadSkatStatistics(session).taken.declarerTricks, 1);
}

TEST_F(SkatGameEndTest, AnAllPassedDealIsNobodysGameAndMovesNoMoney) {
  session.playMode = 2;
  session.performanceRating = 1;
  session.moneyTenths = 1000;  // 100.00
  session.moneyCents = 0;
  StakePerPoint = 10;
  table.AllPassed();
  EXPECT_TRUE(table.SettleGameMoney(0, 0));
  EXPECT_EQ(session.moneyTenths, 1000);
  EXPECT_EQ(session.moneyCents, 0);
}

TEST_F(SkatGameEndTest, MoneyOfTheStoryMode) {
  session.playMode = 2;
  session.moneyTenths = 100;  // 10.00
  session.moneyCents = 0;
  StakePerPoint = 10;
  // The human declares and loses Kreuz with 2 (-72): he pays 72 x 10 cents to each opponent.
  Declared(kDeclareKreuz, 0, 36, kKreuzWith2, 45, 75);
  table.GameEndScoring(0, 0);
  EXPECT_FALSE(table.SettleGameMoney(0, 0));  // 14.40 from 10.00: the money is gone
  EXPECT_EQ(session.moneyTenths, 100 - 144);

  // Leaving a pub room during the deal costs a game lost at -200 for seat 0, the list untouched.
  session.moneyTenths = 1000;
  EXPECT_TRUE(table.SettleRoomGameEnd(0, 1, 3, 0));
  EXPECT_EQ(session.moneyTenths, 1000 - 400);
  EXPECT_EQ(Header().entryCount, 1);
  EXPECT_TRUE(table.SettleRoomGameEnd(0, 1, 1, 0));  // not a pub room
  EXPECT_EQ(session.moneyTenths, 600);

  // Outside money games the winner of a finished league series gets the prize.
  session.gameEndMode = 8;
  session.sessionMode = kLeague;
  table.SetResultMark(1);
  EXPECT_TRUE(table.SettleGameMoney(0, 250));
  EXPECT_EQ(session.moneyTenths, 625);
  table.SetResultMark(2);
  EXPECT_TRUE(table.SettleGameMoney(0, 250));
  EXPECT_EQ(session.moneyTenths, 625);

  // At a plain table nothing is settled.
  session.playMode = 1;
  session.gameEndMode = 1;
  session.sessionMode = kPlainTable;
  EXPECT_TRUE(table.SettleGameMoney(0, 0));
  EXPECT_EQ(session.moneyTenths, 625);
}

}  // namespace
