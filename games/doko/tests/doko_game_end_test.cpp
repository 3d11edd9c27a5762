// The end of a Doppelkopf game at the table: the seat values of an entry (a solo three times), the Bock
// games and their triggers, a throw-in, taking the last game back, a list that cannot grow, and the two
// persistent blocks of the table.
#include <gtest/gtest.h>

#include <vector>

#include "frame/record_layout.h"
#include "games/doko/tests/doko_table_fixture.h"
#include "games/fourplayer/four_player_score_list.h"
#include "tests/support/fake_services.h"

namespace {

class DokoGameEnd : public DokoTableTest {
 protected:
  DokoGameEnd() { table.StartNewGame(false); }

  // A finished normal game: seats 0 and 1 held the Kreuz Damen and took `rePoints` (seat 0), seat 2 the
  // rest; the announcements are {seat, level}.
  void FinishNormalGame(int rePoints, std::vector<std::pair<std::int16_t, std::int16_t>> announcements = {}) {
    FourPlayerEngine& e = Engine();
    e.NewGame(false);
    EnginePlayState& play = e.image.play;
    play.tricks[0].cards[0] = kKreuzDame;
    play.tricks[1].cards[1] = kKreuzDame;
    play.pointsTaken[0] = static_cast<std::int16_t>(rePoints);
    play.pointsTaken[2] = static_cast<std::int16_t>(240 - rePoints);
    play.tricksWon[0] = play.tricksWon[2] = 6;
    play.trickNumber = 13;
    for (const auto& [seat, level] : announcements)
      e.image.announcements.entries[e.image.announcements.count++] = {level, seat, 0, 0, 1};
    table.phase = kPhaseSettled;
  }
  // A finished Farbsolo of seat 1 with `points`.
  void FinishSolo(int points) {
    FourPlayerEngine& e = Engine();
    e.NewGame(false);
    e.image.gameKind = {kKaro, kKindSuitSolo};
    e.image.declarerSeat = 1;
    EnginePlayState& play = e.image.play;
    play.firstTeam[0] = 1;
    play.secondTeam[0] = 0;
    play.secondTeam[1] = 2;
    play.secondTeam[2] = 3;
    play.pointsTaken[1] = static_cast<std::int16_t>(points);
    play.pointsTaken[3] = static_cast<std::int16_t>(240 - points);
    play.tricksWon[1] = play.tricksWon[3] = 6;
    play.trickNumber = 13;
    table.phase = kPhaseSettled;
  }
  FourPlayerScoreEntry LastEntry() const {
    FourPlayerScoreEntry entry;
    EXPECT_TRUE(ReadScoreListEntry(table.scoreList, ScoreListEntries(table.scoreList) - 1, entry));
    return entry;
  }
  std::vector<std::int16_t> Values() const {
    const FourPlayerScoreEntry e = LastEntry();
    return {e.seatValues[0], e.seatValues[1], e.seatValues[2], e.seatValues[3]};
  }
};

TEST_F(DokoGameEnd, ASoloCountsThreeTimesForTheSoloist) {
  FinishSolo(151);  // won: won 1, unter 90 1
  table.GameEndScoring(0, 0);
  EXPECT_EQ(Values(), (std::vector<std::int16_t>{-2, 6, -2, -2}));
  FinishSolo(100);  // lost to 140: won 1
  table.GameEndScoring(0, 0);
  EXPECT_EQ(Values(), (std::vector<std::int16_t>{1, -3, 1, 1}));
  const FourPlayerScoreHeader h = ScoreListHeader(table.scoreList);
  EXPECT_EQ(h.entryCount, 2);
  EXPECT_EQ(h.totals[1], 3);
  EXPECT_EQ(h.wins[1], 1);
  EXPECT_EQ(h.losses[1], 1);
  EXPECT_EQ(h.wins[0], 1);
  EXPECT_EQ(h.losses[0], 1);
  EXPECT_EQ(table.LastEntryResult(), 1);
  EXPECT_TRUE(table.LastEntryWon());
}

// A lost solo starts three Bock games; each doubles its value with the item "Bockrunden", and a trigger in
// the last of them starts three more.
TEST_F(DokoGameEnd, BockGamesDoubleAndATriggerInTheLastStartsAFullSeries) {
  rules.bockFlags = 4;
  rules.bockGames = 3;
  FinishSolo(100);
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.bockGamesLeft, 3);
  EXPECT_EQ(LastEntry().bockGame, 0);
  for (int game = 1; game <= 3; ++game) {
    if (game < 3) {
      FinishNormalGame(130);  // Re wins: won 1, special 0
    } else {
      FinishSolo(100);  // lost: won 1, a trigger
    }
    table.GameEndScoring(0, 0);
    const FourPlayerScoreEntry e = LastEntry();
    EXPECT_EQ(e.bockGame, 1) << "game " << game;
    EXPECT_EQ(e.items[e.itemCount - 1].kind, kItemBockGame) << "game " << game;
    EXPECT_EQ(table.scoreRecord.value, 2) << "game " << game;
    EXPECT_EQ(table.bockGamesLeft, game < 3 ? 3 - game : 3) << "game " << game;
  }
}

TEST_F(DokoGameEnd, TheKontraAndAnnouncementTriggers) {
  struct Case {
    std::int32_t flags;
    int rePoints;
    std::vector<std::pair<std::int16_t, std::int16_t>> announcements;
    bool bock;
  };
  const Case cases[] = {
      {8, 100, {{2, 0}}, true},          // Kontra announced and won
      {8, 100, {}, false},               // Kontra won without announcing
      {8, 130, {{2, 0}}, false},         // Kontra announced and lost
      {16, 130, {{0, 1}, {2, 0}}, true}, // both parties announced
      {16, 130, {{0, 1}}, false},
  };
  for (const Case& c : cases) {
    rules.bockFlags = c.flags;
    table.bockGamesLeft = 0;
    FinishNormalGame(c.rePoints, c.announcements);
    table.GameEndScoring(0, 0);
    EXPECT_EQ(table.bockGamesLeft, c.bock ? rules.bockGames : 0) << "flags " << c.flags << " Re " << c.rePoints;
  }
}

TEST_F(DokoGameEnd, AThrowInBooksThreeMinusPointsForTheThrowerOnly) {
  for (const bool threeMinus : {true, false}) {
    rules.threeMinusPoints = threeMinus ? 1 : 0;
    Engine().NewGame(false);
    Engine().image.gameKind.flags = kKindThrownIn;
    table.phase = kPhaseThrownIn;
    table.throwInSeat = 2;
    table.GameEndScoring(0, 0);
    EXPECT_EQ(Values(), threeMinus ? (std::vector<std::int16_t>{1, 1, -3, 1}) : (std::vector<std::int16_t>{0, 0, 0, 0}));
    const FourPlayerScoreEntry e = LastEntry();
    EXPECT_EQ(e.kind.flags, kKindThrownIn);
    EXPECT_EQ(e.winners[0], 0) << "the three others are starred";
    EXPECT_EQ(e.winners[2], 3);
  }
}

// Two unplayed deals book by their entries, so that taking one back undoes exactly what it booked: a
// throw-in stars the three others (their wins), an untaken poverty nobody (a loss for every seat).
TEST_F(DokoGameEnd, AnUnplayedDealBooksTheWinsItsEntryStars) {
  struct Case {
    const char* name;
    DokoPhase phase;
    std::int32_t kind;
    std::vector<std::int16_t> winners;
    std::vector<int> winsAdded;
    std::vector<int> lossesAdded;
  };
  const Case cases[] = {
      {"a throw-in of seat 2", kPhaseThrownIn, kKindThrownIn, {0, 1, 3}, {1, 1, 0, 1}, {0, 0, 1, 0}},
      {"a poverty of seat 2 nobody took", kPhasePoverty, kKindPoverty, {-1, -1, -1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
  };
  rules.threeMinusPoints = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.StartNewGame(false);
    Engine().image.gameKind.flags = c.kind;
    table.phase = c.phase;
    table.throwInSeat = 2;
    table.povertySeat = 2;
    const FourPlayerScoreHeader before = ScoreListHeader(table.scoreList);
    table.GameEndScoring(0, 0);
    const FourPlayerScoreEntry e = LastEntry();
    EXPECT_EQ(std::vector<std::int16_t>(e.winners, e.winners + 3), c.winners);
    const FourPlayerScoreHeader booked = ScoreListHeader(table.scoreList);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(booked.wins[seat] - before.wins[seat], c.winsAdded[static_cast<std::size_t>(seat)]) << seat;
      EXPECT_EQ(booked.losses[seat] - before.losses[seat], c.lossesAdded[static_cast<std::size_t>(seat)]) << seat;
    }
    table.RemoveLastScoreEntry();
    const FourPlayerScoreHeader back = ScoreListHeader(table.scoreList);
    EXPECT_EQ(back.entryCount, before.entryCount);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(back.totals[seat], before.totals[seat]) << "taken back exactly: " << seat;
      EXPECT_EQ(back.wins[seat], before.wins[seat]) << seat;
      EXPECT_EQ(back.losses[seat], before.losses[seat]) << seat;
    }
  }
}

// The statistics add the human's points of every game, also when the score list keeps no entries.
TEST_F(DokoGameEnd, TheStatisticsTotalIsTheGameJustBooked) {
  session.ownStatistics = 1;
  table.keepScoreList = 0;
  FinishNormalGame(130);  // Re wins 1: seat 0 +1
  table.GameEndScoring(0, 0);
  FinishSolo(151);  // seat 1's solo won by 2: seat 0 -2
  table.GameEndScoring(0, 0);
  EXPECT_EQ(ScoreListEntries(table.scoreList), 0);
  EXPECT_EQ(rules.totalPoints, 1 - 2);
  EXPECT_EQ(rules.statistics.games, 2);
}

// Taking the last game back restores the totals, the wins and losses, the dealer after a solo that moved
// it, and the soloist's solo count.
TEST_F(DokoGameEnd, TakingTheLastGameBackRestoresEverything) {
  FinishNormalGame(150);
  table.GameEndScoring(0, 0);
  const FourPlayerScoreHeader before = ScoreListHeader(table.scoreList);
  rules.soloistLeads = 1;
  table.dealer = 2;
  table.solosPlayed[1] = 1;
  FinishSolo(180);
  table.GameEndScoring(0, 0);
  EXPECT_EQ(table.dealer, 1) << "the soloist leads: the dealer deals again";
  table.RemoveLastScoreEntry();
  table.UndoGameEnd(0, true);
  const FourPlayerScoreHeader after = ScoreListHeader(table.scoreList);
  EXPECT_EQ(after.entryCount, before.entryCount);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(after.totals[seat], before.totals[seat]) << seat;
    EXPECT_EQ(after.wins[seat], before.wins[seat]) << seat;
    EXPECT_EQ(after.losses[seat], before.losses[seat]) << seat;
  }
  EXPECT_EQ(table.dealer, 2);
  EXPECT_EQ(table.solosPlayed[1], 0);
}

// A list that cannot grow books nothing, not even its header: the header always sums its entries.
TEST_F(DokoGameEnd, AListThatCannotGrowBooksNothingAndSaysSo) {
  FinishNormalGame(150);
  table.GameEndScoring(0, 0);
  const FourPlayerScoreHeader before = ScoreListHeader(table.scoreList);
  const std::size_t alerts = TestServices().alerts.size();
  FinishNormalGame(100);
  TestServices().failAllocationsAfter = 0;
  table.GameEndScoring(0, 0);
  TestServices().failAllocationsAfter = -1;
  const FourPlayerScoreHeader after = ScoreListHeader(table.scoreList);
  EXPECT_EQ(after.entryCount, before.entryCount);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(after.totals[seat], before.totals[seat]);
  EXPECT_EQ(TestServices().alerts.size(), alerts + 1);
}

template <std::size_t N, class Visit>
std::size_t FirstFault(Visit visit) {
  LayoutCoverage coverage(N);
  visit(coverage);
  return coverage.overflow ? 0 : coverage.FirstFault();
}

TEST_F(DokoGameEnd, TheBlocksOfTheGameFileRoundTrip) {
  EXPECT_EQ(FirstFault<kBlockABytes>([&](LayoutCoverage& c) { FourPlayerTableController::VisitBlockA(c, table); }),
            kBlockABytes);
  EXPECT_EQ(FirstFault<kFourPlayerListEntryBytes>([](LayoutCoverage& c) {
              FourPlayerScoreEntry e;
              VisitFourPlayerScoreEntry(c, e);
            }),
            kFourPlayerListEntryBytes);
  EXPECT_EQ(FirstFault<kGameScoreRecordBytes>([](LayoutCoverage& c) {
              GameScoreRecord r;
              VisitGameScoreRecord(c, r);
            }),
            kGameScoreRecordBytes);

  table.dealer = 2;
  table.solosPlayed[3] = 4;
  table.povertyCards[1] = 29;
  table.resultMark = 1;
  table.playTime = 0x12345;
  std::uint8_t a[kBlockABytes];
  table.WriteBlockA(a);
  EXPECT_EQ(a[108], 2);
  EXPECT_EQ(a[126], 4);
  EXPECT_EQ(a[147], 29);
  EXPECT_EQ(a[97], 0x23);
  table.phase = kPhaseThrownIn;
  table.answers[2] = kAnswerNo;
  table.scoreRecord.value = -7;
  std::uint8_t b[kBlockBBytes];
  table.WriteBlockB(b);
  EXPECT_EQ(b[0], kPhaseThrownIn);
  EXPECT_EQ(static_cast<std::int8_t>(b[2 + 12]), -7);
  EXPECT_EQ(b[106], kAnswerNo);

  DokoTableController other;
  other.ReadBlockA(a);
  other.ReadBlockB(b);
  EXPECT_EQ(other.dealer, 2);
  EXPECT_EQ(other.solosPlayed[3], 4);
  EXPECT_EQ(other.playTime, 0x12345);
  EXPECT_EQ(other.answers[2], kAnswerNo);
  EXPECT_EQ(other.scoreRecord.value, -7);
}

}  // namespace
