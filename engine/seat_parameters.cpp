// The binding of the rules record and each seat's behaviour parameters: a computer seat's switches follow
// its strength code, the human seat's come from the model of the human player kept in the rules record.
#include "engine/engine_core.h"

namespace {
// Row words of a computer seat that take the advanced-strategy switch; every other word from 101 to 150
// but 120 is a weight of 5.
constexpr int kSwitchRows[] = {101, 116, 118, 122, 124, 126, 130, 132, 135, 138, 141, 143, 145, 147, 149};
constexpr int kModelRow = 120;  // taken from the model even for a computer seat
}  // namespace

EngineCore::~EngineCore() {
  // EngineRoot's destructor cannot reach this level's body any more.
  if (releasesRuleTables) FreeRuleTables();
}

bool EngineCore::InitHook() { return true; }

std::int16_t EngineCore::VariantCode() { return 0; }

void EngineCore::BindRules(const DokoRulesView& record) {
  rules = record;
  for (std::int16_t seat = 0; seat < kMaxSeats; ++seat) LoadSeatParameters(seat);
}

void EngineCore::LoadSeatParameters(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  std::int16_t* row = image.seats[seat].row;
  if (row[kRowComputerPlayed] != 0) {
    const std::int16_t h = IsAdvancedStrategyCode(seat) ? 1 : 0;
    row[101] = h;
    row[102] = 5;
    for (int k = 115; k <= 150; ++k) row[k] = 5;
    for (int k : kSwitchRows) row[k] = h;
    row[kModelRow] = rules.SeatModelWord(5);
    return;
  }
  row[101] = rules.SeatModelWord(0);
  row[102] = rules.SeatModelWord(1);
  row[115] = rules.SeatModelWord(2);
  row[116] = rules.SeatModelWord(3);
  row[117] = rules.SeatModelWord(4);
  row[118] = rules.SeatModelWord(7);
  row[119] = rules.SeatModelWord(8);
  row[120] = rules.SeatModelWord(5);
  row[121] = rules.SeatModelWord(6);
  row[122] = rules.SeatModelWord(9);
  row[123] = rules.SeatModelWord(10);
  for (int k = 124; k <= 150; ++k) row[k] = rules.SeatModelWord(k - 113);
}

bool EngineCore::IsAdvancedStrategyCode(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t code = image.seats[seat].row[kRowStrength];
  return (code >= 11 && code <= 15) || code >= 21;
}

bool EngineCore::IsSeatSwitchOn(std::int16_t seat, int rowWord) {
  if (!IsSeat(seat)) return false;
  const std::int16_t* row = image.seats[seat].row;
  return row[rowWord] != 0 && row[rowWord + 1] > 2;
}

bool EngineCore::IsSeatSwitchOn101(std::int16_t seat) { return IsSeatSwitchOn(seat, 101); }
bool EngineCore::IsSeatSwitchOn118(std::int16_t seat) { return IsSeatSwitchOn(seat, 118); }
bool EngineCore::IsSeatSwitchOn120(std::int16_t seat) { return IsSeatSwitchOn(seat, 120); }
bool EngineCore::IsSeatSwitchOn132(std::int16_t seat) { return IsSeatSwitchOn(seat, 132); }
bool EngineCore::IsSeatSwitchOn135(std::int16_t seat) { return IsSeatSwitchOn(seat, 135); }

bool EngineCore::IsDeclarerPartySeat(std::int16_t seat) {
  return seat == image.play.firstTeam[0] || seat == image.play.firstTeam[1];
}
