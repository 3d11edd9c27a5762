// The Doppelkopf engine: six levels over the four-player base. None of them adds fields, and the
// Doppelkopf constants are the root level's own, so a Doppelkopf engine is exactly the core engine object.
// The levels fill in the Doppelkopf card choice, game set-up, trick completion and scoring.
//
//   doko_hooks.cpp      the hooks the table runs a game through: forced solo, turn start, the card choice
//                       with its dispatch by phase and solo group, game set-up, trick completion
//   doko_scoring.cpp    the scoring of a finished game
//   doko_leads.cpp      the normal game's phase choosers, its leads and the open Hochzeit
//   doko_follow.cpp     following the led class and playing without it
//   doko_endgame.cpp    the trump rules of the last tricks
//   doko_solo_play.cpp  the soloists' and defenders' cascades and the Fleischloser signal plan
//   doko_openings.cpp   the openings of very strong seats, the Fleischloser rating, the after-trick signals
//
// A cascade is an ordered list of rules, each a move or strategy of the trick level: the first that plays a
// card ends it. Every cascade operation answers true when the seat to move played a card.
#pragma once

#include <cstdint>

#include "engine/four_player_engine.h"
#include "engine/game_score_record.h"

// The card points of the whole deck.
inline constexpr int kDokoDeckPoints = 240;

// Special-card flags of a seat's hand and of a trick (HeldSpecialCards): a Fuchs catch, the Fuchs in the
// last trick, the Kreuz Bube in the last trick, a Kreuz Bube catch.
inline constexpr std::int16_t kFoxCatchFlag = 1;
inline constexpr std::int16_t kFoxLastFlag = 2;
inline constexpr std::int16_t kClubJackLastFlag = 4;
inline constexpr std::int16_t kClubJackCatchFlag = 8;

// Where the V4 build's Doppelkopf engine (builds/v4/doko_v4_engine.h) leaves out rules of this one's
// cascades: this engine keeps them all.
struct DokoPlayVariant {
  // The short end-game trump rules: the highest trump the trick's leader may still hold, looked up for a
  // strong second seat, and the draw with a high trump of a strong leader.
  bool endgameTopTrumpLookUp = true;
  bool endgameDrawHighTrump = true;
};

class DokoEngineLevel1 : public FourPlayerEngine {
 public:
  DokoPlayVariant playVariant;  // fixed for the engine's life
  // A card that a rule chose and the rules refuse (it does not follow the led class) is not played: the
  // rule has played nothing, and the choice goes on. Counted in refusedCards.
  void ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) override;
  // The play primitive under that guard: the four-player base's (the V4 build puts its own here).
  virtual void PlayPrimitive(std::int16_t seat, std::int16_t place, std::int16_t reason);
  std::int64_t refusedCards = 0;
  // Cards of a seat whose cascade ended without one: the lowest of the led class, or the fallback.
  std::int64_t cascadeEnds = 0;

  // A soloist without the led class after the late-phase bound; the card now winning the trick.
  virtual bool PlaySoloistWhenVoidLate(std::int16_t winningCard);
  // The end-game trump rules: level 3 answers false, level 4 has the rules; `following` is set when the
  // seat does not lead. The cascades of this level reach them through their slots.
  virtual bool PlayTrumpEndgameShort(std::int16_t seat, std::int16_t card, bool following) = 0;
  virtual bool PlayTrumpEndgameLong(std::int16_t seat, std::int16_t card, bool following) = 0;
  // The lead, and the card of a Hochzeit whose partner is still open (level 4, and the openings of the
  // engine before it; nothing below).
  virtual bool ChooseLeadCard(std::int16_t seat);
  virtual bool ChooseCardPartnerOpen(std::int16_t seat);

  // ---- Leads of the normal game (doko_leads.cpp).
  bool LeadCardEnd();
  // A strong seat's lowest trump with at most two higher cards out, or the card that takes `toBeat`.
  bool PlayLowestSureTopTrump(std::int16_t seat, std::int16_t toBeat);
  bool LeadSingletonBeforePartner(std::int16_t seat);

  // ---- Following and playing without the led class (doko_follow.cpp); led: the led card, winning: the
  // card now winning the trick.
  bool FollowLedCard(std::int16_t led);
  bool FollowTrumpLead(std::int16_t led);
  bool FollowTrumpLeadPartnerHolds(std::int16_t winning, bool flag);
  bool FollowTrumpLeadNoOpponentBehind(std::int16_t winning);
  bool FollowTrumpLeadAgainstOpponents(std::int16_t winning);
  bool FollowPlainSuit(std::int16_t led);
  bool FollowLedCardMiddle(std::int16_t led, std::int16_t winning);
  bool FollowLedCardEnd(std::int16_t led, std::int16_t winning);
  bool FollowLedCardLater(std::int16_t led, std::int16_t winning);
  bool PlayWhenVoid(std::int16_t winning);
  bool PlayWhenVoidEnd(std::int16_t winning);

  // ---- The two-trump rules of the last tricks (doko_endgame.cpp).
  bool ChooseFollowByPointsOut(std::int16_t seat, std::int16_t winning, bool following);
  bool TryPlayHighTrumpForPoints(std::int16_t seat, std::int16_t winning);
  bool TryLeadChosenTrump(std::int16_t seat);

  // ---- Solo cascades (doko_solo_play.cpp).
  bool LeadAsSoloist();
  bool LeadAsSoloistLate();
  bool FollowAsSoloist(std::int16_t winning);
  bool FollowAsSoloistLate(std::int16_t winning);
  bool PlaySoloistWhenVoid(std::int16_t winning);
  bool LeadAsFleischlosSoloist();
  bool FollowAsFleischlosSoloist(std::int16_t winning);
  bool LeadAsDefender();
  bool FollowAsDefenderInLongTrumpSolo(std::int16_t led, std::int16_t winning);
  bool PlayDefenderWhenVoidInLongTrumpSolo(std::int16_t winning);
  bool LeadAsFleischlosDefender();
  // The last resort of every void play: the plan's discard, the discards against the soloist's lead, the
  // points for the partner, else the lowest card of the first class held.
  bool DiscardWhenVoid(std::int16_t winning);
  bool DiscardOnSoloistLead(std::int16_t seat);

  // ---- The Fleischloser defenders' signal plan (doko_solo_play.cpp): up to six discards that show the
  // seat's Asse, fixed in the first trick.
  static constexpr int kSignalPlanEntries = 6;
  static constexpr std::uint8_t kSignalUsed = 255;
  void BuildDiscardSignalPlan(std::int16_t seat);
  bool PlayPlannedSignalDiscard(std::int16_t seat);
  void UpdateSignalPlanAfterFollow(std::int16_t seat);
  // The Asse per suit; `single` the suits with exactly one.
  void CountAsseBySuit(std::int16_t seat, std::int16_t (&asse)[4], std::int16_t& single);
  // The cards per suit the seat can spare for signals.
  void CountSignalSpareCards(std::int16_t seat, bool keepTens, std::int16_t (&spare)[4]);
  // The suit whose pair of discards signals best (-1 none) and the pair.
  std::int16_t PickSignalDiscards(std::int16_t seat, const std::int16_t (&spare)[4], const std::int16_t (&asse)[4],
                                  std::int16_t single, bool strict, std::uint8_t (&pair)[2]);
  std::int16_t LastSignalGroupIndex(std::int16_t seat);

 protected:
  // Facts of the current trick the cascades share, for the seat to move.
  std::int16_t Mover() const { return image.play.seatToMove; }
  std::int16_t LedCard() const;
  std::int16_t TrumpsHeld(std::int16_t seat) const { return image.seats[seat].row[kRowClassCounts + kTrumpClass]; }
  std::int16_t HandCard(std::int16_t seat, int place) const;
  bool IsTrumpCard(std::int16_t card) { return IsCard(card) && CardClass(card) == kTrumpClass; }
  std::int16_t PresumedPartner() const { return positionAnalysis.partners[0]; }
  bool TakeDecision() const { return positionAnalysis.takeFlag != 0; }
  bool FollowDecisionFlag() const { return positionAnalysis.followFlag != 0; }
  bool HasCardInTrick(std::int16_t seat) const { return IsCard(image.play.trickCards[seat]); }
  // A seat of the other party of the seat to move (otherSide) or of its own has trumped into the trick.
  bool PartyHasTrumped(bool otherSide);
  // Places the card of the move as a trial, without playing it: the card, 0 when the move chose none.
  template <class Move>
  std::int16_t TrialCard(std::int16_t seat, Move move) {
    const std::int16_t outer = trialMode;
    BeginTrial();
    const bool chose = move();
    const std::int16_t card = image.play.trickCards[seat];
    lastTrialPlace_ = trialPlace;
    lastTrialReason_ = trialReason;
    EndTrial(seat);
    trialMode = outer;
    return chose && IsCard(card) ? card : std::int16_t{0};
  }
  // Plays the card of the last trial with the place and reason the trial noted.
  bool PlayTrialCard(std::int16_t seat);
  // Plays the hand place with the reason.
  bool PlayPlace(std::int16_t seat, int place, std::int16_t reason);
  // The lowest card of the first class the seat holds, in the order trumps, Kreuz, Pik, Herz, Karo.
  bool PlayLowestOfFirstClass(std::int16_t seat);

 private:
  std::int16_t lastTrialPlace_ = 0;
  std::int16_t lastTrialReason_ = 0;
};

class DokoEngineLevel2 : public DokoEngineLevel1 {};

class DokoEngineLevel3 : public DokoEngineLevel2 {
 public:
  // The end-game trump rules before level 4: nothing to say.
  bool PlayTrumpEndgameShort(std::int16_t seat, std::int16_t card, bool following) override;
  bool PlayTrumpEndgameLong(std::int16_t seat, std::int16_t card, bool following) override;
};

class DokoEngineLevel4 : public DokoEngineLevel3 {
 public:
  // The normal game's card choice, each true when it played a card: the Hochzeit whose partner is still
  // open, the lead, and the three phases (opening to trick 3, middle to the late-phase bound, end).
  bool ChooseCardPartnerOpen(std::int16_t seat) override;
  bool ChooseLeadCard(std::int16_t seat) override;
  virtual bool ChooseOpeningCard(std::int16_t seat);
  virtual bool ChooseMiddleCard(std::int16_t seat);
  virtual bool ChooseEndCard(std::int16_t seat);
  // The end-game trump rules (doko_endgame.cpp).
  bool PlayTrumpEndgameShort(std::int16_t seat, std::int16_t card, bool following) override;
  bool PlayTrumpEndgameLong(std::int16_t seat, std::int16_t card, bool following) override;
  bool PlaySoloistWhenVoidLate(std::int16_t winningCard) override;
};

class DokoEngineLevel5 : public DokoEngineLevel4 {
 public:
  // ---- The hooks of the trick level (doko_hooks.cpp, doko_scoring.cpp).
  void ForceSolo(std::int16_t seat) override;
  void BeginSeatTurn(std::int16_t seat) override;
  void ChooseAndPlayCard(std::int16_t seat, bool& claim) override;
  // Whether the seat choosing a card says the rest of the game is decided (the trick level's claim test).
  virtual bool ClaimsRemainingTricks(std::int16_t seat) { return CanClaimRemainingTricks(seat, false); }
  void SetUpGame(std::int16_t declarer, bool declared, bool sortDeclarer) override;
  void CompleteTrick(bool& partiesChanged) override;
  void AddScoreItem(GameScoreRecord& record, std::int16_t kind, std::int16_t value) override;
  void ScoreGame(GameScoreRecord& record) override;

  // ---- The solo dispatch of the three phases: a normal game or a Hochzeit goes to the level below.
  bool ChooseOpeningCard(std::int16_t seat) override;
  bool ChooseMiddleCard(std::int16_t seat) override;
  bool ChooseEndCard(std::int16_t seat) override;

  // ---- The group choosers of the solos, for the seat to move; each true when it played a card.
  virtual bool PlaySoloistCard();
  virtual bool PlaySoloistCardLate();
  virtual bool PlayFleischlosSoloistCard();
  virtual bool PlayDefenderCard();
  virtual bool PlayDefenderCardInLongTrumpSolo();
  virtual bool PlayFleischlosDefenderCard();

  // ---- Scoring helpers (doko_scoring.cpp).
  // The catches of the finished game (Kreuz Buben and Füchse caught by the other party) appended to the
  // special tricks.
  virtual void MarkCaughtSpecialCards();
  virtual void AddPointLevelItems(GameScoreRecord& record, std::int16_t points);
  virtual void AddAnnouncementItems(GameScoreRecord& record, std::int16_t otherLevel, std::int16_t points);
  virtual void AddSpecialTrickItem(GameScoreRecord& record);
  virtual std::int16_t SumScoreItems(const GameScoreRecord& record);
  static void CopyGameScore(GameScoreRecord& to, const GameScoreRecord& from) { to = from; }

  // The solo group of the running kind: 'A' to 'D', or 0 for a kind no group plays.
  char SoloGroup() const;

  // Special-trick kinds of the special tricks list.
  static constexpr std::int16_t kFoxCaught = 1;
  static constexpr std::int16_t kFoxLastTrick = 2;
  static constexpr std::int16_t kClubJackLastTrick = 4;
  static constexpr std::int16_t kClubJackCaught = 8;
  static constexpr std::int16_t kFourFull = 16;
  static constexpr std::int16_t kHeartsGoRound = 32;

 protected:
  // The phase choosers of the normal game and the solos both end in the solo dispatch.
  bool DispatchPhase(std::int16_t seat, int phase);
  // The seat is one of the record's seats.
  static bool RecordHolds(const GameScoreRecord& record, std::int16_t seat);
  // A normal game's parties from the deal: the seats that were dealt a Kreuz Dame are the first party (one
  // seat alone when it held both), whatever the play showed of them.
  void SettleNormalGameParties();
  void ScoreTail(GameScoreRecord& record, std::int16_t points, std::int16_t ownLevel, std::int16_t otherLevel);
  // The record of the finished game (ScoreGame without storing the model of the human seat).
  void ScoreRecord(GameScoreRecord& record);
};

class DokoEngine : public DokoEngineLevel5 {
 public:
  // ---- The group choosers of the solos (doko_solo_play.cpp).
  bool PlaySoloistCard() override;
  bool PlaySoloistCardLate() override;
  bool PlayFleischlosSoloistCard() override;
  bool PlayDefenderCard() override;
  bool PlayDefenderCardInLongTrumpSolo() override;
  bool PlayFleischlosDefenderCard() override;

  // ---- Openings, the Fleischloser rating and the after-trick signals (doko_openings.cpp).
  std::int16_t RateNoTrumpKind(EngineSeatBlock& block, const GameKindRecord& kind, std::int16_t full,
                               std::int16_t seat) override;
  bool ChooseCardPartnerOpen(std::int16_t seat) override;
  bool ChooseLeadCard(std::int16_t seat) override;
  void UpdateSeatSignalsAfterTrick(std::int16_t leader, std::int16_t winner) override;
  void NoteTrumpOvertakeAfterTrick(std::int16_t leader, std::int16_t winner) override;
  // The longest suit of a Fleischloser hand when it is long and strong enough (length and suit).
  bool FindFleischlosLongSuit(const EngineSeatBlock& block, bool full, std::int16_t& length, std::int16_t& suit);
  // The points of the cards outside the suit that may be lost, with the 10s and Könige among them.
  std::int16_t CountUnsafePoints(const EngineSeatBlock& block, std::int16_t suit, std::int16_t& tens,
                                 std::int16_t& kings);
  // The seat that signalled its party by its lead in trick 1 or 2 (-1 none), and the seat that gave a Fuchs
  // into that trick.
  std::int16_t FindOpeningPartySignal(std::int16_t& foxSeat);

  // Behaviour switches of a seat row.
  bool IsSeatSwitchOn138(std::int16_t seat) { return IsSeatSwitchOn(seat, 138); }
  bool IsSeatSwitchOn138And140(std::int16_t seat);
  bool IsSeatSwitchOn141(std::int16_t seat) { return IsSeatSwitchOn(seat, 141); }
  bool IsSeatSwitchOn145(std::int16_t seat) { return IsSeatSwitchOn(seat, 145); }
  bool IsSeatSwitchOn147(std::int16_t seat) { return IsSeatSwitchOn(seat, 147); }
  bool IsSeatSwitchOn149(std::int16_t seat) { return IsSeatSwitchOn(seat, 149); }

 private:
  // The seat's observation: the card it is presumed to hold, whether it holds both copies, and how sure.
  void RecordPresumedCard(std::int16_t seat, std::int16_t card, std::int16_t bothCopies, std::int16_t certainty);
};

// Card points of a trick of four cards.
std::int16_t TrickCardPoints(const std::int16_t (&cards)[4]);
