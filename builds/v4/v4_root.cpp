// The V4 build's own answers of the root and core levels: the cards dealt, the late phase and the class
// sizes read the record's without-nines rule itself (the main engine asks its overridable rule), and the
// cards left in a hand count the left-out nines by the deck rather than by the game family.
#include <algorithm>

#include "builds/v4/v4_rules.h"

std::int16_t V4Rules::CardsDealt(EngineRoot& e) { return e.rules.WithoutNines() != 0 ? 10 : 12; }

std::int16_t V4Rules::LatePhaseTrick(EngineRoot& e) { return e.rules.WithoutNines() != 0 ? 6 : 9; }

std::int16_t V4Rules::ClassSize(EngineRoot& e, std::int16_t cardClass, std::int32_t trumpSuit,
                                std::int32_t kindFlags) {
  return FourPlayerClassSize(cardClass, trumpSuit, kindFlags, e.rules.WithoutNines() != 0);
}

std::int16_t V4Rules::CountCardsLeft(EngineCore& e, std::int16_t seat, std::int16_t places) {
  if (!e.IsSeat(seat)) return 0;
  const int n = std::clamp<int>(places, 0, kHandPlaces);
  int cards = 0;
  for (int p = 0; p < n; ++p) cards += e.image.seats[seat].hand[p] != 0 ? 1 : 0;
  // Counts stay on the twelve-card scale of the announcement deadlines.
  if (e.IsWithoutNines() && e.MaskBitsPerSuit() == 2 && e.HasTwoCopies()) cards += 2;
  return static_cast<std::int16_t>(cards);
}

bool V4Rules::HoldsNoneOf(TrickEngine& e, std::int16_t seat, std::int16_t cardClass) {
  if (!e.IsSeat(seat)) return true;
  const std::int32_t trumpSuit = e.image.gameKind.trumpSuit;
  if (cardClass >= kKaro && cardClass <= kKreuz && cardClass == trumpSuit) cardClass = kTrumpClass;
  if (cardClass < 0 || cardClass > kTrumpClass) return true;
  return e.image.seats[seat].row[kRowClassCounts + cardClass] <= 0;
}
