// The trumps of a seat as the moves walk them: the class-4 places of its sorted hand, from the lowest
// trump upward. Shared by the move files of the trick level.
#pragma once

#include <cstdint>

#include "engine/trick_engine.h"

struct TrumpRun {
  int first = 0;
  int count = 0;
  const std::uint8_t* hand = nullptr;

  std::int16_t Card(int offset) const { return hand[first + offset]; }
  bool Holds(std::int16_t card) const {
    for (int k = 0; k < count; ++k)
      if (Card(k) == card) return true;
    return false;
  }
  // Plays the trump at the offset for the seat; false for an offset outside the run.
  bool Play(TrickEngine& engine, std::int16_t seat, int offset, std::int16_t reason) const {
    if (offset < 0 || offset >= count) return false;
    engine.ApplyPlay(seat, static_cast<std::int16_t>(first + offset), reason);
    return true;
  }
};

// No trumps for a seat outside the table.
inline TrumpRun TrumpsOf(TrickEngine& engine, std::int16_t seat) {
  if (seat < 0 || seat >= kMaxSeats) return {};
  const EngineSeatBlock& block = engine.image.seats[seat];
  const int first = engine.ClassStartInHand(seat, kTrumpClass);
  int count = block.row[kRowClassCounts + kTrumpClass];
  if (first < 0 || count < 0) count = 0;
  if (first + count > kHandPlaces) count = kHandPlaces - first;
  return TrumpRun{first, count, block.hand};
}

// A trump beats the card when the card does not hold against it; every trump beats a plain card.
inline bool TrumpBeats(TrickEngine& engine, std::int16_t trump, std::int16_t card) {
  return !engine.BeatsOrEquals(card, trump);
}
