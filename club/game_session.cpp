/*
 * Sets the session up, resets it for the chosen mode, and packs its state into byte blocks for the
 * result windows. Init clears everything and takes its pointers; ResetSession then reloads the
 * league values from the settings and builds the pairing list that the schedule and game-day
 * queries read. Each query allocates a block, fills records from the live lists and writes them
 * behind a header. Rows own raw copies of their score lists, so the copies must be released before
 * a list is freed or its rows are overwritten.
 */
#include "club/game_session.h"

#include <algorithm>
#include <cstring>

#include "club/league_rounds.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"
#include "frame/services.h"
#include "frame/session_state.h"

namespace {

std::int32_t SecondsSinceStart() { return static_cast<std::int32_t>(Services().Milliseconds() / 1000); }

}  // namespace

GameSession::GameSession() = default;

// Leave runs first, while the tables, lists and transport still exist. The rows' score lists are
// released by hand because they are plain memory from Services().
GameSession::~GameSession() {
  Leave();
  ClearOpenTables();
  FreeRowScoreLists(pairingList);
  FreeRowScoreLists(savedRoundList);
}

// The previous transport is destroyed by the assignment, and the new one is bound to this session
// before anything uses it. After a null the session has none until Init makes the default one.
void GameSession::SetTransport(std::unique_ptr<NetTransport> t) {
  transport = std::move(t);
  if (transport != nullptr) transport->BindSession(this);
}

bool GameSession::PerformanceRating() const { return settings != nullptr && settings->performanceRating != 0; }

std::size_t GameSession::ScoreListSize(const void* list) {
  return list == nullptr ? 0 : Services().MemorySize(const_cast<void*>(list));
}

// The sums are cleared before the read and again after a failed one, so callers that ignore the
// result, as the schedule and game-day queries do, show zeros for a row without a list.
bool GameSession::ReadScoreSums(const std::uint8_t* list, std::size_t size, ScoreSums& sums) {
  sums = ScoreSums{};
  if (list == nullptr || size == 0) return false;
  if (Games().ReadScoreSums(gameKind, list, size, sums)) return true;
  sums = ScoreSums{};
  return false;
}

bool GameSession::CopyListToRow(const void* block, PairingRecord& row) {
  const std::size_t size = block != nullptr ? GetBlockSize(const_cast<void*>(block)) : 0;
  std::uint8_t* copy = nullptr;
  if (size > 0) {
    // The copy is complete before the old list is freed: without memory the row keeps its old
    // list, and a block that is the row's own list is still readable. A null or empty block leaves
    // the row without a list and counts as success.
    copy = static_cast<std::uint8_t*>(Services().AllocateMemory(size));
    if (copy == nullptr) return false;
    std::memcpy(copy, block, size);
  }
  if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
  row.scoreList = copy;
  return true;
}

void GameSession::FreeRowScoreLists(SessionList<PairingRecord>& list) {
  for (PairingRecord& row : list) {
    if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
    // The null lets the same list be passed again, as by Init and later the destructor, without a
    // second free.
    row.scoreList = nullptr;
  }
}

// The bytes are derived from humanCount and must be set again when it changes. With humanCount 2,
// a row of three with participants 0, 1, 7 gets 0, 0, 1; seats past the row's size get 0.
void GameSession::MarkComputerSeats(PairingRecord& row) const {
  for (int s = 0; s < kMaxSessionSeats; ++s)
    row.computerSeats[s] = s < SeatsPerRow() && !IsHumanParticipant(row.participants[s]) ? 1 : 0;
}

// ---- Set-up and reset.

bool GameSession::Init(TableController* skat, SessionState* s, SessionView* view) {
  // A transport given beforehand, or made by an earlier Init, is kept.
  if (transport == nullptr) SetTransport(std::make_unique<NetTransport>());
  simulationTable_.reset();
  skatTable = skat;
  settings = s;
  tableView = view;
  gameKind = 0;
  started = 0;
  // Once Free has dropped the rows, nothing else holds their score list pointers, so these go
  // first.
  FreeRowScoreLists(pairingList);
  pairingList.Free();
  FreeRowScoreLists(savedRoundList);
  savedRoundList.Free();
  standings.Free();
  qualifiedList.Free();
  currentGameDay = 1;
  rounds = 1;
  maximumParticipants = 1;
  ownSeat = -1;
  pairings = 0;
  stepCursor = tableInHand = -1;
  dayChangeCursor = gamesOfPairing = rowsDone = -1;
  dayChangeRunning = 0;
  tablesChanged = 1;
  hoffnungslaufRunning = 0;
  mode = s != nullptr ? s->sessionMode : 1;
  // The session has no learning mode of its own and runs it as a plain table.
  if (mode == kLearningMode) mode = kPlainTable;
  gamesPerPairing = s != nullptr ? s->gamesPerPairing : 0;
  lastSaveTime = SecondsSinceStart();
  playersPerTable = 3;
  participantList.MakeEmpty();
  onlineList.MakeEmpty();
  nameList.MakeEmpty();
  humanCount = 0;
  ClearOpenTables();
  openTables.MakeEmpty();
  std::fill(std::begin(lastResultMarks), std::end(lastResultMarks), 0);
  return true;
}

// Both are cleared together because IsHumanParticipant looks at humanCount alone and would
// otherwise accept numbers whose entries are gone.
void GameSession::ClearNameList() {
  nameList.MakeEmpty();
  humanCount = 0;
}

void GameSession::ResetSession() {
  FreeRowScoreLists(pairingList);
  pairingList.Free();
  standings.Free();
  currentGameDay = 1;
  pairings = 0;
  dayChangeRunning = 0;
  hoffnungslaufRunning = 0;
  // Without settings the earlier rounds, participants, games and mode stay in force and the lists
  // are rebuilt from them.
  if (settings != nullptr) {
    rounds = settings->leagueRounds;
    participants = settings->leagueParticipants;
    gamesPerPairing = settings->gamesPerPairing;
    mode = settings->sessionMode;
  }
  // The participant limit is set before the league or cup builder runs. A mode without a case here
  // gets no pairing list, and pairings stays 0.
  switch (mode) {
    case kPlainTable:
      BuildSingleTable();
      maximumParticipants = 3;
      rounds = 1;
      break;
    case kLeague:
      maximumParticipants = participants;
      BuildLeaguePairings();
      break;
    case kCup:
      maximumParticipants = participants;
      currentGameDay = 1;
      BuildCupTables();
      break;
    default:
      maximumParticipants = 1;
      break;
  }
}

void GameSession::Stop() { Leave(); }

// The view is only forgotten, not destroyed, and the pairing list and standings stay.
void GameSession::ClearTables() {
  ClearOpenTables();
  participantList.MakeEmpty();
  ownSeat = -1;
  tableView = nullptr;
}

bool GameSession::BuildSingleTable() {
  FreeRowScoreLists(pairingList);
  if (!pairingList.Resize(1)) return false;
  PairingRecord& row = pairingList[0];
  // This also wipes the scoreList pointer, which is why the lists were freed above. The fourth
  // participant is a filler: a row of three is read only up to SeatsPerRow.
  row = PairingRecord{};
  row.participants[0] = 0;
  row.participants[1] = 1;
  row.participants[2] = 2;
  row.participants[3] = 0;
  row.gameDay = 1;
  pairings = 1;
  tablesPerRound = 1;
  return true;
}

void GameSession::SetPendingValues(std::int32_t value32, std::int16_t value16) {
  pendingValue32 = value32;
  pendingValue16 = value16;
}

std::int32_t GameSession::CountRounds(std::int32_t n, std::int32_t& pairingCount) {
  return CountLeagueRounds(n, pairingCount);
}

void GameSession::RestoreOwnSettings() {
  if (settings == nullptr) return;
  SessionState& s = *settings;
  // The position in savedSettings decides the setting, so whatever fills the array must use this
  // same order. Positions 0 to 14 are read; the sixteenth is not.
  const std::int16_t* v = savedSettings;
  s.sessionMode = v[0];
  s.skatOfficialRules = v[1];
  s.skatRamsch = v[2];
  s.skatGrandValue24 = v[3];
  s.skatKontraRe = v[4];
  s.skatHandLostDouble = v[5];
  s.skatRuleOptionA = v[6];
  s.skatRuleOptionB = v[7];
  s.skatKontraAlways = v[8];
  s.skatDiscardedLost = v[9];
  s.performanceRating = v[10];
  s.leagueParticipants = v[11];
  s.gamesPerPairing = v[12];
  s.skatJungfrauZero = v[13];
  s.skatPointsAsLoss = v[14];
  Frame().MarkSettingsApplied();
}

// ---- Queries.

void GameSession::QueryParticipants(std::int32_t, void*& block) {
  block = AllocBlock(kNameListHeaderSize + kNameListEntrySize * static_cast<std::size_t>(nameList.Count()));
  if (block == nullptr) return;
  auto* image = static_cast<std::uint8_t*>(block);
  const std::int32_t all = nameList.Count();
  // The header holds the number of human entries, then the number of all entries, four bytes each.
  // The entries follow in list order.
  std::memcpy(image, &humanCount, 4);
  std::memcpy(image + 4, &all, 4);
  for (int i = 0; i < nameList.Count(); ++i)
    WriteNameListEntry(image + kNameListHeaderSize + kNameListEntrySize * i, nameList[i]);
}

void GameSession::QueryStandings(std::int32_t, void*& block) {
  block = nullptr;
  // No standings means a null block, while an existing but empty list gives a header with count 0.
  if (!standings.Exists()) return;
  block = AllocBlock(kStandingsHeaderSize + kStandingsRowSize * static_cast<std::size_t>(standings.Count()));
  if (block == nullptr) return;
  auto* image = static_cast<std::uint8_t*>(block);
  const auto count = static_cast<std::int16_t>(standings.Count());
  std::memcpy(image + 2, &count, 2);
  for (int i = 0; i < standings.Count(); ++i)
    WriteStandingsRow(image + kStandingsHeaderSize + kStandingsRowSize * i, standings[i]);
}

void GameSession::FillSchedule(std::uint8_t* block, const SessionList<PairingRecord>& list, bool fromHoffnungslauf,
                               std::int32_t limit, std::int32_t capacity) {
  // The header is read from the block and written back at the end, so a second call appends behind
  // the entries of the first.
  ScheduleHeader h = ReadScheduleHeader(block);
  const int seats = SeatsPerRow();
  auto allComputer = [&](const PairingRecord& row) {
    for (int s = 0; s < seats; ++s)
      if (IsHumanParticipant(row.participants[s])) return false;
    return true;
  };
  // The first pass takes the rows with a human, the second those of computers only, so a tight
  // limit drops computer tables first.
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r < list.Count(); ++r) {
      const PairingRecord& row = list[r];
      if (allComputer(row) != (pass == 1)) continue;
      // The limit counts for each list separately: after 10 main-round entries, the first
      // Hoffnungslauf row still sees taken = 0.
      const int taken = fromHoffnungslauf ? h.entries - h.mainRoundEntries : h.entries;
      if (taken >= limit) break;
      // Sized for every entry the two lists can give; an entry beyond it would be a fault, and is dropped.
      if (h.entries >= capacity) break;
      ScheduleEntry e{};
      e.fromHoffnungslauf = fromHoffnungslauf ? 1 : 0;
      for (int s = 0; s < seats; ++s) {
        std::string name;
        ParticipantName(name, row.participants[s]);
        CopyName(e.names[s], kScheduleNameBytes, name.c_str());
      }
      ScoreSums sums;
      ReadScoreSums(row.scoreList, ScoreListSize(row.scoreList), sums);
      for (int s = 0; s < 4; ++s) {
        e.pointSums[s] = sums.points[s];
        // Tables of four show their points in the rating column as well.
        e.ratingSums[s] = playersPerTable == 4 ? sums.points[s] : sums.ratings[s];
      }
      std::memcpy(e.placesByPoints, row.placesByPoints, 4);
      std::memcpy(e.placesByRating, row.placesByRating, 4);
      std::memcpy(e.computerSeats, row.computerSeats, 4);
      // A table of three reports its unused fourth seat as a computer seat, whatever the row
      // holds.
      if (playersPerTable != 4) e.computerSeats[3] = 1;
      bool inPlay = false;
      // An open table's row number is matched against pairingList only; the same index in
      // savedRoundList is another pairing.
      for (const OpenTableRecord& t : openTables)
        if (&list == &pairingList && t.pairingRow == r) inPlay = true;
      e.state = row.done != 0 ? kRowPlayed : inPlay ? kRowInPlay : kRowOpen;
      WriteScheduleEntry(block + kScheduleHeaderSize + kScheduleEntrySize * h.entries, e);
      ++h.entries;
      if (!fromHoffnungslauf) ++h.mainRoundEntries;
    }
  }
  WriteScheduleHeader(block, h);
}

void GameSession::QuerySchedule(std::int32_t, void*& block, std::int32_t limit) {
  if (limit < 0) limit = 0;
  // Two lists of up to limit entries each can be written: limit 20 with 3 humans gives max(6, 40)
  // = 40.
  const std::int32_t capacity = std::max(2 * humanCount, 2 * limit);
  void* made = AllocBlock(kScheduleHeaderSize + kScheduleEntrySize * static_cast<std::size_t>(capacity));
  // The caller's pointer is left as it was when there is no memory.
  if (made == nullptr) return;
  block = made;
  auto* image = static_cast<std::uint8_t*>(block);
  ScheduleHeader h{};
  h.currentDay = static_cast<std::int16_t>(currentGameDay);
  h.pairings = static_cast<std::int16_t>(pairings);
  h.participants = static_cast<std::int16_t>(participants);
  h.hoffnungslauf = hoffnungslaufRunning;
  h.capacity = static_cast<std::int16_t>(capacity);
  // The header has to be in the block before FillSchedule, which starts by reading it.
  WriteScheduleHeader(image, h);
  if (hoffnungslaufRunning != 0) {
    // The saved main round must come first: its limit is checked against all entries, so
    // Hoffnungslauf entries written earlier would use it up.
    FillSchedule(image, savedRoundList, false, limit, capacity);
    FillSchedule(image, pairingList, true, limit, capacity);
  } else {
    FillSchedule(image, pairingList, false, limit, capacity);
  }
}

void GameSession::QueryGameDayResults(std::int32_t, void*& block, std::int32_t day) {
  // Counting with the same test as the filling loop sizes the block exactly: game days 1, 2, 2, 3
  // give two records for day 2.
  int count = 0;
  for (const PairingRecord& row : pairingList)
    if (row.gameDay == day) ++count;
  void* made = AllocBlock(kGameDayHeaderSize + kGameDayResultSize * static_cast<std::size_t>(count));
  if (made == nullptr) return;
  block = made;
  auto* image = static_cast<std::uint8_t*>(block);
  GameDayHeader h{};
  h.gameDay = static_cast<std::int16_t>(day);
  h.rounds = static_cast<std::int16_t>(rounds);
  const int seats = SeatsPerRow();
  for (int r = 0; r < pairingList.Count(); ++r) {
    const PairingRecord& row = pairingList[r];
    if (row.gameDay != day) continue;
    GameDayResult g{};
    for (int s = 0; s < seats; ++s) {
      std::string name;
      ParticipantName(name, row.participants[s]);
      CopyName(g.names[s], kScheduleNameBytes, name.c_str());
    }
    ScoreSums sums;
    ReadScoreSums(row.scoreList, ScoreListSize(row.scoreList), sums);
    for (int s = 0; s < 4; ++s) {
      g.pointSums[s] = sums.points[s];
      g.ratingSums[s] = playersPerTable == 4 ? sums.points[s] : sums.ratings[s];
    }
    std::memcpy(g.placesByPoints, row.placesByPoints, 4);
    std::memcpy(g.placesByRating, row.placesByRating, 4);
    bool inPlay = false;
    for (const OpenTableRecord& t : openTables)
      if (t.pairingRow == r) inPlay = true;
    g.state = row.done != 0 ? kRowPlayed : inPlay ? kRowInPlay : kRowOpen;
    WriteGameDayResult(image + kGameDayHeaderSize + kGameDayResultSize * h.entries, g);
    ++h.entries;
  }
  // Written last, because the number of entries is only known after the loop.
  WriteGameDayHeader(image, h);
  // The change mark is cleared only once results are handed out; a failed allocation returns
  // earlier and leaves it set.
  tablesChanged = 0;
}

void GameSession::QuerySessionInfo(std::int32_t, void*& block) {
  void* made = AllocBlock(kSessionInfoSize);
  if (made == nullptr) return;
  block = made;
  SessionInfoRecord info{};
  // The mode and the counts come from the session's own fields, the Skat rules from the live
  // settings. Without settings the rule fields keep their initial values.
  info.mode = mode;
  if (settings != nullptr) {
    const SessionState& s = *settings;
    info.officialRules = s.skatOfficialRules;
    info.ramsch = s.skatRamsch;
    info.grandValue = s.skatGrandValue24;
    info.kontraRe = static_cast<std::int16_t>(s.skatKontraRe);
    info.handLostDouble = s.skatHandLostDouble;
    info.ruleOptionA = s.skatRuleOptionA;
    info.ruleOptionB = s.skatRuleOptionB;
    info.kontraAlways = s.skatKontraAlways;
    info.discardedLost = s.skatDiscardedLost;
    info.performanceRating = static_cast<std::int16_t>(s.performanceRating);
    info.jungfrauZero = s.skatJungfrauZero;
    info.pointsAsLoss = s.skatPointsAsLoss;
  }
  info.participants = static_cast<std::int16_t>(participants);
  info.gamesPerPairing = gamesPerPairing;
  info.currentDay = static_cast<std::int16_t>(currentGameDay);
  info.rounds = static_cast<std::int16_t>(rounds);
  info.pairings = static_cast<std::int16_t>(pairings);
  info.participantsAgain = static_cast<std::int16_t>(participants);
  WriteSessionInfo(static_cast<std::uint8_t*>(block), info);
}
