#include "club/league_rounds.h"

#include <algorithm>
#include <limits>

std::int32_t CountLeagueRounds(std::int32_t participants, std::int32_t& combinations) {
  combinations = 0;
  if (participants < 3) return 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Beyond this many participants the counts no longer fit their 32-bit results (nor the product its
  // 64 bits): both are then the largest count.
  constexpr std::int64_t kLargestExact = 1 << 20;
  const std::int64_t n = participants;
  if (n > kLargestExact) {
    combinations = static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(kMax);
  }
  const std::int64_t tables = n * (n - 1) * (n - 2) / 6;
  const std::int64_t perRound = n / 3;
  combinations = static_cast<std::int32_t>(std::min(tables, kMax));
  return static_cast<std::int32_t>(std::min((tables + perRound - 1) / perRound, kMax));
}
