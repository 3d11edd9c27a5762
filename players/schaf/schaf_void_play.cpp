// Playing without the led class: whether to trump or to discard, by the seat's position, who wins the
// trick, the points in it and the trumps still in play; the ruff decision, the discard step, and the
// end-phase form of the calling game.
#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;

// Helpers are tried in a fixed order and the first one that reports success ends the search, so
// reordering the || chains changes the play. The seat's position splits the work first: position 4
// has its own block, then positions 2 and 3 pass a contest test before the code divides by whether
// the partner is winning. It returns false at once if the mover is no valid seat.
bool SchafEngineLevel4::PlayWithoutLedClass(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t pos = PositionInTrick(s);
  const int t = Trumps(s);
  const bool strong = IsSeatStrongerThan5(s);
  const bool veryStrong = IsMoverStrengthAbove15();
  const bool partnerWins = IsPartnerWinningTrick();
  const bool partnerStrong = IsPartnerTrumpStrong();
  const bool take = positionAnalysis.takeFlag != 0;
  const bool follow = positionAnalysis.followFlag != 0;
  const bool canBeat = CanSeatToMoveBeat(w);
  const int points = TrickPoints(false);
  const std::int16_t lowestTrumpOfKind = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
  const std::int16_t trumpAce = CardOfTrumpSuit(kCalledRankAce);
  const std::int16_t trumpTen = CardOfTrumpSuit(7);
  // Some helper results are ignored further down, so the slot on the table is what tells whether a
  // card was played. Inside a trial the slot does not count, because the card there is only
  // provisional.
  auto played = [&]() { return image.play.trickCards[s] != kNoCard && trialMode == 0; };
  std::int16_t flags = 0;

  // Does nothing more once a real card lies on the table, so it can be called after any helper
  // whether that helper played or not. Otherwise it follows the general card choice and then the
  // discard step.
  auto lastStep = [&]() {
    if (played()) return true;
    return ChooseFollowCard(s, w) || DiscardWithoutLedClass(w);
  };

  // Nobody plays after position 4, so the present winner and the points in the trick are final
  // apart from this card. That is why this block asks nothing about opponents still to play.
  if (pos == 4) {
    if (t > 0 && !partnerWins) {
      if (!canBeat) {
        if (HasTrumpsForAllTricks() || ChoosePlainCard(s, true) || TryTakeTrick(s, w)) return lastStep();
        DiscardTenOrAce(s);
        return lastStep();
      }
      if (IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(s, w, flags)) return lastStep();
      // With the teams not given, the trump ace is tried before the ten. Each counts only if it is
      // held and the winning card neither beats nor equals it; TrumpTrickPlain is then given the
      // winning card, not the ace or ten that passed the test.
      if (!AreTeamsGiven()) {
        for (std::int16_t fat : {trumpAce, trumpTen})
          if (HoldsTrump(s, fat) && !BeatsOrEquals(w, fat) && TrumpTrickPlain(s, w)) return lastStep();
      }
      // Up to 5 points without a strong partner is a cheap trick, so the ways of winning it
      // compete with throwing a plain card. From 6 points, or with a strong partner, trumping
      // comes first.
      if (!partnerStrong && points < 6) {
        if (TrumpFollowRule(s, w)) return true;
        const std::int16_t called = CalledSuit();
        // CalledSuit gives -1 when there is none, and the && keeps that value out of HeldOfRank.
        // Holding the ace or ten of the called suit blocks the plain discard in the next step.
        const bool calledFull = called != -1 && (strategy::HeldOfRank(*this, s, strategy::kMaskAce, called) != 0 ||
                                                 strategy::HeldOfRank(*this, s, strategy::kMaskTen, called) != 0);
        // Three or more trumps and an empty trick: a strong seat lets the opponents have it rather
        // than spend a trump.
        if (strong && points == 0 && t > 2 && !calledFull && ChoosePlainCard(s, true)) return true;
        if (TakeWithTrumpOverSmallTrumps(s, w)) return true;
        // The result of ChooseFollowCard is dropped on purpose, since lastStep looks at the table
        // and goes on only if nothing was played.
        if (HasTrumpsForAllTricks()) {
          ChooseFollowCard(s, w);
          return lastStep();
        }
        if (ChoosePlainCard(s, true) || TryTakeTrick(s, w)) return lastStep();
      } else if (TrumpTrickPlain(s, w) || ChoosePlainCard(s, true)) {
        return lastStep();
      }
    } else if (t > 0) {
      // The partner already has the trick. A seat that can trump every remaining trick puts in a
      // valuable trump, any other seat looks for points to add, starting with what reaches the
      // next target.
      if (HasTrumpsForAllTricks()) {
        if (PlayTopValueTrump(s, true)) return true;
      } else {
        if (DiscardPointsToReachTarget(s) || DiscardTenOrAce(s)) return lastStep();
        if (SmearAceInLastPosition(s, w) || DiscardSingletons(s)) return true;
        if (DiscardForPartner(s)) return lastStep();
        if (strong && (DiscardCardOfRank(s, kRankTen, true) || PlayMostPointsOfSuit(s))) return true;
        if (ChoosePlainCard(s, true) || TryTakeTrick(s, w)) return lastStep();
      }
    } else {
      if (!partnerWins) {
        DiscardWithoutLedClass(w);
        return lastStep();
      }
      if (DiscardPointsToReachTarget(s) || DiscardTenOrAce(s) || DiscardForPartner(s) || ChoosePlainCard(s, true))
        return lastStep();
    }
    // Reached only when the chains above ended without a success, so this is the last attempt
    // before the general fallback.
    if (!played()) PlayLowestPlainCard(s);
    return lastStep();
  }

  // Positions 2 and 3: is there a trump contest the seat should enter?
  std::int16_t holders = 0;
  bool someOpponent = false;
  const bool everyOpponent = CountPossibleHolders(holders, someOpponent, kTrumpClass);
  // From here holders serves only as a zero or nonzero mark. Unless every opponent may hold trumps
  // and the teams are known, it is set to 4, which leaves the decision to someOpponent and
  // strongContest.
  if (!everyOpponent || !AreTeamsKnown()) holders = 4;
  const bool safe = IsTrickSafeForPartner();
  // A strong seat enters a contest only when the partner is not winning and the take flag is
  // clear. A very strong one also enters when the partner is winning, the follow flag is set and
  // the trick is not yet secure for the partner.
  const bool strongContest = (veryStrong && t > 0 && ((!partnerWins && !take) || (partnerWins && follow && !safe))) ||
                             (strong && t > 0 && !partnerWins && !take);
  if (!(holders > 0 && (someOpponent || strongContest))) {
    DiscardWithoutLedClass(w);
    return lastStep();
  }

  // This block always returns, so wherever the partner is not winning further down, the take flag
  // is known to be clear.
  if (!partnerWins && take) {
    if (DiscardPointsToReachTarget(s)) return true;
    if (canBeat) {
      if (TrumpFollowRule(s, w)) return true;
      if (!follow && IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(s, w, flags)) return true;
    }
    if (!(PlayLastTrump(s, w) || ChooseDiscard(s) || TakeWithTrumpAceOrTen(s, w) || ChoosePlainCard(s, true)))
      DiscardTenOrAce(s);
    return lastStep();
  }

  const std::int16_t c = CardClass(w);
  const int tl = CountTricksLeft();
  if (!partnerWins) {
    const int out = CountOutstandingOfClass(kTrumpClass);
    // The bonus for a caller leading the called suit counts like points in the trick. All
    // thresholds below use this sum, while DecideRuff receives it as its trickValue.
    const std::int16_t value = static_cast<std::int16_t>(points + CallerLeadsCalledSuit(s));
    const int incentive = TrumpTakeIncentive(s, true);
    // The bar rises with the position: 7 in position 2 and 8 in position 3. A hand of nearly all
    // trumps passes without it, for example 6 tricks left with 5 trumps, since 6 - 5 is below 2.
    if (value >= pos + 5 || incentive > 6 || (tl > 3 && tl - t < 2)) {
      if (strong) {
        const std::int16_t partner = positionAnalysis.partners[0];
        // With one card of the winning class still out, more than one trump out and a partner who
        // may hold a trump, the strong seat in position 2 leaves the trick to that partner. IsSeat
        // must come before MayHoldClass because the partner entry may name no seat.
        if (pos == 2 && CountOutstandingOfClass(c) == 1 && out > 1 && IsSeat(partner) &&
            MayHoldClass(partner, kTrumpClass) && ChoosePlainCard(s, true))
          return true;
        if (pos == 3 && incentive + value > 13) {
          const std::int16_t called = CalledSuit();
          // In position 3 the next seat is the last one. If that is the first seat of the first
          // team and the called suit has not been led before, the trick is taken with a valuable
          // trump or, failing that, the lowest one.
          if (c == called && NextSeat(s) == image.play.firstTeam[0] && !HasSuitBeenLed(called) &&
              (TakeTrickWithFatTrump(s, w) || PlayLowestOfClass(s, kTrumpClass)))
            return true;
          if (PlayHighTrumpKeepingTen(s, w) || PlayMiddleTrump(s, w) ||
              TakeWithJointSureTrumps(s, kTrumpClass, IsTrump(w) ? w : lowestTrumpOfKind))
            return true;
        }
      }
      if (DecideRuff(w, t > 0, value, pos)) return true;
    }
    // The division drops the remainder, so 8 trumps outstanding ask for 2 in hand, and 2
    // outstanding ask for none.
    const bool keen = strong && c == kTrumpClass && AreTeamsGiven() && TrumpGrade(w) != 3 && t >= out / 3;
    if (value >= pos + 7 || keen) {
      if (IsTrump(w)) {
        if (canBeat && TrumpTrickPlain(s, w)) return true;
      } else if (IsOpponentStillToPlay() && !RateClassRisk(c)) {
        if (t > 0) {
          // The two tests together give the same bar of 12 in both positions: position 2 alone
          // would ask for 6, but the value must also exceed 11. The cases below need less and so
          // must follow this one.
          if (value >= (pos - 1) * 6 && value > 11 &&
              (TakeWithSureCard(s, kTrumpClass, lowestTrumpOfKind) || PlayHighTrumpKeepingTen(s, w)))
            return true;
          if (value > 6 && (PlayMiddleTrump(s, w) || (partnerStrong && PlayHighTrumpKeepingTen(s, w)))) return true;
          if (AreTeamsKnown() && PlaySmallTrump(s, true)) return true;
          if (value > 9 && PlayHighTrumpKeepingTen(s, w)) return true;
          if (strong && IsTrumpLeadWorthwhile(true, kTrumpClass) && FollowStrategyGuarded(s, w, true)) return true;
        }
        if (ChoosePlainCard(s, true)) return true;
      } else if (!IsOpponentStillToPlay() && t > 0 && PlayTopValueTrump(s, true)) {
        return true;
      }
      if (ChooseFollowCard(s, w)) return true;
    }
    if (partnerStrong || HoldsOnlyFullPlainCards(s)) {
      const std::int16_t m = IsTrump(w) ? w : lowestTrumpOfKind;
      // A plain winning card is replaced by the lowest trump as the card to beat. With 5 to 7
      // tricks left the hand may lack one trump, with 8 left two, because tl / 8 + 1 goes from 1
      // to 2.
      if (tl < 5) {
        if (TakeWithJointSureTrumps(s, kTrumpClass, m)) return true;
      } else if (tl - t <= tl / 8 + 1 && TrumpTrickPlain(s, m)) {
        return true;
      }
    } else {
      if (IsPartnerStillToPlay() && TrumpFollowRule(s, w)) return true;
      if (PlayLowTrumpIfNoTeamInfo(s, true) || SmearForTrumpLead(s, w)) return true;
    }
    if (strong && ChoosePlainCard(s, true)) return true;
    // A trial run shows which plain card would go without committing to it. The caller may itself
    // be inside a trial, so its mode is saved here and put back afterwards, and the card, place
    // and reason are copied before EndTrial closes the run.
    const std::int16_t outer = trialMode;
    BeginTrial();
    const bool noted = PlayLowestPlainCard(s);
    const std::int16_t card = image.play.trickCards[s];
    const std::int16_t place = trialPlace;
    const std::int16_t reason = trialReason;
    EndTrial(s);
    trialMode = outer;
    if (noted) {
      // Losing a ten or an ace, or baring a guarded ten, is reason to try the ruff after all. If
      // that yields nothing, the noted card is played with the place and reason from the trial.
      if ((CardPoints(card) >= 10 || HoldsGuardedTen(s, card)) && DecideRuff(w, t > 0, value, pos)) return true;
      ApplyPlay(s, place, reason);
      return true;
    }
    return lastStep();
  }

  // The partner wins the trick.
  if (!follow || (IsTrump(w) && safe)) {
    if (DiscardPointsToReachTarget(s)) return lastStep();
    // Points go to the partner when a trump wins a secure trick, when the winning class is rated
    // risky, or when a strong seat has no opponent behind it. Otherwise the seat weighs a trump of
    // its own.
    if ((safe && IsTrump(w)) || RateClassRisk(c) || (strong && !IsOpponentStillToPlay())) {
      if (GiveFullCardToPartner(s) || (strong && PlaySingleAceEarly(s, false)) || ChooseDiscard(s) ||
          DiscardTenOrAce(s))
        return true;
      if (IsSpecialCardAtRisk(flags) && LeadSpecialPointCard(s, flags)) return true;
    } else if (t > 0) {
      if (strong) {
        if (points > 6 && (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true))) return true;
        if (pos == 2 && (points > 4 || t > 2) &&
            (LeadMiddleTrump(s, true, true) || TakeTrickWithTrumpLate(s, TrumpAt(s, 0))))
          return true;
        if (ChoosePlainCard(s, true)) return true;
        if (safe && PlayLowestOfClass(s, kTrumpClass)) return true;
      } else {
        if (pos == 2 && points > 5 && (LeadMiddleTrump(s, true, true) || TakeTrickWithTrumpLate(s, TrumpAt(s, 0))))
          return true;
        // A seat that is not strong needs 6 points in position 2 but 8 in position 3 before it
        // puts a trump on the partner's trick.
        if (pos == 3 && points > 7 && (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true)))
          return true;
      }
    }
    if (!ChoosePlainCard(s, false) && safe && t > 0) PlayTopValueTrump(s, true);
    return lastStep();
  }
  // The follow flag is set here, and either the partner's card is plain or the trick is not
  // secure, so the partner may still lose it. Without trumps only the general fallback is left.
  if (t > 0) {
    std::int16_t special = 0;
    if (TrickSpecialValue(special) && special != 0) {
      if (IsTrickContested(s, w)) {
        if ((RateClassRisk(kTrumpClass) && TakeWithSureCard(s, kTrumpClass, w)) || TakeTrickSensibly(s, w) ||
            ChooseFollowCard(s, w))
          return true;
      } else if (TakeTrickSensibly(s, w)) {
        return true;
      }
    } else {
      if (!IsTrump(w) && !RateClassRisk(kTrumpClass) && PlayTopValueTrump(s, true)) return true;
      // As with the opponents' tricks, both positions end up with a bar of 12, since the 5 or 10
      // from the product is below it.
      if (points >= (pos - 1) * 5 && points > 11 && RateClassRisk(kTrumpClass) &&
          TakeWithSureCard(s, kTrumpClass, lowestTrumpOfKind))
        return true;
      // A partner's trump of grade 3 never reaches the points test in the else branch, even when
      // two or more higher cards are out. Other winning cards need 8 points in position 2 and 9 in
      // position 3.
      if (IsTrump(w) && TrumpGrade(w) == 3) {
        if (CountHigherOutstanding(s, w) <= 1 && DiscardTenOrAce(s)) return true;
      } else if (points >= pos + 6 && ChooseFollowCard(s, w)) {
        return true;
      }
      if (!IsTrump(w)) {
        const std::int16_t led = CardClass(LedCard());
        // The trump ace serves as a yardstick: passing it to TrumpTrickPlain in place of the
        // winning card asks for a trump that also holds against that ace. Kinds in which this ace
        // is no trump drop out through the first test.
        const bool beatsAce = IsTrump(trumpAce) && CanSeatToMoveBeat(trumpAce);
        if (pos == 2 && !RateClassRisk(led) && RateClassRisk(kTrumpClass)) {
          if (LeadMiddleTrump(s, true, true)) return true;
          if (!AreTeamsGiven() && beatsAce) {
            if (strong && points == 0 && t == 1 && !partnerStrong && ChoosePlainCard(s, true)) return true;
            if (TrumpTrickPlain(s, trumpAce)) return true;
          }
        } else if (pos == 3 && TrumpTakeIncentive(s, true) >= 8 && !AreTeamsGiven() && beatsAce &&
                   TrumpTrickPlain(s, trumpAce)) {
          return true;
        }
      }
      if (strong && CountOutstandingOfClass(kTrumpClass) <= 1 && CountLosingCards(s) == 0 && t > 1 &&
          PlayLowestOfClass(s, kTrumpClass))
        return true;
      if (!(RuffRiskySuit(s, w) || ChoosePlainCard(s, true))) DiscardTenOrAce(s);
    }
  }
  return lastStep();
}

// True means that a card was chosen, not that the trick was trumped, since a plain card can also
// come out of the middle branch. On false the callers carry on with their own next step.
bool SchafEngineLevel4::DecideRuff(std::int16_t winningCard, bool holdsTrumps, std::int16_t trickValue,
                                   std::int16_t position) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  if (!holdsTrumps || Trumps(s) == 0) return false;
  const int t = Trumps(s);
  // Against a trump there are only two outcomes, overtrumping or false; everything below deals
  // with a plain winning card.
  if (IsTrump(w)) return CanSeatToMoveBeat(w) && TrumpTrickPlain(s, w);
  const bool strong = IsSeatStrongerThan5(s);
  if (IsOpponentStillToPlay()) {
    if (positionAnalysis.followFlag == 0 || RateClassRisk(CardClass(w))) {
      if (PlayTopValueTrump(s, true)) return true;
    } else {
      const std::int16_t only = TrumpAt(s, 0);
      const std::int32_t suit = image.gameKind.trumpSuit;
      // A strong seat whose single trump is the ace or ten of the trump suit keeps it, and false
      // hands the choice back to the caller.
      if (strong && t == 1 && SuitOf(only) == suit && (RankOf(only) == kRankAce || RankOf(only) == kRankTen))
        return false;
      const std::int16_t lowestTrumpOfKind = LowestTrumpOfKind(suit, image.gameKind.flags);
      const int v = trickValue;
      // The bar is 16 in both positions, because position 2 would ask for 8 but the value must
      // exceed 15.
      if (v >= (position - 1) * 8 && v > 15 &&
          (TakeWithSureCard(s, kTrumpClass, lowestTrumpOfKind) || PlayHighTrumpKeepingTen(s, w)))
        return true;
      if (v > 7 && (PlayMiddleTrump(s, w) || (IsPartnerTrumpStrong() && PlayHighTrumpKeepingTen(s, w)))) return true;
      const std::int16_t highest = TrumpAt(s, t - 1);
      // Trumps are indexed from the lowest up, so t - 1 is the highest. If that is a ten or ace,
      // the small trump is skipped and the middle trump replaces the top-value one below.
      const bool fat = strong && (RankOf(highest) == kRankTen || RankOf(highest) == kRankAce);
      if (!fat && AreTeamsKnown() && PlaySmallTrump(s, false)) return true;
      if (v > 10 && PlayHighTrumpKeepingTen(s, w)) return true;
      if (TrumpTakeIncentive(s, false) > 6 && (fat ? LeadMiddleTrump(s, true, true) : PlayTopValueTrump(s, true)))
        return true;
      const int tl = CountTricksLeft();
      // Catches hands with at most one card besides trumps, for example 5 tricks left and 4
      // trumps, where saving trumps gains little.
      if (tl > 2 && tl - t <= 1) {
        if (LeadMiddleTrump(s, true, true) || (fat && PlayHighGradeTrump(s, w, false)) ||
            PlayLowestOfClass(s, kTrumpClass))
          return true;
      }
      if (ChoosePlainCard(s, true)) return true;
    }
  } else if (PlayTopValueTrump(s, true)) {
    return true;
  }
  return ChooseFollowCard(s, w);
}

// Points are given away only in the cases picked out first; the rest share the ChoosePlainCard
// step. A partner's trick with the follow flag set in position 2 or 3 gets no points here, as it
// can still be lost.
bool SchafEngineLevel4::DiscardWithoutLedClass(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t pos = PositionInTrick(s);
  const bool partnerWins = IsPartnerWinningTrick();
  bool played = false;
  if (pos == 4) {
    if (partnerWins) {
      played = DiscardPointsToReachTarget(s);
      if (!played)
        played = image.play.trickNumber < LatePhaseTrick() ? GiveFullCardToPartner(s) || DiscardForPartner(s)
                                                            : DiscardCascade(s);
    }
  } else if (partnerWins) {
    if (positionAnalysis.followFlag == 0) {
      played = (IsSeatStrongerThan5(s) && !IsTrickSafeForPartner() && ChoosePlainCard(s, true)) ||
               DiscardPointsToReachTarget(s) || GiveFullCardToPartner(s) || DiscardForPartner(s);
    }
  } else if (positionAnalysis.takeFlag != 0) {
    played = DiscardPointsToReachTarget(s) || DiscardForPartner(s);
  }
  if (!played) played = ChoosePlainCard(s, true) || DiscardTenOrAce(s);
  (void)winningCard;
  // A card on the table counts even if the helpers reported no success; only an empty slot leads
  // to the last resort.
  if (played || image.play.trickCards[s] != kNoCard) return true;
  return PlayLowestOfHighestClass(s);
}

// Runs the end-phase rules first and passes to PlayWithoutLedClass whenever none of them settles
// the card, so a rule that fails here costs nothing.
bool SchafEngineLevel4::PlayWithoutLedClassEnd(std::int16_t winningCard) {
  const std::int16_t s = Mover();
  const std::int16_t w = winningCard;
  const int tl = CountTricksLeft();
  const int t = Trumps(s);
  if (IsSeatStrongerThan5(s)) {
    if (tl == 2 && DecideTrumpPlay(s, w, false)) return true;
    if (tl > 2 && DecideThreeTrumpPlay(s, w, false)) return true;
  }
  const int points = TrickPoints(false);
  if (!IsPartnerWinningTrick()) {
    const std::int16_t lowT = TrumpAt(s, 0);
    // Applies in the last position to a hand that mixes trumps with other cards, can win the
    // trick, and has a lowest trump with at least three higher ones still out.
    if (t > 0 && PositionInTrick(s) == 4 && t < tl && CanSeatToMoveBeat(w) && CountHigherOutstanding(s, lowT) >= 3) {
      if (BeatsOrEquals(w, lowT)) {
        if (PlayTopValueTrump(s, true) || ChooseFollowCard(s, w)) return true;
      } else if (HoldsSureTopCard(kTrumpClass) && CountOutstandingOfClass(kTrumpClass) > 1 && points < 6) {
        if (ChoosePlainCard(s, false) || PlayLowestPlainCard(s)) return true;
      } else if (points > 5 && ChooseFollowCard(s, w)) {
        return true;
      }
    }
  } else if (IsTrickSafeForPartner()) {
    if (IsSeatStrongerThan5(s)) {
      const int unplayed = CountOutstandingOfClass(kTrumpClass) + t;
      const std::int16_t pos = PositionInTrick(s);
      // The whole-number division tests whether unplayed + 1 reaches tl: with 4 tricks left, 3
      // unplayed trumps pass and 2 do not. It needs at least one trick left, as tl is the divisor.
      if ((unplayed + 1) / tl >= 1 && (pos == 2 || pos == 3) && !IsTrump(w) && RateClassRisk(kTrumpClass) &&
          !RateClassRisk(CardClass(w))) {
        if (points < 10) {
          if (ChoosePlainCard(s, false)) return true;
        } else if (points <= 16) {
          // From 10 to 16 points the middle trump is tried before the high one; from 17 the order
          // turns round.
          if (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true)) return true;
        } else if (DrawTrumpsWithHighTrump(s, false, true) || LeadMiddleTrump(s, true, true)) {
          return true;
        }
      }
      if (ChooseDiscard(s)) return true;
    } else if (ChooseDiscard(s)) {
      return true;
    }
  }
  return PlayWithoutLedClass(w);
}
