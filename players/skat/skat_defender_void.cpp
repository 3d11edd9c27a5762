// A defender without the led class (and both seats in Null): trump in or throw a card, by its position,
// whether the partner wins the trick and holds it safely, the points in the trick and the trumps the
// opponents may still hold; and the void card of the end tricks.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

// Chooses the card of a seat that cannot follow suit by trying move helpers in order of
// preference. A helper that returns true has already played its card, so a chain stops at the
// first success and no other move may be tried after it. PlayVoidAsDefenderLate tries its
// late-game moves first and otherwise hands over to PlayWhenVoid. That method branches on the
// seat's position and on whether the partner is winning, and uses DiscardWhenVoid and
// TakeOrDiscardWhenVoid for parts of the choice. The mover comes from image.play.seatToMove and
// the flags from positionAnalysis, so both must be current before the call.
bool SkatEngineLevel3::PlayWhenVoid(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  // The class of the winning card, not of the card led: after a ruff it is the trump class. The
  // check on the led suit further down therefore goes back to LedCardOf.
  const std::int16_t c = CardClass(w);
  const std::int16_t pos = PositionInTrick(seat);
  const std::int16_t held = TrumpsHeld(*this, seat);
  const bool hasTrumps = held > 0;
  // flagA matters while the partner is not winning, flagB while it is. Neither changes the choice
  // of the last seat, here or in DiscardWhenVoid.
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool flagB = positionAnalysis.followFlag != 0;
  const bool declarerLeads = image.trickLeader == image.declarerSeat;
  const std::int16_t p = TrickPoints(false);
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);

  if (pos == 2) {
    bool discardOnly = false;
    if (flagA || !hasTrumps || !declarerLeads) {
      // With no opponent left who may hold a trump there is nothing to trump against.
      std::int16_t count = 0;
      bool someOpponent = false;
      if (!CountPossibleHolders(count, someOpponent, kTrumpClass)) count = 3;
      discardOnly = count == 0 || !someOpponent;
    }
    if (discardOnly) {
      if (DiscardWhenVoid()) return true;
    } else if (!IsPartnerWinningTrick()) {
      if (IsSkatGrand(RunningFlags()) && declarerLeads && BubenHeld(*this, seat) == 1 && !RateClassRisk(c)) {
        // Exactly one Bube is held at this point, so the test asks whether it is one of the two
        // lowest.
        if (p > 3 && out > 1 && (Holds(*this, seat, kKaroBube) || Holds(*this, seat, kHerzBube))) {
          if (PlayHighTrumpOnly(seat)) return true;
        } else if (PlayGrandDefenceBube(seat, out, 2)) {
          return true;
        }
      }
      // Ruffing is weighed when the position asks for the trick, the declarer's trump is cheap to ruff,
      // or the partner cannot go over it.
      if (!flagA || IsTrumpLeadCheap(seat, w, c) || DecideTrumpSubstitution(seat, w) == 0) {
        if (p > 7 && TakeOrDiscardWhenVoid(w, hasTrumps, p, pos)) return true;
        if (IsPartnerTrumpStrong()) {
          const std::int16_t losing = CountLosingCards(seat);
          if (losing == 0 && (!OpponentsMayHoldClass(kTrumpClass, 55) || held > 1) && TrumpTrickPlain(seat, w))
            return true;
          const std::int16_t n = CountTricksLeft();
          // Integer division sets how many trumps are needed: with 9 tricks left, 9 / 8 + 1 = 2,
          // so at least seven; with 6 left, 6 / 8 + 1 = 1, so at least five.
          if (n > 4 && n - held <= n / 8 + 1 && TrumpTrickPlain(seat, w)) return true;
        }
        // In a Grand, ChooseDiscardCard refuses while the seat holds a Bube, and the choice passes
        // to ChoosePlainCard.
        if (ChooseDiscardCard(seat) || ChoosePlainCard(seat, true)) return true;
        // The trial names the card before it is committed, so its value can be judged. A 10 or an
        // As (over 9 points) is not thrown here: taking the trick is tried instead, and failing
        // that the final chain decides.
        const Trial low = RunTrial(*this, seat, [&] { return PlayLowestPlainCard(seat); });
        if (low.found) {
          if (CardPoints(low.card) > 9) {
            if (TakeOrDiscardWhenVoid(w, hasTrumps, p, pos)) return true;
          } else if (PlayTrialCard(*this, seat, low)) {
            return true;
          }
        }
      } else if (DiscardPointsToReachTarget(seat) || PlaySingletonSuitCard(seat) || PlayLastTrump(seat, w) ||
                 ChooseDiscard(seat) || ChoosePlainCard(seat, true)) {
        return true;
      }
    } else if (!flagB || IsTrickSafeForPartner()) {
      if (DiscardPointsToReachTarget(seat)) return true;
      if (!RateClassRisk(c)) {
        if (hasTrumps && p > 13 && (LeadMiddleTrump(seat, true, true) || DrawTrumpsWithHighTrump(seat, false, true)))
          return true;
      } else if (ChooseDiscard(seat)) {
        return true;
      }
      if (!flagB && CountOutstandingOfClass(c) > 1 && PlayMostPointsOfSuit(seat)) return true;
      if (ChooseDiscardCard(seat) || ChoosePlainCard(seat, true)) return true;
    } else {
      if (hasTrumps) {
        const std::int16_t lowestTrumpOfKind = LowestTrumpOfKind(image.gameKind.trumpSuit, RunningFlags());
        if (p > 20 && RateClassRisk(kTrumpClass) && TakeWithSureCard(seat, kTrumpClass, lowestTrumpOfKind)) return true;
        if (IsTrump(w) && TrumpGrade(w) == 3) {
          if (CountHigherOutstanding(seat, w) < 2) {
            // Passing true lets RateCardChoice offer an As where false would offer the 10 below
            // it, and also an As heading a long suit.
            if (RateCardChoice(seat, true)) return true;
          } else if (p >= 10 && ChooseFollowCard(seat, w)) {
            return true;
          }
        }
        if (!IsTrump(w) && !RateClassRisk(CardClass(LedCardOf(*this))) && RateClassRisk(kTrumpClass) &&
            LeadMiddleTrump(seat, true, true))
          return true;
      }
      if (RuffRiskySuit(seat, w) || ChoosePlainCard(seat, true) || RateCardChoice(seat, false)) return true;
    }
  } else if (pos == 3) {
    if (!hasTrumps) {
      if (DiscardWhenVoid()) return true;
    } else if (IsPartnerWinningTrick()) {
      // Nobody plays after the last seat, so the partner's trick is certain and needs no
      // IsTrickSafeForPartner test.
      if (HasTrumpsForAllTricks()) {
        if (PlayTopValueTrump(seat, true)) return true;
      } else if (DiscardPointsToReachTarget(seat) || RateCardChoice(seat, true) || CollectSingletonLowCards(seat) ||
                 DiscardForPartner(seat) || ChoosePlainCard(seat, true) || PlayLowestPlainCard(seat)) {
        return true;
      }
    } else if (CanSeatToMoveBeat(w)) {
      if (!IsPartnerTrumpStrong() && p < 10) {
        if (TakeWithTrumpOverSmallTrumps(seat, w)) return true;
        if (!HasTrumpsForAllTricks()) {
          if (p > 1 && out > 4 && held > 2) {
            const std::int16_t h = CountHigherOutstanding(seat, TrumpFromTop(*this, seat, 0));
            // Ruffs when the top trump is weak anyway (five or more higher ones out), or when it
            // is nearly master but the next one has at least five above it. The held > 2 test
            // guarantees that this second trump exists.
            const bool ruff = h >= 5 || (h < 2 && CountHigherOutstanding(seat, TrumpFromTop(*this, seat, 1)) > 4);
            if (ruff && TrumpTrickPlain(seat, w)) return true;
          }
          // The trick is below 10 points here, so this covers 7 to 9 points and asks for four
          // trumps.
          if (p > 6 && held > 3 && TrumpTrickPlain(seat, w)) return true;
          if (ChoosePlainCard(seat, true) || PlayLowestPlainCard(seat)) return true;
        } else if (ChooseFollowCard(seat, w)) {
          return true;
        }
      } else {
        // Fewer than 5 points can only get here with a partner strong in trumps, so a seat short
        // of trumps may throw a low card instead of ruffing.
        if (p < 5) {
          const std::int16_t losing = CountLosingCards(seat);
          if (((held == 1 && losing > 0) || (held == 2 && losing > 0 && out > 0)) && PlayLowFromSuitChoice(seat))
            return true;
          if (held >= 2 && IsSkatSuitGame(RunningFlags()) && CollectSingletonLowCards(seat)) return true;
        }
        // A plain winning card is ruffed even for no points; an opponent's trump is beaten only
        // from 4 points up.
        if ((!IsTrump(w) || p > 3) && TrumpTrickPlain(seat, w)) return true;
        if (ChoosePlainCard(seat, true) || PlayLowestPlainCard(seat)) return true;
      }
    } else if (!HasTrumpsForAllTricks()) {
      if (ChooseDiscardCard(seat) || ChoosePlainCard(seat, true) || RateCardChoice(seat, false)) return true;
    }
  }
  // Reached whenever the chosen branch played nothing, so a branch may fail without leaving the
  // seat without a move to try.
  return ChooseFollowCard(seat, w) || PlayLowestPlainCard(seat) || PlayFallbackCard();
}

// Sorts the discard by who is likely to get the trick. If the partner is not winning and the seat
// is last or takeFlag is unset, ChooseDiscardCard comes first; if takeFlag is set and a seat still
// follows, DiscardPointsToReachTarget does.
bool SkatEngineLevel3::DiscardWhenVoid() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool flagB = positionAnalysis.followFlag != 0;
  const bool partnerWins = IsPartnerWinningTrick();
  const std::int16_t pos = PositionInTrick(seat);
  if (!partnerWins && (pos == 3 || !flagA))
    return ChooseDiscardCard(seat) || DiscardWhereDeclarerIsVoid(seat) || ChoosePlainCard(seat, true) ||
           RateCardChoice(seat, false);
  if (!partnerWins)
    return DiscardPointsToReachTarget(seat) || ChooseDiscard(seat) || ChoosePlainCard(seat, true) ||
           RateCardChoice(seat, true);
  // There is no RateCardChoice fallback here, so false can come back and the caller must have
  // another move ready.
  if (pos == 3 || !flagB) return DiscardPointsToReachTarget(seat) || ChooseDiscard(seat) || ChoosePlainCard(seat, true);
  return ChoosePlainCard(seat, true) || RateCardChoice(seat, false);
}

bool SkatEngineLevel3::TakeOrDiscardWhenVoid(std::int16_t winningCard, bool holdsTrumps, std::int16_t trickPoints,
                                             std::int16_t) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t p = trickPoints;
  // Against a winning trump the answer is to beat it or return false; ChooseFollowCard is not
  // tried, and the caller goes on with its own discards.
  if (IsTrump(w)) return CanSeatToMoveBeat(w) && TrumpTrickPlain(seat, w);
  if (!IsOpponentStillToPlay()) {
    if (holdsTrumps && PlayTopValueTrump(seat, true)) return true;
  } else if (!RateClassRisk(CardClass(w))) {
    if (holdsTrumps) {
      if (p > 20) {
        const std::int16_t lowest = LowestTrumpOfKind(image.gameKind.trumpSuit, RunningFlags());
        if (TakeWithSureCard(seat, kTrumpClass, lowest) || PlayHighTrumpKeepingTen(seat, w)) return true;
      }
      // The point limits build on each other: at 11 points PlayHighTrumpKeepingTen needs a strong
      // partner, while from 13 it is tried again without that condition.
      if (p > 9) {
        if (PlayMiddleTrump(seat, w)) return true;
        if (IsPartnerTrumpStrong() && PlayHighTrumpKeepingTen(seat, w)) return true;
      }
      if (AreTeamsKnown() && PlaySmallTrump(seat, true)) return true;
      if (p > 12 && PlayHighTrumpKeepingTen(seat, w)) return true;
    }
    if (ChoosePlainCard(seat, true)) return true;
  }
  return ChooseFollowCard(seat, w);
}

// The two late-game helpers need a strength value above 5 and at least two tricks left. Whatever
// they and the later rules leave undecided goes to PlayWhenVoid with the same winning card.
bool SkatEngineLevel5::PlayVoidAsDefenderLate(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t n = CountTricksLeft();
  const std::int16_t style = Row(*this, seat, kRowStrength);
  if (style > 5) {
    if (n == 2 && PlayLastTwoTricks(seat, w, false)) return true;
    if (n > 2 && PlayEndgameTrump(seat, w, false)) return true;
  }
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t led = LedCardOf(*this);
  // Second seat after the declarer's lead means that the partner plays last and can still take the
  // trick.
  if (IsMoverStrengthAbove15() && PositionInTrick(seat) == 2 && image.trickLeader == image.declarerSeat &&
      !IsTrump(led) && TrumpsHeld(*this, seat) == 0) {
    // The partner ruffs with its one sure trump: a plain card of its choice goes on it.
    std::int16_t a = 0;
    std::int16_t b = 0;
    CountSureTrumps(seat, partner, a, b);
    if (!MayHoldClass(partner, CardClass(led)) && b == 1 && TrickPoints(false) == 0 && ChoosePlainCard(seat, true))
      return true;
  }
  if (IsPartnerWinningTrick() && IsTrickSafeForPartner()) {
    const GameKindRecord& kind = image.gameKind;
    // The integer quotient is above zero only when trumpsLeft is at least n. With 11 trumps and 8
    // played, 11 - 8 + 1 = 4, which passes with 4 tricks left but not with 5. As n is the divisor,
    // a trick must still be left to play.
    const int trumpsLeft = ClassSize(kTrumpClass, kind.trumpSuit, kind.flags) - CountPlayedTrumps() + 1;
    if ((trumpsLeft / n > 0 || style < 6) && ChooseDiscard(seat)) return true;
  }
  return PlayWhenVoid(w);
}
