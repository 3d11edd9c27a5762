/*
 * Sets up a Schafkopf table with default rules, seat 0 for the person and three computer seats,
 * and drives its view for the tests. A test opens the table first, then deals, then has the
 * questions answered up to the card play.
 */
#include "tables/schaf/tests/schaf_view_fixture.h"

#include "engine/tests/engine_fixture.h"
#include "frame/frame_values.h"
#include "frame/game_settings.h"

namespace schaf_view_test {

SchafViewTest::SchafViewTest() : FourPlayerViewTest(kGameSchaf, 3204, 3207) {
  SetSchafDefaults(rules);
  SetDokoDefaults(doko);
  GlobalSchafSettings = &rules;
  table.Setup(&session, &rules, &doko, true);
  table.SetComputerSeats(false, true, true, true);
}

// The global points at the member rules, which end with this object.
SchafViewTest::~SchafViewTest() {
  GlobalSchafSettings = nullptr;
}

void SchafViewTest::OpenTable(int screenClass) {
  SizeTable(screenClass);
  view.Open(&table, &session, kSchafPanel, nullptr);
  table.SetComputerSeats(false, true, true, true);
}

void SchafViewTest::DealCards(std::initializer_list<std::string_view> hands, std::int16_t dealer) {
  int seat = 0;
  for (std::string_view hand : hands) {
    const std::vector<std::int16_t> cards = Cards(hand);
    // Places beyond a short hand are set to 0, so no card of an earlier deal stays in the saved
    // deck.
    for (int p = 0; p < kPlacesPerSeat; ++p)
      table.savedDeck[kPlacesPerSeat * seat + p] =
          p < static_cast<int>(cards.size()) ? static_cast<std::uint8_t>(cards[static_cast<std::size_t>(p)]) : 0;
    ++seat;
  }
  table.dealer = dealer;
  // A replay deals the saved cards again with the same dealer.
  view.tableState = kStateGameEnd;
  view.ReplayGame(false);
}

bool SchafViewTest::AnswerQuestions() {
  // The 40 steps keep a question that never moves on from hanging the test.
  for (int step = 0; step < 40 && (view.tableState == kStateDeal || view.tableState == kStateAfterBidding); ++step) {
    if (table.phase == kSchafPhaseCallAce) {
      for (int box = kSchafKaro; box < kSchafKaro + 4; ++box)
        if (controls.Usable(box)) {
          view.Command(static_cast<std::int16_t>(box));
          break;
        }
      view.Command(kSchafDone);
      continue;
    }
    bool pressed = false;
    // One button a step, the first usable in this order: passing and "Nein" come before "Fertig",
    // so a game is not declared while it can be declined.
    for (int id : {kSchafPass, kSchafNoButton, kSchafContinue, kSchafSoloContinue, kSchafGoodButton, kSchafDone})
      if (controls.Usable(id)) {
        view.Command(static_cast<std::int16_t>(id));
        pressed = true;
        break;
      }
    if (!pressed) {
      ADD_FAILURE() << "no answer to give in phase " << table.phase;
      return false;
    }
  }
  return true;
}

}  // namespace schaf_view_test
