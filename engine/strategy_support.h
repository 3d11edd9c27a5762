// Small readings of a seat's hand and of the played cards that the lead, follow and discard strategies
// share: copies in the two-bit rank masks, class counts and places, trick estimates and the trump suit.
// They read the engine's public records only and change nothing.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/move_reasons.h"
#include "engine/trick_engine.h"

namespace strategy {

// Rank masks of a seat block, in the order of its mask words.
constexpr int kMaskAce = 0;
constexpr int kMaskTen = 1;
constexpr int kMaskDame = 2;
constexpr int kMaskBube = 3;
constexpr int kMaskKoenig = 4;

// The four words of a suit's trick estimate.
constexpr int kEstimateSure = 0;
constexpr int kEstimateSureHigh = 1;
constexpr int kEstimateProbable = 2;

// Copies of the suit in a two-bit-per-suit rank mask (played or held).
inline int SuitCopies(std::int16_t mask, int suit) {
  return std::popcount(static_cast<unsigned>((static_cast<std::uint16_t>(mask) >> (2 * suit)) & 3u));
}

inline const EngineSeatBlock& Block(const TrickEngine& engine, std::int16_t seat) {
  return engine.image.seats[seat];
}

inline std::int16_t ClassCount(const TrickEngine& engine, std::int16_t seat, int cardClass) {
  return engine.image.seats[seat].row[kRowClassCounts + cardClass];
}

inline std::int16_t StrengthCode(const TrickEngine& engine, std::int16_t seat) {
  return engine.image.seats[seat].row[kRowStrength];
}

inline std::int16_t Mover(const TrickEngine& engine) { return engine.image.play.seatToMove; }

// Held copies of the rank (a mask word index above) in the suit.
inline int HeldOfRank(const TrickEngine& engine, std::int16_t seat, int maskWord, int suit) {
  return SuitCopies(engine.image.seats[seat].row[kRowRankMasks + maskWord], suit);
}

// Played copies of the rank index in the suit.
inline int PlayedOfRank(const TrickEngine& engine, int rank, int suit) {
  return SuitCopies(engine.image.playedMasks[rank], suit);
}

inline std::int16_t Estimate(const TrickEngine& engine, std::int16_t seat, int suit, int word) {
  return engine.image.seats[seat].row[kRowTrickEstimates + 4 * suit + word];
}

// A plain suit of the running game: not the trump suit of a suit game.
inline bool IsPlainSuit(const TrickEngine& engine, int suit) {
  return suit != engine.image.gameKind.trumpSuit;
}

// The card at a hand place (lowest place first, then the top: the hand is sorted by class and within a
// class upward); no card outside the hand.
inline std::int16_t CardAt(const TrickEngine& engine, std::int16_t seat, int place) {
  return place >= 0 && place < kHandPlaces ? engine.image.seats[seat].hand[place] : kNoCard;
}

// Candidate suits of a lead or discard selection, each given by one hand place.
struct Selection {
  std::int16_t count = 0;
  std::int16_t suits[4] = {};
  std::int16_t places[4] = {};
  void Add(std::int16_t suit, std::int16_t place) {
    suits[count] = suit;
    places[count] = place;
    ++count;
  }
};

inline int CountCards(const std::uint8_t* hand, std::int16_t card) {
  int n = 0;
  for (int p = 0; p < kHandPlaces; ++p) n += hand[p] == card ? 1 : 0;
  return n;
}

}  // namespace strategy
