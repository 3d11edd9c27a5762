/*
 * Adapts the main Skat engine to build B by setting variant switches once in the constructor and
 * by overriding operations of the engine. Apart from the claim test, the overrides hand the engine
 * itself to functions of V4Rules, which work on its state, so nothing is stored here. The claim
 * test combines the main engine's counts with CountLosingCards, which this class routes to the V4
 * rules.
 */
#include "builds/b/skat_engine_b.h"

#include "builds/v4/v4_rules.h"

SkatEngineB::SkatEngineB() {
  // The rule tables it reads are the main engine's, which frees them.
  releasesRuleTables = false;
  variant.lowBubeBeforeFullTrump = false;
  variant.riskBeforeTopTrumpLead = false;
  variant.firstCardWhenFree = false;
  variant.takeOverLedTrump = false;
  variant.pointsAtRisk = false;
  // The V4 announcement decisions it carries (never asked in Skat): the lowest open level, the party
  // member's decider and the solo defender's.
  announcementVariant.hochzeitWinnerSaysRe = false;
  announcementVariant.fourDamenNeedHighCards = false;
  announcementVariant.strongFoldMarksSeat = false;
}

bool SkatEngineB::DecideSoloDefenderAnnouncement(std::int16_t seat, std::int16_t& level) {
  return V4Rules::CanAnnounceNow(*this, seat, level);
}

// Checks trumps first, then the remaining cards. The seat is tested before it indexes trickCards,
// and a card it has already put down still counts as its own.
bool SkatEngineB::ClaimsRemainingTricks(std::int16_t s) {
  if (!IsSeat(s) || s != image.trickLeader || CountTricksLeft() <= 1) return false;
  const std::int16_t own = image.play.trickCards[s];
  const bool hasCard = own != kNoCard;
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  if (out > 0) {
    if ((RunningFlags() & kSkatKindMask) == kSkatRamsch) return false;
    // A trump already in the trick counts as one more sure winner: with three trumps outstanding,
    // two sure ones in hand and one on the table are just enough.
    const int sure = CountSureWinners(s, kTrumpClass) + (hasCard && IsTrump(own) ? 1 : 0);
    if (sure < out) return false;
  }
  // The card in the trick is allowed for in the count: CountLosingCards must give exactly 1 when
  // one lies there, and exactly 0 otherwise.
  if (CountLosingCards(s) - (hasCard ? 1 : 0) != 0) return false;
  return CountMissingTopCards(s) == 0;
}

void SkatEngineB::SetVoidKnowledge(std::int16_t seat, std::int16_t value, std::int16_t cardClass) {
  V4Rules::SetVoidKnowledge(*this, seat, value, cardClass);
}

std::int16_t SkatEngineB::HighestOutstandingCard(std::int16_t seat, std::int16_t cardClass) {
  return V4Rules::HighestOutstandingCard(*this, seat, cardClass);
}

std::int16_t SkatEngineB::CountLosingCards(std::int16_t seat) { return V4Rules::CountLosingCards(*this, seat); }

bool SkatEngineB::PlayHighestOfClass(std::int16_t seat, std::int16_t cardClass) {
  return V4Rules::PlayHighestOfClass(*this, seat, cardClass);
}

bool SkatEngineB::DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool flag) {
  return V4Rules::DiscardCardOfRank(*this, seat, rank, flag);
}

bool SkatEngineB::DiscardPointsToReachTarget(std::int16_t seat) { return V4Rules::AddPointsToTrick(*this, seat); }

bool SkatEngineB::LeadSuitLikelyToGoRound() { return V4Rules::LeadSafestSuit(*this); }

std::int16_t SkatEngineB::CardsLeftInHand(std::int16_t seat, std::int16_t places) {
  return V4Rules::CountCardsLeft(*this, seat, places);
}

void SkatEngineB::CountSureTrumps(std::int16_t seat, std::int16_t other, std::int16_t& sure, std::int16_t& spare) {
  V4Rules::CountSureTrumps(*this, seat, other, sure, spare);
}

bool SkatEngineB::DiscardLowestCard(std::int16_t seat) { return V4Rules::DiscardLowestCard(*this, seat); }
