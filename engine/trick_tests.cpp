// Trick-play tests: questions about the current trick and the seats still to play.
// Until these tests are built they answer "no" (false, 0) where the tables give no other default.
#include "engine/trick_engine.h"

std::int16_t EngineRoot::CountSeatsMayHold(std::int16_t) { return -1; }
std::int16_t EngineRoot::TrickPoints(bool) { return 0; }

bool EngineCore::ShouldTakeTrick(std::int16_t, bool) { return false; }
bool EngineCore::FollowDecision(std::int16_t) { return false; }
bool EngineCore::HoldsSureTopCard(std::int16_t) { return false; }
std::int16_t EngineCore::ClassCardPoints(std::int16_t, std::int16_t) { return 0; }
std::int16_t EngineCore::TrickPoints(bool) { return 0; }
bool EngineCore::IsVoidInLedClass(std::int16_t seat) { return !CanFollowLedClass(seat); }
std::int16_t EngineCore::CardPoints(std::int16_t card) { return CardPointsOf(card & 0xFF); }

std::int16_t TrickEngine::CountSeatsMayHold(std::int16_t) { return -1; }
bool TrickEngine::ShouldTakeTrick(std::int16_t, bool) { return false; }
bool TrickEngine::FollowDecision(std::int16_t) { return false; }
bool TrickEngine::HoldsSureTopCard(std::int16_t) { return false; }

bool TrickEngine::IsPartnerTrumpStrong() { return false; }
std::int16_t TrickEngine::TrumpGradeOfKind(std::int16_t) { return 0; }
std::int16_t TrickEngine::TrumpGrade(std::int16_t) { return 0; }
bool TrickEngine::RateClassRisk(std::int16_t) { return false; }
// No restriction on the Herz 10 until the test is built.
bool TrickEngine::MayPlayHerzTen(std::int16_t, std::int16_t) { return true; }

// Until the trick tests are built: no partner is taken to win the trick, no trump counts as a sure
// winner and no opponent is taken to be still to play.
bool TrickEngine::IsPartnerWinningTrick() { return false; }
std::int16_t TrickEngine::CountSureWinners(std::int16_t, std::int16_t) { return 0; }
bool TrickEngine::IsOpponentStillToPlay() { return false; }
bool TrickEngine::OpponentsMayHoldClass(std::int16_t, std::int16_t) { return true; }
bool TrickEngine::CountPossibleHolders(std::int16_t& count, bool& someOpponent, std::int16_t) {
  count = -1;
  someOpponent = true;
  return true;
}
std::int16_t TrickEngine::CountSpendableTrumps() { return 0; }
std::int16_t TrickEngine::CountTrumpsOver(std::int16_t, std::int16_t) { return -1; }
bool TrickEngine::AreOpponentsBehind() { return false; }
bool TrickEngine::IsPartnerStillToPlay() { return false; }
bool TrickEngine::CanSeatStillTrump(std::int16_t) { return false; }
bool TrickEngine::HighestTrumpInTrick(std::int16_t& card) {
  card = WinningCardOfTrick();
  return false;
}
bool TrickEngine::HighestTrumpOfGroupInTrick(bool, std::int16_t& card) {
  card = WinningCardOfTrick();
  return false;
}
bool TrickEngine::IsTrickSafeForOwnSide() { return false; }
bool TrickEngine::IsTrickSafeForPartner() { return false; }
bool TrickEngine::IsClassWorthLeading(std::int16_t) { return false; }
bool TrickEngine::HasTrumpsForAllTricks() { return false; }
bool TrickEngine::OpponentsMayOvertake(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::HasSureCardAbove(std::int16_t, std::int16_t) { return false; }
std::int16_t TrickEngine::CountOpponentsAboveThreshold(std::int16_t, std::int16_t, std::int16_t& count) {
  count = 0;
  return 0;
}
bool TrickEngine::IsTrumpLeadWorthwhile(bool, std::int16_t) { return false; }
bool TrickEngine::HoldsTrumpAceOrTen() { return false; }
bool TrickEngine::MayHoldClass(std::int16_t, std::int16_t) { return true; }
bool TrickEngine::HasSeatRenounced(std::int16_t) { return false; }
bool TrickEngine::HoldsOnlyFullPlainCards(std::int16_t) { return false; }
bool TrickEngine::HasMoreHighTrumps(std::int16_t) { return false; }
bool TrickEngine::HasOwnTeamAnnouncedBeyondRe(std::int16_t) { return false; }
