#include "club/standings.h"

#include <algorithm>

void RankThreeScores(const std::int32_t (&scores)[3], std::int16_t (&places)[3]) {
  for (int s = 0; s < 3; ++s) {
    places[s] = 0;
    for (int o = 0; o < 3; ++o) {
      if (o == s) continue;
      const bool beats = s > o ? scores[s] >= scores[o] : scores[s] > scores[o];
      if (beats) ++places[s];
    }
  }
}

void AddStandingsResult(SessionList<StandingsRow>& rows, std::int32_t participant, std::int16_t placeByPoints,
                        std::int16_t placeByRating, std::int32_t points, std::int32_t ratingPoints) {
  for (StandingsRow& row : rows) {
    if (static_cast<std::int16_t>(row.participant) != static_cast<std::int16_t>(participant)) continue;
    ++row.pairings;
    row.gamePointsByPoints = static_cast<std::int16_t>(row.gamePointsByPoints + placeByPoints);
    row.gamePointsByRating = static_cast<std::int16_t>(row.gamePointsByRating + placeByRating);
    row.points += points;
    row.ratingPoints += ratingPoints;
    return;
  }
}

void SortStandings(SessionList<StandingsRow>& rows, bool performanceRating) {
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
