/*
 * Supplies the rule variants the self-play runs under and writes a chosen one into the table's
 * settings. Each variant starts from the defaults of DokoRuleRow and changes only what sets it
 * apart. PlayGame picks a row by its position in the table, modulo the row count, and applies it
 * before each deal, so moving a row changes which rules a given row number plays.
 */
#include "tools/dokobench/doko_rule_rows.h"

#include <cstring>

#include "frame/settings_records.h"

namespace {

// The bits add up to 62; bit 0 stays clear.
constexpr std::int32_t kEveryBockTrigger = 2 | 4 | 8 | 16 | 32;
// Every solo kind from the reines Farbsolo to the Damen-Buben-König solo.
constexpr std::int32_t kEverySolo = 0x1FFE;
constexpr std::int16_t kAllSpecialPoints[5] = {1, 1, 1, 1, 1};
// A series with compulsory solos: one each in 24 games.
constexpr std::int32_t kSeriesGames = 24;
// PlayGame compares gameEndMode with a literal 8 before it opens a new series, so the two must
// change together.
constexpr std::int32_t kGameEndAfterGames = 8;

DokoRuleRow Row(const char* name) {
  DokoRuleRow row;
  row.name = name;
  return row;
}

const DokoRuleRow kRows[kDokoRuleRows] = {
    Row("standard"),
    [] {
      DokoRuleRow r = Row("ohne9");
      r.withoutNines = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("sonderpunkte");
      std::memcpy(r.specialPoints, kAllSpecialPoints, sizeof(r.specialPoints));
      r.secondHerzTenBeats = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("bock");
      r.bockFlags = kEveryBockTrigger;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("ohne9-alles");
      r.withoutNines = true;
      std::memcpy(r.specialPoints, kAllSpecialPoints, sizeof(r.specialPoints));
      r.heartsGoRound = true;
      r.secondHerzTenBeats = true;
      r.bockFlags = kEveryBockTrigger;
      r.bockGames = 2;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("armut");
      r.poverty = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("armut-weiter");
      r.poverty = true;
      // With this set, a poverty nobody takes is played on; in the row before, RunQuestions ends
      // such a deal unplayed.
      r.nobodyTakesPlayOn = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("schmeissen");
      r.throwIn = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("pflichtsolo");
      r.compulsorySolos = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("alle-soli");
      r.soloKinds = kEverySolo;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("sau");
      r.sau = true;
      return r;
    }(),
    [] {
      DokoRuleRow r = Row("ohne-ansagen");
      r.announcements = false;
      return r;
    }(),
    [] {
      // Not quite everything: the nines stay in, bockGames keeps its 3, and secondHerzTenBeats and
      // nobodyTakesPlayOn stay off.
      DokoRuleRow r = Row("alles");
      r.poverty = true;
      r.throwIn = true;
      r.compulsorySolos = true;
      r.soloKinds = kEverySolo;
      r.sau = true;
      r.bockFlags = kEveryBockTrigger;
      std::memcpy(r.specialPoints, kAllSpecialPoints, sizeof(r.specialPoints));
      r.heartsGoRound = true;
      return r;
    }(),
};

}  // namespace

// A new row needs a higher kDokoRuleRows, its entry in kRows and one more element here. An element
// left out would have a null name, which strcmp below must not be given.
const DokoRuleRow kDokoRuleTable[kDokoRuleRows] = {kRows[0], kRows[1], kRows[2],  kRows[3],  kRows[4],
                                                   kRows[5], kRows[6], kRows[7],  kRows[8],  kRows[9],
                                                   kRows[10], kRows[11], kRows[12]};

// The match is exact, including case. Test for -1 before passing the result to PlayGame, since -1
// % 13 is still -1 and would index before the table.
int FindDokoRuleRow(const char* name) {
  for (int i = 0; i < kDokoRuleRows; ++i)
    if (std::strcmp(kDokoRuleTable[i].name, name) == 0) return i;
  return -1;
}

void ApplyDokoRuleRow(const DokoRuleRow& row, DokoSettings& settings) {
  // Resetting first keeps the previous game's row from showing through, as PlayGame reuses one
  // settings record and the two conditional blocks below write nothing when their option is off.
  // Changes of the caller's own, such as the player codes, must follow this call.
  SetDokoDefaults(settings);
  settings.withoutNines = row.withoutNines ? 1 : 0;
  std::memcpy(settings.specialPoints, row.specialPoints, sizeof(row.specialPoints));
  settings.heartsGoRound = row.heartsGoRound ? 1 : 0;
  settings.secondDolleBeats = row.secondHerzTenBeats ? 1 : 0;
  settings.bockFlags = row.bockFlags;
  settings.bockGames = row.bockGames;
  settings.trumpPoverty = row.poverty ? 1 : 0;
  settings.nobodyTakesPlayOn = row.nobodyTakesPlayOn ? 1 : 0;
  if (row.throwIn) {
    // Four Könige or four nines, so that the self-play meets the rule often enough.
    settings.throwIn = 1;
    settings.throwInKings = 4;
    settings.throwInNines = 4;
    settings.throwInAnd = 0;
  }
  if (row.compulsorySolos) {
    settings.compulsorySolos = 1;
    settings.compulsorySoloCount = 1;
    settings.gameEndMode = kGameEndAfterGames;
    settings.endAfterGames = kSeriesGames;
  }
  settings.soloKinds = row.soloKinds;
  settings.withSau = row.sau ? 1 : 0;
  settings.withSuperSau = row.sau ? 1 : 0;
  settings.kontraRe = row.announcements ? 1 : 0;
}
