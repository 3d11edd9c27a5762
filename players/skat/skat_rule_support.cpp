// Small readings of a seat's hand and of the game that the Skat lead, follow, trump and discard rules
// share.
#include "players/skat/skat_engine.h"

// Answers questions about suits, held cards and voids from image, and turns a chosen card into a
// played one. The card lookups rest on a hand sorted by class and, within a class, from low to
// high.
bool SkatEngineRules::IsSideSuit(std::int16_t suit) const {
  if (suit < kKaro || suit > kKreuz) return false;
  return !(IsSkatSuitGame(image.gameKind.flags) && suit == image.gameKind.trumpSuit);
}

// A bad seat or class counts as 0 cards, which makes CardFromTop reject every k before it indexes
// the hand.
std::int16_t SkatEngineRules::HeldOfClass(std::int16_t seat, std::int16_t cardClass) const {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return 0;
  return image.seats[seat].row[kRowClassCounts + cardClass];
}

std::int16_t SkatEngineRules::CardFromTop(std::int16_t seat, std::int16_t cardClass, int k) const {
  const std::int16_t held = HeldOfClass(seat, cardClass);
  if (k < 0 || k >= held) return kNoCard;
  int start = 0;
  // With class counts 2 and 3, the top card of class 1 lies at place 2 + 3 - 1 - 0 = 4.
  for (int c = 0; c < cardClass; ++c) start += image.seats[seat].row[kRowClassCounts + c];
  const int place = start + held - 1 - k;
  return place >= 0 && place < kHandPlaces ? image.seats[seat].hand[place] : kNoCard;
}

std::int16_t SkatEngineRules::CardFromBottom(std::int16_t seat, std::int16_t cardClass, int k) const {
  const std::int16_t held = HeldOfClass(seat, cardClass);
  return k < 0 || k >= held ? kNoCard : CardFromTop(seat, cardClass, held - 1 - k);
}

bool SkatEngineRules::PlayOwnCard(std::int16_t seat, std::int16_t card, std::int16_t reason) {
  const std::int16_t place = PlaceOfCard(seat, card);
  if (place < 0) return false;
  ApplyPlay(seat, place, reason);
  return true;
}

// Strict comparison within one class; equal cards and cards of different classes give false.
bool SkatEngineRules::Outranks(std::int16_t card, std::int16_t other) {
  if (!IsCard(card) || !IsCard(other) || card == other || CardClass(card) != CardClass(other)) return false;
  return !BeatsOrEquals(other, card);
}

bool SkatEngineRules::IsCertainlyVoid(std::int16_t seat, std::int16_t cardClass) const {
  return IsSeat(seat) && cardClass >= 0 && cardClass <= kTrumpClass &&
         image.knowledge[seat].voidLikelihood[cardClass] >= 100;
}
