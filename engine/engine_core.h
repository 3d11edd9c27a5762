// The second level of every engine: game-kind choice, trick analysis, announcements and the rule
// interpreter, the binding of the rules record and the seats' behaviour parameters.
#pragma once

#include <cstdint>

#include "engine/engine_root.h"

class EngineCore : public EngineRoot {
 public:
  EngineCore() = default;
  ~EngineCore() override;

  // ---- Overrides of EngineRoot operations.
  bool InitHook() override;  // seat_parameters.cpp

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
  // Announcement decisions (announcement_decisions.cpp).
  virtual bool DecideAnnouncementForSeat(std::int16_t seat, bool& wait);
  // Rule interpreter (rule_interpreter.cpp). A rule table is the bytes of a 'LIB ' resource.
  virtual bool MatchRule(std::int16_t seat, const std::uint8_t* table, std::int16_t& ruleIndex,
                         std::int16_t& binding);
  virtual const std::uint8_t* SelectRuleTable(std::int16_t seat);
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

  // The EngineCore word: the recursion guard of CompleteTeamList.
  std::int16_t coreWord = 0;

 protected:
  // True when the seat's row word k is nonzero and row word k + 1 is above 2.
  bool IsSeatSwitchOn(std::int16_t seat, int rowWord);
};
