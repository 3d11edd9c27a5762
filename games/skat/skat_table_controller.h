// The Skat table: three seats (0 the human at the bottom, then 1 and 2 in playing order), the deck, the game
// record, and three card-play engines held in step with every card: the main engine and the two further
// builds behind their facades. Every computer decision of a seat comes from the player its player code
// selects: the simple Skat player, the main engine or one of the builds.
//
// The operations of the controller live in several files, one per topic:
//   skat_table_controller.cpp    set-up, seats, player codes, the card orders, the small queries
//   skat_engine_routing.cpp      who plays a computer seat's card, and the booking into every engine
//   skat_deal.cpp                the series, shuffle, deal, bid ladders, bid limits and the redeal
//   skat_declaration.cpp         the declaration word, taking the Skat, laying away, Kontra and Re
//   skat_card_play.cpp           the tricks: computer seats, the human's and relayed cards, completion
//   skat_play_out.cpp            the look-aheads of the claim test
//   (players/skat/skat_engine_state.cpp: the main engine's state saved and put back around a look-ahead)
//   skat_game_end.cpp, skat_score_sheet.cpp, skat_statistics_play.cpp   scoring, score list, statistics
//   skat_simple_evaluation.cpp   the simple hand evaluation, declaration and laying away
//   skat_claims.cpp              claims, the early end, giving up, the hint and the declaration suggestion
//   skat_hand_order.cpp          the arrangement of a hand for display
#pragma once

#include <cstdint>

#include "games/skat/skat_declaration_word.h"
#include "games/skat/skat_game_record.h"
#include "games/skat/skat_scoring.h"
#include "games/table_controller.h"

class SkatEngine;
class SkatBuildFacade;
class SkatV4Facade;
class SkatEngineBFacade;
struct GameKindRecord;

// The bid ladder of the session's Grand Ouvert value; the first entry, 17, stands for no bid yet.
constexpr int kSkatBidLadderSize = 67;
extern std::int16_t SkatBidLadder[kSkatBidLadderSize];
extern std::int16_t SkatBidLadderCount;  // -1 until the first installation
constexpr std::int16_t kNoBid = 17;

// The deck's places: ten per seat, then the Skat.
constexpr int kDeckPlaces = 32;
constexpr int kSkatPlace1 = 30;
constexpr int kSkatPlace2 = 31;
constexpr std::uint8_t kEmptyDeckPlace = 33;

// The engine seat in which the controller evaluates a working hand that belongs to no seat.
constexpr std::int16_t kEvaluationSlot = 3;
// The first player code whose hand the engine evaluates, declares and lays away (the codes below: the
// simple player).
inline constexpr std::int16_t kFirstEngineDeclaredCode = 14;

// Who chooses a computer seat's card.
enum class SkatCardPlayer : std::uint8_t { None, Simple, Engine, Build };

// The claim test's look-aheads on one table.
class SkatTablePlayOut : public SkatPlayOut {
 public:
  explicit SkatTablePlayOut(SkatTableController& table) : table_(table) {}
  bool DeclarerTakesCurrentNullTrick(bool& failed) override;
  bool PlayOutCurrentTrick(SkatGameRecord& record) override;
  bool PlayOutRemainingTricks(SkatGameRecord& record) override;

 private:
  SkatTableController& table_;
};

// The table's state of the deal and the game by the names the controller gives it: the controller holds it,
// and a game file's copy is read into it to be checked before it reaches a table.
struct SkatTableState {
  std::uint8_t storedDeck[kDeckPlaces] = {};
  std::uint8_t deck[kDeckPlaces] = {};
  std::int16_t dealer = 0;
  std::int16_t bidLimits[3] = {};
  std::int16_t currentBid = kNoBid;
  std::int16_t kontraSaid = 0;
  std::int16_t reSaid = 0;
  std::int16_t lastTrick[3] = {};  // display order
  std::uint8_t putAwayCards[2] = {};  // the two cards laid into the Skat (trump-game order), 0 none
  std::int16_t styleClass[3] = {};
  std::int16_t gameUnderWay = 0;
  std::int16_t declarationWord = 0;
  std::int16_t gamesDealt = 0;
  std::int16_t nextLeader = -1;
  std::int16_t lastLeader = -1;
  std::int16_t bockGamesLeft = 0;
  std::int16_t claimPending = 0;
  std::int16_t claimSeat = -1;
  std::int16_t claimOtherPoints = 0;
  std::int16_t claimDeclarerPoints = 0;
  std::uint8_t claimSavedFlags = 0;
  std::uint8_t claimSavedNullVariant = 0;
  std::int16_t kontraSeat = -1;
  std::int16_t sceneKind = 0;
  std::int16_t overbidSteps = 0;
  std::int16_t resultMark = -1;
};

class SkatTableController : public TableController, public SkatTableState {
 public:
  SkatTableController();
  ~SkatTableController() override;

  // ---- Interface operations (TableController).
  std::uint8_t GameIndex() override;
  void SetPlayTime(std::int32_t seconds) override;
  void StartNewGame(bool replay) override;
  void BeginGameRecord(std::int16_t declarerWord, std::int16_t handFlag) override;
  bool Declare(std::int16_t card1, std::int16_t card2, std::int16_t word) override;
  void GameFinished() override;
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override;
  void ApplySettings(SessionState* session) override;
  void NewSession() override;
  void Shuffle() override;
  void GetDealer(std::int16_t& seat) override;
  void AdvanceDealer() override;
  std::int16_t DeclarerSeat() override;
  bool ComputerDeclarerSaysRe() override;
  bool SeatSaysKontra(std::int16_t seat) override;
  bool IsHandGame() override;
  void GetSeatCards(SeatCards& cards, std::int16_t seat) override;
  std::int16_t TrickNumber() override;
  bool IsGameDecided() override;
  void ComputerDeclarerCard(std::int16_t seat, std::int16_t thisSeat, bool& claim) override;
  void ComputerDefenderCard(std::int16_t seat, std::int16_t thisSeat, bool& claim) override;
  bool PlayNextComputerSeat(std::int16_t seat, bool& claim) override;
  bool PlayComputerSeat(std::int16_t seat, bool& claim) override;
  void ClearTrick() override;
  // Clears both outputs (the flag stays 0 in Skat, claimSeat -1) and lets the computer seats before the
  // human play; claimSeat names a seat that declared the rest of the game decided.
  bool StartCardPlay(std::int16_t& flag, std::int16_t& claimSeat) override;
  // The human's card (display order): false when it does not follow suit, nothing booked then.
  bool HumanCard(std::int16_t card, std::int16_t& claimSeat) override;
  bool NetworkSeatCard(std::int16_t card, std::int16_t seat) override;
  // Whether the seat may play this card (display order) now: its turn, from its hand, by the rules.
  bool MayPlayCard(std::int16_t seat, std::int16_t card) {
    return card >= 1 && card <= 32 && IsLegalForSeat(seat, static_cast<std::uint8_t>(card));
  }
  bool WillSeatZeroLead() override;  // skat_claims.cpp
  void CompleteTrick() override;
  std::int16_t HintCard(bool& claim) override;                                            // skat_claims.cpp
  bool EndGameByClaim(std::int16_t seat, std::int16_t flag, std::int16_t third) override;  // skat_claims.cpp
  bool EndGameEarly(std::int16_t seat) override;                                          // skat_claims.cpp
  void RegisterClaim(std::int16_t flag, std::int16_t seat) override;                      // skat_claims.cpp
  void GiveUp(std::int16_t seat, std::int16_t value) override;                            // skat_claims.cpp
  void AllPassed() override;

  // ---- What the information windows read (skat_info_queries.cpp).
  using TableController::GetLastTrick;
  std::int16_t GetLastTrickLeader() override { return lastLeader; }
  // The winner of the last completed trick leads the next one.
  std::int16_t GetLastTrickWinner() override { return lastLeader >= 0 ? nextLeader : -1; }
  bool CardPlayStarted() override { return gameUnderWay != 0; }
  EngineRoot* MainEngine() override;
  EngineRoot* EngineOfSeat(std::int16_t seat) override;
  void* GetScoreList() override { return scoreList; }
  void SetScoreList(void* list) override;

  // ---- Own operations, in the order of the controller's table.
  // Once, right after the controller is made; false when the game record could not be allocated (the quit
  // request is raised then).
  virtual bool Setup(SessionState* session, bool statisticsFlag);
  virtual void CopyTableState(SkatTableController& other);
  virtual void SetComputerSeats(bool seat0, bool seat1, bool seat2);
  // Cards the main engine still holds for seat 0, seat 1, the constant 12, then seat 2.
  virtual void GetCardsLeft(std::int16_t (&counts)[4]);
  virtual void GetSkatCards(std::int16_t& card1, std::int16_t& card2);
  virtual void GetSkatCards(std::uint8_t& card1, std::uint8_t& card2);
  virtual void GetTrickCard(std::int16_t position, std::int16_t& card);
  virtual void GetDeclarationWord(std::int16_t& word);
  virtual void GetOne(std::int16_t& value);
  // The declaration after the bidding. A human (or relayed) declarer gives the two cards laid away (display
  // order) and the word; a computer declarer gets the two Skat cards and -1 and chooses. False: the
  // computer found no game, or a given declaration is not one the declarer can make (nothing changed).
  virtual bool DeclareGame(std::int16_t card1, std::int16_t card2, std::int16_t word);
  virtual void NoteNullLeadSuit(SkatGameRecord& gameRecord, std::int16_t card);
  virtual void CompleteTrickAndLead(std::int16_t leader);
  virtual void GetLastTrick(std::int16_t& card1, std::int16_t& card2, std::int16_t& card3);

  // ---- Player codes and the card orders.
  static std::int16_t StrategyForCode(std::int16_t code);
  // The code a build is given for a table code (34..52 to the builds' own numbers).
  static std::int16_t MapCodeForBuilds(std::int16_t code);
  static std::int16_t StyleClassForCode(std::int16_t code, std::int16_t suggestionCode);
  static std::uint8_t ToEngineOrder(std::uint8_t trumpGameCard);
  static std::uint8_t FromEngineOrder(std::uint8_t engineCard);

  // ---- Who plays a computer seat's card (skat_engine_routing.cpp).
  // By the game class, the seat's player code and its role; `thisSeat` is false when the card is played for
  // the seat after the one named.
  // With `buildChooses` false the build codes (34 to 52) are played by the main engine.
  static SkatCardPlayer CardPlayerFor(std::uint8_t gameClass, std::int16_t code, bool isDeclarer, bool thisSeat,
                                      bool buildChooses = true);
  // The seat's code names a build that chooses games and cards itself (none does before the builds are
  // built: the main engine bids, declares and plays their codes).
  bool BuildChooses(std::int16_t code) const;
  void PlayByEngine(std::int16_t seat, bool isDeclarer, bool& claim);
  // The build's card for the seat; a card it does not give, does not hold or may not play is a miss: the
  // build's engine goes back to its state before the choice and the simple player plays the seat.
  void PlayByAlternativeEngine(std::int16_t seat, bool isDeclarer, bool& claim);
  // The facade of the build that a player code names (V4 for 34 to 43, B from 44 on), none below.
  SkatBuildFacade* BuildFacadeOf(std::int16_t code) const;
  // Snapshots of both builds' engines (V4, then B) for a look-ahead; false (and none kept) when one cannot
  // be made: the look-ahead must not run then, or it would change the builds for good.
  bool SaveAlternativeEngineSnapshots();
  void RestoreAlternativeEngineSnapshots();

  // ---- Deal and bidding (skat_deal.cpp).
  void EvaluateBidLimits();
  // A deal that nobody would bid on is dealt again when the random byte is above the threshold of the Ramsch
  // rule (93 with it, 135 without); the bid limits are the seat records' bid bytes.
  static bool IsRedealDue(int randomByte, bool ramschOn, const std::uint8_t (&bidLimitBytes)[3]);
  void EvaluateHandByEngine(std::int16_t code, std::int16_t seat);
  static void InstallBidLadder(std::int16_t grandOuvertValue);
  static std::uint8_t EncodeBidByte(std::int16_t value);
  std::int16_t DecodeBidByte(std::uint8_t byte) const;
  // A relayed bid: a pass (below 18) or a value of the installed ladder above the bid so far is taken as the
  // table's bid; anything else is refused and changes nothing.
  bool AcceptRelayedBid(std::int16_t value);
  // The game value of the working copy's game (its twelve or ten cards, as a contract of the seat) by the
  // main engine: into the working copy's bid limit (as a bid byte) and multiplier and the record's matador
  // level. `cautious` counts a weak hand's matadors as the bidding does.
  std::int16_t EvaluateGameValue(std::int16_t seat, bool cautious = false);
  // The declarer's ten cards as dealt and the Skat as dealt into the working copy (trump-game order, sorted
  // and counted, the declared game's flags kept): what the game is valued by after it was played.
  void LoadDeclarerCardsAsDealt();

  // ---- Declaration (skat_declaration.cpp).
  static void EncodeSkatDeclaration(std::int16_t& word, std::uint8_t flags, std::uint8_t nullVariant,
                                    std::uint8_t trumpSuit, bool handFlag);
  // False when the word names no game (the outputs then hold what the decoding found).
  static bool DecodeSkatDeclaration(std::int16_t word, std::uint8_t& flags, std::uint8_t& nullVariant,
                                    std::uint8_t& trumpSuit);
  // Whether a human or relayed declarer can make this declaration with these two cards laid away.
  bool IsValidDeclaration(std::int16_t card1, std::int16_t card2, std::int16_t word);
  bool IsValidDeclarationOf(std::int16_t declarer, std::int16_t card1, std::int16_t card2, std::int16_t word);
  // Whether the engine chooses the declarer's game (a computer seat, or a peer's seat that leaves it open).
  bool ComputerChoosesDeclaration(std::int16_t declarer, std::int16_t word);
  // Whether DeclareGame would take this declaration once the game record is begun for `declarer` at the
  // current bid: lets a relayed declaration be refused before anything of the game is touched.
  bool TakesDeclarationOf(std::int16_t declarer, std::int16_t card1, std::int16_t card2, std::int16_t word);
  void GetPushedSkat(std::int16_t& card1, std::int16_t& card2);
  bool FoundNoGameToPlay();
  void SayKontraOrRe(std::int16_t seat);
  void PushCards(std::int16_t card1, std::int16_t card2);
  void ComputerDeclares(std::int16_t declarer, std::int16_t card1, std::int16_t card2);
  void DeclareByEngine(std::int16_t code, std::int16_t seat);
  void StartPlayInEngines(std::int16_t card1, std::int16_t card2);

  // ---- Card play (skat_card_play.cpp).
  void PrepareCardPlay(bool clearTrick);
  // Scores the finished game once per deal through the interface's scoring operation; later calls for the
  // same deal do nothing. The card play calls it when the game ends.
  void ScoreFinishedGame(std::int16_t givenUp, std::int16_t noDeclarerAdjust);

  // ---- Scoring (skat_game_end.cpp): the value of the finished game, the doublings, Bock and the style
  // classes. GameEndScoring is the whole end of a game.
  void ComputeGameResult(std::int16_t givenUp, std::int16_t noAdjust) override;
  void SettleDeclarerResult() override;
  void GameEndScoring(std::int16_t givenUp, std::int16_t noDeclarerAdjust) override;
  void RecordGameResult(std::int16_t seat, std::int16_t value, std::int16_t flag) override;
  // The trump game's final value from the points as they stand (set by ComputeGameResult).
  void FinalGameValue(const SkatFinishedGame& game, bool givenUp, bool noAdjust);
  // The loss of a game given up before it was declared, with the declarer's cards as dealt.
  std::int16_t GiveUpValue(std::int16_t bid);
  SkatScoringRules ScoringRules() const;
  // The finished game as the record and the stored deal hold it.
  SkatFinishedGame GatherFinishedGame() const;

  // ---- The score list and money (skat_score_sheet.cpp).
  void NewScoreList() override;
  void AppendScoreEntry(std::int16_t seat, std::int16_t value, std::int16_t flag) override;
  std::int16_t GameValueOfRecord() override;
  std::int16_t LastEntryResult() override;
  bool LastEntryWon() override;
  // Takes a replayed game's entry back: the sums, rated sums and counts as they were before it.
  void RemoveLastScoreEntry();
  void SetResultMark(std::int16_t mark);
  // The story mode's money after a game; false when the human's money is gone.
  bool SettleGameMoney(std::int16_t humanSeat, std::int32_t amount);
  // The money when the human leaves a pub room (room types 2 to 8) in table state `endType`.
  bool SettleRoomGameEnd(std::int16_t seat, std::int16_t endType, std::int16_t roomType, std::int32_t amount);

  // ---- The human's statistics (skat_statistics_play.cpp), while statisticsOn and the session keeps them.
  bool StatisticsKept() const;
  void CountGameStatistics(std::int16_t seat, std::int16_t value);
  // Around each trick completion: the card points before it, then the trick counted for its winner.
  void NoteTrickStatisticsStart();
  void CountTrickInStatistics(std::int16_t winner);
  // At each trick start: the trick played by the computer in every seat, counted as what the computer would
  // have achieved in the human's place; everything is put back afterwards.
  void ReplayTrickForStatistics();

  // ---- Claims, hint, suggestion (skat_claims.cpp).
  bool CanSeatClaimRemainingTricks(std::int16_t seat, bool flag);
  void SuggestDeclaration(std::int16_t& card1, std::int16_t& card2, std::int16_t& word);

  // ---- Hand arrangement for display (skat_hand_order.cpp).
  void ArrangeHandBySortOptions(std::int16_t seat);
  void ArrangeHandPlain(std::int16_t seat);

  // ---- Look-aheads of the claim test (skat_play_out.cpp).
  bool AreRemainingTricksCertain(std::int16_t& count);
  bool DeclarerTakesCurrentNullTrick(bool& failed);
  bool PlayOutCurrentTrick(SkatGameRecord& gameRecord);
  bool PlayOutRemainingTricks(SkatGameRecord& gameRecord);

  // ---- Fields.
  // (the table's state of the deal and the game is in SkatTableState)
  void* scoreList = nullptr;
  SkatGameRecord* record = nullptr;
  SkatEngine* engine = nullptr;
  SkatEngine* v4Engine = nullptr;  // the builds' engines, read from their facades at the first start
  SkatV4Facade* v4Facade = nullptr;
  SkatEngine* bEngine = nullptr;
  SkatEngineBFacade* bFacade = nullptr;
  std::int32_t buildMisses = 0;  // build cards that were missing, not held or illegal (counted for the bench)
  std::uint8_t computerSeat[3] = {0, 1, 1};
  std::uint8_t playerCode[3] = {};
  std::uint8_t growScoreList = 0;
  std::int16_t lastRecordedValue = 0;
  std::uint8_t endedEarly = 0;
  std::uint8_t gaveUp = 0;
  std::uint8_t statisticsOn = 0;
  std::uint8_t gameScored = 0;  // the game of this deal went to the scoring
  // The last card hint and the position it was worked out for: with Shift held the same hint is shown
  // again while seat 0's hand and the trick stand as they were.
  struct HintCache {
    std::int16_t card = -1;
    bool claim = false;
    std::uint8_t trickNumber = 0;
    std::uint8_t leader = 0;
    std::uint8_t trick[3] = {};
    std::uint8_t hand[12] = {};  // seat 0's cards then
  } hintCache;
  // The trump game's result as scored; the record keeps its value only as a bid byte, which cannot hold
  // every value.
  SkatTrumpResult trumpResult;
  std::int32_t scoreEntryOfGame = -1;  // this game's score-list entry, -1 when it could not be stored
  std::int16_t trickPointsBefore = 0;  // the card points taken before the trick being completed

 protected:
  // ---- Helpers shared by the topic files.
  bool IsSeat(std::int16_t seat) const { return seat >= 0 && seat < 3; }
  bool IsNullGame() const { return record != nullptr && record->gameClass == kSkatClassNull; }
  bool IsTrumpGame() const;
  bool RamschRuleOn() const;
  // The seat's ten or twelve record places into its engine hand (engine order), with its strategy word.
  void LoadHandIntoEngine(std::int16_t seat, const SkatSeatRecord& hand, bool nullOrder);
  // The working copy's hand places 2..11 sorted and its counts made again for the game in the record.
  void RecountWorkHand();
  // The game the engine chose for the seat, back into the working copy.
  void ReadContractFromEngine(std::int16_t seat, std::int32_t chosenFlags);
  // The engine contract of a working copy's game byte, Null variant and trump suit.
  static GameKindRecord ContractOf(const SkatSeatRecord& hand);
  // Books the seat's trick card into every engine that has not yet taken it; false when an engine refused
  // (the fault is reported with the tags given, unless they are empty).
  bool BookCardIntoEngines(std::int16_t seat, const char* engineTag, const char* buildTag);
  // After a card left a working copy: an As, 10 or Bube not yet counted out of it is counted out.
  void CorrectCountsForCard(SkatSeatRecord& copy, const SkatSeatRecord& stored, std::uint8_t card);
  // A card (display order) that seat `seat` may play now by the rules.
  bool IsLegalForSeat(std::int16_t seat, std::uint8_t displayCard);
  // Books a card (display order) that a human or a peer played for a seat; false when refused.
  bool BookSeatCard(std::int16_t seat, std::uint8_t displayCard, const char* engineTag);
  void PlaySimpleCard(std::int16_t seat, bool isDeclarer);
  // A seat may place a card now: a game in play and no card of the seat in the trick yet.
  bool MayPlaceCard(std::int16_t seat) const;
  // The working copy a computer player played from goes back to the seat, its card into every engine.
  void FinishComputerCard(std::int16_t seat, SkatSeatRecord& copy, const char* engineTag, const char* buildTag);
  void RotateRecordBack();
  void RotateRecordForward();

 private:
  bool BuildsTakeCard(std::int16_t engineCard, std::int16_t seat);
  // Everything a look-ahead changes, saved before it plays and put back afterwards.
  struct LookAheadState;
  bool BeginLookAhead(LookAheadState& state, bool keepCodes);
  void EndLookAhead(LookAheadState& state);
  // Plays the empty places of the trick from the seat after the leader; false when a seat placed no card.
  bool FillTrick(std::int16_t from);

  // What the simple player's claim test plays out on while this table's computer seats choose.
  SkatTablePlayOut playOut{*this};
  // Set while a defender's player chooses on the record turned back one seat: a look-ahead that player
  // asks for plays on the record as the table numbers it.
  bool recordTurnedBack = false;
};

// The simple hand evaluation and declaration (skat_simple_evaluation.cpp), for seats with codes below 14
// and the human's suggestions.
void EvaluateSkatHandSimple(SkatTableController& controller, SkatGameRecord& record, bool ramschRule,
                            std::int16_t code, std::int16_t seat);
void DeclareSkatGameSimple(SkatTableController& controller, SkatGameRecord& record, bool ramschRule,
                           std::int16_t code, std::int16_t seat);
