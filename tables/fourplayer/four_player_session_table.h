// The game session's tables of four: a Doppelkopf or Schafkopf table controller of its own, hosted for a
// pairing of a league at tables of four. The session runs the Doppelkopf reservation round through it.
#pragma once

#include <memory>

#include "club/session_table.h"

class DokoTableController;

class FourPlayerSessionTable : public SessionTable {
 public:
  // Game kind 1 Doppelkopf, 2 Schafkopf; Ready() false when the controller could not be set up.
  FourPlayerSessionTable(std::int32_t gameKind, SessionState* settings);
  ~FourPlayerSessionTable() override;
  bool Ready() const { return ready_; }

  TableController* Controller() override;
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
  // The program plays no computer-only tables of four: nothing selects a league of four in it (the benches
  // simulate them with their self-play). A call is reported as a fault and plays nothing.
  void SimulateGames(const std::int32_t (&codes)[4], std::int32_t games, std::int64_t& misses) override;

 private:
  std::unique_ptr<DokoTableController> table_;
  bool ready_ = false;
};
