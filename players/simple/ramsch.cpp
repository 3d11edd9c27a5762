// Ramsch: every seat plays for itself, the Buben are the only trumps and the aim is to take as few card
// points as possible. The played masks of the tricks include the two Skat cards here.
#include <bit>

#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

// The Buben pair of Kreuz and Karo, and of Pik and Karo.
constexpr int kKreuzKaroBuben = kKreuzBubeBit | kKaroBubeBit;
constexpr int kPikKaroBuben = kPikBubeBit | kKaroBubeBit;
// From this trick on a seat that can duck a suit throws its Buben instead.
constexpr int kLateRamschTrick = 6;
constexpr int kFewPoints = 8;
constexpr int kFewPointsToTake = 7;
// Eight ranks to a suit less its Bube, which counts as a trump here.
constexpr int kAllPlainCards = 7;

// The false picks the B masks, the same ones that `playedMaskB` and `jacksPlayedB` stand for
// elsewhere.
int G(const SimpleTurn& t, int suit) {
  return t.rec.CountPlayedNonJacksOfSuit(false, static_cast<std::int16_t>(suit));
}
// True while at least one plain card of the suit is still with another seat: holding 3 with 3
// played leaves 7 - 6 = 1. Once it is false, nobody else can follow the suit.
bool Open(const SimpleTurn& t, int suit) { return t.PlainCount(suit) + G(t, suit) < kAllPlainCards; }
// Buben that the other seats hold.
int OthersBuben(const SimpleTurn& t) {
  return kAllBubenBits & ~(t.rec.playedMaskB[kBubeRow] | t.hand.jackMask);
}

// Walks down from `start` and plays the highest card under `x`. If none is under it, `flag`
// chooses between the lowest card and `start` itself. Callers set `flag` when the suit is closed;
// the seat needs a plain card of `s`.
void RamschPlayBelow(SimpleTurn& t, int s, int x, int start, bool flag) {
  for (int p = start; p >= t.First(s); --p)
    if (t.Card(p) < x) return t.Play(p, R::RamschDuck);
  if (flag) return t.Play(t.First(s), R::RamschLowest);
  t.Play(start, R::RamschTakeHigh);
}

void RamschLead(SimpleTurn& t) {
  const int j = t.hand.jackCount;
  const int mask = t.hand.jackMask;
  // If the own and the played Buben make up all four, a Bube lead could only win the trick, so
  // this block is skipped.
  if (j > 0 && j + t.rec.jacksPlayedB != kBuben) {
    if (j == 1) return t.PlayBube(false, R::RamschLeadBube);
    const int x = OthersBuben(t);
    bool lead = false;
    if (j == 2) {
      // The two masks share no bit, so the highest bit decides the comparison: a smaller `x` means
      // this seat holds the highest Bube still out. Kreuz and Karo against Pik and Herz is the one
      // such pair that is led.
      if (x < mask)
        lead = mask == kKreuzKaroBuben;
      else if (t.rec.jacksPlayedB == 0)
        lead = mask != kPikKaroBuben;
      else
        lead = x != kKaroBubeBit;
    } else {
      // Exactly one Bube is outside here. If it is the Karo, each own Bube would beat it, so none
      // is led.
      lead = x != kKaroBubeBit;
    }
    if (lead) return t.PlayBube(false, R::RamschLeadBube);
  }
  bool open[4];
  bool fresh[4];
  for (int s = kKaro; s <= kKreuz; ++s) {
    open[s] = t.PlainCount(s) > 0 && Open(t, s);
    fresh[s] = G(t, s) < 2;
  }
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (!open[s] || !fresh[s] || t.PlainCount(s) != 1) continue;
    if (PlaceOf(t.Card(t.First(s))) == kPlaceAs) {
      // Closing the suit also keeps this lone As out of the loops below.
      open[s] = false;
      continue;
    }
    return t.Play(t.First(s), R::RamschLeadSingleton);
  }
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (!open[s] || fresh[s]) continue;
    const int k = t.PlainCount(s);
    if (k == 1) return t.Play(t.First(s), R::RamschLeadSingleton);
    const int count = t.Count(s);
    if (count < 4 || (count > 4 && !t.HoldsBube(s))) {
      const int first = t.First(s);
      // Two or more plain cards are left here. The second lowest is led to keep the lowest for
      // ducking, unless it is a 10 or As or only one plain card is outside. With 7, 9, Koenig and
      // two played (3 + 2 = 5) the 9 goes.
      if (k + G(t, s) == 6 || IsTenOrAs(t.Card(first + 1))) return t.Play(first, R::RamschLeadLow);
      return t.Play(first + 1, R::RamschLeadSecondLowest);
    }
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (open[s]) return t.Play(t.First(s), R::RamschLeadLow);
  if (j == 0) return t.Play(kFirstHandPlace, R::RamschLeadFirst);
  t.PlayBube(false, R::RamschLeadBube);
}

void RamschFollowJack(SimpleTurn& t) {
  const int c = t.LedCard();
  const int mask = t.hand.jackMask;
  if (t.hand.jackCount == 2 && t.rec.jacksPlayedB != 2) {
    // Own bits all below the led Bube's bit mean that neither Bube can win against it.
    if (mask < Bit(SuitOf(c))) return t.PlayBube(true, R::RamschFollowBube);
    if ((mask & kKreuzBubeBit) == 0) return t.PlayBube(false, R::RamschFollowBube);
    // With the Kreuz held and the Karo not, the other Bube must be the Herz, which still ranks
    // under the led Pik.
    if ((mask & kKaroBubeBit) == 0 && c == BubeOf(kPik)) return t.PlayBube(false, R::RamschFollowBube);
    return t.PlayBube(true, R::RamschFollowBube);
  }
  t.PlayBube(false, R::RamschFollowBube);
}

// Reached when the seat is void in the led suit or has no Bube for a led one. The first loop can
// already throw a Bube at a harmless suit, before later suits are looked at.
void RamschDiscard(SimpleTurn& t) {
  const int c = t.LedCard();
  const int others = OthersBuben(t);
  const int othersCount = std::popcount(static_cast<unsigned>(others));
  bool dangerous[4] = {false, false, false, false};
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (t.PlainCount(s) == 0 || !Open(t, s)) continue;
    int lowestOpen = kPlace7;
    while (lowestOpen < kPlaceAs && MarkedRankOfSuit(t.rec.playedMaskB, s, lowestOpen)) ++lowestOpen;
    const int lowestOwn = PlaceOf(t.Card(t.First(s)));
    const bool moreOutside = t.PlainCount(s) + G(t, s) < 6;
    // A suit is dangerous when another seat may hold a lower card than the own lowest. With the 7
    // still out, a lowest 9 is dangerous, but a lowest 8 is tolerated while at least two plain
    // cards are outside.
    if (lowestOpen != lowestOwn && !(moreOutside && lowestOpen == lowestOwn - 1)) {
      dangerous[s] = true;
      continue;
    }
    const int mask = t.hand.jackMask;
    // The test is strict, so trick 7 is the first that qualifies. The seat must also lack the
    // highest Bube still out, or hold more Buben than the others together.
    if (t.hand.jackCount > 0 && t.rec.trickNumber > kLateRamschTrick &&
        (mask <= others || othersCount < t.hand.jackCount)) {
      if (t.PlaysLast() && t.rec.PointsOnTable() < kFewPoints) return t.PlayBube(true, R::RamschThrowBube);
      if (IsBelowTen(c) && Played(t, CardAtStep(s, kPlace10 - 1)) && Played(t, CardAtStep(s, kPlaceAs - 1)))
        return t.PlayBube(true, R::RamschThrowBube);
    }
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (dangerous[s]) return t.Play(t.TopPlain(s), R::RamschDiscardDangerous);
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (t.PlainCount(s) == 0 || !Open(t, s)) continue;
    if (t.Count(s) >= 3 || (t.Count(s) == 2 && !t.HoldsBube(s)))
      return t.Play(t.TopPlain(s), R::RamschDiscardTop);
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.PlainCount(s) > 0) return t.Play(t.TopPlain(s), R::RamschDiscardTop);
  t.PlayBube(true, R::RamschThrowBube);
}

void RamschFollowSuit(SimpleTurn& t, int s) {
  const int c = t.LedCard();
  const int k = t.PlainCount(s);
  const int g = G(t, s);
  const int top = t.TopPlain(s);
  const int first = t.First(s);
  // From here on k is at least 2, which makes `first + 1` a valid plain card below.
  if (k == 1) return t.Play(top, R::RamschFollowOnly);
  if (t.PlaysLast()) {
    const int second = SimpleTurn::Next(t.rec.leader);
    const int c2 = t.rec.trickCard[second];
    // The Bube wins the trick whatever is played, so the highest card can go.
    if (IsBube(c2)) return t.Play(top, R::RamschTakenByBube);
    const int x = (c2 != 0 && SuitOf(c2) == s && c2 > c) ? c2 : c;
    if (t.rec.PointsOnTable() < kFewPointsToTake && k + g < kAllPlainCards && !t.IsVoid(second, Bit(s))) {
      if (t.Card(top) < x) return t.Play(top, R::RamschDuck);
      const int i = t.Card(first);
      if (i < x) {
        // Finds the next unplayed rank above the lowest card. With 7 and 9 held and the 8 still
        // out, the 9 goes and the 7 is kept for ducking; once the 8 is played, the two are
        // neighbours and the 7 goes.
        int r = PlaceOf(i) + 1;
        while (r <= kPlaceAs && MarkedRankOfSuit(t.rec.playedMaskB, s, r)) ++r;
        if (r != PlaceOf(t.Card(first + 1))) return t.Play(first + 1, R::RamschCheapTrick);
        return t.Play(first, R::RamschCheapTrick);
      }
      if (PlaceOf(i) < kPlaceKoenig) return t.Play(first + 1, R::RamschCheapTrick);
      return t.Play(first, R::RamschCheapTrick);
    }
    return RamschPlayBelow(t, s, x, top, k + g > 6);
  }
  if (IsBelowTen(c) && k + g < 6 && !t.IsVoid(SimpleTurn::Next(t.me), Bit(s))) {
    // Only an As makes the loop go on, so it judges the highest card other than the As and
    // returns.
    for (int p = top; p >= first; --p) {
      const int card = t.Card(p);
      if (PlaceOf(card) == kPlaceAs) continue;
      if (card < c) return t.Play(p, R::RamschDuck);
      if (p == first || card - t.Card(p - 1) > 2) {
        if (k >= 4) return RamschPlayBelow(t, s, c, top, false);
        if (k == 3 && p == top) return t.Play(p - 1, R::RamschSecondHandLow);
        return t.Play(p, R::RamschSecondHandLow);
      }
      const int v = t.Card(p - 1);
      if (v < c || PlaceOf(card) == kPlace10) return t.Play(p - 1, R::RamschSecondHandLow);
      return t.Play(p, R::RamschSecondHandLow);
    }
  }
  RamschPlayBelow(t, s, c, top, k + g > 6);
}

}  // namespace

void RamschCard(SimpleTurn& t) {
  if (t.Leads()) return RamschLead(t);
  const int c = t.LedCard();
  const int s = SuitOf(c);
  if (IsBube(c)) {
    if (t.hand.jackCount == 0) return RamschDiscard(t);
    return RamschFollowJack(t);
  }
  // Counts plain cards only: a Bube of the led suit does not oblige the seat to follow, so the
  // seat is marked void even while holding it.
  if (t.PlainCount(s) == 0) {
    t.MarkOwnVoid(Bit(s));
    return RamschDiscard(t);
  }
  RamschFollowSuit(t, s);
}

}  // namespace simple
