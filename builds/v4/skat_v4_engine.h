// The V4 build's Skat player: the main Skat levels (players/skat) over the V4 trick level, with the V4
// branch's own game evaluation, leads, follows, trump decisions and discards in the slots of the main
// Skat operations they replace. The main cascades that the V4 branch keeps (the phase choosers, the end
// tricks' wrappers, the trump-lead dispatcher, the take-or-not decision) reach the V4 operations through
// those slots.
#pragma once

#include <cstdint>

#include "builds/v4/v4_levels.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_play_support.h"

class SkatV4Engine : public V4TrickLevel<SkatEngine> {
  using Base = V4TrickLevel<SkatEngine>;

 public:
  // The suit evaluation is the main table's with the V4 rows.
  SkatV4Engine() { variant.v4SuitRows = true; }
  // The teardown stores nothing into the rules record.
  ~SkatV4Engine() override { rules = DokoRulesView{}; }

  // ---- Rules level (skat_v4_evaluation.cpp).
  // SkatV4Engine::BindRulesAndInit.
  bool BindSettings(const SettingsImage* settings) override;
  // Every kind through the root sort, then the compact move.
  void SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit, std::int32_t kindFlags,
                bool plainSuitOrder, bool compact) override;
  std::int16_t EvaluateGrand(std::int16_t seat, EngineSeatBlock& hand, bool bidCheck, bool ramschOn,
                             std::int16_t& minimumOnly) override;
  // The suit index of the first suit without its As (4 when every As is held) and that suit's cards.
  static std::int16_t FirstSuitWithoutAce(const SkatHandFacts& hand, std::int16_t& suit);
  // The Skat levels' operations on the V4 trick level's operations.
  void AnalyseTrumps(std::int16_t seat, std::int16_t& sure, std::int16_t& expected, std::int16_t& count,
                     std::int16_t& draw) override;
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override;
  bool ChooseDiscardSuit(std::int16_t seat, bool doubledTop) override;

  // ---- Card choice and leads (skat_v4_leads.cpp).
  void ChooseAndPlayCard(std::int16_t seat, bool& claim) override;
  bool LeadAsDeclarer() override { return ChooseLeadCard(); }
  bool LeadAsDeclarerInGrand() override { return ChooseLeadCard(); }
  bool LeadCard() override { return ChooseDefenderLead(); }
  virtual bool ChooseLeadCard();
  virtual bool ChooseDefenderLead();
  bool LeadSafestPlainCard(std::int16_t seat, bool flag) override;
  virtual bool LeadFromUnriskySideSuit(std::int16_t seat, bool allowHigh);
  virtual bool LeadSuitPartnerIsVoidIn(std::int16_t seat);
  virtual bool LeadLongSideSuit(std::int16_t seat, bool flag);
  virtual bool LeadSideSuitOfLength(std::int16_t seat, bool flag, std::int16_t minDealt, std::int16_t minHeld);
  virtual bool LeadFromShortSuitWithoutHonours(std::int16_t seat);
  virtual bool RepeatCashedAceSuit(std::int16_t seat);
  virtual bool LeadBesideAceSuits(std::int16_t seat, bool threeCards);
  virtual bool LeadLongSuitWithoutAceInGrand(std::int16_t seat);

  // ---- Following and trump decisions (skat_v4_follow.cpp).
  // The declarer follows (SkatV4Engine::ChooseFollowCard of the V4 branch).
  bool FollowAsDeclarer(std::int16_t winningCard) override;
  bool OvertrumpAsDeclarer(std::int16_t seat, std::int16_t& trumpsOut, bool& strong) override {
    return FollowTrumpWithTrump(seat, trumpsOut, strong);
  }
  virtual bool FollowTrumpWithTrump(std::int16_t seat, std::int16_t& trumpsOut, bool& strong);
  virtual bool PlayTrumpAboveGap(std::int16_t seat);
  bool TakeTrickCheaply(std::int16_t seat, std::int16_t winningCard, std::int16_t position) override {
    return OvertakeCheaply(seat, winningCard, position);
  }
  virtual bool OvertakeCheaply(std::int16_t seat, std::int16_t winningCard, std::int16_t position);
  bool FollowAsDefender(std::int16_t ledCard, std::int16_t winningCard) override {
    return FollowPlainSuit(ledCard, winningCard);
  }
  virtual bool FollowPlainSuit(std::int16_t ledCard, std::int16_t winningCard);
  bool FollowPlainAsDefender(std::int16_t ledCard) override { return FollowPlainSuitFallback(ledCard); }
  virtual bool FollowPlainSuitFallback(std::int16_t ledCard);
  bool FollowWithAceWithoutTen(std::int16_t seat, std::int16_t position, std::int16_t suit,
                               std::int16_t winningCard) override {
    return OvertakeInSideSuit(seat, position, suit, winningCard);
  }
  virtual bool OvertakeInSideSuit(std::int16_t seat, std::int16_t position, std::int16_t suit,
                                  std::int16_t winningCard);
  bool TryTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& strong) override {
    return ChooseTrumpPlay(seat, trumpsOut, strong);
  }
  virtual bool ChooseTrumpPlay(std::int16_t seat, std::int16_t& trumpsOut, bool& strong);
  bool PlayLastTwoTricks(std::int16_t seat, std::int16_t winningCard, bool follow) override {
    return PlayTrumpsDecision(seat, winningCard, follow);
  }
  virtual bool PlayTrumpsDecision(std::int16_t seat, std::int16_t winningCard, bool follow);
  bool PlayEndgameTrump(std::int16_t seat, std::int16_t winningCard, bool follow) override {
    return CheckTrumpLead(seat, winningCard, follow);
  }
  virtual bool CheckTrumpLead(std::int16_t seat, std::int16_t winningCard, bool follow);
  bool DecideTakeByPointsOut(std::int16_t seat, std::int16_t winningCard, bool follow) override;
  bool DefenderAnswersTrumpLead(std::int16_t seat, std::int16_t winningCard, bool follow) override {
    return GivePointsOnTrumpLead(seat, winningCard, follow);
  }
  virtual bool GivePointsOnTrumpLead(std::int16_t seat, std::int16_t winningCard, bool follow);
  bool FollowTrumpLeadLast(std::int16_t winningCard) override { return FollowTrumpLead(winningCard); }
  virtual bool FollowTrumpLead(std::int16_t ledCard);
  bool FollowTrumpLeadPartnerAhead(std::int16_t winningCard, bool flag) override {
    return TryTrumpSplitRule(winningCard, flag);
  }
  virtual bool TryTrumpSplitRule(std::int16_t ledCard, bool flag);

  // ---- Play when the seat cannot follow (skat_v4_cannot_follow.cpp).
  bool PlayVoidAsDeclarer(std::int16_t winningCard) override { return ChooseCardCannotFollow(winningCard); }
  virtual bool ChooseCardCannotFollow(std::int16_t winningCard);
  bool PlayWhenVoid(std::int16_t winningCard) override { return ChooseDefenderCardCannotFollow(winningCard); }
  virtual bool ChooseDefenderCardCannotFollow(std::int16_t winningCard);
  virtual bool DiscardInsteadOfTrumping(std::int16_t winningCard);
  bool ChooseDiscardCard(std::int16_t seat) override { return DiscardWithoutTrumps(seat); }
  virtual bool DiscardWithoutTrumps(std::int16_t seat);
  bool DiscardFromShortSuit(std::int16_t seat, std::int16_t mode) override {
    return DiscardFromShortLosingSuit(seat, mode);
  }
  virtual bool DiscardFromShortLosingSuit(std::int16_t seat, std::int16_t mode);
  virtual bool DiscardLowFromSuitWithoutHonours(std::int16_t seat, std::int16_t rankLimit);
  virtual bool DiscardLowFromAceSuit(std::int16_t seat, std::int16_t rankLimit);

  // ---- Grand defence, the ten-or-As discard and the card hooks (skat_v4_grand_defence.cpp).
  bool LeadCardInGrand() override { return LeadAsGrandDefender(); }
  virtual bool LeadAsGrandDefender();
  bool FollowCardInGrand(std::int16_t ledCard, std::int16_t winningCard) override {
    return FollowAsGrandDefender(ledCard, winningCard);
  }
  virtual bool FollowAsGrandDefender(std::int16_t ledCard, std::int16_t winningCard);
  bool RateCardChoice(std::int16_t seat, bool flag) override;
  bool TakeWithHighTrumpIfSafe(std::int16_t seat, bool flag) override;
  bool PlayTopValueTrump(std::int16_t seat, bool fromAce) override { return TakeWithHighTrumpIfSafe(seat, fromAce); }
  // SkatV4Engine::SubstituteCard.
  std::int16_t SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t winningCard) override;

 protected:
  // The trial of a move (card, hand place and reason, the engine left as it was), as the Skat levels run it.
  using Trial = skat_play::Trial;
  std::int16_t TrialCard(const Trial& trial) const { return trial.found ? trial.card : kNoCard; }

  // Readings of the seat to move shared by the V4 Skat rules (with those of the main Skat levels).
  std::int16_t Mover() const { return image.play.seatToMove; }
  std::int16_t TrumpAt(std::int16_t seat, int k) const { return CardFromBottom(seat, kTrumpClass, k); }
  std::int16_t TopTrump(std::int16_t seat) const { return CardFromTop(seat, kTrumpClass, 0); }
  bool Holds(std::int16_t seat, std::int16_t card) const { return PlaceOfCard(seat, card) >= 0; }
  bool Risk(std::int16_t cardClass) { return RateClassRisk(cardClass); }
  std::int16_t Above(std::int16_t seat, std::int16_t card) { return CountHigherOutstanding(seat, card); }
  bool StrongSide() { return IsPartnerTrumpStrong(); }
  std::int16_t TrumpsOut() { return CountOutstandingOfClass(kTrumpClass); }
  bool PlayLowestTrump(std::int16_t seat) { return PlayLowestOfClass(seat, kTrumpClass); }
  bool PlayHighestTrump(std::int16_t seat) { return HeldOfClass(seat, kTrumpClass) > 0 && PlayHighestOfClass(seat, kTrumpClass); }
  bool TrumpTake(std::int16_t seat, std::int16_t card) { return TrumpTrickPlain(seat, card); }
  std::int16_t LowestTrumpOfGame() { return LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags); }
  std::int16_t Points() { return TrickPoints(false); }
  std::int16_t LedOfTrick() const { return IsSeat(image.trickLeader) ? image.play.trickCards[image.trickLeader] : kNoCard; }
};

