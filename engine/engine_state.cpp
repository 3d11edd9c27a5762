/*
 * Copies what play changes in an engine into an EngineState record and back again. Both directions
 * share one template for the fields beside the image, so a field added there is saved and restored
 * alike. CaptureEngineState has to fill the record before PutBackEngineState reads it.
 */
#include "engine/engine_state.h"

namespace {

// The fields the state keeps beside the image, copied the same way in both directions.
template <class From, class To>
void CopyBesideImage(const From& from, To& to) {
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

}  // namespace

void CaptureEngineState(const EngineCore& e, EngineState& s) {
  s.image = e.image;
  CopyBesideImage(e, s);
  for (int i = 0; i < kMaxSeats; ++i) {
    // Without a block logs[i] keeps whatever it held before, so hasLog has to be asked before it
    // is read.
    s.hasLog[i] = e.moveLogs[i] != nullptr;
    if (s.hasLog[i]) s.logs[i] = *e.moveLogs[i];
  }
}

void PutBackEngineState(const EngineState& s, EngineCore& e) {
  std::int32_t logRefs[kMaxSeats];
  // The whole-image assignment below would replace the engine's tokens with the saved ones, so
  // they are set aside and put back.
  for (int i = 0; i < kMaxSeats; ++i) logRefs[i] = e.image.seats[i].moveLogRef;
  e.image = s.image;
  for (int i = 0; i < kMaxSeats; ++i) e.image.seats[i].moveLogRef = logRefs[i];
  CopyBesideImage(s, e);
  for (int i = 0; i < kMaxSeats; ++i)
    if (s.hasLog[i] && e.moveLogs[i] != nullptr) *e.moveLogs[i] = s.logs[i];
}
