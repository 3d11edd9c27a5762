// The look-aheads on the real game: the hint for the human and the statistics play-out of a trick. Both
// let the computer play on the table's own engine and put everything back afterwards.
#include <cstring>
#include <new>

#include "builds/doko_v4_facade.h"
#include "builds/v4/doko_v4_engine.h"
#include "engine/engine_state.h"
#include "engine/four_player_engine.h"
#include "frame/blocks.h"
#include "frame/controls_input.h"
#include "games/doko/doko_table_controller.h"

namespace {

// The convention of a silent Kontra request: the seat to move waits before its card.
constexpr std::int16_t kSilentKontraRequest = 3;

// What the table itself keeps of a game that a look-ahead may change.
struct TableState {
  std::uint8_t computerFlags[kFourSeats];
  std::int16_t solosPlayed[kFourSeats];
  // Seat 0's places, which are the first kPlacesPerSeat bytes of the deck.
  std::uint8_t seatZeroPlaces[kPlacesPerSeat];
  std::int16_t sauSeat;
  std::int16_t supersauSeat;
  std::int16_t announcementPause;
  std::int64_t misses;
};

}  // namespace

// Returns a copy of the engine's state, or null without an engine or memory. The caller hands the
// block to RestoreEngineState exactly once, which also frees it.
void* DokoTableController::SaveEngineState() {
  if (engine == nullptr) return nullptr;
  void* block = AllocBlock(sizeof(EngineState));
  if (block == nullptr) return nullptr;
  // FreeBlock later releases the memory without running a destructor, so EngineState must not come
  // to own anything that needs one.
  auto* state = new (block) EngineState;
  CaptureEngineState(*engine, *state);
  return state;
}

void DokoTableController::RestoreEngineState(void* block) {
  if (block == nullptr) return;
  // The block is freed below even when there is no engine to put it back into.
  if (engine != nullptr) PutBackEngineState(*static_cast<const EngineState*>(block), *engine);
  FreeBlock(block);
}

std::int16_t DokoTableController::SuggestCard(std::int16_t& level, bool& announced, bool& changed, bool& style,
                                              bool& claim) {
  std::int16_t code = 0;
  const std::int16_t card = SuggestCard(level, announced, changed, code, claim);
  // This overload reduces the style code to whether there is one at all.
  style = code != 0;
  return card;
}

// Finds the hint by letting the computer play seat 0 on the real engine, reading the card and the
// announcements it left, and then putting the saved state back. Returns 0 without an engine or
// when a state cannot be saved.
std::int16_t DokoTableController::SuggestCard(std::int16_t& level, bool& announced, bool& changed,
                                              std::int16_t& style, bool& claim) {
  // The results are cleared before the first return, so a caller finds level -1, meaning no
  // announcement, on the early ways out too.
  level = -1;
  style = 0;
  announced = changed = claim = false;
  if (engine == nullptr) return 0;
  const std::int16_t trick = engine->image.play.trickNumber;
  // With Shift held in the same trick the remembered card is given again without a new look-ahead;
  // the announcement results stay cleared.
  if (ShiftHeld && hintTrick == trick && hintCard != 0) return hintCard;

  void* saved = SaveEngineState();
  if (saved == nullptr) return 0;
  void* alternativeSaved = nullptr;
  std::int32_t alternativeSize = 0;
  if (alternative != nullptr && alternative->SaveSnapshot(GameIndex(), alternativeSaved, alternativeSize, rules) != 0) {
    // This also frees the engine block, so leaving without it would leak.
    RestoreEngineState(saved);
    return 0;
  }
  TableState table;
  std::memcpy(table.computerFlags, computerFlags, sizeof(computerFlags));
  std::memcpy(table.solosPlayed, solosPlayed, sizeof(solosPlayed));
  std::memcpy(table.seatZeroPlaces, deck, kPlacesPerSeat);
  table.sauSeat = sauSeat;
  table.supersauSeat = supersauSeat;
  table.announcementPause = announcementPause;
  table.misses = misses;

  // Announcements from this index on come from the simulated play. With 5 noted before, the search
  // below begins at entry 5.
  const std::int16_t noted = engine->image.announcements.count;
  const std::int16_t signalSeatBefore = engine->image.announcementState.kontraSignalSeat;
  engine->image.play.seatToMove = 0;
  // Seat 0 has to count as a computer seat both in the table and in the engine's own row while it
  // plays.
  computerFlags[0] = 1;
  engine->image.seats[0].row[kRowComputerPlayed] = 1;
  announcementPause = 0;
  PlayComputerSeat(0, announced, changed, claim);
  // The card, the level and the style must be read before the restore, which overwrites the image
  // they come from.
  const std::int16_t card = engine->image.play.trickCards[0];
  const AnnouncementList& list = engine->image.announcements;
  // If seat 0 announced more than once, the last announcement decides the level and style. The
  // second bound keeps the index inside the array should the count exceed it.
  for (int i = noted; i < list.count && i < kMaxAnnouncements; ++i) {
    if (list.entries[i].seat != 0) continue;
    level = list.entries[i].level;
    style = 0;
    // Below a strength of 10 the style stays 0, and the hint names the announcement without a
    // moment for it.
    if (engine->image.seats[0].row[kRowStrength] >= 10) {
      // The moment the engine chose for it: the Kontra's and the Re's conventions, keine 90's timing (the
      // Re party's as it is noted for it, the Kontra party's in its follow-up word).
      const AnnouncementState& s = engine->image.announcementState;
      if (level == 0) {
        style = s.kontraConvention;
      } else if (level == 1) {
        style = s.reConvention;
      } else if (level == 2) {
        style = engine->image.seats[0].row[kRowOwnParty] != 0 ? s.ninetyConvention : s.kontraFollowUpCode;
      }
    }
  }
  // A silent Kontra request makes no announcement: the seat waits before its card. The hint tells it as
  // the Kontra of that moment.
  const AnnouncementState& after = engine->image.announcementState;
  // The request shows in the signal seat going from nonzero to zero during the play, which is why
  // its value was noted beforehand.
  if (level == -1 && signalSeatBefore != 0 && after.kontraSignalSeat == 0 &&
      after.kontraConvention == kSilentKontraRequest) {
    level = 0;
    style = kSilentKontraRequest;
  }

  RestoreEngineState(saved);
  if (alternative != nullptr) {
    alternative->RestoreSnapshot(GameIndex(), alternativeSaved);
  }
  std::memcpy(computerFlags, table.computerFlags, sizeof(computerFlags));
  std::memcpy(solosPlayed, table.solosPlayed, sizeof(solosPlayed));
  std::memcpy(deck, table.seatZeroPlaces, kPlacesPerSeat);
  sauSeat = table.sauSeat;
  supersauSeat = table.supersauSeat;
  announcementPause = table.announcementPause;
  misses = table.misses;
  // Trick and card are remembered for the Shift shortcut at the top.
  hintTrick = trick;
  hintCard = card;
  return card;
}

// Plays one whole trick with four computer seats, counts its winner for the statistics, and
// restores the game.
void DokoTableController::PlayOutTrickForStatistics() {
  // Past the last trick there is no card left to play.
  if (engine == nullptr || engine->image.play.trickNumber > engine->CardsPerHand()) return;
  void* saved = SaveEngineState();
  if (saved == nullptr) return;
  void* alternativeSaved = nullptr;
  std::int32_t alternativeSize = 0;
  if (alternative != nullptr && alternative->SaveSnapshot(GameIndex(), alternativeSaved, alternativeSize, rules) != 0) {
    RestoreEngineState(saved);
    return;
  }
  TableState table;
  std::memcpy(table.computerFlags, computerFlags, sizeof(computerFlags));
  std::memcpy(table.solosPlayed, solosPlayed, sizeof(solosPlayed));
  std::memcpy(table.seatZeroPlaces, deck, kPlacesPerSeat);
  table.sauSeat = sauSeat;
  table.supersauSeat = supersauSeat;
  table.announcementPause = announcementPause;
  table.misses = misses;

  ClearTrick();
  // Human seats become computer seats for this trick as well, so no step waits for a person.
  for (std::int16_t s = 0; s < kFourSeats; ++s) {
    computerFlags[s] = 1;
    engine->image.seats[s].row[kRowComputerPlayed] = 1;
  }
  announcementPause = 0;
  const std::int16_t first = EngineLeader();
  std::int16_t seat = first;
  for (int k = 0; k < kFourSeats; ++k, seat = NextSeatOf(seat)) {
    bool announced = false;
    bool changed = false;
    bool claim = false;
    ComputerCard(seat, announced, changed, claim);
  }
  // The seat before the leader is the last to play, so the winner is taken over the complete
  // trick. It has to be counted before the engine is restored.
  CountSimulatedTrick(engine->WinningSeatThrough(engine->PreviousSeat(first)));

  // Compared before the two seats are put back, since the difference is gone afterwards.
  const bool sauChanged = sauSeat != table.sauSeat || supersauSeat != table.supersauSeat;
  RestoreEngineState(saved);
  if (alternative != nullptr) {
    alternative->RestoreSnapshot(GameIndex(), alternativeSaved);
  }
  std::memcpy(computerFlags, table.computerFlags, sizeof(computerFlags));
  std::memcpy(solosPlayed, table.solosPlayed, sizeof(solosPlayed));
  sauSeat = table.sauSeat;
  supersauSeat = table.supersauSeat;
  announcementPause = table.announcementPause;
  misses = table.misses;
  // The hands go to the engine again only if one of these seats moved, and after both have their
  // old values back.
  if (sauChanged)
    for (std::int16_t s = 0; s < kFourSeats; ++s) HandToEngine(s);
  // Seat 0's places come last, so they end as saved whatever the hand transfer did to them.
  std::memcpy(deck, table.seatZeroPlaces, kPlacesPerSeat);
}
