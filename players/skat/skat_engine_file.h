// The Skat engine's state in a game file and in the further builds' snapshots.
//
// A game file keeps the main engine as its saved image, its four move logs and then the 244 bytes of the
// Skat level's own state, which also carry the fields the engine keeps beside its image. A snapshot of a
// build's engine (which keeps the main engine's classes) is one block: the common engine part
// (engine/engine_snapshot.h), the Skat level's fields behind it, the Skat points and the bid word at the end
// of the build's covered range, then the four move logs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine_snapshot.h"
#include "engine/records.h"

class SkatEngine;

constexpr std::size_t kSkatLevelImageSize = 244;

// The place of the Skat level's fields in a snapshot and the end of its covered range.
struct SkatSnapshotShape {
  std::size_t engineBytes;   // N: the engine part
  std::size_t skatPointsAt;  // the card points in the Skat (16-bit)
  std::size_t bidAt;         // the bid value (16-bit)
};
constexpr SkatSnapshotShape kSkatV4Snapshot{3250, 3246, 3248};
constexpr SkatSnapshotShape kSkatBSnapshot{3290, 3286, 3288};
constexpr std::size_t SkatSnapshotSize(const SkatSnapshotShape& shape) { return SnapshotBlockSize(shape.engineBytes); }

// Offsets of the Skat level's fields behind the common ones.
namespace skat_snapshot {
constexpr std::size_t kSeatCount = engine_snapshot::kGameLevels;
constexpr std::size_t kDeclarerMasks = kSeatCount + 2;    // 8 x 16-bit
constexpr std::size_t kSingletonLeads = kSeatCount + 18;  // 3 x 16-bit
constexpr std::size_t kIllegalChoice = kSeatCount + 24;
}  // namespace skat_snapshot

// The layouts, shared by writing, reading and the layout test.
// The Skat level's record and the fields the engine keeps beside its image, in the 244 bytes a game file
// gives the level (the last 20 are reserved and 0).
template <class Layout, class Engine>
void VisitSkatLevelImage(Layout& l, Engine& e) {
  auto& s = e.skat;
  l.Field(0, s.seatCount);
  l.Field(2, s.declarerMasks);
  l.Field(18, s.singletonLeads);
  l.Field(24, s.skatPoints);
  l.Field(26, s.currentBid);
  l.Field(28, s.savedMasks);
  l.Field(44, e.illegalChoice);
  l.Field(46, e.coreWord);
  for (int t = 0; t < kMaxTricks; ++t) {
    const std::size_t at = 48 + 12 * static_cast<std::size_t>(t);
    l.Field(at, e.previousTricks[t].cards);
    l.Field(at + 8, e.previousTricks[t].leader);
    l.Field(at + 10, e.previousTricks[t].winner);
  }
  l.Field(192, e.lastAnnouncementTicks);
  l.Field(196, e.choiceTick);
  l.Field(200, e.lastAnnouncementSeat);
  l.Field(202, e.trickFlagA);
  l.Field(203, e.trickFlagB);
  l.Field(204, e.trialMode);
  l.Field(206, e.trialPlace);
  l.Field(208, e.trialReason);
  l.Field(210, e.announcementAsked);
  l.Field(218, e.sauAnnouncer);
  l.Field(220, e.supersauAnnouncer);
  l.Field(222, e.thinkingTimeSkipSeat);
  std::uint8_t reserved[20] = {};
  l.Field(224, reserved);
}

template <class Layout, class Engine>
void VisitSkatSnapshotLevel(Layout& l, Engine& e, const SkatSnapshotShape& shape) {
  using namespace skat_snapshot;
  l.Field(kSeatCount, e.skat.seatCount);
  l.Field(kDeclarerMasks, e.skat.declarerMasks);
  l.Field(kSingletonLeads, e.skat.singletonLeads);
  l.Field(kIllegalChoice, e.illegalChoice);
  l.Field(shape.skatPointsAt, e.skat.skatPoints);
  l.Field(shape.bidAt, e.skat.currentBid);
}

void WriteSkatLevelImage(const SkatEngine& engine, std::uint8_t (&bytes)[kSkatLevelImageSize]);
void ReadSkatLevelImage(const std::uint8_t (&bytes)[kSkatLevelImageSize], SkatEngine& engine);

// The whole snapshot block (SkatSnapshotSize bytes, zeroed by the caller) of an engine.
void WriteSkatEngineSnapshot(const SkatEngine& engine, const SkatSnapshotShape& shape, std::uint8_t* block);
// Puts the block back: every field of the covered range and the four move logs. The engine keeps its
// move-log blocks, its bindings and the Skat level's saved card masks.
void ReadSkatEngineSnapshot(const std::uint8_t* block, const SkatSnapshotShape& shape, SkatEngine& engine);
