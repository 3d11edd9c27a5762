// The Skat card play without a trump contract. In Null the middle tricks are followed as the first ones.
// In Ramsch every seat plays for itself and takes as few card points as it can: it leads where the others
// must take, stays below the winning card, and throws its full cards and high Buben where a trick is cheap
// or already lost to someone else.
#include "players/skat/skat_engine.h"

namespace {

// The forced rating of a suit the seat does not hold.
constexpr std::int16_t kSuitNotHeld = 9;
constexpr int kSumIndex = 4;

}  // namespace

bool SkatEngineLevel5::FollowInNullMiddle(std::int16_t ledCard, std::int16_t winningCard) {
  return FollowAsDefender(ledCard, winningCard);
}

void SkatEngine::RateSuitsForRamsch(std::int16_t seat, std::int16_t* forced, std::int16_t* escape,
                                    std::int16_t* beatable) {
  forced[kSumIndex] = escape[kSumIndex] = beatable[kSumIndex] = 0;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t held = HeldOfClass(seat, suit);
    forced[suit] = escape[suit] = beatable[suit] = 0;
    if (held == 0) {
      forced[suit] = kSuitNotHeld;
      continue;
    }
    const std::int16_t out = CountOutstandingOfClass(suit);
    const std::int16_t lowestAbove = CountHigherOutstanding(seat, CardFromBottom(seat, suit, 0));
    // Every card of a suit nobody else can beat takes a trick.
    if (out == 0 || lowestAbove == 0) forced[suit] = held;
    if (lowestAbove >= 2) ++escape[suit];
    if (held > 1 && out > 2 && CountHigherOutstanding(seat, CardFromBottom(seat, suit, 1)) > 2) ++escape[suit];
    beatable[suit] = lowestAbove >= 1 ? 1 : 0;
    forced[kSumIndex] = static_cast<std::int16_t>(forced[kSumIndex] + forced[suit]);
    escape[kSumIndex] = static_cast<std::int16_t>(escape[kSumIndex] + escape[suit]);
    beatable[kSumIndex] = static_cast<std::int16_t>(beatable[kSumIndex] + beatable[suit]);
  }
}

bool SkatEngine::PlayRamschCard(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  if (seat == image.trickLeader) return LeadInRamsch(seat);
  const std::int16_t winning = WinningCardOfTrick();
  if (CanFollowLedClass(seat)) return FollowInRamsch(seat, LedCard(), winning);
  return DiscardInRamsch(seat, winning);
}

bool SkatEngine::LeadInRamsch(std::int16_t seat) {
  const std::int16_t buben = HeldOfClass(seat, kTrumpClass);
  const std::int16_t bubenOut = CountOutstandingOfClass(kTrumpClass);
  if (buben > 0 && RateClassRisk(kTrumpClass) && bubenOut > 1 && PlayLowestOfClass(seat, kTrumpClass)) return true;

  std::int16_t forced[5];
  std::int16_t escape[5];
  std::int16_t beatable[5];
  RateSuitsForRamsch(seat, forced, escape, beatable);

  // A single low card the others must go over.
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    const std::int16_t card = CardFromBottom(seat, suit, 0);
    if (forced[suit] != 0 || HeldOfClass(seat, suit) != 1) continue;
    const std::int16_t rank = RankOf(card);
    if (rank == kRankSeven || rank == kRankEight || rank == kRankNine || rank == kRankDame || rank == kRankKoenig)
      return PlayOwnCard(seat, card, move_reason::kNamedCard);
  }
  if (buben > 0 && bubenOut == 1 && CountHigherOutstanding(seat, CardFromBottom(seat, kTrumpClass, 0)) > 0 &&
      PlayLowestOfClass(seat, kTrumpClass))
    return true;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (forced[suit] == 0 && escape[suit] > 0 && CountOutstandingOfClass(suit) > 2)
      return PlayOwnCard(seat, CardFromBottom(seat, suit, 0), move_reason::kNamedCard);
  // The lowest card, or the one above it when both stand the same against the cards out.
  auto lowOf = [&](const std::int16_t* rating) {
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      if (forced[suit] != 0 || rating[suit] == 0) continue;
      const std::int16_t lowest = CardFromBottom(seat, suit, 0);
      const std::int16_t next = CardFromBottom(seat, suit, 1);
      const bool same = IsCard(next) && CountHigherOutstanding(seat, lowest) == CountHigherOutstanding(seat, next);
      return PlayOwnCard(seat, same ? next : lowest, move_reason::kNamedCard);
    }
    return false;
  };
  if (lowOf(escape) || lowOf(beatable)) return true;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (forced[suit] == 0) return PlayOwnCard(seat, CardFromBottom(seat, suit, 0), move_reason::kNamedCard);
  return LeadLowCard() || PlayLowestPlainCard(seat) || PlayLowestOfClass(seat, kTrumpClass);
}

bool SkatEngine::FollowInRamsch(std::int16_t seat, std::int16_t ledCard, std::int16_t winningCard) {
  if (!IsCard(ledCard)) return false;
  const std::int16_t ledClass = CardClass(ledCard);
  if (ledClass == kTrumpClass) return FollowTrumpInRamsch(seat, winningCard);
  const std::int16_t held = HeldOfClass(seat, ledClass);
  if (held == 1) return PlayLowestOfClass(seat, ledClass);
  const std::int16_t points = TrickPoints(false);
  const std::int16_t out = CountOutstandingOfClass(ledClass);
  const std::int16_t leader = image.trickLeader;
  const std::int16_t top = CardFromTop(seat, ledClass, 0);
  const std::int16_t lowest = CardFromBottom(seat, ledClass, 0);
  const std::int16_t second = CardFromBottom(seat, ledClass, 1);
  auto higher = [&](std::int16_t card) { return CountHigherOutstanding(seat, card); };

  if (NextSeat(seat) == leader) {
    // Last in the trick.
    if (IsCardBube(winningCard)) return PlayHighestOfClass(seat, ledClass);
    if (points < 7 && out > 0 && MayHoldClass(NextSeat(leader), ledClass)) {
      if (BeatsOrEquals(winningCard, top)) return PlayOwnCard(seat, top, move_reason::kGiveTrickAway);
      const bool differ = higher(lowest) != higher(second);
      if (Outranks(lowest, winningCard)) {
        // The trick is taken anyway: with the suit still open take it with the card that is master.
        if (held == 2 && out > 2 && points < 5 && higher(lowest) > 0 && higher(second) == 0)
          return PlayOwnCard(seat, second, move_reason::kNamedCard);
        return PlayOwnCard(seat, SkatCardPoints(lowest) < 4 && differ ? second : lowest, move_reason::kNamedCard);
      }
      return PlayOwnCard(seat, differ ? second : lowest, move_reason::kNamedCard);
    }
    return GiveTrickBack(seat, winningCard) || PlayLowestOfClass(seat, ledClass);
  }

  if (PositionInTrick(seat) == 2 && points < 10 && out > 1 && RateClassRisk(ledClass)) {
    if (BeatsOrEquals(winningCard, top)) return PlayOwnCard(seat, top, move_reason::kNamedCard);
    // The place of the card to play: below the As, and below the top of a longer suit.
    int k = held;
    int i = held - 1;  // counted from the lowest card
    if (RankOf(top) == kRankAce) {
      --k;
      --i;
    }
    if (k > 2) --i;
    if (k == 1 || held > 3) return GiveTrickBack(seat, winningCard) || PlayLowestOfClass(seat, ledClass);
    const std::int16_t at = CardFromBottom(seat, ledClass, i);
    const std::int16_t below = CardFromBottom(seat, ledClass, i - 1);
    const std::int16_t d = higher(at);
    const std::int16_t e = higher(below);
    if (d + 2 < e) {
      if ((k == held || k != 2 || CountPlayedOfClass(ledClass) > 1) &&
          (BeatsOrEquals(winningCard, below) || SkatCardPoints(at) == 10))
        --i;
    } else if ((RankOf(at) != kRankKoenig || points > 2) && k == held) {
      --i;
    }
    return PlayOwnCard(seat, CardFromBottom(seat, ledClass, i), move_reason::kNamedCard);
  }
  return GiveTrickBack(seat, winningCard) || PlayLowestOfClass(seat, ledClass);
}

bool SkatEngine::FollowTrumpInRamsch(std::int16_t seat, std::int16_t winningCard) {
  const std::int16_t buben = HeldOfClass(seat, kTrumpClass);
  int bubenPlayed = 0;
  for (std::int16_t bube : kSkatBuben) bubenPlayed += IsPlayed(bube) ? 1 : 0;
  if (!(buben == 2 && bubenPlayed != 2)) return PlayHighTrumpOnly(seat);
  // Both Buben stay below the winning one: the higher goes while it cannot take.
  if (!Outranks(CardFromTop(seat, kTrumpClass, 0), winningCard)) return PlayHighestOfClass(seat, kTrumpClass);
  if (NextSeat(seat) != image.trickLeader || winningCard != kKaroBube) return PlayHighTrumpOnly(seat);
  return PlayHighestOfClass(seat, kTrumpClass);
}

bool SkatEngine::DiscardInRamsch(std::int16_t seat, std::int16_t winningCard) {
  std::int16_t forced[5];
  std::int16_t escape[5];
  std::int16_t beatable[5];
  RateSuitsForRamsch(seat, forced, escape, beatable);
  const std::int16_t buben = HeldOfClass(seat, kTrumpClass);
  const std::int16_t points = TrickPoints(false);
  const std::int16_t winningClass = CardClass(winningCard);

  // A cheap trick is the place to get rid of a high Bube while the low cards still escape.
  if (buben > 0 && escape[kSumIndex] > 0) {
    int bubenPlayed = 0;
    for (std::int16_t bube : kSkatBuben) bubenPlayed += IsPlayed(bube) ? 1 : 0;
    if (NextSeat(seat) == image.trickLeader) {
      if (buben < 2 && bubenPlayed < 2) {
        if (CountHigherOutstanding(seat, CardFromTop(seat, kTrumpClass, 0)) <= 1 && points < 8)
          return PlayHighestOfClass(seat, kTrumpClass);
      } else if (points < 8) {
        return PlayHighestOfClass(seat, kTrumpClass);
      }
    } else if (PositionInTrick(seat) == 2 && points < 5 && RateClassRisk(winningClass) &&
               ClassCardPoints(winningClass, seat) < 10 && (buben >= 2 || bubenPlayed >= 2)) {
      return PlayHighestOfClass(seat, kTrumpClass);
    }
  }

  auto topIs = [&](std::int16_t suit, std::int16_t rank) {
    const std::int16_t top = CardFromTop(seat, suit, 0);
    return IsCard(top) && RankOf(top) == rank;
  };
  auto playTop = [&](std::int16_t suit) {
    return PlayOwnCard(seat, CardFromTop(seat, suit, 0), move_reason::kNamedCard);
  };
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (forced[suit] != 0 || HeldOfClass(seat, suit) != 1 || escape[suit] == 1) continue;
    if (topIs(suit, kRankDame) || topIs(suit, kRankKoenig) || topIs(suit, kRankTen) || topIs(suit, kRankAce))
      return playTop(suit);
  }
  for (std::int16_t rank : {kRankAce, kRankTen, kRankKoenig})
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
      const std::int16_t held = HeldOfClass(seat, suit);
      if (forced[suit] == 0 && held > 0 && held <= 2 && escape[suit] != held && topIs(suit, rank))
        return playTop(suit);
    }
  for (std::int16_t rank : {kRankAce, kRankTen})
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (forced[suit] == 0 && HeldOfClass(seat, suit) == 3 && escape[suit] != 3 && topIs(suit, rank))
        return playTop(suit);
  for (std::int16_t rank : {kRankAce, kRankTen, kRankKoenig, kRankDame})
    for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
      if (topIs(suit, rank)) return playTop(suit);
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit)
    if (HeldOfClass(seat, suit) > 0) return playTop(suit);
  return PlayHighestOfClass(seat, kTrumpClass);
}
