// The performance figure of the player statistics ("Leistungsstärke", 100 the average player): from the
// won games, the tricks and card points against what the computer would have taken in the player's place,
// and the placings in table series, cup pairings and league game days. Each game weighs them its own way.
#pragma once

#include <cstdint>

#include "frame/settings_records.h"
#include "games/skat/skat_statistics.h"

// The four-player counters the figure reads: the named counters and those the settings record keeps
// further on.
struct FourPlayerRatingCounters {
  FourPlayerStatistics counts{};
  std::int32_t expectedSoloistTricks = 0;
  std::int32_t expectedPlayerTricks = 0;
  std::int32_t expectedSoloistPoints = 0;
  std::int32_t expectedPlayerPoints = 0;
  std::int32_t totalPoints = 0;  // the sum of the player's game points
};
FourPlayerRatingCounters RatingCountersOf(const DokoSettings& settings);
FourPlayerRatingCounters RatingCountersOf(const SchafSettings& settings);

// With no game counted the figure is 0: every part of it is a share of the games played.
float SkatRating(const SkatStatistics& stats);
float DokoRating(const FourPlayerRatingCounters& counters);
// `baseTariff` is the first of the Schafkopf tariffs, the value of one game.
float SchafRating(const FourPlayerRatingCounters& counters, std::int16_t baseTariff);

// The figure as the dialog writes it: truncated toward zero.
std::int32_t RatingFigure(float rating);
