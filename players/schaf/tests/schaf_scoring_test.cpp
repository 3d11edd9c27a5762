// The money of a finished game: each case sets the end of a game (the parties, their points and tricks,
// the doublings, the Laufende, the pot) and reads the score record's items, total and winners.
#include <string>

#include "players/schaf/tests/schaf_fixture.h"

class SchafScoringTest : public SchafTest {
 protected:
  // A game of the caller (seat 0) with seat 2, or of seat 0 alone; the points of the caller's side, the
  // seats that took no trick.
  void End(std::int32_t kind, int sidePoints, std::initializer_list<int> withoutTrick = {}, bool alone = false) {
    engine.image.gameKind = GameKindRecord{kHerz, kind};
    EnginePlayState& play = engine.image.play;
    play.firstTeam[0] = 0;
    play.firstTeam[1] = alone ? -1 : 2;
    const int others[3] = {alone ? 2 : 1, alone ? 1 : 3, alone ? 3 : -1};
    for (int i = 0; i < 3; ++i) play.secondTeam[i] = static_cast<std::int16_t>(others[i]);
    for (int s = 0; s < 4; ++s) {
      play.pointsTaken[s] = 0;
      play.tricksWon[s] = 1;
      engine.image.seats[s].row[kRowOwnParty] = s == 0 || (!alone && s == 2) ? 1 : 0;
    }
    play.pointsTaken[0] = static_cast<std::int16_t>(sidePoints);
    play.pointsTaken[1] = static_cast<std::int16_t>(120 - sidePoints);
    for (int s : withoutTrick) play.tricksWon[s] = 0;
  }
  void Announce(int seat, std::int16_t level) {
    AnnouncementList& list = engine.image.announcements;
    list.entries[list.count++] = AnnouncementEntry{level, static_cast<std::int16_t>(seat), 1, 2, 1};
  }
  // "kind:value ..." of the items, then "= total" and the winners.
  std::string Score() {
    GameScoreRecord record;
    engine.ScoreGame(record);
    std::string text;
    for (int i = 0; i < record.count; ++i)
      text += std::to_string(record.items[i].kind) + ":" + std::to_string(record.items[i].value) + " ";
    text += "= " + std::to_string(record.value) + " /";
    for (std::int16_t seat : record.winners) text += " " + std::to_string(seat);
    return text;
  }
};

TEST_F(SchafScoringTest, PartnershipGames) {
  struct Row {
    const char* what;
    std::int16_t mode;
    int points;
    std::initializer_list<int> withoutTrick;
    const char* score;
  };
  const Row rows[] = {
      {"61 wins", 2, 61, {}, "0:10 = 10 / 0 2 -1"},
      {"60 loses", 2, 60, {}, "0:10 = 10 / 1 3 -1"},
      {"fixed partners at 60 all: nobody wins", 0, 60, {}, "0:0 = 0 / -1 -1 -1"},
      {"90 is no Schneider", 2, 90, {}, "0:10 = 10 / 0 2 -1"},
      {"91 is Schneider", 2, 91, {}, "0:10 4:10 = 20 / 0 2 -1"},
      {"30 loses Schneider", 2, 30, {}, "0:10 4:10 = 20 / 1 3 -1"},
      {"120 with a trick of the others is no Schwarz", 2, 120, {}, "0:10 4:10 = 20 / 0 2 -1"},
      {"120 and no trick of the others", 2, 120, {1, 3}, "0:10 4:10 5:10 = 30 / 0 2 -1"},
  };
  for (const Row& row : rows) {
    rules.partnershipMode = row.mode;
    NewDeal();
    End(kKindRufspiel, row.points, row.withoutTrick);
    EXPECT_EQ(Score(), row.score) << row.what;
  }
}

TEST_F(SchafScoringTest, DoublingsDoubleTheSumBeforeThem) {
  End(kKindRufspiel, 70);
  Announce(1, kLevelKontra);
  Announce(0, kLevelRe);
  EXPECT_EQ(Score(), "0:10 7:10 6:20 = 40 / 0 2 -1");
  Announce(3, kLevelSupra);
  Announce(2, kLevelResupra);
  EXPECT_EQ(Score(), "0:10 7:10 6:20 14:40 15:80 = 160 / 0 2 -1");
}

TEST_F(SchafScoringTest, LaufendeByTheirMinimums) {
  // With Laufende the special points are scored too (none here).
  rules.withRunners = 1;
  const struct {
    const char* what;
    std::int32_t kind;
    bool alone;
    std::int16_t laufende;
    const char* score;
  } rows[] = {
      {"three in a Rufspiel", kKindRufspiel, false, 3, "0:10 8:30 16:0 = 40 / 0 2 -1"},
      {"two in a Rufspiel are too few", kKindRufspiel, false, 2, "0:10 16:0 = 10 / 0 2 -1"},
      {"three against a Rufspiel pay the winners", kKindRufspiel, false, -3, "0:10 8:30 16:0 = 40 / 0 2 -1"},
      {"two in a solo", kKindBubenSolo, true, 2, "0:50 8:20 = 70 / 0 -1 -1"},
      {"a Tout counts them all, none as well", kKindSuitSolo | kKindTout, true, 0, "0:50 8:0 1:50 = 100 / 0 -1 -1"},
      {"a lost Tout without two pays no Laufende to its soloist", kKindSuitSolo | kKindTout, true, -2,
       "0:50 8:20 1:70 = 140 / 2 1 3"},
  };
  for (const auto& row : rows) {
    NewDeal();
    End(row.kind, row.kind & kKindTout ? 120 : 70, {}, row.alone);
    if ((row.kind & kKindTout) != 0 && row.laufende < 0) engine.image.play.tricksWon[1] = 1;
    if ((row.kind & kKindTout) != 0 && row.laufende >= 0)
      for (int s = 1; s < 4; ++s) engine.image.play.tricksWon[s] = 0;
    engine.state.laufende = row.laufende;
    EXPECT_EQ(Score(), row.score) << row.what;
  }
}

TEST_F(SchafScoringTest, SieTriplesItsValue) {
  End(kKindSie, 120, {1, 2, 3}, true);
  EXPECT_EQ(Score(), "0:50 2:150 = 200 / 0 -1 -1");
}

TEST_F(SchafScoringTest, BettelnIsWonWithoutATrick) {
  End(kKindBetteln, 0, {0}, true);
  EXPECT_EQ(Score(), "0:30 = 30 / 0 -1 -1");
  End(kKindBetteln, 10, {}, true);
  EXPECT_EQ(Score(), "0:30 = 30 / 2 1 3");
}

TEST_F(SchafScoringTest, TheStockFillsInRamschAndEmptiesWithARufspiel) {
  rules.withStock = 1;
  rules.allPassMode = 2;
  NewDeal();
  End(kKindAllPassed | kKindRufspiel, 50);
  // Seat 3 took no trick: a Jungfrau; seat 1 took the most points and loses.
  engine.image.play.tricksWon[3] = 0;
  EXPECT_EQ(Score(), "521:-10 12:-60 11:-40 = -100 / 1 3 -1");
  EXPECT_EQ(engine.state.pot, 1);
  EXPECT_EQ(engine.state.potMoney, 40);
  // A won Rufspiel takes the pot: four base tariffs per unit, outside the total.
  End(kKindRufspiel, 80);
  EXPECT_EQ(Score(), "0:10 9:40 = 10 / 0 2 -1");
  EXPECT_EQ(engine.state.pot, 0);
  engine.ValuePotAtTariff(1);
  End(kKindRufspiel, 40);
  EXPECT_EQ(Score(), "0:10 9:-40 = 10 / 1 3 -1");
  EXPECT_EQ(engine.state.pot, 2);
}

// At the highest tariff a stake is worth 3,996 and the pot holds four (their worth fits one item): a lost
// Rufspiel pays in only the stakes that still fit, a won one takes what fits and leaves the rest, and a
// Ramsch with a full pot puts nothing in and books no stake. The pot moves by exactly what is paid.
TEST_F(SchafScoringTest, AFullPotMovesOnlyWhatItsItemHolds) {
  for (std::int16_t& tariff : rules.tariffs) tariff = 999;
  rules.withStock = 1;
  engine.ValuePotAtTariff(3);
  ASSERT_TRUE(engine.PotTakesStake());
  engine.ValuePotAtTariff(4);
  ASSERT_FALSE(engine.PotTakesStake()) << "four stakes of 3,996 fill an item";
  const struct {
    const char* what;
    std::int16_t pot;
    int sidePoints;
    const char* score;
    std::int16_t potAfter;
    std::int32_t moneyAfter;
  } rows[] = {
      {"lost, doubling to four", 2, 40, "0:999 9:-7992 = 999 / 1 3 -1", 4, 15984},
      {"lost, one stake fits", 3, 40, "0:999 9:-3996 = 999 / 1 3 -1", 4, 15984},
      {"lost, full", 4, 40, "0:999 = 999 / 1 3 -1", 4, 15984},
      {"won, all four", 4, 80, "0:999 9:15984 = 999 / 0 2 -1", 0, 0},
      {"won, more than fits", 6, 80, "0:999 9:15984 = 999 / 0 2 -1", 2, 7992},
  };
  for (const auto& row : rows) {
    End(kKindRufspiel, row.sidePoints);
    engine.ValuePotAtTariff(row.pot);
    EXPECT_EQ(Score(), row.score) << row.what;
    EXPECT_EQ(engine.state.pot, row.potAfter) << row.what;
    EXPECT_EQ(engine.state.potMoney, row.moneyAfter) << row.what;
  }
  // Six stakes paid in at a tariff of 10 are worth 240 however high the tariff is now: all of it fits.
  End(kKindRufspiel, 80);
  engine.state.pot = 6;
  engine.state.potMoney = 240;
  EXPECT_EQ(Score(), "0:999 9:240 = 999 / 0 2 -1");
  EXPECT_EQ(engine.state.pot, 0);
  EXPECT_EQ(engine.state.potMoney, 0);
  rules.allPassMode = 2;
  NewDeal();
  End(kKindAllPassed | kKindRufspiel, 50);
  engine.ValuePotAtTariff(4);
  EXPECT_EQ(Score().find("521:"), std::string::npos);
  EXPECT_EQ(engine.state.pot, 4);
}

TEST_F(SchafScoringTest, RamschDurchmarschAndLeaster) {
  rules.allPassMode = 2;
  NewDeal();
  End(kKindAllPassed | kKindRufspiel, 120, {1, 2, 3});
  EXPECT_EQ(Score(), "10:70 = 70 / 0 -1 -1");
  // A Leaster is won by the fewest points; a seat without a trick wins it, and no Jungfrau is paid.
  rules.allPassMode = 3;
  NewDeal();
  End(kKindAllPassed | kKindRufspiel, 120, {1, 2, 3});
  engine.image.play.pointsTaken[1] = 0;
  EXPECT_EQ(Score(), "13:60 = 60 / 1 -1 -1");
}

// Items are cut so that the score list's 16-bit words hold the total: a game played alone counts three
// times for its soloist (a third of the words), a partnership game's value and its pot half of them each.
TEST_F(SchafScoringTest, AHugeGameStaysWithinItsWords) {
  for (std::int16_t& tariff : rules.tariffs) tariff = 999;
  rules.withRunners = 1;
  const struct {
    const char* what;
    std::int32_t kind;
    bool alone;
    std::int32_t limit;
  } rows[] = {
      {"Sie", kKindSie, true, 32767 / 3},
      {"Rufspiel", kKindRufspiel, false, 32767 / 2},
  };
  for (const auto& row : rows) {
    NewDeal();
    End(row.kind, 120, {1, 2, 3}, row.alone);
    engine.state.laufende = 14;
    Announce(1, kLevelKontra);
    Announce(0, kLevelRe);
    Announce(1, kLevelSupra);
    Announce(0, kLevelResupra);
    GameScoreRecord record;
    engine.ScoreGame(record);
    std::int32_t sum = 0;
    for (int i = 0; i < record.count; ++i) sum += record.items[i].value;
    EXPECT_EQ(record.value, row.limit) << row.what;
    EXPECT_EQ(record.value, engine.ValueLimit()) << row.what;
    EXPECT_EQ(sum, record.value) << row.what << ": the items add up to the total booked";
  }
}
