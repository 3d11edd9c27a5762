// The command-line words the four-player benchmarks share: a count and a list of seat players.
#pragma once

#include <cstddef>
#include <cstdint>

// A decimal number of at most 32 bits and nothing after it.
bool ParseBenchNumber(const char* text, std::uint32_t& value);

// Exactly `count` players separated by commas: a player code 1..255, `random` (given as randomCode), or at
// the first place `human` (humanCode) when humanAllowed. The codes are written only when all parse.
bool ParseSeatCodes(const char* text, std::int16_t* codes, std::size_t count, bool humanAllowed,
                    std::int16_t randomCode, std::int16_t humanCode);
