// Trump decisions of a seat with few trumps late in the game: by its own and its partner's sure trump
// tricks, its position in the trick and the points at stake; the last-two-tricks point rule, keeping a fat
// trump for the last trick, and the three-trump decision.
#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;

namespace {

// What the few-trump decisions read about the seat to move.
struct FewTrumps {
  // A snapshot for one decision: it is not refreshed when a card is played, so it must be read
  // anew for each turn.
  std::int16_t s = -1;
  std::int16_t b = kNoCard;  // the card to beat; none when the seat leads
  bool free = true;          // the decision may act on a plain lead as well
  int t = 0;                 // trumps held
  int tl = 0;                // tricks left, the current one included
  int pos = 0;
  std::int16_t sure = 0;     // S: the seat's sure trump tricks
  std::int16_t partnerSure = 0;  // P
  // The first two cards by their place in the hand, whatever their class. They need not be trumps.
  std::int16_t h0 = kNoCard, h1 = kNoCard;
  std::int16_t lowT = kNoCard, highT = kNoCard, secondT = kNoCard;  // lowest, highest, second-highest trump
  // Equal to highT with two trumps and to secondT with three. With four or more it lies below
  // secondT.
  std::int16_t upperOfTwo = kNoCard;  // the trump above the lowest
  int trickPoints = 0;
  // Card points in the tricks already won by all seats. The current trick is counted apart in
  // trickPoints.
  int taken = 0;
  bool canBeat = false;
  bool plainLed = false;
};

}  // namespace

// This level decides nothing: false leaves the choice to the caller's next rule.
bool SchafEngineLevel2::DecideTrumpPlay(std::int16_t, std::int16_t, bool) { return false; }

namespace {

// The seat is used as an index unchecked, so callers must pass a real one. The partner comes from
// positionAnalysis, which has to be up to date for the mover before this is called.
FewTrumps ReadFewTrumps(SchafEngineLevel4& e, std::int16_t seat, std::int16_t card, bool onlyTrumpLead) {
  FewTrumps f;
  f.s = seat;
  f.b = card;
  f.free = !onlyTrumpLead;
  const EngineImage& im = e.image;
  f.t = im.seats[seat].row[kRowClassCounts + kTrumpClass];
  f.tl = e.CountTricksLeft();
  f.pos = e.PositionInTrick(seat);
  e.CountSureTrumps(seat, e.positionAnalysis.partners[0], f.sure, f.partnerSure);
  f.h0 = CardAt(e, seat, 0);
  f.h1 = CardAt(e, seat, 1);
  // The trumps lie side by side in the hand, lowest first. With four of them from place 4 on, lowT
  // is at 4, upperOfTwo at 5, secondT at 6 and highT at 7. The counts are tested so that no plain
  // card is taken for a missing trump.
  const int first = e.ClassStartInHand(seat, kTrumpClass);
  if (f.t > 0) {
    f.lowT = CardAt(e, seat, first);
    f.highT = CardAt(e, seat, first + f.t - 1);
    f.secondT = f.t >= 2 ? CardAt(e, seat, first + f.t - 2) : kNoCard;
    f.upperOfTwo = f.t >= 2 ? CardAt(e, seat, first + 1) : kNoCard;
  }
  f.trickPoints = e.TrickPoints(false);
  for (std::int16_t points : im.play.pointsTaken) f.taken += points;
  // On a lead card is kNoCard, so canBeat stays false and CanSeatToMoveBeat is not asked.
  f.canBeat = IsCard(card) && e.CanSeatToMoveBeat(card);
  const std::int16_t leader = im.trickLeader;
  f.plainLed = seat != leader && !e.IsTrump(im.play.trickCards[leader]);
  return f;
}

}  // namespace

// Decides by position in the trick, then by the sure trumps of the seat and its partner. False
// means that no card was played and the caller must go on. With onlyTrumpLead set, a plain lead is
// left alone.
bool SchafEngineLevel4::DecideTrumpPlay(std::int16_t seat, std::int16_t card, bool onlyTrumpLead) {
  if (!IsSeat(seat)) return false;
  if (!IsSeatStrongerThan5(seat)) return DecideTrumpPlayPlain(seat, card, onlyTrumpLead);
  const FewTrumps f = ReadFewTrumps(*this, seat, card, onlyTrumpLead);
  const std::int16_t s = seat;
  const std::int16_t b = card;
  const std::int16_t partner = positionAnalysis.partners[0];
  const bool veryStrong = IsMoverStrengthAbove15();
  const int trumpsOut = CountOutstandingOfClass(kTrumpClass);
  auto lowest = [&]() { return PlayLowestOfClass(s, kTrumpClass); };
  auto highest = [&]() { return PlayHighestOfClass(s, kTrumpClass); };
  // Trump fields without a card hold kNoCard. The test turns such a choice into a plain false
  // instead of playing it.
  auto named = [&](std::int16_t c, std::int16_t reason) { return IsCard(c) && PlayCard(s, c, reason); };
  auto take = [&]() { return TrumpTrickPlain(s, b); };
  auto cheaperHand = [&]() { return PlayNamedCard(s, CardPoints(f.h0) < CardPoints(f.h1) ? f.h0 : f.h1); };
  // On equal points the lower trump is taken, which keeps the stronger one. The comparison needs
  // upperOfTwo, so it belongs to hands with at least two trumps.
  auto cheaperTrump = [&]() { return CardPoints(f.upperOfTwo) < CardPoints(f.lowT) ? f.upperOfTwo : f.lowT; };
  auto richerTrump = [&](bool upperOnTie) {
    const int up = CardPoints(f.upperOfTwo);
    const int low = CardPoints(f.lowT);
    return up > low || (up == low && upperOnTie) ? f.upperOfTwo : f.lowT;
  };
  // Asked only where the seat cannot beat the card: a high trump is given up only if the partner
  // can take the trick.
  auto sacrifice = [&]() { return CanPartnerTakeFullCard(s, b); };
  const bool safe = IsTrickSafeForPartner();
  const bool partnerToPlay = IsPartnerStillToPlay();

  if (f.t == 0) {
    const bool partnerTrumped = IsSeat(partner) && IsTrump(image.play.trickCards[partner]);
    // Without trumps the only case decided here is a discard with two tricks left, into a safe
    // trick that the partner has trumped. All else goes back to the caller.
    if (f.free && partnerTrumped && safe && f.tl == 2 && trumpsOut > 1) return cheaperHand();
    return false;
  }
  if (onlyTrumpLead && f.plainLed) return false;

  if (f.pos == 2) {
    if (f.sure >= 1) {
      if (!f.canBeat) return sacrifice() && named(f.highT, kSacrificeHighTrump);
      if (f.partnerSure >= 1) return highest();
      if (!partnerToPlay) {
        // Fewer trumps than tricks left means that a plain card is in hand. It can go into the
        // partner's safe trick and save the only sure trump.
        if (f.sure == 1 && f.free && f.t < f.tl && safe && !RateClassRisk(kTrumpClass) && PlayLowestPlainCard(s))
          return true;
        return f.trickPoints > 7 ? highest() : lowest();
      }
      // If the card to beat holds against the second-highest trump, only the highest can win.
      // Otherwise the cheaper way of taking the trick is left to TrumpTrickPlain.
      if (onlyTrumpLead) return IsCard(f.secondT) && BeatsOrEquals(b, f.secondT) ? highest() : take();
      if (!AreCaughtCardsAccountedFor(s) && !BeatsOrEquals(kKaroAce, f.secondT)) return lowest();
      if (f.trickPoints <= 3) {
        // The points not yet won, less the seat's own high trumps. With 60 taken and trumps of 3
        // and 2, 55 are left, more than 24, so the first card goes and the trumps wait. With 92
        // taken, 23 are left and the checks below decide.
        const int rest = 120 - f.taken - CardPoints(f.highT) - (f.t == 2 ? CardPoints(f.secondT) : 0);
        if (rest > 24) return PlayNamedCard(s, f.h0);
        if (f.t == 2) {
          const std::int16_t led = CardClass(LedCard());
          // With two trumps secondT is the lower one, so playing it keeps the sure trump in hand.
          if (RateClassRisk(led)) return named(f.secondT, kNamedCard);
          if (CountOutstandingOfClass(led) == 1 && f.tl == 2 &&
              (RankOf(f.secondT) == kRankTen || RankOf(f.secondT) == kRankAce))
            return named(f.secondT, kNamedCard);
        }
      }
      return highest();
    }
    if (!partnerToPlay) {
      if (f.partnerSure == 0) {
        std::int16_t flags = 0;
        if (f.t == 1)
          return f.free && f.trickPoints >= 10 && !HeldSpecialCards(flags) && CardPoints(f.h1) <= 3 && lowest();
        if (f.t == 2) return CountHigherOutstanding(s, f.lowT) == 1 && lowest();
        return false;
      }
      return f.free && f.tl == 2 && cheaperHand();
    }
    // The partner still plays after the seat: with one trump in the last two tricks a trump that the rest
    // cannot easily beat goes in; with more the follow cascade, which knows the partner, decides.
    if (f.canBeat && f.t == 1 && f.free && f.tl == 2 && trumpsOut >= 2 &&
        (CountHigherOutstanding(s, f.highT) == 1 || f.trickPoints >= 8 ||
         (IsTrickSafeForOwnSide() && IsSeat(partner) && !MayHoldClass(partner, kTrumpClass))))
      return highest();
    return false;
  }

  if (f.pos == 3) {
    if (f.sure >= 1 && f.canBeat) {
      // The partner plays last and has no sure trump. Unless the caught cards are accounted for,
      // the low trump is tried first; otherwise the points of the last two tricks decide.
      if (f.partnerSure == 0 && partnerToPlay) {
        if (f.free && !AreCaughtCardsAccountedFor(s) && lowest()) return true;
        return PlayLastTwoByPoints(s, b, onlyTrumpLead) || take();
      }
      if (f.partnerSure == 0) {
        if (f.sure == 2) return highest();
        if (f.free && safe && positionAnalysis.followFlag == 0 && PlayLowestPlainCard(s)) return true;
        std::int16_t special = 0;
        if (TrickSpecialValue(special) && special != 0 && IsTrickContested(s, b) && take()) return true;
        if (PlayLastTwoByPoints(s, b, onlyTrumpLead)) return true;
        // Reached only when the point rule played nothing. Up to 9 points get the lowest trump, 10
        // or more the highest.
        return f.trickPoints < 10 ? lowest() : highest();
      }
      if (safe) return lowest();
      return partnerToPlay ? take() : highest();
    }
    if (f.sure >= 1) {
      if (sacrifice()) return named(f.highT, kSacrificeHighTrump);
      // The order matters: a ten or ace is first considered for the last trick, and only then is
      // the cheaper trump given up in a trick the seat cannot win.
      if (f.sure == 2) return KeepFatTrumpForLastTrick(s, b) || named(cheaperTrump(), kSacrificeHighTrump);
      // The trick is lost, so a trump of at most 3 points goes in rather than the first card,
      // which would give away 10 or more.
      if (f.free && f.partnerSure >= 1 && f.t == 1 && positionAnalysis.takeFlag == 0 && CardPoints(f.lowT) <= 3 &&
          CardPoints(f.h0) >= 10)
        return named(f.lowT, kSacrificeHighTrump);
      return false;
    }
    if (f.partnerSure >= 1 && f.t == 2) {
      if (partnerToPlay || IsPartnerWinningTrick()) return false;
      // The upper trump goes only when it is strictly cheaper. From an Unter (2) and the ten below
      // it the Unter is played and the ten stays in hand.
      if (cheaperTrump() == f.upperOfTwo) return named(f.upperOfTwo, kSacrificeHighTrump);
      if (f.canBeat && CardPoints(f.upperOfTwo) <= 3) return take();
      return named(f.lowT, kSacrificeHighTrump);
    }
    if (onlyTrumpLead) return false;
    if (f.canBeat) {
      if (f.t == 1) {
        // The lone trump is used only when exactly one higher card is outstanding. In a safe trick
        // of low risk a plain card is tried before it.
        if (CountHigherOutstanding(s, f.h1) != 1) return false;
        if (safe && !RateClassRisk(CardClass(LedCard())) && PlayLowestPlainCard(s)) return true;
        return highest();
      }
      if (f.t == 2) {
        std::int16_t flags = 0;
        if (partnerToPlay && veryStrong) {
          // Bit 1 of the flags must be set before the Karo ace is played here. The partner still
          // plays after this seat and may take the trick with it.
          if (positionAnalysis.takeFlag != 0 && HeldSpecialCards(flags) && (flags & 1) != 0 &&
              PlayCard(s, kKaroAce, kFoxHopingPartnerTakes))
            return true;
          if (!RateClassRisk(kTrumpClass) && !BeatsOrEquals(b, f.lowT)) return named(f.lowT, kNamedCard);
        }
      }
      return false;
    }
    const bool partnerTrumped = IsSeat(partner) && IsTrump(image.play.trickCards[partner]);
    if (safe && partnerTrumped && f.tl == 2 && CountHigherOutstanding(s, f.h1) >= 2) return cheaperHand();
    return false;
  }

  if (f.pos == 4) {
    if (IsPartnerWinningTrick()) {
      if (veryStrong && f.sure == 0 && f.tl == 2 && (f.free || f.t == 2) && cheaperHand()) return true;
      if (f.t != 2) return false;
      // A sure trump is not spent on a trick the partner already wins while a plain card may be
      // played and the trick count is not two. Otherwise the lower trump goes and the better one
      // stays.
      if (f.sure >= 1) return f.tl != 2 && (f.free || f.plainLed) ? false : lowest();
      // The partner has the trick, so the richer trump adds its points to it. On equal points the
      // lower one goes.
      return PlayNamedCard(s, richerTrump(false));
    }
    if (f.sure == 0) {
      if (PartnerHoldsTopTrump()) {
        if (f.canBeat) return take();
        return f.t == 2 && (f.tl == 2 || onlyTrumpLead) && lowest();
      }
      if (f.t == 1) return f.free && f.canBeat && CountHigherOutstanding(s, f.lowT) >= 1 && lowest();
      if (f.t == 2) {
        if (f.canBeat) {
          if (f.partnerSure >= 1) return take();
          // The lower trump already wins, so the upper one does too. The richer of them brings its
          // points home now, and on a tie the upper one goes.
          return f.tl == 2 && !BeatsOrEquals(b, f.lowT) && PlayNamedCard(s, richerTrump(true));
        }
        if (!onlyTrumpLead) return false;
        // The trick is lost and a trump must go, normally the lower. The upper goes if it is
        // cheaper, at most three tricks are left and one of the further conditions holds: with a
        // ten below an Unter, 2 < 10 and the ten's 10 points satisfy them, so the Unter is played.
        const bool upper = CardPoints(f.upperOfTwo) < CardPoints(f.lowT) && f.tl <= 3 &&
                           (!veryStrong || f.partnerSure >= 1 || CardPoints(f.lowT) >= 10 ||
                            CountHigherOutstanding(s, f.upperOfTwo) > 2);
        return PlayNamedCard(s, upper ? f.upperOfTwo : f.lowT);
      }
      return false;
    }
    if (!f.canBeat) {
      if (sacrifice()) return named(f.t == 1 ? f.lowT : f.upperOfTwo, kSacrificeHighTrump);
      // When trumps and tricks left are equal in number, the hand is all trumps and the lowest
      // must go. Otherwise a free seat leaves the discard to the caller.
      if ((f.t == 1 && f.free) || (f.t != f.tl && f.free)) return false;
      return lowest();
    }
    if (f.partnerSure == 0) return f.sure == 1 ? PlayLastTwoByPoints(s, b, onlyTrumpLead) : highest();
    // Nobody plays after this seat, so the lowest trump is enough if it wins. If it does not, the
    // highest goes in.
    return !BeatsOrEquals(b, f.lowT) ? lowest() : highest();
  }

  // The seat leads.
  if (f.sure > 1) return IsSpecialPointCard(f.upperOfTwo) && PlaySecondHighestOfClass(s, kTrumpClass);
  if (f.sure == 0 && f.t != 2 && trumpsOut == 1 && CountHigherOutstanding(s, f.h0) == 0 && PlayNamedCard(s, f.h0))
    return true;
  if (veryStrong && f.tl == 2) {
    if (f.t == 2 && CardPoints(f.h0) < 10 && IsSpecialPointCard(f.h1)) return PlaySecondHighestOfClass(s, kTrumpClass);
    // Both partners have one sure trump for the two tricks left. The first card is led if just one
    // trump is out or nothing outstanding stands above it.
    if (f.sure == 1 && f.partnerSure == 1 && (trumpsOut == 1 || CountHigherOutstanding(s, f.h0) == 0))
      return PlayNamedCard(s, f.h0);
  }
  return false;
}

// The shorter form for seats that are not stronger than 5. It expects the seat already checked by
// DecideTrumpPlay and decides no leads: position 1 falls through to the final false.
bool SchafEngineLevel4::DecideTrumpPlayPlain(std::int16_t seat, std::int16_t card, bool onlyTrumpLead) {
  const FewTrumps f = ReadFewTrumps(*this, seat, card, onlyTrumpLead);
  const std::int16_t s = seat;
  const std::int16_t b = card;
  if (f.t == 0 || (onlyTrumpLead && f.plainLed)) return false;
  auto lowest = [&]() { return PlayLowestOfClass(s, kTrumpClass); };
  auto highest = [&]() { return PlayHighestOfClass(s, kTrumpClass); };
  auto named = [&](std::int16_t c, std::int16_t reason) { return IsCard(c) && PlayCard(s, c, reason); };
  auto take = [&]() { return TrumpTrickPlain(s, b); };
  const bool partnerToPlay = IsPartnerStillToPlay();
  const bool sacrifice = CanPartnerTakeFullCard(s, b);

  if (f.pos == 2) {
    if (f.sure >= 1) {
      if (!f.canBeat) return sacrifice && named(f.highT, kSacrificeHighTrump);
      if (f.partnerSure >= 1) return highest();
      if (partnerToPlay) {
        if (onlyTrumpLead) return IsCard(f.secondT) && BeatsOrEquals(b, f.secondT) ? highest() : take();
        // The highest trump goes when the caught cards are accounted for or the second trump does
        // not rank above the Karo ace. Otherwise the low one is played and the high one kept.
        return AreCaughtCardsAccountedFor(s) || BeatsOrEquals(kKaroAce, f.secondT) ? highest() : lowest();
      }
      return f.trickPoints > 7 ? highest() : lowest();
    }
    if (f.partnerSure >= 1 || partnerToPlay) return false;
    std::int16_t flags = 0;
    // The limit is lower than in the stronger form: 7 points are enough here, where that form
    // wants 10.
    if (f.t == 1) return f.free && f.trickPoints > 6 && !HeldSpecialCards(flags) && CardPoints(f.h1) <= 3 && lowest();
    if (f.t == 2) return CountHigherOutstanding(s, f.lowT) == 1 && lowest();
    return false;
  }
  if (f.pos == 3) {
    if (f.sure == 0) {
      if (f.partnerSure >= 1 && f.t == 2) {
        if (partnerToPlay || IsPartnerWinningTrick()) return false;
        const std::int16_t cheaper = CardPoints(f.upperOfTwo) < CardPoints(f.lowT) ? f.upperOfTwo : f.lowT;
        if (cheaper == f.upperOfTwo) return named(f.upperOfTwo, kSacrificeHighTrump);
        if (f.canBeat && CardPoints(f.upperOfTwo) <= 3) return take();
        return named(f.lowT, kSacrificeHighTrump);
      }
      if (f.free && f.t == 1) return f.canBeat && CountHigherOutstanding(s, f.h1) == 1 && highest();
      return false;
    }
    if (!f.canBeat) return sacrifice && named(f.highT, kSacrificeHighTrump);
    if (f.partnerSure == 0 && partnerToPlay) {
      // With two trumps the lower one goes. With any other number the first card of the hand is
      // played, which may be a plain one.
      if (f.free && !AreCaughtCardsAccountedFor(s)) return f.t == 2 ? lowest() : PlayNamedCard(s, f.h0);
      return take();
    }
    if (f.partnerSure == 0) return f.sure == 2 || f.trickPoints > 9 ? highest() : lowest();
    return IsTrickSafeForPartner() ? lowest() : highest();
  }
  if (f.pos == 4) {
    if (f.sure >= 1) {
      // The last-two-tricks rule is asked only when the seat's single sure trump is all the side
      // has. With a sure trump of the partner or a second one of its own, the highest goes in.
      if (f.canBeat) return f.partnerSure >= 1 || f.sure != 1 ? highest() : PlayLastTwoByPoints(s, b, onlyTrumpLead);
      return sacrifice && named(f.t == 1 ? f.lowT : f.upperOfTwo, kSacrificeHighTrump);
    }
    if (PartnerHoldsTopTrump()) return f.t == 2 && lowest();
    if (f.t == 2) {
      if (f.canBeat) return take();
      const int up = CardPoints(f.upperOfTwo);
      const int low = CardPoints(f.lowT);
      // The trick cannot be won, so the cheaper trump goes. Here a tie gives up the upper one,
      // unlike the choice in position 3.
      return PlayNamedCard(s, up <= low ? f.upperOfTwo : f.lowT);
    }
    return false;
  }
  return false;
}

bool SchafEngineLevel4::PlayLastTwoByPoints(std::int16_t seat, std::int16_t card, bool onlyTrumpLead) {
  const FewTrumps f = ReadFewTrumps(*this, seat, card, onlyTrumpLead);
  // Only the first two cards are taken off as the seat's own, which fits a hand of two. With 90
  // taken, own cards of 4 and 3 and 14 in the trick, 9 are left: 14 >= 9, so the trick is taken.
  // With 70 taken, 29 are left and the seat waits.
  const int rest = 120 - f.taken - CardPoints(f.h0) - CardPoints(f.h1) - f.trickPoints;
  // The trick is worth at least what is still out elsewhere: take it while the upper card can.
  if (f.trickPoints >= rest && IsCard(f.h1) && !BeatsOrEquals(card, f.h1)) return TrumpTrickPlain(seat, card);
  // On a trump lead the seat gives its lowest trump and keeps the higher one. Otherwise the first
  // card of the hand goes.
  if (onlyTrumpLead) return PlayLowestOfClass(seat, kTrumpClass);
  return PlayNamedCard(seat, f.h0);
}

bool SchafEngineLevel4::KeepFatTrumpForLastTrick(std::int16_t seat, std::int16_t card) {
  const FewTrumps f = ReadFewTrumps(*this, seat, card, false);
  if (f.t != 2) return false;
  const int need = PointsToNextTarget(seat);
  const int upper = CardPoints(f.highT);
  // Waiting pays only if more than 17 points are needed, this trick can neither be won nor is safe
  // with the partner, and the upper trump is a ten or an ace.
  if (need <= 17 || IsTrickSafeForPartner() || f.canBeat || upper <= 9) return false;
  const int rest = 120 - f.taken - f.trickPoints - upper;
  // The last trick is reckoned at the fat trump plus four fifths of the rest. With a ten, 60 taken
  // and 10 in the trick, the rest is 40 and the sum 10 + 32 = 42, enough for a need of 30. With a
  // rest of 20 it is 26, and the trump is not kept.
  if (upper + (4 * rest) / 5 < need) return false;
  return PlayCard(seat, f.lowT, kNamedCard);
}

// The same contract as DecideTrumpPlay: false leaves the card to the caller. A seat that cannot
// beat the card, or whose partner already wins the trick at position 4, decides nothing here.
bool SchafEngineLevel4::DecideThreeTrumpPlay(std::int16_t seat, std::int16_t card, bool onlyTrumpLead) {
  const FewTrumps f = ReadFewTrumps(*this, seat, card, onlyTrumpLead);
  const std::int16_t s = seat;
  if (f.t == 0 || (onlyTrumpLead && f.plainLed)) return false;
  if (f.pos == 4 && IsPartnerWinningTrick()) return false;
  if (!f.canBeat) return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  if (IsPartnerStillToPlay()) {
    if (IsTrickSafeForPartner()) return false;
    if (IsSeat(partner) && (AreTeamsKnown() || IsSeatInTeamLists(partner))) {
      // More sure trumps on the side than tricks left, such as 2 + 2 for 3 tricks, means that one
      // can be spent on this trick without losing a later one.
      if (f.tl < f.partnerSure + f.sure && f.sure > 0) return DrawTrumpsWithHighTrump(s, false, true);
      std::int16_t flags = 0;
      if (f.t == 3 && onlyTrumpLead && PositionInTrick(partner) == 4 && IsSeatInTeamLists(partner) &&
          IsSpecialCardAtRisk(flags) && f.partnerSure > 0)
        return PlaySpecialPointCardOver(s, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags), flags);
    }
    return false;
  }
  // On a trump lead a high trump is spent when the partner has more sure trumps and the side has
  // more than it needs. Failing that, a strong seat with at least two sure trumps goes on, if the
  // trump lead is worthwhile.
  if (f.sure > 0 && onlyTrumpLead) {
    if (f.sure < f.partnerSure && f.tl < f.partnerSure + f.sure) return DrawTrumpsWithHighTrump(s, false, true);
    if (!IsSeatStrongerThan5(s) || f.sure < 2 || !IsTrumpLeadWorthwhile(false, kTrumpClass)) return false;
    if (IsTrickSafeForPartner() && CountLosingCards(s) > 1 && PlayLowestOfClass(s, kTrumpClass)) return true;
    return DrawTrumpsWithHighTrump(s, false, true);
  }
  if (f.sure > 0) {
    // Here it is enough that the sure trumps equal the tricks left, while the trump-lead case
    // above wants more of them than tricks.
    if (f.partnerSure + f.sure >= f.tl && DrawTrumpsWithHighTrump(s, false, true)) return true;
    // All the tricks left are covered by sure trumps, so the hand is all trumps and its first card
    // is the lowest. It is led out first unless it is a special point card, which is held back by
    // playing the highest.
    if (f.tl == f.sure)
      return IsSpecialPointCard(f.h0) ? PlayHighestOfClass(s, kTrumpClass) : PlayLowestOfClass(s, kTrumpClass);
    return false;
  }
  if (onlyTrumpLead) return false;
  const std::int16_t led = CardClass(LedCard());
  const std::int32_t suit = image.gameKind.trumpSuit;
  // The range is tested before a card is built from the suit, so a game without a trump suit has
  // no fat trump.
  const bool fat = suit >= kKaro && suit <= kKreuz &&
                   (HoldsTrump(s, CardOf(suit, kRankAce)) || HoldsTrump(s, CardOf(suit, kRankTen)));
  // With no sure trump, a trump ace or ten is brought in on this trick when the partner seems to
  // have no trumps left, the led class or the next seat makes waiting risky, and at least three
  // higher cards are still out against the third card.
  if (f.t == 3 && IsSeat(partner) && IsSeatInTeamLists(partner) && fat &&
      (EstimatedClassCount(partner, kTrumpClass) == 0 || LikelyMaxClassCount(partner, kTrumpClass) == 0) &&
      (RateClassRisk(led) || (f.pos == 3 && EstimatedClassCount(NextSeat(s), led) > 0)) &&
      CountHigherOutstanding(s, CardAt(*this, s, 2)) >= 3)
    return PlayTopValueTrump(s, true);
  const std::int16_t h2 = CardAt(*this, s, 2);
  // A lone trump with three tricks left is used up now if the led class carries little risk, the
  // third card is worth less than 10 and at least three higher cards are outstanding against it.
  if (f.t == 1 && f.tl == 3 && !RateClassRisk(led) && CardPoints(h2) < 10 && CountHigherOutstanding(s, h2) >= 3)
    return PlayHighestOfClass(s, kTrumpClass);
  return false;
}
