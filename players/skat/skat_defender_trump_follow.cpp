// A defender follows a trump lead: with its partner's trick safe, with the declarer still to play after
// it, or as the last seat (or in front of its partner) with the declarer's trump winning.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

namespace {

// Card points of the trumps the seat holds.
int TrumpPointsHeld(SkatEngineRules& e, std::int16_t seat) {
  int points = 0;
  for (int k = 0; k < TrumpsHeld(e, seat); ++k) points += e.CardPoints(TrumpCard(e, seat, k));
  return points;
}

}  // namespace

// Sends a trump lead to one of three methods. A trick safe for the partner is asked about first,
// even with an opponent still to play; who is winning matters here once no opponent is left
// behind.
bool SkatEngineLevel3::ChooseFollowCardByState() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = WinningCardOfTrick();
  if (IsTrickSafeForPartner()) return FollowTrumpLeadPartnerAhead(w, true);
  if (IsOpponentStillToPlay()) return FollowTrumpLeadOpponentBehind(w);
  if (!IsPartnerWinningTrick()) return FollowTrumpLeadLast(w);
  // The flag is false for the third seat alone, which lets a trump-strong partner's trick reach
  // PlayLastTrumps.
  return FollowTrumpLeadPartnerAhead(w, PositionInTrick(seat) != 3);
}

bool SkatEngineLevel3::FollowTrumpLeadPartnerAhead(std::int16_t winningCard, bool flag) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  // A true flag forces this branch, so the last line of the method needs both a false flag and a
  // trump-strong partner.
  if (!IsPartnerTrumpStrong() || flag) {
    if (IsMoverStrengthAbove15()) {
      // Overtaking the partner is considered with two or more losing cards, or from trick 8 on.
      const bool worth = CountLosingCards(seat) > 1 || image.play.trickNumber > 7;
      if (worth && TryToTakeTrick(seat, kTrumpClass, winningCard)) return true;
      if (OvertakeTrumpInThirdPosition(seat, winningCard)) return true;
    }
    return PlayTopValueTrump(seat, true);
  }
  return PlayLastTrumps(seat) || PlayTopValueTrump(seat, true);
}

// Chooses by who is winning, then by followFlag and the partner's trump strength. A rule that
// returns false drops through to the lowest trump at the end, except where trumps carry no risk,
// which is answered at once.
bool SkatEngineLevel3::FollowTrumpLeadOpponentBehind(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const bool partnerWins = IsPartnerWinningTrick();
  const bool favour = IsPartnerTrumpStrong();
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool flagB = positionAnalysis.followFlag != 0;
  const std::int16_t points = TrickPoints(false);

  if (!RateClassRisk(kTrumpClass)) {
    // Without a trump risk the seat plays as if it were last, although an opponent still follows.
    if (!partnerWins) return FollowTrumpLeadLast(w);
    return TakeBecauseWeWin(seat, w) || PlayTopValueTrump(seat, true);
  }
  if (partnerWins) {
    switch (TrumpGrade(w)) {
      case 1:
        // A trump worth more than 9 points is the ace or the ten, and both rank below the Buben
        // that may still follow from the opponent behind.
        if (PositionInTrick(seat) == 2 && CardPoints(w) > 9 && PlayHighTrumpKeepingTen(seat, w)) return true;
        if (TrumpTrickPlain(seat, w)) return true;
        break;
      case 3: {
        if (PlayCheaperOfLastTwoTrumps(seat, w)) return true;
        const std::int16_t first = HandCard(*this, seat, 0);
        const std::int16_t second = HandCard(*this, seat, 1);
        // Two tricks left and two trumps make slots 0 and 1 the whole hand. Slot 0 is played when
        // slot 1 also beats the partner's card and fewer than two outstanding trumps rank above
        // that card.
        if (CountTricksLeft() == 2 && TrumpsHeld(*this, seat) == 2 && CountHigherOutstanding(seat, w) < 2 &&
            !BeatsOrEquals(w, second) && PlayNamedCard(seat, first))
          return true;
        if (FollowStrategy(seat, w)) return true;
        break;
      }
      default:
        if (TrumpTrickPlain(seat, w)) return true;
        break;
    }
  } else if (flagB) {
    if (favour) {
      if (IsTrumpLeadWorthwhile(false, kTrumpClass) && CanSeatToMoveBeat(w)) {
        if (PlayHighestHeld(*this, seat, kTrumpClass)) return true;
      } else if (points < 14) {
        // Up to 13 points the choice depends on a sure card above the winner, then on the grade of
        // the winner, then on opponents behind; from 14 points TrumpTrickPlain is asked directly.
        if (HasSureCardAbove(kTrumpClass, w)) {
          if (FollowStrategyGuarded(seat, w, true)) return true;
        } else if (TrumpGrade(w) > 2) {
          if (FollowStrategy(seat, w)) return true;
        } else if (AreOpponentsBehind()) {
          if (TrumpTrickPlain(seat, w)) return true;
        } else if (FollowStrategy(seat, w)) {
          return true;
        }
      } else if (TrumpTrickPlain(seat, w)) {
        return true;
      }
    } else if (TakeWithSureTrumps(seat, w) || FollowStrategy(seat, w)) {
      return true;
    }
  } else if (favour) {
    if (points > 13 && TrumpTrickPlain(seat, w)) return true;
    // With a trump-strong partner and followFlag clear, the seat gives its lowest trump unless the
    // trick is worth more than 13 points.
    if (PlayLowestOfClass(seat, kTrumpClass)) return true;
  } else if (flagA ? PlayTopValueTrump(seat, true) : FollowStrategy(seat, w)) {
    return true;
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

// Splits by takeFlag and by whether the seat can beat the winner. When the trick is wanted but
// cannot be won, none of the special rules applies and the lowest trump goes at the end.
bool SkatEngineLevel3::FollowTrumpLeadLast(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool canBeat = CanSeatToMoveBeat(w);
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t buben = BubenHeld(*this, seat);
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  const std::int16_t led = LedCardOf(*this);
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  const bool sureTop = HoldsSureTopCard(kTrumpClass);

  if (flagA) {
    if (canBeat) {
      const std::int16_t declarerCard = TrickCardOf(*this, declarer);
      // The declarer may not have played yet, so its card is checked before the outstanding trumps
      // above it are counted.
      if (IsCard(declarerCard) && CountHigherOutstanding(seat, declarerCard) == 1 && !sureTop && held == 2 &&
          PlayHighestHeld(*this, seat, kTrumpClass))
        return true;
      if (suitGame) {
        const std::int16_t trumpsPlayed = image.playedByClass[seat][kTrumpClass];
        // The seat can beat a Bube, so it must hold a higher one; with the trump ace as well, two
        // of its three trumps are known.
        if (held == 3 && trumpsPlayed == 0 && IsCardBube(w) && Holds(*this, seat, TrumpSuitCard(*this, kRankAce)) &&
            TrumpTrickPlain(seat, w))
          return true;
        if (held == 2 && buben > 0 && trumpsPlayed < 6) {
          // Counts over all four Buben whoever played them; the test below needs at least two
          // gone.
          int bubenPlayed = 0;
          for (std::int16_t bube : kSkatBuben) bubenPlayed += PlayedMaskHas(*this, bube) ? 1 : 0;
          if (bubenPlayed > 1 && !sureTop && TrumpTrickPlain(seat, w)) return true;
          if (Holds(*this, seat, kSkatBuben[1]) && IsCardBube(w) && !PlayedMaskHas(*this, kKreuzBube) &&
              TrumpTrickPlain(seat, w))
            return true;
        }
        // A Bube lead answered by a seat with four trumps.
        if (TakeWithBubeEarly(seat, led)) return true;
      }
      // The trump below the As or 10 takes a cheap trump.
      if (PlayTrumpBelowAceOrTen(seat, w)) return true;
      // Comes after the special cases, since it would otherwise settle the card before they were
      // asked.
      if (PlayTopValueTrump(seat, true)) return true;
    }
  } else if (!canBeat) {
    // The lone Bube beside one trump goes under the declarer's high Bube while the Herz Bube is out.
    if (TakeWithBubeLate(seat, led) || TakeWithTrumpOverPartner(seat, led)) return true;
    if (PlayLowestOfClass(seat, kTrumpClass)) return true;
  } else if (FollowTrumpLeadLastToBeat(w)) {
    return true;
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

// The last seat, or the seat in front of its partner, can beat the declarer's trump and the position does
// not ask for the trick: it takes by the points in the trick and its sure trumps.
bool SkatEngineLevel3::FollowTrumpLeadLastToBeat(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  const std::int16_t w = winningCard;
  const std::int16_t p = TrickPoints(false);
  const std::int16_t cs = CountSureWinners(seat, kTrumpClass);
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  // Not constant, because a cheap trick with a Bube from the partner clears it below and so opens
  // the rules that follow the first shortcut.
  bool favour = IsPartnerTrumpStrong();

  if (favour && held == 3 && cs == 1) {
    const std::int16_t second = TrumpCard(*this, seat, 1);
    const bool declarerShort = EstimatedClassCount(declarer, kTrumpClass) == 2 || out == 2;
    // Three trumps without ace or ten reach at most 4 + 3 + 2 = 9 points, so more than 9 means
    // that a full trump is held. With the declarer short and its card not beaten by the second
    // trump, the lowest goes and the sure winner is kept.
    if (declarerShort && BeatsOrEquals(w, second) && p < 7 && TrumpPointsHeld(*this, seat) > 9 &&
        CountHigherOutstanding(seat, second) > 1 && PlayLowestOfClass(seat, kTrumpClass))
      return true;
    if (p <= 4 && IsCardBube(TrickCardOf(*this, partner))) favour = false;
  }
  // Stays true while later rules may be tried. Once cleared, the method returns false and
  // FollowTrumpLeadLast plays the lowest trump.
  bool more = true;
  if (favour) {
    if (TrumpTrickPlain(seat, w)) return true;
    more = false;
  }
  if (more && TakeBecauseWeWin(seat, w)) return true;
  if (more) {
    // From 10 points on TrumpTrickPlain has the last word here, and the finer rules are skipped.
    if (p >= 10) {
      if (TrumpTrickPlain(seat, w)) return true;
      more = false;
    } else if (HasSureCardAbove(kTrumpClass, w)) {
      if (p < 4 && held > 1 && cs < 2 && !MayHoldClass(partner, kTrumpClass)) {
        const std::int16_t ace = TrumpSuitCard(*this, kRankAce);
        const std::int16_t ten = TrumpSuitCard(*this, kRankTen);
        const bool fullTrumpsUnplayed = suitGame && !PlayedMaskHas(*this, ace) && !PlayedMaskHas(*this, ten);
        // Two trumps against four outstanding give 4 - 2 = 2 and the seat ducks; against three
        // they give 1 and it does not. The second case needs one sure winner, two outstanding
        // trumps and, in a suit game, ace and ten of trumps both unplayed.
        if ((out - held > 1 || (cs == 1 && out == 2 && fullTrumpsUnplayed)) && PlayLowestOfClass(seat, kTrumpClass))
          return true;
      }
      if (FollowStrategyGuarded(seat, w, true)) return true;
    }
  }
  if (more) {
    // Returns the result directly, so a false here also skips the position rules below.
    if (AreOpponentsBehind()) return TrumpTrickPlain(seat, w);
    const std::int16_t pos = PositionInTrick(seat);
    if (held > 1) {
      const std::int16_t top = TrumpFromTop(*this, seat, 0);
      const std::int16_t below = TrumpFromTop(*this, seat, 1);
      const std::int16_t h0 = CountHigherOutstanding(seat, top);
      const std::int16_t h1 = CountHigherOutstanding(seat, below);
      // Equal counts mean that no outstanding trump lies between the two best, so both take
      // equally well.
      if (h0 == h1 && PlayHighestHeld(*this, seat, kTrumpClass)) return true;
      if (pos == 2 && held == 3 && IsMoverStrengthAbove15() && suitGame) {
        if (VoidOf(*this, partner, kTrumpClass) == kCertainlyVoid && h1 > 1 && BeatsOrEquals(below, w)) {
          // Both cards beat or equal the winner. With fewer than two trumps above the top card,
          // the top is kept; otherwise the one worth more goes, such as an ace (11) below a Bube
          // (2).
          const std::int16_t card = h0 < 2 ? below : (CardPoints(below) > CardPoints(top) ? below : top);
          if (PlayHeldCard(*this, seat, card, move_reason::kFullCardToPartner)) return true;
        }
        if (w == kKaroBube && image.playedByClass[seat][kTrumpClass] == 0) {
          // Ace and ten rank below the Karo Bube, so this leaves the trick to the partner, who
          // still plays, and adds points to it.
          if (PlayHeldCard(*this, seat, TrumpSuitCard(*this, kRankAce), move_reason::kFullCardToPartner) ||
              PlayHeldCard(*this, seat, TrumpSuitCard(*this, kRankTen), move_reason::kFullCardToPartner))
            return true;
          if (BubenHeld(*this, seat) == 1 && Holds(*this, seat, kHerzBube) && PlayHighTrumpOnly(seat)) return true;
        }
      } else if (pos == 2 && held == 2 && CardPoints(below) < 10) {
        std::int16_t a = 0;
        std::int16_t b = 0;
        CountSureTrumps(seat, partner, a, b);
        if (h0 == 1) {
          // True if any one part holds: a bid of 24 passes and 25 does not, unless the named Bube
          // is missing or Hand is played.
          const bool lowBid =
              !Holds(*this, seat, kSkatBuben[1]) || skat.currentBid < 25 || (RunningFlags() & kSkatHand) != 0;
          // The bid matters in the second alternative alone; fewer than two outstanding trumps
          // above the winner are enough without it.
          if ((CountHigherOutstanding(seat, w) < 2 || (BubenHeld(*this, seat) > 0 && lowBid && b == 0)) &&
              TrumpTrick(seat, w, true))
            return true;
        } else if (h0 == 2 && image.trickLeader == declarer && TrumpTrick(seat, w, true)) {
          return true;
        }
      } else if (pos == 3 && h0 > 2 && TrumpTrick(seat, w, true)) {
        return true;
      }
    }
    const Trial trial = RunTrial(*this, seat, [&] { return FollowStrategy(seat, w); });
    if (trial.found) {
      // CanSeatToMoveBeat is asked about the seat's own chosen card, so it tells whether a higher
      // trump is in hand. From Bube, ace and nine, a chosen ace (11) can be beaten by the Bube,
      // and TrumpTrickPlain is asked again with the ace as the card to beat.
      if (CardPoints(trial.card) < 10 || !CanSeatToMoveBeat(trial.card) || held < 3) {
        if (PlayTrialCard(*this, seat, trial)) return true;
      } else if (TrumpTrickPlain(seat, trial.card)) {
        return true;
      }
    }
  }
  // Nothing is played at this point, and the caller falls back on the lowest trump.
  return false;
}
