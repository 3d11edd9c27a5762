#include "builds/skat_build_facades.h"

#include <cstring>

#include "frame/blocks.h"

void* SkatV4SnapshotHandle = nullptr;
void* SkatEngineBSnapshotHandle = nullptr;

namespace {
bool IsTableSeat(std::int16_t seat) { return seat >= 0 && seat < 3; }
}  // namespace

SkatBuildFacade::~SkatBuildFacade() { delete engine; }

SkatBuildEngine& SkatBuildFacade::MadeEngine() {
  if (engine == nullptr) engine = new SkatBuildEngine;
  return *engine;
}

void SkatBuildFacade::StartGame(const std::uint8_t* computerSeat, const SessionState*, const DokoSettings*) {
  SkatBuildEngine& e = MadeEngine();
  e = SkatBuildEngine{};
  if (computerSeat != nullptr) std::memcpy(e.computerSeat, computerSeat, 3);
}

void SkatBuildFacade::SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards) {
  if (!IsTableSeat(seat) || cards == nullptr) return;
  SkatBuildEngine& e = MadeEngine();
  e.playerCode[seat] = code;
  std::memcpy(e.hands[seat], cards, 12);
}

void SkatBuildFacade::SetLeader(std::int16_t seat) { MadeEngine().leader = seat; }

std::uint8_t SkatBuildFacade::ChooseGame(GameKindRecord& contract, bool, std::int16_t, std::int16_t, std::int16_t,
                                         bool& lowBid, std::int16_t, bool) {
  contract = GameKindRecord{};
  lowBid = false;
  return 0;
}

void SkatBuildFacade::SetBid(std::int16_t bid) { MadeEngine().bid = bid; }

void SkatBuildFacade::SetContract(std::int32_t trumpSuit, std::int32_t kind, std::int16_t seat) {
  if (IsTableSeat(seat)) MadeEngine().contract[seat] = {trumpSuit, kind};
}

void SkatBuildFacade::StartPlay(const GameKindRecord& contract, std::int16_t declarer, std::int16_t declarerPoints,
                                std::int16_t skatCard1, std::int16_t skatCard2) {
  SkatBuildEngine& e = MadeEngine();
  e.game = contract;
  e.declarer = declarer;
  e.declarerPoints = declarerPoints;
  e.skat[0] = static_cast<std::uint8_t>(skatCard1);
  e.skat[1] = static_cast<std::uint8_t>(skatCard2);
}

void SkatBuildFacade::NewTrick(std::int16_t leader) {
  SkatBuildEngine& e = MadeEngine();
  e.leader = leader;
  for (std::uint8_t& card : e.trick) card = 0;
}

void SkatBuildFacade::EndTrick() { ++MadeEngine().tricksEnded; }

bool SkatBuildFacade::CardPlayed(std::int16_t card, std::int16_t seat) {
  if (!IsTableSeat(seat) || card < 1 || card > 32) return true;
  SkatBuildEngine& e = MadeEngine();
  // Written without a branch, so that the places are compared side by side.
  for (std::uint8_t& held : e.hands[seat]) held = held == card ? 0 : held;
  e.trick[seat] = static_cast<std::uint8_t>(card);
  e.playedCards |= 1u << (card - 1);
  ++e.cardsPlayed;
  return true;
}

std::int16_t SkatBuildFacade::ChooseCardNull(std::int16_t, std::int16_t, bool, bool& claim, SkatGameRecord&) {
  claim = false;
  return 0;
}

std::int16_t SkatBuildFacade::ChooseCardSuit(std::int16_t, std::int16_t, bool, bool& claim) {
  claim = false;
  return 0;
}

std::int16_t SkatBuildFacade::ChooseCardGrand(std::int16_t, std::int16_t, bool, bool& claim) {
  claim = false;
  return 0;
}

std::int16_t SkatBuildFacade::ChooseCardRamsch(std::int16_t, std::int16_t, bool, bool& claim) {
  claim = false;
  return 0;
}

bool SkatBuildFacade::SaveSnapshot(void*& handle, std::int32_t& size, const SessionState*, const DokoSettings*) {
  const SkatBuildEngine& e = MadeEngine();
  void* block = AllocBlock(sizeof(SkatBuildEngine));
  if (block == nullptr) return false;
  std::memcpy(block, &e, sizeof(SkatBuildEngine));
  handle = block;
  size = static_cast<std::int32_t>(sizeof(SkatBuildEngine));
  return true;
}

void SkatBuildFacade::RestoreSnapshot(void*& handle) {
  if (handle == nullptr) return;
  if (GetBlockSize(handle) >= sizeof(SkatBuildEngine)) std::memcpy(&MadeEngine(), handle, sizeof(SkatBuildEngine));
  FreeBlock(handle);
  handle = nullptr;
}
