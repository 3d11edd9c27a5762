// A defender against Null Ouvert: the declarer's cards lie open (the declarer's working copy holds them),
// so each suit is classified by how its own cards, the declarer's and the partner's share meet, and the
// classification picks the suit to attack and the card to lead or to throw.
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

// Bits of a suit's classification word, named by what the lead and discard rules do with them.
constexpr int kShortSuit = 1;          // outside cards fewer than the shared depth, or the partner void
constexpr int kMarkAndLeadSafe = 2;    // becomes the attacked suit while the covered suit's card is led
constexpr int kShortSuitLead = 4;      // lets a short suit's lowest card be led
constexpr int kCandidateLead = 8;      // its candidate may be led
constexpr int kDiscardFirst = 16;      // the first choice to throw from
constexpr int kDiscardSecond = 32;     // the second choice to throw from
constexpr int kAttack = 64;            // the declarer can be caught in this suit
constexpr int kDiscardThird = 128;     // the third choice to throw from
constexpr int kSafeForDeclarer = 256;  // the declarer's cards of the suit are covered

struct SuitClass {
  int code = kSafeForDeclarer;
  int candidate = -1;  // a hand position, -1 none
};

int DeclarerCount(const SimpleTurn& t, int suit) { return t.rec.work.suitCount[suit]; }
int DeclarerFirst(const SimpleTurn& t, int suit) {
  return kFirstHandPlace + t.rec.work.CardsUpToSuit(static_cast<std::int16_t>(suit - 1));
}
int DeclarerCardAt(const SimpleTurn& t, int suit, int index) {
  return t.rec.work.cards[DeclarerFirst(t, suit) + index];
}
bool DeclarerHolds(const SimpleTurn& t, int card) {
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p)
    if (t.rec.work.cards[p] == card) return true;
  return false;
}

struct Outside {
  int below = 0;    // outside cards below the given declarer card (at most X)
  int lowest = -1;  // step of the lowest outside card, -1 none
};

// The cards of a suit with neither the declarer nor this seat and not played: the partner's share.
Outside ListOutsideCards(const SimpleTurn& t, int suit, int declarerCard, int x) {
  Outside out;
  for (int step = 0; step < kCardsPerSuit; ++step) {
    const int card = CardAtStep(suit, step);
    if (Played(t, suit, step) || DeclarerHolds(t, card) || t.Holds(card)) continue;
    if (out.lowest < 0) out.lowest = step;
    if (card < declarerCard && out.below < x) ++out.below;
  }
  return out;
}

// Ranks below the declarer's card that are neither played nor the declarer's.
int RanksOpenBelow(const SimpleTurn& t, int suit, int declarerCard) {
  int y = 0;
  for (int step = 0; step < StepOf(declarerCard); ++step)
    if (!Played(t, suit, step) && !DeclarerHolds(t, CardAtStep(suit, step))) ++y;
  return y;
}

int TwelveOrFour(int x, int lowestOutside) {
  if ((x < 3 && lowestOutside > kStepBube) || (x == 1 && lowestOutside > kStep10))
    return kCandidateLead | kShortSuitLead;
  return kShortSuitLead;
}

SuitClass ClassifyOuvertSuit(const SimpleTurn& t, int s) {
  SuitClass result;
  const int own = t.Count(s);
  const int d = DeclarerCount(t, s);
  if (own == 0 || d == 0) return result;
  result.candidate = t.First(s);
  const int x = kCardsPerSuit - PlayedOf(t, s) - d - own;
  int counter = 0;
  int h = 0;
  int uncovered = -1;
  for (int step = 0; step < kCardsPerSuit; ++step) {
    if (Played(t, s, step)) continue;
    if (DeclarerHolds(t, CardAtStep(s, step))) {
      ++counter;
      ++h;
    } else if (counter == 0) {
      uncovered = step;
      break;
    } else {
      --counter;
    }
  }
  const bool partnerVoid = t.IsVoid(t.Partner(), Bit(s));
  const bool declarerLast = SimpleTurn::Next(t.rec.declarer) == t.rec.leader;
  int code = kSafeForDeclarer;
  if (d <= h) {
    code = kSafeForDeclarer;
  } else if (h < own) {
    const int q = (d < own ? d : own) - 1;
    const bool e = uncovered >= 0 && uncovered == StepOf(t.Card(t.First(s))) && h == 0;
    const int declarerQ = DeclarerCardAt(t, s, q);
    if (t.Card(t.First(s) + q) < declarerQ || e) {
      if (x == 0) {
        code = kAttack;
      } else {
        const Outside out = ListOutsideCards(t, s, declarerQ, x);
        const int n = out.below;
        if (partnerVoid) {
          code = kAttack;
        } else if (!e) {
          if (h < n || n == x)
            code = kAttack | kMarkAndLeadSafe;
          else if (SimpleTurn::Next(t.me) == t.rec.declarer && n > 0)
            code = kAttack;
          else
            code = TwelveOrFour(x, out.lowest);
        } else {
          code = (d <= x || own <= x) ? TwelveOrFour(x, out.lowest) : (kAttack | kMarkAndLeadSafe);
        }
      }
    } else if (h == 0 && own < d && own < x) {
      code = kDiscardThird | kAttack | kMarkAndLeadSafe;
    } else if (own < 3) {
      code = kDiscardFirst | kMarkAndLeadSafe;
    } else {
      code = kDiscardSecond | kMarkAndLeadSafe;
      if (declarerLast && x < d) {
        const int next = DeclarerCardAt(t, s, h);
        const int y = RanksOpenBelow(t, s, next);
        const int n = ListOutsideCards(t, s, next, x).below;
        if (n == x && n <= y - h - n) code = kMarkAndLeadSafe;
      }
      result.candidate = t.Last(s);
    }
  } else if (x > h) {
    if (!declarerLast && own < x) {
      const int next = DeclarerCardAt(t, s, h);
      const int y = RanksOpenBelow(t, s, next);
      const int n = ListOutsideCards(t, s, next, x).below;
      if (h <= n && own <= y - h - n) {
        result.code = kAttack;
        result.candidate = t.Last(s);
        return result;
      }
    }
    if (own < 3) {
      code = kDiscardFirst;
    } else {
      code = kDiscardSecond | kMarkAndLeadSafe;
      result.candidate = t.Last(s);
    }
  }
  const int shorter = d < own ? d : own;
  if (x < shorter || partnerVoid) code |= kShortSuit;
  result.code = code;
  return result;
}

}  // namespace

void NullDefenderOuvert(SimpleTurn& t) {
  SuitClass classes[4];
  for (int s = kKaro; s <= kKreuz; ++s) classes[s] = ClassifyOuvertSuit(t, s);
  int f = -1;
  for (int s = kKaro; s <= kKreuz; ++s)
    if (classes[s].code >= kSafeForDeclarer && t.Count(s) > 0 && (DeclarerCount(t, s) > 0 || !t.Leads()))
      f = s;
  const int fCandidate = f >= 0 ? t.First(f) : kFirstHandPlace;
  auto first = [&](int bit) {
    for (int s = kKaro; s <= kKreuz; ++s)
      if ((classes[s].code & bit) != 0) return s;
    return -1;
  };

  if (t.Leads()) {
    const int mark = t.rec.nullLeadSuit;
    if (mark <= kKreuz && (classes[mark].code & kAttack) != 0)
      return t.Play(classes[mark].candidate, R::NullOuvertLeadMarkedSuit);
    if (const int s = first(kAttack); s >= 0) {
      t.rec.nullLeadSuit = static_cast<std::uint8_t>(s);
      return t.Play(classes[s].candidate, R::NullOuvertLeadAttack);
    }
    if (const int s = first(kMarkAndLeadSafe); s >= 0) {
      t.rec.nullLeadSuit = static_cast<std::uint8_t>(s);
      return t.Play(fCandidate, R::NullOuvertLeadSafeSuit);
    }
    if (first(kShortSuitLead) >= 0) {
      if (const int s = first(kShortSuit); s >= 0) return t.Play(t.First(s), R::NullOuvertLeadShortSuit);
    }
    if (const int s = first(kCandidateLead); s >= 0)
      return t.Play(classes[s].candidate, R::NullOuvertLeadLow);
    return t.Play(fCandidate, R::NullOuvertLeadSafeSuit);
  }

  const int s = SuitOf(t.rec.trickCardNatural[t.rec.leader]);
  if (t.Count(s) == 0) {
    t.MarkOwnVoid(Bit(s));
    for (int bit : {kDiscardFirst, kDiscardSecond}) {
      if (const int d = first(bit); d >= 0)
        return t.Play(f >= 0 ? classes[d].candidate : t.LastPosition(), R::NullOuvertDiscard);
    }
    if (const int d = first(kDiscardThird); d >= 0) return t.Play(classes[d].candidate, R::NullOuvertDiscard);
    return t.Play(fCandidate, R::NullOuvertDiscard);
  }
  if (t.rec.leader != t.rec.declarer) return NullPartnerLedFollow(t, s);
  if (t.PlaysLast()) return NullLastHandFollow(t, s);
  const SuitClass c = classes[s];
  if (c.candidate < 0) return t.Play(NullOwnLowest(t, s), R::NullOuvertFollowLow);
  if (c.code < kSafeForDeclarer && (c.code & kAttack) == 0)
    return t.Play(c.candidate, R::NullOuvertFollowCandidate);
  t.Play(NullOwnTop(t, s), R::NullOuvertFollowTop);
}

}  // namespace simple
