// The look-aheads of the claim test: the computer plays on the real game, then the record, the seat flags,
// the player codes, the main engine and both builds are put back as they were.
#include <cstring>

#include "builds/skat_b_facade.h"
#include "builds/skat_v4_facade.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

namespace {
// While a look-ahead plays, the engine seats' cards come from the simple player.
constexpr std::int16_t kHighestSimpleCode = 18;
constexpr std::uint8_t kLookAheadCode = 15;
constexpr std::uint8_t kOpenTrumpGame = kGameSchneiderAnnounced | kGameSchwarzAnnounced | kGameOuvert;
}  // namespace

struct SkatTableController::LookAheadState {
  SkatGameRecord record;
  std::uint8_t computerSeat[3];
  std::uint8_t playerCode[3];
  std::int16_t lastTrick[3];
  std::uint8_t deck[kDeckPlaces];
  SkatEngineState* engine = nullptr;
  // Look-aheads nest (the simple player asks the claim test while one runs): each keeps its own snapshots.
  void* v4Snapshot = nullptr;
  void* bSnapshot = nullptr;
  bool turnedBack = false;  // the record was turned back for a defender's player
};

bool SkatTableController::BeginLookAhead(LookAheadState& state, bool keepCodes) {
  state.engine = SaveSkatEngineState(*engine);
  if (state.engine == nullptr) return false;
  std::int32_t size = 0;
  if (!v4Facade->SaveSnapshot(state.v4Snapshot, size, session, nullptr) ||
      !bFacade->SaveSnapshot(state.bSnapshot, size, session, nullptr)) {
    v4Facade->RestoreSnapshot(state.v4Snapshot);
    RestoreSkatEngineState(*engine, state.engine);
    state.engine = nullptr;
    return false;
  }
  // The look-ahead plays the table's seats: a defender's turned-back record is turned forward first.
  state.turnedBack = recordTurnedBack;
  if (state.turnedBack) {
    RotateRecordForward();
    recordTurnedBack = false;
  }
  state.record.Assign(*record);
  std::memcpy(state.computerSeat, computerSeat, 3);
  std::memcpy(state.playerCode, playerCode, 3);
  std::memcpy(state.lastTrick, lastTrick, sizeof(lastTrick));
  std::memcpy(state.deck, deck, kDeckPlaces);
  for (int s = 0; s < 3; ++s) {
    computerSeat[s] = 1;
    if (!keepCodes && playerCode[s] > kHighestSimpleCode) playerCode[s] = kLookAheadCode;
  }
  return true;
}

void SkatTableController::EndLookAhead(LookAheadState& state) {
  std::memcpy(computerSeat, state.computerSeat, 3);
  std::memcpy(playerCode, state.playerCode, 3);
  std::memcpy(lastTrick, state.lastTrick, sizeof(lastTrick));
  std::memcpy(deck, state.deck, kDeckPlaces);
  RestoreSkatEngineState(*engine, state.engine);
  state.engine = nullptr;
  v4Facade->RestoreSnapshot(state.v4Snapshot);
  bFacade->RestoreSnapshot(state.bSnapshot);
  record->Assign(state.record);
  if (state.turnedBack) {
    RotateRecordBack();
    recordTurnedBack = true;
  }
}

bool SkatTableController::FillTrick(std::int16_t from) {
  bool claim = false;
  std::int16_t seat = from;
  for (int i = 0; i < 3; ++i, seat = NextSeatOfThree(seat)) {
    if (record->trickCard[seat] != 0) continue;
    PlayComputerSeat(seat, claim);
    if (record->trickCard[seat] == 0) return false;
  }
  return true;
}

bool SkatTableController::AreRemainingTricksCertain(std::int16_t& count) {
  if (record == nullptr) {
    count = 0;
    return false;
  }
  return record->AreRemainingTricksCertain(count, playOut);
}

bool SkatTableController::DeclarerTakesCurrentNullTrick(bool& failed) {
  failed = false;
  LookAheadState state;
  if (!BeginLookAhead(state, true)) {
    failed = true;
    return false;
  }
  // Only seat 0 becomes a computer seat here; the others keep what they are.
  for (int s = 1; s < 3; ++s) computerSeat[s] = state.computerSeat[s];
  record->seatToMove = 0;
  bool took = false;
  if (FillTrick(record->leader)) {
    bool ignored = false;
    engine->CompleteTrick(ignored);
    took = engine->image.trickLeader == engine->image.declarerSeat;
  } else {
    failed = true;
  }
  EndLookAhead(state);
  return took;
}

bool SkatTableController::PlayOutCurrentTrick(SkatGameRecord&) {
  SkatGameRecord& r = *record;
  const std::int16_t leader = r.leader;
  if (!IsSeat(leader) || r.trickCard[leader] == 0) return false;
  if (r.trickCard[NextSeatOfThree(leader)] != 0 && r.trickCard[NextSeatOfThree(NextSeatOfThree(leader))] != 0)
    return false;

  LookAheadState state;
  // Without the memory to put the engine back nothing is played: the trick counts as lost.
  if (!BeginLookAhead(state, false)) return true;
  r.tookTrick[1] = 0;
  r.tookTrick[2] = 0;
  if (r.declarer <= 2) r.seats[r.declarer].gameFlags |= kOpenTrumpGame;
  bool lost = true;
  if (FillTrick(NextSeatOfThree(r.leader))) {
    const std::int16_t winner = engine->WinningSeatThrough(engine->PreviousSeat(engine->image.trickLeader));
    lost = winner != r.declarer;
  }
  EndLookAhead(state);
  return lost;
}

bool SkatTableController::PlayOutRemainingTricks(SkatGameRecord&) {
  SkatGameRecord& r = *record;
  LookAheadState state;
  if (!BeginLookAhead(state, true)) return true;
  r.work.nullVariant = kNullVariantOuvert;
  if (r.declarer <= 2) r.seats[r.declarer].nullVariant = kNullVariantOuvert;
  if (r.trickNumber == 1) r.nullLeadSuit = kNoNullLeadSuit;

  bool declarerTook = false;
  bool first = true;
  // The tenth trick is not played out: by then nothing is left to choose.
  for (int t = r.trickNumber; t < 10 && !declarerTook; ++t) {
    const std::int16_t leader = r.leader;
    if (!first || r.trickCard[leader] == 0) ClearTrick();
    first = false;
    if (!FillTrick(leader)) {
      declarerTook = true;  // a seat that cannot be played counts against the declarer
      break;
    }
    bool ignored = false;
    engine->CompleteTrick(ignored);
    const std::int16_t winner = engine->image.trickLeader;
    engine->image.play.seatToMove = winner;
    r.leader = static_cast<std::uint8_t>(winner);
    r.argCount = 2;
    r.argSide = winner == r.declarer ? 0 : 1;
    r.BookTrickPoints();
    ++r.trickNumber;
    declarerTook = r.tookTrick[0] != 0;
    if (r.trickNumber > 10) break;
  }
  EndLookAhead(state);
  return declarerTook;
}

bool SkatTablePlayOut::DeclarerTakesCurrentNullTrick(bool& failed) {
  return table_.DeclarerTakesCurrentNullTrick(failed);
}
bool SkatTablePlayOut::PlayOutCurrentTrick(SkatGameRecord& record) { return table_.PlayOutCurrentTrick(record); }
bool SkatTablePlayOut::PlayOutRemainingTricks(SkatGameRecord& record) { return table_.PlayOutRemainingTricks(record); }
