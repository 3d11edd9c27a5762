// What the Doppelkopf and Schafkopf view fixtures share: the Skat table's fakes installed (a toolbox that
// records what is drawn, panel controls that keep each control's state, a frame link and a pub world that
// record calls and events, the generated decks' card sizes), the table's pictures, a session as the tests
// want it, and the steps that deal and play a whole game through the view as a person would. The game's
// fixture brings its rules, controller and window and answers the questions before the first trick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/session_state.h"
#include "games/doko/doko_table_controller.h"
#include "tables/fourplayer/four_player_table_view.h"
#include "tables/skat/tests/skat_view_fixture.h"

namespace four_player_view_test {

class FourPlayerViewTest : public ::testing::Test {
 protected:
  // `gameKind` as CurrentGameKind; the game's three result pictures of the smaller and of the larger
  // tables start at `firstResultSmall` and `firstResultLarge`.
  FourPlayerViewTest(std::int16_t gameKind, int firstResultSmall, int firstResultLarge);
  ~FourPlayerViewTest() override;

  virtual FourPlayerTableView& View() = 0;
  virtual DokoTableController& Table() = 0;
  // Answers every question until the card play as the game's fixture says; false when none can be given.
  virtual bool AnswerQuestions() = 0;

  // The session's screen class and the window's client area of that class.
  void SizeTable(int screenClass);
  // A seeded deal with the dealer given; the deal button is pressed.
  void DealSeeded(std::uint32_t seed, std::int16_t dealer);
  // Answers the questions and plays the game to its end: the hand's cards from the left until the table
  // takes one, every trick taken away. The tricks played.
  int PlayToGameEnd();
  // The texts drawn since `from`, in order.
  std::vector<std::string> TextsSince(std::size_t from) const;
  bool Drawn(const std::string& text) const;

  FakeServices& services = TestServices();
  FakeToolbox toolbox;
  skat_view_test::FakeControls controls;
  skat_view_test::RecordingFrameLink frame;
  skat_view_test::RecordingWorld world;
  skat_view_test::FakeDecks decks{toolbox};
  SessionState session;
};

}  // namespace four_player_view_test
