// The V4 Skat branch's Grand defence, its ten-or-As discard, its reason-29 trump rule and the hook that
// puts the next higher trump in place of a trump about to be played.
#include <algorithm>

#include "builds/v4/skat_v4_engine.h"
#include "engine/plain_suit_follow.h"

using namespace move_reason;

// --- The defenders in a Grand.

bool SkatV4Engine::LeadAsGrandDefender() {
  // The lead is found by trying plays in order of preference; the first one that returns true ends
  // the search, so reordering the calls changes the play.
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  std::int16_t n = 0;
  bool strong = false;
  if (PlayTrumpLead(s) || PlayLastSureTrump(s) || ChooseTrumpPlay(s, n, strong)) return true;
  const std::int16_t t = TrickNumber();
  if (NextSeat(s) == Declarer()) {
    // With the declarer playing next, the high flag is granted for fewer than two losing cards or
    // in the first three tricks: two losers pass in trick 3 but not in trick 4.
    const bool allowHigh = CountLosingCards(s) < 2 || t < 4;
    if (LeadFromUnriskySideSuit(s, allowHigh) || LeadThroughDeclarer(s) || LeadSafestPlainCard(s, false) ||
        PlaySureCard(s, true) || LeadLongSideSuit(s, true) || PlaySingleAceEarly(s, false) ||
        LeadSuitPartnerCanTake(s) || LeadLongSideSuit(s, false) || LeadBesideAceSuits(s, false) ||
        LeadSafestPlainCard(s, false) || PlaySureCard(s, t > 7) || LeadFromUnriskySideSuit(s, false))
      return true;
  } else {
    if (LeadSafestPlainCard(s, false) || PlaySureCard(s, true) || PlaySingleAceEarly(s, false)) return true;
    if (t < 5 && (LeadFromUnriskySideSuit(s, false) || LeadFromUnriskySideSuit(s, true))) return true;
    if (LeadShortestSideSuitForPartner(s) || LeadSafestPlainCard(s, false) || PlaySureCard(s, false)) return true;
  }
  if (LeadLowCard()) return true;
  // The lowest plain card is only tried out here, so its value can be inspected before anything is
  // committed. A ten or ace (10 or 11 points, above 9) is held back for the lowest trump if the
  // mover has one.
  const Trial low = skat_play::RunTrial(*this, s, [&] { return PlayLowestPlainCard(s); });
  if (low.found) {
    if (CardPoints(low.card) > 9 && HeldOfClass(s, kTrumpClass) > 0) return PlayLowestTrump(s);
    return skat_play::PlayTrialCard(*this, s, low);
  }
  return PlaySureCard(s, true) || DrawTrumpsWithHighTrump(s, true, true) || PlayLastTrumps(s) ||
         DrawTrumpsWithHighTrump(s, true, true) || PlayLowestTrump(s);
}

bool SkatV4Engine::FollowAsGrandDefender(std::int16_t c, std::int16_t w) {
  const std::int16_t s = Mover();
  if (!IsSeat(s)) return false;
  if (IsTrump(c)) return ChooseFollowCardByState();
  // From here on a plain suit was led, and the early returns settle the cases where a trump
  // already lies in the trick.
  const std::int16_t cls = CardClass(c);
  const bool takeFlag = positionAnalysis.takeFlag != 0;
  const bool sureFlag = positionAnalysis.followFlag != 0;
  const bool ownFirst = image.seats[s].row[kRowOwnParty] != 0;
  std::int16_t card = kNoCard;
  // A plain card cannot beat a trump, so only points are at stake. The group opposite to the
  // mover's own flag is asked first, which gives it precedence when both groups have trumped.
  if (HighestTrumpOfGroupInTrick(!ownFirst, card)) return takeFlag ? PlayHighestOfClass(s, cls) : PlayLowestOfClass(s, cls);
  if (HighestTrumpOfGroupInTrick(ownFirst, card)) return sureFlag ? PlayLowestOfClass(s, cls) : FollowPlainSuitCascade(*this, c);
  if (IsTrump(w)) return PlayLowestOfClass(s, cls);
  if (CanSeatToMoveBeat(w)) {
    const std::int16_t p = PositionInTrick(s);
    const std::int16_t held = HeldOfClass(s, cls);
    const std::int16_t g = Points();
    if (p == 3) {
      if (OvertakeInSideSuit(s, 3, cls, w)) return true;
      if (held > 1 && image.trickLeader == Declarer()) {
        const std::int16_t out = CountOutstandingOfClass(cls);
        // The partner already has the trick, so the ace stays in hand while more than two cards of
        // the suit are outstanding.
        if (Holds(s, CardOf(cls, kRankAce)) && IsPartnerWinningTrick() && out > 2) return PlayLowestOfClass(s, cls);
        const std::int16_t partner = PresumedPartner();
        if (TrickNumber() < 7 && held == 2 && image.seats[s].row[kRowRankCounts + 0] > 0 &&
            (out > 1 || (out == 1 && !MayHoldClass(partner, cls)))) {
          const std::int16_t lower = CardFromBottom(s, cls, 0);
          const std::int16_t upper = CardFromTop(s, cls, 0);
          // Differing counts mean a card still out ranks between the two held. With ace and king
          // against a queen and the ten still out, the king wins the trick and the ace is kept to
          // beat the ten.
          if (Above(s, lower) != Above(s, upper) && !BeatsOrEquals(w, lower)) return PlaySecondHighestOfClass(s, cls);
        }
      }
      return PlayHighestOfClass(s, cls);
    }
    if (p == 2) {
      if (!sureFlag || Risk(cls)) {
        if (IsPartnerStillToPlay() && OvertakeInSideSuit(s, 2, cls, w)) return true;
      } else {
        if (OvertakeInSideSuit(s, 2, cls, w)) return true;
        const std::int16_t x = CardFromTop(s, cls, 0);
        // The top card goes in only while it and the trick stay under 10 points: a king (4) on 5
        // points does, on 6 it does not.
        if (CardPoints(x) + g < 10) return PlayHighestOfClass(s, cls);
        // Getting here with fewer than 5 points in the trick means the top card is a ten or ace,
        // so the cheaper second card is offered instead.
        if (g < 5 && held > 1 && CardPoints(CardFromTop(s, cls, 1)) < 10) return PlaySecondHighestOfClass(s, cls);
      }
    }
    if (CountPlayedOfClass(cls) < p && HoldsSureTopCard(cls) && !sureFlag) return PlayHighestOfClass(s, cls);
  }
  return FollowPlainSuitCascade(*this, c);
}

// --- The 10 or As least likely to come round.

bool SkatV4Engine::RateCardChoice(std::int16_t s, bool flag) {
  if (!IsSeat(s)) return false;
  if (DiscardCardOfRank(s, kRankTen, false) || DiscardCardOfRank(s, kRankAce, false)) return true;
  const std::int32_t trumpSuit = IsSkatSuitGame(RunningFlags()) ? image.gameKind.trumpSuit : kNoTrumpSuit;
  const bool strong = IsMoverStrengthAbove15();
  // Lower ratings are better to give up. 1.0 marks a suit as unavailable, and every later pass
  // tests for it before looking up a top card, so void suits are never queried.
  float rating[4];
  for (std::int16_t i = kKaro; i <= kKreuz; ++i) {
    const std::int16_t held = HeldOfClass(s, i);
    if (i == trumpSuit || held == 0) {
      rating[i] = 1.0f;
      continue;
    }
    const std::int16_t size = ClassSize(i, image.gameKind.trumpSuit, image.gameKind.flags);
    // The share of the suit still outstanding: 3 of 7 gives 0.43, and the strong-hand case below
    // would cut that to 0.11.
    float r = size > 0 ? static_cast<float>(CountOutstandingOfClass(i)) / static_cast<float>(size) : 1.0f;
    if (strong && !OpponentsMayHoldClass(i, 55)) r /= 4.0f;
    const std::int16_t x = CardFromTop(s, i, 0);
    // A ten that can still be beaten is pushed near zero. Dividing by 100 keeps the bands apart:
    // 0.43 becomes 0.024 for a bare ten and 0.044 for a longer holding, so the bare ten goes
    // first.
    if (RankOf(x) == kRankTen && Above(s, x) > 0) {
      if (held == 1) {
        r = r / 100.0f + 0.02f;
      } else if (held > 2 && Above(s, CardFromTop(s, i, 1)) == 1) {
        r = r / 100.0f + 0.04f;
      }
    }
    rating[i] = r;
  }
  auto play = [&](std::int16_t card) { return PlayOwnCard(s, card, kDiscardTenOrAce); };

  // Pass 1: a suit headed by a 10, or with a 10 below its top card.
  float best = 1.0f;
  std::int16_t chosen = kNoCard;
  for (std::int16_t i = kKaro; i <= kKreuz; ++i) {
    if (rating[i] >= best) continue;
    const std::int16_t x = CardFromTop(s, i, 0);
    if (RankOf(x) == kRankTen) {
      best = rating[i];
      chosen = x;
    } else if (HeldOfClass(s, i) > 1 && RankOf(CardFromTop(s, i, 1)) == kRankTen) {
      // The cap lets an ace-ten suit pass the 0.6 limit below even at 0.86, whereas a suit headed
      // by the ten must meet that limit by its own rating.
      best = rating[i] >= 0.6f ? 0.59f : rating[i];
      chosen = flag ? x : CardFromTop(s, i, 1);
    }
  }
  if (IsCard(chosen) && best < 0.6f) return play(chosen);

  // The lowest rating among the suits whose top card passes.
  auto lowest = [&](auto passes) -> std::int16_t {
    std::int16_t found = -1;
    // The strict comparison keeps the earlier suit on a tie, and -1 reports that none qualified;
    // callers must check it before indexing the ratings.
    for (std::int16_t i = kKaro; i <= kKreuz; ++i)
      if (rating[i] < 1.0f && passes(i) && (found < 0 || rating[i] < rating[found])) found = i;
    return found;
  };
  auto tenOrAce = [&](std::int16_t i) {
    const std::int16_t rank = RankOf(CardFromTop(s, i, 0));
    return rank == kRankTen || rank == kRankAce;
  };
  const std::int16_t declarer = Declarer();
  const bool isDeclarer = s == declarer;
  // Pass 2: a defender late in the game while the opponents may still trump.
  const std::int16_t opponent = FirstOpponent();
  // With four tricks left, at least two trumps must still be out for this pass to apply.
  if (!isDeclarer && TrickNumber() > 6 && OpponentsMayHoldClass(kTrumpClass, 40) &&
      TrumpsOut() >= CountTricksLeft() - 2 && IsSeat(opponent) && HasSeatRenounced(opponent)) {
    const std::int16_t i = lowest(tenOrAce);
    if (i >= 0 && rating[i] < 0.6f) return play(CardFromTop(s, i, 0));
  }
  // Pass 3: the declarer with as many Asse as tricks left.
  if (isDeclarer && CountTricksLeft() == image.seats[s].row[kRowRankCounts + 0]) {
    const std::int16_t i = lowest(tenOrAce);
    if (i >= 0 && rating[i] < 0.6f) return play(CardFromTop(s, i, 0));
  }
  if (!flag) return false;
  int limit = 4;
  if (IsSeat(declarer) && NextSeat(s) == declarer) {
    if (StrongSide()) return false;
    limit = 5;
  }
  // Last resort, reached only with the flag set: an ace from a long suit. Four held of seven leave
  // at most 3 out, a rating of 0.43 that clears the 0.5 limit.
  const std::int16_t i = lowest([&](std::int16_t suit) {
    return HeldOfClass(s, suit) >= limit && RankOf(CardFromTop(s, suit, 0)) == kRankAce;
  });
  return i >= 0 && rating[i] < 0.5f && play(CardFromTop(s, i, 0));
}

// --- The trump suit's high cards.

bool SkatV4Engine::TakeWithHighTrumpIfSafe(std::int16_t s, bool flag) {
  if (!IsSeat(s)) return false;
  if (!IsSkatSuitGame(RunningFlags())) return PlayLowestTrump(s);
  const std::int32_t suit = image.gameKind.trumpSuit;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  bool high = flag;
  if (TrumpsOut() <= 1 && PositionInTrick(s) == 2) {
    int buben = image.seats[s].row[kRowRankCounts + 3];
    for (std::int16_t bube : kSkatBuben) buben += IsPlayed(bube) ? 1 : 0;
    // A sum below 4 means a Bube is still out elsewhere. Ace and ten are then held back if there
    // are trumps to spare: any four, or three that do not include both of them.
    if (buben != 4 &&
        (trumps >= 4 || (trumps == 3 && (!Holds(s, CardOf(suit, kRankAce)) || !Holds(s, CardOf(suit, kRankTen))))))
      high = false;
  }
  static constexpr std::int16_t kDown[] = {kRankAce, kRankTen, kRankKoenig, kRankDame, kRankNine, kRankEight, kRankSeven};
  for (std::int16_t rank : kDown) {
    if (!high && (rank == kRankAce || rank == kRankTen)) continue;
    // A failed attempt moves on to the next lower rank. Buben are not in the list, so they, and an
    // ace or ten held back, are left to the final fallback.
    if (PlayCard(s, CardOf(suit, rank), kTopValueTrump)) return true;
  }
  return PlayLowestTrump(s);
}

// --- The substitution hook.

std::int16_t SkatV4Engine::SubstituteCardAfterPlay(std::int16_t s, std::int16_t d, std::int16_t e) {
  const std::int32_t flags = RunningFlags();
  if (IsSkatNull(flags) || (flags & kSkatRamsch) != 0 || !IsSeat(s)) return -1;
  // The swap is considered only when e already beats or equals d; -1 means d stays as chosen.
  if (!IsTrump(d) || !IsTrump(e) || !BeatsOrEquals(e, d)) return -1;
  const std::int16_t trumps = HeldOfClass(s, kTrumpClass);
  // The bound leaves out the highest trump held, which has no higher one to replace it.
  for (int k = 0; k + 1 < trumps; ++k) {
    if (TrumpAt(s, k) != d) continue;
    const std::int16_t r = TrumpAt(s, k + 1);
    std::int16_t below = NextLowerCardOfClass(r);
    if (IsCard(below)) below = SkipExhaustedCards(below);
    // The swap must change nothing in the trick: no live card between the two, r still unable to
    // beat e, and at most one point more given away. Queen to king (3 to 4) passes, nine to queen
    // (0 to 3) does not.
    if (below == d && !BeatsOrEquals(e, r) && CardPoints(d) >= CardPoints(r) - 1) return r;
    return -1;
  }
  return -1;
}
