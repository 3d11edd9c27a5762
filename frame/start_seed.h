// The seed of the program's generator at start-up. Without more it is the tick count, so that every run
// deals differently; the environment variable TISCHRUND_SEED fixes it, so that a run deals the same cards
// again (a reported game is played again by starting the program with the seed of its run).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char kSeedVariable[] = "TISCHRUND_SEED";

// A refused value of the environment as the journal shows it: printable characters only (a line break in it
// must not make a line of its own), and not more than a few of them.
std::string ShownInJournal(const std::string& value);

// The seed a value of the variable names: decimal digits of a number from 0 to 4294967295 and nothing else
// (no sign, no spaces); none for any other value.
std::optional<std::uint32_t> SeedFromText(std::string_view text);

struct StartSeed {
  std::uint32_t seed = 0;
  bool fromVariable = false;
  // The journal's line about it: the seed in force and where it came from, or the value that was refused.
  std::string journalLine;
};

// The variable's seed when it holds one (`variable` none when it is not set), else the tick count. A value
// that is no seed is ignored, and the journal line says so.
StartSeed ChooseStartSeed(const std::optional<std::string>& variable, std::uint32_t ticks);
