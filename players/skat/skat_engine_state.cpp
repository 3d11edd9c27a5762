/*
 * Bundles the engine's play state and the Skat level's record into one fixed block, and copies
 * between engines by saving from one and restoring into the other.
 */
#include "players/skat/skat_engine_state.h"

#include <new>

#include "engine/engine_state.h"
#include "frame/blocks.h"
#include "players/skat/skat_engine.h"

// The engine's play state and the Skat level's record beside it.
struct SkatEngineState {
  EngineState engine;
  SkatLevelState skat;
};

SkatEngineState* SaveSkatEngineState(const SkatEngine& engine) {
  void* memory = AllocFixedBlock(sizeof(SkatEngineState));
  if (memory == nullptr) return nullptr;
  auto* state = new (memory) SkatEngineState;
  CaptureEngineState(engine, state->engine);
  state->skat = engine.skat;
  return state;
}

std::size_t SkatEngineStateBytes() { return sizeof(SkatEngineState); }

void RestoreSkatEngineState(SkatEngine& engine, SkatEngineState* state) {
  // A failed save comes back as null, and restoring it leaves the engine as it is.
  if (state == nullptr) return;
  PutBackEngineState(state->engine, engine);
  engine.skat = state->skat;
  // Placement new built the object in raw block memory, so its destructor runs by hand before the
  // block is freed. The pointer is dead afterwards: a saved state can be restored only once.
  state->~SkatEngineState();
  FreeFixedBlock(state);
}

void CopySkatEngineState(const SkatEngine& from, SkatEngine& to) {
  SkatEngineState* state = SaveSkatEngineState(from);
  // Without a block, `to` keeps its old state.
  if (state == nullptr) return;
  RestoreSkatEngineState(to, state);
}
