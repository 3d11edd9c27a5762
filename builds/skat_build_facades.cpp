#include "builds/skat_build_facades.h"

#include <cstring>
#include <new>

#include "frame/blocks.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "players/simple/simple_skat_player.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

void* SkatV4SnapshotHandle = nullptr;
void* SkatEngineBSnapshotHandle = nullptr;

namespace {

bool IsTableSeat(std::int16_t seat) { return seat >= 0 && seat < 3; }

// "Für diese Aktion ist nicht genügend Speicher frei."
constexpr int kMemoryTextList = 1501;
constexpr int kMemoryTextIndex = 270;

}  // namespace

SkatBuildFacade::~SkatBuildFacade() { delete engine; }

SkatEngine* SkatBuildFacade::CreateEngine() { return new (std::nothrow) SkatEngine; }

SkatEngine* SkatBuildFacade::MadeEngine(const SessionState* session, const DokoSettings* settings) {
  if (engine != nullptr || creationFailed) return engine;
  SkatEngine* made = CreateEngine();
  // The settings binding initialises the engine (its move logs are memory blocks).
  if (made != nullptr && made->BindSettings(session)) {
    made->BindRules(DokoRulesView(const_cast<DokoSettings*>(settings)));
    engine = made;
    return engine;
  }
  delete made;
  creationFailed = true;
  ShowStopAlert(kMemoryTextList, kMemoryTextIndex);
  return nullptr;
}

void SkatBuildFacade::StartGame(const std::uint8_t* computerSeat, const SessionState* session,
                                const DokoSettings* settings) {
  SkatEngine* e = MadeEngine(session, settings);
  if (e == nullptr) return;
  e->NewGame(false);
  e->sauAnnouncer = e->supersauAnnouncer = -1;
  for (std::int16_t s = 0; s < 3; ++s) {
    const std::int16_t flag = computerSeat != nullptr ? computerSeat[s] : 0;
    e->image.seats[s].row[kRowComputerPlayed] = flag;
    e->image.seats[s].row[kRowUsesConventions] = flag;
  }
}

void SkatBuildFacade::SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards) {
  if (engine == nullptr || !IsTableSeat(seat) || cards == nullptr) return;
  EngineSeatBlock& block = engine->image.seats[seat];
  std::memcpy(block.hand, cards, kHandPlaces);
  block.row[kRowStrength] = code;
  engine->ComputeRankMasks(block);
}

void SkatBuildFacade::SetLeader(std::int16_t seat) {
  if (engine != nullptr) engine->image.trickLeader = seat;
}

std::uint8_t SkatBuildFacade::ChooseGame(GameKindRecord& contract, bool ramschOn, std::int16_t, std::int16_t seat,
                                         std::int16_t leader, bool& lowBid, std::int16_t minimumValue, bool bidCheck) {
  contract = GameKindRecord{};
  lowBid = false;
  if (engine == nullptr || !IsTableSeat(seat)) return 0;
  EngineSeatBlock& block = engine->image.seats[seat];
  engine->ComputeRankMasks(block);
  engine->image.trickLeader = leader;
  std::int16_t minimumOnly = 0;
  const std::int16_t chosen =
      engine->ChooseGame(seat, block, false, bidCheck, ramschOn, minimumOnly, minimumValue, true);
  lowBid = minimumOnly != 0;
  contract = block.Kind();
  return static_cast<std::uint8_t>(chosen & 0xFF);
}

void SkatBuildFacade::SetBid(std::int16_t bid) {
  if (engine != nullptr) engine->skat.currentBid = bid;
}

void SkatBuildFacade::SetContract(std::int32_t trumpSuit, std::int32_t kind, std::int16_t seat) {
  if (engine == nullptr || !IsTableSeat(seat)) return;
  EngineSeatBlock& block = engine->image.seats[seat];
  block.SetKind(GameKindRecord{trumpSuit, kind});
  engine->SortAndCountHand(block, kHandPlaces, trumpSuit, kind, seat);
}

void SkatBuildFacade::StartPlay(const GameKindRecord& contract, std::int16_t declarer, std::int16_t declarerPoints,
                                std::int16_t skatCard1, std::int16_t skatCard2) {
  if (engine == nullptr) return;
  engine->image.play.trickNumber = 1;
  engine->skat.skatPoints = declarerPoints;
  const std::int16_t leader = engine->image.trickLeader;
  engine->BeginSkatGame(contract, declarer, skatCard1, skatCard2);
  engine->image.trickLeader = leader;
}

void SkatBuildFacade::NewTrick(std::int16_t leader) {
  if (engine == nullptr) return;
  for (std::int16_t s = 0; s < 3; ++s) engine->image.play.trickCards[s] = kNoCard;
  engine->image.trickLeader = leader;
}

void SkatBuildFacade::EndTrick() {
  if (engine == nullptr) return;
  bool ignored = false;
  engine->CompleteTrick(ignored);
}

bool SkatBuildFacade::CardPlayed(std::int16_t card, std::int16_t seat) {
  if (engine == nullptr) return true;
  if (!IsTableSeat(seat) || !IsCard(card)) return false;
  // The card the engine itself played when it chose: taken already; any other card is out of step.
  const std::int16_t inTrick = engine->image.play.trickCards[seat];
  if (inTrick != kNoCard) return inTrick == card;
  engine->BeginSeatTurn(seat);
  engine->trialMode = 0;
  return engine->PlayCard(seat, card, kReasonHumanCard);
}

std::int16_t SkatBuildFacade::ChooseCardNull(std::int16_t, std::int16_t, bool isDeclarer, bool& claim,
                                             SkatGameRecord& record) {
  claim = false;
  if (isDeclarer) {
    ChooseSimpleDeclarerNullCard(record);
  } else {
    ChooseSimpleDefenderNullCard(record);
  }
  return -1;
}

void SkatBuildFacade::ChooseAndPlayCard(std::int16_t seat, bool& claim) { engine->ChooseAndPlayCard(seat, claim); }

std::int16_t SkatBuildFacade::ChooseCard(std::int16_t code, std::int16_t seat, bool& claim) {
  claim = false;
  if (engine == nullptr || !IsTableSeat(seat)) return 0;
  engine->image.seats[seat].row[kRowStrength] = code;
  engine->BeginSeatTurn(seat);
  ChooseAndPlayCard(seat, claim);
  return engine->image.play.trickCards[seat];
}

std::int16_t SkatBuildFacade::ChooseCardSuit(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

std::int16_t SkatBuildFacade::ChooseCardGrand(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

std::int16_t SkatBuildFacade::ChooseCardRamsch(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

bool SkatBuildFacade::SaveSnapshot(void*& handle, std::int32_t& size, const SessionState* session,
                                   const DokoSettings* settings) {
  SkatEngine* e = MadeEngine(session, settings);
  if (e == nullptr) return false;
  SkatEngineState* state = SaveSkatEngineState(*e);
  if (state == nullptr) return false;
  handle = state;
  size = static_cast<std::int32_t>(SkatEngineStateBytes());
  return true;
}

void SkatBuildFacade::RestoreSnapshot(void*& handle) {
  if (handle == nullptr) return;
  if (engine != nullptr) {
    RestoreSkatEngineState(*engine, static_cast<SkatEngineState*>(handle));
  } else {
    FreeFixedBlock(handle);
  }
  handle = nullptr;
}

void SkatBuildFacade::DropSnapshot(void*& handle) {
  if (handle != nullptr) FreeFixedBlock(handle);
  handle = nullptr;
}
