// The end-game trump play that the declarer's and the defenders' late routines share: the last two
// tricks, three or more tricks left, the take by the points still out, and a defender without trumps
// answering a trump lead. The follow flag is true when the seat follows the led class.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

namespace {

// The card beats w: w does not hold against it.
bool Beats(SkatEngineRules& e, std::int16_t card, std::int16_t w) { return IsCard(card) && !e.BeatsOrEquals(w, card); }

// The more valuable of two cards, the first on a tie.
std::int16_t MoreValuable(SkatEngineRules& e, std::int16_t first, std::int16_t second) {
  return e.CardPoints(second) > e.CardPoints(first) ? second : first;
}

}  // namespace

// True means a card was played, false that the caller must go on choosing. The seat must be second
// or third in the trick: each position has its own block, and a leader who holds trumps falls
// through to the false at the end.
bool SkatEngineLevel2::PlayLastTwoTricks(std::int16_t seat, std::int16_t winningCard, bool follow) {
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t held = TrumpsHeld(*this, seat);
  // Everything below reads the seat's trumps, so a hand without them leaves here. If the seat
  // follows a plain suit, the callee refuses at once and the answer is false.
  if (held == 0) return DefenderAnswersTrumpLead(seat, w, follow);
  if (follow) {
    // A seat that holds the led plain suit may not trump, so only a trump lead is answered when
    // following.
    if (!IsTrump(LedCardOf(*this))) return false;
    if (held == 1) return PlayLowestOfClass(seat, kTrumpClass);
  }
  const bool two = held == 2;
  const std::int16_t partner = positionAnalysis.partners[0];
  std::int16_t a = 0;
  std::int16_t b = 0;
  CountSureTrumps(seat, partner, a, b);
  const bool defender = seat != image.declarerSeat;
  const std::int16_t pos = PositionInTrick(seat);
  const std::int16_t n = CountTricksLeft();
  const bool canBeat = CanSeatToMoveBeat(w);
  const std::int16_t lowest = TrumpCard(*this, seat, 0);
  // With three or more trumps this is not the highest one. It is read just where two holds, and
  // new branches need the same guard.
  const std::int16_t upper = TrumpCard(*this, seat, 1);  // the higher of two trumps
  const std::int16_t first = HandCard(*this, seat, 0);
  const std::int16_t second = HandCard(*this, seat, 1);

  if (pos == 2) {
    // The five branches cover every mix of a, b, two and canBeat without overlap, so their order
    // does not decide the card. A branch that finds no play ends in the false below them.
    if (a < 1 && (b < 1 || !two)) {
      if (!follow && !canBeat) {
        // The partner's trump holds the trick: it gets the fuller card.
        if (defender && IsTrickSafeForPartner() && IsTrump(TrickCardOf(*this, partner)) && n == 2 &&
            CountHigherOutstanding(seat, second) > 1)
          return PlayNamedCard(seat, CardPoints(second) <= CardPoints(first) ? first : second);
      } else if (!follow && canBeat) {
        // The seat's trumps, or its first two hand places (as the variant says).
        const bool byTrumps = variant.lastTrumpsByTrumps;
        // A lone trump is spent only while something higher than the tested card is still out;
        // otherwise the answer is false and the trump stays in hand.
        if (held == 1) {
          if (CountHigherOutstanding(seat, byTrumps ? TrumpCard(*this, seat, 0) : second) != 0)
            return PlayHighestHeld(*this, seat, kTrumpClass);
        } else if (two && !IsPartnerStillToPlay() && !RateClassRisk(kTrumpClass) && Beats(*this, lowest, w)) {
          if (byTrumps) return PlayHeldCard(*this, seat, MoreValuable(*this, lowest, upper), move_reason::kNamedCard);
          return PlayHeldCard(*this, seat, CardPoints(first) < CardPoints(second) ? upper : lowest,
                              move_reason::kNamedCard);
        }
      }
    } else if (a < 1 && b >= 1 && two) {
      if (!IsPartnerStillToPlay() && !IsPartnerWinningTrick()) {
        // Buben rank highest but count 2, so the upper trump can be the cheaper one. With the 10
        // below a Bube, 2 < 10 gives up the Bube and keeps the 10 points.
        if (CardPoints(upper) < CardPoints(lowest))
          return PlayHeldCard(*this, seat, upper, move_reason::kSacrificeHighTrump);
        // Only a Dame (3), a Bube (2) or a blank card is risked on taking the trick; from the
        // König (4) up the lowest trump goes. It also goes when TrumpTrickPlain declines.
        if (canBeat && CardPoints(upper) < 4 && TrumpTrickPlain(seat, w)) return true;
        return PlayHeldCard(*this, seat, lowest, move_reason::kSacrificeHighTrump);
      }
    } else if (a >= 1 && !canBeat) {
      if (CanPartnerTakeFullCard(seat, w))
        return PlayHeldCard(*this, seat, TrumpFromTop(*this, seat, 0), move_reason::kSacrificeHighTrump);
    } else if (a >= 1 && b < 1 && canBeat) {
      if (!IsPartnerStillToPlay()) {
        if (CountLosingCards(seat) == 0 && CountOutstandingOfClass(kTrumpClass) == 0)
          return PlayLowestOfClass(seat, kTrumpClass);
        if (DecideTakeByPointsOut(seat, w, follow)) return true;
        return PlayLowestOfClass(seat, kTrumpClass);
      }
      // The partner plays last from here on. On a blank lead there is little to win, and a seat
      // that need not follow may throw its first hand card when two tricks are left.
      if (CardPoints(LedCardOf(*this)) == 0) {
        if (n == 2 && !follow) return PlayHeldCard(*this, seat, first, move_reason::kDiscardLowest);
        return false;
      }
      if (two) {
        if (Beats(*this, lowest, w)) return PlayLowestOfClass(seat, kTrumpClass);
        const std::int16_t ace = TrumpSuitCard(*this, kRankAce);
        const std::int16_t ten = TrumpSuitCard(*this, kRankTen);
        const bool fullTrumpOut =
            (IsCard(ace) && !PlayedMaskHas(*this, ace)) || (IsCard(ten) && !PlayedMaskHas(*this, ten));
        // The lowest trump cannot beat w here, since that case has just returned. Playing it saves
        // the higher trump while the As or 10 of trumps is unplayed and not in this hand.
        if (IsMoverStrengthAbove15() && IsSkatSuitGame(RunningFlags()) && fullTrumpOut && !Holds(*this, seat, ace) &&
            !Holds(*this, seat, ten) && VoidOf(*this, NextSeat(seat), kTrumpClass) > 95)
          return PlayLowestOfClass(seat, kTrumpClass);
      }
      return PlayHighestHeld(*this, seat, kTrumpClass);
    } else if (a >= 1 && b >= 1 && canBeat) {
      // Of two trumps, the second from the top is the lowest, so when it already beats w the
      // higher one can wait.
      if (two && IsPartnerStillToPlay() && Beats(*this, TrumpFromTop(*this, seat, 1), w))
        return PlayLowestOfClass(seat, kTrumpClass);
      return PlayHighestHeld(*this, seat, kTrumpClass);
    }
    return false;
  }

  if (pos == 3) {
    if (a < 1 && PartnerHoldsTopTrump()) {
      if (canBeat) return TrumpTrickPlain(seat, w);
      // With two cards left and both of them trumps, or with trumps led, a trump has to go, so the
      // lowest does. Otherwise a plain card may be free and the caller decides.
      if (two && (n == 2 || follow)) return PlayLowestOfClass(seat, kTrumpClass);
      return false;
    }
    if (a < 1 && two) {
      if (!canBeat) {
        if (!follow) return false;
        if (CardPoints(lowest) <= CardPoints(upper) || n > 3) return PlayNamedCard(seat, lowest);
        if (!IsMoverStrengthAbove15()) return PlayNamedCard(seat, upper);
        // A König (4) under a Bube (2) costs two points more but keeps the Bube, which is worth it
        // only with fewer than three higher cards out. A 10 or As below the Bube is never given up
        // here.
        if (b == 0 && CardPoints(lowest) < 10 && CountHigherOutstanding(seat, upper) < 3)
          return PlayNamedCard(seat, lowest);
        return PlayNamedCard(seat, upper);
      }
      if (b != 0) return TrumpTrickPlain(seat, w);
      // Nobody plays after the third seat, and if the lowest trump beats w the upper does too. The
      // richer one therefore scores now, the lowest on a tie.
      if (n == 2 && Beats(*this, lowest, w)) return PlayNamedCard(seat, MoreValuable(*this, lowest, upper));
      return false;
    }
    if (a >= 1) {
      if (defender && (two || !follow) && IsPartnerWinningTrick())
        return PlayHeldCard(*this, seat, follow || !variant.firstCardWhenFree ? lowest : first, move_reason::kNamedCard);
      if (!canBeat) {
        if (CanPartnerTakeFullCard(seat, w))
          return PlayHeldCard(*this, seat, held == 1 ? lowest : TrumpCard(*this, seat, 1),
                              move_reason::kSacrificeHighTrump);
        // When held equals n the hand is all trumps and one must go. With two trumps among three
        // cards a plain card is left, so the discard is not decided here.
        if (!follow && (held == 1 || held != n)) return false;
        return PlayLowestOfClass(seat, kTrumpClass);
      }
      if (b > 0) {
        if (!Beats(*this, lowest, w)) return PlayHighestHeld(*this, seat, kTrumpClass);
        return PlayNamedCard(seat, lowest);
      }
      // Past this line a is exactly 1.
      if (a != 1) return PlayHighestHeld(*this, seat, kTrumpClass);
      const bool noneOut = CountLosingCards(seat) == 0 && CountOutstandingOfClass(kTrumpClass) == 0;
      // The declarer settles this before the twin rule; a defender tries that rule first and
      // reaches the same lowest trump two lines later.
      if (!defender && noneOut) return PlayLowestOfClass(seat, kTrumpClass);
      if (two && CardPoints(upper) > 3 && PlayTopTrumpBeforeTwin(seat)) return true;
      if (noneOut) return PlayLowestOfClass(seat, kTrumpClass);
      if (n == 2) return DecideTakeByPointsOut(seat, w, follow);
    }
  }
  return false;
}

// Works in three parts: a hand without trumps, which only discards or follows; a trick in which
// the partner does not play after this seat; and one in which it does. The last two need a trump
// or other card that beats w.
bool SkatEngineLevel2::PlayEndgameTrump(std::int16_t seat, std::int16_t winningCard, bool follow) {
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t pos = PositionInTrick(seat);
  const std::int16_t n = CountTricksLeft();
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  const bool defender = seat != image.declarerSeat;
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);

  if (held == 0) {
    if (!IsMoverStrengthAbove15() || n != 3 || !defender || !suitGame) return false;
    if (!follow) {
      // Each rule plays its own card when it answers true, so the chain must stop at the first
      // success.
      if (image.trickLeader == declarer && out == 2 && CountHigherOutstanding(seat, w) > 0) {
        if (DiscardPointsToReachTarget(seat)) return true;
        if (RateCardChoice(seat, true)) return true;
        if (DiscardForPartner(seat)) return true;
      }
      return false;
    }
    const std::int16_t k = CardClass(LedCardOf(*this));
    if (pos == 3 && ClassHeld(*this, seat, k) == 2 && IsPartnerWinningTrick() && CountSureWinners(seat, k) > 0 &&
        out == 1) {
      if (TryToTakeTrick(seat, k, BottomCardOfClass(image.gameKind.trumpSuit, RunningFlags(), k))) return true;
      if (VoidOf(*this, declarer, k) == kCertainlyVoid) return false;
      // The declarer is not certainly void in k at this point, so the count covers the other two
      // plain suits and runs from 0 to 2. Exactly one void leaves the choice to the caller.
      int voidSuits = 0;
      for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
        if (suit != image.gameKind.trumpSuit && VoidOf(*this, declarer, suit) == kCertainlyVoid) ++voidSuits;
      if (voidSuits != 1) return PlayLowestOfClass(seat, k);
    }
    return false;
  }

  // Third in the trick, a higher card would only take it away from the partner.
  if (pos == 3 && IsPartnerWinningTrick()) return false;
  std::int16_t a = 0;
  std::int16_t b = 0;
  CountSureTrumps(seat, positionAnalysis.partners[0], a, b);
  if (!CanSeatToMoveBeat(w)) return false;

  if (!IsPartnerStillToPlay()) {
    if (a < 1) {
      if (pos == 2 && !follow && held == 3 && out > 3) {
        const std::int16_t second = TrumpCard(*this, seat, 1);
        // More than 9 points means the 10 or the As, and two or more higher cards out could still
        // capture it.
        if (CardPoints(second) > 9 && CountHigherOutstanding(seat, second) > 1) {
          const std::int16_t c = CardClass(w);
          if (!RateClassRisk(c) && VoidOf(*this, NextSeat(seat), c) > 60) return false;
          const std::int16_t third = TrumpCard(*this, seat, 2);
          const bool thirdLower = CountHigherOutstanding(seat, third) > CountHigherOutstanding(seat, second);
          return PlayNamedCard(seat, thirdLower ? third : second);
        }
      }
      // The seat has no more trumps than there are cards out above its best one, for example two
      // against two, so it tries to bring a valuable trump home now.
      if (pos == 3 && !follow && held <= CountHigherOutstanding(seat, TrumpFromTop(*this, seat, 0)))
        return PlayTopValueTrump(seat, true);
      return false;
    }
    if (!follow) {
      // Drawing starts when a and b together cover the tricks left: with n = 3, a = 2 and b = 1
      // pass, a = 1 and b = 1 do not.
      if (n <= a + b) return DrawTrumpsWithHighTrump(seat, false, true);
      const std::int16_t ace = TrumpSuitCard(*this, kRankAce);
      const std::int16_t ten = TrumpSuitCard(*this, kRankTen);
      // As w is a plain card and nobody plays afterwards, even the lowest trump takes these
      // points.
      if (suitGame && pos == 3 && held == 2 && !IsPartnerWinningTrick() && !IsTrump(w) && TrickPoints(false) > 0 &&
          PlayedMaskHas(*this, ace) && PlayedMaskHas(*this, ten) &&
          CountHigherOutstanding(seat, TrumpCard(*this, seat, 0)) > 1)
        return PlayLowestOfClass(seat, kTrumpClass);
      return false;
    }
    if (a < b && n < a + b) return DrawTrumpsWithHighTrump(seat, false, true);
    return false;
  }

  if (IsTrickSafeForPartner()) return false;
  if (n < a + b && a > 0) {
    // A plain lead that the seat can follow rules out a trump.
    if (follow && !IsTrump(LedCardOf(*this))) return false;
    return DrawTrumpsWithHighTrump(seat, false, true);
  }
  return false;
}

// Weighs the points in the trick against those still to come and either takes, throws a plain card
// or plays the lowest trump. That last step needs a trump in hand, which PlayLastTwoTricks has
// checked before calling.
bool SkatEngineLevel2::DecideTakeByPointsOut(std::int16_t seat, std::int16_t winningCard, bool follow) {
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  int p = TrickPoints(false);
  const std::int16_t first = HandCard(*this, seat, 0);
  const std::int16_t second = HandCard(*this, seat, 1);
  const int h0 = CardPoints(first);
  const int h1 = CardPoints(second);
  const bool defender = Row(*this, seat, kSkatRowDeclarer) == 0;
  // If 15 points are missing, 5 lie in the trick and the second card counts 10, the difference is
  // 0 and the target is reached by taking.
  if (!follow && defender && PointsToNextTarget(seat) - p - h1 <= 0 && TrumpTrickPlain(seat, w)) return true;

  // What remains still contains the current trick and the Skat; p and v are taken off later.
  const int rest = 120 - TotalPointsTaken() - h0 - h1;
  int v = 0;
  if (!defender) {
    v = skat.skatPoints;
    int aces = AcesHeld(*this, seat);
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      aces += PlayedMaskHas(*this, CardOf(suit, kRankAce)) ? 1 : 0;
    const int open = rest - p - v;
    // The raise counts on both sides of the final test. With open at 11, p + 3 must reach 8, so 5
    // points in the trick suffice instead of 6; with open at 12, 4 suffice instead of 6.
    if (PositionInTrick(seat) == 2 && IsMoverStrengthAbove15() && aces == 4 && (open == 11 || open == 12))
      p += open == 11 ? 3 : 4;
  } else if (skat.skatPoints < 10) {
    // Integer division rounds down: 7 points count as 3.
    v = skat.skatPoints / 2;
  } else {
    // Full cards that neither this seat nor its partner can hold lie in the Skat.
    const std::int16_t partner = positionAnalysis.partners[0];
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (suit == image.gameKind.trumpSuit || MayHoldClass(partner, suit)) continue;
      for (const auto& [rank, points] : {std::pair{kRankTen, 10}, std::pair{kRankAce, 11}}) {
        const std::int16_t card = CardOf(suit, rank);
        if (!PlayedMaskHas(*this, card) && !Holds(*this, seat, card)) v += points;
      }
    }
    // A suit missing both its 10 and As would add 21, so the estimate is held to the value of one
    // As.
    if (v > 11) v = 11;
  }

  // With rest = 36 and v = 6, a trick of 15 points leaves 15 and is taken; one of 14 leaves 16 and
  // is not.
  if (p >= rest - p - v && Beats(*this, second, w) && TrumpTrickPlain(seat, w)) return true;
  if (!follow && PlayLowestPlainCard(seat)) return true;
  return PlayNamedCard(seat, TrumpCard(*this, seat, 0));
}

// Handles only a defender sitting second who cannot follow a trump lead, and chooses which points
// to throw.
bool SkatEngineLevel2::DefenderAnswersTrumpLead(std::int16_t seat, std::int16_t winningCard, bool follow) {
  if (!IsSeat(seat) || follow || seat == image.declarerSeat) return false;
  if (PositionInTrick(seat) != 2 || !IsTrump(LedCardOf(*this))) return false;
  std::int16_t a = 0;
  std::int16_t b = 0;
  CountSureTrumps(seat, positionAnalysis.partners[0], a, b);
  const bool beatable = CountHigherOutstanding(seat, winningCard) > 0;
  if (image.trickLeader == image.declarerSeat) {
    if (b < 1) return false;
    // The second rule runs only if the first played nothing, so at most one card goes.
    if (beatable) return DiscardTenOrAce(seat) || PlayMostPointsOfSuit(seat);
    return PlayMostPointsOfSuit(seat);
  }
  // The leader is neither this defender nor the declarer, so it is the partner; the two discard
  // rules then run in the opposite order.
  if (beatable && b > 0) return PlayMostPointsOfSuit(seat) || DiscardTenOrAce(seat);
  return false;
}
