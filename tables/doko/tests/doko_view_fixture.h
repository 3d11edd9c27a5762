// The Doppelkopf table window over the four-player fixture's fakes with a real Doppelkopf controller on a
// session and rules with their defaults. Helpers deal a given deal and answer the questions as a person
// would; the four-player fixture plays whole games through the view.
#pragma once

#include <string>
#include <string_view>

#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "tables/doko/doko_table_window.h"
#include "tables/fourplayer/tests/four_player_view_fixture.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace doko_view_test {

using skat_view_test::FakeControls;
using skat_view_test::FakeDecks;
using skat_view_test::RecordingFrameLink;
using skat_view_test::RecordingWorld;

WindowHandle const kDokoPanel = reinterpret_cast<WindowHandle>(0x1706);

class DokoViewTest : public four_player_view_test::FourPlayerViewTest {
 protected:
  DokoViewTest();

  void OpenTable(int screenClass = 0);
  // The next deal is the one given (48 or 40 cards, two letters each as in the engine's tests, seat 0's
  // first) with the dealer given; the deal button is pressed.
  void DealCards(std::string_view cards, std::int16_t dealer);
  // Answers every question as "Gesund", "Nein" and "Weiter" until the card play; false when none can be given.
  bool AnswerQuestions() override;
  FourPlayerTableView& View() override { return view; }
  DokoTableController& Table() override { return table; }

  DokoSettings rules{};
  DokoTableController table;
  DokoTableWindow view;
};

}  // namespace doko_view_test
