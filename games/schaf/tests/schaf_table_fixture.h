// A Schafkopf table for tests: its own session and rules, set up as the program sets it up, with deals
// given card by card. Cards are two letters as in the engine's tests ("XD" the Kreuz Dame, the Ober).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/fourplayer/four_player_score_list.h"
#include "games/schaf/schaf_table_controller.h"

class SchafTableTest : public ::testing::Test {
 protected:
  SchafTableTest();

  // Deals the four hands given (8 or 6 cards each, seat 0's first) as the replay of a shuffle; seat 0 is
  // the human unless `allComputers`.
  void Deal(std::initializer_list<std::string_view> hands, std::int16_t dealer = 3, bool allComputers = false);
  void Answers(std::int16_t a0, std::int16_t a1, std::int16_t a2, std::int16_t a3);
  // Seat 0 (a computer seat) plays a Rufspiel with the Karo As called, which seat 1 must hold; the teams as
  // the play leaves them once the As has fallen.
  void SettleRufspielOfSeat0(std::initializer_list<std::string_view> hands);
  SchafEngine& Engine() { return *table.Schaf(); }
  // A finished game as the engine saw it: the card points and whether each seat took a trick.
  void Finish(std::initializer_list<int> points, std::initializer_list<bool> took);
  FourPlayerScoreEntry LastEntry() const;

  SessionState session;
  SchafSettings rules{};
  DokoSettings doko{};
  SchafTableController table;
};
