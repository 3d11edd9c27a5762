// The Skat engine: three seats, ten cards each, one copy of every card. The first level answers the Skat
// constants, the Skat card model and rules, evaluates hands, chooses a game and values contracts; the
// levels above it add the Skat card choice, routed by phase, role and game kind.
#pragma once

#include <cstdint>

#include "engine/trick_engine.h"
#include "players/skat/skat_evaluation.h"
#include "players/skat/skat_types.h"

// Row words of a seat block that the Skat levels use in the game levels' evaluation range.
constexpr int kSkatRowEvaluated = kRowEvaluation;  // 1 once the game choice ran for the seat
constexpr int kSkatRowResults = kRowEvaluation + 1;  // 5 words: quality class of Karo..Kreuz and Grand
// The party word: 1 for the declarer of the running game (cleared again by the game choice).
constexpr int kSkatRowDeclarer = kRowOwnParty;

// The value of a seat's contract as the table needs it for bid limits and scoring.
struct SkatContractValue {
  std::int16_t value = 0;
  std::int16_t matadorLevel = 0;  // matadors with or without, plus one for the game
  std::int16_t multiplier = 0;    // the level the base value is multiplied by
};

// What the Skat levels keep beside the common engine object (a plain record, copied whole).
struct SkatLevelState {
  std::int16_t seatCount = 3;
  // The played-card masks as the declarer knows them: every card played plus the two Skat cards (not in
  // Null). One word per rank index; a card of suit s sets bit 2 x s.
  std::int16_t declarerMasks[8] = {};
  std::int16_t singletonLeads[3] = {};  // per seat: singleton leads made this game
  std::int16_t skatPoints = 0;          // card points of the two cards the declarer put away
  std::int16_t currentBid = 0;          // the bid, set by the table when the game record begins
  // The public masks while a declarer's choice runs with its own masks in their place.
  std::int16_t savedMasks[8] = {};
};

// Where a further build of this engine (build B, builds/b) plays its few rules otherwise: this engine keeps
// every one of them.
struct SkatPlayVariant {
  // The trump lead: with two Buben and the one trump beside them worth 10 or more as the cards for the last
  // tricks, a Bube goes first (reason 39).
  bool lowBubeBeforeFullTrump = true;
  // The end-phase lead: the top trump goes only when the trump risk asks for it.
  bool riskBeforeTopTrumpLead = true;
  // The last trumps, third in the trick with the partner winning: when the seat need not follow, its
  // first card goes (else its lowest trump).
  bool firstCardWhenFree = true;
  // The last trumps, second in the trick and able to take: the test and the choice look at the seat's
  // trumps (else at its first two hand places).
  bool lastTrumpsByTrumps = true;
  // Without the led suit, third in the trick: a trump led is taken over from itself (else from the game's
  // lowest trump).
  bool takeOverLedTrump = true;
  // The Grand evaluation's risk sum is the points at risk (else the suits without a trick and without 10).
  bool pointsAtRisk = true;
  // The suit evaluation without the two minimum-only rules of four trumps and of the bidding check with
  // five (the V4 build's rows).
  bool v4SuitRows = false;
};

class SkatEngineRules : public TrickEngine {
 public:
  // --- Skat plays by none of the Doppelkopf rules.
  bool IsWithoutNines() override { return false; }
  bool HasCompulsorySolos() override { return false; }
  bool ScoresClubJackCaught() override { return false; }
  bool ScoresFoxCaught() override { return false; }
  bool SecondHerzTenBeatsFirst() override { return false; }
  bool ScoresClubJackLastTrick() override { return false; }
  bool ScoresFoxLastTrick() override { return false; }
  std::int16_t SoloistAlwaysLeads() override { return 0; }
  bool IsHerzTenTrump(const GameKindRecord&) override { return false; }

  // --- Per-game constants.
  std::int16_t MaxHandSize() override { return 12; }
  std::int16_t CardsPerHand() override { return 10; }
  std::int16_t LowestRankCode() override { return kRankSeven; }
  std::int16_t LatePhaseTrick() override { return 8; }  // the first trick of the end phase
  std::int16_t GameFamily() override { return 0; }
  std::int16_t SeatCount() override { return 3; }
  std::int16_t MaskBitsPerSuit() override { return 2; }
  bool HasTwoCopies() override { return false; }
  std::int16_t LargeTrumpClassBound() override { return 9; }
  std::int16_t NextSeat(std::int16_t seat) override {
    return static_cast<std::int16_t>(seat >= 2 ? 0 : seat + 1);
  }
  std::int16_t PreviousSeat(std::int16_t seat) override {
    return static_cast<std::int16_t>(seat <= 0 ? 2 : seat - 1);
  }
  // The seat that plays last in the trick shows its hand as good as the leader.
  bool SeatHasLead(std::int16_t seat) override;

  // --- The Skat card model (skat_card_model.cpp).
  void TrumpRankList(std::int32_t kindFlags, std::int16_t* ranks, std::int16_t& count) override;
  void SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit, std::int32_t kindFlags,
                bool plainSuitOrder, bool compact) override;
  bool IsTrump(std::int16_t card) override;
  std::int16_t CardClass(std::int16_t card) override;
  std::int16_t NextLowerCardOfClass(std::int16_t card) override;
  // The core's walk down a class over the played cards, read from the class tables and the played masks.
  std::int16_t SkipExhaustedCards(std::int16_t card) override;
  std::int16_t HigherCard(std::int16_t a, std::int16_t b) override;
  std::int16_t TopCardOfClass(std::int16_t cardClass) override;
  std::int16_t LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) override;
  std::int16_t BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags, std::int16_t cardClass) override;
  std::int16_t ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) override;
  bool IsSoloKind(std::int32_t ignored, std::int32_t kindFlags) override;
  bool AreTeamsGiven() override;
  bool IsHochzeitOpen() override { return false; }
  std::int16_t CountOutstandingOfClass(std::int16_t cardClass) override;
  // The core's counts of played cards, read from the played masks by the kind's tables.
  std::int16_t CountPlayedOfSuit(std::int16_t suit) override;
  std::int16_t CountPlayedTrumps() override;
  std::int16_t CountPlayedOfClass(std::int16_t cardClass) override;
  // In Null the trick queries rank by the Null order, where the ten stands below the Bube
  // (skat_null_order.cpp); in every other kind they are the core's.
  std::int16_t WinningCardOfTrick() override;
  std::int16_t HighestLedClassCard() override;
  std::int16_t CountHigherOutstanding(std::int16_t seat, std::int16_t card) override;
  bool CanSeatToMoveBeat(std::int16_t card) override;
  bool HoldsSureTopCard(std::int16_t cardClass) override;

  // --- Hand evaluation answers of the Skat level (skat_rules.cpp).
  void EstimateClassTricks(const std::uint8_t* classCards, std::int16_t count, const std::int16_t* playedMasks,
                           TrickEstimate& out, const EngineSeatBlock& block, std::int32_t trumpSuit,
                           std::int32_t kindFlags, std::int16_t seat) override;
  void AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                     std::int16_t& trumpCount, std::int16_t& rounds) override;

  // --- The Doppelkopf machinery that Skat does without (skat_rules.cpp).
  bool InitHook() override { return true; }
  const RuleTable* SelectRuleTable(std::int16_t) override { return nullptr; }
  std::int16_t VariantCode() override { return skat.currentBid; }
  void CheckAnnouncementTiming(std::int16_t) override {}
  void EvaluateTrickAfterCard(std::int16_t) override {}
  bool InferPartiesAfterCard(std::int16_t) override { return false; }
  void ShowPartnerCard(std::int16_t, std::int16_t&, std::int16_t&) override {}
  bool TrickSpecialValue(std::int16_t& value) override;
  bool IsTrickContested(std::int16_t, std::int16_t) override { return false; }
  bool IsSpecialPointCard(std::int16_t) override { return false; }
  bool HeldSpecialCards(std::int16_t& flags) override;
  bool IsSpecialCardAtRisk(std::int16_t& flags) override;
  std::int16_t FoxOfFlags(std::int16_t) override { return 0; }
  std::int16_t ClubJackOfFlags(std::int16_t) override { return 0; }
  std::int16_t SpecialCardOfFlags(std::int16_t) override { return 0; }
  bool CanAnnounceSau(std::int16_t) override { return false; }
  bool CanAnnounceSupersau(std::int16_t) override { return false; }

  // --- Skat versions of trick-level operations (skat_trick_rules.cpp).
  std::int16_t TrumpGrade(std::int16_t card) override;
  // Card points the seat's side still needs for its next target (Schwarz, Schneider or the game).
  std::int16_t PointsToNextTarget(std::int16_t seat) override;
  // Karo or Herz Bube led as a middle trump, reason 27.
  bool LeadMiddleTrump(std::int16_t seat, bool force, bool ascending) override;
  // The seat's next higher trump in place of a losing trump when it wins the trick at no real cost.
  std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t winningCard) override;
  // A 10 or an As thrown off where it is least likely to be taken, reason 26.
  bool DiscardTenOrAce(std::int16_t seat) override { return RateCardChoice(seat, true); }
  // The core play, then the card goes into the declarer's masks as well. A card the engine chose that does
  // not follow suit is not played: it is kept in `illegalChoice` for the table to report, and the seat's
  // lowest legal card is played in its place as a booked card (reason 32).
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override;
  // The place of the seat's lowest legal card: the lowest of the led class when it can follow, else its
  // lowest plain card, else its lowest trump; -1 with no card.
  std::int16_t LowestLegalPlace(std::int16_t seat);

  // --- Skat versions of the trick-level moves (skat_trick_moves.cpp). Each slot of the trick level runs
  // the Skat operation of its own name.
  bool PlaySafestPlainCard(std::int16_t seat, bool force) override { return LeadSafestPlainCard(seat, force); }
  bool DiscardForPartner(std::int16_t seat) override { return DiscardCard(seat); }
  bool PlayTopValueTrump(std::int16_t seat, bool fromAce) override {
    return TakeWithHighTrumpIfSafe(seat, fromAce);
  }
  bool GameDiscardRule(std::int16_t seat, std::int16_t rankLimit) override {
    return TryGiveTenOnLongSuit(seat, rankLimit);
  }
  bool GameFollowRule(std::int16_t seat) override { return DiscardHighCardLate(seat); }
  // A defender's discard from a side suit the opponents cannot take, or later the top of a lost suit.
  bool ChooseDiscardSuit(std::int16_t seat, bool doubledTop) override;
  // The plain card most likely to go round, reason 15.
  virtual bool LeadSafestPlainCard(std::int16_t seat, bool force);
  // The discard of a seat that neither follows nor trumps: a suit to throw, points for the partner or the
  // most valuable card.
  virtual bool DiscardCard(std::int16_t seat);
  // The highest card of the trump suit below the Buben, from the As (or the König) down, reason 29.
  virtual bool TakeWithHighTrumpIfSafe(std::int16_t seat, bool fromAce);
  // A defender's low card of a long suit headed by the 10 the opponents cannot hold, weighed against the
  // low lead under an As.
  virtual bool TryGiveTenOnLongSuit(std::int16_t seat, std::int16_t rankLimit);
  // A strong defender, last in the trick late in the game, throws a 10 or an As, reason 25.
  virtual bool DiscardHighCardLate(std::int16_t seat);

  // ---- Operations added by this level.

  // Binds the session's Skat rules, initialises the engine and clears the Skat bookkeeping. The table
  // calls it once after creating the engine, before EngineCore::BindRules.
  virtual bool BindSettings(const SettingsImage* settings);
  // Number of plain suits 0..3 in which the seat's class counts are non-zero.
  virtual std::int16_t CountSuitsHeld(std::int16_t seat);
  // Tricks a hand should take in a plain suit game, counted as for a Grand (skat_game_choice.cpp).
  virtual float EstimateTricks(const EngineSeatBlock& hand);
  // The game the seat would play: its game-kind flags (the game stays in the block's seat game), or 0.
  virtual std::int16_t ChooseGame(std::int16_t seat, EngineSeatBlock& hand, bool passThrough, bool bidCheck,
                                  bool ramschOn, std::int16_t& minimumOnly, std::int16_t bid, bool allowRetry);
  // Discards a 10 or an As by how likely its suit still comes round (skat_discard_rating.cpp); with force
  // also the As of a long suit.
  virtual bool RateCardChoice(std::int16_t seat, bool force);
  virtual bool GameChoiceHook(std::int16_t) { return true; }
  virtual std::int16_t FilterCard(std::int16_t card) { return card; }
  virtual void SeatHook(std::int16_t) {}

  // Game choice helpers (skat_game_choice.cpp).
  virtual std::int16_t CountTopTrumpSteps(const EngineSeatBlock& hand);
  virtual void PreferOneWeakSuit(std::int16_t seat, EngineSeatBlock& hand, std::int16_t lowestSuit);
  // Evaluators (skat_evaluation.cpp): quality class; the recommended flags go into the seat game.
  virtual std::int16_t EvaluateSuitGame(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck, bool ramschOn,
                                        std::int16_t& minimumOnly);
  virtual std::int16_t EvaluateGrand(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck, bool ramschOn,
                                     std::int16_t& minimumOnly);
  // The counts of a hand that the evaluation tables decide by; the hand must be sorted and counted for
  // the game under evaluation.
  SkatHandFacts GatherHandFacts(std::int16_t seat, const EngineSeatBlock& hand);

  // Game value (skat_game_value.cpp). The out places may be null.
  virtual std::int16_t GameValueOfContract(std::int16_t seat, std::int16_t* matadorLevel,
                                           std::int16_t* totalLevel, bool cautious);
  virtual std::int16_t CountMatadorLevel(std::int16_t seat);
  virtual std::int16_t ValueOfKind(std::int16_t seat, std::int16_t* matadorLevel, std::int16_t* totalLevel,
                                   std::int32_t flags, std::int16_t& level, std::int16_t* matadorPart,
                                   bool cautious);
  virtual std::int16_t CautiousMatadorLevel(std::int16_t seat, std::int16_t level);
  // The table's evaluation of a seat's contract: GameValueOfContract with its two out places.
  SkatContractValue EvaluateContract(std::int16_t seat, bool cautious);
  // The bid limit of a seat after its game choice: the chosen game's value with the cautious matador
  // count, 18 for a minimum-only hand that does not play Null, 0 without a game.
  std::int16_t BidLimit(std::int16_t seat, std::int16_t chosenFlags, bool minimumOnly);

  SkatRuleSettings Rules() const { return SkatRuleSettings(settings); }

  // ---- The Skat lead rules (skat_lead_rules.cpp, skat_lead_rules_partner.cpp, skat_long_suit_leads.cpp).
  // Each plays one card of the seat (the seat to move) and answers true, or plays nothing and answers
  // false; a side suit is any suit but the trump suit of a suit game.

  // The declarer next: the top of an As-10 suit, or of a long suit headed by the master card.
  virtual bool LeadThroughDeclarer(std::int16_t seat);
  // The declarer next: back into the suit in which the partner's 10 drew this seat's As.
  virtual bool ReturnPartnerLead(std::int16_t seat);
  // The partner next, tricks 2 to 5: back into a suit the partner led whose As is gone.
  virtual bool ReturnPartnerLeadTrick2to5(std::int16_t seat);
  // The declarer next, tricks 2 to 4: back into a suit the partner led.
  virtual bool ReturnPartnerLeadEarly(std::int16_t seat);
  // The declarer next: on with the suit of an As this seat led, by how the partner answered it.
  virtual bool ReturnPartnerSuitOverDeclarer(std::int16_t seat);
  // A singleton (no 10) for the partner behind, reason 55.
  virtual bool LeadShortestSideSuitForPartner(std::int16_t seat);
  // From trick 4: the top of a suit the partner is void in and the declarer may hold.
  virtual bool LeadSuitPartnerVoid(std::int16_t seat);
  // The test of the rule above: true with the suit's cards out when there is such a suit.
  virtual bool FindSuitPartnerVoid(std::int16_t seat, std::int16_t& outstanding);
  // A strong defender: the As of a suit in which the declarer holds one card, so its 10 may fall.
  virtual bool LeadSuitPartnerCanTake(std::int16_t seat);
  // A suit the declarer lacks, so that it must trump, reason 57.
  virtual bool LeadForPartnerToRuff(std::int16_t seat, bool force);
  // From trick 4: the top of a suit the partner cannot hold while it may hold trumps, reason 15.
  virtual bool LeadSafeSuitAfterTrick3(std::int16_t seat, bool force);
  // A strong seat: the 10 of a long suit whose As is the only card out.
  virtual bool PlayLongSuitTenForPartner(std::int16_t seat);
  // A test: up to two side suits likely to go round (count is their cards out; -1 for no suit).
  virtual void FindLikelyRunningSuits(std::int16_t seat, std::int16_t& count, std::int16_t& first,
                                      std::int16_t& second);
  // The side suit with sure top cards that brings the most tricks; mode 2 also a low card beside trumps.
  virtual bool LeadSideSuitWithTopCards(std::int16_t seat, std::int16_t mode);
  // First four tricks: from a long suit without its As, the card below the top run.
  virtual bool LeadFromSequence(std::int16_t seat);
  // A bare 10 of a suit nobody has played yet.
  virtual bool LeadMarkedSingletonSuit(std::int16_t seat);
  // A bare As of a suit that may be trumped later, reason 10.
  virtual bool LeadSingleSideAce(std::int16_t seat);
  // First five tricks: the As of a short As-10 suit.
  virtual bool LeadAceTenDoubleton(std::int16_t seat);
  // First five tricks: low from a short suit without As and 10 (reason 21, or 35 for the König).
  virtual bool LeadLowFromShortSuit(std::int16_t seat);
  // The lowest 7 to König of a side suit other than the excluded one, reason 13.
  virtual bool LeadLowestNineToKing(std::int16_t seat, std::int16_t excludedSuit);
  // The top of an As-10 suit, or of a suit with the 10 whose As is gone.
  virtual bool LeadSuitForDefence(std::int16_t seat);
  // From trick 4, a strong defender whose partner has no trumps: another suit's As or 10.
  virtual bool LeadSuitAfterFourthTrick(std::int16_t seat);
  // Before trick 7, a strong seat with an As: a candidate suit beside the As suits (reason 54 for a card
  // below the top).
  virtual bool TryLongSuitLead(std::int16_t seat, bool flag);
  // A long suit for the partner who plays last, reason 54.
  virtual bool LeadLongSuitForPartner(std::int16_t seat, bool flag, std::int16_t minimumTotal,
                                      std::int16_t minimumHeld, bool strict);
  // A short suit under a played As, the longest master suit, or a long suit for the partner, reason 54.
  virtual bool LeadLongOrShortSuit(std::int16_t seat, bool flag, bool strict);
  // A strong seat in the first four tricks: on with its As suit, or a suit by the declarer's position.
  virtual bool LeadAfterOwnLead(std::int16_t seat);
  // Tricks 2 to 4: the declarer's discarded suit or the suit it showed out of, reason 35.
  virtual bool LeadSuitOfTrickLedByOthers(std::int16_t seat);

  // ---- The Skat follow and trump rules (skat_follow_rules.cpp, skat_trump_rules.cpp).

  // Following with the As of a suit without its 10 (position 2 or 3).
  virtual bool FollowWithAceWithoutTen(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                       std::int16_t winningCard);
  // A strong seat following with the 10 of two cards once the As is gone.
  virtual bool FollowWithTenAfterAce(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                     std::int16_t winningCard);
  // The lowest of the seat's Buben, reason 39.
  virtual bool PlayHighTrumpOnly(std::int16_t seat);
  // A strong defender's lone Bube beside one trump under the declarer's top Bube lead.
  virtual bool TakeWithTrumpOverPartner(std::int16_t seat, std::int16_t ledCard);
  // A strong defender third with two trumps puts its Bube on the declarer's high Bube.
  virtual bool TakeWithBubeLate(std::int16_t seat, std::int16_t ledCard);
  // A strong seat third with two Buben: the cheapest trump over the winning card, reason 20.
  virtual bool OvertakeTrumpInThirdPosition(std::int16_t seat, std::int16_t winningCard);
  // The cheapest card of the winning card's class that takes the trick, reason 20.
  virtual bool TakeTrickCheaply(std::int16_t seat, std::int16_t winningCard, std::int16_t position);
  // The highest card of the winning card's class that stays below it, reason 47.
  virtual bool GiveTrickBack(std::int16_t seat, std::int16_t winningCard);
  // Late in the game: a high Bube to draw the last trumps once the side suits stand.
  virtual bool DrawTrumpsLate(std::int16_t seat, bool flag);
  // A Grand defender with a lone Bube behind the declarer's plain lead, where the Karo or Herz Bube does not
  // take it: the rule for that Bube is not known, so it plays nothing and the rules of ruffing and
  // discarding decide.
  virtual bool PlayGrandDefenceBube(std::int16_t seat, std::int16_t trumpsOut, std::int16_t limit);
  // A strong seat with many trumps ruffs early with the trump below its As, reason 30.
  virtual bool TryOvertakeInSuitGame(std::int16_t seat, std::int16_t ledCard);
  // A strong seat with four trumps answers a Bube lead.
  virtual bool TakeWithBubeEarly(std::int16_t seat, std::int16_t ledCard);
  // A strong seat with two Buben ruffs a cheap card with the trump below its As or 10, reason 35.
  virtual bool PlayTrumpBelowAceOrTen(std::int16_t seat, std::int16_t card);
  // The suit led now was led before by the next seat: trump by the trick's points and the trumps out.
  virtual bool CheckLedSuitHistory(std::int16_t seat, std::int16_t trumpsOut, std::int16_t trickPoints,
                                   std::int16_t classPoints, bool ledRisk, bool trumpRisk);
  // Whether a strong seat's partner can take a trump trick: 0 when it cannot, -1 when it may (and for a
  // plain card or a seat that is not strong).
  virtual std::int16_t DecideTrumpSubstitution(std::int16_t seat, std::int16_t card);
  // A test of a suit game's trump trick: the winning trump is cheap enough to ruff over.
  virtual bool IsTrumpLeadCheap(std::int16_t seat, std::int16_t card, std::int16_t cardClass);
  // What the declarer's plain cards in the completed tricks show: suits played, suits it is void in,
  // cards, and the mask of the suits (bit per suit).
  virtual void CountDeclarerSuitHistory(std::int16_t& suits, std::int16_t& voids, std::int16_t& cards,
                                        std::int16_t& mask);

  // ---- The Skat discard rules (skat_discard_rules.cpp): the seat cannot follow and does not trump.

  // The discard chooser: the rules below in their order.
  virtual bool ChooseDiscardCard(std::int16_t seat);
  // With count 1: the low card of a short suit that will not bring a trick.
  virtual bool DiscardFromShortSuit(std::int16_t seat, std::int16_t count);
  // The lowest singleton that is neither As nor 10, reason 11.
  virtual bool CollectSingletonLowCards(std::int16_t seat);
  // The low card of a suit without As and 10, keeping the suit guarded by a König.
  virtual bool DiscardLowFromUnguardedSuit(std::int16_t seat, std::int16_t limit, bool flag);
  // A bare 10 whose As is still out.
  virtual bool PlaySingletonSuitCard(std::int16_t seat);
  // The low card beside a 10 up to a rank.
  virtual bool PlayLowUpToRank(std::int16_t seat, std::int16_t limit);
  // The low card beside an As up to a rank.
  virtual bool PlayLowBesideAce(std::int16_t seat, std::int16_t limit, bool flag);
  // A strong seat: the low card of a suit the declarer is void in, reason 9.
  virtual bool DiscardWhereDeclarerIsVoid(std::int16_t seat);

  // ---- Fields.
  SkatLevelState skat;
  SkatPlayVariant variant;  // fixed for the engine's life
  std::int16_t illegalChoice = kNoCard;  // the last chosen card that was not legal, until the table takes it
  const SettingsImage* settings = nullptr;  // the session's settings, bound once; not owned

 protected:
  bool HoldsCard(const EngineSeatBlock& hand, std::int16_t card) const;
  bool HoldsTwelveCards(const EngineSeatBlock& hand) const { return hand.hand[10] != 0; }
  // Playing-style column of a code: 0 light, 1 normal, 2 careful, 3 very careful (4 for codes 5, 10, ...).
  static std::int16_t StyleColumn(std::int16_t code) {
    return static_cast<std::int16_t>(((code - 1) % 5 + 5) % 5);
  }
  std::int32_t RunningFlags() const { return image.gameKind.flags; }
  // Whether the declarer, in a trick after `trick` (0-based) led in the suit, played another side suit: it
  // can no longer follow.
  bool DeclarerShowedOutAfter(int trick, std::int16_t suit);
  // Sorts and counts the hand for its seat game and makes that game the engine's current one.
  void PrepareHandForGame(std::int16_t seat, EngineSeatBlock& hand);
  // The game an evaluation recommends into the hand's kind (a Grand has no trump suit).
  static void RecommendGame(EngineSeatBlock& hand, std::int32_t flags);
  // For the declarer's own choice: its masks, in which the Skat cards count as gone, stand in for the
  // public ones (true when the seat is the declarer); afterwards they are its own again, with its card.
  bool UseDeclarerMasks(std::int16_t seat);
  void RestorePublicMasks(bool declarer);
  // Whether the other side of the seat to move may still hold cards of the class: a void likelihood
  // below the limit.
  bool OpponentsMayHold(std::int16_t cardClass, std::int16_t limit);
  // The played-card mask bit of a card.
  static void MarkCard(std::int16_t* masks, std::int16_t card);

  // A declarer is known and the seat is not it.
  bool IsDefender(std::int16_t seat) const;
  // The card the seat just played goes into the declarer's own masks (and its saved public masks).
  void MarkPlayedForDeclarer(std::int16_t seat);
  // A strong seat with the Buben on top draws the trumps itself in a Grand or Ramsch.
  void AdjustTrumpAnalysis(std::int16_t seat, std::int16_t& sureTricks);
  // A defender's 10 or As nobody can take, or a late top card; false when none.
  bool ChooseDefenderDiscardSuit(std::int16_t seat);
  // The hand place of a card the seat holds, -1 when it holds none.
  std::int16_t PlaceOfCard(std::int16_t seat, std::int16_t card) const;

  // The procedure that following with the As without its 10 and with the 10 after the As share.
  bool FollowWithHighCard(std::int16_t seat, std::int16_t position, std::int16_t suit, std::int16_t winningCard,
                          bool ace);

  // The side suit a defender leads for its partner who is void there, or -1.
  std::int16_t SuitPartnerVoid(std::int16_t seat);
  // How far down from the seat's top card of the suit the cards keep the top card's count of higher
  // cards out: the place of the first card that differs (1 the second card), -1 when none does.
  std::int16_t FirstBreakInRun(std::int16_t seat, std::int16_t suit);
  // The seat's next lower card of the trump suit below the card (Buben passed over), or no card.
  std::int16_t CardBelowInTrumpSuit(std::int16_t seat, std::int16_t card) const;

  // ---- Readings the Skat rules share (skat_rule_support.cpp).
  // A plain suit of the running game: any suit but the trump suit of a suit game.
  bool IsSideSuit(std::int16_t suit) const;
  std::int16_t HeldOfClass(std::int16_t seat, std::int16_t cardClass) const;
  // The seat's card of the class k places below its highest (0 the highest), or no card.
  std::int16_t CardFromTop(std::int16_t seat, std::int16_t cardClass, int k) const;
  // The seat's card of the class k places above its lowest (0 the lowest), or no card.
  std::int16_t CardFromBottom(std::int16_t seat, std::int16_t cardClass, int k) const;
  // Plays a card the seat holds with the reason; false when it holds none.
  bool PlayOwnCard(std::int16_t seat, std::int16_t card, std::int16_t reason);
  bool IsPlayed(std::int16_t card) { return IsCardGone(card, false); }
  // The card is of the other card's class and ranks above it in the running game.
  bool Outranks(std::int16_t card, std::int16_t other);
  bool IsCertainlyVoid(std::int16_t seat, std::int16_t cardClass) const;
  std::int16_t Declarer() const { return static_cast<std::int16_t>(image.declarerSeat); }
  std::int16_t PresumedPartner() const { return positionAnalysis.partners[0]; }
  std::int16_t FirstOpponent() const { return positionAnalysis.opponents[0]; }
  std::int16_t TrickNumber() const { return image.play.trickNumber; }
  // The card the seat put into the current trick, or no card.
  std::int16_t CardInTrick(std::int16_t seat) const { return IsSeat(seat) ? image.play.trickCards[seat] : kNoCard; }
 private:
  // The trumps of a game kind (one bit per card code), the class of every card and the next lower card of
  // its class: asked for every card the engine books or looks at, so built once per game kind instead of
  // from the trump rank list on every call. The Skat card model reads only the kind part of the flags and
  // the trump suit; the game choice tries several kinds in turn, so a few are kept.
  struct CardTables {
    std::int32_t kind = -1;
    std::int32_t trumpSuit = -1;
    std::uint64_t trumps = 0;
    std::int16_t cardClass[33] = {};
    std::int16_t nextLower[33] = {};
    // The played-mask bits counted as played cards of each suit and of the trumps (two words of the
    // eight rank masks each).
    std::uint64_t suitCountBits[4][2] = {};
    std::uint64_t trumpCountBits[2] = {};
  };
  bool IsPlayedCard(std::int16_t card) const;
  // The walk down a class from a played card.
  [[gnu::noinline]] std::int16_t SkipPlayedCards(std::int16_t card);
  static constexpr int kKeptCardTables = 8;
  const CardTables& CurrentCardTables() {
    const CardTables& t = cardTables_[currentCardTables_];
    if (t.kind == SkatKindPart(image.gameKind.flags) && t.trumpSuit == image.gameKind.trumpSuit) return t;
    return FindCardTables();
  }
  const CardTables& FindCardTables();
  CardTables cardTables_[kKeptCardTables];
  int currentCardTables_ = 0;
  int nextCardTables_ = 0;
};

class SkatEngineLevel2 : public SkatEngineRules {
 public:
  // The trump lead of a leader; both outputs are set before any card is chosen.
  virtual bool TryTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& favour);

  // The declarer's trump helpers and the end-game trump play that declarer and defenders share. The
  // follow flag is true when the seat follows the led class.
  virtual bool ChooseTrumpToPlay(std::int16_t seat, bool flag);
  virtual bool HasNearMasterSideSuit(std::int16_t seat, std::int16_t losingCards);
  virtual bool NextSeatRefusedTrump(std::int16_t seat);
  virtual bool OvertrumpAsDeclarer(std::int16_t seat, std::int16_t& trumpsOut, bool& favour);
  virtual bool PlayFallbackCard();
  virtual bool PlayLastTwoTricks(std::int16_t seat, std::int16_t winningCard, bool follow);
  virtual bool PlayEndgameTrump(std::int16_t seat, std::int16_t winningCard, bool follow);
  virtual bool DecideTakeByPointsOut(std::int16_t seat, std::int16_t winningCard, bool follow);
  virtual bool DefenderAnswersTrumpLead(std::int16_t seat, std::int16_t winningCard, bool follow);
};

class SkatEngineLevel3 : public SkatEngineLevel2 {
 public:
  // The defenders' routines (and those that Null shares); each acts for the seat to move and answers
  // whether it played.
  virtual bool LeadCard();
  virtual bool LeadCardLate();
  virtual bool LeadCardInGrand();
  virtual bool FollowCardInGrand(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool TakeOrDiscardWhenVoid(std::int16_t winningCard, bool holdsTrumps, std::int16_t trickPoints,
                                     std::int16_t position);
  virtual bool PlayWhenVoid(std::int16_t winningCard);

  // Parts of the defenders' follow and void routines.
  virtual bool FollowPlainInGrand(std::int16_t ledCard);
  virtual bool FollowPlainAsDefender(std::int16_t ledCard);
  virtual bool ChooseFollowCardByState();
  virtual bool FollowTrumpLeadOpponentBehind(std::int16_t winningCard);
  virtual bool FollowTrumpLeadLast(std::int16_t winningCard);
  virtual bool FollowTrumpLeadPartnerAhead(std::int16_t winningCard, bool flag);
  virtual bool DiscardWhenVoid();

 protected:
  // The plain follow of a defender that can beat the winning card (the Grand ends it its own way), and
  // the last seat's trump follow when the position does not ask for the trick.
  bool FollowPlainToBeat(std::int16_t ledCard, std::int16_t winningCard, bool grand);
  bool FollowTrumpLeadLastToBeat(std::int16_t winningCard);
};

class SkatEngineLevel4 : public SkatEngineLevel3 {};

class SkatEngineLevel5 : public SkatEngineLevel4 {
 public:
  // The Null road by phase: the leader leads, a seat holding the led suit follows, any other plays void.
  virtual bool ChooseOpeningCard(std::int16_t seat);
  virtual bool ChooseMiddleCard(std::int16_t seat);
  virtual bool ChooseEndCard(std::int16_t seat);

  // Follow and void routines of the defenders that the Null road shares.
  virtual bool FollowAsDefender(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool FollowAsDefenderLate(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool PlayVoidAsDefenderLate(std::int16_t winningCard);
  // Null, tricks 4 to 7: as in the first tricks (skat_null_ramsch_play.cpp).
  virtual bool FollowInNullMiddle(std::int16_t ledCard, std::int16_t winningCard);

 protected:
  // The card now winning the trick and the led card, for the seat to move.
  std::int16_t LedCard() const;
};

class SkatEngine : public SkatEngineLevel5 {
 public:
  // The Null trick winner; in every other kind the core's.
  std::int16_t WinningSeatThrough(std::int16_t seat) override;
  void BeginSeatTurn(std::int16_t seat) override;
  void ChooseAndPlayCard(std::int16_t seat, bool& claim) override;
  // Whether the seat to choose a card says the rest of the game is decided: the trick level's claim test.
  virtual bool ClaimsRemainingTricks(std::int16_t seat) { return CanClaimRemainingTricks(seat, false); }
  void CompleteTrick(bool& ignored) override;
  bool ChooseOpeningCard(std::int16_t seat) override;
  bool ChooseMiddleCard(std::int16_t seat) override;
  bool ChooseEndCard(std::int16_t seat) override;

  // Starts the card play of a declared game: the game kind, the declarer, the two cards put away.
  virtual void BeginSkatGame(const GameKindRecord& kind, std::int16_t declarer, std::int16_t skatCard1,
                             std::int16_t skatCard2);

  // The routes of the card choice by role and game kind (tricks 1-7 and 8-10).
  virtual bool PlayDeclarerSuitCard();
  virtual bool PlayDeclarerGrandCard();
  virtual bool PlayDeclarerEndCard();
  virtual bool PlayDefenderSuitCard();
  virtual bool PlayDefenderGrandCard();
  virtual bool PlayDefenderEndCard();
  virtual bool PlayRamschCard(std::int16_t seat);

  // Ramsch (skat_null_ramsch_play.cpp): every seat plays for itself and takes as few points as it can.
  virtual bool LeadInRamsch(std::int16_t seat);
  virtual bool FollowInRamsch(std::int16_t seat, std::int16_t ledCard, std::int16_t winningCard);
  virtual bool FollowTrumpInRamsch(std::int16_t seat, std::int16_t winningCard);
  virtual bool DiscardInRamsch(std::int16_t seat, std::int16_t winningCard);
  // Per plain suit (index 0..3) and summed over the suits held (index 4): forced, a suit that takes
  // tricks with every card (9 for a suit not held); escape, how well its low cards can stay below; beatable,
  // whether its lowest card can be beaten.
  virtual void RateSuitsForRamsch(std::int16_t seat, std::int16_t* forced, std::int16_t* escape,
                                  std::int16_t* beatable);

  // The declarer's routines.
  virtual bool LeadAsDeclarer();
  virtual bool LeadAsDeclarerLate();
  virtual bool LeadAsDeclarerInGrand();
  virtual bool FollowAsDeclarer(std::int16_t winningCard);
  virtual bool FollowAsDeclarerLate(std::int16_t winningCard);
  virtual bool PlayVoidAsDeclarer(std::int16_t winningCard);
  virtual bool PlayVoidAsDeclarerLate(std::int16_t winningCard);

 protected:
  // The declarer's lead after the rule program: the Grand's own first rules end in it.
  bool LeadAsDeclarerByRules(std::int16_t seat);
  // The lowest card the rules allow: the card of a seat whose cascade found none.
  virtual bool PlayLastResortCard(std::int16_t seat);

 private:
  // The game kinds the card choice has a road for.
  static bool IsRoutedKind(std::int32_t flags);
  enum class Phase { kOpening, kMiddle, kEnd };
  bool ChooseCardOfPhase(std::int16_t seat, Phase phase);
};
