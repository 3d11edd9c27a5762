// Follow and take strategies: whether and how a seat that does not lead takes the trick, when it trumps a
// plain trick, when it shows its party with a Kreuz Dame, its trumps in the last three tricks, and the
// tests of the partner's trumps that these rules share. Each rule plays one card and answers true, or
// changes nothing and answers false.
#include <algorithm>
#include <limits>

#include "engine/strategy_support.h"

using namespace strategy;

namespace {

// A Dame that is no Karo Dame, or the Herz 10: the cards a partner shows its party with.
bool IsPartyCard(std::int16_t card) {
  return (RankOf(card) == kRankDame && card != CardOf(kKaro, kRankDame)) || card == kHerzTen;
}

}  // namespace

// Answers 0 for a place that is no seat. FollowStrategy reads the result against two limits: 0
// fails `belief > 40` but passes `belief >= 0`.
std::int16_t TrickEngine::PartyBeliefAbout(std::int16_t seat, std::int16_t other) {
  if (!IsSeat(seat) || !IsSeat(other)) return 0;
  return image.seats[seat].row[kRowPartyBeliefs + other];
}

// --- Following with trumps.

bool TrickEngine::ChooseFollowCard(std::int16_t seat, std::int16_t card) {
  // Tries its rules from the most special to the most general; a rule that cannot play its card
  // falls through to the next one. A seat without trumps is turned away at once, since the rules
  // below all deal in trumps.
  if (!IsSeat(seat) || ClassCount(*this, seat, kTrumpClass) == 0) return false;
  const std::int16_t mover = Mover(*this);
  const std::int16_t cardClass = CardClass(card);
  const bool trumpCard = cardClass == kTrumpClass;

  // Two tricks before the end, after the Sau announcer has shown its hand in this trick.
  if (sauAnnouncer != -1 && sauAnnouncer != positionAnalysis.partners[0] &&
      PlayedOfRank(*this, kRankAce, kKaro) < 2 && CountTricksLeft() == 2 && HasPlayedInTrick(sauAnnouncer)) {
    // This branch returns in either case, so the ordinary rules below are not tried once the
    // announcer has played. The highest trump goes when the card to beat is plain or neither way
    // of taking it works.
    if (trumpCard && (TrumpTrickPlain(seat, card) || TakeTrickSensibly(seat, card))) return true;
    return PlayHighestOfClass(seat, kTrumpClass);
  }
  const bool partnerWins = IsPartnerWinningTrick();
  // Ends the case of an opponent winning with a trump. From here on the partner is winning, or the
  // card to beat is no trump, or both.
  if (!partnerWins && trumpCard) return TrumpTrickPlain(mover, card) || PlayLowestOfClass(seat, kTrumpClass);

  const std::int16_t position = PositionInTrick(seat);
  // The seats still to come, with 1 for the last seat so that the division below holds. Among four
  // seats position 2 leaves two: 5 cards out give 2.5 and count as many, 4 give 2.0 and do not.
  const float rest = SeatCount() - position == 0 ? 1.0f : static_cast<float>(SeatCount() - position);
  // A card without a class counts 0 played, which sends it into the next branch. That branch
  // returns in every case, so past it cardClass is a real class and may be handed to
  // RateClassRisk.
  const std::int16_t out = cardClass >= 0 ? CountOutstandingOfClass(cardClass) : 0;
  const std::int16_t played = cardClass >= 0 ? CountPlayedOfClass(cardClass) : 0;
  const bool follow = positionAnalysis.followFlag != 0;
  const std::int16_t lowestOfKind = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);

  // The class is young, or many of its cards are still out for each seat to come.
  if (played <= 2 || static_cast<float>(out) / rest > 2.01f) {
    // A weaker mover gives the lowest trump whatever has been played. A stronger one wants more
    // cards of the class played than its place in the trick: in third place, 4 or more.
    if (follow && (played > position || !IsMoverStrengthAbove5()) && PlayLowestOfClass(seat, kTrumpClass))
      return true;
    std::int16_t flags = 0;
    if (IsSpecialCardAtRisk(flags) && PlaySpecialPointCardOver(seat, lowestOfKind, flags)) return true;
    // The answer is final, whether or not a card was found: the rules further down are for classes
    // that are nearly played out.
    return PlayTopValueTrump(seat, true);
  }

  const bool last = position == SeatCount();
  // One seat is left and it is the partner, so no opponent can still go over the trump given here.
  if (!trumpCard && IsMoverStrengthAbove5() && position == SeatCount() - 1 && IsPartnerStillToPlay() &&
      PlayTopValueTrump(seat, true))
    return true;
  if (partnerWins && !trumpCard && follow && IsMoverStrengthAbove5() &&
      (out == 0 || !RateClassRisk(cardClass))) {
    // Trumping over a partner's plain card has to pay. In second place 10 points are enough, in
    // third place the trick must reach the scaled threshold of 15, and in other places the rule
    // does not apply.
    const std::int16_t points = TrickPoints(false);
    if (position == 2 && points > 9 &&
        (PlayHighGradeTrump(seat, card, true) || LeadMiddleTrump(seat, true, false)))
      return true;
    if (position == 3 && points >= ScalePointThreshold(15) && PlayHighGradeTrump(seat, card, true))
      return true;
  }
  if (IsMoverStrengthAbove15() && last && PlayTopValueTrump(seat, true)) return true;
  if (LeadMiddleTrump(seat, false, true)) return true;
  if (!last && !IsPartnerStillToPlay() && CountOutstandingOfClass(kTrumpClass) == 1 &&
      !RateClassRisk(kTrumpClass) && !HoldsSureTopCard(kTrumpClass)) {
    // Family 0 gets a first try with false; the call with true is its fallback and the sole try
    // for the other families.
    if (GameFamily() == 0 && PlayTopValueTrump(seat, false)) return true;
    if (PlayTopValueTrump(seat, true)) return true;
  }

  // Look at the cheapest suitable trump first: a full trump is better given as a high one. A trial the
  // caller runs goes on afterwards.
  const std::int16_t outerTrial = trialMode;
  // The trial lets PlayLowestOfClass choose a card without settling on it. The noted card is read
  // while the trial stands, but trialPlace and trialReason are used after EndTrial, so they have
  // to outlive it.
  BeginTrial();
  const bool noted = PlayLowestOfClass(seat, kTrumpClass);
  const std::int16_t notedCard = image.play.trickCards[seat];
  EndTrial(seat);
  // Restores the caller's mode, so that the play below counts as part of the caller's trial if
  // there is one.
  trialMode = outerTrial;
  if (!noted) return false;
  if (CardPoints(notedCard) >= 10 &&
      PlayHighGradeTrump(seat, card, TrickPoints(false) > ScalePointThreshold(15)))
    return true;
  // Relies on a refused PlayHighGradeTrump leaving trialPlace and trialReason alone; they still
  // describe the lowest trump noted above.
  ApplyPlay(seat, trialPlace, trialReason);
  return true;
}

// Has two separate arms. The first weighs trumping while the parties are open, the card to beat is
// no party card and the mover can beat it; the second covers third place in the remaining cases.
// Whatever does not end in a play there comes down to the lowest trump at the end.
bool TrickEngine::FollowStrategy(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  const std::int16_t mover = Mover(*this);
  const std::uint8_t* hand = image.seats[seat].hand;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  const std::int16_t firstTrump = ClassStartInHand(seat, kTrumpClass);
  const bool partnerWins = IsPartnerWinningTrick();

  if (!AreTeamsGiven() && !IsPartyCard(card) && CanSeatToMoveBeat(card)) {
    // fox and clubJack are true when there is nothing left to watch for: the extra is not scored,
    // or each copy is in this hand or already played. One Kreuz Bube held and one played give 2,
    // so clubJack is true; one held and none played leave it false, because the other is still
    // out.
    const bool fox =
        !ScoresFoxLastTrick() ||
        HeldOfRank(*this, seat, kMaskAce, kKaro) + PlayedOfRank(*this, kRankAce, kKaro) == MaskBitsPerSuit();
    const bool clubJack = !ScoresClubJackLastTrick() ||
                          CountCards(hand, kKreuzBube) + PlayedOfRank(*this, kRankBube, kKreuz) == 2;
    const bool lowTen = trumps > 1 && RankOf(CardAt(*this, seat, firstTrump)) == kRankTen;
    if (!partnerWins) {
      const int n = image.seats[seat].row[kRowRankCounts + kMaskDame] + CountCards(hand, kHerzTen);
      if (n < 3) {
        // With fewer than three Damen and Herz 10s, the high Buben have to make up the strength:
        // the sum must reach 4. Two Damen need two Buben of Pik or Kreuz, one Dame needs three.
        // The card to beat must also be at least a Herz Bube.
        const int highBuben = CountCards(hand, CardOf(kPik, kRankBube)) + CountCards(hand, kKreuzBube);
        if (BeatsOrEquals(card, CardOf(kHerz, kRankBube)) && highBuben + n > 3 && TrumpTrickPlain(seat, card))
          return true;
      } else {
        if (PositionInTrick(mover) == SeatCount() && TrumpTrickPlain(seat, card)) return true;
        if (!clubJack) {
          // While a Kreuz Bube may still be out, a lower card is treated as if a Kreuz Bube lay
          // there, so that the trump is chosen against the higher of the two.
          if (TrumpTrickPlain(seat, BeatsOrEquals(card, kKreuzBube) ? card : kKreuzBube)) return true;
        } else if (!fox && TrumpTrickPlain(seat, card)) {
          return true;
        }
      }
      if (lowTen) {
        // Looks above the ten for a Bube that goes over the card. One try is enough, because the
        // call does not depend on which Bube was found.
        for (int p = firstTrump + 1; p < firstTrump + trumps; ++p) {
          const std::int16_t trump = CardAt(*this, seat, p);
          if (RankOf(trump) == kRankBube && !BeatsOrEquals(card, trump)) {
            if (TrumpTrickPlain(seat, card)) return true;
            break;
          }
        }
      }
    }
    if (!partnerWins && positionAnalysis.takeFlag != 0 && trumps < 7) {
      const std::int16_t partner = positionAnalysis.partners[0];
      if (IsMoverStrengthAbove5() && IsSeat(partner)) {
        const std::int16_t best = HighestOutstandingCard(partner, kTrumpClass);
        const std::int16_t next = NextSeat(seat);
        // The lowest trump goes when the partner's best possible trump is not sure to hold:
        // something higher is out, or the next seat is another player who may have the same card.
        // A partner's possible Herz 10 also counts when the seat's own lowest trump is a ten.
        if (IsCard(best) &&
            ((best == kHerzTen && lowTen) || CountHigherOutstanding(seat, best) > 0 ||
             (next != partner && HighestOutstandingCard(next, kTrumpClass) == best)) &&
            PlayLowestOfClass(seat, kTrumpClass))
          return true;
      }
      if (trumps < 5) {
        std::int16_t flags = 0;
        // The Karo As is offered when no special card is at risk. If one is at risk but cannot be
        // played, the seat goes on to its lowest trump instead.
        if (IsSpecialCardAtRisk(flags)) {
          if (PlaySpecialPointCardOver(
                  seat, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags), flags))
            return true;
        } else if (CountCards(hand, kKaroAce) > 0 && PlayNamedCard(seat, kKaroAce)) {
          return true;
        }
      }
    }
  } else if (IsMoverStrengthAbove5() && PositionInTrick(seat) == 3) {
    // The belief about the seat behind decides. Above 40 a top-value trump is given; from 0
    // upwards it is still enough to part with the Karo As when it belongs to the last two trumps
    // and the lower of them is a special card.
    const std::int16_t belief = PartyBeliefAbout(seat, NextSeat(seat));
    if (belief > 40 && PlayTopValueTrump(mover, false)) return true;
    if (trumps == 2 && !AreTeamsGiven() && ScoresFoxCaught() &&
        IsSpecialPointCard(CardAt(*this, seat, firstTrump)) && belief >= 0 && PlayNamedCard(seat, kKaroAce))
      return true;
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

// With `flag` set, a short holding of two to four trumps may go in with its highest one before the
// usual rules are asked. Without it, or when no test fires, TakeTrickForAces comes first and
// FollowStrategy second.
bool TrickEngine::FollowStrategyGuarded(std::int16_t seat, std::int16_t card, bool flag) {
  if (!IsSeat(seat)) return false;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (flag && positionAnalysis.takeFlag == 0 && !IsPartnerWinningTrick() && trumps >= 2 && trumps <= 4) {
    const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
    const std::int16_t high = CardAt(*this, seat, top);
    if (trumps == 2) {
      const std::int16_t low = CardAt(*this, seat, top - 1);
      // The highest of two trumps must beat the card. It is then played if fewer than 4
      // outstanding cards are above the lower trump, or if the other copy of the high one may
      // still appear.
      if (!BeatsOrEquals(card, high) && (CountHigherOutstanding(seat, low) < 4 || !IsCardGone(high, false)))
        return PlayHighestOfClass(seat, kTrumpClass);
    } else {
      const std::int16_t sure = CountSureWinners(Mover(*this), kTrumpClass);
      if (sure > 2) return PlayHighestOfClass(seat, kTrumpClass);
      // Steps down from the top by the number of sure winners: 1 gives the second highest, 2 the
      // third. There are at least three trumps and `sure` is at most 2 here, so the place stays
      // inside the trumps.
      const std::int16_t below = CardAt(*this, seat, top - sure);
      const std::int16_t higher = CountHigherOutstanding(seat, below);
      // The highest goes when the trump below the sure ones cannot beat the card and little is out
      // above it: 0 cards for one sure winner, 1 or 2 for two.
      if (BeatsOrEquals(card, below) && ((higher == sure && sure >= 2) || higher == sure - 1))
        return PlayHighestOfClass(seat, kTrumpClass);
    }
  }
  return TakeTrickForAces(seat, card) || FollowStrategy(seat, card);
}

// Applies when both the led card and the card to beat are plain, something higher than that card
// is still out and the led suit is rated a risk. A very strong mover tries its top-value trump
// first; otherwise ChooseFollowCard decides.
bool TrickEngine::RuffRiskySuit(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsSeat(image.trickLeader)) return false;
  const std::int16_t led = image.play.trickCards[image.trickLeader];
  if (IsTrump(led) || IsTrump(card) || CountHigherOutstanding(seat, card) == 0) return false;
  if (positionAnalysis.followFlag == 0 || !RateClassRisk(CardClass(led))) return false;
  if (IsMoverStrengthAbove15() && PlayTopValueTrump(seat, true)) return true;
  return ChooseFollowCard(seat, card);
}

// --- Taking the trick back to cash single aces.

bool TrickEngine::TakeTrickForAces(std::int16_t seat, std::int16_t card) {
  // Works in the first five tricks. It first counts the aces worth cashing, then sorts out who is
  // winning with what, and last picks the trump to take with. A partner's trick is left alone
  // unless followFlag is set.
  if (!IsSeat(seat) || !IsSeat(image.trickLeader) || image.play.trickNumber > 5) return false;
  if (positionAnalysis.followFlag == 0 && IsPartnerWinningTrick()) return false;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (trumps == 0) return false;
  // An As counts when the seat holds exactly one of its suit and none has been played. A pair does
  // not count here.
  int singleAces = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (IsPlainSuit(*this, suit) && HeldOfRank(*this, seat, kMaskAce, suit) == 1 &&
        PlayedOfRank(*this, kRankAce, suit) == 0)
      ++singleAces;
  // Two such aces are enough by themselves. A single one needs a strength code whose remainder by
  // 5 is 1 or 2: code 7 gives 2 and passes, code 5 gives 0 and does not.
  const int column = StrengthCode(*this, Mover(*this)) % 5;
  if (singleAces < 2 && !(singleAces == 1 && (column == 1 || column == 2))) return false;

  const std::int16_t ledClass = CardClass(image.play.trickCards[image.trickLeader]);
  const bool trumpCard = IsTrump(card);
  const bool follow = positionAnalysis.followFlag != 0;
  if (!trumpCard) {
    // The lowest trump stands in for the plain card, so that FollowStrategy weighs the trick as
    // one in which a trump is to be beaten.
    if (!follow || RateClassRisk(ledClass))
      return FollowStrategy(seat, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags));
  } else {
    if (PositionInTrick(seat) == SeatCount()) return TrumpTrick(seat, card, true);
    if (!follow) return TrumpTrickPlain(seat, card);
    if (!CanSeatToMoveBeat(card)) return false;
  }

  const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
  const std::int16_t first = ClassStartInHand(seat, kTrumpClass);
  const bool herzTenTrump = IsHerzTenTrump(image.gameKind);
  // Where the second Herz 10 beats the first and none has been played, a Herz 10 on top could
  // still be lost to its twin. The trump below it becomes the candidate, provided there is one.
  std::int16_t candidate = top;
  if (CardAt(*this, seat, top) == kHerzTen && herzTenTrump && SecondHerzTenBeatsFirst() &&
      PlayedOfRank(*this, kRankTen, kHerz) == 0 && trumps > 1)
    candidate = static_cast<std::int16_t>(top - 1);

  std::int16_t chosen = candidate;
  if (singleAces >= 2 && CountSureWinners(seat, kTrumpClass) >= 1) {
    if (IsMoverStrengthAbove5() && CardAt(*this, seat, top) == kHerzTen && herzTenTrump && trumps > 1 &&
        !AreTeamsGiven() && !IsSeatInTeamLists(seat)) {
      // A Kreuz Dame just below shows the party as well and keeps the Herz 10.
      const std::uint8_t* hand = image.seats[seat].hand;
      // Going down one place needs the candidate's other copy to be gone. With trumps ending in
      // Kreuz Dame, Herz 10, Herz 10 and the candidate on top, the place below is a ten, so the
      // second case steps down two places to the Dame.
      if (CardAt(*this, seat, candidate - 1) == kKreuzDame && candidate - 1 >= first &&
          IsCardGone(CardAt(*this, seat, candidate), false))
        chosen = static_cast<std::int16_t>(candidate - 1);
      else if (CountCards(hand, kHerzTen) == 2 && trumps > 2 && candidate - 2 >= first &&
               CardAt(*this, seat, candidate - 2) == kKreuzDame)
        chosen = static_cast<std::int16_t>(candidate - 2);
    }
    ApplyPlay(seat, chosen, move_reason::kTakeForAces);
    return true;
  }
  if (!AreTeamsGiven()) {
    std::int16_t minimum = kNoCard;
    if (trumpCard) {
      const std::uint8_t* hand = image.seats[seat].hand;
      const int column = StrengthCode(*this, Mover(*this)) % 5;
      // Sets the lowest Dame worth using against a trump: Pik Dame if the seat holds a Pik or
      // Kreuz Dame, Karo Dame for a cheap trick at the right strength, otherwise Herz Dame.
      if (CountCards(hand, kPikDame) + CountCards(hand, kKreuzDame) > 0)
        minimum = kPikDame;
      else if (TrickPoints(false) < ScalePointThreshold(10) && (column == 1 || column == 2))
        minimum = CardOf(kKaro, kRankDame);
      else
        minimum = CardOf(kHerz, kRankDame);
    }
    // From five played cards of the led suit on, -1 switches the search for a Dame off and the
    // candidate stays chosen.
    if (!trumpCard && CountPlayedOfClass(ledClass) >= 5) minimum = -1;
    if (minimum != -1) {
      // Goes upwards, so the lowest fitting Dame is taken. Against a Kreuz Bube with the minimum
      // at Pik Dame, a Karo and a Herz Dame are passed over and the Pik Dame goes. Against a plain
      // card the first Dame will do.
      for (int p = first; p < first + trumps; ++p) {
        const std::int16_t trump = CardAt(*this, seat, p);
        if (!IsTrump(trump) || RankOf(trump) != kRankDame) continue;
        if (trumpCard && (!BeatsOrEquals(trump, minimum) || BeatsOrEquals(card, trump))) continue;
        chosen = static_cast<std::int16_t>(p);
        break;
      }
    }
  }
  // The choice was made partly without looking at the card to beat, so this last test keeps a
  // trump from being spent on a trick it cannot win.
  if (trumpCard && BeatsOrEquals(card, CardAt(*this, seat, chosen))) return false;
  ApplyPlay(seat, chosen, move_reason::kTakeForAces);
  return true;
}

// The variant for the first four tricks while the teams are open, for a seat that is not last. It
// needs at least one single As in a suit rated a risk; pairs only strengthen the case.
bool TrickEngine::TakeEarlyTrickForAces(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || image.play.trickNumber > 4 || !IsMoverStrengthAbove5() || AreTeamsGiven())
    return false;
  if (PositionInTrick(seat) == SeatCount() || !CanSeatToMoveBeat(card)) return false;
  int single = 0;
  int both = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit)) continue;
    const int aces = HeldOfRank(*this, seat, kMaskAce, suit);
    if (aces == 1 && RateClassRisk(suit)) ++single;
    if (aces == 2) ++both;
  }
  if (single == 0) return false;
  const bool partnerWins = IsPartnerWinningTrick();
  if (partnerWins && IsTrickSafeForPartner()) return false;
  // Going in with the highest trump asks for more than the one As: a second single one or a pair
  // in another suit.
  if (HoldsSureTopCard(kTrumpClass) && (single > 1 || both > 0)) return PlayHighestOfClass(seat, kTrumpClass);
  if (partnerWins && TrumpGrade(card) == 3) return false;
  const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
  // With Herz 10 and Kreuz Dame on top and the party not shown yet, the second highest is the
  // Dame: it shows the party and the Herz 10 stays in hand.
  if (ClassCount(*this, seat, kTrumpClass) > 1 && CardAt(*this, seat, top) == kHerzTen &&
      IsHerzTenTrump(image.gameKind) && !IsSeatInTeamLists(seat) &&
      CardAt(*this, seat, top - 1) == kKreuzDame)
    return PlaySecondHighestOfClass(seat, kTrumpClass);
  return PlayHighTrumpKeepingTen(seat, card);
}

// Judges by the mover's strength and the partner's trump length; the seat passed in is not used.
// It starts two tricks before the late phase and needs a strength code of at least 6 with the
// teams still open.
bool TrickEngine::TakeTrickWithTrumpLate(std::int16_t, std::int16_t card) {
  const std::int16_t mover = Mover(*this);
  if (!IsSeat(mover) || image.play.trickNumber < LatePhaseTrick() - 2) return false;
  const std::int16_t code = StrengthCode(*this, mover);
  if (code < 6 || AreTeamsGiven()) return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  std::int16_t partnerTrumps = EstimatedClassCount(partner, kTrumpClass);
  // -1 means that no estimate exists. Codes 6 and 7 then make do with the likely maximum, while
  // from 8 on the length stays unknown and the middle trump is tried first.
  if (partnerTrumps == -1 && code < 8) partnerTrumps = LikelyMaxClassCount(partner, kTrumpClass);
  if (partnerTrumps == -1) {
    if (PlayMiddleTrump(mover, card)) return true;
  } else if (partnerTrumps + 2 >= CountTricksLeft()) {
    // Reached when the partner's trumps nearly fill the remaining tricks: 3 trumps with 5 tricks
    // left qualify, 2 do not. With at most one unplayed card above the partner's high trumps the
    // middle trump is the final answer, without the high trump as a fallback.
    if (CountUnplayedAboveHighTrumps(partner) <= 1) return PlayMiddleTrump(mover, card);
    if (PlayHighTrumpKeepingTen(mover, card)) return true;
  } else if (PlayMiddleTrump(mover, card)) {
    return true;
  }
  return PlayHighTrumpKeepingTen(mover, card);
}

// Lets a very strong mover trump a plain lead with trumps that are not worth keeping. The middle
// part refuses when the holding is too good, measured by how many outstanding cards lie above its
// top trumps; what passes is played at the end.
bool TrickEngine::TakeWithTrumpOverSmallTrumps(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || !IsSeat(image.trickLeader) || !IsMoverStrengthAbove15()) return false;
  const std::int16_t led = image.play.trickCards[image.trickLeader];
  const std::int16_t ledClass = CardClass(led);
  if (ledClass < 0 || ledClass == kTrumpClass) return false;
  const bool trumpWins = IsTrump(card);
  if (trumpWins && !CanSeatToMoveBeat(card)) return false;
  if (IsTrickSafeForPartner()) return false;
  const bool last = PositionInTrick(seat) == SeatCount();
  bool risk = last || RateClassRisk(ledClass);
  if (!risk && trumpWins) risk = !RateClassRisk(kTrumpClass);

  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (trumps == 0) return false;
  const std::int16_t topPlace = ClassEndInHand(seat, kTrumpClass);
  const std::int16_t top = CardAt(*this, seat, topPlace);
  const std::int16_t topHigher = CountHigherOutstanding(seat, top);
  const std::int16_t next = trumps > 1 ? CardAt(*this, seat, topPlace - 1) : kNoCard;
  const std::int16_t family = GameFamily();
  if (trumps == 1) {
    // A lone small trump falls anyway: it may as well take this trick.
    if (topHigher > 1) {
      ApplyPlay(seat, topPlace, move_reason::kTrumpOverSmallTrumps);
      return true;
    }
    // A lone trump that nothing can beat is kept: none is higher, and it has no twin or the twin
    // is gone.
    if (topHigher == 0 && (!HasTwoCopies() || IsCardGone(top, false))) return false;
  } else if (trumps == 2 && !HasTwoCopies()) {
    if (family == 0 || family == 2) {
      // The value of the second trump matters as well. If it is worth exactly 4 points, the rule
      // goes on with one card above the top trump but refuses with two.
      if ((topHigher == 1 && CardPoints(next) < 4) || (topHigher == 2 && CardPoints(next) <= 4)) return false;
    } else if (topHigher == 1 || topHigher == 2) {
      return false;
    }
  } else if (trumps <= 3) {
    if (family != 0 && topHigher <= 3) return false;
    if (family == 0 && (topHigher < 3 || (topHigher == 3 && trumpWins))) return false;
  } else if (topHigher <= 3 || CountHigherOutstanding(seat, next) <= 4) {
    // With longer trumps both top cards must be weak: at least 4 outstanding cards above the
    // highest and at least 5 above the next.
    return false;
  }

  if (!trumpWins) {
    if (family != 0 && PlayMiddleTrump(seat, card)) return true;
    // Against a plain card the top-value trump is spent if the seat is last or the led suit is
    // rated a risk.
    return risk && PlayTopValueTrump(seat, true);
  }
  if (trumps == 1 && HoldsSureTopCard(kTrumpClass)) return false;
  return TrumpTrick(seat, card, true);
}

// Counts the sure trumps of the seat and its first partner together. In second or third place the
// sum must be at least 3: one own and two of the partner's are enough, one each is not.
bool TrickEngine::TakeWithJointSureTrumps(std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove5() || cardClass != kTrumpClass) return false;
  if (positionAnalysis.opponentCount == 0 || positionAnalysis.followFlag == 0) return false;
  if (!IsOpponentStillToPlay() || !CanSeatToMoveBeat(card) || AreCaughtCardsAccountedFor(seat)) return false;
  std::int16_t own = 0;
  std::int16_t partner = 0;
  CountSureTrumps(seat, positionAnalysis.partners[0], own, partner);
  const std::int16_t position = PositionInTrick(seat);
  if ((position == 2 || position == 3) && own + partner > 2) return TrumpTrickPlain(seat, card);
  return false;
}

// --- Taking the trick with a card of the class.

bool TrickEngine::TakeWithSureCard(std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  // In trumps the highest one goes if it beats the card and nothing higher is out; otherwise
  // PlayHighTrumpKeepingTen gets its turn. In a plain suit there is no second choice.
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return false;
  if (ClassCount(*this, seat, cardClass) == 0) return false;
  const std::int16_t topPlace = ClassEndInHand(seat, cardClass);
  const std::int16_t top = CardAt(*this, seat, topPlace);
  if (cardClass == kTrumpClass) {
    // A Herz 10 that may not be played skips this block, including the refusal when the card
    // cannot be beaten, and leaves the choice to PlayHighTrumpKeepingTen.
    if (top != kHerzTen || MayPlayHerzTen(seat, kHerzTen)) {
      if (BeatsOrEquals(card, top)) return false;
      if (CountHigherOutstanding(seat, top) == 0) {
        ApplyPlay(seat, topPlace, move_reason::kTakeWithSureCard);
        return true;
      }
    }
    return PlayHighTrumpKeepingTen(seat, card);
  }
  // Comparing card numbers says who is higher within one suit alone, hence the suit test beside
  // it.
  if (Estimate(*this, seat, cardClass, kEstimateSure) == 0 || top <= card || SuitOf(top) != SuitOf(card))
    return false;
  ApplyPlay(seat, topPlace, move_reason::kTakeWithSureCard);
  return true;
}

// Looks for the cheapest card of the class that takes the trick, then asks whether a higher one
// would serve better. Trumps and plain suits go separate ways, and the partner sitting directly
// behind is dealt with first.
bool TrickEngine::TakeTrickSensibly(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  const std::int16_t cardClass = CardClass(card);
  if (cardClass < 0) return false;
  const bool last = PositionInTrick(seat) == SeatCount();
  const std::int16_t partner = positionAnalysis.partners[0];

  bool sideBySide;
  if (AreTeamsGiven()) {
    sideBySide = image.seats[seat].row[kRowOwnParty] == 0;
  } else {
    // Asks whether the two opponents are neighbours: among four seats 1 and 2 are, 1 and 3 are
    // not.
    const std::int16_t a = positionAnalysis.opponents[0];
    const std::int16_t b = positionAnalysis.opponents[1];
    sideBySide = IsSeat(a) && IsSeat(b) && (a == PreviousSeat(b) || b == PreviousSeat(a));
  }
  if (sideBySide && !last && IsSeat(partner) && partner == NextSeat(seat)) {
    // The partner behind can go over: lead it the class so that it takes the trick.
    const std::int16_t best = HighestOutstandingCard(partner, cardClass);
    if (IsCard(best) && !BeatsOrEquals(card, best) && positionAnalysis.takeFlag != 0 &&
        HoldsSureTopCard(cardClass))
      return IsClassWorthLeading(cardClass) ? PlayLowestOfClass(seat, cardClass)
                                            : PlayHighestOfClass(seat, cardClass);
  }

  const std::int16_t count = ClassCount(*this, seat, cardClass);
  const std::int16_t first = ClassStartInHand(seat, cardClass);
  // For an empty class `end` lies one below `first`, so neither search below runs and the answer
  // is false.
  const std::int16_t end = static_cast<std::int16_t>(first + count - 1);
  if (cardClass == kTrumpClass) {
    // Behind the seat only partners and seats that hardly hold trumps: a special card is safe.
    bool safeBehind = true;
    std::int16_t behind = NextSeat(seat);
    // Stops at the trick's leader, because the seats from there on have already played. One seat
    // outside the partners with less than 80 likelihood of being void in trumps makes it unsafe.
    for (int i = 1; i < SeatCount() && behind != image.trickLeader && IsSeat(behind); ++i) {
      if (behind != positionAnalysis.partners[0] && behind != positionAnalysis.partners[1] &&
          VoidLikelihood(behind, kTrumpClass) < 80)
        safeBehind = false;
      behind = NextSeat(behind);
    }
    // Goes upwards and plays the first trump that beats the card. Special cards are passed over
    // unless the seat is last or the seats behind are harmless, even if that leaves no trump to
    // take with.
    for (std::int16_t p = first; p <= end; ++p) {
      const std::int16_t trump = CardAt(*this, seat, p);
      if (BeatsOrEquals(card, trump)) continue;
      if (!last && IsSpecialPointCard(trump) && !safeBehind) continue;
      ApplyPlay(seat, p, move_reason::kTakeSensibly);
      return true;
    }
    return false;
  }

  std::int16_t place = -1;
  for (std::int16_t p = first; p <= end && place < 0; ++p)
    if (CardAt(*this, seat, p) > card && SuitOf(CardAt(*this, seat, p)) == SuitOf(card)) place = p;
  if (place < 0) return false;
  const std::int16_t family = GameFamily();
  const bool skatOrSchaf = family == 0 || family == 2;
  // With an opponent behind, the cheapest taking card goes at once. In families 0 and 2 a ten is
  // held back unless the seat has the sure top card. Below this block no opponent can still go
  // over.
  if (IsOpponentStillToPlay()) {
    if (skatOrSchaf && RankOf(CardAt(*this, seat, place)) == kRankTen && !HoldsSureTopCard(cardClass))
      return false;
    ApplyPlay(seat, place, move_reason::kTakeSensibly);
    return true;
  }
  if (place == end) {
    ApplyPlay(seat, place, move_reason::kTakeSensibly);
    return true;
  }
  if (skatOrSchaf) {
    // Cards with no outstanding card between them are worth the same: move up through them.
    const std::int16_t higher = CountHigherOutstanding(seat, CardAt(*this, seat, place));
    std::int16_t q = static_cast<std::int16_t>(place + 1);
    while (q <= end && CountHigherOutstanding(seat, CardAt(*this, seat, q)) == higher) ++q;
    // q is the first card with fewer outstanding cards above it. Say places 3 and 4 have three
    // above them: if place 5 has one, the choice stops at 4; if it has two, it moves on to 5.
    if (q > end)
      place = end;
    else
      place = CountHigherOutstanding(seat, CardAt(*this, seat, q)) < 2 ? static_cast<std::int16_t>(q - 1) : q;
    if (place == end) {
      ApplyPlay(seat, place, move_reason::kTakeSensibly);
      return true;
    }
  }
  // Place + 1 is still in the class, since the cases in which `place` is the last one have
  // returned.
  const std::int16_t above = CardAt(*this, seat, place + 1);
  const std::int16_t aboveHigher = CountHigherOutstanding(seat, above);
  bool up;
  // Goes one higher when the next card is weak anyway, with three or more above it, except from
  // exactly three cards. A card of 10 points that can still be beaten also goes now; otherwise the
  // step is made when even the lower card is already unbeatable.
  if (aboveHigher >= 3 && (count == 2 || count > 3))
    up = true;
  else if (aboveHigher > 0 && CardPoints(above) >= 10)
    up = true;
  else
    up = CountHigherOutstanding(seat, CardAt(*this, seat, place)) == 0;
  ApplyPlay(seat, up ? static_cast<std::int16_t>(place + 1) : place, move_reason::kTakeSensibly);
  return true;
}

// Starts from the points still missing once this trick is counted: 14 to the next target with 11
// in the trick leave 3. For 1 to 4 and for 11 the answer of the chosen rule is final; other gaps
// go on to the ten or As.
bool TrickEngine::TryToTakeTrick(std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  const std::int16_t needed = static_cast<std::int16_t>(PointsToNextTarget(seat) - TrickPoints(false));
  const bool last = PositionInTrick(Mover(*this)) == SeatCount();
  if (needed >= 1 && needed <= 4) {
    if (last && TakeTrickWithFatTrumpNoBlank(seat, card)) return true;
    return TakeWithSureCard(seat, cardClass, card);
  }
  if (needed == 11) {
    if (last && TakeTrickSensibly(seat, card)) return true;
    return TakeWithSureCard(seat, cardClass, card);
  }
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (GameFamily() == 0 && last && cardClass == kTrumpClass &&
      (image.gameKind.flags & kSkatKindMask) == kSkatSuitGame && trumps > 1 &&
      image.seats[seat].row[kRowRankCounts + kMaskBube] == 0) {
    // The seat is last and holds no Bube. If nothing outstanding beats its top trump, the one
    // below is played and the top stays for a later trick; more than one trump makes sure that the
    // place below is a trump too.
    const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
    if (CountHigherOutstanding(seat, CardAt(*this, seat, top)) == 0) {
      ApplyPlay(seat, static_cast<std::int16_t>(top - 1), move_reason::kTryToTake);
      return true;
    }
  }
  return PlayTenOrAce(seat, cardClass, 0);
}

// Searches the class from its low end for one rank and then for the other. The last parameter is
// not used, and false means that the class holds neither.
bool TrickEngine::PlayTenOrAce(std::int16_t seat, std::int16_t cardClass, std::int16_t) {
  if (!IsSeat(seat) || cardClass < 0 || cardClass > kTrumpClass) return false;
  const std::int16_t first = ClassStartInHand(seat, cardClass);
  const std::int16_t count = ClassCount(*this, seat, cardClass);
  auto playFirst = [&](std::int16_t rank, std::int16_t reason) {
    for (std::int16_t p = first; p < first + count; ++p) {
      if (RankOf(CardAt(*this, seat, p)) == rank) {
        ApplyPlay(seat, p, reason);
        return true;
      }
    }
    return false;
  };
  // Doppelkopf gives the 10 before the As; the other games keep the 10 behind the As.
  if (GameFamily() == 1)
    return playFirst(kRankTen, move_reason::kLeadTen) || playFirst(kRankAce, move_reason::kLeadAce);
  return playFirst(kRankAce, move_reason::kLeadAce) || playFirst(kRankTen, move_reason::kLeadTen);
}

// For a strong mover without a partner, holding three or four cards of a plain suit. The place in
// the trick plus the cards still out must exceed 3: second place with two out passes, third place
// with none out does not.
bool TrickEngine::PlaySecondHighestInLongSuit(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat) || cardClass < kKaro || cardClass > kKreuz || !IsMoverStrengthAbove5()) return false;
  if (IsSeat(positionAnalysis.partners[0])) return false;
  const std::int16_t count = ClassCount(*this, seat, cardClass);
  if ((count != 3 && count != 4) || IsTrickSafeForOwnSide()) return false;
  if (PositionInTrick(seat) + CountOutstandingOfClass(cardClass) <= 3) return false;
  return PlaySecondHighestOfClass(seat, cardClass);
}

// --- Showing the party, the last trumps.

bool TrickEngine::ShowReWhenTrumpWeak(std::int16_t seat, std::int16_t card) {
  // Weighs the seat's trumps against those still out, and plays the Kreuz Dame or nothing. The
  // seat must hold one, must not have shown its party yet and must be able to beat the card with
  // it.
  if (!IsSeat(seat)) return false;
  const std::uint8_t* hand = image.seats[seat].hand;
  if (CountCards(hand, kKreuzDame) == 0 || IsSeatInTeamLists(seat)) return false;
  if (image.play.trickNumber >= LatePhaseTrick() || BeatsOrEquals(card, kKreuzDame)) return false;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  // With no trump left out the seat's trumps are as strong as trumps get.
  const float share =
      out > 0 ? static_cast<float>(trumps) / static_cast<float>(out) : std::numeric_limits<float>::max();
  const bool last = PositionInTrick(seat) == SeatCount();
  // Three bands follow. With 12 trumps out, 3 own trumps give 0.25 and skip this block; 4 give
  // 0.33 and need two high trumps; 5 give 0.42 and must also pass the tests on the partner, the
  // opponents and takeFlag. A last seat is turned away below 0.42.
  if (share > 0.25f) {
    int high = CountCards(hand, CardOf(kHerz, kRankDame)) + CountCards(hand, kPikDame) +
               CountCards(hand, kKreuzDame);
    if (IsHerzTenTrump(image.gameKind)) high += CountCards(hand, kHerzTen);
    if (high < 2) return false;
    if (last && share < 0.42f) return false;
    if (share >= 0.34f) {
      if (IsPartnerWinningTrick() || IsOpponentStillToPlay() || positionAnalysis.takeFlag != 0) return false;
      return PlayCard(seat, kKreuzDame, move_reason::kShowReParty);
    }
  }
  std::int16_t flags = 0;
  // With one or two trumps the Dame goes anyway; from three on, a special card in the hand is
  // needed as well.
  if (trumps >= 3 && !HeldSpecialCards(flags)) return false;
  return PlayCard(seat, kKreuzDame, move_reason::kShowReParty);
}

// In the late phase a seat with a single trump uses it on a plain card while the teams are open. A
// Kreuz Dame goes whenever the seat's party is unknown; any other trump waits for a partner strong
// in trumps.
bool TrickEngine::PlayLastTrump(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || image.play.trickNumber < LatePhaseTrick()) return false;
  if (ClassCount(*this, seat, kTrumpClass) != 1 || IsTrump(card) || AreTeamsGiven()) return false;
  const std::int16_t place = ClassStartInHand(seat, kTrumpClass);
  std::int16_t index = -1;
  if (!FindSeatInPartyGroups(seat, index) && CardAt(*this, seat, place) == kKreuzDame) {
    ApplyPlay(seat, place, move_reason::kShowReParty);
    return true;
  }
  if (!IsPartnerTrumpStrong()) return false;
  ApplyPlay(seat, place, move_reason::kLastTrumpPartnerStrong);
  return true;
}

bool TrickEngine::PlayLastTrumps(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // Numbers the last three tricks -2, -1 and 0: with ten cards a hand, trick 8 gives -2. Each has
  // its own rules below.
  const int fromEnd = image.play.trickNumber - CardsPerHand();
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (fromEnd < -2 || fromEnd > 0 || trumps == 0) return false;
  const std::int16_t mover = Mover(*this);
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  const std::int16_t topPlace = ClassEndInHand(seat, kTrumpClass);
  auto highest = [&] { return PlayHighestOfClass(seat, kTrumpClass); };
  auto lowest = [&] { return PlayLowestOfClass(seat, kTrumpClass); };

  if (fromEnd == -2) {
    const std::int16_t sure = CountSureWinners(seat, kTrumpClass);
    if (sure > 3) return false;
    if (sure == 1 && out <= 4)
      return CountHigherOutstanding(seat, CardAt(*this, seat, topPlace)) == 0 ? highest() : lowest();
    if (sure <= 1) {
      const std::int16_t partner = positionAnalysis.partners[0];
      // A partner who plays last or directly behind, and is not likely to be void in trumps, can
      // take over, so the seat gives its lowest. In family 2 a ten or As at the bottom lets a
      // strong mover try a middle trump first.
      if (IsSeat(partner) && (PositionInTrick(partner) == SeatCount() || partner == NextSeat(seat)) &&
          IsBelowStrengthThreshold(StrengthCode(*this, mover), VoidLikelihood(partner, kTrumpClass), 20, 25,
                                   25, 30)) {
        const std::int16_t low = RankOf(CardAt(*this, seat, ClassStartInHand(seat, kTrumpClass)));
        if (IsMoverStrengthAbove5() && GameFamily() == 2 && (low == kRankTen || low == kRankAce) &&
            LeadMiddleTrump(seat, true, true))
          return true;
        return lowest();
      }
      if (trumps > 1 && !IsSpecialPointCard(CardAt(*this, seat, 1)))
        return PlaySecondHighestOfClass(seat, kTrumpClass);
    } else if (seat == image.trickLeader) {
      return highest();
    }
    return lowest();
  }

  if (fromEnd == -1) {
    // Two cards are left in this trick, at places 0 and 1. If place 1 is empty there is nothing to
    // choose.
    const std::int16_t h0 = CardAt(*this, seat, 0);
    const std::int16_t h1 = CardAt(*this, seat, 1);
    if (!IsCard(h1)) return lowest();
    if (CountHigherOutstanding(seat, h1) > 0) {
      // If both cards are equally exposed, the Kreuz Bube is held for the last trick, where it can
      // score.
      if (h0 == kKreuzBube && ScoresClubJackLastTrick() &&
          CountHigherOutstanding(seat, h0) == CountHigherOutstanding(seat, h1))
        return highest();
      // With one trump out, or the lower card's twin gone, a strong mover gives the card worth
      // fewer points.
      if (IsMoverStrengthAbove5() && (out == 1 || IsCardGone(h0, false)))
        return PlayNamedCard(seat, CardPoints(h0) < CardPoints(h1) ? h0 : h1);
      return lowest();
    }
    if (IsCardGone(h1, false)) {
      std::int16_t flags = 0;
      if (IsMoverStrengthAbove5() && out <= 1 && HeldSpecialCards(flags) && (flags & 4) != 0) {
        // The Kreuz Bube waits for the last trick.
        ApplyPlay(seat, h1 == kKreuzBube ? 0 : 1, move_reason::kNamedCard);
        return true;
      }
      if (!AreLastTrickCardsAccountedFor(seat) && out > 3 && OpponentsMayHoldClass(kTrumpClass, 55))
        return lowest();
      return seat == image.trickLeader ? highest() : lowest();
    }
    // h1 is unbeaten here but its twin may still be out. A Herz 10 could lose to that twin from a
    // seat behind, so it is held back unless the seat plays last.
    if (PositionInTrick(seat) != SeatCount() && h1 == kHerzTen && IsHerzTenTrump(image.gameKind) &&
        SecondHerzTenBeatsFirst())
      return lowest();
    return highest();
  }
  return lowest();
}

// --- The partner's trumps.

bool TrickEngine::PartnerHoldsTopTrump() {
  // Compares the highest trumps that partners and opponents may still hold, seen from the mover.
  // It needs known teams and a position reading, because without them the outstanding cards cannot
  // be placed.
  if (!AreTeamsKnown() || image.positionReading == 0) return false;
  const std::int16_t mover = Mover(*this);
  if (!IsSeat(mover)) return false;
  const std::int16_t first = positionAnalysis.partners[0];
  const std::int16_t second = positionAnalysis.partners[1];
  // Without a known partner nothing says who holds the top trump.
  if (!IsSeat(first) && !IsSeat(second)) return false;
  const std::int16_t best1 = IsSeat(first) ? HighestOutstandingCard(first, kTrumpClass) : kNoCard;
  const std::int16_t best2 = IsSeat(second) ? HighestOutstandingCard(second, kTrumpClass) : kNoCard;
  const std::int16_t best = IsSeat(first) ? best1 : best2;
  if (!IsCard(best)) return false;
  const bool secondBeaten = IsCard(best2) && CountHigherOutstanding(mover, best2) > 0;
  if (!(secondBeaten || !IsSeat(first) || CountHigherOutstanding(mover, best1) == 0)) return false;
  // One opponent who may hold a trump with nothing higher out is enough for false, so a top trump
  // that either side might have does not count as the partner's.
  for (std::int16_t opponent : positionAnalysis.opponents) {
    if (!IsSeat(opponent)) continue;
    const std::int16_t theirs = HighestOutstandingCard(opponent, kTrumpClass);
    if (IsCard(theirs) && CountHigherOutstanding(mover, theirs) == 0) return false;
  }
  return true;
}

// Asks whether the card at place 0, worth at least 10 points, can be left to the partner. The
// partner needs a sure trump in both cases. If it has yet to play, nothing outstanding may beat
// `card`; otherwise the seat must hold exactly two trumps.
bool TrickEngine::CanPartnerTakeFullCard(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat) || CardPoints(CardAt(*this, seat, 0)) < 10) return false;
  if (!PartnerHoldsTopTrump()) return false;
  std::int16_t own = 0;
  std::int16_t partner = 0;
  CountSureTrumps(seat, positionAnalysis.partners[0], own, partner);
  if (IsPartnerStillToPlay()) return CountHigherOutstanding(seat, card) == 0 && partner > 0;
  return ClassCount(*this, seat, kTrumpClass) == 2 && partner > 0;
}
