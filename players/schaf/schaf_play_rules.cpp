// The card-play rules of the Schafkopf rules level: leads of the calling game, trump-in and follow rules,
// smearing full cards to the partner, the discards, and the Schafkopf forms of four trick-level moves
// (whether to take a trick, the follow strategy, the discard of a 10 or As, the next higher trump that
// takes the trick for the same points).
#include <algorithm>

#include "engine/strategy_support.h"
#include "players/schaf/schaf_engine.h"

using namespace strategy;

namespace {

// Reads the seat's row without checking the seat, so callers test IsSeat(seat) first. With
// ClassStartInHand as the lowest place, the trumps stand at first to first + count - 1, from
// weakest to strongest.
std::int16_t TrumpCount(const TrickEngine& engine, std::int16_t seat) { return engine.image.seats[seat].row[kRowClassCounts + kTrumpClass]; }

}  // namespace

// --- The trick-level moves in their Schafkopf form.

bool SchafEngineRules::ShouldTakeTrick(std::int16_t card, bool flag) {
  const std::int16_t s = image.play.seatToMove;
  const std::int16_t leader = image.trickLeader;
  const std::int16_t called = CalledSuit();
  // The special case needs undecided parties, a called suit led by another seat that led no
  // earlier trick, the called card not yet gone, and the declarer to move. IsSeat(leader) has to
  // stand before trickCards[leader], which it protects.
  if (!AreTeamsKnown() && !AreTeamsGiven() && IsSeat(s) && IsSeat(leader) && s != leader && called != -1 &&
      CardClass(image.play.trickCards[leader]) == called && !HasSuitBeenLed(called) &&
      !IsCardGone(CalledCard(), false) && IsDeclarerSeat(s))
    // The caller takes the first round of its called suit only while it may still come round cheaply.
    return CountPlayedOfClass(called) < 2;
  return FourPlayerEngine::ShouldTakeTrick(card, flag);
}

// Returns true as soon as a card has been played. The special plays need open parties, a card
// other than a Dame that the seat to move can beat, and a partner who is not winning; if none of
// them plays, the lowest trump is tried.
bool SchafEngineRules::FollowStrategy(std::int16_t seat, std::int16_t card) {
  if (!IsSeat(seat)) return false;
  const bool plain = AreTeamsGiven() || RankOf(card) == kRankDame || !CanSeatToMoveBeat(card);
  if (!plain && !IsPartnerWinningTrick()) {
    const EngineSeatBlock& block = image.seats[seat];
    const int damen = block.row[kRowRankCounts + 2];
    const int highBuben = SuitCopies(block.row[kRowRankMasks + kMaskBube], kPik) +
                          SuitCopies(block.row[kRowRankMasks + kMaskBube], kKreuz);
    if (damen < 2 && BeatsOrEquals(card, CardOf(kKaro, kRankBube)) && highBuben + damen >= 4 &&
        TrumpTrickPlain(seat, card))
      return true;
    const int t = TrumpCount(*this, seat);
    const int first = ClassStartInHand(seat, kTrumpClass);
    const std::int16_t lowest = CardAt(*this, seat, first);
    // When even the lowest trump is a 10 or As, following low would put 10 or 11 points into the
    // trick, so a higher trump is considered instead. With just two trumps this is skipped if the
    // seat holds the sure top card.
    if (t >= 2 && (RankOf(lowest) == kRankTen || RankOf(lowest) == kRankAce)) {
      if (t == 2) {
        if (!HoldsSureTopCard(kTrumpClass) && TrumpTrickPlain(seat, card)) return true;
      } else {
        bool bube = false;
        // Place first holds the 10 or As itself, so the search starts one above it. A Bube counts
        // only if it ranks above the card to be beaten.
        for (int k = 1; k < t; ++k) {
          const std::int16_t higher = CardAt(*this, seat, first + k);
          bube = bube || (RankOf(higher) == kRankBube && !BeatsOrEquals(card, higher));
        }
        if (bube && TrumpTrickPlain(seat, card)) return true;
      }
    }
    // A failed attempt in either branch does not end the method; control drops through to the
    // lowest trump below. The trump As is tried only when IsSpecialCardAtRisk reports nothing.
    if (positionAnalysis.takeFlag != 0) {
      std::int16_t flags = 0;
      if (IsSpecialCardAtRisk(flags)) {
        if (PlaySpecialPointCardOver(seat, LowestTrumpOfKind(image.gameKind.trumpSuit, image.gameKind.flags), flags))
          return true;
      } else {
        const std::int16_t ace = CardOfTrumpSuit(kCalledRankAce);
        if (HoldsTrump(seat, ace) && PlayNamedCard(seat, ace)) return true;
      }
    }
  }
  return PlayLowestOfClass(seat, kTrumpClass);
}

// After two direct attempts by rank, each plain suit is weighed by the share of its cards still
// outstanding, and the top card of the suit with the smallest share is considered. A smaller share
// means a suit that is nearly played out.
bool SchafEngineRules::DiscardTenOrAce(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  if (DiscardCardOfRank(seat, kRankTen, false) || DiscardCardOfRank(seat, kRankAce, false)) return true;
  const EngineSeatBlock& block = image.seats[seat];
  const bool veryStrong = IsMoverStrengthAbove15();
  float share[4];
  std::int16_t top[4];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t n = ClassCount(seat, suit);
    // A share of 1.0 marks a suit as out of the running, because the selection below accepts only
    // shares under 1.0. Trump suits and suits not held keep this value.
    share[suit] = 1.0f;
    top[suit] = kNoCard;
    if (!IsPlainSuit(*this, suit) || n == 0) continue;
    // In a Rufspiel with the full deck a plain suit has 6 cards, so 3 outstanding give a share of
    // 0.5. The test of size avoids a division by zero.
    const std::int16_t size = ClassSize(suit, image.gameKind.trumpSuit, image.gameKind.flags);
    float r = size > 0 ? static_cast<float>(CountOutstandingOfClass(suit)) / static_cast<float>(size) : 1.0f;
    // For a very strong mover the share shrinks to a quarter when the opponents are not expected
    // to hold the suit, for example from 0.5 to 0.125, which brings the suit forward.
    if (veryStrong && !OpponentsMayHoldClass(suit, 55)) r /= 4.0f;
    top[suit] = CardAt(*this, seat, ClassEndInHand(seat, suit));
    // A lone 10 goes first of all.
    if (n == 1 && RankOf(top[suit]) == kRankTen) r = r / 100.0f + 0.02f;
    share[suit] = r;
  }
  // Returns -1 when no suit qualifies. The strict comparison keeps the first suit in suit order
  // when two shares are equal.
  auto smallest = [&](auto qualifies) {
    std::int16_t best = -1;
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (qualifies(suit) && share[suit] < 1.0f && (best < 0 || share[suit] < share[best])) best = suit;
    return best;
  };
  // Suits topped by a 10 are judged first and under their own limit of 0.6: with 3 of 6 cards
  // outstanding the 10 goes (0.5), with 4 of 6 it stays (about 0.67).
  const std::int16_t tenSuit = smallest([&](std::int16_t suit) { return RankOf(top[suit]) == kRankTen; });
  if (tenSuit >= 0 && share[tenSuit] < 0.6f) {
    ApplyPlay(seat, ClassEndInHand(seat, tenSuit), move_reason::kDiscardTenOrAce);
    return true;
  }
  const std::int16_t suit = smallest([&](std::int16_t s) {
    const std::int16_t rank = RankOf(top[s]);
    return rank == kRankTen || (rank == kRankAce && WasCardPlayedBy(seat, top[s]));
  });
  // The test for -1 has to come first, because share would otherwise be read outside the array.
  if (suit < 0 || share[suit] >= 0.55f) return false;
  std::int16_t place = ClassEndInHand(seat, suit);
  if (block.row[kRowClassCounts + suit] > 1 && RankOf(top[suit]) == kRankTen && !IsPartnerWinningTrick() &&
      positionAnalysis.takeFlag == 0)
    --place;
  ApplyPlay(seat, place, move_reason::kDiscardTenOrAce);
  return true;
}

// Returns the trump to play in place of card, or -1 to leave the choice alone. It applies only
// when both cards are trumps, card does not beat winningCard and the trick is not already safe for
// the partner.
std::int16_t SchafEngineRules::SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card, std::int16_t winningCard) {
  if (!IsSeat(seat) || !IsTrump(card) || !IsTrump(winningCard) || !BeatsOrEquals(winningCard, card) ||
      IsTrickSafeForPartner())
    return -1;
  // The next higher trump takes the trick for about the same points when no card lies between the two.
  const int first = ClassStartInHand(seat, kTrumpClass);
  const int t = TrumpCount(*this, seat);
  // The loop stops one short of the top trump, so that a next higher place exists. If card is the
  // highest trump, or is not held at all, the result is -1.
  for (int k = 0; k + 1 < t; ++k) {
    if (CardAt(*this, seat, first + k) != (card & 0xFF)) continue;
    const std::int16_t higher = CardAt(*this, seat, first + k + 1);
    // Stepping down from higher past exhausted cards must land on card, so both are of equal use
    // against the cards still out. Higher may cost at most one point more: a Bube (2) may give way
    // to a Dame (3), but a 7 (0) not to a Bube (2).
    if (SkipExhaustedCards(NextLowerCardOfClass(higher)) == (card & 0xFF) && !BeatsOrEquals(winningCard, higher) &&
        CardPoints(card) >= CardPoints(higher) - 1)
      return higher;
    // Only the direct neighbour is considered; trumps further up are not tried.
    return -1;
  }
  return -1;
}

// --- Taking a trick.

bool SchafEngineRules::TryTakeTrick(std::int16_t seat, std::int16_t card) {
  // Only a trump is tested for being beatable here. For a plain card both attempts run, and
  // TrumpTrickPlain is reached only if TakeBecauseWeWin played nothing.
  if (IsTrump(card) && !CanSeatToMoveBeat(card)) return false;
  return TakeBecauseWeWin(seat, card) || TrumpTrickPlain(seat, card);
}

bool SchafEngineRules::TakeWithTrumpAceOrTen(std::int16_t seat, std::int16_t card) {
  if (AreTeamsGiven() || (IsOpponentStillToPlay() && RateClassRisk(kTrumpClass))) return false;
  const std::int32_t suit = image.gameKind.trumpSuit;
  // A kind without a trump suit has no trump As or 10 to build, so CardOf must not be reached with
  // its suit value.
  if (suit < kKaro || suit > kKreuz) return false;
  for (std::int16_t rank : {kRankAce, kRankTen}) {
    const std::int16_t fat = CardOf(suit, rank);
    // The As is tried before the 10. If card already beats the As, the lower 10 cannot win either,
    // so the method ends instead of going on to the next rank.
    if (BeatsOrEquals(card, fat)) return false;
    if (HoldsTrump(seat, fat)) return PlayCard(seat, fat, move_reason::kTopValueTrump);
  }
  return false;
}

// --- Leads of the calling game.

bool SchafEngineRules::LeadLowSingleton(std::int16_t seat) {
  if (!IsSeat(seat) || AreTeamsGiven() || AreTeamsKnown() || IsDeclarerSeat(seat) ||
      image.seats[seat].row[kRowOwnParty] == 0)
    return false;
  // The seat must be short of trumps compared with those still out: with 2 trumps the left side is
  // 7, so at least 8 must be outstanding.
  if (3 * TrumpCount(*this, seat) + 1 >= CountOutstandingOfClass(kTrumpClass)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(seat, suit) != 1) continue;
    // The limit of 4 points lets a lone König be led but keeps back a 10 or As. A suit of which
    // more than one card has been played is passed over.
    if (CountPlayedOfClass(suit) > 1 || CardPoints(CardAt(*this, seat, ClassStartInHand(seat, suit))) > 4) continue;
    return PlayLowestOfClass(seat, suit);
  }
  return false;
}

// Works from the third trick on, for a seat that is not the declarer, once the parties are known
// and the game is no solo. It looks for a plain suit whose As has not been played.
bool SchafEngineRules::LeadSuitWithAceOut(std::int16_t seat) {
  if (!IsSeat(seat) || image.play.trickNumber < 3 || !AreTeamsKnown() || AreTeamsGiven() || IsDeclarerSeat(seat))
    return false;
  const std::int16_t partner = positionAnalysis.partners[0];
  // A partner who has already led a trick turns this rule off.
  if (IsSeat(partner) && CountTricksLedBy(partner) != 0) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(seat, suit) == 0 || PlayedOfRank(*this, kRankAce, suit) != 0)
      continue;
    // The As is the top of a plain suit, so playing the highest card leads it.
    if (HeldOfRank(*this, seat, kMaskAce, suit) != 0) return PlayHighestOfClass(seat, suit);
    // The first suit that passes the filter decides. Without the As a low card is led only while
    // at most one card of the suit has been played; otherwise the method ends without trying later
    // suits.
    return CountPlayedOfClass(suit) <= 1 && PlayLowestOfClass(seat, suit);
  }
  return false;
}

bool SchafEngineRules::LeadAsDefender(std::int16_t seat) {
  if (!IsSeat(seat) || PartnershipMode() != 2 || !IsMoverStrengthAbove5() || image.seats[seat].row[kRowOwnParty] != 0 ||
      !AreTeamsKnown() || image.play.trickNumber < 3)
    return false;
  // Plays the lowest card of the first plain suit in suit order that is held and passes the given
  // test. The test for a held card comes before the qualifier and spares each caller from
  // repeating it.
  auto firstSuit = [&](auto qualifies) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (IsPlainSuit(*this, suit) && ClassCount(seat, suit) > 0 && qualifies(suit))
        return PlayLowestOfClass(seat, suit);
    return false;
  };
  // When this seat leads, the previous seat plays last to the trick. With the partner sitting
  // there, a suit with more than two cards already played is preferred.
  if (PreviousSeat(seat) == positionAnalysis.partners[0] &&
      firstSuit([&](std::int16_t suit) { return CountPlayedOfClass(suit) > 2; }))
    return true;
  // The outer loop runs over the length held, so a lone card in any suit goes before a pair in an
  // earlier suit.
  for (std::int16_t held : {1, 2})
    if (firstSuit([&](std::int16_t suit) { return ClassCount(seat, suit) == held && CountPlayedOfClass(suit) <= 1; }))
      return true;
  return LeadLowCard();
}

bool SchafEngineRules::LeadCalledSuitAsCaller(std::int16_t seat) {
  const std::int16_t called = CalledSuit();
  if (!IsSeat(seat) || image.gameKind.flags != kKindRufspiel || AreTeamsKnown() || !IsDeclarerSeat(seat) ||
      CallerMayNotLeadCalledSuit() || called == -1 || ClassCount(seat, called) == 0)
    return false;
  // The number of outstanding trumps decides. With none left, the first lead of the suit brings
  // its highest card; with 1 to 3 nothing is led here; with 4 or more the highest card is led if
  // it counts at least 4 points, such as a König or 10.
  const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
  if (out == 0 && !HasSuitBeenLed(called)) return PlayHighestOfClass(seat, called);
  if (out > 3 && CardPoints(CardAt(*this, seat, ClassEndInHand(seat, called))) >= 4)
    return PlayHighestOfClass(seat, called);
  return false;
}

// The flag cashOut adds a pass over the plain suits before the general attempt, while anyCard is
// only handed on to PlaySureCard.
bool SchafEngineRules::LeadSureTopCard(std::int16_t seat, bool anyCard, bool cashOut) {
  if (!IsSeat(seat)) return false;
  if (cashOut && !AreTeamsGiven() && RateClassRisk(kTrumpClass)) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsPlainSuit(*this, suit) || ClassCount(seat, suit) == 0) continue;
      // With no card of the suit outstanding nobody else can follow, so only a trump could take
      // the card.
      if (!HoldsSureTopCard(suit) || CountOutstandingOfClass(suit) != 0) continue;
      ApplyPlay(seat, ClassEndInHand(seat, suit), move_reason::kSureCard);
      return true;
    }
  }
  return PlaySureCard(seat, anyCard);
}

// --- Discards and smears.

bool SchafEngineRules::DiscardCascade(std::int16_t seat) {
  // Each attempt plays a card when it returns true, so the chain must stop at the first success.
  // The order therefore sets the preference.
  return DiscardForPartner(seat) || DiscardTopOfPlainSuit(seat, true) || DiscardTopOfPlainSuit(seat, false);
}

bool SchafEngineRules::SmearForTrumpLead(std::int16_t seat, std::int16_t card) {
  const std::int16_t partner = positionAnalysis.partners[0];
  const std::int16_t leader = image.trickLeader;
  // The seat has no trump and the partner, who may still hold one, has yet to play to a trump
  // lead. The checks of partner and leader must stay ahead of the calls and the array access that
  // use them.
  if (!IsSeat(seat) || image.play.trickNumber < 4 || !IsSeat(partner) || !IsSeat(leader) ||
      !IsTrump(image.play.trickCards[leader]) || !IsMoverStrengthAbove15() || TrumpCount(*this, seat) != 0 ||
      !IsPartnerStillToPlay() || !MayHoldClass(partner, kTrumpClass) || CountHigherOutstanding(seat, card) < 2 ||
      IsPartnerTrumpStrong())
    return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(seat, suit) == 0) continue;
    const bool full = HeldOfRank(*this, seat, kMaskAce, suit) != 0 || HeldOfRank(*this, seat, kMaskTen, suit) != 0;
    // The full card is given only from a suit with at most one card outstanding. If both As and 10
    // are held, the As goes.
    if (full && CountOutstandingOfClass(suit) <= 1) return PlayHighestOfClass(seat, suit);
  }
  return false;
}

bool SchafEngineRules::SmearAceInLastPosition(std::int16_t seat, std::int16_t) {
  // A position equal to the seat count means that this seat plays last, so a trick the partner is
  // winning now can no longer be lost and the As is sure to count for the side.
  if (!IsSeat(seat) || image.play.trickNumber < 3 || !IsMoverStrengthAbove15() ||
      image.seats[seat].row[kRowRankCounts + 0] == 0 || PositionInTrick(seat) != state.seatCount ||
      !IsOutsideCallerParty(seat) || !IsPartnerWinningTrick())
    return false;
  const int out = CountOutstandingOfClass(kTrumpClass);
  // Outstanding trumps are taken as one trick for every three, rounded up: 7 trumps make 3 tricks,
  // so with 5 tricks left the rest is 5 - 1 - 3 = 1 and the rule may go on.
  const int rest = CountTricksLeft() - 1 - (out % 3 != 0 ? 1 : 0) - out / 3;
  if (rest >= 2 || HasSeatPlayedClass(image.play.firstTeam[0], kTrumpClass)) return false;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t ace = CardOf(suit, kRankAce);
    if (IsPlainSuit(*this, suit) && !IsTrump(ace) && HeldOfRank(*this, seat, kMaskAce, suit) != 0)
      return PlayCard(seat, ace, move_reason::kHighestCard);
  }
  return false;
}

bool SchafEngineRules::DiscardSingletons(std::int16_t seat) {
  if (!IsSeat(seat) || !IsMoverStrengthAbove5()) return false;
  Selection selection;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsPlainSuit(*this, suit) || ClassCount(seat, suit) != 1) continue;
    const std::int16_t place = ClassStartInHand(seat, suit);
    // A lone As is kept, and so is a lone card of a suit that has already seen more than one card
    // played. What remains goes into the selection, from which PlayLowestOfSelection picks.
    if (RankOf(CardAt(*this, seat, place)) == kRankAce || CountPlayedOfClass(suit) > 1) continue;
    selection.Add(suit, place);
  }
  return selection.count > 0 && PlayLowestOfSelection(seat, selection.count, selection.suits, selection.places);
}

// --- Trumping in.

bool SchafEngineRules::TrumpFollowRule(std::int16_t seat, std::int16_t card) {
  // The number of trumps held selects the case: a lone trump, a pair, or three to four. Returning
  // false means that nothing was played and another rule may decide.
  if (!IsSeat(seat) || !IsMoverStrengthAbove5()) return false;
  const bool veryStrong = IsMoverStrengthAbove15();
  const std::int16_t leader = image.trickLeader;
  const std::int16_t led = IsSeat(leader) ? CardClass(image.play.trickCards[leader]) : -1;
  const std::int16_t cardClass = CardClass(card);
  const int t = TrumpCount(*this, seat);
  const int first = ClassStartInHand(seat, kTrumpClass);
  const std::int16_t highest = CardAt(*this, seat, first + t - 1);
  const int trickPoints = TrickPoints(false);
  if (t == 1) {
    const int above = CountHigherOutstanding(seat, highest);
    // A lone trump that at least two outstanding cards can beat is worth little later on, so it is
    // spent now. With none above it, it is kept.
    if (above > 1) return PlayLowestOfClass(seat, kTrumpClass);
    // With exactly one higher card out, the trump is spent only on a plain lead where the points
    // of the suit and of the trick together reach at least 10.
    if (above == 1 && veryStrong && led != cardClass && led >= 0 && led < kTrumpClass &&
        ClassCardPoints(led, seat) + trickPoints > 9 && CountOutstandingOfClass(led) > 0)
      return PlayLowestOfClass(seat, kTrumpClass);
    return false;
  }
  if (t == 2) {
    if (!veryStrong) return false;
    const int aboveHigh = CountHigherOutstanding(seat, highest);
    if (led == cardClass) {
      // When the lead and the card to beat are of one class, fewer than four outstanding cards may
      // beat card, and exactly two or three may beat the seat's better trump.
      if (CountHigherOutstanding(seat, card) < 4 && (aboveHigh == 2 || aboveHigh == 3))
        return TrumpTrickPlain(image.play.seatToMove, card);
      return false;
    }
    if (led < 0 || !RateClassRisk(led)) return false;
    if (led < kTrumpClass && ClassCardPoints(led, seat) + trickPoints >= 10 && CountOutstandingOfClass(led) > 0)
      return TrumpTrickPlain(image.play.seatToMove, card);
    return aboveHigh > 3 && TrumpTrickPlain(image.play.seatToMove, card);
  }
  // Three or four trumps are used here only outside solos and only when neither the lead nor the
  // card to beat is a trump.
  if ((t != 3 && t != 4) || AreTeamsGiven() || led == kTrumpClass || cardClass == kTrumpClass) return false;
  const std::int16_t position = PositionInTrick(seat);
  if (position == 3) {
    const std::int32_t suit = image.gameKind.trumpSuit;
    const bool fat = suit >= kKaro && suit <= kKreuz &&
                     (HoldsTrump(seat, CardOf(suit, kRankAce)) || HoldsTrump(seat, CardOf(suit, kRankTen)));
    // In third position only the trump As or 10 is considered, and only while the partner has yet
    // to play and more than 8 trumps are outstanding.
    if (veryStrong && IsPartnerStillToPlay() && fat && CountOutstandingOfClass(kTrumpClass) > 8)
      return TakeTrickWithFatTrumpNoBlank(seat, LowestTrumpOfKind(suit, image.gameKind.flags));
    return false;
  }
  if (position != 4 || (t == 4 && !veryStrong) || IsPartnerWinningTrick()) return false;
  const int above = CountHigherOutstanding(seat, highest);
  // The margin grows with the trumps held. With 3 trumps the As or 10 is tried if at least 6
  // outstanding cards beat the highest trump, and a plain trump from 4 on; with 4 trumps the
  // limits are 7 and 5.
  if (veryStrong && above >= t + 3 && TakeTrickWithFatTrumpNoBlank(seat, card)) return true;
  return above >= t + 1 && TrumpTrickPlain(seat, card);
}

// True for exactly two cards of the class, one of them the 10, while the As has not been played.
// Trumps never qualify, since only plain classes pass the range check.
bool SchafEngineRules::HoldsGuardedTen(std::int16_t seat, std::int16_t card) {
  const std::int16_t cardClass = CardClass(card);
  if (!IsSeat(seat) || cardClass < kKaro || cardClass > kKreuz || ClassCount(seat, cardClass) != 2) return false;
  return HeldOfRank(*this, seat, kMaskTen, cardClass) != 0 && PlayedOfRank(*this, kRankAce, cardClass) == 0;
}

// Outside partnership mode 2 the answer is false for every seat, so SmearAceInLastPosition, which
// asks this first, does nothing there.
bool SchafEngineRules::IsOutsideCallerParty(std::int16_t seat) {
  return IsSeat(seat) && PartnershipMode() == 2 && image.seats[seat].row[kRowOwnParty] == 0;
}
