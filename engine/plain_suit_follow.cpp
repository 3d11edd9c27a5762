/*
 * Plays one card for the seat to move after a lead, by the first branch that fits: the trick safe
 * for the partner, an opponent still to come, the partner ahead, or a trick the seat can beat. A
 * branch that settles nothing drops through to the highest card of the led class. The trump class
 * passes the entry check too, which is why two inner conditions exclude it.
 */
#include "engine/plain_suit_follow.h"

bool FollowPlainSuitCascade(TrickEngine& e, std::int16_t ledCard) {
  const std::int16_t s = e.image.play.seatToMove;
  if (s < 0 || s >= kMaxSeats) return false;
  const std::int16_t c = e.CardClass(ledCard);
  if (c < 0 || c > kTrumpClass) return false;
  const std::int16_t w = e.WinningCardOfTrick();
  const std::int16_t d = e.CardClass(w);
  const bool strong = e.image.seats[s].row[kRowStrength] > 5;
  const bool take = e.positionAnalysis.takeFlag != 0;
  const bool sureTop = e.HoldsSureTopCard(c);
  const std::int16_t position = e.PositionInTrick(s);

  if (e.IsTrickSafeForPartner()) {
    if (sureTop) {
      if (e.IsClassWorthLeading(c)) return e.PlaySecondHighestOfClass(s, c);
      const std::int16_t top = e.ClassEndInHand(s, c);
      const std::int16_t topCard = top >= 0 && top < kHandPlaces ? e.image.seats[s].hand[top] : kNoCard;
      // With the led class not at risk but trumps at risk, position 2 holds back a top card worth
      // 10 or more; position 3 does so once TrickPoints reaches 6.
      if (c != kTrumpClass && e.CardPoints(topCard) >= 10 && !e.RateClassRisk(c) && e.RateClassRisk(kTrumpClass)) {
        if (position == 2) return e.PlayLowestOfClass(s, c);
        if (position == 3 && e.TrickPoints(false) >= 6) return e.PlayLowestOfClass(s, c);
      }
    } else if (e.IsOpponentStillToPlay() && !e.RateClassRisk(c) && e.RateClassRisk(kTrumpClass)) {
      return e.PlayLowestOfClass(s, c);
    }
  } else if (e.IsOpponentStillToPlay()) {
    if (d == c && sureTop) {
      if (c != kTrumpClass && e.TakeWithSureCard(s, c, ledCard)) return true;
      return e.TakeTrickSensibly(s, w);
    }
    if (!take) {
      if (!strong || d == c) return e.PlayLowestOfClass(s, c);
      if (!(e.IsPartnerWinningTrick() && e.RateClassRisk(c))) return e.PlayLowestOfClass(s, c);
    }
  } else if (e.IsPartnerWinningTrick()) {
    // A failed play here is not final: control reaches the last line and the highest card is
    // tried.
    if (sureTop && e.IsClassWorthLeading(c) && e.PlaySecondHighestOfClass(s, c)) return true;
  } else if (d == c && e.CanSeatToMoveBeat(w)) {
    if (e.TryToTakeTrick(s, c, w)) return true;
    return e.TakeTrickSensibly(s, w);
  } else if (!take) {
    return e.PlayLowestOfClass(s, c);
  }
  return e.PlayHighestOfClass(s, c);
}
