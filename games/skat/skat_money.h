// The money of the story mode: after each game the human pays or receives the score difference times the
// stake per point that the pub entrance set; at the end of a league or cup series the winner gets the
// prize.
#pragma once

#include <cstdint>

#include "games/skat/skat_score_list.h"

// Cents per point of the current pub room, written by the pub entrance.
extern std::int32_t StakePerPoint;

// The human's gain (negative: loss) in cents from one entry of a money game. The scored seat settles with
// both others: against the next seat's value, twice. With the performance rating the entry's values
// carry their rating first. An all-passed deal moves nothing.
std::int32_t GameMoneyCents(const SkatScoreEntry& entry, std::int16_t humanSeat, bool performanceRating,
                            std::int32_t stakePerPoint);

// A game that the human abandons by leaving the room: a loss of 200 points for seat 0.
SkatScoreEntry AbandonedGameEntry();
