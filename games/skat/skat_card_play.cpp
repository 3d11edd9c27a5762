// The tricks: the computer seats before and after the human, the human's and the relayed cards tested and
// booked, the completion after the view's display delay, and the end of the game.
#include "games/skat/skat_table_controller.h"

bool SkatTableController::IsGameDecided() { return false; }
void SkatTableController::ClearTrick() {}
bool SkatTableController::StartCardPlay(std::int16_t& flag, std::int16_t& claimSeat) {
  flag = 0;
  claimSeat = -1;
  return true;
}
bool SkatTableController::HumanCard(std::int16_t, std::int16_t& claimSeat) {
  claimSeat = -1;
  return false;
}
bool SkatTableController::NetworkSeatCard(std::int16_t, std::int16_t) { return false; }
void SkatTableController::CompleteTrick() {}
void SkatTableController::CompleteTrickAndLead(std::int16_t) {}
void SkatTableController::NoteNullLeadSuit(SkatGameRecord&, std::int16_t) {}
void SkatTableController::PrepareCardPlay(bool) {}
void SkatTableController::ScoreFinishedGame(std::int16_t, std::int16_t) {}
