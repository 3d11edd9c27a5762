#include "tools/dokobench/doko_rule_rows.h"

#include <cstring>

#include "frame/settings_records.h"

namespace {
constexpr std::int32_t kEveryBockTrigger = 2 | 4 | 8 | 16 | 32;
}  // namespace

const DokoRuleRow kDokoRuleTable[kDokoRuleRows] = {
    // name          no 9s  special points      Herz   2. Dolle Bock flags        Bock games
    {"standard", false, {1, 0, 1, 0, 1}, false, false, 0, 3},
    {"ohne9", true, {1, 0, 1, 0, 1}, false, false, 0, 3},
    {"sonderpunkte", false, {1, 1, 1, 1, 1}, false, true, 0, 3},
    {"bock", false, {1, 0, 1, 0, 1}, false, false, kEveryBockTrigger, 3},
    {"ohne9-alles", true, {1, 1, 1, 1, 1}, true, true, kEveryBockTrigger, 2},
};

int FindDokoRuleRow(const char* name) {
  for (int i = 0; i < kDokoRuleRows; ++i)
    if (std::strcmp(kDokoRuleTable[i].name, name) == 0) return i;
  return -1;
}

void ApplyDokoRuleRow(const DokoRuleRow& row, DokoSettings& settings) {
  SetDokoDefaults(settings);
  settings.withoutNines = row.withoutNines ? 1 : 0;
  std::memcpy(settings.specialPoints, row.specialPoints, sizeof(row.specialPoints));
  settings.heartsGoRound = row.heartsGoRound ? 1 : 0;
  settings.secondDolleBeats = row.secondHerzTenBeats ? 1 : 0;
  settings.bockFlags = row.bockFlags;
  settings.bockGames = row.bockGames;
}
