#include "tables/statistics_rating.h"

#include <cmath>
#include <limits>

namespace {

// Intermediate values that the figure keeps in single precision, so that it comes out as it always did.
float Single(double value) { return static_cast<float>(value); }

// A Skat player who wins 38.34 % of his games stands at 50 before the placings.
constexpr double kSkatAverageWinRate = 0.3834;
// What the placings add when no series of a kind was played.
constexpr double kNoTableSeries = 6;
constexpr double kNoCupPairing = 14;
constexpr double kNoLeagueDay = 20;
constexpr float kDokoWithoutExpectations = 100;
// Before any game: the win part of Skat, and the win part of the four-player games.
constexpr double kSkatWithoutGames = 60;
constexpr double kFourPlayerWinsWithoutGames = 10;
// The game points weigh 50 when they come out even, and when there is no game to share them out over.
constexpr double kEvenGamePoints = 50;

// The placings: first and second places at the table, in the cup, and the league places (the fifth
// place weighs nothing).
double AddPlacings(double x, const std::int32_t* table, const std::int32_t* cup, const std::int32_t* league) {
  const double c = table[0];
  x = c != 0 ? Single(x + (4.0 * table[1] + 2.0 * table[2]) / (2.0 * c / 3.0)) : x + kNoTableSeries;
  const double d = cup[0];
  x = d != 0 ? Single(x + (9.33 * cup[1] + 4.66 * cup[2]) / (d / 3.0)) : x + kNoCupPairing;
  const double e = league[0];
  if (e != 0) {
    const double places = 9.0 * league[1] + 6.0 * league[2] + 3.0 * league[3] + 1.5 * league[4] + 0.5 * league[6];
    x = Single(x + places / (0.2 * e));
  } else {
    x += kNoLeagueDay;
  }
  return x;
}

// Received against expected; an expectation of 0 says nothing and leaves the product alone.
double Ratio(std::int32_t received, std::int32_t expected) {
  return expected != 0 ? static_cast<double>(received) / expected : 1.0;
}

double ExpectationFactor(const FourPlayerRatingCounters& c) {
  const FourPlayerStatistics& s = c.counts;
  return Ratio(s.playerPoints, c.expectedPlayerPoints) * Ratio(s.soloistPoints, c.expectedSoloistPoints) *
         Ratio(s.soloistTricks, c.expectedSoloistTricks) * Ratio(s.playerTricks, c.expectedPlayerTricks);
}

bool NoExpectations(const FourPlayerRatingCounters& c) {
  return c.expectedSoloistTricks == 0 && c.expectedPlayerTricks == 0 && c.expectedSoloistPoints == 0 &&
         c.expectedPlayerPoints == 0;
}

template <class Settings>
FourPlayerRatingCounters CountersOf(const Settings& settings) {
  FourPlayerRatingCounters c;
  c.counts = settings.statistics;
  c.expectedSoloistTricks = settings.expectedSoloistTricks;
  c.expectedPlayerTricks = settings.expectedPlayerTricks;
  c.expectedSoloistPoints = settings.expectedSoloistPoints;
  c.expectedPlayerPoints = settings.expectedPlayerPoints;
  c.totalPoints = settings.totalPoints;
  return c;
}

}  // namespace

FourPlayerRatingCounters RatingCountersOf(const DokoSettings& settings) { return CountersOf(settings); }
FourPlayerRatingCounters RatingCountersOf(const SchafSettings& settings) { return CountersOf(settings); }

float SkatRating(const SkatStatistics& stats) {
  const double n = stats.games;
  const double x =
      n != 0 ? static_cast<double>(Single(stats.gamesWon / (n * kSkatAverageWinRate))) * 50.0 : kSkatWithoutGames;
  return Single(AddPlacings(x, stats.tableResults, stats.cupResults, stats.leagueResults));
}

float DokoRating(const FourPlayerRatingCounters& c) {
  const FourPlayerStatistics& s = c.counts;
  const double n = s.games;
  if (NoExpectations(c)) return kDokoWithoutExpectations;
  const double f = 1.0 + (ExpectationFactor(c) - 1.0) / 10.0;
  double h = n != 0 ? static_cast<double>(Single(s.gamesWon / (0.5 * n))) * 10.0 : kFourPlayerWinsWithoutGames;
  const double total = c.totalPoints;
  h += total != 0 && n != 0 ? 50.0 * (total + 2.0 * n) / (2.0 * n) : kEvenGamePoints;
  return Single(AddPlacings(h * f, s.tableResults, s.cupResults, s.leagueResults));
}

float SchafRating(const FourPlayerRatingCounters& c, std::int16_t baseTariff) {
  const FourPlayerStatistics& s = c.counts;
  const double n = s.games;
  if (NoExpectations(c)) return kDokoWithoutExpectations;
  const double f = 1.0 + (ExpectationFactor(c) - 1.0) / 8.0;
  double h = kFourPlayerWinsWithoutGames;
  if (n != 0) {
    h = Single(s.gamesWon / (0.5 * n));
    if (s.soloGames != 0 && s.soloGamesWon != 0) {
      const double r = Single(s.soloGamesWon / (0.25 * s.soloGames));
      h *= Single(1.0 + (r - 1.0) / 3.0);
    }
    h *= 10.0;
  }
  // The game points count in games of the base tariff; without a tariff (or a game) they cannot be weighed.
  if (c.totalPoints != 0 && baseTariff > 0 && n != 0) {
    const double t = baseTariff;
    h += 50.0 * ((c.totalPoints / baseTariff) + n * t) / (n * t);
  } else {
    h += kEvenGamePoints;
  }
  return Single(AddPlacings(h * f, s.tableResults, s.cupResults, s.leagueResults));
}

std::int32_t RatingFigure(float rating) {
  if (!std::isfinite(rating)) return 0;
  constexpr float kLimit = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
  if (rating > kLimit) return static_cast<std::int32_t>(kLimit);
  if (rating < -kLimit) return static_cast<std::int32_t>(-kLimit);
  return static_cast<std::int32_t>(rating);
}
