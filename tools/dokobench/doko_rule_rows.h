// The rule options the Doppelkopf self-play runs under, one row per variant: every row is played in CI and
// over the long runs.
#pragma once

#include <cstdint>

struct DokoSettings;

struct DokoRuleRow {
  const char* name;
  bool withoutNines;
  std::int16_t specialPoints[5];  // Fuchs caught, Fuchs last trick, Kreuz Buben last trick, Kreuz Bube caught, 40
  bool heartsGoRound;
  bool secondHerzTenBeats;
  std::int32_t bockFlags;
  std::int16_t bockGames;
};

constexpr int kDokoRuleRows = 5;
extern const DokoRuleRow kDokoRuleTable[kDokoRuleRows];

// The row of this name, or -1.
int FindDokoRuleRow(const char* name);
// The rules of the row over the defaults of the settings record.
void ApplyDokoRuleRow(const DokoRuleRow& row, DokoSettings& settings);
