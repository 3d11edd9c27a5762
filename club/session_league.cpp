// League pairings and game days, the booking of a finished table into the standings, and the end rule of
// the three-person game.
#include <algorithm>
#include <cstring>

#include "club/game_session.h"
#include "club/league_pairings.h"
#include "club/standings.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/resource_routes.h"
#include "frame/rooms.h"
#include "frame/services.h"
#include "frame/session_state.h"

namespace {

constexpr std::int16_t kPairingTableBase = 100;
constexpr std::int16_t kFourPairingTableBase = 200;

}  // namespace

bool GameSession::BuildLeaguePairings() {
  const std::int32_t n = participants;
  SessionList<StandingsRow> rows;
  // The new standings are built aside and moved in afterwards, so running out of memory here
  // leaves the old standings and pairings as they were.
  if (!rows.Resize(std::max(0, n))) return false;
  for (int p = 0; p < n; ++p) {
    rows[p] = StandingsRow{};
    rows[p].participant = p;
    rows[p].place = 1;
  }
  standings = std::move(rows);
  // Only whole tables count: 14 participants at 3 to a table make 4 tables.
  tablesPerRound = static_cast<std::int16_t>(n / playersPerTable);
  std::int32_t count = 0;
  rounds = CountRounds(n, count);
  pairings = count;
  // The score lists must go first: SessionList resizes and frees its records without looking
  // inside them, so lists still held by the rows would be lost.
  FreeRowScoreLists(pairingList);
  if (!pairingList.Resize(count)) {
    pairingList.Free();
    return false;
  }
  // Resize zeroes only the records beyond the old count; rows kept from an earlier league are
  // cleared here.
  for (PairingRecord& row : pairingList) row = PairingRecord{};
  if (LoadPairingTable(pairingList, n)) return true;
  // Fallback when no prepared table could be read. The game days are placed second because they
  // are spread over the rows generated here.
  GeneratePairingRows(pairingList, n, SeatsPerRow());
  PlaceGameDays(pairingList, rounds, tablesPerRound);
  return true;
}

bool GameSession::LoadPairingTable(SessionList<PairingRecord>& list, std::int32_t n) {
  const bool four = playersPerTable == 4;
  // The number of participants is added to the base: 12 participants give 112 for tables of three
  // and 212 for tables of four.
  const auto id = static_cast<std::int16_t>(n + (four ? kFourPairingTableBase : kPairingTableBase));
  const std::vector<std::uint8_t> table = Frame().PairingTable(four ? kTypePar4 : kTypePaar, id);
  if (table.empty()) return false;
  return ReadPairingTable(table.data(), table.size(), PairingNewerLayout, n, SeatsPerRow(), rounds, list);
}

void GameSession::AddStandingsResult(std::int32_t participant, std::int16_t placeByPoints,
                                     std::int16_t placeByRating, std::int32_t points, std::int32_t ratingPoints) {
  ::AddStandingsResult(standings, participant, placeByPoints, placeByRating, points, ratingPoints);
}

// The leading :: is needed: inside the class the bare name would find this method instead of the
// free function.
void GameSession::SortStandings() { ::SortStandings(standings, PerformanceRating()); }

void GameSession::RankSeats(const std::int32_t* scores, std::int16_t* places) {
  // Three scores are ranked and three places written; a fourth element of the caller's arrays is
  // left untouched.
  const std::int32_t three[3] = {scores[0], scores[1], scores[2]};
  std::int16_t out[3];
  RankThreeScores(three, out);
  for (int s = 0; s < 3; ++s) places[s] = out[s];
}

void GameSession::BookFinishedTable(OpenTableRecord& table) {
  // A table that belongs to no row of the pairing list has nothing to book.
  if (table.pairingRow < 0 || table.pairingRow >= pairingList.Count() || table.controller == nullptr) return;
  PairingRecord& row = pairingList[table.pairingRow];
  void* list = table.controller->ScoreList();
  ScoreSums sums;
  ReadScoreSums(static_cast<const std::uint8_t*>(list), list != nullptr ? GetBlockSize(list) : 0, sums);
  std::int16_t byPoints[4] = {};
  std::int16_t byRating[4] = {};
  if (mode == kLeague || mode == kCup) {
    RankSeats(sums.points, byPoints);
    RankSeats(sums.ratings, byRating);
  }
  if (mode == kLeague) {
    for (int s = 0; s < SeatsPerRow(); ++s)
      AddStandingsResult(table.participants[s], byPoints[s], byRating[s], sums.points[s], sums.ratings[s]);
    // Sorting once, after all seats of the table are added, keeps the order from being built on
    // half a result.
    SortStandings();
  }
  tablesChanged = 1;
  // The row takes the list; the table gives it up.
  if (CopyListToRow(list, row)) table.controller->SetScoreList(nullptr);
  // AssignTables passes over rows that are done, so this keeps the pairing from being opened
  // again.
  row.done = 1;
  for (int s = 0; s < SeatsPerRow(); ++s) {
    row.placesByPoints[s] = static_cast<std::uint8_t>(byPoints[s]);
    row.placesByRating[s] = static_cast<std::uint8_t>(byRating[s]);
  }
}

bool GameSession::IsPairingEnded(const void* scoreList) {
  // False means that play goes on; that is also the answer when there is no score list or it
  // cannot be read.
  if (mode != kPlainTable || settings == nullptr || scoreList == nullptr) return false;
  ScoreSums sums;
  if (!ReadScoreSums(static_cast<const std::uint8_t*>(scoreList), GetBlockSize(const_cast<void*>(scoreList)), sums))
    return false;
  PairingEndFacts f;
  f.rule = settings->gameEndMode;
  f.bierlachsLimit = settings->bierlachsLimit;
  f.targetPoints = settings->targetPoints;
  f.endAfterGames = settings->endAfterGames;
  f.performanceRating = PerformanceRating();
  f.games = sums.games;
  std::copy(sums.points, sums.points + 3, f.pointSums);
  std::copy(sums.ratings, sums.ratings + 3, f.ratingSums);
  return PairingEndedByRule(f);
}
