// The lowest level of every card-play engine: the engine object with its saved image and move logs, the
// rules it reads, the per-game constants, the card model and the defaults of the hand evaluation.
//
// Every operation is virtual: a game level (and an alternative build) changes the engine's behaviour by
// overriding an operation, never by testing the game. An operation whose real body belongs to a higher
// level answers its default here until that level overrides it.
#pragma once

#include <cstdint>

#include "engine/records.h"
#include "engine/rules_record.h"
#include "engine/types.h"
#include "frame/geometry.h"

// Longest trump rank list (three ranks) plus its -1 end mark.
constexpr int kTrumpRankListSize = 4;

class EngineRoot : public RootObject {
 public:
  EngineRoot() = default;
  ~EngineRoot() override;
  EngineRoot(const EngineRoot&) = delete;
  EngineRoot& operator=(const EngineRoot&) = delete;

  // --- Rules of the bound record (engine_root.cpp).
  virtual bool IsWithoutNines();
  virtual bool HasCompulsorySolos();
  virtual std::int16_t CompulsorySoloCount();
  virtual bool ScoresClubJackCaught();
  virtual bool ScoresFoxCaught();
  virtual bool SecondHerzTenBeatsFirst();
  virtual bool ScoresClubJackLastTrick();
  virtual bool ScoresFoxLastTrick();
  virtual std::int16_t SoloistAlwaysLeads();

  // --- Strength tests (engine_root.cpp).
  virtual bool IsMoverStrengthAbove5();
  virtual bool IsMoverStrengthAbove10();
  virtual bool IsBlockStrengthAbove10(const EngineSeatBlock& block);
  virtual bool IsMoverStrengthAbove15();
  virtual bool IsBlockStrengthAbove15(const EngineSeatBlock& block);

  // --- Life cycle (engine_root.cpp).
  virtual bool Init();
  // A step inside NewGame; every TimingHint -1 from the trick level on.
  virtual void ResetTimingHints();
  virtual void NewGame(bool keepPreviousTricks);

  // --- Per-game constants (engine_root.cpp); the answers here are the Doppelkopf ones.
  virtual std::int16_t MaxHandSize();
  virtual std::int16_t CardsPerHand();
  virtual std::int16_t LowestRankCode();
  virtual std::int16_t LatePhaseTrick();
  virtual bool SeatHasLead(std::int16_t seat);
  virtual std::int16_t GameFamily();
  virtual std::int16_t SeatCount();
  virtual std::int16_t MaskBitsPerSuit();
  virtual std::int16_t ScalePointThreshold(std::int16_t points);

  // --- Split probabilities (split_probability.cpp).
  virtual float SplitProbabilityStub(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d);
  virtual float SplitProbability2(std::int16_t outstanding, std::int16_t shareLimit);
  virtual float SplitProbability2Sum(std::int16_t outstanding, std::int16_t shareLimit);
  virtual float SplitProbability3(std::int16_t outstanding, std::int16_t shareLimit);

  // --- Card model (card_model.cpp).
  virtual std::int16_t BitCount(std::int16_t mask, std::int16_t pattern);
  virtual std::int16_t TrumpBitCount(std::int16_t maskA, std::int16_t maskB, std::int16_t pattern);
  // The rank indices that are trumps in every suit, highest first, ended by -1 (at most three ranks).
  virtual void TrumpRankList(std::int32_t kindFlags, std::int16_t* ranks, std::int16_t& count);
  virtual void SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                        std::int32_t kindFlags, bool suitOrderFlag, bool trumpSuitFlag);
  virtual void SortAndCountHand(EngineSeatBlock& block, std::int16_t cardCount, std::int32_t trumpSuit,
                                std::int32_t kindFlags, std::int16_t seat);
  // Whether the card's rank is in a TrumpRankList list. Asked for card after card by the sorts, counts and
  // evaluations, so it stays inline.
  bool IsRankInList(std::int16_t card, const std::int16_t* ranks) const {
    const std::int16_t rank = RankOf(card & 0xFF);
    for (int i = 0; i < kTrumpRankListSize && ranks[i] != -1; ++i)
      if (ranks[i] == rank) return true;
    return false;
  }
  virtual bool IsTrump(std::int16_t card);
  virtual bool IsHerzTenTrump(const GameKindRecord& kind);
  // The card that wins when b (played later) meets a.
  virtual std::int16_t HigherCard(std::int16_t a, std::int16_t b);
  virtual std::int16_t TopCardOfClass(std::int16_t cardClass);
  virtual std::int16_t LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags);
  virtual std::int16_t BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags,
                                         std::int16_t cardClass);
  virtual bool HasTwoCopies();
  virtual std::int16_t ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags);

  // --- Card counting (card_counting.cpp).
  virtual std::int16_t CountOpenSeats(const std::int16_t* marks, std::int16_t cardClass, std::int16_t ignored,
                                      std::int16_t seat);

  // --- Hand evaluation (hand_evaluation.cpp).
  virtual std::int16_t AdjustTrickEstimate(std::int16_t estimate, std::int16_t cardsOut,
                                           std::int16_t ownCards, const EngineSeatBlock& block,
                                           std::int16_t cardClass);
  virtual void EstimateClassTricks(const std::uint8_t* classCards, std::int16_t count,
                                   const std::int16_t* playedMasks, TrickEstimate& out,
                                   const EngineSeatBlock& block, std::int32_t trumpSuit,
                                   std::int32_t kindFlags, std::int16_t seat);

  // --- Trick tests (trick_tests.cpp).
  virtual std::int16_t CountSeatsMayHold(std::int16_t cardClass);

  // --- Trump analysis (card_counting.cpp).
  virtual void AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                             std::int16_t& trumpCount, std::int16_t& rounds);
  virtual std::int16_t KindValue(std::int16_t rounds, std::int16_t trumps, std::int16_t sureTricks,
                                 std::int16_t seat);

  // --- Poverty, card exchange and the redeal test (poverty.cpp).
  // The seat may announce poverty: it holds at most the rules' limit of trumps (of the normal game).
  virtual bool HasTrumpPoverty(std::int16_t seat);
  // A computer seat takes a poverty hand that offers this many trumps.
  virtual bool WantsToTakePoverty(std::int16_t seat, std::int16_t offeredTrumps);
  // The seat's highest trumps, highest first, up to the poverty limit (0 after its last trump); answers its
  // trump count.
  virtual std::int16_t CopyTopTrumps(std::int16_t seat, std::uint8_t* cards);
  // The whole exchange of a computer taker: the giver's trumps go over, the taker gives back as many cards.
  virtual void ChoosePovertyCards(std::int16_t giver, std::int16_t taker, std::int16_t& trumpsReturned);
  virtual void SwapPovertyCards(std::int16_t giver, const std::uint8_t* cards, std::int16_t count,
                                std::int16_t taker, std::int16_t& trumpsReturned);
  // The exchange with both lists chosen elsewhere: the giver's `count` cards for the taker's returned ones.
  // False, and nothing changed, when the giver does not hold every card given or the taker, with the given
  // cards, every card returned.
  virtual bool ExchangeCards(std::int16_t giver, const std::uint8_t* given, std::int16_t count, std::int16_t taker,
                             const std::uint8_t* returned);
  // The seat may throw its hand in (enough Könige and, or, nines).
  virtual bool IsRedealHand(std::int16_t seat);

  // --- Kind evaluators (solo_evaluation.cpp): quality classes 8, 16, 24, 32, 40 or 0.
  virtual std::int16_t RateOneRankSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                                       const GameKindRecord& kind, bool full, std::int16_t seat);
  virtual std::int16_t RateTwoRankSolo(std::int16_t upperMask, std::int16_t upperCount,
                                       std::int16_t lowerMask, std::int16_t lowerCount,
                                       EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                       std::int16_t seat);
  virtual std::int16_t RateThreeRankSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                         std::int16_t seat);
  virtual std::int16_t RateSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                    std::int16_t seat);
  virtual std::int16_t RatePureSuitSolo(EngineSeatBlock& block, const GameKindRecord& kind, bool full,
                                        std::int16_t seat);
  virtual std::int16_t RateRankSuitSolo(std::int16_t rankMask, std::int16_t rankCount, EngineSeatBlock& block,
                                        const GameKindRecord& kind, bool full, std::int16_t seat);
  virtual std::int16_t RateNoTrumpKind(EngineSeatBlock& block, const GameKindRecord& kind,
                                       std::int16_t ignored, std::int16_t seat);

  // --- Parties (parties.cpp).
  virtual bool IsSoloKind(std::int32_t ignored, std::int32_t kindFlags);
  // --- Trick tests (trick_tests.cpp).
  virtual std::int16_t TrickPoints(bool wholeTrick);
  // --- Trick queries (play.cpp).
  virtual std::int16_t PositionInTrick(std::int16_t seat);
  // --- Trump moves (trump_moves.cpp).
  virtual bool PlayTopValueTrump(std::int16_t seat, bool fromAce);
  // --- Trick queries (play.cpp).
  virtual std::int16_t WinningSeatThrough(std::int16_t seat);
  // --- Life cycle (engine_root.cpp): the last step of Init.
  virtual bool InitHook();
  // --- Rule interpreter (rule_interpreter.cpp).
  virtual void LoadRuleTables();
  virtual void FreeRuleTables();
  // --- Seat order (engine_root.cpp).
  virtual std::int16_t NextSeat(std::int16_t seat);
  virtual std::int16_t PreviousSeat(std::int16_t seat);

  // ---- Operations outside the slot order of the table (virtual all the same).

  // Card model (card_model.cpp).
  virtual std::int16_t CardClass(std::int16_t card);
  virtual bool BeatsOrEquals(std::int16_t a, std::int16_t b);
  virtual std::int16_t NextLowerCardOfClass(std::int16_t card);
  virtual std::int16_t CountHandByClass(const std::uint8_t* places, std::int16_t placeCount,
                                        std::int32_t trumpSuit, std::int32_t kindFlags, std::int16_t* counts);
  virtual void ComputeRankMasks(EngineSeatBlock& block);
  virtual std::int16_t ClassStartInHand(std::int16_t seat, std::int16_t cardClass);
  virtual std::int16_t ClassEndInHand(std::int16_t seat, std::int16_t cardClass);
  // The rules' Supersau card in the running game.
  virtual std::int16_t SupersauCard();

  // Hand evaluation (hand_evaluation.cpp): with full also the trump entry, and its kind value answered.
  virtual std::int16_t EvaluateHand(EngineSeatBlock& block, std::int32_t trumpSuit, std::int32_t kindFlags,
                                    std::int16_t seat, bool full);
  // Played copies of a plain class's cards in the masks, counted as ClassSize counts the class.
  virtual std::int16_t CountPlayedInMasks(std::int16_t cardClass, const std::int16_t* playedMasks,
                                          std::int32_t trumpSuit, std::int32_t kindFlags);
  // The block's four plain-class estimates and its trump entry added up.
  virtual void SumClassEstimates(TrickEstimate& total, const EngineSeatBlock& block);
  // One rung better (+1) or worse (-1) of the quality classes 8, 16, 24, 32 (0 and 40 step to 32 or 0).
  virtual std::int16_t StepQualityClass(std::int16_t quality, std::int16_t step);
  // The compulsory solos press: the seat should play one now.
  virtual bool ShouldPlaySoloNow(const EngineSeatBlock& block, std::int16_t seat);

  // Life cycle and helpers (engine_root.cpp).
  virtual void StoreHumanSeatModel();
  virtual void AppendMoveLog(std::int16_t seat, std::int16_t card, std::int16_t reason);
  virtual void BeginTrial();
  virtual void EndTrial(std::int16_t seat);
  virtual bool IsAboveStrengthThreshold(std::int16_t code, float value, std::int16_t t1, std::int16_t t2,
                                        std::int16_t t3, std::int16_t t4);
  virtual bool IsBelowStrengthThreshold(std::int16_t code, float value, std::int16_t t1, std::int16_t t2,
                                        std::int16_t t3, std::int16_t t4);
  // The seat's MoveLog, or none when its block could not be allocated.
  MoveLog* SeatMoveLog(std::int16_t seat) const;

  // ---- Fields. The controllers and windows read and write some of them directly.

  // Saved into game files (engine_image.h).
  EngineImage image;

  // Not saved.
  DokoRulesView rules;              // the bound rules-and-settings record
  MoveLog* moveLogs[kMaxSeats] = {};  // memory blocks allocated by Init
  EngineSeatBlock scratchBlock;       // used by the game-kind evaluation and the poverty exchange
  PositionAnalysis positionAnalysis;
  std::int32_t lastAnnouncementTicks = 0;
  std::int16_t lastAnnouncementSeat = 0;
  std::uint8_t trickFlagA = 0;
  std::int32_t choiceTick = 0;
  std::uint8_t trickFlagB = 0;
  std::int16_t trialMode = 0;  // nonzero: plays only note the card, place and reason
  std::int16_t trialPlace = 0;
  std::int16_t trialReason = 0;
  std::int16_t announcementAsked[kMaxSeats] = {};
  std::int16_t sauAnnouncer = -1;
  std::int16_t supersauAnnouncer = -1;
  TrickRecord previousTricks[kMaxTricks] = {};  // the game before, for the last-trick display
  std::int16_t thinkingTimeSkipSeat = 0;

 private:
  // IsTrump's answers for every card of the running kind, worked out once per kind: the four-player tables
  // ask it for every card of every hand after each card played.
  GameKindRecord trumpCacheKind_{-1, -1};
  std::uint32_t trumpCacheBits_ = 0;
  bool TrumpOfRunningKind(std::int16_t card);
  // CardClass's answers for every card of the running kind (index 0 and no card: -1), likewise.
  GameKindRecord cardClassKind_{-1, -1};
  std::int8_t cardClasses_[33] = {};
  void FillCardClasses();
  // CardClass after the kind changed: the tables filled first, then the card's class.
  [[gnu::noinline]] std::int16_t CardClassOfNewKind(unsigned code);
  // NextLowerCardOfClass's answers for every card of the running kind (and the nines rule), likewise.
  GameKindRecord nextLowerKind_{-1, -1};
  bool nextLowerWithoutNines_ = false;
  std::int16_t nextLower_[33] = {};
  std::int16_t NextLowerOfRunningKind(std::int16_t card);
  // SortHand's order: where each byte of a hand goes, from what the order is made of (the announced Sau and
  // Supersau, the Herz 10, the trump ranks, the lowest rank, the trump suit and the suit order). Deals sort
  // the hands again and again under the same few orders.
  struct SortOrderKey {
    std::int32_t sau = 0;        // whether the Sau is announced
    std::int32_t supersau = -1;  // the Supersau card, -1 without one
    std::int32_t herzTen = 0;
    std::int16_t ranks[4] = {};
    std::int32_t rankCount = 0;
    std::int32_t lowest = 0;
    std::int32_t trumpSuit = -1;  // the trump suit whose plain cards follow the rank trumps, -1 for none
    std::int32_t suitOrderFlag = 0;
    bool operator==(const SortOrderKey&) const = default;
  };
  struct SortOrder {
    bool valid = false;
    bool wide = false;  // the order takes a byte above 63: sorted the long way
    SortOrderKey key;
    std::uint8_t rank[64] = {};    // 0: never taken; otherwise the byte's place in the order, from 1
    std::uint8_t cardAt[64] = {};  // the byte at each place of the order (place 1 at index 0)
  };
  // The orders made so far, for every engine of the thread (an order follows from its key alone): a deal
  // weighs a dozen game kinds for every seat.
  static const SortOrder& SortOrderOf(const SortOrderKey& key);
  void SortHandByOrder(std::uint8_t* places, std::int16_t placeCount, int next, const SortOrderKey& key);
  template <typename Take>
  static void WalkSortOrder(const SortOrderKey& key, Take take);

 protected:
  // The alternative builds' shared operations (builds/v4) read the same state as the levels here.
  friend class V4Rules;
  // The running kind's card tables: CardClass and NextLowerCardOfClass of every card as this engine's own
  // operations answer them (index 0: -1), worked out once per kind, nines rule and game family. The
  // knowledge updates after every card walk them for every seat.
  struct KindCardTables {
    GameKindRecord kind{-1, -1};
    bool withoutNines = false;
    std::int16_t family = -1;
    std::int8_t cardClass[33] = {};
    std::int8_t nextLower[33] = {};
    std::int16_t ClassOf(int card) const { return card >= 0 && card <= 32 ? cardClass[card] : -1; }
  };
  const KindCardTables& KindTables();
  // The tables of the last kinds: a deal evaluates several kinds before the game settles on one, and the
  // kinds come back from deal to deal, so enough are kept that a table is rarely worked out again.
  static constexpr int kKeptKindTables = 16;
  KindCardTables kindTables_[kKeptKindTables];
  int currentKindTables_ = 0;
  int nextKindTables_ = 0;
  // The seat's block, or a fault report and the scratch block for a seat outside the table.
  EngineSeatBlock& Seat(std::int16_t seat);
  bool IsSeat(std::int16_t seat) const { return seat >= 0 && seat < kMaxSeats; }
  std::int32_t RunningKind() const { return image.gameKind.flags & kFourPlayerKindMask; }
};

// The cards of a class in a four-player game kind, with or without the nines (EngineRoot::ClassSize).
std::int16_t FourPlayerClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags,
                                 bool withoutNines);
