// The Schafkopf table window over the four-player fixture's fakes with a real Schafkopf controller on a
// session and rules with their defaults. Helpers deal a given deal and answer the questions as a person who
// never wants to play would; the four-player fixture plays whole games through the view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/settings_records.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/schaf/schaf_table_window.h"
#include "tables/fourplayer/tests/four_player_view_fixture.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace schaf_view_test {

using skat_view_test::FakeControls;
using skat_view_test::FakeDecks;
using skat_view_test::RecordingFrameLink;
using skat_view_test::RecordingWorld;

WindowHandle const kSchafPanel = reinterpret_cast<WindowHandle>(0x1807);

class SchafViewTest : public four_player_view_test::FourPlayerViewTest {
 protected:
  SchafViewTest();
  ~SchafViewTest() override;

  void OpenTable(int screenClass = 0);
  // The next deal is the one given (8 cards a seat, two letters each as in the engine's tests, seat 0's
  // first) with the dealer given.
  void DealCards(std::initializer_list<std::string_view> hands, std::int16_t dealer);
  // Answers every question as a person who never wants to play would ("Nein", "Weiter", the first callable
  // As, "Fertig") until the card play; false when none can be given.
  bool AnswerQuestions() override;
  FourPlayerTableView& View() override { return view; }
  DokoTableController& Table() override { return table; }

  SchafSettings rules{};
  DokoSettings doko{};
  SchafTableController table;
  SchafTableWindow view;
};

}  // namespace schaf_view_test
