// The Skat leads from the seat's own holdings: master suits cashed, the card below a run, single Asse and
// 10s, low cards of short suits, and the suits a defender opens to bring its full cards home.
#include "players/skat/skat_engine.h"

// Adds up the outstanding cards of side suits the declarer probably has to follow. The search ends
// once the sum passes 1, so a first suit with two cards out leaves second at -1, while one with a
// single card out lets a second suit join.
void SkatEngineRules::FindLikelyRunningSuits(std::int16_t seat, std::int16_t& count, std::int16_t& first,
                                             std::int16_t& second) {
  count = 0;
  first = second = -1;
  const std::int16_t declarer = Declarer();
  if (!IsSeat(seat) || !IsSeat(declarer)) return;
  const std::int16_t code = image.seats[seat].row[kRowStrength];
  const std::int16_t trumps = EstimatedClassCount(declarer, kTrumpClass);
  // This is the number of non-trump cards the declarer should still hold, or -1 when its trumps
  // cannot be estimated. In that case only the limit of two outstanding cards applies.
  const int rest = trumps >= 0 ? CountTricksLeft() - trumps : -1;
  for (std::int16_t suit = kKaro; suit <= kKreuz && count <= 1; ++suit) {
    if (!IsSideSuit(suit) || IsAboveStrengthThreshold(code, VoidLikelihood(declarer, suit), 80, 85, 90, 95)) continue;
    const std::int16_t out = CountOutstandingOfClass(suit);
    // Few cards out, or no fewer than the declarer's side cards beside its trumps: the suit goes round.
    if (out <= 0 || !(out <= 2 || (rest >= 0 && out >= rest))) continue;
    count = static_cast<std::int16_t>(count + out);
    (first < 0 ? first : second) = suit;
  }
  // The fallback below serves only a seat that plays directly before the declarer and has found
  // nothing so far.
  if (first >= 0 || NextSeat(seat) != declarer) return;

  const std::int16_t partner = PresumedPartner();
  std::int16_t partnerSuit = -1;
  // Trick numbers start at 1 and the array at 0, so this bound leaves out the trick in progress.
  // The first trick the partner led settles the matter, even if it was a trump lead and yields no
  // suit.
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks && IsSeat(partner); ++t) {
    if (image.play.tricks[t].leader != partner) continue;
    const std::int16_t led = image.play.tricks[t].cards[partner];
    if (IsCard(led) && !IsTrump(led)) partnerSuit = SuitOf(led);
    break;
  }
  if (partnerSuit < 0) return;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t out = CountOutstandingOfClass(suit);
    if (suit != partnerSuit && IsSideSuit(suit) && (out == 3 || out == 4)) {
      // Here count is a fixed 2 and not the number of cards out, which is 3 or 4.
      count = 2;
      first = suit;
      return;
    }
  }
}

// Mode 1 leads the best suit with a master card whatever its rating, and the other modes want a
// rating above 2. Only mode 2 goes on to open a suit without a master, and only while the seat
// still has trumps.
bool SkatEngineRules::LeadSideSuitWithTopCards(std::int16_t seat, std::int16_t mode) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  std::int16_t best = -1;
  int bestSum = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || !HoldsSureTopCard(suit)) continue;
    // The trick estimate is raised by the cards the seat has already played from the suit. An
    // estimate of 2 with one card played gives 3 and passes the limit. On equal sums the earlier
    // suit stays.
    const int sum = block.row[kRowTrickEstimates + 4 * suit] + image.playedByClass[seat][suit];
    if (best < 0 || sum > bestSum) {
      best = suit;
      bestSum = sum;
    }
  }
  if (best >= 0 && (bestSum > 2 || mode == 1)) return PlayHighestOfClass(seat, best);
  if (mode != 2 || HeldOfClass(seat, kTrumpClass) == 0) return false;
  // Beside trumps the longest suit without a master card is opened low.
  std::int16_t longest = -1;
  int longestCount = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || HoldsSureTopCard(suit)) continue;
    // Held and played cards together give the length the suit had before the seat played from it,
    // so a suit already led is not taken for a short one.
    const int total = HeldOfClass(seat, suit) + image.playedByClass[seat][suit];
    if (longest < 0 || total > longestCount) {
      longest = suit;
      longestCount = total;
    }
  }
  return longest >= 0 && PlayLowestOfClass(seat, longest);
}

// Two held cards touch when equally many outstanding cards stand above them. With König, Dame and
// 8 held and the As, 10 and 9 out, the counts are 2, 2 and 3, so the break is at index 2. The
// result is -1 when nothing lies between the cards.
std::int16_t SkatEngineRules::FirstBreakInRun(std::int16_t seat, std::int16_t suit) {
  const std::int16_t held = HeldOfClass(seat, suit);
  const std::int16_t h0 = CountHigherOutstanding(seat, CardFromTop(seat, suit, 0));
  for (int k = 1; k < held; ++k)
    if (CountHigherOutstanding(seat, CardFromTop(seat, suit, k)) != h0) return static_cast<std::int16_t>(k);
  return -1;
}

// Works through the suits in order up to the fourth trick, and the first suit that fits decides
// the lead.
bool SkatEngineRules::LeadFromSequence(std::int16_t seat) {
  if (!IsSeat(seat) || TrickNumber() > 4) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held == 0) continue;
    const std::int16_t ace = CardOf(suit, kRankAce);
    const std::int16_t ten = CardOf(suit, kRankTen);
    const std::int16_t out = CountOutstandingOfClass(suit);
    if (held >= 4 && !HoldsCard(block, ace) && !IsPlayed(ace)) {
      // The lowest card of the top run drives out the As; with no break the suit is opened low.
      const std::int16_t k = out > 1 ? FirstBreakInRun(seat, suit) : -1;
      // Both -1 (no break, or at most one card out) and 1 (a top card standing alone) lead low.
      // With a break at 2, the card at index 1 goes, such as the Dame from König, Dame and 8.
      if (k <= 1) return PlayLowestOfClass(seat, suit);
      return PlayNamedCard(seat, CardFromTop(seat, suit, k - 1));
    }
    // Once the As is gone and the 10 is the card to drive out, three cards are enough, provided
    // the seat has already played from the suit and its top run is exactly two cards long.
    if (held >= 3 && image.playedByClass[seat][suit] > 0 && !HoldsCard(block, ten) && !IsPlayed(ten) &&
        IsPlayed(ace) && out > 1 && FirstBreakInRun(seat, suit) == 2)
      return PlayNamedCard(seat, CardFromTop(seat, suit, 1));
  }
  return false;
}

// Picks a lone 10 in a suit from which no card has been played yet. With one card held, the
// highest of the suit is that 10.
bool SkatEngineRules::LeadMarkedSingletonSuit(std::int16_t seat) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) != 1 || CountPlayedOfClass(suit) != 0) continue;
    if (IsCardOfRank(CardFromTop(seat, suit, 0), kRankTen)) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::LeadSingleSideAce(std::int16_t seat) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) != 1 || !IsCardOfRank(CardFromTop(seat, suit, 0), kRankAce))
      continue;
    // With at most two cards of the suit played and one held here, at least four of its seven are
    // still elsewhere, so the As can still meet cards of its suit.
    if (RateClassRisk(suit) && CountPlayedOfClass(suit) <= 2)
      return PlayOwnCard(seat, CardFromTop(seat, suit, 0), move_reason::kSingleAce);
  }
  return false;
}

// The suit may hold a third card beside the As and 10. The highest card goes first, so the As is
// cashed and the 10 is left as master behind it.
bool SkatEngineRules::LeadAceTenDoubleton(std::int16_t seat) {
  if (!IsSeat(seat) || TrickNumber() > 5) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) > 3) continue;
    if (HoldsCard(block, CardOf(suit, kRankAce)) && HoldsCard(block, CardOf(suit, kRankTen)))
      return PlayHighestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::LeadLowFromShortSuit(std::int16_t seat) {
  if (!IsSeat(seat) || TrickNumber() > 5) return false;
  const EngineSeatBlock& block = image.seats[seat];
  // A suit qualifies only without its As and 10 and with a lowest card under the König, so the low
  // lead gives away no full card.
  auto passes = [&](std::int16_t suit, std::int16_t length) {
    const std::int16_t ace = CardOf(suit, kRankAce);
    const std::int16_t ten = CardOf(suit, kRankTen);
    return IsSideSuit(suit) && HeldOfClass(seat, suit) == length && !HoldsCard(block, ace) &&
           !HoldsCard(block, ten) && RankOf(CardFromBottom(seat, suit, 0)) < kRankKoenig &&
           OpponentsMayHoldClass(suit, 33);
  };
  // Suits of two cards come before suits of three, since one lead brings them closer to a void.
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!passes(suit, 2)) continue;
    const std::int16_t upper = CardFromTop(seat, suit, 0);
    // A strong defender holding König and 8 leads the König while the As and 10 are both unplayed,
    // but from Dame and 8 it leads the 8. Any case not settled here falls through to the low card.
    if (IsMoverStrengthAbove15()) {
      const bool highOut = !IsPlayed(CardOf(suit, kRankAce)) && !IsPlayed(CardOf(suit, kRankTen));
      // A defender leads a König into both full cards; otherwise only a card that holds.
      if (seat != Declarer() && highOut) {
        if (IsCardOfRank(upper, kRankKoenig)) return PlayOwnCard(seat, upper, move_reason::kNamedCard);
      } else if (HoldsSureTopCard(suit)) {
        return PlayOwnCard(seat, upper, move_reason::kNamedCard);
      }
    }
    return PlayOwnCard(seat, CardFromBottom(seat, suit, 0), move_reason::kDiscardLowest);
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (passes(suit, 3)) return PlayOwnCard(seat, CardFromBottom(seat, suit, 0), move_reason::kDiscardLowest);
  return false;
}

bool SkatEngineRules::LeadLowestNineToKing(std::int16_t seat, std::int16_t excludedSuit) {
  // The rank is the outer loop, so the lowest card across all allowed suits is found before a
  // higher one is considered. With a 9 lowest in Karo and a 7 lowest in Pik, the Pik 7 goes. Equal
  // ranks go to the earlier suit.
  for (std::int16_t rank = LowestRankCode(); rank <= kRankKoenig; ++rank) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsSideSuit(suit) || suit == excludedSuit || HeldOfClass(seat, suit) == 0) continue;
      const std::int16_t lowest = CardFromBottom(seat, suit, 0);
      if (IsCardOfRank(lowest, rank) && !IsTrump(lowest))
        return PlayOwnCard(seat, lowest, move_reason::kLowestNineToKoenig);
    }
  }
  return false;
}

// Tries the surest leads first: As and 10 together, then a 10 whose As this seat has played, and
// last a 10 whose As anyone has played.
bool SkatEngineRules::LeadSuitForDefence(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || CountPlayedOfClass(suit) > 3) continue;
    if (HoldsCard(block, CardOf(suit, kRankAce)) && HoldsCard(block, CardOf(suit, kRankTen)))
      return PlayHighestOfClass(seat, suit);
  }
  // A 10 made master by the seat's own As, or (short of trumps) by any As gone.
  auto tenUnderGoneAce = [&](bool ownAce) {
    // More than one card of the suit must still be out, otherwise the 10 would find hardly anyone
    // able to follow.
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      const std::int16_t ace = CardOf(suit, kRankAce);
      if (!IsSideSuit(suit) || !HoldsCard(block, CardOf(suit, kRankTen)) || CountOutstandingOfClass(suit) <= 1)
        continue;
      if (ownAce ? WasCardPlayedBy(seat, ace) : IsPlayed(ace)) return PlayHighestOfClass(seat, suit);
    }
    return false;
  };
  if (tenUnderGoneAce(true)) return true;
  const std::int16_t trumps = HeldOfClass(seat, kTrumpClass);
  const std::int16_t topTrump = CardFromTop(seat, kTrumpClass, 0);
  // A seat without trumps has no top trump to compare, so every outstanding trump counts as
  // standing above it.
  const std::int16_t above =
      IsCard(topTrump) ? CountHigherOutstanding(seat, topTrump) : CountOutstandingOfClass(kTrumpClass);
  return trumps < 5 && above > 1 && tenUnderGoneAce(false);
}

// Applies from the fourth trick on, for a strong defender whose partner can no longer hold a
// trump. Without a suit whose As has to wait, the method leads nothing.
bool SkatEngineRules::LeadSuitAfterFourthTrick(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  if (!IsDefender(seat) || TrickNumber() < 4 || !IsMoverStrengthAbove15()) return false;
  if (IsSeat(partner) && MayHoldClass(partner, kTrumpClass)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  // An As whose 10 is still out waits: the seat opens another suit it commands.
  std::int16_t waiting = -1;
  for (std::int16_t suit = kKaro; suit <= kKreuz && waiting < 0; ++suit) {
    if (!IsSideSuit(suit) || !HoldsCard(block, CardOf(suit, kRankAce)) || HoldsCard(block, CardOf(suit, kRankTen)))
      continue;
    if (!IsPlayed(CardOf(suit, kRankTen)) && HeldOfClass(seat, suit) > 1 && CountOutstandingOfClass(suit) > 2)
      waiting = suit;
  }
  if (waiting < 0) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == waiting || !IsSideSuit(suit)) continue;
    // The other suit needs only one of the two full cards, and its highest card is led.
    const bool full = HoldsCard(block, CardOf(suit, kRankAce)) || HoldsCard(block, CardOf(suit, kRankTen));
    if (full && !RateClassRisk(suit)) return PlayHighestOfClass(seat, suit);
  }
  return false;
}
