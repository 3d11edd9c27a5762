// The simple hand evaluation, declaration and laying away for seats with player codes below 14 and for the
// human's suggestions. Until the evaluation is built every hand passes and no game is found; laying away
// leaves the two cards that stand in places 0 and 1.
#include "games/skat/skat_table_controller.h"

void EvaluateSkatHandSimple(SkatTableController&, SkatGameRecord& record, bool, std::int16_t, std::int16_t) {
  record.work.gameFlags = 0;
  record.work.nullVariant = 0;
  record.work.bidLimit = kNoBid;
  record.work.gameLevel = 0;
}

void DeclareSkatGameSimple(SkatTableController&, SkatGameRecord& record, bool, std::int16_t, std::int16_t) {
  record.gameClass = kSkatClassNone;
  record.handGame = kHandGameNoGame;
}

void SkatGameRecord::ChooseTrumpGame(bool, bool, bool& bid18Only, std::int16_t, std::int16_t) {
  bid18Only = false;
  work.gameFlags = 0;
}

std::uint8_t SkatGameRecord::RateGrandByAces(std::uint8_t defaultGame, bool) { return defaultGame; }
void SkatGameRecord::EvaluateNull(std::int16_t, std::int16_t) {}
void SkatGameRecord::CheckNullOuvert(SkatTableController&, std::int16_t) {}
void SkatGameRecord::DiscardForSuitGame(std::int16_t) {}
void SkatGameRecord::DiscardForGrand(std::int16_t) {}
void SkatGameRecord::DiscardForNullByPlan() {}
void SkatGameRecord::DiscardForNullSimple() {}
