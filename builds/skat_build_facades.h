// The two further Skat engine builds as the Skat table reaches them: each through a facade that makes its
// engine on first use and deletes it with itself. Cards are in the engine order; player codes are the
// table's codes mapped for the builds (SkatTableController::MapCodeForBuilds).
//
// Until the builds' own engines are built, a facade's engine only keeps the game as the table tells it
// (hands, leader, bid, contract, the cards played and the trick), takes every card it is given and chooses
// nothing: no game, no card, no claim.
#pragma once

#include <cstdint>

#include "engine/types.h"

class SessionState;
struct DokoSettings;
struct SkatGameRecord;

// What a build's engine knows of the running game. A plain record: its snapshot is its bytes.
struct SkatBuildEngine {
  std::uint8_t computerSeat[3] = {};
  std::int16_t playerCode[3] = {};
  std::uint8_t hands[3][12] = {};  // engine order, as the table gave them
  std::int16_t leader = 0;
  std::int16_t bid = 0;
  GameKindRecord contract[3] = {};  // per seat, as the table set it
  GameKindRecord game = {};         // the game in play
  std::int16_t declarer = -1;
  std::int16_t declarerPoints = 0;
  std::uint8_t skat[2] = {};
  std::uint8_t trick[3] = {};     // the current trick by seat, 0 none
  std::uint32_t playedCards = 0;  // bit card - 1 for every card played
  std::int16_t cardsPlayed = 0;
  std::int16_t tricksEnded = 0;
};

class SkatBuildFacade {
 public:
  SkatBuildFacade() = default;
  virtual ~SkatBuildFacade();
  SkatBuildFacade(const SkatBuildFacade&) = delete;
  SkatBuildFacade& operator=(const SkatBuildFacade&) = delete;

  // Makes the engine when missing and resets it for a new game.
  virtual void StartGame(const std::uint8_t* computerSeat, const SessionState* session, const DokoSettings* settings);
  virtual void SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards);
  virtual void SetLeader(std::int16_t seat);
  // The game flags chosen for the seat's hand (0 none); the contract goes into `contract`.
  virtual std::uint8_t ChooseGame(GameKindRecord& contract, bool ramschOn, std::int16_t code, std::int16_t seat,
                                  std::int16_t leader, bool& lowBid, std::int16_t minimumValue, bool flag);
  virtual void SetBid(std::int16_t bid);
  virtual void SetContract(std::int32_t trumpSuit, std::int32_t kind, std::int16_t seat);
  virtual void StartPlay(const GameKindRecord& contract, std::int16_t declarer, std::int16_t declarerPoints,
                         std::int16_t skatCard1, std::int16_t skatCard2);
  virtual void NewTrick(std::int16_t leader);
  virtual void EndTrick();
  // Books a card played by any seat; false when the engine cannot take it.
  virtual bool CardPlayed(std::int16_t card, std::int16_t seat);
  // The card chosen for the seat (engine order), 0 none.
  virtual std::int16_t ChooseCardNull(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim,
                                      SkatGameRecord& record);
  virtual std::int16_t ChooseCardSuit(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  virtual std::int16_t ChooseCardGrand(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  virtual std::int16_t ChooseCardRamsch(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  // A snapshot of the engine (made when missing) in a new block; false when memory runs out.
  virtual bool SaveSnapshot(void*& handle, std::int32_t& size, const SessionState* session,
                            const DokoSettings* settings);
  // Puts the engine back from the snapshot and frees it.
  virtual void RestoreSnapshot(void*& handle);

  // Whether the build chooses games and cards of its own; false until it is built (the table lets its main
  // engine play the build's seats meanwhile).
  virtual bool ChoosesForSeats() const { return false; }

  // The engine, none before the first use.
  SkatBuildEngine* Engine() const { return engine; }

 protected:
  SkatBuildEngine& MadeEngine();

 private:
  SkatBuildEngine* engine = nullptr;
};

// The V4 build: seats with player codes 34 to 43.
class SkatV4Facade : public SkatBuildFacade {};
// Build B: seats with player codes 44 to 52.
class SkatEngineBFacade : public SkatBuildFacade {};

// The two program-wide snapshot places of a look-ahead (V4, then B); the game file embeds the B snapshot.
extern void* SkatV4SnapshotHandle;
extern void* SkatEngineBSnapshotHandle;
