/*
 * Moves an engine's playing state between the live engine and fixed byte offsets. Two templates
 * list the fields kept beside the image with their places, one for snapshot blocks and one for the
 * image's reserved words; a LayoutWriter or a LayoutReader walks the same list, so saving and
 * loading cannot drift apart. A snapshot adds the image in front and the move logs behind the
 * engine part. Writer and reader must be given the same engineBytes, or the logs are looked for in
 * the wrong place.
 */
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
  // A trick takes 12 bytes: cards at 0, leader at 8, winner at 10. Trick 11 therefore starts at
  // 2576 + 132 = 2708 and ends at 2720, exactly where kLastAnnouncementTicks begins.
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

// The same fields, packed into the image's reserved words (all but the position analysis, which the
// engine works out again before it reads it).
template <class Layout, class Engine>
void VisitBesideFieldsInImage(Layout& l, Engine& e) {
  // The offsets here are part of the stored format: moving one makes existing game files read
  // wrongly. The last field is 2 bytes at 176, which gives the 178 bytes named in the header.
  constexpr std::size_t at = engine_image::kReserved;
  for (int t = 0; t < kMaxTricks; ++t) {
    const std::size_t trick = at + 12 * static_cast<std::size_t>(t);
    l.Field(trick, e.previousTricks[t].cards);
    l.Field(trick + 8, e.previousTricks[t].leader);
    l.Field(trick + 10, e.previousTricks[t].winner);
  }
  l.Field(at + 144, e.lastAnnouncementTicks);
  l.Field(at + 148, e.choiceTick);
  l.Field(at + 152, e.lastAnnouncementSeat);
  l.Field(at + 154, e.trickFlagA);
  l.Field(at + 155, e.trickFlagB);
  l.Field(at + 156, e.announcementAsked);
  l.Field(at + 164, e.thinkingTimeSkipSeat);
  l.Field(at + 166, e.coreWord);
  l.Field(at + 168, e.trialMode);
  l.Field(at + 170, e.trialPlace);
  l.Field(at + 172, e.trialReason);
  l.Field(at + 174, e.sauAnnouncer);
  l.Field(at + 176, e.supersauAnnouncer);
}

}  // namespace

void WriteBesideFieldsIntoImage(const EngineCore& engine, std::uint8_t (&image)[kEngineImageBytes]) {
  LayoutWriter layout(image, kEngineImageBytes);
  VisitBesideFieldsInImage(layout, engine);
}

// The position analysis is not among these fields, so after this call the engine still holds its
// former one until it is worked out again.
void ReadBesideFieldsFromImage(const std::uint8_t (&image)[kEngineImageBytes], EngineCore& engine) {
  LayoutReader layout(image, kEngineImageBytes);
  VisitBesideFieldsInImage(layout, engine);
}

void WriteEngineSnapshot(const EngineCore& engine, std::uint8_t* block, std::size_t engineBytes) {
  // Works on a copy, because the references have to be cleared while the engine itself stays as it
  // is.
  EngineImage image = engine.image;
  for (EngineSeatBlock& seat : image.seats) seat.moveLogRef = 0;
  auto& bytes = *reinterpret_cast<std::uint8_t(*)[kEngineImageBytes]>(block + kImage);
  WriteEngineImage(image, bytes);
  // Clears the 20 bytes from 2556 to 2576: the rules reference and the four move-log references.
  std::memset(block + kRulesReference, 0, kPreviousTricks - kRulesReference);
  LayoutWriter layout(block, kGameLevels);
  VisitBesideImage(layout, engine);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    // With an engine part of 3100 bytes, seat 2's log starts at 3100 + 2 * 386 = 3872.
    auto& log = *reinterpret_cast<std::uint8_t(*)[kMoveLogBytes]>(block + engineBytes + kMoveLogBytes * seat);
    const MoveLog* own = engine.moveLogs[seat];
    WriteMoveLog(own != nullptr ? *own : MoveLog{}, log);
  }
}

void ReadEngineSnapshot(const std::uint8_t* block, std::size_t engineBytes, EngineCore& engine) {
  std::int32_t logRefs[kMaxSeats];
  // Kept aside first, since reading the image overwrites the references with the block's zeros.
  for (int seat = 0; seat < kMaxSeats; ++seat) logRefs[seat] = engine.image.seats[seat].moveLogRef;
  const auto& bytes = *reinterpret_cast<const std::uint8_t(*)[kEngineImageBytes]>(block + kImage);
  ReadEngineImage(bytes, engine.image);
  for (int seat = 0; seat < kMaxSeats; ++seat) engine.image.seats[seat].moveLogRef = logRefs[seat];
  LayoutReader layout(block, kGameLevels);
  VisitBesideImage(layout, engine);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    // A seat without a log block has nowhere to put the stored log, so that log is passed over.
    if (engine.moveLogs[seat] == nullptr) continue;
    const auto& log =
        *reinterpret_cast<const std::uint8_t(*)[kMoveLogBytes]>(block + engineBytes + kMoveLogBytes * seat);
    ReadMoveLog(log, *engine.moveLogs[seat]);
  }
}
