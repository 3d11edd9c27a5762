#include "engine/engine_snapshot.h"

#include <cstring>

#include "engine/engine_image.h"
#include "engine/engine_core.h"
#include "frame/record_layout.h"

namespace {

using namespace engine_snapshot;

// The fields the engine keeps beside its image, in their places of the block.
template <class Layout, class Engine>
void VisitBesideImage(Layout& l, Engine& e) {
  for (int t = 0; t < kMaxTricks; ++t) {
    const std::size_t at = kPreviousTricks + 12 * static_cast<std::size_t>(t);
    l.Field(at, e.previousTricks[t].cards);
    l.Field(at + 8, e.previousTricks[t].leader);
    l.Field(at + 10, e.previousTricks[t].winner);
  }
  l.Field(kLastAnnouncementTicks, e.lastAnnouncementTicks);
  l.Field(kChoiceTick, e.choiceTick);
  l.Field(kLastAnnouncementSeat, e.lastAnnouncementSeat);
  l.Field(kTrickFlagA, e.trickFlagA);
  l.Field(kTrickFlagB, e.trickFlagB);
  l.Field(kAnnouncementAsked, e.announcementAsked);
  l.Field(kThinkingTimeSkipSeat, e.thinkingTimeSkipSeat);
  l.Field(kCoreWord, e.coreWord);
  auto& a = e.positionAnalysis;
  l.Field(kPositionAnalysis, a.partners);
  l.Field(kPositionAnalysis + 4, a.partnerCardRank);
  l.Field(kPositionAnalysis + 6, a.opponents);
  l.Field(kPositionAnalysis + 12, a.firstGroup);
  l.Field(kPositionAnalysis + 18, a.secondGroup);
  l.Field(kPositionAnalysis + 24, a.opponentCount);
  l.Field(kPositionAnalysis + 26, a.takeFlag);
  l.Field(kPositionAnalysis + 27, a.followFlag);
  l.Field(kTrialMode, e.trialMode);
  l.Field(kTrialPlace, e.trialPlace);
  l.Field(kTrialReason, e.trialReason);
  l.Field(kSauAnnouncer, e.sauAnnouncer);
  l.Field(kSupersauAnnouncer, e.supersauAnnouncer);
}

}  // namespace

void WriteEngineSnapshot(const EngineCore& engine, std::uint8_t* block, std::size_t engineBytes) {
  EngineImage image = engine.image;
  for (EngineSeatBlock& seat : image.seats) seat.moveLogRef = 0;
  auto& bytes = *reinterpret_cast<std::uint8_t(*)[kEngineImageBytes]>(block + kImage);
  WriteEngineImage(image, bytes);
  std::memset(block + kRulesReference, 0, kPreviousTricks - kRulesReference);
  LayoutWriter layout(block, kGameLevels);
  VisitBesideImage(layout, engine);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    auto& log = *reinterpret_cast<std::uint8_t(*)[kMoveLogBytes]>(block + engineBytes + kMoveLogBytes * seat);
    const MoveLog* own = engine.moveLogs[seat];
    WriteMoveLog(own != nullptr ? *own : MoveLog{}, log);
  }
}

void ReadEngineSnapshot(const std::uint8_t* block, std::size_t engineBytes, EngineCore& engine) {
  std::int32_t logRefs[kMaxSeats];
  for (int seat = 0; seat < kMaxSeats; ++seat) logRefs[seat] = engine.image.seats[seat].moveLogRef;
  const auto& bytes = *reinterpret_cast<const std::uint8_t(*)[kEngineImageBytes]>(block + kImage);
  ReadEngineImage(bytes, engine.image);
  for (int seat = 0; seat < kMaxSeats; ++seat) engine.image.seats[seat].moveLogRef = logRefs[seat];
  LayoutReader layout(block, kGameLevels);
  VisitBesideImage(layout, engine);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    if (engine.moveLogs[seat] == nullptr) continue;
    const auto& log =
        *reinterpret_cast<const std::uint8_t(*)[kMoveLogBytes]>(block + engineBytes + kMoveLogBytes * seat);
    ReadMoveLog(log, *engine.moveLogs[seat]);
  }
}
