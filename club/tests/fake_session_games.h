// The games' side of the session for its tests: tables that keep a score list of their own small layout
// (games, then four point sums and four rating sums, 32-bit each) and simulate games by seeded chance.
#pragma once

#include "club/session_table.h"

constexpr std::size_t kFakeScoreListSize = 36;

class FakeSessionTable : public SessionTable {
 public:
  ~FakeSessionTable() override;
  void NewDeal() override {
    ++deals;
    tricks = 0;
    withoutWaiting = false;
  }
  // As at a real table, a deal waits again until it is told not to.
  void PlayWithoutWaiting() override {
    withoutWaiting = true;
    ++dealsWithoutWaiting;
  }
  void SetShowTricks(bool show) override { showTricks = show; }
  void* ScoreList() override { return list_; }
  void SetScoreList(void* list) override;
  void NewScoreList() override;
  std::int32_t ScoreListGames() override;
  std::int16_t CurrentBid() override { return 17; }
  std::int16_t Dealer() override { return dealer; }
  // The scripted reservation round of a table of four.
  std::int16_t RoundState() override { return roundState; }
  std::int16_t SeatReservationAnswer(std::int16_t seat) override { return answers[seat & 3]; }
  std::int16_t SeatAnnouncementWord(std::int16_t seat) override { return words[seat & 3]; }
  std::int16_t PoorSeat() override { return poorSeat; }
  std::int16_t RoundStep(std::int16_t) override {
    ++steps;
    if (stateAfterStep != 0) roundState = stateAfterStep;
    return stepResult;
  }
  void ResolveRound() override { ++resolved; }
  // A simulated game: its tricks show the scripted cards; each game scored books 10 to the next seat.
  std::int16_t CardsPerHand() override { return cardsPerHand; }
  std::int16_t TrickNumber() override { return static_cast<std::int16_t>(tricks + 1); }
  std::int16_t TrickCard(std::int16_t seat) override { return trickCards[seat & 3]; }
  std::int16_t CompleteTrick() override {
    ++tricks;
    return 0;
  }
  void ScoreGame(bool givenUp) override;
  // A Schafkopf bidding settles into the scripted kind; a deal dealt again (0x8000 alone) answers false.
  bool ResolveBidding() override {
    ++biddingsResolved;
    return kindFlags != 0x8000;
  }
  std::int32_t GameKindFlags() override { return kindFlags; }
  // Decided once the scripted number of tricks is played (0: at the end of the hands).
  bool IsGameDecided() override { return decidedAfter > 0 && tricks >= decidedAfter; }
  void ExchangePovertyCards() override { ++exchanged; }
  bool ExchangeGameOn() override { return exchangeGame; }
  // Each game books a seeded value to a seeded seat, and its rating with a bonus.
  void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) override;

  int deals = 0;
  std::int16_t dealer = 0;
  std::int16_t roundState = 1;
  std::int16_t answers[4] = {};
  std::int16_t words[4] = {};
  std::int16_t poorSeat = -1;
  std::int16_t stepResult = 0;
  std::int16_t stateAfterStep = 0;
  bool exchangeGame = false;
  int steps = 0;
  int resolved = 0;
  int exchanged = 0;
  std::int16_t cardsPerHand = 0;
  std::int16_t trickCards[4] = {};
  int tricks = 0;
  int scored = 0;
  std::int32_t kindFlags = 0;
  int biddingsResolved = 0;
  int decidedAfter = 0;
  bool withoutWaiting = false;
  int dealsWithoutWaiting = 0;
  bool showTricks = true;

 private:
  void* list_ = nullptr;
};

class FakeSessionGames : public SessionGames {
 public:
  std::unique_ptr<SessionTable> MakeTable(std::int32_t, SessionState*) override {
    ++tablesMade;
    auto table = std::make_unique<FakeSessionTable>();
    lastTable = table.get();
    return table;
  }
  bool ReadScoreSums(std::int32_t, const std::uint8_t* list, std::size_t size, ScoreSums& sums) override;
  std::vector<std::uint8_t> SumsOnlyList(std::int32_t, const ScoreSums& sums) override;
  int tablesMade = 0;
  FakeSessionTable* lastTable = nullptr;
};

// Writes a list of the fake layout.
void WriteFakeScoreList(std::uint8_t* list, const ScoreSums& sums);
