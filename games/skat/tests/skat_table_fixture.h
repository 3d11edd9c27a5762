// A Skat table set up as the program sets it up, on the fake frame services, with helpers that put chosen
// cards into the game record: hands are written as in skat_record_fixture.h ("XB PB HA ...").
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/session_state.h"
#include "games/skat/skat_table_controller.h"
#include "games/skat/tests/skat_record_fixture.h"

namespace skat_test {

class SkatTableTest : public ::testing::Test {
 protected:
  SkatTableTest();

  SkatGameRecord& Record() { return *table.record; }
  SkatSeatRecord& Work() { return table.record->work; }
  // The working hand: ten cards in places 2..11, or twelve with the Skat in places 0..11 (trump-game order,
  // sorted and counted), with a playing style.
  void SetWork(std::string_view trumpOrderCards, std::uint8_t style);
  // The working hand's cards in places from..11 as names of the trump-game order, or of the natural order.
  std::vector<std::string> WorkCards(int from = 0) const;
  std::vector<std::string> WorkCardsNatural(int from = 0) const;

  SessionState session;
  SkatTableController table;
};

}  // namespace skat_test
