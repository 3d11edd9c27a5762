// The V4 rules that throw off a card, give points to the partner's trick, lead the plain suit most likely
// to come through, and choose the card of a seat that follows with trumps.
#include <algorithm>
#include <cmath>

#include "builds/v4/v4_rules.h"
#include "engine/strategy_support.h"

using namespace strategy;
using namespace move_reason;

// --- Discards.

bool V4Rules::DiscardSingleton(TrickEngine& e, std::int16_t seat, bool flag) {
  if (!e.IsSeat(seat)) return false;
  const EngineSeatBlock& block = e.image.seats[seat];
  // A strong mover applies two extra tests below, so the same hand can offer fewer suits to a
  // strong seat than to a weak one.
  const bool strong = e.IsMoverStrengthAbove15();
  Selection selection;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(e, suit) || ClassCount(e, seat, suit) != 1) continue;
    const std::int16_t place = e.ClassStartInHand(seat, suit);
    const std::int16_t rank = RankOf(CardAt(e, seat, place));
    // A lone As stays in hand, and so does the card of a suit with at most one card outstanding.
    if (rank == kRankAce || e.CountOutstandingOfClass(suit) <= 1) continue;
    const std::int16_t sure = Estimate(e, seat, suit, kEstimateSure);
    // A lone 10 needs `flag`, and even then it stays when the sure estimate is 1, because it is
    // expected to make a trick itself.
    if (rank == kRankTen && (sure == 1 || !flag)) continue;
    bool opponentVoid = false;
    for (std::int16_t opponent : e.positionAnalysis.opponents)
      if (e.IsSeat(opponent) && e.VoidLikelihood(opponent, suit) > 30) opponentVoid = true;
    // One opponent with a void likelihood above 30 rules the suit out. The exception is a 10 with
    // a sure estimate of 0, which may still go.
    if (opponentVoid && !(rank == kRankTen && sure == 0)) continue;
    if (strong) {
      const std::int16_t* counts = &block.row[kRowRankCounts];
      // A strong seat gives up a lone Dame only while the row counts at least one As, 10 or
      // Koenig, and a lone Koenig only while it counts an As or 10.
      if (rank == kRankDame && counts[kMaskAce] + counts[kMaskTen] + counts[kMaskKoenig] == 0) continue;
      if (rank == kRankKoenig && counts[kMaskAce] + counts[kMaskTen] == 0) continue;
    }
    selection.Add(suit, place);
  }
  // The loop only gathers candidates, at most one place per suit. The choice among them is left to
  // this call, which also gets an empty selection when no suit passed.
  return e.PlayLowestOfSelection(seat, selection.count, selection.suits, selection.places);
}

bool V4Rules::DiscardLowestCard(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return false;
  // The lowest card of the first held plain suit topped below the 10 whose lowest card has the rank, by
  // rank, then suit; `mayGo` decides on the suit.
  auto walk = [&](auto mayGo) {
    // Rank is the outer loop, so a lower card in a later suit goes before a higher card in an
    // earlier one: with Koenig lowest in Karo and Dame lowest in Pik, the Dame goes. Suit order
    // only settles equal ranks.
    for (std::int16_t rank = e.LowestRankCode(); rank <= kRankKoenig; ++rank) {
      for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
        const std::int16_t n = ClassCount(e, seat, suit);
        if (!IsPlainSuit(e, suit) || n == 0) continue;
        const std::int16_t first = e.ClassStartInHand(seat, suit);
        // The cards of a class lie in ascending order, so the first place holds the lowest and
        // place first + n - 1 the highest. A hand whose plain suits are all topped by a 10 or As
        // finds nothing here, and the method returns false.
        const std::int16_t top = RankOf(CardAt(e, seat, first + n - 1));
        if (top == kRankTen || top == kRankAce || RankOf(CardAt(e, seat, first)) != rank) continue;
        if (!mayGo(suit)) continue;
        e.ApplyPlay(seat, first, kDiscardLowest);
        return true;
      }
    }
    return false;
  };
  // Strength codes above 5 first look, from the late phase on, for a suit the opponents are not
  // expected to hold. If that walk finds none, the second one accepts the first suit in the same
  // order.
  if (StrengthCode(e, seat) > 5 && e.image.play.trickNumber >= e.LatePhaseTrick() &&
      walk([&](std::int16_t suit) { return !e.OpponentsMayHoldClass(suit, 60); }))
    return true;
  return walk([](std::int16_t) { return true; });
}

bool V4Rules::DiscardCardOfRank(TrickEngine& e, std::int16_t seat, std::int16_t rank, bool flag) {
  if (!e.IsSeat(seat)) return false;
  // `last` depends on `flag`: without it, even the seat that closes the trick must pass the tests
  // on outstanding cards or void opponents.
  const bool last = flag && e.PositionInTrick(seat) == e.SeatCount();
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(e, seat, suit);
    if (!IsPlainSuit(e, suit) || n == 0) continue;
    const std::int16_t first = e.ClassStartInHand(seat, suit);
    std::int16_t place = -1;
    for (std::int16_t p = first; p < first + n && place < 0; ++p)
      if (RankOf(CardAt(e, seat, p)) == rank) place = p;
    if (place < 0) continue;
    // Any one of three reasons is enough: the seat closes the trick, no card of the suit is
    // outstanding, or an opponent is more than 65 likely to be void in it.
    bool ok = last || e.CountOutstandingOfClass(suit) == 0;
    for (std::int16_t opponent : e.positionAnalysis.opponents)
      if (!ok && e.IsSeat(opponent) && e.VoidLikelihood(opponent, suit) > 65) ok = true;
    if (!ok) continue;
    const std::int16_t card = CardAt(e, seat, place);
    if (rank == kRankAce) {
      // Without `flag` an As goes only if the lookup of that card among the played tricks
      // succeeds. With `flag` the lookup is skipped.
      if (!flag && !e.FindTrickOfPlayedCard(seat, card, false)) continue;
    } else if (e.GameFamily() == 0 && place + 1 < first + n) {
      ++place;  // in Skat the next higher card of the suit goes instead
    }
    e.ApplyPlay(seat, place, kDiscardOfRank);
    return true;
  }
  return false;
}

bool V4Rules::DiscardFromShortSuit(TrickEngine& e, std::int16_t seat, bool flag) {
  if (!e.IsSeat(seat)) return false;
  Selection selection;
  Selection reserve;
  int highestPoints = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(e, seat, suit);
    if (!IsPlainSuit(e, suit) || n == 0) continue;
    const std::int16_t sure = Estimate(e, seat, suit, kEstimateSure);
    const std::int16_t probable = Estimate(e, seat, suit, kEstimateProbable);
    // A suit qualifies when no trick is even probable in it, or when it is a single card with no
    // sure trick and one probable trick.
    if (!(probable == 0 || (n == 1 && sure == 0 && probable == 1))) continue;
    const std::int16_t place = e.ClassEndInHand(seat, suit);
    const std::int16_t top = CardAt(e, seat, place);
    // With `flag`, only a suit topped by two equal cards is chosen at once. Other suits wait in
    // `reserve`, because `highestPoints` is final only after all suits have been seen.
    if (!flag) {
      selection.Add(suit, place);
    } else if (n >= 2 && CardAt(e, seat, place - 1) == top) {
      selection.Add(suit, place);
      highestPoints = std::max<int>(highestPoints, e.CardPoints(top));
    } else {
      reserve.Add(suit, place);
    }
  }
  // A waiting card must be worth strictly more than the best doubled one. If a pair of Koenigs
  // sets the mark at 4, a 10 joins and a Dame worth 3 does not; without any pair the mark is 0 and
  // only cards without points stay out.
  for (int i = 0; i < reserve.count; ++i)
    if (e.CardPoints(CardAt(e, seat, reserve.places[i])) > highestPoints) selection.Add(reserve.suits[i], reserve.places[i]);
  return e.PlayHighestOfSelection(seat, selection.count, selection.suits, selection.places);
}

// --- Points for the partner.

bool V4Rules::AddPointsToTrick(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return false;
  const std::int16_t target = e.PointsToNextTarget(seat);
  // The cases are the points still needed for the next target, and each starts with the cheapest
  // rank that covers them. With 3 needed, a Bube worth 2 falls short, so the Dame is tried first,
  // then the Koenig, then a 10 or As.
  switch (target - e.TrickPoints(false)) {
    case 1:
    case 2:
      if (e.DiscardCardOfRank(seat, kRankBube, true)) return true;
      [[fallthrough]];
    case 3:
      if (e.DiscardCardOfRank(seat, kRankDame, true)) return true;
      [[fallthrough]];
    case 4:
      return e.DiscardCardOfRank(seat, kRankKoenig, true) || e.DiscardTenOrAce(seat);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return e.DiscardTenOrAce(seat);
    case 11:
      // Only an As covers 11 points, so no other rank is tried.
      return e.DiscardCardOfRank(seat, kRankAce, true);
    default:
      // A gap above 11 cannot be closed by one card and returns false. A target of 0 also lands
      // here, since its gap is 0 or below, and gives a 10 or As regardless of the points lying.
      return target == 0 && e.DiscardTenOrAce(seat);
  }
}

// --- Following with trumps.

bool V4Rules::ChooseFollowCard(TrickEngine& e, std::int16_t seat, std::int16_t card) {
  if (!e.IsSeat(seat) || ClassCount(e, seat, kTrumpClass) == 0) return false;
  const std::int16_t mover = Mover(e);
  const std::int16_t cardClass = e.CardClass(card);
  const bool trumpCard = cardClass == kTrumpClass;
  const PositionAnalysis& analysis = e.positionAnalysis;

  // Two tricks before the end, after the Sau announcer has shown its hand in this trick.
  if (e.sauAnnouncer != -1 && e.sauAnnouncer != analysis.partners[0] && PlayedOfRank(e, kRankAce, kKaro) < 2 &&
      e.CountTricksLeft() == 2 && e.HasPlayedInTrick(e.sauAnnouncer)) {
    // If `card` is plain, or neither way of taking the trick works, the seat plays its highest
    // trump.
    if (trumpCard && (e.TrumpTrick(seat, card, false) || e.TakeTrickSensibly(seat, card))) return true;
    return e.PlayHighestOfClass(seat, kTrumpClass);
  }
  const bool partnerWins = e.IsPartnerWinningTrick();
  // This settles every trump trick the partner is not winning. Further down, a trump `card`
  // therefore implies that the partner holds the trick.
  if (!partnerWins && trumpCard) return e.TrumpTrick(mover, card, false) || e.PlayLowestOfClass(seat, kTrumpClass);

  const std::int16_t position = e.PositionInTrick(seat);
  // The number of seats still to play after this one, for example 2 at position 2 of 4. The last
  // seat uses 1 so that the division below stays defined.
  const float behind = e.SeatCount() - position == 0 ? 1.0f : static_cast<float>(e.SeatCount() - position);
  // `cardClass` can be negative; both counts are then 0 and the method ends in the next branch, so
  // the later class lookups see only valid classes.
  const std::int16_t out = cardClass >= 0 ? e.CountOutstandingOfClass(cardClass) : 0;
  const std::int16_t played = cardClass >= 0 ? e.CountPlayedOfClass(cardClass) : 0;
  const bool goOver = analysis.followFlag != 0;
  const bool above5 = e.IsMoverStrengthAbove5();
  const std::int16_t lowestOfKind = e.LowestTrumpOfKind(e.image.gameKind.trumpSuit, e.image.gameKind.flags);

  // With two seats behind, 5 cards out give 2.5 and enter this branch, while 4 give 2.0 and do
  // not. The branch returns in every case, so the rules after it see only classes with at least
  // three cards played and few left per seat.
  if (played <= 2 || static_cast<float>(out) / behind > 2.01f) {
    if (goOver && (played > position || !above5) && e.PlayLowestOfClass(seat, kTrumpClass)) return true;
    std::int16_t flags = 0;
    if (e.IsSpecialCardAtRisk(flags) && e.PlaySpecialPointCardOver(seat, lowestOfKind, flags)) return true;
    return e.PlayTopValueTrump(seat, true);
  }
  const bool last = position == e.SeatCount();
  if (!trumpCard && above5 && position == e.SeatCount() - 1 && e.IsPartnerStillToPlay() &&
      e.PlayTopValueTrump(seat, true))
    return true;
  if (partnerWins && !trumpCard && goOver && above5 && (out == 0 || !e.RateClassRisk(cardClass))) {
    const std::int16_t points = e.TrickPoints(false);
    // The points needed for a high trump rise with the position: 10 at position 2, 15 at position
    // 3. A trick of 12 points triggers the first rule but not the second.
    if (position == 2 && points >= 10 &&
        (e.PlayHighGradeTrump(seat, card, true) || e.LeadMiddleTrump(seat, true, false)))
      return true;
    if (position == 3 && points >= 15 && e.PlayHighGradeTrump(seat, card, true)) return true;
  }
  if (e.IsMoverStrengthAbove15() && last && e.PlayTopValueTrump(seat, true)) return true;
  if (e.LeadMiddleTrump(seat, false, true)) return true;
  if (!last && !e.IsPartnerStillToPlay() && e.CountOutstandingOfClass(kTrumpClass) == 1 &&
      !e.RateClassRisk(kTrumpClass) && !e.HoldsSureTopCard(kTrumpClass) && e.PlayTopValueTrump(seat, true))
    return true;

  // The cheapest suitable trump is looked at first: a full trump is better given as a high one. A trial
  // the caller runs goes on afterwards.
  const std::int16_t outerTrial = e.trialMode;
  // The lowest trump is played as a trial only to learn which card it would be. The card is read
  // from the trick before the trial ends, and `trialMode` is then put back so that the final play
  // still runs inside a caller's own trial.
  e.BeginTrial();
  const bool noted = e.PlayLowestOfClass(seat, kTrumpClass);
  const std::int16_t notedCard = e.image.play.trickCards[seat];
  e.EndTrial(seat);
  e.trialMode = outerTrial;
  if (!noted) return false;
  // More than 9 points means a 10 or As. If no high trump can be played instead, the noted place
  // is played after all.
  if (e.CardPoints(notedCard) > 9 && e.PlayHighGradeTrump(seat, card, e.TrickPoints(false) > 15)) return true;
  e.ApplyPlay(seat, e.trialPlace, e.trialReason);
  return true;
}

// --- The plain suit most likely to come through.

bool V4Rules::LeadSafestSuit(TrickEngine& e) {
  const std::int16_t seat = Mover(e);
  if (!e.IsSeat(seat)) return false;
  std::int16_t best = -1;
  int held = 0;  // the best chance so far, as a whole number cut toward zero
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(e, suit)) continue;
    const float chance = e.ProbabilityClassGoesRound(suit);
    // The comparison uses the whole part only: after 60.7 the mark is 60, so a later suit with
    // 60.2 replaces it. A suit with chance 0 is never picked.
    if (chance > static_cast<float>(held)) {
      held = static_cast<int>(chance);
      best = suit;
    }
  }
  // The cut value is also the one held against the four limits for the seat's strength code, so
  // 64.9 is tested as 64.
  if (best < 0 || !e.IsAboveStrengthThreshold(StrengthCode(e, seat), static_cast<float>(held), 55, 60, 65, 70)) return false;
  return e.PlayHighestOfClass(seat, best);
}
