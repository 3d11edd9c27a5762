// The Schafkopf table: the Doppelkopf table's card play, score list, Bock and statistics with the
// Schafkopf deck (32 cards, or 24 without the 7s and 8s), the questions before the first trick (who plays,
// the called As or the solo, the three partnership rules), what happens when everybody passes (a new
// deal, the Mußspiel, Ramsch or Leaster), the Stock, the doublings of the computer seats, the early end of
// a Betteln, Tout or Sie, and the booking of Ramsch and Leaster. It has the main engine only.
//
// The operations live in several files, one per topic:
//   schaf_table_controller.cpp   set-up, the deal, the engine's call state, the small queries
//   schaf_questions.cpp          the answers, the seats' kinds, the question steps and the settled game
//   schaf_card_play.cpp          the computer and human cards, the doublings, the early end and claims
//   schaf_game_end.cpp           the score entry and its booking, the Stock, Bock and the statistics
#pragma once

#include <cstdint>

#include "games/doko/doko_table_controller.h"
#include "players/schaf/schaf_engine.h"

struct SchafSettings;

// Question phases of the Schafkopf table (the `phase` word).
enum SchafPhase : std::int16_t {
  kSchafPhasePlay = 1,            // "Wollen Sie spielen?" (the play question)
  kSchafPhaseCompulsory = 2,      // the compulsory-solo question
  kSchafPhaseCallAce = 4,         // the human calls its As
  kSchafPhaseDeclare = 8,         // the declarations, the human bid
  kSchafPhaseSettled = 16,        // the human's declaration is in
  kSchafPhaseContinue = 32,       // "Kann es weitergehen?"
  kSchafPhaseDone = 64,           // the questions are over
  kSchafPhaseFixedPartners = 128,
  kSchafPhasePartnerCards = 256,  // two partner cards, without the play question
};

// Answers of the seats.
enum SchafAnswer : std::int16_t {
  kSchafNotAsked = 0,
  kSchafPasses = 1,
  kSchafPlays = 2,
  kSchafNo = 3,
  kSchafAnswer4 = 4,
  kSchafGood = 8,  // "Gut": accepts the game declared before
  kSchafDeclared = 16,
  kSchafCompulsory = 128,
};

extern SchafEngine* CurrentSchafEngine;

// A solo in the count of solos played, the Bock rule and the statistics: a solo kind or Sie, never a game
// everybody passed.
inline bool IsSchafSoloWord(std::int32_t kind) {
  const std::int32_t masked = kind & kFourPlayerKindMask;
  return (kind & kKindAllPassed) == 0 &&
         ((masked > kKindRufspiel && masked < kKindHochzeit) || (masked & kKindSie) != 0);
}

// The session result of the human in the Schafkopf statistics (resultKind 8 cup, 1 table, else league).
void CountSchafSessionResult(std::int16_t place, std::int16_t resultKind);

// The rank of a kind word in the declarations, lower is stronger: 60 for no game; the lowest set bit
// (without the Tout bit) by a fixed table; plus 30 unless the word has the Tout bit.
int SchafKindRank(std::int32_t kind);
// Whether a declaration of `kind` takes the game over from the best one declared before (0 none): the
// one rank order of the computer seats' declarations, the human's game list and its "Fertig".
inline bool SchafKindOutranks(std::int32_t kind, std::int32_t best) {
  return best == 0 || SchafKindRank(kind) < SchafKindRank(best);
}

class SchafTableController : public DokoTableController {
 public:
  SchafTableController();
  ~SchafTableController() override;

  // ---- Interface and Doppelkopf operations replaced.
  std::uint8_t GameIndex() override;
  bool IsMoneyGame() override;
  void StartNewGame(bool replay) override;
  void PrepareEngines() override;
  void HandsToEngines(std::int16_t count, bool compulsoryFlag) override;
  void HandToEngineAsNormalGame(std::int16_t seat) override;
  std::int16_t AnswerOf(std::int16_t seat) override;
  void SetAnswer(std::int16_t seat, std::uint8_t answer) override;
  std::int32_t SeatGameKind(std::int16_t seat) override;
  bool CompulsorySoloDue(std::int16_t& seat) override;
  bool IsGameEndByPoints() override;
  bool CheckTimeLimit(bool& compulsoryPending) override;
  bool EndGameEarly(std::int16_t seat) override;
  bool IsGameDecided() override;
  bool ComputerCard(std::int16_t seat, bool& announced, bool& changed, bool& claim) override;
  bool EndGameByClaim(std::int16_t seat, std::int16_t flag, std::int16_t value) override;
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override;
  void FillScoreEntry(void* entry, GameScoreRecord& record) override;
  void BookEntryTotals(GameScoreRecord& record, void* entry, bool appended) override;
  void UndoGameEnd(std::int16_t ignored, bool flag) override;
  // Takes back the entry the last game's end booked, and the pot as that game found it; nothing after a
  // deal that was dealt again (it booked no entry).
  void RemoveLastScoreEntry() override;
  FourPlayerStatisticsCounters StatisticsCounters() override;
  void* SaveEngineState() override;
  void RestoreEngineState(void* state) override;
  using DokoTableController::HumanCard;
  using DokoTableController::SeatGameKind;

  // ---- Set-up.
  // Once when the table opens: the Schafkopf engine bound to both records. False when it cannot be made.
  virtual bool Setup(SessionState* session, SchafSettings* schafSettings, DokoSettings* dokoSettings, bool statsFlag);
  using DokoTableController::Setup;
  virtual void SetSchafRules(SchafSettings* settings);

  // ---- The questions before the first trick (schaf_questions.cpp).
  virtual void MoveFirstBidder(std::int16_t seat);
  // The seat's answer word, and the trump suit of its kind.
  virtual std::int32_t SeatGameKind(std::int16_t seat, std::int16_t& trump);
  virtual void SuggestSeatKind(std::int16_t seat, GameKindRecord& kind, SchafBidEntry& call);
  virtual bool SeatDecided(std::int16_t seat);
  virtual bool MayStillBid(std::int16_t seat);
  virtual bool StockApplies(std::int16_t seat);
  virtual bool ListCallableSuits(std::int16_t seat, std::int16_t* suits, std::int16_t& flag);
  virtual bool ChooseCalledSuit(std::int16_t seat, SchafBidEntry& call);
  virtual void SetCall(std::int16_t seat, const SchafBidEntry& call);
  virtual std::int16_t FindDeclarer();
  // One step of the questions; 0.
  virtual std::int16_t BiddingStep(std::int16_t seat);
  // The game the answers settled, started in the engine; false when the cards are dealt again.
  virtual bool SettleGame();
  virtual bool CompulsorySolosDone(std::int16_t seat);
  // A computer seat's declaration as the view draws it: with a kind that outranks every declaration
  // before it from the leader, it becomes the first bidder; otherwise its answer is "Gut".
  virtual void DeclareComputerSeat(std::int16_t seat);

  // ---- Card play (schaf_card_play.cpp).
  // The human's card for the seat (every card exists once: `secondCopy` changes nothing): 1 booked; 0 not
  // allowed by the suit to follow; 2 to 5 refused by the called-suit rules (SchafCardLegality). Nothing is
  // booked unless 1. The computer seats double before it in the first trick.
  std::int16_t HumanCard(std::int16_t card, std::int16_t seat, bool secondCopy = false) override;
  // The human's doubling (0 Kontra, 1 Re, 8 Supra, 9 Resupra) when its side may make it now.
  virtual bool HumanAnnounces(std::int16_t level);
  // Kontra, Re, Supra and Resupra of the computer seats before their first card, asked from the seat to
  // move round the table while one of them adds a level. True when one was made.
  virtual bool PollComputerDoublings(std::int16_t fromSeat);
  // Whether the engine decides the doublings of the seat (every computer seat).
  virtual bool EngineDoubles(std::int16_t seat) { return IsSeat(seat) && computerFlags[seat] != 0; }
  virtual bool CountsRunners();

  SchafEngine* Schaf() const { return static_cast<SchafEngine*>(engine); }

  // ---- Fields (the 12-byte block after the engine state in a game file: firstBidder and humanKind).
  std::int32_t firstBidder = -1;
  GameKindRecord humanKind;
  SchafSettings* schafRules = nullptr;  // the frame's record; not owned

 protected:
  std::int16_t DeckPoints() override { return 120; }
  // Ramsch, Leaster, a passed deal and a game nobody won book their values without wins or losses.
  void BookEntryIntoHeader(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry, int sign) override;
  // A legal card of the seat for a computer seat whose engine played none.
  std::int16_t LegalLastResortCard(std::int16_t seat);
  std::int16_t Rule(std::int16_t SchafSettings::*field) const;
  bool IsHumanSeat(std::int16_t seat) const { return IsSeat(seat) && computerFlags[seat] == 0; }
  // Enters the call of the seat as the game's call.
  void TakeCallOf(std::int16_t seat);
  // The first suit of the order from `first` on that is not the trump suit: the call without a callable As.
  std::int16_t FallbackCallSuit(std::int16_t first) const;
  // The game is played alone by the seat: kind, first party, the solo count and the engine's start.
  void StartAlone(std::int16_t declarer, const GameKindRecord& kind);
  // "neu austeilen" after everybody passed: nothing is booked.
  bool IsRedealKind() const;
  // The game was a solo of the declarer (IsSchafSoloWord).
  bool IsSoloPlayed() const;
  bool IsRamschOrLeaster() const;
  // The entry of the game's end was booked (BookEntryTotals ran).
  bool entryBooked_ = false;
};
