/*
 * Moves an engine's saved state between a live engine and the bytes of a game file, and checks
 * such bytes in a snapshot. Reading takes two steps: ReadEngineBlock fills and checks an
 * EngineBlockRead without touching an engine, then TakeEngineBlock copies it in and has no way to
 * report a failure. A caller therefore takes a block only after the read answered true.
 */
#include "engine/engine_game_file.h"

#include <string>

#include "engine/engine_core.h"
#include "engine/engine_image.h"
#include "engine/engine_snapshot.h"
#include "frame/blocks.h"

void WriteEngineBlock(GameFileWriter& out, const EngineCore& engine) {
  EngineImage image = engine.image;
  // Zeroed in the copy only, so the engine keeps its own references.
  for (EngineSeatBlock& seat : image.seats) seat.moveLogRef = 0;
  std::uint8_t bytes[kEngineImageBytes];
  WriteEngineImage(image, bytes);
  // Must follow WriteEngineImage, which writes the reserved words too and would overwrite these
  // fields.
  WriteBesideFieldsIntoImage(engine, bytes);
  out.Bytes(bytes, sizeof bytes);
  for (const MoveLog* log : engine.moveLogs) {
    if (log == nullptr) {
      out.AbsentBlock();
      continue;
    }
    std::uint8_t logBytes[kMoveLogBytes];
    WriteMoveLog(*log, logBytes);
    out.SizedBlock(logBytes, sizeof logBytes);
  }
}

bool ReadEngineBlock(GameFileReader& in, EngineBlockRead& block, int seatCount, int copies) {
  std::string why;
  if (!in.Bytes(block.image, sizeof block.image)) return false;
  EngineImage image;
  ReadEngineImage(block.image, image);
  if (!EngineImageSound(image, seatCount, copies, why)) return in.Refuse(why);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    if (!in.FixedBlock(block.logs[seat], kMoveLogBytes, block.hasLog[seat])) return false;
    if (!block.hasLog[seat]) continue;
    MoveLog log;
    ReadMoveLog(block.logs[seat], log);
    if (!MoveLogSound(log, why)) return in.Refuse(why);
  }
  return true;
}

bool SnapshotBlockSound(const void* block, std::size_t engineBytes, int seatCount, int copies, std::string& why) {
  if (block == nullptr || GetBlockSize(const_cast<void*>(block)) != SnapshotBlockSize(engineBytes)) {
    why = "a snapshot of the wrong size";
    return false;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  EngineImage image;
  ReadEngineImage(*reinterpret_cast<const std::uint8_t(*)[kEngineImageBytes]>(bytes), image);
  if (!EngineImageSound(image, seatCount, copies, why)) return false;
  // The logs follow the engine part without gaps: at 386 bytes a log, seat 2's starts at
  // engineBytes + 772.
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    MoveLog log;
    ReadMoveLog(*reinterpret_cast<const std::uint8_t(*)[kMoveLogBytes]>(bytes + engineBytes + kMoveLogBytes * seat),
                log);
    if (!MoveLogSound(log, why)) return false;
  }
  return true;
}

void TakeEngineBlock(const EngineBlockRead& block, EngineCore& engine) {
  std::int32_t logRefs[kMaxSeats];
  // ReadEngineImage overwrites the references with those of the file, so they are saved here and
  // put back below.
  for (int seat = 0; seat < kMaxSeats; ++seat) logRefs[seat] = engine.image.seats[seat].moveLogRef;
  ReadEngineImage(block.image, engine.image);
  ReadBesideFieldsFromImage(block.image, engine);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    engine.image.seats[seat].moveLogRef = logRefs[seat];
    // A seat without a log of its own drops the file's; a log absent from the file empties the
    // engine's.
    if (engine.moveLogs[seat] == nullptr) continue;
    if (block.hasLog[seat]) {
      ReadMoveLog(block.logs[seat], *engine.moveLogs[seat]);
    } else {
      *engine.moveLogs[seat] = MoveLog{};
    }
  }
}
