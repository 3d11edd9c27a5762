// Lead strategies: the low lead of a plain suit chosen by the seat's aces and tens, the suit most likely
// to go round, leads that let the partner trump, the trump leads, the Kreuz Dame and Fuchs leads, and the
// count of sure trumps of a seat and its partner. Each rule plays one card and answers true, or changes
// nothing and answers false.
#include <algorithm>

#include "engine/strategy_support.h"

using namespace strategy;

// The core level counts no sure trumps: the caller's values stay as they are.
void EngineCore::CountSureTrumps(std::int16_t, std::int16_t, std::int16_t&, std::int16_t&) {}

// --- The four lead selections and the singleton lead.

namespace {

// Aces and tens of a suit accounted for: the seat's own copies plus the played ones.
int AcesAccounted(const TrickEngine& engine, std::int16_t seat, int suit) {
  // With two copies of each card the sum runs up to 2: one As in hand and one played give 2, and
  // then no other seat can hold one.
  return HeldOfRank(engine, seat, kMaskAce, suit) + PlayedOfRank(engine, kRankAce, suit);
}

// The seat's plain tens of the suit: a Herz 10 that is a trump is no Herz card.
int PlainTens(TrickEngine& engine, std::int16_t seat, int suit) {
  if (suit == kHerz && engine.IsHerzTenTrump(engine.image.gameKind)) return 0;
  return HeldOfRank(engine, seat, kMaskTen, suit);
}

// Plays the lowest card of the plain suits the seat (a valid one) holds that pass the test (given the
// suit and the seat's count of it).
template <class Passes>
bool LeadLowestOfSuits(TrickEngine& engine, std::int16_t seat, Passes passes) {
  Selection selection;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const int n = ClassCount(engine, seat, suit);
    // Skipping empty suits here matters because the start of a class is only a usable place when
    // the hand has a card of it.
    if (!IsPlainSuit(engine, suit) || n == 0) continue;
    // A hand is sorted upwards within a class, so the start of the class is the suit's lowest
    // card. Each passing suit therefore offers one candidate, and the choice between them is left
    // to the selection play.
    if (passes(suit, n)) selection.Add(suit, engine.ClassStartInHand(seat, suit));
  }
  return engine.PlayLowestOfSelection(seat, selection.count, selection.suits, selection.places);
}

}  // namespace

// A Herz 10 that counts as a trump does not disqualify Herz here, because the test goes through
// PlainTens and not through the raw rank count.
bool TrickEngine::LeadFromSuitWithoutAceAndTen(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int) {
    return HeldOfRank(*this, seat, kMaskAce, suit) == 0 && PlainTens(*this, seat, suit) == 0;
  });
}

// Accepts suits without an own As even when they hold a 10, as long as enough other cards stand
// beside the 10 to protect it. How many are needed depends on the sure-trick estimate and on which
// aces and tens are gone.
bool TrickEngine::LeadFromSuitWithoutAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int n) {
    if (HeldOfRank(*this, seat, kMaskAce, suit) != 0) return false;
    const int t = PlainTens(*this, seat, suit);
    if (t == 0) return true;
    if (Estimate(*this, seat, suit, kEstimateSure) == 0) {
      // Of the suit's four aces and tens, this is how many are neither played nor held by the
      // seat. With one own 10 and both aces played it is 4 - 2 - 0 - 1 = 1, and the suit needs
      // three cards. With nothing played it is 3, and two cards are enough.
      const int missing = 4 - PlayedOfRank(*this, kRankAce, suit) - PlayedOfRank(*this, kRankTen, suit) - t;
      return missing == 1 ? n > 2 : n >= t + 1;
    }
    // The condition covers both tests before the question mark. Holding both tens, or one 10
    // already played, asks for just one card besides the tens. A single 10 with none played needs
    // two, so three cards in all.
    return t == 2 || PlayedOfRank(*this, kRankTen, suit) > 0 ? n > t : n >= t + 2;
  });
}

// The count leaves at least two cards below the As and the tens: with one As and one 10 the suit
// must have four cards, and its lowest is led.
bool TrickEngine::LeadUnderAceAndTen(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int n) {
    const int aces = HeldOfRank(*this, seat, kMaskAce, suit);
    const int tens = HeldOfRank(*this, seat, kMaskTen, suit);
    // The other As is still out.
    return aces > 0 && tens > 0 && AcesAccounted(*this, seat, suit) == 1 && n >= tens + aces + 2;
  });
}

// Counterpart of LeadUnderAceAndTen for the case in which no As is left elsewhere. One card
// besides the aces and tens is enough, so that the card led is neither of them.
bool TrickEngine::LeadUnderLastAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int n) {
    const int aces = HeldOfRank(*this, seat, kMaskAce, suit);
    const int tens = HeldOfRank(*this, seat, kMaskTen, suit);
    // Both aces are accounted for: nobody else can take the suit with an As.
    return aces > 0 && AcesAccounted(*this, seat, suit) == 2 && n > tens + aces;
  });
}

bool TrickEngine::LeadUnderAce(std::int16_t seat, bool withTens) {
  if (!IsSeat(seat)) return false;
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int n) {
    const int aces = HeldOfRank(*this, seat, kMaskAce, suit);
    if (aces == 0) return false;
    // One low card is enough when no other As can be out: both are in hand, one was played, or the
    // deck has single copies. A lone As with its twin still out needs two.
    const int need = aces == 2 || PlayedOfRank(*this, kRankAce, suit) > 0 || !HasTwoCopies() ? 1 : 2;
    // With withTens set, plain tens do not count as low cards. As, 10 and 9 then leave one other
    // card, without the flag two.
    const int others = n - aces - (withTens ? PlainTens(*this, seat, suit) : 0);
    return others >= need;
  });
}

bool TrickEngine::LeadUnderTen(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const bool herzTenTrump = IsHerzTenTrump(image.gameKind);
  // Herz passes without a length test when its 10 is a trump, since there is no plain 10 to
  // protect. The other suits need a 10 and at least three cards. An own As rules a suit out in
  // either case.
  return LeadLowestOfSuits(*this, seat, [&](std::int16_t suit, int n) {
    if (HeldOfRank(*this, seat, kMaskAce, suit) != 0) return false;
    return (suit == kHerz && herzTenTrump) || (HeldOfRank(*this, seat, kMaskTen, suit) > 0 && n > 2);
  });
}

// Offers the only card of a suit as a lead. The tests drop cards worth keeping and suits an
// opponent may be void in; the remaining candidates compete in the same selection play as the
// other leads.
bool TrickEngine::LeadFromSingletonSuit(std::int16_t seat, bool withTens) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const bool strong = IsMoverStrengthAbove15();
  Selection selection;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) != 1) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    const std::int16_t card = CardAt(*this, seat, place);
    const std::int16_t rank = RankOf(card);
    // An As is never offered, nor is a suit with at most one card still outstanding.
    if (rank == kRankAce || CountOutstandingOfClass(suit) <= 1) continue;
    const std::int16_t sure = Estimate(*this, seat, suit, kEstimateSure);
    // A lone 10 goes only when the caller allows it with withTens, and not when it is estimated as
    // a sure trick.
    if (rank == kRankTen && (sure == 1 || !withTens)) continue;
    // A 10 without a sure trick skips the void test below. For the other cards, one opponent with
    // a void likelihood above 30 is enough to drop the suit.
    if (!(rank == kRankTen && sure == 0)) {
      bool opponentVoid = false;
      for (std::int16_t opponent : positionAnalysis.opponents)
        if (IsSeat(opponent) && VoidLikelihood(opponent, suit) > 30) opponentVoid = true;
      if (opponentVoid) continue;
    }
    if (strong) {
      // These counts go by rank over the hand, not by suit. A strong mover parts with a lone Dame
      // only if it holds an As, 10 or König somewhere, and with a lone König only if it holds an
      // As or 10.
      const std::int16_t* counts = &block.row[kRowRankCounts];
      if (rank == kRankDame && counts[kMaskAce] + counts[kMaskTen] + counts[kMaskKoenig] == 0) continue;
      if (rank == kRankKoenig && counts[kMaskAce] + counts[kMaskTen] == 0) continue;
      // A defender in Skat keeps a suit it has seen three times: the declarer is short in it.
      if (GameFamily() == 0 && seat != image.declarerSeat && image.playedByClass[seat][suit] + 1 >= 3)
        continue;
    }
    selection.Add(suit, place);
  }
  return PlayLowestOfSelection(seat, selection.count, selection.suits, selection.places);
}

bool TrickEngine::LeadLowCard() {
  const std::int16_t seat = Mover(*this);
  if (!IsSeat(seat)) return false;
  // The order is the preference, and evaluation stops at the first rule that answers true. That
  // rule has already played its card, so no further rule may run after it.
  return LeadFromSuitWithoutAceAndTen(seat) || LeadFromSuitWithoutAce(seat) || LeadUnderAceAndTen(seat) ||
         LeadUnderLastAce(seat) || PlayLowestNineToKing(seat);
}

// --- Leads for the suit going round and for the partner.

bool TrickEngine::LeadSuitLikelyToGoRound() {
  const std::int16_t seat = Mover(*this);
  if (!IsSeat(seat)) return false;
  std::int16_t best = -1;
  float bestValue = 0.0f;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit)) continue;
    const float value = ProbabilityClassGoesRound(suit);
    // The strict comparison against a start of zero means that a suit with no chance is never
    // picked, and that equal suits keep the earlier one.
    if (value > bestValue) {
      bestValue = value;
      best = suit;
    }
  }
  // The hand is looked at only after the search. If the winning suit is not held, the rule gives
  // up and does not try the second best.
  if (best < 0 || ClassCount(*this, seat, best) == 0) return false;
  if (!IsAboveStrengthThreshold(StrengthCode(*this, seat), bestValue, 55, 60, 65, 70)) return false;
  return PlayHighestOfClass(seat, best);
}

// Leads the highest card of a suit the partner is known to be void in, so that the partner can
// trump it. Without a listed partner, the seat's party beliefs supply one.
bool TrickEngine::LeadSuitPartnerCanTrump(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  std::int16_t partner = positionAnalysis.partners[0];
  if (!IsSeat(partner)) {
    // The seat it most believes to be its partner, when that belief is clear enough.
    std::int16_t bestBelief = 42;
    partner = -1;
    for (std::int16_t other = 0; other < SeatCount() && other < kMaxSeats; ++other) {
      // The start value of 42 is itself not enough: a belief must be at least 43 to name a
      // partner. Equal beliefs keep the lower seat number.
      const std::int16_t belief = image.seats[seat].row[kRowPartyBeliefs + other];
      if (other != seat && belief > bestBelief) {
        bestBelief = belief;
        partner = other;
      }
    }
  }
  if (!IsSeat(partner)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) == 0) continue;
    if ((image.knowledge[partner].voidBits & (1 << suit)) == 0) continue;
    // Few played cards mean the other seats can probably still follow. Exactly four are accepted
    // only if the partner sits just before the leader and so plays last, where nobody can trump
    // over it.
    const std::int16_t played = CountPlayedOfClass(suit);
    if (played < 4 || (played == 4 && partner == PreviousSeat(seat))) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Works from likelihoods where LeadSuitPartnerCanTrump needs a known void. The partner must play
// last, probably still hold a trump, and probably lack a suit in which the seat has the sure top
// card.
bool TrickEngine::LeadForPartnerToTrump(std::int16_t seat) {
  if (!IsSeat(seat) || AreTeamsGiven()) return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  if (!IsSeat(partner) || PositionInTrick(partner) != SeatCount()) return false;
  const std::int16_t code = StrengthCode(*this, seat);
  // A low void likelihood in trumps means the partner probably still has one; without it the lead
  // would bring nothing.
  if (!IsBelowStrengthThreshold(code, VoidLikelihood(partner, kTrumpClass), 45, 40, 40, 35)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(*this, seat, suit) == 0) continue;
    if (HoldsSureTopCard(suit) &&
        IsAboveStrengthThreshold(code, VoidLikelihood(partner, suit), 60, 65, 70, 75))
      return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// Goes by the estimated count of the partner's cards in a suit and makes two passes: first only
// suits that RateClassRisk accepts, then any suit the partner lacks, guarded against the seat
// behind it.
bool TrickEngine::LeadSuitPartnerLacks(std::int16_t seat) {
  if (!IsSeat(seat) || StrengthCode(*this, seat) < 6) return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  if (!IsSeat(partner)) return false;
  const std::int16_t position = PositionInTrick(partner);
  // Only a partner playing third or fourth qualifies, since an earlier one would trump with two or
  // more seats still to play.
  if (position != 3 && position != 4) return false;
  auto lacks = [&](std::int16_t suit) {
    return IsPlainSuit(*this, suit) && ClassCount(*this, seat, suit) > 0 &&
           EstimatedClassCount(partner, suit) == 0;
  };
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (lacks(suit) && RateClassRisk(suit)) return PlayHighestOfClass(seat, suit);
  // With the partner third, the seat after it plays last: a suit it must follow, or it holds no trump
  // to go over the partner's.
  const std::int16_t last = NextSeat(partner);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!lacks(suit)) continue;
    // This guard applies only with the partner third. The suit is skipped if the last seat may
    // lack it (35 or more) and is not certainly out of trumps. With the partner fourth nobody
    // plays after it.
    if (position == 3 && VoidLikelihood(last, suit) >= 35 && VoidLikelihood(last, kTrumpClass) < 100)
      continue;
    return PlayHighestOfClass(seat, suit);
  }
  return false;
}

// --- Trump leads.

namespace {

// A lone trump that takes a special point only in the last trick stays for it.
bool KeepsLastTrickCard(TrickEngine& engine, std::int16_t trumps) {
  // With two tricks left, holding the lone trump back now puts it into the last trick.
  if (engine.CountTricksLeft() != 2 || trumps != 1) return false;
  std::int16_t flags = 0;
  engine.HeldSpecialCards(flags);
  return (flags & (2 | 4)) != 0;
}

}  // namespace

// Decides first whether drawing trumps still has a purpose. If so, it leads a trump unless a
// reason to keep it turns up. If not, it acts only when the seat has exactly one plain card left.
bool TrickEngine::PlayTrumpLead(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (trumps == 0) return false;
  const std::int16_t mover = Mover(*this);
  bool worth;
  if (!AreTeamsKnown()) {
    worth = true;
  } else if (CountOutstandingOfClass(kTrumpClass) > 0) {
    // With given teams any outstanding trump makes the lead worthwhile. Otherwise at least one
    // opponent must be likely to hold one, with a void likelihood below 20.
    worth = AreTeamsGiven();
    for (std::int16_t opponent : positionAnalysis.opponents)
      if (IsSeat(opponent) && VoidLikelihood(opponent, kTrumpClass) < 20) worth = true;
  } else {
    worth = false;
  }

  if (worth) {
    if (IsMoverStrengthAbove5() && !AreTeamsGiven() && !RateClassRisk(kTrumpClass)) {
      const std::int16_t moverTrumps = ClassCount(*this, mover, kTrumpClass);
      // With two trumps a sure card is tried first; a true answer means it has been played and the
      // method must end.
      if (moverTrumps == 2 && PlaySureCard(mover, true)) return true;
      const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
      // A lone trump is kept while exactly one other is out. In game family 2 the same goes for
      // two trumps against one when more than one losing card is in hand.
      if ((trumps == 1 && out == 1) ||
          (GameFamily() == 2 && CountLosingCards(seat) > 1 && moverTrumps == 2 && out == 1))
        return false;
    }
    if (IsTrumpLeadWorthwhile(false, kTrumpClass) && !KeepsLastTrickCard(*this, trumps)) {
      // The declarer's answer is final: if PlayTopTrumpsAsDeclarer finds no sure trump it returns
      // false, and the highest trump is not led in its place.
      if (seat == image.declarerSeat && IsMoverStrengthAbove15()) return PlayTopTrumpsAsDeclarer(seat);
      return PlayHighestOfClass(seat, kTrumpClass);
    }
    return false;
  }

  int plain = 0;
  for (int c = kKaro; c <= kKreuz; ++c) plain += ClassCount(*this, seat, c);
  if (plain != 1) return false;
  const std::int16_t lowest = CardAt(*this, seat, ClassStartInHand(seat, kTrumpClass));
  // If nothing outstanding beats the lowest trump, all the seat's trumps are winners, and the
  // choice goes to PlaySureCard. Its answer is final here, whereas in the next line a refusal
  // leads on to the tests below.
  if (CountHigherOutstanding(seat, lowest) == 0) return PlaySureCard(mover, true);
  if (IsMoverStrengthAbove5() && PlaySureCard(mover, true)) return true;
  if (KeepsLastTrickCard(*this, trumps)) return false;
  return PlayHighestOfClass(seat, kTrumpClass);
}

bool TrickEngine::PlayTopTrumpsAsDeclarer(std::int16_t seat) {
  if (!IsSeat(seat) || seat != image.declarerSeat) return false;
  std::int16_t own = 0;
  std::int16_t partner = 0;
  // There is no partner to count for, so -1 is passed and the second result is ignored.
  CountSureTrumps(seat, -1, own, partner);
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (own <= 0 || trumps == 0) return false;
  // The lowest of the run of sure top trumps keeps the higher ones hidden.
  const std::int16_t top = ClassEndInHand(seat, kTrumpClass);
  // With the top trump at place 9 and three sure trumps this gives 9 - (3 - 1) = 7. The minimum
  // keeps the place within the trump class if the sure count exceeds the trumps held.
  const std::int16_t place = static_cast<std::int16_t>(top - (std::min(own, trumps) - 1));
  ApplyPlay(seat, place, move_reason::kHighestCard);
  return true;
}

// Leads the top trump when it is a sure winner and the partner can still play a trump to it.
// Refused for seats without a team, with given teams, or when the same signal was just given.
bool TrickEngine::LeadSureTrumpForPartner(std::int16_t seat) {
  if (!IsSeat(seat) || StrengthCode(*this, seat) < 6 || AreTeamsGiven() || !IsSeatInTeamLists(seat))
    return false;
  // Once both Karo aces and both Karo tens are in the seat's hand or played, the partner can have
  // none left to add to the trick.
  if (AcesAccounted(*this, seat, kKaro) == 2 &&
      HeldOfRank(*this, seat, kMaskTen, kKaro) + PlayedOfRank(*this, kRankTen, kKaro) == 2)
    return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  if (!IsSeat(partner) || !CanSeatStillTrump(partner) || CountSureWinners(seat, kTrumpClass) < 1)
    return false;
  const std::int16_t top = CardAt(*this, seat, ClassEndInHand(seat, kTrumpClass));
  const std::int16_t trick = image.play.trickNumber;
  // Trick numbers count from 1 and the array from 0, so trick - 2 is the previous trick: in trick
  // 3 it reads index 1. The upper bound guards the array.
  if (trick >= 3 && trick - 2 < kMaxTricks) {
    // The seat's last lead was a trump that nothing took: the partner has seen it.
    const TrickRecord& previous = image.play.tricks[trick - 2];
    const std::int16_t led = previous.cards[seat];
    if (previous.leader == seat && IsTrump(led) && BeatsOrEquals(led, top)) return false;
  }
  // Where the second Herz 10 beats the first, a Herz 10 led while none has been played could fall
  // to its twin.
  if (SecondHerzTenBeatsFirst() && IsHerzTenTrump(image.gameKind) &&
      PlayedOfRank(*this, kRankTen, kHerz) == 0 && top == kHerzTen)
    return false;
  return PlayHighestOfClass(seat, kTrumpClass);
}

// Cashes the seat's one remaining sure trump, taken to be its highest. With two or more sure
// trumps the rule does not apply.
bool TrickEngine::PlayLastSureTrump(std::int16_t seat) {
  if (!IsSeat(seat) || ClassCount(*this, seat, kTrumpClass) == 0) return false;
  if (CountSureWinners(seat, kTrumpClass) != 1) return false;
  const std::int16_t card = CardAt(*this, seat, ClassEndInHand(seat, kTrumpClass));
  if (IsCardGone(card, false)) return false;
  if (card == kHerzTen && SecondHerzTenBeatsFirst() && IsHerzTenTrump(image.gameKind)) return false;
  if (!RateClassRisk(kTrumpClass)) return false;
  // Up to 9 points means neither a 10 nor an As. A stronger mover keeps such a cheap winner unless
  // the partner is strong in trumps.
  if (IsMoverStrengthAbove5() && CardPoints(card) <= 9 && !IsPartnerTrumpStrong()) return false;
  return PlayHighestOfClass(seat, kTrumpClass);
}

bool TrickEngine::PlayLowTrumpIfNoTeamInfo(std::int16_t seat, bool keepNothing) {
  if (!IsSeat(seat) || positionAnalysis.opponentCount != 0) return false;
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (trumps == 0) return false;
  // The test is skipped with keepNothing or a single trump. Otherwise a lowest trump worth 10 or
  // more is held back unless the hand has the Karo or Herz Bube.
  if (!keepNothing && trumps > 1) {
    const std::uint8_t* hand = image.seats[seat].hand;
    const bool smallBube =
        CountCards(hand, CardOf(kKaro, kRankBube)) + CountCards(hand, CardOf(kHerz, kRankBube)) > 0;
    const std::int16_t lowest = CardAt(*this, seat, ClassStartInHand(seat, kTrumpClass));
    if (!smallBube && CardPoints(lowest) > 9) return false;
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

// Draws trumps when the trump analysis promises enough. Known opponents must probably still hold
// some; with no opponents listed that test is skipped.
bool TrickEngine::DrawTrumpsWithHighTrump(std::int16_t seat, bool sureLead, bool lenient) {
  if (!IsSeat(seat)) return false;
  if (positionAnalysis.opponentCount > 0) {
    if (CountOutstandingOfClass(kTrumpClass) == 0) return false;
    bool mayHold = false;
    for (std::int16_t opponent : positionAnalysis.opponents)
      if (IsSeat(opponent) && VoidLikelihood(opponent, kTrumpClass) < 10) mayHold = true;
    if (!mayHold) return false;
  }
  // The four results must start at zero, because the root level's AnalyseTrumps leaves them
  // untouched.
  std::int16_t sure = 0;
  std::int16_t probable = 0;
  std::int16_t trumps = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(seat, sure, probable, trumps, rounds);
  // sureLead takes precedence over lenient. It asks for two sure trumps and at most three rounds,
  // lenient accepts either one sure trump or at most three rounds, and the default needs one sure
  // trump.
  const bool acceptable = sureLead  ? sure >= 2 && rounds <= 3
                          : lenient ? sure >= 1 || rounds <= 3
                                    : sure >= 1;
  // Too few trumps for the rounds needed ends the attempt, but four are always enough for this
  // test: 3 trumps against 4 rounds are refused, 4 against 5 are not.
  if ((rounds <= 0 && trumps <= 2) || (trumps < rounds && trumps < 4) || !acceptable) return false;
  if (ClassCount(*this, seat, kTrumpClass) == 0) return false;
  const std::int16_t top = CardAt(*this, seat, ClassEndInHand(seat, kTrumpClass));
  if (sure == 0 && CardPoints(top) >= 10) return false;
  if (AreTeamsGiven()) {
    if (sure == 0 && trumps <= rounds) return false;
    // With two sure trumps the second highest wins as well, so the declarer can keep the highest
    // for a later round.
    if (seat == image.declarerSeat && rounds > 1 && sure >= 2 && ClassCount(*this, seat, kTrumpClass) >= 2)
      return PlaySecondHighestOfClass(seat, kTrumpClass);
  }
  return PlayHighestOfClass(seat, kTrumpClass);
}

bool TrickEngine::PlayEarlyHighTrump(std::int16_t seat) {
  if (!IsSeat(seat) || image.play.trickNumber > 3) return false;
  std::int16_t sure = 0;
  std::int16_t tricks = 0;
  std::int16_t trumps = 0;
  std::int16_t rounds = 0;
  AnalyseTrumps(seat, sure, tricks, trumps, rounds);
  // Two sure tricks or three probable ones are enough; the rule gives up only when both are
  // missing.
  if (sure < 2 && tricks <= 2) return false;
  const std::int16_t lowest = LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags);
  // At most one trump is then not expected to make a trick: 8 trumps with 7 tricks go straight to
  // the high trump, while 8 with 5 try a middle trump first.
  if (trumps >= 7 && trumps <= tricks + 1) return PlayHighGradeTrump(seat, lowest, true);
  return LeadMiddleTrump(seat, true, false) || PlayHighGradeTrump(seat, lowest, true);
}

// Chooses a rank and a set of suits according to the running kind, then plays the first matching
// trump, searching from the bottom or the top of the trump class.
bool TrickEngine::LeadMiddleTrump(std::int16_t seat, bool anyCount, bool fromBottom) {
  if (!IsSeat(seat)) return false;
  const std::int16_t first = ClassStartInHand(seat, kTrumpClass);
  const std::int16_t trumps = ClassCount(*this, seat, kTrumpClass);
  if (trumps == 0) return false;
  const std::uint8_t* hand = image.seats[seat].hand;
  // The wanted rank and the suits (one bit per suit) its card may have.
  auto held = [&](int rank, int suits) {
    for (int p = first; p < first + trumps && p < kHandPlaces; ++p)
      if (RankOf(hand[p]) == rank && (suits & (1 << SuitOf(hand[p]))) != 0) return true;
    return false;
  };
  const std::int32_t trumpSuit = image.gameKind.trumpSuit;
  // Stays 0 when the kind has no plain trump suit; a pick with this mask then finds nothing.
  const int trumpSuitBit = trumpSuit >= kKaro && trumpSuit <= kKreuz ? 1 << trumpSuit : 0;
  constexpr int kKaroBit = 1 << kKaro;
  constexpr int kHerzBit = 1 << kHerz;
  constexpr int kPikBit = 1 << kPik;
  constexpr int kKreuzBit = 1 << kKreuz;
  int rank = -1;
  int suits = 0;
  auto pick = [&](int r, int s) {
    // Only the first successful pick counts, so the order of the calls in the switch is the order
    // of preference.
    if (rank >= 0 || !held(r, s)) return;
    rank = r;
    suits = s;
  };
  switch (RunningKind()) {
    case kKindPureSuitSolo:
      pick(kRankKoenig, trumpSuitBit);
      pick(kRankDame, trumpSuitBit);
      break;
    case kKindSuitBubenSolo:
      pick(kRankBube, kKaroBit);
      pick(kRankKoenig, trumpSuitBit);
      break;
    case kKindSuitDamenSolo:
      pick(kRankDame, kKaroBit);
      pick(kRankKoenig, trumpSuitBit);
      break;
    case kKindBubenKoenigSolo:
    case kKindDamenBubenSolo:
    case kKindBubenDamenSolo: {
      std::int16_t ranks[kTrumpRankListSize];
      std::int16_t count = 0;
      TrumpRankList(image.gameKind.flags, ranks, count);
      if (count >= 2) {
        pick(ranks[0], kKaroBit);
        pick(ranks[1], kPikBit | kKreuzBit);
      }
      break;
    }
    case kKindDameBubeKoenigSolo:
      pick(kRankBube, kKaroBit | kHerzBit | kPikBit | kKreuzBit);
      break;
    default: {
      if (trumpSuit == kTrumpClass) break;
      // Integer division sets the bar: with 19 trumps out four are enough, and with three or fewer
      // out any count passes.
      if (anyCount || trumps >= CountOutstandingOfClass(kTrumpClass) / 4) {
        pick(kRankBube, kKaroBit | kHerzBit | kPikBit);
        if (!ScoresClubJackCaught()) {
          const int kreuzBuben = CountCards(hand, kKreuzBube);
          // The Kreuz Bube is offered only where catching it scores nothing. A single one is also
          // kept if it could score in the last trick, unless the teams are given.
          if (kreuzBuben == 2 || (kreuzBuben == 1 && (!ScoresClubJackLastTrick() || AreTeamsGiven())))
            pick(kRankBube, kKreuzBit);
        }
      }
      // Searching from the top, a Karo or Herz Dame replaces a Bube already picked. From the
      // bottom it only fills in when no Bube was found.
      if ((rank < 0 || !fromBottom) && IsHerzTenTrump(image.gameKind) &&
          held(kRankDame, kKaroBit | kHerzBit)) {
        rank = kRankDame;
        suits = kKaroBit | kHerzBit;
      }
      break;
    }
  }
  if (rank < 0) return false;
  for (int i = 0; i < trumps; ++i) {
    // With first = 4 and five trumps the places run 4 to 8 from the bottom, or 8 down to 4 from
    // the top.
    const int place = fromBottom ? first + i : first + trumps - 1 - i;
    const std::int16_t card = CardAt(*this, seat, static_cast<std::int16_t>(place));
    if (RankOf(card) == rank && (suits & (1 << SuitOf(card))) != 0) {
      ApplyPlay(seat, static_cast<std::int16_t>(place), move_reason::kLeadMiddleTrump);
      return true;
    }
  }
  return false;
}

// --- The Kreuz Dame and the Fuchs for the partner.

bool TrickEngine::PlayPartnerCard(std::int16_t seat) {
  if (!IsSeat(seat) || announcementAsked[seat] != -1 || IsSeatInTeamLists(seat)) return false;
  if (image.play.trickNumber >= LatePhaseTrick() || CountHigherOutstanding(seat, kKreuzDame) != 0)
    return false;
  for (std::int16_t place = ClassEndInHand(seat, kTrumpClass); place >= 0; --place) {
    if (CardAt(*this, seat, place) == kKreuzDame) {
      ApplyPlay(seat, place, move_reason::kShowReParty);
      return true;
    }
  }
  return false;
}

// Plays the Karo As in a normal game before the late phase, counting on a partner's Kreuz Dame to
// take it. That needs every trump above the Kreuz Dame to be out of the other hands.
bool TrickEngine::PlayFoxToPartner(std::int16_t seat) {
  if (!IsSeat(seat) || StrengthCode(*this, seat) <= 5 || !ScoresFoxCaught()) return false;
  const EngineSeatBlock& block = image.seats[seat];
  if (block.row[kRowOwnParty] == 0 || CountCards(block.hand, kKaroAce) == 0) return false;
  if (RunningKind() != kKindNormal || image.play.trickNumber >= LatePhaseTrick()) return false;
  if (CountHigherOutstanding(seat, kKreuzDame) != 0) return false;
  // Both Kreuz Damen accounted for by the seat and the table: no partner holds one to take the Fuchs.
  if (HeldOfRank(*this, seat, kMaskDame, kKreuz) + PlayedOfRank(*this, kRankDame, kKreuz) == 2) return false;
  // A nonzero noWaitingMode switches this lead off even when all the other conditions hold.
  if (image.noWaitingMode != 0) return false;
  return PlayCard(seat, kKaroAce, move_reason::kFoxToPartner);
}

// --- Sure trumps of the seat and its partner.

void TrickEngine::CountSureTrumps(std::int16_t seat, std::int16_t partner, std::int16_t& ownSure,
                                  std::int16_t& partnerSure) {
  // Both results are cleared before the seat check, so an invalid seat yields zeros and not the
  // caller's old values.
  ownSure = partnerSure = 0;
  if (!IsSeat(seat)) return;
  ownSure = CountSureWinners(seat, kTrumpClass);
  const bool reading = image.positionReading != 0;
  if (!AreTeamsKnown() || !reading) {
    if (!reading || AreTeamsGiven()) return;
    // An announced Sau or Supersau is a sure trump of whoever announced it.
    const std::int16_t announcers[2] = {supersauAnnouncer, sauAnnouncer};
    const int ranks[2] = {rules.SupersauRank() & 7, kRankAce};
    for (int i = 0; i < 2; ++i) {
      const std::int16_t announcer = announcers[i];
      // This test must come before the comparison with the partner: a caller without a partner
      // passes -1, which would otherwise match a missing announcer.
      if (announcer == -1) continue;
      const int played = PlayedOfRank(*this, ranks[i], kKaro);
      if (announcer == partner) {
        // Each copy not yet played counts: 2 with none played, 1 after the first.
        partnerSure = static_cast<std::int16_t>(partnerSure + 2 - played);
      } else if (played < 2) {
        // Another seat still holds an announced card, so the count ends with what has been
        // gathered so far. The Supersau is checked first and its contribution stays.
        return;
      }
    }
    // The seat holds every Herz 10 not yet played, so none can be in another hand, and the partner
    // is credited with one sure trump.
    if (image.seats[seat].row[kRowOwnParty] != 0 &&
        CountCards(image.seats[seat].hand, kHerzTen) == 2 - PlayedOfRank(*this, kRankTen, kHerz))
      ++partnerSure;
    return;
  }

  // The rank from the position analysis is the fallback; it stands wherever the reading of the
  // partner's places below reaches no result.
  partnerSure = std::max(partnerSure, positionAnalysis.partnerCardRank);
  if (image.play.trickNumber < LatePhaseTrick() - 3 || !IsSeat(partner)) return;
  if ((image.knowledge[partner].voidBits & 0x20) != 0) return;
  // The partner's dealt places are sorted: unplayed places above a played trump are higher trumps.
  const std::uint8_t* places = image.seatPlaces[partner].places;
  // Skips played trumps at the top that nothing outstanding can beat, since they tell nothing
  // about the cards still held. A place of 0 is an unplayed card and stops the walk.
  int p = std::min<int>(CardsPerHand(), kHandPlaces) - 1;
  while (p >= 0 && places[p] != 0 && IsTrump(places[p]) && CountHigherOutstanding(seat, places[p]) == 0) --p;
  // Goes on down over the unplayed places to the next played card. With p = 10, places 10 and 9
  // unplayed and a trump at 8, q is 8 and two higher trumps remain.
  int q = p;
  while (q >= 0 && places[q] == 0) --q;
  if (q < 0 || !IsTrump(places[q])) return;
  const std::int16_t played = places[q];
  const int above = p - q;
  int outAbove = CountHigherOutstanding(seat, played);
  // The twin of the played trump may sit among the places above it.
  if (HasTwoCopies() && (q == 0 || places[q - 1] != played) &&
      2 - PlayedCopies(played) - CountCards(image.seats[seat].hand, played) > 0)
    ++outAbove;
  if (above < outAbove) {
    // One more higher card is out than the partner has places for, so one of them is elsewhere and
    // one place is deducted: 2 places against 3 cards count as 1. With a wider gap the fallback
    // value stands.
    if (outAbove == above + 1 && above >= 1) partnerSure = static_cast<std::int16_t>(above - 1);
  } else if (IsMoverStrengthAbove15() && above == 1 && outAbove == 1) {
    // One place and one higher card match exactly, but a strong mover counts nothing when only two
    // tricks are left.
    partnerSure = CountTricksLeft() == 2 ? 0 : 1;
  } else {
    // The partner's places are enough for every higher card still out, so each of those places
    // counts as a sure trump.
    partnerSure = static_cast<std::int16_t>(above);
  }
}
