// A Doppelkopf table for tests: its own session and rules, set up as the program sets it up, with deals
// given card by card. Cards are two letters as in the engine's tests ("XD" the Kreuz Dame).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/four_player_engine.h"
#include "frame/session_state.h"
#include "frame/settings_records.h"
#include "games/doko/doko_table_controller.h"

class DokoTableTest : public ::testing::Test {
 protected:
  DokoTableTest();

  // Deals the 48 (or 40) cards given, seat 0's first, as the replay of a shuffle: the dealer stays.
  void Deal(std::string_view cards, std::int16_t dealer = 3);
  // Deal and settle a normal game with every seat saying "Gesund".
  void StartNormalGame(std::string_view cards, std::int16_t dealer = 3);
  // The cards of the seat's deal places, as text in place order (empty places left out).
  std::string DealPlaces(std::int16_t seat) const;
  FourPlayerEngine& Engine() { return *table.Engine(); }

  SessionState session;
  DokoSettings rules{};
  DokoTableController table;
};
