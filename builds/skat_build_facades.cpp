/*
 * Keeps a build's Skat engine in step with the table through a log. Table events are noted as
 * steps, and Sync replays the waiting ones only when the engine is needed for a choice, a snapshot
 * image or a caller. Meanwhile held and inTrick mirror hands and trick, so that CardPlayed can
 * answer without a replay. A snapshot records only positions in the log and this mirror;
 * BeforeEngineChanges adds a copy of the engine just before it first changes.
 */
#include "builds/skat_build_facades.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "frame/blocks.h"
#include "frame/session_state.h"
#include "frame/strings.h"
#include "players/simple/simple_skat_player.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_state.h"

void* SkatV4SnapshotHandle = nullptr;
void* SkatEngineBSnapshotHandle = nullptr;

namespace {

bool IsSkatTableSeat(std::int16_t seat) { return seat >= 0 && seat < 3; }
// Card 1 is bit 0 and card 5 is bit 4. Anything that is not a card gives 0, so empty hand places
// add nothing to a mask.
std::uint32_t CardBit(std::int16_t card) { return IsCard(card) ? std::uint32_t{1} << (card - 1) : 0; }

// "Für diese Aktion ist nicht genügend Speicher frei."
constexpr int kMemoryTextList = 1501;
constexpr int kMemoryTextIndex = 270;

}  // namespace

// A snapshot: the table's steps as far as they were noted and taken, what the facade knew of the hands and
// the trick, and a copy of the engine once the engine changed after it was made (none while it did not).
struct SkatBuildFacade::Snapshot {
  // Both are lengths, not copies: how many steps the log held, and how many of them the engine had
  // taken.
  std::size_t steps = 0;
  std::size_t taken = 0;
  std::uint32_t held[3] = {};
  std::int16_t inTrick[3] = {};
  // Null means that the engine still stands as it did at the save, unless copyFailed is set.
  SkatEngineState* engine = nullptr;
  bool copyFailed = false;
};

SkatBuildFacade::~SkatBuildFacade() { delete engine; }

// Open snapshots are secured here as well as in Sync, because Sync returns early when no step is
// waiting. The result is null when there is no engine.
SkatEngine* SkatBuildFacade::Engine() {
  Sync();
  // The caller may change it.
  BeforeEngineChanges();
  return engine;
}

// A snapshot is copied for the first change only; one that has its copy is passed over. A failed
// copy is remembered and not tried again, because a later one would hold the changed state.
void SkatBuildFacade::BeforeEngineChanges() {
  if (engine == nullptr) return;
  for (Snapshot* snapshot : openSnapshots) {
    if (snapshot->engine != nullptr || snapshot->copyFailed) continue;
    snapshot->engine = SaveSkatEngineState(*engine);
    snapshot->copyFailed = snapshot->engine == nullptr;
  }
}

void SkatBuildFacade::Sync() {
  if (engine == nullptr || taken == steps.size()) return;
  BeforeEngineChanges();
  while (taken < steps.size()) TakeStep(steps[taken++]);
}

// Without an engine nothing is logged, so StartGame has to make it before the hands and cards of a
// game arrive.
void SkatBuildFacade::Note(const Step& step) {
  if (engine != nullptr) steps.push_back(step);
}

// The fields a to d depend on the kind: for a hand, a is the seat and b the player code; for a
// card, a is the card and b the seat.
void SkatBuildFacade::TakeStep(const Step& step) {
  switch (step.kind) {
    case Step::kHand: {
      EngineSeatBlock& block = engine->image.seats[step.a];
      std::memcpy(block.hand, step.cards, kHandPlaces);
      block.row[kRowStrength] = step.b;
      engine->ComputeRankMasks(block);
      break;
    }
    case Step::kLeader: engine->image.trickLeader = step.a; break;
    case Step::kBid: engine->skat.currentBid = step.a; break;
    case Step::kContract: {
      EngineSeatBlock& block = engine->image.seats[step.a];
      // The kind goes into the block first, then the hand is sorted and counted for the same trump
      // suit and flags.
      block.SetKind(GameKindRecord{step.trumpSuit, step.flags});
      engine->SortAndCountHand(block, kHandPlaces, step.trumpSuit, step.flags, step.a);
      break;
    }
    case Step::kStartPlay: {
      engine->image.play.trickNumber = 1;
      engine->skat.skatPoints = step.b;
      // The leader is kept across BeginSkatGame, so that the one the table named still leads
      // whatever that call does to the field.
      const std::int16_t leader = engine->image.trickLeader;
      engine->BeginSkatGame(GameKindRecord{step.trumpSuit, step.flags}, step.a, step.c, step.d);
      engine->image.trickLeader = leader;
      break;
    }
    case Step::kNewTrick:
      for (std::int16_t s = 0; s < 3; ++s) engine->image.play.trickCards[s] = kNoCard;
      engine->image.trickLeader = step.a;
      break;
    case Step::kEndTrick: {
      bool ignored = false;
      engine->CompleteTrick(ignored);
      break;
    }
    // Each logged card is booked as a human's card, whoever played it. Cards the engine chose
    // itself never come here, because ChooseCard logs no step for them.
    case Step::kCard:
      engine->BeginSeatTurn(step.b);
      engine->trialMode = 0;
      engine->PlayCard(step.b, step.a, kReasonHumanCard);
      break;
  }
}

SkatEngine* SkatBuildFacade::CreateEngine() { return new (std::nothrow) SkatEngine; }

// The member is set only after both bindings, so a half-initialised engine is never used. A
// failure is final for this facade: creationFailed stops further attempts, and the alert is not
// repeated for each call.
SkatEngine* SkatBuildFacade::MadeEngine(const SessionState* session, const DokoSettings* settings) {
  if (engine != nullptr || creationFailed) return engine;
  SkatEngine* made = CreateEngine();
  // The settings binding initialises the engine (its move logs are memory blocks).
  if (made != nullptr && made->BindSettings(session)) {
    made->BindRules(DokoRulesView(const_cast<DokoSettings*>(settings)));
    engine = made;
    return engine;
  }
  delete made;
  creationFailed = true;
  ShowStopAlert(kMemoryTextList, kMemoryTextIndex);
  return nullptr;
}

// Steps of the previous game still waiting are dropped, not replayed, since NewGame starts the
// engine afresh. Open snapshots are secured before that. The masks start empty, so CardPlayed
// refuses a seat's cards until SetHand has run.
void SkatBuildFacade::StartGame(const std::uint8_t* computerSeat, const SessionState* session,
                                const DokoSettings* settings) {
  SkatEngine* e = MadeEngine(session, settings);
  if (e == nullptr) return;
  BeforeEngineChanges();
  steps.clear();
  taken = 0;
  for (std::int16_t s = 0; s < 3; ++s) {
    held[s] = 0;
    inTrick[s] = kNoCard;
  }
  e->NewGame(false);
  e->sauAnnouncer = e->supersauAnnouncer = -1;
  for (std::int16_t s = 0; s < 3; ++s) {
    const std::int16_t flag = computerSeat != nullptr ? computerSeat[s] : 0;
    e->image.seats[s].row[kRowComputerPlayed] = flag;
    e->image.seats[s].row[kRowUsesConventions] = flag;
  }
}

// The step keeps its own copy of the cards, because the engine may take it much later. The mask is
// rebuilt at once, so cards can be checked before that.
void SkatBuildFacade::SetHand(std::int16_t code, std::int16_t seat, const std::uint8_t* cards) {
  if (engine == nullptr || !IsSkatTableSeat(seat) || cards == nullptr) return;
  Step step{Step::kHand, seat, code};
  std::memcpy(step.cards, cards, kHandPlaces);
  Note(step);
  held[seat] = 0;
  for (int p = 0; p < kHandPlaces; ++p) held[seat] |= CardBit(cards[p]);
}

void SkatBuildFacade::SetLeader(std::int16_t seat) { Note(Step{Step::kLeader, seat}); }

// Waiting steps are taken first, so that the engine bids on the current hands. The contract is
// read from the seat's block after the choice. Without an engine, or for a seat outside 0 to 2,
// the answer is 0 with an empty contract.
std::uint8_t SkatBuildFacade::ChooseGame(GameKindRecord& contract, bool ramschOn, std::int16_t, std::int16_t seat,
                                         std::int16_t leader, bool& lowBid, std::int16_t minimumValue, bool bidCheck) {
  contract = GameKindRecord{};
  lowBid = false;
  Sync();
  if (engine == nullptr || !IsSkatTableSeat(seat)) return 0;
  BeforeEngineChanges();
  EngineSeatBlock& block = engine->image.seats[seat];
  engine->ComputeRankMasks(block);
  engine->image.trickLeader = leader;
  std::int16_t minimumOnly = 0;
  const std::int16_t chosen =
      engine->ChooseGame(seat, block, false, bidCheck, ramschOn, minimumOnly, minimumValue, true);
  lowBid = minimumOnly != 0;
  contract = block.Kind();
  // Only the low byte is returned: 3 stays 3, while -1 would come back as 255.
  return static_cast<std::uint8_t>(chosen & 0xFF);
}

void SkatBuildFacade::SetBid(std::int16_t bid) { Note(Step{Step::kBid, bid}); }

// The seat is checked when noted, because TakeStep later uses it as an index without a test.
void SkatBuildFacade::SetContract(std::int32_t trumpSuit, std::int32_t kind, std::int16_t seat) {
  if (!IsSkatTableSeat(seat)) return;
  Step step{Step::kContract, seat};
  step.trumpSuit = trumpSuit;
  step.flags = kind;
  Note(step);
}

void SkatBuildFacade::StartPlay(const GameKindRecord& contract, std::int16_t declarer, std::int16_t declarerPoints,
                                std::int16_t skatCard1, std::int16_t skatCard2) {
  Step step{Step::kStartPlay, declarer, declarerPoints, skatCard1, skatCard2};
  step.trumpSuit = contract.trumpSuit;
  step.flags = contract.flags;
  Note(step);
}

// The mirror is cleared now and the engine's own places when the step is taken; otherwise the next
// card of each seat would be refused.
void SkatBuildFacade::NewTrick(std::int16_t leader) {
  if (engine == nullptr) return;
  Note(Step{Step::kNewTrick, leader});
  for (std::int16_t& card : inTrick) card = kNoCard;
}

void SkatBuildFacade::EndTrick() { Note(Step{Step::kEndTrick}); }

// Without an engine there is nothing to be out of step with, so the answer is true. Otherwise the
// first report of a card notes a step, clears its bit and fills the trick place; a repeated report
// in the same trick returns true and notes nothing more.
bool SkatBuildFacade::CardPlayed(std::int16_t card, std::int16_t seat) {
  if (engine == nullptr) return true;
  if (!IsSkatTableSeat(seat) || !IsCard(card)) return false;
  // The card the engine itself played when it chose: taken already; any other card is out of step.
  if (inTrick[seat] != kNoCard) return inTrick[seat] == card;
  if ((held[seat] & CardBit(card)) == 0) return false;
  Note(Step{Step::kCard, card, seat});
  held[seat] &= ~CardBit(card);
  inTrick[seat] = card;
  return true;
}

// Null is not put to the engine: the simple player's functions work on the record, and -1 is
// returned in place of a card.
std::int16_t SkatBuildFacade::ChooseCardNull(std::int16_t, std::int16_t, bool isDeclarer, bool& claim,
                                             SkatGameRecord& record) {
  claim = false;
  if (isDeclarer) {
    ChooseSimpleDeclarerNullCard(record);
  } else {
    ChooseSimpleDefenderNullCard(record);
  }
  return -1;
}

// Does not test the engine; ChooseCard has done so and has secured the open snapshots before
// calling.
void SkatBuildFacade::ChooseAndPlayCard(std::int16_t seat, bool& claim) { engine->ChooseAndPlayCard(seat, claim); }

// The engine chooses and plays in one go, so the card is read back from its trick place. No step
// is noted, as replaying it would play the card twice; only the mirror is updated, which lets the
// table's following CardPlayed succeed. The answer is 0 without an engine.
std::int16_t SkatBuildFacade::ChooseCard(std::int16_t code, std::int16_t seat, bool& claim) {
  claim = false;
  Sync();
  if (engine == nullptr || !IsSkatTableSeat(seat)) return 0;
  BeforeEngineChanges();
  engine->image.seats[seat].row[kRowStrength] = code;
  engine->BeginSeatTurn(seat);
  ChooseAndPlayCard(seat, claim);
  const std::int16_t card = engine->image.play.trickCards[seat];
  // The engine has played it: the table books it as the card already in the seat's place.
  if (IsCard(card)) {
    held[seat] &= ~CardBit(card);
    inTrick[seat] = card;
  }
  return card;
}

// This and the two methods below differ only in name: the engine already knows the kind of game
// from the contract and start steps, and the unnamed flag is not used.
std::int16_t SkatBuildFacade::ChooseCardSuit(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

std::int16_t SkatBuildFacade::ChooseCardGrand(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

std::int16_t SkatBuildFacade::ChooseCardRamsch(std::int16_t code, std::int16_t seat, bool, bool& claim) {
  return ChooseCard(code, seat, claim);
}

// The handle is only compared with the open snapshots and never followed, so an empty handle or
// one this facade does not hold open gives null.
SkatBuildFacade::Snapshot* SkatBuildFacade::OpenSnapshotAt(void* handle) const {
  for (Snapshot* snapshot : openSnapshots)
    if (snapshot == handle) return snapshot;
  return nullptr;
}

// The snapshot was built with placement new in a fixed block, so its destructor is called by hand
// before the block goes. The engine copy is freed first, while its pointer can still be read.
void SkatBuildFacade::FreeSnapshot(Snapshot* snapshot) {
  if (snapshot->engine != nullptr) FreeFixedBlock(snapshot->engine);
  snapshot->~Snapshot();
  FreeFixedBlock(snapshot);
}

// Saving into an open handle reuses its snapshot. The engine is not copied here, and size is the
// length of the build's snapshot image, not of the block behind the handle.
bool SkatBuildFacade::SaveSnapshot(void*& handle, std::int32_t& size, const SessionState* session,
                                   const DokoSettings* settings) {
  if (MadeEngine(session, settings) == nullptr) return false;
  size = static_cast<std::int32_t>(SkatSnapshotSize(SnapshotShape()));
  Snapshot* snapshot = OpenSnapshotAt(handle);
  if (snapshot != nullptr) {
    // The handle's snapshot now keeps the engine as it stands: a copy it took of an earlier state goes.
    if (snapshot->engine != nullptr) FreeFixedBlock(snapshot->engine);
    snapshot->engine = nullptr;
    snapshot->copyFailed = false;
  } else {
    void* memory = AllocFixedBlock(sizeof(Snapshot));
    if (memory == nullptr) return false;
    snapshot = new (memory) Snapshot;
    openSnapshots.push_back(snapshot);
    handle = snapshot;
  }
  snapshot->steps = steps.size();
  snapshot->taken = taken;
  std::memcpy(snapshot->held, held, sizeof held);
  std::memcpy(snapshot->inTrick, inTrick, sizeof inTrick);
  return true;
}

// Suppose the save saw 10 steps with 8 taken, and 14 have been taken since. The engine copy goes
// back, taken returns to 8 and the log is cut to 10, so the last two wait for the next Sync. If
// the engine never changed, only the log and the mirror go back.
void SkatBuildFacade::RestoreSnapshot(void*& handle) {
  Snapshot* snapshot = OpenSnapshotAt(handle);
  if (snapshot == nullptr) return;
  handle = nullptr;
  std::erase(openSnapshots, snapshot);
  if (engine != nullptr && snapshot->copyFailed) {
    // The engine changed and could not be put back: it is out of step for good, and its seats play as on
    // a miss.
    delete engine;
    engine = nullptr;
    // Keeps MadeEngine from making a fresh engine that would know nothing of the running game.
    creationFailed = true;
    ShowStopAlert(kMemoryTextList, kMemoryTextIndex);
  } else if (engine != nullptr) {
    // The engine as it stood (when it changed since), and the steps as far as they were noted then.
    if (snapshot->engine != nullptr) {
      RestoreSkatEngineState(*engine, snapshot->engine);
      // The copy has been handed to the restore, so the pointer is cleared to keep FreeSnapshot
      // from freeing it.
      snapshot->engine = nullptr;
      taken = snapshot->taken;
    }
    // StartGame may have emptied the log since the save, so it is only ever shortened here, and
    // taken must not point past its end.
    steps.resize(std::min(steps.size(), snapshot->steps));
    taken = std::min(taken, steps.size());
    std::memcpy(held, snapshot->held, sizeof held);
    std::memcpy(inTrick, snapshot->inTrick, sizeof inTrick);
  }
  FreeSnapshot(snapshot);
}

// Gives up the way back: the engine, the log and the mirror stay as they are now.
void SkatBuildFacade::DropSnapshot(void*& handle) {
  Snapshot* snapshot = OpenSnapshotAt(handle);
  if (snapshot == nullptr) return;
  handle = nullptr;
  std::erase(openSnapshots, snapshot);
  FreeSnapshot(snapshot);
}

// Waiting steps are replayed first, because the image holds the engine alone and not the log.
bool SkatBuildFacade::SaveSnapshotImage(void*& block, std::int32_t& size, const SkatSnapshotShape& shape,
                                        const SessionState* session, const DokoSettings* settings) {
  const std::size_t bytes = SkatSnapshotSize(shape);
  size = static_cast<std::int32_t>(bytes);
  // A block of another size is never written into: it is given back and one of the right size made.
  if (block != nullptr && GetBlockSize(block) != bytes) {
    FreeBlock(block);
    block = nullptr;
  }
  if (MadeEngine(session, settings) == nullptr) return false;
  Sync();
  if (block == nullptr) block = AllocBlock(bytes);
  if (block == nullptr) return false;
  auto* image = static_cast<std::uint8_t*>(block);
  // Bytes the writer leaves out are then zero and not leftovers of an older image.
  std::memset(image, 0, bytes);
  WriteSkatEngineSnapshot(*engine, shape, image);
  return true;
}

void SkatBuildFacade::RestoreSnapshotImage(void*& block, const SkatSnapshotShape& shape, const SessionState* session,
                                           const DokoSettings* settings) {
  if (block == nullptr) return;
  if (GetBlockSize(block) == SkatSnapshotSize(shape) && MadeEngine(session, settings) != nullptr) {
    Sync();
    BeforeEngineChanges();
    ReadSkatEngineSnapshot(static_cast<const std::uint8_t*>(block), shape, *engine);
    // The image stands for the whole position, so the log starts empty and the mirror is rebuilt
    // from the hands and trick places just read.
    steps.clear();
    taken = 0;
    for (std::int16_t s = 0; s < 3; ++s) {
      held[s] = 0;
      for (std::uint8_t card : engine->image.seats[s].hand) held[s] |= CardBit(card);
      inTrick[s] = engine->image.play.trickCards[s];
    }
  }
  FreeBlock(block);
  block = nullptr;
}
