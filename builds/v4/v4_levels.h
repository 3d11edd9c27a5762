// The V4 build's common levels as levels over an engine of the main build: V4CoreLevels gives the root
// and core answers of the V4 build, V4TrickLevel installs the revised trick-level operations in their
// slots. A slot that the V4 build revises reaches the V4 operation for every caller inside the engine;
// every other slot stays the main engine's. v4_operation_table.h lists the slots.
#pragma once

#include <algorithm>
#include <iterator>

#include "builds/v4/v4_rules.h"

template <class Base>
class V4CoreLevels : public Base {
 public:
  V4CoreLevels() {
    this->releasesRuleTables = false;
    // The V4 announcement decisions: no early Re for the winner of a Hochzeit's clarifying trick, no
    // four-Damen rule, a strong seat's folded Re marks nothing, and the core's own count of suits and Asse.
    this->announcementVariant = {false, false, false, false};
  }
  // The teardown stores nothing into the rules record: the human seat's model stays as the main engine
  // left it.
  ~V4CoreLevels() override { this->rules = DokoRulesView{}; }

  std::int16_t CardsPerHand() override { return V4Rules::CardsDealt(*this); }
  std::int16_t LatePhaseTrick() override { return V4Rules::LatePhaseTrick(*this); }
  std::int16_t ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) override {
    return V4Rules::ClassSize(*this, cardClass, trumpSuit, kindFlags);
  }
  std::int16_t RateTwoRankSolo(std::int16_t upperMask, std::int16_t upperCount, std::int16_t lowerMask,
                               std::int16_t lowerCount, EngineSeatBlock& block, const GameKindRecord& kind,
                               bool quick, std::int16_t seat) override {
    return V4Rules::RateTwoRankSolo(*this, upperMask, upperCount, lowerMask, lowerCount, block, kind, quick, seat);
  }
  // The V4 build loads no rule tables: the rule programs choose nothing.
  void LoadRuleTables() override {}
  void FreeRuleTables() override {}
  std::int16_t CardsLeftInHand(std::int16_t seat, std::int16_t places) override {
    return V4Rules::CountCardsLeft(*this, seat, places);
  }
  void AnalyseTrumps(std::int16_t seat, std::int16_t& sure, std::int16_t& expected, std::int16_t& count,
                     std::int16_t& draw) override {
    V4Rules::AnalyseTrumps(*this, seat, sure, expected, count, draw);
  }
  std::int16_t VariantCode() override { return 0; }
  bool DecideSoloDefenderAnnouncement(std::int16_t seat, std::int16_t& level) override {
    return V4Rules::CanAnnounceNow(*this, seat, level);
  }
};

template <class Base>
class V4TrickLevel : public Base {
 public:
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override {
    V4Rules::ApplyPlay(*this, seat, place, reason);
  }
  // Knowledge and counting.
  void SetVoidKnowledge(std::int16_t seat, std::int16_t value, std::int16_t cardClass) override {
    V4Rules::SetVoidKnowledge(*this, seat, value, cardClass);
  }
  // The scan is asked for every seat after every card: its counts are kept while what they are read from
  // stays (the places, the seat's void likelihoods, the played Asse and cards of the top trump's rank, the
  // kind, the hand size and whether the seat to move is strong).
  void DerivePlaceCounts(std::int16_t seat) override {
    if (!this->IsSeat(seat)) return;
    SeatPlaceRecord& record = this->image.seatPlaces[seat];
    ScanMemo& memo = scanMemo_[seat];
    ScanMemo now;
    now.strong = this->IsMoverStrengthAbove15();
    now.handSize = this->CardsPerHand();
    now.kind = this->image.gameKind;
    now.acesPlayed = this->image.playedMasks[kRankAce];
    const std::int16_t topTrump = this->TopCardOfClass(kTrumpClass);
    now.topRankPlayed = IsCard(topTrump) ? this->image.playedMasks[RankOf(topTrump)] : std::int16_t{0};
    std::copy(std::begin(record.places), std::end(record.places), now.places);
    const std::int16_t* voids = this->image.knowledge[seat].voidLikelihood;
    std::copy(voids, voids + kClassCount, now.voids);
    if (memo.valid && memo.SameInputs(now)) {
      std::copy(std::begin(memo.low), std::end(memo.low), record.lowCounts);
      std::copy(std::begin(memo.high), std::end(memo.high), record.highCounts);
      std::copy(std::begin(memo.exact), std::end(memo.exact), record.exactCounts);
      return;
    }
    V4Rules::ScanSeatCardList(*this, seat);
    memo = now;
    memo.valid = true;
    std::copy(std::begin(record.lowCounts), std::end(record.lowCounts), memo.low);
    std::copy(std::begin(record.highCounts), std::end(record.highCounts), memo.high);
    std::copy(std::begin(record.exactCounts), std::end(record.exactCounts), memo.exact);
  }
  void DeriveAllPlaceCounts() override { V4Rules::ScanAllSeatCardLists(*this); }
  std::int16_t HighestOutstandingCard(std::int16_t seat, std::int16_t cardClass) override {
    return V4Rules::HighestOutstandingCard(*this, seat, cardClass);
  }
  std::int16_t CountLosingCards(std::int16_t seat) override { return V4Rules::CountLosingCards(*this, seat); }
  std::int16_t CountSureWinners(std::int16_t seat, std::int16_t cardClass) override {
    return V4Rules::CountSureWinners(*this, seat, cardClass);
  }
  void CountSureTrumps(std::int16_t seat, std::int16_t other, std::int16_t& sure, std::int16_t& spare) override {
    V4Rules::CountSureTrumps(*this, seat, other, sure, spare);
  }
  bool IsPartnerTrumpStrong() override { return V4Rules::IsOwnSideTrumpStrong(*this); }
  // Trump analysis and risk.
  bool RateClassRisk(std::int16_t cardClass) override { return V4Rules::RateClassRisk(*this, cardClass); }
  bool IsTrumpLeadWorthwhile(bool flag, std::int16_t cardClass) override {
    return V4Rules::TrumpSplitFavourable(*this, flag, cardClass);
  }
  // Elementary and trump moves.
  bool PlayHighestOfClass(std::int16_t seat, std::int16_t cardClass) override {
    return V4Rules::PlayHighestOfClass(*this, seat, cardClass);
  }
  bool PlayLowestOfClass(std::int16_t seat, std::int16_t cardClass) override {
    return V4Rules::PlayLowestOfClass(*this, seat, cardClass);
  }
  bool PlayTrumpLead(std::int16_t seat) override { return V4Rules::TryLeadTrumps(*this, seat); }
  bool PlayEarlyHighTrump(std::int16_t seat) override { return V4Rules::TryTakeWithHighTrump(*this, seat); }
  bool TakeTrickSensibly(std::int16_t seat, std::int16_t card) override {
    return V4Rules::TakeTrickSensibly(*this, seat, card);
  }
  bool TryToTakeTrick(std::int16_t seat, std::int16_t cardClass, std::int16_t card) override {
    return V4Rules::TryToTakeTrick(*this, seat, cardClass, card);
  }
  bool PlayTopValueTrump(std::int16_t seat, bool fromAce) override {
    return V4Rules::LeadTrumpSuitFromAce(*this, seat, fromAce);
  }
  bool TrumpTrick(std::int16_t seat, std::int16_t card, bool must) override {
    return V4Rules::TakeWithTrump(*this, seat, card, must);
  }
  bool TakeWithTrumpOverSmallTrumps(std::int16_t seat, std::int16_t card) override {
    return V4Rules::TakeWithTrumpOverSmallTrumps(*this, seat, card);
  }
  bool PlayLastTrumps(std::int16_t seat) override { return V4Rules::PlayEndgameTrump(*this, seat); }
  // Take and follow decisions.
  bool ShouldTakeTrick(std::int16_t card, bool flag) override { return V4Rules::ShouldTakeTrick(*this, card, flag); }
  bool FollowDecision(std::int16_t card) override { return V4Rules::ShouldFollowHigh(*this, card); }
  // Discards, points and following.
  bool LeadFromSingletonSuit(std::int16_t seat, bool withTens) override {
    return V4Rules::DiscardSingleton(*this, seat, withTens);
  }
  bool DiscardLowestCard(std::int16_t seat) override { return V4Rules::DiscardLowestCard(*this, seat); }
  bool DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool flag) override {
    return V4Rules::DiscardCardOfRank(*this, seat, rank, flag);
  }
  bool ChooseDiscardSuit(std::int16_t seat, bool flag) override {
    return V4Rules::DiscardFromShortSuit(*this, seat, flag);
  }
  bool DiscardPointsToReachTarget(std::int16_t seat) override { return V4Rules::AddPointsToTrick(*this, seat); }
  bool ChooseFollowCard(std::int16_t seat, std::int16_t card) override {
    return V4Rules::ChooseFollowCard(*this, seat, card);
  }
  bool LeadSuitLikelyToGoRound() override { return V4Rules::LeadSafestSuit(*this); }

 private:
  struct ScanMemo {
    bool valid = false;
    bool strong = false;
    std::int16_t handSize = 0;
    GameKindRecord kind{};
    std::int16_t acesPlayed = 0;
    std::int16_t topRankPlayed = 0;
    std::uint8_t places[kHandPlaces] = {};
    std::int16_t voids[kClassCount] = {};
    std::int16_t low[kClassCount] = {}, high[kClassCount] = {}, exact[kClassCount] = {};
    bool SameInputs(const ScanMemo& o) const {
      return strong == o.strong && handSize == o.handSize && kind.trumpSuit == o.kind.trumpSuit &&
             kind.flags == o.kind.flags && acesPlayed == o.acesPlayed && topRankPlayed == o.topRankPlayed &&
             std::equal(std::begin(places), std::end(places), o.places) &&
             std::equal(std::begin(voids), std::end(voids), o.voids);
    }
  };
  ScanMemo scanMemo_[kMaxSeats];
};

// A V4 engine over the main engine's levels of a game (its trick level and above).
template <class Base>
using V4Levels = V4TrickLevel<V4CoreLevels<Base>>;
