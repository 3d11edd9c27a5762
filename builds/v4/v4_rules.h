// The V4 build's revised operations: the main engine's operations of the same places with the V4 build's
// differences, each written once as a function over the engine. The V4 levels (v4_levels.h) install all of
// them in place of the main engine's; build B installs the few it shares. Every other operation of a V4
// engine is the main engine's, bound to the V4 object, so a revised operation that asks another operation
// reaches the revised one in a V4 engine and build B's own in build B.
//
// The names are the V4 build's; v4_operation_table.h says which main operation each one replaces.
#pragma once

#include <cstdint>

#include "engine/trick_engine.h"

class V4Rules {
 public:
  // --- Root and core levels (v4_root.cpp).
  // Cards dealt and the first trick of the late phase, by the record's without-nines rule itself.
  static std::int16_t CardsDealt(EngineRoot& e);
  static std::int16_t LatePhaseTrick(EngineRoot& e);
  // The main engine's class sizes with the record's without-nines rule.
  static std::int16_t ClassSize(EngineRoot& e, std::int16_t cardClass, std::int32_t trumpSuit,
                                std::int32_t kindFlags);
  // Quality class of a hand for the two-rank solos (v4_trump_analysis.cpp).
  static std::int16_t RateTwoRankSolo(EngineRoot& e, std::int16_t upperMask, std::int16_t upperCount,
                                      std::int16_t lowerMask, std::int16_t lowerCount, EngineSeatBlock& block,
                                      const GameKindRecord& kind, bool quick, std::int16_t seat);
  static std::int16_t CountCardsLeft(EngineCore& e, std::int16_t seat, std::int16_t places);
  // The decision of a seat defending against a solo (v4_announcements.cpp): the level to announce now.
  static bool CanAnnounceNow(EngineCore& e, std::int16_t seat, std::int16_t& level);

  // --- The play primitive (v4_play.cpp).
  static void ApplyPlay(TrickEngine& e, std::int16_t seat, std::int16_t place, std::int16_t reason);

  // --- Knowledge and counting (v4_knowledge.cpp).
  static void SetVoidKnowledge(TrickEngine& e, std::int16_t seat, std::int16_t value, std::int16_t cardClass);
  // The seat's gap markers (its exact class counts) read from the places it played from; the low and high
  // counts follow from them as in the main engine.
  static void ScanSeatCardList(TrickEngine& e, std::int16_t seat);
  // Every seat's scan; without a strong seat to move, a class known of all seats but one gives the last.
  static void ScanAllSeatCardLists(TrickEngine& e);
  static std::int16_t HighestOutstandingCard(TrickEngine& e, std::int16_t seat, std::int16_t cardClass);
  static std::int16_t CountLosingCards(TrickEngine& e, std::int16_t seat);
  static std::int16_t CountSureWinners(TrickEngine& e, std::int16_t seat, std::int16_t cardClass);
  static void CountSureTrumps(TrickEngine& e, std::int16_t seat, std::int16_t other, std::int16_t& sure,
                              std::int16_t& spare);
  static bool IsOwnSideTrumpStrong(TrickEngine& e);

  // --- Trump analysis and risk (v4_trump_analysis.cpp).
  static void AnalyseTrumps(EngineCore& e, std::int16_t seat, std::int16_t& sure, std::int16_t& expected,
                            std::int16_t& count, std::int16_t& draw);
  static bool RateClassRisk(TrickEngine& e, std::int16_t cardClass);
  static bool TrumpSplitFavourable(TrickEngine& e, bool flag, std::int16_t cardClass);

  // --- Elementary and trump moves (v4_moves.cpp).
  static bool PlayHighestOfClass(TrickEngine& e, std::int16_t seat, std::int16_t cardClass);
  static bool PlayLowestOfClass(TrickEngine& e, std::int16_t seat, std::int16_t cardClass);
  static bool TryLeadTrumps(TrickEngine& e, std::int16_t seat);
  static bool TryTakeWithHighTrump(TrickEngine& e, std::int16_t seat);
  static bool TakeTrickSensibly(TrickEngine& e, std::int16_t seat, std::int16_t card);
  static bool TryToTakeTrick(TrickEngine& e, std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  static bool LeadTrumpSuitFromAce(TrickEngine& e, std::int16_t seat, bool flag);
  static bool TakeWithTrump(TrickEngine& e, std::int16_t seat, std::int16_t card, bool must);
  static bool TakeWithTrumpOverSmallTrumps(TrickEngine& e, std::int16_t seat, std::int16_t card);
  static bool PlayEndgameTrump(TrickEngine& e, std::int16_t seat);

  // --- Take and follow decisions of the seat to move (v4_decisions.cpp).
  static bool ShouldTakeTrick(TrickEngine& e, std::int16_t card, bool flag);
  static bool ShouldFollowHigh(TrickEngine& e, std::int16_t card);

  // --- Discarding, giving points and following (v4_discards.cpp).
  static bool DiscardSingleton(TrickEngine& e, std::int16_t seat, bool flag);
  static bool DiscardLowestCard(TrickEngine& e, std::int16_t seat);
  static bool DiscardCardOfRank(TrickEngine& e, std::int16_t seat, std::int16_t rank, bool flag);
  static bool DiscardFromShortSuit(TrickEngine& e, std::int16_t seat, bool flag);
  static bool AddPointsToTrick(TrickEngine& e, std::int16_t seat);
  static bool ChooseFollowCard(TrickEngine& e, std::int16_t seat, std::int16_t card);
  static bool LeadSafestSuit(TrickEngine& e);

  // The seat holds no card of the class (the trump suit's number standing for the trumps).
  static bool HoldsNoneOf(TrickEngine& e, std::int16_t seat, std::int16_t cardClass);

 private:
  // The decisions with how deep they already asked themselves for a trump in the trick.
  static bool ShouldTakeTrickAt(TrickEngine& e, std::int16_t card, bool flag, int depth);
  static bool ShouldFollowHighAt(TrickEngine& e, std::int16_t card, int depth);
};
