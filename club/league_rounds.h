// The size of a league: how many different tables of three its participants make, and in how many rounds
// they are played when every round seats everyone it can.
#pragma once

#include <cstdint>

// C(n, 3) tables into `combinations`; the rounds are that number divided by n / 3 tables a round,
// rounded up. 0 rounds (and 0 combinations) below 3 participants.
std::int32_t CountLeagueRounds(std::int32_t participants, std::int32_t& combinations);
