// Ranking the seats of a finished pairing, the league table, and the end rule of the three-person game.
#pragma once

#include <cstdint>

#include "club/session_list.h"
#include "club/session_records.h"

// Each seat's place is the number of other seats it beats: a later seat beats an earlier one on a greater
// or equal score, an earlier one a later only on a strictly greater score. Ties go to the later seat, so
// the places are always a permutation of 2, 1 and 0: (50, 30, 50) gives (1, 0, 2).
void RankThreeScores(const std::int32_t (&scores)[3], std::int16_t (&places)[3]);

// Adds a booked pairing to the participant's row (the first row of that participant); no row, nothing.
void AddStandingsResult(SessionList<StandingsRow>& rows, std::int32_t participant, std::int16_t placeByPoints,
                        std::int16_t placeByRating, std::int32_t points, std::int32_t ratingPoints);
// Orders the rows by game points, then points (the rated ones with the performance rating); equal rows
// keep their order. Every row's place is then its position from 1.
void SortStandings(SessionList<StandingsRow>& rows, bool performanceRating);

// The end rules of the three-person game (gameEndMode).
enum PairingEndRule : std::int32_t {
  kEndNever = 1,
  kEndBierlachs = 2,  // a seat's sum at or below the (negative) limit
  kEndTarget = 4,     // a seat's sum at or above the limit
  kEndGames = 8,      // after a number of games
};

struct PairingEndFacts {
  std::int32_t rule = kEndNever;
  std::int32_t bierlachsLimit = -501;
  std::int32_t targetPoints = 600;
  std::int32_t endAfterGames = 30;
  bool performanceRating = false;
  std::int32_t games = 0;
  std::int32_t pointSums[3] = {};
  std::int32_t ratingSums[3] = {};
};
bool PairingEndedByRule(const PairingEndFacts& facts);
