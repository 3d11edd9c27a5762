// The two further Skat engine builds as the Skat table reaches them: each through a facade that makes its
// engine on first use and deletes it with itself. Cards are in the engine order; player codes are the
// table's codes mapped for the builds (SkatTableController::MapCodeForBuilds).
//
// A facade keeps its engine in step with the table (the deal, the bids, the contract, every card) and, for
// the seats its build plays, asks the engine for games and cards. The engine takes the table's steps when
// it is next needed (a choice, a game value, a look at it, a snapshot it must keep): a build that plays no
// seat costs the table no more than noting them. A card is refused as the engine would refuse it: one the
// seat does not hold, or another than the one already in the seat's trick place. The V4 build's facade is in
// skat_v4_facade.h, build B's in skat_b_facade.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"
#include "players/skat/skat_engine_file.h"

class SessionState;
class SkatEngine;
struct DokoSettings;
struct SkatGameRecord;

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
  // The game flags chosen for the seat's hand (0 none); the contract goes into `contract`. `bidCheck`: the
  // seat declares for the bid it holds (the bidding's evaluation passes false).
  virtual std::uint8_t ChooseGame(GameKindRecord& contract, bool ramschOn, std::int16_t code, std::int16_t seat,
                                  std::int16_t leader, bool& lowBid, std::int16_t minimumValue, bool bidCheck);
  virtual void SetBid(std::int16_t bid);
  virtual void SetContract(std::int32_t trumpSuit, std::int32_t kind, std::int16_t seat);
  virtual void StartPlay(const GameKindRecord& contract, std::int16_t declarer, std::int16_t declarerPoints,
                         std::int16_t skatCard1, std::int16_t skatCard2);
  virtual void NewTrick(std::int16_t leader);
  virtual void EndTrick();
  // Books a card played by any seat; false when the engine cannot take it (a card not held, or another
  // card than the one the engine already has in the seat's trick place).
  virtual bool CardPlayed(std::int16_t card, std::int16_t seat);
  // Null is the simple player's game: the card goes into the record, the engine gives none (-1).
  virtual std::int16_t ChooseCardNull(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim,
                                      SkatGameRecord& record);
  // The card chosen for the seat (engine order), 0 none.
  virtual std::int16_t ChooseCardSuit(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  virtual std::int16_t ChooseCardGrand(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  virtual std::int16_t ChooseCardRamsch(std::int16_t code, std::int16_t seat, bool isDeclarer, bool& claim);
  // A snapshot of the engine (made when missing) in the handle's block: a block of this facade's that the
  // handle still holds is taken over, else one is made. `size`: the bytes of the build's snapshot as a game
  // file keeps it (SnapshotShape). False when memory runs out (the handle then stays as it was).
  virtual bool SaveSnapshot(void*& handle, std::int32_t& size, const SessionState* session,
                            const DokoSettings* settings);
  // Puts the engine back from the snapshot and frees it.
  virtual void RestoreSnapshot(void*& handle);
  // Frees a snapshot that is not needed after all.
  virtual void DropSnapshot(void*& handle);
  // The engine's snapshot as a game file keeps it: one block of the build's shape, made when the place
  // holds none or a block of another size; the engine is made first when missing. False when the engine or
  // the block cannot be had (the place then holds none).
  bool SaveSnapshotImage(void*& block, std::int32_t& size, const SkatSnapshotShape& shape,
                         const SessionState* session, const DokoSettings* settings);
  // The engine put back from such a block (made first when missing); what the facade knew of the table is
  // then what the engine holds. A block of another size changes nothing. The block is freed.
  void RestoreSnapshotImage(void*& block, const SkatSnapshotShape& shape, const SessionState* session,
                            const DokoSettings* settings);

  // Whether the build chooses games and cards of its own; false until it is built (the table lets its main
  // engine play the build's seats meanwhile).
  virtual bool ChoosesForSeats() const { return false; }
  // The layout of the build's snapshot in a game file (build B's, which covers the main engine's fields).
  virtual const SkatSnapshotShape& SnapshotShape() const { return kSkatBSnapshot; }

  // The engine, up to date with every step of the table; none before the first use or when it could not be
  // made.
  SkatEngine* Engine();

 protected:
  // A new engine of the facade's build, or none when the memory runs out.
  virtual SkatEngine* CreateEngine();
  // The build's card choice for the seat, once its turn has begun.
  virtual void ChooseAndPlayCard(std::int16_t seat, bool& claim);
  // The engine, made (and bound) when missing; none when it cannot be made.
  SkatEngine* MadeEngine(const SessionState* session, const DokoSettings* settings);
  std::int16_t ChooseCard(std::int16_t code, std::int16_t seat, bool& claim);

 private:
  // A step of the table that the engine takes when it is next needed.
  struct Step {
    enum Kind : std::uint8_t { kHand, kLeader, kBid, kContract, kStartPlay, kNewTrick, kEndTrick, kCard };
    Kind kind = kHand;
    std::int16_t a = 0, b = 0, c = 0, d = 0, e = 0;
    std::int32_t trumpSuit = 0, flags = 0;
    std::uint8_t cards[12] = {};
  };
  struct Snapshot;

  // The steps not taken yet go into the engine, in order.
  void Sync();
  // The engine is about to change: every open snapshot that holds no copy of it yet takes one now.
  void BeforeEngineChanges();
  void Note(const Step& step);
  void TakeStep(const Step& step);
  // The open snapshot the handle holds, none when it holds no snapshot of this facade's.
  Snapshot* OpenSnapshotAt(void* handle) const;
  // Frees a snapshot that is no longer open, with its copy of the engine.
  static void FreeSnapshot(Snapshot* snapshot);

  SkatEngine* engine = nullptr;
  bool creationFailed = false;  // the memory alert was shown: no further attempt
  std::vector<Step> steps;      // this game's steps; the engine has taken the first `taken`
  std::size_t taken = 0;
  // What the table told of the hands (a bit per engine card) and of the trick places.
  std::uint32_t held[3] = {};
  std::int16_t inTrick[3] = {};
  std::vector<Snapshot*> openSnapshots;
};

// The two program-wide snapshot places of a look-ahead (V4, then B); the game file embeds the B snapshot.
extern void* SkatV4SnapshotHandle;
extern void* SkatEngineBSnapshotHandle;
