/*
 * Saves and restores a Skat engine as bytes, as a fixed-size level image or a snapshot sized by
 * its shape; each write and its matching read share one Visit function, which keeps their layouts
 * in step.
 */
#include "players/skat/skat_engine_file.h"

#include "frame/record_layout.h"
#include "players/skat/skat_engine.h"


void WriteSkatLevelImage(const SkatEngine& engine, std::uint8_t (&bytes)[kSkatLevelImageSize]) {
  LayoutWriter layout(bytes, kSkatLevelImageSize);
  // Bytes the visitor skips come out as zero, not as leftovers from the caller's buffer.
  for (auto& b : bytes) b = 0;
  VisitSkatLevelImage(layout, engine);
}

void ReadSkatLevelImage(const std::uint8_t (&bytes)[kSkatLevelImageSize], SkatEngine& engine) {
  LayoutReader layout(bytes, kSkatLevelImageSize);
  VisitSkatLevelImage(layout, engine);
}

void WriteSkatEngineSnapshot(const SkatEngine& engine, const SkatSnapshotShape& shape, std::uint8_t* block) {
  WriteEngineSnapshot(engine, block, shape.engineBytes);
  // Covers the same block as the call above, so this later pass wins wherever both write a byte.
  LayoutWriter layout(block, shape.engineBytes);
  VisitSkatSnapshotLevel(layout, engine, shape);
}

void ReadSkatEngineSnapshot(const std::uint8_t* block, const SkatSnapshotShape& shape, SkatEngine& engine) {
  ReadEngineSnapshot(block, shape.engineBytes, engine);
  // Keeps the order used when writing, so level values land last in the engine.
  LayoutReader layout(block, shape.engineBytes);
  VisitSkatSnapshotLevel(layout, engine, shape);
}
