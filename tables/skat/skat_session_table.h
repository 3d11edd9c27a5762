// The game session's Skat table: a Skat table controller of its own, driven through the session's table
// link for the tables the session hosts and the computer-only tables it simulates.
#pragma once

#include <memory>

#include "club/session_table.h"

class SkatTableController;

class SkatSessionTable : public SessionTable {
 public:
  // False from Ready() when the controller could not be set up.
  explicit SkatSessionTable(SessionState* settings);
  ~SkatSessionTable() override;
  bool Ready() const { return ready_; }
  SkatTableController& Skat() { return *table_; }

  TableController* Controller() override;
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override;
  void SetComputerSeats(const std::uint8_t (&computer)[4]) override;
  void NewDeal() override;
  std::int16_t Dealer() override;
  void Deal(std::uint8_t (&deck)[32]) override;
  void SeatCards(std::int16_t seat, std::uint8_t (&cards)[12]) override;
  void* ScoreList() override;
  void SetScoreList(void* list) override;
  void NewScoreList() override;
  std::int32_t ScoreListGames() override;
  std::int16_t BidValue(std::int16_t seat) override;
  void SetBidValue(std::int16_t seat, std::int16_t value) override;
  std::int16_t CurrentBid() override;
  void SetCurrentBid(std::int16_t value) override;
  std::int16_t NextBidValue(std::int16_t after) override;
  bool IsLadderValueAbove(std::int16_t value) override;
  void BeginGameRecord(std::int16_t declarer, bool hand) override;
  bool GameRecordBegun() override { return begun_; }
  std::int16_t Declarer() override;
  bool Declare(std::int16_t word, std::int16_t card1, std::int16_t card2) override;
  bool TakesDeclaration(std::int16_t declarer, std::int16_t word, std::int16_t card1, std::int16_t card2) override;
  std::int16_t DeclarationWord() override;
  bool IsHandGame() override;
  void SkatCards(std::int16_t& card1, std::int16_t& card2) override;
  void LaidAwayCards(std::int16_t& card1, std::int16_t& card2) override;
  void AllPassed() override;
  void StartTrick() override;
  std::int16_t Leader() override;
  std::int16_t TrickCard(std::int16_t seat) override;
  std::int16_t PlayComputerSeat(std::int16_t seat) override;
  bool MayPlayCard(std::int16_t seat, std::int16_t card) override;
  bool PlaySeatCard(std::int16_t seat, std::int16_t card) override;
  std::int16_t CompleteTrick() override;
  bool IsGameDecided() override;
  bool GameScored() override;
  void ScoreGame(bool givenUp) override;
  bool LastGameResult(SessionGameResult& result) override;
  bool EndGameByClaim(std::int16_t seat) override;
  bool EndGameEarly(std::int16_t seat) override;
  void AnswerClaim(bool yes, std::int16_t seat) override;
  void SayKontraOrRe(std::int16_t seat) override;
  void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) override;

 private:
  std::unique_ptr<SkatTableController> table_;
  SessionState* settings_;
  bool ready_ = false;
  bool begun_ = false;
};

// The games' side of the game session: the tables of every game kind it hosts (Skat tables of three and the
// Doppelkopf and Schafkopf tables of four) and the layout of their score lists.
class TableSessionGames : public SessionGames {
 public:
  std::unique_ptr<SessionTable> MakeTable(std::int32_t gameKind, SessionState* settings) override;
  // The own player's tables of four are the controllers of its table views (the program binds them).
  void BindOwnTable(std::int32_t gameKind, TableController* controller);
  std::unique_ptr<SessionTable> MakeOwnTable(std::int32_t gameKind, SessionState* settings) override;
  bool ReadScoreSums(std::int32_t gameKind, const std::uint8_t* list, std::size_t size, ScoreSums& sums) override;
  std::vector<std::uint8_t> SumsOnlyList(std::int32_t gameKind, const ScoreSums& sums) override;
  bool ScoreListSound(std::int32_t gameKind, const std::uint8_t* list, std::size_t size) override;
  void TurnScoreList(std::int32_t gameKind, void* list, int turns) override;

 private:
  TableController* ownTables_[3] = {};
};
