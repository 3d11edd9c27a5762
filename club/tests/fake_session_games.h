// The games' side of the session for its tests: tables that keep a score list of their own small layout
// (games, then four point sums and four rating sums, 32-bit each) and simulate games by seeded chance.
#pragma once

#include "club/session_table.h"

constexpr std::size_t kFakeScoreListSize = 36;

class FakeSessionTable : public SessionTable {
 public:
  ~FakeSessionTable() override;
  TableController* Controller() override { return nullptr; }
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override {}
  void SetComputerSeats(const std::uint8_t (&)[4]) override {}
  void NewDeal() override { ++deals; }
  std::int16_t Dealer() override { return 0; }
  void Deal(std::uint8_t (&deck)[32]) override {}
  void SeatCards(std::int16_t, std::uint8_t (&cards)[12]) override {}
  void* ScoreList() override { return list_; }
  void SetScoreList(void* list) override;
  void NewScoreList() override;
  std::int32_t ScoreListGames() override;
  std::int16_t BidValue(std::int16_t) override { return 0; }
  void SetBidValue(std::int16_t, std::int16_t) override {}
  std::int16_t CurrentBid() override { return 17; }
  void SetCurrentBid(std::int16_t) override {}
  std::int16_t NextBidValue(std::int16_t) override { return 0; }
  bool IsLadderValueAbove(std::int16_t) override { return false; }
  void BeginGameRecord(std::int16_t, bool) override {}
  bool GameRecordBegun() override { return false; }
  std::int16_t Declarer() override { return 0; }
  bool Declare(std::int16_t, std::int16_t, std::int16_t) override { return false; }
  bool TakesDeclaration(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override { return false; }
  std::int16_t DeclarationWord() override { return 0; }
  bool IsHandGame() override { return false; }
  void SkatCards(std::int16_t& a, std::int16_t& b) override { a = b = 0; }
  void LaidAwayCards(std::int16_t& a, std::int16_t& b) override { a = b = 0; }
  void AllPassed() override {}
  void StartTrick() override {}
  std::int16_t Leader() override { return 0; }
  std::int16_t TrickCard(std::int16_t) override { return 0; }
  std::int16_t PlayComputerSeat(std::int16_t) override { return 0; }
  bool MayPlayCard(std::int16_t, std::int16_t) override { return false; }
  bool PlaySeatCard(std::int16_t, std::int16_t) override { return false; }
  std::int16_t CompleteTrick() override { return 0; }
  bool IsGameDecided() override { return false; }
  bool GameScored() override { return false; }
  void ScoreGame(bool) override {}
  bool LastGameResult(SessionGameResult&) override { return false; }
  bool EndGameByClaim(std::int16_t) override { return false; }
  bool EndGameEarly(std::int16_t) override { return false; }
  void AnswerClaim(bool, std::int16_t) override {}
  void SayKontraOrRe(std::int16_t) override {}
  // Each game books a seeded value to a seeded seat, and its rating with a bonus.
  void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) override;

  int deals = 0;

 private:
  void* list_ = nullptr;
};

class FakeSessionGames : public SessionGames {
 public:
  std::unique_ptr<SessionTable> MakeTable(std::int32_t, SessionState*) override {
    ++tablesMade;
    return std::make_unique<FakeSessionTable>();
  }
  bool ReadScoreSums(std::int32_t, const std::uint8_t* list, std::size_t size, ScoreSums& sums) override;
  std::vector<std::uint8_t> SumsOnlyList(std::int32_t, const ScoreSums& sums) override;
  int tablesMade = 0;
};

// Writes a list of the fake layout.
void WriteFakeScoreList(std::uint8_t* list, const ScoreSums& sums);
