// Readings of the seat to move that the declarer's and the defenders' card choice share: its trumps by
// place, its counts of Buben, Asse and Zehnen, the card it put into the trick, and the elementary moves
// guarded by the seat's own count (the core's highest and second-highest moves trust the caller's count
// and would play the card before an empty class). A trial runs a move only to see its card.
#pragma once

#include <cstdint>

#include "engine/move_reasons.h"
#include "players/skat/skat_engine.h"

namespace skat_play {

// The position of the trump suit's As and 10 in the rank masks.
constexpr int kMaskWordAce = 0;
constexpr int kMaskWordTen = 1;

inline std::int16_t Row(const SkatEngineRules& e, std::int16_t seat, int word) { return e.image.seats[seat].row[word]; }
inline std::int16_t ClassHeld(const SkatEngineRules& e, std::int16_t seat, std::int16_t cardClass) {
  return cardClass >= 0 && cardClass < kClassCount ? Row(e, seat, kRowClassCounts + cardClass) : 0;
}
inline std::int16_t TrumpsHeld(const SkatEngineRules& e, std::int16_t seat) { return ClassHeld(e, seat, kTrumpClass); }
inline std::int16_t BubenHeld(const SkatEngineRules& e, std::int16_t seat) { return Row(e, seat, kRowRankCounts + 3); }
inline std::int16_t AcesHeld(const SkatEngineRules& e, std::int16_t seat) { return Row(e, seat, kRowRankCounts + 0); }
inline std::int16_t TensHeld(const SkatEngineRules& e, std::int16_t seat) { return Row(e, seat, kRowRankCounts + 1); }
inline std::int16_t HandCard(const SkatEngineRules& e, std::int16_t seat, int place) {
  return place >= 0 && place < kHandPlaces ? e.image.seats[seat].hand[place] : kNoCard;
}
inline bool Holds(const SkatEngineRules& e, std::int16_t seat, std::int16_t card) {
  for (std::uint8_t held : e.image.seats[seat].hand)
    if (held == card && card != kNoCard) return true;
  return false;
}
// The card the seat has put into the current trick, 0 none.
inline std::int16_t TrickCardOf(const SkatEngineRules& e, std::int16_t seat) {
  return seat >= 0 && seat < kMaxSeats ? e.image.play.trickCards[seat] : kNoCard;
}
// The led card of the current trick, 0 before the lead.
inline std::int16_t LedCardOf(const SkatEngineRules& e) { return TrickCardOf(e, e.image.trickLeader); }
inline bool PlayedMaskHas(const SkatEngineRules& e, std::int16_t card) {
  return IsCard(card) && (e.image.playedMasks[RankOf(card)] & (1 << (2 * SuitOf(card)))) != 0;
}
inline std::int16_t VoidOf(const SkatEngineRules& e, std::int16_t seat, std::int16_t cardClass) {
  if (seat < 0 || seat >= kMaxSeats || cardClass < 0 || cardClass >= kClassCount) return 100;
  return e.image.knowledge[seat].voidLikelihood[cardClass];
}
constexpr std::int16_t kCertainlyVoid = 100;

// The seat's trumps by place: k = 0 the lowest, counted upwards; FromTop k = 0 the highest.
inline std::int16_t TrumpPlace(SkatEngineRules& e, std::int16_t seat, int k) {
  return static_cast<std::int16_t>(e.ClassStartInHand(seat, kTrumpClass) + k);
}
inline std::int16_t TrumpCard(SkatEngineRules& e, std::int16_t seat, int k) {
  if (k < 0 || k >= TrumpsHeld(e, seat)) return kNoCard;
  return HandCard(e, seat, TrumpPlace(e, seat, k));
}
inline std::int16_t TrumpFromTop(SkatEngineRules& e, std::int16_t seat, int k) {
  return TrumpCard(e, seat, TrumpsHeld(e, seat) - 1 - k);
}

// The trump suit's card of a rank index in a suit game, 0 in every other kind.
inline std::int16_t TrumpSuitCard(const SkatEngineRules& e, std::int16_t rank) {
  const std::int32_t suit = e.image.gameKind.trumpSuit;
  if (!IsSkatSuitGame(e.image.gameKind.flags) || suit < kKaro || suit > kKreuz) return kNoCard;
  return CardOf(suit, rank);
}

// Elementary moves that play only from a class the seat holds.
inline bool PlayHighestHeld(SkatEngineRules& e, std::int16_t seat, std::int16_t cardClass) {
  return ClassHeld(e, seat, cardClass) > 0 && e.PlayHighestOfClass(seat, cardClass);
}
inline bool PlaySecondHighestHeld(SkatEngineRules& e, std::int16_t seat, std::int16_t cardClass) {
  return ClassHeld(e, seat, cardClass) > 1 && e.PlaySecondHighestOfClass(seat, cardClass);
}
inline bool PlayHeldCard(SkatEngineRules& e, std::int16_t seat, std::int16_t card, std::int16_t reason) {
  return IsCard(card) && e.PlayCard(seat, card, reason);
}

// What a move would have played: the card, its hand place and reason.
struct Trial {
  bool found = false;
  std::int16_t card = kNoCard;
  std::int16_t place = -1;
  std::int16_t reason = 0;
};

// Runs the move in trial mode for the seat and leaves a caller's trial running as it was.
template <class Move>
Trial RunTrial(SkatEngineRules& e, std::int16_t seat, Move&& move) {
  const std::int16_t outer = e.trialMode;
  e.BeginTrial();
  Trial trial;
  trial.found = move();
  trial.card = e.image.play.trickCards[seat];
  trial.place = e.trialPlace;
  trial.reason = e.trialReason;
  e.EndTrial(seat);
  e.trialMode = outer;
  if (!IsCard(trial.card)) trial.found = false;
  return trial;
}

// Plays the card that a trial noted at its hand place with its reason.
inline bool PlayTrialCard(SkatEngineRules& e, std::int16_t seat, const Trial& trial) {
  if (!trial.found) return false;
  if (HandCard(e, seat, trial.place) != trial.card) return e.PlayCard(seat, trial.card, trial.reason);
  e.ApplyPlay(seat, trial.place, trial.reason);
  return true;
}

}  // namespace skat_play
