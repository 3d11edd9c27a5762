// Discard strategies of a seat that cannot follow or has to give a plain card: the plain-card cascade by
// the seat's aces and tens, a low card that costs nothing, the top of a suit that takes no trick, a full
// card for the partner, a 10 or As where it is least likely to be taken, a card worth what the side still
// needs, and the low-card plays. Each rule plays one card and answers true, or changes nothing and answers
// false. The per-game rules play nothing at this level.
#include <algorithm>

#include "engine/strategy_support.h"

using namespace strategy;

// Inside the || chains of the callers, false simply hands the choice on to the next rule.
bool TrickEngine::GameDiscardRule(std::int16_t, std::int16_t) { return false; }
bool TrickEngine::GameFollowRule(std::int16_t) { return false; }

// --- The plain-card cascade.

bool TrickEngine::ChoosePlainCard(std::int16_t seat, bool flag) {
  if (!IsSeat(seat)) return false;
  const bool free = !flag;
  const bool early = image.play.trickNumber < LatePhaseTrick();
  // The first rule that answers true has already played its card, so the order of these calls is
  // the priority and no second rule may run after a success. While teams are not given, the free
  // singleton lead comes first; with given teams it waits until after the low-card rules.
  if (early && LeadFromSingletonSuit(seat, free && !AreTeamsGiven())) return true;
  // DiscardLowestCard plays from any held plain suit topped below the 10. The rules behind it are
  // therefore reached only when each plain suit in hand ends in a 10 or As.
  if (DiscardLowestCard(seat) || GameDiscardRule(seat, 3) || LeadUnderAce(seat, true)) return true;
  if (PlayLeastLikelyToGoRound(seat)) return true;
  if (early && AreTeamsGiven() && free && LeadFromSingletonSuit(seat, true)) return true;
  if (LeadUnderTen(seat)) return true;
  if (!early && LeadFromSingletonSuit(seat, free)) return true;
  // This repeats the earlier call with the caller's flag, so it can bring something new only when
  // the flag is false.
  if (LeadUnderAce(seat, flag)) return true;
  // With one copy of each card the low plain cards are the game level's choice.
  if (free && !HasTwoCopies()) return false;
  return PlayLowFromSuitWithoutAce(seat) || PlayLowNineToKingSafely(seat);
}

// --- Discards when the partner may win the trick.

bool TrickEngine::ChooseDiscard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  std::int16_t listed = 0;
  // The call returns how many opponents pass the threshold and sets listed to how many were looked
  // at. Equal numbers mean all of them, which also holds for 0 of 0.
  const std::int16_t trumpless = CountOpponentsAboveThreshold(seat, kTrumpClass, listed);
  // Every opponent out of trumps: the partner keeps the trick, so it gets the points first.
  if (trumpless == listed) return DiscardForPartner(seat) || DiscardTenOrAce(seat);
  return DiscardTenOrAce(seat) || DiscardForPartner(seat);
}

bool TrickEngine::DiscardForPartner(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // Suits that take no trick are emptied first, doubled tops ahead of single ones. A full card
  // from a strong suit comes next, and just with two copies of each card are the tops of all plain
  // suits opened up.
  if (ChooseDiscardSuit(seat, true) || ChooseDiscardSuit(seat, false) || GiveFullCardToPartner(seat))
    return true;
  return HasTwoCopies() && (DiscardTopOfPlainSuit(seat, true) || DiscardTopOfPlainSuit(seat, false));
}

namespace {

// Builds the list of top cards to discard from; `qualifies` says which suits take part.
template <class Qualifies>
void CollectTopCards(TrickEngine& engine, std::int16_t seat, bool doubledTop, Qualifies qualifies,
                     Selection& selection) {
  const std::int16_t mover = Mover(engine);
  const bool strongSkat = engine.GameFamily() == 0 && engine.IsMoverStrengthAbove15();
  Selection setAside;
  // -1 means that no doubled top was found. The cards set aside are then dropped, the selection
  // stays empty, and the caller's later pass with doubledTop false can consider them.
  int bestDoubled = -1;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(engine, seat, suit);
    if (!IsPlainSuit(engine, suit) || n == 0 || !qualifies(suit, n)) continue;
    // A class lies in the hand from its lowest card to its highest, so the end place is the top
    // card and the place before it is the twin, if there is one.
    const std::int16_t place = engine.ClassEndInHand(seat, suit);
    const std::int16_t top = CardAt(engine, seat, place);
    if (!doubledTop) {
      // A König over two small cards may still take a trick while the As and 10 are out.
      if (strongSkat && mover >= 0 && n == 3 && RankOf(top) == kRankKoenig &&
          PlayedOfRank(engine, kRankAce, suit) == 0 && PlayedOfRank(engine, kRankTen, suit) == 0 &&
          engine.image.play.trickNumber <= 8 && engine.OpponentsMayHoldClass(suit, 33))
        continue;
      selection.Add(suit, place);
    } else if (n >= 2 && CardAt(engine, seat, place - 1) == top) {
      selection.Add(suit, place);
      bestDoubled = std::max(bestDoubled, static_cast<int>(engine.CardPoints(top)));
    } else {
      setAside.Add(suit, place);
    }
  }
  // A single top joins only if it is worth more than the best doubled one. Beside a doubled König
  // of 4 points a single 10 is added, a single Dame of 3 is not.
  for (int i = 0; i < setAside.count; ++i)
    if (bestDoubled >= 0 && engine.CardPoints(CardAt(engine, seat, setAside.places[i])) > bestDoubled)
      selection.Add(setAside.suits[i], setAside.places[i]);
}

}  // namespace

bool TrickEngine::ChooseDiscardSuit(std::int16_t seat, bool doubledTop) {
  if (!IsSeat(seat)) return false;
  const bool twoLeft = CountTricksLeft() == 2;
  // A suit takes no trick if even the probable estimate is 0, or if its one card is merely a
  // probable winner. With two tricks left, a suit nobody else holds is given up as well.
  auto takesNoTrick = [&](std::int16_t suit, std::int16_t n) {
    const std::int16_t sure = Estimate(*this, seat, suit, kEstimateSure);
    const std::int16_t probable = Estimate(*this, seat, suit, kEstimateProbable);
    return probable == 0 || (n == 1 && sure == 0 && probable == 1) ||
           (twoLeft && CountOutstandingOfClass(suit) == 0);
  };
  Selection selection;
  CollectTopCards(*this, seat, doubledTop, takesNoTrick, selection);
  return PlayHighestOfSelection(seat, selection.count, selection.suits, selection.places);
}

bool TrickEngine::DiscardTopOfPlainSuit(std::int16_t seat, bool doubledTop) {
  // No suit is filtered out here, so this can give away a top card that would have won.
  // DiscardForPartner therefore tries ChooseDiscardSuit first.
  if (!IsSeat(seat)) return false;
  Selection selection;
  CollectTopCards(
      *this, seat, doubledTop, [](std::int16_t, std::int16_t) { return true; }, selection);
  return PlayHighestOfSelection(seat, selection.count, selection.suits, selection.places);
}

bool TrickEngine::GiveFullCardToPartner(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || HeldOfRank(*this, seat, kMaskAce, suit) == 0) continue;
    const std::int16_t ten = CardOf(suit, kRankTen);
    // A plain 10 under the seat's As whose twin As is still out.
    if (IsTrump(ten) || CountCards(image.seats[seat].hand, ten) == 0) continue;
    if (CountHigherOutstanding(seat, ten) > 0) return PlayCard(seat, ten, move_reason::kFullCardToPartner);
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(*this, seat, suit);
    if (!IsPlainSuit(*this, suit) || n == 0) continue;
    // A card is spared only from a suit with at least two sure tricks, one of them high, so that
    // something remains after the gift.
    if (Estimate(*this, seat, suit, kEstimateSure) <= 1 ||
        Estimate(*this, seat, suit, kEstimateSureHigh) <= 0)
      continue;
    const std::int16_t top = CardAt(*this, seat, ClassEndInHand(seat, suit));
    // An As goes only if this seat has already played the same card once. Otherwise the As stays
    // and the card below it goes: from As, 10 and 9 that is the 10. A lone As is left alone and
    // the next suit is tried.
    if (RankOf(top) != kRankAce || WasCardPlayedBy(seat, top)) return PlayHighestOfClass(seat, suit);
    if (n > 1) return PlaySecondHighestOfClass(seat, suit);
  }
  return false;
}

// --- Tens and aces.

bool TrickEngine::DiscardTenOrAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // Before the late phase a 10 is offered ahead of an As, afterwards the As comes first. Both
  // searches pass lastSeat as false, so an As needs an earlier play of the same card by this seat.
  if (image.play.trickNumber < LatePhaseTrick()) {
    if (DiscardCardOfRank(seat, kRankTen, false) || DiscardCardOfRank(seat, kRankAce, false)) return true;
  } else if (DiscardCardOfRank(seat, kRankAce, false) || DiscardCardOfRank(seat, kRankTen, false)) {
    return true;
  }

  // The suit least likely to come round again: few of its cards are still out.
  float weight[4];
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(*this, seat, suit);
    if (!IsPlainSuit(*this, suit) || n == 0) {
      weight[suit] = 1.0f;
      continue;
    }
    const std::int16_t size = ClassSize(suit, trumpSuit, image.gameKind.flags);
    float w = size > 0 ? static_cast<float>(CountOutstandingOfClass(suit)) / static_cast<float>(size) : 1.0f;
    // Single full cards are moved to the front, the 10 ahead of the As. With 3 of 7 cards out,
    // 0.43 becomes about 0.024 for a 10 and 0.044 for an As, while a longer suit keeps its 0.43. A
    // longer suit with nothing out has 0 and still goes first.
    if (n == 1) {
      const std::int16_t card = CardAt(*this, seat, ClassStartInHand(seat, suit));
      if (RankOf(card) == kRankTen)
        w = w / 100.0f + 0.02f;
      else if (RankOf(card) == kRankAce && HasTwoCopies() && PlayedOfRank(*this, kRankAce, suit) == 0)
        w = w / 100.0f + 0.04f;
    }
    weight[suit] = w;
  }
  auto best = [&](bool aceToo) {
    std::int16_t chosen = -1;
    float smallest = 1.0f;
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      // Void suits and trumps carry 1.0 and stop here, before the hand is read at a place they do
      // not have. On equal weights the earlier suit stays chosen.
      if (weight[suit] >= smallest) continue;
      const std::int16_t rank = RankOf(CardAt(*this, seat, ClassEndInHand(seat, suit)));
      if (rank != kRankTen && !(aceToo && rank == kRankAce)) continue;
      smallest = weight[suit];
      chosen = suit;
    }
    return chosen;
  };
  // Suits topped by a 10 come first; those topped by an As are considered only if there is none.
  std::int16_t suit = best(false);
  if (suit < 0) suit = best(true);
  if (suit < 0) return false;

  std::int16_t place = ClassEndInHand(seat, suit);
  if (ClassCount(*this, seat, suit) >= 2 && RankOf(CardAt(*this, seat, place)) == kRankTen) {
    // Unless every opponent is out of the suit, the 10 stays and the card below it goes.
    std::int16_t listed = 0;
    if (CountOpponentsAboveThreshold(seat, suit, listed) != listed) --place;
  }
  ApplyPlay(seat, place, move_reason::kDiscardTenOrAce);
  return true;
}

bool TrickEngine::DiscardCardOfRank(std::int16_t seat, std::int16_t rank, bool lastSeat) {
  if (!IsSeat(seat)) return false;
  // The partner and opponents come from positionAnalysis, which must already describe this seat
  // when the method is called.
  const std::int16_t partner = positionAnalysis.partners[0];
  bool partnerSafe = false;
  if (IsMoverStrengthAbove15() && IsSeat(partner) && HasPlayedInTrick(partner) &&
      IsTrump(WinningCardOfTrick()))
    partnerSafe = IsTrickSafeForPartner();
  // The flag alone does not make the seat last; its position, counted from 1, must equal the
  // number of seats too.
  const bool last = lastSeat && PositionInTrick(seat) == SeatCount();
  const std::int16_t family = GameFamily();
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(*this, seat, suit);
    if (!IsPlainSuit(*this, suit) || n == 0) continue;
    const std::int16_t first = ClassStartInHand(seat, suit);
    std::int16_t place = -1;
    for (std::int16_t p = first; p < first + n && place < 0; ++p)
      if (RankOf(CardAt(*this, seat, p)) == rank) place = p;
    if (place < 0) continue;
    // Any one reason releases the card: the seat plays last, nobody else has the suit, the
    // partner's trump is judged to hold the trick, or a single opponent is more than 65 likely to
    // be void.
    bool mayGo = last || CountOutstandingOfClass(suit) == 0 || partnerSafe;
    for (std::int16_t opponent : positionAnalysis.opponents)
      if (IsSeat(opponent) && VoidLikelihood(opponent, suit) > 65) mayGo = true;
    if (!mayGo) continue;
    const std::int16_t card = CardAt(*this, seat, place);
    if (rank == kRankAce) {
      // The caller's flag is tested here, not the real position. Without it, an As is released
      // only after this seat has played the same card before; otherwise the search moves on to the
      // next suit.
      if (lastSeat || WasCardPlayedBy(seat, card)) {
        ApplyPlay(seat, place, move_reason::kDiscardOfRank);
        return true;
      }
      continue;
    }
    const bool higherFollows = place + 1 < first + n;
    // In family 0 the next higher card may go in place of the rank asked for. Asked for a König
    // with the 10 above it, a mover of strength up to 15 gives the 10; a stronger one does so only
    // while something higher than the 10 is out. Asked for a 10 with the As above it, the As goes.
    if (family == 0 && higherFollows) {
      const std::int16_t next = CardAt(*this, seat, place + 1);
      if (!(IsMoverStrengthAbove15() && rank != kRankTen) || CountHigherOutstanding(seat, next) > 0) ++place;
    } else if (family == 2 && higherFollows && CardTestHook(seat, CardAt(*this, seat, place + 1))) {
      ++place;
    }
    ApplyPlay(seat, place, move_reason::kDiscardOfRank);
    return true;
  }
  return false;
}

bool TrickEngine::DiscardPointsToReachTarget(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t target = PointsToNextTarget(seat);
  // This is what the trick still lacks. With a target of 10 and 6 points on the table it is 4, so
  // a König is tried first and a 10 or As after it.
  const int needed = target - TrickPoints(false);
  switch (needed) {
    case 1:
    case 2:
      // The cases climb from the cheapest card that may be enough: Bube for 2, Dame for 3, König
      // for 4. Each falls through to the next when the seat has no such card to give, so the order
      // of the cases matters.
      if (DiscardCardOfRank(seat, kRankBube, true)) return true;
      [[fallthrough]];
    case 3:
      if (DiscardCardOfRank(seat, kRankDame, true)) return true;
      [[fallthrough]];
    case 4:
      return DiscardCardOfRank(seat, kRankKoenig, true) || DiscardTenOrAce(seat);
    case 11:
      // Only an As is worth 11, so there is no second choice here.
      return DiscardCardOfRank(seat, kRankAce, true);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return GameFollowRule(seat) || DiscardTenOrAce(seat);
    default:
      // This takes differences of 0 or less and those above 11. No single card covers 12 or more,
      // so a full card is given only when the target itself is 0.
      return target == 0 && DiscardTenOrAce(seat);
  }
}

// --- Low cards.

bool TrickEngine::DiscardLowestCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t family = GameFamily();
  // Calls `take` for each held plain suit topped below the 10, lowest card first by rank, then suit.
  auto walk = [&](auto take) {
    // The rank is the outer loop, so the lowest starting card of all suits is offered first and
    // the suit order only breaks ties. If take answers false, the walk goes on to the next suit.
    for (std::int16_t rank = LowestRankCode(); rank <= kRankKoenig; ++rank) {
      for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
        const std::int16_t n = ClassCount(*this, seat, suit);
        if (!IsPlainSuit(*this, suit) || n == 0) continue;
        const std::int16_t first = ClassStartInHand(seat, suit);
        const std::int16_t top = RankOf(CardAt(*this, seat, first + n - 1));
        if (top == kRankTen || top == kRankAce || RankOf(CardAt(*this, seat, first)) != rank) continue;
        if (take(suit, first, n)) return true;
      }
    }
    return false;
  };
  auto discard = [&](std::int16_t place) {
    ApplyPlay(seat, place, move_reason::kDiscardLowest);
    return true;
  };

  // Late in the hand, a seat with a strength code above 5 first looks for suits that promise
  // nothing more. If none fits, the general walk below still plays a card.
  if (StrengthCode(*this, seat) > 5 && image.play.trickNumber >= LatePhaseTrick()) {
    const bool played = walk([&](std::int16_t suit, std::int16_t first, std::int16_t n) {
      if (!OpponentsMayHoldClass(suit, 60)) return discard(first);
      // A short suit is given up if its top card has three or more higher cards out against it, or
      // exactly two while more than one card of the suit is out.
      if (family != 0 && IsMoverStrengthAbove5() && n <= 2) {
        const std::int16_t higher = CountHigherOutstanding(seat, CardAt(*this, seat, first + n - 1));
        if (higher > 2 || (higher == 2 && CountOutstandingOfClass(suit) > 1)) return discard(first);
      }
      return false;
    });
    if (played) return true;
  }
  const std::int16_t mover = Mover(*this);
  // This callback accepts whatever it is offered, so the method fails only if no held plain suit
  // is topped below the 10.
  return walk([&](std::int16_t, std::int16_t first, std::int16_t n) {
    std::int16_t place = first;
    // In Skat a defender keeps the 7 of a 7-8 pair: it shows nothing of the suit.
    if (family == 0 && mover != image.declarerSeat && n > 1) {
      const std::int16_t low = CardAt(*this, seat, first);
      const std::int16_t next = CardAt(*this, seat, first + 1);
      // The test also takes an 8 followed by the next card number, and the upper card of that pair
      // goes as well.
      if (next == low + 1 && (RankOf(low) == kRankSeven || RankOf(low) == kRankEight)) ++place;
    }
    return discard(place);
  });
}

bool TrickEngine::DiscardFromSingletonSuit(std::int16_t seat, std::int16_t points, std::int16_t position) {
  // Only the last two positions of a trick qualify, for example the second and third of three
  // seats.
  if (!IsSeat(seat) || !IsSeat(image.trickLeader) || position < SeatCount() - 1) return false;
  // The plan needs trumps to spare: at least three in hand, unless no others are out.
  if (ClassCount(*this, seat, kTrumpClass) < 3 && CountOutstandingOfClass(kTrumpClass) > 0) return false;
  const std::int16_t ledClass = CardClass(image.play.trickCards[image.trickLeader]);
  // The cap grows with the table: 20 for three seats, 30 for four.
  const int cap = 10 * (SeatCount() - 1);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) != 1 || HoldsSureTopCard(suit)) continue;
    const std::int16_t played = CountPlayedOfClass(suit);
    int value = ClassCardPoints(suit, seat) + (played > 4 ? 10 : 0);
    value = std::min(value, cap);
    // Suits of which three or four cards have been played are left out. For the rest the value
    // must beat the trick's points by more than 5: a value of 14 raised by 10 is capped at 20 for
    // three seats, so 14 points pass and 15 do not.
    if ((played >= 3 && played <= 4) || points + 5 >= value) continue;
    // Void in the suit, the seat trumps its full cards later.
    if (position >= SeatCount()) return PlayLowestOfClass(seat, suit);
    // The seat before the last still has a player behind it, so the led class must pass the risk
    // test and its points, up to 11, are added to the price. A negative class must not reach
    // RateClassRisk.
    if (ledClass >= 0 && RateClassRisk(ledClass)) {
      const int ledOut = std::min<int>(ClassCardPoints(ledClass, seat), 11);
      if (points + ledOut + 5 < value) return PlayLowestOfClass(seat, suit);
    }
  }
  return false;
}

bool TrickEngine::PlayLeastLikelyToGoRound(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  std::int16_t chosen = -1;
  float smallest = 1.0f;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(*this, seat, suit);
    if (!IsPlainSuit(*this, suit)) continue;
    const std::int16_t first = ClassStartInHand(seat, suit);
    int aces = 0;
    int tens = 0;
    for (std::int16_t p = first; p < first + n; ++p) {
      aces += RankOf(CardAt(*this, seat, p)) == kRankAce ? 1 : 0;
      tens += RankOf(CardAt(*this, seat, p)) == kRankTen ? 1 : 0;
    }
    // Nothing to give but aces and tens (or nothing at all).
    if (n - aces == tens) continue;
    const std::int16_t size = ClassSize(suit, trumpSuit, image.gameKind.flags);
    if (size <= 0) continue;
    // The division by n cannot meet a zero, since an empty suit has already left the loop through
    // the test of aces and tens.
    const float w =
        static_cast<float>(CountOutstandingOfClass(suit)) / static_cast<float>(size) / static_cast<float>(n);
    if (w < smallest) {
      smallest = w;
      chosen = suit;
    }
  }
  // In practice just a single card gets above 0.5: 6 of 7 out gives 0.86, while a suit of two is
  // already halved. The minimum covers all suits looked at, so one longer suit with a smaller
  // weight makes the whole rule fail.
  if (chosen < 0 || smallest <= 0.5f || smallest >= 1.0f) return false;
  ApplyPlay(seat, ClassStartInHand(seat, chosen), move_reason::kLeastLikelyToGoRound);
  return true;
}

bool TrickEngine::PlayLowFromSuitWithoutAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  for (std::int16_t rank = LowestRankCode(); rank <= kRankKoenig; ++rank) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) == 0) continue;
      const std::int16_t place = ClassStartInHand(seat, suit);
      const std::int16_t card = CardAt(*this, seat, place);
      // The rank loop ends at the König, so a suit whose lowest card is a 10 is not touched even
      // without an As.
      if (IsTrump(card) || HeldOfRank(*this, seat, kMaskAce, suit) != 0 || RankOf(card) != rank) continue;
      ApplyPlay(seat, place, move_reason::kLowFromSuitWithoutAce);
      return true;
    }
  }
  return false;
}

namespace {

// The other card of a two-card suit is a sure winner that may still meet its twin.
bool GuardsSureTwin(TrickEngine& engine, std::int16_t seat, std::int16_t first, std::int16_t n,
                    bool oneCopyOk) {
  if (n != 2) return false;
  const std::int16_t other = CardAt(engine, seat, first + 1);
  // If a higher card is out, the second card is no sure winner and there is nothing to guard.
  if (engine.CountHigherOutstanding(seat, other) != 0) return false;
  // With one copy of each card there is no twin to wait for. Callers that pass oneCopyOk drop the
  // guard in that case, the others keep it as long as the card is not gone.
  return !(engine.IsCardGone(other, false) || (oneCopyOk && !engine.HasTwoCopies()));
}

}  // namespace

bool TrickEngine::PlayLowNineToKingFromSuit(std::int16_t seat) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove10()) return false;
  // Three passes over the ranks; `fits` decides for a held plain suit whose lowest card has the rank.
  auto pass = [&](std::int16_t highestRank, auto fits) {
    // Only the lowest card of a suit is compared, so a suit starting above highestRank is left out
    // of the pass.
    for (std::int16_t rank = LowestRankCode(); rank <= highestRank; ++rank) {
      for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
        const std::int16_t n = ClassCount(*this, seat, suit);
        if (!IsPlainSuit(*this, suit) || n == 0) continue;
        const std::int16_t first = ClassStartInHand(seat, suit);
        if (RankOf(CardAt(*this, seat, first)) != rank || !fits(suit, first, n)) continue;
        ApplyPlay(seat, first, move_reason::kLowNineToKoenigFromSuit);
        return true;
      }
    }
    return false;
  };
  // The first pass spares a small card that protects a sure winner. The second may open a suit
  // from its 10 if the seat has the As with it, and the last gives up the guard, so that a low
  // card is found whenever a suit starts no higher than the König.
  return pass(kRankKoenig, [&](std::int16_t, std::int16_t first,
                               std::int16_t n) { return !GuardsSureTwin(*this, seat, first, n, false); }) ||
         pass(kRankTen,
              [&](std::int16_t suit, std::int16_t, std::int16_t n) {
                return HeldOfRank(*this, seat, kMaskAce, suit) > 0 &&
                       (SumObservedWords(seat, suit) > 0 || n > 2);
              }) ||
         pass(kRankKoenig, [](std::int16_t, std::int16_t, std::int16_t) { return true; });
}

bool TrickEngine::PlayLowNineToKingSafely(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  auto pass = [&](bool guarded) {
    for (std::int16_t rank = LowestRankCode(); rank <= kRankKoenig; ++rank) {
      for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
        const std::int16_t n = ClassCount(*this, seat, suit);
        if (!IsPlainSuit(*this, suit) || n == 0) continue;
        const std::int16_t first = ClassStartInHand(seat, suit);
        const std::int16_t card = CardAt(*this, seat, first);
        if (IsTrump(card) || RankOf(card) != rank) continue;
        if (guarded && GuardsSureTwin(*this, seat, first, n, true)) continue;
        ApplyPlay(seat, first, move_reason::kLowNineToKoenigFromSuit);
        return true;
      }
    }
    return false;
  };
  // The guarded pass runs only for a strength above 5. The unguarded one follows in any case, so
  // the guard changes which card goes, not whether one is found.
  return (IsMoverStrengthAbove5() && pass(true)) || pass(false);
}

bool TrickEngine::PlayLowFromSuitChoice(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const bool simple = StrengthCode(*this, Mover(*this)) <= 5 || GameFamily() == 1;
  bool tenNoted = false;
  const std::int16_t lowest = simple ? LowestRankCode() : static_cast<std::int16_t>(kRankSeven);
  for (std::int16_t rank = lowest; rank <= kRankTen; ++rank) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      const std::int16_t n = ClassCount(*this, seat, suit);
      if (!IsPlainSuit(*this, suit) || n == 0) continue;
      const std::int16_t place = ClassStartInHand(seat, suit);
      const std::int16_t card = CardAt(*this, seat, place);
      // A plain suit of a sorted hand holds no trump; a trump here is passed over.
      if (IsTrump(card) || RankOf(card) != rank) continue;
      const std::int16_t sure = Estimate(*this, seat, suit, kEstimateSure);
      // A suit with sure tricks must have a card beyond them: 3 cards with 1 sure trick may give
      // the lowest, 2 cards with 2 sure tricks may not.
      if (sure != 0 && !(n >= 2 && n > sure)) continue;
      // A 10 as the lowest card without a sure trick is only remembered here, so that the loops
      // below can look for something cheaper. The simple choice plays it at once.
      if (!simple && rank == kRankTen && sure == 0) {
        tenNoted = true;
        continue;
      }
      ApplyPlay(seat, place, move_reason::kLowNineToKoenigFromSuit);
      return true;
    }
  }
  if (!tenNoted) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(*this, seat, suit);
    if (!IsPlainSuit(*this, suit) || n == 0) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    // The cheaper way out is a worthless card from a suit that consists of sure winners and that
    // nobody else holds.
    if (n == Estimate(*this, seat, suit, kEstimateSure) && CardPoints(CardAt(*this, seat, place)) == 0 &&
        CountOutstandingOfClass(suit) == 0) {
      ApplyPlay(seat, place, move_reason::kLowNineToKoenigFromSuit);
      return true;
    }
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) == 0) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    // These are the conditions that set tenNoted, so the remembered suit is found again and its 10
    // goes after all.
    if (RankOf(CardAt(*this, seat, place)) == kRankTen && Estimate(*this, seat, suit, kEstimateSure) == 0) {
      ApplyPlay(seat, place, move_reason::kLowNineToKoenigFromSuit);
      return true;
    }
  }
  return false;
}

bool TrickEngine::PlayMostPointsOfSuit(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::uint8_t* hand = image.seats[seat].hand;
  auto pass = [&](bool guarded) {
    for (std::int16_t rank = kRankKoenig; rank >= LowestRankCode(); --rank) {
      // The walk covers all hand places and is not bound to one suit; empty places are skipped by
      // IsCard. It starts at the König, so a 10 or As is not given away here.
      for (std::int16_t place = 0; place < kHandPlaces; ++place) {
        const std::int16_t card = hand[place];
        if (!IsCard(card) || IsTrump(card) || RankOf(card) != rank) continue;
        // A sure winner stays while its twin may still fall on it.
        if (guarded && CountHigherOutstanding(seat, card) == 0 && !IsCardGone(card, false) && HasTwoCopies())
          continue;
        ApplyPlay(seat, place, move_reason::kMostPointsOfSuit);
        return true;
      }
    }
    return false;
  };
  // The second pass lets the spared winners go if nothing else was found. With one copy of each
  // card the guard does not apply, and both passes look for the same card.
  return pass(true) || pass(false);
}
