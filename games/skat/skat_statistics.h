// The human's own Skat statistics: counters of games, tricks and card points, what the computer would
// have achieved in the human's place, and the placings of finished series. They live in the 300-byte game
// part of the session's settings image (and so in every game file), as 32-bit little-endian counters; one
// field list reads and writes them, and the statistics dialog reads them through it.
#pragma once

#include <cstdint>

#include "frame/settings_image.h"

class SessionState;

// Tricks and card points, as the human took them or as the comparison replay would have taken them.
struct SkatTrickCounters {
  std::int32_t declarerTricks = 0;  // tricks taken by seat 0 as declarer
  std::int32_t defenderTricks = 0;  // tricks taken by seat 0 as defender
  std::int32_t partnerTricks = 0;   // tricks taken by seat 0's partner among the defenders
  std::int32_t declarerPoints = 0;
  std::int32_t defenderPoints = 0;
  std::int32_t partnerPoints = 0;
};

struct SkatStatistics {
  std::int32_t games = 0;
  std::int32_t gamesWon = 0;
  std::int32_t declarerGames = 0;
  std::int32_t declarerGamesWon = 0;
  SkatTrickCounters taken;
  std::int32_t tableResults[4] = {};   // series at a table of three: count, first, second, third places
  std::int32_t cupResults[4] = {};     // cup pairings: count, places 1 to 3
  std::int32_t leagueResults[7] = {};  // league game days: count, places 1 to 6
  SkatTrickCounters expected;          // the computer in the human's place
};

template <class Layout, class Stats>
void VisitSkatStatistics(Layout& l, Stats& s) {
  l.Field(0, s.games);
  l.Field(4, s.gamesWon);
  l.Field(8, s.declarerGames);
  l.Field(12, s.declarerGamesWon);
  l.Field(16, s.taken.declarerTricks);
  l.Field(20, s.taken.defenderTricks);
  l.Field(24, s.taken.partnerTricks);
  l.Field(28, s.taken.declarerPoints);
  l.Field(32, s.taken.defenderPoints);
  l.Field(36, s.taken.partnerPoints);
  l.Field(40, s.tableResults);
  l.Field(56, s.cupResults);
  l.Field(72, s.leagueResults);
  l.Field(100, s.expected.declarerTricks);
  l.Field(104, s.expected.defenderTricks);
  l.Field(108, s.expected.partnerTricks);
  l.Field(112, s.expected.declarerPoints);
  l.Field(116, s.expected.defenderPoints);
  l.Field(120, s.expected.partnerPoints);
}
constexpr std::size_t kSkatStatisticsSize = 124;  // the rest of the game part stays unused

SkatStatistics ReadSkatStatistics(const SettingsImage& session);
void WriteSkatStatistics(SettingsImage& session, const SkatStatistics& stats);

// One recorded game: `seat` was scored `value`, `declarer` declared (or lost the Ramsch). The human's
// running score moves by the value when the human is scored, else against him by half of it.
void CountGameStatistics(SkatStatistics& stats, std::int32_t& ownScoreTotal, std::int16_t seat,
                         std::int16_t value, std::int16_t declarer);
// One completed trick, won by `winner`; card points count in trump games only.
void CountTrickStatistics(SkatTrickCounters& counters, std::int16_t winner, std::int16_t declarer,
                          std::int16_t points, bool trumpGame);

// Kinds of finished series.
enum SkatSeriesKind : std::int16_t { kSeriesTable = 1, kSeriesCup = 8 };
// One finished series of that kind, and the human's place in it (0 first) when `place` is 0 or more.
void CountSeriesResult(SkatStatistics& stats, std::int16_t place, std::int16_t kind);
// The place (0 first) of `seat` from how many of the other two seats each seat beats.
std::int16_t PlaceOfSeat(const std::int16_t (&beats)[3], std::int16_t seat);

// The series-end counting of the session's statistics, while they are kept (`ownStatistics`): by the
// table view at the end of a series and by the game session.
void CountSkatGameInStatistics(SessionState& session, std::int16_t place, std::int16_t kind);
void CountSkatResultInStatistics(SessionState& session, const std::int16_t (&beats)[3], std::int16_t seat,
                                 std::int16_t kind);
// The same for the session state of the run.
void CountSkatGameInStatistics(std::int16_t place, std::int16_t kind);
void CountSkatResultInStatistics(const std::int16_t (&beats)[3], std::int16_t seat, std::int16_t kind);
