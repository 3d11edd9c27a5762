// The rule options the Doppelkopf self-play runs under, one row per variant: every row is played in CI and
// over the long runs.
#pragma once

#include <cstdint>

struct DokoSettings;

struct DokoRuleRow {
  const char* name;
  bool withoutNines = false;
  std::int16_t specialPoints[5] = {1, 0, 1, 0, 1};  // Fuchs caught, Fuchs last trick, Kreuz Buben last
                                                    // trick, Kreuz Bube caught, 40 points in a trick
  bool heartsGoRound = false;
  bool secondHerzTenBeats = false;
  std::int32_t bockFlags = 0;
  std::int16_t bockGames = 3;
  bool poverty = false;
  bool nobodyTakesPlayOn = false;
  bool throwIn = false;
  bool compulsorySolos = false;
  std::int32_t soloKinds = 157;  // the settings' default
  bool sau = false;
  bool announcements = true;
};

constexpr int kDokoRuleRows = 13;
extern const DokoRuleRow kDokoRuleTable[kDokoRuleRows];

// The row of this name, or -1.
int FindDokoRuleRow(const char* name);
// The rules of the row over the defaults of the settings record.
void ApplyDokoRuleRow(const DokoRuleRow& row, DokoSettings& settings);
