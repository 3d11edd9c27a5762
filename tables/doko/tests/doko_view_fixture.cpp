/*
 * Drives a Doppelkopf table window through its own commands. The controller gets the default rules
 * and a session, a chosen deal is planted in the saved deck and brought out by a replay, and the
 * questions before the card play are answered by pressing whichever button is usable.
 */
#include "tables/doko/tests/doko_view_fixture.h"

#include "engine/tests/engine_fixture.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"

namespace doko_view_test {

DokoViewTest::DokoViewTest() : FourPlayerViewTest(kGameDoko, 3104, 3109) {
  SetDokoDefaults(rules);
  table.Setup(&session, &rules, true, true);
}

void DokoViewTest::OpenTable(int screenClass) {
  SizeTable(screenClass);
  view.Open(&table, &session, kDokoPanel, nullptr);
}

void DokoViewTest::DealCards(std::string_view text, std::int16_t dealer) {
  const std::vector<std::int16_t> cards = Cards(text);
  const int perSeat = static_cast<int>(cards.size()) / 4;
  // Each seat's places are filled from the front and the rest zeroed: 40 cards give 10 per seat,
  // so the text's card at index 10 becomes seat 1's first.
  for (int seat = 0; seat < 4; ++seat)
    for (int p = 0; p < kPlacesPerSeat; ++p)
      table.savedDeck[kPlacesPerSeat * seat + p] =
          p < perSeat ? static_cast<std::uint8_t>(cards[static_cast<std::size_t>(perSeat * seat + p)]) : 0;
  table.dealer = dealer;
  // A replay deals the saved cards again with the same dealer.
  view.tableState = kStateGameEnd;
  view.ReplayGame(false);
}

bool DokoViewTest::AnswerQuestions() {
  // The limit of 40 answers ends the loop even if the table never leaves these states.
  for (int step = 0; step < 40 && (view.tableState == kStateDeal || view.tableState == kStateAfterBidding); ++step) {
    if (controls.Usable(kDokoHealthy)) {
      view.Command(kDokoHealthy);
    } else if (controls.Usable(kDokoContinue)) {
      view.Command(kDokoContinue);
    } else if (controls.Usable(kDokoNo)) {
      view.Command(kDokoNo);
    } else if (controls.Usable(kDokoAnswerContinue)) {
      view.Command(kDokoAnswerContinue);
    } else {
      ADD_FAILURE() << "no answer to give in phase " << table.phase;
      return false;
    }
  }
  return true;
}

}  // namespace doko_view_test
