// The end of a Schafkopf game at the table: the score entry and its booking, Ramsch and Leaster item by
// item, the Stock in the entry and the totals, a deal dealt again, fixed partners at 60 all, Bock, and
// taking the entries back.
#include <string>

#include "games/schaf/schaf_game_file.h"
#include "games/schaf/tests/schaf_table_fixture.h"
#include "tests/support/temporary_game_file.h"

namespace {

constexpr std::string_view kGameEndHands[4] = {"XD XB HA HT HK H9 P7 K8", "PD PB H8 H7 PA PK KA KT",
                                        "HD HB KD KB XA XT XK P9", "X7 X8 X9 P8 PT K7 K9 KK"};

class SchafGameEndTest : public SchafTableTest {
 protected:
  void DealHands() { Deal({kGameEndHands[0], kGameEndHands[1], kGameEndHands[2], kGameEndHands[3]}, 3, true); }
  FourPlayerScoreHeader Header() const { return ScoreListHeader(table.scoreList); }
  // Ramsch (or Leaster) settled from four passes.
  void AllPassed(std::int16_t mode) {
    rules.allPassMode = mode;
    DealHands();
    Answers(1, 1, 1, 1);
    ASSERT_TRUE(table.SettleGame());
  }
  void Rufspiel() { SettleRufspielOfSeat0({kGameEndHands[0], kGameEndHands[1], kGameEndHands[2], kGameEndHands[3]}); }
  static int Sum(const std::int16_t (&values)[4]) { return values[0] + values[1] + values[2] + values[3]; }
};

// Ramsch with the Stock: the loser pays three Ramsch tariffs, the Jungfrau seat is paid by it, and the
// pot item is booked once, by the Stock: every seat pays the Rufspiel tariff into the pot.
TEST_F(SchafGameEndTest, RamschItemByItemWithTheStockBookedOnce) {
  rules.withStock = 1;
  AllPassed(2);
  Finish({60, 40, 20, 0}, {true, true, true, false});
  table.GameEndScoring(0, 0);
  const FourPlayerScoreEntry entry = LastEntry();
  // Ramsch lost -60: the loser -60, the others +20 each; the Jungfrau -40 to the loser, +40 to seat 3;
  // then the Stock -10 each.
  const std::int16_t expected[4] = {-110, 10, 10, 50};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(entry.seatValues[s], expected[s]) << s;
  EXPECT_EQ(Sum(entry.seatValues), -40);
  const FourPlayerScoreHeader header = Header();
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(header.totals[s], expected[s]) << s;
    EXPECT_EQ(header.wins[s] + header.losses[s], 0) << "Ramsch counts no wins or losses";
  }
  EXPECT_EQ(Engine().state.pot, 1);

  // Taken back: the header as before.
  table.RemoveLastScoreEntry();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Header().totals[s], 0);
}

// A Ramsch with a single Jungfrau books its item to the loser and that seat only; two Jungfrau seats are
// paid one item each.
TEST_F(SchafGameEndTest, JungfrauSeatsArePaidByTheLoser) {
  AllPassed(2);
  Finish({80, 40, 0, 0}, {true, true, false, false});
  table.GameEndScoring(0, 0);
  const FourPlayerScoreEntry entry = LastEntry();
  // Ramsch lost -60 (the others +20), two Jungfrau items of -40 each: seats 2 and 3 +40.
  const std::int16_t expected[4] = {-140, 20, 60, 60};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(entry.seatValues[s], expected[s]) << s;
}

TEST_F(SchafGameEndTest, ADealDealtAgainBooksNothingButTheStock) {
  rules.allPassMode = 0;
  DealHands();
  Answers(1, 1, 1, 1);
  ASSERT_FALSE(table.SettleGame());
  table.GameEndScoring(0, 0);
  EXPECT_EQ(ScoreListEntries(table.scoreList), 0);

  rules.withStock = 1;
  DealHands();
  Answers(1, 1, 1, 1);
  ASSERT_FALSE(table.SettleGame());
  table.GameEndScoring(0, 0);
  ASSERT_EQ(ScoreListEntries(table.scoreList), 1);
  const FourPlayerScoreEntry entry = LastEntry();
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(entry.seatValues[s], -10) << s;
    EXPECT_EQ(Header().wins[s] + Header().losses[s], 0);
  }
  EXPECT_EQ(Engine().state.pot, 1);
}

// The pot a Rufspiel takes goes to the caller's seat value, which the money reads.
TEST_F(SchafGameEndTest, ThePotFollowsTheCallerIntoTheEntry) {
  Rufspiel();
  Engine().ValuePotAtTariff(1);
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  const FourPlayerScoreEntry entry = LastEntry();
  const std::int16_t expected[4] = {50, 10, -10, -10};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(entry.seatValues[s], expected[s]) << s;
  EXPECT_EQ(table.LastEntryResult(), 50);
  EXPECT_EQ(Header().totals[0], 50);
  EXPECT_EQ(Header().wins[0], 1);
  EXPECT_EQ(Header().losses[2], 1);
  EXPECT_EQ(Engine().state.pot, 0);
}

// "Stock": the seat puts a stake into the pot when the game is booked and pays its worth, four Rufspiel
// tariffs; the next won Rufspiel takes the pot. The seats' values and the pot's worth balance in each game.
TEST_F(SchafGameEndTest, TheStockAnswerPaysTheStakeThePotTakesIn) {
  rules.withStock = 1;
  rules.allPassMode = 2;
  DealHands();
  table.SetAnswer(1, kSchafPasses);
  table.SetAnswer(3, kSchafPasses);
  table.SetAnswer(3, kSchafNo);
  EXPECT_EQ(table.answers[3], kSchafNo);
  EXPECT_EQ(Engine().state.pot, 0) << "the stake goes in with the game";
  table.SetAnswer(0, kSchafPasses);
  table.SetAnswer(2, kSchafPasses);
  ASSERT_TRUE(table.SettleGame());
  Finish({60, 40, 20, 0}, {true, true, true, false});
  table.GameEndScoring(0, 0);
  // The Ramsch as before (seat 3 the Jungfrau), every seat's tariff into the pot, and seat 3's stake.
  const std::int16_t ramsch[4] = {-110, 10, 10, 50 - 40};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(LastEntry().seatValues[s], ramsch[s]) << s;
  EXPECT_EQ(Engine().state.pot, 2);
  EXPECT_EQ(Sum(LastEntry().seatValues), -2 * 40);

  Rufspiel();
  EXPECT_EQ(Engine().state.pot, 2) << "a new deal keeps the pot";
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.scoreRecord.stockSeat, 0);
  EXPECT_EQ(table.scoreRecord.stockAmount, 80);
  const std::int16_t taken[4] = {90, 10, -10, -10};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(LastEntry().seatValues[s], taken[s]) << s;
  EXPECT_EQ(Engine().state.pot, 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Header().totals[s], ramsch[s] + taken[s]) << s;
}

// "Altes Spiel noch einmal" takes the last entry back and the pot with it; after a deal dealt again, which
// booked nothing, the entry before it stays, and so does the pot.
TEST_F(SchafGameEndTest, TakingTheEntryBackPutsThePotBack) {
  Rufspiel();
  Engine().ValuePotAtTariff(3);
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  ASSERT_EQ(Engine().state.pot, 0);
  table.StartNewGame(true);
  table.RemoveLastScoreEntry();
  EXPECT_EQ(ScoreListEntries(table.scoreList), 0);
  EXPECT_EQ(Engine().state.pot, 3);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Header().totals[s], 0);

  // The game again, lost this time: the pot doubles; then a deal nobody plays is dealt again.
  Rufspiel();
  Finish({20, 20, 30, 50}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  ASSERT_EQ(Engine().state.pot, 6);
  rules.allPassMode = 0;
  DealHands();
  Answers(1, 1, 1, 1);
  ASSERT_FALSE(table.SettleGame());
  table.GameEndScoring(0, 0);
  table.StartNewGame(true);
  table.RemoveLastScoreEntry();
  EXPECT_EQ(ScoreListEntries(table.scoreList), 1) << "the lost Rufspiel's entry stays";
  EXPECT_EQ(Engine().state.pot, 6);
}

// Two stakes paid in at a "Grundwert:" of 10 (two deals nobody played, with the Stock): the seats paid 80.
// The tariff then goes up to 990: the pot still holds 80, and the won Rufspiel that takes it gets 80, not
// the 7,920 two stakes would be worth now. The totals and the pot's money add up to nothing throughout.
class SchafPotWorthTest : public SchafGameEndTest {
 protected:
  void StakesAtTen() {
    rules.withStock = 1;
    rules.allPassMode = 0;
    rules.tariffs[0] = 10;
    for (int deal = 0; deal < 2; ++deal) {
      DealHands();
      Answers(1, 1, 1, 1);
      ASSERT_FALSE(table.SettleGame());
      table.GameEndScoring(0, 0);
    }
    ASSERT_EQ(Engine().state.pot, 2);
    ASSERT_EQ(Engine().state.potMoney, 80);
    ASSERT_EQ(TotalsAndPot(), 0);
  }
  // The caller's side (seats 0 and 1) wins the Rufspiel and takes the pot.
  void WonRufspiel() {
    Rufspiel();
    Finish({50, 20, 30, 20}, {true, true, true, true});
    table.GameEndScoring(0, 0);
  }
  int TotalsAndPot() const {
    const FourPlayerScoreHeader header = ScoreListHeader(table.scoreList);
    return header.totals[0] + header.totals[1] + header.totals[2] + header.totals[3] + table.Schaf()->state.potMoney;
  }
  void TheRufspielTakesWhatWasPaidIn() {
    EXPECT_EQ(table.scoreRecord.stockAmount, 80);
    EXPECT_EQ(Engine().state.pot, 0);
    EXPECT_EQ(Engine().state.potMoney, 0);
    EXPECT_EQ(TotalsAndPot(), 0);
    const std::int32_t expected[4] = {-20 + 990 + 80, -20 + 990, -20 - 990, -20 - 990};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Header().totals[s], expected[s]) << s;
  }
  // Saved at the next deal, as the table saves between games.
  void Save() {
    DealHands();
    ASSERT_TRUE(file_.Write([this](GameFileWriter& out) { WriteSchafBlock(out, table, nullptr); }));
  }
  void Open() {
    SchafBlockRead read;
    std::string fault;
    ASSERT_TRUE(file_.Read([&read](GameFileReader& in) { return ReadSchafBlock(in, read); }, fault)) << fault;
    TakeSchafBlock(read, table);
  }

  TemporaryGameFile file_;
};

TEST_F(SchafPotWorthTest, ARaisedTariffLeavesThePotsMoneyAsItWasPaidIn) {
  StakesAtTen();
  rules.tariffs[0] = 990;
  EXPECT_EQ(TotalsAndPot(), 0);
  WonRufspiel();
  TheRufspielTakesWhatWasPaidIn();
}

// "Altes Spiel noch einmal" puts the pot's money back with its stakes.
TEST_F(SchafPotWorthTest, TakingTheRufspielBackPutsTheMoneyBack) {
  StakesAtTen();
  rules.tariffs[0] = 990;
  WonRufspiel();
  table.StartNewGame(true);
  table.RemoveLastScoreEntry();
  EXPECT_EQ(Engine().state.pot, 2);
  EXPECT_EQ(Engine().state.potMoney, 80);
  EXPECT_EQ(TotalsAndPot(), 0);
}

// The file keeps the pot's money: saved at the raised tariff and opened into a table whose pot was emptied
// meanwhile, the pot holds the 80 again.
TEST_F(SchafPotWorthTest, TheGameFileKeepsThePotsMoney) {
  StakesAtTen();
  rules.tariffs[0] = 990;
  Save();
  Engine().ValuePotAtTariff(0);
  Open();
  EXPECT_EQ(rules.tariffs[0], 990);
  EXPECT_EQ(Engine().state.pot, 2);
  EXPECT_EQ(Engine().state.potMoney, 80);
  WonRufspiel();
  TheRufspielTakesWhatWasPaidIn();
}

// A file written before the pot kept its money holds zeros where the money now stands: its pot is worth its
// stakes at the file's tariff, as it was when that file was written, and keeps that worth from then on.
TEST_F(SchafPotWorthTest, AnOlderFileValuesItsPotAtItsTariff) {
  StakesAtTen();
  rules.tariffs[0] = 990;
  SchafLevelState& state = Engine().state;
  state.potMoney = 0;
  state.potMoneyBeforeGameEnd = 0;
  state.potMoneyKept = 0;
  Save();
  Engine().ValuePotAtTariff(0);
  Open();
  EXPECT_EQ(state.pot, 2);
  EXPECT_EQ(state.potMoney, 2 * 4 * 990);
  EXPECT_EQ(state.potMoneyKept, 1);
  // The entry it booked last (the second deal dealt again, one stake) is taken back with its stake.
  table.StartNewGame(true);
  table.RemoveLastScoreEntry();
  EXPECT_EQ(state.pot, 1);
  EXPECT_EQ(state.potMoney, 4 * 990);
  rules.tariffs[0] = 10;
  Rufspiel();
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.scoreRecord.stockAmount, 4 * 990);
}

TEST_F(SchafGameEndTest, FixedPartnersAtSixtyAllScoreNothing) {
  rules.partnershipMode = 0;
  DealHands();
  table.BiddingStep(0);
  ASSERT_TRUE(table.SettleGame());
  Finish({30, 30, 30, 30}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  const FourPlayerScoreEntry entry = LastEntry();
  EXPECT_EQ(table.scoreRecord.value, 0);
  EXPECT_EQ(entry.winners[0], -1);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(entry.seatValues[s], 0);
    EXPECT_EQ(Header().wins[s] + Header().losses[s], 0) << "nobody won";
  }
}

TEST_F(SchafGameEndTest, ABockGameCountsTwice) {
  rules.bockGames = 2;
  Rufspiel();
  table.bockGamesLeft = 1;
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.scoreRecord.value, 20);
  EXPECT_EQ(table.scoreRecord.items[table.scoreRecord.count - 1].kind, kSchafItemBock);
  EXPECT_EQ(LastEntry().seatValues[0], 20);
  EXPECT_EQ(table.bockGamesLeft, 0);

  // In Ramsch every seat's value doubles.
  AllPassed(2);
  table.bockGamesLeft = 1;
  Finish({80, 40, 0, 0}, {true, true, false, false});
  table.GameEndScoring(0, 0);
  const std::int16_t expected[4] = {-280, 40, 120, 120};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(LastEntry().seatValues[s], expected[s]) << s;
}

// A solo of a seat that led moves the dealer back; taking it back moves the dealer on and forgets the
// solo.
TEST_F(SchafGameEndTest, TheSoloistsLeadAndTakingTheGameBack) {
  DealHands();
  Engine().image.seats[2].SetKind(GameKindRecord{kKaro, kKindSuitSolo | kKindSoloistLeads});
  Engine().image.seats[2].row[kRowChoiceMade] = 1;
  Answers(1, 1, 2, 1);
  ASSERT_TRUE(table.SettleGame());
  EXPECT_EQ(table.solosPlayed[2], 1);
  Finish({10, 10, 90, 10}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.dealer, 2);
  const FourPlayerScoreEntry entry = LastEntry();
  EXPECT_EQ(entry.seatValues[2], 150);
  EXPECT_EQ(Sum(entry.seatValues), 0);
  table.RemoveLastScoreEntry();
  table.UndoGameEnd(0, true);
  EXPECT_EQ(table.dealer, 3);
  EXPECT_EQ(table.solosPlayed[2], 0);
  EXPECT_EQ(Header().wins[2] + Header().losses[2], 0);
}

// The human's statistics are the Schafkopf record's: a won Rufspiel of the caller's side with its pot.
TEST_F(SchafGameEndTest, TheHumansGamesCountInTheSchafkopfStatistics) {
  session.ownStatistics = 1;
  Rufspiel();
  Engine().ValuePotAtTariff(1);
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);
  EXPECT_EQ(rules.statistics.games, 1);
  EXPECT_EQ(rules.statistics.gamesWon, 1);
  EXPECT_EQ(rules.statistics.rePartyGames, 1);
  EXPECT_EQ(rules.totalPoints, 50);
  EXPECT_EQ(doko.statistics.games, 0);
}

}  // namespace
