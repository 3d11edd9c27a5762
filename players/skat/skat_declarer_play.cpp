// The Skat declarer's card choice in a suit game and a Grand: the lead, the follow and the play without
// the led class, in tricks 1 to 7 and in the end tricks 8 to 10. Each rule is tried in its order and
// the first that plays a card ends the choice. The declarer's counts see the Skat cards as gone.
#include "players/skat/skat_play_support.h"

using namespace skat_play;

// --- Leads.

bool SkatEngine::LeadAsDeclarer() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  // A strategy card is only a proposal: if there is none, or PlayCard refuses it, the ordinary
  // rules decide.
  const std::int16_t ruleCard = ApplyRuleStrategy(seat);
  if (IsCard(ruleCard) && PlayCard(seat, ruleCard, move_reason::kOpeningStrategy)) return true;
  return LeadAsDeclarerByRules(seat);
}

bool SkatEngine::LeadAsDeclarerLate() { return LeadAsDeclarer(); }

// Shared by the suit game and the Grand. Helpers return true once they have played a card, so the
// order of the calls is the order of preference and nothing may run after a success.
bool SkatEngine::LeadAsDeclarerByRules(std::int16_t seat) {
  if (PlayTrumpLead(seat)) return true;
  if (DrawTrumpsWithHighTrump(seat, true, true)) return true;
  // Passed to the trump attempt and read again below when it plays nothing, so this call must stay
  // ahead of the tests on trumps still out.
  std::int16_t out = 0;
  bool favour = false;
  if (TryTrumpLead(seat, out, favour)) return true;
  if (!favour && LeadSuitForDefence(seat)) return true;

  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t trick = image.play.trickNumber;
  const std::int16_t losing = CountLosingCards(seat);
  // Short of trumps near the end, a plain card goes before the trumps are spent: in trick 8 with
  // one trump held and two out, 9 - 2 = 7 is reached and the rule applies.
  if (trick >= 8 && held < out && trick >= 9 - out && PlaySafestPlainCard(seat, true)) return true;
  // With no trump left outside, top cards of a side suit can't be trumped.
  if (out == 0 && LeadSideSuitWithTopCards(seat, losing)) return true;

  // A sure card of 10 or more points waits while the trumps still out may take it.
  const Trial sure = RunTrial(*this, seat, [&] { return PlaySureCard(seat, true); });
  // The trial shows which card would go without committing to it; PlayTrialCard then plays it.
  if (sure.found) {
    // Any one of these lets the card go now. A 10 with three losing cards, no class risk reported
    // and two trumps out meets none, so PlaySureCard is asked again with its flag off.
    if (CardPoints(sure.card) < 10 || losing < 3 || RateClassRisk(CardClass(sure.card)) || out == 0) {
      if (PlayTrialCard(*this, seat, sure)) return true;
    } else if (PlaySureCard(seat, false)) {
      return true;
    }
  }

  if (TryLongSuitLead(seat, false)) return true;
  if (IsSkatGrand(RunningFlags()) && LeadFromSequence(seat)) return true;
  if (PlaySafestPlainCard(seat, false)) return true;
  if (PlaySingleAceEarly(seat, false)) return true;

  const Trial low = RunTrial(*this, seat, [&] { return LeadLowCard(); });
  if (low.found) {
    // Under 10 and König of a long suit whose As is still out, the card above the low one goes: the As
    // may take it, and the 10 stays guarded.
    const std::int16_t suit = CardClass(low.card);
    // Within a class the next place holds the next higher card. From 8, König and 10 the trial
    // picks the 8, so the König is led instead. The class test below covers a low card that is
    // already the last of its suit.
    const std::int16_t above = HandCard(*this, seat, low.place + 1);
    const bool guarded = held <= 1 && suit >= kKaro && suit <= kKreuz && ClassHeld(*this, seat, suit) >= 3 &&
                         Holds(*this, seat, CardOf(suit, kRankTen)) && Holds(*this, seat, CardOf(suit, kRankKoenig)) &&
                         !PlayedMaskHas(*this, CardOf(suit, kRankAce));
    if (guarded && IsCard(above) && CardClass(above) == suit) {
      ApplyPlay(seat, static_cast<std::int16_t>(low.place + 1), low.reason);
      return true;
    }
    if (PlayTrialCard(*this, seat, low)) return true;
  }
  // Last resorts: a hand without plain cards still has to lead, so the trumps come at the end.
  if (PlayLowestPlainCard(seat)) return true;
  if (PlayLastTrumps(seat)) return true;
  return PlayLowestOfClass(seat, kTrumpClass);
}

bool SkatEngine::LeadAsDeclarerInGrand() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t ruleCard = ApplyRuleStrategy(seat);
  if (IsCard(ruleCard) && PlayCard(seat, ruleCard, move_reason::kOpeningStrategy)) return true;

  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t aces = AcesHeld(*this, seat);
  // Without a trump the side cards alone must bring the game home.
  if (held == 0 && image.playedByClass[seat][kTrumpClass] == 0) {
    // Points already taken, 11 for each As, 10 for each 10 and the Skat. Three Asse and two 10s
    // with nothing else make 53, just over the limit.
    const int sure = TeamPoints(seat) + 11 * aces + 10 * TensHeld(*this, seat) + skat.skatPoints;
    if (sure > 52 && PlaySafestPlainCard(seat, true)) return true;
  }
  // With all four Asse the single Bube goes first.
  if (aces == 4 && BubenHeld(*this, seat) == 1 && CountOutstandingOfClass(kTrumpClass) >= 1)
    return PlayHighestHeld(*this, seat, kTrumpClass);
  return LeadAsDeclarerByRules(seat);
}

// --- Following.

bool SkatEngine::FollowAsDeclarer(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  // The winning class and the led class differ once a plain lead has been trumped. The three cases
  // below rest on that: trump led, plain lead trumped, plain lead still winning.
  const std::int16_t c = CardClass(w);
  const std::int16_t k = CardClass(LedCardOf(*this));
  const std::int16_t pos = PositionInTrick(seat);

  if (c == kTrumpClass && k == kTrumpClass) {
    std::int16_t out = 0;
    bool favour = false;
    if (CanSeatToMoveBeat(w) && OvertrumpAsDeclarer(seat, out, favour)) return true;
    if (TrumpTrickPlain(seat, w)) return true;
    if (FollowStrategy(seat, w)) return true;
    return PlayLowestOfClass(seat, kTrumpClass);
  }
  // The led suit must be followed and can't beat a trump, so the cheapest card goes.
  if (c == kTrumpClass) return PlayLowestOfClass(seat, k);

  if (FollowWithAceWithoutTen(seat, pos, c, w)) return true;
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  // Three trumps held against two out counts as ahead; the strength test can also grant it.
  const bool ahead = out < TrumpsHeld(*this, seat) || IsPartnerTrumpStrong();
  if (ahead && pos == 3) {
    // Last to play on a trick worth nothing, with no trump to fear, the high cards are kept while
    // others still hold cards of the suit to catch.
    if (out == 0 && TrickPoints(false) == 0 && CountOutstandingOfClass(c) > 0 && PlayLowestOfClass(seat, c))
      return true;
    // With As and 10 the As takes the trick. With the 10 but no As, the highest card goes only
    // from four or more cards of the suit, and only if it wins.
    if (Holds(*this, seat, CardOf(c, kRankTen))) {
      if (Holds(*this, seat, CardOf(c, kRankAce))) {
        if (PlayHighestHeld(*this, seat, c)) return true;
      } else if (ClassHeld(*this, seat, c) > 3 && CanSeatToMoveBeat(w) && PlayHighestHeld(*this, seat, c)) {
        return true;
      }
    }
    if (TakeTrickCheaply(seat, w, pos)) return true;
    if (TakeTrickSensibly(seat, w)) return true;
    if (TakeWithSureCard(seat, c, w)) return true;
  } else {
    // Not ahead in trumps or not last to play, the cheap take is tried only with no trump out, and
    // the sure card comes before the sensible one.
    if (out == 0 && TakeTrickCheaply(seat, w, pos)) return true;
    if (TakeWithSureCard(seat, c, w)) return true;
    if (TakeTrickSensibly(seat, w)) return true;
  }
  return PlayLowestOfClass(seat, c);
}

bool SkatEngineLevel2::OvertrumpAsDeclarer(std::int16_t seat, std::int16_t& trumpsOut, bool& favour) {
  // Both results are written before any return, so the caller has them even when no card is
  // played.
  trumpsOut = CountOutstandingOfClass(kTrumpClass);
  favour = IsPartnerTrumpStrong();
  if (!IsSeat(seat) || !favour || trumpsOut <= 0) return false;
  const std::int16_t out = trumpsOut;
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t buben = BubenHeld(*this, seat);
  // At most two trumps are out and the top one is held. The variant switch can still hold it back,
  // and then the whole rule gives up without trying the cases below.
  if (out < 3 && HoldsSureTopCard(kTrumpClass)) {
    if (variant.riskBeforeTopTrumpLead && !RateClassRisk(kTrumpClass)) return false;
    return PlayHighestHeld(*this, seat, kTrumpClass);
  }
  // With two or more Buben the second highest trump is itself a Bube: from Kreuz and Pik Bube the
  // Pik Bube goes and the Kreuz Bube stays. Holding the Karo Bube, the choice is left to
  // PlayHighTrumpOnly.
  if (buben > 1 && (held > 4 || out < 7)) {
    if (!Holds(*this, seat, kKaroBube) ? PlaySecondHighestHeld(*this, seat, kTrumpClass) : PlayHighTrumpOnly(seat))
      return true;
  }
  // With several losing cards the last two trumps are not spent against three or more still out.
  if (CountLosingCards(seat) > 1 && held == 2 && out > 2) return false;
  if (seat == image.declarerSeat && IsSkatSuitGame(RunningFlags()) && held > 2) return ChooseTrumpToPlay(seat, false);
  return false;
}

bool SkatEngine::FollowAsDeclarerLate(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  // Only a trump lead that a trump is still winning gets the late rules below; all other tricks
  // are followed as in the earlier ones.
  if (!IsTrump(winningCard) || !IsTrump(LedCardOf(*this))) return FollowAsDeclarer(winningCard);
  if (TrumpTrickPlain(seat, winningCard)) return true;
  if (PlayCheaperOfLastTwoTrumps(seat, winningCard)) return true;
  if (FollowStrategy(seat, winningCard)) return true;
  // A trump lead is followed with a trump.
  return PlayLowestOfClass(seat, kTrumpClass);
}

// --- Without the led class.

bool SkatEngine::PlayVoidAsDeclarer(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t c = CardClass(w);
  const std::int16_t pos = PositionInTrick(seat);
  const std::int16_t held = TrumpsHeld(*this, seat);
  const std::int16_t buben = BubenHeld(*this, seat);
  const bool strong = IsMoverStrengthAbove15();
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  // The lowest card that counts as trump, handed on as the mark to take from: the trump 7 in a
  // suit game (card 9 for trump suit 1), the Karo Bube in a Grand.
  const std::int16_t lowestTrumpOfKind = LowestTrumpOfKind(image.gameKind.trumpSuit, RunningFlags());

  // In second place one seat still plays behind, so a trump laid now may be beaten; the trumps
  // still out therefore weigh in most choices here.
  if (pos == 2) {
    // Void in the led class and without trumps, the seat can only discard.
    if (held == 0) return PlayFallbackCard();
    if (c == kTrumpClass) {
      if (CanSeatToMoveBeat(w) && TrumpTrickPlain(seat, w)) return true;
    } else {
      const std::int16_t o = CountOutstandingOfClass(kTrumpClass);
      const std::int16_t p = TrickPoints(false);
      const bool rc = RateClassRisk(c);
      const bool rt = RateClassRisk(kTrumpClass);
      if (!rc && rt) {
        bool f = IsPartnerTrumpStrong();
        // With one or two trumps, strength counts only if they outnumber those out: two held
        // against one passes, two against two doesn't.
        if (f && held < 3) f = o < held;
        // A cheap trick without trump superiority may be left for a discard. Otherwise trumps are
        // played, except that a strong hand with three trumps, two out and an empty trick first
        // checks that it doesn't have exactly one sure trump winner.
        if (!f && p < 10) {
          if (0 < o && held <= o && LeadFromSingletonSuit(seat, false)) return true;
        } else if (!(strong && o == 2 && p == 0 && held == 3)) {
          // Below 5 points a middle trump is tried before a high one is spent.
          if (p < 5) {
            if (LeadMiddleTrump(seat, true, true)) return true;
            if (strong && suitGame && TakeTrickSensibly(seat, lowestTrumpOfKind)) return true;
          }
          if (DrawTrumpsWithHighTrump(seat, false, true)) return true;
        } else if (CountSureWinners(seat, kTrumpClass) != 1 && DrawTrumpsWithHighTrump(seat, false, true)) {
          return true;
        }
      } else {
        const std::int16_t v = ClassCardPoints(c, seat);
        if (strong) {
          // A strong hand tries to take, unless only the led class is rated a risk and both the
          // trick and the class count 10 or more.
          if (!(rc && !rt && p >= 10 && v >= 10) && TryToTakeTrick(seat, kTrumpClass, lowestTrumpOfKind)) return true;
          if (DiscardFromSingletonSuit(seat, p, 2)) return true;
          if (o == 1 && rc && v + p > 7 && held > 1 && CountSureWinners(seat, kTrumpClass) > 0 &&
              PlayLowestOfClass(seat, kTrumpClass))
            return true;
        }
        // Unless the led class is rated a risk, fewer than 4 points in the trick are enough; if it
        // is, trick and class together must stay below 8. A 3-point trick with a class value of 9
        // enters only without the risk, and since 12 is not below 8 it goes on to the trump rules.
        if ((p < 4 || rc) && (!rc || v + p < 8)) {
          if (LeadFromSingletonSuit(seat, false)) return true;
          const std::int16_t losing = CountLosingCards(seat);
          if (v + p < 8) {
            if (losing < 2) {
              if (o == 0 && losing == 1 && DiscardFromShortSuit(seat, 1)) return true;
            } else {
              if (ChooseDiscardCard(seat)) return true;
              // The last trump is kept and a singleton goes, as no trump is out and the trick is
              // worth little.
              if (o == 0 && p < 4 && held == 1 && PlaySingletonSuitCard(seat)) return true;
            }
          } else {
            if (o == 1 && !rt && HoldsSureTopCard(kTrumpClass) && PlayLowestOfClass(seat, kTrumpClass)) return true;
            if (PlayTopValueTrump(seat, true)) return true;
          }
        } else {
          if (CheckLedSuitHistory(seat, o, p, v, rc, rt)) return true;
          if (IsPartnerTrumpStrong() && CountOutstandingOfClass(c) < 3 && PlayTopValueTrump(seat, false)) return true;
          if (PlayTopValueTrump(seat, true)) return true;
        }
      }
      // Reached when neither branch above played a card. Holding the top trump and more trumps
      // than are out, the lowest one can go and the top one stays.
      if (0 < o && o < held && HoldsSureTopCard(kTrumpClass) && PlayLowestOfClass(seat, kTrumpClass)) return true;
      if (!rt && o == 1 && held > 2 && buben > 0 && PlayTopValueTrump(seat, true)) return true;
      if (ChooseFollowCard(seat, w)) return true;
    }
    if (PlayLowestPlainCard(seat)) return true;
  } else if (pos == 3) {
    if (held == 0) return PlayFallbackCard();
    // Nothing held can win, so only the choice of discard is left.
    if (!CanSeatToMoveBeat(w)) {
      if (ChoosePlainCard(seat, true)) return true;
      if (RateCardChoice(seat, false)) return true;
    } else {
      // Schwarz announced means every trick must be won, so no rule that lets a trick go may come
      // first.
      if ((RunningFlags() & kSkatSchwarzAnnounced) != 0 && TrumpTrickPlain(seat, w)) return true;
      const std::int16_t p = TrickPoints(false);
      if (strong) {
        // On a trick already trumped, the variant decides whether the mark to beat is that trump
        // or merely the lowest trump of the game.
        if (TryToTakeTrick(seat, kTrumpClass, IsTrump(w) && variant.takeOverLedTrump ? w : lowestTrumpOfKind))
          return true;
        if (DiscardFromSingletonSuit(seat, p, 3)) return true;
      }
      const std::int16_t losing = CountLosingCards(seat);
      if (p < 4) {
        if (losing > 0 && PlayLowFromSuitChoice(seat)) return true;
      } else if (p < 12 && ((p < 8 && losing == 2) || losing == 1)) {
        // A trick of few points goes by when the suit with losers would cost more later.
        const std::int16_t f = FirstSuitWithLosers(seat);
        if (f >= kKaro && f <= kKreuz) {
          const std::int16_t points = ClassCardPoints(f, seat);
          const bool keepsAce = strong && Holds(*this, seat, CardOf(f, kRankAce)) && image.play.trickNumber <= 7;
          // A 5-point trick is let go for a suit worth 8, since 5 + 2 < 8. A suit worth 7 fails
          // that test, but up to trick 7 a strong hand holding its As still lets the trick go,
          // since 5 < 7.
          if ((p + 2 < points || (keepsAce && p < points)) && PlayLowFromSuitChoice(seat)) return true;
        }
      }
      const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
      if (!IsPartnerTrumpStrong() && p < 10) {
        if (TakeWithTrumpOverSmallTrumps(seat, w)) return true;
        if (!HasTrumpsForAllTricks()) {
          if (losing == 0 && p > 0 && held > 3 && ChooseFollowCard(seat, w)) return true;
          if (ChoosePlainCard(seat, true)) return true;
          // Tried out first because the lowest plain card may be a 10 or an As. More than 9 points
          // are not thrown away: a follow card is chosen instead.
          const Trial low = RunTrial(*this, seat, [&] { return PlayLowestPlainCard(seat); });
          if (low.found) {
            if (CardPoints(low.card) > 9) {
              if (ChooseFollowCard(seat, w)) return true;
            } else if (PlayTrialCard(*this, seat, low)) {
              return true;
            }
          }
        } else if (ChooseFollowCard(seat, w)) {
          return true;
        }
      } else {
        if (TryOvertakeInSuitGame(seat, w)) return true;
        // Last to play on a plain winning card, any trump takes the trick, so the lowest goes and
        // the sure winner is kept for the one trump still out.
        if (!IsTrump(w) && held > 1 && out == 1 && CountSureWinners(seat, kTrumpClass) > 0 &&
            PlayLowestOfClass(seat, kTrumpClass))
          return true;
        if (TrumpTrickPlain(seat, w)) return true;
        if (ChoosePlainCard(seat, true)) return true;
        if (PlayLowestPlainCard(seat)) return true;
      }
    }
  }
  // The branches above fall through to here when none of their rules played a card.
  if (ChooseFollowCard(seat, w)) return true;
  return PlayLowestPlainCard(seat) || PlayFallbackCard();
}

bool SkatEngineLevel2::PlayFallbackCard() {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t pos = PositionInTrick(seat);
  if (pos == 2 || pos == 3) {
    if (ChoosePlainCard(seat, true)) return true;
    if (RateCardChoice(seat, false)) return true;
  }
  // A seat whose trick place is filled must not play again; false then means that no further card
  // was played.
  if (TrickCardOf(*this, seat) != kNoCard) return false;
  // Trumps come first, then the suits from Kreuz down to Karo; the first class with a card gives
  // up its lowest.
  for (std::int16_t cardClass :
       {kTrumpClass, std::int16_t{kKreuz}, std::int16_t{kPik}, std::int16_t{kHerz}, std::int16_t{kKaro}})
    if (ClassHeld(*this, seat, cardClass) > 0) return PlayLowestOfClass(seat, cardClass);
  return false;
}

bool SkatEngine::PlayVoidAsDeclarerLate(std::int16_t winningCard) {
  const std::int16_t seat = image.play.seatToMove;
  if (!IsSeat(seat)) return false;
  const std::int16_t w = winningCard;
  const std::int16_t n = CountTricksLeft();
  if (Row(*this, seat, kRowStrength) > 5) {
    // The last two tricks and the longer endgame have separate rules; if they play nothing, the
    // cases below still apply.
    if (n == 2 && PlayLastTwoTricks(seat, w, false)) return true;
    if (n > 2 && PlayEndgameTrump(seat, w, false)) return true;
  }
  if (PositionInTrick(seat) == 3 && TrumpsHeld(*this, seat) == 1 && CountOutstandingOfClass(kTrumpClass) == 0 &&
      n == 2) {
    // Its trump and one plain card: trump in only when the trick is worth more than what is still to come.
    const std::int16_t p = TrickPoints(false);
    // Place 0 is taken as the plain card, which relies on the hand being sorted with trumps last.
    const std::int16_t plain = HandCard(*this, seat, 0);
    // If the plain card is sure to win later, trumping now can bring in both tricks, as no trump
    // is out.
    if (HoldsSureTopCard(CardClass(plain))) {
      if (TrumpTrickPlain(seat, w)) return true;
    } else {
      // What is still to come is 120 less the points taken, the two cards in hand and this trick.
      // With 90 taken, 6 in hand and 10 in the trick, 14 remain: 10 < 14, so the plain card goes
      // and the trump waits for the last trick.
      const int rest =
          120 - TotalPointsTaken() - CardPoints(HandCard(*this, seat, 0)) - CardPoints(HandCard(*this, seat, 1)) - p;
      if (p < rest ? PlayNamedCard(seat, plain) : TrumpTrickPlain(seat, w)) return true;
    }
  }
  return PlayVoidAsDeclarer(w);
}
