// The Skat lead, follow, trump and discard rules and the Ramsch play answer "no card" until they are
// written; each body here goes when its rule is.
#include "players/skat/skat_engine.h"

// Answers calls for lead, follow, trump, discard and Ramsch rules without touching the game state.
// A rule that reports success returns false, the same answer the working Skat rules give when they
// have applied no card, so a caller can go on to its next rule. Methods that hand results back
// through references set them to neutral values first. No method here calls another, and their
// order in the file has no meaning.
bool SkatEngineRules::LeadThroughDeclarer(std::int16_t) { return false; }
bool SkatEngineRules::ReturnPartnerLead(std::int16_t) { return false; }
bool SkatEngineRules::ReturnPartnerLeadTrick2to5(std::int16_t) { return false; }
bool SkatEngineRules::ReturnPartnerLeadEarly(std::int16_t) { return false; }
bool SkatEngineRules::ReturnPartnerSuitOverDeclarer(std::int16_t) { return false; }
bool SkatEngineRules::LeadShortestSideSuitForPartner(std::int16_t) { return false; }
bool SkatEngineRules::LeadSuitPartnerVoid(std::int16_t) { return false; }
// The reference is cleared as well as the answer being false, so a caller that reads the count
// without testing the result still finds 0 and not a leftover.
bool SkatEngineRules::FindSuitPartnerVoid(std::int16_t, std::int16_t& outstanding) {
  outstanding = 0;
  return false;
}
bool SkatEngineRules::LeadSuitPartnerCanTake(std::int16_t) { return false; }
bool SkatEngineRules::LeadForPartnerToRuff(std::int16_t, bool) { return false; }
bool SkatEngineRules::LeadSafeSuitAfterTrick3(std::int16_t, bool) { return false; }
bool SkatEngineRules::PlayLongSuitTenForPartner(std::int16_t) { return false; }
// There is no return value to test, so the count of 0 is the signal that neither suit may be used.
void SkatEngineRules::FindLikelyRunningSuits(std::int16_t, std::int16_t& count, std::int16_t& first,
                                             std::int16_t& second) {
  count = 0;
  // Suits serve as array indexes from kKaro upwards, so -1 cannot be mistaken for one; using it as
  // an index without checking the count would read outside the array.
  first = second = -1;
}
bool SkatEngineRules::LeadSideSuitWithTopCards(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::LeadFromSequence(std::int16_t) { return false; }
bool SkatEngineRules::LeadMarkedSingletonSuit(std::int16_t) { return false; }
bool SkatEngineRules::LeadSingleSideAce(std::int16_t) { return false; }
bool SkatEngineRules::LeadAceTenDoubleton(std::int16_t) { return false; }
bool SkatEngineRules::LeadLowFromShortSuit(std::int16_t) { return false; }
bool SkatEngineRules::LeadLowestNineToKing(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::LeadSuitForDefence(std::int16_t) { return false; }
bool SkatEngineRules::LeadSuitAfterFourthTrick(std::int16_t) { return false; }
bool SkatEngineRules::TryLongSuitLead(std::int16_t, bool) { return false; }
bool SkatEngineRules::LeadLongSuitForPartner(std::int16_t, bool, std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineRules::LeadLongOrShortSuit(std::int16_t, bool, bool) { return false; }
bool SkatEngineRules::LeadAfterOwnLead(std::int16_t) { return false; }
bool SkatEngineRules::LeadSuitOfTrickLedByOthers(std::int16_t) { return false; }
bool SkatEngineRules::FollowWithAceWithoutTen(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::FollowWithTenAfterAce(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::PlayHighTrumpOnly(std::int16_t) { return false; }
bool SkatEngineRules::TakeWithTrumpOverPartner(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::TakeWithBubeLate(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::OvertakeTrumpInThirdPosition(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::TakeTrickCheaply(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::GiveTrickBack(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::DrawTrumpsLate(std::int16_t, bool) { return false; }
bool SkatEngineRules::TryOvertakeInSuitGame(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::TakeWithBubeEarly(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::PlayTrumpBelowAceOrTen(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::CheckLedSuitHistory(std::int16_t, std::int16_t, std::int16_t, std::int16_t, bool, bool) { return false; }
// The answer is -1 and not 0, since 0 is a valid hand place; PlaceOfCard uses -1 for absence in
// the same way.
std::int16_t SkatEngineRules::DecideTrumpSubstitution(std::int16_t, std::int16_t) { return -1; }
bool SkatEngineRules::IsTrumpLeadCheap(std::int16_t, std::int16_t, std::int16_t) { return false; }
// All four references are pure outputs: whatever the caller had in them is overwritten, so totals
// cannot be accumulated over several calls.
void SkatEngineRules::CountDeclarerSuitHistory(std::int16_t& suits, std::int16_t& voids, std::int16_t& cards,
                                               std::int16_t& mask) {
  suits = voids = cards = mask = 0;
}
// Unlike DiscardCard and ChooseDiscardSuit, which do apply a play, this refuses for every seat and
// leaves the hand as it was.
bool SkatEngineRules::ChooseDiscardCard(std::int16_t) { return false; }
bool SkatEngineRules::DiscardFromShortSuit(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::CollectSingletonLowCards(std::int16_t) { return false; }
bool SkatEngineRules::DiscardLowFromUnguardedSuit(std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineRules::PlaySingletonSuitCard(std::int16_t) { return false; }
bool SkatEngineRules::PlayLowUpToRank(std::int16_t, std::int16_t) { return false; }
bool SkatEngineRules::PlayLowBesideAce(std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineRules::DiscardWhereDeclarerIsVoid(std::int16_t) { return false; }

bool SkatEngineLevel5::FollowInNullMiddle(std::int16_t, std::int16_t) { return false; }
// Returns without asking the lead, follow and discard methods below, so a change in one of those
// has no effect through this call.
bool SkatEngine::PlayRamschCard(std::int16_t) { return false; }
bool SkatEngine::LeadInRamsch(std::int16_t) { return false; }
bool SkatEngine::FollowInRamsch(std::int16_t, std::int16_t, std::int16_t) { return false; }
bool SkatEngine::FollowTrumpInRamsch(std::int16_t, std::int16_t) { return false; }
bool SkatEngine::DiscardInRamsch(std::int16_t, std::int16_t) { return false; }
// Writes nothing through its three pointers. A caller that reads the arrays afterwards sees its
// own earlier contents, so they must be initialised before the call.
void SkatEngine::RateSuitsForRamsch(std::int16_t, std::int16_t*, std::int16_t*, std::int16_t*) {}
