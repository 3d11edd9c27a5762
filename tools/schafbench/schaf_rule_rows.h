// The rule options the Schafkopf self-play runs under, one row per variant: every row is played in CI and
// over the long runs.
#pragma once

#include <cstdint>

struct SchafSettings;

struct SchafRuleRow {
  const char* name;
  std::int16_t partnershipMode;  // 0 fixed partners, 1 two partner cards, 2 calling an As
  std::int16_t allPassMode;      // 0 deal again, 1 Mußspiel, 2 Ramsch, 3 Leaster
  bool shortDeck;
  bool trumpKaro;                // the Karo suit as the trump suit of the partnership games
  bool tout;
  bool stock;
  bool runners;                  // "mit Laufenden Spitzen" (and the fox)
  bool supra;                    // "mit sup/resup"
  bool everyAceCallable;
  bool callerMayNotLead;
  bool compulsorySolos;
  std::int32_t soloKinds;        // 0: the settings' default
  std::int32_t bockFlags;
  std::int16_t tariffScale;      // the default tariffs times this, at most 999 (1 the defaults)
};

constexpr int kSchafRuleRows = 10;
extern const SchafRuleRow kSchafRuleTable[kSchafRuleRows];

// The row of this name, or -1.
int FindSchafRuleRow(const char* name);
// The rules of the row over the defaults of the settings record.
void ApplySchafRuleRow(const SchafRuleRow& row, SchafSettings& settings);
