// The trick queries of a Null game. Null knows no trumps and ranks 7, 8, 9, 10, Bube, Dame, König, As:
// compared by their codes a ten would beat König, Dame and Bube, so every question about which card
// wins or beats another is answered here in the Null order. In every other kind the core answers.
#include "players/skat/skat_engine.h"

namespace {

// The card b ranks above a in the Null order within one suit.
bool NullAbove(std::int16_t b, std::int16_t a) {
  return IsCard(a) && IsCard(b) && SuitOf(a) == SuitOf(b) && NullOrder(b) > NullOrder(a);
}

}  // namespace

std::int16_t SkatEngineRules::WinningCardOfTrick() {
  if (!IsSkatNull(RunningFlags())) return TrickEngine::WinningCardOfTrick();
  std::int16_t seat = image.trickLeader;
  if (!IsSeat(seat)) return kNoCard;
  std::int16_t best = image.play.trickCards[seat];
  for (int i = 1; i < 3 && IsCard(best); ++i) {
    seat = NextSeat(seat);
    const std::int16_t card = image.play.trickCards[seat];
    if (!IsCard(card)) break;
    if (NullAbove(card, best)) best = card;
  }
  return best;
}

std::int16_t SkatEngineRules::HighestLedClassCard() {
  // Without trumps the card that wins is the highest card of the led suit.
  if (!IsSkatNull(RunningFlags())) return TrickEngine::HighestLedClassCard();
  return WinningCardOfTrick();
}

std::int16_t SkatEngineRules::CountHigherOutstanding(std::int16_t seat, std::int16_t card) {
  if (!IsSkatNull(RunningFlags())) return TrickEngine::CountHigherOutstanding(seat, card);
  card &= 0xFF;
  if (!IsSeat(seat) || !IsCard(card)) return 0;
  int count = 0;
  for (int rank = 0; rank < 8; ++rank) {
    const std::int16_t other = CardOf(SuitOf(card), rank);
    if (NullAbove(other, card) && !IsCardGone(other, false) && !HoldsCard(image.seats[seat], other)) ++count;
  }
  return static_cast<std::int16_t>(count);
}

bool SkatEngineRules::CanSeatToMoveBeat(std::int16_t card) {
  if (!IsSkatNull(RunningFlags())) return TrickEngine::CanSeatToMoveBeat(card);
  const std::int16_t mover = image.play.seatToMove;
  card &= 0xFF;
  if (!IsSeat(mover) || !IsCard(card)) return false;
  return NullAbove(CardFromTop(mover, SuitOf(card), 0), card);
}

bool SkatEngineRules::HoldsSureTopCard(std::int16_t cardClass) {
  if (!IsSkatNull(RunningFlags())) return TrickEngine::HoldsSureTopCard(cardClass);
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t top = CardFromTop(mover, cardClass, 0);
  if (!IsCard(top) || CountHigherOutstanding(mover, top) != 0) return false;
  if (mover == image.trickLeader) return true;
  // Against the trick: the top card must also stand above what the led suit shows so far.
  const std::int16_t highest = HighestLedClassCard();
  if (!IsCard(highest) || SuitOf(highest) != cardClass) return true;
  return NullAbove(top, highest);
}
