// Build B's Skat player: the main Skat engine built again with a few operations of its own. It shares nine
// of the V4 build's revised operations (the V4 rules, builds/v4/v4_rules.h) in their slots, has its own
// claim test, and plays the main engine's rules with the variant switches of SkatPlayVariant set its way:
// no Bube before the full trump, the top trump led without the risk test, the lowest trump third in the
// trick, the game's lowest trump to take over a led trump, and its own risk sum in the Grand table.
//
// Where the Skat levels themselves fill a slot that the V4 build revises (the top-value trump), the Skat
// level's operation stays, as it does over the main trick level. The V4 announcement decisions that build B
// carries are never asked in Skat.
#pragma once

#include <cstdint>

#include "players/skat/skat_engine.h"

class SkatEngineB : public SkatEngine {
 public:
  SkatEngineB();

  // ---- Its own claim test: only the seat that leads, with two tricks or more still to play.
  bool ClaimsRemainingTricks(std::int16_t seat) override;

  // ---- The V4 build's operations it shares.
  void SetVoidKnowledge(std::int16_t seat, std::int16_t value, std::int16_t cardClass) override;
  std::int16_t HighestOutstandingCard(std::int16_t seat, std::int16_t cardClass) override;
  std::int16_t CountLosingCards(std::int16_t seat) override;
  bool PlayHighestOfClass(std::int16_t seat, std::int16_t cardClass) override;
  bool DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool flag) override;
  bool DiscardPointsToReachTarget(std::int16_t seat) override;
  bool LeadSuitLikelyToGoRound() override;
  std::int16_t CardsLeftInHand(std::int16_t seat, std::int16_t places) override;

  // ---- Its revisions of the trick level: the sure trumps (the V4 count with the main engine's sure
  // winners; the spare count stays at 1 where the main engine drops it) and the lowest discard (always the
  // lowest card, as the V4 build discards in Skat).
  void CountSureTrumps(std::int16_t seat, std::int16_t other, std::int16_t& sure, std::int16_t& spare) override;
  bool DiscardLowestCard(std::int16_t seat) override;

  // ---- The V4 solo defender's announcement decision.
  bool DecideSoloDefenderAnnouncement(std::int16_t seat, std::int16_t& level) override;
};
