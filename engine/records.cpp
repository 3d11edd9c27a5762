/*
 * Splits the two 32-bit fields of a game kind into four 16-bit row words and joins them again;
 * Kind and SetKind must agree on the order, low half first.
 */
#include "engine/records.h"

namespace {
std::int32_t Join(std::int16_t low, std::int16_t high) {
  // The step through unsigned 16 bits stops sign extension: a low half of -1 with a high half of 0
  // gives 65535 and not -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(low)) |
                                   (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16));
}
std::int16_t Low(std::int32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }
std::int16_t High(std::int32_t value) {
  return static_cast<std::int16_t>((static_cast<std::uint32_t>(value) >> 16) & 0xFFFF);
}
}  // namespace

// The record lies in row words 16..19 as two little-endian 32-bit halves.
GameKindRecord EngineSeatBlock::Kind() const {
  GameKindRecord kind;
  kind.trumpSuit = Join(row[kRowKind], row[kRowKind + 1]);
  kind.flags = Join(row[kRowKind + 2], row[kRowKind + 3]);
  return kind;
}

void EngineSeatBlock::SetKind(const GameKindRecord& kind) {
  row[kRowKind] = Low(kind.trumpSuit);
  row[kRowKind + 1] = High(kind.trumpSuit);
  row[kRowKind + 2] = Low(kind.flags);
  row[kRowKind + 3] = High(kind.flags);
}
