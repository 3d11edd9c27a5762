// The tables the session hosts (opened for a pairing, closed when it is finished) and the simulation of
// the pairings where only computer participants sit.
#include <algorithm>
#include <cstring>

#include "club/game_session.h"
#include "frame/blocks.h"
#include "frame/services.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_score_list.h"
#include "games/skat/skat_table_controller.h"

namespace {

constexpr std::int16_t kFirstRealBid = 18;
constexpr int kTricks = 10;
constexpr int kGamesPerBeep = 1000;

// A copy of a row's score list as a block a controller can own; none when the row has no list.
void* BlockOfRowList(const std::uint8_t* list) {
  if (list == nullptr) return nullptr;
  const std::size_t size = Services().MemorySize(const_cast<std::uint8_t*>(list));
  void* block = AllocBlock(size);
  if (block != nullptr) std::memcpy(block, list, size);
  return block;
}

}  // namespace

bool GameSession::OpenSkatTable(const std::int32_t (&seats)[3], std::uint8_t* freeFlags, std::int32_t row,
                                SessionList<PairingRecord>& list) {
  if (row < 0 || row >= list.Count()) return false;
  for (std::int32_t p : seats)
    if (freeFlags != nullptr && p >= 0 && p < humanCount) freeFlags[p] = 0;
  auto controller = std::make_unique<SkatTableController>();
  if (!controller->Setup(settings, false)) return false;
  OpenTableRecord record{};
  if (!openTables.Append(record)) return false;
  for (int s = 0; s < 3; ++s) {
    const int e = FindNameListEntry(seats[s]);
    if (e >= 0) controller->SetSeatPlayer(static_cast<std::int16_t>(nameList[e].playerCode), static_cast<std::int16_t>(s));
  }
  const PairingRecord& pairing = list[row];
  controller->SetComputerSeats(pairing.computerSeats[0] != 0, pairing.computerSeats[1] != 0,
                               pairing.computerSeats[2] != 0);
  controller->StartNewGame(false);
  std::int32_t games = 0;
  std::int32_t points[3];
  std::int32_t ratings[3];
  if (ReadScoreSums(pairing.scoreList, ScoreListSize(pairing.scoreList), games, points, ratings) && games > 0) {
    // A reopened pairing goes on counting from its list.
    if (void* copy = BlockOfRowList(pairing.scoreList)) controller->SetScoreList(copy);
  }
  OpenTableRecord& t = openTables[openTables.Count() - 1];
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

bool GameSession::OpenFourPlayerTable(const std::int32_t (&)[4], std::uint8_t*, std::int32_t,
                                      SessionList<PairingRecord>&) {
  return false;
}

void GameSession::CloseTable(int index) {
  if (index < 0 || index >= openTables.Count()) return;
  tablesChanged = 1;
  OpenTableRecord& t = openTables[index];
  if (t.controller != nullptr) {
    void* list = t.controller->GetScoreList();
    if (list != nullptr && t.pairingRow >= 0 && t.pairingRow < pairingList.Count()) {
      const std::size_t size = GetBlockSize(list);
      auto* copy = static_cast<std::uint8_t*>(Services().AllocateMemory(size));
      if (copy != nullptr) {
        std::memcpy(copy, list, size);
        PairingRecord& row = pairingList[t.pairingRow];
        if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
        row.scoreList = copy;
      }
    }
    delete t.controller;
  }
  openTables.RemoveAt(index);
  if (stepCursor > index) --stepCursor;
}

void GameSession::ClearOpenTables() {
  for (OpenTableRecord& t : openTables) delete t.controller;
  if (openTables.Exists()) openTables.MakeEmpty();
}

bool GameSession::CloseFinishedTables() {
  for (int t = openTables.Count() - 1; t >= 0; --t) {
    const std::int32_t row = openTables[t].pairingRow;
    if (row >= 0 && row < pairingList.Count() && pairingList[row].done != 0) CloseTable(t);
  }
  return openTables.Count() > 0;
}

void GameSession::CollectTableResults() {
  for (OpenTableRecord& t : openTables) {
    if (t.controller == nullptr || t.pairingRow < 0 || t.pairingRow >= pairingList.Count()) continue;
    void* list = t.controller->GetScoreList();
    if (list == nullptr || SkatScoreEntryCount(list) < 1) continue;
    const std::size_t size = GetBlockSize(list);
    auto* copy = static_cast<std::uint8_t*>(Services().AllocateMemory(size));
    if (copy == nullptr) continue;
    std::memcpy(copy, list, size);
    PairingRecord& row = pairingList[t.pairingRow];
    if (row.scoreList != nullptr) Services().FreeMemory(row.scoreList);
    row.scoreList = copy;
    const bool allGames = (mode == kLeague || mode == kCup) && SkatScoreEntryCount(list) >= gamesPerPairing;
    if (t.phase == kPhasePairingFinished || allGames) row.done = 1;
  }
}

bool GameSession::TableMayClose(int index) const {
  if (index < 0 || index >= openTables.Count()) return false;
  const OpenTableRecord& t = openTables[index];
  if (t.phase != kPhasePairingFinished) return false;
  for (int s = 0; s < SeatsPerRow(); ++s)
    if (t.computerSeats[s] == 0 && t.left[s] == 0) return false;
  return true;
}

int GameSession::FindTableOfParticipant(std::int32_t p) const {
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

TableController* GameSession::SimulationTable() {
  if (simulationSkatTable_ != nullptr) {
    simulationSkatTable_->NewScoreList();
    return simulationSkatTable_.get();
  }
  auto table = std::make_unique<SkatTableController>();
  if (!table->Setup(settings, false)) return nullptr;
  simulationSkatTable_ = std::move(table);
  return simulationSkatTable_.get();
}

bool GameSession::SimulateComputerTables(const std::int32_t (&codes)[4], std::int32_t games, std::int32_t* pointSums,
                                         std::int32_t* ratingSums, bool) {
  if (SimulationTable() == nullptr) return true;
  SkatTableController& t = *simulationSkatTable_;
  t.SetComputerSeats(true, true, true);
  for (std::int16_t seat = 0; seat < 3; ++seat) t.SetSeatPlayer(static_cast<std::int16_t>(codes[seat]), seat);
  TableController* current = Frame().CurrentSkatTable();
  Frame().SetCurrentSkatTable(&t);
  const bool ramsch = settings != nullptr && settings->skatRamsch != 0;
  for (std::int32_t game = 0; game < games; ++game) {
    t.StartNewGame(false);
    const std::int16_t forehand = NextSeatOfThree(t.dealer);
    const std::int16_t middlehand = NextSeatOfThree(forehand);
    const std::int16_t dealer = t.dealer;
    const std::int16_t lf = t.bidLimits[forehand];
    const std::int16_t lm = t.bidLimits[middlehand];
    const std::int16_t ld = t.bidLimits[dealer];
    std::int16_t declarer = forehand;
    if (lm > lf)
      declarer = lm >= ld ? middlehand : dealer;
    else
      declarer = ld > lf ? dealer : forehand;
    std::int16_t bid = std::max(lf, ld);
    if (bid < kFirstRealBid) {
      if (t.bidLimits[declarer] > kFirstRealBid - 1)
        bid = kFirstRealBid;
      else
        declarer = -1;
    }
    if (declarer < 0 && !ramsch) {
      t.AllPassed();
    } else {
      t.currentBid = declarer < 0 ? kNoBid : bid;
      t.BeginGameRecord(declarer, 0);
      if (!t.DeclareGame(t.deck[kSkatPlace1], t.deck[kSkatPlace2], -1)) {
        t.AllPassed();
      } else {
        while (!t.IsGameDecided() && t.record->trickNumber <= kTricks) {
          t.PrepareCardPlay(true);
          std::int16_t seat = t.record->leader;
          for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat)) {
            bool claim = false;
            t.PlayComputerSeat(seat, claim);
            if (t.record->trickCard[seat] != 0) continue;
            // The seat's player gave no card: its first legal card keeps the trick whole.
            ++simulationMisses;
            for (std::int16_t card = 1; card <= 32; ++card)
              if (t.MayPlayCard(seat, card) && t.NetworkSeatCard(card, seat)) break;
          }
          t.CompleteTrick();
        }
        if (t.gameScored == 0) t.ScoreFinishedGame(0, 0);
      }
    }
    if ((game + 1) % kGamesPerBeep == 0) PlayBeep();
  }
  Frame().SetCurrentSkatTable(current);
  std::int32_t played = 0;
  std::int32_t points[3];
  std::int32_t ratings[3];
  const void* list = t.GetScoreList();
  ReadScoreSums(static_cast<const std::uint8_t*>(list), list != nullptr ? GetBlockSize(const_cast<void*>(list)) : 0,
                played, points, ratings);
  for (int s = 0; s < 3; ++s) {
    pointSums[s] += points[s];
    ratingSums[s] += ratings[s];
  }
  return true;
}
