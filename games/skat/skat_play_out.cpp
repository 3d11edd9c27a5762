// The look-aheads of the claim test: the computer plays on the real game and everything is put back.
#include "games/skat/skat_table_controller.h"

bool SkatTableController::AreRemainingTricksCertain(std::int16_t& count) {
  count = 0;
  return false;
}
bool SkatTableController::DeclarerTakesCurrentNullTrick(bool& failed) {
  failed = true;
  return false;
}
bool SkatTableController::PlayOutCurrentTrick(SkatGameRecord&) { return false; }
bool SkatTableController::PlayOutRemainingTricks(SkatGameRecord&) { return false; }
