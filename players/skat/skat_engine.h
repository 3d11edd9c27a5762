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
  std::int16_t HigherCard(std::int16_t a, std::int16_t b) override;
  std::int16_t TopCardOfClass(std::int16_t cardClass) override;
  std::int16_t LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) override;
  std::int16_t BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags, std::int16_t cardClass) override;
  std::int16_t ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) override;
  bool IsSoloKind(std::int32_t ignored, std::int32_t kindFlags) override;
  bool AreTeamsGiven() override;
  bool IsHochzeitOpen() override { return false; }
  std::int16_t CountOutstandingOfClass(std::int16_t cardClass) override;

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
  // The core play, then the card goes into the declarer's masks as well.
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override;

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

  // ---- Fields.
  SkatLevelState skat;
  const SettingsImage* settings = nullptr;  // the session's settings, bound once; not owned

 protected:
  bool HoldsCard(const EngineSeatBlock& hand, std::int16_t card) const;
  bool HoldsTwelveCards(const EngineSeatBlock& hand) const { return hand.hand[10] != 0; }
  // Playing-style column of a code: 0 light, 1 normal, 2 careful, 3 very careful (4 for codes 5, 10, ...).
  static std::int16_t StyleColumn(std::int16_t code) {
    return static_cast<std::int16_t>(((code - 1) % 5 + 5) % 5);
  }
  std::int32_t RunningFlags() const { return image.gameKind.flags; }
  // Whether the other side of the seat to move may still hold cards of the class: a void likelihood
  // below the limit.
  bool OpponentsMayHold(std::int16_t cardClass, std::int16_t limit);
  // The played-card mask bit of a card.
  static void MarkCard(std::int16_t* masks, std::int16_t card);
  // A declarer is known and the seat is not it.
  bool IsDefender(std::int16_t seat) const;
  // The hand place of a card the seat holds, -1 when it holds none.
  std::int16_t PlaceOfCard(std::int16_t seat, std::int16_t card) const;
};

class SkatEngineLevel2 : public SkatEngineRules {
 public:
  // The trump lead of a leader; both outputs are set before any card is chosen. Plays nothing until the
  // declarer's card play is built.
  virtual bool TryTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& favour);
};

class SkatEngineLevel3 : public SkatEngineLevel2 {
 public:
  // The defenders' routines (and those that Null shares); each acts for the seat to move and answers
  // whether it played. They play nothing until the defenders' card play is built.
  virtual bool LeadCard();
  virtual bool LeadCardLate();
  virtual bool LeadCardInGrand();
  virtual bool FollowCardInGrand(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool TakeOrDiscardWhenVoid(std::int16_t winningCard, bool holdsTrumps, std::int16_t trickPoints,
                                     std::int16_t position);
  virtual bool PlayWhenVoid(std::int16_t winningCard);
};

class SkatEngineLevel4 : public SkatEngineLevel3 {};

class SkatEngineLevel5 : public SkatEngineLevel4 {
 public:
  // The Null road by phase: the leader leads, a seat holding the led suit follows, any other plays void.
  virtual bool ChooseOpeningCard(std::int16_t seat);
  virtual bool ChooseMiddleCard(std::int16_t seat);
  virtual bool ChooseEndCard(std::int16_t seat);

  // Follow and void routines of the defenders that the Null road shares; they play nothing until the
  // defenders' and the Null card play are built.
  virtual bool FollowAsDefender(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool FollowAsDefenderLate(std::int16_t ledCard, std::int16_t winningCard);
  virtual bool PlayVoidAsDefenderLate(std::int16_t winningCard);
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

  // The declarer's routines; they play nothing until the declarer's card play is built.
  virtual bool LeadAsDeclarer();
  virtual bool LeadAsDeclarerLate();
  virtual bool LeadAsDeclarerInGrand();
  virtual bool FollowAsDeclarer(std::int16_t winningCard);
  virtual bool FollowAsDeclarerLate(std::int16_t winningCard);
  virtual bool PlayVoidAsDeclarer(std::int16_t winningCard);
  virtual bool PlayVoidAsDeclarerLate(std::int16_t winningCard);

 private:
  enum class Phase { kOpening, kMiddle, kEnd };
  bool ChooseCardOfPhase(std::int16_t seat, Phase phase);
};
