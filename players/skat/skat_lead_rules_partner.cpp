// The Skat leads of a defender that play with the partner: through the declarer, back into the suits the
// partner opened, into the suits the partner is void in, and the suits the declarer showed out of.
#include "players/skat/skat_engine.h"

namespace {

// Below the 10 in the order of a suit: 7 to König (an As and a 10 are not).
bool BelowTen(std::int16_t card) { return IsCard(card) && RankOf(card) != kRankTen && RankOf(card) != kRankAce; }

}  // namespace

// The seat plays directly before the declarer, who must commit a card before the partner does. As
// and 10 together are tried in every suit first, and only then a long suit headed by its master
// card.
bool SkatEngineRules::LeadThroughDeclarer(std::int16_t seat) {
  if (!IsSeat(seat) || NextSeat(seat) != Declarer()) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || CountPlayedOfClass(suit) > 3) continue;
    if (HoldsCard(block, CardOf(suit, kRankAce)) && HoldsCard(block, CardOf(suit, kRankTen)))
      return PlayHighestOfClass(seat, suit);
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) < 4 || CountOutstandingOfClass(suit) > 3) continue;
    // A 10 counts as master only once the As has been played.
    const bool master = HoldsCard(block, CardOf(suit, kRankAce)) ||
                        (HoldsCard(block, CardOf(suit, kRankTen)) && IsPlayed(CardOf(suit, kRankAce)));
    if (master) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Looks for a finished trick in which the partner led the 10 of a side suit and this seat took
// part with the As. Tricks are scanned from the first, so the oldest such suit still held is
// returned.
bool SkatEngineRules::ReturnPartnerLead(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(seat) || !IsSeat(partner) || NextSeat(seat) != Declarer()) return false;
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    if (trick.leader != partner) continue;
    // The cards of a trick are indexed by seat and not by order of play, so the partner's entry is
    // its lead only because the leader was checked first.
    const std::int16_t led = trick.cards[partner];
    if (!IsCardOfRank(led, kRankTen) || !IsSideSuit(SuitOf(led))) continue;
    const std::int16_t suit = SuitOf(led);
    // The partner's 10 drew this seat's As: the suit is the partner's, and it goes back there.
    if (trick.cards[seat] != CardOf(suit, kRankAce)) continue;
    if (HeldOfClass(seat, suit) > 0 && CountPlayedOfClass(suit) <= 4) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Serves the seating in which the declarer does not play next, from the second to the fifth trick.
// Unlike ReturnPartnerLeadEarly, it waits until the As of the suit has been played.
bool SkatEngineRules::ReturnPartnerLeadTrick2to5(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  const std::int16_t trick = TrickNumber();
  if (!IsSeat(seat) || !IsSeat(partner) || NextSeat(seat) == Declarer() || trick < 2 || trick > 5) return false;
  for (int t = 0; t + 1 < trick && t < kMaxTricks; ++t) {
    const TrickRecord& record = image.play.tricks[t];
    if (record.leader != partner || !IsCard(record.cards[partner])) continue;
    const std::int16_t suit = SuitOf(record.cards[partner]);
    if (IsTrump(record.cards[partner]) || !IsSideSuit(suit) || !IsPlayed(CardOf(suit, kRankAce))) continue;
    if (HeldOfClass(seat, suit) > 0 && CountPlayedOfClass(suit) <= 4) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Counterpart for a seat with the declarer next, limited to tricks two to four. Any side-suit card
// the partner led counts, whether or not the As is gone, and the highest card held goes back.
bool SkatEngineRules::ReturnPartnerLeadEarly(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  const std::int16_t trick = TrickNumber();
  if (!IsSeat(seat) || !IsSeat(partner) || NextSeat(seat) != Declarer() || trick < 2 || trick > 4) return false;
  for (int t = 0; t + 1 < trick && t < kMaxTricks; ++t) {
    const TrickRecord& record = image.play.tricks[t];
    if (record.leader != partner || !IsCard(record.cards[partner]) || IsTrump(record.cards[partner])) continue;
    const std::int16_t suit = SuitOf(record.cards[partner]);
    if (!IsSideSuit(suit)) continue;
    if (HeldOfClass(seat, suit) > 0 && CountPlayedOfClass(suit) <= 4) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Looks back at the side Asse this seat led itself and uses the partner's card in that trick to
// decide whether to go on with the suit. A trick that gives no answer passes the question to the
// next one.
bool SkatEngineRules::ReturnPartnerSuitOverDeclarer(std::int16_t seat) {
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(seat) || !IsSeat(partner) || NextSeat(seat) != declarer || TrickNumber() < 2) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const bool strong = IsMoverStrengthAbove15();
  for (int t = 0; t + 1 < TrickNumber() && t < kMaxTricks; ++t) {
    const TrickRecord& trick = image.play.tricks[t];
    const std::int16_t led = trick.cards[seat];
    if (trick.leader != seat || !IsCardOfRank(led, kRankAce) || IsTrump(led)) continue;
    const std::int16_t suit = SuitOf(led);
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0) continue;
    const std::int16_t answer = trick.cards[partner];
    const std::int16_t out = CountOutstandingOfClass(suit);

    // The partner's 7 asks for the suit again.
    const std::int16_t seven = CardOf(suit, kRankSeven);
    if (answer == seven && CountHigherOutstanding(seat, seven) <= out) {
      // The declarer has already trumped this suit, so the 10 would probably be lost. As the As is
      // gone, the 10 is the highest card left, and playing the second highest keeps it back.
      if (strong && IsTrump(trick.cards[declarer]) && HeldOfClass(seat, suit) > 1 && out > 1 &&
          HoldsCard(block, CardOf(suit, kRankTen)))
        return PlaySecondHighestOfClass(seat, suit);
      return PlayHighestOfClass(seat, suit);
    }
    const bool followed = IsCard(answer) && !IsTrump(answer) && SuitOf(answer) == suit;
    if (!(out == 0 || followed || (!followed && NextSeat(partner) == seat))) continue;

    // The full cards the seat holds in its other side suits.
    int aces = 0;
    int tens = 0;
    for (std::int16_t other = kKaro; other <= kKreuz; ++other) {
      if (other == suit || !IsSideSuit(other)) continue;
      aces += HoldsCard(block, CardOf(other, kRankAce)) ? 1 : 0;
      tens += HoldsCard(block, CardOf(other, kRankTen)) ? 1 : 0;
    }
    // With no full card in another side suit the seat has nothing better to turn to, so it
    // continues here.
    if (aces == 0 && tens == 0) return PlayHighestOfClass(seat, suit);
    // With 10s but no As elsewhere, the suit goes on only when a single card of it is still out,
    // and then either with two such 10s or before the fifth trick.
    if (aces == 0 && out == 1 && NextSeat(partner) == seat && (tens == 2 || TrickNumber() < 5))
      return PlayHighestOfClass(seat, suit);
    // Exactly one other As and no 10 is the last case that continues. With two Asse, or an As
    // beside a 10, the scan moves on to a later trick.
    if (tens == 0 && aces == 1) {
      // A later trick in the suit showed the declarer throwing another side suit: it cannot follow here.
      if (!DeclarerShowedOutAfter(t, suit)) return PlayHighestOfClass(seat, suit);
    }
  }
  return false;
}

// Leads a single card from a suit this seat has not yet played from and of which at most one card
// has fallen. A lone 10 is passed over, while a lone As may go.
bool SkatEngineRules::LeadShortestSideSuitForPartner(std::int16_t seat) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) != 1 || image.playedByClass[seat][suit] != 0) continue;
    if (CountPlayedOfClass(suit) > 1 || IsCardOfRank(CardFromTop(seat, suit, 0), kRankTen)) continue;
    return PlayOwnCard(seat, CardFromTop(seat, suit, 0), move_reason::kShortestSuitPartnerNext);
  }
  return false;
}

// Finds a suit the partner is certainly out of while the opponent probably still has to follow.
// LeadSuitPartnerVoid and FindSuitPartnerVoid both build on it, so they agree on the suit. The
// result is -1 before the fourth trick or when no suit fits.
std::int16_t SkatEngineRules::SuitPartnerVoid(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  const std::int16_t opponent = FirstOpponent();
  if (!IsSeat(seat) || !IsSeat(partner) || TrickNumber() < 4) return -1;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || !IsCertainlyVoid(partner, suit)) continue;
    if (VoidLikelihood(opponent, suit) > 20) continue;
    // A partner that may still have a trump can ruff, so the strength of this seat's own cards
    // does not matter.
    if (!IsCertainlyVoid(partner, kTrumpClass)) return suit;
    // The partner cannot ruff: the seat must take the trick itself, and not with a 10 under the As.
    const bool bareTen = HoldsCard(block, CardOf(suit, kRankTen)) && !HoldsCard(block, CardOf(suit, kRankAce)) &&
                         !IsPlayed(CardOf(suit, kRankAce));
    if (HoldsSureTopCard(suit) && !bareTen) return suit;
  }
  return -1;
}

bool SkatEngineRules::LeadSuitPartnerVoid(std::int16_t seat) {
  const std::int16_t suit = SuitPartnerVoid(seat);
  return suit >= 0 && PlayHighestOfClass(seat, suit);
}

// Only reports and plays no card. The return value tells whether a suit exists; outstanding is set
// to 0 when there is none.
bool SkatEngineRules::FindSuitPartnerVoid(std::int16_t seat, std::int16_t& outstanding) {
  const std::int16_t suit = SuitPartnerVoid(seat);
  outstanding = suit >= 0 ? CountOutstandingOfClass(suit) : 0;
  return suit >= 0;
}

// For a strong defender holding the As of a suit whose 10 has not been played, with at most four
// cards of the suit out.
bool SkatEngineRules::LeadSuitPartnerCanTake(std::int16_t seat) {
  const std::int16_t declarer = Declarer();
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || seat == declarer) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || !HoldsCard(block, CardOf(suit, kRankAce)) || IsPlayed(CardOf(suit, kRankTen))) continue;
    if (CountOutstandingOfClass(suit) > 4) continue;
    // The declarer has one card of the suit left: its 10 falls under the As, or the partner keeps it.
    const std::int16_t estimate = EstimatedClassCount(declarer, suit);
    // An estimate of -1 means the declarer's count is unknown, and RateClassRisk then decides
    // instead. Any other estimate than 1 rules the suit out.
    if (estimate == 1 || (estimate == -1 && RateClassRisk(suit))) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// The first held side suit that RateClassRisk does not mark is led. Without force, a suit whose
// lowest card is already a 10 or As is skipped, so no full card has to be risked.
bool SkatEngineRules::LeadForPartnerToRuff(std::int16_t seat, bool force) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || RateClassRisk(suit)) continue;
    if (!force && !BelowTen(CardFromBottom(seat, suit, 0))) continue;
    std::int16_t card;
    // In a suit game where the declarer may still trump, the lowest card goes so that little is
    // lost to a ruff. Otherwise the top card is tried.
    if (IsSkatSuitGame(RunningFlags()) && MayHoldClass(Declarer(), kTrumpClass)) {
      card = CardFromBottom(seat, suit, 0);
    } else {
      card = CardFromTop(seat, suit, 0);
      // A 10 under the outstanding As stays back: the card below it goes.
      if (!force && IsCardOfRank(card, kRankTen) && !IsPlayed(CardOf(suit, kRankAce)) && HeldOfClass(seat, suit) > 1)
        card = CardFromTop(seat, suit, 1);
    }
    return PlayOwnCard(seat, card, move_reason::kSuitDeclarerLacks);
  }
  return false;
}

// Leads a suit the partner can no longer hold while it may still have a trump to ruff with.
// Nothing happens before the fourth trick.
bool SkatEngineRules::LeadSafeSuitAfterTrick3(std::int16_t seat, bool force) {
  const std::int16_t partner = PresumedPartner();
  const std::int16_t declarer = Declarer();
  if (!IsSeat(seat) || !IsSeat(partner) || TrickNumber() < 4 || !MayHoldClass(partner, kTrumpClass)) return false;
  int declarerVoids = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    declarerVoids += IsSideSuit(suit) && IsCertainlyVoid(declarer, suit) ? 1 : 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || MayHoldClass(partner, suit)) continue;
    // While the declarer is certainly void in fewer than two side suits, RateClassRisk has to mark
    // the suit. From two voids on, it is enough that a card of the suit is still out.
    const bool goes = declarerVoids < 2 ? RateClassRisk(suit) : CountOutstandingOfClass(suit) > 0;
    if (!goes) continue;
    const std::int16_t top = CardFromTop(seat, suit, 0);
    // A suit headed by a 10 or As is passed over unless the lead is forced, and the next suit is
    // tried.
    if (BelowTen(top) || force) return PlayOwnCard(seat, top, move_reason::kSafestPlainCard);
  }
  return false;
}

// A last resort for a strong hand, open only while the partner may still hold a trump and none of
// the four Buben has been played.
bool SkatEngineRules::PlayLongSuitTenForPartner(std::int16_t seat) {
  const std::int16_t partner = PresumedPartner();
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || !IsSeat(partner) || !MayHoldClass(partner, kTrumpClass))
    return false;
  for (std::int16_t bube : kSkatBuben)
    if (IsPlayed(bube)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  // No master card anywhere else, the trump suit included: the 10 is the seat's one chance.
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t ace = CardOf(suit, kRankAce);
    if (HoldsCard(block, ace) || (HoldsCard(block, CardOf(suit, kRankTen)) && IsPlayed(ace))) return false;
  }
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) < 5 || !HoldsCard(block, CardOf(suit, kRankTen))) continue;
    // The seat holds no As by now, so with the As unplayed the one outstanding card must be the As
    // itself. Five cards held, the As out and one card played make up the seven of the suit.
    if (IsPlayed(CardOf(suit, kRankAce)) || CountOutstandingOfClass(suit) != 1) continue;
    return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Searches the first tricks for one that neither was led nor won by the declarer and in which it
// threw a side card of another suit. That shows it is out of the suit led.
bool SkatEngineRules::LeadSuitOfTrickLedByOthers(std::int16_t seat) {
  const std::int16_t declarer = Declarer();
  const std::int16_t trick = TrickNumber();
  if (!IsSeat(seat) || !IsSeat(declarer) || trick < 2 || trick > 4) return false;
  for (int t = 0; t + 1 < trick && t < kMaxTricks; ++t) {
    const TrickRecord& record = image.play.tricks[t];
    if (record.leader == declarer || record.winner == declarer || !IsSeat(record.leader)) continue;
    const std::int16_t led = record.cards[record.leader];
    const std::int16_t thrown = record.cards[declarer];
    if (!IsCard(led) || IsTrump(led) || !IsCard(thrown) || IsTrump(thrown) || SuitOf(thrown) == SuitOf(led)) continue;
    if (!IsSideSuit(SuitOf(led)) || !IsSideSuit(SuitOf(thrown))) continue;
    const EngineSeatBlock& block = image.seats[seat];
    // The suit the declarer threw from is tried before the suit it could not follow.
    for (std::int16_t suit : {SuitOf(thrown), SuitOf(led)}) {
      if (HeldOfClass(seat, suit) == 0) continue;
      const std::int16_t ace = CardOf(suit, kRankAce);
      const std::int16_t ten = CardOf(suit, kRankTen);
      if (HoldsCard(block, ace) || (HoldsCard(block, ten) && IsPlayed(ace))) return PlayHighestOfClass(seat, suit);
      // With both full cards gone there is little left to win in this suit.
      if (IsPlayed(ace) && IsPlayed(ten)) continue;
      const std::int16_t top = CardFromTop(seat, suit, 0);
      // A master As or 10 was led above, so a top card worth 5 points or more here is a 10 under
      // an unplayed As. König (4) and lower are led directly; for the 10 the next card goes
      // instead, and a lone 10 is not led at all.
      if (SkatCardPoints(top) < 5) return PlayOwnCard(seat, top, move_reason::kNamedCard);
      if (HeldOfClass(seat, suit) > 1) return PlayOwnCard(seat, CardFromTop(seat, suit, 1), move_reason::kNamedCard);
    }
    // Only the first trick that fits is used; later ones are not looked at even if neither suit
    // gave a lead.
    return false;
  }
  return false;
}

// First follows up an As this seat led in the trick just before. Failing such a lead, a defender
// weighs its side suits and avoids opening the ones headed by As and König.
bool SkatEngineRules::LeadAfterOwnLead(std::int16_t seat) {
  const std::int16_t trick = TrickNumber();
  if (!IsSeat(seat) || !IsMoverStrengthAbove15() || trick > 4) return false;
  const EngineSeatBlock& block = image.seats[seat];
  if (trick >= 2) {
    // The trick in progress has index trick - 1, so the one before it has index trick - 2. The
    // check for trick 2 or later keeps this index from going negative.
    const TrickRecord& previous = image.play.tricks[trick - 2];
    const std::int16_t led = previous.cards[seat];
    if (previous.leader == seat && IsCardOfRank(led, kRankAce) && !IsTrump(led) && IsSideSuit(SuitOf(led))) {
      const std::int16_t suit = SuitOf(led);
      // The follow-up is dropped when the seat is out of the suit, five or more of its cards are
      // gone, or at most one is still out. This ends the whole method, and the survey of suits
      // below is not reached.
      if (HeldOfClass(seat, suit) == 0 || CountPlayedOfClass(suit) >= 5 || CountOutstandingOfClass(suit) <= 1)
        return false;
      return HoldsSureTopCard(suit) ? PlayHighestOfClass(seat, suit) : PlayLowestOfClass(seat, suit);
    }
  }

  const std::int16_t declarer = Declarer();
  if (!IsDefender(seat)) return false;
  std::int16_t noAce = -1;
  std::int16_t longNoAce = -1;
  std::int16_t longAceKoenig = -1;
  int aceSuits = 0;
  int aceKoenigSuits = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held == 0) continue;
    if (!HoldsCard(block, CardOf(suit, kRankAce))) {
      // Later suits overwrite earlier ones in all three choices, so among equals the last suit in
      // order is the one led.
      noAce = suit;
      if (held >= 4) longNoAce = suit;
      continue;
    }
    ++aceSuits;
    // An As with the König counts as worth keeping only while the 10 of the suit has not been
    // played.
    if (HoldsCard(block, CardOf(suit, kRankKoenig)) && !IsPlayed(CardOf(suit, kRankTen))) {
      ++aceKoenigSuits;
      if (held >= 4) longAceKoenig = suit;
    }
  }
  // The card below the top of the suit; a singleton goes whole.
  auto below = [&](std::int16_t suit) {
    if (suit < 0) return false;
    return HeldOfClass(seat, suit) == 1 ? PlayHighestOfClass(seat, suit) : PlaySecondHighestOfClass(seat, suit);
  };
  const std::int16_t declarerPosition = PositionInTrick(declarer);
  // Both cases require that every suit with an As also has its König and an unplayed 10; a single
  // other As suit ends the rule. Here two such suits are needed, and a suit of four or more cards
  // without the As is preferred.
  if (declarerPosition == 2 && aceKoenigSuits >= 2 && aceSuits == aceKoenigSuits) {
    if (longNoAce >= 0) return PlaySecondHighestOfClass(seat, longNoAce);
    if (noAce >= 0) return below(noAce);
    return longAceKoenig >= 0 && PlaySecondHighestOfClass(seat, longAceKoenig);
  }
  // At position 3 one As and König suit is enough, and the last suit without an As is taken
  // whatever its length.
  if (declarerPosition == 3 && aceKoenigSuits >= 1 && aceSuits == aceKoenigSuits) {
    if (noAce >= 0) return below(noAce);
    if (longNoAce >= 0) return PlaySecondHighestOfClass(seat, longNoAce);
    // With an As in every side suit held, a long As and König suit is opened from below its top.
    // From As, König, 9 and 8 the König goes and the As stays behind.
    return longAceKoenig >= 0 && PlaySecondHighestOfClass(seat, longAceKoenig);
  }
  return false;
}
