/*
 * Ranks three seats, keeps the league table's sums and decides whether a pairing is over.
 * AddStandingsResult changes sums only, so SortStandings has to run afterwards before the order
 * and places fit them. The performance rating flag picks one of two parallel sets of sums, in the
 * sort and in the end rule alike.
 */
#include "club/standings.h"

#include <algorithm>
#include <cstdint>

void RankThreeScores(const std::int32_t (&scores)[3], std::int16_t (&places)[3]) {
  for (int s = 0; s < 3; ++s) {
    places[s] = 0;
    for (int o = 0; o < 3; ++o) {
      if (o == s) continue;
      // Of two tied seats exactly one passes its comparison, so no place is given twice: (50, 50,
      // 50) gives (0, 1, 2).
      const bool beats = s > o ? scores[s] >= scores[o] : scores[s] > scores[o];
      if (beats) ++places[s];
    }
  }
}

namespace {

// Points of a whole season stay within their 32-bit fields: a sum beyond them (only a damaged file's values
// come near) stops at the field's limit instead of wrapping round.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
  // One operand is widened before adding, so the sum itself cannot overflow: 2147483647 + 1 is
  // held exactly and then clamped back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

void AddStandingsResult(SessionList<StandingsRow>& rows, std::int32_t participant, std::int16_t placeByPoints,
                        std::int16_t placeByRating, std::int32_t points, std::int32_t ratingPoints) {
  for (StandingsRow& row : rows) {
    // Only the low 16 bits of the numbers are compared, so 65537 would match participant 1.
    if (static_cast<std::int16_t>(row.participant) != static_cast<std::int16_t>(participant)) continue;
    ++row.pairings;
    row.gamePointsByPoints = static_cast<std::int16_t>(row.gamePointsByPoints + placeByPoints);
    row.gamePointsByRating = static_cast<std::int16_t>(row.gamePointsByRating + placeByRating);
    row.points = SaturatedSum(row.points, points);
    row.ratingPoints = SaturatedSum(row.ratingPoints, ratingPoints);
    return;
  }
}

void SortStandings(SessionList<StandingsRow>& rows, bool performanceRating) {
  // Both comparisons are strict, as the sort requires: equal rows are neither above the other, and
  // the stable sort keeps them in order.
  auto above = [performanceRating](const StandingsRow& a, const StandingsRow& b) {
    if (performanceRating) {
      if (a.gamePointsByRating != b.gamePointsByRating) return a.gamePointsByRating > b.gamePointsByRating;
      return a.ratingPoints > b.ratingPoints;
    }
    if (a.gamePointsByPoints != b.gamePointsByPoints) return a.gamePointsByPoints > b.gamePointsByPoints;
    return a.points > b.points;
  };
  std::stable_sort(rows.begin(), rows.end(), above);
  for (int i = 0; i < rows.Count(); ++i) rows[i].place = static_cast<std::int16_t>(i + 1);
}

bool PairingEndedByRule(const PairingEndFacts& f) {
  const std::int32_t(&sums)[3] = f.performanceRating ? f.ratingSums : f.pointSums;
  // The rule is compared as a whole, not bit by bit: a combined value such as 6 matches no case
  // and never ends the pairing.
  switch (f.rule) {
    case kEndBierlachs:
      return std::any_of(sums, sums + 3, [&](std::int32_t s) { return s <= f.bierlachsLimit; });
    case kEndTarget:
      return std::any_of(sums, sums + 3, [&](std::int32_t s) { return s >= f.targetPoints; });
    case kEndGames:
      return f.games >= f.endAfterGames;
    default:
      return false;
  }
}
