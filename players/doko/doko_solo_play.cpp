// Solo play: the group choosers hand the seat to move to a lead, follow or void cascade by its role, the
// solo's kind group and, for the soloist, the phase. The defenders of a Fleischloser discard by a plan fixed
// in the first trick, which shows their Asse to the other defenders.
#include <algorithm>
#include <bit>

#include "players/doko/doko_engine.h"

namespace {

using namespace move_reason;

// Row word 112: the seat's Fleischloser observation flag (set: the plan is no longer followed).
constexpr int kRowFleischlosObserved = 112;

}  // namespace

// ---- The group choosers.

bool DokoEngine::PlaySoloistCard() {
  // The leader is sorted out before WinningCardOfTrick is asked, because a seat on lead has no
  // card on the table to compare with. PlayLowestOfFirstClass is the net for a lead cascade in
  // which no step played a card.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadAsSoloist() || PlayLowestOfFirstClass(s);
  const std::int16_t w = WinningCardOfTrick();
  if (CanFollowLedClass(s)) return FollowAsSoloist(w);
  return PlaySoloistWhenVoid(w);
}

bool DokoEngine::PlaySoloistCardLate() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadAsSoloistLate() || PlayLowestOfFirstClass(s);
  const std::int16_t w = WinningCardOfTrick();
  if (CanFollowLedClass(s)) return FollowAsSoloistLate(w);
  // The late cascade goes first, and the ordinary void cascade runs only when it returns false.
  // The Level1 version already ends in PlaySoloistWhenVoid itself.
  return PlaySoloistWhenVoidLate(w) || PlaySoloistWhenVoid(w);
}

bool DokoEngine::PlayFleischlosSoloistCard() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadAsFleischlosSoloist() || PlayLowestOfFirstClass(s);
  if (CanFollowLedClass(s)) return FollowAsFleischlosSoloist(WinningCardOfTrick());
  return PlayFallbackCard();
}

bool DokoEngine::PlayDefenderCard() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadAsDefender() || PlayLowestOfFirstClass(s);
  if (CanFollowLedClass(s)) return FollowLedCard(LedCard());
  return PlayWhenVoid(WinningCardOfTrick());
}

bool DokoEngine::PlayDefenderCardInLongTrumpSolo() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (s == image.trickLeader) return LeadAsDefender() || PlayLowestOfFirstClass(s);
  if (CanFollowLedClass(s)) return FollowAsDefenderInLongTrumpSolo(LedCard(), WinningCardOfTrick());
  return PlayDefenderWhenVoidInLongTrumpSolo(WinningCardOfTrick());
}

bool DokoEngine::PlayFleischlosDefenderCard() {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // The plan is built before the branches, so the seat gets one whether it leads, follows or
  // discards in trick 1, and the picks see the hand before this card leaves it. Later tricks must
  // not rebuild it, since that would wipe the marks of the entries already used.
  if (image.play.trickNumber == 1) BuildDiscardSignalPlan(s);
  if (s == image.trickLeader) return LeadAsFleischlosDefender() || PlayLowestOfFirstClass(s);
  if (CanFollowLedClass(s)) return FollowPlainSuit(LedCard());
  return DiscardWhenVoid(WinningCardOfTrick());
}

// ---- The soloist of groups A to C.

bool DokoEngineLevel1::LeadAsSoloist() {
  const std::int16_t s = Mover();
  const std::int16_t rule = ApplyRuleStrategy(s);
  // The opening rule may name no card, which IsCard filters out. If PlayCard turns the named card
  // down, the seat falls through to the ordinary leads instead of giving up.
  if (IsCard(rule) && PlayCard(s, rule, kOpeningStrategy)) return true;
  if (PlayTrumpLead(s) || PlayLastSureTrump(s)) return true;
  const bool hint = IsPartnerTrumpStrong();
  const std::int16_t trumps = TrumpsHeld(s);
  if (IsMoverStrengthAbove5()) {
    // With the hint set, drawing trumps is tried before the single ace and again after it with the
    // last argument true. Without the hint the ace and the early high trump come first, and
    // drawing trumps is the last step of this branch.
    if (hint && DrawTrumpsWithHighTrump(s, false, false)) return true;
    if (PlaySingleAceEarly(s, false)) return true;
    if (hint && DrawTrumpsWithHighTrump(s, false, true)) return true;
    if (PlayEarlyHighTrump(s)) return true;
    if (hint) {
      // Four trumps are enough for this lead; with three or fewer the choice passes to the steps
      // below. A pure suit solo leads its lowest trump here, the other kinds their second highest.
      if (trumps > 3) {
        const bool pure = RunningKind() == kKindPureSuitSolo;
        if (pure ? PlayLowestOfClass(s, kTrumpClass) : PlaySecondHighestOfClass(s, kTrumpClass)) return true;
      }
    } else if (DrawTrumpsWithHighTrump(s, false, true)) {
      return true;
    }
  } else if (DrawTrumpsWithHighTrump(s, true, true) || PlaySingleAceEarly(s, false) ||
             DrawTrumpsWithHighTrump(s, false, true)) {
    return true;
  }
  // This flag decides where the middle trump stands: ahead of the sure and safe plain cards when
  // set, behind them when not. When it is set and the mover's last trump faces exactly one
  // outstanding trump, LeadMiddleTrump is skipped altogether, and a trump can then only come from
  // the last steps of the final line.
  const bool keep = hint || !HasCompulsorySolos();
  if (keep && !(trumps == 1 && CountOutstandingOfClass(kTrumpClass) == 1) && LeadMiddleTrump(s, false, false))
    return true;
  if (PlaySureCard(s, true) || PlaySafestPlainCard(s, false)) return true;
  if (!keep && LeadMiddleTrump(s, false, true)) return true;
  return LeadLowCard() || PlayLowestPlainCard(s) || PlayLastTrumps(s) || PlayLowestOfClass(s, kTrumpClass);
}

bool DokoEngineLevel1::LeadAsSoloistLate() {
  const std::int16_t s = Mover();
  if (PlayTrumpLead(s) || PlayLastSureTrump(s) || DrawTrumpsWithHighTrump(s, true, true) ||
      PlaySingleAceEarly(s, false))
    return true;
  // One trump against one outstanding is the case LeadAsSoloist also treats apart: here the high
  // trump lead replaces the middle trump.
  if (CountOutstandingOfClass(kTrumpClass) == 1 && TrumpsHeld(s) == 1) {
    if (DrawTrumpsWithHighTrump(s, false, true)) return true;
  } else if (LeadMiddleTrump(s, false, true)) {
    return true;
  }
  // PlaySafestPlainCard is asked twice with different flags, once before the sure card and once
  // after it, so both calls are needed.
  return PlaySafestPlainCard(s, true) || PlaySureCard(s, true) || PlaySafestPlainCard(s, false) || LeadLowCard() ||
         PlayLowestPlainCard(s) || PlayLastTrumps(s) || PlayLowestOfClass(s, kTrumpClass);
}

bool DokoEngineLevel1::FollowAsSoloist(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // The led class and the class of the winning card differ once a plain lead has been trumped. A
  // seat that must follow the plain suit cannot win then, so the middle branch below gives its
  // lowest card of the led suit and tries nothing else.
  const std::int16_t c = CardClass(LedCard());
  const std::int16_t wc = CardClass(w);
  if (wc == kTrumpClass && c == kTrumpClass) {
    if (TrumpTrickPlain(s, w) || FollowStrategy(s, w)) return true;
  } else if (wc == kTrumpClass) {
    if (PlayLowestOfClass(s, c)) return true;
  } else if (TakeWithSureCard(s, wc, w) || TakeTrickSensibly(s, w)) {
    return true;
  }
  return PlayLowestOfClass(s, wc) || PlayLowestOfClass(s, c);
}

bool DokoEngineLevel1::FollowAsSoloistLate(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // Only a trump lead gets late treatment, and that path ends with the lowest trump without going
  // through FollowAsSoloist. A plain lead, trumped or not, is handled as in the earlier phase.
  if (IsTrumpCard(w) && IsTrumpCard(LedCard())) {
    if (TrumpTrickPlain(s, w) || PlayCheaperOfLastTwoTrumps(s, w) || FollowStrategy(s, w)) return true;
    return PlayLowestOfClass(s, kTrumpClass);
  }
  return FollowAsSoloist(w);
}

bool DokoEngineLevel1::PlaySoloistWhenVoid(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t trumps = TrumpsHeld(s);
  const std::int16_t pos = PositionInTrick(s);
  const std::int16_t pts = TrickPoints(false);
  const bool hint = IsPartnerTrumpStrong();
  // A seat that is void in the led class and has no trump cannot take the trick, so this line only
  // selects a discard. The code below may therefore assume at least one trump.
  if (trumps == 0) return PlayFallbackCard() || ChooseFollowCard(s, w) || PlayLowestOfFirstClass(s);
  // Positions count from 1, so in a trick of four seats 2 and 3 still have someone playing behind
  // them, while the last seat knows exactly what the trick is worth and what it must beat.
  if (pos == 2 || pos == 3) {
    if (IsTrumpCard(w)) {
      if (CanSeatToMoveBeat(w) && (TrumpTrickPlain(s, w) || DrawTrumpsWithHighTrump(s, false, true))) return true;
      if (PlayLowestPlainCard(s)) return true;
    } else {
      const std::int16_t n = CountOutstandingOfClass(kTrumpClass);
      if (pos == 3 && IsMoverStrengthAbove15()) {
        // This case needs the class of the winning card to rate as no risk while trump does. The
        // hint or 15 points then justify a high trump; below that, the singleton lead is used only
        // if the outstanding trumps at least equal the mover's own, for example 4 outstanding
        // against 3 held.
        if (!RateClassRisk(CardClass(w)) && RateClassRisk(kTrumpClass)) {
          if (hint || pts >= 15) {
            if (DrawTrumpsWithHighTrump(s, false, true)) return true;
          } else if (n > 0 && n >= trumps && LeadFromSingletonSuit(s, false)) {
            return true;
          }
        } else if (pts >= 15) {
          if (PlayTopValueTrump(s, true)) return true;
        } else if (LeadFromSingletonSuit(s, false)) {
          return true;
        }
      }
      // The mover must hold more trumps than are outstanding and also the sure top one. With 2
      // outstanding and 4 held, spending the lowest still leaves 3 against 2.
      if (n > 0 && n < trumps && HoldsSureTopCard(kTrumpClass) && PlayLowestOfClass(s, kTrumpClass)) return true;
      if (ChooseFollowCard(s, w) || PlayLowestPlainCard(s)) return true;
    }
  } else if (!CanSeatToMoveBeat(w)) {
    if (ChoosePlainCard(s, true) || DiscardTenOrAce(s)) return true;
  } else {
    std::int16_t flags = 0;
    HeldSpecialCards(flags);
    if (PlaySpecialPointCardOver(s, w, flags)) return true;
    // In last place a cheap trick is not worth a trump unless the hint is set. King, queen and
    // nine make 7 points, so a plain card goes; an ace and two nines make 11, so the seat goes on
    // to the steps that may take it. Exactly 10 points counts as worth taking.
    if (!hint && pts < 10) {
      if (ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) return true;
    } else {
      if (IsMoverStrengthAbove15()) {
        if (TryToTakeTrick(s, kTrumpClass, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags)) ||
            DiscardFromSingletonSuit(s, pts, 4))
          return true;
        // The highest trump is played here only when no trump in hand is a sure winner, so a sure
        // one is not used up by this step.
        if (RunningKind() == kKindPureSuitSolo && CountSureWinners(s, kTrumpClass) == 0 &&
            PlayHighestOfClass(s, kTrumpClass))
          return true;
      }
      if (TrumpTrickPlain(s, w) || ChoosePlainCard(s, true) || PlayLowestPlainCard(s)) return true;
    }
  }
  // Reached when the steps of the chosen branch all declined. It keeps a position or strength case
  // without a matching step from ending with no card.
  return ChooseFollowCard(s, w) || PlayLowestOfFirstClass(s);
}

bool DokoEngineLevel4::PlaySoloistWhenVoidLate(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (IsMoverStrengthAbove5()) {
    // The two endgame helpers split on the tricks left: exactly two for the short one, more than
    // two for the long one. In the last trick neither applies, and the Level1 cascade decides.
    const std::int16_t left = CountTricksLeft();
    if (PlayHerzTenOfTwoTrumps(s)) return true;
    if (left == 2 && PlayTrumpEndgameShort(s, w, false)) return true;
    if (left > 2 && PlayTrumpEndgameLong(s, w, false)) return true;
  }
  return DokoEngineLevel1::PlaySoloistWhenVoidLate(w);
}

bool DokoEngineLevel1::PlaySoloistWhenVoidLate(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  // The mover sits last, holds the only trump still in play and has two cards. The question is
  // whether that trump takes this trick or is kept for the final one.
  if (PositionInTrick(s) == SeatCount() && TrumpsHeld(s) == 1 && CountOutstandingOfClass(kTrumpClass) == 0 &&
      CountTricksLeft() == 2) {
    const std::int16_t h0 = HandCard(s, 0);
    const std::int16_t h1 = HandCard(s, 1);
    // If the other card is the sure top of its class, trumping now wins both tricks: the mover
    // leads that card next and nobody has a trump left to beat it.
    if (HoldsSureTopCard(CardClass(h0)) && TrumpTrickPlain(s, w)) return true;
    const std::int16_t pts = TrickPoints(false);
    // These are the points still in the other hands: the deck less what was taken, the mover's two
    // cards and this trick. With 240 in the deck, 200 taken, a jack (2) and a king (4) in hand and
    // 14 on the table, 20 remain. As 14 is less than 20, the first card goes and the trump waits;
    // on a tie the trump is played now.
    const int left = kDokoDeckPoints - TotalPointsTaken() - CardPoints(h0) - CardPoints(h1) - pts;
    if (pts < left) {
      if (PlayNamedCard(s, h0)) return true;
    } else if (TrumpTrickPlain(s, w)) {
      return true;
    }
  }
  return PlaySoloistWhenVoid(w);
}

// ---- The soloist of a Fleischloser.

bool DokoEngineLevel1::LeadAsFleischlosSoloist() {
  const std::int16_t s = Mover();
  const std::int16_t rule = ApplyRuleStrategy(s);
  if (IsCard(rule) && PlayCard(s, rule, kOpeningStrategy)) return true;
  TrickEstimate total;
  SumClassEstimates(total, image.seats[s]);
  // The bound shrinks as the game advances and as the probable tricks grow. With 8 probable in
  // trick 1 it is 4, so a headroom of 3 selects the branch that cashes a single ace first, and a
  // headroom of 4 the one that first leads a suit likely to go round.
  const int bound = 13 - total.probable - image.play.trickNumber;
  if (AnnouncementHeadroom() < bound) {
    if (PlaySingleAce(s)) return true;
    const std::int16_t asse = image.seats[s].row[kRowRankMasks + 0];
    bool everySuit = true;
    // The mask holds two bits per suit, one for each copy of the ace. The low lead is tried only
    // when no suit has both bits clear, so the seat holds an ace in whichever suit comes back.
    for (int suit = kKaro; suit <= kKreuz; ++suit) everySuit = everySuit && ((asse >> (2 * suit)) & 3) != 0;
    if (everySuit && LeadLowCard()) return true;
    if (LeadSuitLikelyToGoRound()) return true;
  } else if (LeadSuitLikelyToGoRound() || PlaySingleAce(s)) {
    return true;
  }
  return PlaySureCard(s, true) || PlayLowestPlainCard(s);
}

bool DokoEngineLevel1::FollowAsFleischlosSoloist(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const std::int16_t c = CardClass(w);
  return TakeWithSureCard(s, c, w) || PlayLowestOfClass(s, c) || PlayLowestOfClass(s, CardClass(LedCard()));
}

// ---- The defenders.

bool DokoEngineLevel1::LeadAsDefender() {
  const std::int16_t s = Mover();
  const std::int16_t rule = ApplyRuleStrategy(s);
  if (IsCard(rule) && PlayCard(s, rule, kOpeningStrategy)) return true;
  // Unlike the soloist, a defender tries its plain cards before LeadMiddleTrump and before drawing
  // trumps, which comes next to last here.
  return PlayTrumpLead(s) || PlayLastSureTrump(s) || PlaySingleAceEarly(s, false) || PlaySafestPlainCard(s, false) ||
         PlaySureCard(s, true) || PlayLowTrumpIfNoTeamInfo(s, false) || LeadLowCard() || PlayLowestPlainCard(s) ||
         LeadMiddleTrump(s, false, true) || PlayLastTrumps(s) || DrawTrumpsWithHighTrump(s, true, true) ||
         PlayLowestOfClass(s, kTrumpClass);
}

bool DokoEngineLevel1::FollowAsDefenderInLongTrumpSolo(std::int16_t led, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (IsMoverStrengthAbove5()) {
    const std::int16_t left = CountTricksLeft();
    // Holding just two trumps also calls for the short endgame, however many tricks remain. With
    // five tricks left and two trumps, the short helper is asked first and the long one only if it
    // declines.
    if ((left == 2 || TrumpsHeld(s) == 2) && PlayTrumpEndgameShort(s, w, true)) return true;
    if (left > 2 && PlayTrumpEndgameLong(s, w, true)) return true;
  }
  return FollowLedCard(led);
}

bool DokoEngineLevel1::PlayDefenderWhenVoidInLongTrumpSolo(std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (IsMoverStrengthAbove5()) {
    const std::int16_t left = CountTricksLeft();
    if (left == 2 && PlayTrumpEndgameShort(s, w, false)) return true;
    if (left > 2 && PlayTrumpEndgameLong(s, w, false)) return true;
  }
  return PlayWhenVoid(w);
}

bool DokoEngineLevel1::LeadAsFleischlosDefender() {
  const std::int16_t s = Mover();
  const std::int16_t rule = ApplyRuleStrategy(s);
  if (IsCard(rule) && PlayCard(s, rule, kOpeningStrategy)) return true;
  return LeadSuitLikelyToGoRound() || PlaySingleAce(s) || PlaySafestPlainCard(s, false) || PlaySureCard(s, true) ||
         LeadLowCard() || PlayLowestPlainCard(s);
}

bool DokoEngineLevel1::DiscardWhenVoid(std::int16_t) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  const bool pw = IsPartnerWinningTrick();
  // A planned discard has priority over every other void rule, but not while a partner is winning
  // the trick. In that case the entry stays unused for a later trick.
  if (!pw && PlayPlannedSignalDiscard(s)) return true;
  if (DiscardOnSoloistLead(s)) return true;
  const std::int16_t pos = PositionInTrick(s);
  // In last place the outcome is known, so points are given exactly when the partner has the
  // trick. Earlier seats rely on the decisions: TakeDecision must be set if the partner is not
  // winning, and FollowDecisionFlag must be clear if he is.
  const bool points = pos == SeatCount() ? pw : (!pw && TakeDecision()) || (pw && !FollowDecisionFlag());
  if (points && (DiscardPointsToReachTarget(s) || DiscardForPartner(s))) return true;
  if (pos >= 2 && (ChoosePlainCard(s, true) || DiscardTenOrAce(s))) return true;
  return PlayLowestOfFirstClass(s);
}

bool DokoEngineLevel1::DiscardOnSoloistLead(std::int16_t seat) {
  if (!IsMoverStrengthAbove10() || image.trickLeader != image.declarerSeat || IsPartnerWinningTrick() ||
      TakeDecision())
    return false;
  // The phase only moves the singleton step: before the late phase it is the first choice,
  // afterwards it waits until the four steps of the next line have declined.
  const bool late = image.play.trickNumber >= LatePhaseTrick();
  if (!late && LeadFromSingletonSuit(seat, false)) return true;
  if (DiscardLowestCard(seat) || LeadUnderAce(seat, true) || PlayLeastLikelyToGoRound(seat) || LeadUnderTen(seat))
    return true;
  if (late && LeadFromSingletonSuit(seat, false)) return true;
  return LeadUnderAce(seat, true) || PlayLowFromSuitWithoutAce(seat) || PlayLowNineToKingFromSuit(seat);
}

// ---- The Fleischloser defenders' signal plan.

void DokoEngineLevel1::CountAsseBySuit(std::int16_t seat, std::int16_t (&asse)[4], std::int16_t& single) {
  const std::uint16_t mask = static_cast<std::uint16_t>(image.seats[seat].row[kRowRankMasks + 0]);
  single = 0;
  for (int suit = 0; suit < 4; ++suit) {
    // Both copies of an ace have their own bit, so the count is 0, 1 or 2. Only suits with exactly
    // one ace add to `single`; the plan treats these differently from suits with none or both.
    asse[suit] = static_cast<std::int16_t>(std::popcount(static_cast<unsigned>((mask >> (2 * suit)) & 3u)));
    if (asse[suit] == 1) ++single;
  }
}

void DokoEngineLevel1::CountSignalSpareCards(std::int16_t seat, bool keepTens, std::int16_t (&spare)[4]) {
  const std::int16_t* row = image.seats[seat].row;
  const auto asseMask = static_cast<std::uint16_t>(row[kRowRankMasks + 0]);
  const auto tensMask = static_cast<std::uint16_t>(row[kRowRankMasks + 1]);
  for (int suit = 0; suit < 4; ++suit) {
    const int n = row[kRowClassCounts + suit];
    const int a = std::popcount(static_cast<unsigned>((asseMask >> (2 * suit)) & 3u));
    const int t = std::popcount(static_cast<unsigned>((tensMask >> (2 * suit)) & 3u));
    int v = 0;
    // In a suit of one or two cards, a single ace leaves nothing to spare. Otherwise the aces are
    // taken off, and the tens too when they are to be kept.
    if (n == 1 || n == 2) {
      v = a == 1 ? 0 : n - a - (keepTens ? t : 0);
    } else if (a == 0) {
      v = keepTens && t > 0 ? n - t - 1 : n;
    } else {
      // A longer suit with an ace holds back two cards, or one once IsCardGone reports the ace
      // gone. Five cards with one ace and one ten give 5 - 2 - 1 = 2 while tens are kept. Three
      // cards with an ace and two tens give -1, which the clamp below turns into 0.
      v = n - 2 - (keepTens ? t : 0) + (IsCardGone(CardOf(suit, kRankAce), false) ? 1 : 0);
    }
    spare[suit] = static_cast<std::int16_t>(std::max(v, 0));
  }
}

std::int16_t DokoEngineLevel1::PickSignalDiscards(std::int16_t seat, const std::int16_t (&spare)[4],
                                                 const std::int16_t (&asse)[4], std::int16_t single, bool strict,
                                                 std::uint8_t (&pair)[2]) {
  // Zero means no card, and callers read a zero in pair[1] as a plan of a single card. Clearing
  // both keeps the result of a failed first attempt out of the second.
  pair[0] = pair[1] = 0;
  auto h = [&](int place) { return static_cast<std::uint8_t>(HandCard(seat, place)); };
  auto start = [&](int suit) { return ClassStartInHand(seat, static_cast<std::int16_t>(suit)); };
  // The first card after `from` among the suit's `spare` lowest that differs from the card at `from`.
  auto nextDifferent = [&](int suit, int from) -> std::uint8_t {
    // The deck holds each card twice, and two equal cards cannot show an order. With three spare
    // cards nine, nine, jack, the search from the first nine skips its twin and returns the jack.
    const int p = start(suit);
    for (int q = from + 1; q < p + spare[suit] && q < kHandPlaces; ++q)
      if (h(q) != h(from)) return h(q);
    return 0;
  };
  int m = 0;
  for (int i = 0; i < 4; ++i) m += spare[i] > 0 ? 1 : 0;
  if (single == 2) {
    int j = 0;
    for (int i = 0; i < 4; ++i) j += asse[i] == 1 && spare[i] > 0 ? 1 : 0;
    // If not both single-ace suits have a card to spare, a suit without an ace supplies the pair,
    // second lowest card first. If both have, and no other suit does, the strict attempt names one
    // card only.
    if (j != 2) {
      for (int i = 0; i < 4; ++i) {
        if (asse[i] != 0 || spare[i] <= 1) continue;
        pair[0] = h(start(i) + 1);
        pair[1] = h(start(i));
        return static_cast<std::int16_t>(i);
      }
    } else if (m == 2 && strict) {
      for (int i = 0; i < 4; ++i) {
        if (asse[i] != 1 || spare[i] <= 1) continue;
        pair[0] = h(start(i) + 1);
        return static_cast<std::int16_t>(i);
      }
    }
  }
  if (single == 3 && m == 3) {
    for (int i = 0; i < 4; ++i) {
      if (asse[i] != 1 || spare[i] <= 1) continue;
      pair[0] = h(start(i) + 1);
      return static_cast<std::int16_t>(i);
    }
  }
  struct Candidate {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
  };
  // A suit can enter only one of the two loops below, because one requires exactly one ace and the
  // other excludes it. At most four places are therefore filled.
  Candidate candidates[8];
  int count = 0;
  const std::int16_t soloist = static_cast<std::int16_t>(image.declarerSeat);
  for (int i = 0; i < 4; ++i) {
    if (asse[i] == 1 || spare[i] <= 1) continue;
    // A suit in which the soloist is expected to hold five or more cards is passed over. The
    // single-ace suits in the next loop are not tested for this.
    if (IsSeat(soloist) && EstimatedClassCount(soloist, static_cast<std::int16_t>(i)) >= 5) continue;
    const int p = start(i);
    const std::uint8_t second = nextDifferent(i, p);
    if (second != 0) candidates[count++] = {h(p), second};
  }
  for (int i = 0; i < 4; ++i) {
    if (asse[i] != 1 || spare[i] <= 2) continue;
    // The pair starts one place above the lowest card, which is why three spare cards are
    // required. BuildDiscardSignalPlan writes that lowest card as the suit's own entry.
    const int p = start(i);
    const std::uint8_t second = nextDifferent(i, p + 1);
    if (second != 0) candidates[count++] = {h(p + 1), second};
  }
  if (count > 0) {
    int best = 0;
    for (int j = 0; j + 1 < count; ++j) {
      const int next = CardPoints(candidates[j + 1].first) + CardPoints(candidates[j + 1].second);
      if (next < CardPoints(candidates[j].first) + CardPoints(candidates[j].second)) best = j + 1;
    }
    pair[0] = candidates[best].first;
    pair[1] = candidates[best].second;
    return CardClass(pair[0]);
  }
  // The strict attempt reports failure here, so the caller can recount with the tens released. The
  // second attempt still accepts a single-ace suit with two spare cards, even if they are equal
  // and pair[1] stays 0.
  if (strict) return -1;
  for (int i = 0; i < 4; ++i) {
    if (asse[i] != 1 || spare[i] <= 1) continue;
    const int p = start(i);
    pair[0] = h(p);
    pair[1] = nextDifferent(i, p);
    return static_cast<std::int16_t>(i);
  }
  return -1;
}

void DokoEngineLevel1::BuildDiscardSignalPlan(std::int16_t seat) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove10()) return;
  std::uint8_t* plan = image.discardSignalPlans[seat];
  std::int16_t asse[4];
  std::int16_t single = 0;
  CountAsseBySuit(seat, asse, single);
  std::int16_t spare[4];
  std::uint8_t pair[2] = {};
  CountSignalSpareCards(seat, true, spare);
  std::int16_t k = PickSignalDiscards(seat, spare, asse, single, true, pair);
  bool strict = true;
  if (k == -1) {
    CountSignalSpareCards(seat, false, spare);
    k = PickSignalDiscards(seat, spare, asse, single, false, pair);
    strict = false;
  }
  // The writes below count `single` down, but the retry condition needs the number the hand
  // started with.
  const std::int16_t single0 = single;
  // A plan has six entries: what does not fit is dropped.
  int n = 0;
  auto write = [&](std::uint8_t card) {
    if (n < kSignalPlanEntries) plan[n++] = card;
  };
  auto singleAsse = [&](int more) {
    for (int i = 0; i < 4; ++i) {
      // Each single-ace suit gets one entry, its lowest card. Setting its ace count to 0
      // afterwards stops the later rounds from writing the suit again.
      if (asse[i] != 1 || spare[i] <= more) continue;
      write(static_cast<std::uint8_t>(HandCard(seat, ClassStartInHand(seat, static_cast<std::int16_t>(i)))));
      --single;
      --spare[i];
      asse[i] = 0;
    }
  };
  // Suits with at least two spare cards are written first, then those with just one, so the fuller
  // suits come earlier in the plan.
  singleAsse(1);
  singleAsse(0);
  const bool holdsAceOfK =
      k >= 0 && ((image.seats[seat].row[kRowRankMasks + 0] >> (2 * k)) & 3) != 0;
  // Suits left over after a strict pick get another chance with the tens counted as spare. The
  // exception is a hand that began with two single-ace suits, has one left and picked a suit
  // without an ace.
  if (single != 0 && strict && (single0 != 2 || holdsAceOfK || single != 1)) {
    CountSignalSpareCards(seat, false, spare);
    singleAsse(0);
  }
  // The order of the closing pair depends on whether every single-ace suit got an entry. For a
  // pair picked as nine, jack it is written that way if so, and as jack, nine if one was left out.
  if (single == 0) {
    write(pair[0]);
    write(pair[1]);
  } else if (pair[1] == 0) {
    write(pair[0]);
  } else {
    write(pair[1]);
    write(pair[0]);
    // With two suits left out and at least four spare cards, two more follow from the same suit,
    // the higher place first: for a suit starting at place 4, the cards at places 7 and 6.
    if (single == 2 && k >= 0 && spare[k] > 3) {
      const int p = ClassStartInHand(seat, k);
      write(static_cast<std::uint8_t>(HandCard(seat, p + 3)));
      write(static_cast<std::uint8_t>(HandCard(seat, p + 2)));
    }
  }
  while (n < kSignalPlanEntries) plan[n++] = 0;
}

bool DokoEngineLevel1::PlayPlannedSignalDiscard(std::int16_t seat) {
  if (!IsSeat(seat) || image.trickLeader != image.declarerSeat || !IsMoverStrengthAbove10() || !IsSeatSwitchOn101(seat))
    return false;
  std::uint8_t* plan = image.discardSignalPlans[seat];
  for (int k = 0; k < kSignalPlanEntries; ++k) {
    // Entries are packed from the front, so the first zero ends the plan. Used entries are marked
    // rather than zeroed, because a zero would hide the ones behind them.
    if (plan[k] == 0) return false;
    if (plan[k] == kSignalUsed) continue;
    const std::int16_t card = plan[k];
    // The entry is marked before the card is tried, so it is spent whatever PlayCard returns.
    plan[k] = kSignalUsed;
    return PlayCard(seat, card, kShowAcesInFleischloser);
  }
  return false;
}

std::int16_t DokoEngineLevel1::LastSignalGroupIndex(std::int16_t seat) {
  const std::uint8_t* plan = image.discardSignalPlans[seat];
  int x = -1;
  for (int k = 0; k < kSignalPlanEntries; ++k)
    if (plan[k] != 0) x = k;
  if (x == -1 || plan[x] == kSignalUsed) return -1;
  if (x == 0) return 0;
  // The closing group is a pair only if its two entries are unused and of one class; the result is
  // then the index of the first. With entries at 0 to 2 and the last two in one suit it is 1, and
  // it becomes 2 once entry 1 is used.
  if (plan[x - 1] == kSignalUsed) return static_cast<std::int16_t>(x);
  if (plan[x - 1] != 0 && CardClass(plan[x - 1]) == CardClass(plan[x])) return static_cast<std::int16_t>(x - 1);
  return static_cast<std::int16_t>(x);
}

void DokoEngineLevel1::UpdateSignalPlanAfterFollow(std::int16_t seat) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove10() || image.seats[seat].row[kRowFleischlosObserved] != 0) return;
  std::uint8_t* plan = image.discardSignalPlans[seat];
  if (plan[0] == 0) return;
  const std::int16_t led = LedCard();
  if (!IsCard(led)) return;
  const std::int16_t c = CardClass(led);
  // Reads past the sixth entry see an end of the plan, writes there are dropped.
  auto at = [&](int k) -> std::uint8_t { return k >= 0 && k < kSignalPlanEntries ? plan[k] : 0; };
  auto set = [&](int k, std::uint8_t card) {
    if (k >= 0 && k < kSignalPlanEntries) plan[k] = card;
  };
  auto removeEntry = [&](int k) {
    // Later entries move up and a zero fills the end, because readers stop at the first zero.
    // Indices behind k are one too high afterwards.
    for (int j = k; j + 1 < kSignalPlanEntries; ++j) plan[j] = plan[j + 1];
    plan[kSignalPlanEntries - 1] = 0;
  };
  auto lowestOf = [&](std::int16_t cardClass) -> std::uint8_t {
    if (image.seats[seat].row[kRowClassCounts + cardClass] <= 0) return 0;
    return static_cast<std::uint8_t>(HandCard(seat, ClassStartInHand(seat, cardClass)));
  };
  int i = -1;
  for (int k = 0; k < kSignalPlanEntries && plan[k] != 0; ++k) {
    if (plan[k] == kSignalUsed) continue;
    if (CardClass(plan[k]) == c) {
      i = k;
      break;
    }
  }
  if (i == -1) return;
  int g = LastSignalGroupIndex(seat);
  if (g == -1) return;
  const std::uint8_t x = static_cast<std::uint8_t>(image.play.trickCards[seat]);
  auto storePair = [&](const std::uint8_t (&pair)[2]) {
    // The new pair takes over the rising or falling order of the old one, since that order is part
    // of what the plan shows.
    if (at(g) < at(g + 1)) {
      set(g, pair[0]);
      set(g + 1, pair[1]);
    } else {
      set(g, pair[1]);
      set(g + 1, pair[0]);
    }
  };
  std::int16_t spare[4];
  if (CardClass(plan[g]) == c && g == i) {
    // The closing group is itself the first entry of the led suit. If the card just played is not
    // one of its two, the plan still holds.
    if (at(g) != x && at(g + 1) != x) return;
    std::int16_t asse[4];
    std::int16_t single = 0;
    CountAsseBySuit(seat, asse, single);
    CountSignalSpareCards(seat, false, spare);
    std::uint8_t pair[2] = {};
    const std::int16_t k = PickSignalDiscards(seat, spare, asse, single, false, pair);
    if (at(g + 1) == 0) {
      set(g, k == c ? lowestOf(c) : std::uint8_t{0});
    } else {
      storePair(pair);
    }
  } else if (CardClass(plan[g]) == c) {
    int q = ClassStartInHand(seat, c);
    CountSignalSpareCards(seat, false, spare);
    bool removed = false;
    // The suit has both an entry of its own and the closing pair, which needs three spare cards.
    // With fewer, the single entry goes and the group index moves up with it. The pair is then
    // written in falling order, as for a suit left out when the plan was built.
    if (spare[c] < 3) {
      removeEntry(i);
      --g;
      removed = true;
    } else if (at(i) == x) {
      set(i, static_cast<std::uint8_t>(HandCard(seat, q)));
      ++q;
    }
    if (g >= 0) {
      if (at(g + 1) <= at(g) || removed) {
        set(g, static_cast<std::uint8_t>(HandCard(seat, q + 2)));
        set(g + 1, static_cast<std::uint8_t>(HandCard(seat, q + 1)));
      } else {
        set(g, static_cast<std::uint8_t>(HandCard(seat, q + 1)));
        set(g + 1, static_cast<std::uint8_t>(HandCard(seat, q + 2)));
      }
    }
  } else {
    CountSignalSpareCards(seat, false, spare);
    if (IsCardGone(CardOf(c, kRankAce), false)) ++spare[c];
    // With more than one spare card the suit keeps its entry, and only a card just played is
    // replaced by the suit's lowest.
    if (spare[c] > 1) {
      if (at(i) == x) set(i, lowestOf(c));
      return;
    }
    // The suit loses its entry, so a rising closing pair is turned round to show that. This has to
    // happen before removeEntry, which would shift the pair away from index g.
    if (at(g) < at(g + 1) && at(g + 1) != 0) {
      const std::uint8_t swap = at(g);
      set(g, at(g + 1));
      set(g + 1, swap);
    }
    removeEntry(i);
  }
}
