// The trump rules of the last tricks for strong seats: how many sure trump tricks the seat and its presumed
// partner hold decides whether it draws, takes, gives its dearer trump to the partner's trick or keeps it.
// The short rules serve two tricks left (or two trumps), the long rules more; each answers false, without a
// card, when it has nothing to say, and the caller's cascade goes on.
#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

// Both rules that ask whether opponents may still hold trumps use this threshold, the club jack
// guard in the short rules and TryLeadChosenTrump, so the two cannot judge the same position
// differently.
constexpr std::int16_t kRiskLimit = 55;

}  // namespace


// Sorts the position by the seat's place in the trick, then by its own sure trumps (q1), its
// partner's (q2) and whether it can beat w, the card to beat. The hand runs from plain cards to
// trumps and upward within the trumps, so h(i0) is the lowest trump and h(e) the highest. With two
// cards and one trump, h(0) is the plain card and h(1) the trump. When f is set and the led card
// is no trump, these rules do not apply.
bool DokoEngineLevel4::PlayTrumpEndgameShort(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = TrumpsHeld(s);
  if (trumps == 0 || (f && !IsTrumpCard(LedCard()))) return false;
  const std::int16_t left = CountTricksLeft();
  // A leader with no card to beat is put at position 1 by hand, which the switch has no case for,
  // so it reaches the leading rules under default.
  const std::int16_t pos = s == image.trickLeader && !IsCard(w) ? std::int16_t{1} : PositionInTrick(s);
  std::int16_t q1 = 0;
  std::int16_t q2 = 0;
  CountSureTrumps(s, PresumedPartner(), q1, q2);
  const int i0 = ClassStartInHand(s, kTrumpClass);
  const int e = ClassEndInHand(s, kTrumpClass);
  auto h = [&](int place) { return HandCard(s, place); };
  auto cp = [&](std::int16_t card) { return CardPoints(card); };
  auto out = [&](std::int16_t card) { return CountHigherOutstanding(s, card); };
  auto sp = [&](std::int16_t card) { return IsSpecialPointCard(card); };
  auto highest = [&] { return PlayHighestOfClass(s, kTrumpClass); };
  auto lowest = [&] { return PlayLowestOfClass(s, kTrumpClass); };
  auto play = [&](std::int16_t card) { return PlayNamedCard(s, card); };
  const std::int16_t pts = TrickPoints(false);
  // With no card to beat, any card counts as beating; the branches below then need no separate
  // test for an empty trick.
  const bool beat = !IsCard(w) || CanSeatToMoveBeat(w);
  const bool behind = IsPartnerStillToPlay();
  const bool pw = IsPartnerWinningTrick();
  const bool safe = IsTrickSafeForPartner();
  const bool veryStrong = IsMoverStrengthAbove15();
  std::int16_t held = 0;
  HeldSpecialCards(held);
  const bool heldLast = (held & (kFoxLastFlag | kClubJackLastFlag)) != 0;
  const bool clubJackGuard =
      ScoresClubJackLastTrick() && OpponentsMayHoldClass(kTrumpClass, kRiskLimit) && !IsCardGone(kKreuzBube, true);

  switch (pos) {
    case 2:
      if (q1 == 0 && !behind) {
        if (q2 == 0) {
          if (trumps == 1) {
            if (!f && pts > 9 && held == 0 && cp(h(1)) < 4) return lowest();
          } else if (trumps == 2 && out(h(i0)) == 1) {
            return lowest();
          }
          return false;
        }
        // The partner has a sure trump for later, so the seat parts with the cheaper of its two
        // cards; on equal points h(1) goes.
        if (!f && left == 2) return play(cp(h(0)) < cp(h(1)) ? h(0) : h(1));
        return false;
      }
      if (q1 == 0) {
        if (trumps != 2 || q2 != 0 || !beat) return false;
        // Equal counts mean that no outstanding card lies between the two trumps, so holding back
        // the upper one gains nothing over the lower.
        if (out(h(i0 + 1)) == out(h(i0))) return IsCardGone(h(i0), false) && highest();
        if (!playVariant.endgameTopTrumpLookUp) return false;
        const std::int16_t top = HighestOutstandingCard(image.trickLeader, kTrumpClass);
        if (veryStrong && out(h(i0 + 1)) == 1 && IsCard(top) && out(top) == 0) return highest();
        return false;
      }
      // Both remaining tricks are sure in either order, so the order serves the last-trick bonus:
      // if the lower trump is the special card, the higher goes now and the special one stays for
      // the end; otherwise the lower goes first.
      if (trumps == 2 && q1 == 2 && left == 2 && heldLast) return sp(h(0)) ? highest() : lowest();
      if (!beat) {
        if (CanPartnerTakeFullCard(s, w)) return PlayPlace(s, e, kSacrificeHighTrump);
        if (q1 == 2) return TryLeadChosenTrump(s);
        return false;
      }
      if (q2 > 0) return highest();
      if (!behind) {
        if (q1 == 1) {
          if (PlayTopTrumpBeforeTwin(s)) return true;
          // More tricks left than trumps means that a plain card is in the hand; it can go into a
          // trick that is safe for the partner, and the sure trump is saved.
          if (!f && left > trumps && safe && !RateClassRisk(kTrumpClass) && PlayLowestPlainCard(s)) return true;
        }
        if (pts > 9) return highest();
        if ((held & kClubJackLastFlag) != 0 && sp(h(i0))) return highest();
        return lowest();
      }
      // Each card exists twice and normally the first one played beats its twin, so the highest
      // trump wins even with the twin still out. The Herz Ten is excepted where the second one
      // beats the first: played now, it could lose to its twin.
      if (!IsCardGone(h(e), false) &&
          !(h(e) == kHerzTen && IsHerzTenTrump(image.gameKind) && SecondHerzTenBeatsFirst()))
        return highest();
      if (!f) {
        if (!AreCaughtCardsAccountedFor(s) && e - 1 >= 0 && !BeatsOrEquals(kKaroAce, h(e - 1)))
          return q1 > 1 && sp(h(i0)) ? highest() : lowest();
        // The only trump is kept for the last trick while the club jack matters there; if no plain
        // card can be played, the call fails and the trump goes after all.
        if (trumps == 1 && clubJackGuard && PlayLowestPlainCard(s)) return true;
        return highest();
      }
      if (e - 1 >= 0 && !BeatsOrEquals(w, h(e - 1)) && TrumpTrickPlain(s, w)) return true;
      if (heldLast || AreLastTrickCardsAccountedFor(s)) return highest();
      return lowest();

    case 3:
      if (q1 == 0 && q2 > 0 && trumps == 2) {
        if (behind || pw) return false;
        // The partner's sure trump can still bring home the card that is kept, so the cheaper
        // trump goes now, even if it is the upper one: with a ten (10) below a jack (2), the jack
        // is played and the ten stays.
        if (cp(h(i0 + 1)) < cp(h(i0))) return PlayPlace(s, i0 + 1, kSacrificeHighTrump);
        if (beat && cp(h(i0 + 1)) < 4) return TrumpTrickPlain(s, w);
        return PlayPlace(s, i0, kSacrificeHighTrump);
      }
      if (q1 == 0) {
        if (f || !beat) return false;
        if (trumps == 1) return out(h(1)) == 1 && highest();
        if (trumps == 2) {
          if (!(veryStrong && behind)) {
            if (!RateClassRisk(kTrumpClass) && !BeatsOrEquals(w, h(i0))) return PlayPlace(s, i0, kNamedCard);
          } else if (TakeDecision() && (held & kFoxCatchFlag) != 0) {
            return PlayCard(s, kKaroAce, kFoxHopingPartnerTakes);
          }
        }
        return false;
      }
      if (!beat) {
        if (CanPartnerTakeFullCard(s, w)) return PlayPlace(s, e, kSacrificeHighTrump);
        if (q1 == 2) return TryPlayHighTrumpForPoints(s, w) || TryLeadChosenTrump(s);
        // The trick cannot be won, so a cheap trump is given instead of the full plain card: a
        // queen costs 3 points where a plain ten would cost 10, and the partner's sure trump may
        // still collect the ten.
        if (!f && q2 > 0 && trumps == 1 && !TakeDecision() && cp(h(i0)) < 4 && cp(h(0)) > 9 &&
            (held & kClubJackLastFlag) == 0)
          return PlayPlace(s, i0, kSacrificeHighTrump);
        return false;
      }
      if (q1 == 2 && veryStrong && TryLeadChosenTrump(s)) return true;
      if (q2 == 0 && behind) {
        if (!f && PlayTopTrumpBeforeTwin(s)) return true;
        if (!AreCaughtCardsAccountedFor(s)) return trumps == 2 ? lowest() : play(h(i0));
        return TrumpTrickPlain(s, w);
      }
      if (q2 == 0) {
        if (PlayTopTrumpBeforeTwin(s)) return true;
        if (q1 == 2) return highest();
        if (!f && safe && !FollowDecisionFlag() && PlayLowestPlainCard(s)) return true;
        std::int16_t value = 0;
        if (TrickSpecialValue(value) && IsTrickContested(value, w) && TrumpTrickPlain(s, w)) return true;
        if (pts < 12) return lowest();
        if (trumps == 2 && IsCardGone(h(i0 + 1), false) && clubJackGuard && lowest()) return true;
        return highest();
      }
      if (safe) return lowest();
      if (behind) return TrumpTrickPlain(s, w);
      return highest();

    case 4: {
      // While this holds, the partner's lead in the trick is not relied on: the branch for a trick
      // the partner is winning is skipped, and a seat that cannot beat w leaves the choice to the
      // caller's cascade unless the partner can take a full card.
      const bool hold = image.seats[s].row[kRowOwnParty] != 0 && q1 > 0 && !IsCardGone(kKreuzDame, true) &&
                        (IsLegalCard(s, kKreuzDame) == 0 || !IsCardGone(kKreuzDame, false));
      if (!hold && pw) {
        // The last seat adds its dearer card to the partner's trick. If trump must be followed,
        // both cards have to be trumps, or the dearer one might not be legal.
        if (veryStrong && q1 == 0 && left == 2 && (!f || trumps == 2))
          return play(cp(h(0)) < cp(h(1)) ? h(1) : h(0));
        if (q1 > 0 || f) return q1 == 2 && TryLeadChosenTrump(s);
        if (trumps == 2) return play(cp(h(i0)) < cp(h(i0 + 1)) ? h(i0 + 1) : h(i0));
        return false;
      }
      if (q1 == 0) {
        if (PartnerHoldsTopTrump()) {
          if (beat) return TrumpTrickPlain(s, w);
          if (trumps == 2 && (left == 2 || f)) return lowest();
          return false;
        }
        if (trumps == 2 && !beat && f) {
          const std::int16_t p0 = cp(h(i0));
          const std::int16_t p1 = cp(h(i0 + 1));
          if (p0 <= p1 || left > 3) return play(h(i0));
          if (!veryStrong) return play(h(i0 + 1));
          // Here the lower trump is the dearer. Giving a king (4) to keep a jack (2) with fewer
          // than three higher cards out costs 2 points and saves the better trump; a ten is too
          // dear for that, so the upper trump goes.
          if (q2 == 0 && p0 < 10 && out(h(i0 + 1)) < 3) return play(h(i0));
          return play(h(i0 + 1));
        }
        if (trumps == 2 && beat) {
          if (q2 > 0) return TrumpTrickPlain(s, w);
          // Nobody plays after this seat, and if the lower trump beats w the upper does too, so
          // the dearer of the two is brought home.
          if (left == 2 && !BeatsOrEquals(w, h(i0)))
            return play(cp(h(i0 + 1)) < cp(h(i0)) ? h(i0) : h(i0 + 1));
        }
        return false;
      }
      if (!beat) {
        if (CanPartnerTakeFullCard(s, w)) return PlayPlace(s, trumps == 1 ? i0 : i0 + 1, kSacrificeHighTrump);
        if (hold) return false;
        if (q1 > 1 && sp(h(i0)) && (q2 > 0 || IsCardGone(h(i0), false))) return highest();
        if (!f && (trumps == 1 || left != trumps)) return false;
        return lowest();
      }
      if (q2 > 0) return !BeatsOrEquals(w, h(i0)) ? play(h(i0)) : highest();
      if (q1 > 1) return highest();
      if (trumps == 2 && cp(h(i0 + 1)) > 3 && PlayTopTrumpBeforeTwin(s)) return true;
      return ChooseFollowByPointsOut(s, w, f);
    }

    default:  // leading
      if (q1 < 2) {
        if (!veryStrong || left != 2) return false;
        if (trumps != 2) {
          // With one trump among two cards, h(0) is the plain card; it is led first and the sure
          // trump is kept for the last trick.
          if (q1 == 1 && q2 == 1 && (CountOutstandingOfClass(kTrumpClass) == 1 || out(h(0)) == 0)) return play(h(0));
          return false;
        }
        if (playVariant.endgameDrawHighTrump && q1 == 1 && CountOutstandingOfClass(kTrumpClass) == 1 &&
            DrawTrumpsWithHighTrump(s, false, false))
          return true;
        if (cp(h(0)) < 10 && sp(h(1))) return PlaySecondHighestOfClass(s, kTrumpClass);
        return false;
      }
      if (sp(h(i0 + 1))) return PlaySecondHighestOfClass(s, kTrumpClass);
      return false;
  }
}

// Works in four stages, and their order matters: partner still to play, then own sure trumps while
// following, then own sure trumps while not following, and last a seat without any sure trump. A
// seat that cannot beat w, or that plays last on its partner's trick, is left to the cascade.
bool DokoEngineLevel4::PlayTrumpEndgameLong(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = TrumpsHeld(s);
  const std::int16_t led = LedCard();
  if (trumps == 0 || (f && !IsTrumpCard(led))) return false;
  const bool pw = IsPartnerWinningTrick();
  if (PositionInTrick(s) == SeatCount() && pw) return false;
  if (IsCard(w) && !CanSeatToMoveBeat(w)) return false;
  const std::int16_t left = CountTricksLeft();
  const std::int16_t partner = PresumedPartner();
  std::int16_t q1 = 0;
  std::int16_t q2 = 0;
  CountSureTrumps(s, partner, q1, q2);
  auto h = [&](int place) { return HandCard(s, place); };
  if (IsPartnerStillToPlay()) {
    if (IsTrickSafeForPartner() || !IsSeat(partner)) return false;
    // The side has more sure trumps than tricks left, so one can be spent on drawing: with q1 = 2,
    // q2 = 2 and three tricks left, 3 < 4.
    if (left < q1 + q2 && q1 > 0) return DrawTrumpsWithHighTrump(s, false, true);
    std::int16_t flags = 0;
    if (trumps == 3 && f && PositionInTrick(partner) == SeatCount() && IsSeatInTeamLists(partner) &&
        IsSpecialCardAtRisk(flags) && q2 > 0)
      return PlaySpecialPointCardOver(s, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags), flags);
    return false;
  }
  if (q1 > 0 && f) {
    if (q1 < q2 && left < q1 + q2) return DrawTrumpsWithHighTrump(s, false, true);
    if (q1 < 2) return false;
    return IsTrumpLeadWorthwhile(false, kTrumpClass) && DrawTrumpsWithHighTrump(s, false, true);
  }
  if (q1 > 0) {
    // Going on needs sure trumps for every remaining trick between the two seats: 2 + 1 covers
    // three tricks but not four.
    if (q1 + q2 < left) return false;
    if (DrawTrumpsWithHighTrump(s, false, true)) return true;
    if (q1 != left) return false;
    // Every remaining trick is the seat's own, so the hand is all trumps and h(0) is the lowest;
    // if it is a special card, it is held back by playing from the top.
    return IsSpecialPointCard(h(0)) ? PlayHighestOfClass(s, kTrumpClass) : PlayLowestOfClass(s, kTrumpClass);
  }
  if (f) return false;
  const std::int16_t c = CardClass(led);
  const std::int16_t* row = image.seats[s].row;
  const bool karoHigh = (row[kRowRankMasks + 0] & 3) != 0 || (row[kRowRankMasks + 1] & 3) != 0;
  if (trumps == 3 && IsSeatInTeamLists(partner) && karoHigh &&
      (EstimatedClassCount(partner, kTrumpClass) == 0 || LikelyMaxClassCount(partner, kTrumpClass) == 0)) {
    if (RateClassRisk(c) || (PositionInTrick(s) == 3 && EstimatedClassCount(NextSeat(s), c) >= 1)) {
      if (CountHigherOutstanding(s, h(2)) >= 3 && PlayTopValueTrump(s, true)) return true;
    }
  }
  // One trump among three cards stands at place 2. With three or more higher trumps out it has
  // little chance later, so it is used on this plain trick while the risk is low.
  if (trumps == 1 && left == 3 && !RateClassRisk(c) && CardPoints(h(2)) < 10 && CountHigherOutstanding(s, h(2)) >= 3)
    return PlayHighestOfClass(s, kTrumpClass);
  return false;
}

// Weighs this trick against what is still to come. It reads places 0 and 1 as the whole hand, so
// it belongs to a seat with two cards left. A contested special point comes first, then the points
// target, then the plain comparison of points.
bool DokoEngineLevel1::ChooseFollowByPointsOut(std::int16_t s, std::int16_t w, bool f) {
  if (!IsSeat(s)) return false;
  const std::int16_t h0 = HandCard(s, 0);
  const std::int16_t h1 = HandCard(s, 1);
  const std::int16_t pts = TrickPoints(false);
  // The points the other hands still hold. With 190 of 240 taken, 13 in the own two cards and 15
  // in the trick, 22 remain.
  const int left = kDokoDeckPoints - TotalPointsTaken() - CardPoints(h0) - CardPoints(h1) - pts;
  std::int16_t value = 0;
  if (TrickSpecialValue(value) && IsTrickContested(value, w) && TrumpTrickPlain(s, w)) return true;
  if (PositionInTrick(s) == SeatCount() && IsMoverStrengthAbove5() && !AreCaughtCardsAccountedFor(s)) {
    const std::int16_t need = PointsToNextTarget(s);
    // The trick is let go if the target can still be met from the points outside, or if taking it
    // with h1 would not reach the target anyway: 15 + 3 falls short of 30.
    if (need <= left || pts + CardPoints(h1) < need)
      return f ? PlayLowestOfClass(s, kTrumpClass) : PlayNamedCard(s, h0);
  }
  // A trick poorer than what is still out, such as 15 against 22, is not worth the trump; nor can
  // it be won if h1 does not beat w.
  if (pts < left || BeatsOrEquals(w, h1)) {
    if (!f && PlayLowestPlainCard(s)) return true;
    return PlayNamedCard(s, HandCard(s, ClassStartInHand(s, kTrumpClass)));
  }
  return TrumpTrickPlain(s, w);
}

// Applies to a seat with exactly two trumps that cannot win this trick, needs more than 17 points
// and holds a ten or better as its upper trump. False means that no card was played, and the
// caller tries TryLeadChosenTrump next.
bool DokoEngineLevel1::TryPlayHighTrumpForPoints(std::int16_t s, std::int16_t w) {
  if (!IsSeat(s) || TrumpsHeld(s) != 2) return false;
  const std::int16_t need = PointsToNextTarget(s);
  if (need <= 17 || IsTrickSafeForPartner() || CanSeatToMoveBeat(w)) return false;
  const int i0 = ClassStartInHand(s, kTrumpClass);
  const int p = CardPoints(HandCard(s, i0 + 1));
  if (p < 10) return false;
  const int rest = kDokoDeckPoints - TotalPointsTaken() - TrickPoints(false) - p;
  // The target must be within reach of the upper trump plus four fifths of the other open points,
  // rounded down: with rest = 22 and p = 10 the bound is 17 + 10 = 27, so a need of 28 is refused.
  if (need > (4 * rest) / 5 + p) return false;
  // The upper trump stays for the last trick, which takes its points.
  return PlayPlace(s, i0, kNamedCard);
}

// Picks which of two trumps goes first so that the club jack can make the last trick. It reads
// place i0 + 1 without counting trumps; the short rules call it only with two sure trumps.
bool DokoEngineLevel1::TryLeadChosenTrump(std::int16_t s) {
  std::int16_t flags = 0;
  if (!IsSeat(s) || !HeldSpecialCards(flags) || (flags & kClubJackLastFlag) == 0) return false;
  const int i0 = ClassStartInHand(s, kTrumpClass);
  if (!IsCardGone(kKreuzBube, false) && OpponentsMayHoldClass(kTrumpClass, kRiskLimit))
    return PlayPlace(s, i0, kNamedCard);
  // Whichever place holds the club jack, the other trump is played: the lower one if the jack is
  // above it, else the upper.
  const int place = HandCard(s, i0 + 1) == kKreuzBube ? i0 : i0 + 1;
  return PlayPlace(s, place, kNamedCard);
}
