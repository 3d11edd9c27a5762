// The Skat card model: the Buben as the only trump rank, the trump suit in a suit game, no trumps in Null
// and the Null order 7, 8, 9, 10, Bube, Dame, König, As; class sizes, top and bottom cards, and the sorted
// hand of twelve places with the empty places at the end.
#include <algorithm>
#include <cstring>
#include <utility>

#include "frame/strings.h"
#include "players/skat/skat_engine.h"

void SkatEngineRules::TrumpRankList(std::int32_t kindFlags, std::int16_t* ranks, std::int16_t& count) {
  count = 0;
  const std::int32_t kind = SkatKindPart(kindFlags);
  if (kind == 0 || kind == kSkatSuitGame || kind == kSkatGrand || kind == kSkatRamsch) ranks[count++] = kRankBube;
  ranks[count] = -1;
}

void SkatEngineRules::SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                               std::int32_t kindFlags, bool plainSuitOrder, bool compact) {
  if (placeCount <= 0 || placeCount > kHandPlaces) return;
  if (IsSkatNull(kindFlags)) {
    std::uint8_t cards[kHandPlaces] = {};
    int n = 0;
    for (int p = 0; p < placeCount; ++p)
      if (IsCard(places[p])) cards[n++] = places[p];
    // Without the plain-suit-order flag Pik comes before Herz, as in the core sort.
    const int suitRank[4] = {0, plainSuitOrder ? 1 : 2, plainSuitOrder ? 2 : 1, 3};
    auto key = [&](std::uint8_t card) { return suitRank[SuitOf(card)] * 8 + NullOrder(card); };
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && key(cards[j]) < key(cards[j - 1]); --j) std::swap(cards[j], cards[j - 1]);
    const int empty = placeCount - n;
    for (int p = 0; p < placeCount; ++p) places[p] = p < empty ? 0 : cards[p - empty];
  } else {
    TrickEngine::SortHand(places, placeCount, trumpSuit, kindFlags, plainSuitOrder, true);
  }
  // Ten cards in twelve places: the two empty places go to the end, so that the eleventh place tells
  // whether the seat holds the Skat.
  if (compact && placeCount >= 2 && places[1] == 0) {
    for (int p = 0; p + 2 < placeCount; ++p) places[p] = places[p + 2];
    places[placeCount - 2] = places[placeCount - 1] = 0;
  }
}

bool SkatEngineRules::IsTrump(std::int16_t card) {
  card &= 0xFF;
  if (!IsCard(card)) return false;
  return (CurrentCardTables().trumps >> card & 1u) != 0;
}

std::int16_t SkatEngineRules::CardClass(std::int16_t card) {
  const std::int16_t code = card & 0xFF;
  if (!IsCard(code)) return -1;
  return CurrentCardTables().cardClass[code];
}

std::int16_t SkatEngineRules::NextLowerCardOfClass(std::int16_t card) {
  const std::int16_t code = card & 0xFF;
  if (!IsCard(code)) return TrickEngine::NextLowerCardOfClass(card);
  return CurrentCardTables().nextLower[code];
}

bool SkatEngineRules::IsPlayedCard(std::int16_t card) const {
  // One copy of every card: a card is gone once its bit in the played masks is set.
  return (image.playedMasks[RankOf(card)] >> (2 * SuitOf(card)) & 1) != 0;
}

std::int16_t SkatEngineRules::SkipExhaustedCards(std::int16_t card) {
  // Most cards asked for are still out: that answer needs no tables, and the walk is kept out of line so
  // that this path saves no registers for it.
  if (!IsCard(card) || !IsPlayedCard(card)) return card;
  return SkipPlayedCards(card);
}

std::int16_t SkatEngineRules::SkipPlayedCards(std::int16_t card) {
  auto gone = [this](std::int16_t c) { return IsPlayedCard(c); };
  const CardTables& t = CurrentCardTables();
  std::int16_t skipped = card;
  for (int guard = 0; guard < 32 && gone(skipped); ++guard) {
    const std::int16_t lower = t.nextLower[skipped];
    if (!IsCard(lower)) break;
    skipped = lower;
  }
  return skipped;
}

const SkatEngineRules::CardTables& SkatEngineRules::FindCardTables() {
  const std::int32_t kind = SkatKindPart(image.gameKind.flags);
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  for (int i = 0; i < kKeptCardTables; ++i) {
    if (cardTables_[i].kind == kind && cardTables_[i].trumpSuit == trumpSuit) {
      currentCardTables_ = i;
      return cardTables_[i];
    }
  }
  const int slot = nextCardTables_;
  nextCardTables_ = (nextCardTables_ + 1) % kKeptCardTables;
  CardTables& t = cardTables_[slot];
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(kind, ranks, count);
  // Only a suit game makes a suit trump: the trump-suit word of a Grand or Null names none.
  const bool suitTrumps = kind == kSkatSuitGame || kind == 0;
  t.trumps = 0;
  t.cardClass[0] = -1;
  for (std::int16_t card = 1; card <= 32; ++card) {
    const bool trump = IsRankInList(card, ranks) || (suitTrumps && SuitOf(card) == trumpSuit);
    if (trump) t.trumps |= std::uint64_t{1} << card;
    t.cardClass[card] = trump ? kTrumpClass : static_cast<std::int16_t>(SuitOf(card));
  }
  t.kind = kind;
  t.trumpSuit = trumpSuit;
  currentCardTables_ = slot;
  // The core's walk down a class, asked once per card now that the classes are known.
  t.nextLower[0] = -1;
  for (std::int16_t card = 1; card <= 32; ++card) t.nextLower[card] = TrickEngine::NextLowerCardOfClass(card);
  // The played-card mask bits (both copies, as the core counts them) that the core's counts of a suit and
  // of the trumps add up: a suit without the Buben unless in Null; the Buben and, in a suit game, the
  // trump suit; in Null no trumps.
  const bool null = kind == kSkatNull;
  std::int16_t suitBits[4][8] = {};
  std::int16_t trumpBits[8] = {};
  for (int rank = 0; rank < 8; ++rank) {
    for (int suit = kKaro; suit <= kKreuz; ++suit) {
      const auto both = static_cast<std::int16_t>(3 << (2 * suit));
      const bool bube = rank == kRankBube && !null;
      if (!bube) suitBits[suit][rank] = static_cast<std::int16_t>(suitBits[suit][rank] | both);
      if (!null && (bube || (kind == kSkatSuitGame && suit == trumpSuit)))
        trumpBits[rank] = static_cast<std::int16_t>(trumpBits[rank] | both);
    }
  }
  for (int suit = kKaro; suit <= kKreuz; ++suit)
    std::memcpy(t.suitCountBits[suit], suitBits[suit], sizeof(suitBits[suit]));
  std::memcpy(t.trumpCountBits, trumpBits, sizeof(trumpBits));
  return t;
}

std::int16_t SkatEngineRules::CountPlayedOfSuit(std::int16_t suit) {
  if (suit < kKaro || suit > kKreuz) return 0;
  return CountPlayedInBits(CurrentCardTables().suitCountBits[suit]);
}

std::int16_t SkatEngineRules::CountPlayedTrumps() { return CountPlayedInBits(CurrentCardTables().trumpCountBits); }

std::int16_t SkatEngineRules::CountPlayedOfClass(std::int16_t cardClass) {
  if (cardClass == kTrumpClass || cardClass == image.gameKind.trumpSuit) return CountPlayedTrumps();
  return CountPlayedOfSuit(cardClass);
}

std::int16_t SkatEngineRules::HigherCard(std::int16_t a, std::int16_t b) {
  // Null knows no trumps, and its ten ranks below the Bube: the core order would let a ten beat the
  // König. The led suit stays with the first card; a card of another suit never wins.
  if (!IsSkatNull(RunningFlags())) return TrickEngine::HigherCard(a, b);
  a &= 0xFF;
  b &= 0xFF;
  if (!IsCard(b)) return a;
  if (!IsCard(a) || SuitOf(a) != SuitOf(b)) return IsCard(a) ? a : b;
  return NullOrder(b) > NullOrder(a) ? b : a;
}

std::int16_t SkatEngineRules::TopCardOfClass(std::int16_t cardClass) {
  if (cardClass < 0 || cardClass > kTrumpClass) {
    PlayBeep();
    return -1;
  }
  if (cardClass < kTrumpClass) return static_cast<std::int16_t>(8 * (cardClass + 1));
  return IsSkatNull(RunningFlags()) ? kNoCard : kKreuzBube;
}

std::int16_t SkatEngineRules::LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) {
  const std::int32_t kind = SkatKindPart(kindFlags);
  if (kind == kSkatSuitGame) {
    return trumpSuit >= kKaro && trumpSuit <= kKreuz ? static_cast<std::int16_t>(8 * trumpSuit + 1) : kNoCard;
  }
  if (kind == kSkatGrand || kind == kSkatRamsch) return kKaroBube;
  return kNoCard;
}

std::int16_t SkatEngineRules::BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags,
                                                std::int16_t cardClass) {
  if (cardClass == kTrumpClass || cardClass == trumpSuit) return LowestTrumpOfKind(trumpSuit, kindFlags);
  return static_cast<std::int16_t>(8 * cardClass + 1);
}

std::int16_t SkatEngineRules::ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) {
  const std::int32_t kind = SkatKindPart(kindFlags);
  if (kind == kSkatSuitGame) return cardClass == kTrumpClass || cardClass == trumpSuit ? 11 : 7;
  if (kind == kSkatGrand || kind == kSkatRamsch) return cardClass == kTrumpClass ? 4 : 7;
  return cardClass == kTrumpClass ? 0 : 8;
}

bool SkatEngineRules::IsSoloKind(std::int32_t, std::int32_t kindFlags) { return (kindFlags & kSkatRamsch) == 0; }

bool SkatEngineRules::AreTeamsGiven() { return (RunningFlags() & kSkatRamsch) == 0; }

std::int16_t SkatEngineRules::CountOutstandingOfClass(std::int16_t cardClass) {
  const std::int16_t mover = image.play.seatToMove;
  if (IsSeat(mover) && cardClass >= 0 && cardClass < kClassCount) {
    bool bothVoid = true;
    for (std::int16_t s = NextSeat(mover); s != mover; s = NextSeat(s))
      bothVoid = bothVoid && image.knowledge[s].voidLikelihood[cardClass] >= 100;
    if (bothVoid) return 0;
  }
  return TrickEngine::CountOutstandingOfClass(cardClass);
}

bool SkatEngineRules::SeatHasLead(std::int16_t seat) {
  return TrickEngine::SeatHasLead(seat) || PositionInTrick(seat) == SeatCount();
}

bool SkatEngineRules::HoldsCard(const EngineSeatBlock& hand, std::int16_t card) const {
  return std::find(hand.hand, hand.hand + kHandPlaces, card) != hand.hand + kHandPlaces;
}

void SkatEngineRules::MarkCard(std::int16_t* masks, std::int16_t card) {
  if (!IsCard(card)) return;
  masks[RankOf(card)] = static_cast<std::int16_t>(masks[RankOf(card)] | (1 << (2 * SuitOf(card))));
}
