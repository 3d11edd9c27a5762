// Whole Skat games with the engine at every seat, checked by the rules rather than by the engine: each
// call of the card choice plays exactly one card, the seat held it, it follows the led class where it can,
// the trick goes to the card the rules say, and the points taken add up with the Skat to 120.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "players/skat/tests/skat_fixture.h"

struct SkatTestDeal {
  std::array<std::vector<std::int16_t>, 3> hands;
  std::array<std::int16_t, 2> skat{};
};

// Ten cards to each seat and two to the Skat from a shuffled deck.
SkatTestDeal ShuffleSkatDeal(std::mt19937& random);

// The game of a checked run. The bid is left as a new game has it when `bid` is below 0.
struct CheckedSkatGame {
  GameKindRecord kind;
  std::int16_t declarer = -1;
  std::int16_t leader = 0;
  std::int16_t bid = -1;
  std::array<std::int16_t, 3> styles{};
  std::string name;
};

// Plays the game to its end; a failure names the game, the trick and the seat, and is fatal.
void PlayCheckedSkatGame(TestSkatEngine& engine, const SkatTestDeal& deal, const CheckedSkatGame& game);
