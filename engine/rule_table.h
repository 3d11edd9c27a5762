// Rule tables: the byte layout of a 'LIB ' resource of opening rules, read in place. A table starts with
// its rule count (16-bit, big-endian as every data table of the earlier platform) and two bytes that are
// not read; each rule then takes 48 bytes: 12 pattern bytes, 12 group bytes and 24 program bytes.
#pragma once

#include <cstddef>
#include <cstdint>

struct RuleTable {
  const std::uint8_t* bytes = nullptr;
  std::size_t size = 0;
};

constexpr std::int16_t kRuleTableEveryGame = 2000;  // 'LIB ' 2000: every game
constexpr std::int16_t kRuleTableHochzeit = 2001;   // 'LIB ' 2001: a Hochzeit whose partner is open

constexpr std::size_t kRuleTableHeaderBytes = 4;
constexpr std::size_t kRuleBytes = 48;
constexpr int kRulePatternBytes = 12;
constexpr std::size_t kRuleGroupOffset = 12;
constexpr std::size_t kRuleProgramOffset = 24;
constexpr int kRuleProgramBytes = 24;
// The suits a matched rule binds, kept in a seat's reset row words.
constexpr int kRuleBindingWords = 5;

// Pattern bytes.
constexpr std::uint8_t kPatternEnd = 0;
constexpr std::uint8_t kPatternWildcard = 50;
// Group bytes: 0 one exact card; 5 a run describing the trumps; any other value a run describing a suit.
constexpr std::uint8_t kGroupExactCard = 0;
constexpr std::uint8_t kGroupTrumps = 5;

// Program bytes.
constexpr std::uint8_t kProgramEnd = 0;
constexpr std::uint8_t kProgramLastCard = 49;  // 1..49: a card code
constexpr std::uint8_t kProgramSelect = 50;
constexpr std::uint8_t kProgramIf = 60;
constexpr std::uint8_t kProgramThen = 61;
constexpr std::uint8_t kProgramElse = 62;
constexpr std::uint8_t kProgramContinue = 63;
constexpr std::uint8_t kProgramIfPrefix = 64;
constexpr std::uint8_t kProgramStop = 100;
constexpr std::uint8_t kProgramKeep = 101;
// Selections after kProgramSelect: 1..4 the lowest card of Karo..Kreuz, 5 the lowest trump, 6 the card
// of the top-value trump move.
constexpr std::uint8_t kSelectLowestTrump = 5;
constexpr std::uint8_t kSelectTopValueTrump = 6;

// Conditions after kProgramIf.
constexpr std::uint8_t kConditionCardGone = 65;   // 'A' rank, suit
constexpr std::uint8_t kConditionSuitCount = 66;  // 'B' group, comparison, value
constexpr std::uint8_t kCompareEqual = 67;
constexpr std::uint8_t kCompareNotEqual = 68;
constexpr std::uint8_t kCompareGreater = 69;
constexpr std::uint8_t kCompareLess = 70;
constexpr std::uint8_t kCompareAtMost = 71;
constexpr std::uint8_t kCompareAtLeast = 72;

// The rules a table holds: its claimed count, or 0 for no table, no rule, or a count its bytes do not
// hold (such a table is refused whole rather than read past its end).
std::int16_t RuleCount(const RuleTable& table);
// The rule's 48 bytes; the index must lie below RuleCount.
inline const std::uint8_t* RuleBytes(const RuleTable& table, std::int16_t index) {
  return table.bytes + kRuleTableHeaderBytes + kRuleBytes * static_cast<std::size_t>(index);
}

// Where the engines find 'LIB ' resources: a memory block (frame/blocks.h) holding the table, or none.
// The program's resource service serves no rule tables, so nothing is installed there.
using RuleTableSource = void* (*)(std::int16_t id);
void InstallRuleTableSource(RuleTableSource source);
