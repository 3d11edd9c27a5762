// Cup rounds with their Hoffnungslauf, and the change of the game day in a league and a cup: the check
// that the day may change, the simulation of what only computer participants still owe, and the start of
// the next day or round.
#include <algorithm>
#include <cstring>

#include "club/game_session.h"
#include "club/standings.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {

constexpr int kStepsPerBeep = 1000;

// One seat of a finished row with the sum it was ranked by, so that the third places can be
// ordered across all tables.
struct SeatSum {
  std::int32_t participant;
  std::int32_t sum;
};

}  // namespace

// Draws the tables of a main round from the winners in qualifiedList, or from the numbers 0 to
// participants - 1 when that list is empty, as it is before the first round. Each table takes
// three numbers: 12 participants give 4 tables.
void GameSession::BuildCupTables() {
  hoffnungslaufRunning = 0;
  if (!qualifiedList.Exists()) qualifiedList.MakeEmpty();
  FreeRowScoreLists(pairingList);
  pairingList.Free();
  tablesPerRound = 0;
  pairings = 0;
  if (playersPerTable == 4) {
    // The cup's rounds and its Hoffnungslauf are made for tables of three: none is built at four.
    Services().ReportFault("Pokal an Vierertischen");
    return;
  }
  const std::int32_t n = participants;
  const std::int32_t tables = n / 3;
  SessionList<std::int32_t> pool;
  const bool fromQualified = qualifiedList.Count() != 0;
  if (fromQualified) {
    pool = std::move(qualifiedList);
    // The list must be empty but present again, since the winners of the round built here are
    // collected in it afterwards.
    qualifiedList.MakeEmpty();
  } else {
    if (!pool.Resize(std::max(0, n))) return;
    for (int p = 0; p < n; ++p) pool[p] = p;
  }
  if (!pairingList.Resize(std::max(0, tables))) {
    // Without memory the winners go back. Otherwise the next call would find the list empty and
    // draw from everybody, those already out included.
    if (fromQualified) qualifiedList = std::move(pool);
    return;
  }
  tablesPerRound = static_cast<std::int16_t>(tables);
  pairings = tables;
  for (PairingRecord& row : pairingList) {
    row = PairingRecord{};
    for (int s = 0; s < 3; ++s) row.participants[s] = DrawParticipant(pool);
    // The fourth place of a row stays empty at a table of three.
    row.participants[3] = -1;
    MarkComputerSeats(row);
  }
}

// Takes a random entry out of the pool by overwriting it with kNoParticipant, so the pool keeps
// its length and nobody is drawn twice. From the random start it walks on, round the end, to the
// first unused entry: with 6 entries and start 4 the order is 4, 5, 0, 1, 2, 3.
std::int32_t GameSession::DrawParticipant(SessionList<std::int32_t>& pool) {
  const int count = pool.Count();
  if (count == 0) return kNoParticipant;
  const int start = Services().RandomNumber() % count;
  // One pass over the pool: a pool with no usable entry left gives none instead of searching forever.
  for (int k = 0; k < count; ++k) {
    std::int32_t& entry = pool[(start + k) % count];
    if (entry != kNoParticipant) {
      const std::int32_t drawn = entry;
      entry = kNoParticipant;
      return drawn;
    }
  }
  return kNoParticipant;
}

// The Hoffnungslauf after a main round (the round's rows are the saved round list): the winners qualify,
// the second places and the better half of the third places play again. False when memory ran out: then
// nothing of the cup was changed.
bool GameSession::StartHoffnungslaufInto(bool& humanPlays) {
  humanPlays = false;
  // The caller must have moved the main round here first, because the rows in pairingList lose
  // their score lists further down.
  const SessionList<PairingRecord>& round = savedRoundList;
  const int a = round.Count();
  const bool byRating = PerformanceRating();
  SessionList<std::int32_t> winners;
  SessionList<SeatSum> seconds;
  SessionList<SeatSum> thirds;
  SessionList<PairingRecord> tables;
  // All larger lists get their memory before any member changes. With 4 rows there are 4 winners,
  // and the room for a / 2 = 2 more is for the Hoffnungslauf winners that StartNextCupRound
  // appends.
  if (!winners.Resize(a + a / 2) || !seconds.Resize(a + a / 2) || !thirds.Resize(a) ||
      !tables.Resize(a / 2))
    return false;
  winners.Resize(0);
  seconds.Resize(0);
  thirds.Resize(0);
  for (const PairingRecord& row : round) {
    ScoreSums sums;
    ReadScoreSums(row.scoreList, ScoreListSize(row.scoreList), sums);
    for (int s = 0; s < 3; ++s) {
      const int place = byRating ? row.placesByRating[s] : row.placesByPoints[s];
      const SeatSum seat{row.participants[s], byRating ? sums.ratings[s] : sums.points[s]};
      // Places count upwards: 2 is the winner of the table, 1 the second and 0 the last.
      if (place == 2)
        winners.Append(seat.participant);
      else if (place == 1)
        seconds.Append(seat);
      else
        thirds.Append(seat);
    }
  }
  // Highest sum first; the stable sort leaves equal sums in the order of their tables. Of 4 rows
  // the best 2 thirds join the 4 seconds, which fills 2 tables of three.
  std::stable_sort(thirds.begin(), thirds.end(), [](const SeatSum& x, const SeatSum& y) { return x.sum > y.sum; });
  for (int i = 0; i < a / 2 && i < thirds.Count(); ++i) seconds.Append(thirds[i]);
  SessionList<std::int32_t> pool;
  if (!pool.Resize(seconds.Count())) return false;
  for (int i = 0; i < seconds.Count(); ++i) pool[i] = seconds[i].participant;
  for (PairingRecord& row : tables) {
    row = PairingRecord{};
    for (int s = 0; s < 3; ++s) row.participants[s] = DrawParticipant(pool);
    row.participants[3] = -1;
    MarkComputerSeats(row);
    for (int s = 0; s < 3; ++s)
      if (row.computerSeats[s] == 0) humanPlays = true;
  }
  // Nothing can fail from here on, so only now are the cup's own lists replaced.
  qualifiedList = std::move(winners);
  FreeRowScoreLists(pairingList);
  pairingList = std::move(tables);
  tablesPerRound = static_cast<std::int16_t>(a / 2);
  pairings = a / 2;
  return true;
}

// False stands both for tables without a human and for a start that found no memory.
bool GameSession::StartHoffnungslauf() {
  bool humanPlays = false;
  StartHoffnungslaufInto(humanPlays);
  return humanPlays;
}

// Expects the played Hoffnungslauf in pairingList and adds its winners to those of the main round.
// From 12 participants that makes 4 + 2 = 6, which is why the count is halved; the cup goes on
// with 6 and then 3, the last table.
void GameSession::StartNextCupRound() {
  const bool byRating = PerformanceRating();
  for (const PairingRecord& row : pairingList)
    for (int s = 0; s < 3; ++s)
      if ((byRating ? row.placesByRating[s] : row.placesByPoints[s]) == 2) qualifiedList.Append(row.participants[s]);
  FreeRowScoreLists(savedRoundList);
  savedRoundList.Free();
  // This has to come before BuildCupTables, which works out the number of tables from it.
  participants /= 2;
  hoffnungslaufRunning = 0;
  BuildCupTables();
}

// More than a question: once no row with a human is outstanding, it also closes the tables that
// are finished or left. An unfinished row of computer participants is no obstacle, because
// ChangeGameDay simulates it. With currentDayOnly, rows of other days don't count.
bool GameSession::MayChangeGameDay(bool currentDayOnly, std::int32_t p, std::int32_t table) {
  for (const PairingRecord& row : pairingList) {
    bool allComputer = true;
    for (int s = 0; s < SeatsPerRow(); ++s)
      if (row.computerSeats[s] == 0 && IsHumanParticipant(row.participants[s])) allComputer = false;
    const bool otherDay = currentDayOnly && row.gameDay != currentGameDay;
    if (row.done == 0 && !allComputer && !otherDay) return false;
  }
  // Whoever gives the command leaves their own finished table first, and so gets no message about
  // its end below.
  if (table >= 0 && table < openTables.Count() && openTables[table].phase == kPhasePairingFinished) {
    openTables[table].waiting = 0;
    MarkSeatLeft(table, p);
  }
  bool answer = true;
  // Counting down keeps the indices still to visit valid when a table is closed.
  for (int t = openTables.Count() - 1; t >= 0; --t) {
    OpenTableRecord& open = openTables[t];
    bool gone = true;
    for (int s = 0; s < SeatsPerRow(); ++s)
      if (open.computerSeats[s] == 0 && open.left[s] == 0) gone = false;
    if (gone) {
      CloseTable(t);
      continue;
    }
    if (open.phase == kPhasePairingFinished) {
      for (int s = 0; s < SeatsPerRow(); ++s) {
        if (open.computerSeats[s] != 0 || open.left[s] != 0) continue;
        open.left[s] = 1;
        NotifyMessage(open.participants[s], kMessageText, kTextEndedForDayChange, {});
      }
      CloseTable(t);
      continue;
    }
    // A table still in play blocks the change except in a league. The loop goes on all the same,
    // so finished tables are closed even when the answer is false.
    if (mode != kLeague) answer = false;
  }
  return answer;
}

// Plays a whole pairing by simulation and enters sums, places and the done mark as if it had been
// played. It doesn't check for humans; the callers do that beforehand.
void GameSession::SimulateRow(PairingRecord& row) {
  std::int32_t codes[4] = {};
  for (int s = 0; s < SeatsPerRow(); ++s) {
    const int e = FindNameListEntry(row.participants[s]);
    codes[s] = e >= 0 ? nameList[e].playerCode : 0;
  }
  ScoreSums sums;
  const std::int32_t games = std::max<std::int32_t>(gamesPerPairing, 0);
  if (mode == kLeague) {
    // A league simulates game by game with the member gamesOfPairing as its counter, other modes
    // take the whole pairing in one call. A beep step is therefore one game here and one row
    // there: at 36 games per pairing the first beep falls in the 28th row.
    for (gamesOfPairing = 0; gamesOfPairing < games; ++gamesOfPairing) {
      SimulateComputerTables(codes, 1, sums.points, sums.ratings, false);
      if (++simulationSteps_ % kStepsPerBeep == 0) PlayBeep();
    }
  } else {
    SimulateComputerTables(codes, games, sums.points, sums.ratings, false);
    if (++simulationSteps_ % kStepsPerBeep == 0) PlayBeep();
  }
  // The row keeps the sums as a score list without entries.
  const std::vector<std::uint8_t> list = Games().SumsOnlyList(gameKind, sums);
  if (!list.empty()) {
    // The old list is freed only when its replacement exists, so the row is never left pointing at
    // freed memory.
    if (auto* copy = static_cast<std::uint8_t*>(Services().AllocateMemory(list.size()))) {
      std::memcpy(copy, list.data(), list.size());
      if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
      row.scoreList = copy;
    }
  }
  const std::int32_t* points = sums.points;
  const std::int32_t* ratings = sums.ratings;
  std::int16_t byPoints[4] = {};
  std::int16_t byRating[4] = {};
  RankSeats(points, byPoints);
  RankSeats(ratings, byRating);
  row.done = 1;
  for (int s = 0; s < SeatsPerRow(); ++s) {
    row.placesByPoints[s] = static_cast<std::uint8_t>(byPoints[s]);
    row.placesByRating[s] = static_cast<std::uint8_t>(byRating[s]);
  }
  // The standings add up results, so a row may enter them once only; the done mark set above makes
  // ChangeGameDay pass it over later.
  if (mode == kLeague) {
    for (int s = 0; s < SeatsPerRow(); ++s)
      AddStandingsResult(row.participants[s], byPoints[s], byRating[s], points[s], ratings[s]);
    SortStandings();
  }
}

// Simulates every unfinished row of the given day, or in a cup every unfinished row whatever its
// day. It doesn't move currentGameDay, which is left to the caller, and relies on MayChangeGameDay
// having ruled out open rows with humans.
bool GameSession::ChangeGameDay(std::int32_t day, std::int32_t, bool) {
  const bool simulation = Frame().SimulationFlag();
  Frame().SetSimulationFlag(true);
  dayChangeRunning = 1;
  dayChangeCursor = 0;
  rowsDone = 0;
  simulationSteps_ = 0;
  for (; dayChangeCursor < pairingList.Count(); ++dayChangeCursor) {
    PairingRecord& row = pairingList[dayChangeCursor];
    if (row.done != 0 || (mode != kCup && row.gameDay != day)) continue;
    SimulateRow(row);
    ++rowsDone;
  }
  // -1 marks the cursors as idle, and the simulation flag returns to what it was before rather
  // than simply to false.
  dayChangeCursor = gamesOfPairing = rowsDone = -1;
  dayChangeRunning = 0;
  simulationTable_.reset();
  Frame().SetSimulationFlag(simulation);
  return true;
}

// A cup round takes two commands when humans reach the Hoffnungslauf: the first starts it, the
// second, with hoffnungslaufRunning set, goes on to the next round. A league goes straight to the
// day change below.
void GameSession::NextGameDayCommand(std::int32_t p) {
  const std::int32_t table = FindTableOfParticipant(p);
  bool toStepThree = mode == kLeague;
  if (mode == kCup) {
    if (!MayChangeGameDay(false, p, table)) {
      NotifyMessage(p, kMessageText, kTextNoDayChange, {});
      return;
    }
    GameChanged = true;
    if (participants > playersPerTable && hoffnungslaufRunning == 0) {
      if (p != ownSeat) NotifyMessage(p, kMessageText, kTextHoffnungslaufStarts, {});
      // The computer tables must be played out first, since the Hoffnungslauf is drawn from the
      // places of all rows.
      ChangeGameDay(currentGameDay, p, false);
      hoffnungslaufRunning = 1;
      savedRoundList = std::move(pairingList);
      bool humanPlays = false;
      if (!StartHoffnungslaufInto(humanPlays)) {
        // No memory for the Hoffnungslauf: the round stays as it was, completed; a later command tries again.
        pairingList = std::move(savedRoundList);
        hoffnungslaufRunning = 0;
        ShowStopAlert(1501, kTextNoMemory);
        return;
      }
      if (humanPlays) {
        Start(true);
        return;
      }
      NotifyMessage(p, kMessageText, kTextNoHumanInHoffnungslauf, {});
      // With computers only, nobody has to play: the code below simulates the Hoffnungslauf and
      // starts the next round within the same command.
      toStepThree = true;
    } else if (participants > playersPerTable) {
      toStepThree = true;
    } else {
      // Only the last table is left. It is simulated if no human sits there; the count check
      // guards the access to row 0.
      bool allComputer = pairingList.Count() > 0;
      for (int s = 0; s < 3 && allComputer; ++s)
        if (pairingList[0].computerSeats[s] == 0) allComputer = false;
      if (allComputer) ChangeGameDay(currentGameDay, p, false);
      NotifyMessage(p, kMessageText, kTextCupOver, {});
      return;
    }
  }
  if (!toStepThree) return;
  if (dayChangeRunning != 0) {
    NotifyMessage(p, kMessageText, kTextDayChangeRunning, {});
    return;
  }
  if (!MayChangeGameDay(true, p, table)) {
    NotifyMessage(p, kMessageText, kTextNoDayChange, {});
    return;
  }
  GameChanged = true;
  tablesChanged = 1;
  if (p != ownSeat) NotifyMessage(p, kMessageText, kTextDayChanging, {});
  if (mode == kCup) {
    ++currentGameDay;
    // The Hoffnungslauf rows still open are simulated before StartNextCupRound reads their places.
    ChangeGameDay(currentGameDay, p, false);
    StartNextCupRound();
    Start(true);
    FinishGameDayChange();
    return;
  }
  // The day just ended is the one simulated, hence the - 1. With 5 rounds, the command on day 5
  // sets day 6, simulates day 5 and reports the end; on day 6 it only reports the end again.
  if (currentGameDay <= rounds) {
    ++currentGameDay;
    ChangeGameDay(currentGameDay - 1, p, false);
  }
  if (currentGameDay > rounds) NotifyMessage(p, kMessageText, kTextLeagueOver, {});
  FinishGameDayChange();
}
