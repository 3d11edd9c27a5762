// The tables the session hosts (opened for a pairing, closed when it is finished) and the simulation of
// the pairings where only computer participants sit.
#include <algorithm>
#include <cstring>

#include "club/game_session.h"
#include "frame/blocks.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"

namespace {

// A copy of a row's score list as a block a controller can own; none when the row has no list.
void* BlockOfRowList(const std::uint8_t* list) {
  // A row without a list gives null, as does a failed allocation, so the caller hands over a list
  // only when it gets a block back.
  if (list == nullptr) return nullptr;
  const std::size_t size = Services().MemorySize(const_cast<std::uint8_t*>(list));
  void* block = AllocBlock(size);
  if (block != nullptr) std::memcpy(block, list, size);
  return block;
}

}  // namespace

// Opens a Skat table for a pairing row and appends its record to openTables. A bad row, a table
// that cannot be made or a failed append returns false.
bool GameSession::OpenSkatTable(const std::int32_t (&seats)[3], std::uint8_t* freeFlags, std::int32_t row,
                                SessionList<PairingRecord>& list) {
  if (row < 0 || row >= list.Count()) return false;
  for (std::int32_t p : seats)
    if (freeFlags != nullptr && p >= 0 && p < humanCount) freeFlags[p] = 0;
  std::unique_ptr<SessionTable> controller = Games().MakeTable(0, settings);
  if (controller == nullptr) return false;
  OpenTableRecord record{};
  // The local pointer still owns the table here, so a failed append frees it on return.
  if (!openTables.Append(record)) return false;
  for (int s = 0; s < 3; ++s) {
    const int e = FindNameListEntry(seats[s]);
    if (e >= 0) controller->SetSeatPlayer(static_cast<std::int16_t>(nameList[e].playerCode), static_cast<std::int16_t>(s));
  }
  const PairingRecord& pairing = list[row];
  // A Skat table has no fourth player, so that place is marked as a computer seat.
  const std::uint8_t computer[4] = {pairing.computerSeats[0], pairing.computerSeats[1], pairing.computerSeats[2], 1};
  controller->SetComputerSeats(computer);
  controller->NewDeal();
  ScoreSums sums;
  // Only a list with at least one game replaces the one the new table holds. The table gets a copy
  // because SetScoreList takes ownership, while the row keeps its own.
  if (ReadScoreSums(pairing.scoreList, ScoreListSize(pairing.scoreList), sums) && sums.games > 0) {
    // A reopened pairing goes on counting from its list.
    if (void* copy = BlockOfRowList(pairing.scoreList)) controller->SetScoreList(copy);
  }
  OpenTableRecord& t = openTables[openTables.Count() - 1];
  // From here the record owns the table, and CloseTable or ClearOpenTables deletes it.
  t.controller = controller.release();
  for (int s = 0; s < 3; ++s) t.participants[s] = seats[s];
  t.participants[3] = -1;
  t.pairingRow = row;
  std::memcpy(t.computerSeats, pairing.computerSeats, 4);
  t.computerSeats[3] = 1;
  t.declarerMark = -1;
  t.phase = kPhaseBidding;
  return true;
}

// Refuses every request and changes neither the flags nor the list.
bool GameSession::OpenFourPlayerTable(const std::int32_t (&)[4], std::uint8_t*, std::int32_t,
                                      SessionList<PairingRecord>&) {
  return false;
}

void GameSession::CloseTable(int index) {
  if (index < 0 || index >= openTables.Count()) return;
  tablesChanged = 1;
  OpenTableRecord& t = openTables[index];
  if (t.controller != nullptr) {
    // The list belongs to the table, so it must be copied to the row before the delete below.
    void* list = t.controller->ScoreList();
    if (list != nullptr && t.pairingRow >= 0 && t.pairingRow < pairingList.Count())
      CopyListToRow(list, pairingList[t.pairingRow]);
    delete t.controller;
  }
  openTables.RemoveAt(index);
  // Records behind the removed one move down by one, so the cursor follows: closing table 1 with
  // the cursor at 3 leaves it at 2.
  if (stepCursor > index) --stepCursor;
}

// Unlike CloseTable, this copies no score lists back to their rows, so results still wanted must
// be collected beforehand.
void GameSession::ClearOpenTables() {
  for (OpenTableRecord& t : openTables) delete t.controller;
  if (openTables.Exists()) openTables.MakeEmpty();
}

bool GameSession::CloseFinishedTables() {
  // Runs from the back because CloseTable removes the record, which would make a forward loop skip
  // the next one.
  for (int t = openTables.Count() - 1; t >= 0; --t) {
    const std::int32_t row = openTables[t].pairingRow;
    if (row >= 0 && row < pairingList.Count() && pairingList[row].done != 0) CloseTable(t);
  }
  return openTables.Count() > 0;
}

// Copies the lists of running tables into their rows without closing anything. The done mark set
// here is what CloseFinishedTables looks for.
void GameSession::CollectTableResults() {
  for (OpenTableRecord& t : openTables) {
    if (t.controller == nullptr || t.pairingRow < 0 || t.pairingRow >= pairingList.Count()) continue;
    void* list = t.controller->ScoreList();
    const std::int32_t games = t.controller->ScoreListGames();
    if (list == nullptr || games < 1) continue;
    PairingRecord& row = pairingList[t.pairingRow];
    // A row whose copy failed is not marked done, so its table stays open with the list.
    if (!CopyListToRow(list, row)) continue;
    // In a league or cup the game count alone can finish a pairing: with gamesPerPairing at 12,
    // the twelfth game does it whatever the phase.
    const bool allGames = (mode == kLeague || mode == kCup) && games >= gamesPerPairing;
    if (t.phase == kPhasePairingFinished || allGames) row.done = 1;
  }
}

bool GameSession::TableMayClose(int index) const {
  if (index < 0 || index >= openTables.Count()) return false;
  const OpenTableRecord& t = openTables[index];
  if (t.phase != kPhasePairingFinished) return false;
  // Only human seats have to leave; computer seats never hold the table open.
  for (int s = 0; s < SeatsPerRow(); ++s)
    if (t.computerSeats[s] == 0 && t.left[s] == 0) return false;
  return true;
}

int GameSession::FindTableOfParticipant(std::int32_t p) const {
  // Empty places hold -1, so a negative number would otherwise match one of them.
  if (p < 0) return -1;
  for (int t = openTables.Count() - 1; t >= 0; --t)
    for (int s = 0; s < SeatsPerRow(); ++s)
      if (openTables[t].participants[s] == p) return t;
  return -1;
}

std::int16_t GameSession::SeatOfParticipant(std::int32_t p, const OpenTableRecord& table) const {
  for (int s = 0; s < SeatsPerRow(); ++s)
    if (table.participants[s] == p) return static_cast<std::int16_t>(s);
  return -1;
}

void GameSession::MarkSeatLeft(int table, std::int32_t p) {
  if (table < 0 || table >= openTables.Count()) return;
  OpenTableRecord& t = openTables[table];
  std::int16_t seat = SeatOfParticipant(p, t);
  if (seat < 0) seat = static_cast<std::int16_t>(SeatsPerRow() - 1);
  t.left[seat] = 1;
}

// ---- The simulation of computer-only tables.

SessionTable* GameSession::SimulationTable() {
  // Made on first use and kept for later simulations; if making it fails, the next call tries
  // again.
  if (simulationTable_ == nullptr) simulationTable_ = Games().MakeTable(gameKind, settings);
  return simulationTable_.get();
}

bool GameSession::SimulateComputerTables(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* pointSums,
                                         std::int32_t* ratingSums, bool) {
  SessionTable* table = SimulationTable();
  if (table == nullptr) return true;
  // The simulated table stands in as the frame's current one only while it plays, and the previous
  // one must be put back afterwards.
  TableController* current = Frame().CurrentSkatTable();
  Frame().SetCurrentSkatTable(table->Controller());
  table->SimulateGames(codes, games, simulationMisses);
  Frame().SetCurrentSkatTable(current);
  void* list = table->ScoreList();
  ScoreSums sums;
  ReadScoreSums(static_cast<const std::uint8_t*>(list), list != nullptr ? GetBlockSize(list) : 0, sums);
  for (int s = 0; s < SeatsPerRow(); ++s) {
    // Results are added to what the arrays hold, so the caller sets the starting values: 100
    // points plus a simulated 40 gives 140.
    pointSums[s] += sums.points[s];
    ratingSums[s] += sums.ratings[s];
  }
  return true;
}
