// The engine's saved image (2556 bytes) and its move logs (386 bytes each) in a game file: written and
// read field by field, little-endian, at the offsets of the file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/records.h"

void WriteEngineImage(const EngineImage& image, std::uint8_t (&bytes)[kEngineImageBytes]);
void ReadEngineImage(const std::uint8_t (&bytes)[kEngineImageBytes], EngineImage& image);

void WriteMoveLog(const MoveLog& log, std::uint8_t (&bytes)[kMoveLogBytes]);
void ReadMoveLog(const std::uint8_t (&bytes)[kMoveLogBytes], MoveLog& log);

// Offsets of the image's fields.
namespace engine_image {
constexpr std::size_t kFormatWord = 0;
constexpr std::size_t kMoveLogSwitch = 2;
constexpr std::size_t kGamesPlayed = 4;
constexpr std::size_t kSeriesLength = 6;
constexpr std::size_t kPositionReading = 8;
constexpr std::size_t kSeatPlaces = 10;
constexpr std::size_t kSeatDeclarations = 234;
constexpr std::size_t kAnnouncements = 242;
constexpr std::size_t kDeclarerSeat = 364;
constexpr std::size_t kGameKind = 368;
constexpr std::size_t kTrickLeader = 376;
constexpr std::size_t kPlayState = 378;
constexpr std::size_t kPlayedByClass = 620;
constexpr std::size_t kPlayedMasks = 660;
constexpr std::size_t kKnowledge = 676;
constexpr std::size_t kPositionWords = 772;
constexpr std::size_t kSeatBlocks = 780;
constexpr std::size_t kTimingHints = 2060;
constexpr std::size_t kNoWaitingMode = 2100;
constexpr std::size_t kAnnouncementState = 2102;
constexpr std::size_t kReservationAnswers = 2116;
constexpr std::size_t kObservations = 2124;
constexpr std::size_t kDiscardSignalPlans = 2332;
constexpr std::size_t kSolosPlayed = 2356;
constexpr std::size_t kPovertyGame = 2364;
constexpr std::size_t kReserved = 2366;
}  // namespace engine_image

// Whether an image read from a file can be an engine's: the format, the seats, cards, tricks and the game
// kind in range, and no card more often in the hands and the tricks than the deck holds it (`copies`).
// `why` names the first fault.
bool EngineImageSound(const EngineImage& image, int seatCount, int copies, std::string& why);
// Whether a move log read from a file is sound: at most 120 entries, cards and reasons in range.
bool MoveLogSound(const MoveLog& log, std::string& why);
