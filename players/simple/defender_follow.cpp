// A defender's card when another seat has led, in a Grand (suit flag false) or a suit game. Where the
// defender cannot follow, or its partner already wins the trick, it falls back on the lead procedures.
#include "players/simple/simple_rules.h"

namespace simple {

namespace {

using R = SimpleReason;

// Points on the table below which a defender does not spend a high trump.
constexpr int kTrumpWorthPoints = 7;
constexpr int kBubeWorthPoints = 10;
// Defender points from which one more trick makes the game (and from where the As is kept for it).
constexpr int kNearHalfLow = 49;
// The declarer needs 61, so 60 points are enough for the defenders. From 49 an As worth 11 gets
// them there, and at 60 they have arrived, so the range ends at 59.
constexpr int kNearHalfHigh = 59;
// The placeholder card (Karo 7, no points) put into an empty trick place while counting.
constexpr std::uint8_t kNoPointsCard = 1;

bool OfSuit(int card, int suit) { return card != 0 && SuitOf(card) == suit; }

int DeclarerCard(const SimpleTurn& t) { return t.rec.trickCard[t.rec.declarer]; }
int PartnerCard(const SimpleTurn& t) { return t.rec.trickCard[t.Partner()]; }

// ---- Following in trumps (suit game).

void PlayTopTrumpOrBelow(SimpleTurn& t, int p) {
  const int trump = t.TrumpSuit();
  const int top = t.Card(p);
  // When all four Buben are in this hand or gone, the As, or the 10 once the As is gone, is the
  // highest trump left, so the card below it goes and the top is kept. The test against 1 makes
  // sure that p - 1 is still a trump.
  if (t.hand.jackCount + t.rec.jacksPlayedB == kBuben && IsTenOrAs(top) && t.PlainCount(trump) != 1 &&
      (PlaceOf(top) == kPlaceAs || Marked(t.rec.playedMaskA, AsOf(trump)))) {
    const int below = t.Card(p - 1);
    if (below < DeclarerCard(t) && t.rec.simpleFlag != 0 && PlaceOf(below) >= kPlaceDame)
      return t.Play(p, R::DefenderTopTrump);
    return t.Play(p - 1, R::DefenderTrumpBelowTop);
  }
  t.Play(p, R::DefenderTopTrump);
}

void PlayLowTrumpAsDefender(SimpleTurn& t) {
  const int trump = t.TrumpSuit();
  const int dc = DeclarerCard(t);
  if (SchwarzPressure(t) && t.hand.jackCount > 0) {
    if (!IsBube(dc)) return t.PlayBube(false, R::DefenderLowTrumpSchwarz);
    if (Bit(trump) < t.hand.jackMask) return t.PlayBube(true, R::DefenderLowTrumpSchwarz);
  }
  const int q = t.Card(t.First(trump));
  if (IsBelowTen(q) || t.hand.jackCount == 0) return t.Play(t.First(trump), R::DefenderLowTrump);
  if (!t.IsVoid(t.Partner(), Bit(trump))) {
    std::int16_t missing = 0;
    const int top = CountTopCardsOfSuit(t.hand, t.rec.playedMaskB, static_cast<std::int16_t>(trump), missing);
    if (top + t.hand.jackCount >= 2) return t.PlayBube(false, R::DefenderLowTrumpBube);
    return t.Play(t.First(trump), R::DefenderLowTrump);
  }
  if (CountTopJacks(t.hand, t.rec.playedMaskB) == 1 && t.hand.jackCount == 1) {
    const bool bareTen = PlaceOf(q) == kPlace10 && !Played(t, AsOf(trump)) && !t.Holds(AsOf(trump));
    if (t.rec.jacksPlayedB < 2 || bareTen) return t.Play(t.First(trump), R::DefenderLowTrump);
  }
  t.PlayBube(false, R::DefenderLowTrumpBube);
}

void BubeRule(SimpleTurn& t) {
  const int dc = DeclarerCard(t);
  if (t.rec.PointsOnTable() < kBubeWorthPoints) return PlayLowTrumpAsDefender(t);
  // The mask exceeds the declarer's bit when a higher Bube is held. Over the Karo Bube any other
  // wins, so the lowest is enough; over the rest the lowest might fall short, so the highest goes.
  if (Bit(SuitOf(dc)) < t.hand.jackMask) return t.PlayBube(SuitOf(dc) != kKaro, R::DefenderOvertakeBube);
  PlayLowTrumpAsDefender(t);
}

// The declarer's card is no Bube here. From 7 points on the trick is fought for: with the top
// trump if that is enough, else with the lowest Bube, which beats any card of the trump suit.
void PointsRule(SimpleTurn& t, int p) {
  if (t.rec.PointsOnTable() < kTrumpWorthPoints) return PlayTopTrumpOrBelow(t, p);
  if (DeclarerCard(t) < t.Card(p)) return t.Play(p, R::DefenderTrumpForPoints);
  if (t.hand.jackCount == 0) return PlayLowTrumpAsDefender(t);
  t.PlayBube(false, R::DefenderTrumpForPoints);
}

// After a Bube of the declarer and one of the partner: the partner's higher Bube wins.
void AfterTwoBuben(SimpleTurn& t, int dc, int pc, int p) {
  if (pc < dc) return PlayLowTrumpAsDefender(t);
  PlayTopTrumpOrBelow(t, p);
}

void FollowDeclarerTrumpLead(SimpleTurn& t, int p) {
  const int trump = t.TrumpSuit();
  const int dc = DeclarerCard(t);
  const int top = t.Card(p);
  if (IsBube(dc)) {
    const int b = Bit(SuitOf(dc));
    if (b < t.hand.jackMask) {
      if (b == kKaroBubeBit) {
        const int own = DefenderOwnTrumps(t, true);
        // A lone Bube is held back against the Karo Bube and the 10 or As given instead, while few
        // trumps have been seen. With three own trumps this applies to a 10 but not to an As,
        // which needs fewer than three.
        const bool keep = t.hand.jackCount == 1 && t.rec.jacksPlayedB == 1 && IsTenOrAs(top) &&
                          NonBubenPlayed(t, trump) + t.rec.jacksPlayedB < 3 &&
                          ((own < 4 && PlaceOf(top) == kPlace10) || own < 3);
        if (keep) return t.Play(p, R::DefenderTrumpUnderDeclarer);
        return t.PlayBube(false, R::DefenderOvertakeBube);
      }
      return t.PlayBube(true, R::DefenderOvertakeBube);
    }
    if (IsBelowTen(top)) return t.Play(t.First(trump), R::DefenderLowTrump);
    // The declarer led the Karo or Herz Bube and this hand cannot beat it. While Buben are
    // unplayed the partner might, so the 10 or As is put on the trick. With a single Bube unplayed
    // this is done only with a 10 whose As is still out.
    if (b < kPikBubeBit && t.rec.jacksPlayedB != kBuben) {
      if (t.rec.jacksPlayedB == 3) {
        if (PlaceOf(top) == kPlaceAs || Played(t, AsOf(trump)))
          return t.Play(t.First(trump), R::DefenderLowTrump);
        return t.Play(p, R::DefenderTrumpUnderDeclarer);
      }
      return t.Play(p, R::DefenderTrumpUnderDeclarer);
    }
    return PlayLowTrumpAsDefender(t);
  }
  if (t.hand.jackCount == 0) {
    if (dc < top) return PlayTopTrumpOrBelow(t, p);
    return t.Play(t.First(trump), R::DefenderLowTrump);
  }
  if (IsBelowTen(dc)) {
    if (dc < top) {
      t.rec.simpleFlag = 1;
      return PlayTopTrumpOrBelow(t, p);
    }
    return t.Play(t.First(trump), R::DefenderLowTrump);
  }
  t.PlayBube(false, R::DefenderBubeOnTen);
}

void FollowPartnerTrumpLead(SimpleTurn& t, int p) {
  const int trump = t.TrumpSuit();
  const int c = t.LedCard();
  if (IsBube(c)) {
    // A higher Bube that is not yet played may be the declarer's, who plays after this seat. For
    // the Kreuz Bube the loop does not run, and the top trump goes on the partner's trick.
    for (int s = SuitOf(c) + 1; s <= kKreuz; ++s)
      if (!Played(t, BubeOf(s))) return PlayLowTrumpAsDefender(t);
    return t.Play(p, R::DefenderSmearTrump);
  }
  if (t.hand.jackCount + t.rec.jacksPlayedB == kBuben) {
    for (int place = kPlaceAs; place > PlaceOf(c); --place)
      if (!MarkedRankOfSuit(t.rec.playedMaskB, trump, place)) return PlayLowTrumpAsDefender(t);
    return t.Play(p, R::DefenderSmearTrump);
  }
  PlayLowTrumpAsDefender(t);
}

void FollowInTrumps(SimpleTurn& t) {
  const int trump = t.TrumpSuit();
  const int c = t.LedCard();
  if (t.PlainCount(trump) == 0) {
    // Only Buben are left. The lowest beats a trump suit card or the Karo Bube, and against the
    // Kreuz Bube none can win, so the highest is of use just against Herz and Pik.
    const bool high = c == BubeOf(kHerz) || c == BubeOf(kPik);
    return t.PlayBube(high, R::DefenderFollowBube);
  }
  const int p = t.TopPlain(trump);
  const int n = SimpleTurn::Next(t.me);
  const int dc = DeclarerCard(t);
  const int pc = PartnerCard(t);
  const int declarer = t.rec.declarer;
  // The next seat tells the position. If it is the declarer and also the leader, the partner
  // played second and this seat is last. If it is the declarer but not the leader, the partner
  // led.
  if (n == declarer && n == t.rec.leader) {
    if (!t.IsVoid(t.Partner(), Bit(trump))) {
      if (IsBube(dc)) {
        if (IsBube(pc)) return AfterTwoBuben(t, dc, pc, p);
        return BubeRule(t);
      }
      if (IsBube(pc) || pc > dc) {
        if (dc < t.Card(p)) {
          if (SchwarzPressure(t)) return t.Play(p, R::DefenderTopTrump);
          return PlayTopTrumpOrBelow(t, p);
        }
        return PlayLowTrumpAsDefender(t);
      }
      return PointsRule(t, p);
    }
    if (IsBube(dc)) return BubeRule(t);
    return PointsRule(t, p);
  }
  if (n == declarer) return FollowPartnerTrumpLead(t, p);
  if (t.rec.leader == declarer) return FollowDeclarerTrumpLead(t, p);
  // The partner led, the declarer played second and this seat plays last.
  if (t.IsVoid(declarer, Bit(trump))) return PlayLowTrumpAsDefender(t);
  if (IsBube(dc)) {
    if (IsBube(pc)) return AfterTwoBuben(t, dc, pc, p);
    return BubeRule(t);
  }
  PointsRule(t, p);
}

// ---- A plain suit led.

// Points on the table with every missing card worth nothing; the trick places are put back as they were.
int PointsWithoutMissingCards(SimpleTurn& t) {
  std::uint8_t saved[3];
  for (int s = 0; s < 3; ++s) saved[s] = t.rec.trickCard[s];
  for (int s = 0; s < 3; ++s)
    if (s != t.me && t.rec.trickCard[s] == 0) t.rec.trickCard[s] = kNoPointsCard;
  const int points = t.rec.PointsOnTable();
  // The places must be restored before returning, because elsewhere 0 stands for a card not yet
  // played, and the placeholder would be taken for a real Karo 7.
  for (int s = 0; s < 3; ++s) t.rec.trickCard[s] = saved[s];
  return points;
}

// Plays from a suit headed by the As, or returns false with nothing played so that the caller goes
// on with its own rules. The caller has dealt with a single card before, so tPos - 1 belongs to
// the suit.
bool PlayAceOrUnderAce(SimpleTurn& t, bool suitGame, int tPos, int g, int k) {
  if (t.GameFlags() >= kSchwarzAnnouncedFlag && t.rec.tookTrick[1] == 0) return false;
  if (!t.PlaysLast()) {
    const int sum = PointsWithoutMissingCards(t) + t.rec.cardPoints[1];
    if (sum >= kNearHalfLow && sum <= kNearHalfHigh) return false;
  }
  if (PlaceOf(t.Card(tPos)) != kPlaceAs || g >= 3) return false;
  if (!(k < 3 || (!suitGame && 2 * t.hand.jackCount + t.rec.jacksPlayedB >= 5))) return false;
  // With the 10 beside it the As can go, since the 10 is then the highest card of the suit;
  // otherwise the As stays and the card below it is played.
  if (PlaceOf(t.Card(tPos - 1)) == kPlace10)
    t.Play(tPos, R::DefenderAsHeadedSuit);
  else
    t.Play(tPos - 1, R::DefenderUnderAs);
  return true;
}

void FollowPlainAsDefender(SimpleTurn& t, bool suitGame, int s) {
  const int tPos = t.TopPlain(s);
  const int top = t.Card(tPos);
  const int low = t.First(s);
  const int k = t.PlainCount(s);
  const int c = t.LedCard();
  if (k == 1) return t.Play(tPos, R::DefenderFollowOnly);
  const int declarer = t.rec.declarer;
  const int dc = DeclarerCard(t);
  if (!t.IsVoid(declarer, Bit(s))) {
    const int g = NonBubenPlayed(t, s);
    const int n = SimpleTurn::Next(t.me);
    if (n == declarer && n == t.rec.leader) {
      if (PlayAceOrUnderAce(t, suitGame, tPos, g, k)) return;
      const int pc = PartnerCard(t);
      if (IsTrumpCard(t, suitGame, pc)) {
        if (IsBelowTen(top)) return t.Play(tPos, R::DefenderSmear);
        // The declarer's As makes the 10 on top of this hand the best card left in the suit. While
        // at least two of the seven cards are neither held nor played, the 10 is kept and the next
        // card goes.
        if (k + g < 6 && PlaceOf(c) == kPlaceAs) return t.Play(tPos - 1, R::DefenderSmear);
        return t.Play(tPos, R::DefenderSmear);
      }
      if (!t.IsVoid(t.Partner(), Bit(s)) && pc > c) return t.Play(tPos, R::DefenderSmear);
      if (dc < top) return t.Play(tPos, R::DefenderTakeTrick);
      return t.Play(low, R::DefenderFollowLow);
    }
    if (n == declarer) {
      // k + g of 7 means that all seven cards of the suit besides the Bube are held or played. The
      // declarer, who plays last, then has none and can trump, so the low card goes unless the As
      // can be put on a 10.
      if (6 - k - g < 0 && !SchwarzPressure(t)) {
        if (PlaceOf(top) == kPlaceAs && IsTenOrAs(c)) return t.Play(tPos, R::DefenderTakeTrick);
        return t.Play(low, R::DefenderFollowLow);
      }
      // Goes down from the As to the highest rank not yet played. If that is this hand's top card,
      // it takes the trick; if the partner's led card is reached first, the top card is added to
      // the partner's trick; a higher card still out means the low one. With the As gone, a König
      // goes on a led 10.
      for (int place = kPlaceAs; place >= PlaceOf(top); --place) {
        if (place == PlaceOf(top)) return t.Play(tPos, R::DefenderTakeTrick);
        if (MarkedRankOfSuit(t.rec.playedMaskB, s, place)) continue;
        if (place <= PlaceOf(c)) return t.Play(tPos, R::DefenderSmear);
        return t.Play(low, R::DefenderFollowLow);
      }
      return t.Play(low, R::DefenderFollowLow);
    }
    if (PlayAceOrUnderAce(t, suitGame, tPos, g, k)) return;
    if (n == t.rec.leader) {
      if (IsTrumpCard(t, suitGame, dc)) return t.Play(low, R::DefenderFollowLow);
      if (dc < c) return t.Play(tPos, R::DefenderSmear);
      if (dc < top) return t.Play(tPos, R::DefenderTakeTrick);
      return t.Play(low, R::DefenderFollowLow);
    }
    if (dc < top) return t.Play(tPos, R::DefenderTakeTrick);
    return t.Play(low, R::DefenderFollowLow);
  }
  // The declarer is known to be void and has already played. If that card is no trump it cannot
  // win, so the trick is the partner's and the top card adds points to it.
  if (t.PlaysLast() && !IsBube(dc)) {
    if (!suitGame || !OfSuit(dc, t.TrumpSuit())) return t.Play(tPos, R::DefenderSmear);
  }
  t.Play(low, R::DefenderFollowLow);
}

// ---- This seat has no card of the led suit.

void OvertakeDeclarerJack(SimpleTurn& t, bool suitGame, int m) {
  int found = 0;
  for (int b = kKaroBubeBit; b <= kKreuzBubeBit && found == 0; b <<= 1)
    if ((t.hand.jackMask & b) != 0 && b > m) found = b;
  if (found == 0) return DefenderLowLead(t, suitGame);
  // The Herz Bube is found when the declarer has the Karo Bube, so it is the lowest in hand and
  // the lowest is asked for. In the other cases a Bube below the declarer's may be held too, and
  // only the highest is certain to win.
  t.PlayBube(found != kHerzBubeBit, R::DefenderOvertakeBube);
}

void PlayTrumpToWin(SimpleTurn& t, bool suitGame) {
  const int trump = t.TrumpSuit();
  if (t.Count(trump) == 0 || t.PlainCount(trump) == 0) return t.PlayBube(false, R::DefenderTrumpToWin);
  const int p = t.TopPlain(trump);
  const int top = t.Card(p);
  const int dc = DeclarerCard(t);
  const bool declarerNext = SimpleTurn::Next(t.me) == t.rec.declarer;
  const bool dcTrumpSuit = OfSuit(dc, trump);
  if (t.hand.jackCount + t.rec.jacksPlayedB == kBuben) {
    int place = kPlaceAs;
    for (; place >= kPlace7; --place) {
      if (dcTrumpSuit && place == PlaceOf(dc)) break;
      if (!MarkedRankOfSuit(t.rec.playedMaskB, trump, place)) break;
    }
    if (place == PlaceOf(top)) {
      const bool single = p == kFirstHandPlace || SuitOf(t.Card(p - 1)) != trump;
      if (declarerNext && !dcTrumpSuit && single) return t.Play(t.First(trump), R::DefenderTrumpToWin);
      return t.Play(p, R::DefenderTrumpToWin);
    }
  }
  if (declarerNext || !dcTrumpSuit || dc < top) return t.Play(p, R::DefenderTrumpToWin);
  if (t.hand.jackCount == 0) return DefenderLowLead(t, suitGame);
  t.PlayBube(false, R::DefenderTrumpToWin);
}

void TrumpChoice(SimpleTurn& t, bool suitGame) {
  if (suitGame && t.Count(t.TrumpSuit()) > 0) return PlayTrumpToWin(t, suitGame);
  if (t.hand.jackCount == 0) return DefenderLowLead(t, suitGame);
  t.PlayBube(false, R::DefenderTrumpToWin);
}

void LowChoice(SimpleTurn& t, bool suitGame, int c) {
  const int trump = t.TrumpSuit();
  if (IsBelowTen(c)) {
    for (int place : {kPlaceKoenig, kPlaceDame, kPlace9, kPlace8, kPlace7})
      if (PlayRankCard(t, suitGame, true, place, false)) return;
    return DefenderFallbackLead(t, suitGame);
  }
  // The partner led a 10 or As and the declarer is still to play, so the highest Bube protects the
  // points.
  if (t.hand.jackCount > 0) return t.PlayBube(true, R::DefenderVoidHighBube);
  if (!suitGame || t.Count(trump) == 0) return DefenderLowLead(t, suitGame);
  if (t.rec.jacksPlayedB == kBuben && t.PlainCount(trump) > 0 &&
      IsBestRemaining(t, t.rec.playedMaskB, t.Card(t.TopPlain(trump))))
    return t.Play(t.TopPlain(trump), R::DefenderVoidTrump);
  t.Play(t.First(trump), R::DefenderVoidTrump);
}

void SecondHandVoid(SimpleTurn& t, bool suitGame, bool declarerLed, int m, int s) {
  const int c = t.LedCard();
  const int trump = t.TrumpSuit();
  const bool pressure = SchwarzPressure(t);
  if (IsBube(c)) {
    if (!declarerLed) {
      for (int b = SuitOf(c) + 1; b <= kKreuz; ++b)
        if (Played(t, BubeOf(b))) return DefenderLowLead(t, suitGame);
      return DefenderStandardLead(t, suitGame);
    }
    if (pressure) return DefenderLowLead(t, suitGame);
    if (t.rec.playedMaskB[kBubeRow] == kKaroBubeBit) return DefenderStandardLead(t, suitGame);
    return DefenderLowLead(t, suitGame);
  }
  const int third = SimpleTurn::Next(t.me);
  const int g = NonBubenPlayed(t, s);
  if (!t.IsVoid(third, m)) {
    if (declarerLed) {
      if (IsBelowTen(c) && !pressure) {
        for (int place = PlaceOf(c) + 1; place <= kPlaceAs; ++place)
          if (!MarkedRankOfSuit(t.rec.playedMaskB, s, place)) return DefenderStandardLead(t, suitGame);
        if (suitGame && s == trump) {
          if (t.rec.jacksPlayedB == kBuben) return DefenderLowLead(t, suitGame);
          return DefenderStandardLead(t, suitGame);
        }
        if (!suitGame) {
          if (g == 7 && t.rec.jacksPlayedB != kBuben) return DefenderStandardLead(t, suitGame);
          return DefenderLowLead(t, suitGame);
        }
        // The Bube of the trump suit is counted by both terms, so one is taken off once it has
        // been played.
        const int trumpsPlayed = t.rec.CountPlayedOfSuit(false, static_cast<std::int16_t>(trump)) +
                                 t.rec.jacksPlayedB - (Played(t, BubeOf(trump)) ? 1 : 0);
        if (g == 7 && trumpsPlayed < 10) return DefenderStandardLead(t, suitGame);
        return DefenderLowLead(t, suitGame);
      }
      return TrumpChoice(t, suitGame);
    }
    if (g >= 5) return LowChoice(t, suitGame, c);
    if (IsBestRemaining(t, t.rec.playedMaskB, c) &&
        (!(suitGame && s == trump) || t.rec.jacksPlayedB == kBuben))
      return DefenderStandardLead(t, suitGame);
    if (PlaceOf(c) == kPlace10 || !Played(t, AsOf(s)) || !Played(t, TenOf(s)))
      return TrumpChoice(t, suitGame);
    if (!pressure) return DefenderLowLead(t, suitGame);
    return TrumpChoice(t, suitGame);
  }
  if (!declarerLed) return LowChoice(t, suitGame, c);
  if (pressure) return TrumpChoice(t, suitGame);
  if (!suitGame) {
    if (t.rec.jacksPlayedB + t.hand.jackCount < 3) {
      if (t.hand.jackCount == 1 && t.hand.jackMask < kPikBubeBit) return TrumpChoice(t, suitGame);
      if (!t.IsVoid(t.rec.declarer, Bit(trump))) return DefenderStandardLead(t, suitGame);
    }
    return TrumpChoice(t, suitGame);
  }
  // The partner cannot follow this suit either but may still hold a trump, so the trick is left to
  // the partner. Once the partner is known to have none, this hand trumps if it can.
  if (!t.IsVoid(t.Partner(), Bit(trump))) return DefenderStandardLead(t, suitGame);
  TrumpChoice(t, suitGame);
}

void DefenderCannotFollow(SimpleTurn& t, bool suitGame, int m, int s) {
  const int n = SimpleTurn::Next(t.me);
  const int declarer = t.rec.declarer;
  // When the next seat is not the leader, this seat plays second. The third seat then tells who
  // led: if it is not the declarer, the declarer did.
  if (n != t.rec.leader) return SecondHandVoid(t, suitGame, n != declarer, m, s);
  const int c = t.LedCard();
  const int c2 = t.CardBefore();
  const int leader = t.rec.leader;
  const int second = SimpleTurn::Next(leader);
  int winner = leader;
  // The leader wins unless the second card is better: a higher card of the same suit, a Bube over
  // anything but a higher Bube, or a trump on a card that is no Bube.
  if (OfSuit(c2, SuitOf(c))) {
    winner = c2 > c ? second : leader;
  } else if (IsBube(c2)) {
    winner = IsBube(c) && c >= c2 ? leader : second;
  } else if (suitGame && OfSuit(c2, t.TrumpSuit())) {
    winner = IsBube(c) ? leader : second;
  }
  if (winner != declarer) return DefenderStandardLead(t, suitGame);
  const int dc = DeclarerCard(t);
  if (IsTrumpCard(t, suitGame, dc)) {
    // From here on s and m describe the declarer's winning trump. OvertakeDeclarerJack reads m as
    // the Bube bit that has to be beaten.
    s = SuitOf(dc);
    m = Bit(s);
  }
  const int trump = t.TrumpSuit();
  const bool trumps = t.hand.jackCount > 0 || (suitGame && t.Count(trump) > 0);
  if (!trumps) return DefenderLowLead(t, suitGame);
  const int points = t.rec.PointsOnTable();
  if (points < kTrumpWorthPoints && !SchwarzPressure(t)) {
    if (IsBube(dc)) {
      // The hand holds 11 - trickNumber cards, so equality means that only Buben are left, as with
      // two in trick 9. One of them must go in any case.
      if (t.hand.jackCount + t.rec.trickNumber == 11 && !t.HoldsBube(kKreuz))
        return OvertakeDeclarerJack(t, suitGame, m);
      return DefenderLowLead(t, suitGame);
    }
    if (!suitGame || s == trump || points < 3 || t.hand.jackCount > 0) return DefenderLowLead(t, suitGame);
    // A trick of 3 to 6 points is trumped only from a hand with no Bube and at least three trumps,
    // before any trump has been played.
    if (t.Count(trump) < 3 ||
        t.rec.CountPlayedOfSuit(false, static_cast<std::int16_t>(trump)) + t.rec.jacksPlayedB > 0)
      return DefenderLowLead(t, suitGame);
    return t.Play(t.Last(trump), R::DefenderTrumpHigh);
  }
  if (IsBube(dc)) return OvertakeDeclarerJack(t, suitGame, m);
  if (!suitGame) return t.PlayBube(false, R::DefenderTrumpToWin);
  PlayTrumpToWin(t, suitGame);
}

}  // namespace

void DefenderFollow(SimpleTurn& t, bool suitGame) {
  const int c = t.LedCard();
  const int trump = t.TrumpSuit();
  const int s = SuitOf(c);
  if (IsBube(c)) {
    if (!suitGame) {
      const int jacks = t.hand.jackCount;
      if (jacks == 0) return DefenderCannotFollow(t, suitGame, Bit(s), s);
      if (jacks == 2) {
        if (t.hand.jackMask < kKreuzBubeBit) return t.PlayBube(c != BubeOf(kKreuz), R::DefenderFollowBube);
        const bool declarerLed = t.rec.leader == t.rec.declarer;
        return t.PlayBube(declarerLed && c != BubeOf(kKaro), R::DefenderFollowBube);
      }
      return t.PlayBube(true, R::DefenderFollowBube);
    }
    if (t.hand.jackCount == 0 && t.Count(trump) == 0) {
      t.MarkOwnVoid(Bit(trump));
      return DefenderCannotFollow(t, suitGame, Bit(trump), trump);
    }
    return FollowInTrumps(t);
  }
  if (t.PlainCount(s) == 0) {
    // Buben follow a led trump suit, so a hand without other trumps is not void while it holds
    // one.
    if (suitGame && s == trump && t.hand.jackCount > 0) return FollowInTrumps(t);
    t.MarkOwnVoid(Bit(s));
    return DefenderCannotFollow(t, suitGame, Bit(s), s);
  }
  if (!suitGame || s != trump) return FollowPlainAsDefender(t, suitGame, s);
  FollowInTrumps(t);
}

}  // namespace simple
