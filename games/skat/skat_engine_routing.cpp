// Who plays a computer seat's card, by the seat's player code and the game, and the booking of every card
// into the main engine and both builds.
#include "games/skat/skat_table_controller.h"

#include "builds/skat_build_facades.h"
#include "players/skat/skat_engine.h"

void SkatTableController::ComputerDeclarerCard(std::int16_t, std::int16_t, bool& claim) { claim = false; }
void SkatTableController::ComputerDefenderCard(std::int16_t, std::int16_t, bool& claim) { claim = false; }
bool SkatTableController::PlayNextComputerSeat(std::int16_t, bool& claim) {
  claim = false;
  return false;
}
bool SkatTableController::PlayComputerSeat(std::int16_t, bool& claim) {
  claim = false;
  return false;
}
void SkatTableController::PlayByEngine(std::int16_t, bool, bool& claim) { claim = false; }
void SkatTableController::PlayByAlternativeEngine(std::int16_t, bool, bool& claim) { claim = false; }
void SkatTableController::SaveAlternativeEngineSnapshots() {}
void SkatTableController::RestoreAlternativeEngineSnapshots() {}
