// The own seat's table view as the game session tells it what happens at its hosted table. Seats are
// given relative to the own seat (0 the own seat, 1 the next, 2 the one after), as the view numbers them.
// The program binds the Skat view behind it (tables/session_view_binding.h); tests bind a spy.
#pragma once

#include <cstdint>
#include <string>

// A new deal (or the state of a table the own seat comes to), turned to the own seat.
struct SessionTableState {
  std::uint8_t deck[32] = {};  // ten places per seat from the own seat on, then the two Skat cards
  std::int16_t dealer = 0;
  std::int16_t flags = 0;  // 128 the own seat's turn, 0x40 the Hoffnungslauf runs, 0x20 a new deal
  std::int16_t bidValue = 0;
  std::int16_t cardsInHand[3] = {10, 10, 10};
  std::string names[4];  // the participants' names from the own seat on (three at a Skat table)
  std::int16_t seats = 3;
};
constexpr std::int16_t kStateTurnBit = 128;
constexpr std::int16_t kStateHoffnungslaufBit = 0x40;
constexpr std::int16_t kStateNewDealBit = 0x20;

// A scored game as the host booked it.
struct SessionGameResult {
  std::int16_t declarer = 0;
  std::int16_t value = 0;
  bool withTopJack = false;
  bool schneider = false;
  bool schwarz = false;
  std::int16_t matadors = 0;
  bool grandBase24 = false;
  std::int16_t bockGames = 0;
};

class SessionView {
 public:
  virtual ~SessionView() = default;
  // A table window is open for the view.
  virtual bool HasTableWindow() { return true; }
  virtual void ShowTableState(const SessionTableState& state) {}
  virtual void RelayedGiveUp(std::int16_t seat, std::int16_t flag) {}
  virtual void RelayedFinishGame(bool yes, std::int16_t seat) {}
  virtual void RelayedGameResult(const SessionGameResult& result) {}
  virtual void RelayedPairingEnd() {}
  virtual void RelayedTrickLead(std::int16_t seat) {}
  virtual void RelayedDeclaration(std::int16_t seat, std::int16_t word, std::int16_t card1, std::int16_t card2) {}
  virtual void RelayedCard(std::int16_t seat, std::int16_t card) {}
  virtual void RelayedContinue() {}
  virtual void RelayedBid(std::int16_t seat, std::int16_t value) {}
  virtual void RelayedHoldOrPass(std::int16_t seat, bool pass) {}
  virtual void RelayedKontra(std::int16_t seat) {}
  // A seat's decision in the reservation round of a table of four (code and round state).
  virtual void ShowSeatDecision(std::int16_t seat, std::int16_t code, std::int16_t state) {}
  // The own player's final place (0 the first: at the cup's final table, or in the league's standings; 255
  // or -1 when it is not among them), for the statistics and the view's result mark.
  virtual void CountFinalPlace(std::int16_t place, bool cup) {}
  // The final ranking of the cup (kind 8) and the league's best three (kind 2).
  virtual void ShowFinalRanking(const std::int16_t (&places)[3], const std::string (&names)[3], int kind) {}
  virtual void ShowEndDialog(const std::string (&names)[3], int kind) {}
  // The own player leaves the table: the table window closes.
  virtual void CloseTableWindow() {}
  // A seat's name as the view shows it.
  virtual std::string SeatName(std::int16_t seat) { return {}; }
};
