/*
 * Builds a four-seat table with seat 0 human and the others computer, then feeds it fixed deals.
 * Deal writes the cards into savedDeck and starts a replay, and StartNormalGame goes on to settle
 * the game kind.
 */
#include "games/doko/tests/doko_table_fixture.h"

#include "engine/tests/engine_fixture.h"

DokoTableTest::DokoTableTest() {
  session.SetDefaults(800);
  session.ownStatistics = 0;
  SetDokoDefaults(rules);
  table.Setup(&session, &rules, true, true);
  table.SetComputerSeats(false, true, true, true);
}

void DokoTableTest::Deal(std::string_view text, std::int16_t dealer) {
  const std::vector<std::int16_t> cards = Cards(text);
  // 40 cards give 10 per seat, so places 10 and 11 of every seat are filled with 0, the empty
  // mark.
  const int perSeat = static_cast<int>(cards.size()) / 4;
  for (int seat = 0; seat < 4; ++seat)
    for (int p = 0; p < kPlacesPerSeat; ++p)
      table.savedDeck[kPlacesPerSeat * seat + p] =
          p < perSeat ? static_cast<std::uint8_t>(cards[static_cast<std::size_t>(perSeat * seat + p)]) : 0;
  table.dealer = dealer;
  table.StartNewGame(true);
}

void DokoTableTest::StartNormalGame(std::string_view cards, std::int16_t dealer) {
  Deal(cards, dealer);
  for (std::int16_t seat = 0; seat < 4; ++seat) {
    table.SeatGameKind(seat);
    table.SetAnswer(seat, kAnswerNone);
  }
  table.SettleGameKind();
}

std::string DokoTableTest::DealPlaces(std::int16_t seat) const {
  return HandText(table.deck + kPlacesPerSeat * seat, kPlacesPerSeat);
}
