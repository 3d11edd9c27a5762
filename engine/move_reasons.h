// Why a computer seat played its card. Every move plays its card with one of these codes; the code goes
// with the card into the seat's MoveLog, and the hint window shows its text, string 3000 + code (string
// list 1601). The names say which move chose the card.
#pragma once

#include <cstdint>

#include "engine/types.h"

constexpr int kMoveReasonStringList = 1601;
constexpr int kFirstMoveReason = 1;
constexpr int kLastMoveReason = 59;

namespace move_reason {

enum MoveReason : std::int16_t {
  kHighestCard = 1,
  kSecondHighestCard = 2,
  kLowTrumpUpToKoenig = 3,
  kKaroOrHerzBube = 4,
  kTrumpTen = 5,
  kPikBube = 6,
  kTrumpAce = 7,
  kKaroDame = 8,
  kLowestCard = 9,
  kSingleAce = 10,
  kLowestOfSelection = 11,
  kHighestOfSelection = 12,
  kLowestNineToKoenig = 13,
  kLowestPlainCard = 14,
  kSafestPlainCard = 15,
  kSureCard = 16,
  kLeadTen = 17,
  kLeadAce = 18,
  kTakeWithSureCard = 19,
  kTakeSensibly = 20,
  kDiscardLowest = 21,
  kLeastLikelyToGoRound = 22,
  kLowFromSuitWithoutAce = 23,
  kLowNineToKoenigFromSuit = 24,
  kDiscardOfRank = 25,
  kDiscardTenOrAce = 26,
  kLeadMiddleTrump = 27,
  kSpecialPointCard = 28,
  kTopValueTrump = 29,
  kTryToTake = 30,
  kTakeBecauseWeWin = 31,
  kBookedCard = kReasonHumanCard,  // 32: a card the engine did not choose
  kKeepFox = 33,
  kShowReParty = 34,
  kNamedCard = 35,
  kLastTrumpPartnerStrong = 36,
  kFullCardToPartner = 37,
  kSmallTrump = 38,
  kHighGradeTrump = 39,
  kTakeForAces = 40,
  kMiddleTrump = 41,
  kSacrificeHighTrump = 42,
  kFoxToPartner = 43,
  kSecondLowestCard = 44,
  kHandOverLeadWithSmallTrump = 45,
  kAvoidLaterTrick = 46,
  kGiveTrickAway = 47,
  kHigherWithNoneBetween = 48,
  kFollowCalledAce = 49,
  kLowestOfCalledSuit = 50,
  kLowForPartnerAce = 51,
  kOpeningStrategy = 52,
  kFoxHopingPartnerTakes = 53,
  kLongSuitPartnerLast = 54,
  kShortestSuitPartnerNext = 55,
  kTrumpOverSmallTrumps = 56,
  kSuitDeclarerLacks = 57,
  kMostPointsOfSuit = 58,
  kShowAcesInFleischloser = 59,
};

}  // namespace move_reason
