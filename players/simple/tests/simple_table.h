// A small table for the simple player's property tests: deals a seeded game of a given kind and lets the
// simple player play every card of all three seats through its entry points, keeping the record as the
// Skat table does (working copies in and out, trick places, played masks, voids, trick points). Each card
// is checked by the rules here, apart from the player: it must be one card of the seat's hand, the only
// card that left the hand, and legal.
#pragma once

#include <cstdint>
#include <string>

namespace simple_test {

enum class TableGame : std::uint8_t { Grand, SuitGame, Null, NullOuvert, Ramsch };

struct TableOutcome {
  int cards = 0;   // cards played
  int faults = 0;  // cards that broke a rule of the table
  std::string firstFault;
  int declarerPoints = 0;  // card points of the declarer's side (in Ramsch: seat 0), Skat included
  int defenderPoints = 0;
};

TableOutcome PlaySimpleTable(std::uint32_t seed, TableGame game);

}  // namespace simple_test
