/*
 * Copies the changeable state of a Skat engine into a separately allocated block and later writes
 * it back, into the same engine or another one. Saving allocates the block and fills it field by
 * field; restoring writes the fields back and frees the block, so each saved state serves one
 * restore. Copying between two engines is a save from one followed by a restore into the other.
 */
#include "games/skat/skat_engine_state.h"

#include <new>

#include "frame/blocks.h"
#include "players/skat/skat_engine.h"

// Everything of the engine that play changes: its image, the Skat level's record, the fields kept beside
// the image, and the contents of its move logs. The bindings (settings, rules) and the move-log blocks
// themselves stay with the engine.
struct SkatEngineState {
  EngineImage image;
  SkatLevelState skat;
  EngineSeatBlock scratchBlock;
  PositionAnalysis positionAnalysis;
  std::int32_t lastAnnouncementTicks;
  std::int16_t lastAnnouncementSeat;
  std::uint8_t trickFlagA;
  std::int32_t choiceTick;
  std::uint8_t trickFlagB;
  std::int16_t trialMode;
  std::int16_t trialPlace;
  std::int16_t trialReason;
  std::int16_t announcementAsked[kMaxSeats];
  std::int16_t sauAnnouncer;
  std::int16_t supersauAnnouncer;
  TrickRecord previousTricks[kMaxTricks];
  std::int16_t thinkingTimeSkipSeat;
  std::int16_t coreWord;
  // Tells whether logs at the same index was filled; without it that entry must not be read.
  bool hasLog[kMaxSeats];
  MoveLog logs[kMaxSeats];
};

namespace {

void Capture(const SkatEngine& e, SkatEngineState& s) {
  s.image = e.image;
  s.skat = e.skat;
  s.scratchBlock = e.scratchBlock;
  s.positionAnalysis = e.positionAnalysis;
  s.lastAnnouncementTicks = e.lastAnnouncementTicks;
  s.lastAnnouncementSeat = e.lastAnnouncementSeat;
  s.trickFlagA = e.trickFlagA;
  s.choiceTick = e.choiceTick;
  s.trickFlagB = e.trickFlagB;
  s.trialMode = e.trialMode;
  s.trialPlace = e.trialPlace;
  s.trialReason = e.trialReason;
  s.sauAnnouncer = e.sauAnnouncer;
  s.supersauAnnouncer = e.supersauAnnouncer;
  s.thinkingTimeSkipSeat = e.thinkingTimeSkipSeat;
  s.coreWord = e.coreWord;
  for (int i = 0; i < kMaxSeats; ++i) {
    s.announcementAsked[i] = e.announcementAsked[i];
    s.hasLog[i] = e.moveLogs[i] != nullptr;
    // The log's contents are copied, not its pointer, so moves logged after the save cannot change
    // the saved state.
    if (s.hasLog[i]) s.logs[i] = *e.moveLogs[i];
  }
  for (int t = 0; t < kMaxTricks; ++t) s.previousTricks[t] = e.previousTricks[t];
}

void PutBack(const SkatEngineState& s, SkatEngine& e) {
  // The image's move-log tokens name the engine's own blocks.
  std::int32_t logRefs[kMaxSeats];
  // Kept aside because the next assignment overwrites the whole image, and in a copy between
  // engines the saved tokens come from the other engine.
  for (int i = 0; i < kMaxSeats; ++i) logRefs[i] = e.image.seats[i].moveLogRef;
  e.image = s.image;
  for (int i = 0; i < kMaxSeats; ++i) e.image.seats[i].moveLogRef = logRefs[i];
  e.skat = s.skat;
  e.scratchBlock = s.scratchBlock;
  e.positionAnalysis = s.positionAnalysis;
  e.lastAnnouncementTicks = s.lastAnnouncementTicks;
  e.lastAnnouncementSeat = s.lastAnnouncementSeat;
  e.trickFlagA = s.trickFlagA;
  e.choiceTick = s.choiceTick;
  e.trickFlagB = s.trickFlagB;
  e.trialMode = s.trialMode;
  e.trialPlace = s.trialPlace;
  e.trialReason = s.trialReason;
  e.sauAnnouncer = s.sauAnnouncer;
  e.supersauAnnouncer = s.supersauAnnouncer;
  e.thinkingTimeSkipSeat = s.thinkingTimeSkipSeat;
  e.coreWord = s.coreWord;
  for (int i = 0; i < kMaxSeats; ++i) {
    e.announcementAsked[i] = s.announcementAsked[i];
    // Contents go back only where both sides have a log; otherwise the target's log stays as it
    // is.
    if (s.hasLog[i] && e.moveLogs[i] != nullptr) *e.moveLogs[i] = s.logs[i];
  }
  for (int t = 0; t < kMaxTricks; ++t) e.previousTricks[t] = s.previousTricks[t];
}

}  // namespace

// The caller owns the returned state and ends it through RestoreSkatEngineState; null means no
// block was available.
SkatEngineState* SaveSkatEngineState(const SkatEngine& engine) {
  void* memory = AllocFixedBlock(sizeof(SkatEngineState));
  if (memory == nullptr) return nullptr;
  auto* state = new (memory) SkatEngineState;
  Capture(engine, *state);
  return state;
}

// The state pointer is dead after this call; a null state leaves the engine unchanged.
void RestoreSkatEngineState(SkatEngine& engine, SkatEngineState* state) {
  if (state == nullptr) return;
  PutBack(*state, engine);
  // Placement new built the object, so its destructor is called by hand before the block is
  // returned.
  state->~SkatEngineState();
  FreeFixedBlock(state);
}

void CopySkatEngineState(const SkatEngine& from, SkatEngine& to) {
  SkatEngineState* state = SaveSkatEngineState(from);
  // Without memory for the intermediate state, the target engine keeps its old state.
  if (state == nullptr) return;
  RestoreSkatEngineState(to, state);
}
