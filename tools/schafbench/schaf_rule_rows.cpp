/*
 * Holds the table of rule variants and turns a chosen row into a complete settings record. A
 * caller finds a row by name or index and applies it to the settings before the deal; PlayGame
 * does so for each game, so each one starts again from the defaults. The row's options are then
 * written over those defaults, with the tariffs scaled last.
 */
#include "tools/schafbench/schaf_rule_rows.h"

#include <algorithm>
#include <cstring>

#include "frame/settings_records.h"

namespace {
constexpr std::int32_t kEveryBockTrigger = 2 | 4 | 8 | 16;
// Every solo kind: the suit solos, the rank solos, Betteln.
constexpr std::int32_t kEverySolo = 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096;
}  // namespace

// clang-format off
const SchafRuleRow kSchafRuleTable[kSchafRuleRows] = {
    // name         mode pass short  karo   tout   stock  runs   supra  every  noLead compul kinds       bock               scale
    {"standard",    2,   0,   false, false, true,  false, true,  true,  false, false, false, 0,          0,                 1},
    {"ramsch",      2,   2,   false, false, true,  true,  true,  true,  false, false, false, 0,          0,                 1},
    {"leaster",     2,   3,   false, false, false, true,  false, false, false, true,  false, kEverySolo, 0,                 1},
    {"muss",        2,   1,   false, true,  true,  false, true,  true,  true,  true,  false, 0,          kEveryBockTrigger, 1},
    {"kurz",        2,   2,   true,  false, true,  false, true,  true,  false, false, false, kEverySolo, 0,                 1},
    {"kurz-muss",   2,   1,   true,  false, false, true,  true,  false, true,  true,  false, 0,          0,                 1},
    {"feste",       0,   0,   false, false, true,  false, true,  true,  false, false, false, 0,          kEveryBockTrigger, 1},
    {"zwei-karten", 1,   0,   false, true,  true,  false, true,  true,  false, false, false, 0,          0,                 1},
    {"pflicht",     2,   2,   false, false, true,  true,  true,  true,  false, false, true,  kEverySolo, kEveryBockTrigger, 1},
    {"tarife",      2,   2,   false, false, true,  true,  true,  true,  true,  false, false, kEverySolo, kEveryBockTrigger, 99},
};
// clang-format on

int FindSchafRuleRow(const char* name) {
  // The match is exact and case-sensitive: "kurz" gives 4, "Kurz" gives -1. The name must not be
  // null, since strcmp reads it.
  for (int i = 0; i < kSchafRuleRows; ++i)
    if (std::strcmp(kSchafRuleTable[i].name, name) == 0) return i;
  return -1;
}

void ApplySchafRuleRow(const SchafRuleRow& row, SchafSettings& settings) {
  // The seat codes belong to the caller and not to the row, so they are put aside before the
  // defaults are set and written back afterwards.
  const std::int16_t codes[4] = {settings.playerCodes[0], settings.playerCodes[1], settings.playerCodes[2],
                                 settings.playerCodes[3]};
  SetSchafDefaults(settings);
  std::copy(std::begin(codes), std::end(codes), settings.playerCodes);
  settings.partnershipMode = row.partnershipMode;
  settings.allPassMode = row.allPassMode;
  settings.shortDeck = row.shortDeck ? 1 : 0;
  settings.trumpHearts = row.trumpKaro ? 0 : 1;
  settings.kontraRe = 1;
  settings.withTout = row.tout ? 1 : 0;
  settings.withStock = row.stock ? 1 : 0;
  settings.withRunners = row.runners ? 1 : 0;
  settings.foxCaught = row.runners ? 1 : 0;
  settings.supResup = row.supra ? 1 : 0;
  settings.everyAceCallable = row.everyAceCallable ? 1 : 0;
  settings.callerMayNotLeadCalledSuit = row.callerMayNotLead ? 1 : 0;
  // Follows the partnership mode instead of having a column: only rows with two partner cards
  // (mode 1) allow it.
  settings.withHochzeit = row.partnershipMode == 1 ? 1 : 0;
  settings.compulsorySolos = row.compulsorySolos ? 1 : 0;
  settings.compulsorySoloCount = 1;
  // PlayGame counts back from endAfterGames to place a game near the end of its series, so these
  // rows need it set.
  if (row.compulsorySolos) {
    settings.gameEndMode = 8;
    settings.endAfterGames = 8;
  }
  // A row cannot ask for "no solos": 0 leaves the default in place.
  if (row.soloKinds != 0) settings.soloKinds = row.soloKinds;
  settings.bockFlags = row.bockFlags;
  settings.bockGames = 2;
  // The tariff fields of the dialog take at most 999.
  for (std::int16_t& tariff : settings.tariffs) tariff = static_cast<std::int16_t>(std::min(tariff * row.tariffScale, 999));
  // The product is an int and is capped before it is stored: at scale 99 a tariff of 10 becomes
  // 990, while 11 would give 1089 and becomes 999.
  settings.tariffDurchmarsch = std::min<std::int32_t>(settings.tariffDurchmarsch * row.tariffScale, 999);
}
