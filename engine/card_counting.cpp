// Card counting and trump analysis: what is played and what is still out per class, which cards beat a
// card, and how strong a seat's trumps are. All of it is read from the played-card masks, the seat blocks
// and the running game kind; nothing here changes the engine.
#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/engine_core.h"

namespace {

// Copies of a card in a rank mask: bit 2 x suit for the first, both bits for the second.
int CopiesInMask(std::int16_t mask, int suit) {
  // The two bits of the suit, counted without a library call.
  const unsigned bits = (static_cast<std::uint16_t>(mask) >> (2 * suit)) & 3u;
  // A mask of 0x0C asked for suit 1 shifts down to 3, which gives 1 + 1 = 2 copies.
  return static_cast<int>((bits & 1u) + (bits >> 1));
}

}  // namespace

// The root level counts no open seats and analyses no trumps; the core level's counting replaces these.
// Its trump analysis leaves the caller's values as they are.
std::int16_t EngineRoot::CountOpenSeats(const std::int16_t*, std::int16_t, std::int16_t, std::int16_t) {
  return 0;
}

void EngineRoot::AnalyseTrumps(std::int16_t, std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&) {}

std::int16_t EngineRoot::KindValue(std::int16_t, std::int16_t, std::int16_t, std::int16_t) { return 0; }

// --- Played cards.

int EngineCore::PlayedCopies(std::int16_t card) {
  // The code is cut to its low byte before the check, so flag bits above it never reach the mask
  // lookup. What is no card after that counts as zero copies played.
  card &= 0xFF;
  if (!IsCard(card)) return 0;
  return CopiesInMask(image.playedMasks[RankOf(card)], SuitOf(card));
}

int EngineCore::HeldCopies(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return 0;
  int held = 0;
  // The whole hand is compared by byte without a card check, so a card of 0 counts the empty
  // places.
  for (std::uint8_t place : image.seats[seat].hand) held += place == (card & 0xFF) ? 1 : 0;
  return held;
}

bool EngineCore::IsHerzTenTrumpNow() { return GameFamily() != 0 && IsHerzTenTrump(image.gameKind); }

bool EngineCore::HasTrumpSuitNow() {
  if (GameFamily() == 0) return (image.gameKind.flags & kSkatKindMask) == kSkatSuitGame;
  return KindHasTrumpSuit(RunningKind());
}

void EngineCore::CountingTrumpRanks(std::int16_t* ranks, std::int16_t& count) {
  count = 0;
  if (GameFamily() == 0) {
    // In family 0 the Bube is the one trump rank, in every kind but Null. A four-player kind takes
    // its list from TrumpRankList, but only once a kind runs: for kind 0 that list would name Dame
    // and Bube.
    if ((image.gameKind.flags & kSkatKindMask) != kSkatNull) ranks[count++] = kRankBube;
  } else if (RunningKind() != 0) {
    TrumpRankList(image.gameKind.flags, ranks, count);
  }
  // The -1 ends the list for IsRankInList, so the caller's array needs one place more than the
  // ranks found.
  ranks[count] = -1;
}

bool EngineCore::IsCardGone(std::int16_t card, bool twoCopies) {
  card &= 0xFF;
  if (!IsCard(card)) return false;
  // For suit 1 the pattern is 4 for one copy and 12 for both. The single-copy test looks at the
  // first bit alone, so it relies on the first play of a card setting that bit.
  const int pattern = (twoCopies ? 3 : 1) << (2 * SuitOf(card));
  return (image.playedMasks[RankOf(card)] & pattern) == pattern;
}

namespace {

// The bits of both copies of a card (rank index, suit) in the played masks read as two 64-bit words.
void AddCardBits(std::uint64_t (&bits)[2], int rank, int suit) {
  // Four 16-bit rank masks share a word, which must match the byte copy in CountPlayedInBits on a
  // little-endian machine. Rank index 6 in suit 2 goes to word 1 at shift 16 * 2 + 4 = 36.
  bits[rank >> 2] |= std::uint64_t{3} << (16 * (rank & 3) + 2 * suit);
}

// Set bits of a word, without a popcount instruction the portable build may not have.
int SetBits(std::uint64_t v) {
  // The sums are built in pairs of bits, then in fours, then in bytes; the multiplication adds the
  // eight byte sums into the top byte. The largest result, 64, fits there.
  v = v - ((v >> 1) & 0x5555555555555555ull);
  v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((v * 0x0101010101010101ull) >> 56);
}

}  // namespace

// Builds, per running kind, the played-mask bits that belong to each suit and to the trumps, so
// that a count is only an AND and a bit count. The bits say which cards belong to a class, not
// which are played, so a played card does not make them stale.
const EngineCore::PlayedCountBits& EngineCore::CurrentPlayedCountBits() {
  const GameKindRecord& kind = image.gameKind;
  const std::int16_t family = GameFamily();
  PlayedCountBits& t = playedCountBits_;
  // Trump suit, flags and family together decide membership. Anything else that came to influence
  // it would have to join this comparison, or old bits would be returned.
  if (kind.trumpSuit == t.kind.trumpSuit && kind.flags == t.kind.flags && family == t.family) return t;
  // The sets are filled by OR, so bits left from the previous kind would stay in if they were not
  // cleared first.
  t = PlayedCountBits{};
  t.kind = kind;
  t.family = family;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t count = 0;
  CountingTrumpRanks(ranks, count);
  const bool herzTenTrump = IsHerzTenTrumpNow();
  // A suit: its ranks that are no trumps in every suit, without the Herz 10 where it is a trump.
  for (int suit = kKaro; suit <= kKreuz; ++suit) {
    for (int rank = 0; rank < 8; ++rank) {
      if (IsRankInList(static_cast<std::int16_t>(rank), ranks)) continue;
      if (suit == kHerz && herzTenTrump && rank == kRankTen) continue;
      AddCardBits(t.suits[suit], rank, suit);
    }
  }
  // The trumps: none in Null, nor in a four-player game whose kind is not chosen yet (the Herz 10s
  // included); else the trump ranks of every suit, the trump suit's other cards and the Herz 10s.
  const bool none = family == 0 ? (kind.flags & kSkatKindMask) == kSkatNull : RunningKind() == 0;
  if (!none) {
    for (int i = 0; i < count; ++i)
      for (int suit = kKaro; suit <= kKreuz; ++suit) AddCardBits(t.trumps, ranks[i], suit);
    const std::int32_t trumpSuit = kind.trumpSuit;
    if (HasTrumpSuitNow() && trumpSuit >= kKaro && trumpSuit <= kKreuz) {
      // The suit's set already lacks the trump ranks, so joining it adds just the plain cards of
      // the trump suit. The suit's own set keeps them too, which is why CountPlayedOfClass sends
      // the trump suit to the trump count.
      t.trumps[0] |= t.suits[trumpSuit][0];
      t.trumps[1] |= t.suits[trumpSuit][1];
    }
    if (herzTenTrump) AddCardBits(t.trumps, kRankTen, kHerz);
  }
  return t;
}

std::int16_t EngineCore::CountPlayedInBits(const std::uint64_t (&bits)[2]) const {
  std::uint64_t played[2];
  static_assert(sizeof(played) == sizeof(image.playedMasks));
  std::memcpy(played, image.playedMasks, sizeof(played));
  return static_cast<std::int16_t>(SetBits(played[0] & bits[0]) + SetBits(played[1] & bits[1]));
}

std::int16_t EngineCore::CountPlayedOfSuit(std::int16_t suit) {
  if (suit < kKaro || suit > kKreuz) return 0;
  return CountPlayedInBits(CurrentPlayedCountBits().suits[suit]);
}

std::int16_t EngineCore::CountPlayedTrumps() { return CountPlayedInBits(CurrentPlayedCountBits().trumps); }

std::int16_t EngineCore::CountPlayedOfClass(std::int16_t cardClass) {
  // The trump suit named as a plain class means the whole trump class here, rank trumps included.
  const bool trumps = cardClass == kTrumpClass || cardClass == image.gameKind.trumpSuit;
  return trumps ? CountPlayedTrumps() : CountPlayedOfSuit(cardClass);
}

std::int16_t EngineCore::CountOutstandingOfClass(std::int16_t cardClass) {
  if (cardClass < 0 || cardClass > kTrumpClass) return 0;
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t own = IsSeat(mover) ? image.seats[mover].row[kRowClassCounts + cardClass] : 0;
  // With 26 trumps in the kind, 9 played and 5 held by the seat to move, 12 are still out. Without
  // a valid seat to move nothing is taken off for a hand.
  return static_cast<std::int16_t>(ClassSize(cardClass, image.gameKind.trumpSuit, image.gameKind.flags) -
                                   CountPlayedOfClass(cardClass) - own);
}

// --- Cards that beat a card.

std::int16_t EngineCore::CountHigherOutstanding(std::int16_t seat, std::int16_t card) {
  card &= 0xFF;
  if (!IsSeat(seat) || !IsCard(card)) return 0;
  const int copies = HasTwoCopies() ? 2 : 1;
  auto out = [&](std::int16_t c) { return copies - PlayedCopies(c) - HeldCopies(seat, c); };
  const bool trump = IsTrump(card);
  const bool sau = sauAnnouncer != -1;
  const bool supersau = supersauAnnouncer != -1;
  const std::int16_t supersauCard = SupersauCard();
  int count = 0;

  if (trump) {
    if (supersau) {
      // The Supersau card is tested before the Karo Ace because it stands above it, the same order
      // HigherCard uses.
      if (card == supersauCard) return 0;
      count += out(supersauCard);
    }
    if (sau) {
      if (card == kKaroAce) return static_cast<std::int16_t>(count);
      count += out(kKaroAce);
    }
  }
  const bool herzTenTrump = IsHerzTenTrumpNow();
  if (trump && herzTenTrump) {
    if (card == kHerzTen) return static_cast<std::int16_t>(count);
    count += out(kHerzTen);
  }

  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t rankCount = 0;
  TrumpRankList(image.gameKind.flags, ranks, rankCount);
  const bool trumpRank = trump && IsRankInList(card, ranks);
  if (trump) {
    for (int i = 0; i < rankCount; ++i) {
      // A rank above the card's own counts in all four suits; in its own rank only the higher
      // suits count. For the Herz Bube in a normal game that is the four Damen, then the Pik and
      // Kreuz Buben. A plain card of the trump suit matches no rank and so collects every rank
      // trump.
      if (ranks[i] != RankOf(card)) {
        for (int suit = kKaro; suit <= kKreuz; ++suit) count += out(CardOf(suit, ranks[i]));
        continue;
      }
      for (int suit = SuitOf(card) + 1; suit <= kKreuz; ++suit) count += out(CardOf(suit, ranks[i]));
      break;
    }
    if (trumpRank) return static_cast<std::int16_t>(count);
  }

  // A plain card, or a card of the trump suit: the higher cards of its own suit. The announced Sau and
  // Supersau cards were counted above as the top trumps; they are not counted again here.
  const int suit = SuitOf(card);
  // Names the cards the first half has already counted, so that the walk by code does not count
  // them twice.
  auto skipped = [&](std::int16_t c) {
    if (IsRankInList(c, ranks) && trump) return true;
    if (c == kHerzTen && herzTenTrump) return true;
    if (trump && sau && (c == kKaroAce || (supersau && c == supersauCard))) return true;
    return false;
  };
  // Unlike the first count, this leaves the seat's own copies in; the walk through the hand at the
  // end takes them off again.
  auto unplayed = [&](std::int16_t c) { return copies - PlayedCopies(c); };
  const std::int16_t ace = CardOf(suit, kRankAce);
  for (int code = card + 1; code < ace; ++code) {
    const auto c = static_cast<std::int16_t>(code);
    // For a plain card, the trumps lying between the codes of its suit, such as Dame and Bube in a
    // normal game, belong to another class.
    if (!trump && IsTrump(c)) continue;
    if (!skipped(c)) count += unplayed(c);
  }
  if (card != ace && !skipped(ace) && (trump || !IsTrump(ace))) count += unplayed(ace);

  // The seat's own higher cards of the class are not out.
  const std::int16_t cardClass = CardClass(card);
  // The class start is a sum of class counts, so the hand must be sorted and counted for the
  // running kind, as SortAndCountHand leaves it.
  const std::int16_t first = ClassStartInHand(seat, cardClass);
  const std::int16_t n = image.seats[seat].row[kRowClassCounts + cardClass];
  for (int p = first; p < first + n && p < kHandPlaces; ++p) {
    const std::int16_t held = image.seats[seat].hand[p];
    // Within the trump class the sorted hand runs upward from the plain trump suit cards to the
    // rank trumps. From the first rank trump on, nothing is left to subtract.
    if (trump && IsRankInList(held, ranks)) break;
    if (SuitOf(held) == suit && held > card && !skipped(held)) --count;
  }
  return static_cast<std::int16_t>(count);
}

// Tells whether the seat to move holds a card that beats the given one. It looks only at the
// highest card of that class in the sorted hand, or, when the seat has none of a plain class, at
// whether it holds a trump at all.
bool EngineCore::CanSeatToMoveBeat(std::int16_t card) {
  card &= 0xFF;
  const std::int16_t mover = image.play.seatToMove;
  const std::int16_t cardClass = CardClass(card);
  if (!IsSeat(mover) || cardClass < 0) return false;
  const EngineSeatBlock& block = image.seats[mover];
  if (block.row[kRowClassCounts + cardClass] == 0)
    return cardClass == kTrumpClass ? false : block.row[kRowClassCounts + kTrumpClass] > 0;
  // The strongest card of a class lies in its last place, since SortHand fills the hand from the
  // top down.
  const std::int16_t last = ClassEndInHand(mover, cardClass);
  std::int16_t highest = last >= 0 && last < kHandPlaces ? block.hand[last] : kNoCard;
  if (cardClass == kTrumpClass) {
    if (sauAnnouncer == mover && HeldCopies(mover, kKaroAce) > 0) highest = kKaroAce;
    // BeatsOrEquals also settles equal cards: the same trump does not beat itself, except for the
    // Herz 10 when the second one beats the first.
    return !BeatsOrEquals(card, highest);
  }
  return highest > card;
}

std::int16_t EngineCore::CountTricksLedBy(std::int16_t seat) {
  int led = 0;
  // The trick number starts at 1 and the running trick is left out: in trick 5 the entries 0 to 3
  // are read. A number of 0 gives -1 and the loop does not run.
  const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
  for (int t = 0; t < completed; ++t) led += image.play.tricks[t].leader == seat ? 1 : 0;
  return static_cast<std::int16_t>(led);
}

std::int16_t EngineCore::ClassStartInRecord(const EngineSeatBlock& record, std::int16_t cardClass) {
  int start = 0;
  for (int c = 0; c < cardClass && c < kClassCount; ++c) start += record.row[kRowClassCounts + c];
  return static_cast<std::int16_t>(start);
}

// Counts the trumps a record would have under the given kind. Kinds with a trump suit use the
// record's class count, which must have been made for that kind; solos on ranks alone use the rank
// counts, which ComputeRankMasks fills independently of the kind.
std::int16_t EngineCore::CountTrumpsForKind(const EngineSeatBlock& record, std::int16_t,
                                            std::int32_t kindFlags) {
  const std::int16_t* row = record.row;
  const std::int16_t trumps = row[kRowClassCounts + kTrumpClass];
  const std::int16_t damen = row[kRowRankCounts + 2];
  const std::int16_t buben = row[kRowRankCounts + 3];
  const std::int16_t koenige = row[kRowRankCounts + 4];
  if (GameFamily() == 0) {
    switch (kindFlags & kSkatKindMask) {
      case kSkatSuitGame:
        return trumps;
      case kSkatNull:
        return 0;
      default:
        return buben;
    }
  }
  const std::int32_t kind = kindFlags & kFourPlayerKindMask;
  if (kind == 0 || KindHasTrumpSuit(kind)) return trumps;
  switch (kind) {
    case kKindBubenSolo:
      return buben;
    case kKindDamenSolo:
      return damen;
    case kKindBubenKoenigSolo:
      return static_cast<std::int16_t>(koenige + buben);
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
      return static_cast<std::int16_t>(damen + buben);
    case kKindKoenigSolo:
      return koenige;
    case kKindDameBubeKoenigSolo:
      return static_cast<std::int16_t>(damen + koenige + buben);
    default:
      return 0;
  }
}

// What is tallied are the suits other than the given class whose mark is 0. From the second trick
// on, or once the seat has played to the first, a suit also drops out when more than two of its
// cards are played.
std::int16_t EngineCore::CountOpenSeats(const std::int16_t* marks, std::int16_t cardClass, std::int16_t,
                                        std::int16_t seat) {
  const bool afterFirstTrick =
      image.play.trickNumber > 1 || (IsSeat(seat) && image.play.trickCards[seat] != 0);
  int open = 0;
  for (int i = kKaro; i <= kKreuz; ++i) {
    if (i == cardClass || marks[i] != 0) continue;
    if (!afterFirstTrick || CountPlayedOfClass(static_cast<std::int16_t>(i)) <= 2) ++open;
  }
  return static_cast<std::int16_t>(open);
}

// --- Trump analysis.

void EngineCore::AnalyseTrumps(std::int16_t seat, std::int16_t& sureTricks, std::int16_t& probableTricks,
                               std::int16_t& trumpCount, std::int16_t& rounds) {
  sureTricks = probableTricks = trumpCount = rounds = 0;
  if (!IsSeat(seat)) return;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t code = block.row[kRowStrength];
  const int n = CountTrumpsForKind(block, 0, image.gameKind.flags);
  const int classSize = ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags);
  // With 26 trumps, 4 played and 7 in hand, 15 are out against the seat.
  int o = classSize - CountPlayedTrumps() - n;
  trumpCount = static_cast<std::int16_t>(n);
  if (o <= 0 && n == 0) return;
  o = std::max(o, 0);
  // A partner who announced holds trumps of his own: fewer rounds are needed against the rest.
  if (o > 5 && IsMoverStrengthAbove15() && !AreTeamsGiven() && PartnerAnnouncement(seat) != -1) o -= 2;

  // Rounds needed to draw the trumps out against the seat.
  int x = o / 3;
  // Fewer than three trumps out make the even split zero. If just one other seat can still hold
  // trumps, it may have them all, so two trumps out need two rounds; otherwise one round is
  // assumed.
  if (x == 0) {
    int maybeHolding = 0;
    if (code >= 6) {
      for (std::int16_t s = 0; s < SeatCount() && s < kMaxSeats; ++s)
        if (s != seat && image.knowledge[s].voidLikelihood[kTrumpClass] != 100) ++maybeHolding;
    }
    x = maybeHolding == 1 ? o : (o == 0 ? 0 : 1);
  } else {
    const bool small = classSize < 16;
    // The search starts at the even split over three seats, 15 / 3 = 5, and adds a round until the
    // split probability passes the threshold. If no length up to o passes, x ends at o + 1.
    while (x <= o) {
      const float p = SplitProbability2(static_cast<std::int16_t>(o), static_cast<std::int16_t>(x));
      const bool found = small ? IsAboveStrengthThreshold(code, p, 62, 67, 70, 75)
                               : IsAboveStrengthThreshold(code, p, 70, 75, 80, 85);
      if (found) break;
      ++x;
    }
  }

  int s1 = 0;
  int s2 = 0;
  int counted = 0;
  if (o > 0) {
    const int copies = HasTwoCopies() ? 2 : 1;
    // Set once a trump that may beat the seat's next ones is still out. From then on held trumps
    // no longer add to the sure tricks. The count of trumps laid stops at x, as only that many
    // rounds are planned.
    bool gap = false;
    auto heldCard = [&](int held) {
      for (int i = 0; i < held && counted < x; ++i) {
        if (!gap) ++s1;
        ++s2;
        ++counted;
      }
    };
    const std::int16_t ownParty = block.row[kRowOwnParty];
    auto otherParty = [&](std::int16_t announcer) {
      return IsSeat(announcer) && announcer != seat && image.seats[announcer].row[kRowOwnParty] != ownParty;
    };
    const std::int16_t supersauCard = SupersauCard();
    // The other party's Karo Ace stands above the trumps checked below, so the gap opens before
    // any of them is counted and none becomes sure. The probable tricks may fall below zero here;
    // a later step lifts them to at least the sure ones.
    if (otherParty(sauAnnouncer) && copies - PlayedCopies(kKaroAce) - HeldCopies(seat, kKaroAce) == 1) {
      gap = true;
      --s2;
      if (otherParty(supersauAnnouncer) &&
          copies - PlayedCopies(supersauCard) - HeldCopies(seat, supersauCard) == 1)
        --s2;
    }
    if (IsHerzTenTrumpNow()) {
      const int held = HeldCopies(seat, kHerzTen);
      const int missing = copies - held - PlayedCopies(kHerzTen);
      heldCard(held);
      for (int i = 0; i < missing && counted < x; ++i) {
        gap = true;
        // With one Herz 10 held and one out, both counts stand at 1. If the second beats the
        // first, the sure trick is lost; otherwise one comes off the probable tricks.
        if (SecondHerzTenBeatsFirst()) {
          if (s1 > 0) --s1;
        } else {
          --s2;
        }
      }
    }
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    TrumpRankList(image.gameKind.flags, ranks, rankCount);
    for (int i = 0; i < rankCount && counted < x; ++i) {
      for (int suit = kKreuz; suit >= kKaro && counted < x; --suit) {
        const std::int16_t c = CardOf(suit, ranks[i]);
        const int held = HeldCopies(seat, c);
        const int played = PlayedCopies(c);
        if (held == copies) {
          heldCard(held);
        } else if (held == 1) {
          heldCard(1);
          if (played == 0) {
            // The held copy is counted before this test, so s1 already includes it. With two or
            // more sure tricks and no earlier gap, the missing twin costs no probable trick; the
            // gap opens only afterwards, so the held copy itself could still be sure.
            if (s1 < 2 || gap) --s2;
            gap = true;
          }
        } else if (played < copies) {
          gap = true;
          // Takes off one probable trick per copy still out: none played of two gives -2.
          s2 += played - copies;
        }
      }
    }
    const std::int32_t trumpSuit = image.gameKind.trumpSuit;
    if (HasTrumpSuitNow() && trumpSuit >= kKaro && trumpSuit <= kKreuz && counted < x) {
      const bool sau = sauAnnouncer != -1;
      const bool supersau = sau && supersauAnnouncer != -1;
      if (supersau && supersauAnnouncer == seat) heldCard(HeldCopies(seat, supersauCard));
      if (sau && sauAnnouncer == seat) heldCard(HeldCopies(seat, kKaroAce));
      static constexpr std::int16_t kSuitOrder[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                                    kRankBube, kRankNine, kRankEight,  kRankSeven};
      for (std::int16_t rank : kSuitOrder) {
        if (counted >= x) break;
        const std::int16_t c = CardOf(static_cast<int>(trumpSuit), rank);
        if (IsRankInList(c, ranks) || (c == kHerzTen && IsHerzTenTrumpNow())) continue;
        if (sau && (c == kKaroAce || (supersau && c == supersauCard))) continue;
        if (!IsTrump(c)) continue;
        const int held = HeldCopies(seat, c);
        const int missing = copies - held - PlayedCopies(c);
        for (int k = 0; k < held && counted < x; ++k) {
          // Below the rank trumps, a held card behind a gap uses up a round but adds nothing, not
          // even a probable trick, unlike in heldCard.
          if (!gap) {
            ++s1;
            ++s2;
          }
          ++counted;
        }
        if (missing > 0) gap = true;
      }
    }
  } else {
    // With no trump out against the seat, each of its trumps is a sure trick.
    s1 = n;
  }

  if (s1 < x) {
    const int m = AreTeamsGiven() ? 1 : 0;
    // Only a hand with at least three sure tricks that is still two or more rounds short gets a
    // share of the missing rounds. With x = 7, both counts at 3, column 2 and teams given, k is 3
    // and 4 / 3 adds one trick.
    if (s1 > 2 && x - s1 > 1 && x - s2 > 1) {
      const int column = code % 5;
      if (s2 == s1) {
        const int k = column == 1 ? 2 : column == 2 ? m + 2 : m + 3;
        s2 += (x - s1) / k;
      } else if (s1 == s2 + 1) {
        s2 += (x - s1) / (m + 3);
      }
    }
    s2 = std::max(s2, s1);
    // Trumps beyond the planned rounds meet no opposing trumps any more: 9 trumps and 6 rounds add
    // 3.
    if (counted < n) s2 += n - x;
  } else {
    // The sure tricks cover every round, so the remaining trumps are expected to win as well.
    s2 = n;
  }
  sureTricks = static_cast<std::int16_t>(s1);
  probableTricks = static_cast<std::int16_t>(s2);
  rounds = static_cast<std::int16_t>(x);
}

std::int16_t EngineCore::KindValue(std::int16_t rounds, std::int16_t trumps, std::int16_t sureTricks,
                                   std::int16_t seat) {
  const int r = rounds;
  const int t = trumps;
  const int s = sureTricks;
  const int x =
      ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags) - t - CountPlayedTrumps();
  // The trumps still out are capped at three per round: 16 out with 4 rounds give 12, while 14
  // stay 14 because 14 / 3 is not above 4.
  const int v = x / 3 > r ? 3 * r : x;
  const std::int32_t kind = GameFamily() == 0 ? (image.gameKind.flags & kSkatKindMask) : RunningKind();
  switch (kind) {
    case 0:
    case kKindNormal:
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitDamenSolo:
    case kKindSuitBubenSolo:
    case kKindHochzeit:
    case kKindSie: {
      int value = v * 2;
      const std::int32_t suit = image.gameKind.trumpSuit;
      const bool suitKnown = suit >= kKaro && suit <= kKreuz;
      // When rounds exceed sure tricks, 40 is added, less 10 for each Ace and Ten of the trump
      // suit already played. With v = 12 and two of them gone that is 24 + 40 - 20 = 44; with no
      // known trump suit nothing is taken off.
      if (r > s) {
        const int highPlayed = suitKnown ? CopiesInMask(image.playedMasks[kRankTen], suit) +
                                               CopiesInMask(image.playedMasks[kRankAce], suit)
                                         : 0;
        value += 40 - 10 * highPlayed;
      } else {
        const bool given = AreTeamsGiven();
        // Here the sure tricks reach the rounds. If the seat also has trumps beyond its sure
        // tricks, the value is replaced by the number of trump suit Aces and Tens it holds; given
        // teams ask for more than two such extra trumps.
        if ((given && s + 2 < t && s / 3 < r + 2) || (!given && s < t && s / 3 < r)) {
          value = 0;
          if (suitKnown && IsSeat(seat)) {
            const std::int16_t* row = image.seats[seat].row;
            value = CopiesInMask(row[kRowRankMasks + 0], suit) + CopiesInMask(row[kRowRankMasks + 1], suit);
          }
        }
      }
      if (IsHerzTenTrumpNow() && IsSeat(seat)) value += HeldCopies(seat, kHerzTen);
      return static_cast<std::int16_t>(value);
    }
    case kKindBubenSolo:
    case kKindBubenKoenigSolo:
    case kKindBubenDamenSolo:
      // The rank solos weigh rounds and trumps out alike and differ only in the factor: r = 2 and
      // v = 5 give 14 here, 21 with Damen on top and 28 in the König solo.
      return static_cast<std::int16_t>((r + v) * 2);
    case kKindDamenSolo:
    case kKindDamenBubenSolo:
    case kKindDameBubeKoenigSolo:
      return static_cast<std::int16_t>(3 * r + 3 * v);
    case kKindKoenigSolo:
      return static_cast<std::int16_t>((r + v) * 4);
    default:
      return 0;
  }
}
