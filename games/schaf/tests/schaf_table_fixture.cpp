/*
 * Puts a Schafkopf table into a chosen state without playing cards. A deal is written into the
 * saved deck and replayed, then answers, call, points and trick winners are set directly in the
 * table or its engine. Settling depends on a deal made first, and the finishing values overwrite
 * whatever play state is there.
 */
#include "games/schaf/tests/schaf_table_fixture.h"

#include "engine/tests/engine_fixture.h"

SchafTableTest::SchafTableTest() {
  session.SetDefaults(800);
  session.ownStatistics = 0;
  SetSchafDefaults(rules);
  SetDokoDefaults(doko);
  table.Setup(&session, &rules, &doko, true);
  table.SetComputerSeats(false, true, true, true);
}

void SchafTableTest::Deal(std::initializer_list<std::string_view> hands, std::int16_t dealer, bool allComputers) {
  table.SetComputerSeats(allComputers, true, true, true);
  int seat = 0;
  for (std::string_view hand : hands) {
    const std::vector<std::int16_t> cards = Cards(hand);
    // Places beyond a short hand are zeroed, so a six-card deal keeps no cards from an earlier
    // eight-card one.
    for (int p = 0; p < kPlacesPerSeat; ++p)
      table.savedDeck[kPlacesPerSeat * seat + p] =
          p < static_cast<int>(cards.size()) ? static_cast<std::uint8_t>(cards[static_cast<std::size_t>(p)]) : 0;
    ++seat;
  }
  table.dealer = dealer;
  table.StartNewGame(true);
}

void SchafTableTest::Answers(std::int16_t a0, std::int16_t a1, std::int16_t a2, std::int16_t a3) {
  const std::int16_t answers[4] = {a0, a1, a2, a3};
  for (int s = 0; s < 4; ++s) table.answers[s] = answers[s];
}

void SchafTableTest::SettleRufspielOfSeat0(std::initializer_list<std::string_view> hands) {
  Deal(hands, 3, true);
  Engine().image.seats[0].SetKind(GameKindRecord{kHerz, kKindRufspiel});
  Engine().image.seats[0].row[kRowChoiceMade] = 1;
  Answers(2, 1, 1, 1);
  table.SetCall(0, SchafBidEntry{kKaro, 0, kCalledRankAce});
  // A failed assertion returns only from this helper, leaving the teams unset while the calling
  // test runs on.
  ASSERT_TRUE(table.SettleGame());
  EnginePlayState& play = Engine().image.play;
  play.firstTeam[1] = 1;
  play.secondTeam[0] = 2;
  play.secondTeam[1] = 3;
}

void SchafTableTest::Finish(std::initializer_list<int> points, std::initializer_list<bool> took) {
  EnginePlayState& play = Engine().image.play;
  int seat = 0;
  for (int p : points) play.pointsTaken[seat++] = static_cast<std::int16_t>(p);
  seat = 0;
  int trick = 0;
  for (bool t : took) {
    play.tricksWon[seat] = t ? 1 : 0;
    // Winners are packed from trick 0: took {true, false, true, false} gives tricks[0] to seat 0
    // and tricks[1] to seat 2.
    if (t) play.tricks[trick++].winner = static_cast<std::int16_t>(seat);
    ++seat;
  }
  // One past the last trick, so 9 with eight cards per hand.
  play.trickNumber = static_cast<std::int16_t>(Engine().CardsPerHand() + 1);
}

FourPlayerScoreEntry SchafTableTest::LastEntry() const {
  FourPlayerScoreEntry entry;
  const std::int32_t n = ScoreListEntries(table.scoreList);
  // With an empty list the entry is returned as default-constructed.
  if (n > 0) ReadScoreListEntry(table.scoreList, n - 1, entry);
  return entry;
}
