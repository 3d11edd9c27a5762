// The defenders' follow of a plain lead in a suit game (and both seats' follow in the first Null tricks)
// and in a Grand, and the end-game follow. Whether a side has trumped the trick, whether the partner
// holds it safely and who still plays after the seat decide between the high and the low card.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

// Splits a plain lead by who has trumped so far, then settles the card itself or passes it to
// FollowPlainToBeat and FollowPlainAsDefender. True means that a rule has settled the move; false
// leaves it to the caller. A trump lead goes straight to ChooseFollowCardByState, because the
// choices below are made in the led plain class.
bool SkatEngineLevel5::FollowAsDefender(std::int16_t ledCard, std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  if (IsTrump(ledCard)) return ChooseFollowCardByState();
  const std::int16_t c = CardClass(ledCard);
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool flagB = positionAnalysis.followFlag != 0;
  // Tells which trump group is the seat's own side. When it is true, the first query below is
  // passed false and asks for the other side, and the second is passed true.
  const bool ownSideFirst = Row(*this, seat, kRowOwnParty) != 0;
  std::int16_t declarerTrump = kNoCard;
  std::int16_t ownTrump = kNoCard;
  const bool declarerTrumped = HighestTrumpOfGroupInTrick(!ownSideFirst, declarerTrump);
  const bool ownTrumped = HighestTrumpOfGroupInTrick(ownSideFirst, ownTrump);

  // No card of the led plain class beats a trump, so following suit cannot win this trick and just
  // the size of the card is left to choose.
  if (declarerTrumped) return flagA ? PlayHighestHeld(*this, seat, c) : PlayLowestOfClass(seat, c);
  if (ownTrumped) {
    if (flagB) return PlayLowestOfClass(seat, c);
  } else if (IsTrump(winningCard)) {
    // Catches a winning trump that neither group query reported; it cannot be beaten in suit
    // either, so the lowest card goes.
    return PlayLowestOfClass(seat, c);
  } else if (CanSeatToMoveBeat(winningCard) && FollowPlainToBeat(ledCard, winningCard, false)) {
    return true;
  }
  // Reached in three ways: the own side has trumped and followFlag is clear, the seat cannot beat
  // the winner, or FollowPlainToBeat settled nothing.
  return FollowPlainAsDefender(ledCard);
}

// Step of the plain follow for a seat that can beat the winning card. In a Grand the end of the second
// position decides between the plain follow and the top card.
bool SkatEngineLevel3::FollowPlainToBeat(std::int16_t ledCard, std::int16_t winningCard, bool grand) {
  const std::int16_t seat = image.play.seatToMove;
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = winningCard;
  const bool flagB = positionAnalysis.followFlag != 0;
  const std::int16_t pos = PositionInTrick(seat);
  // The third card closes the trick, so nobody can overtake it. The ace and ten rules get the
  // first say and the highest card is the fallback.
  if (pos == 3) {
    return FollowWithAceWithoutTen(seat, 3, c, w) || FollowWithTenAfterAce(seat, 3, c, w) ||
           PlayHighestHeld(*this, seat, c);
  }
  if (pos != 2) return false;
  // With followFlag clear or the class rated a risk, the ace rule needs the partner still to play;
  // in the other branch it is tried whoever comes next.
  if (!flagB || RateClassRisk(c)) {
    if (IsPartnerStillToPlay() && FollowWithAceWithoutTen(seat, 2, c, w)) return true;
  } else {
    if (FollowWithAceWithoutTen(seat, 2, c, w)) return true;
    const std::int16_t p = TrickPoints(false);
    const std::int16_t top = HandCard(*this, seat, ClassEndInHand(seat, c));
    // Compares the top card with what p leaves of 10 points. A king (4) on a led queen (3) passes,
    // since 4 < 7; a ten on a led nine fails, since 10 < 10. A ten or an ace therefore cannot pass
    // this test.
    if (CardPoints(top) < 10 - p && PlayHighestHeld(*this, seat, c)) return true;
    // The count above 1 must be checked before the slot below the top is read, or that slot would
    // lie outside the class.
    if (p <= 4 && ClassHeld(*this, seat, c) > 1 &&
        CardPoints(HandCard(*this, seat, ClassEndInHand(seat, c) - 1)) < 10 && PlaySecondHighestHeld(*this, seat, c))
      return true;
  }
  // With followFlag set this is false. A suit game then returns false and FollowAsDefender goes on
  // to FollowPlainAsDefender, but FollowCardInGrand returns this result as it is, so the Grand
  // path has to call its own plain follow here.
  const bool cashTop = CountPlayedOfClass(c) < 2 && HoldsSureTopCard(c) && !flagB;
  if (grand) return cashTop ? PlayHighestHeld(*this, seat, c) : FollowPlainInGrand(ledCard);
  return cashTop && PlayHighestHeld(*this, seat, c);
}

// Works through four cases in a fixed order: the trick is safe for the partner, an opponent still
// plays, the partner is winning, and last the trick that the seat must take or give up. Each later
// case relies on the earlier ones having been ruled out.
bool SkatEngineLevel3::FollowPlainAsDefender(std::int16_t ledCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = WinningCardOfTrick();
  // False means that a trump is winning, since a discard from another plain suit cannot win. The
  // seat then cannot take the trick by following suit.
  const bool same = CardClass(w) == c;
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool sureTop = HoldsSureTopCard(c);
  const std::int16_t held = ClassHeld(*this, seat, c);

  if (IsTrickSafeForPartner()) {
    if (!sureTop) {
      if (IsOpponentStillToPlay()) {
        if (!RateClassRisk(c) && RateClassRisk(kTrumpClass) && PlayLowestOfClass(seat, c)) return true;
        const std::int16_t top = HandCard(*this, seat, ClassEndInHand(seat, c));
        // Must come before the running-suit test, which could pick the lowest card instead. A king
        // (4) from two cards still goes here, a ten does not.
        if (CountPlayedOfClass(c) == 1 && held <= 2 && CardPoints(top) <= 4 && PlayHighestHeld(*this, seat, c))
          return true;
        std::int16_t count = 0;
        // Minus one matches no class, so a suit that was not found cannot equal c below.
        std::int16_t first = -1;
        std::int16_t second = -1;
        FindLikelyRunningSuits(seat, count, first, second);
        if (c == first || c == second) {
          // A led ten or ace is enough to pass 9 points. A cheaper trick drops through to the
          // highest card at the end of this block.
          if (TrickPoints(false) > 9 && PlayLowestOfClass(seat, c)) return true;
        } else if (IsSkatSuitGame(RunningFlags()) && held > 2 && Holds(*this, seat, CardOf(c, kRankTen)) &&
                   TensHeld(*this, seat) == 1 && TrumpsHeld(*this, seat) == 0 && CountPlayedTrumps() <= 5 &&
                   PlaySecondHighestHeld(*this, seat, c)) {
          return true;
        }
      }
    } else if (IsClassWorthLeading(c) && PlaySecondHighestHeld(*this, seat, c)) {
      return true;
    }
    return PlayHighestHeld(*this, seat, c);
  }

  if (IsOpponentStillToPlay()) {
    if (same && sureTop) {
      // If neither taking rule settles a card the method ends with false; the low-card rules below
      // are not tried for a sure top card.
      if (TakeWithSureCard(seat, c, ledCard)) return true;
      return TakeTrickSensibly(seat, w);
    }
    // The long-suit rule comes before takeFlag here, while the end of the method asks takeFlag
    // first.
    if (PlaySecondHighestInLongSuit(seat, c)) return true;
    if (flagA) return PlayHighestHeld(*this, seat, c);
    if (PositionInTrick(seat) == 2 && held > 1) {
      // Holding more than one card keeps this slot inside the class. From 7, 9 and king the second
      // lowest is the nine, and it is played in place of the 7.
      const std::int16_t secondLowest = HandCard(*this, seat, ClassStartInHand(seat, c) + 1);
      if (RankOf(secondLowest) == kRankNine)
        return PlayHeldCard(*this, seat, secondLowest, move_reason::kLowestPlainCard);
      // Looks at played cards, so a ten in the seat's own hand still counts as out. With queen and
      // king held, and the ace neither played nor held, a strong seat puts in the king.
      const bool highCardsOut =
          !PlayedMaskHas(*this, CardOf(c, kRankAce)) && !PlayedMaskHas(*this, CardOf(c, kRankTen));
      if (IsMoverStrengthAbove15() && !Holds(*this, seat, CardOf(c, kRankAce)) && highCardsOut &&
          RankOf(secondLowest) == kRankKoenig)
        return PlayHeldCard(*this, seat, secondLowest, move_reason::kNamedCard);
    }
    return PlayLowestOfClass(seat, c);
  }

  if (IsPartnerWinningTrick()) {
    // Giving the second highest keeps the sure top card in hand for a later lead of this class.
    if (sureTop && IsClassWorthLeading(c) && PlaySecondHighestHeld(*this, seat, c)) return true;
    return PlayHighestHeld(*this, seat, c);
  }
  if (same && CanSeatToMoveBeat(w)) {
    if (TryToTakeTrick(seat, c, w)) return true;
    const std::int16_t topTrump = TrumpFromTop(*this, seat, 0);
    // The seat's best trump decides how to go on once TryToTakeTrick has settled nothing. Without
    // a top trump the IsCard test fails and the highest card of the class goes.
    if (IsCard(topTrump) && CountHigherOutstanding(seat, topTrump) < 2) return TakeTrickSensibly(seat, w);
    return PlayHighestHeld(*this, seat, c);
  }
  if (flagA) return PlayHighestHeld(*this, seat, c);
  if (PlaySecondHighestInLongSuit(seat, c)) return true;
  return PlayLowestOfClass(seat, c);
}

// Checks the trumps in the same order as FollowAsDefender, but each branch returns its own result,
// so no later rule steps in after a false.
bool SkatEngineLevel3::FollowCardInGrand(std::int16_t ledCard, std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  if (IsTrump(ledCard)) return ChooseFollowCardByState();
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = winningCard;
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool flagB = positionAnalysis.followFlag != 0;
  const bool ownSideFirst = Row(*this, seat, kRowOwnParty) != 0;
  std::int16_t trump = kNoCard;
  if (HighestTrumpOfGroupInTrick(!ownSideFirst, trump))
    return flagA ? PlayHighestHeld(*this, seat, c) : PlayLowestOfClass(seat, c);
  if (HighestTrumpOfGroupInTrick(ownSideFirst, trump))
    return flagB ? PlayLowestOfClass(seat, c) : FollowPlainInGrand(ledCard);
  if (IsTrump(w)) return PlayLowestOfClass(seat, c);
  if (!CanSeatToMoveBeat(w)) return FollowPlainInGrand(ledCard);

  const std::int16_t pos = PositionInTrick(seat);
  if (pos == 3) {
    if (FollowWithAceWithoutTen(seat, 3, c, w)) return true;
    const std::int16_t held = ClassHeld(*this, seat, c);
    if (held > 1 && image.trickLeader == image.declarerSeat) {
      const std::int16_t out = CountOutstandingOfClass(c);
      // The partner already wins the declarer's lead and more than two cards of the class are
      // outstanding, so the ace stays in hand.
      if (Holds(*this, seat, CardOf(c, kRankAce)) && IsPartnerWinningTrick() && out > 2 && PlayLowestOfClass(seat, c))
        return true;
      if (image.play.trickNumber <= 6 && held == 2 && AcesHeld(*this, seat) >= 1) {
        // With nothing outstanding the highest card goes at once; with one card outstanding the
        // partner must possibly hold it.
        if (out <= 1 && (out == 0 || MayHoldClass(positionAnalysis.partners[0], c)) && PlayHighestHeld(*this, seat, c))
          return true;
        const std::int16_t lowest = HandCard(*this, seat, ClassStartInHand(seat, c));
        const std::int16_t above = HandCard(*this, seat, ClassStartInHand(seat, c) + 1);
        // Equal counts mean that no outstanding card lies between the two, as with ace and ten,
        // and the highest goes. With ace and king against an outstanding ten the counts are 0 and
        // 1, so the king goes if it beats the winner, and the ace is kept.
        if (CountHigherOutstanding(seat, lowest) != CountHigherOutstanding(seat, above) && BeatsOrEquals(lowest, w) &&
            HoldsSureTopCard(c) && PlaySecondHighestHeld(*this, seat, c))
          return true;
      }
    }
    return PlayHighestHeld(*this, seat, c);
  }
  if (pos == 2) return FollowPlainToBeat(ledCard, w, true);
  return FollowPlainInGrand(ledCard);
}

// Runs through the same cases as FollowPlainAsDefender, without its long-suit and second-lowest
// exceptions.
bool SkatEngineLevel3::FollowPlainInGrand(std::int16_t ledCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = WinningCardOfTrick();
  const bool same = CardClass(w) == c;
  const bool flagA = positionAnalysis.takeFlag != 0;
  const bool sureTop = HoldsSureTopCard(c);

  if (IsTrickSafeForPartner()) {
    if (!sureTop) {
      if (IsOpponentStillToPlay() && !RateClassRisk(c) && RateClassRisk(kTrumpClass)) return PlayLowestOfClass(seat, c);
      return PlayHighestHeld(*this, seat, c);
    }
    if (IsClassWorthLeading(c) && PlaySecondHighestHeld(*this, seat, c)) return true;
    return PlayHighestHeld(*this, seat, c);
  }
  if (IsOpponentStillToPlay()) {
    if (same && sureTop) {
      if (c != kTrumpClass && TakeWithSureCard(seat, c, ledCard)) return true;
      return TakeTrickSensibly(seat, w);
    }
    if (flagA) return PlayHighestHeld(*this, seat, c);
    // The highest card needs all four conditions turned round: a strong seat, a trump winning,
    // that trump the partner's, and the class rated a risk.
    if (!IsMoverStrengthAbove15() || same || !IsPartnerWinningTrick() || !RateClassRisk(c))
      return PlayLowestOfClass(seat, c);
    return PlayHighestHeld(*this, seat, c);
  }
  if (IsPartnerWinningTrick()) {
    if (sureTop && IsClassWorthLeading(c) && PlaySecondHighestHeld(*this, seat, c)) return true;
    return PlayHighestHeld(*this, seat, c);
  }
  if (same && CanSeatToMoveBeat(w)) {
    if (TryToTakeTrick(seat, c, w)) return true;
    return TakeTrickSensibly(seat, w);
  }
  if (!flagA) return PlayLowestOfClass(seat, c);
  return PlayHighestHeld(*this, seat, c);
}

// Tries the end-game rules for a seat with a strength row above 5 and otherwise follows as in the
// middle game.
bool SkatEngineLevel5::FollowAsDefenderLate(std::int16_t ledCard, std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  if (Row(*this, seat, kRowStrength) > 5) {
    const std::int16_t n = CountTricksLeft();
    // Two trumps in hand open this rule even with more than two tricks left; if it declines then,
    // PlayEndgameTrump is still tried.
    if ((n == 2 || TrumpsHeld(*this, seat) == 2) && PlayLastTwoTricks(seat, winningCard, true)) return true;
    if (n > 2 && PlayEndgameTrump(seat, winningCard, true)) return true;
  }
  return FollowAsDefender(ledCard, winningCard);
}
