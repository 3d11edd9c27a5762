// A defender's lead in a Grand (suit flag false) or a suit game, and the lead procedures that the following
// rules fall back on. Defenders know what both of them can see: the cards played in tricks (playedMaskB,
// jacksPlayedB), the voids shown, and the defenders' points and tricks.
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

// Picks the card a defender leads, as ladders of rules in which the first one that fits wins. The
// bool functions that take the turn by non-const reference either play a card and return true, or
// play nothing and return false, so a caller must stop after a true result. When no numbered rule
// of the main ladder fits, control passes to a search for low cards by rank, and from there to a
// fallback that ends by playing the first hand card unconditionally. These functions keep no state
// of their own; all they know comes from the turn object.
constexpr int kDefenderSide = 1;
// The ninth trick: from there on a Grand defender leads its high cards before the low ones.
constexpr int kLateGrandTrick = 9;

bool DeclarerSitsNext(const SimpleTurn& t) { return SimpleTurn::Next(t.me) == t.rec.declarer; }
bool DeclarerSitsAfterPartner(const SimpleTurn& t) {
  return SimpleTurn::Next(SimpleTurn::Next(t.me)) == t.rec.declarer;
}
int DefenderPoints(const SimpleTurn& t) { return t.rec.cardPoints[kDefenderSide]; }
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The helper also reports through its last argument, which is of no use here and is dropped.
int CountTopCards(const SimpleTurn& t, int suit) {
  std::int16_t missing = 0;
  return CountTopCardsOfSuit(t.hand, t.rec.playedMaskB, static_cast<std::int16_t>(suit), missing);
}

// A 10 whose As the declarer may still hold is led only from a long suit, and then its lowest card.
bool LeadTopOrLowGuarded(SimpleTurn& t, int suit) {
  if (t.PlainCount(suit) == 0) return false;
  const int top = t.Card(t.TopPlain(suit));
  if (PlaceOf(top) == kPlace10 && !Marked(t.rec.playedMaskA, AsOf(suit))) {
    if (t.PlainCount(suit) < 3) return false;
    t.Play(t.First(suit), R::DefenderLeadGuardedLow);
    return true;
  }
  t.Play(t.TopPlain(suit), R::DefenderLeadLongTop);
  return true;
}

// Only suits with exactly n plain cards count, and the first fit from Karo up to Kreuz is taken.
// Trumps and suits the declarer is known to be void in are passed over.
bool LeadShortSuit(SimpleTurn& t, bool suitGame, int n) {
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == t.TrumpSuit() || DeclarerVoid(t, s) || t.PlainCount(s) != n) continue;
    const int upper = t.Card(t.TopPlain(s));
    if (n == 1) {
      // A bare 10 with its As still unplayed is held back in a Grand but led in a suit game.
      if (PlaceOf(upper) == kPlace10 && !Played(t, AsOf(s)) && !suitGame) continue;
      t.Play(t.TopPlain(s), R::DefenderLeadShortSuit);
      return true;
    }
    if (PlaceOf(upper) == kPlaceAs) {
      t.Play(t.TopPlain(s), R::DefenderLeadShortSuit);
      return true;
    }
    if (PlaceOf(upper) == kPlace10) {
      // From two cards headed by the 10, neither is led while the As is unplayed; the search moves
      // on to the next suit.
      if (!Played(t, AsOf(s))) continue;
      t.Play(t.TopPlain(s), R::DefenderLeadShortSuit);
      return true;
    }
    // With a top card below the 10, the higher of the two goes out only if everything above it has
    // been played; otherwise the lower one is led and the higher kept.
    if (IsBestRemaining(t, t.rec.playedMaskB, upper))
      t.Play(t.TopPlain(s), R::DefenderLeadShortSuit);
    else
      t.Play(t.First(s), R::DefenderLeadShortSuit);
    return true;
  }
  return false;
}

// Under a Schwarz threat a defender holding the trump Bube and high trump cards cashes one of them.
bool SchwarzTrumpCheck(SimpleTurn& t, bool suitGame) {
  if (!suitGame) return false;
  const int trump = t.TrumpSuit();
  if (t.Count(trump) == 0 || t.Card(t.Last(trump)) != BubeOf(trump)) return false;
  int count = 0;
  // The run counted is as long as the suit itself, the Bube's place taken by the card just before the run.
  for (int i = 1; i <= t.Count(trump); ++i) {
    const int position = t.Last(trump) - i;
    if (position >= kFirstHandPlace && IsTenOrAs(t.Card(position)) && !IsBube(t.Card(position))) ++count;
  }
  // Few small trumps may remain beside the counted high ones. With As, 10 and Koenig beside the
  // Bube and one Bube played, 3 + 1/2 - 2 gives 1 in integer division, so a high trump is led;
  // with three Buben played, 3 + 3/2 - 2 gives 2 and it is not.
  if (count > 0 && t.PlainCount(trump) + t.rec.jacksPlayedB / 2 - count < 2)
    return PlayHighOfSuit(t, trump, true);
  return false;
}

// Under Schwarz pressure a card is led only when its suit can still bring the defenders a trick.
bool PassesSchwarzTest(const SimpleTurn& t, int suit) {
  const int k = t.PlainCount(suit);
  if (k == 0) return false;
  int cursor = t.TopPlain(suit);
  const int first = t.First(suit);
  for (int place = kPlaceAs; place >= kPlace7; --place) {
    const int card = t.Card(cursor);
    if (PlaceOf(card) == place) {
      if (cursor == first || place < kPlace10) return true;
      --cursor;
    } else if (PlaceOf(card) < place && !MarkedRankOfSuit(t.rec.playedMaskB, suit, place)) {
      // Reached for each higher rank that is neither played nor held. With 10, 9 and 8 in hand and
      // the As out, the cursor is 2 above the first card: with no card of the suit played, 0 + 6 -
      // 2 = 4 fails, with three played, 3 + 6 - 2 = 7 goes on.
      if (NonBubenPlayed(t, suit) + 2 * k - (cursor - first) < 7) return false;
    }
  }
  return false;
}

}  // namespace

// Holds only until the defenders take their first trick, since from then on the Schwarz is
// averted.
bool SchwarzPressure(const SimpleTurn& t) {
  return (t.GameFlags() & (kSchwarzAnnouncedFlag | kOuvertFlag)) != 0 && t.rec.tookTrick[kDefenderSide] == 0;
}

// PlainCount leaves the Buben out, so adding jackCount does not count the trump Bube twice. In a
// Grand only the Buben are trumps.
int DefenderOwnTrumps(const SimpleTurn& t, bool suitGame) {
  return (suitGame ? t.PlainCount(t.TrumpSuit()) : 0) + t.hand.jackCount;
}

int NonBubenPlayed(const SimpleTurn& t, int suit) {
  return t.rec.CountPlayedNonJacksOfSuit(false, static_cast<std::int16_t>(suit));
}

// Only played cards clear the way: a 10 is not the best while its As is merely in the same hand.
// An As passes without any check, and Buben that could trump the card are not considered.
bool IsBestRemaining(const SimpleTurn& t, const std::uint8_t* mask, int card) {
  const int suit = SuitOf(card);
  for (int place = kPlaceAs; place > PlaceOf(card); --place)
    if (!MarkedRankOfSuit(mask, suit, place)) return false;
  return true;
}

// With anySuit false the trump suit is refused, which lets callers loop over all four suits
// without testing for it.
bool PlayHighOfSuit(SimpleTurn& t, int suit, bool anySuit) {
  if ((!anySuit && suit == t.TrumpSuit()) || t.PlainCount(suit) == 0) return false;
  if (!IsTenOrAs(t.Card(t.TopPlain(suit)))) return false;
  t.Play(t.TopPlain(suit), R::DefenderLeadHighCard);
  return true;
}

// Tries the non-trump cards of one rank in hand order. A true result means that some card was
// played, not always one of that rank, because the Schwarz check may lead a high trump instead.
// With force set, the Schwarz tests are skipped, so a card they had blocked can still be led.
bool PlayRankCard(SimpleTurn& t, bool suitGame, bool skipTen, int place, bool force) {
  const int flags = t.GameFlags();
  for (int p = kFirstHandPlace; p <= kLastHandPlace; ++p) {
    const int card = t.Card(p);
    if (card == 0 || PlaceOf(card) != place || SuitOf(card) == t.TrumpSuit()) continue;
    bool candidate = true;
    if (flags >= kSchwarzAnnouncedFlag && !force) {
      if (SchwarzPressure(t)) {
        candidate = PassesSchwarzTest(t, SuitOf(card));
      } else if (SchwarzTrumpCheck(t, suitGame)) {
        return true;
      }
    }
    if (!candidate) continue;
    if (skipTen) {
      const int next = t.Card(p + 1);
      const int suit = SuitOf(card);
      // Spares the card directly below an own 10 while the As is neither played nor held, because
      // that card protects the 10. From Koenig and 10 the Koenig is therefore not led.
      if (next == TenOf(suit) && !Played(t, AsOf(suit)) && !t.Holds(AsOf(suit))) continue;
    }
    t.Play(p, R::DefenderLeadByRank);
    return true;
  }
  return false;
}

void DefenderFallbackLead(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  // The lowest trump goes first, but if that is already a Bube the hand has no plain trump, and
  // the next line chooses among the Buben.
  if (suitGame && t.Count(trump) > 0 && !IsBube(t.Card(t.First(trump))))
    return t.Play(t.First(trump), R::DefenderFallbackTrump);
  if (t.hand.jackCount > 0) return t.PlayBube(false, R::DefenderFallbackBube);
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (t.Count(s) == 0) continue;
    // No Bube is in the hand at this point, so Count covers plain cards only. Own and played cards
    // together making up all the non-Buben of the suit means that the declarer has none left.
    if (DeclarerVoid(t, s) || t.Count(s) + NonBubenPlayed(t, s) == kCardsPerSuit - 1)
      return t.Play(t.First(s), R::DefenderFallbackSafeSuit);
  }
  // The depth limit bounds how often this certainty check is entered, and playOut is dereferenced
  // below, so both must be tested before the call.
  if (SchwarzPressure(t) && t.rec.certaintyDepth < kCertaintyDepthLimit && t.playOut != nullptr) {
    std::int16_t unsafe = -1;
    if (!t.rec.AreRemainingTricksCertain(unsafe, *t.playOut)) {
      // Any held suit except the one reported back will do; starting from -1 means that no suit is
      // excluded unless the check names one.
      for (int s = kKaro; s <= kKreuz; ++s)
        if (t.Count(s) > 0 && s != unsafe) return t.Play(t.First(s), R::DefenderFallbackOpenSuit);
    }
  }
  t.Play(kFirstHandPlace, R::DefenderFallbackFirst);
}

void DefenderLowLead(SimpleTurn& t, bool suitGame) {
  // Without trumps and under Schwarz pressure the rank search is skipped. The fallback then finds
  // neither a trump nor a Bube to lead, and so gets to its suit checks and the certainty check.
  const bool withoutTrumps = t.hand.jackCount == 0 && (!suitGame || t.Count(t.TrumpSuit()) == 0);
  if (!(withoutTrumps && SchwarzPressure(t))) {
    for (int place : {kPlace7, kPlace8, kPlace9, kPlaceDame, kPlaceKoenig})
      if (PlayRankCard(t, suitGame, true, place, false)) return;
  }
  DefenderFallbackLead(t, suitGame);
}

// A separate ladder that puts points first: bare 10s, high trumps, high cards of chosen suits,
// then ranks in a fixed order. Each step relies on the earlier ones having returned if they
// played.
void DefenderStandardLead(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s != trump && t.PlainCount(s) == 1 && t.Card(t.TopPlain(s)) == TenOf(s) && !Played(t, AsOf(s)))
      return t.Play(t.TopPlain(s), R::DefenderLeadBareTen);
  }
  const int points = DefenderPoints(t);
  if (suitGame) {
    const bool ten = t.Holds(TenOf(trump));
    const bool as = t.Holds(AsOf(trump));
    if (ten || as) {
      // Outstanding Buben, plus the trump As if it is neither held nor played: the trumps that can
      // beat the own high one.
      const int others =
          kBuben - t.rec.jacksPlayedB - t.hand.jackCount + (!as && !Played(t, AsOf(trump)) ? 1 : 0);
      const int rest = DefenderOwnTrumps(t, suitGame) - (ten ? 1 : 0) - (as ? 1 : 0);
      // A 10 brings 50 points to 60 and an As brings 49 to 60, which is enough to beat the
      // declarer. Otherwise the high trump goes when too few small ones cover it: with As and 8,
      // no Bube held and one played, rest is 1 against 3 others, so the As is led.
      if ((ten && InRange(points, 50, 59)) || (as && InRange(points, 49, 59)) || rest < others)
        return t.Play(t.TopPlain(trump), R::DefenderLeadTrumpPoints);
    }
  }
  for (int s = kKaro; s <= kKreuz; ++s)
    if (DeclarerVoid(t, s) && PlayHighOfSuit(t, s)) return;
  // A suit has seven cards besides its Bube, so a sum above 6 means that nobody else holds a plain
  // card of it.
  for (int s = kKaro; s <= kKreuz; ++s)
    if (NonBubenPlayed(t, s) + t.PlainCount(s) > 6 && PlayHighOfSuit(t, s)) return;
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Holds(TenOf(s)) && t.Holds(AsOf(s)) && PlayHighOfSuit(t, s)) return;
  for (int s = kKaro; s <= kKreuz; ++s)
    if (t.Holds(TenOf(s)) && !t.Holds(AsOf(s)) && !Played(t, AsOf(s)) && PlayHighOfSuit(t, s)) return;
  // The second range aims at 90 points, which leaves the declarer 30 and makes it Schneider: 80 +
  // 10 or 79 + 11. The first range aims at the 60 that defeat it.
  const bool tenPush = t.hand.tenCount > 0 && (InRange(points, 50, 59) || InRange(points, 80, 89));
  const bool asPush = t.hand.aceCount > 0 && (InRange(points, 49, 59) || InRange(points, 79, 89));
  if (tenPush || asPush) {
    if (PlayRankCard(t, suitGame, false, kPlaceAs, false)) return;
    if (PlayRankCard(t, suitGame, false, kPlace10, false)) return;
  }
  // An early Grand lead keeps As and 10 for last; suit games take the other branch in every trick.
  if (!suitGame && t.rec.trickNumber < kLateGrandTrick) {
    for (int place : {kPlaceKoenig, kPlaceDame, kPlace9, kPlace8, kPlace7, kPlaceAs, kPlace10})
      if (PlayRankCard(t, suitGame, false, place, false)) return;
  } else {
    for (int place : {kPlaceAs, kPlace10, kPlaceKoenig, kPlaceDame, kPlace9, kPlace8, kPlace7})
      if (PlayRankCard(t, suitGame, false, place, false)) return;
  }
  // Getting here means that no plain card passed the Schwarz tests, or that only trumps are left.
  // In a Grand a Bube goes first, then the ranks again with the tests switched off.
  if (!suitGame) {
    if (t.hand.jackCount > 0) return t.PlayBube(false, R::DefenderLeadLastResort);
    for (int place : {kPlaceKoenig, kPlaceDame, kPlace9, kPlace8, kPlace7, kPlaceAs, kPlace10})
      if (PlayRankCard(t, suitGame, false, place, true)) return;
    return t.Play(kFirstHandPlace, R::DefenderLeadLastResort);
  }
  int n = CountTopJacks(t.hand, t.rec.playedMaskB);
  // Plain trumps lengthen the run of top cards only when every Bube is played or in the own run,
  // since any other Bube would beat them.
  if (t.rec.jacksPlayedB + n == kBuben) n += CountTopCards(t, trump);
  const int last = t.LastPosition();
  // Steps back from the end of the hand past the run: with n = 2 and last = 6 the card at position
  // 4 is led.
  const int position = n == last - 1 ? kFirstHandPlace : last - n;
  if (IsBube(t.Card(position))) return t.PlayBube(false, R::DefenderLeadLastResort);
  t.Play(position, R::DefenderLeadLastResort);
}

void DefenderLead(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  const int jacks = t.hand.jackCount;
  // 1: Grand Buben.
  if (!suitGame) {
    // With all Buben played or held here, the declarer has no trump left in a Grand, so a card led
    // into its void cannot be beaten by it.
    if (t.rec.jacksPlayedB + jacks == kBuben) {
      for (int s = kKaro; s <= kKreuz; ++s)
        if (t.Count(s) > 0 && DeclarerVoid(t, s)) return t.Play(t.Last(s), R::DefenderLeadDeclarerVoid);
    } else if (jacks > 2 && t.rec.jacksPlayedB == 0) {
      return t.PlayBube(true, R::DefenderLeadHighBube);
    }
  }
  // 2: a suit game defender strong in trumps draws them.
  if (suitGame && !t.IsVoid(t.rec.declarer, Bit(trump))) {
    const int own = DefenderOwnTrumps(t, suitGame);
    // Trumps this defender cannot account for, the partner's included. Of eleven, with one played
    // and six held, four are out.
    const int out = kSuitGameTrumps - NonBubenPlayed(t, trump) - t.rec.jacksPlayedB - own;
    if (own > 0 && out > 0 && own >= out) {
      int n = 0;
      bool allHeld = true;
      // Counts own Buben from the highest down, passing over played ones, and stops at the first
      // that someone else still holds. Plain trumps are added only if no such Bube exists.
      for (int s = kKreuz; s >= kKaro && allHeld; --s) {
        if (Played(t, BubeOf(s))) continue;
        if (t.HoldsBube(s))
          ++n;
        else
          allHeld = false;
      }
      if (allHeld && t.Count(trump) > 0) {
        int expected = kPlaceAs;
        for (int p = t.Last(trump); p >= t.First(trump) && expected >= kPlace7; --p, --expected) {
          if (PlaceOf(t.Card(p)) != expected) break;
          ++n;
        }
      }
      // One lead can draw a trump from each of the two other players, so n sure leads may clear up
      // to 2 * n. With n = 2, four outstanding trumps are drawn; with n = 1, two are not.
      if (out <= n || (out >= 3 && out <= 2 * n)) {
        if (jacks > 0) return t.PlayBube(true, R::DefenderLeadDrawTrumps);
        return t.Play(t.Last(trump), R::DefenderLeadDrawTrumps);
      }
    }
  }
  // 3: through the declarer, who sits next.
  if (DeclarerSitsNext(t)) {
    if (!suitGame) {
      for (int s = kKaro; s <= kKreuz; ++s)
        if (t.PlainCount(s) > 0 && PlaceOf(t.Card(t.TopPlain(s))) == kPlaceAs)
          return t.Play(t.TopPlain(s), R::DefenderLeadAsThrough);
    }
    if (t.rec.voidMask[t.rec.declarer] == 0) {
      // The first pass takes only suits with a top card in hand, the second takes the others as
      // well.
      for (int pass = 1; pass <= 2; ++pass) {
        for (int s = kKaro; s <= kKreuz; ++s) {
          if (s == trump) continue;
          const int top = CountTopCards(t, s);
          if (pass == 1 && top == 0) continue;
          const int k = t.PlainCount(s);
          // Requires enough length or enough played cards: two cards with one played give 5 and
          // are skipped, three with none played give 6 and qualify.
          if (k == 0 || 2 * k + NonBubenPlayed(t, s) <= 5) continue;
          if (pass == 2 && top > 1) {
            const int position = IsTenOrAs(t.Card(t.TopPlain(s))) ? t.TopPlain(s) - 1 : t.TopPlain(s);
            return t.Play(position, R::DefenderLeadLongTop);
          }
          if (LeadTopOrLowGuarded(t, s)) return;
        }
      }
    }
  }
  // 4: the declarer sits behind the partner.
  if (DeclarerSitsAfterPartner(t) && suitGame) {
    // All single cards are tried before any pair, as a bare card leaves the leader void at once.
    if (LeadShortSuit(t, suitGame, 1) || LeadShortSuit(t, suitGame, 2)) return;
  }
  // 5: a sure winner, but no high card into the declarer's void.
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (s == trump || t.PlainCount(s) == 0) continue;
    const int top = t.Card(t.TopPlain(s));
    if (!IsBestRemaining(t, t.rec.playedMaskB, top)) continue;
    if (IsTenOrAs(top) && DeclarerVoid(t, s)) continue;
    return t.Play(t.TopPlain(s), R::DefenderLeadBestCard);
  }
  // 6: a suit the declarer cannot or can hardly hold: its highest low card.
  for (int s = kKaro; s <= kKreuz; ++s) {
    if (t.Count(s) == 0) continue;
    // Buben are not singled out in this count. At least seven cards of the suit must be played or
    // held, unless the declarer has shown a void.
    if (!DeclarerVoid(t, s) && t.rec.CountPlayedOfSuit(false, static_cast<std::int16_t>(s)) + t.Count(s) <= 6)
      continue;
    // Starts below any Bube and passes over 10 and As, so no high card is given away here; a suit
    // with nothing lower is left for the next one.
    for (int p = t.TopPlain(s); p >= t.First(s); --p)
      if (IsBelowTen(t.Card(p))) return t.Play(p, R::DefenderLeadShortOfDeclarer);
  }
  // 7.
  if (DeclarerSitsNext(t)) {
    if (LeadShortSuit(t, suitGame, 1)) return;
  } else if (!suitGame && DeclarerSitsAfterPartner(t)) {
    if (LeadShortSuit(t, suitGame, 1) || LeadShortSuit(t, suitGame, 2)) return;
  }
  DefenderLowLead(t, suitGame);
}

// Leading and following have separate ladders; the suit flag must match the game, because both the
// trump counts and the order of the rules depend on it.
void DefenderTrumpGameCard(SimpleTurn& t, bool suitGame) {
  if (t.Leads())
    DefenderLead(t, suitGame);
  else
    DefenderFollow(t, suitGame);
}

}  // namespace simple
