// The Doppelkopf table window over fakes (the Skat table's: a toolbox that records what is drawn, panel
// controls that keep each control's state, a frame link and a pub world that record calls and events, the
// generated decks' card sizes) with a real Doppelkopf controller on a session and rules with their
// defaults. Helpers deal a given deal and play whole games through the view as a person would.
#pragma once

#include <string>
#include <string_view>

#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"
#include "tables/doko/doko_table_window.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace doko_view_test {

using skat_view_test::FakeControls;
using skat_view_test::FakeDecks;
using skat_view_test::RecordingFrameLink;
using skat_view_test::RecordingWorld;

WindowHandle const kDokoPanel = reinterpret_cast<WindowHandle>(0x1706);

class DokoViewTest : public ::testing::Test {
 protected:
  DokoViewTest();
  ~DokoViewTest() override;

  void OpenTable(int screenClass = 0);
  // The next deal is the one given (48 or 40 cards, two letters each as in the engine's tests, seat 0's
  // first) with the dealer given; the deal button is pressed.
  void DealCards(std::string_view cards, std::int16_t dealer);
  // A seeded deal with the dealer given.
  void DealSeeded(std::uint32_t seed, std::int16_t dealer);
  // Answers every question as "Gesund", "Nein" and "Weiter" until the card play; false when none can be given.
  bool AnswerQuestions();
  // Answers every question as "Gesund" and "Weiter" and plays the game to its end as a person would: the
  // hand's cards from the left until the table takes one, every trick taken away. The tricks played.
  int PlayToGameEnd();
  // The texts drawn since `from`, in order.
  std::vector<std::string> TextsSince(std::size_t from) const;
  bool Drawn(const std::string& text) const;

  FakeServices& services = TestServices();
  FakeToolbox toolbox;
  FakeControls controls;
  RecordingFrameLink frame;
  RecordingWorld world;
  FakeDecks decks{toolbox};
  SessionState session;
  DokoSettings rules{};
  DokoTableController table;
  DokoTableWindow view;
};

}  // namespace doko_view_test
