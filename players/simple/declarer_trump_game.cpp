// The declarer of a Grand or a suit game. The declarer counts the two cards it laid away as gone, so every
// rule here reads the declarer's view of the played cards (playedMaskA, jacksPlayedA). In a Grand the trump
// suit is 5: no suit is the trump suit and only the Buben are trumps.
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

struct TrumpCounts {
  int gone = 0;
  int own = 0;
  int out = 0;  // with the defenders
};

// Splits the trumps into gone, held and still with the defenders. In a suit game Count(trump)
// includes the Bube of that suit and jackCount includes it again, hence the subtraction. With Herz
// as trumps and its As, 10 and Bube plus the Kreuz Bube in hand, own is 3 + 2 - 1 = 4; with 3
// gone, out is 11 - 3 - 4 = 4.
TrumpCounts DeclarerTrumps(const SimpleTurn& t, bool suitGame) {
  TrumpCounts c;
  if (!suitGame) {
    c.gone = t.rec.jacksPlayedA;
    c.own = t.hand.jackCount;
    c.out = kBuben - c.gone - c.own;
    return c;
  }
  const int trump = t.TrumpSuit();
  c.gone = t.rec.CountPlayedNonJacksOfSuit(true, static_cast<std::int16_t>(trump)) + t.rec.jacksPlayedA;
  c.own = t.Count(trump) + t.hand.jackCount - (t.HoldsBube(trump) ? 1 : 0);
  c.out = kSuitGameTrumps - c.gone - c.own;
  return c;
}

bool Gone(const SimpleTurn& t, int card) { return Marked(t.rec.playedMaskA, card); }

bool HoldsTrumps(const SimpleTurn& t, bool suitGame) {
  return (suitGame && t.Count(t.TrumpSuit()) != 0) || t.hand.jackCount != 0;
}

int TrumpBit(const SimpleTurn& t) { return Bit(t.TrumpSuit()); }

bool EitherDefenderVoidInTrumps(const SimpleTurn& t) {
  const int d1 = SimpleTurn::Next(t.rec.declarer);
  const int d2 = SimpleTurn::Next(d1);
  return t.IsVoid(d1, TrumpBit(t)) || t.IsVoid(d2, TrumpBit(t));
}

// Walking the ranks from the As down, every rank above the card is gone.
bool IsBestRemainingForDeclarer(const SimpleTurn& t, int card) {
  const int suit = SuitOf(card);
  for (int place = kPlaceAs; place > PlaceOf(card); --place)
    if (!MarkedRankOfSuit(t.rec.playedMaskA, suit, place)) return false;
  return true;
}

// The suits that a side-suit lead considers: not the trump suit, with a card other than the suit's Bube.
bool IsSideSuit(const SimpleTurn& t, int suit) { return suit != t.TrumpSuit() && t.PlainCount(suit) > 0; }

bool TopIsAsOrCoveredTen(const SimpleTurn& t, int suit) {
  const int top = t.Card(t.TopPlain(suit));
  // CardAtStep takes the place less one, so this asks for the As of the suit. The suit must hold a
  // card besides its Bube, which the callers check with IsSideSuit first.
  return PlaceOf(top) == kPlaceAs || (PlaceOf(top) == kPlace10 && Gone(t, CardAtStep(suit, kPlaceAs - 1)));
}

int GoneOfSuit(const SimpleTurn& t, int suit) {
  return t.rec.CountPlayedNonJacksOfSuit(true, static_cast<std::int16_t>(suit));
}

// Declared early because these call one another. PlayLowTrump hands over to DiscardOrRuff when no
// trump is held, and DiscardOrRuff comes back to it only when HoldsTrumps is true, so the two
// cannot loop.
void LeadSideSuit(SimpleTurn& t, bool suitGame);
void PlayLowTrump(SimpleTurn& t, bool suitGame);
void DiscardOrRuff(SimpleTurn& t, bool suitGame);

void PlayTopTrump(SimpleTurn& t, R reason) {
  if (t.hand.jackCount > 0)
    t.PlayBube(true, reason);
  else
    t.Play(t.Last(t.TrumpSuit()), reason);
}

// At the lead of trick n the hand holds 11 - n cards, so trickNumber + own == 10 means a single
// card besides the trumps: in trick 7, four cards of which three are trumps. With no trump out, a
// trump then goes before that side card.
void LeadWhenTrumpsDrawn(SimpleTurn& t, const TrumpCounts& c) {
  if (t.rec.trickNumber + c.own == 10 && c.out == 0 && c.own > 0)
    PlayLowTrump(t, true);
  else
    LeadSideSuit(t, true);
}

void LowestBubeOrTrumpsDrawn(SimpleTurn& t, const TrumpCounts& c, bool drawn) {
  if (drawn)
    LeadWhenTrumpsDrawn(t, c);
  else
    t.PlayBube(false, R::DeclarerTrumpLeadLowBube);
}

// Chooses between drawing trumps and turning to a side suit. count is the unbroken run of highest
// trumps held, p the hand position of the trump suit card to consider, and run tells that the walk
// over the Buben met none still out. p is read only when a trump other than a Bube is held,
// because each branch tests onlyBuben first.
void DecideTrumpLead(SimpleTurn& t, int count, const TrumpCounts& c, int p, bool run) {
  const int jacks = t.hand.jackCount;
  const bool onlyBuben = c.own == jacks;
  if (EitherDefenderVoidInTrumps(t)) {
    if (c.own < c.out) return LeadWhenTrumpsDrawn(t, c);
    // Once one defender is void, a trump lead draws at most one trump, so the run must be as long
    // as the number out. With both still following a lead can draw two, and the matching test
    // further down is out <= 2 * count: a run of 2 covers 4 there but only 2 here.
    if (count >= c.out) return PlayTopTrump(t, R::DeclarerTrumpLeadTop);
    if (count == 0) {
      if (jacks >= 2 && t.rec.jacksPlayedA + jacks >= 3)
        return t.PlayBube(false, R::DeclarerTrumpLeadLowBube);
      if (onlyBuben) return LowestBubeOrTrumpsDrawn(t, c, t.hand.jackMask < 6 || jacks < 2);
      if (IsBelowTen(t.Card(p))) {
        if (c.out < c.own || c.own > 2) {
          // Without run, p is already the lowest trump suit card. With run it is the highest, and
          // having two trumps besides the Buben makes sure that p - 1 is a trump as well.
          const int position = (c.own - jacks >= 2 && run) ? p - 1 : p;
          return t.Play(position, R::DeclarerTrumpLeadLowTrump);
        }
        return LeadWhenTrumpsDrawn(t, c);
      }
      return LowestBubeOrTrumpsDrawn(t, c, jacks < 2);
    }
    if (c.out + 1 < c.own) return PlayTopTrump(t, R::DeclarerTrumpLeadTop);
    if (onlyBuben || IsBelowTen(t.Card(p))) {
      if (count + 1 < c.out) return LeadWhenTrumpsDrawn(t, c);
      return PlayTopTrump(t, R::DeclarerTrumpLeadTop);
    }
    return LeadWhenTrumpsDrawn(t, c);
  }
  if (c.out <= 2 * count) return PlayTopTrump(t, R::DeclarerTrumpLeadTop);
  if (jacks > 1 && t.rec.jacksPlayedA + jacks > 2) return t.PlayBube(false, R::DeclarerTrumpLeadLowBube);
  if (!onlyBuben) {
    if (IsTenOrAs(t.Card(p))) return LowestBubeOrTrumpsDrawn(t, c, jacks < 2);
    if (c.own <= c.out && c.own < 3) return LeadWhenTrumpsDrawn(t, c);
    return t.Play(p, R::DeclarerTrumpLeadLowTrump);
  }
  LowestBubeOrTrumpsDrawn(t, c, t.hand.jackMask < 6 || jacks < 2);
}

// The rules are tried in order and the first that plays a card ends the search, so their order is
// the priority. Each rule scans the suits before the next one starts: an As in Kreuz goes before a
// König in Karo that has become the best of its suit.
void LeadSideSuit(SimpleTurn& t, bool suitGame) {
  // 1: in a Grand, a long suit headed by its As, or by the 10 once the As is gone.
  if (!suitGame) {
    for (int s = kKaro; s <= kKreuz; ++s)
      if (IsSideSuit(t, s) && GoneOfSuit(t, s) / 3 + t.PlainCount(s) > 3 && TopIsAsOrCoveredTen(t, s))
        return t.Play(t.TopPlain(s), R::DeclarerSideLeadLongTop);
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (IsSideSuit(t, s) && TopIsAsOrCoveredTen(t, s)) return t.Play(t.TopPlain(s), R::DeclarerSideLeadTop);
  for (int s = kKaro; s <= kKreuz; ++s)
    if (IsSideSuit(t, s) && IsBestRemainingForDeclarer(t, t.Card(t.TopPlain(s))))
      return t.Play(t.TopPlain(s), R::DeclarerSideLeadBest);
  if (!suitGame) {
    for (int s = kKaro; s <= kKreuz; ++s) {
      if (!IsSideSuit(t, s)) continue;
      const int gone = GoneOfSuit(t, s);
      if (gone / 3 + t.PlainCount(s) <= 3) continue;
      // Fewer than six of the suit's seven cards held or gone means that at least two are with the
      // defenders, and then the second lowest is led: 4 held and 1 gone give 5. With 4 held and 2
      // gone the lowest goes.
      const int position = t.PlainCount(s) + gone < 6 ? t.First(s) + 1 : t.First(s);
      return t.Play(position, R::DeclarerSideLeadLongLow);
    }
  }
  if (11 - t.rec.trickNumber == t.hand.jackCount) return t.PlayBube(true, R::DeclarerOnlyBuben);
  for (int s = kKaro; s <= kKreuz; ++s)
    if (IsSideSuit(t, s) && Gone(t, CardAtStep(s, kPlaceAs - 1)))
      return t.Play(t.First(s), R::DeclarerSideLeadLow);
  for (int s = kKreuz; s >= kKaro; --s)
    if (IsSideSuit(t, s)) return t.Play(t.First(s), R::DeclarerSideLeadLow);
  // 8: only trumps left.
  const int trump = t.TrumpSuit();
  // In a Grand the trump suit is 5, above kKreuz, so First is not asked for it; the 0 then leads
  // to the branch for the Buben.
  const int first = trump <= kKreuz ? t.Card(t.First(trump)) : 0;
  if (first == 0 || IsBube(first)) {
    if (t.hand.jackCount > 0) return t.PlayBube(false, R::DeclarerOnlyTrumps);
    return t.Play(kFirstHandPlace, R::DeclarerOnlyTrumps);
  }
  if (IsBelowTen(first) || t.hand.jackCount == 0) return t.Play(t.First(trump), R::DeclarerOnlyTrumps);
  t.PlayBube(true, R::DeclarerOnlyTrumps);
}

bool PlayFirstOfRank(SimpleTurn& t, int place) {
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p) {
    const int card = t.Card(p);
    if (card != 0 && PlaceOf(card) == place) {
      t.Play(p, R::DeclarerDiscardByRank);
      return true;
    }
  }
  return false;
}

void PlayLowTrump(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  if (!suitGame || t.Count(trump) == 0) {
    if (t.hand.jackCount > 0) return t.PlayBube(false, R::DeclarerLowTrump);
    return DiscardOrRuff(t, suitGame);
  }
  const int q = t.Card(t.First(trump));
  if (IsBube(q)) return t.PlayBube(false, R::DeclarerLowTrump);
  const TrumpCounts c = DeclarerTrumps(t, suitGame);
  // When the declarer follows and no trump is left with the defenders, a Bube worth 2 is spent and
  // the Dame, König, 10 or As stays in hand.
  if (PlaceOf(q) >= kPlaceDame && t.hand.jackCount > 0 && !t.Leads() && c.out < 1 && c.own > 1)
    return t.PlayBube(false, R::DeclarerLowTrump);
  t.Play(t.First(trump), R::DeclarerLowTrump);
}

void PlayTopTrumpSuitCard(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  if (suitGame && t.Count(trump) > 0) {
    if (t.PlainCount(trump) == 0) return t.PlayBube(false, R::DeclarerTopTrumpSuitCard);
    return t.Play(t.TopPlain(trump), R::DeclarerTopTrumpSuitCard);
  }
  if (t.hand.jackCount > 0) return t.PlayBube(false, R::DeclarerTopTrumpSuitCard);
  DiscardOrRuff(t, suitGame);
}

// Plays a trump that beats x and returns true, or plays nothing and returns false. x must itself
// be a trump, since card numbers are compared and a higher number means a higher card only within
// one suit.
bool BeatWithTrump(SimpleTurn& t, bool suitGame, int x) {
  if (IsBube(x)) {
    // Each Bube bit is greater than all lower ones together, so the mask exceeds the bit of x
    // exactly when a higher Bube is held: Karo and Herz together stay below Pik.
    if ((t.hand.jackMask & kAllBubenBits) <= Bit(SuitOf(x))) return false;
    t.PlayBube(true, R::DeclarerBeatWithTrump);
    return true;
  }
  const int trump = t.TrumpSuit();
  if (!suitGame || t.PlainCount(trump) == 0 || t.Card(t.TopPlain(trump)) <= x) {
    if (t.hand.jackCount == 0) return false;
    t.PlayBube(false, R::DeclarerBeatWithTrump);
    return true;
  }
  t.Play(t.TopPlain(trump), R::DeclarerBeatWithTrump);
  return true;
}

// In spite of its name this serves to trump a trick that another seat led. It first measures the
// run of highest trumps still in play: the Buben from Kreuz down, then, if no Bube is missing, the
// trump suit from the As down.
void LeadTrumpRun(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  if (!suitGame || t.PlainCount(trump) == 0) return PlayLowTrump(t, suitGame);
  int count = 0;
  bool allHeld = true;
  for (int s = kKreuz; s >= kKaro && allHeld; --s) {
    if (t.HoldsBube(s))
      ++count;
    else if (!Gone(t, BubeOf(s)))
      allHeld = false;
  }
  int position = t.TopPlain(trump);
  if (allHeld) {
    for (int place = kPlaceAs; place >= kPlace7; --place) {
      if (MarkedRankOfSuit(t.rec.playedMaskA, trump, place)) continue;
      const int card = t.Card(position);
      if (card == 0 || SuitOf(card) != trump || PlaceOf(card) != place) break;
      ++count;
      if (position == kFirstHandPlace) break;
      --position;
    }
  }
  const TrumpCounts c = DeclarerTrumps(t, suitGame);
  const bool voidSeen = EitherDefenderVoidInTrumps(t);
  if (!voidSeen && c.out > 2) {
    if (2 * count < c.out) return t.Play(position, R::DeclarerTrumpRun);
  } else if (count < c.out) {
    return t.Play(position, R::DeclarerTrumpRun);
  }
  PlayLowTrump(t, suitGame);
}

// Returns false without having played, which leaves the choice of a discard to DiscardOrRuff.
// thirdVoid speaks of trumps, not of the led suit: a third seat without trumps cannot overtrump.
bool RuffAsSecondHand(SimpleTurn& t, bool suitGame) {
  if (!HoldsTrumps(t, suitGame)) return false;
  if (t.GameFlags() & kSchwarzAnnouncedFlag) {
    PlayLowTrump(t, suitGame);
    return true;
  }
  const TrumpCounts c = DeclarerTrumps(t, suitGame);
  const int third = SimpleTurn::Next(t.me);
  const bool thirdVoid = t.IsVoid(third, TrumpBit(t));
  const int led = t.LedCard();
  const int s = SuitOf(led);
  if (!IsTenOrAs(led)) {
    const bool asGone = Gone(t, CardAtStep(s, kPlaceAs - 1));
    const bool tenGone = Gone(t, CardAtStep(s, kPlace10 - 1));
    if (!asGone || !tenGone) {
      if (!thirdVoid || c.out == 0) {
        PlayTopTrumpSuitCard(t, suitGame);
        return true;
      }
    } else if (!thirdVoid && GoneOfSuit(t, s) < 6 && c.out > 0) {
      return false;
    }
    const int trump = t.TrumpSuit();
    if (suitGame) {
      if (thirdVoid || c.out == 0) {
        LeadTrumpRun(t, suitGame);
        return true;
      }
      // Here the As, the 10 and at least six cards of the led suit are gone, and the third seat
      // may still have trumps. It could overtrump, so a 10 or As is held back while a Bube can go
      // instead.
      if (t.Count(trump) > 0 && !IsBube(t.Card(t.First(trump)))) {
        const int q = t.Card(t.First(trump));
        if (IsBelowTen(q) || t.hand.jackCount == 0)
          t.Play(t.First(trump), R::DeclarerRuffLow);
        else
          t.PlayBube(false, R::DeclarerRuffLow);
        return true;
      }
    }
    if (t.hand.jackCount == 0) return false;
    t.PlayBube(false, R::DeclarerRuffLow);
    return true;
  }
  if (!suitGame) {
    if (t.hand.jackCount == 0) return false;
    t.PlayBube(false, R::DeclarerRuffHigh);
    return true;
  }
  if (!t.IsVoid(third, Bit(s)) && GoneOfSuit(t, s) < 6)
    PlayTopTrumpSuitCard(t, suitGame);
  else if (t.hand.jackCount > 0 && thirdVoid)
    t.PlayBube(true, R::DeclarerRuffHigh);
  else
    LeadTrumpRun(t, suitGame);
  return true;
}

void DiscardOrRuff(SimpleTurn& t, bool suitGame) {
  if (!t.PlaysLast() && RuffAsSecondHand(t, suitGame)) return;
  const int points = t.rec.PointsOnTable();
  const bool trumps = HoldsTrumps(t, suitGame);
  // Turns false when the card before is a trump that stays unbeaten, either for too few points or
  // because BeatWithTrump failed. With 8 points and a trump on the table the trick is given up,
  // although 8 would pass the test for more than 6 below.
  bool mayTake = true;
  if (t.PlaysLast()) {
    const int c2 = t.CardBefore();
    if (IsTrumpCard(t, suitGame, c2)) {
      if ((points > 9 || (t.GameFlags() & kSchwarzAnnouncedFlag)) && BeatWithTrump(t, suitGame, c2)) return;
      mayTake = false;
    } else if ((t.GameFlags() & kSchwarzAnnouncedFlag) && trumps) {
      return PlayLowTrump(t, suitGame);
    }
  }
  if (points > 6 && mayTake && trumps) return LeadTrumpRun(t, suitGame);
  const int trump = t.TrumpSuit();
  // (a) a lone low card whose suit still has its As or 10 out.
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == trump || t.PlainCount(s) != 1) continue;
    if (Gone(t, CardAtStep(s, kPlaceAs - 1)) && Gone(t, CardAtStep(s, kPlace10 - 1))) continue;
    if (IsBelowTen(t.Card(t.TopPlain(s)))) return t.Play(t.TopPlain(s), R::DeclarerDiscardSingleton);
  }
  // (b) the low card beside an As.
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == trump || t.PlainCount(s) != 2) continue;
    if (PlaceOf(t.Card(t.TopPlain(s))) == kPlaceAs && PlaceOf(t.Card(t.First(s))) < kPlaceKoenig)
      return t.Play(t.First(s), R::DeclarerDiscardBesideAs);
  }
  // (c) the lowest card of a long suit whose As is still out.
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == trump || t.PlainCount(s) < 3 || Gone(t, CardAtStep(s, kPlaceAs - 1))) continue;
    if (PlaceOf(t.Card(t.First(s) + 1)) <= kPlaceDame) return t.Play(t.First(s), R::DeclarerDiscardLongSuit);
  }
  if (t.PlaysLast() && trumps && mayTake) return LeadTrumpRun(t, suitGame);
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == trump || t.Count(s) == 0) continue;
    const int lowest = t.Card(t.First(s));
    if (!IsBube(lowest) && !IsTenOrAs(lowest)) return t.Play(t.First(s), R::DeclarerDiscardLow);
  }
  if (trumps && mayTake) return PlayLowTrump(t, suitGame);
  // This search covers every suit, trumps included, from the cheapest rank up. Reaching the line
  // after it means that the hand has only 10s, Asse and Buben left.
  for (int place : {kPlace7, kPlace8, kPlace9, kPlaceDame, kPlaceKoenig})
    if (PlayFirstOfRank(t, place)) return;
  t.Play(kFirstHandPlace, R::DeclarerDiscardFirst);
}

void PlayTopIfItBeats(SimpleTurn& t, int led, int c2) {
  const int s = SuitOf(led);
  const int x = c2 > led ? c2 : led;
  if (PlaceOf(t.Card(t.TopPlain(s))) >= PlaceOf(x))
    t.Play(t.TopPlain(s), R::DeclarerFollowTopBeats);
  else
    t.Play(t.First(s), R::DeclarerFollowLow);
}

void FollowPlainLead(SimpleTurn& t, bool suitGame, int led) {
  const int s = SuitOf(led);
  const int top = t.Card(t.TopPlain(s));
  if (!t.PlaysLast()) {
    // Second hand: only the best remaining card above the led one goes on.
    if (top > led && IsBestRemainingForDeclarer(t, top)) return t.Play(t.TopPlain(s), R::DeclarerFollowBest);
    return t.Play(t.First(s), R::DeclarerFollowLow);
  }
  const int c2 = t.CardBefore();
  if (IsTrumpCard(t, suitGame, c2)) return t.Play(t.First(s), R::DeclarerFollowLow);
  if (c2 == 0 || SuitOf(c2) != s) {
    if (led <= top) return t.Play(t.TopPlain(s), R::DeclarerFollowTopBeats);
    return t.Play(t.First(s), R::DeclarerFollowLow);
  }
  const TrumpCounts c = DeclarerTrumps(t, suitGame);
  int remaining = 0;
  if (!suitGame) {
    const int out = kBuben - t.hand.jackCount - t.rec.jacksPlayedA;
    if (out > 0 && t.hand.jackCount <= out) return PlayTopIfItBeats(t, led, c2);
    remaining = kBuben - t.rec.jacksPlayedA;
  } else {
    remaining = kSuitGameTrumps - t.rec.jacksPlayedA -
                t.rec.CountPlayedNonJacksOfSuit(true, static_cast<std::int16_t>(t.TrumpSuit()));
    // remaining counts the declarer's own trumps too. With 8 left, of which 4 are the declarer's,
    // 2 * 4 <= 8 and the trick is taken if possible; holding back is considered only with more
    // than half of them.
    if (2 * c.own <= remaining) return PlayTopIfItBeats(t, led, c2);
  }
  const int k = t.PlainCount(s);
  if (remaining > 4 - k) return PlayTopIfItBeats(t, led, c2);
  if (k == 1) return t.Play(t.First(s), R::DeclarerFollowLow);
  const int as = CardAtStep(s, kPlaceAs - 1);
  const int ten = CardAtStep(s, kPlace10 - 1);
  if (t.Holds(as) && !t.Holds(ten) && !Gone(t, ten)) {
    const int sum = t.rec.PointsOnTable() + t.rec.cardPoints[0];
    // Holding the As back waits for the 10 to fall, but not when the As decides the game: from 50
    // points its 11 bring 61, more than half of 120. Above 60 that is already reached.
    if (t.GameFlags() < kSchwarzAnnouncedFlag && sum >= 50 && sum <= 60) {
      if (c2 <= top) return t.Play(t.TopPlain(s), R::DeclarerFollowForPoints);
      return t.Play(t.First(s), R::DeclarerFollowLow);
    }
  }
  if (t.Card(t.First(s)) <= c2 && PlaceOf(c2) > kPlaceDame)
    return t.Play(t.First(s) + 1, R::DeclarerFollowSecondLowest);
  t.Play(t.First(s), R::DeclarerFollowLow);
}

void FollowTrumpLead(SimpleTurn& t, bool suitGame, int led) {
  if (t.PlaysLast()) {
    const int c2 = t.CardBefore();
    int x = led;
    if ((IsBube(led) && IsBube(c2) && c2 > led) || (!IsBube(led) && IsBube(c2)) ||
        (c2 != 0 && SuitOf(c2) == SuitOf(led) && c2 > led))
      x = c2;
    if (!BeatWithTrump(t, suitGame, x)) PlayLowTrump(t, suitGame);
    return;
  }
  const int third = SimpleTurn::Next(t.me);
  const bool thirdVoid = t.IsVoid(third, TrumpBit(t));
  if (!IsTenOrAs(led) && !thirdVoid) return PlayLowTrump(t, suitGame);
  if (IsTenOrAs(led)) {
    if (t.hand.jackCount > 0) return t.PlayBube(true, R::DeclarerTrumpOverTen);
    if (t.rec.jacksPlayedA == kBuben) {
      const int trump = t.TrumpSuit();
      if (t.PlainCount(trump) > 0 && IsBestRemainingForDeclarer(t, t.Card(t.TopPlain(trump))))
        return t.Play(t.TopPlain(trump), R::DeclarerTrumpOverTen);
      return PlayLowTrump(t, suitGame);
    }
    if (!thirdVoid) return PlayLowTrump(t, suitGame);
  }
  // This point is reached only with the third seat void in trumps. It cannot overtrump, so a trump
  // above the led one wins the trick.
  if (!BeatWithTrump(t, suitGame, led)) PlayLowTrump(t, suitGame);
}

}  // namespace

void DeclarerGrandLead(SimpleTurn& t) {
  const int jacks = t.hand.jackCount;
  const int out = kBuben - jacks - t.rec.jacksPlayedA;
  if (out == 0) {
    if (t.rec.trickNumber + jacks == 10 && jacks > 0) return t.PlayBube(false, R::DeclarerGrandLastBuben);
    return LeadSideSuit(t, false);
  }
  if (out < jacks) return t.PlayBube(true, R::DeclarerGrandDrawBuben);
  if (out == jacks) {
    int highest = -1;
    for (int s = kKreuz; s >= kKaro && highest < 0; --s)
      if (!Gone(t, BubeOf(s))) highest = s;
    const bool pikAndHerz = (t.hand.jackMask & (kPikBubeBit | kHerzBubeBit)) == (kPikBubeBit | kHerzBubeBit);
    // With Pik and Herz against Kreuz and Karo, the first lead can draw the Kreuz Bube, and the
    // Bube left in hand then beats the Karo Bube.
    if ((highest >= 0 && t.HoldsBube(highest)) || (out == 2 && pikAndHerz))
      return t.PlayBube(true, R::DeclarerGrandDrawBuben);
    return LeadSideSuit(t, false);
  }
  const bool kreuz = t.HoldsBube(kKreuz);
  const bool pikAfterKreuz = t.HoldsBube(kPik) && Marked(t.rec.playedMaskB, BubeOf(kKreuz));
  if (out == 2 && t.hand.aceCount > 2 && (kreuz || pikAfterKreuz))
    return t.PlayBube(true, R::DeclarerGrandDrawBuben);
  LeadSideSuit(t, false);
}

// Counts the Buben from Kreuz down, skipping those gone, until one turns out to be with the
// defenders. The lowest trump is then the candidate for the lead. Without such a gap it is the
// highest trump suit card, which adds one to count if nothing above it is out.
void DeclarerSuitLead(SimpleTurn& t) {
  const TrumpCounts c = DeclarerTrumps(t, true);
  if (c.out <= 0) return LeadWhenTrumpsDrawn(t, c);
  const int trump = t.TrumpSuit();
  int count = 0;
  for (int s = kKreuz; s >= kKaro; --s) {
    if (Gone(t, BubeOf(s))) continue;
    if (!t.HoldsBube(s)) return DecideTrumpLead(t, count, c, t.First(trump), false);
    ++count;
  }
  if (t.PlainCount(trump) == 0) return DecideTrumpLead(t, count, c, t.Last(trump), true);
  const int top = t.TopPlain(trump);
  if (IsBestRemainingForDeclarer(t, t.Card(top))) ++count;
  DecideTrumpLead(t, count, c, top, true);
}

void FollowAsDeclarer(SimpleTurn& t, bool suitGame) {
  const int led = t.LedCard();
  const int s = SuitOf(led);
  const int trump = t.TrumpSuit();
  if (IsBube(led)) {
    if (!suitGame)
      return t.hand.jackCount > 0 ? FollowTrumpLead(t, suitGame, led) : DiscardOrRuff(t, suitGame);
    if (t.hand.jackCount == 0 && t.Count(trump) == 0) {
      t.MarkOwnVoid(TrumpBit(t));
      return DiscardOrRuff(t, suitGame);
    }
    return FollowTrumpLead(t, suitGame, led);
  }
  if (t.PlainCount(s) == 0) {
    // With only Buben left the declarer is not void when the trump suit is led, so this test must
    // come before the suit is marked void.
    if (suitGame && s == trump && t.hand.jackCount > 0) return FollowTrumpLead(t, suitGame, led);
    t.MarkOwnVoid(Bit(s));
    return DiscardOrRuff(t, suitGame);
  }
  if (suitGame && s == trump) return FollowTrumpLead(t, suitGame, led);
  FollowPlainLead(t, suitGame, led);
}

}  // namespace simple
