/*
 * Settles the start seed: SeedFromText tries the variable's text, and if that gives nothing the
 * tick count set beforehand stays in force. Each of the three ways out writes its own journal
 * line, with a refused text passed through ShownInJournal first.
 */
#include "frame/start_seed.h"

#include <limits>

std::string ShownInJournal(const std::string& value) {
  constexpr std::size_t kShownLength = 40;
  std::string shown;
  for (const char c : value.substr(0, kShownLength)) {
    const auto u = static_cast<unsigned char>(c);
    // Judged byte by byte, so a two-byte UTF-8 letter shows as two question marks.
    shown += u >= 0x20 && u < 0x7f ? c : '?';
  }
  if (value.size() > kShownLength) shown += "...";
  return shown;
}

std::optional<std::uint32_t> SeedFromText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so value is at most 4294967295 before the next multiplication and
    // cannot wrap in 64 bits, however long the text; "007" gives 7.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

StartSeed ChooseStartSeed(const std::optional<std::string>& variable, std::uint32_t ticks) {
  StartSeed start;
  start.seed = ticks;
  if (variable.has_value()) {
    if (const std::optional<std::uint32_t> seed = SeedFromText(*variable)) {
      start.seed = *seed;
      start.fromVariable = true;
      start.journalLine = "seed " + std::to_string(*seed) + " from " + kSeedVariable;
      return start;
    }
    start.journalLine = std::string("seed ") + std::to_string(ticks) + " from the clock: " + kSeedVariable +
                        " \"" + ShownInJournal(*variable) + "\" ignored, it is no number from 0 to 4294967295";
    return start;
  }
  start.journalLine = "seed " + std::to_string(ticks) + " from the clock";
  return start;
}
