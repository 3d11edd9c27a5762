// The V4 Doppelkopf build as the Doppelkopf table reaches it: the facade makes its engine on first use and
// deletes it with itself. Seats with a player code above 30 play with this build; the table books every
// card of the game into it as into the main engine.
//
// Until the build's own engine is built, its engine only keeps the game as the table tells it (hands, the
// parties, the cards played) and takes every card it is given; it chooses nothing. The table lets its main
// engine play those seats in the meantime, with the code MapPlayerCode gives.
#pragma once

#include <cstdint>

#include "engine/types.h"

class SessionState;
class TableController;
struct DokoSettings;

// What the build's engine knows of the running game. A plain record: its snapshot is its bytes.
struct DokoV4Engine {
  std::uint8_t hands[4][12] = {};  // engine order, as the table gave them
  std::int16_t declarer = -1;
  std::int16_t phase = 0;
  std::uint8_t trick[4] = {};      // the current trick by seat, 0 none
  std::int16_t cardsPlayed = 0;
};

class DokoV4Facade {
 public:
  DokoV4Facade() = default;
  virtual ~DokoV4Facade();
  DokoV4Facade(const DokoV4Facade&) = delete;
  DokoV4Facade& operator=(const DokoV4Facade&) = delete;

  // The table's code of a seat as the main engine plays it: 31-34 to 16-19, 36-39 to 21-24, 41-44 to
  // 26-29; other codes stay.
  static std::int16_t MapPlayerCode(std::int16_t code);
  // Whether the build chooses cards, game kinds and announcements of its own; false until it is built.
  virtual bool ChoosesForSeats() const { return false; }

  // Makes the engine when missing and starts a game.
  virtual void StartGame();
  // The seat's twelve places of the deal (engine order).
  virtual void SetHand(std::int16_t seat, const std::uint8_t* cards);
  virtual void RefreshComputerSeats();
  // The parties of the settled game: the declarer (-1 none) and the question phase it was settled in
  // (64 thrown in, 32 a poverty).
  virtual void SetUpParties(const TableController* table, std::int16_t declarer, std::int16_t phase);
  virtual void NewTrick();
  // Whether the engine would take the card for the seat (its hand holds it).
  virtual bool TakesCard(std::int16_t seat, std::int16_t card) const;
  // Books a card played by any seat; false when the engine cannot take it.
  virtual bool CardPlayed(std::int16_t seat, std::int16_t card);
  // A snapshot of the engine (made when missing) in the handle's block, allocated when the handle is
  // empty; 0 when done, the memory error when the block cannot be had.
  virtual std::int16_t SaveSnapshot(void*& handle, std::int32_t& size);
  // Puts the engine back from the snapshot; the handle stays allocated for the next save.
  virtual void RestoreSnapshot(void* handle);

  DokoV4Engine* Engine() const { return engine; }

 private:
  DokoV4Engine& MadeEngine();

  DokoV4Engine* engine = nullptr;
};
