// The byte image of an engine's whole playing state, as engine snapshots and game files hold it: the
// engine's fields from its saved image on (2556 bytes), the fields the engine keeps beside the image, and,
// behind the engine's N bytes, the four move logs of 386 bytes each. Memory references have their places in
// the image but are written as 0 and never taken back. A game level lays its own fields behind the common
// ones (from kSnapshotGameLevels on) and says how long its engine part is.
//
// Reading puts every playing field back while the engine keeps what is its own: its move-log blocks, its
// rules binding and anything a level keeps behind its covered range.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/records.h"

class EngineCore;

namespace engine_snapshot {
constexpr std::size_t kImage = 0;                  // the saved image (engine_image.h), 2556 bytes
constexpr std::size_t kRulesReference = 2556;      // 32-bit, written as 0
constexpr std::size_t kMoveLogReferences = 2560;   // 4 x 32-bit, written as 0
constexpr std::size_t kPreviousTricks = 2576;      // the game before's tricks, 12 x 12 bytes
constexpr std::size_t kLastAnnouncementTicks = 2720;
constexpr std::size_t kChoiceTick = 2724;
constexpr std::size_t kLastAnnouncementSeat = 2728;
constexpr std::size_t kTrickFlagA = 2730;
constexpr std::size_t kTrickFlagB = 2731;
constexpr std::size_t kAnnouncementAsked = 2732;   // 4 x 16-bit
constexpr std::size_t kThinkingTimeSkipSeat = 2740;
constexpr std::size_t kCoreWord = 2742;
constexpr std::size_t kPositionAnalysis = 2744;    // 32 bytes
constexpr std::size_t kTrialMode = 2938;
constexpr std::size_t kTrialPlace = 2940;
constexpr std::size_t kTrialReason = 2942;
constexpr std::size_t kSauAnnouncer = 2952;
constexpr std::size_t kSupersauAnnouncer = 2954;
constexpr std::size_t kGameLevels = 2956;          // where a game level's fields begin
}  // namespace engine_snapshot

// The size of a snapshot block whose engine part is `engineBytes` long: the engine part and four move logs.
constexpr std::size_t SnapshotBlockSize(std::size_t engineBytes) { return engineBytes + 4 * 386; }
// The engine part of the V4 Doppelkopf build's snapshot, and of the main Doppelkopf engine's plain copy.
constexpr std::size_t kDokoV4SnapshotEngineBytes = 3106;
constexpr std::size_t kDokoEngineSnapshotBytes = 3100;

// A game file keeps a main engine as its image alone: the fields the engine keeps beside the image go into
// the image's reserved words (from engine_image::kReserved on, 178 bytes), where the engine reads nothing.
void WriteBesideFieldsIntoImage(const EngineCore& engine, std::uint8_t (&image)[kEngineImageBytes]);
void ReadBesideFieldsFromImage(const std::uint8_t (&image)[kEngineImageBytes], EngineCore& engine);

// The common fields into `block` (at least kGameLevels bytes; the rest of the engine part is the caller's)
// and the four move logs behind `engineBytes`. A seat without a move-log block writes an empty log.
void WriteEngineSnapshot(const EngineCore& engine, std::uint8_t* block, std::size_t engineBytes);
// The common fields and the move logs back into the engine; its rules binding and its move-log blocks stay.
void ReadEngineSnapshot(const std::uint8_t* block, std::size_t engineBytes, EngineCore& engine);
