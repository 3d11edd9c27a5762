/*
 * Supplies the V4 engine to the shared facade code and has it value a seat's contract once the
 * table's noted steps are in.
 */
#include "builds/skat_v4_facade.h"

#include <new>

#include "builds/v4/skat_v4_engine.h"

// With nothrow, a failed allocation gives null rather than an exception.
SkatEngine* SkatV4Facade::CreateEngine() { return new (std::nothrow) SkatV4Engine; }

std::int16_t SkatV4Facade::ComputeGameValue(std::int16_t seat, std::int16_t& level, std::int16_t& multiplier,
                                            bool cautious, GameKindRecord& contract) {
  // Cleared before the checks, so a missing engine or a seat outside 0 to 2 returns 0 with no
  // stale outputs.
  level = multiplier = 0;
  contract = GameKindRecord{};
  SkatEngine* e = Engine();
  if (e == nullptr || seat < 0 || seat >= 3) return 0;
  const std::int16_t value = e->GameValueOfContract(seat, &level, &multiplier, cautious);
  contract = e->image.seats[seat].Kind();
  return value;
}
