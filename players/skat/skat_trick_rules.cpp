// Skat versions of trick-level operations: the trump grades, the card points a side still needs, the
// middle-trump lead, the cheaper trump that wins instead of a losing one, and the play primitive that
// keeps the declarer's own played-card masks.
#include <algorithm>

#include "players/skat/skat_engine.h"

std::int16_t SkatEngineRules::TrumpGrade(std::int16_t card) {
  const std::int32_t kind = SkatKindPart(RunningFlags());
  if (kind == kSkatNull) return TrickEngine::TrumpGrade(card);
  card &= 0xFF;
  const bool bube = IsCard(card) && RankOf(card) == kRankBube;
  if (kind == kSkatSuitGame) {
    if (!bube) return 1;
    return SuitOf(card) >= kPik ? 3 : 2;
  }
  if (!bube) return 3;
  if (SuitOf(card) == kKaro) return 1;
  return SuitOf(card) == kKreuz ? 3 : 2;
}

std::int16_t SkatEngineRules::PointsToNextTarget(std::int16_t seat) {
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  if (!IsSeat(seat) || !IsSeat(declarer)) return 0;
  const std::int32_t flags = RunningFlags();
  const bool schwarz = (flags & kSkatSchwarzAnnounced) != 0;
  const bool schneider = (flags & kSkatSchneiderAnnounced) != 0;
  const bool rule91 = Rules().Schneider91();
  int needed;
  if (seat == declarer) {
    const int p = image.play.pointsTaken[declarer] + skat.skatPoints;
    if (schwarz) {
      needed = 120 - p;
    } else if (schneider) {
      needed = (rule91 ? 91 : 90) - p;
    } else {
      needed = 61 - p;
    }
  } else {
    int p = 0;
    for (std::int16_t s = 0; s < 3; ++s)
      if (s != declarer) p += image.play.pointsTaken[s];
    if (schwarz) {
      needed = 1;
    } else if (schneider) {
      needed = (rule91 ? 30 : 31) - p;
    } else {
      needed = 60 - p;
    }
  }
  return static_cast<std::int16_t>(std::max(needed, 0));
}

bool SkatEngineRules::LeadMiddleTrump(std::int16_t seat, bool force, bool ascending) {
  if (!IsSeat(seat)) return false;
  const bool suitGame = IsSkatSuitGame(RunningFlags());
  if (!suitGame && image.gameKind.trumpSuit == kNoTrumpSuit) return false;
  EngineSeatBlock& block = image.seats[seat];
  const std::int16_t first = ClassStartInHand(seat, kTrumpClass);
  const std::int16_t last = ClassEndInHand(seat, kTrumpClass);
  if (first < 0 || last < first) return false;
  if (!suitGame && !force) {
    const std::int16_t out = CountOutstandingOfClass(kTrumpClass);
    if (block.row[kRowClassCounts + kTrumpClass] < out / 2) return false;
  }
  for (int i = 0; i <= last - first; ++i) {
    const int place = ascending ? first + i : last - i;
    const std::int16_t card = block.hand[place];
    if (card == kKaroBube || card == kHerzBube) {
      ApplyPlay(seat, static_cast<std::int16_t>(place), move_reason::kLeadMiddleTrump);
      return true;
    }
  }
  return false;
}

std::int16_t SkatEngineRules::SubstituteCardAfterPlay(std::int16_t seat, std::int16_t card,
                                                      std::int16_t winningCard) {
  const std::int32_t flags = RunningFlags();
  if (IsSkatNull(flags) || (flags & kSkatRamsch) != 0 || !IsSeat(seat)) return -1;
  card &= 0xFF;
  winningCard &= 0xFF;
  if (!IsTrump(card) || !IsTrump(winningCard)) return -1;
  if (!BeatsOrEquals(winningCard, card)) return -1;  // the card wins by itself
  if (seat == image.declarerSeat) return -1;

  // The next higher trump of the seat lies in the place after the card (trumps are held ascending).
  const EngineSeatBlock& block = image.seats[seat];
  const std::uint8_t* end = block.hand + kHandPlaces;
  const std::uint8_t* at = std::find(block.hand, end, static_cast<std::uint8_t>(card));
  if (at == end || at + 1 == end || !IsTrump(at[1])) return -1;
  const std::int16_t candidate = at[1];
  if (BeatsOrEquals(winningCard, candidate)) return -1;

  // Only when every card between the two is already out of play: then the higher trump costs nothing in
  // position.
  std::int16_t below = NextLowerCardOfClass(candidate);
  while (below > 0 && below != card) {
    if ((image.playedMasks[RankOf(below)] & (1 << (2 * SuitOf(below)))) == 0) return -1;
    below = NextLowerCardOfClass(below);
  }
  if (below != card) return -1;

  const int extra = SkatCardPoints(candidate) - SkatCardPoints(card);
  const bool partnerWins = PositionInTrick(seat) == 3 && WinningSeatThrough(PreviousSeat(seat)) != image.declarerSeat;
  if (partnerWins) return extra > 0 ? candidate : -1;
  return extra <= 1 ? candidate : -1;
}

void SkatEngineRules::ApplyPlay(std::int16_t seat, std::int16_t place, std::int16_t reason) {
  // Legality first: a chosen card that does not follow never goes into the trick.
  if (trialMode == 0 && reason != kReasonHumanCard && IsSeat(seat) && place >= 0 && place < kHandPlaces &&
      IsLegalCard(seat, image.seats[seat].hand[place]) == 0) {
    const std::int16_t lowest = LowestLegalPlace(seat);
    if (lowest >= 0) {
      illegalChoice = image.seats[seat].hand[place];
      place = lowest;
      reason = kReasonHumanCard;
    }
  }
  TrickEngine::ApplyPlay(seat, place, reason);
  MarkPlayedForDeclarer(seat);
}

bool SkatEngineRules::UseDeclarerMasks(std::int16_t seat) {
  if (seat != image.declarerSeat) return false;
  for (int r = 0; r < 8; ++r) {
    skat.savedMasks[r] = image.playedMasks[r];
    image.playedMasks[r] = skat.declarerMasks[r];
  }
  return true;
}

void SkatEngineRules::RestorePublicMasks(bool declarer) {
  if (!declarer) return;
  // The declarer's card went into the saved public masks when it was played.
  for (int r = 0; r < 8; ++r) {
    skat.declarerMasks[r] = image.playedMasks[r];
    image.playedMasks[r] = skat.savedMasks[r];
  }
}

bool SkatEngineRules::DeclarerShowedOutAfter(int trick, std::int16_t suit) {
  const std::int16_t declarer = static_cast<std::int16_t>(image.declarerSeat);
  if (!IsSeat(declarer)) return false;
  for (int later = trick + 1; later + 1 < image.play.trickNumber && later < kMaxTricks; ++later) {
    const TrickRecord& next = image.play.tricks[later];
    const std::int16_t first = next.cards[next.leader];
    const std::int16_t own = next.cards[declarer];
    if (IsCard(first) && !IsTrump(first) && SuitOf(first) == suit && IsCard(own) && !IsTrump(own) &&
        SuitOf(own) != suit)
      return true;
  }
  return false;
}

void SkatEngineRules::MarkPlayedForDeclarer(std::int16_t seat) {
  // A trial only notes the card: it is not played.
  if (trialMode != 0 || !IsSeat(seat)) return;
  const std::int16_t card = image.play.trickCards[seat];
  MarkCard(skat.declarerMasks, card);
  if (seat == image.declarerSeat) MarkCard(skat.savedMasks, card);
}

std::int16_t SkatEngineRules::LowestLegalPlace(std::int16_t seat) {
  if (!IsSeat(seat)) return -1;
  const EngineSeatBlock& block = image.seats[seat];
  auto start = [&](std::int16_t cardClass) {
    return block.row[kRowClassCounts + cardClass] > 0 ? ClassStartInHand(seat, cardClass) : std::int16_t{-1};
  };
  if (seat != image.trickLeader && CanFollowLedClass(seat))
    return start(CardClass(image.play.trickCards[image.trickLeader]));
  // The lowest plain card: 7, 8, 9, Dame, König, 10, As (each class's first place is its lowest card).
  auto order = [](std::int16_t card) { return (RankOf(card) + 7) % 8; };
  std::int16_t best = -1;
  for (std::int16_t suit = kKaro; suit <= kKreuz; ++suit) {
    if (CardClass(CardOf(suit, kRankSeven)) != suit) continue;  // the trump suit's cards are trumps
    const std::int16_t place = start(suit);
    if (place >= 0 && (best < 0 || order(block.hand[place]) < order(block.hand[best]))) best = place;
  }
  return best >= 0 ? best : start(kTrumpClass);
}
