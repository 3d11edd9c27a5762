/*
 * Keeps the counters of games, tricks and finished series as a packed block at the start of the
 * session's game part. The counting functions that take a counter structure change just that
 * structure. The session overloads wrap them in a full cycle of reading, counting and writing
 * back, so a count that is not written back is lost. The overloads without a session pass on to
 * the global one and do nothing while there is none.
 */
#include "games/skat/skat_statistics.h"

#include "frame/record_layout.h"
#include "frame/session_state.h"

static_assert(kSkatStatisticsSize <= kGamePartSize, "the Skat statistics live in the session's game part");

SkatStatistics ReadSkatStatistics(const SettingsImage& session) {
  SkatStatistics s;
  LayoutReader r(session.gamePart, kSkatStatisticsSize);
  // Reading and writing walk the same field list, so an offset changed there moves for both
  // directions at once.
  VisitSkatStatistics(r, s);
  return s;
}

void WriteSkatStatistics(SettingsImage& session, const SkatStatistics& stats) {
  LayoutWriter w(session.gamePart, kSkatStatisticsSize);
  VisitSkatStatistics(w, stats);
}

void CountGameStatistics(SkatStatistics& s, std::int32_t& ownScoreTotal, std::int16_t seat,
                         std::int16_t value, std::int16_t declarer) {
  ++s.games;
  // Integer division drops the half point: a 45 scored by seat 1 moves the total by -22, a lost
  // -48 by +24.
  ownScoreTotal += seat == 0 ? value : -(value / 2);
  if (declarer == 0) {
    ++s.declarerGames;
    if (value >= 0) {
      ++s.declarerGamesWon;
      ++s.gamesWon;
    }
  } else if (value < 0) {
    ++s.gamesWon;  // won as a defender
  }
}

void CountTrickStatistics(SkatTrickCounters& c, std::int16_t winner, std::int16_t declarer,
                          std::int16_t points, bool trumpGame) {
  const std::int32_t p = trumpGame ? points : 0;
  if (winner == 0) {
    if (declarer == 0) {
      ++c.declarerTricks;
      c.declarerPoints += p;
    } else {
      ++c.defenderTricks;
      c.defenderPoints += p;
    }
  } else if (declarer != 0 && winner != declarer) {
    // With declarer 1 this is reached by winner 2 alone; tricks of an opposing declarer are
    // counted nowhere.
    ++c.partnerTricks;
    c.partnerPoints += p;
  }
}

void CountSeriesResult(SkatStatistics& s, std::int16_t place, std::int16_t kind) {
  std::int32_t* counters = s.leagueResults;
  int places = 6;
  if (kind == kSeriesCup) {
    counters = s.cupResults;
    places = 3;
  } else if (kind == kSeriesTable) {
    counters = s.tableResults;
    places = 3;
  }
  ++counters[0];
  // Slot 0 has already counted the series, so place -1, or place 3 in a cup, adds no placing.
  if (place >= 0 && place < places) ++counters[1 + place];
}

std::int16_t PlaceOfSeat(const std::int16_t (&beats)[3], std::int16_t seat) {
  if (seat < 0 || seat > 2) return -1;
  // Beating both others gives 0, beating one gives 1, beating none gives 2.
  const int place = 2 - beats[seat];
  return static_cast<std::int16_t>(place < 0 ? 0 : place > 2 ? 2 : place);
}

void CountSkatGameInStatistics(SessionState& session, std::int16_t place, std::int16_t kind) {
  if (session.ownStatistics == 0) return;
  SkatStatistics s = ReadSkatStatistics(session);
  CountSeriesResult(s, place, kind);
  WriteSkatStatistics(session, s);
}

void CountSkatResultInStatistics(SessionState& session, const std::int16_t (&beats)[3], std::int16_t seat,
                                 std::int16_t kind) {
  CountSkatGameInStatistics(session, PlaceOfSeat(beats, seat), kind);
}

void CountSkatGameInStatistics(std::int16_t place, std::int16_t kind) {
  if (GlobalSessionState != nullptr) CountSkatGameInStatistics(*GlobalSessionState, place, kind);
}

void CountSkatResultInStatistics(const std::int16_t (&beats)[3], std::int16_t seat, std::int16_t kind) {
  if (GlobalSessionState != nullptr) CountSkatResultInStatistics(*GlobalSessionState, beats, seat, kind);
}
