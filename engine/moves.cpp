// Elementary moves of the trick level: the highest, second-highest and lowest card of a class (for the
// trumps the cheapest one the seat can spare), the lowest trump below the 10, a named card, the lowest or
// highest of a selection of places, and the card signal that turns a Pik Dame into the Kreuz Dame. Each
// move plays exactly one card through the play primitive with its own reason, or plays nothing.
#include <bit>

#include "engine/trick_engine.h"
#include "engine/trump_run.h"

using namespace move_reason;

namespace {

// The trump suit's own number stands for the trumps: its plain class is empty.
std::int16_t MoveClass(const TrickEngine& engine, std::int16_t cardClass) {
  const std::int32_t trumpSuit = engine.image.gameKind.trumpSuit;
  return cardClass >= kKaro && cardClass <= kKreuz && cardClass == trumpSuit ? kTrumpClass : cardClass;
}

// Copies of the trump suit's card of a rank index that lie in the played masks.
int TrumpSuitCopiesPlayed(const TrickEngine& engine, std::int16_t rank) {
  const std::int32_t suit = engine.image.gameKind.trumpSuit;
  if (rank < 0 || rank > 7 || suit < kKaro || suit > kKreuz) return 0;
  const unsigned mask = static_cast<std::uint16_t>(engine.image.playedMasks[rank]);
  return std::popcount((mask >> (2 * suit)) & 3u);
}

// Plays the card at a hand place; false for a place outside the hand or an empty one.
bool PlayPlace(TrickEngine& engine, std::int16_t seat, int place, std::int16_t reason) {
  if (place < 0 || place >= kHandPlaces || engine.image.seats[seat].hand[place] == 0) return false;
  engine.ApplyPlay(seat, static_cast<std::int16_t>(place), reason);
  return true;
}

// The first trump equal to the card that the seat may give away, or -1.
int FirstSpareable(TrickEngine& engine, std::int16_t seat, const TrumpRun& trumps, std::int16_t card) {
  for (int k = 0; k < trumps.count; ++k)
    if (trumps.Card(k) == card &&
        engine.CanSpareTrump(seat, kTrumpClass, static_cast<std::int16_t>(trumps.first), static_cast<std::int16_t>(k)))
      return k;
  return -1;
}

// Three seats: the lowest trump, unless a trump just above it wins as often and costs fewer points.
int CheapestEqualTrump(TrickEngine& engine, std::int16_t seat, const TrumpRun& trumps) {
  const std::int16_t lowest = trumps.Card(0);
  const int lowestPoints = CardPointsOf(lowest);
  const std::int16_t h0 = engine.CountHigherOutstanding(seat, lowest);
  for (int k = 1; k < trumps.count; ++k) {
    const std::int16_t card = trumps.Card(k);
    const std::int16_t g = engine.CountHigherOutstanding(seat, card);
    const bool cheaper = CardPointsOf(card) < lowestPoints;
    if (g == h0) {
      if (cheaper) return k;
      continue;
    }
    // The first trump with another count ends the search: it may still stand in for the lowest.
    if (h0 == 1 && g == 0 && k != trumps.count - 1 && cheaper) return k;
    const std::int16_t declarer = static_cast<std::int16_t>(engine.image.declarerSeat);
    if (h0 == 2 && g == 1 && engine.IsMoverStrengthAbove15() && seat != declarer && seat != engine.image.trickLeader &&
        trumps.count == 2 && lowestPoints >= 10 && cheaper)
      return k;
    break;
  }
  return 0;
}

// Four seats: the fixed preference of the game kinds with a trump suit; the offset and its reason.
int PreferredTrump(TrickEngine& engine, std::int16_t seat, const TrumpRun& trumps, std::int16_t& reason) {
  const std::int16_t lowest = trumps.Card(0);
  const GameKindRecord kind = engine.image.gameKind;
  std::int16_t ranks[kTrumpRankListSize];
  std::int16_t rankCount = 0;
  engine.TrumpRankList(kind.flags, ranks, rankCount);
  const std::int16_t rank = RankOf(lowest);
  const bool lowestIsTen = rank == kRankTen;
  const bool lowestIsAce = rank == kRankAce;
  const bool largeClass = engine.ClassSize(kTrumpClass, kind.trumpSuit, kind.flags) > engine.LargeTrumpClassBound();
  constexpr std::int16_t kKaroBubeCard = 4;
  constexpr std::int16_t kKaroDameCard = 5;
  constexpr std::int16_t kHerzBubeCard = 12;
  constexpr std::int16_t kPikBubeCard = 20;

  reason = kLowTrumpUpToKoenig;
  if (!engine.IsRankInList(lowest, ranks) && !lowestIsTen && !lowestIsAce) return 0;
  if (largeClass && (trumps.Holds(kKaroBubeCard) || trumps.Holds(kHerzBubeCard))) {
    reason = kKaroOrHerzBube;
    for (int k = 0; k < trumps.count; ++k) {
      const std::int16_t card = trumps.Card(k);
      if ((card == kKaroBubeCard || card == kHerzBubeCard) &&
          engine.CanSpareTrump(seat, kTrumpClass, static_cast<std::int16_t>(trumps.first), static_cast<std::int16_t>(k)))
        return k;
    }
  }
  reason = kTrumpTen;
  if (lowestIsTen && !engine.IsPartnerTrumpStrong() && trumps.count <= 4) return 0;
  if (largeClass && trumps.Holds(kPikBubeCard)) {
    reason = kPikBube;
    const int k = FirstSpareable(engine, seat, trumps, kPikBubeCard);
    if (k >= 0) return k;
  }
  reason = kTrumpTen;
  if (lowestIsTen) return 0;
  reason = kTrumpAce;
  if (!engine.ScoresFoxCaught() && lowestIsAce &&
      engine.CanSpareTrump(seat, kTrumpClass, static_cast<std::int16_t>(trumps.first), 0))
    return 0;
  if (largeClass) {
    int both = 0;
    for (int k = 0; k < trumps.count; ++k) both += trumps.Card(k) == kKreuzBube ? 1 : 0;
    if (both == 2) {
      reason = kLowestCard;
      const int k = FirstSpareable(engine, seat, trumps, kKreuzBube);
      if (k >= 0) return k;
    }
    if (trumps.Holds(kKaroDameCard)) {
      reason = kKaroDame;
      const int k = FirstSpareable(engine, seat, trumps, kKaroDameCard);
      if (k >= 0) return k;
    }
  }
  if (engine.ScoresFoxCaught() && lowestIsAce) {
    // The Fuchs stays back: any trump that is not sure to win goes instead.
    reason = kKeepFox;
    for (int k = 0; k < trumps.count; ++k) {
      const std::int16_t card = trumps.Card(k);
      if (card != kKaroAce && engine.CountHigherOutstanding(seat, card) != 0) return k;
    }
  }
  reason = kLowestCard;
  return 0;
}

}  // namespace

bool TrickEngine::PlayHighestOfClass(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return false;
  cardClass = MoveClass(*this, cardClass);
  if (cardClass < 0 || cardClass > kTrumpClass) return false;
  if (cardClass == kTrumpClass) {
    // An announced Sau or Supersau leads the seat's trumps while a copy of it is still to come.
    if (seat == sauAnnouncer && TrumpSuitCopiesPlayed(*this, kRankAce) < 2)
      return PlayCard(seat, kKaroAce, kHighestCard);
    if (seat == supersauAnnouncer && TrumpSuitCopiesPlayed(*this, rules.SupersauRank()) < 2 &&
        PlayCard(seat, SupersauCard(), kHighestCard))
      return true;
  }
  // For an empty class this is the last card before it (the last hand card for the trumps); a seat
  // with no card before the class plays nothing.
  return PlayPlace(*this, seat, ClassEndInHand(seat, cardClass), kHighestCard);
}

bool TrickEngine::PlaySecondHighestOfClass(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return false;
  cardClass = MoveClass(*this, cardClass);
  if (cardClass < 0 || cardClass > kTrumpClass) return false;
  return PlayPlace(*this, seat, ClassEndInHand(seat, cardClass) - 1, kSecondHighestCard);
}

bool TrickEngine::PlayLowestOfClass(std::int16_t seat, std::int16_t cardClass) {
  if (!IsSeat(seat)) return false;
  cardClass = MoveClass(*this, cardClass);
  if (cardClass < 0 || cardClass > kTrumpClass) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const int count = block.row[kRowClassCounts + cardClass];
  if (count <= 0) return false;
  const int first = ClassStartInHand(seat, cardClass);
  if (cardClass != kTrumpClass) return PlayPlace(*this, seat, first, kLowestCard);

  const TrumpRun trumps = TrumpsOf(*this, seat);
  if (SeatCount() == 3) {
    const bool null = (image.gameKind.flags & kSkatKindMask) == kSkatNull;
    const int offset = null || count < 2 ? 0 : CheapestEqualTrump(*this, seat, trumps);
    return PlayPlace(*this, seat, first + offset, kLowestCard);
  }
  switch (RunningKind()) {
    case kKindNormal:
    case kKindSuitSolo:
    case kKindSuitBubenSolo:
    case kKindSuitDamenSolo:
    case kKindHochzeit:
    case kKindSie: {
      std::int16_t reason = kLowestCard;
      const int offset = PreferredTrump(*this, seat, trumps, reason);
      return PlayPlace(*this, seat, first + offset, reason);
    }
    default:
      return PlayPlace(*this, seat, first, kLowestCard);
  }
}

bool TrickEngine::CanSpareTrump(std::int16_t seat, std::int16_t cardClass, std::int16_t firstPlace,
                                std::int16_t offset) {
  if (!IsSeat(seat) || image.play.trickNumber < 4 || cardClass != kTrumpClass || offset == 0) return true;
  const EngineSeatBlock& block = image.seats[seat];
  const int place = firstPlace + offset;
  if (block.row[kRowClassCounts + kTrumpClass] < 2 || place <= 0 || place >= kHandPlaces) return true;
  const std::int16_t candidate = block.hand[place];
  const std::int16_t below = block.hand[place - 1];
  if (CountHigherOutstanding(seat, candidate) != 0 || CountHigherOutstanding(seat, below) == 0) return true;
  // A sure top trump stays back while an opponent still holds a trump that beats the one below it.
  const int opponents = positionAnalysis.opponentCount < 3 ? positionAnalysis.opponentCount : 3;
  for (int i = 0; i < opponents; ++i) {
    const std::int16_t opponent = positionAnalysis.opponents[i];
    if (!IsSeat(opponent) || LikelyMaxClassCount(opponent, kTrumpClass) == 0) continue;
    const std::int16_t top = HighestOutstandingCard(opponent, kTrumpClass);
    if (IsCard(top) && BeatsOrEquals(top, below)) return false;
  }
  return true;
}

bool TrickEngine::PlayLowTrump(std::int16_t seat) {
  if (!IsSeat(seat)) return false;
  const EngineSeatBlock& block = image.seats[seat];
  const int first = ClassStartInHand(seat, kTrumpClass);
  for (int k = 0; k < block.row[kRowClassCounts + kTrumpClass]; ++k) {
    const std::int16_t rank = RankOf(block.hand[first + k]);
    if (rank != kRankTen && rank != kRankAce) return PlayPlace(*this, seat, first + k, kLowestCard);
  }
  return false;
}

bool TrickEngine::PlayNamedCard(std::int16_t seat, std::int16_t card) { return PlayCard(seat, card, kNamedCard); }

namespace {

// The listed place whose card ranks lowest (or highest); the first listed wins a tie. -1 when no listed
// place holds a card.
int PickFromSelection(const EngineSeatBlock& block, std::int16_t count, const std::int16_t* places, bool highest) {
  int best = -1;
  for (int i = 0; i < count; ++i) {
    const int place = places[i];
    if (place < 0 || place >= kHandPlaces || block.hand[place] == 0) continue;
    if (best < 0) {
      best = place;
      continue;
    }
    const int rank = PlainRankPosition(block.hand[place]);
    const int bestRank = PlainRankPosition(block.hand[best]);
    if (highest ? rank > bestRank : rank < bestRank) best = place;
  }
  return best;
}

}  // namespace

bool TrickEngine::PlayLowestOfSelection(std::int16_t seat, std::int16_t count, const std::int16_t*,
                                        const std::int16_t* places) {
  if (!IsSeat(seat) || count < 1 || places == nullptr) return false;
  return PlayPlace(*this, seat, PickFromSelection(image.seats[seat], count, places, false), kLowestOfSelection);
}

bool TrickEngine::PlayHighestOfSelection(std::int16_t seat, std::int16_t count, const std::int16_t*,
                                         const std::int16_t* places) {
  if (!IsSeat(seat) || count < 1 || places == nullptr) return false;
  return PlayPlace(*this, seat, PickFromSelection(image.seats[seat], count, places, true), kHighestOfSelection);
}

void TrickEngine::ShowPartnerCard(std::int16_t seat, std::int16_t& place, std::int16_t& reason) {
  if (!IsSeat(seat) || place < 0 || place >= kHandPlaces) return;
  const std::uint8_t* hand = image.seats[seat].hand;
  if (hand[place] != kPikDame || AreTeamsKnown() || IsSeatInTeamLists(seat)) return;
  if (!IsTrump(kPikDame) || !IsTrump(kKreuzDame) || HeldCopies(seat, kKreuzDame) == 0) return;
  // Late in the game the Pik Dame may be the better card to keep the Kreuz Dame for; once both Pik Damen
  // are seen, the Kreuz Dame costs nothing.
  const bool pikDamenSeen = PlayedCopies(kPikDame) + HeldCopies(seat, kPikDame) == 2;
  if (!pikDamenSeen && image.play.trickNumber >= LatePhaseTrick() - 2) return;
  for (int p = place + 1; p < kHandPlaces && p <= place + 2; ++p) {
    if (hand[p] != kKreuzDame) continue;
    place = static_cast<std::int16_t>(p);
    reason = kShowReParty;
    return;
  }
}
