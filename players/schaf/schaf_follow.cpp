// Following the led class: the three phases of the calling game and the Hochzeit, the defenders of a
// solo, the plain-suit cascade both share, and the trump follows (in front of the other side, behind it,
// and giving points to the partner's trick).
#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;

// --- Shared facts of the current trick.

std::int16_t SchafEngineLevel4::LedCard() const {
  const std::int16_t leader = image.trickLeader;
  return leader >= 0 && leader < kMaxSeats ? image.play.trickCards[leader] : kNoCard;
}

// The group query works on the absolute party flag, so own and other side are first translated
// through the mover's party: for a mover of party 1, otherSide asks for group false. The trump
// found is dropped because callers need just the yes or no. Without a valid mover both questions
// answer false.
bool SchafEngineLevel4::SideHasTrumped(bool otherSide) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool first = image.seats[s].row[kRowOwnParty] != 0;
  std::int16_t card = kNoCard;
  return HighestTrumpOfGroupInTrick(otherSide ? !first : first, card);
}

// The offset counts from the start of the trump class in the sorted hand, so Trumps(seat) - 1 is
// the last trump. A seat without trumps makes that offset -1, which yields kNoCard instead of
// reading a card of another class.
std::int16_t SchafEngineLevel4::TrumpAt(std::int16_t seat, int offset) {
  if (offset < 0 || offset >= Trumps(seat)) return kNoCard;
  return CardAt(*this, seat, ClassStartInHand(seat, kTrumpClass) + offset);
}

// --- The phases of the calling game.

bool SchafEngineLevel4::FollowOpening(std::int16_t ledCard, std::int16_t winningCard) {
  // FollowMiddle and FollowEnd fall back on this method when their own trump rules play nothing.
  // The checks run from the most specific to the most general: a trump lead, the called suit, a
  // trick trumped by the other side, one trumped by the own side, then an untrumped trick.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = winningCard;
  const std::int16_t pos = PositionInTrick(s);
  if (c == kTrumpClass) return FollowTrumpLead();
  auto highest = [&]() { return PlayHighestOfClass(s, c); };
  auto lowest = [&]() { return PlayLowestOfClass(s, c); };
  const std::int16_t called = CalledSuit();
  if (c == called && ClassCount(s, c) > 1 && !ExtraSwitch()) {
    if (HoldsCalledAce(s)) return PlayCard(s, CalledCard(), kFollowCalledAce);
    // The declarer goes high in the called suit while no trump is winning and no more cards of the
    // suit have been played than the mover's place in the trick. With three played and the mover
    // in place 2 the rule lapses and the general rules below decide.
    if (IsDeclarerSeat(s) && IsSeatStrongerThan5(s) && !IsTrump(w) && pos >= CountPlayedOfClass(c) && highest())
      return true;
  }
  // The other side is asked first, so when both sides have trumped, this branch decides and the
  // one for the own side is not reached. In fourth place nobody plays afterwards, so a high card
  // goes onto a trick the partner is already winning; from an earlier place the low card is kept
  // to.
  if (SideHasTrumped(true)) {
    if (positionAnalysis.takeFlag != 0) return highest();
    return IsPartnerWinningTrick() && pos == 4 ? highest() : lowest();
  }
  if (SideHasTrumped(false)) {
    if (IsSeatStrongerThan5(s) && IsTrump(w) && pos == 3 && image.declarerSeat == -1 && CountOutstandingOfClass(c) > 0 &&
        CountPlayedOfClass(c) <= 2)
      return highest();
    return positionAnalysis.followFlag == 0 ? FollowPlainSuit(ledCard) || highest() : lowest();
  }
  if (IsTrump(w)) return lowest();
  const bool canBeat = CanSeatToMoveBeat(w);
  if (canBeat && pos == 4) return highest();
  // Before fourth place, being able to beat the winning card is not enough. The suit must also
  // have fewer cards played than the mover's place, and the hand must hold its sure top card.
  // Otherwise the cascade at the end weighs the trick.
  if (canBeat && CountPlayedOfClass(c) < pos && HoldsSureTopCard(c) && positionAnalysis.followFlag == 0) return highest();
  const std::int16_t partner = positionAnalysis.partners[0];
  if (IsSeatStrongerThan5(s) && IsSeat(partner) && PositionInTrick(partner) == 4 && ClassCount(s, c) >= 3 &&
      CountOutstandingOfClass(c) == 0)
    return highest();
  return FollowPlainSuit(ledCard) || highest();
}

bool SchafEngineLevel4::FollowMiddle(std::int16_t ledCard, std::int16_t winningCard) {
  const std::int16_t s = Mover();
  if (IsSeatStrongerThan5(s) && CardClass(ledCard) == kTrumpClass) {
    if (Trumps(s) == 2 && DecideTrumpPlay(s, winningCard, true)) return true;
    if (Trumps(s) == 3 && DecideThreeTrumpPlay(s, winningCard, true)) return true;
  }
  return FollowOpening(ledCard, winningCard);
}

// Unlike FollowMiddle, the trump rules for a strong seat are tried without asking whether trump
// was led. With three tricks left and two trumps both rules get a turn, the two-trump one first;
// with two tricks left just that first one does.
bool SchafEngineLevel4::FollowEnd(std::int16_t ledCard, std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const int t = Trumps(s);
  const int left = CountTricksLeft();
  if (IsSeatStrongerThan5(s)) {
    if ((left == 2 || t == 2) && DecideTrumpPlay(s, winningCard, true)) return true;
    if (left > 2 && DecideThreeTrumpPlay(s, winningCard, true)) return true;
  }
  const std::int16_t pos = PositionInTrick(s);
  // Two trumps for the two tricks left mean the hand is all trump, so the class of the card at
  // place 0 is the trump class.
  if ((pos == 3 || pos == 4) && t == 2 && left == 2) {
    if (!HoldsSureTopCard(CardClass(CardAt(*this, s, 0)))) {
      if (!CanSeatToMoveBeat(winningCard) && !IsPartnerStillToPlay() && !IsPartnerWinningTrick()) {
        const std::int16_t low = TrumpAt(s, 0);
        const std::int16_t up = TrumpAt(s, 1);
        // The trick is lost here, so the trump worth fewer points goes, even if it is the higher
        // one. With a Dame (3 points) above a Ten (10 points), 3 < 10 gives up the Dame and keeps
        // the Ten. On equal points the lower trump is played.
        return PlayCard(s, CardPoints(up) < CardPoints(low) ? up : low, kSacrificeHighTrump);
      }
    } else if (CanSeatToMoveBeat(winningCard) && PlayLastTwoByPoints(s, winningCard, true)) {
      // With the top trump in the last two tricks: take this trick now only when it is worth what is left.
      return true;
    }
  }
  return FollowOpening(ledCard, winningCard);
}

// --- The plain-suit cascade.

bool SchafEngineLevel4::FollowPlainSuit(std::int16_t ledCard) { return FollowPlainSuitCascade(ledCard); }

// The trick is sorted into four situations: safe for the partner, opponents still to play, partner
// winning with no opponent behind, and the rest. A branch that does not return ends at the last
// line and plays the highest card of the class, so going high is the default and each early return
// is an exception to it.
bool SchafEngineLevel4::FollowPlainSuitCascade(std::int16_t ledCard) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t c = CardClass(ledCard);
  const std::int16_t w = WinningCardOfTrick();
  const std::int16_t d = CardClass(w);
  const std::int16_t pos = PositionInTrick(s);
  const bool take = positionAnalysis.takeFlag != 0;
  auto lowest = [&]() { return PlayLowestOfClass(s, c); };
  if (IsTrickSafeForPartner()) {
    if (HoldsSureTopCard(c)) {
      if (IsClassWorthLeading(c)) {
        if (PlaySecondHighestOfClass(s, c)) return true;
      } else if (c < kTrumpClass && CardPoints(CardAt(*this, s, ClassEndInHand(s, c))) >= 10 && !RateClassRisk(c) &&
                 RateClassRisk(kTrumpClass)) {
        // The fat top card is held back in place 2 whatever the trick is worth, but in place 3
        // just from 6 points on. With 5 points in place 3 control drops to the end and the highest
        // card is played.
        if (pos == 2 || (pos == 3 && TrickPoints(false) >= 6)) return lowest();
      }
    } else if (IsOpponentStillToPlay() && !RateClassRisk(c) && RateClassRisk(kTrumpClass)) {
      return lowest();
    }
  } else if (IsOpponentStillToPlay()) {
    // An equal class of winning and led card means no trump lies on a plain lead, so the sure top
    // card can still take the trick.
    if (d == c && HoldsSureTopCard(c)) {
      if (c < kTrumpClass && TakeWithSureCard(s, c, ledCard)) return true;
      return TakeTrickSensibly(s, w);
    }
    if (!take) {
      // Without the take flag a high card needs four things together: a strong seat, a trick
      // already trumped, the partner winning it, and the risk rating of the class. If one of them
      // is missing the lowest card is played.
      if (!IsSeatStrongerThan5(s) || d == c || !(IsPartnerWinningTrick() && RateClassRisk(c))) return lowest();
    }
  } else if (IsPartnerWinningTrick()) {
    if (HoldsSureTopCard(c) && IsClassWorthLeading(c) && PlaySecondHighestOfClass(s, c)) return true;
  } else {
    // A trick already trumped cannot be taken with a card of the led class, nor with a trump by a seat that
    // still holds the class.
    if (d == c && CanSeatToMoveBeat(w)) {
      if (PlayIfLegal(s, [&]() { return TryToTakeTrick(s, c, w); })) return true;
    } else if (d == c) {
      return TakeTrickSensibly(s, w) || lowest();
    }
    if (!take) return lowest();
  }
  return PlayHighestOfClass(s, c);
}

// --- The defenders of a solo.

bool SchafEngineLevel4::FollowAgainstSolo(std::int16_t ledCard) {
  // This follows the shape of FollowOpening without the rules for the called suit and for fixed
  // places. Whether the partner's trick is secure is asked through IsOpponentStillToPlay instead
  // of place 4, since the soloist may already have played when the mover is second or third.
  const std::int16_t s = Mover();
  const std::int16_t c = CardClass(ledCard);
  if (c == kTrumpClass) return FollowTrumpLead();
  auto highest = [&]() { return PlayHighestOfClass(s, c); };
  auto lowest = [&]() { return PlayLowestOfClass(s, c); };
  if (SideHasTrumped(true)) {
    if (positionAnalysis.takeFlag != 0) return highest();
    return IsPartnerWinningTrick() && !IsOpponentStillToPlay() ? highest() : lowest();
  }
  if (SideHasTrumped(false)) {
    if (positionAnalysis.followFlag != 0) return lowest();
    if ((positionAnalysis.takeFlag == 0 && !IsPartnerWinningTrick()) || !RateClassRisk(c))
      return FollowPlainSuitCascade(ledCard) || highest();
    return highest();
  }
  if (!IsTrump(WinningCardOfTrick())) return FollowPlainSuitCascade(ledCard) || highest();
  return lowest();
}

// --- Trump follows.

bool SchafEngineLevel4::FollowTrumpLead() {
  // The state of the trick picks one of three methods. A safe trick, or one the partner wins with
  // no opponent behind, gets points through GiveTrumpPoints; opponents still to play lead to
  // FollowTrumpAhead; an opponent's trick with no opponent behind leads to FollowTrumpBehind.
  const std::int16_t s = Mover();
  const std::int16_t w = WinningCardOfTrick();
  if (!IsTrickSafeForPartner()) {
    if (IsOpponentStillToPlay()) return FollowTrumpAhead(w);
    if (!IsPartnerWinningTrick()) {
      std::int16_t flags = 0;
      // HeldSpecialCards fills flags, so it has to stand before the test of bit 1 in this
      // short-circuit chain.
      if (positionAnalysis.takeFlag != 0 && IsPartnerStillToPlay() && TrumpGrade(w) < 3 && HeldSpecialCards(flags) &&
          (flags & 1) != 0 && LeadSpecialPointCard(s, flags))
        return true;
      return FollowTrumpBehind(w);
    }
    return GiveTrumpPoints(w, PositionInTrick(s) != 4);
  }
  return GiveTrumpPoints(w, true);
}

bool SchafEngineLevel4::GiveTrumpPoints(std::int16_t, bool flag) {
  const std::int16_t s = Mover();
  if (IsPartnerTrumpStrong() && !flag) {
    if (PlayLastTrumps(s)) return true;
    return PlayTopValueTrump(s, true);
  }
  std::int16_t flags = 0;
  if (IsSpecialCardAtRisk(flags)) return LeadSpecialPointCard(s, flags);
  return PlayTopValueTrump(s, true);
}

// The choice runs through nested cases: the trump risk rating, then whether the partner wins, then
// the follow flag and the partner's trump strength. Inside a case each rule is tried in turn, and
// one that plays nothing passes control on. The lowest trump at the end catches whatever is left.
bool SchafEngineLevel4::FollowTrumpAhead(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  const std::int16_t pos = PositionInTrick(s);
  const bool strong = IsSeatStrongerThan5(s);
  const bool veryStrong = IsMoverStrengthAbove15();
  const bool partnerStrong = IsPartnerTrumpStrong();
  const bool canBeat = CanSeatToMoveBeat(w);
  const int points = TrickPoints(false);
  const int t = Trumps(s);
  const int tl = CountTricksLeft();
  const std::int16_t partner = positionAnalysis.partners[0];
  auto take = [&]() { return TrumpTrickPlain(s, w); };
  auto lowest = [&]() { return PlayLowestOfClass(s, kTrumpClass); };
  std::int16_t special = 0;
  const bool specialInTrick = TrickSpecialValue(special) && special != 0;
  // The low-points chain of a seat whose partner does not win and that follows the trick.
  auto lowPointsChain = [&]() {
    // The first two conditions return the outcome of their rule directly. If that rule plays
    // nothing, the later steps of this chain are skipped and the caller goes on with its own next
    // rule.
    if (HasSureCardAbove(kTrumpClass, w)) return FollowStrategyGuarded(s, w, true);
    if (TrumpGrade(w) < 3 && AreOpponentsBehind()) return take();
    if (specialInTrick && PlayHighTrumpKeepingTen(s, w)) return true;
    return TakeWithJointSureTrumps(s, kTrumpClass, w) || FollowStrategy(s, w);
  };
  if (RateClassRisk(kTrumpClass)) {
    if (IsPartnerWinningTrick()) {
      if (IsSpecialPointCard(w)) {
        if (take()) return true;
      } else {
        switch (TrumpGrade(w)) {
          case 1:
            if (pos == 2) {
              if (CardPoints(w) >= 10 && PlayHighTrumpKeepingTen(s, w)) return true;
              if (strong && PlayHighGradeTrump(s, w, true)) return true;
            } else if (pos == 3 && strong && points > 9 && PlayHighGradeTrumpOver(s, w, true)) {
              return true;
            }
            if (take()) return true;
            break;
          case 3: {
            if (PlayCheaperOfLastTwoTrumps(s, 0)) return true;
            const std::int16_t above = CountHigherOutstanding(s, w);
            const std::int16_t h1 = CardAt(*this, s, 1);
            // With two trumps for two tricks, the lower is played under the partner's card and the
            // upper kept, provided the upper is strictly higher than the winning card and at most
            // one outstanding card beats that card.
            if (tl == 2 && t == 2 && IsCard(h1) && !BeatsOrEquals(w, h1) && above <= 1 &&
                PlayNamedCard(s, CardAt(*this, s, 0)))
              return true;
            if (tl == 3 && t == 3 && strong && above <= 1 && PlayTopValueTrump(s, above == 0)) return true;
            if (FollowStrategy(s, w)) return true;
            break;
          }
          default:
            if (strong && !partnerStrong && pos == 3 && t == 3 && CountHigherOutstanding(s, TrumpAt(s, t - 1)) <= 2 &&
                FollowStrategy(s, w))
              return true;
            if (take()) return true;
            break;
        }
      }
    } else if (positionAnalysis.followFlag != 0 && partnerStrong) {
      if (IsTrumpLeadWorthwhile(false, kTrumpClass) && canBeat && PlayHighestOfClass(s, kTrumpClass)) return true;
      if (strong) {
        if (specialInTrick ? PlayHighTrumpKeepingTen(s, w) : TakeTrickForAces(s, w)) return true;
        if (HasOwnTeamAnnouncedBeyondRe(s) && PlayHighGradeTrumpOver(s, w, points > 9)) return true;
        if (!IsPartnerStillToPlay() && IsSeatInTeamLists(partner) && (points > 4 || CountTrumpsOver(s, w) > 1)) {
          // Points select the rule: 8 to 10 use PlayHighGradeTrump, 11 and more use
          // PlayHighTrumpKeepingTen, and up to 7 both are skipped.
          if (points > 7 && (points < 11 ? PlayHighGradeTrump(s, w, true) : PlayHighTrumpKeepingTen(s, w))) return true;
          if (canBeat && LeadMiddleTrump(s, true, true)) return true;
          if (take()) return true;
        }
        if (pos == 3 && points > 14 && canBeat && PlayHighTrumpKeepingTen(s, w)) return true;
        if (points < 10 ? lowPointsChain() : take()) return true;
      } else {
        if (!IsPartnerStillToPlay() && IsSeatInTeamLists(partner) && (points > 5 || CountTrumpsOver(s, w) > 1) &&
            take())
          return true;
        if (points < 7 ? lowPointsChain() : take()) return true;
      }
    } else if (positionAnalysis.followFlag != 0) {
      if (TakeWithSureTrumps(s, w)) return true;
      if (specialInTrick && PlayHighTrumpKeepingTen(s, w)) return true;
      // This is false just when all four parts fail: teams not given, no partner known, the Pik
      // Dame winning and the mover outside the flagged party. FollowStrategy alone then decides.
      const bool mainCase = AreTeamsGiven() || IsSeat(partner) || w != kPikDame || image.seats[s].row[kRowOwnParty] != 0;
      if (mainCase) {
        if (pos == 3) {
          if (canBeat && !AreTeamsGiven() && BeatsOrEquals(kKaroAce, w)) {
            const std::int16_t outer = trialMode;
            // The strategy runs as a trial so that its card can be inspected before it is
            // committed. Card, place and reason are copied before EndTrial, and the outer trial
            // mode is put back so that a surrounding trial continues. If the card is no stronger
            // than the Karo As, higher trumps are tried first; otherwise, or if those fail,
            // ApplyPlay commits the noted choice.
            BeginTrial();
            const bool noted = FollowStrategy(s, w);
            const std::int16_t card = image.play.trickCards[s];
            const std::int16_t place = trialPlace;
            const std::int16_t reason = trialReason;
            EndTrial(s);
            trialMode = outer;
            if (noted) {
              if (card == kKaroAce || !BeatsOrEquals(card, kKaroAce)) {
                if (PlayHighGradeTrump(s, w, true) || LeadMiddleTrump(s, true, true)) return true;
              }
              ApplyPlay(s, place, reason);
              return true;
            }
          }
          if (strong) {
            if (veryStrong && points > 13 && DrawTrumpsWithHighTrump(s, false, false)) return true;
            if (points > 9 && (PlayHighTrumpKeepingTen(s, w) || take())) return true;
          }
        }
        if (strong && TrumpFollowRule(s, w)) return true;
        if (CountTrumpsOver(s, w) > 1 && take()) return true;
      }
      if (FollowStrategy(s, w)) return true;
    } else if (partnerStrong) {
      if (specialInTrick && PlayHighTrumpKeepingTen(s, w)) return true;
      if (points > 6 && take()) return true;
      if (lowest()) return true;
    } else if (positionAnalysis.takeFlag == 0) {
      if (FollowStrategy(s, w)) return true;
    } else {
      std::int16_t flags = 0;
      if (IsSpecialCardAtRisk(flags) ? LeadSpecialPointCard(s, flags) : PlayTopValueTrump(s, true)) return true;
    }
  } else if (IsPartnerWinningTrick()) {
    std::int16_t flags = 0;
    if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
    if (TakeBecauseWeWin(s, w) || PlayTopValueTrump(s, true)) return true;
  } else if (FollowTrumpBehind(w)) {
    return true;
  }
  return lowest();
}

// FollowTrumpAhead also comes here when trump has no risk rating and the partner is not winning.
// With the take flag set the mover gives points, apart from one two-trump case that plays high.
// Without it, a mover who cannot beat the winning card plays low at once, so all later rules may
// assume a possible win.
bool SchafEngineLevel4::FollowTrumpBehind(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  const bool strong = IsSeatStrongerThan5(s);
  const bool canBeat = CanSeatToMoveBeat(w);
  const int t = Trumps(s);
  const int points = TrickPoints(false);
  const std::int16_t pos = PositionInTrick(s);
  auto take = [&]() { return TrumpTrickPlain(s, w); };
  auto lowest = [&]() { return PlayLowestOfClass(s, kTrumpClass); };
  std::int16_t flags = 0;
  if (positionAnalysis.takeFlag != 0) {
    if (strong && canBeat && CountHigherOutstanding(s, w) == 1 && CountSureWinners(s, kTrumpClass) == 0 && t == 2 &&
        PlayHighestOfClass(s, kTrumpClass))
      return true;
    if (HeldSpecialCards(flags) ? LeadSpecialPointCard(s, flags) : PlayTopValueTrump(s, true)) return true;
    return lowest();
  }
  if (!canBeat) return lowest();
  const bool partnerStrong = IsPartnerTrumpStrong();
  if (partnerStrong && !IsOutsideCallerParty(s)) return take() || lowest();
  if (TakeBecauseWeWin(s, w)) return true;
  if (HeldSpecialCards(flags) && TakeWithSpecialPointCard(s, flags, w)) return true;
  // A pure suit solo lowers the price of taking: 6 or 7 points suffice here, while the next line
  // asks for 8 in the other kinds.
  if (MaskedKind() == kKindPureSuitSolo && points > 5 && take()) return true;
  if (points >= 8) return take() || lowest();
  const std::int16_t highest = TrumpAt(s, t - 1);
  if (strong && t == 2 && CountHigherOutstanding(s, highest) >= 2) {
    if (pos == 4 && take()) return true;
    if (pos == 3) {
      if (IsPartnerStillToPlay()) {
        const std::int32_t suit = image.gameKind.trumpSuit;
        const bool fat = suit >= kKaro && suit <= kKreuz &&
                         (HoldsTrump(s, CardOf(suit, kRankAce)) || HoldsTrump(s, CardOf(suit, kRankTen)));
        // The remainder gives the place within a block of five strengths, so strengths 6 and 11
        // both yield 0 and 8 yields 2. Codes 0 and 1 hold back while an As or Ten of the trump
        // suit is in hand and at most three trumps have been played; the others try to take.
        const int riskCode = (image.seats[s].row[kRowStrength] - 1) % 5;
        if (riskCode <= 1 && fat && CountPlayedTrumps() <= 3) {
          if (lowest()) return true;
        } else if (take()) {
          return true;
        }
      } else if (CardPoints(highest) < 10 && take()) {
        return true;
      }
    }
  }
  if (HasSureCardAbove(kTrumpClass, w)) {
    if (FollowStrategyGuarded(s, w, true)) return true;
  } else if (AreOpponentsBehind() || (partnerStrong && strong && pos >= 3 && points > 4)) {
    if (take()) return true;
  } else {
    const std::int16_t outer = trialMode;
    BeginTrial();
    const bool noted = FollowStrategy(s, w);
    const std::int16_t card = image.play.trickCards[s];
    const std::int16_t place = trialPlace;
    const std::int16_t reason = trialReason;
    EndTrial(s);
    trialMode = outer;
    if (noted) {
      // When the trial settles on a card of 10 or more points and more than two trumps are held,
      // that card itself is passed as the one to beat. A stronger trump may then take the trick in
      // its place; if none is played, the noted card is committed.
      if (CardPoints(card) >= 10 && t > 2 && CanSeatToMoveBeat(card) && TrumpTrickPlain(s, card)) return true;
      ApplyPlay(s, place, reason);
      return true;
    }
  }
  return lowest();
}
