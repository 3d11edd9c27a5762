// The four-player score sheet reads the entries the Doppelkopf and Schafkopf tables book: every line shows
// the seat values, the starred winners and the card points of its game (and the Stock of a Schafkopf
// game), and the foot the running totals.
#include <gtest/gtest.h>

#include "games/doko/tests/doko_table_fixture.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/tests/schaf_table_fixture.h"
#include "tables/score_sheet_lines.h"
#include "tests/support/fake_services.h"

namespace {

using FourPlayerSheet = DokoTableTest;

// Plays the dealt game to its end, every seat booking its first legal card, and scores it.
void PlayOut(DokoTableController& table) {
  FourPlayerEngine& e = *table.Engine();
  while (!table.IsGameDecided()) {
    std::int16_t seat = e.image.trickLeader;
    for (int k = 0; k < 4; ++k, seat = static_cast<std::int16_t>((seat + 1) & 3)) {
      for (int p = 0; p < kPlacesPerSeat; ++p) {
        const std::int16_t card = table.deck[kPlacesPerSeat * seat + p];
        e.image.play.seatToMove = seat;
        if (card == 0 || e.IsLegalCard(seat, card) != 1) continue;
        if (seat == 0) {
          EXPECT_EQ(table.HumanCard(card, 0, false), 1);
        } else {
          EXPECT_TRUE(table.BookChosenCard(seat, card));
        }
        break;
      }
    }
    bool changed = false;
    table.CompleteTrick(changed);
    table.ClearTrick();
  }
  table.GameEndScoring(0, 0);
}

TEST_F(FourPlayerSheet, EveryBookedGameReadsBackAsItsLine) {
  for (std::uint32_t seed : {3u, 8u, 21u}) {
    TestServices().SeedRandom(seed);
    table.StartNewGame(false);
    for (std::int16_t seat = 0; seat < 4; ++seat) table.SetAnswer(seat, kAnswerNone);
    table.SettleGameKind();
    PlayOut(table);
  }
  ASSERT_EQ(FourPlayerSheetEntryCount(table.scoreList), 3);
  std::int32_t totals[4] = {};
  for (std::int32_t i = 0; i < 3; ++i) {
    FourPlayerScoreEntry booked;
    ASSERT_TRUE(ReadScoreListEntry(table.scoreList, i, booked));
    FourPlayerSheetEntry line;
    ASSERT_TRUE(ReadFourPlayerSheetEntry(table.scoreList, i, line));
    EXPECT_EQ(line.kindFlags, static_cast<std::uint32_t>(booked.kind.flags));
    EXPECT_EQ(line.star, booked.wonByAnnouncements);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(line.points[s], booked.seatValues[s]);
      EXPECT_EQ(line.bracketed[s], booked.cardPoints[s]);
      totals[s] += booked.seatValues[s];
    }
    for (int w = 0; w < 3; ++w) EXPECT_EQ(line.starred[w], booked.winners[w]);
    EXPECT_EQ(line.extraFlag, 0);
    EXPECT_EQ(line.extraSeat, -2) << "Doppelkopf has no stock";
  }
  for (int s = 0; s < 4; ++s) EXPECT_EQ(FourPlayerSheetTotal(table.scoreList, s), totals[s]);
}

using SchafSheet = SchafTableTest;

// A Ramsch paying into the Stock and the Rufspiel that takes the pot: the lines show the values with the
// Stock and name its seat, and the foot sums the lines.
TEST_F(SchafSheet, SchafkopfEntriesReadBackWithTheirStock) {
  rules.withStock = 1;
  rules.allPassMode = 2;
  const std::initializer_list<std::string_view> hands = {"XD XB HA HT HK H9 P7 K8", "PD PB H8 H7 PA PK KA KT",
                                                         "HD HB KD KB XA XT XK P9", "X7 X8 X9 P8 PT K7 K9 KK"};
  Deal(hands, 3, true);
  Answers(1, 1, 1, 1);
  ASSERT_TRUE(table.SettleGame());
  Finish({60, 40, 20, 0}, {true, true, true, false});
  table.GameEndScoring(0, 0);

  SettleRufspielOfSeat0(hands);
  Finish({50, 20, 30, 20}, {true, true, true, true});
  table.GameEndScoring(0, 0);

  ASSERT_EQ(FourPlayerSheetEntryCount(table.scoreList), 2);
  const std::int16_t stockSeats[2] = {-1, 0};
  std::int32_t totals[4] = {};
  for (std::int32_t i = 0; i < 2; ++i) {
    FourPlayerScoreEntry booked;
    ASSERT_TRUE(ReadScoreListEntry(table.scoreList, i, booked));
    FourPlayerSheetEntry line;
    ASSERT_TRUE(ReadFourPlayerSheetEntry(table.scoreList, i, line));
    EXPECT_EQ(line.kindFlags, static_cast<std::uint32_t>(booked.kind.flags));
    EXPECT_EQ(line.extraFlag, 1);
    EXPECT_EQ(line.extraSeat, stockSeats[i]);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(line.points[s], booked.seatValues[s]);
      EXPECT_EQ(FourPlayerSheetShowsExtra(line, s), stockSeats[i] == -1 || s == stockSeats[i]);
      totals[s] += booked.seatValues[s];
    }
  }
  EXPECT_EQ(totals[0], -110 + 50) << "the Stock's ten, then the pot of forty";
  for (int s = 0; s < 4; ++s) EXPECT_EQ(FourPlayerSheetTotal(table.scoreList, s), totals[s]);
}

}  // namespace
