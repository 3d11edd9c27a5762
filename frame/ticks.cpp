/*
 * Turns the services' millisecond clock into ticks and waits on it; random numbers are passed
 * straight through.
 */
#include "frame/ticks.h"

#include "frame/services.h"

namespace {
// Dividing first makes the steps: 1049 ms give 60, not 62.
std::uint32_t TicksOf(std::uint32_t ms) { return ms / 50 * 3; }
}  // namespace

std::uint32_t GetTicks() { return TicksOf(Services().Milliseconds()); }

void WaitTicks(std::uint32_t ticks, std::uint32_t* elapsed) {
  // 64 bits, so that ticks x 50 cannot overflow.
  const std::uint64_t limit = static_cast<std::uint64_t>(ticks) * 50 / 3;
  const std::uint32_t start = Services().Milliseconds();
  std::uint32_t passed = 0;
  do {
    // The unsigned difference survives a wrap of the clock.
    passed = Services().Milliseconds() - start;
  } while (passed <= limit);
  if (elapsed != nullptr) *elapsed = TicksOf(passed);
}

void GetUptimeSeconds(std::uint32_t& seconds) { seconds = Services().Milliseconds() / 1000; }

int RandomNumber() { return Services().RandomNumber(); }

void RandomNumbers(int* numbers, int count) { Services().RandomNumbers(numbers, count); }

int TickRandomNumber() { return Services().TickRandomNumber(); }
