// Laying away two cards of the working hand `work` after the Skat was taken: for a suit game, a Grand and
// Null. Each chooser moves exactly two cards into places 0 and 1 (MoveCardToFront); the other ten stay
// sorted in places 2..11, and the As and 10 counts follow the cards laid away. The suits are found by their
// positions in the sorted hand (BufferIndexAfterSuit), the shortest suits first (IndexOfSmallestOfFour).
#include "games/skat/skat_table_controller.h"

namespace {

// Trump-game rank places.
constexpr int kTBube = 0;
constexpr int kTDame = 4;
constexpr int kTKoenig = 5;
constexpr int kTTen = 6;
constexpr int kTAs = 7;
// Natural rank places (Null): the As sits at place 0, the 10 at place 4.
constexpr int kNaturalAsPlace = 0;
constexpr int kNaturalTenPlace = 4;
// Natural rank of a natural-order card: 7 = 0 .. As = 7.
int NaturalRankOf(std::uint8_t card) { return ((card & 7) + 7) % 8; }
constexpr int kNaturalEight = 1;
constexpr int kNaturalNine = 2;

// IndexOfSmallestOfFour passes over these.
constexpr std::uint8_t kSkipSuit = 9;
constexpr std::uint8_t kRealLengthBelow = 8;

constexpr std::int16_t kCodesRememberingBlankAce = 23;
constexpr std::int16_t kCodesLayingTensAwayNoBube = 18;
constexpr std::int16_t kCodesLayingTensAwayOneBube = 23;
constexpr int kLongSuit = 5;

// An As or 10 laid away no longer counts in the hand.
void CountOut(SkatSeatRecord& hand, std::uint8_t card, bool ace, bool ten) {
  const std::uint8_t bit = RecordSuitBit(RecordSuitOf(card));
  if (ace && (hand.aceMask & bit) != 0) {
    hand.aceMask = static_cast<std::uint8_t>(hand.aceMask & ~bit);
    if (hand.aceCount > 0) --hand.aceCount;
  } else if (ten && (hand.tenMask & bit) != 0) {
    hand.tenMask = static_cast<std::uint8_t>(hand.tenMask & ~bit);
    if (hand.tenCount > 0) --hand.tenCount;
  }
}

bool HoldsTwelveCards(const SkatSeatRecord& hand) {
  for (std::uint8_t card : hand.cards)
    if (card == 0) return false;
  return true;
}

// Lays cards of `work` away one at a time; the cards laid away so far stand in front of the sorted rest.
class LayAway {
 public:
  LayAway(SkatGameRecord& record, bool naturalOrder) : r_(record), w_(record.work), natural_(naturalOrder) {}

  bool Done() const { return laid_ >= 2; }
  int Missing() const { return 2 - laid_; }

  // The places of a suit's cards: [First, End).
  int First(int suit) const { return r_.BufferIndexAfterSuit(static_cast<std::int16_t>(suit - 1), laid_); }
  int End(int suit) const { return r_.BufferIndexAfterSuit(static_cast<std::int16_t>(suit), laid_); }
  int Count(int suit) const { return w_.suitCount[suit]; }
  std::uint8_t CardAt(int place) const { return w_.cards[place]; }

  bool IsBube(std::uint8_t card) const { return !natural_ && (card & 7) == kTBube; }
  bool IsAce(std::uint8_t card) const { return (card & 7) == (natural_ ? kNaturalAsPlace : kTAs); }
  bool IsTen(std::uint8_t card) const { return (card & 7) == (natural_ ? kNaturalTenPlace : kTTen); }

  // The places of a suit's cards other than its Bube, lowest first.
  int PlainPlaces(int suit, int (&places)[8]) const {
    int n = 0;
    for (int p = First(suit); p < End(suit); ++p)
      if (!IsBube(w_.cards[p]) && n < 8) places[n++] = p;
    return n;
  }
  int PlainCount(int suit) const {
    int places[8];
    return PlainPlaces(suit, places);
  }
  bool Holds(int suit, int rankPlace) const {
    for (int p = First(suit); p < End(suit); ++p)
      if ((w_.cards[p] & 7) == rankPlace) return true;
    return false;
  }

  int Laid() const { return laid_; }
  // A card that went to the front by another way.
  void NoteLaid() { ++laid_; }

  void Take(int place) {
    if (Done() || place < laid_ || place > 11) return;
    const std::uint8_t card = w_.cards[place];
    r_.argCard = static_cast<std::uint8_t>(place + 1);
    r_.MoveCardToFront();
    ++laid_;
    CountOut(w_, card, IsAce(card), IsTen(card));
  }
  // The suit's top card, its Bube passed over.
  void TakeTop(int suit) {
    int places[8];
    const int n = PlainPlaces(suit, places);
    if (n > 0) Take(places[n - 1]);
  }
  // The top card of the whole hand.
  void TakeTopOfHand() { Take(11); }

  // Whatever is still missing: the lowest side card, else the lowest card that is no Bube, else any.
  void Complete(int trumpSuit) {
    for (int pass = 0; pass < 3 && !Done(); ++pass) {
      for (int p = laid_; p < 12 && !Done(); ++p) {
        const std::uint8_t card = w_.cards[p];
        const bool bube = IsBube(card);
        const bool trump = RecordSuitOf(card) == trumpSuit;
        if ((pass == 0 && (bube || trump)) || (pass == 1 && bube)) continue;
        Take(p);  // the places behind it stay where they were
      }
    }
  }

 private:
  SkatGameRecord& r_;
  SkatSeatRecord& w_;
  bool natural_;
  int laid_ = 0;
};

// The next suit by length (shortest first, the later suit on ties); -1 when none is left.
int NextShortest(std::uint8_t (&lengths)[4]) {
  bool any = false;
  for (std::uint8_t n : lengths) any = any || n < kRealLengthBelow;
  if (!any) return -1;
  return IndexOfSmallestOfFour(lengths);
}

// Laying away from the bottom of the shortest side suits, as a hand with three side aces does.
void LayAwayFromBottoms(LayAway& lay, int trumpSuit) {
  int visits[4] = {};
  for (int round = 0; round < 4 && !lay.Done(); ++round) {
    std::uint8_t lengths[4];
    for (int s = 0; s < 4; ++s) {
      const int n = lay.PlainCount(s);
      lengths[s] = s == trumpSuit || n == 0 ? kSkipSuit : static_cast<std::uint8_t>(n);
    }
    for (int s = NextShortest(lengths); s >= 0 && !lay.Done(); s = NextShortest(lengths)) {
      const bool secondVisit = ++visits[s] >= 2;
      int places[8];
      const int n = lay.PlainPlaces(s, places);
      if (n == 0) continue;
      const std::uint8_t c0 = lay.CardAt(places[0]);
      int pick = -1;
      if (n <= 2) {
        if (!(lay.IsTen(c0) || lay.IsAce(c0)) || secondVisit) pick = 0;
      } else if (n == 3) {
        const std::uint8_t c1 = lay.CardAt(places[1]);
        if ((c0 & 7) == kTKoenig) {
          pick = 2;
        } else if ((c1 & 7) == (c0 & 7) + 1 || (c1 & 7) == kTDame) {
          pick = 1;
        } else {
          pick = 0;
        }
      } else if (n == 4) {
        const bool queenThenKing = (lay.CardAt(places[1]) & 7) == kTDame && (lay.CardAt(places[2]) & 7) == kTKoenig;
        pick = lay.Holds(s, kTTen) || (queenThenKing && secondVisit) ? 3 : 2;
      } else {
        pick = n == 5 ? 4 : 5;
      }
      if (pick >= 0) lay.Take(places[pick]);
    }
  }
}

// From the bottom of the shortest suits of a Grand: a 10 or As only on a second visit, and never out of a
// suit that holds both.
void LayAwayGrandBottoms(LayAway& lay) {
  int visits[4] = {};
  for (int round = 0; round < 4 && !lay.Done(); ++round) {
    std::uint8_t lengths[4];
    for (int s = 0; s < 4; ++s) {
      const int n = lay.PlainCount(s);
      lengths[s] = n == 0 ? kSkipSuit : static_cast<std::uint8_t>(n);
    }
    for (int s = NextShortest(lengths); s >= 0 && !lay.Done(); s = NextShortest(lengths)) {
      const bool secondVisit = ++visits[s] >= 2;
      int places[8];
      if (lay.PlainPlaces(s, places) == 0) continue;
      const std::uint8_t lowest = lay.CardAt(places[0]);
      if (lay.IsTen(lowest) || lay.IsAce(lowest)) {
        const bool pair = lay.Holds(s, kTAs) && lay.Holds(s, kTTen);
        if (!secondVisit || pair) continue;
      }
      lay.Take(places[0]);
    }
  }
}

// Null: the natural order's top card of a suit and the hand's planned danger classes.
int PlanClass(std::uint8_t plan) { return plan & 3; }
int PlanWeight(std::uint8_t plan) { return plan >> 2; }

}  // namespace

bool SkatGameRecord::DiscardCardOfSuit(std::int16_t suit, std::uint8_t rankPlace, std::int16_t laidSoFar) {
  if (suit < 0 || suit > 3 || laidSoFar < 0 || laidSoFar > 1) return false;
  const int first = BufferIndexAfterSuit(static_cast<std::int16_t>(suit - 1), laidSoFar);
  const int end = BufferIndexAfterSuit(suit, laidSoFar);
  for (int p = first; p < end && p < 12; ++p) {
    const std::uint8_t card = work.cards[p];
    if ((card & 7) != rankPlace) continue;
    argCard = static_cast<std::uint8_t>(p + 1);
    MoveCardToFront();
    CountOut(work, card, rankPlace == kTAs, rankPlace == kTTen);
    return true;
  }
  return false;
}

void SkatGameRecord::DiscardForSuitGame(std::int16_t code) {
  if (!HoldsTwelveCards(work)) return;
  SortWorkHand();
  LayAway lay(*this, false);
  const int trump = work.trumpSuit;
  int sideAces = 0;
  for (int s = 0; s < 4; ++s)
    if (s != trump && (work.aceMask & RecordSuitBit(s)) != 0) ++sideAces;

  if (sideAces < 3) {
    // A strong player blanks an As that stands with one small card: the small card goes first.
    if (code > kCodesRememberingBlankAce) {
      for (int s = 0; s < 4; ++s) {
        if (s == trump || lay.PlainCount(s) != 2) continue;
        if (!lay.Holds(s, kTAs) || lay.Holds(s, kTTen)) continue;
        int places[8];
        lay.PlainPlaces(s, places);
        lay.Take(places[0]);
        break;
      }
    }
    // Then the suits without their As, shortest first, from the top.
    std::uint8_t lengths[4];
    for (int s = 0; s < 4; ++s) {
      const int n = lay.PlainCount(s);
      lengths[s] = s == trump || n == 0 || lay.Holds(s, kTAs) ? kSkipSuit : static_cast<std::uint8_t>(n);
    }
    for (int s = NextShortest(lengths); s >= 0 && !lay.Done(); s = NextShortest(lengths))
      while (!lay.Done() && lay.PlainCount(s) > 0) lay.TakeTop(s);
  }
  if (!lay.Done()) LayAwayFromBottoms(lay, trump);
  lay.Complete(trump);
}

void SkatGameRecord::DiscardForGrand(std::int16_t code) {
  if (!HoldsTwelveCards(work)) return;
  SortWorkHand();
  LayAway lay(*this, false);
  const int J = work.jackCount;
  const bool kreuzBube = (work.jackMask & RecordSuitBit(3)) != 0;
  const bool tensFirst =
      ((code > kCodesLayingTensAwayNoBube && J == 0) || (code > kCodesLayingTensAwayOneBube && J == 1 && !kreuzBube)) &&
      work.aceCount > 2 && work.tenCount > 2;
  if (tensFirst) {
    // Points that are safe in the Skat: a 10 without its As, then tens beside their As.
    for (int s = 0; s < 4; ++s) {
      if (lay.Holds(s, kTTen) && !lay.Holds(s, kTAs)) {
        if (DiscardCardOfSuit(static_cast<std::int16_t>(s), kTTen, static_cast<std::int16_t>(lay.Laid())))
          lay.NoteLaid();
        break;
      }
    }
    std::uint8_t lengths[4];
    for (int s = 0; s < 4; ++s) {
      const bool both = lay.Holds(s, kTTen) && lay.Holds(s, kTAs);
      lengths[s] = both ? static_cast<std::uint8_t>(lay.PlainCount(s)) : kSkipSuit;
    }
    for (int s = NextShortest(lengths); s >= 0 && !lay.Done(); s = NextShortest(lengths)) {
      int places[8];
      const int n = lay.PlainPlaces(s, places);
      for (int i = 0; i < n; ++i) {
        if (!lay.IsTen(lay.CardAt(places[i]))) continue;
        lay.Take(places[i]);
        break;
      }
    }
  }

  // Suits without their As give their top cards, shortest first.
  std::uint8_t lengths[4];
  for (int s = 0; s < 4; ++s) {
    const int n = lay.PlainCount(s);
    lengths[s] = n == 0 || lay.Holds(s, kTAs) ? kSkipSuit : static_cast<std::uint8_t>(n);
  }
  for (int s = NextShortest(lengths); s >= 0 && !lay.Done(); s = NextShortest(lengths)) {
    if (code < kFirstEngineDeclaredCode) {
      if (work.trumpCount >= 7 && s == work.trumpSuit) continue;
    } else if (lay.PlainCount(s) >= kLongSuit) {
      break;  // the rest are long suits too
    }
    while (!lay.Done() && lay.PlainCount(s) > 0) lay.TakeTop(s);
  }
  if (!lay.Done()) LayAwayGrandBottoms(lay);
  lay.Complete(-1);
}

void SkatGameRecord::DiscardForNullSimple() {
  if (!HoldsTwelveCards(work)) return;
  SortWorkHand();
  LayAway lay(*this, true);
  for (int danger = 1; danger <= 3 && !lay.Done(); ++danger) {
    for (int s = 0; s < 4 && !lay.Done(); ++s) {
      const std::uint8_t plan = work.suitDiscardPlan[s];
      if (PlanClass(plan) != danger) continue;
      const int times = PlanWeight(plan) == 2 ? 2 : 1;
      for (int t = 0; t < times && !lay.Done() && lay.Count(s) > 0; ++t) lay.TakeTop(s);
    }
  }
  while (!lay.Done()) lay.TakeTopOfHand();
}

void SkatGameRecord::DiscardForNullByPlan() {
  if (!HoldsTwelveCards(work)) return;
  SortWorkHand();
  LayAway lay(*this, true);
  std::uint8_t(&plan)[4] = work.suitDiscardPlan;

  int classOne[4];
  int classOneCount = 0;
  int classOneWeight = 0;
  for (int s = 0; s < 4; ++s) {
    if (PlanClass(plan[s]) != 1) continue;
    classOne[classOneCount++] = s;
    classOneWeight += PlanWeight(plan[s]);
  }
  if (classOneCount >= 2 && classOneWeight > 2) {
    // A single card and a longer suit, both in danger: the single card with the other suit's top, or a
    // single 9 kept and the other suit's two top cards.
    const int a = classOne[0];
    const int b = classOne[1];
    const int single = lay.Count(a) == 1 && lay.Count(b) > 1 ? a : (lay.Count(b) == 1 && lay.Count(a) > 1 ? b : -1);
    if (single >= 0) {
      const int other = single == a ? b : a;
      const std::uint8_t singleCard = lay.CardAt(lay.First(single));
      const std::uint8_t otherTop = lay.CardAt(lay.End(other) - 1);
      if (NaturalRankOf(singleCard) != kNaturalNine) {
        lay.Take(lay.First(single));
        lay.TakeTop(other);
      } else if (NaturalRankOf(otherTop) > kNaturalEight) {
        lay.TakeTop(other);
        lay.TakeTop(other);
      }
    }
  }
  if (!lay.Done() && classOneCount >= 3) {
    // Only the shortest suits in danger stay planned.
    int kept = 0;
    for (int length = 1; length <= 8; ++length) {
      const bool keepThisLength = kept < 2;
      for (int i = 0; i < classOneCount; ++i) {
        const int s = classOne[i];
        if (lay.Count(s) != length) continue;
        if (keepThisLength) {
          ++kept;
        } else {
          plan[s] = 0;
        }
      }
    }
  }
  bool ended = false;
  for (int danger = 1; danger <= 3 && !lay.Done() && !ended; ++danger) {
    for (int s = 0; s < 4 && !lay.Done() && !ended; ++s) {
      if (PlanClass(plan[s]) != danger) continue;
      if (PlanWeight(plan[s]) > 1) {
        for (int missing = lay.Missing(); missing > 0 && lay.Count(s) > 0; --missing) lay.TakeTop(s);
        ended = true;
      } else if (PlanWeight(plan[s]) == 1) {
        lay.TakeTop(s);
        plan[s] = 0;
      }
    }
  }
  for (int s = 0; s < 4 && !lay.Done(); ++s) {
    if (plan[s] == 0 || lay.Count(s) < 2) continue;
    while (!lay.Done() && lay.Count(s) > 0) lay.TakeTop(s);
  }
  while (!lay.Done()) lay.TakeTopOfHand();
}

bool SkatGameRecord::DeclareEvaluatedNullHand() {
  SkatSeatRecord& w = work;
  if ((w.gameFlags & kGameNull) == 0 || (w.nullVariant & kNullVariantHand) == 0) return false;
  handGame = 1;
  gameClass = kSkatClassNull;
  w.cards[0] = w.cards[1] = 0;
  WorkHandToDisplayOrder();
  SortWorkHand();
  return true;
}

void SkatGameRecord::BookLaidAwayCards() {
  for (int place = 0; place < 2; ++place) {
    const std::uint8_t card = work.cards[place];
    argCard = card;
    MarkCardPlayed();
    trickCard[place] = gameClass == kSkatClassNull ? SkatCardFromDisplayOrder(card) : card;
  }
  argCount = 1;
  argSide = 0;
  BookTrickPoints();
}
