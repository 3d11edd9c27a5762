// The card model of the four-player games: trumps and classes of every game kind, card comparison, the
// top, bottom and next cards of a class, class sizes, and the sorted and counted hand.
#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/engine_root.h"
#include "frame/strings.h"

namespace {

std::int32_t FourPlayerKind(std::int32_t flags) { return flags & kFourPlayerKindMask; }

bool IsNormalLikeKind(std::int32_t kind) {
  return kind == 0 || kind == kKindNormal || kind == kKindSuitSolo || kind == kKindHochzeit;
}

bool IsTrumpSuit(std::int32_t trumpSuit) { return trumpSuit >= 0 && trumpSuit <= 3; }

}  // namespace

std::int16_t EngineRoot::BitCount(std::int16_t mask, std::int16_t pattern) {
  return static_cast<std::int16_t>(std::popcount(static_cast<std::uint16_t>(mask & pattern)));
}

std::int16_t EngineRoot::TrumpBitCount(std::int16_t maskA, std::int16_t maskB, std::int16_t pattern) {
  std::int16_t herz = 0;
  if ((maskA & 0x0C) == 0x0C) {
    herz = 2;
  } else if ((maskA & 0x04) != 0) {
    herz = 1;
  }
  return static_cast<std::int16_t>(herz + BitCount(maskB, pattern));
}

namespace {

// The trump ranks of each kind, highest first.
struct KindTrumpRanks {
  std::int16_t count = 0;
  std::int16_t ranks[3] = {};
};

constexpr KindTrumpRanks TrumpRanksOfKind(std::int32_t kind) {
  switch (kind) {
    case 0:
    case kKindNormal:
    case kKindSuitSolo:
    case kKindDamenBubenSolo:
    case kKindHochzeit:
    case kKindSie:
      return {2, {kRankDame, kRankBube}};
    case kKindBubenSolo:
    case kKindSuitBubenSolo:
      return {1, {kRankBube}};
    case kKindDamenSolo:
    case kKindSuitDamenSolo:
      return {1, {kRankDame}};
    case kKindBubenKoenigSolo:
      return {2, {kRankBube, kRankKoenig}};
    case kKindBubenDamenSolo:
      return {2, {kRankBube, kRankDame}};
    case kKindKoenigSolo:
      return {1, {kRankKoenig}};
    case kKindDameBubeKoenigSolo:
      return {3, {kRankDame, kRankBube, kRankKoenig}};
    default:
      return {};
  }
}

// The lists of the kinds of one bit (and of no kind, in the last place), read from a table: the kinds a
// seat weighs come one after another, and a jump by kind would go wrong nearly every time.
constexpr int kKindBits = 18;
static_assert(kFourPlayerKindMask >> kKindBits == 0);
constexpr struct KindTrumpRankTable {
  KindTrumpRanks byBit[kKindBits + 1];
  constexpr KindTrumpRankTable() {
    for (int bit = 0; bit < kKindBits; ++bit) byBit[bit] = TrumpRanksOfKind(std::int32_t{1} << bit);
    byBit[kKindBits] = TrumpRanksOfKind(0);
  }
} kKindTrumpRanks;

}  // namespace

void EngineRoot::TrumpRankList(std::int32_t kindFlags, std::int16_t* ranks, std::int16_t& count) {
  const std::int32_t kind = FourPlayerKind(kindFlags);
  const int bit = kind == 0 ? kKindBits : std::countr_zero(static_cast<std::uint32_t>(kind));
  const KindTrumpRanks list = (kind & (kind - 1)) != 0 ? TrumpRanksOfKind(kind) : kKindTrumpRanks.byBit[bit];
  // The three places are written whole (a list's end is its -1), without a copy loop.
  count = list.count;
  ranks[0] = list.ranks[0];
  ranks[1] = list.ranks[1];
  ranks[2] = list.ranks[2];
  ranks[count] = -1;
}

bool EngineRoot::IsHerzTenTrump(const GameKindRecord& kind) {
  return IsNormalLikeKind(FourPlayerKind(kind.flags));
}

bool EngineRoot::IsTrump(std::int16_t card) {
  card &= 0xFF;
  if (!IsCard(card)) return false;
  const GameKindRecord& kind = image.gameKind;
  if (kind.trumpSuit != trumpCacheKind_.trumpSuit || kind.flags != trumpCacheKind_.flags) {
    trumpCacheKind_ = kind;
    trumpCacheBits_ = 0;
    for (std::int16_t c = 1; c <= 32; ++c)
      if (TrumpOfRunningKind(c)) trumpCacheBits_ |= std::uint32_t{1} << (c - 1);
  }
  return (trumpCacheBits_ >> (card - 1) & 1u) != 0;
}

bool EngineRoot::TrumpOfRunningKind(std::int16_t card) {
  if (SuitOf(card) == image.gameKind.trumpSuit) return true;
  if (card == kHerzTen && IsHerzTenTrump(image.gameKind)) return true;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(image.gameKind.flags, ranks, count);
  return IsRankInList(card, ranks);
}

std::int16_t EngineRoot::CardClass(std::int16_t card) {
  const GameKindRecord& kind = image.gameKind;
  const unsigned code = static_cast<unsigned>(card) & 0xFFu;
  // The kind rarely changes between questions: that path answers at once, without a frame to set up.
  if (kind.trumpSuit != cardClassKind_.trumpSuit || kind.flags != cardClassKind_.flags) return CardClassOfNewKind(code);
  return code <= 32 ? cardClasses_[code] : std::int16_t{-1};
}

std::int16_t EngineRoot::CardClassOfNewKind(unsigned code) {
  FillCardClasses();
  return code <= 32 ? cardClasses_[code] : std::int16_t{-1};
}

const EngineRoot::KindCardTables& EngineRoot::KindTables() {
  const GameKindRecord& kind = image.gameKind;
  const bool withoutNines = IsWithoutNines();
  const std::int16_t family = GameFamily();
  auto fits = [&](const KindCardTables& t) {
    return kind.trumpSuit == t.kind.trumpSuit && kind.flags == t.kind.flags && withoutNines == t.withoutNines &&
           family == t.family;
  };
  if (fits(kindTables_[currentKindTables_])) return kindTables_[currentKindTables_];
  for (int i = 0; i < kKeptKindTables; ++i) {
    if (fits(kindTables_[i])) {
      currentKindTables_ = i;
      return kindTables_[i];
    }
  }
  currentKindTables_ = nextKindTables_;
  nextKindTables_ = (nextKindTables_ + 1) % kKeptKindTables;
  KindCardTables& t = kindTables_[currentKindTables_];
  t.kind = kind;
  t.withoutNines = withoutNines;
  t.family = family;
  t.cardClass[0] = -1;
  t.nextLower[0] = -1;
  for (std::int16_t c = 1; c <= 32; ++c) {
    t.cardClass[c] = static_cast<std::int8_t>(CardClass(c));
    t.nextLower[c] = static_cast<std::int8_t>(NextLowerCardOfClass(c));
  }
  return t;
}

void EngineRoot::FillCardClasses() {
  cardClassKind_ = image.gameKind;
  cardClasses_[0] = -1;
  for (std::int16_t c = 1; c <= 32; ++c)
    cardClasses_[c] = static_cast<std::int8_t>(IsTrump(c) ? kTrumpClass : SuitOf(c));
}

std::int16_t EngineRoot::SupersauCard() {
  const std::int16_t rank = rules.SupersauRank();
  const std::int32_t suit = image.gameKind.trumpSuit;
  return static_cast<std::int16_t>((IsTrumpSuit(suit) ? suit * 8 : 0) + rank);
}

std::int16_t EngineRoot::HigherCard(std::int16_t a, std::int16_t b) {
  a &= 0xFF;
  b &= 0xFF;
  const bool aTrump = IsTrump(a);
  if (IsTrump(b)) {
    if (!aTrump) return b;
    if (sauAnnouncer != -1) {
      if (supersauAnnouncer != -1) {
        const std::int16_t supersau = SupersauCard();
        if (b == supersau) return b;
        if (a == supersau) return a;
      }
      if (b == kKaroAce) return b;
      if (a == kKaroAce) return a;
    }
    // The Herz 10 ranks above the rank trumps only where it is a trump by itself; as a plain card of a
    // Herz trump suit it ranks by code like the others.
    if (IsHerzTenTrump(image.gameKind)) {
      if (a == kHerzTen) return a;
      if (b == kHerzTen) return b;
    }
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t count = 0;
    TrumpRankList(image.gameKind.flags, ranks, count);
    for (int i = 0; i < count; ++i) {
      const bool aHolds = RankOf(a) == ranks[i];
      const bool bHolds = RankOf(b) == ranks[i];
      if (aHolds && bHolds) return b > a ? b : a;
      if (aHolds) return a;
      if (bHolds) return b;
    }
    return b > a ? b : a;
  }
  if (aTrump) return a;
  return b > a ? b : a;
}

bool EngineRoot::BeatsOrEquals(std::int16_t a, std::int16_t b) {
  a &= 0xFF;
  b &= 0xFF;
  if (a != b) return HigherCard(a, b) == a;
  if (a == kHerzTen && IsHerzTenTrump(image.gameKind)) return !SecondHerzTenBeatsFirst();
  return true;
}

std::int16_t EngineRoot::TopCardOfClass(std::int16_t cardClass) {
  if (cardClass < 0 || cardClass > kTrumpClass) {
    PlayBeep();
    return -1;
  }
  if (cardClass < kTrumpClass) return static_cast<std::int16_t>(8 * (cardClass + 1));
  switch (RunningKind()) {
    case kKindNormal:
    case kKindSuitSolo:
    case kKindHochzeit:
    case kKindSie:
      return IsHerzTenTrump(image.gameKind) ? kHerzTen : kKreuzDame;
    case kKindPureSuitSolo:
      return IsTrumpSuit(image.gameKind.trumpSuit) ? CardOf(image.gameKind.trumpSuit, kRankAce) : kNoCard;
    case kKindBubenSolo:
    case kKindSuitBubenSolo:
    case kKindBubenKoenigSolo:
    case kKindBubenDamenSolo:
      return kKreuzBube;
    case kKindDamenSolo:
    case kKindSuitDamenSolo:
    case kKindDamenBubenSolo:
    case kKindDameBubeKoenigSolo:
      return kKreuzDame;
    case kKindKoenigSolo:
      return kKreuzKoenig;
    default:  // 0, the Fleischloser and unknown kinds have no top trump
      return kNoCard;
  }
}

std::int16_t EngineRoot::LowestTrumpOfKind(std::int32_t trumpSuit, std::int32_t kindFlags) {
  const bool withoutNines = IsWithoutNines();
  switch (FourPlayerKind(kindFlags)) {
    case kKindNormal:
    case kKindHochzeit:
    case kKindSie:
      return withoutNines ? CardOf(kKaro, kRankKoenig) : CardOf(kKaro, kRankNine);
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
      if (!IsTrumpSuit(trumpSuit)) return kNoCard;
      return CardOf(trumpSuit, withoutNines ? kRankKoenig : kRankNine);
    case kKindBubenSolo:
    case kKindDamenBubenSolo:
      return CardOf(kKaro, kRankBube);
    case kKindDamenSolo:
    case kKindBubenDamenSolo:
      return CardOf(kKaro, kRankDame);
    case kKindBubenKoenigSolo:
    case kKindKoenigSolo:
    case kKindDameBubeKoenigSolo:
      return CardOf(kKaro, kRankKoenig);
    default:
      return kNoCard;
  }
}

std::int16_t EngineRoot::BottomCardOfClass(std::int32_t trumpSuit, std::int32_t kindFlags,
                                           std::int16_t cardClass) {
  if (cardClass == kTrumpClass || cardClass == trumpSuit) return LowestTrumpOfKind(trumpSuit, kindFlags);
  if (!IsWithoutNines()) return CardOf(cardClass, kRankNine);
  switch (FourPlayerKind(kindFlags)) {
    case kKindNormal:
    case kKindSuitSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
    case kKindHochzeit:
    case kKindSie:
      return CardOf(cardClass, kRankKoenig);
    case kKindBubenSolo:
    case kKindSuitBubenSolo:
    case kKindBubenKoenigSolo:
      return CardOf(cardClass, kRankDame);
    case kKindDameBubeKoenigSolo:
      return CardOf(cardClass, kRankTen);
    default:  // the pure suit solo, the Damen and König solos and the kinds without trumps
      return CardOf(cardClass, kRankBube);
  }
}

std::int16_t EngineRoot::NextLowerCardOfClass(std::int16_t card) {
  card &= 0xFF;
  if (!IsCard(card)) return -1;
  const GameKindRecord& kind = image.gameKind;
  const bool withoutNines = IsWithoutNines();
  if (kind.trumpSuit != nextLowerKind_.trumpSuit || kind.flags != nextLowerKind_.flags ||
      withoutNines != nextLowerWithoutNines_) {
    nextLowerKind_ = kind;
    nextLowerWithoutNines_ = withoutNines;
    nextLower_[0] = -1;
    for (std::int16_t c = 1; c <= 32; ++c) nextLower_[c] = NextLowerOfRunningKind(c);
  }
  return nextLower_[card];
}

std::int16_t EngineRoot::NextLowerOfRunningKind(std::int16_t card) {
  const std::int16_t cardClass = CardClass(card);
  if (cardClass < 0) return -1;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  const std::int32_t kindFlags = image.gameKind.flags;
  const std::int16_t bottom = BottomCardOfClass(trumpSuit, kindFlags, cardClass);

  if (cardClass != kTrumpClass) {
    if (card <= bottom) return -1;
    for (int code = card - 1; code >= bottom; --code)
      if (!IsTrump(static_cast<std::int16_t>(code))) return static_cast<std::int16_t>(code);
    return -1;
  }

  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(kindFlags, ranks, count);
  const bool herzTenTrump = IsHerzTenTrump(image.gameKind);
  if (card == kHerzTen && herzTenTrump && count > 0) return CardOf(kKreuz, ranks[0]);

  for (int i = 0; i < count; ++i) {
    if (RankOf(card) != ranks[i]) continue;
    const std::int16_t suit = SuitOf(card);
    if (suit > kKaro) return CardOf(suit - 1, ranks[i]);
    if (i + 1 < count) return CardOf(kKreuz, ranks[i + 1]);
    // Below the last rank trump come the plain cards of the trump suit, where the kind has them.
    bool suitFollows;
    if (GameFamily() == 0) {
      suitFollows = (kindFlags & kSkatKindMask) == kSkatSuitGame;
    } else {
      const std::int32_t kind = FourPlayerKind(kindFlags);
      suitFollows = kind == kKindNormal || kind == kKindPureSuitSolo || kind == kKindSuitSolo ||
                    kind == kKindSuitBubenSolo || kind == kKindSuitDamenSolo || kind == kKindHochzeit ||
                    kind == kKindSie;
    }
    return suitFollows && IsTrumpSuit(trumpSuit) ? CardOf(trumpSuit, kRankAce) : -1;
  }

  if (SuitOf(card) == trumpSuit) {
    if (card <= bottom) return -1;
    for (int code = card - 1; code >= bottom; --code) {
      const auto candidate = static_cast<std::int16_t>(code);
      if (IsRankInList(candidate, ranks)) continue;
      if (candidate == kHerzTen && herzTenTrump) continue;
      return candidate;
    }
    return -1;
  }
  return -1;
}

std::int16_t EngineRoot::ClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags) {
  return FourPlayerClassSize(cardClass, trumpSuit, kindFlags, IsWithoutNines());
}

std::int16_t FourPlayerClassSize(std::int16_t cardClass, std::int32_t trumpSuit, std::int32_t kindFlags,
                                 bool withoutNines) {
  const bool nines = !withoutNines;
  const bool trumps = cardClass == kTrumpClass || cardClass == trumpSuit;
  auto pick = [&](int withNines, int withoutNines) {
    return static_cast<std::int16_t>(nines ? withNines : withoutNines);
  };
  const std::int32_t kind = FourPlayerKind(kindFlags);
  switch (kind) {
    case 0:
    case kKindNormal:
    case kKindSuitSolo:
    case kKindHochzeit:
      if (trumps) return static_cast<std::int16_t>(pick(26, 24) - (trumpSuit == kHerz ? 2 : 0));
      return static_cast<std::int16_t>(pick(8, 6) - (cardClass == kHerz ? 2 : 0));
    case kKindPureSuitSolo:
      return pick(12, 10);
    case kKindBubenSolo:
    case kKindDamenSolo:
    case kKindKoenigSolo:
      return trumps ? 8 : pick(10, 8);
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
      return trumps ? pick(18, 16) : pick(10, 8);
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
      return trumps ? 16 : pick(8, 6);
    case kKindDameBubeKoenigSolo:
      return trumps ? 24 : pick(6, 4);
    default:
      return trumps ? 0 : pick(12, 10);
  }
}

void EngineRoot::SortHand(std::uint8_t* places, std::int16_t placeCount, std::int32_t trumpSuit,
                          std::int32_t kindFlags, bool suitOrderFlag, bool trumpSuitFlag) {
  if (placeCount <= 0 || placeCount > kHandPlaces) return;
  // Without nines the two top places of the twelve stay empty. A caller that passes fewer places than
  // that leaves room for gets no empty top places, so that no card is lost.
  int next = placeCount - 1;
  if (IsWithoutNines()) {
    int empty = 0;
    for (int p = 0; p < placeCount; ++p) empty += places[p] == 0 ? 1 : 0;
    next -= std::min(empty, 2);
  }

  SortOrderKey key;
  if (sauAnnouncer != -1) {
    key.sau = 1;
    if (supersauAnnouncer != -1) key.supersau = SupersauCard();
  }
  const GameKindRecord kind{trumpSuit, kindFlags};
  key.herzTen = IsHerzTenTrump(kind) ? 1 : 0;
  std::int16_t count = 0;
  TrumpRankList(kindFlags, key.ranks, count);
  key.rankCount = count;
  key.lowest = LowestRankCode();
  const bool suitTrumps = GameFamily() == 0
                              ? (kindFlags & kSkatKindMask) == kSkatSuitGame
                              : KindHasTrumpSuit(FourPlayerKind(kindFlags)) || FourPlayerKind(kindFlags) == 0;
  key.trumpSuit = trumpSuitFlag && suitTrumps && IsTrumpSuit(trumpSuit) ? trumpSuit : -1;
  key.suitOrderFlag = suitOrderFlag ? 1 : 0;
  const SortOrder& order = SortOrderOf(key);
  if (order.wide) {
    SortHandByOrder(places, placeCount, next, key);
    return;
  }
  const std::uint8_t* rank = order.rank;
  // The places in the order of the cards held, as bits: a second copy sets its place in `twice`. A byte the
  // order never takes is left out. The cards then go in from the top place down, first in the order first.
  std::uint64_t once = 0;
  std::uint64_t twice = 0;
  std::uint64_t more = 0;
  for (int p = 0; p < placeCount; ++p) {
    const std::uint8_t card = places[p];
    const std::uint8_t r = card < 64 ? rank[card] : 0;
    const std::uint64_t bit = std::uint64_t{r != 0} << ((r - 1) & 63);
    more |= twice & bit;
    twice |= once & bit;
    once |= bit;
  }
  if (more == 0) {
    std::uint8_t sorted[kHandPlaces] = {};
    for (std::uint64_t left = once; left != 0 && next >= 0; left &= left - 1) {
      const int at = std::countr_zero(left);
      const std::uint8_t card = order.cardAt[at];
      sorted[next--] = card;
      if ((twice >> at & 1u) != 0 && next >= 0) sorted[next--] = card;
    }
    for (int p = 0; p < placeCount; ++p) places[p] = sorted[p];
    return;
  }
  // More than two copies of a card: an insertion sort on their places in the order, read from the top place
  // down.
  std::uint8_t cards[kHandPlaces];
  std::uint8_t ranks[kHandPlaces];
  int n = 0;
  for (int p = placeCount - 1; p >= 0; --p) {
    const std::uint8_t card = places[p];
    const std::uint8_t r = card < 64 ? rank[card] : 0;
    if (r == 0) continue;
    int i = n++;
    for (; i > 0 && ranks[i - 1] > r; --i) {
      ranks[i] = ranks[i - 1];
      cards[i] = cards[i - 1];
    }
    ranks[i] = r;
    cards[i] = card;
  }
  std::uint8_t sorted[kHandPlaces] = {};
  for (int i = 0; i < n && next >= 0; ++i) sorted[next--] = cards[i];
  for (int p = 0; p < placeCount; ++p) places[p] = sorted[p];
}

// SortHand's order: every card code in turn as the hand takes them (a code may come up more than once;
// the first time counts).
template <typename Take>
void EngineRoot::WalkSortOrder(const SortOrderKey& key, Take take) {
  if (key.sau != 0) {
    if (key.supersau != -1) take(key.supersau);
    take(kKaroAce);
  }
  if (key.herzTen != 0) take(kHerzTen);
  for (int i = 0; i < key.rankCount; ++i)
    for (int suit = kKreuz; suit >= kKaro; --suit) take(CardOf(suit, key.ranks[i]));
  const int lowest = key.lowest;
  if (key.trumpSuit != -1)
    for (int code = key.trumpSuit * 8 + 8; code >= key.trumpSuit * 8 + lowest; --code) take(code);
  const bool pikFirst = key.suitOrderFlag != 0;
  const int suitOrder[4] = {kKreuz, pikFirst ? kPik : kHerz, pikFirst ? kHerz : kPik, kKaro};
  for (int suit : suitOrder)
    for (int code = suit * 8 + 8; code >= suit * 8 + lowest; --code) take(code);
}

const EngineRoot::SortOrder& EngineRoot::SortOrderOf(const SortOrderKey& key) {
  constexpr int kKeptOrderBits = 6;
  thread_local SortOrder kept[1 << kKeptOrderBits];
  const std::uint32_t mix = static_cast<std::uint32_t>(key.ranks[0] + 3 * key.ranks[1] + 9 * key.ranks[2] +
                                                       27 * key.ranks[3] + 81 * (key.trumpSuit + 1) +
                                                       5 * key.lowest + 17 * key.suitOrderFlag + 31 * key.herzTen +
                                                       63 * key.sau + 11 * key.supersau + 7 * key.rankCount);
  // A key looks in four places from its own: the few dozen keys of a deal share the places without
  // driving each other out.
  constexpr std::uint32_t kWays = 4;
  const std::uint32_t home = (mix * 2654435761u) >> (32 - kKeptOrderBits);
  std::uint32_t freePlace = kWays;
  for (std::uint32_t way = 0; way < kWays; ++way) {
    const SortOrder& candidate = kept[(home + way) & ((1u << kKeptOrderBits) - 1)];
    if (candidate.valid && candidate.key == key) return candidate;
    if (!candidate.valid && freePlace == kWays) freePlace = way;
  }
  thread_local std::uint32_t evict = 0;
  if (freePlace == kWays) freePlace = evict++ % kWays;
  SortOrder& order = kept[(home + freePlace) & ((1u << kKeptOrderBits) - 1)];
  order.valid = true;
  order.wide = false;
  order.key = key;
  std::memset(order.rank, 0, sizeof(order.rank));
  int place = 0;
  WalkSortOrder(key, [&](int card) {
    if (card < 0 || card > 255) return;
    if (card >= 64) {
      order.wide = true;
    } else if (order.rank[card] == 0) {
      order.cardAt[place] = static_cast<std::uint8_t>(card);
      order.rank[card] = static_cast<std::uint8_t>(++place);
    }
  });
  return order;
}

void EngineRoot::SortHandByOrder(std::uint8_t* places, std::int16_t placeCount, int next, const SortOrderKey& key) {
  std::uint8_t sorted[kHandPlaces] = {};
  // How often each byte lies in the places (the empty places counted as byte 0, as a card 0 would take
  // them): taking a card then costs no pass over the places.
  std::uint8_t held[256] = {};
  for (int p = 0; p < placeCount; ++p) ++held[places[p]];
  // Takes every copy of the card, highest place of the buffer first.
  WalkSortOrder(key, [&](int card) {
    if (card < 0 || card > 255) return;
    for (int n = held[card]; n > 0 && next >= 0; --n) sorted[next--] = static_cast<std::uint8_t>(card);
    held[card] = 0;
  });
  for (int p = 0; p < placeCount; ++p) places[p] = sorted[p];
}

std::int16_t EngineRoot::CountHandByClass(const std::uint8_t* places, std::int16_t placeCount,
                                          std::int32_t trumpSuit, std::int32_t kindFlags,
                                          std::int16_t* counts) {
  for (int c = 0; c < kClassCount; ++c) counts[c] = 0;
  const GameKindRecord kind{trumpSuit, kindFlags};
  const bool herzTenTrump = IsHerzTenTrump(kind);
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  TrumpRankList(kindFlags, ranks, count);
  const bool suitTrumps = GameFamily() == 0 ? (kindFlags & kSkatKindMask) == kSkatSuitGame
                                            : KindHasTrumpSuit(FourPlayerKind(kindFlags));
  // The trumps of the kind as one bit per card (card 1 at bit 0), worked out once for the whole hand: a
  // rank's cards lie one suit (eight bits) apart, the As at the top of its suit.
  std::uint32_t trumps = 0;
  for (int i = 0; i < kTrumpRankListSize && ranks[i] != -1; ++i)
    if (ranks[i] >= 0 && ranks[i] <= 7) trumps |= std::uint32_t{0x01010101u} << ((ranks[i] + 7) & 7);
  if (herzTenTrump) trumps |= std::uint32_t{1} << (kHerzTen - 1);
  if (suitTrumps && trumpSuit >= 0 && trumpSuit <= 3) trumps |= std::uint32_t{0xFFu} << (8 * trumpSuit);
  for (int p = 0; p < placeCount && p < kHandPlaces; ++p) {
    const std::int16_t card = places[p];
    if (!IsCard(card)) continue;
    ++counts[(trumps >> (card - 1) & 1u) != 0 ? kTrumpClass : SuitOf(card)];
  }
  return counts[kTrumpClass];
}

void EngineRoot::ComputeRankMasks(EngineSeatBlock& block) {
  // The five masks (eight bits each: two per suit) and counts are gathered as bytes of one word each, in
  // registers: an array read and written at a place that depends on the card waits on its last store.
  // The byte of each rank index; the ranks without a mask go to a sixth byte nobody reads, so that there is
  // no branch on the rank, which the processor cannot foresee from card to card.
  constexpr int kUnreadByte = 5;
  constexpr std::int8_t kByteOfRank[8] = {0, kUnreadByte, kUnreadByte, kUnreadByte, 3, 2, 4, 1};
  static_assert(kMaskRanks[0] == kRankAce && kMaskRanks[1] == kRankTen && kMaskRanks[2] == kRankDame &&
                kMaskRanks[3] == kRankBube && kMaskRanks[4] == kRankKoenig);
  std::uint64_t masks = 0;
  std::uint64_t counts = 0;
  const int places = std::min<int>(MaxHandSize(), kHandPlaces);
  for (int p = 0; p < places; ++p) {
    const std::int16_t card = block.hand[p];
    if (!IsCard(card)) continue;
    const int r = kByteOfRank[RankOf(card)];
    // The first copy's bit, or the second's when the first is set.
    const int shift = 8 * r + 2 * SuitOf(card);
    masks |= std::uint64_t{1} << (shift + static_cast<int>(masks >> shift & 1u));
    counts += std::uint64_t{1} << (8 * r);
  }
  for (int r = 0; r < 5; ++r) {
    block.row[kRowRankMasks + r] = static_cast<std::int16_t>(masks >> (8 * r) & 0xFF);
    block.row[kRowRankCounts + r] = static_cast<std::int16_t>(counts >> (8 * r) & 0xFF);
  }
}

void EngineRoot::SortAndCountHand(EngineSeatBlock& block, std::int16_t cardCount, std::int32_t trumpSuit,
                                  std::int32_t kindFlags, std::int16_t seat) {
  SortHand(block.hand, cardCount, trumpSuit, kindFlags, true, true);
  CountHandByClass(block.hand, kHandPlaces, trumpSuit, kindFlags, &block.row[kRowClassCounts]);
  EvaluateHand(block, trumpSuit, kindFlags, seat, false);
}

std::int16_t EngineRoot::ClassStartInHand(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return -1;
  std::int16_t sum = 0;
  for (int c = 0; c < cardClass && c < kClassCount; ++c)
    sum = static_cast<std::int16_t>(sum + image.seats[seat].row[c]);
  return sum;
}

std::int16_t EngineRoot::ClassEndInHand(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0) return -1;
  std::int16_t sum = 0;
  for (int c = 0; c <= cardClass && c < kClassCount; ++c)
    sum = static_cast<std::int16_t>(sum + image.seats[seat].row[c]);
  return static_cast<std::int16_t>(sum - 1);
}
