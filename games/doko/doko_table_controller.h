// The Doppelkopf table: the four-player base with the card-play engine and everything that drives a game
// through it. The Schafkopf table derives from it and replaces the game's own steps.
//
// The controller keeps two engines in step with every card: the main engine, and the V4 build behind its
// facade for the seats whose player code is above 30 (Doppelkopf only). Every card, whoever chose it, is
// booked into both.
//
// The operations live in several files, one per topic:
//   doko_table_controller.cpp   set-up, the engines and seats, the deal, the small queries
//   doko_questions.cpp          the questions before the first trick, the poverty, compulsory solos
//   doko_announcements.cpp      announcements, Sau and Supersau, claims and giving up
//   doko_card_play.cpp          the computer and human cards, trick completion
//   doko_hints.cpp              the hint for the human and the statistics play-out, on saved state
//   doko_game_end.cpp           the game end, the score list, Bock, the statistics
//
// Several operations of the game share their name with an interface slot of TableController but take
// other arguments (PlayNextComputerSeat, PlayComputerSeat, HumanCard, CompleteTrick): both stay visible
// through using-declarations, and the game's own carries the name the view calls.
#pragma once

#include <cstdint>

#include "engine/game_score_record.h"
#include "engine/types.h"
#include "games/fourplayer/four_player_table_controller.h"

class DokoV4Facade;
class FourPlayerEngine;
struct DokoSettings;
struct FourPlayerScoreEntry;
struct FourPlayerScoreHeader;
struct FourPlayerStatistics;

constexpr std::size_t kBlockBBytes = 164;
constexpr int kBlockBReservedWords = 27;

// Question phases (the `phase` word).
enum DokoPhase : std::int16_t {
  kPhaseComputerSolo = 0,
  kPhaseReservation = 1,
  kPhaseCompulsorySolo = 2,
  kPhaseVoluntarySolo = 4,
  kPhaseSettled = 16,
  kPhasePoverty = 32,
  kPhaseThrownIn = 64,
  kPhaseHumanSolo = 128,
};

// Answers to a question ("Gesund" is 0).
enum DokoAnswer : std::int16_t { kAnswerNone = 0, kAnswerReservation = 1, kAnswerYes = 2, kAnswerNo = 3 };

// The human's statistics counters of a four-player settings record.
struct FourPlayerStatisticsCounters {
  FourPlayerStatistics* counters = nullptr;
  std::int32_t* further = nullptr;  // the further counters after the named ones
  std::int32_t* expectedSoloistTricks = nullptr;
  std::int32_t* expectedPlayerTricks = nullptr;
  std::int32_t* expectedSoloistPoints = nullptr;
  std::int32_t* expectedPlayerPoints = nullptr;
  std::int32_t* totalPoints = nullptr;
};

// The counters of a settings record (DokoSettings or SchafSettings); none without a record.
template <class Settings>
FourPlayerStatisticsCounters StatisticsCountersOf(Settings* settings) {
  FourPlayerStatisticsCounters c;
  if (settings == nullptr) return c;
  c.counters = &settings->statistics;
  c.further = settings->furtherStatistics;
  c.expectedSoloistTricks = &settings->expectedSoloistTricks;
  c.expectedPlayerTricks = &settings->expectedPlayerTricks;
  c.expectedSoloistPoints = &settings->expectedSoloistPoints;
  c.expectedPlayerPoints = &settings->expectedPlayerPoints;
  c.totalPoints = &settings->totalPoints;
  return c;
}

class DokoTableController : public FourPlayerTableController {
 public:
  DokoTableController();
  ~DokoTableController() override;

  // ---- Interface operations (TableController).
  std::uint8_t GameIndex() override;
  bool IsMoneyGame() override;
  void StartNewGame(bool replay) override;
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override;
  std::int16_t GetEngineSeat() override;
  void SetEngineSeat(std::int16_t seat) override;
  std::int16_t DeclarerSeat() override;
  std::int16_t TrickNumber() override;
  bool IsGameDecided() override;
  void ClearTrick() override;
  bool WillSeatZeroLead() override;
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override;
  using TableController::CompleteTrick;
  using TableController::HumanCard;
  using FourPlayerTableController::PlayComputerSeat;
  using FourPlayerTableController::PlayNextComputerSeat;

  // ---- What the information windows read.
  void GetLastTrick(std::int16_t& card1, std::int16_t& card2, std::int16_t& card3, std::int16_t& card4) override;
  std::int16_t GetLastTrickLeader() override;
  std::int16_t GetLastTrickWinner() override;
  bool CardPlayStarted() override { return kindSettled != 0; }
  void ArrangeSeatForDisplay(std::int16_t seat) override { HandToEngine(seat); }
  EngineRoot* MainEngine() override;
  // The V4 build's engine for a seat it plays (its log holds the reasons of that seat's cards).
  EngineRoot* EngineOfSeat(std::int16_t seat) override;
  void ResetStatistics() override;

  // ---- Four-player operations this game fills in.
  void AfterNewSession() override;
  void SetComputerSeats(bool seat0, bool seat1, bool seat2, bool seat3) override;
  std::int16_t SeatTookTrick(std::int16_t seat) override;
  void GetCardsLeft(std::int16_t (&counts)[4]) override;
  void RemoveCardFromDeal(std::int16_t seat) override;
  bool PlayNextComputerSeat(bool& announced, bool& changed, std::int16_t& seatClaiming) override;
  void CompleteTrickAndLead(std::int16_t seat) override;
  std::int16_t FindSeatOfOtherParty(std::int16_t seat) override;
  bool NextPossibleAnnouncement(std::int16_t seat, std::int16_t& level) override;
  void HandToEngine(std::int16_t seat) override;
  bool ComputerCard(std::int16_t seat, bool& announced, bool& changed, bool& claim) override;
  void AfterCard(std::int16_t seat, std::int32_t milliseconds) override;
  void PlayOutTrickForStatistics() override;

  // ---- Set-up, engines and seats (doko_table_controller.cpp).
  // Once when the table opens; with `createEngine` the Doppelkopf engine is made (the Schafkopf table makes
  // its own first). False when an engine could not be made (the quit request is raised then).
  virtual bool Setup(SessionState* session, DokoSettings* rulesRecord, bool statsFlag, bool createEngine);
  virtual void PrepareEngines();
  virtual bool IsAlternativeSeat(std::int16_t seat);
  // The seat plays with the V4 build and the build chooses for itself (not before the build exists).
  bool ChoosesByAlternativeEngine(std::int16_t seat);
  virtual void HandToEngineAsNormalGame(std::int16_t seat);
  virtual std::int16_t TrickCardOfSeat(std::int16_t seat);
  virtual void PartySeats(std::int16_t& first, std::int16_t& second);
  virtual void HandsToEngines(std::int16_t count, bool compulsoryFlag);
  virtual std::int16_t CardsLeftOfSeat(std::int16_t seat);
  // The computer seats of the game just dealt announce without waiting for the moment a convention would
  // choose (the main engine's no-waiting mode, until its next game).
  void PlayWithoutWaiting();

  // ---- Questions before the first trick (doko_questions.cpp).
  virtual void SetAnswer(std::int16_t seat, std::uint8_t answer);
  virtual std::int16_t AnswerOf(std::int16_t seat);
  virtual std::int16_t CountAnswers();
  // The seat's answer word of the current question (its evaluated kind; the human's by its reservation).
  virtual std::int32_t SeatGameKind(std::int16_t seat);
  virtual bool SeatDecided(std::int16_t seat);
  // The kind the engine suggests for the seat (the human's "Vorschlag").
  virtual void SuggestSeatKind(std::int16_t seat, GameKindRecord& kind);
  virtual void SetHumanKind(std::int32_t trumpSuit, std::int32_t kind);
  // The next step after the seat's answer; in the poverty phase 1 a human took the cards, 2 a computer
  // seat, 3 nobody.
  virtual std::int16_t ReservationStep(std::int16_t seat);
  std::int16_t ReservationStepOfMain(std::int16_t seat);
  // Closes the questions: the kind, the declarer and the parties.
  virtual void SettleGameKind();
  virtual bool HasTrumpPoverty(std::int16_t seat);
  virtual bool AskPovertyTaker(std::int16_t seat, std::int16_t offeredTrumps);
  virtual void FindPovertyTaker(std::int16_t& seat);
  virtual void SetPovertyTaker(std::int16_t seat);
  // A computer taker's exchange: how many trumps it gave back, and who it is.
  virtual void ExchangePovertyCards(std::int16_t& returnedTrumps, std::int16_t& taker);
  // The human taker gives back the chosen cards; false (nothing changed) when the cards are not the
  // human's to give.
  virtual bool ReturnPovertyCards(std::int16_t ignored, const std::uint8_t (&cards)[4]);
  bool CompulsorySoloDue(std::int16_t& seat) override;
  virtual bool CompulsorySolosDone(std::int16_t seat);
  bool IsGameEndByPoints() override;
  bool CheckTimeLimit(bool& compulsoryPending) override;
  virtual bool HoldsBothClubQueens(std::int16_t seat);

  // ---- Announcements, Sau and Supersau, claims (doko_announcements.cpp).
  // The human's announcement: 0 Kontra .. 5 Schwarz, 6 Sau, 7 Supersau; false when it may not be made now.
  virtual bool HumanAnnounces(std::int16_t level);
  // Asks the computer seats from the leader on, until none adds an announcement or one asks to wait.
  virtual void PollComputerAnnouncements(bool& changed, std::int16_t exceptSeat);
  virtual bool RunTimedCheckForHumanTurn(bool& changed);
  virtual bool LastTwoEntriesSameParty();
  virtual bool AnnouncedThisTrick(std::int16_t seat);
  virtual void SetSauSeat(std::int16_t seat);
  virtual void SetSupersauSeat(std::int16_t seat);
  // The hint's advice whether to announce with this card.
  virtual bool SauAnnounce(std::int16_t seat, std::int16_t card);
  virtual bool SupersauAnnounce(std::int16_t seat, std::int16_t card, bool& sauFirst);
  // The seat concedes the rest of the game (giveUp: as a lost Kreuz solo).
  bool EndGameByClaim(std::int16_t seat, std::int16_t giveUp, std::int16_t ignored) override;
  bool EndGameEarly(std::int16_t seat) override;

  // ---- Card play (doko_card_play.cpp).
  virtual bool PlayComputersAfterHuman(bool& announced, bool& changed, std::int16_t& seatClaiming);
  // Completes the trick on the table; `partiesChanged` when a Hochzeit found its partner or became a solo.
  virtual void CompleteTrick(bool& partiesChanged);
  virtual void LastTrickCards(std::int16_t& c0, std::int16_t& c1, std::int16_t& c2, std::int16_t& c3);
  // The human's card for the seat; `secondCopy` takes it from the second of two places that hold it. 1 when
  // booked; otherwise the engine's refusal (0: not held or not allowed), and nothing changes.
  virtual std::int16_t HumanCard(std::int16_t card, std::int16_t seat, bool secondCopy);
  virtual bool CanSeatClaimRemainingTricks(std::int16_t seat, bool flag);
  // A computer seat's card that a player other than the main engine chose (a player of the self-play
  // benchmarks): tested in both engines first, then booked into both as the human's card is, without the
  // human's position analysis, and taken from the seat's deal places. False (nothing booked) when refused.
  bool BookChosenCard(std::int16_t seat, std::int16_t card);
  // The card a computer seat gets when its engine plays none (never expected; counted as a miss): the
  // lowest of the led class, else of the first class held in the order trumps, Kreuz, Pik, Herz, Karo.
  std::int16_t LastResortCard(std::int16_t seat);
  std::int64_t MissCount() const { return misses; }

  // ---- Hint and statistics play-out (doko_hints.cpp).
  // The card the engine suggests for seat 0 (0 none); everything of the game is put back afterwards. With
  // it the announcement seat 0 would make with the card (level, -1 none) and the moment the engine chose
  // for it (style: the convention of a Kontra or Re, the timing of a keine 90; 0 none or a weak seat).
  virtual std::int16_t SuggestCard(std::int16_t& level, bool& announced, bool& changed, std::int16_t& style,
                                   bool& claim);
  // The same, telling only whether a moment was chosen.
  std::int16_t SuggestCard(std::int16_t& level, bool& announced, bool& changed, bool& style, bool& claim);
  // The engine's state around a look-ahead: in a new block, none when memory runs out. The Schafkopf table
  // adds its own fields.
  virtual void* SaveEngineState();
  virtual void RestoreEngineState(void* state);

  // ---- Scoring (doko_game_end.cpp).
  virtual void AddGameToScoreList(GameScoreRecord& record);
  virtual void FillScoreEntry(void* entry, GameScoreRecord& record);
  virtual void BookEntryTotals(GameScoreRecord& record, void* entry, bool appended);
  virtual void UndoGameEnd(std::int16_t ignored, bool flag);
  virtual void RemoveLastScoreEntry();
  virtual void CountHumanTrick();
  virtual void CountSimulatedTrick(std::int16_t winner);
  // The game that was scored, as the engine saw it: a solo (thrown in included).
  bool IsSoloGame() const;
  virtual FourPlayerStatisticsCounters StatisticsCounters();
  bool StatisticsKept() const;

  // ---- The persistent block B (164 bytes, little-endian).
  void WriteBlockB(std::uint8_t (&bytes)[kBlockBBytes]) const;
  void ReadBlockB(const std::uint8_t (&bytes)[kBlockBBytes]);

  FourPlayerEngine* Engine() const { return engine; }
  DokoV4Facade* Alternative() const { return alternative; }

  // ---- Fields (block B first, in its order).
  std::int16_t phase = 0;
  GameScoreRecord scoreRecord;
  std::int16_t answers[kFourSeats] = {};
  std::int16_t reservedWords[kBlockBReservedWords] = {};

  DokoSettings* rules = nullptr;
  FourPlayerEngine* engine = nullptr;     // DokoEngine, or the Schafkopf table's SchafEngine
  DokoV4Facade* alternative = nullptr;    // Doppelkopf only
  void* missSnapshot = nullptr;           // the V4 build's engine before its card, kept between cards

 protected:
  std::int16_t PointsTaken() override;
  // A sorted hand's plain suits in the opposite order, each suit keeping its own order; the trumps stay.
  void ReverseSuitBlocks(std::uint8_t (&places)[kPlacesPerSeat]);
  // Books an entry into the list's header (`sign` -1 takes it back): its seat values and the winners' wins
  // and the others' losses.
  virtual void BookEntryIntoHeader(FourPlayerScoreHeader& header, const FourPlayerScoreEntry& entry, int sign);
  // The human's statistics after a booked game: the game, a solo, and a game won (by its party).
  void CountGameInStatistics(bool solo, std::int16_t soloist, bool won, bool countParty);
  // The engine's leader of the current trick ("the seat to move" of the table).
  std::int16_t EngineLeader() const;
  // Both engines begin the seat's turn.
  void BeginTurnInEngines(std::int16_t seat);
  // Replays a card the main engine played into the V4 build; false when refused.
  bool ReplayIntoAlternative(std::int16_t seat, std::int16_t card);
  // The V4 build's engine while it follows the game, else none.
  FourPlayerEngine* AlternativeEngine() const;
  // The engine that decides for the seat: the V4 build's for its seats, else the main engine.
  FourPlayerEngine* EngineOfSeatDecisions(std::int16_t seat);
  // The seat's block as the engine that decided it has it, into the other engine.
  void ShareSeatBlock(std::int16_t seat);
  // The questions' words (the seats' codes and answers, the running kind) into the V4 build's engine.
  void ShareQuestionWords();
  // An announcement the engine `from` recorded, into the other engine.
  void ShareAnnouncement(const FourPlayerEngine& from, std::int16_t before);
  // The V4 build's card for its seat; false when it gave none the rules allow (a miss).
  bool AlternativeCard(std::int16_t seat);
  // The card just played for the seat leaves its deal places.
  void AfterComputerCard(std::int16_t seat, bool claim, std::int16_t& seatClaiming);

  // Steps of ReservationStep: the voluntary-solo phase after the human's answer, and the poverty phase.
  std::int16_t VoluntarySoloStep(std::int16_t seat);
  std::int16_t PovertyStep();

  std::int64_t misses = 0;
  // Seat 0's points in the game the score list booked last (the statistics' total adds them).
  std::int16_t bookedSeatZeroValue = 0;
  // The last hint: its trick and card (Shift shows it again without asking the engine).
  std::int16_t hintTrick = -1;
  std::int16_t hintCard = 0;
};

// The session result of the human in the Doppelkopf statistics (resultKind 8 cup, 1 table, else league).
void CountDokoSessionResult(std::int16_t place, std::int16_t resultKind);
