// The V4 Skat branch's play of a seat that cannot follow the led class: trump in or throw off, for the
// declarer and for a defender, and the discards of a seat without trumps.
#include <algorithm>

#include "builds/v4/skat_v4_engine.h"

using namespace move_reason;

namespace {

// 7, 8 or 9.
bool IsLowRank(std::int16_t card) {
  return IsCard(card) && (RankOf(card) == kRankSeven || RankOf(card) == kRankEight || RankOf(card) == kRankNine);
}

}  // namespace

// --- The declarer.

bool SkatV4Engine::ChooseCardCannotFollow(std::int16_t w) {
  // The steps below are in order of preference: each returns true once it has put down a card, and
  // a failed one leaves the choice to the next. w is the card to beat.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t p = PositionInTrick(s);
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const std::int16_t buben = image.seats[s].row[kRowRankCounts + 3];
  const std::int16_t g = Points();
  const std::int16_t n = TrumpsOut();
  const bool strongSeat = IsMoverStrengthAbove15();
  // Looks at the trick itself, so it also notices a card put down by a step that did not report
  // it.
  auto played = [&]() { return image.play.trickCards[s] != kNoCard; };

  if (p == 2) {
    // Every later branch for this position can rely on at least one trump in hand.
    if (trumps == 0) return PlayFallbackCard();
    if (IsTrump(w)) {
      // A trump that cannot be beaten, or a take that fails, leads past the plain-card rules to
      // the lowest plain card at the end of this branch.
      if (CanSeatToMoveBeat(w) && TrumpTake(s, w)) return true;
    } else {
      const std::int16_t c = CardClass(w);
      const bool riskC = Risk(c);
      const bool riskT = Risk(kTrumpClass);
      if (!riskC && riskT) {
        // With trumps at risk but not the led class, a strong side draws high if it has three
        // trumps or more than are out. Two trumps against two out fail this: with g at 5 the seat
        // throws a singleton, with g at 12 it draws high anyway.
        const bool x = StrongSide() && (trumps >= 3 || n < trumps);
        if (!x && g < 10) {
          if (0 < n && trumps <= n && LeadFromSingletonSuit(s, false)) return true;
        } else if (DrawTrumpsWithHighTrump(s, false, true)) {
          return true;
        }
      } else {
        if (strongSeat) {
          // w is a plain card here, so the lowest trump of the game is passed as the card to go
          // over.
          if (TryToTakeTrick(s, kTrumpClass, LowestTrumpOfGame())) return true;
          if (DiscardFromSingletonSuit(s, g, 2)) return true;
        }
        const std::int16_t v = ClassCardPoints(c, s);
        // Two cases throw off: a led class at risk with v + g below 8, or one without risk with g
        // below 4. At risk, v = 3 and g = 4 give 7 and throw off; v = 4 gives 8 and goes to the
        // taking rules below.
        if ((g < 4 || riskC) && (!riskC || v + g < 8)) {
          if (LeadFromSingletonSuit(s, false)) return true;
          if (v + g < 8) {
            const std::int16_t losing = CountLosingCards(s);
            if (losing < 2) {
              if (n == 0 && losing == 1 && DiscardFromShortLosingSuit(s, 1)) return true;
            } else {
              if (DiscardWithoutTrumps(s)) return true;
              if (n == 0 && g < 4 && trumps == 1 && PlaySingletonSuitCard(s)) return true;
            }
          } else {
            // Only a led class without risk gets here, since one at risk has v + g below 8 by the
            // test above. The single trump still out is then met with the lowest trump, as long as
            // the top one is sure.
            if (n == 1 && !riskT && HoldsSureTopCard(kTrumpClass) && PlayLowestTrump(s)) return true;
            if (TakeWithHighTrumpIfSafe(s, true)) return true;
          }
        } else {
          if (CheckLedSuitHistory(s, n, g, v, riskC, riskT)) return true;
          if (StrongSide() && CountOutstandingOfClass(c) < 3 && TakeWithHighTrumpIfSafe(s, false)) return true;
          if (TakeWithHighTrumpIfSafe(s, true)) return true;
        }
      }
      // Reached by every plain-card case above that put nothing down. With one trump out and three
      // in hand, a sure top card allows the lowest trump to be spent.
      if (0 < n && n < trumps && HoldsSureTopCard(kTrumpClass) && PlayLowestTrump(s)) return true;
      if (!riskT && n == 1 && trumps > 2 && buben > 0 && TakeWithHighTrumpIfSafe(s, true)) return true;
      if (ChooseFollowCard(s, w)) return true;
    }
    if (PlayLowestPlainCard(s)) return true;
  } else if (p == 3) {
    if (trumps == 0) return PlayFallbackCard();
    // The trick is lost to the declarer here, so no trump is spent on it if a plain card can be
    // thrown.
    if (!CanSeatToMoveBeat(w)) {
      if (ChoosePlainCard(s, true) || RateCardChoice(s, false)) return true;
    } else {
      // Announced Schwarz needs every trick, so this comes before the rules below that would let a
      // cheap trick go.
      if ((RunningFlags() & kSkatSchwarzAnnounced) != 0 && TrumpTake(s, w)) return true;
      if (strongSeat) {
        if (TryToTakeTrick(s, kTrumpClass, LowestTrumpOfGame())) return true;
        if (DiscardFromSingletonSuit(s, g, 3)) return true;
      }
      const std::int16_t losing = CountLosingCards(s);
      // A cheap trick is used to get rid of a loser. From g = 4 to 7 there must be exactly one, in
      // a suit with more than g + 2 points: at g = 5, eight or more. The range test keeps a
      // missing suit out of ClassCardPoints.
      if (g < 4) {
        if (losing > 0 && PlayLowFromSuitChoice(s)) return true;
      } else if (g < 8 && losing == 1) {
        const std::int16_t suit = FirstSuitWithLosers(s);
        if (suit >= kKaro && suit <= kKreuz && ClassCardPoints(suit, s) > g + 2 && PlayLowFromSuitChoice(s)) return true;
      }
      if (!StrongSide() && g < 10) {
        if (TakeWithTrumpOverSmallTrumps(s, w)) return true;
        if (HasTrumpsForAllTricks()) {
          if (ChooseFollowCard(s, w)) return true;
        } else {
          if (losing == 0 && g > 0 && trumps > 3 && ChooseFollowCard(s, w)) return true;
          if (ChoosePlainCard(s, true)) return true;
          // The trial finds out which plain card would go without playing it. If that card costs
          // more than 9 points, such as a ten, the follow choice comes first; otherwise the card
          // found is played.
          const Trial low = skat_play::RunTrial(*this, s, [&] { return PlayLowestPlainCard(s); });
          if (low.found) {
            if (CardPoints(low.card) > 9 && ChooseFollowCard(s, w)) return true;
            if (skat_play::PlayTrialCard(*this, s, low)) return true;
          }
        }
      } else if (TrumpTake(s, w) || ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) {
        return true;
      }
    }
  }
  // Without this test the fallback could choose a second card over one already in the trick.
  // Positions other than 2 and 3 come straight here.
  if (played()) return true;
  return ChooseFollowCard(s, w) || PlayLowestPlainCard(s);
}

// --- A defender.

bool SkatV4Engine::ChooseDefenderCardCannotFollow(std::int16_t w) {
  // The defender's counterpart, with a further split on whether the partner is winning. It reads
  // the two flags of positionAnalysis, so the position must have been analysed for this seat
  // beforehand.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t p = PositionInTrick(s);
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  const bool holdsTrumps = trumps > 0;
  const bool takeFlag = positionAnalysis.takeFlag != 0;
  const bool sureFlag = positionAnalysis.followFlag != 0;
  const bool declarerLeads = image.trickLeader == Declarer();
  const std::int16_t g = Points();
  const std::int16_t n = TrumpsOut();
  const std::int16_t c = CardClass(w);
  auto played = [&]() { return image.play.trickCards[s] != kNoCard; };

  if (p == 2) {
    bool discard = false;
    // Possible trump holders are not counted when the declarer leads, the seat has trumps and the
    // take flag is clear; such a seat always goes on to the rules below. In the other cases it
    // throws off if no opponent may hold a trump.
    if (takeFlag || !holdsTrumps || !declarerLeads) {
      std::int16_t holders = 0;
      bool someOpponent = false;
      if (!CountPossibleHolders(holders, someOpponent, kTrumpClass)) holders = 3;
      discard = holders == 0 || !someOpponent;
    }
    if (discard) {
      if (DiscardInsteadOfTrumping(w)) return true;
    } else if (!IsPartnerWinningTrick()) {
      const std::int16_t buben = image.seats[s].row[kRowRankCounts + 3];
      // In a Grand only the Buben are trumps, and a lone Karo or Herz Bube is one of the two
      // lowest. This rule ends the search: if the high trump fails, only the two fallbacks are
      // tried.
      if (IsSkatGrand(RunningFlags()) && declarerLeads && buben == 1 && !Risk(c) && g > 3 && n > 1 &&
          (Holds(s, kKaroBube) || Holds(s, kHerzBube)))
        return PlayHighTrumpOnly(s) || (ChooseFollowCard(s, w) || PlayLowestPlainCard(s));
      if (!takeFlag) {
        if (g > 7 && TakeOrDiscardWhenVoid(w, holdsTrumps, g, p)) return true;
        if (StrongSide()) {
          if (CountLosingCards(s) == 0 && (!OpponentsMayHoldClass(kTrumpClass, 55) || trumps > 1) && TrumpTake(s, w))
            return true;
          // k / 8 is a whole-number division, so one plain card is allowed for 5 to 7 tricks left
          // and two from 8 on: with 5 left four trumps are enough, with 8 left six.
          const std::int16_t k = CountTricksLeft();
          if (k > 4 && k - trumps <= k / 8 + 1 && TrumpTake(s, w)) return true;
        }
        if (DiscardWithoutTrumps(s) || ChoosePlainCard(s, true)) return true;
        // As for the declarer, the trial shows the price of the lowest plain card first; above 9
        // points the seat would rather try to take the trick.
        const Trial low = skat_play::RunTrial(*this, s, [&] { return PlayLowestPlainCard(s); });
        if (low.found) {
          if (CardPoints(low.card) > 9 && TakeOrDiscardWhenVoid(w, holdsTrumps, g, p)) return true;
          if (skat_play::PlayTrialCard(*this, s, low)) return true;
        }
      } else if (DiscardPointsToReachTarget(s) || PlaySingletonSuitCard(s) || PlayLastTrump(s, w) || ChooseDiscard(s) ||
                 ChoosePlainCard(s, true)) {
        return true;
      }
    } else if (!sureFlag || IsTrickSafeForPartner()) {
      // The partner holds the trick and nothing speaks against it, so points go in first.
      if (DiscardPointsToReachTarget(s)) return true;
      if (!Risk(c)) {
        if (holdsTrumps && g > 13 && (LeadMiddleTrump(s, true, true) || DrawTrumpsWithHighTrump(s, false, true)))
          return true;
      } else if (ChooseDiscard(s)) {
        return true;
      }
      if (!sureFlag && CountOutstandingOfClass(c) > 1 && PlayMostPointsOfSuit(s)) return true;
      if (ChoosePlainCard(s, true)) return true;
    } else {
      if (holdsTrumps) {
        // p is 2 in this branch, so the first test asks only for 10 and g > 20 decides. The
        // partner's trick is in doubt here, and a sure trump secures it.
        if ((p - 1) * 10 <= g && g > 20 && Risk(kTrumpClass) && TakeWithSureCard(s, kTrumpClass, LowestTrumpOfGame()))
          return true;
        const bool topGrade = IsTrump(w) && TrumpGrade(w) == 3;
        if (topGrade) {
          // Against a trump of grade 3 the seat does not go over; it rates a discard, and only if
          // fewer than two cards count as above w.
          if (Above(s, w) < 2 && RateCardChoice(s, true)) return true;
        } else if (g >= p + 8 && ChooseFollowCard(s, w)) {
          // With p at 2 this asks for g of at least 10.
          return true;
        }
        if (!IsTrump(w) && !Risk(CardClass(LedOfTrick())) && Risk(kTrumpClass) && LeadMiddleTrump(s, true, true))
          return true;
      }
      if (RuffRiskySuit(s, w) || ChoosePlainCard(s, true) || RateCardChoice(s, false)) return true;
    }
  } else if (p == 3) {
    if (!holdsTrumps) {
      if (DiscardInsteadOfTrumping(w)) return true;
    } else if (IsPartnerWinningTrick()) {
      // With trumps for all remaining tricks the seat may take over even from its partner, and
      // this return leaves no way to the point-giving discards below.
      if (HasTrumpsForAllTricks()) return TakeWithHighTrumpIfSafe(s, true) || (ChooseFollowCard(s, w) || PlayLowestPlainCard(s));
      if (DiscardPointsToReachTarget(s) || RateCardChoice(s, true) || CollectSingletonLowCards(s) || DiscardCard(s) ||
          ChoosePlainCard(s, true) || PlayLowestPlainCard(s))
        return true;
    } else if (CanSeatToMoveBeat(w)) {
      if (!StrongSide() && g < 10) {
        if (TakeWithTrumpOverSmallTrumps(s, w)) return true;
        if (HasTrumpsForAllTricks()) {
          if (ChooseFollowCard(s, w)) return true;
        } else {
          if (g > 1 && n > 4 && trumps > 2) {
            // Takes if five or more count above the top trump, or if at most one does but more
            // than four above the second. Tops with 2 to 4 above never pass. More than two trumps
            // in hand guarantee that the second exists.
            const std::int16_t h = Above(s, TopTrump(s));
            if ((h >= 5 || (h < 2 && Above(s, CardFromTop(s, kTrumpClass, 1)) > 4)) && TrumpTake(s, w)) return true;
          }
          if (g > 6 && trumps > 3 && TrumpTake(s, w)) return true;
          if (ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) return true;
        }
      } else {
        if (g < 5) {
          // Below 5 points the trick may go if a loser can be shed: with one trump always, with
          // two only while trumps are still out.
          const std::int16_t losing = CountLosingCards(s);
          if (((trumps == 1 && losing > 0) || (trumps == 2 && losing > 0 && n > 0)) && PlayLowFromSuitChoice(s))
            return true;
          if (trumps >= 2 && IsSkatSuitGame(RunningFlags()) && CollectSingletonLowCards(s)) return true;
        }
        // A plain winning card is trumped at any value, a trump only from g = 4 on.
        if ((!IsTrump(w) || g > 3) && TrumpTake(s, w)) return true;
        if (ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) return true;
      }
    } else if (!HasTrumpsForAllTricks()) {
      // Skipped when the seat has trumps for all tricks; the common fallback at the end then
      // chooses.
      if (DiscardWithoutTrumps(s) || ChoosePlainCard(s, true) || RateCardChoice(s, false)) return true;
    }
  }
  if (played()) return true;
  return ChooseFollowCard(s, w) || PlayLowestPlainCard(s);
}

// Chooses by position and by who is winning. Points are offered when the partner wins, except
// second in the trick with the follow flag set, and also second behind an opponent when the take
// flag is set. The flags count only in second position.
bool SkatV4Engine::DiscardInsteadOfTrumping(std::int16_t) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t p = PositionInTrick(s);
  const bool partnerWins = IsPartnerWinningTrick();
  if (p == 2 && !partnerWins) {
    if (positionAnalysis.takeFlag == 0)
      return DiscardWithoutTrumps(s) || ChoosePlainCard(s, true) || RateCardChoice(s, false);
    return DiscardPointsToReachTarget(s) || ChooseDiscard(s) || ChoosePlainCard(s, true) || RateCardChoice(s, true);
  }
  if (p == 2) {
    if (positionAnalysis.followFlag == 0)
      return DiscardPointsToReachTarget(s) || ChooseDiscard(s) || ChoosePlainCard(s, true);
    return ChoosePlainCard(s, true) || RateCardChoice(s, false);
  }
  if (!partnerWins) return DiscardWithoutTrumps(s) || ChoosePlainCard(s, true) || RateCardChoice(s, false);
  return DiscardPointsToReachTarget(s) || ChooseDiscard(s) || ChoosePlainCard(s, true);
}

// --- Discards without trumps.

bool SkatV4Engine::DiscardWithoutTrumps(std::int16_t s) {
  // A seat that still has trumps gets false, which lets callers list this first and fall through
  // to their next choice.
  if (!IsSeat(s) || HeldOfClass(s, kTrumpClass) > 0) return false;
  if (LeadFromSingletonSuit(s, false)) return true;
  if (IsMoverStrengthAbove15()) {
    const std::int16_t losing = CountLosingCards(s);
    const std::int16_t declarer = Declarer();
    const std::int16_t t = TrickNumber();
    // Trick 9 of ten leaves a defender two cards, read from the first two places of the hand. The
    // choice decides which one is kept for the last trick.
    if (losing == 0 && t == 9 && s != declarer && IsSeat(declarer)) {
      const std::int16_t c0 = image.seats[s].hand[0];
      const std::int16_t c1 = image.seats[s].hand[1];
      if (IsCard(c0) && IsCard(c1) && CardClass(c0) != CardClass(c1)) {
        const bool m0 = MayHoldClass(declarer, CardClass(c0));
        const bool m1 = MayHoldClass(declarer, CardClass(c1));
        std::int16_t chosen = kNoCard;
        if (!m0 && !m1) {
          // If the declarer may hold neither class, the cheaper card goes: 11 and 4 points throw
          // the 4, and equal points throw c0.
          chosen = CardPoints(c1) < CardPoints(c0) ? c1 : c0;
        } else if (m0 && !m1) {
          // The card kept is the one in the class the declarer may still hold.
          chosen = c1;
        } else if (!m0) {
          chosen = c0;
        } else if (image.playedByClass[declarer][CardClass(c0)] == 0) {
          // If both classes are possible, the one the declarer has not played yet is thrown, c0
          // first. If both have been played, nothing is chosen and the general list below decides.
          chosen = c0;
        } else if (image.playedByClass[declarer][CardClass(c1)] == 0) {
          chosen = c1;
        }
        if (IsCard(chosen) && PlayNamedCard(s, chosen)) return true;
      }
    } else if (losing == 1) {
      // The declarer may always shed its one loser. A defender does so only in trick 8: with no
      // trump out, with one out if it sits last or right after the declarer, with two out only if
      // neither is true.
      bool go = s == declarer;
      if (!go && t == 8) {
        const std::int16_t n = TrumpsOut();
        const bool last = PositionInTrick(s) == SeatCount();
        const bool afterDeclarer = PreviousSeat(Mover()) == declarer;
        go = n == 0 || (n == 1 && (last || afterDeclarer)) || (n == 2 && !last && !afterDeclarer);
      }
      if (go && PlayLowFromSuitChoice(s)) return true;
    }
  }
  // The rank limits widen from step to step, so a König is given up only after the lower ranks
  // have found nothing.
  return DiscardLowFromSuitWithoutHonours(s, kRankDame) || PlayLowUpToRank(s, kRankNine) ||
         DiscardLowFromAceSuit(s, kRankNine) || PlayLowUpToRank(s, kRankDame) || DiscardLowFromAceSuit(s, kRankDame) ||
         PlayLowUpToRank(s, kRankKoenig) || DiscardLowFromAceSuit(s, kRankKoenig) ||
         DiscardLowFromSuitWithoutHonours(s, kRankKoenig);
}

// Does nothing for a mode other than 1. The first suit that passes all tests settles the result,
// even if playing from it fails.
bool SkatV4Engine::DiscardFromShortLosingSuit(std::int16_t s, std::int16_t mode) {
  if (mode != 1 || !IsSeat(s)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(s, suit);
    if (!IsSideSuit(suit) || held == 0) continue;
    // An estimate equal to the number held leaves no loser in the suit to get rid of.
    if (held == image.seats[s].row[kRowTrickEstimates + 4 * suit]) continue;
    // Counts the cards already played from the suit too: two held and none played pass, two held
    // and one played do not. The lowest card may cost at most 3 points.
    if (held + image.playedByClass[s][suit] > 2 || CardPoints(CardFromBottom(s, suit, 0)) > 3) continue;
    return PlayLowestOfClass(s, suit);
  }
  return false;
}

// Three passes over the side suits, each from Karo to Kreuz, and a later one runs only if the
// earlier found no suit. Holdings are read for s but the card is played for the mover, so s must
// be the seat to move.
bool SkatV4Engine::DiscardLowFromSuitWithoutHonours(std::int16_t s, std::int16_t rankLimit) {
  const std::int16_t mover = Mover();
  auto withoutHonours = [&](std::int16_t suit) {
    return !Holds(s, CardOf(suit, kRankAce)) && !Holds(s, CardOf(suit, kRankTen));
  };
  auto first = [&](auto passes) -> std::int16_t {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (IsSideSuit(suit) && HeldOfClass(s, suit) > 0 && passes(suit, CardFromBottom(s, suit, 0))) return suit;
    return -1;
  };
  std::int16_t suit = first([&](std::int16_t x, std::int16_t low) { return withoutHonours(x) && IsLowRank(low); });
  // Once the As of the suit is gone, a low card may leave it even if the seat holds the ten.
  if (suit < 0) suit = first([&](std::int16_t x, std::int16_t low) { return IsPlayed(CardOf(x, kRankAce)) && IsLowRank(low); });
  // Only this last pass uses rankLimit; the first two insist on a 7, 8 or 9.
  if (suit < 0)
    suit = first([&](std::int16_t x, std::int16_t low) { return withoutHonours(x) && RankOf(low) <= rankLimit; });
  return suit >= 0 && PlayLowestOfClass(mover, suit);
}

bool SkatV4Engine::DiscardLowFromAceSuit(std::int16_t s, std::int16_t rankLimit) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(s, suit);
    if (!IsSideSuit(suit) || !Holds(s, CardOf(suit, kRankAce))) continue;
    // The As must keep company: three or more cards are enough, two only once the ten has been
    // played. As and König with the ten still to come are left alone.
    if (!((held == 2 && IsPlayed(CardOf(suit, kRankTen))) || held > 2)) continue;
    // A lowest card above the limit passes the turn to the next suit, while a suit that fits ends
    // the search with its result.
    if (RankOf(CardFromBottom(s, suit, 0)) > rankLimit) continue;
    return PlayLowestOfClass(Mover(), suit);
  }
  return false;
}
