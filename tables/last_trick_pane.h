// "Letzter Stich": the cards of the last completed trick with the seat names, each seat's place in the
// trick (1. for the leader) and the winner's name underlined. Skat reads the cards the controller kept
// when the trick was completed; the four-player games read them from the engine's trick history.
#pragma once

#include <cstdint>
#include <string>

#include "tables/pane_base.h"

class SkatTableController;

class LastTrickPane : public PaneBase {
 public:
  // The cards by seat (natural order, 0 none).
  virtual void GetTrickCards(std::int16_t (&cards)[4]) = 0;
  // The seats from left to right.
  virtual void GetSeatOrder(std::int16_t (&seats)[4]) = 0;
  virtual std::int16_t GetSeatCount() = 0;
  virtual std::int16_t GetTrickLeader() = 0;
  virtual std::int16_t GetTrickWinner() = 0;
  // The seat's place in the trick ("1." for the leader).
  virtual std::string PositionMark(std::int16_t seat, std::int16_t leader) = 0;

  void GetTableRect(RectRecord& rect) override;
  void Paint(const RectRecord& rect) override;

 protected:
  RectRecord NormalCardBounds();
  RectRecord ReducedCardBounds();
};

class SkatLastTrickPane : public LastTrickPane {
 public:
  void GetTrickCards(std::int16_t (&cards)[4]) override;
  void GetSeatOrder(std::int16_t (&seats)[4]) override;
  std::int16_t GetSeatCount() override { return 3; }
  std::int16_t GetTrickLeader() override;
  std::int16_t GetTrickWinner() override;
  std::string PositionMark(std::int16_t seat, std::int16_t leader) override;

 private:
  SkatTableController* Skat();
};

class FourPlayerLastTrickBase : public LastTrickPane {
 public:
  void GetTrickCards(std::int16_t (&cards)[4]) override;
  void GetSeatOrder(std::int16_t (&seats)[4]) override;
  std::int16_t GetSeatCount() override { return 4; }
  std::int16_t GetTrickLeader() override;
  std::int16_t GetTrickWinner() override;
  std::string PositionMark(std::int16_t seat, std::int16_t leader) override;
};

class FourPlayerLastTrickPane : public FourPlayerLastTrickBase {};

// The text of a seat's name at the table.
std::string SeatNameOf(TableController* controller, std::int16_t seat);
