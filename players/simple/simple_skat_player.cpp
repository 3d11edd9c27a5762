// The seven entry points of the simple Skat player: each decides between leading and following and hands
// over to the cascade of its kind of game and side.
#include "players/simple/simple_skat_player.h"

#include "players/simple/simple_rules.h"

namespace {

// Suits are numbered 0 to 3, so 5 equals no card's SuitOf().
constexpr std::uint8_t kGrandTrumpSuit = 5;

}  // namespace

// SIMPLE_REASONS expands to one case per reason, so the names follow the list; a value outside it
// falls through to "?".
const char* SimpleReasonName(SimpleReason reason) {
  switch (reason) {
#define SIMPLE_REASON_NAME(name) \
  case SimpleReason::name:       \
    return #name;
    SIMPLE_REASONS(SIMPLE_REASON_NAME)
#undef SIMPLE_REASON_NAME
  }
  return "?";
}

SimpleMove ChooseSimpleDeclarerGrandCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  // SimpleTurn::TrumpSuit() reads this field live, so it must be set before the rules run; it
  // stays set after the call.
  record.work.trumpSuit = kGrandTrumpSuit;
  simple::SimpleTurn turn(record, record.work, playOut);
  if (turn.Leads())
    simple::DeclarerGrandLead(turn);
  else
    simple::FollowAsDeclarer(turn, false);
  // An empty hand gives card 0 and reason None; an illegal choice is replaced by the first legal
  // card with LegalCardInstead.
  return turn.move;
}

SimpleMove ChooseSimpleDeclarerSuitCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  // Nothing is written to trumpSuit here, so the caller must have set it in `work`.
  simple::SimpleTurn turn(record, record.work, playOut);
  if (turn.Leads())
    simple::DeclarerSuitLead(turn);
  else
    simple::FollowAsDeclarer(turn, true);
  return turn.move;
}

SimpleMove ChooseSimpleDefenderGrandCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  // Goes into `work` although the defender plays from `work2`, because TrumpSuit() reads the
  // declarer's copy for every seat.
  record.work.trumpSuit = kGrandTrumpSuit;
  simple::SimpleTurn turn(record, record.work2, playOut);
  simple::DefenderTrumpGameCard(turn, false);
  return turn.move;
}

SimpleMove ChooseSimpleDefenderSuitCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  simple::SimpleTurn turn(record, record.work2, playOut);
  simple::DefenderTrumpGameCard(turn, true);
  return turn.move;
}

SimpleMove ChooseSimpleDeclarerNullCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  // PlayNullDeclarer fills the trick places of rec.declarer but checks legality for seatToMove, so
  // both must be the same seat.
  simple::SimpleTurn turn(record, record.work, playOut);
  simple::NullDeclarerCard(turn);
  return turn.move;
}

SimpleMove ChooseSimpleDefenderNullCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  // The seat comes from seatToMove and the cards from `work2`, with no cross-check: `work2` must
  // already hold that seat's hand.
  simple::SimpleTurn turn(record, record.work2, playOut);
  simple::NullDefenderCard(turn);
  return turn.move;
}

SimpleMove ChooseSimpleRamschCard(SkatGameRecord& record, SkatPlayOut* playOut) {
  simple::SimpleTurn turn(record, record.work2, playOut);
  simple::RamschCard(turn);
  return turn.move;
}
