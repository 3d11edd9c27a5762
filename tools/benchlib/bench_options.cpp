/*
 * Turns command-line words into numbers and seat codes, refusing a word unless it is used up to
 * its last character.
 */
#include "tools/benchlib/bench_options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

bool ParseBenchNumber(const char* text, std::uint32_t& value) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  // strtoull returns its largest value on overflow, so the 32-bit limit refuses that too; `12x`
  // fails because end stops at the x.
  if (end == text || *end != 0 || n > 0xFFFFFFFFull) return false;
  value = static_cast<std::uint32_t>(n);
  return true;
}

bool ParseSeatCodes(const char* text, std::int16_t* codes, std::size_t count, bool humanAllowed,
                    std::int16_t randomCode, std::int16_t humanCode) {
  constexpr std::size_t kMostSeats = 8;
  if (count > kMostSeats) return false;
  std::int16_t parsed[kMostSeats];
  const char* p = text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && *p++ != ',') return false;
    if (std::strncmp(p, "random", 6) == 0) {
      parsed[i] = randomCode;
      p += 6;
      continue;
    }
    if (humanAllowed && i == 0 && std::strncmp(p, "human", 5) == 0) {
      parsed[i] = humanCode;
      p += 5;
      continue;
    }
    char* end = nullptr;
    const long code = std::strtol(p, &end, 10);
    if (end == p || code < 1 || code > 255) return false;
    parsed[i] = static_cast<std::int16_t>(code);
    p = end;
  }
  // Catches what the prefix matches let through: with two seats `random,3` ends here, while
  // `random,3,4` and `random,randomly` leave characters over.
  if (*p != '\0') return false;
  std::copy(parsed, parsed + count, codes);
  return true;
}
