// Seat knowledge: what the other seats have learned about each seat's hand from the cards it played:
// void likelihoods, the highest card it can still hold per class (caps and top-card bounds), read after
// every card by the play primitive.
#include <algorithm>
#include <cstring>

#include "engine/trick_engine.h"

namespace {

constexpr std::int16_t kVoid = 100;

std::int16_t VoidBit(std::int16_t cardClass) {
  return static_cast<std::int16_t>(cardClass == kTrumpClass ? 0x20 : 1 << cardClass);
}

}  // namespace

void TrickEngine::ResetTimingHints() {
  for (auto& seat : image.timingHints)
    for (std::int16_t& hint : seat) hint = -1;
}

void TrickEngine::SetVoidKnowledge(std::int16_t seat, std::int16_t value, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return;
  SeatKnowledgeRow& row = image.knowledge[seat];
  std::int16_t& likelihood = row.voidLikelihood[cardClass];
  if (likelihood == kVoid) return;
  if (value == kVoid) {
    row.voidBits = static_cast<std::int16_t>(row.voidBits | VoidBit(cardClass));
    likelihood = kVoid;
    return;
  }
  if (value >= 20) {
    // Suspicions that the hands prove wrong make later ones milder.
    const bool holds = image.seats[seat].row[kRowClassCounts + cardClass] > 0;
    row.adjustments = static_cast<std::int16_t>(row.adjustments + (holds ? 2 : -1));
    if (row.adjustments >= 6) value = static_cast<std::int16_t>(value - 20);
  }
  likelihood = value;
}

std::int16_t TrickEngine::VoidLikelihood(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return kVoid;
  return image.knowledge[seat].voidLikelihood[cardClass];
}

bool TrickEngine::IsLastSeatOfTrick(std::int16_t seat) { return NextSeat(seat) == image.trickLeader; }

void TrickEngine::UpdateVoidKnowledgeAfterCard() {
  const std::int16_t s = image.play.seatToMove;
  const std::int16_t leader = image.trickLeader;
  if (!IsSeat(s) || !IsSeat(leader)) return;
  const std::int16_t card = image.play.trickCards[s];
  const std::int16_t ledCard = image.play.trickCards[leader];
  const std::int16_t led = CardClass(ledCard);
  const std::int16_t played = CardClass(card);
  if (led < 0 || played < 0) return;

  UpdateCapsAfterTrick(s);
  const bool last = IsLastSeatOfTrick(s);

  if (played != led) {
    const EngineSeatBlock& block = image.seats[s];
    if (led != kTrumpClass && !IsTrump(WinningCardOfTrick()) && s != leader && block.row[kRowStrength] >= 6 &&
        played != kTrumpClass && IsPointsGame() && last) {
      const std::int16_t winner = WinningSeatThrough(s);
      const bool partnerWins = IsSeatInTeamLists(winner) && IsPartnerWinningTrick();
      if (!partnerWins) NoteTrumpSuspicion(s, played);
    }
    SetVoidKnowledge(s, kVoid, led);
    DistributeClass(s, played, last);
    return;
  }

  const int n = DistributeClass(s, led, last);
  if (n < 0) return;
  for (std::int16_t seat = NextSeat(s); seat != leader && IsSeat(seat); seat = NextSeat(seat)) {
    if (VoidLikelihood(seat, led) == kVoid) continue;
    const std::int16_t hint = TimingHint(seat, led);
    if (hint == 0) {
      SetVoidKnowledge(seat, 60, led);
    } else if (hint == 1 && n <= 5) {
      SetVoidKnowledge(seat, 20, led);
    }
  }
  if (RateAceUnderTrump(s)) return;
  if (!ReadEqualCardSignal(s, led)) return;

  // Skat: a seat that follows a trump lead with a trump nothing beats, while many trumps above the led one
  // are out, likely has no more of them.
  if (GameFamily() == 0 && led == kTrumpClass && CountHigherOutstanding(s, card) == 0 &&
      (last || leader == image.declarerSeat)) {
    const int m = CountHigherOutstanding(s, ledCard);
    const std::int16_t likelihood = VoidLikelihood(s, kTrumpClass);
    if (m >= 4) {
      SetVoidKnowledge(s, 80, kTrumpClass);
    } else if (m == 3 && likelihood < 65) {
      SetVoidKnowledge(s, 65, kTrumpClass);
    } else if (m == 2 && likelihood < 30 && CurrentTrickPoints() <= 4) {
      SetVoidKnowledge(s, 35, kTrumpClass);
    }
  }
}

void TrickEngine::NoteTrumpSuspicion(std::int16_t s, std::int16_t played) {
  const int p = CurrentTrickPoints();
  const std::int16_t family = GameFamily();
  const int threshold = family == 0 ? 10 : family == 1 ? 14 : 12;
  if (p < threshold) return;
  const int trumpsPlayed = image.playedByClass[s][kTrumpClass];
  const bool declarer = s == image.declarerSeat;
  bool exception;
  if (family == 0 && (image.gameKind.flags & kSkatKindMask) == kSkatSuitGame) {
    exception = declarer && trumpsPlayed <= 4;
  } else if (family == 1 && RunningKind() == kKindNormal) {
    exception = trumpsPlayed <= 4 && p - 14 < 6;
  } else if (family == 2 && RunningKind() == kKindNormal) {
    exception = trumpsPlayed <= 3 && p - 12 < 5;
  } else {
    const int size = ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags);
    exception = declarer && (size + 1) / 3 > trumpsPlayed;
  }
  // A seat that lets a rich trick go without trumping probably has no trump left; one that may be saving
  // trumps for a reason is only suspected of holding few of the class it gave.
  if (!exception) {
    const std::int16_t old = VoidLikelihood(s, kTrumpClass);
    if (old != kVoid)
      SetVoidKnowledge(s, static_cast<std::int16_t>(std::min(old + 46 + 5 * (p - threshold), 90)),
                       kTrumpClass);
    return;
  }
  if (CountPlayedOfClass(played) <= 2 && image.playedByClass[s][played] == 1 && image.play.trickNumber <= 4 &&
      VoidLikelihood(s, played) < 55)
    SetVoidKnowledge(s, 55, played);
}

int TrickEngine::DistributeClass(std::int16_t s, std::int16_t cardClass, bool last) {
  const int seats = std::min<int>(SeatCount(), kMaxSeats);
  const int n = CountOutstandingOfClass(cardClass) + image.seats[s].row[kRowClassCounts + cardClass];
  if (n <= 0) {
    for (std::int16_t seat = 0; seat < seats; ++seat) SetVoidKnowledge(seat, kVoid, cardClass);
    return -1;
  }
  if (n > 2) return n;
  // One or two cards left of the class: spread the chance of holding them over the seats that may.
  std::int16_t candidates[kMaxSeats];
  int count = 0;
  if (last) {
    for (std::int16_t seat = 0; seat < seats; ++seat) candidates[count++] = seat;
  } else {
    for (std::int16_t seat = NextSeat(s); seat != image.trickLeader && IsSeat(seat) && count < kMaxSeats;
         seat = NextSeat(seat))
      candidates[count++] = seat;
  }
  int k = 0;
  for (int i = 0; i < count; ++i) k += VoidLikelihood(candidates[i], cardClass) != kVoid ? 1 : 0;
  const int target = k >= 2 ? 100 - 100 * n / k : (n == 1 ? 25 : 5);
  for (int i = 0; i < count; ++i) {
    const std::int16_t likelihood = VoidLikelihood(candidates[i], cardClass);
    if (likelihood != kVoid && (likelihood < 60 || likelihood < target))
      SetVoidKnowledge(candidates[i], static_cast<std::int16_t>(target), cardClass);
  }
  return n;
}

bool TrickEngine::ReadEqualCardSignal(std::int16_t s, std::int16_t cardClass) {
  const std::int16_t leader = image.trickLeader;
  const bool first = IsSeatInFirstGroup(s);
  const bool second = IsSeatInSecondGroup(s);
  if (!first && !second) return false;
  const std::int16_t* others = first ? image.play.secondTeam : image.play.firstTeam;
  const int places = first ? 3 : 2;
  bool otherSideTrumped = false;
  for (int i = 0; i < places; ++i)
    if (IsSeat(others[i]) && IsTrump(image.play.trickCards[others[i]])) otherSideTrumped = true;
  if (cardClass == kTrumpClass || otherSideTrumped || s == leader) return true;

  const std::int16_t ledCard = image.play.trickCards[leader];
  const std::int16_t card = image.play.trickCards[s];
  const bool aces = RankOf(ledCard) == kRankAce && RankOf(card) == kRankAce;
  const bool tens = RankOf(ledCard) == kRankTen && RankOf(card) == kRankTen;
  if (!aces && !tens) return true;
  const std::int32_t kind = RunningKind();
  const bool opposite = (IsSeatInFirstGroup(leader) && second) || (IsSeatInSecondGroup(leader) && first);
  // The second As or 10 on the first: with known parties an opponent shows it holds no more of the suit.
  if ((kind == kKindNormal || kind == kKindHochzeit) && AreTeamsKnown() && !IsTrump(WinningCardOfTrick())) {
    if (opposite) SetVoidKnowledge(s, aces ? 95 : 85, cardClass);
  } else if (AreTeamsGiven() && leader == image.declarerSeat) {
    SetVoidKnowledge(s, aces ? 90 : 80, cardClass);
  }
  return true;
}

void TrickEngine::UpdateCapsAfterTrick(std::int16_t s) {
  if (!IsSeat(s) || !IsLastSeatOfTrick(s)) return;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t card = image.play.trickCards[s];
  const std::int16_t led = CardClass(image.play.trickCards[leader]);
  const std::int16_t played = CardClass(card);
  if (led < 0 || played < 0) return;
  const std::int16_t winner = WinningSeatThrough(s);
  std::int16_t* caps = image.knowledge[s].capCards;
  if (winner == s && played != kTrumpClass) {
    caps[played] = card;
  } else if (played != led) {
    if (led == kTrumpClass) {
      caps[kTrumpClass] = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
    } else {
      caps[led] = static_cast<std::int16_t>(8 * led + 1);
    }
  } else if (led == kTrumpClass) {
    if (winner != s && CurrentTrickPoints() >= 17) caps[kTrumpClass] = WinningCardOfTrick();
  } else if (winner != s) {
    // Not taking a plain trick that an opponent holds tells that nothing higher was in the hand.
    caps[led] = IsSeatInFirstGroup(s) == IsSeatInSecondGroup(winner) ? card : HighestLedClassCard();
  }
  for (int c = 0; c < kClassCount; ++c) {
    std::int16_t cap = caps[c] != 0 ? caps[c] : TopCardOfClass(static_cast<std::int16_t>(c));
    if (cap > 0) cap = SkipExhaustedCards(cap);
    caps[c] = std::max<std::int16_t>(cap, 0);
  }
}

bool TrickEngine::RateAceUnderTrump(std::int16_t s) {
  if (!IsSeat(s)) return false;
  const std::int16_t card = image.play.trickCards[s];
  const std::int16_t leader = image.trickLeader;
  if (IsTrump(card) || RankOf(card) != kRankAce || PositionInTrick(s) < 3) return false;
  if (CardClass(card) != CardClass(image.play.trickCards[leader])) return false;
  if (!IsTrump(WinningCardOfTrick())) return false;
  std::int16_t index = 0;
  if (FindSeatInPartyGroups(WinningSeatThrough(s), index) || FindSeatInPartyGroups(leader, index))
    return false;
  SetVoidKnowledge(s, IsLastSeatOfTrick(s) ? 40 : 30, CardClass(card));
  return true;
}

namespace {

// Whether every copy of the card (one, or two with two copies) is in the played masks.
bool AllCopiesPlayed(const std::int16_t* playedMasks, std::int16_t card, bool twoCopies) {
  const int pattern = (twoCopies ? 3 : 1) << (2 * SuitOf(card));
  return (playedMasks[RankOf(card)] & pattern) == pattern;
}

}  // namespace

std::int16_t TrickEngine::SkipExhaustedCards(std::int16_t card) {
  // Most cards asked for are still out: that answer needs no tables. The walk goes down the kind's table of
  // the next lower cards.
  if (!IsCard(card)) return card;
  const bool two = HasTwoCopies();
  if (!AllCopiesPlayed(image.playedMasks, card, two)) return card;
  const KindCardTables& t = KindTables();
  for (int guard = 0; guard < 32 && IsCard(card) && AllCopiesPlayed(image.playedMasks, card, two); ++guard) {
    const std::int16_t lower = t.nextLower[card];
    if (!IsCard(lower)) return card;
    card = lower;
  }
  return card;
}

void TrickEngine::ResetSeatCardRanges(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  ResetTopCards(image.seatPlaces[seat].topCards, GameFamily());
}

void TrickEngine::ResetTopCards(std::int16_t* top, std::int16_t family) {
  for (int c = 0; c < 4; ++c) top[c] = static_cast<std::int16_t>(8 * (c + 1));
  if (family == 0) {
    top[kTrumpClass] = (image.gameKind.flags & kSkatKindMask) == kSkatNull ? 0 : kKreuzBube;
    return;
  }
  switch (RunningKind()) {
    case kKindNormal:
    case kKindSuitSolo:
    case kKindHochzeit:
    case kKindSie:
      top[kTrumpClass] = IsHerzTenTrump(image.gameKind) ? kHerzTen : kKreuzDame;
      break;
    case kKindPureSuitSolo:
      top[kTrumpClass] = image.gameKind.trumpSuit >= kKaro && image.gameKind.trumpSuit <= kKreuz
                             ? CardOf(image.gameKind.trumpSuit, kRankAce)
                             : 0;
      break;
    case kKindBubenSolo:
    case kKindSuitBubenSolo:
    case kKindBubenKoenigSolo:
    case kKindBubenDamenSolo:
      top[kTrumpClass] = kKreuzBube;
      break;
    case kKindDamenSolo:
    case kKindSuitDamenSolo:
    case kKindDamenBubenSolo:
    case kKindDameBubeKoenigSolo:
      top[kTrumpClass] = kKreuzDame;
      break;
    case kKindKoenigSolo:
      top[kTrumpClass] = kKreuzKoenig;
      break;
    default:
      top[kTrumpClass] = 0;
      break;
  }
}

const TrickEngine::KindBoundTops& TrickEngine::CurrentKindBoundTops(std::int16_t family) {
  const GameKindRecord& kind = image.gameKind;
  KindBoundTops& t = kindBoundTops_;
  if (kind.trumpSuit == t.kind.trumpSuit && kind.flags == t.kind.flags && family == t.family) return t;
  t.kind = kind;
  t.family = family;
  ResetTopCards(t.reset, family);
  for (int c = 0; c < kClassCount; ++c)
    t.classTop[c] = std::max<std::int16_t>(TopCardOfClass(static_cast<std::int16_t>(c)), 0);
  return t;
}

inline bool TrickEngine::TopBoundsMemo::Covers(const EngineImage& now, std::int16_t seat, std::int16_t nowFamily,
                                               std::int16_t nowHandSize) const {
  if (!valid || family != nowFamily || handSize != nowHandSize) return false;
  if (kind.flags != now.gameKind.flags || kind.trumpSuit != now.gameKind.trumpSuit) return false;
  const SeatPlaceRecord& record = now.seatPlaces[seat];
  return std::memcmp(places, record.places, sizeof(places)) == 0 &&
         std::memcmp(tops, record.topCards, sizeof(tops)) == 0;
}

namespace {

// The played masks are eight words of 16 bits, one per rank with two bits per suit; read as two 64-bit
// words, the bits of a card (either copy) lie at these places.
int MaskWord(std::int16_t card) { return RankOf(card) >> 2; }
std::uint64_t MaskBitsOf(std::int16_t card) {
  return std::uint64_t{3} << (16 * (RankOf(card) & 3) + 2 * SuitOf(card));
}

}  // namespace

void TrickEngine::UpdateTopCardBounds(std::int16_t seat) {
  if (!IsSeat(seat)) return;
  UpdateTopCardBoundsOf(seat, GameFamily(), CardsPerHand());
}

void TrickEngine::UpdateTopCardBoundsOf(std::int16_t seat, std::int16_t family, std::int16_t handSize) {
  SeatPlaceRecord& record = image.seatPlaces[seat];
  TopBoundsMemo& memo = topBoundsMemo_[seat];
  // Cards are only ever added to the played masks during a game; fewer played cards start afresh.
  static_assert(sizeof(image.playedMasks) == 2 * sizeof(std::uint64_t));
  std::uint64_t now[2];
  std::memcpy(now, image.playedMasks, sizeof(now));
  const std::uint64_t* before = memo.masks;
  const bool morePlayed = ((before[0] & ~now[0]) | (before[1] & ~now[1])) == 0;
  const std::uint64_t fresh[2] = {now[0] & ~before[0], now[1] & ~before[1]};
  if (morePlayed && memo.Covers(image, seat, family, handSize)) {
    // The same played places and game kind give the same bounds before the skip over played cards. That
    // skip ends on a card still out (or the bottom of the class), so only a bound whose own card was
    // played since moves, and it moves on from there. While no bound moves, what is watched stays.
    memo.masks[0] = now[0];
    memo.masks[1] = now[1];
    if (((fresh[0] & memo.watch[0]) | (fresh[1] & memo.watch[1])) == 0) return;
    bool moved = false;
    for (int c = 0; c < kClassCount; ++c) {
      if (c < kTrumpClass && c == image.gameKind.trumpSuit) continue;
      const std::int16_t top = record.topCards[c];
      if (IsCard(top) && (fresh[MaskWord(top)] & MaskBitsOf(top)) != 0) {
        const std::int16_t lower = SkipExhaustedCards(top);
        moved = moved || lower != top;
        record.topCards[c] = lower;
      }
    }
    if (!moved) return;
  } else {
    DeriveTopCardBounds(seat, family, handSize);
    memo.valid = true;
    memo.kind = image.gameKind;
    memo.family = family;
    memo.handSize = handSize;
    std::memcpy(memo.places, record.places, sizeof(memo.places));
  }
  memo.masks[0] = now[0];
  memo.masks[1] = now[1];
  // The mask bits of the bounds (either copy): only a card played among them can move a bound. Built in
  // two words held apart, and the bounds copied one by one: the bounds were just stored word by word, and
  // narrow stores read back as one wider word stall the load.
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  // Without a branch: whether a class has a bound, and in which word, cannot be foreseen from seat to seat.
  for (int c = 0; c < kClassCount; ++c) {
    const std::int16_t top = record.topCards[c];
    memo.tops[c] = top;
    const bool bound = IsCard(top);
    const std::int16_t card = bound ? top : std::int16_t{1};
    const std::uint64_t bits = MaskBitsOf(card) & (std::uint64_t{0} - static_cast<std::uint64_t>(bound));
    const std::uint64_t inHigh = std::uint64_t{0} - static_cast<std::uint64_t>(MaskWord(card));
    low |= bits & ~inHigh;
    high |= bits & inHigh;
  }
  memo.watch[0] = low;
  memo.watch[1] = high;
}

void TrickEngine::DeriveTopCardBounds(std::int16_t seat, std::int16_t family, std::int16_t handSize) {
  // The seat card ranges' reset, as ResetSeatCardRanges makes it.
  const KindBoundTops& bounds = CurrentKindBoundTops(family);
  SeatPlaceRecord& record = image.seatPlaces[seat];
  // The bounds are gathered in a copy with one place more, where a place that closes no run writes: which
  // places close a run cannot be foreseen from seat to seat, so no branch asks each one.
  constexpr int kNoRun = kClassCount;
  std::int16_t tops[kClassCount + 1];
  std::memcpy(tops, bounds.reset, sizeof(bounds.reset));
  const int n = std::min<int>(handSize, kHandPlaces);
  const KindCardTables& tables = KindTables();
  // A played card at the top of its class run (the next place played from another class, or the last
  // place): the cards left of that class lie below the lowest card of the played run down from it. The
  // runs are read in one pass, the start of the run at hand kept; a later run of a class overrides an
  // earlier one. An empty place closes no run (its class reads -1).
  int previousClass = -1;  // of the place before, -1 when it was not played
  int runStart = 0;
  for (int j = 0; j < n; ++j) {
    const std::uint8_t card = record.places[j];
    const int cardClass = tables.ClassOf(card);
    // The place before closes its run when this one is played from another class.
    const bool closes = card != 0 && previousClass >= 0 && cardClass != previousClass;
    tops[closes ? previousClass : kNoRun] = record.places[runStart];
    runStart = previousClass < 0 || cardClass != previousClass ? j : runStart;
    previousClass = cardClass;
  }
  if (n > 0 && previousClass >= 0 && record.places[n - 1] != 0) tops[previousClass] = record.places[runStart];
  std::memcpy(record.topCards, tops, sizeof(record.topCards));
  // The lowest place played: the seat was dealt nothing of the classes below it.
  if (record.places[0] != 0) {
    const std::int16_t first = tables.ClassOf(record.places[0]);
    for (int c = 0; c < first && c < 4; ++c) record.topCards[c] = static_cast<std::int16_t>(8 * c + 2);
  }
  // Each bound walks down over the cards whose every copy is played, as SkipExhaustedCards does, along the
  // kind's table of the next lower cards.
  const bool two = HasTwoCopies();
  for (int c = 0; c < kClassCount; ++c) {
    // The trump suit's plain class holds nothing; the trump class itself is bounded like any other, also
    // where a rank solo's trump suit word is 4.
    if (c < kTrumpClass && c == image.gameKind.trumpSuit) continue;
    std::int16_t top = record.topCards[c];
    if (top == 0) top = bounds.classTop[c];
    for (int guard = 0; guard < 32 && IsCard(top) && AllCopiesPlayed(image.playedMasks, top, two); ++guard) {
      const std::int16_t lower = tables.nextLower[top];
      if (!IsCard(lower)) break;
      top = lower;
    }
    record.topCards[c] = top;
  }
}

std::int16_t TrickEngine::HighestOutstandingCard(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return kNoCard;
  if (supersauAnnouncer == seat && !IsCardGone(SupersauCard(), true)) return SupersauCard();
  if (sauAnnouncer == seat && !IsCardGone(kKaroAce, true)) return kKaroAce;
  if (image.noWaitingMode != 0 && cardClass == kTrumpClass && VoidLikelihood(seat, kTrumpClass) >= 95)
    return LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
  if (image.positionReading != 0) {
    const std::int16_t top = image.seatPlaces[seat].topCards[cardClass];
    if (cardClass == kTrumpClass && sauAnnouncer == -1 && top == kHerzTen) {
      // Who led the first Karo As trick tells whether the Herz 10s sit with the Re party.
      const int completed = std::min<int>(image.play.trickNumber - 1, kMaxTricks);
      for (int t = 0; t < completed; ++t) {
        const TrickRecord& trick = image.play.tricks[t];
        if (!IsSeat(trick.leader) || trick.cards[trick.leader] != kKaroAce) continue;
        if (IsSeatInFirstGroup(trick.leader) && trick.leader != seat) return NextLowerCardOfClass(kHerzTen);
        break;
      }
    }
    return top;
  }
  std::int16_t start = image.knowledge[seat].capCards[cardClass];
  if (start == 0 || CardClass(start) != cardClass) start = TopCardOfClass(cardClass);
  if (!IsCard(start)) return kNoCard;
  return SkipExhaustedCards(start);
}
