// A main engine in a game file: its image (memory references as 0, the fields the engine keeps beside the
// image in its reserved words) and its four move logs as blocks; read back into a copy that is checked
// before it goes into an engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/records.h"
#include "frame/game_document.h"

class EngineCore;

void WriteEngineBlock(GameFileWriter& out, const EngineCore& engine);

struct EngineBlockRead {
  std::uint8_t image[kEngineImageBytes] = {};
  std::uint8_t logs[kMaxSeats][kMoveLogBytes] = {};
  bool hasLog[kMaxSeats] = {};
};
// The image and the logs, each checked: `seatCount` seats with at most `copies` of each card.
bool ReadEngineBlock(GameFileReader& in, EngineBlockRead& block, int seatCount, int copies);
// A snapshot block read from a file (frame/blocks.h; engine_snapshot.h gives its layout): its size, its
// engine part and its move logs sound.
bool SnapshotBlockSound(const void* block, std::size_t engineBytes, int seatCount, int copies, std::string& why);
// The engine takes the block; its bindings, move-log blocks and level state stay.
void TakeEngineBlock(const EngineBlockRead& block, EngineCore& engine);
