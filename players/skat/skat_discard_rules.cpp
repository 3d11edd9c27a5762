// The Skat discard rules: what a seat throws when it can neither follow nor wants to trump. Low cards go
// first from suits that will not bring a trick, a suit guarded by a König is kept for later, and the
// cards beside an As or a 10 go only when the guard is no longer needed.
#include "players/skat/skat_engine.h"

namespace {

bool IsSevenToNine(std::int16_t card) {
  return IsCard(card) && RankOf(card) >= kRankSeven && RankOf(card) <= kRankNine;
}

}  // namespace

bool SkatEngineRules::ChooseDiscardCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  // A Grand is won and lost by the Buben: a seat that still holds one keeps its discards for later.
  if (IsSkatGrand(RunningFlags()) && HeldOfClass(seat, kTrumpClass) > 0) return false;
  if (LeadFromSingletonSuit(seat, false)) return true;

  if (IsMoverStrengthAbove15()) {
    const std::int16_t losing = CountLosingCards(seat);
    const std::int16_t declarer = Declarer();
    const std::int16_t trick = TrickNumber();
    if (losing == 0 && trick == 9 && IsDefender(seat)) {
      // Two cards of two classes: keep the one the declarer can still take.
      std::int16_t cards[2] = {};
      int n = 0;
      for (std::uint8_t card : image.seats[seat].hand)
        if (IsCard(card) && n < 2) cards[n++] = card;
      if (n == 2 && CardClass(cards[0]) != CardClass(cards[1])) {
        const std::int16_t first = CardClass(cards[0]);
        const std::int16_t second = CardClass(cards[1]);
        const bool holdsFirst = MayHoldClass(declarer, first);
        const bool holdsSecond = MayHoldClass(declarer, second);
        std::int16_t card = kNoCard;
        if (holdsFirst && holdsSecond) {
          if (image.playedByClass[declarer][first] == 0) {
            card = cards[0];
          } else if (image.playedByClass[declarer][second] == 0) {
            card = cards[1];
          }
        } else if (holdsFirst) {
          card = cards[1];
        } else if (holdsSecond) {
          card = cards[0];
        } else {
          card = SkatCardPoints(cards[1]) < SkatCardPoints(cards[0]) ? cards[1] : cards[0];
        }
        if (IsCard(card) && PlayNamedCard(seat, card)) return true;
      }
    }
    if (losing == 1) {
      bool lowFromSuit = seat == declarer;
      if (!lowFromSuit && IsDefender(seat) && (trick == 7 || trick == 8)) {
        const std::int16_t trumpsOut = CountOutstandingOfClass(kTrumpClass);
        const bool lateSeat = PositionInTrick(seat) == SeatCount() || PreviousSeat(seat) == declarer;
        lowFromSuit = trumpsOut == 0 || (lateSeat ? trumpsOut == 1 : trumpsOut == 2);
      }
      if (lowFromSuit && PlayLowFromSuitChoice(seat)) return true;
    }
  }

  return DiscardLowFromUnguardedSuit(seat, 5, false) || PlayLowUpToRank(seat, 3) ||
         PlayLowBesideAce(seat, 3, false) || PlayLowUpToRank(seat, 5) || PlayLowBesideAce(seat, 5, false) ||
         PlayLowUpToRank(seat, 6) || PlayLowBesideAce(seat, 6, false) || PlayLowBesideAce(seat, 3, true) ||
         PlayLowBesideAce(seat, 5, true) || PlayLowBesideAce(seat, 6, true) ||
         DiscardLowFromUnguardedSuit(seat, 6, false) || DiscardLowFromUnguardedSuit(seat, 6, true);
}

bool SkatEngineRules::PlayLowUpToRank(std::int16_t seat, std::int16_t limit) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held < 2 || !HoldsCard(image.seats[seat], CardOf(suit, kRankTen))) continue;
    if (RankOf(CardFromBottom(seat, suit, 0)) > limit) continue;
    // Beside a 10 whose As is gone one card is guard enough; under an outstanding As two are needed.
    const bool acePlayed = IsPlayed(CardOf(suit, kRankAce));
    if (held == 2 ? acePlayed : !acePlayed) return PlayLowestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::PlayLowBesideAce(std::int16_t seat, std::int16_t limit, bool flag) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held < 2 || !HoldsCard(image.seats[seat], CardOf(suit, kRankAce))) continue;
    if (RankOf(CardFromBottom(seat, suit, 0)) > limit) continue;
    if (held >= 3 || flag || IsPlayed(CardOf(suit, kRankTen))) return PlayLowestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::DiscardLowFromUnguardedSuit(std::int16_t seat, std::int16_t limit, bool flag) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = Declarer();
  const std::int16_t partner = PresumedPartner();
  auto holdsAceOrTen = [&](std::int16_t suit) {
    return HoldsCard(block, CardOf(suit, kRankAce)) || HoldsCard(block, CardOf(suit, kRankTen));
  };

  // The suit a König still guards against the declarer is kept.
  std::int16_t keep = -1;
  if (IsMoverStrengthAbove15() && !flag && IsDefender(seat)) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      const std::int16_t held = HeldOfClass(seat, suit);
      if (!IsSideSuit(suit) || held == 0 || held + image.playedByClass[seat][suit] <= 2) continue;
      if (holdsAceOrTen(suit) || RankOf(CardFromBottom(seat, suit, 0)) >= kRankKoenig) continue;
      const bool koenig = HoldsCard(block, CardOf(suit, kRankKoenig));
      if (!koenig && !(HoldsCard(block, CardOf(suit, kRankDame)) && IsPlayed(CardOf(suit, kRankKoenig)))) continue;
      if (!MayHoldClass(declarer, suit)) continue;
      const int highPlayed = (IsPlayed(CardOf(suit, kRankAce)) ? 1 : 0) + (IsPlayed(CardOf(suit, kRankTen)) ? 1 : 0);
      bool qualifies;
      if (IsSeat(partner) && MayHoldClass(partner, suit)) {
        qualifies = (held == 2 && highPlayed == 1) || (held == 3 && highPlayed == 0);
      } else {
        qualifies = highPlayed + CountOutstandingOfClass(suit) > 2;
      }
      if (qualifies) keep = suit;
    }
  }

  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (suit == keep || !IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || holdsAceOrTen(suit)) continue;
    if (IsSevenToNine(CardFromBottom(seat, suit, 0))) return PlayLowestOfClass(seat, suit);
  }
  // A suit whose As is gone can give up its low card, unless the kept suit still needs the seat's cards:
  // the partner cannot help there and more than one card of it is out.
  const bool keepNeedsCards = keep >= 0 && !(IsSeat(partner) && MayHoldClass(partner, keep)) &&
                              CountOutstandingOfClass(keep) > 1 && HeldOfClass(seat, keep) > 1;
  if (!keepNeedsCards) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (!IsSideSuit(suit) || HeldOfClass(seat, suit) == 0 || !IsPlayed(CardOf(suit, kRankAce))) continue;
      if (IsSevenToNine(CardFromBottom(seat, suit, 0))) return PlayLowestOfClass(seat, suit);
    }
  }
  auto lowUpToLimit = [&](bool withKeep) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if ((suit == keep && !withKeep) || !IsSideSuit(suit) || HeldOfClass(seat, suit) == 0) continue;
      if (holdsAceOrTen(suit) || RankOf(CardFromBottom(seat, suit, 0)) > limit) continue;
      return PlayLowestOfClass(seat, suit);
    }
    return false;
  };
  if (lowUpToLimit(false)) return true;
  return limit == 6 && keep >= 0 && lowUpToLimit(true);
}

bool SkatEngineRules::PlaySingletonSuitCard(std::int16_t seat) {
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) != 1) continue;
    if (IsCardOfRank(CardFromTop(seat, suit, 0), kRankTen) && !IsPlayed(CardOf(suit, kRankAce)))
      return PlayHighestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::DiscardFromShortSuit(std::int16_t seat, std::int16_t count) {
  if (count != 1 || !IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    if (!IsSideSuit(suit) || held == 0 || held > 2) continue;
    if (block.row[kRowTrickEstimates + 4 * suit] == held) continue;
    const bool aceUnderTen = HoldsCard(block, CardOf(suit, kRankAce)) && !IsPlayed(CardOf(suit, kRankTen));
    const bool shortAndCheap =
        held + image.playedByClass[seat][suit] <= 2 && SkatCardPoints(CardFromBottom(seat, suit, 0)) <= 3;
    if (aceUnderTen || shortAndCheap) return PlayLowestOfClass(seat, suit);
  }
  return false;
}

bool SkatEngineRules::CollectSingletonLowCards(std::int16_t seat) {
  std::int16_t suits[4] = {};
  std::int16_t places[4] = {};
  std::int16_t count = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit) || HeldOfClass(seat, suit) != 1) continue;
    const std::int16_t card = CardFromTop(seat, suit, 0);
    if (IsCardOfRank(card, kRankAce) || IsCardOfRank(card, kRankTen) || CountPlayedOfClass(suit) > 1) continue;
    suits[count] = suit;
    places[count] = ClassStartInHand(seat, suit);
    ++count;
  }
  if (count == 0) return false;
  return PlayLowestOfSelection(seat, count, suits, places);
}

bool SkatEngineRules::DiscardWhereDeclarerIsVoid(std::int16_t seat) {
  if (!IsMoverStrengthAbove15() || !IsDefender(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const std::int16_t declarer = Declarer();
  // Only while every suit the declarer can still follow is a 10 guarded once under its outstanding As:
  // those cards must stay, the suits it cannot follow give the discard.
  std::int16_t collected[4] = {};
  int n = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (!IsSideSuit(suit)) continue;
    if (!MayHoldClass(declarer, suit)) {
      collected[n++] = suit;
      continue;
    }
    const bool guardedTen = HeldOfClass(seat, suit) == 2 && HoldsCard(block, CardOf(suit, kRankTen)) &&
                            !HoldsCard(block, CardOf(suit, kRankAce)) && !IsPlayed(CardOf(suit, kRankAce));
    if (!guardedTen) return false;
  }
  for (std::int16_t rank = kRankSeven; rank <= kRankTen; ++rank)
    for (int i = 0; i < n; ++i)
      if (IsCardOfRank(CardFromBottom(seat, collected[i], 0), rank))
        return PlayOwnCard(seat, CardFromBottom(seat, collected[i], 0), move_reason::kLowestCard);
  for (int i = 0; i < n; ++i)
    if (HeldOfClass(seat, collected[i]) > 0) return PlayLowestOfClass(seat, collected[i]);
  return false;
}
