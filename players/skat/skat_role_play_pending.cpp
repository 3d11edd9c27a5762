// The declarer's and the defenders' routines in suit games and Grand (and the defenders' routines that the
// Null road shares) play nothing until their rules are built: the route then reaches no card. Each body
// here goes when its routine is written in a file of its own.
#include "players/skat/skat_engine.h"

// Answers false from each routine here without touching hand or trick, which in the move methods
// means that no card went out. The two routines with reference parameters also set them to 0 and
// false, so a caller can read them after the call. A routine written elsewhere must replace its
// body here, since two definitions of one member do not link.
bool SkatEngineLevel2::TryTrumpLead(std::int16_t, std::int16_t& trumpsOut, bool& favour) {
  trumpsOut = 0;
  favour = false;
  return false;
}
bool SkatEngineLevel2::ChooseTrumpToPlay(std::int16_t, bool) { return false; }
bool SkatEngineLevel2::HasNearMasterSideSuit(std::int16_t, std::int16_t) { return false; }
bool SkatEngineLevel2::NextSeatRefusedTrump(std::int16_t) { return false; }
// Both outputs are written before the return, as in TryTrumpLead, so the caller's variables hold
// defined values even on false.
bool SkatEngineLevel2::OvertrumpAsDeclarer(std::int16_t, std::int16_t& trumpsOut, bool& favour) {
  trumpsOut = 0;
  favour = false;
  return false;
}
bool SkatEngineLevel2::PlayFallbackCard() { return false; }
bool SkatEngineLevel2::PlayLastTwoTricks(std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineLevel2::PlayEndgameTrump(std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineLevel2::DecideTakeByPointsOut(std::int16_t, std::int16_t, bool) { return false; }
bool SkatEngineLevel2::DefenderAnswersTrumpLead(std::int16_t, std::int16_t, bool) { return false; }

// A body that takes over should return true only once a card is played, as PlayOwnCard does;
// RunTrial turns a true without a card into false.
bool SkatEngineLevel3::LeadCard() { return false; }
bool SkatEngineLevel3::LeadCardLate() { return false; }
bool SkatEngineLevel3::LeadCardInGrand() { return false; }
bool SkatEngineLevel3::FollowCardInGrand(std::int16_t, std::int16_t) { return false; }
bool SkatEngineLevel3::TakeOrDiscardWhenVoid(std::int16_t, bool, std::int16_t, std::int16_t) { return false; }
bool SkatEngineLevel3::PlayWhenVoid(std::int16_t) { return false; }
bool SkatEngineLevel3::FollowPlainInGrand(std::int16_t) { return false; }
bool SkatEngineLevel3::FollowPlainAsDefender(std::int16_t) { return false; }
bool SkatEngineLevel3::ChooseFollowCardByState() { return false; }
bool SkatEngineLevel3::FollowTrumpLeadOpponentBehind(std::int16_t) { return false; }
bool SkatEngineLevel3::FollowTrumpLeadLast(std::int16_t) { return false; }
bool SkatEngineLevel3::FollowTrumpLeadPartnerAhead(std::int16_t, bool) { return false; }
bool SkatEngineLevel3::DiscardWhenVoid() { return false; }

// FollowInNullMiddle returns this result unchanged, so a change here also changes the middle
// tricks of Null.
bool SkatEngineLevel5::FollowAsDefender(std::int16_t, std::int16_t) { return false; }
bool SkatEngineLevel5::FollowAsDefenderLate(std::int16_t, std::int16_t) { return false; }
bool SkatEngineLevel5::PlayVoidAsDefenderLate(std::int16_t) { return false; }

// PlayRamschCard branches to LeadInRamsch, FollowInRamsch or DiscardInRamsch and calls none of
// these directly.
bool SkatEngine::LeadAsDeclarer() { return false; }
bool SkatEngine::LeadAsDeclarerLate() { return false; }
bool SkatEngine::LeadAsDeclarerInGrand() { return false; }
bool SkatEngine::FollowAsDeclarer(std::int16_t) { return false; }
bool SkatEngine::FollowAsDeclarerLate(std::int16_t) { return false; }
bool SkatEngine::PlayVoidAsDeclarer(std::int16_t) { return false; }
bool SkatEngine::PlayVoidAsDeclarerLate(std::int16_t) { return false; }
