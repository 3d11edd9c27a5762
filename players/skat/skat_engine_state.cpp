#include "players/skat/skat_engine_state.h"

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
  bool hasLog[kMaxSeats];
  MoveLog logs[kMaxSeats];
};

namespace {

// The fields the state keeps beside the image, copied the same way in both directions.
template <class From, class To>
void CopyBesideImage(const From& from, To& to) {
  to.skat = from.skat;
  to.scratchBlock = from.scratchBlock;
  to.positionAnalysis = from.positionAnalysis;
  to.lastAnnouncementTicks = from.lastAnnouncementTicks;
  to.lastAnnouncementSeat = from.lastAnnouncementSeat;
  to.trickFlagA = from.trickFlagA;
  to.choiceTick = from.choiceTick;
  to.trickFlagB = from.trickFlagB;
  to.trialMode = from.trialMode;
  to.trialPlace = from.trialPlace;
  to.trialReason = from.trialReason;
  to.sauAnnouncer = from.sauAnnouncer;
  to.supersauAnnouncer = from.supersauAnnouncer;
  to.thinkingTimeSkipSeat = from.thinkingTimeSkipSeat;
  to.coreWord = from.coreWord;
  for (int i = 0; i < kMaxSeats; ++i) to.announcementAsked[i] = from.announcementAsked[i];
  for (int t = 0; t < kMaxTricks; ++t) to.previousTricks[t] = from.previousTricks[t];
}

void Capture(const SkatEngine& e, SkatEngineState& s) {
  s.image = e.image;
  CopyBesideImage(e, s);
  for (int i = 0; i < kMaxSeats; ++i) {
    s.hasLog[i] = e.moveLogs[i] != nullptr;
    if (s.hasLog[i]) s.logs[i] = *e.moveLogs[i];
  }
}

void PutBack(const SkatEngineState& s, SkatEngine& e) {
  // The image's move-log tokens name the engine's own blocks.
  std::int32_t logRefs[kMaxSeats];
  for (int i = 0; i < kMaxSeats; ++i) logRefs[i] = e.image.seats[i].moveLogRef;
  e.image = s.image;
  for (int i = 0; i < kMaxSeats; ++i) e.image.seats[i].moveLogRef = logRefs[i];
  CopyBesideImage(s, e);
  for (int i = 0; i < kMaxSeats; ++i)
    if (s.hasLog[i] && e.moveLogs[i] != nullptr) *e.moveLogs[i] = s.logs[i];
}

}  // namespace

SkatEngineState* SaveSkatEngineState(const SkatEngine& engine) {
  void* memory = AllocFixedBlock(sizeof(SkatEngineState));
  if (memory == nullptr) return nullptr;
  auto* state = new (memory) SkatEngineState;
  Capture(engine, *state);
  return state;
}

std::size_t SkatEngineStateBytes() { return sizeof(SkatEngineState); }

void RestoreSkatEngineState(SkatEngine& engine, SkatEngineState* state) {
  if (state == nullptr) return;
  PutBack(*state, engine);
  state->~SkatEngineState();
  FreeFixedBlock(state);
}

void CopySkatEngineState(const SkatEngine& from, SkatEngine& to) {
  SkatEngineState* state = SaveSkatEngineState(from);
  if (state == nullptr) return;
  RestoreSkatEngineState(to, state);
}
