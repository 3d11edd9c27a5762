// Claims of the remaining tricks, the early end under the wrong-card rule, giving up, the card hint and the
// declaration suggestion. Until they are built: no claim is taken, nothing ends early, no hint card and no
// suggestion.
#include "games/skat/skat_table_controller.h"

void SkatTableController::RegisterClaim(std::int16_t, std::int16_t) {}
bool SkatTableController::EndGameByClaim(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool SkatTableController::EndGameEarly(std::int16_t) { return false; }
void SkatTableController::GiveUp(std::int16_t, std::int16_t) {}
bool SkatTableController::CanSeatClaimRemainingTricks(std::int16_t, bool) { return false; }
bool SkatTableController::WillSeatZeroLead() { return false; }

std::int16_t SkatTableController::HintCard(bool& claim) {
  claim = false;
  return -1;
}

void SkatTableController::SuggestDeclaration(std::int16_t& card1, std::int16_t& card2, std::int16_t&) {
  card1 = 0;
  card2 = 0;
}
