// The game session's tables of four: a Doppelkopf or Schafkopf table controller of its own, hosted for a
// pairing of a league at tables of four or played through as the simulation table of its game. The session
// runs the Doppelkopf reservation round and the simulated games through it, step by step.
#pragma once

#include <memory>

#include "club/session_table.h"

class DokoTableController;
class SchafTableController;

class FourPlayerSessionTable : public SessionTable {
 public:
  // Game kind 1 Doppelkopf, 2 Schafkopf; Ready() false when the controller could not be set up.
  FourPlayerSessionTable(std::int32_t gameKind, SessionState* settings);
  // The own player's table: the controller of its table view (not owned), which the view deals and plays.
  // The session's pairing gives its computer seats their codes; the view's series is the pairing's.
  explicit FourPlayerSessionTable(DokoTableController& ownView);
  ~FourPlayerSessionTable() override;
  bool Ready() const { return ready_; }

  TableController* Controller() override;
  bool PlaysAtOwnView() override { return ownView_; }
  void LeaveOwnView() override;
  void KeepScoreList() override;
  void SetSeatPlayer(std::int16_t code, std::int16_t seat) override;
  void SetComputerSeats(const std::uint8_t (&computer)[4]) override;
  void NewDeal() override;
  std::int16_t Dealer() override;
  void* ScoreList() override;
  void SetScoreList(void* list) override;
  void NewScoreList() override;
  std::int32_t ScoreListGames() override;
  std::int16_t RoundState() override;
  std::int16_t SeatReservationAnswer(std::int16_t seat) override;
  std::int16_t SeatAnnouncementWord(std::int16_t seat) override;
  std::int16_t PoorSeat() override;
  std::int16_t RoundStep(std::int16_t seat) override;
  void ResolveRound() override;
  void ExchangePovertyCards() override;
  bool ExchangeGameOn() override;

  // ---- The steps of a simulated game.
  void SetKeepScoreEntries(bool keep) override;
  void SetShowTricks(bool show) override;
  void PlayWithoutWaiting() override;
  std::int16_t SeatBid(std::int16_t seat) override;
  std::int16_t FindNextDeclaringSeat() override;
  bool ResolveBidding() override;
  std::int32_t GameKindFlags() override;
  std::int16_t TrickNumber() override;
  std::int16_t CardsPerHand() override;
  void BeginTrick() override;
  std::int16_t Leader() override;
  std::int16_t PlayComputerSeat(std::int16_t seat) override;
  void TakeCardFromHand(std::int16_t seat) override;
  void BookCardInEngines(std::int16_t seat) override;
  std::int16_t TrickCard(std::int16_t seat) override;
  std::int16_t CompleteTrick() override;
  bool IsGameDecided() override;
  void ScoreGame(bool givenUp) override;
  std::int64_t MissCount() override;

 private:
  // The Schafkopf questions of computer seats between the steps, as the Schafkopf table asks them: a seat
  // that must play its compulsory solo says so; every seat that plays declares its game.
  void ComputerCompulsoryAnswers();
  void ComputerDeclarations();

  // The own view's codes and names of the pairing go; the view plays on as a table of its own.
  void ReleaseView();

  std::unique_ptr<DokoTableController> owned_;
  DokoTableController* table_ = nullptr;
  SchafTableController* schaf_ = nullptr;  // the same table when it is a Schafkopf table
  bool ready_ = false;
  bool ownView_ = false;
  // After the own view was let go: the score list the pairing had there; the view is not touched again.
  bool left_ = false;
  // The pairing was booked: its list is kept as it was then.
  bool listKept_ = false;
  void* keptList_ = nullptr;
};
