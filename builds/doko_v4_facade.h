// The V4 Doppelkopf build as the Doppelkopf table reaches it: the facade makes its engine (DokoV4Engine,
// builds/v4/doko_v4_engine.h) on first use and deletes it with itself. Seats whose player code is above 30
// play with this build: their game kinds, announcements and cards come from its engine, and whatever one
// engine decides the table hands to the other, so that both follow the same game.
//
// The engine follows a game only when one of its seats plays with the build at the game's start; in a game
// without such a seat the facade notes nothing and the main engine plays every seat.
#pragma once

#include <cstdint>

#include "engine/types.h"

class EngineRoot;
class DokoV4Engine;
struct DokoSettings;
struct EngineSeatBlock;

// How the questions before the first trick ended, for the build's engine to set up the same parties.
struct DokoPartySetUp {
  std::int16_t declarer = -1;    // the seat whose game is played, -1 none
  std::int16_t outcome = 0;      // the question phase it ended in: 64 thrown in, 32 a poverty
  bool anyReservation = false;   // a seat answered with a reservation
  bool declarerIsHuman = false;
  std::int16_t poorSeat = -1;    // a poverty's seats, -1 none
  std::int16_t takerSeat = -1;
  const EngineRoot* main = nullptr;  // the main engine, whose poverty seats' blocks the build takes
};

class DokoV4Facade {
 public:
  DokoV4Facade() = default;
  virtual ~DokoV4Facade();
  DokoV4Facade(const DokoV4Facade&) = delete;
  DokoV4Facade& operator=(const DokoV4Facade&) = delete;

  // The strategy type of a seat's player code: 31-34 to 16-19, 36-39 to 21-24, 41-44 to 26-29; other codes
  // stay. The table also writes it into the main engine for its own seats.
  static std::int16_t MapPlayerCode(std::int16_t code);
  // Whether the build plays seats in the running game.
  bool ChoosesForSeats() const { return active && engine != nullptr; }

  // Makes the engine when missing (its initialisation and the rules) and starts a game: the engine follows
  // it when `plays`. The computer flags go into both computer words of every seat.
  virtual void StartGame(bool plays, const std::uint8_t* computerFlags, DokoSettings* rules);
  // The seat's twelve places (engine order) and its strategy type from the code.
  virtual void SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards);
  // Re-evaluates the hands of the build's seats (codes above 30) for the normal game, as the table does in
  // the main engine: sorted, masks and class counts, the due-solo word; the leader from the main engine.
  virtual void RefreshComputerSeats(const EngineRoot& main, const std::int16_t* codes, const std::int16_t* solosPlayed,
                                    std::int16_t soloLimit, bool due);
  // The parties of the settled game, as the table has just set them up in the main engine.
  virtual void SetUpParties(const DokoPartySetUp& setUp);
  virtual void NewTrick();
  // Whether the engine would take the card for the seat (its hand holds it, and its trick place is empty or
  // holds this card).
  virtual bool TakesCard(std::int16_t seat, std::int16_t card) const;
  // The engine's preparation step for the seat (its turn begins); every card booked runs it first.
  void PrepareSeat(std::int16_t seat);
  // Books a card played by any seat (reason 32); a card the engine already played for the seat is taken.
  virtual bool CardPlayed(std::int16_t seat, std::int16_t card);
  // The trick completed: the engine's trick hook and its observations of the trick.
  virtual void EndTrick(std::int16_t leader);
  // Records an announcement another engine made, with the conventions it noted.
  virtual void Announced(std::int16_t seat, std::int16_t level, const EngineRoot& from);
  virtual void SetAnnouncers(std::int16_t sauSeat, std::int16_t supersauSeat);
  // A snapshot of the engine (made when missing) in the handle's block, allocated when the handle is
  // empty; `size`: the bytes of the build's snapshot as a game file keeps it (4650). 0 when done, the
  // memory error when the block cannot be had. Only a Doppelkopf table (game index 1) has the build: for
  // any other game nothing is made and the handle stays as it was (-1).
  virtual std::int16_t SaveSnapshot(std::int16_t gameIndex, void*& handle, std::int32_t& size, DokoSettings* rules);
  // Puts the engine back from the snapshot and frees its block (the handle becomes empty); nothing for a
  // table of another game.
  virtual void RestoreSnapshot(std::int16_t gameIndex, void*& handle);
  // The build's snapshot as a game file keeps it (4650 bytes: the engine's 3106 and its four move logs),
  // made into a block of that size only; the engine is made first when missing. 0, or the memory error.
  std::int16_t SaveSnapshotImage(void*& block, std::int32_t& size, DokoSettings* rules);
  // The engine put back from such a block (made first when missing); `plays`: a seat of the game plays
  // with the build. A block of another size changes nothing. The block is freed.
  void RestoreSnapshotImage(void*& block, bool plays, DokoSettings* rules);

  // The engine while it follows the game, else none.
  DokoV4Engine* Engine() const { return active ? engine : nullptr; }

 private:
  DokoV4Engine* MadeEngine(DokoSettings* rules);

  DokoV4Engine* engine = nullptr;
  bool active = false;
};
