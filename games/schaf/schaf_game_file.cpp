/*
 * Writes a Schafkopf table to a game file and brings it back in two stages. ReadSchafBlock fills
 * and checks a SchafBlockRead without touching a table, and TakeSchafBlock copies it into one, so
 * a refused file leaves the running game alone. Writer and reader go through the same parts in the
 * same order: four-player blocks, Doppelkopf snapshot, rules, table bytes, level state. A change
 * to one needs the same change to the other.
 */
#include "games/schaf/schaf_game_file.h"

#include <string>

#include "frame/blocks.h"
#include "frame/record_layout.h"

namespace {

// Every Schafkopf card is in the deck once.
constexpr int kSchafCopies = 1;
// The most a stake can be worth: four of the largest tariff a 16-bit word holds.
constexpr std::int64_t kMostStakeWorth = 4 * 32767;

// A pot's money: none without stakes, and no more than its stakes can have been worth.
bool PotMoneySound(std::int16_t stakes, std::int32_t money) {
  // The product is formed in 64 bits, so a large stake count cannot overflow it. Two stakes allow
  // at most 262136.
  return money >= 0 && (stakes > 0 || money == 0) && money <= stakes * kMostStakeWorth;
}

}  // namespace

SchafBlockRead::~SchafBlockRead() {
  // The snapshot belongs to the read copy and taking the block does not hand it on, so it is freed
  // here, after a refused read as well.
  if (doppelkopfSnapshot != nullptr) FreeBlock(doppelkopfSnapshot);
}

void WriteSchafBlock(GameFileWriter& out, SchafTableController& table, DokoTableController* doppelkopfTable) {
  WriteFourPlayerBlocks(out, table, nullptr);
  if (doppelkopfTable != nullptr) {
    WriteAlternativeSnapshot(out, *doppelkopfTable);
  } else {
    out.AbsentBlock();
  }
  // A table without rules writes a default record, so the parts behind it keep their place.
  const SchafSettings noRules{};
  const SchafSettingsBytes rules = SchafSettingsToBytes(table.schafRules != nullptr ? *table.schafRules : noRules);
  out.Bytes(rules.data(), rules.size());
  out.Record(kSchafTableBytes, [&table](std::uint8_t* bytes) {
    LayoutWriter layout(bytes, kSchafTableBytes);
    VisitSchafTableBytes(layout, static_cast<const SchafTableController&>(table));
  });
  out.Record(kSchafLevelStateBytes, [&table](std::uint8_t* bytes) {
    if (table.Schaf() == nullptr) return;
    LayoutWriter layout(bytes, kSchafLevelStateBytes);
    VisitSchafLevelState(layout, static_cast<const SchafLevelState&>(table.Schaf()->state));
  });
}

bool ReadSchafBlock(GameFileReader& in, SchafBlockRead& read) {
  if (!ReadFourPlayerBlocks(in, read.table, false, kSchafCopies)) return false;
  if (!ReadAlternativeSnapshot(in, read.doppelkopfSnapshot)) return false;
  SchafSettingsBytes rules{};
  if (!in.Bytes(rules.data(), rules.size())) return false;
  read.rules = SchafSettingsFromBytes(rules);
  std::string why;
  if (!SchafRulesSound(read.rules, why)) return in.Refuse(why);
  if (!in.Bytes(read.schafTable, sizeof read.schafTable)) return false;
  // The scratch struct has just the member names that VisitSchafTableBytes asks for, so the same
  // layout function serves the check and the real table.
  struct {
    std::int32_t firstBidder = -1;
    GameKindRecord humanKind;
  } table;
  LayoutReader tableLayout(read.schafTable, sizeof read.schafTable);
  VisitSchafTableBytes(tableLayout, table);
  if (table.firstBidder < -1 || table.firstBidder >= kFourSeats || table.humanKind.trumpSuit < -1 ||
      table.humanKind.trumpSuit > 5)
    return in.Refuse("schafkopf: the table's game");
  if (!in.Bytes(read.level, sizeof read.level)) return false;
  SchafLevelState level;
  LayoutReader levelLayout(read.level, sizeof read.level);
  VisitSchafLevelState(levelLayout, level);
  // stockSeats is a mask of four seat bits, hence at most 15. The pot's money is checked only when
  // the file says it was kept; otherwise TakeSchafBlock works it out anew.
  if (level.seatCount != kFourSeats || level.allPassMode < 0 || level.allPassMode > 3 || level.pot < 0 ||
      level.pot > kSchafPotLimit || level.potBeforeGameEnd < 0 || level.potBeforeGameEnd > kSchafPotLimit ||
      level.stockSeats < 0 || level.stockSeats > 15 || level.lastGameEnd < kGameEndUnknown ||
      level.lastGameEnd > kGameEndNothing || level.potMoneyKept < 0 || level.potMoneyKept > 1 ||
      (level.potMoneyKept == 1 && (!PotMoneySound(level.pot, level.potMoney) ||
                                   !PotMoneySound(level.potBeforeGameEnd, level.potMoneyBeforeGameEnd))))
    return in.Refuse("schafkopf: the engine's Schafkopf level");
  return true;
}

// Checks nothing itself: call it only after ReadSchafBlock returned true.
void TakeSchafBlock(SchafBlockRead& read, SchafTableController& table) {
  TakeFourPlayerBlocks(read.table, table, nullptr);
  // The rules go in before the level state, because an old pot is valued below at the tariff of
  // these rules.
  if (table.schafRules != nullptr) {
    TakeSchafRules(read.rules, *table.schafRules);
    table.SetSchafRules(table.schafRules);
  }
  LayoutReader tableLayout(read.schafTable, sizeof read.schafTable);
  VisitSchafTableBytes(tableLayout, static_cast<SchafTableController&>(table));
  if (SchafEngine* engine = table.Schaf()) {
    LayoutReader levelLayout(read.level, sizeof read.level);
    VisitSchafLevelState(levelLayout, engine->state);
    if (engine->state.potMoneyKept == 0) {
      // Written before the pot kept its money: its stakes are worth what they are worth at the file's
      // tariff, as they were when it was written, and keep that worth from now on.
      const std::int16_t stakes = engine->state.pot;
      // Each valuation leaves its result in potMoney. The earlier pot is therefore valued first
      // and copied away, and the current stakes, read beforehand, come last.
      engine->ValuePotAtTariff(engine->state.potBeforeGameEnd);
      engine->state.potMoneyBeforeGameEnd = engine->state.potMoney;
      engine->ValuePotAtTariff(stakes);
    }
  }
}
