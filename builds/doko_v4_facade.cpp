#include "builds/doko_v4_facade.h"

#include <cstring>

#include "frame/blocks.h"

namespace {
bool IsTableSeat(std::int16_t seat) { return seat >= 0 && seat < 4; }
}  // namespace

DokoV4Facade::~DokoV4Facade() { delete engine; }

DokoV4Engine& DokoV4Facade::MadeEngine() {
  if (engine == nullptr) engine = new DokoV4Engine;
  return *engine;
}

std::int16_t DokoV4Facade::MapPlayerCode(std::int16_t code) {
  if (code >= 31 && code <= 34) return static_cast<std::int16_t>(code - 15);
  if (code >= 36 && code <= 39) return static_cast<std::int16_t>(code - 15);
  if (code >= 41 && code <= 44) return static_cast<std::int16_t>(code - 15);
  return code;
}

void DokoV4Facade::StartGame() { MadeEngine() = DokoV4Engine{}; }

void DokoV4Facade::SetHand(std::int16_t seat, const std::uint8_t* cards) {
  if (!IsTableSeat(seat) || cards == nullptr) return;
  std::memcpy(MadeEngine().hands[seat], cards, 12);
}

void DokoV4Facade::RefreshComputerSeats() {}

void DokoV4Facade::SetUpParties(const TableController*, std::int16_t declarer, std::int16_t phase) {
  DokoV4Engine& e = MadeEngine();
  e.declarer = declarer;
  e.phase = phase;
}

void DokoV4Facade::NewTrick() { std::memset(MadeEngine().trick, 0, sizeof(DokoV4Engine::trick)); }

bool DokoV4Facade::TakesCard(std::int16_t seat, std::int16_t card) const {
  if (!IsTableSeat(seat) || card <= 0) return false;
  if (engine == nullptr) return true;
  for (std::uint8_t place : engine->hands[seat])
    if (place == card) return true;
  return false;
}

bool DokoV4Facade::CardPlayed(std::int16_t seat, std::int16_t card) {
  if (!TakesCard(seat, card)) return false;
  DokoV4Engine& e = MadeEngine();
  e.trick[seat] = static_cast<std::uint8_t>(card);
  for (std::uint8_t& place : e.hands[seat]) {
    if (place == card) {
      place = 0;
      break;
    }
  }
  ++e.cardsPlayed;
  return true;
}

std::int16_t DokoV4Facade::SaveSnapshot(void*& handle, std::int32_t& size) {
  DokoV4Engine& e = MadeEngine();
  if (handle == nullptr || GetBlockSize(handle) < sizeof(DokoV4Engine)) {
    void* block = handle == nullptr ? AllocBlock(sizeof(DokoV4Engine)) : ResizeBlock(handle, sizeof(DokoV4Engine));
    if (block == nullptr) return kOutOfMemory;
    handle = block;
  }
  std::memcpy(handle, &e, sizeof(DokoV4Engine));
  size = static_cast<std::int32_t>(sizeof(DokoV4Engine));
  return 0;
}

void DokoV4Facade::RestoreSnapshot(void* handle) {
  if (handle == nullptr || GetBlockSize(handle) < sizeof(DokoV4Engine)) return;
  std::memcpy(&MadeEngine(), handle, sizeof(DokoV4Engine));
}
