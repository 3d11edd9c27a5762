// The Schafkopf table window over the Skat table's fakes (a toolbox that records what is drawn, panel
// controls that keep each control's state, a frame link and a pub world that record calls and events) with
// a real Schafkopf controller on a session and rules with their defaults. Helpers deal and play whole games
// through the view as a person would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/settings_records.h"
#include "games/schaf/schaf_table_controller.h"
#include "tables/schaf/schaf_table_window.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace schaf_view_test {

using skat_view_test::FakeControls;
using skat_view_test::FakeDecks;
using skat_view_test::RecordingFrameLink;
using skat_view_test::RecordingWorld;

WindowHandle const kSchafPanel = reinterpret_cast<WindowHandle>(0x1807);

class SchafViewTest : public ::testing::Test {
 protected:
  SchafViewTest();
  ~SchafViewTest() override;

  void OpenTable(int screenClass = 0);
  // The next deal is the one given (8 cards a seat, two letters each as in the engine's tests, seat 0's
  // first) with the dealer given.
  void DealCards(std::initializer_list<std::string_view> hands, std::int16_t dealer);
  // A seeded deal with the dealer given; the deal button is pressed.
  void DealSeeded(std::uint32_t seed, std::int16_t dealer);
  // Answers every question as a person who never wants to play would ("Nein", "Weiter", the first callable
  // As, "Fertig") until the card play; false when none can be given.
  bool AnswerQuestions();
  // Answers every question as a person who never wants to play would ("Nein", "Weiter", the first
  // callable As, "Fertig") and plays the game to its end: the hand's cards from the left until the table
  // takes one, every trick taken away. The tricks played.
  int PlayToGameEnd();
  std::vector<std::string> TextsSince(std::size_t from) const;
  bool Drawn(const std::string& text) const;

  FakeServices& services = TestServices();
  FakeToolbox toolbox;
  FakeControls controls;
  RecordingFrameLink frame;
  RecordingWorld world;
  FakeDecks decks{toolbox};
  SessionState session;
  SchafSettings rules{};
  DokoSettings doko{};
  SchafTableController table;
  SchafTableWindow view;
};

}  // namespace schaf_view_test
