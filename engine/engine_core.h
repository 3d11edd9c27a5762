// The second level of every engine: game-kind choice, trick analysis, announcements and the rule
// interpreter, the binding of the rules record and the seats' behaviour parameters.
#pragma once

#include <cstdint>

#include "engine/engine_root.h"

struct RuleTable;

class EngineCore : public EngineRoot {
 public:
  EngineCore() = default;
  ~EngineCore() override;

  // ---- Overrides of EngineRoot operations.
  bool InitHook() override;  // seat_parameters.cpp
  // Card counting (card_counting.cpp).
  std::int16_t CountOpenSeats(const std::int16_t* marks, std::int16_t cardClass, std::int16_t ignored,
                              std::int16_t seat) override;
  void AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                     std::int16_t& trumpCount, std::int16_t& rounds) override;
  std::int16_t KindValue(std::int16_t rounds, std::int16_t trumps, std::int16_t sureTricks,
                         std::int16_t seat) override;
  // Parties (parties.cpp).
  bool IsSoloKind(std::int32_t ignored, std::int32_t kindFlags) override;
  // Rule interpreter (rule_interpreter.cpp): the process-wide rule tables.
  void LoadRuleTables() override;
  void FreeRuleTables() override;
  // Trick tests (trick_tests.cpp).
  std::int16_t TrickPoints(bool wholeTrick) override;

  // ---- Operations added by this level, in the slot order of the table.

  // Seat knowledge (seat_knowledge.cpp): the place counts of every seat.
  virtual void DeriveAllPlaceCounts();
  // Game-kind choice (game_choice.cpp): leaves the choice in the block's GameKindRecord.
  virtual void EvaluateGameKinds(std::int16_t seat, EngineSeatBlock& block, bool full);
  // Trick queries (play.cpp).
  virtual std::int16_t WinningCardOfTrick();
  virtual std::int16_t HighestLedClassCard();
  // Announcements (announcements.cpp).
  virtual std::int16_t CardsLeftInHand(std::int16_t seat, std::int16_t places);
  virtual bool CanAnnounceNow(std::int16_t seat, std::int16_t level, bool& lastMoment);
  virtual bool IsAnnouncementOpen(bool firstTeam, std::int16_t level);
  virtual bool MakeAnnouncement(std::int16_t seat, std::int16_t level);
  virtual bool NextPossibleAnnouncement(std::int16_t seat, std::int16_t& level);
  // Position analysis (position_analysis.cpp).
  virtual void CheckAnnouncementTiming(std::int16_t seat);
  virtual void ObserveAnnouncement(std::int16_t seat, std::int16_t level);
  virtual void EvaluateTrickAfterCard(std::int16_t seat);
  // Game-kind choice (game_choice.cpp).
  virtual void CountSuitsAndAcesOfRecord(const EngineSeatBlock& hand, const GameKindRecord& kind,
                                         std::int16_t& suits, std::int16_t& suitsWithAce);
  virtual void CountSuitsAndAces(std::int16_t seat, std::int16_t& suits, std::int16_t& suitsWithAce);
  // Parties (parties.cpp): completes a team list of three places in place.
  virtual void CompleteTeamList(bool firstTeam, std::int16_t* seats);
  // Trick tests (trick_tests.cpp).
  virtual bool ShouldTakeTrick(std::int16_t card, bool flag);
  virtual bool FollowDecision(std::int16_t card);
  // Lead strategies (lead_strategies.cpp).
  virtual void CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& ownSure,
                               std::int16_t& partnerSure);
  // Trick tests (trick_tests.cpp).
  virtual bool HoldsSureTopCard(std::int16_t cardClass);
  // Parties (parties.cpp).
  virtual bool AreTeamsGiven();
  virtual bool IsHochzeitOpen();
  // Card counting (card_counting.cpp).
  virtual std::int16_t CountOutstandingOfClass(std::int16_t cardClass);
  // Trick tests (trick_tests.cpp).
  virtual std::int16_t ClassCardPoints(std::int16_t cardClass, std::int16_t seat);
  // Announcement decisions (announcement_decisions.cpp): true when the seat announced (MakeAnnouncement);
  // `wait` asks the table to let the seat wait before its card.
  virtual bool DecideAnnouncementForSeat(std::int16_t seat, bool& wait);
  // Rule interpreter (rule_interpreter.cpp). A rule table is the bytes of a 'LIB ' resource. The first
  // rule whose pattern fits the seat's hand, with the suits its runs bound (kRuleBindingWords words).
  virtual bool MatchRule(std::int16_t seat, const RuleTable* table, std::int16_t& ruleIndex,
                         std::int16_t* binding);
  virtual const RuleTable* SelectRuleTable(std::int16_t seat);
  // A word of the game level; 0 here (seat_parameters.cpp).
  virtual std::int16_t VariantCode();

  // ---- Operations outside the slot order (virtual all the same).

  // Rules and behaviour parameters (seat_parameters.cpp).
  virtual void BindRules(const DokoRulesView& record);
  virtual void LoadSeatParameters(std::int16_t seat);
  virtual bool IsAdvancedStrategyCode(std::int16_t seat);
  virtual bool IsSeatSwitchOn101(std::int16_t seat);
  virtual bool IsSeatSwitchOn118(std::int16_t seat);
  virtual bool IsSeatSwitchOn120(std::int16_t seat);
  virtual bool IsSeatSwitchOn132(std::int16_t seat);
  virtual bool IsSeatSwitchOn135(std::int16_t seat);
  virtual bool IsDeclarerPartySeat(std::int16_t seat);
  // Trick queries (play.cpp): the seat holds a card of the class of the led card.
  virtual bool CanFollowLedClass(std::int16_t seat);

  // Card counting (card_counting.cpp): against the seat to move unless a seat is named.
  virtual bool IsCardGone(std::int16_t card, bool twoCopies);
  virtual std::int16_t CountPlayedOfSuit(std::int16_t suit);
  virtual std::int16_t CountPlayedTrumps();
  virtual std::int16_t CountPlayedOfClass(std::int16_t cardClass);
  // Copies out against the seat (neither played nor in its hand) that beat the card.
  virtual std::int16_t CountHigherOutstanding(std::int16_t seat, std::int16_t card);
  virtual bool CanSeatToMoveBeat(std::int16_t card);
  virtual std::int16_t CountTricksLedBy(std::int16_t seat);
  virtual std::int16_t ClassStartInRecord(const EngineSeatBlock& record, std::int16_t cardClass);
  virtual std::int16_t CountTrumpsForKind(const EngineSeatBlock& record, std::int16_t ignored,
                                          std::int32_t kindFlags);

  // Seat knowledge (count_estimates.cpp): the running kind counts card points (not a Null or Fleischloser).
  virtual bool IsPointsGame();

  // Parties (parties.cpp): beliefs from -100 (certainly an opponent) to +100 (certainly a partner).
  virtual void AdjustPartyBelief(std::int16_t viewer, std::int16_t seat, std::int16_t delta);
  virtual void SetPartyBelief(std::int16_t viewer, std::int16_t seat, std::int16_t target);
  // True when both lists are complete afterwards.
  virtual bool AssignSeatToTeam(std::int16_t seat, bool firstTeam);
  // The list completed from the seat to move's beliefs: two seats and -1, or three seats.
  virtual void GetTeamList(bool firstTeam, std::int16_t* seats);
  virtual std::int16_t GetPartnersOfSeatToMove(std::int16_t* seats);
  virtual std::int16_t GetOpponentsOfSeatToMove(std::int16_t* seats);
  virtual void GetTeamMates(std::int16_t* seats, std::int16_t seat);
  virtual std::int16_t TeamPoints(std::int16_t seat);
  virtual std::int16_t TotalPointsTaken();
  virtual bool AreTeamsKnown();
  virtual bool IsSeatInTeamLists(std::int16_t seat);
  virtual bool IsSeatInSecondGroup(std::int16_t seat);

  // Announcement list queries (announcement_queries.cpp). Levels: 0 Kontra, 1 Re, 2..5 keine 90 ..
  // Schwarz; -1 none.
  virtual void FindSeatAnnouncement(std::int16_t seat, std::int16_t& level, std::int16_t& weight);
  virtual std::int16_t PartnerAnnouncement(std::int16_t seat);
  virtual std::int16_t TeamAnnouncementLevel(bool firstTeam);
  virtual void RecordObservedConvention(std::int16_t seat, std::int16_t code);
  virtual bool IsSeatSwitchOn124(std::int16_t seat);
  virtual bool IsSeatSwitchGroupOn126(std::int16_t seat);
  virtual std::int16_t SeatAnnouncementThisTrick(std::int16_t seat);
  // Late reply: the other team has announced enough for a Re or Kontra with `code` cards left (6..12).
  virtual bool OpponentsAnnouncedAtLeast(std::int16_t seat, std::int16_t code);
  virtual std::int16_t SumObservedWords(std::int16_t seat, std::int16_t k);
  // Announcement conventions (announcements.cpp, announcement_ratings.cpp).
  virtual void UpdateOpeningState(std::int16_t seat);
  // Lower is stronger; 1000.0 means no announcement.
  virtual double RateHandForAnnouncement(std::int16_t seat, bool firstTrick);
  // The card points the seat's team is estimated to end with.
  virtual std::int16_t RateAnnouncementSituation(std::int16_t seat);
  virtual std::int16_t CountPlainLosers(std::int16_t seat, std::int16_t& plainCards);
  virtual std::int16_t ChooseReConvention(std::int16_t seat, double score, bool flag);
  virtual std::int16_t ChooseReConventionFolded(std::int16_t seat, double score, bool flag);
  virtual bool IsConventionMoment(std::int16_t seat, std::int16_t code);
  // Timing 1 now, 2 at the partner's or the seat's moment, 3 at the last moment.
  virtual bool MayAnnounceNow(std::int16_t seat, std::int16_t level, std::int16_t timing);
  virtual std::int16_t ConventionForSeat(std::int16_t seat, std::int16_t defaultCode);
  // Trick tests (trick_tests.cpp).
  virtual bool IsVoidInLedClass(std::int16_t seat);
  virtual std::int16_t CardPoints(std::int16_t card);

  // Announcement decisions (announcement_decisions.cpp). Each decider answers true with the level to make
  // (every proposal below the next possible level is dropped); levels 0 Kontra, 1 Re, 2..5 keine 90 ..
  // Schwarz, -1 none.
  virtual bool DecideReSimple(std::int16_t seat, std::int16_t& level);
  virtual bool DecideKontraSimple(std::int16_t seat, std::int16_t& level);
  virtual bool DecideSoloistAnnouncement(std::int16_t seat, std::int16_t& level);
  virtual bool DecideSoloDefenderAnnouncement(std::int16_t seat, std::int16_t& level);
  // The advanced styles; `convention` and `extra` are stored by the entry point.
  virtual bool DecideAnnouncementPartyMember(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                             std::int16_t& extra);
  virtual bool DecideAnnouncementOpponent(std::int16_t seat, std::int16_t& level, std::int16_t& convention,
                                          std::int16_t& extra);
  // The final step: true when the level (possibly stepped down) is to be made now.
  virtual bool ResolveAnnouncementConvention(std::int16_t seat, std::int16_t& level, bool allowDowngrade);
  // Whether the seat follows its partner's announcement with keine 90; timing 1 at once, 2 at the partner's
  // turn or last in the trick, 3 at the last moment.
  virtual bool DecideNinetyReply(std::int16_t seat, std::int16_t& timing, std::int16_t partnerConvention);
  // keine 60, keine 30 or Schwarz after the team's level 2..4, or -1.
  virtual std::int16_t DecideFurtherLevel(std::int16_t seat, std::int16_t teamLevel);
  // Makes or plans a further level after the seat's own announcement; true when it did.
  virtual bool ChooseFollowUpAnnouncement(std::int16_t seat, bool flag);
  virtual std::int16_t DecideLastTrumpsAnnouncement(std::int16_t seat, std::int16_t teamLevel);
  virtual bool ShouldBackPartner(std::int16_t seat, std::int16_t extraPoints, std::int16_t trumpCount, bool& strong);
  virtual bool HasOtherTeamAnnouncedHigh(std::int16_t seat);

  // Rule interpreter (rule_interpreter.cpp). The card the seat's opening rule names for its lead, or 0.
  virtual std::int16_t ApplyRuleStrategy(std::int16_t seat);
  // Runs the statement at the position (advanced past what it read); true: go on with the next one.
  virtual bool RuleProgram(std::int16_t seat, std::int16_t& position, const std::uint8_t* program,
                           std::int16_t& result);
  // One condition of the bytes available; its length is 3 or 4 (0 when it cannot be read).
  virtual bool RuleCondition(std::int16_t seat, const std::uint8_t* bytes, int available, std::int16_t& length,
                             const std::int16_t* binding);

  // Position analysis (position_analysis.cpp).
  virtual void AnalysePosition(std::int16_t seat);
  virtual bool FindSeatInPartyGroups(std::int16_t seat, std::int16_t& index);
  virtual float SeatParameterRatio(std::int16_t seat);

  // Announcements (announcements.cpp): the Doppelkopf rules bound to the engine switch them off ("mit
  // Kontra/Re" is 0): no seat announces Kontra, Re or a further level.
  bool AnnouncementsSwitchedOff();

  // The EngineCore word: the recursion guard of CompleteTeamList.
  std::int16_t coreWord = 0;

 private:
  // The played-mask bits (both copies of each card) that the counts of each suit and of the trumps add
  // up, worked out once per running kind and game family: a count is then two masked bit counts. The
  // knowledge updates after every card ask these counts many times over.
  struct PlayedCountBits {
    GameKindRecord kind{-1, -1};
    std::int16_t family = -1;
    std::uint64_t suits[4][2] = {};
    std::uint64_t trumps[2] = {};
  };
  PlayedCountBits playedCountBits_;
  const PlayedCountBits& CurrentPlayedCountBits();

 protected:
  // The played cards among the given played-mask bits (two words of the eight rank masks).
  std::int16_t CountPlayedInBits(const std::uint64_t (&bits)[2]) const;
  friend class V4Rules;
  // Whether the teardown releases the process-wide rule tables; an engine that never loads them (the V4
  // build) leaves them to the engines that do.
  bool releasesRuleTables = true;
  // Where the V4 build's announcement decisions part from this engine's (builds/v4): this engine keeps
  // every rule here.
  struct AnnouncementVariant {
    // In a Hochzeit whose partner is still open, the seat winning the clarifying trick may say Re at once.
    bool hochzeitWinnerSaysRe = true;
    // A party member with exactly its side's trump count and four Damen needs the high Damen and Buben.
    bool fourDamenNeedHighCards = true;
    // A strong situation's folded Re convention marks the seat as asked.
    bool strongFoldMarksSeat = true;
    // The other party counts its suits and Asse through the overridable operation.
    bool overridableSuitCount = true;
  };
  AnnouncementVariant announcementVariant;
  // Counting helpers (card_counting.cpp).
  int PlayedCopies(std::int16_t card);
  int HeldCopies(std::int16_t seat, std::int16_t card);
  bool IsHerzTenTrumpNow();
  bool HasTrumpSuitNow();
  // The ranks that are trumps in every suit for counting the played cards of a suit, -1 ended.
  void CountingTrumpRanks(std::int16_t* ranks, std::int16_t& count);
  // Position analysis and observers (position_analysis.cpp, announcement_observers.cpp).
  std::int16_t PartnerCardRank(std::int16_t seat);
  bool IsStrongHand(std::int16_t seat, int scoreAbove, float ratingAtMost);
  void ObserveNormalGame(std::int16_t seat);
  void ObserveLeadSignals(std::int16_t seat);
  void ObserveFleischloser(std::int16_t seat);
  void ObserveHochzeit(std::int16_t seat);
  // True when the seat's row word k is nonzero and row word k + 1 is above 2.
  bool IsSeatSwitchOn(std::int16_t seat, int rowWord);
  // What the announcement deciders read of the deciding seat (announcement_decisions.cpp); with `evaluate`
  // also the trump analysis and the full hand evaluation.
  struct AnnouncementFacts;
  AnnouncementFacts GatherAnnouncementFacts(std::int16_t seat, bool evaluate);
};

// True when the seat is one of the first `places` seats of the list (a team or a group of seats).
inline bool IsSeatInList(const std::int16_t* seats, int places, std::int16_t seat) {
  for (int i = 0; i < places; ++i)
    if (seats[i] == seat) return true;
  return false;
}

// Moves a learning counter of a seat's behaviour model one step up (at most 5) or down (at least 0).
void StepCounter(std::int16_t& counter, bool up);
// Takes one card from the first nonzero of the trump suit's As, 10 and König counters and answers its
// points (11, 10, 4); 2 when all are zero.
std::int16_t TakeHighestCountedCard(std::int16_t& aces, std::int16_t& tens, std::int16_t& koenige);
// Stores the value, or -1 when it is below the bound; answers what it stored.
std::int16_t StoreIndexOrNone(std::int16_t& word, std::int16_t lowerBound, std::int16_t value);
