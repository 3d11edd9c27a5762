// The common base of the Doppelkopf and Schafkopf engines: the last-resort card of a seat that no rule
// placed, and the observations the four-player tables ask for after every trick (the games fill them in).
#pragma once

#include <cstdint>

#include "engine/trick_engine.h"

// The phases of the card choice: the opening up to the last opening trick, the middle and the end.
inline constexpr int kOpeningPhase = 0;
inline constexpr int kMiddlePhase = 1;
inline constexpr int kEndPhase = 2;
inline constexpr std::int16_t kLastOpeningTrick = 3;
// A Hochzeit finds its partner in the first three tricks; from the fourth on it no longer does.
inline constexpr std::int16_t kFirstTrickWithoutPartner = 4;

class FourPlayerEngine : public TrickEngine {
 public:
  FourPlayerEngine() = default;

  // For the seat to move: a plain card chosen to discard (following) or its Asse and 10s away (leading);
  // failing those the lowest card of the first class it holds in the order trumps, Kreuz, Pik, Herz, Karo.
  // True when it played a card.
  virtual bool PlayFallbackCard();

  // What the seats' play in the completed trick signalled, recorded after the trick is completed (the trick
  // cards still lie in the current-trick words); nothing here.
  virtual void UpdateSeatSignalsAfterTrick(std::int16_t leader, std::int16_t winner) {}
  virtual void NoteTrumpOvertakeAfterTrick(std::int16_t leader, std::int16_t winner) {}
};
