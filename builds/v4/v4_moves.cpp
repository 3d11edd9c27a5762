// The V4 elementary moves and trump moves. Each plays one card through the play primitive with its reason
// and answers true, or plays nothing and answers false.
//
// The lowest trump of the game kind (EngineRoot::LowestTrumpOfKind) is the card the rules pass where a
// move measures against the bottom of the trumps.
#include <algorithm>

#include "builds/v4/v4_rules.h"
#include "engine/strategy_support.h"
#include "engine/trump_run.h"

using namespace strategy;
using namespace move_reason;

namespace {

// The trump suit's number stands for the trumps: its plain class is empty.
std::int16_t MoveClass(const TrickEngine& e, std::int16_t cardClass) {
  // Only a plain suit equal to the trump suit is remapped. Other values, out-of-range ones
  // included, come back unchanged, so the callers check the range after this step.
  const std::int32_t trumpSuit = e.image.gameKind.trumpSuit;
  return cardClass >= kKaro && cardClass <= kKreuz && cardClass == trumpSuit ? kTrumpClass : cardClass;
}

bool PlayPlace(TrickEngine& e, std::int16_t seat, int place, std::int16_t reason) {
  // Place and card are checked before ApplyPlay, so a place computed from an empty class ends in a
  // plain false instead of reading outside the hand.
  if (place < 0 || place >= kHandPlaces || e.image.seats[seat].hand[place] == 0) return false;
  e.ApplyPlay(seat, static_cast<std::int16_t>(place), reason);
  return true;
}

// Rank indices from the As down to the 7: the trump suit's cards by their card points.
constexpr std::int16_t kRanksFromAce[] = {kRankAce,  kRankTen,  kRankKoenig, kRankDame,
                                          kRankBube, kRankNine, kRankEight,  kRankSeven};
constexpr std::int16_t kKaroDameCard = 5;

bool HasTrumpSuitField(std::int32_t trumpSuit) { return trumpSuit >= kKaro && trumpSuit <= kKreuz; }

// 7, 8, 9, Bube or Dame by rank, or a Herz 10 that is a trump: the trumps that hold a trick cheaply.
bool IsCheapHolder(TrickEngine& e, std::int16_t trump) {
  // The rank test ignores the suit, so a Dame or Bube of a foreign suit counts as well. Only the
  // Herz 10 needs the game kind, because it is not a trump in each of them.
  const std::int16_t rank = RankOf(trump);
  if (rank >= kRankSeven && rank <= kRankDame) return true;
  return trump == kHerzTen && e.IsHerzTenTrump(e.image.gameKind);
}

// A lone trump that takes a special point only in the last trick stays for it.
bool KeepsLastTrickCard(TrickEngine& e, std::int16_t trumps) {
  // The rule applies with two tricks to go and a single trump in hand. The flags start at 0, so if
  // HeldSpecialCards sets nothing the answer is false and the trump may go.
  if (e.CountTricksLeft() != 2 || trumps != 1) return false;
  std::int16_t flags = 0;
  e.HeldSpecialCards(flags);
  return (flags & (2 | 4)) != 0;
}

// Three seats: the lowest trump, unless a trump just above it wins as often and costs fewer points.
int CheapestEqualTrump(TrickEngine& e, std::int16_t seat, const TrumpRun& trumps) {
  const std::int16_t lowest = trumps.Card(0);
  const int lowestPoints = CardPointsOf(lowest);
  const std::int16_t base = e.CountHigherOutstanding(seat, lowest);
  // The run is walked upwards from the lowest trump. With a lowest trump of 11 points and the next
  // of 2 points, both with one higher trump outstanding, k = 1 is returned: it wins as often and
  // risks 9 points less. The first cheaper card ends the search, even if a later one is cheaper
  // still.
  for (int k = 1; k < trumps.count; ++k) {
    const std::int16_t card = trumps.Card(k);
    const std::int16_t count = e.CountHigherOutstanding(seat, card);
    const bool cheaper = CardPointsOf(card) < lowestPoints;
    if (count == base) {
      if (cheaper) return k;
      continue;
    }
    // One step up is allowed where it turns a trump that one card can beat into a sure one. The
    // top trump is excluded from this, so the seat does not spend its best card on a lowest-card
    // play.
    if (base == 1 && count == 0 && k < trumps.count - 1 && cheaper) return k;
    break;
  }
  return 0;
}

}  // namespace

// --- Highest and lowest card of a class.

bool V4Rules::PlayHighestOfClass(TrickEngine& e, std::int16_t seat, std::int16_t cardClass) {
  if (!e.IsSeat(seat)) return false;
  cardClass = MoveClass(e, cardClass);
  // HoldsNoneOf comes before ClassEndInHand, so the end place is asked only for a class the seat
  // holds.
  if (cardClass < 0 || cardClass > kTrumpClass || HoldsNoneOf(e, seat, cardClass)) return false;
  return PlayPlace(e, seat, e.ClassEndInHand(seat, cardClass), kHighestCard);
}

// Plain classes give their first place. With three seats the trump may move up by the offset from
// CheapestEqualTrump, and with four the call names TrickEngine explicitly, which runs the base
// implementation even where this operation overrides it.
bool V4Rules::PlayLowestOfClass(TrickEngine& e, std::int16_t seat, std::int16_t cardClass) {
  if (!e.IsSeat(seat)) return false;
  cardClass = MoveClass(e, cardClass);
  if (cardClass < 0 || cardClass > kTrumpClass || HoldsNoneOf(e, seat, cardClass)) return false;
  const int first = e.ClassStartInHand(seat, cardClass);
  if (cardClass != kTrumpClass) return PlayPlace(e, seat, first, kLowestCard);
  if (e.SeatCount() == 3) {
    const TrumpRun trumps = TrumpsOf(e, seat);
    // Card points do not matter for the choice in a Null game, and a single trump leaves nothing
    // to compare, so both keep offset 0. The offset counts from the first trump's place, so the
    // trump run and the hand must keep the same order.
    const bool null = (e.image.gameKind.flags & kSkatKindMask) == kSkatNull;
    const int offset = null || trumps.count < 2 ? 0 : CheapestEqualTrump(e, seat, trumps);
    return PlayPlace(e, seat, first + offset, kLowestCard);
  }
  // Four seats: the trump preference of the kinds with a trump suit is the main engine's.
  return e.TrickEngine::PlayLowestOfClass(seat, cardClass);
}

// --- Trump leads.

bool V4Rules::TryLeadTrumps(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return false;
  const std::int16_t trumps = ClassCount(e, seat, kTrumpClass);
  if (trumps == 0) return false;
  // The mover and the seat are fetched separately: the sure-card plays below are asked for the
  // mover, while the counts and the highest-trump plays use the seat.
  const std::int16_t mover = Mover(e);
  bool wanted;
  if (!e.AreTeamsKnown()) {
    wanted = true;
  } else if (e.CountOutstandingOfClass(kTrumpClass) > 0) {
    // With trumps still out, given teams are enough to want the lead. Otherwise at least one
    // opponent must be unlikely to be void: a likelihood of 19 counts, 20 does not.
    wanted = e.AreTeamsGiven();
    for (std::int16_t opponent : e.positionAnalysis.opponents)
      if (e.IsSeat(opponent) && e.VoidLikelihood(opponent, kTrumpClass) < 20) wanted = true;
  } else {
    wanted = false;
  }

  if (wanted) {
    if (e.IsMoverStrengthAbove5() && !e.AreTeamsGiven() && !e.RateClassRisk(kTrumpClass)) {
      if (ClassCount(e, mover, kTrumpClass) == 2 && e.PlaySureCard(mover, true)) return true;
      // One trump against one outstanding trump: the lead would spend the seat's last trump on a
      // single exchange, so it is declined.
      if (trumps == 1 && e.CountOutstandingOfClass(kTrumpClass) == 1) return false;
    }
    if (!e.IsTrumpLeadWorthwhile(false, kTrumpClass)) return false;
    if (KeepsLastTrickCard(e, trumps)) return false;
    if (e.IsMoverStrengthAbove15() && seat == e.image.declarerSeat) return e.PlayTopTrumpsAsDeclarer(seat);
    e.PlayHighestOfClass(seat, kTrumpClass);
    return true;
  }

  // This part runs when drawing trumps is not wanted. Trumps are then led only from a hand with
  // exactly one plain card: three trumps and one plain card go on, three trumps and two plain
  // cards answer false.
  int plain = 0;
  for (int c = kKaro; c <= kKreuz; ++c) plain += ClassCount(e, seat, c);
  if (plain != 1) return false;
  const std::int16_t lowest = CardAt(e, seat, e.ClassStartInHand(seat, kTrumpClass));
  // If nothing outstanding beats even the lowest trump, nothing outstanding beats the others
  // either, so the choice is left to PlaySureCard and its answer is final.
  if (e.CountHigherOutstanding(seat, lowest) == 0) return e.PlaySureCard(mover, true);
  if (e.IsMoverStrengthAbove5() && e.PlaySureCard(mover, true)) return true;
  if (KeepsLastTrickCard(e, trumps)) return false;
  e.PlayHighestOfClass(seat, kTrumpClass);
  return true;
}

bool V4Rules::TryTakeWithHighTrump(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat) || e.image.play.trickNumber > 3) return false;
  std::int16_t sure = 0;
  std::int16_t expected = 0;
  std::int16_t count = 0;
  std::int16_t draw = 0;
  e.AnalyseTrumps(seat, sure, expected, count, draw);
  // Either two sure trumps or three expected ones are enough. Sure 1 with expected 3 goes on, sure
  // 1 with expected 2 stops. LeadMiddleTrump is tried first, and the high trump follows only if
  // that plays nothing.
  if (sure <= 1 && expected <= 2) return false;
  if (e.LeadMiddleTrump(seat, true, false)) return true;
  return e.PlayHighGradeTrump(seat, e.LowestTrumpOfKind(e.image.gameKind.trumpSuit, e.image.gameKind.flags), true);
}

// --- Taking the trick.

bool V4Rules::TakeTrickSensibly(TrickEngine& e, std::int16_t seat, std::int16_t card) {
  // The method first considers leaving the trick to a partner directly behind, then looks for a
  // card of the same class as the given card that beats it. It never changes class, so a seat
  // without that class gets false.
  if (!e.IsSeat(seat)) return false;
  const std::int16_t cardClass = e.CardClass(card);
  if (cardClass < 0) return false;
  const bool last = e.PositionInTrick(seat) == e.SeatCount();
  const PositionAnalysis& analysis = e.positionAnalysis;

  bool favourable;
  if (e.AreTeamsGiven()) {
    favourable = e.image.seats[seat].row[kRowOwnParty] == 0;
  } else {
    const std::int16_t a = analysis.opponents[0];
    const std::int16_t b = analysis.opponents[1];
    // Without given teams the two known opponents must sit next to each other. At a table of four
    // with the seat at 0 and opponents at 2 and 3, the partner at 1 plays directly after the seat.
    favourable = e.IsSeat(a) && e.IsSeat(b) && (a == e.PreviousSeat(b) || b == e.PreviousSeat(a));
  }
  if (favourable && !last) {
    const std::int16_t next = e.NextSeat(seat);
    if (next == analysis.partners[0] || next == analysis.partners[1]) {
      // The partner behind can go over: the seat leads it the class so that it takes the trick.
      const std::int16_t best = e.HighestOutstandingCard(next, cardClass);
      if (IsCard(best) && !e.BeatsOrEquals(card, best) && analysis.takeFlag != 0 && e.HoldsSureTopCard(cardClass))
        return e.IsClassWorthLeading(cardClass) ? e.PlayLowestOfClass(seat, cardClass)
                                                : e.PlayHighestOfClass(seat, cardClass);
    }
  }

  const std::int16_t count = ClassCount(e, seat, cardClass);
  const std::int16_t first = e.ClassStartInHand(seat, cardClass);
  // With count 0 the end lies before the first place, so neither search below runs and the method
  // answers false without a separate test for an empty class.
  const std::int16_t end = static_cast<std::int16_t>(first + count - 1);
  if (cardClass == kTrumpClass) {
    // Behind the seat only partners and seats that hardly hold trumps: a special card is safe.
    bool safeBehind = true;
    // The walk stops at the trick leader, so it visits just the seats that have yet to play. One
    // seat that is no presumed partner and has a void likelihood below 80 is enough to clear the
    // flag.
    std::int16_t behind = e.NextSeat(seat);
    for (int i = 1; i < e.SeatCount() && behind != e.image.trickLeader && e.IsSeat(behind); ++i) {
      if (!e.IsPresumedPartner(behind) && e.VoidLikelihood(behind, kTrumpClass) < 80) safeBehind = false;
      behind = e.NextSeat(behind);
    }
    // Places rise in strength, so the first trump that passes both tests is the weakest one that
    // takes the trick. Special point cards are passed over unless the seat plays last or the seats
    // behind are harmless.
    for (std::int16_t p = first; p <= end; ++p) {
      const std::int16_t trump = CardAt(e, seat, p);
      if (e.BeatsOrEquals(card, trump)) continue;
      if (!last && e.IsSpecialPointCard(trump) && !safeBehind) continue;
      e.ApplyPlay(seat, p, kTakeSensibly);
      return true;
    }
    return false;
  }

  std::int16_t place = -1;
  // The suit comparison is needed besides the number, because a higher number alone may belong to
  // a card of another suit.
  for (std::int16_t p = first; p <= end && place < 0; ++p)
    if (CardAt(e, seat, p) > card && SuitOf(CardAt(e, seat, p)) == SuitOf(card)) place = p;
  if (place < 0) return false;
  const bool skat = e.GameFamily() == 0;
  auto play = [&](std::int16_t p) {
    e.ApplyPlay(seat, p, kTakeSensibly);
    return true;
  };
  if (e.IsOpponentStillToPlay()) {
    // While an opponent can still play, a 10 is risked in the Skat family only with a sure top
    // card in the class; otherwise the method declines and leaves the decision to its caller.
    if (skat && RankOf(CardAt(e, seat, place)) == kRankTen && !e.HoldsSureTopCard(cardClass)) return false;
    return play(place);
  }
  if (place == end) return play(place);
  if (skat) {
    // Cards with no outstanding card between them are worth the same: the last of the run.
    const std::int16_t higher = e.CountHigherOutstanding(seat, CardAt(e, seat, place));
    // If places 4 and 5 both have two higher cards outstanding and place 6 has one, q stops at 6
    // and place becomes 5. The run must be compared by outstanding cards, not by neighbouring
    // numbers, since played cards close gaps.
    std::int16_t q = static_cast<std::int16_t>(place + 1);
    while (q <= end && e.CountHigherOutstanding(seat, CardAt(e, seat, q)) == higher) ++q;
    place = static_cast<std::int16_t>(q - 1);
    if (place == end) return play(place);
  }
  // Reading place + 1 is within the class here, because place == end has returned on both ways to
  // this line.
  const std::int16_t above = CardAt(e, seat, place + 1);
  // No opponent can play behind the seat any more, so a card of 10 or more points that could be
  // beaten later is brought home now.
  if (e.CountHigherOutstanding(seat, above) > 0 && e.CardPoints(above) > 9) return play(place + 1);
  // If the lower card is already unbeatable, the higher one can go and the lower one still stands
  // as a winner for a later trick.
  if (e.CountHigherOutstanding(seat, CardAt(e, seat, place)) == 0) return play(place + 1);
  return play(place);
}

bool V4Rules::TryToTakeTrick(TrickEngine& e, std::int16_t seat, std::int16_t cardClass, std::int16_t card) {
  if (!e.IsSeat(seat)) return false;
  // The gap is what the seat's own card must still add. With 14 points to the next target and 8 in
  // the trick it is 6, which asks for a 10 or an As. A gap of 0 or less, or above 11, plays
  // nothing here, since no single card is worth more than 11.
  const int gap = e.PointsToNextTarget(seat) - e.TrickPoints(false);
  const bool last = e.PositionInTrick(Mover(e)) == e.SeatCount();
  if (gap >= 1 && gap <= 4) {
    if (last && e.TakeTrickWithFatTrumpNoBlank(seat, card)) return true;
    return e.TakeWithSureCard(seat, cardClass, card);
  }
  if (gap >= 5 && gap <= 10) return e.PlayTenOrAce(seat, cardClass, card);
  if (gap == 11) {
    if (last && e.TakeTrickSensibly(seat, card)) return true;
    return e.TakeWithSureCard(seat, cardClass, card);
  }
  return false;
}

// --- The trump suit from the As down, and the trump take.

bool V4Rules::LeadTrumpSuitFromAce(TrickEngine& e, std::int16_t seat, bool flag) {
  if (!e.IsSeat(seat)) return false;
  const std::int32_t trumpSuit = e.image.gameKind.trumpSuit;
  if (HasTrumpSuitField(trumpSuit)) {
    const TrumpRun trumps = TrumpsOf(e, seat);
    // In this solo more than one sure trump leads low. The rank search below is reached only with
    // at most two trumps whose highest is worth 10 points or more.
    if ((e.image.gameKind.flags & kFourPlayerKindMask) == kKindPureSuitSolo && trumps.count > 0) {
      const int sure = e.CountSureWinners(seat, kTrumpClass);
      if (sure == 1 && trumps.count == 2 && e.PlayTopTrumpBeforeTwin(seat)) return true;
      if (sure > 1) return e.PlayLowestOfClass(seat, kTrumpClass);
      if (CardPointsOf(trumps.Card(trumps.count - 1)) < 10 || trumps.count > 2)
        return e.PlayLowestOfClass(seat, kTrumpClass);
    }
    const std::int16_t partner = e.positionAnalysis.partners[0];
    // Despite its name this only removes the As from the search; the 10 then becomes the first
    // candidate, subject to the checks in the loop.
    const bool fromTen =
        e.CanAnnounceSau(seat) || !flag || (e.IsSeat(partner) && e.supersauAnnouncer == partner);
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    e.TrumpRankList(e.image.gameKind.flags, ranks, rankCount);
    for (std::int16_t rank : kRanksFromAce) {
      if (fromTen && rank == kRankAce) continue;
      // The ranks run downwards, so the first one below the lowest rank of the pack ends the
      // search. The As is exempt from this comparison.
      if (rank != kRankAce && rank < e.LowestRankCode()) break;
      const std::int16_t candidate = CardOf(trumpSuit, rank);
      // Ranks in the kind's trump rank list, and a Herz 10 that is itself a special trump, do not
      // count as ordinary suit cards and are skipped. Without this the loop could spend a high
      // trump for its points.
      if (e.IsRankInList(candidate, ranks) || (candidate == kHerzTen && e.IsHerzTenTrump(e.image.gameKind))) continue;
      if (e.PlayCard(seat, candidate, kTopValueTrump)) return true;
    }
  }
  return e.PlayHerzTenOfTwoTrumps(seat) || e.PlayLowestOfClass(seat, kTrumpClass);
}

// There are two regimes. If an opponent can still play and the trumps are at risk, a cheap holder
// is sought, with special cards and high trumps as exceptions. Otherwise a valuable suit trump is
// tried first, then the lowest trump that is not worth keeping.
bool V4Rules::TakeWithTrump(TrickEngine& e, std::int16_t seat, std::int16_t card, bool must) {
  if (!e.IsSeat(seat) || !e.CanSeatToMoveBeat(card)) return false;
  const TrumpRun trumps = TrumpsOf(e, seat);
  const std::int16_t mover = Mover(e);
  const std::int16_t leader = e.image.trickLeader;
  // Without a valid leader the led class counts as trump, which keeps the array access in range
  // and makes ledSafe true below.
  const std::int16_t led = e.IsSeat(leader) ? e.CardClass(e.image.play.trickCards[leader]) : kTrumpClass;
  std::int16_t value = 0;
  const bool valuable = e.TrickSpecialValue(value);
  const int points = e.TrickPoints(false);
  const bool strongSeat = StrengthCode(e, seat) > 5;

  if (e.IsOpponentStillToPlay() && e.RateClassRisk(kTrumpClass)) {
    const bool ledSafe = led == kTrumpClass || !e.RateClassRisk(led);
    if (valuable && ledSafe) {
      if (e.HoldsSureTopCard(kTrumpClass)) {
        if (e.TakeWithSureCard(seat, kTrumpClass, card)) return true;
      } else if (strongSeat && e.IsTrickContested(0, 0) && e.PlayHighestOfClass(seat, kTrumpClass)) {
        return true;
      }
    }
    int choice = -1;
    std::int16_t special = kNoCard;
    // The search ends at the first ordinary holder that beats the card. A special card met on the
    // way is only remembered, and if no ordinary holder follows, the method answers false even
    // though a special card was found.
    for (int k = 0; k < trumps.count && choice < 0; ++k) {
      const std::int16_t trump = trumps.Card(k);
      if (!TrumpBeats(e, trump, card) || !IsCheapHolder(e, trump)) continue;
      if (e.IsSpecialPointCard(trump)) {
        special = trump;
      } else {
        choice = k;
      }
    }
    if (choice < 0) return false;
    const std::int16_t chosen = trumps.Card(choice);
    // In a trick worth 0 points the special card may go while trumps remain behind it: three
    // trumps are enough, two only if the chosen one is gone elsewhere. With 4 points in the trick
    // this is skipped.
    if (special != kNoCard && points == 0 &&
        (trumps.count > 2 || (trumps.count == 2 && e.IsCardGone(chosen, e.HasTwoCopies()))))
      return e.PlayCard(seat, special, kTryToTake);

    if (e.IsMoverStrengthAbove5() && points >= 10 && !e.AreTeamsGiven() &&
        (!e.RateClassRisk(led) || e.CountPlayedOfClass(led) > 2 || !e.IsMoverStrengthAbove15())) {
      // A trick with points is held with a high trump, by the seat's place in the trick.
      const int over = e.CountTrumpsOver(seat, kKaroDameCard);
      const bool twoCopies = e.HasTwoCopies();
      const std::int16_t position = e.PositionInTrick(seat);
      const std::int16_t partner = e.positionAnalysis.partners[0];
      if (position == 2) {
        // In second position the high trump is spent only if no partner is known or the partner
        // led; a partner still behind could take the trick himself.
        if (e.IsSeatInTeamLists(seat) && (!e.IsSeat(partner) || partner == leader)) {
          if (twoCopies) {
            if (over >= 3 && e.PlayHighTrumpKeepingTen(mover, card)) return true;
          } else {
            if (over > 1 && e.PlayHighTrumpKeepingTen(mover, card)) return true;
            if (points > 9 && e.HoldsSureTopCard(kTrumpClass) && e.PlayHighestOfClass(mover, kTrumpClass)) return true;
          }
        }
      } else if (position == 3) {
        if (twoCopies) {
          if (over >= 3) {
            if (points > 14 && e.PlayHighTrumpKeepingTen(mover, card)) return true;
            if (e.PlayHighGradeTrump(seat, card, true)) return true;
          }
        } else {
          if (over > 1) {
            if (points > 7 && e.PlayHighTrumpKeepingTen(mover, card)) return true;
            if (e.PlayHighGradeTrump(seat, card, true)) return true;
          }
          if (points > 9 && e.HoldsSureTopCard(kTrumpClass) && e.PlayHighestOfClass(mover, kTrumpClass)) return true;
        }
      }
    }
    // A lone Herz 10 that the second one would beat is no holder: the special card goes instead.
    if (chosen == kHerzTen && e.IsHerzTenTrump(e.image.gameKind) && e.SecondHerzTenBeatsFirst() &&
        !e.IsCardGone(kHerzTen, false) && special != kNoCard)
      return e.PlayCard(seat, special, kTryToTake);
    return trumps.Play(e, seat, choice, kTryToTake);
  }

  // Nobody behind can overtrump, or the trumps are safe.
  const bool sau = e.CanAnnounceSau(seat) || e.sauAnnouncer == seat;
  const std::int32_t trumpSuit = e.image.gameKind.trumpSuit;
  if (HasTrumpSuitField(trumpSuit) && (e.image.gameKind.flags & kFourPlayerKindMask) != kKindPureSuitSolo) {
    std::int16_t ranks[kTrumpRankListSize];
    std::int16_t rankCount = 0;
    e.TrumpRankList(e.image.gameKind.flags, ranks, rankCount);
    for (std::int16_t rank : kRanksFromAce) {
      // A seat concerned with the Sau keeps its As out of this search. It returns only as the last
      // resort at the end of the method.
      if (sau && rank == kRankAce) continue;
      if (rank != kRankAce && rank < e.LowestRankCode()) break;
      const std::int16_t candidate = CardOf(trumpSuit, rank);
      // The candidates fall in rank, so once the card to beat holds against one of them, the lower
      // ones need no test. A plain card to beat never stops the search here.
      if (e.IsTrump(card) && e.BeatsOrEquals(card, candidate)) break;
      if (e.IsRankInList(candidate, ranks) || (candidate == kHerzTen && e.IsHerzTenTrump(e.image.gameKind))) continue;
      if (e.PlayCard(seat, candidate, kTopValueTrump)) return true;
    }
  }
  // Nine points are enough on their own, eight are not. The block below can still set the flag
  // when takeFlag is 0; in last position it needs at least 6 points plus one further reason, and
  // in both cases a strong partner in trumps.
  bool take = valuable || points >= 9 || must;
  if (!take && e.positionAnalysis.takeFlag == 0 && e.IsMoverStrengthAbove5()) {
    if (e.PositionInTrick(seat) != e.SeatCount()) {
      take = e.IsPartnerTrumpStrong();
    } else if (points > 5 &&
               (e.CountHigherOutstanding(seat, card) > 2 || points > 8 || e.HasOwnTeamAnnouncedBeyondRe(seat))) {
      take = e.IsPartnerTrumpStrong();
    }
  }
  const bool given = e.AreTeamsGiven();
  bool keepAce = false;
  for (int k = 0; k < trumps.count; ++k) {
    const std::int16_t trump = trumps.Card(k);
    if (!TrumpBeats(e, trump, card)) continue;
    // The Karo As is set aside before the keeping rule is looked at, so even a forced take prefers
    // another trump that beats the card.
    if (trump == kKaroAce && sau) {
      keepAce = true;
      continue;
    }
    // The Kreuz Dame and a sure trump are kept for later, unless the seat has few trumps or sure ones to
    // spare.
    if (take || given || (trump != kKreuzDame && e.CountHigherOutstanding(seat, trump) != 0) || trumps.count < 3 ||
        e.CountSureWinners(seat, kTrumpClass) > 1)
      return trumps.Play(e, seat, k, kTryToTake);
  }
  // Reached when no other trump was played. The Karo As then goes only if the loop found that it
  // beats the card.
  return keepAce && e.PlayCard(seat, kKaroAce, kTryToTake);
}

bool V4Rules::TakeWithTrumpOverSmallTrumps(TrickEngine& e, std::int16_t seat, std::int16_t card) {
  if (!e.IsSeat(seat) || !e.IsSeat(e.image.trickLeader) || !e.IsMoverStrengthAbove15()) return false;
  const std::int16_t led = e.CardClass(e.image.play.trickCards[e.image.trickLeader]);
  if (led < 0 || led == kTrumpClass) return false;
  // If the card to beat is of the led class, no trump has to be beaten and the seat can use a
  // cheaper or more valuable trump; otherwise it must be able to go over that card.
  const bool same = e.CardClass(card) == led;
  if (!same && !e.CanSeatToMoveBeat(card)) return false;
  if (e.IsTrickSafeForPartner()) return false;
  const bool last = e.PositionInTrick(seat) == e.SeatCount();
  bool risky = last || e.RateClassRisk(led);
  if (!risky && !same) risky = !e.RateClassRisk(e.CardClass(card));

  const std::int16_t trumps = ClassCount(e, seat, kTrumpClass);
  if (trumps == 0) return false;
  const std::int16_t topPlace = e.ClassEndInHand(seat, kTrumpClass);
  const std::int16_t top = CardAt(e, seat, topPlace);
  const std::int16_t n = e.CountHigherOutstanding(seat, top);
  const bool twoCopies = e.HasTwoCopies();
  if (trumps == 1) {
    // A lone small trump falls anyway: it may as well take this trick.
    if (n > 1) {
      e.ApplyPlay(seat, topPlace, kTrumpOverSmallTrumps);
      return true;
    }
    // A sure lone trump is kept with single copies, or once a copy of it has been played. With two
    // copies and none played it goes on to the plays below.
    if (n == 0 && (!twoCopies || e.PlayedCopies(top) != 0)) return false;
  } else if (trumps == 2 && !twoCopies) {
    // Two trumps with single copies go on if the top one is either unbeatable or has at least four
    // trumps above it; the middle range of one to three is kept.
    if (n >= 1 && n <= 3) return false;
  } else if (trumps <= 3) {
    if (n <= 3) return false;
  } else if (n <= 3 || e.CountHigherOutstanding(seat, CardAt(e, seat, topPlace - 1)) <= 4) {
    return false;
  }

  // The order matters: the top-value trump is tried only if the middle trump plays nothing and the
  // trick is risky. For a card of another class the must argument makes TrumpTrick take without
  // needing a points reason.
  if (same) return e.PlayMiddleTrump(seat, card) || (risky && e.PlayTopValueTrump(seat, true));
  if (trumps == 1 && e.HoldsSureTopCard(kTrumpClass)) return false;
  return e.TrumpTrick(seat, card, true);
}

// --- The last three tricks.

bool V4Rules::PlayEndgameTrump(TrickEngine& e, std::int16_t seat) {
  if (!e.IsSeat(seat)) return false;
  // The value is -2, -1 or 0 in the last three tricks. With 12 cards per hand these are tricks 10,
  // 11 and 12; earlier tricks leave the method without a play.
  const int left = e.image.play.trickNumber - e.CardsPerHand();
  const std::int16_t trumps = ClassCount(e, seat, kTrumpClass);
  if (left < -2 || left > 0 || trumps == 0) return false;
  const std::int16_t mover = Mover(e);
  const std::int16_t out = e.CountOutstandingOfClass(kTrumpClass);
  auto highest = [&] { return e.PlayHighestOfClass(seat, kTrumpClass); };
  auto lowest = [&] { return e.PlayLowestOfClass(seat, kTrumpClass); };
  const std::int16_t h0 = CardAt(e, seat, 0);
  const std::int16_t h1 = CardAt(e, seat, 1);
  const bool twoCopies = e.HasTwoCopies();

  if (left == -2) {
    const std::int16_t sure = e.CountSureWinners(seat, kTrumpClass);
    if (sure > 3) return false;
    // A single sure trump is cashed at once while at most four trumps are out and the highest one
    // is unbeatable.
    if (sure == 1 && out <= 4 &&
        e.CountHigherOutstanding(seat, CardAt(e, seat, e.ClassEndInHand(seat, kTrumpClass))) == 0)
      return highest();
    if (sure <= 1) {
      const std::int16_t partner = e.positionAnalysis.partners[0];
      const bool partnerBehind =
          e.IsSeat(partner) && (e.PositionInTrick(partner) == e.SeatCount() || partner == e.NextSeat(seat)) &&
          e.IsAboveStrengthThreshold(StrengthCode(e, mover), e.VoidLikelihood(partner, kTrumpClass), 20, 25, 25, 30);
      // The low trump goes if no partner is known, if he sits well placed and is likely to hold
      // trumps, or if the second card is a special one that would otherwise be exposed. Only then
      // is the second highest considered.
      if (!e.IsSeat(partner) || partnerBehind || e.IsSpecialPointCard(h1)) return lowest();
      if (trumps > 1) return e.PlaySecondHighestOfClass(seat, kTrumpClass);
      return lowest();
    }
    return seat == e.image.trickLeader ? highest() : lowest();
  }

  if (left == -1) {
    if (!IsCard(h1)) return lowest();
    // The second place decides the next-to-last trick. If it can still be beaten, the seat saves
    // points or its last-trick card; if not, the question is which trick to spend it on.
    const std::int16_t f = e.CountHigherOutstanding(seat, h1);
    if (f != 0) {
      // Both cards are beaten by equally many outstanding cards, so playing the other one costs no
      // strength and leaves the Kreuz Bube for the last trick, where it scores.
      if (h0 == kKreuzBube && e.ScoresClubJackLastTrick() && e.CountHigherOutstanding(seat, h0) == f) return highest();
      if (e.IsMoverStrengthAbove5() && (out == 1 || e.IsCardGone(h0, twoCopies)))
        return e.PlayNamedCard(seat, e.CardPoints(h0) < e.CardPoints(h1) ? h0 : h1);
      return lowest();
    }
    if (e.IsCardGone(h1, twoCopies)) {
      if (e.IsMoverStrengthAbove5()) {
        std::int16_t flags = 0;
        if (out <= 1 && e.HeldSpecialCards(flags) && (flags & 4) != 0) {
          // The Kreuz Bube waits for the last trick.
          e.ApplyPlay(seat, h1 == kKreuzBube ? 0 : 1, kNamedCard);
          return true;
        }
        if (!e.AreLastTrickCardsAccountedFor(seat) && out > 3 && e.OpponentsMayHoldClass(kTrumpClass, 55))
          return lowest();
      }
      return seat == e.image.trickLeader ? highest() : lowest();
    }
    // The first Herz 10 can be beaten by the second here, so it counts as sure only when no seat
    // plays behind it.
    if (h1 == kHerzTen && e.IsHerzTenTrump(e.image.gameKind) && e.SecondHerzTenBeatsFirst() &&
        e.PositionInTrick(seat) != e.SeatCount())
      return lowest();
    return highest();
  }
  return lowest();
}
