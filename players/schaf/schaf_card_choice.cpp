// The card choice of a computer seat: the phase of the game by the trick number, the dispatch by the
// seat's role and the group of the game kind, and the leads of the calling game and the Hochzeit.
#include "engine/strategy_support.h"
#include "frame/strings.h"
#include "players/schaf/schaf_engine.h"

using namespace move_reason;
using strategy::CardAt;

// --- The entry.

void SchafEngine::ChooseAndPlayCard(std::int16_t seat, bool& canClaim) {
  // Cleared before the seat check, so an invalid seat leaves with no claim. The claim answered
  // later does not stop the choice: a card is still chosen for the seat.
  canClaim = false;
  if (!IsSeat(seat)) return;
  AnalysePosition(seat);
  canClaim = CanClaimRemainingTricks(seat, false);
  const std::int16_t trick = image.play.trickNumber;
  // The choosers' results are dropped here. Whether a card went down is read from the seat's place
  // in the trick, and PlaceLegalCard steps in while that still holds kNoCard.
  if (trick > kLastOpeningTrick) {
    if (trick > LatePhaseTrick())
      ChooseEndCard(seat);
    else
      ChooseMiddleCard(seat);
    if (image.play.trickCards[seat] == kNoCard) PlaceLegalCard(seat);
    return;
  }
  // No rule table ships for Schafkopf: the rule strategy answers nothing, as it does everywhere.
  if (seat != image.trickLeader) ApplyRuleStrategy(seat);
  // The result of ApplyRuleStrategy is not tested, so this call relies on it having placed
  // nothing.
  ChooseOpeningCard(seat);
  if (image.play.trickCards[seat] == kNoCard) PlaceLegalCard(seat);
}

// Last resort after a chooser left the trick place empty. Each call counts in unplacedCards, even
// when the fallback then finds a card.
void SchafEngine::PlaceLegalCard(std::int16_t seat) {
  ++unplacedCards;
  // A true result alone is not enough: the card must also lie in the trick, otherwise the hand is
  // searched.
  if (PlayFallbackCard() && image.play.trickCards[seat] != kNoCard) return;
  const EngineSeatBlock& block = image.seats[seat];
  // Goes through all places of the hand, not just the number of cards left, and IsCard skips the
  // empty ones. The first legal card that really lands in the trick ends the search.
  for (std::int16_t place = 0; place < MaxHandSize(); ++place) {
    const std::int16_t card = block.hand[place];
    if (IsCard(card) && IsLegalCard(seat, card) == kCardLegal) {
      ApplyPlay(seat, place, kLowestCard);
      if (image.play.trickCards[seat] != kNoCard) return;
    }
  }
}

// Sorts the game kind into the letter DispatchFixedParties branches on. The all-passed flag is
// tested first, on the unmasked flags, so it wins over whatever kind is set beside it. A
// partnership kind gives 0.
char SchafEngine::SoloGroup() const {
  if ((image.gameKind.flags & kKindAllPassed) != 0) return 'R';
  switch (MaskedKind()) {
    case kKindPureSuitSolo:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo:
    case kKindDameBubeKoenigSolo:
    case kKindSie:
      return 'A';
    case kKindBubenSolo:
    case kKindDamenSolo:
    case kKindKoenigSolo:
      return 'B';
    case kKindBetteln:
      return 'T';
    default:
      return 0;
  }
}

// 'R' is settled before the role is asked, as every seat plays it alike. The phase matters only to
// the soloist of groups 'A' and 'B', where the end has its own method; opening and middle play the
// same.
bool SchafEngine::DispatchFixedParties(std::int16_t seat, int phase) {
  const char group = SoloGroup();
  if (group == 'R') return PlayRamschCard();
  if (IsDeclarerSeat(seat)) {
    if (group == 'A' || group == 'B') return phase == kEndPhase ? PlayAsSoloistEnd() : PlayAsSoloist();
    if (group == 'T') return PlayBettelnAsDeclarer();
  } else {
    if (group == 'A' || group == 'B') return PlayAgainstSolo();
    if (group == 'T') return PlayBettelnAsDefender();
  }
  // Only group 0 gets here, since the other letters return for both roles. No card is placed, so
  // ChooseAndPlayCard goes on to PlaceLegalCard.
  PlayBeep();
  return false;
}

// Splits the games by whether the parties are fixed from the start. The class name in the call is
// needed: without it the method would call itself. The middle and end choosers below work the same
// way.
bool SchafEngine::ChooseOpeningCard(std::int16_t seat) {
  if (!AreTeamsGiven()) return SchafEngineLevel4::ChooseOpeningCard(seat);
  return DispatchFixedParties(seat, kOpeningPhase);
}

bool SchafEngine::ChooseMiddleCard(std::int16_t seat) {
  if (!AreTeamsGiven()) return SchafEngineLevel4::ChooseMiddleCard(seat);
  return DispatchFixedParties(seat, kMiddlePhase);
}

bool SchafEngine::ChooseEndCard(std::int16_t seat) {
  if (!AreTeamsGiven()) return SchafEngineLevel4::ChooseEndCard(seat);
  return DispatchFixedParties(seat, kEndPhase);
}

// --- The partnership games.

bool SchafEngineLevel4::ChooseOpeningCard(std::int16_t seat) {
  // Tested before the question of who leads, because PlayBeforeHochzeitPartner handles both
  // leading and following. The middle and end choosers have no such test.
  if (MaskedKind() == kKindHochzeit && image.play.hochzeitSettledTrick == 0) return PlayBeforeHochzeitPartner(seat);
  if (seat == image.trickLeader) return LeadInPartnershipGame();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowOpening(LedCard(), w) : PlayWithoutLedClass(w);
}

bool SchafEngineLevel4::ChooseMiddleCard(std::int16_t seat) {
  if (seat == image.trickLeader) return LeadInPartnershipGame();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowMiddle(LedCard(), w) : PlayWithoutLedClass(w);
}

bool SchafEngineLevel4::ChooseEndCard(std::int16_t seat) {
  if (seat == image.trickLeader) return LeadInPartnershipGameEnd();
  const std::int16_t w = WinningCardOfTrick();
  return CanFollowLedClass(seat) ? FollowEnd(LedCard(), w) : PlayWithoutLedClassEnd(w);
}

// A ladder of attempts in order of preference: a helper returning true has made the lead, and the
// first success ends the search. Moving a line therefore changes which card is led. Trump leads
// come first, then one of two ladders by party and announcements, then the last resorts both
// share.
bool SchafEngineLevel4::LeadInPartnershipGame() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool strong = IsSeatStrongerThan5(s);
  const int t = Trumps(s);
  const int trumpsOut = CountOutstandingOfClass(kTrumpClass);
  if (PlayTrumpLead(s)) return true;
  // Filled by TryPartnershipTrumpLead and read further down even when it led nothing. For a seat
  // that is not strong the call is skipped, and they stay 0 and false.
  std::int16_t judgedOut = 0;
  bool partnerStrong = false;
  if (strong && TryPartnershipTrumpLead(s, judgedOut, partnerStrong)) return true;
  if (LeadLowSingleton(s) || PlayPartnerCard(s)) return true;
  // A single trump is led by a strong seat only with 6 or more trumps outstanding, by another seat
  // with 2 or more.
  if (t == 1 && trumpsOut > (strong ? 5 : 1) && PlayLastSureTrump(s)) return true;

  const std::int16_t called = CalledSuit();
  const std::int16_t partner = positionAnalysis.partners[0];
  if (PartnershipMode() == 2 && image.announcements.count == 0 && image.seats[s].row[kRowOwnParty] != 0) {
    // The caller's side of a calling game, before any doubling.
    if (PlayLowTrumpIfNoTeamInfo(s, false)) return true;
    if (IsDeclarerSeat(s) && !AreTeamsKnown() && DrawTrumpsWithHighTrump(s, false, true)) return true;
    if (t <= 3) {
      if (strong) {
        if (partnerStrong) {
          if (LeadMiddleTrump(s, false, true)) return true;
        } else {
          if (t < 2 && LeadSuitWithAceOut(s)) return true;
          // With the partner playing last, plain cards are tried before the few-trump leads.
          if (IsSeat(partner) && PositionInTrick(partner) == 4 &&
              (PlaySafestPlainCard(s, false) || LeadCalledSuitAsCaller(s) || PlaySureCard(s, false) || LeadLowCard()))
            return true;
          if (LeadWithFewTrumps(s, judgedOut, partnerStrong)) return true;
        }
        // Two trumps, one of them a sure winner: the declarer, or a seat that knows the parties,
        // leads the higher one. Otherwise the called suit is led, its highest card from one to
        // three cards, its lowest from four on.
        if (t == 2 && CountSureWinners(s, kTrumpClass) == 1) {
          if (AreTeamsKnown() || IsDeclarerSeat(s)) {
            if (PlayHighestOfClass(s, kTrumpClass)) return true;
          } else if (called != -1 && ClassCount(s, called) > 0) {
            if (ClassCount(s, called) < 4 ? PlayHighestOfClass(s, called) : PlayLowestOfClass(s, called)) return true;
          }
        }
      } else if (LeadMiddleTrump(s, false, true)) {
        return true;
      }
    }
    if (PlaySmallTrump(s, false) || PlaySingleAceEarly(s, false)) return true;
    if (trumpsOut == 0 && LeadCalledSuitAsCaller(s)) return true;
    // The lead is first tried out: card, place and reason are copied before EndTrial, and only
    // ApplyPlay below makes the play. Restoring the outer mode keeps a trial begun by a caller in
    // force.
    const std::int16_t outer = trialMode;
    BeginTrial();
    const bool noted = PlaySafestPlainCard(s, false) || LeadCalledSuitAsCaller(s) || PlaySureCard(s, false) ||
                       (t > 0 ? LeadLowCard() : PlaySureCard(s, true) || LeadLowCard());
    const std::int16_t card = image.play.trickCards[s];
    const std::int16_t place = trialPlace;
    const std::int16_t reason = trialReason;
    EndTrial(s);
    trialMode = outer;
    if (noted) {
      // The caller does not lead its called suit before it has come round: the lowest card of its highest
      // class goes instead.
      if (CardClass(card) == called && IsDeclarerSeat(s) && !HasSuitBeenLed(called))
        return PlayLowestOfHighestClass(s);
      ApplyPlay(s, place, reason);
      return true;
    }
  } else {
    // Taken by the seats off the caller's side, but also by both sides once anything has been
    // announced or the partnership mode is not 2.
    if (PlaySingleAceEarly(s, false) || PlaySafestPlainCard(s, false) || PlayLastSureTrump(s) ||
        LeadCalledSuitAsCaller(s))
      return true;
    if (strong) {
      const std::int16_t last = PreviousSeat(image.trickLeader);
      const bool partnerLast = IsSeat(partner) && PositionInTrick(partner) == 4;
      // A partner in third place counts like one in last place only if the seat behind it can no
      // longer hold a trump.
      const bool partnerThird = IsSeat(partner) && PositionInTrick(partner) == 3 && !MayHoldClass(last, kTrumpClass);
      if (partnerLast || partnerThird) {
        if (PlaySureCard(s, false)) return true;
      } else if (trumpsOut <= 2 && LeadSureTopCard(s, true, true)) {
        return true;
      }
    } else if (PlaySureCard(s, false)) {
      return true;
    }
    if (PlayLowTrumpIfNoTeamInfo(s, false)) return true;
    if (t <= 3) {
      if (!partnerStrong && LeadAsDefender(s)) return true;
      if ((!strong || CountLosingCards(s) <= 1) && LeadMiddleTrump(s, false, true)) return true;
    }
    if (LeadLowCard()) return true;
  }

  // Last resort: the lowest plain card, unless it is full and a low trump can go instead.
  const std::int16_t outer = trialMode;
  BeginTrial();
  const bool noted = PlayLowestPlainCard(s);
  const std::int16_t card = image.play.trickCards[s];
  const std::int16_t place = trialPlace;
  const std::int16_t reason = trialReason;
  EndTrial(s);
  trialMode = outer;
  if (noted) {
    // A card of 10 points or more is given up only if nothing else works. The low trump is tried
    // with at least two trumps, or with a single one up to the late phase; then a sure card; after
    // that the full card goes after all.
    if (CardPoints(card) >= 10) {
      if ((t > 1 || image.play.trickNumber <= LatePhaseTrick()) && PlayLowestOfClass(s, kTrumpClass)) return true;
      if (PlaySureCard(s, true)) return true;
    }
    ApplyPlay(s, place, reason);
    return true;
  }
  if (PlaySureCard(s, true) || DrawTrumpsWithHighTrump(s, true, true) || PlayLastTrumps(s)) return true;
  BeginTrial();
  const bool lowTrump = PlayLowestOfClass(s, kTrumpClass);
  const std::int16_t trump = image.play.trickCards[s];
  const std::int16_t trumpPlace = trialPlace;
  const std::int16_t trumpReason = trialReason;
  EndTrial(s);
  trialMode = outer;
  if (!lowTrump) return false;
  // The lowest trump is itself a full card: with another trump in hand, a cheaper or higher lead
  // is tried before it.
  if (CardPoints(trump) >= 10 && t > 1 &&
      (LeadMiddleTrump(s, false, true) ||
       PlayHighTrumpKeepingTen(s, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags))))
    return true;
  ApplyPlay(s, trumpPlace, trumpReason);
  return true;
}

// Looks for a trump lead and reports its view of the trumps to the caller, whether or not it
// leads. The first part branches on the partner's strength and the number of own trumps; if that
// leads nothing, the closing tests look only at how few trumps are still out.
bool SchafEngineLevel4::TryPartnershipTrumpLead(std::int16_t seat, std::int16_t& trumpsOut, bool& partnerStrong) {
  const std::int16_t s = seat;
  const int t = Trumps(s);
  const int outBefore = CountOutstandingOfClass(kTrumpClass);
  const bool lowered = !RateClassRisk(kTrumpClass);
  // When RateClassRisk answers false the outstanding trumps count as none. With 5 still out,
  // trumpsOut becomes 0 while outBefore stays 5, so 0 here does not prove that all trumps are
  // gone.
  trumpsOut = static_cast<std::int16_t>(lowered ? 0 : outBefore);
  const int o = trumpsOut;
  const int losers = CountLosingCards(s);
  partnerStrong = IsPartnerTrumpStrong();
  if (t == 0) {
    partnerStrong = false;
    return false;
  }
  const bool veryStrong = IsMoverStrengthAbove15();
  const int trick = image.play.trickNumber;
  const std::int16_t highest = TrumpAt(s, t - 1);
  auto lowest = [&]() { return PlayLowestOfClass(s, kTrumpClass); };
  auto highestTrump = [&]() { return PlayHighestOfClass(s, kTrumpClass); };
  const int buben = image.seats[s].row[kRowRankCounts + 3];
  const int aces = image.seats[s].row[kRowRankCounts + 0];
  const std::int16_t partner = positionAnalysis.partners[0];
  // True only if both opponents may still hold trumps; one alone is not enough.
  auto opponentsMayHold = [&]() {
    int may = 0;
    for (int i = 0; i < 2; ++i) {
      const std::int16_t x = positionAnalysis.opponents[i];
      may += IsSeat(x) && MayHoldClass(x, kTrumpClass) ? 1 : 0;
    }
    return may == 2;
  };

  if (!partnerStrong && t > 2) {
    // With four trumps and fewer than two Buben, at most 3 may be outstanding; with two Buben, 4
    // are still acceptable.
    const bool ready = buben < 2 ? o < t : o <= t;
    if (ready) {
      if (o == 1 && lowest()) return true;
      const std::int16_t k = CountHigherOutstanding(s, highest);
      // Equal counts for the two highest trumps mean that no outstanding trump ranks between them.
      if (veryStrong && t > 3 && buben >= 1 && o == 2 && CountHigherOutstanding(s, TrumpAt(s, t - 2)) == k &&
          highestTrump())
        return true;
      if (t > 3 && lowest()) return true;
      if (k <= 1) {
        if (o == 2 && k == 1) {
          // Walks down from the second-highest trump and stops above the lowest: with three trumps
          // only index 1 is looked at. The first card with exactly one higher trump outstanding
          // decides, and it is led only if it is worth less than 10 points.
          for (int step = 0, offset = t - 2; step < t - 2 && offset >= 0; ++step, --offset) {
            const std::int16_t card = TrumpAt(s, offset);
            if (CountHigherOutstanding(s, card) != 1) continue;
            if (CardPoints(card) < 10 && PlayCard(s, card, kNamedCard)) return true;
            break;
          }
        }
        if (lowest()) return true;
      }
    }
    if (losers > 2 && s == image.declarerSeat && lowest()) return true;
    if (losers == 0 && trick > 5 && t == o && opponentsMayHold() && lowest()) return true;
  } else if (!partnerStrong) {
    if (IsSeat(partner) && PositionInTrick(partner) == 4) {
      if (LeadForPartnerToTrump(s)) return true;
      if (t == 2 && losers == 0 && o > 1 && !lowered && CountTricksLeft() == 3 && CountHigherOutstanding(s, highest) > 1 &&
          PlaySureCard(s, true))
        return true;
      if (veryStrong && image.seats[s].row[kRowOwnParty] != 0 && o > 6 && t == 1 && lowest()) return true;
    }
  } else if (o > 0) {
    if (veryStrong) {
      // Leaves the method at once, so the closing tests for few outstanding trumps are skipped
      // too.
      if (o <= 2 && aces <= 1) return false;
      if (o <= 2 && HoldsSureTopCard(kTrumpClass) && highestTrump()) return true;
    }
    const bool partnerMayHold = IsSeat(partner) && MayHoldClass(partner, kTrumpClass);
    bool lead;
    // With four trumps the seat leads up to 4 outstanding if the partner may hold some, else up to
    // 3. A very strong seat facing two opponents who may hold trumps goes up to 7 and 5, as the
    // halves are rounded down.
    if (partnerMayHold) {
      lead = o - 1 < t;
      if (trick <= 3 && t <= 4 && t == o) lead = lead && aces > 1;
      if (!lead && veryStrong && opponentsMayHold() && o / 2 < t) lead = true;
    } else {
      lead = o < t;
      if (!lead && veryStrong && opponentsMayHold() && o / 2 + 1 < t) lead = true;
    }
    const bool ownSide = IsDeclarerSeat(s) || (AreTeamsKnown() && image.seats[s].row[kRowOwnParty] != 0);
    // A lead refused by the counts is still made from a long trump holding, but only for the
    // declarer or a known member of its party.
    if (!lead && (t > 4 || (t == 4 && CountPlayedTrumps() >= 4))) lead = ownSide;
    if (lead) {
      if (t > 4 || o < 7) {
        const std::int16_t sure = CountSureWinners(s, kTrumpClass);
        if (sure >= 2 && highestTrump()) return true;
        if (sure == 1) {
          if (losers == 1 && ((o <= 2 && t > 2) || (t > 3 && CountPlayedTrumps() >= 4 && ownSide)) && highestTrump())
            return true;
          if (losers == 2 && partnerMayHold && t >= o && o > 2 && highestTrump()) return true;
        }
      }
      if (losers >= 2 && t == 2 && o > 2) return false;
      // Avoids leading a full trump. From Ten, Ace and a third trump the third goes; with only two
      // trumps the second goes even if it is the Ace.
      const std::int16_t low = TrumpAt(s, 0);
      if (RankOf(low) == kRankTen || RankOf(low) == kRankAce) {
        if (t == 1) return PlayNamedCard(s, low);
        const std::int16_t next = TrumpAt(s, 1);
        if (t > 2 && RankOf(next) == kRankAce) return PlayNamedCard(s, TrumpAt(s, 2));
        return PlayNamedCard(s, next);
      }
      return lowest();
    }
  }
  if (o == 0 && losers < 2) {
    if (t > 1 && lowest()) return true;
    // Uses the count before lowering: one trump is still out but was judged to be no risk.
    if (losers == 1 && outBefore == 1 && CountTricksLeft() == 2 && PlayPlaceWithReason(s, 0, kNamedCard)) return true;
    if (trick > 4 && HoldsSureTopCard(kTrumpClass) && lowest()) return true;
  } else if (o == 1) {
    if (t > 1 && losers < 2 && lowest()) return true;
  } else if (o == 2) {
    if (t > 1 && losers == 0 && HoldsSureTopCard(kTrumpClass) && highestTrump()) return true;
  }
  return false;
}

bool SchafEngineLevel4::LeadWithFewTrumps(std::int16_t seat, std::int16_t trumpsOut, bool partnerStrong) {
  if (partnerStrong) return false;
  const std::int16_t s = seat;
  const int t = Trumps(s);
  if (t == 3) return LeadMiddleTrump(s, false, true);
  if (t == 2) {
    // k1 belongs to the higher trump, k2 to the lower. With k1 = 1 and k2 = 2 an outstanding trump
    // lies between them, and the seat goes on to its plain cards; 1 and 1, or 2 and 3, stay with
    // the trump leads.
    const std::int16_t k1 = CountHigherOutstanding(s, TrumpAt(s, 1));
    const std::int16_t k2 = CountHigherOutstanding(s, TrumpAt(s, 0));
    if (k1 != 1 || k2 == 1) {
      if (!IsDeclarerSeat(s)) return k1 >= 2 && PlaySmallTrump(s, false);
      if (trumpsOut < 4) return LeadMiddleTrump(s, false, true) || PlaySmallTrump(s, false);
      bool opponentMayHold = false;
      for (int i = 0; i < 2; ++i) {
        const std::int16_t x = positionAnalysis.opponents[i];
        opponentMayHold = opponentMayHold || (IsSeat(x) && MayHoldClass(x, kTrumpClass));
      }
      // If an opponent may still hold trumps and four or more are judged out, the trumps are kept
      // and the plain leads below are tried.
      if (!opponentMayHold) return PlaySmallTrump(s, false) || LeadMiddleTrump(s, false, true);
    }
  }
  if (PlaySingleAceEarly(s, false)) return true;
  if (CountOutstandingOfClass(kTrumpClass) == 0 && LeadCalledSuitAsCaller(s)) return true;
  return PlaySafestPlainCard(s, false) || LeadCalledSuitAsCaller(s) || PlaySureCard(s, false) || PlaySureCard(s, true) ||
         LeadLowCard();
}

// Tries the leads that depend on the few tricks left and otherwise falls back on
// LeadInPartnershipGame, so a failed attempt here costs nothing.
bool SchafEngineLevel4::LeadInPartnershipGameEnd() {
  const std::int16_t s = Mover();
  const int tl = CountTricksLeft();
  const int t = Trumps(s);
  if (IsSeatStrongerThan5(s) && tl == 2 && DecideTrumpPlay(s, kNoCard, false)) return true;
  if (PlayTrumpLead(s)) return true;
  // Nothing but trumps left in hand (counted from the cards dealt).
  if (t == CardsPerHand() + 1 - image.play.trickNumber && PlayLastTrumps(s)) return true;
  if (tl == 2) {
    std::int16_t own = 0;
    std::int16_t partnerSure = 0;
    CountSureTrumps(s, positionAnalysis.partners[0], own, partnerSure);
    // The partner has a sure trump, so a low card is led and the own trump is kept for the last
    // trick.
    if (t > 0 && partnerSure >= 1 && (LeadLowCard() || PlayLowestPlainCard(s))) return true;
    if (t == 0 && IsSeatStrongerThan5(s) && partnerSure == 0 && PlaySureCard(s, true)) return true;
  } else if (tl == 3 && t == 1 && CountOutstandingOfClass(kTrumpClass) > 2) {
    if (PlaySureCard(s, false) || PlaySureCard(s, true)) return true;
  }
  return LeadInPartnershipGame();
}

// Covers leading, following and being void while the Hochzeit has no partner yet. The declarer and
// the other seats often choose opposite cards in the same position.
bool SchafEngineLevel4::PlayBeforeHochzeitPartner(std::int16_t seat) {
  const std::int16_t s = seat;
  const std::int16_t w = WinningCardOfTrick();
  const bool declarer = s == image.declarerSeat;
  if (s == image.trickLeader) {
    if (image.play.trickNumber >= 3 && (LeadLowCard() || PlayLowestPlainCard(s))) return true;
    if (IsSeatStrongerThan5(s) && !declarer && HoldsSureTopCard(kTrumpClass) && PlayHighestOfClass(s, kTrumpClass))
      return true;
    return PlaySingleAceEarly(s, false) || LeadInPartnershipGame();
  }
  if (!CanFollowLedClass(s)) return PlayWithoutLedClass(w);
  const std::int16_t c = CardClass(LedCard());
  if (c == kTrumpClass) {
    if (declarer)
      return PlayTopValueTrump(s, true) || PlayLowestOfClass(s, kTrumpClass) || PlaySingleAceEarly(s, false) ||
             PlayLowestPlainCard(s);
    if (IsSeatStrongerThan5(s) && HoldsSureTopCard(kTrumpClass) && !rules.SecondDolleBeats() && CanSeatToMoveBeat(w) &&
        PlayHighestOfClass(s, kTrumpClass))
      return true;
    return FollowTrumpAhead(w);
  }
  const bool canBeat = CanSeatToMoveBeat(w);
  // On a plain lead the declarer plays low when it could win and high when the trick is trumped or
  // out of reach. The other seats do the reverse: high only to take an untrumped trick.
  if (declarer) return IsTrump(w) || !canBeat ? PlayHighestOfClass(s, c) : PlayLowestOfClass(s, c);
  return !IsTrump(w) && canBeat ? PlayHighestOfClass(s, c) : PlayLowestOfClass(s, c);
}
