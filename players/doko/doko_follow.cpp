// Following the led class and playing without it, in the normal game and for the defenders of solos:
// whether to take the trick and with which trump, whether to give points to the partner, what to discard.
// A rule plays a card and ends its cascade, or plays nothing and the next rule is tried.
#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

// Card codes of three Karo cards that the rules below compare with hand places and with the card
// winning the trick.
constexpr std::int16_t kKaroNine = 3;
constexpr std::int16_t kKaroDameCard = 5;
constexpr std::int16_t kKaroTen = 7;

// A plain scan of the hand places, so one copy of the card is enough and a second changes nothing.
// The seat is not checked here; the callers have already passed it through IsSeat.
bool HoldsInHand(const EngineRoot& engine, std::int16_t seat, std::int16_t card) {
  for (std::uint8_t place : engine.image.seats[seat].hand)
    if (place == card) return true;
  return false;
}

}  // namespace

// ---- Following the led class.

bool DokoEngineLevel1::FollowLedCard(std::int16_t led) {
  // A led trump goes to its own cascade. For a plain suit the choice depends on who has trumped:
  // the other party first, then the own party, then a winning trump credited to neither, and an
  // untrumped trick goes to FollowPlainSuit.
  const std::int16_t s = Mover();
  if (!IsSeat(s) || !IsCard(led)) return false;
  if (IsTrumpCard(led)) return FollowTrumpLead(led);
  const std::int16_t c = CardClass(led);
  const bool take = TakeDecision();
  const bool pw = IsPartnerWinningTrick();
  bool played = false;
  if (PartyHasTrumped(true)) {
    // The other party has trumped, so a card of the led class cannot win by itself. The highest
    // goes in on a take decision, or when the partner is winning and no opponent can still change
    // that; otherwise the seat keeps its high cards back.
    played = (take || (pw && !IsOpponentStillToPlay())) ? PlayHighestOfClass(s, c) : PlayLowestOfClass(s, c);
  } else if (PartyHasTrumped(false)) {
    if (FollowDecisionFlag()) {
      played = PlayLowestOfClass(s, c);
    } else if ((take || pw) && RateClassRisk(c)) {
      played = PlayHighestOfClass(s, c);
    } else {
      played = FollowPlainSuit(led);
    }
  } else if (!IsTrumpCard(WinningCardOfTrick())) {
    played = FollowPlainSuit(led);
  } else {
    // A trump wins the trick, but neither party test found who trumped. With the owner of the
    // trick open, the seat risks no more than its lowest card.
    played = PlayLowestOfClass(s, c);
  }
  // The rule chosen above may have played nothing, for instance when a choice was refused. The
  // lowest card of the led class then closes the cascade.
  return played || PlayLowestOfClass(s, c);
}

// Routes by who can still change the trick and plays hardly anything itself. The order matters: a
// trick safe for the partner is settled before opponents behind are considered, and the two last
// routes may rely on no opponent playing after this seat.
bool DokoEngineLevel1::FollowTrumpLead(std::int16_t) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t w = WinningCardOfTrick();
  if (IsTrickSafeForPartner()) return FollowTrumpLeadPartnerHolds(w, true);
  if (IsOpponentStillToPlay()) return FollowTrumpLeadAgainstOpponents(w);
  // The flag is false just for the last seat. That is the one case in which
  // FollowTrumpLeadPartnerHolds can reach its PlayLastTrumps rule.
  if (IsPartnerWinningTrick()) return FollowTrumpLeadPartnerHolds(w, PositionInTrick(s) != SeatCount());
  if (TakeDecision() && IsPartnerStillToPlay() && TrumpGrade(w) < 3) {
    std::int16_t flags = 0;
    // The mask is 1 + 8 = 9, so a catch flag has to be among the flags. Flags of 6, the two
    // last-trick flags, give 6 & 9 = 0 and the rule is skipped; flags of 3 give 1 and pass, and
    // LeadSpecialPointCard then receives the whole 3.
    if (HeldSpecialCards(flags) && (flags & (kFoxCatchFlag | kClubJackCatchFlag)) != 0 &&
        LeadSpecialPointCard(s, flags))
      return true;
    if (IsMoverStrengthAbove5() && HoldsInHand(*this, s, kKaroTen) && PlayTopValueTrump(s, true)) return true;
  }
  return FollowTrumpLeadNoOpponentBehind(w);
}

// The partner holds the trick, so the card need not win and the winning card is not looked at.
// Special point cards at risk go in first, then a trump chosen by value, and the lowest trump if
// neither rule plays.
bool DokoEngineLevel1::FollowTrumpLeadPartnerHolds(std::int16_t, bool flag) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (!IsPartnerTrumpStrong() || flag) {
    std::int16_t flags = 0;
    if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
    return PlayTopValueTrump(s, true) || PlayLowestOfClass(s, kTrumpClass);
  }
  // Reached with the flag clear and a partner rated strong in trumps. From FollowTrumpLead that
  // means this seat plays last and nobody can answer its card.
  if (PlayLastTrumps(s)) return true;
  IsTrumpLeadWorthwhile(true, kTrumpClass);
  return PlayTopValueTrump(s, true) || PlayLowestOfClass(s, kTrumpClass);
}

// Decides whether to take a trick the partner does not hold. A take decision comes first, then a
// seat that cannot beat the winning card gives its lowest trump, and the rest weigh the points.
// FollowTrumpLeadAgainstOpponents also uses it when trumps are not rated risky, so opponents may
// still be behind.
bool DokoEngineLevel1::FollowTrumpLeadNoOpponentBehind(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t pts = TrickPoints(false);
  std::int16_t flags = 0;
  if (TakeDecision()) {
    if (HeldSpecialCards(flags) && (flags & (kFoxCatchFlag | kClubJackCatchFlag)) != 0 &&
        LeadSpecialPointCard(s, flags))
      return true;
    if (ShowReWhenTrumpWeak(s, w) || PlayTopValueTrump(s, true)) return true;
  } else if (!CanSeatToMoveBeat(w)) {
    if (PlayLowestOfClass(s, kTrumpClass)) return true;
  } else {
    std::int16_t value = 0;
    if ((IsPartnerTrumpStrong() || TrickSpecialValue(value)) && TrumpTrickPlain(s, w)) return true;
    if (TakeBecauseWeWin(s, w)) return true;
    flags = 0;
    if (HeldSpecialCards(flags) && TakeWithSpecialPointCard(s, flags, w)) return true;
    // At exactly 9 points a pure suit solo tries to take here, while the other kinds still go
    // through the cautious list below. From 10 points on, that list is skipped for every kind.
    if (RunningKind() == kKindPureSuitSolo && pts > 8 && TrumpTrickPlain(s, w)) return true;
    if (pts < 10) {
      if (ShowReWhenTrumpWeak(s, w)) return true;
      // Three exclusive cases: a sure trump above the winning card, opponents behind, or neither.
      // When the rule of the matching case plays nothing, the other two are not tried and the
      // choice goes on with the partner test.
      if (HasSureCardAbove(kTrumpClass, w)) {
        if (FollowStrategyGuarded(s, w, true)) return true;
      } else if (AreOpponentsBehind()) {
        if (TrumpTrickPlain(s, w)) return true;
      } else if (TakeTrickForAces(s, w)) {
        return true;
      }
      const std::int16_t partner = PresumedPartner();
      if (!AreCaughtCardsAccountedFor(s) && IsSeatInTeamLists(partner) && MayHoldClass(partner, kTrumpClass) &&
          TrumpTrickPlain(s, w))
        return true;
      if (IsMoverStrengthAbove5() && PositionInTrick(s) == 2 && !RateClassRisk(kTrumpClass) && TrumpTrickPlain(s, w))
        return true;
      if (FollowStrategy(s, w)) return true;
    } else if (TrumpTrickPlain(s, w)) {
      return true;
    }
  }
  if (IsMoverStrengthAbove5() && TakeTrickForAces(s, w)) return true;
  // Every rule above may decline, so the lowest trump is the end of this cascade. Callers can
  // count on a card here as long as the seat holds a trump that may be played.
  return PlayLowestOfClass(s, kTrumpClass);
}

// Opponents still play after this seat. The branches are told apart by four facts in this order:
// whether trumps are rated risky, whether the partner is winning, the follow decision and whether
// the partner is rated strong in trumps. Rules inside a branch run from the most specific to the
// general FollowStrategy or TrumpTrickPlain, and the lowest trump closes them all.
bool DokoEngineLevel1::FollowTrumpLeadAgainstOpponents(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool pw = IsPartnerWinningTrick();
  const bool hint = IsPartnerTrumpStrong();
  const bool take = TakeDecision();
  const bool strong = IsMoverStrengthAbove5();
  const bool veryStrong = IsMoverStrengthAbove15();
  const std::int16_t pos = PositionInTrick(s);
  const std::int16_t pts = TrickPoints(false);
  const std::int16_t partner = PresumedPartner();
  std::int16_t flags = 0;
  std::int16_t value = 0;

  if (!RateClassRisk(kTrumpClass)) {
    if (!pw) {
      // A second seat of party 0 holds back with its lowest trump despite the take decision, but
      // just while noWaitingMode is set and the trick number is at most 5. This must stand before
      // the call below, which would act on that decision and try to take.
      if (pos == 2 && image.noWaitingMode != 0 && image.seats[s].row[kRowOwnParty] == 0 && take &&
          image.play.trickNumber < 6 && PlayLowestOfClass(s, kTrumpClass))
        return true;
      if (FollowTrumpLeadNoOpponentBehind(w)) return true;
    } else {
      if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
      if (TakeBecauseWeWin(s, w) || PlayTopValueTrump(s, true)) return true;
    }
  } else if (!pw && !FollowDecisionFlag()) {
    // Three cases by hint and take. With neither, the seat tries to take for itself; with take
    // alone, it plays by value; with a strong partner, it takes for a special value or for 14
    // points and more, and otherwise leaves the trick with its lowest trump.
    if (!hint && !take) {
      if (veryStrong && TrickSpecialValue(value) && PlayHighTrumpKeepingTen(s, w)) return true;
      if (TakeTrickForAces(s, w) || FollowStrategy(s, w)) return true;
    } else if (!hint) {
      if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
      if (PlayTopValueTrump(s, true)) return true;
    } else {
      if (TrickSpecialValue(value) && PlayHighTrumpKeepingTen(s, w)) return true;
      if (pts > 13 && TrumpTrickPlain(s, w)) return true;
      if (PlayLowestOfClass(s, kTrumpClass)) return true;
    }
  } else if (!pw && !hint) {
    if (TakeWithSureTrumps(s, w) || ShowReWhenTrumpWeak(s, w)) return true;
    if (TrickSpecialValue(value) && PlayHighTrumpKeepingTen(s, w)) return true;
    // A Pik Dame wins while the teams are open and no partner is presumed. This case returns from
    // inside, so none of the later point and position rules are tried for it.
    if (!AreTeamsGiven() && !IsSeat(partner) && w == kPikDame && image.seats[s].row[kRowOwnParty] == 0) {
      if (FollowStrategy(s, kPikDame) || TakeTrickForAces(s, kPikDame)) return true;
      return PlayLowestOfClass(s, kTrumpClass);
    }
    if (TakeTrickForAces(s, w)) return true;
    if (strong && pos == 3) {
      // A very strong seat enters the first arm from 14 points on, so the 20 point arm serves
      // seats that are strong but not very strong. If the chosen arm plays nothing, the next test
      // still applies from 12 points with three trumps above the Karo Dame.
      if (veryStrong && pts >= 14) {
        if (PlayHighGradeTrumpOver(s, w, true)) return true;
      } else if (pts > 19 && PlayHighTrumpKeepingTen(s, w)) {
        return true;
      }
      if (pts > 11 && CountTrumpsOver(s, kKaroDameCard) > 2 && PlayHighGradeTrump(s, w, true)) return true;
    }
    if (pos == 3 && CanSeatToMoveBeat(w) && !AreTeamsGiven() && BeatsOrEquals(kKaroAce, w)) {
      // The strategy's card is first found as a trial and not played. If it is no higher than the
      // Karo Ass, opponents behind could easily beat it, so a higher trump is tried in its place.
      const std::int16_t card = TrialCard(s, [&] { return FollowStrategy(s, w); });
      if (card != kNoCard) {
        if ((card == kKaroAce || BeatsOrEquals(kKaroAce, card)) &&
            (PlayHighGradeTrump(s, w, true) || LeadMiddleTrump(s, true, true)))
          return true;
        // PlayTrialCard plays the place and reason noted by the latest trial. Running the trial
        // again makes sure they belong to FollowStrategy, whatever the two rules tried in between
        // have done.
        if (TrialCard(s, [&] { return FollowStrategy(s, w); }) != kNoCard && PlayTrialCard(s)) return true;
      }
    }
    if (strong) {
      std::int16_t n = CountTrumpsOver(s, w);
      // A single trump above the winning card counts as two when a very strong seat sits third or
      // later and at least five higher cards are out. With four out, n stays 1 and the block below
      // is skipped.
      if (n == 1 && pos >= 3 && veryStrong && CountHigherOutstanding(s, w) > 4) n = 2;
      if (n > 1) {
        const std::int16_t card = TrialCard(s, [&] { return TrumpTrickPlain(s, w); });
        if (card != kNoCard) {
          // The comparison is by card, not by seat. As the deck has two copies, a partner who
          // played the same card as the winning one does not count as being elsewhere.
          const bool partnerElsewhere = IsSeat(partner) && image.play.trickCards[partner] != w;
          // Without a known partner elsewhere, the trial card has to cut the higher cards
          // outstanding by at least three. With 8 above the winning card, a trump that leaves 5 is
          // played, while one that leaves 6 is not.
          if ((partnerElsewhere || CountHigherOutstanding(s, card) < CountHigherOutstanding(s, w) - 2) &&
              PlayTrialCard(s))
            return true;
        }
        if ((pos == 3 || !IsSeat(partner)) && pts > 9 && PlayHighGradeTrump(s, w, true)) return true;
      }
    }
    if (FollowStrategy(s, w)) return true;
  } else if (!pw) {
    const bool beat = CanSeatToMoveBeat(w);
    if (IsTrumpLeadWorthwhile(false, kTrumpClass) && beat && PlayHighestOfClass(s, kTrumpClass)) return true;
    if (strong) {
      // A trick with special value gets one attempt here. If PlayHighTrumpKeepingTen declines,
      // TakeTrickForAces is left out at this point and the rules further down decide.
      if (TrickSpecialValue(value)) {
        if (PlayHighTrumpKeepingTen(s, w)) return true;
      } else if (TakeTrickForAces(s, w)) {
        return true;
      }
    }
    if (HasOwnTeamAnnouncedBeyondRe(s) && PlayHighGradeTrumpOver(s, w, pts > 9)) return true;
    // The partner has already played and is not winning, so this seat is the party's last chance
    // at the trick. Two trumps above the winning card are enough even for a poor trick; with
    // fewer, it takes at least 6 points.
    if (!IsPartnerStillToPlay() && IsSeatInTeamLists(partner) && (pts > 5 || CountTrumpsOver(s, w) > 1)) {
      // From 10 to 13 points the seat uses PlayHighGradeTrump; below and above that range it uses
      // PlayHighTrumpKeepingTen. If the matching rule declines, the middle trump and the plain
      // take follow.
      if (pts > 9 && pts < 14) {
        if (PlayHighGradeTrump(s, w, true)) return true;
      } else if (PlayHighTrumpKeepingTen(s, w)) {
        return true;
      }
      if (beat && LeadMiddleTrump(s, true, true)) return true;
      if (TrumpTrickPlain(s, w)) return true;
    }
    if (strong && beat && pos == 3 && pts > 19 && PlayHighTrumpKeepingTen(s, w)) return true;
    if (pts < 10) {
      if (HasSureCardAbove(kTrumpClass, w)) {
        if (FollowStrategyGuarded(s, w, true)) return true;
      } else if (TrumpGrade(w) < 3 && AreOpponentsBehind()) {
        if (TrumpTrickPlain(s, w)) return true;
      } else {
        if (TrickSpecialValue(value) && PlayHighTrumpKeepingTen(s, w)) return true;
        if (TakeWithJointSureTrumps(s, kTrumpClass, w)) return true;
        if (!strong && TakeTrickForAces(s, w)) return true;
        if (FollowStrategy(s, w)) return true;
      }
    } else if (TrumpTrickPlain(s, w)) {
      return true;
    }
  } else {
    // The trumps are risky and the partner holds the trick.
    const std::int16_t grade = TrumpGradeOfKind(w);
    // What to do over the partner's card depends on that card: a special point card or a low grade
    // is covered more readily, while grade 3 or a Karo Dame is first checked for being good enough
    // to stay.
    if (IsSpecialPointCard(w)) {
      if (TrumpTrickPlain(s, w)) return true;
    } else if (grade == 1) {
      if (pos == 2 || pos == 3) {
        if (pts > 9 && PlayHighTrumpKeepingTen(s, w)) return true;
        if (strong && (TakeEarlyTrickForAces(s, w) || PlayHighGradeTrump(s, w, true))) return true;
      }
      if (TrumpTrickPlain(s, w)) return true;
    } else if (grade == 3 || w == kKaroDameCard) {
      if (PlayCheaperOfLastTwoTrumps(s, w)) return true;
      const std::int16_t left = CountTricksLeft();
      const std::int16_t trumps = TrumpsHeld(s);
      // The hand is down to two trumps. The one at place 1 beats the partner's card and is kept
      // for the last trick, while the one at place 0 goes now, provided at most one higher card is
      // out.
      if (left == 2 && trumps == 2 && BeatsOrEquals(HandCard(s, 1), w) && CountHigherOutstanding(s, w) <= 1 &&
          PlayNamedCard(s, HandCard(s, 0)))
        return true;
      if (left == 3 && trumps == 3 && strong) {
        int karoAsse = 0;
        for (std::uint8_t card : image.seats[s].hand) karoAsse += card == kKaroAce ? 1 : 0;
        // Counts the two Karo Asse that are accounted for: those in the own hand plus those gone.
        // One in hand and one gone make 2 and the rule is skipped; a count of 1 means that a copy
        // is still in another hand.
        karoAsse += IsCardGone(kKaroAce, true) ? 2 : (IsCardGone(kKaroAce, false) ? 1 : 0);
        if (karoAsse < 2) {
          const std::int16_t m = CountHigherOutstanding(s, w);
          if (m <= 1 && PlayTopValueTrump(s, m == 0)) return true;
        }
      }
      if (IsSeat(partner) && veryStrong) {
        const std::int16_t h = CountHigherOutstanding(s, w);
        std::int16_t n = CountTrumpsOver(s, w);
        if (n == 1 && h > 4) n = 2;
        const std::int16_t level = TeamAnnouncementLevel(image.seats[s].row[kRowOwnParty] != 0);
        // A single trump raised to 2 has at least five higher cards against it, so it fails h < 5
        // and passes only with an announcement level from 2 to 5. Two real trumps also pass
        // without one when fewer than five higher cards are out.
        if (n >= 3 || (n == 2 && ((level >= 2 && level <= 5) || h < 5))) {
          const std::int16_t card = TrialCard(s, [&] { return TrumpTrickPlain(s, w); });
          // Covering the partner has to pay: the trial card must remove at least three of the
          // higher cards outstanding. With h = 6 it may leave at most 3 above it.
          if (card != kNoCard && CountHigherOutstanding(s, card) < h - 2 && PlayTrialCard(s)) return true;
        }
      }
      if (FollowStrategy(s, w)) return true;
    } else if (TrumpTrickPlain(s, w)) {
      return true;
    }
  }
  return PlayLowestOfClass(s, kTrumpClass);
}

// Follows a plain suit, also when the trick has been trumped. The cases go from a trick safe for
// the partner, over opponents still behind, to a trick that no opponent can change any more. The
// led card has to be a plain one, since c is taken from it.
bool DokoEngineLevel1::FollowPlainSuit(std::int16_t led) {
  const std::int16_t s = Mover();
  if (!IsSeat(s) || !IsCard(led)) return false;
  const std::int16_t c = CardClass(led);
  const std::int16_t w = WinningCardOfTrick();
  const bool trumped = CardClass(w) != c;
  const bool opp = IsOpponentStillToPlay();
  const bool take = TakeDecision();
  const bool sureTop = HoldsSureTopCard(c);
  bool played = false;
  if (IsTrickSafeForPartner()) {
    if (sureTop) {
      // The partner has the trick, so the top card is not needed to win it. In a class worth
      // leading it is kept for a later trick and the second highest gives the points.
      played = IsClassWorthLeading(c) ? PlaySecondHighestOfClass(s, c) : PlayHighestOfClass(s, c);
    } else if (opp && !RateClassRisk(c) && RateClassRisk(kTrumpClass)) {
      played = PlayLowestOfClass(s, c);
    } else {
      played = PlayHighestOfClass(s, c);
    }
  } else if (opp) {
    if (trumped || !sureTop) {
      if (!AreTeamsGiven() && !trumped && !take && IsSeat(PresumedPartner()) && !IsPartnerWinningTrick() &&
          CountHigherOutstanding(s, led) == 0) {
        // Nothing outstanding beats the led card and the partner is not winning, so a high card
        // would just add points to a trick that probably stays with the others. The lowest goes in
        // while the teams are still open.
        played = PlayLowestOfClass(s, c);
      } else {
        // The second highest of a long suit is tried before the take decision is asked. Swapping
        // the two would use up the highest or lowest card first, as those two almost never
        // decline.
        played = PlaySecondHighestInLongSuit(s, c) || (take ? PlayHighestOfClass(s, c) : PlayLowestOfClass(s, c));
      }
    } else {
      played = TakeWithSureCard(s, c, led) || TakeTrickSensibly(s, w);
    }
  } else if (IsPartnerWinningTrick()) {
    played = sureTop && IsClassWorthLeading(c) ? PlaySecondHighestOfClass(s, c) : PlayHighestOfClass(s, c);
  } else if (!trumped && CanSeatToMoveBeat(w)) {
    played = TryToTakeTrick(s, c, w) || TakeTrickSensibly(s, w);
  } else if (take) {
    // The seat cannot win the trick itself here, and no opponent plays after it. A take decision
    // therefore means adding points with the highest card, not winning with it.
    played = PlayHighestOfClass(s, c);
  } else {
    played = PlaySecondHighestInLongSuit(s, c) || PlayLowestOfClass(s, c);
  }
  if (!played) played = PlayLowestOfClass(s, c);
  // The card just played may be one that the signal plan had counted on, so the plan is brought up
  // to date last. Routes that follow suit without this method do not pass this call.
  UpdateSignalPlanAfterFollow(s);
  return played;
}

// Tries the trump rules for short holdings ahead of time, for strong seats on a trump lead with
// exactly two or three trumps. At level 3 these rules answer false; level 4 supplies them. Every
// other case goes straight to FollowLedCardLater.
bool DokoEngineLevel1::FollowLedCardMiddle(std::int16_t led, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (IsMoverStrengthAbove5() && IsTrumpCard(led)) {
    const std::int16_t trumps = TrumpsHeld(s);
    if (trumps == 2 && (PlayHerzTenOfTwoTrumps(s) || PlayTrumpEndgameShort(s, w, true))) return true;
    if (trumps == 3 && PlayTrumpEndgameLong(s, w, true)) return true;
  }
  return FollowLedCardLater(led, w);
}

bool DokoEngineLevel1::FollowLedCardEnd(std::int16_t led, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t left = CountTricksLeft();
  const std::int16_t trumps = TrumpsHeld(s);
  if (IsMoverStrengthAbove5()) {
    // The two blocks can both run. With two trumps and three tricks left, the short rules are
    // tried first and the long ones after them; with two tricks left, the long ones are out.
    if (left == 2 || trumps == 2) {
      if (IsTrumpCard(led) && PlayHerzTenOfTwoTrumps(s)) return true;
      if (PlayTrumpEndgameShort(s, w, true)) return true;
    }
    if (left > 2 && PlayTrumpEndgameLong(s, w, true)) return true;
  }
  if (PositionInTrick(s) >= 3 && trumps == 2 && left == 2) {
    if (!HoldsSureTopCard(CardClass(HandCard(s, 0)))) {
      // The trick is lost: this seat cannot beat the winning card, and the partner is neither
      // winning nor still to play. What remains is to lose few points.
      if (!CanSeatToMoveBeat(w) && !IsPartnerStillToPlay() && !IsPartnerWinningTrick()) {
        const int lower = ClassStartInHand(s, kTrumpClass);
        const int upper = lower + 1;
        // With a Karo Ass of 11 points at the lower place and a Dame of 3 at the upper, 3 < 11
        // selects the Dame although it is the higher trump. On equal points the lower place is
        // played.
        const int cheaper = CardPoints(HandCard(s, upper)) < CardPoints(HandCard(s, lower)) ? upper : lower;
        if (PlayPlace(s, cheaper, kSacrificeHighTrump)) return true;
      }
    } else if (IsCardGone(HandCard(s, 1), false) && ChooseFollowByPointsOut(s, w, true)) {
      return true;
    }
  }
  return FollowLedCardLater(led, w);
}

// The later counterpart of FollowLedCard, with the same order of cases. It asks for more before
// giving points on a trumped trick and adds two rules of its own for untrumped ones.
bool DokoEngineLevel1::FollowLedCardLater(std::int16_t led, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s) || !IsCard(led)) return false;
  if (IsTrumpCard(led)) return FollowTrumpLead(led);
  const std::int16_t c = CardClass(led);
  const bool take = TakeDecision();
  const bool pw = IsPartnerWinningTrick();
  const bool last = PositionInTrick(s) == SeatCount();
  bool played = false;
  if (PartyHasTrumped(true)) {
    // Without a take decision, the highest card needs both a winning partner and the last seat.
    // FollowLedCard is content with no opponent behind.
    played = !take && (!pw || !last) ? PlayLowestOfClass(s, c) : PlayHighestOfClass(s, c);
  } else if (PartyHasTrumped(false)) {
    if (FollowDecisionFlag()) {
      played = PlayLowestOfClass(s, c);
    } else if (IsMoverStrengthAbove5() && pw && RateClassRisk(c)) {
      played = PlayHighestOfClass(s, c);
    } else {
      played = FollowPlainSuit(led);
    }
  } else if (IsTrumpCard(w)) {
    played = PlayLowestOfClass(s, c);
  } else {
    if (CanSeatToMoveBeat(w)) {
      if (last) {
        // Nobody plays after this seat and its class can win, so the highest card takes the trick.
        played = PlayHighestOfClass(s, c);
      } else if (CountPlayedOfClass(c) - PositionInTrick(s) < 2 && HoldsSureTopCard(c) && !FollowDecisionFlag()) {
        played = PlayHighestOfClass(s, c);
      }
    }
    const std::int16_t partner = PresumedPartner();
    // The trick's leader sits right after the partner, so the partner plays last. No card of the
    // class is outstanding, which leaves the partner free to trump, and the highest card puts
    // points into the trick for it.
    if (!played && IsMoverStrengthAbove5() && IsSeat(partner) && image.seats[s].row[kRowClassCounts + c] > 2 &&
        CountOutstandingOfClass(c) == 0 && image.trickLeader == NextSeat(partner))
      played = PlayHighestOfClass(s, c);
    if (!played) played = FollowPlainSuit(led);
  }
  return played || PlayLowestOfClass(s, c);
}

// ---- Without the led class.

bool DokoEngineLevel1::PlayWhenVoid(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = TrumpsHeld(s);
  const std::int16_t pos = PositionInTrick(s);
  const std::int16_t pts = TrickPoints(false);
  const bool pw = IsPartnerWinningTrick();
  const bool hint = IsPartnerTrumpStrong();
  const bool take = TakeDecision();
  const bool follow = FollowDecisionFlag();
  const bool safe = IsTrickSafeForPartner();
  const bool opp = IsOpponentStillToPlay();
  const bool strong = IsMoverStrengthAbove5();
  const bool veryStrong = IsMoverStrengthAbove15();
  const bool beat = CanSeatToMoveBeat(w);
  // Serves as the bar to beat when the trick is still held by a plain card, because any trump
  // beats that one.
  const std::int16_t lowestTrump = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
  std::int16_t flags = 0;
  std::int16_t value = 0;

  if (pos == SeatCount()) {
    if (trumps == 0) {
      if (!pw) {
        if (DiscardWhenVoid(w)) return true;
      } else if (DiscardPointsToReachTarget(s) || DiscardTenOrAce(s) || DiscardForPartner(s) ||
                 ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) {
        return true;
      }
    } else if (!pw && !beat) {
      // The seat cannot win, so it throws a plain card. A hand made up of trumps has none to throw
      // and drops to the fallback at the end.
      if (!HasTrumpsForAllTricks() && (ChoosePlainCard(s, true) || DiscardTenOrAce(s))) return true;
    } else if (!pw) {
      if (IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(s, w, flags)) return true;
      if (!AreTeamsGiven()) {
        // With the teams still open, a Karo Ass or Karo Zehn that beats the winning card is reason
        // enough to take, because the last seat can bring it home unanswered. The Ass is looked at
        // first, but TrumpTrickPlain picks the card in either case.
        for (std::int16_t card : {kKaroAce, kKaroTen})
          if (HoldsInHand(*this, s, card) && !BeatsOrEquals(w, card) && TrumpTrickPlain(s, w)) return true;
      }
      if (PlaySpecialPointCardOver(s, w, flags)) return true;
      if (!hint && pts < 10) {
        if (TakeWithTrumpOverSmallTrumps(s, w) || TakeTrickForAces(s, w)) return true;
        if (HasTrumpsForAllTricks()) {
          if (ChooseFollowCard(s, w)) return true;
        } else if (ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) {
          return true;
        }
      } else if (TrumpTrickPlain(s, w) || ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) {
        return true;
      }
    } else {
      // With trumps alone in the hand, none of the plain discards below can apply, so this case is
      // closed here.
      if (HasTrumpsForAllTricks()) return PlayTopValueTrump(s, true) || ChooseFollowCard(s, w) || DiscardWhenVoid(w);
      if (DiscardPointsToReachTarget(s)) return true;
      // The bar is the Karo Neun and not the winning card. The partner holds the trick and nobody
      // plays after this seat, so a special card is brought home without having to beat the
      // partner.
      if (IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(s, kKaroNine, flags)) return true;
      if (DiscardTenOrAce(s) || LeadFromSingletonSuit(s, true) || DiscardForPartner(s) || ChoosePlainCard(s, true) ||
          PlayLowestPlainCard(s))
        return true;
    }
  } else {
    std::int16_t n = 0;
    bool all = false;
    // When the count fails, four possible holders are assumed, so that the test for zero below
    // does not stop the cascade.
    if (!CountPossibleHolders(n, all, kTrumpClass)) n = 4;
    if (!all) {
      // From here on, the flag is the permission to look at trumps at all. If the count did not
      // set it, a seat that is not very strong needs a trump, a trick the partner is not winning
      // and no take decision; a very strong one may also go on over a partner whose trick is not
      // safe when the follow flag is set.
      all = veryStrong ? trumps > 0 && ((!pw && !take) || (pw && follow && !safe))
                       : !pw && trumps > 0 && !take;
    }
    if (n == 0 || !all) return DiscardWhenVoid(w) || ChooseFollowCard(s, w);
    if (pw) {
      // Points go to the partner when the follow flag is clear, or when the partner's trump is
      // safe. Otherwise the partner's hold is in doubt and the seat considers taking over.
      const bool give = !follow || (IsTrumpCard(w) && safe);
      if (give) {
        if (DiscardPointsToReachTarget(s)) return true;
        if ((IsTrumpCard(w) && safe) || RateClassRisk(CardClass(w)) || (strong && !opp)) {
          if (strong && (GiveFullCardToPartner(s) || PlaySingleAceEarly(s, false))) return true;
          if (ChooseDiscard(s) || DiscardTenOrAce(s)) return true;
          // A special card at risk ends the choice here, with the general discard as its fallback,
          // and the plain card rules below are not reached.
          if (IsSpecialCardAtRisk(flags)) return LeadSpecialPointCard(s, flags) || DiscardWhenVoid(w);
        } else if (trumps > 0) {
          if (strong) {
            if (pts > 13 && (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true))) return true;
            // A strong second seat trumps over the partner from 10 points on, or for fewer points
            // with at least three trumps. A seat that is not strong needs the 10 points, and a
            // third seat 14.
            if (pos == 2 && (pts > 9 || trumps > 2) &&
                (LeadMiddleTrump(s, true, true) || TakeTrickWithTrumpLate(s, lowestTrump)))
              return true;
            if (ChoosePlainCard(s, true)) return true;
            if (safe && PlayLowestOfClass(s, kTrumpClass)) return true;
          } else {
            if (pos == 2 && pts > 9 && (LeadMiddleTrump(s, true, true) || TakeTrickWithTrumpLate(s, lowestTrump)))
              return true;
            if (pos == 3 && pts > 13 && (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true)))
              return true;
          }
        }
        if (ChoosePlainCard(s, true)) return true;
        if (safe && trumps > 0 && PlayTopValueTrump(s, true)) return true;
      } else {
        if (trumps > 0) {
          if (TrickSpecialValue(value)) {
            if (IsTrickContested(value, w)) {
              if (RateClassRisk(kTrumpClass) && TakeWithSureCard(s, kTrumpClass, w)) return true;
              if (TakeTrickSensibly(s, w) || ChooseFollowCard(s, w)) return true;
            } else if (TakeTrickSensibly(s, w)) {
              return true;
            }
          } else {
            const bool trumpsRisky = RateClassRisk(kTrumpClass);
            if (!IsTrumpCard(w) && !trumpsRisky && !AreTeamsGiven() && PlayTopValueTrump(s, true)) return true;
            if (pts > 19 && trumpsRisky && TakeWithSureCard(s, kTrumpClass, lowestTrump)) return true;
            if (!IsTrumpCard(w)) {
              // The bound grows with the position: 10 points for the second seat and 11 for the
              // third.
              if (pts >= pos + 8 && ChooseFollowCard(s, w)) return true;
              if (TakeWithTrumpOverSmallTrumps(s, w)) return true;
              if (pos == 2 && !RateClassRisk(CardClass(LedCard())) && trumpsRisky && AreCaughtCardsAccountedFor(s)) {
                if (hint) {
                  int karoTens = 0;
                  for (std::uint8_t card : image.seats[s].hand) karoTens += card == kKaroTen ? 1 : 0;
                  karoTens += IsCardGone(kKaroTen, true) ? 2 : (IsCardGone(kKaroTen, false) ? 1 : 0);
                  // Both Karo Zehnen are accounted for, in the own hand or gone. The plain card is
                  // then tried out first and played only if a higher card is still outstanding, so
                  // a card that is itself the highest is not thrown away.
                  if (karoTens == 2) {
                    const std::int16_t card = TrialCard(s, [&] { return ChoosePlainCard(s, true); });
                    if (card != kNoCard && CountHigherOutstanding(s, card) > 0 && PlayTrialCard(s)) return true;
                  }
                } else if (ChoosePlainCard(s, true)) {
                  return true;
                }
                if (LeadMiddleTrump(s, true, true)) return true;
                if (!AreTeamsGiven() && CanSeatToMoveBeat(kKaroAce) && TrumpTrickPlain(s, kKaroAce)) return true;
              }
            }
            // The partner's trump is of grade 3 with at most one higher card out, so it will
            // probably hold, and a Zehn or Ass is given to it.
            if (IsTrumpCard(w) && TrumpGrade(w) == 3 && CountHigherOutstanding(s, w) <= 1 && DiscardTenOrAce(s))
              return true;
          }
        }
        if (RuffRiskySuit(s, w) || TakeTrickForAces(s, w) || ChoosePlainCard(s, true) || DiscardTenOrAce(s))
          return true;
      }
    } else if (take) {
      if (DiscardPointsToReachTarget(s)) return true;
      if (beat && !follow && IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(s, w, flags)) return true;
      if (PlayLastTrump(s, w) || ChooseDiscard(s) || ChoosePlainCard(s, true) || DiscardTenOrAce(s)) return true;
    } else {
      // The division drops the remainder: with 11 trumps outstanding, 3 in the hand are enough,
      // and with 2 or fewer the bound is 0.
      const bool big = strong && IsTrumpCard(w) && AreTeamsGiven() && TrumpGrade(w) != 3 &&
                       trumps >= CountOutstandingOfClass(kTrumpClass) / 3;
      int worth = pts;
      if (strong) worth += TrumpTakeIncentive(s, false) / 2;
      // The second seat needs a worth of 9 and the third one of 10. A strong seat adds half of its
      // incentive, so 6 points and an incentive of 6 give 6 + 3 = 9, which is enough in second
      // place.
      const bool valueTest = worth >= pos + 7 || big;
      if (valueTest) {
        if (IsTrumpCard(w)) {
          // Against a winning trump this is the one attempt of the block; ChooseFollowCard further
          // down is kept for tricks that a plain card is winning.
          if (beat && TrumpTrickPlain(s, w)) return true;
        } else {
          const bool wRisky = RateClassRisk(CardClass(w));
          if (opp && !wRisky) {
            if (trumps > 0) {
              if (worth >= 10 * pos - 10 && worth > 20 &&
                  (TakeWithSureCard(s, kTrumpClass, lowestTrump) || PlayHighTrumpKeepingTen(s, w)))
                return true;
              if (worth > 9) {
                if (PlayMiddleTrump(s, w)) return true;
                if (hint && PlayHighTrumpKeepingTen(s, w)) return true;
              }
              if (AreTeamsKnown() && PlaySmallTrump(s, true)) return true;
              if (worth > 12 && PlayHighTrumpKeepingTen(s, w)) return true;
              if (strong && IsTrumpLeadWorthwhile(true, kTrumpClass) && FollowStrategyGuarded(s, w, true)) return true;
            }
            if (ChoosePlainCard(s, true)) return true;
          } else if (opp) {
            if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
          } else if (trumps > 0) {
            if (RunningKind() == kKindPureSuitSolo && CountSureWinners(s, kTrumpClass) > 0 &&
                PlayLowestOfClass(s, kTrumpClass))
              return true;
            if (PlayTopValueTrump(s, true)) return true;
          }
          if (ChooseFollowCard(s, w)) return true;
        }
      }
      if (TakeTrickForAces(s, w)) return true;
      if (hint || HoldsOnlyFullPlainCards(s)) {
        const std::int16_t x = IsTrumpCard(w) ? w : lowestTrump;
        const std::int16_t left = CountTricksLeft();
        if (left < 5) {
          // With fewer than five tricks left, the party's joint sure trumps must carry the take.
          // Earlier, the hand has to be nearly all trumps: 10 tricks left allow 10 / 8 + 1 = 2
          // other cards, 7 left allow 1.
          if (TakeWithJointSureTrumps(s, kTrumpClass, x)) return true;
        } else if (left - trumps <= left / 8 + 1 && TrumpTrickPlain(s, x)) {
          return true;
        }
      }
      if (!valueTest && pos == 3 && veryStrong && !IsTrumpCard(w) && !AreTeamsGiven()) {
        if (opp) {
          if (all && CountOutstandingOfClass(CardClass(w)) > 1 &&
              (PlayTopValueTrump(s, true) || LeadMiddleTrump(s, true, true)))
            return true;
        } else if (PlayTopValueTrumpThird(s, w)) {
          return true;
        }
      }
      if (ChoosePlainCard(s, true) || PlayLowTrumpIfNoTeamInfo(s, true) || PlayLowestPlainCard(s)) return true;
    }
  }
  // The common end of the branches that did not return. It tries ChooseFollowCard before the
  // discards, so a trump may still be played here.
  return ChooseFollowCard(s, w) || DiscardWhenVoid(w);
}

// Puts the end-game rules before the general cascade: the trump rules of strong seats, a cheap
// take from the last seat, and points for a partner whose trick is safe. Whatever they leave open
// goes to PlayWhenVoid.
bool DokoEngineLevel1::PlayWhenVoidEnd(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t left = CountTricksLeft();
  const std::int16_t trumps = TrumpsHeld(s);
  const bool pw = IsPartnerWinningTrick();
  if (IsMoverStrengthAbove5()) {
    if (PlayHerzTenOfTwoTrumps(s)) return true;
    if (left == 2 && PlayTrumpEndgameShort(s, w, false)) return true;
    if (left > 2 && PlayTrumpEndgameLong(s, w, false)) return true;
  }
  if (!pw) {
    // Fewer trumps than tricks left means the hand also holds another card. The last seat takes
    // now if more than two higher cards are out against its lowest trump, since that trump is
    // unlikely to win a later trick.
    if (trumps > 0 && PositionInTrick(s) == SeatCount() && trumps < left && CanSeatToMoveBeat(w)) {
      const std::int16_t lowest = HandCard(s, ClassStartInHand(s, kTrumpClass));
      if (CountHigherOutstanding(s, lowest) > 2 && (TrumpTrickPlain(s, w) || ChooseFollowCard(s, w))) return true;
    }
  } else if (IsTrickSafeForPartner()) {
    const int unplayed = ClassSize(kTrumpClass, image.gameKind.trumpSuit, image.gameKind.flags) - CountPlayedTrumps();
    // The whole-number quotient is above 0 when the unplayed trumps plus one reach the tricks
    // left. With 3 tricks left, 2 unplayed give 3 / 3 = 1 and pass; 1 gives 2 / 3 = 0, and then
    // just seats that are not strong go on. The divisor counts the current trick, so it must not
    // be 0.
    if ((unplayed + 1) / left > 0 || !IsMoverStrengthAbove5()) {
      std::int16_t flags = 0;
      if (PositionInTrick(s) == SeatCount() && IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags))
        return true;
      if (ChooseDiscard(s) || DiscardTenOrAce(s)) return true;
      const std::int16_t sau = sauAnnouncer;
      // Applies with two tricks left, when the announcer is not the presumed partner and has
      // already played to this trick, and while at least one Karo Ass is not gone. The seat then
      // spends a trump although the partner's trick is safe.
      if (IsSeat(sau) && sau != PresumedPartner() && !IsCardGone(kKaroAce, true) && left == 2 && HasCardInTrick(sau)) {
        if (IsTrumpCard(w) && TrumpTrickPlain(s, w)) return true;
        if (PlayHighestOfClass(s, kTrumpClass)) return true;
      }
    }
  }
  return PlayWhenVoid(w);
}
