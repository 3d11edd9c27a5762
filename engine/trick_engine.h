// The third level of every engine: the play primitive and the trick queries, the knowledge updates, the
// elementary moves with their reason codes and the hooks through which the game levels run a game.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"
#include "engine/move_reasons.h"

// Filled by the four-player scoring; owned by the table controller.
struct GameScoreRecord;

class TrickEngine : public EngineCore {
 public:
  TrickEngine() = default;

  // ---- Overrides of lower operations.
  void ResetTimingHints() override;                             // seat_knowledge.cpp
  void DeriveAllPlaceCounts() override;                         // place_counts.cpp
  std::int16_t PositionInTrick(std::int16_t seat) override;     // play.cpp
  std::int16_t WinningSeatThrough(std::int16_t seat) override;  // play.cpp
  void CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& ownSure,
                       std::int16_t& partnerSure) override;  // lead_strategies.cpp
  bool PlayTopValueTrump(std::int16_t seat, bool fromAce) override;  // trump_trick.cpp
  // Trick tests (trick_tests.cpp; the take and follow decisions in take_decisions.cpp).
  std::int16_t CountSeatsMayHold(std::int16_t cardClass) override;
  bool ShouldTakeTrick(std::int16_t card, bool flag) override;
  bool FollowDecision(std::int16_t card) override;
  bool HoldsSureTopCard(std::int16_t cardClass) override;

  // ---- Operations added by this level, in the slot order of the table.

  // Parties (parties.cpp): true when a rule applied.
  virtual bool InferPartiesAfterCard(std::int16_t seat);
  // Position analysis (position_analysis.cpp).
  virtual std::int16_t TrumpTakeIncentive(std::int16_t seat, bool flag);
  // Parties (parties.cpp).
  virtual std::int16_t PointsToNextTarget(std::int16_t seat);
  // Play primitive (play.cpp).
  virtual void RemoveHandCard(std::uint8_t* places, std::int16_t place);
  virtual void RemoveCardFromCounts(EngineSeatBlock& block, std::int16_t card);
  virtual void RecordCardInTrick(std::int16_t seat, std::int16_t card);
  virtual bool HasPlayedInTrick(std::int16_t seat);
  virtual void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason);
  virtual bool CardTestHook(std::int16_t seat, std::int16_t card);
  // 1 when the seat holds the card and may play it, 0 when not; a game may answer further refusal codes.
  virtual std::int16_t IsLegalCard(std::int16_t seat, std::int16_t card);
  // Seat knowledge (seat_knowledge.cpp): percent chance that every other seat follows the class.
  virtual float ProbabilityClassGoesRound(std::int16_t cardClass);
  // Parties (parties.cpp).
  virtual std::int16_t TeamListTopAnnouncement(bool firstTeam);
  // Trick ratings (trick_ratings.cpp; MayPlayHerzTen in trick_tests.cpp).
  virtual bool IsPartnerTrumpStrong();
  virtual std::int16_t TrumpGradeOfKind(std::int16_t card);
  virtual std::int16_t TrumpGrade(std::int16_t card);
  virtual bool RateClassRisk(std::int16_t cardClass);
  virtual bool MayPlayHerzTen(std::int16_t seat, std::int16_t card);
  // Trick history (play.cpp).
  virtual bool WasCardPlayedBy(std::int16_t seat, std::int16_t card);
  // Per-game constant (play.cpp): compared with the trump class size.
  virtual std::int16_t LargeTrumpClassBound();
  // Elementary moves (moves.cpp).
  virtual bool CanSpareTrump(std::int16_t seat, std::int16_t cardClass, std::int16_t firstPlace,
                             std::int16_t offset);
  virtual bool PlayLowestOfSelection(std::int16_t seat, std::int16_t count, const std::int16_t* suits,
                                     const std::int16_t* places);
  virtual bool PlayHighestOfSelection(std::int16_t seat, std::int16_t count, const std::int16_t* suits,
                                      const std::int16_t* places);
  virtual bool PlaySafestPlainCard(std::int16_t seat, bool partnerFlag);
  // The card signal the play primitive tests before a computer card is taken.
  virtual void ShowPartnerCard(std::int16_t seat, std::int16_t& place, std::int16_t& reason);
  // Lead strategies (lead_strategies.cpp).
  virtual bool LeadMiddleTrump(std::int16_t seat, bool anyCount, bool fromBottom);
  virtual bool PlayPartnerCard(std::int16_t seat);
  // Follow strategies (follow_strategies.cpp).
  virtual bool PlayTenOrAce(std::int16_t seat, std::int16_t cardClass, std::int16_t ignored);
  virtual bool TakeWithSureCard(std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  virtual bool TakeTrickSensibly(std::int16_t seat, std::int16_t card);
  virtual bool TryToTakeTrick(std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  virtual bool PlaySecondHighestInLongSuit(std::int16_t seat, std::int16_t cardClass);
  // Sau and special-point cards (sau.cpp).
  virtual bool LeadSpecialPointCard(std::int16_t seat, std::int16_t flags);
  virtual bool TakeWithSpecialPointCard(std::int16_t seat, std::int16_t flags, std::int16_t card);
  virtual bool PlaySpecialPointCardOver(std::int16_t seat, std::int16_t card, std::int16_t flags);
  // Trump moves (trump_moves.cpp).
  virtual bool PlayHerzTenOfTwoTrumps(std::int16_t seat);
  virtual bool TrumpTrick(std::int16_t seat, std::int16_t card, bool pointRace);
  virtual bool TrumpTrickPlain(std::int16_t seat, std::int16_t card);
  virtual bool TakeBecauseWeWin(std::int16_t seat, std::int16_t card);
  // Follow strategies (follow_strategies.cpp).
  virtual bool ShowReWhenTrumpWeak(std::int16_t seat, std::int16_t card);
  virtual bool FollowStrategy(std::int16_t seat, std::int16_t card);
  virtual bool FollowStrategyGuarded(std::int16_t seat, std::int16_t card, bool flag);
  // Lead strategies (lead_strategies.cpp).
  virtual bool LeadUnderAce(std::int16_t seat, bool withTens);
  virtual bool LeadUnderTen(std::int16_t seat);
  // Discard strategies (discard_strategies.cpp).
  virtual bool GameDiscardRule(std::int16_t seat, std::int16_t code);
  virtual bool ChoosePlainCard(std::int16_t seat, bool flag);
  virtual bool DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool lastSeat);
  virtual bool DiscardTenOrAce(std::int16_t seat);
  virtual bool GiveFullCardToPartner(std::int16_t seat);
  virtual bool ChooseDiscardSuit(std::int16_t seat, bool doubledTop);
  virtual bool DiscardTopOfPlainSuit(std::int16_t seat, bool doubledTop);
  virtual bool DiscardForPartner(std::int16_t seat);
  virtual bool ChooseDiscard(std::int16_t seat);
  virtual bool GameFollowRule(std::int16_t seat);
  // Follow strategies (follow_strategies.cpp).
  virtual bool TakeTrickForAces(std::int16_t seat, std::int16_t card);
  virtual bool RuffRiskySuit(std::int16_t seat, std::int16_t card);
  virtual bool PlayLastTrumps(std::int16_t seat);
  // Trump moves (trump_moves.cpp).
  virtual bool PlayCheaperOfLastTwoTrumps(std::int16_t seat, std::int16_t ignored);
  // Follow strategies (follow_strategies.cpp).
  virtual bool PlayLastTrump(std::int16_t seat, std::int16_t card);
  // Trump moves (trump_moves.cpp).
  virtual bool PlayTopValueTrumpThird(std::int16_t seat, std::int16_t ignored);
  virtual bool PlayTopTrumpBeforeTwin(std::int16_t seat);
  virtual bool TakeWithSureTrumps(std::int16_t seat, std::int16_t card);
  // Follow strategies (follow_strategies.cpp).
  virtual bool PartnerHoldsTopTrump();
  virtual bool CanPartnerTakeFullCard(std::int16_t seat, std::int16_t card);
  // Lead strategies (lead_strategies.cpp).
  virtual bool LeadSuitPartnerLacks(std::int16_t seat);
  // Follow strategies (follow_strategies.cpp).
  virtual bool TakeWithJointSureTrumps(std::int16_t seat, std::int16_t cardClass, std::int16_t card);
  // Sau and special-point cards (sau.cpp).
  virtual bool TrickSpecialValue(std::int16_t& value);
  virtual bool AreCaughtCardsAccountedFor(std::int16_t seat);
  virtual bool IsTrickContested(std::int16_t ignoredA, std::int16_t ignoredB);
  virtual bool AreLastTrickCardsAccountedFor(std::int16_t seat);
  virtual bool IsSpecialPointCard(std::int16_t card);
  virtual bool HeldSpecialCards(std::int16_t& flags);
  virtual bool IsSpecialCardAtRisk(std::int16_t& flags);
  virtual std::int16_t FoxOfFlags(std::int16_t flags);
  virtual std::int16_t ClubJackOfFlags(std::int16_t flags);
  virtual std::int16_t SpecialCardOfFlags(std::int16_t flags);
  virtual bool CanAnnounceSau(std::int16_t seat);
  virtual bool CanAnnounceSupersau(std::int16_t seat);
  virtual std::int16_t AnnouncementHeadroom();
  // Lead strategies (lead_strategies.cpp), for the seat to move.
  virtual bool LeadSuitLikelyToGoRound();
  virtual bool LeadLowCard();
  // Game hooks (game_hooks.cpp): the game levels run a game through these.
  virtual void ForceSolo(std::int16_t seat);
  virtual void BeginSeatTurn(std::int16_t seat);
  virtual void ChooseAndPlayCard(std::int16_t seat, bool& flag);
  virtual void SetUpGame(std::int16_t declarer, bool declared, bool sort);
  virtual void CompleteTrick(bool& partiesChanged);
  virtual void AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value);
  virtual void ScoreGame(GameScoreRecord& record);
  virtual void StartGame(std::int16_t declarer, bool playedAlone, bool sortDeclarer, std::int16_t caller);
  // Hooks of the play primitive (play.cpp): a replacement card, or -1 to keep the card.
  virtual std::int16_t SubstituteCardBeforePlay(std::int16_t seat, std::int16_t card, std::int16_t& place,
                                                std::int16_t winningCard);
  virtual std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card,
                                               std::int16_t winningCard);

  // ---- Operations outside the slot order (virtual all the same).

  // Play primitive and trick history (play.cpp).
  virtual bool PlayCard(std::int16_t seat, std::int16_t card, std::int16_t reason);
  virtual bool FindTrickOfPlayedCard(std::int16_t seat, std::int16_t card, bool askLeader);
  virtual void RecordPlayedPlace(std::int16_t seat, std::int16_t card, std::int16_t place);
  virtual void UpdateKnowledgeAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t place);
  virtual std::int16_t CountTricksLeft();
  // Seat knowledge (seat_knowledge.cpp). Void likelihoods run from 0 to 100 (certainly void); below 35 a
  // seat may hold the class.
  virtual void SetVoidKnowledge(std::int16_t seat, std::int16_t value, std::int16_t cardClass);
  virtual void UpdateVoidKnowledgeAfterCard();
  virtual void UpdateCapsAfterTrick(std::int16_t seat);
  virtual bool RateAceUnderTrump(std::int16_t seat);
  virtual void ResetSeatCardRanges(std::int16_t seat);
  virtual void UpdateTopCardBounds(std::int16_t seat);
  virtual std::int16_t SkipExhaustedCards(std::int16_t card);
  virtual std::int16_t HighestOutstandingCard(std::int16_t seat, std::int16_t cardClass);
  // Place counts (place_counts.cpp).
  virtual void DerivePlaceCounts(std::int16_t seat);
  virtual void DeriveExactClassCounts(std::int16_t seat);
  virtual void DeriveLowClassCounts(std::int16_t seat);
  virtual void DeriveHighClassCounts(std::int16_t seat);
  virtual std::int16_t CountUnplayedAboveHighTrumps(std::int16_t seat);
  // Count estimates (count_estimates.cpp); -1 where a count is open.
  virtual std::int16_t EstimatedClassCount(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t LikelyMinClassCount(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t LikelyMaxClassCount(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t CountLosingCards(std::int16_t seat);
  virtual std::int16_t FirstSuitWithLosers(std::int16_t seat);
  virtual std::int16_t CountMissingTopCards(std::int16_t seat);
  virtual bool CanClaimRemainingTricks(std::int16_t seat, bool flag);
  virtual bool DeclarerHoldsAllTricks();
  // Thinking time of the human (thinking_time.cpp): milliseconds the seat took for its card.
  virtual void LearnFromThinkingTime(std::int16_t seat, std::int32_t ms, std::int16_t ledClass);
  virtual std::int16_t TimingHint(std::int16_t seat, std::int16_t cardClass);
  // Parties (parties.cpp, party_signals.cpp).
  virtual bool IsSeatInFirstGroup(std::int16_t seat);
  virtual bool ReadFoxOrKarlchenGift(std::int16_t seat, std::int16_t card);
  virtual bool ReadKreuzDame(std::int16_t seat, std::int16_t card);
  virtual bool ReadLeadConventions(std::int16_t seat, std::int16_t card);
  virtual bool ReadHerzTen(std::int16_t seat, std::int16_t card);
  virtual bool RatePointGiftAsPartySignal(std::int16_t seat, std::int16_t card);
  virtual bool ReadTrumpingAsPartySignal(std::int16_t seat, std::int16_t card);
  virtual bool RateTrumpOverAsPartySignal(std::int16_t seat, std::int16_t card);
  virtual bool ReadKaroAsLead(std::int16_t seat, std::int16_t card);
  virtual bool RateRepeatedPointGift(std::int16_t seat, std::int16_t card);
  // Trick tests (trick_tests.cpp), for the seat to move s whatever seat the caller names, unless a seat
  // is an argument of its own.
  virtual bool IsPartnerWinningTrick();
  virtual std::int16_t CountSureWinners(std::int16_t seat, std::int16_t cardClass);
  virtual bool IsOpponentStillToPlay();
  // Opponents may hold the class: their void likelihoods below the limit (and, for stronger seats, their
  // estimated counts).
  virtual bool OpponentsMayHoldClass(std::int16_t cardClass, std::int16_t limit);
  // The seats that may hold the class (s counted when it holds it; -1 unless the teams are known), whether
  // some opponent may hold it; true when every listed opponent may.
  virtual bool CountPossibleHolders(std::int16_t& count, bool& someOpponent, std::int16_t cardClass);
  // Trumps s may spend: without the Fuchs and the Kreuz Buben that a caught rule makes costly.
  virtual std::int16_t CountSpendableTrumps();
  // -1 for a plain card, else how many of the seat's trumps beat the card.
  virtual std::int16_t CountTrumpsOver(std::int16_t seat, std::int16_t card);
  virtual bool AreOpponentsBehind();
  virtual bool IsPartnerStillToPlay();
  virtual bool CanSeatStillTrump(std::int16_t seat);
  // The highest trump in the trick up to s; without one, the winning card and false.
  virtual bool HighestTrumpInTrick(std::int16_t& card);
  virtual bool HighestTrumpOfGroupInTrick(bool firstTeam, std::int16_t& card);
  virtual bool IsTrickSafeForOwnSide();
  virtual bool IsTrickSafeForPartner();
  virtual bool IsClassWorthLeading(std::int16_t cardClass);
  virtual bool HasTrumpsForAllTricks();
  virtual bool OpponentsMayOvertake(std::int16_t card, std::int16_t count);
  virtual bool HasSureCardAbove(std::int16_t cardClass, std::int16_t card);
  virtual std::int16_t CountOpponentsAboveThreshold(std::int16_t seat, std::int16_t cardClass,
                                                    std::int16_t& opponentCount);
  virtual bool IsTrumpLeadWorthwhile(bool flag, std::int16_t cardClass);
  virtual bool HoldsTrumpAceOrTen();
  virtual bool MayHoldClass(std::int16_t seat, std::int16_t cardClass);
  virtual bool HasSeatRenounced(std::int16_t seat);
  virtual bool HoldsOnlyFullPlainCards(std::int16_t seat);
  virtual bool HasMoreHighTrumps(std::int16_t seat);
  virtual bool HasOwnTeamAnnouncedBeyondRe(std::int16_t seat);
  // Elementary moves (moves.cpp, plain_card_moves.cpp): each plays one card of the seat with its own
  // reason and answers true, or plays nothing and answers false. The highest and second-highest moves
  // trust the caller's count of the class: for an empty class they play the card before it.
  virtual bool PlayHighestOfClass(std::int16_t seat, std::int16_t cardClass);
  virtual bool PlaySecondHighestOfClass(std::int16_t seat, std::int16_t cardClass);
  virtual bool PlayLowestOfClass(std::int16_t seat, std::int16_t cardClass);
  virtual bool PlayLowTrump(std::int16_t seat);
  virtual bool PlaySingleAce(std::int16_t seat);
  virtual bool PlaySingleAceEarly(std::int16_t seat, bool skipHerz);
  virtual bool PlayDealtSingleton(std::int16_t seat);
  virtual bool PlayNamedCard(std::int16_t seat, std::int16_t card);
  virtual bool PlayLowestNineToKing(std::int16_t seat);
  virtual bool PlayLowestPlainCard(std::int16_t seat);
  virtual bool PlaySureCard(std::int16_t seat, bool anyCard);
  // Trump moves (trump_moves.cpp): the card is the one to beat, in practice the card now winning.
  virtual bool PlayHighGradeTrump(std::int16_t seat, std::int16_t card, bool allowSure);
  virtual bool PlayHighGradeTrumpOver(std::int16_t seat, std::int16_t card, bool equalRun);
  virtual bool PlayHighTrumpKeepingTen(std::int16_t seat, std::int16_t card);
  virtual bool PlayMiddleTrump(std::int16_t seat, std::int16_t card);
  virtual bool PlaySmallTrump(std::int16_t seat, bool anyPoints);
  virtual bool TakeTrickWithFatTrump(std::int16_t seat, std::int16_t card);
  virtual bool TakeTrickWithFatTrumpNoBlank(std::int16_t seat, std::int16_t card);
  // Lead strategies (lead_strategies.cpp): the lead selections (reason 11) and the trump leads.
  virtual bool LeadFromSuitWithoutAceAndTen(std::int16_t seat);
  virtual bool LeadFromSuitWithoutAce(std::int16_t seat);
  virtual bool LeadUnderAceAndTen(std::int16_t seat);
  virtual bool LeadUnderLastAce(std::int16_t seat);
  virtual bool LeadFromSingletonSuit(std::int16_t seat, bool withTens);
  virtual bool LeadSuitPartnerCanTrump(std::int16_t seat);
  virtual bool LeadForPartnerToTrump(std::int16_t seat);
  virtual bool PlayTrumpLead(std::int16_t seat);
  virtual bool PlayTopTrumpsAsDeclarer(std::int16_t seat);
  virtual bool LeadSureTrumpForPartner(std::int16_t seat);
  virtual bool PlayLastSureTrump(std::int16_t seat);
  virtual bool PlayLowTrumpIfNoTeamInfo(std::int16_t seat, bool keepNothing);
  virtual bool DrawTrumpsWithHighTrump(std::int16_t seat, bool sureLead, bool lenient);
  virtual bool PlayEarlyHighTrump(std::int16_t seat);
  virtual bool PlayFoxToPartner(std::int16_t seat);
  // Follow strategies (follow_strategies.cpp).
  virtual bool ChooseFollowCard(std::int16_t seat, std::int16_t card);
  virtual bool TakeEarlyTrickForAces(std::int16_t seat, std::int16_t card);
  virtual bool TakeTrickWithTrumpLate(std::int16_t ignored, std::int16_t card);
  virtual bool TakeWithTrumpOverSmallTrumps(std::int16_t seat, std::int16_t card);
  // The seat's party belief about the other seat (-100..100).
  virtual std::int16_t PartyBeliefAbout(std::int16_t seat, std::int16_t other);
  // Discard strategies (discard_strategies.cpp).
  virtual bool DiscardPointsToReachTarget(std::int16_t seat);
  virtual bool DiscardLowestCard(std::int16_t seat);
  // Points: the points in the trick so far; position: the seat's position in the trick.
  virtual bool DiscardFromSingletonSuit(std::int16_t seat, std::int16_t points, std::int16_t position);
  virtual bool PlayLeastLikelyToGoRound(std::int16_t seat);
  virtual bool PlayLowFromSuitWithoutAce(std::int16_t seat);
  virtual bool PlayLowNineToKingFromSuit(std::int16_t seat);
  virtual bool PlayLowNineToKingSafely(std::int16_t seat);
  virtual bool PlayLowFromSuitChoice(std::int16_t seat);
  virtual bool PlayMostPointsOfSuit(std::int16_t seat);
  // Sau and special-point cards (sau.cpp).
  virtual void SetSauAnnouncer(std::int16_t seat);
  virtual void SetSupersauAnnouncer(std::int16_t seat);
  // Whether a computer seat should announce with its next card.
  virtual bool ShouldAnnounceSau(std::int16_t seat);
  virtual bool ShouldAnnounceSupersau(std::int16_t seat);
  // The presumed partner announced the Sau and has put a Karo As into the current trick.
  virtual bool IsPartnerSauPlayedHere(std::int16_t seat);

 private:
  // Each seat's top-card bounds as last derived, with what they were derived from. While the seat's played
  // places and the game kind stay, the bounds before the skip over played cards stay too, and a bound
  // moves only when it is itself played: booking a card redoes the whole derivation for one seat alone.
  struct TopBoundsMemo {
    bool valid = false;
    std::int16_t family = 0;
    std::int16_t handSize = 0;
    GameKindRecord kind;
    std::uint8_t places[kHandPlaces] = {};
    std::uint64_t masks[2] = {};  // the played masks, as two words
    std::int16_t tops[kClassCount] = {};
    std::uint64_t watch[2] = {};  // the played-mask bits of the bounds' cards
    bool Covers(const EngineImage& now, std::int16_t seat, std::int16_t nowFamily, std::int16_t nowHandSize) const;
  };
  // What the bounds start from in the running kind (and game family): the seat card ranges' reset and each
  // class's top card (0 for none), worked out once per kind.
  struct KindBoundTops {
    GameKindRecord kind{-1, -1};
    std::int16_t family = -1;
    std::int16_t reset[kClassCount] = {};
    std::int16_t classTop[kClassCount] = {};
  };
  KindBoundTops kindBoundTops_;
  const KindBoundTops& CurrentKindBoundTops(std::int16_t family);
  // The reset of the seat card ranges into the five top cards.
  void ResetTopCards(std::int16_t* top, std::int16_t family);
  void UpdateTopCardBoundsOf(std::int16_t seat, std::int16_t family, std::int16_t handSize);
  void DeriveTopCardBounds(std::int16_t seat, std::int16_t family, std::int16_t handSize);
  void DerivePlaceCountsAnew(std::int16_t seat);
  TopBoundsMemo topBoundsMemo_[kMaxSeats];

  // Each seat's place counts as last derived, with everything they were derived from: the seat's played
  // places, the game kind, its void likelihoods, the As mask of the played cards, the strength test of the
  // seat to move and the hand size. The position analysis derives them for every seat before every card,
  // while only the seat that played changed.
  struct PlaceCountsMemo {
    bool valid = false;
    bool strongMover = false;
    std::int16_t handSize = 0;
    std::int16_t acesPlayed = 0;
    GameKindRecord kind;
    std::uint8_t places[kHandPlaces] = {};
    std::int16_t voidLikelihood[kClassCount] = {};
    std::int16_t low[kClassCount] = {};
    std::int16_t high[kClassCount] = {};
    std::int16_t exact[kClassCount] = {};
  };
  PlaceCountsMemo placeCountsMemo_[kMaxSeats];

 protected:
  friend class V4Rules;
  // Knowledge helpers (seat_knowledge.cpp, count_estimates.cpp, place_counts.cpp).
  std::int16_t VoidLikelihood(std::int16_t seat, std::int16_t cardClass);
  bool IsLastSeatOfTrick(std::int16_t seat);
  int CurrentTrickPoints();
  void NoteTrumpSuspicion(std::int16_t seat, std::int16_t playedClass);
  // Spreads the last one or two cards of a class over the seats that may hold them; the cards of the
  // class not yet played, or -1 when the class is gone.
  int DistributeClass(std::int16_t seat, std::int16_t cardClass, bool lastSeat);
  // False when the seat stands in neither party group (the inference ends there).
  bool ReadEqualCardSignal(std::int16_t seat, std::int16_t cardClass);
  // Other seats than the seat to move that may hold the class.
  std::int16_t CountSeatsThatMayHold(std::int16_t cardClass);
  int FirstPlaceClass();
  int LastPlaceClass();
  void ReadPlaceClasses(std::int16_t seat, std::int16_t* classes, int& count);
  // Party signal helpers (party_signals.cpp).
  bool IsFirstPartyViewer(std::int16_t viewer);
  void ChangeBeliefsBySide(std::int16_t winner, std::int16_t seat, std::int16_t ownSide,
                           std::int16_t otherSide);
  // Every viewer but the seat (with the behaviour switch of that row word on, when one is named).
  void ChangeBeliefsByParty(std::int16_t seat, std::int16_t firstParty, std::int16_t otherParty,
                            int onlySwitch);
  void RewardGift(std::int16_t winner, std::int16_t seat, bool winnerPlaced);
  // Trick-test helpers (trick_tests.cpp), all about the seat to move s.
  std::int16_t MoverCode();
  // The four thresholds of s's risk column (light, normal, careful, very careful).
  bool MoverAbove(float value, std::int16_t t1, std::int16_t t2, std::int16_t t3, std::int16_t t4);
  bool MoverBelow(float value, std::int16_t t1, std::int16_t t2, std::int16_t t3, std::int16_t t4);
  bool IsMoverCareful();
  // The seat plays after s in the current trick.
  bool IsStillToPlay(std::int16_t seat);
  bool IsPresumedPartner(std::int16_t seat);
  bool IsPresumedOpponent(std::int16_t seat);
  // The seat announced before its deadline.
  bool AnnouncedEarly(std::int16_t seat);
  // Position of s in the trick, raised by one in a three-seat game past the leader, so that the second
  // seat of three plays "third", in front of the last seat.
  std::int16_t MoverPosition();
  // The card is a card and ranks above w (w loses to it).
  bool RanksAbove(std::int16_t card, std::int16_t w);
  std::int16_t HighestHeldOfClass(std::int16_t seat, std::int16_t cardClass);
  // The highest trump among the trick's cards before s, only of the listed seats when a group is given.
  bool HighestTrumpOfGroup(const std::int16_t* group, int places, std::int16_t& card);
  // The trick is held safely by a presumed partner (on the own side also by the third group seat).
  bool IsTrickSafe(bool ownSide);
  // Skat: the contract's bid divided by the trump suit's base value, rounded up.
  std::int16_t SkatBidMultiplier();
  bool SkatBubenRuleApplies(std::int16_t h);
  bool SkatMultiplierRuleAnswer(std::int16_t h, bool& answer);
};
