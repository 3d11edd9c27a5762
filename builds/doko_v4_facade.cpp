/*
 * Keeps a second Doppelkopf engine in step with the table's game. StartGame decides through the
 * active flag whether the engine follows; hands, parties, tricks, cards and announcements are then
 * copied into it in the order the table produces them. While the flag is off, these notes return
 * without touching the engine. The snapshot methods do not depend on the flag, and the saving ones
 * make the engine themselves when there is none.
 */
#include "builds/doko_v4_facade.h"

#include <cstring>
#include <new>

#include "builds/v4/doko_v4_engine.h"
#include "engine/engine_snapshot.h"
#include "engine/engine_state.h"
#include "frame/blocks.h"
#include "frame/frame_values.h"

namespace {

bool IsDokoTableSeat(std::int16_t seat) { return seat >= 0 && seat < 4; }
constexpr std::int16_t kLastMainEngineCode = 30;
// SaveSnapshot's answer on a table of another game than Doppelkopf.
constexpr std::int16_t kNotThisGame = -1;
// The void likelihood the poverty's taker gets in every plain suit.
constexpr std::int16_t kTakerPlainLikelihood = 23;

}  // namespace

// The header only declares the engine's type, so the deletion has to stand here, where the full
// type is known.
DokoV4Facade::~DokoV4Facade() { delete engine; }

// The ranges have gaps: 36 becomes 21 and 39 becomes 24, but 35 and 40 lie between them and come
// back unchanged.
std::int16_t DokoV4Facade::MapPlayerCode(std::int16_t code) {
  if (code >= 31 && code <= 34) return static_cast<std::int16_t>(code - 15);
  if (code >= 36 && code <= 39) return static_cast<std::int16_t>(code - 15);
  if (code >= 41 && code <= 44) return static_cast<std::int16_t>(code - 15);
  return code;
}

// The rules are bound only when the engine is made; a later call returns the existing engine and
// does not look at its argument. After a failed allocation the member stays null, so the next call
// tries again.
DokoV4Engine* DokoV4Facade::MadeEngine(DokoSettings* rules) {
  if (engine != nullptr) return engine;
  auto* made = new (std::nothrow) DokoV4Engine;
  if (made == nullptr) return nullptr;
  made->Init();
  made->BindRules(DokoRulesView(rules));
  engine = made;
  return engine;
}

// The engine is made even when it will not follow the game. If it cannot be made, active stays off
// and the game goes on without it. A null flag array counts as no computer seats.
void DokoV4Facade::StartGame(bool plays, const std::uint8_t* computerFlags, DokoSettings* rules) {
  DokoV4Engine* e = MadeEngine(rules);
  active = plays && e != nullptr;
  if (!active) return;
  e->NewGame(false);
  e->SetSauAnnouncer(-1);
  e->SetSupersauAnnouncer(-1);
  for (int s = 0; s < 4; ++s) {
    const std::int16_t flag = computerFlags != nullptr ? computerFlags[s] : 0;
    e->image.seats[s].row[kRowComputerPlayed] = flag;
    e->image.seats[s].row[kRowUsesConventions] = flag;
  }
}

// Reads kHandPlaces bytes from the caller's array. The rank masks are derived from the hand, so
// they are computed after the copy.
void DokoV4Facade::SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards) {
  if (!active || !IsDokoTableSeat(seat) || cards == nullptr) return;
  EngineSeatBlock& block = engine->image.seats[seat];
  for (int p = 0; p < kHandPlaces; ++p) block.hand[p] = cards[p];
  block.row[kRowStrength] = MapPlayerCode(code);
  engine->ComputeRankMasks(block);
}

// The arrays are read for four seats. Solo counts and party words are taken over for each of them,
// before the code test skips the seats of the main engine.
void DokoV4Facade::RefreshComputerSeats(const EngineRoot& main, const std::int16_t* codes,
                                        const std::int16_t* solosPlayed, std::int16_t soloLimit, bool due) {
  if (!active) return;
  DokoV4Engine& e = *engine;
  const std::int16_t n = e.MaxHandSize();
  e.image.trickLeader = main.image.trickLeader;
  e.image.play.seatToMove = main.image.play.seatToMove;
  for (std::int16_t s = 0; s < 4; ++s) {
    e.image.solosPlayed[s] = solosPlayed[s];
    // Every seat's party word of the deal as the table set it.
    e.image.seats[s].row[kRowOwnParty] = main.image.seats[s].row[kRowOwnParty];
    if (codes[s] <= kLastMainEngineCode) continue;
    // Sorting and counting work on a copy of the block, which is written back only when hand,
    // masks, counts and lead word agree.
    EngineSeatBlock block = e.image.seats[s];
    e.SortHand(block.hand, n, kKaro, kKindNormal, true, false);
    e.ComputeRankMasks(block);
    e.CountHandByClass(block.hand, n, kKaro, kKindNormal, &block.row[kRowClassCounts]);
    // Both conditions must hold: with a limit of 1 and a solo due, a seat with no solo played gets
    // 1, and a seat that has played one gets 0.
    block.row[kRowLead] = solosPlayed[s] < soloLimit && due ? 1 : 0;
    EngineSeatBlock::Assign(e.image.seats[s], block);
  }
}

// The cases are tested in a fixed order. Without a reservation the outcome is not looked at, and a
// thrown-in game changes only the kind flags.
void DokoV4Facade::SetUpParties(const DokoPartySetUp& setUp) {
  if (!active) return;
  DokoV4Engine& e = *engine;
  if (!setUp.anyReservation) {
    e.SetUpGame(-1, false, false);
    return;
  }
  if (setUp.outcome == 64) {
    e.image.gameKind.flags = kKindThrownIn;
    return;
  }
  if (setUp.outcome == 32) {
    // The poverty is built on the normal game: SetUpGame runs first and the flag is added
    // afterwards, so taking the flag away again is enough when nobody took the poverty.
    e.SetUpGame(-1, false, false);
    e.image.gameKind.flags |= kKindPoverty;
    const std::int16_t poor = setUp.poorSeat;
    const std::int16_t taker = setUp.takerSeat;
    // A poverty nobody took is played on as the normal game.
    if (!IsDokoTableSeat(poor) || !IsDokoTableSeat(taker)) {
      e.image.gameKind.flags &= ~kKindPoverty;
      return;
    }
    EnginePlayState& play = e.image.play;
    play.firstTeam[0] = poor;
    play.firstTeam[1] = taker;
    e.SetVoidKnowledge(poor, 100, kTrumpClass);
    for (std::int16_t c = kKaro; c <= kKreuz; ++c) e.SetVoidKnowledge(taker, kTakerPlainLikelihood, c);
    // The two seats left over form the other party in seat order: with poor seat 0 and taker 2,
    // secondTeam becomes 1 and 3.
    std::int16_t next = 0;
    for (std::int16_t s = 0; s < 4; ++s) {
      if (s == poor || s == taker) continue;
      e.image.seats[s].row[kRowOwnParty] = 0;
      play.secondTeam[next++] = s;
    }
    // Done last, so that the main engine's blocks replace what the setup above left for these two
    // seats.
    if (setUp.main != nullptr) {
      EngineSeatBlock::Assign(e.image.seats[poor], setUp.main->image.seats[poor]);
      EngineSeatBlock::Assign(e.image.seats[taker], setUp.main->image.seats[taker]);
    }
    return;
  }
  // Without a valid declarer the engine's game and parties stay as they were.
  if (!IsDokoTableSeat(setUp.declarer)) return;
  e.SetUpGame(setUp.declarer, true, setUp.declarerIsHuman);
  e.image.play.seatToMove = e.image.trickLeader;
}

// The places must be emptied before the next trick, since TakesCard refuses a different card while
// one lies in the seat's place.
void DokoV4Facade::NewTrick() {
  if (!active) return;
  for (std::int16_t& card : engine->image.play.trickCards) card = kNoCard;
}

// While the engine does not follow the game there is no hand to compare with, so any valid card of
// a valid seat is accepted.
bool DokoV4Facade::TakesCard(std::int16_t seat, std::int16_t card) const {
  if (!IsDokoTableSeat(seat) || !IsCard(card)) return false;
  if (!active) return true;
  const std::int16_t inTrick = engine->image.play.trickCards[seat];
  if (inTrick != kNoCard) return inTrick == card;
  for (std::uint8_t held : engine->image.seats[seat].hand)
    if (held == card) return true;
  return false;
}

void DokoV4Facade::PrepareSeat(std::int16_t seat) {
  if (active && IsDokoTableSeat(seat)) engine->BeginSeatTurn(seat);
}

bool DokoV4Facade::CardPlayed(std::int16_t seat, std::int16_t card) {
  if (!active) return IsDokoTableSeat(seat) && IsCard(card);
  if (!TakesCard(seat, card)) return false;
  // TakesCard also accepts a card already in the trick, so this test keeps it from being played a
  // second time.
  if (engine->image.play.trickCards[seat] == card) return true;
  PrepareSeat(seat);
  engine->trialMode = 0;
  return engine->PlayCard(seat, card, kReasonHumanCard);
}

// The old leader has to come from the caller: after CompleteTrick, trickLeader is read as the
// winner, and both observations need the two seats.
void DokoV4Facade::EndTrick(std::int16_t leader) {
  if (!active) return;
  bool partiesChanged = false;
  engine->CompleteTrick(partiesChanged);
  const std::int16_t winner = engine->image.trickLeader;
  engine->UpdateSeatSignalsAfterTrick(leader, winner);
  engine->NoteTrumpOvertakeAfterTrick(leader, winner);
}

// The state is copied after the announcement is made, so the other engine's conventions replace
// whatever MakeAnnouncement left there.
void DokoV4Facade::Announced(std::int16_t seat, std::int16_t level, const EngineRoot& from) {
  if (!active) return;
  engine->MakeAnnouncement(seat, level);
  engine->image.announcementState = from.image.announcementState;
}

void DokoV4Facade::SetAnnouncers(std::int16_t sauSeat, std::int16_t supersauSeat) {
  if (!active) return;
  engine->SetSauAnnouncer(sauSeat);
  engine->SetSupersauAnnouncer(supersauSeat);
}

// The block holds an EngineState, while size reports the length of the game file's form, so size
// must not be taken for the length of the block.
std::int16_t DokoV4Facade::SaveSnapshot(std::int16_t gameIndex, void*& handle, std::int32_t& size,
                                        DokoSettings* rules) {
  if (gameIndex != kGameDoko) return kNotThisGame;
  DokoV4Engine* e = MadeEngine(rules);
  if (e == nullptr) return kOutOfMemory;
  size = static_cast<std::int32_t>(SnapshotBlockSize(kDokoV4SnapshotEngineBytes));
  // A block the handle still holds is written over.
  if (handle == nullptr || GetBlockSize(handle) < sizeof(EngineState)) {
    void* block = handle == nullptr ? AllocBlock(sizeof(EngineState)) : ResizeBlock(handle, sizeof(EngineState));
    if (block == nullptr) return kOutOfMemory;
    handle = block;
  }
  CaptureEngineState(*e, *static_cast<EngineState*>(handle));
  return 0;
}

// A block that is too small restores nothing but is still freed. Whether the engine follows the
// game is not part of the snapshot and stays as it is.
void DokoV4Facade::RestoreSnapshot(std::int16_t gameIndex, void*& handle) {
  if (gameIndex != kGameDoko || handle == nullptr) return;
  if (engine != nullptr && GetBlockSize(handle) >= sizeof(EngineState))
    PutBackEngineState(*static_cast<const EngineState*>(handle), *engine);
  FreeBlock(handle);
  handle = nullptr;
}

std::int16_t DokoV4Facade::SaveSnapshotImage(void*& block, std::int32_t& size, DokoSettings* rules) {
  const std::size_t bytes = SnapshotBlockSize(kDokoV4SnapshotEngineBytes);
  // Set before anything can fail, so the caller learns the length even when the memory error is
  // returned.
  size = static_cast<std::int32_t>(bytes);
  // A block of another size is never written into: it is given back and one of the right size made.
  if (block != nullptr && GetBlockSize(block) != bytes) {
    FreeBlock(block);
    block = nullptr;
  }
  DokoV4Engine* e = MadeEngine(rules);
  if (e == nullptr) return kOutOfMemory;
  if (block == nullptr) block = AllocBlock(bytes);
  if (block == nullptr) return kOutOfMemory;
  auto* image = static_cast<std::uint8_t*>(block);
  std::memset(image, 0, bytes);
  WriteEngineSnapshot(*e, image, kDokoV4SnapshotEngineBytes);
  return 0;
}

// The active flag is changed only after the engine has been read back; a block of the wrong size
// leaves both alone.
void DokoV4Facade::RestoreSnapshotImage(void*& block, bool plays, DokoSettings* rules) {
  if (block == nullptr) return;
  if (GetBlockSize(block) == SnapshotBlockSize(kDokoV4SnapshotEngineBytes)) {
    if (DokoV4Engine* e = MadeEngine(rules)) {
      ReadEngineSnapshot(static_cast<const std::uint8_t*>(block), kDokoV4SnapshotEngineBytes, *e);
      active = plays;
    }
  }
  FreeBlock(block);
  block = nullptr;
}
